/*
 * Reads a file into a string and replaces a file's content by writing a new file and renaming it
 * over the old one.
 */
#include "scene/Files.h"

#include "graph/Error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

std::string readWholeFile(const std::string& path, std::size_t mostBytes)
{
    std::error_code failure;
    const std::size_t size = fs::file_size(path, failure);
    if (failure)
        throw Error("File not found: " + path);
    // A larger file is cut to its first mostBytes bytes without an error.
    std::string content(std::min(size, mostBytes), '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(content.data(), std::streamsize(content.size())))
        throw Error("Could not read file: " + path);
    return content;
}

void replaceFile(const std::string& path, const std::string& content)
{
    std::error_code ignored;
    const bool exists = fs::exists(path, ignored);
    const std::string target = exists ? fs::canonical(path, ignored).string() : path; // a link stays a link
    // Being in the same directory keeps the rename within one file system; the process id keeps
    // two processes from sharing a name.
    const std::string temporary = target + "." + std::to_string(getpid()) + ".tmp";
    const auto failure = [&] { return Error("Could not save file \"" + path + "\": " + std::strerror(errno)); };

    // A rename needs no write permission on the file it replaces, so a read-only file has to be
    // refused here.
    if (exists && access(target.c_str(), W_OK) != 0)
        throw failure();
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        throw failure();
    if (exists)
        fs::permissions(temporary, fs::status(target, ignored).permissions(), ignored);
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose comes first so that the file is closed even if writing failed.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        // Taken before the removal, which could change errno.
        const Error error = failure();
        std::remove(temporary.c_str());
        throw error;
    }
}

} // namespace host

// MEL's access to files, paths and the environment.
#include "mel/Runtime.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

namespace mel {
namespace {

namespace fs = std::filesystem;
using In = const Parameters&;

/// The files that scripts have open, by the number that fopen gave them.
class OpenFiles {
public:
    // A file that can't be opened gives 0 instead of an error. The numbers start at 1, so a script
    // can test the result like a truth value.
    Value open(In in)
    {
        // Without a second argument the mode is "w", which empties a file that exists already.
        const std::string mode = in.count() > 1 ? in.text(1) : "w";
        std::FILE* file = std::fopen(in.text(0).c_str(), mode.c_str());
        if (!file)
            return 0;
        // The shared pointer has fclose as its deleter, so erasing the entry or destroying the
        // whole table closes the file. The counter just goes up: a number that was closed isn't
        // given out again, and a stale one is reported by file().
        m_files.emplace(++m_lastId, std::shared_ptr<std::FILE>(file, std::fclose));
        return m_lastId;
    }

    Value close(In in)
    {
        // The deleter's fclose result is lost, so buffered text is written out first, where a
        // failure can still become an error. If this throws, the entry stays in the table and the
        // file stays open. It also rejects an unknown number before anything is erased.
        flush(in);
        m_files.erase(in.integer(0));
        return {};
    }

    // fflush and fputs both report failure with EOF, the one value that checkWrite looks for.
    Value flush(In in) { return checkWrite(std::fflush(file(in))); }
    Value print(In in) { return checkWrite(std::fputs(in.text(1).c_str(), file(in))); }
    // A read error counts as the end too, or a script that reads until feof would loop for ever on
    // it. The end is noticed by a read that runs into it: after the last line with its line break
    // this is still 0, and the next fgetline gives an empty string.
    Value atEnd(In in) { return std::feof(file(in)) || std::ferror(file(in)); }

    Value line(In in)
    {
        std::string text;
        // The line break stays in the result, so a blank line ("\n") differs from the end of the
        // file (""). A last line without a break ends at EOF.
        for (int character; !text.ends_with('\n') && (character = std::fgetc(file(in))) != EOF;)
            text += static_cast<char>(character);
        return text;
    }

private:
    static Value checkWrite(int result)
    {
        if (result == EOF)
            throw Error("Could not write to the file.");
        return {};
    }

    // The table keeps ownership; the pointer is good until the entry is erased.
    std::FILE* file(In in) const
    {
        const auto found = m_files.find(in.integer(0));
        if (found == m_files.end())
            throw Error("Invalid file identifier " + in[0].toString() + ".");
        return found->second.get();
    }

    std::map<int, std::shared_ptr<std::FILE>> m_files;
    int m_lastId = 0;
};

Value filetest(In in)
{
    const std::string& test = in.text(0);
    const std::string& path = in.text(1);
    // With an error code the filesystem calls don't throw, so a path that doesn't exist simply
    // fails the test.
    std::error_code error;
    if (test == "-d")
        return fs::is_directory(path, error);
    if (test == "-f")
        return fs::is_regular_file(path, error);
    // On failure file_size gives the largest unsigned number, which is above 0, so the error has
    // to be checked as well.
    if (test == "-s")
        return fs::file_size(path, error) > 0 && !error;
    static const std::map<std::string, int> modes = {{"-e", F_OK}, {"-r", R_OK}, {"-w", W_OK}, {"-x", X_OK}};
    if (!modes.contains(test))
        throw Error("filetest: Invalid flag: " + test);
    return access(path.c_str(), modes.at(test)) == 0;
}

// The flags are tried in this order and the first one present decides. A failed operation gives 0;
// an error is thrown just when no operation was named.
Value sysFile(const Arguments& arguments)
{
    const std::string path = arguments.object();
    std::error_code error;
    if (arguments.has("delete"))
        return unlink(path.c_str()) == 0;
    if (arguments.has("removeEmptyDir"))
        return rmdir(path.c_str()) == 0;
    // The result comes from the error code, not from what the call returns, so a folder that is
    // already there counts as success.
    if (arguments.has("makeDir"))
        fs::create_directories(path, error);
    else if (arguments.has("copy"))
        fs::copy_file(path, arguments.string("copy"), fs::copy_options::overwrite_existing, error);
    else if (arguments.has("rename") || arguments.has("move"))
        fs::rename(path, arguments.string("rename", arguments.string("move")), error);
    else
        throw Error("sysFile: No operation was given.");
    return !error;
}

Value getFileList(const Arguments& arguments)
{
    const std::string pattern = arguments.string("filespec", "*");
    StringArray names;
    std::error_code error;
    // If the folder can't be opened, the iterator equals the end and the list stays empty. Entries
    // are files and folders alike, and with no fnmatch flags a leading dot is matched by * too.
    for (const auto& entry : fs::directory_iterator(arguments.string("folder", "."), error)) {
        if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            names.push_back(entry.path().filename());
    }
    // The order in which a directory is read is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

Value basename(In in)
{
    const std::string name = fs::path(in.text(0)).filename();
    // "/a/b.ma" with ".ma" gives "b". A name that doesn't end with the suffix is given whole.
    return name.ends_with(in.text(1)) ? name.substr(0, name.size() - in.text(1).size()) : name;
}

Value fileExtension(In in)
{
    const std::string extension = fs::path(in.text(0)).extension();
    // The path's extension includes its dot, which is cut off here: "a.tar.gz" gives "gz". The
    // check for empty keeps substr(1) from throwing on a name without one.
    return extension.empty() ? extension : extension.substr(1);
}

Value getEnvironment(In in)
{
    const char* value = std::getenv(in.text(0).c_str());
    // A variable that isn't set and one that is set to nothing look the same to the script.
    return value ? value : "";
}

Value putEnvironment(In in)
{
    setenv(in.text(0).c_str(), in.text(1).c_str(), 1);
    return in[1];
}

Value fromNativePath(In in)
{
    std::string path = in.text(0);
    std::ranges::replace(path, '\\', '/');
    return path;
}

} // namespace

void addFileFunctions(Interpreter& interpreter, Runtime& runtime)
{
    // Each bound function holds a share of this table, so it lives as long as they do, and files
    // that scripts left open are closed along with it.
    const auto files = std::make_shared<OpenFiles>();
    runtime.addFunctions({
        {"fopen", "s|s", std::bind_front(&OpenFiles::open, files)},
        {"fclose", "i", std::bind_front(&OpenFiles::close, files)},
        {"fflush", "i", std::bind_front(&OpenFiles::flush, files)},
        {"fprint", "is", std::bind_front(&OpenFiles::print, files)},
        {"fgetline", "i", std::bind_front(&OpenFiles::line, files)},
        {"feof", "i", std::bind_front(&OpenFiles::atEnd, files)},
        {"filetest", "ss", filetest},
        {"dirname", "s", [](In in) { return fs::path(in.text(0)).parent_path().string(); }},
        {"basename", "ss", basename},
        {"basenameEx", "s", [](In in) { return fs::path(in.text(0)).stem().string(); }},
        {"fileExtension", "s", fileExtension},
        {"toNativePath", "s", [](In in) { return in[0]; }},
        {"fromNativePath", "s", fromNativePath},
        {"getenv", "s", getEnvironment},
        {"putenv", "ss", putEnvironment},
    });
    interpreter.addCommand("sysFile",
                           {.flags = {{"del", "delete"},
                                      {"red", "removeEmptyDir"},
                                      {"md", "makeDir"},
                                      {"cp", "copy", "s"},
                                      {"ren", "rename", "s"},
                                      {"mov", "move", "s"}},
                            .maxObjects = 1},
                           sysFile);
    interpreter.addCommand("getFileList", {.flags = {{"fld", "folder", "s"}, {"fs", "filespec", "s"}}, .maxObjects = 0},
                           getFileList);
}

} // namespace mel

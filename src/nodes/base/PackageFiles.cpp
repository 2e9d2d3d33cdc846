/*
 * Provides the package folder, scratch files and graphs, and a file copy that can be undone.
 * StagedCopy first writes to a scratch file in the destination's folder; keep() then renames it
 * into place, and without that the destructor removes the file and the folders made for it.
 * Failures travel through errno, which has to be picked up before another library call can change
 * it.
 */
#include "nodes/base/PackageFiles.h"

#include "core/Mel.h"

#include <vantor/ApiNodeGraph.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace PackageFiles {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const MString& path, const char* mode)
{
    // A failed fopen gives an empty pointer, for which fclose isn't called, so callers can simply
    // test the result.
    return {std::fopen(path.asChar(), mode), std::fclose};
}

bool exists(const MString& path)
{
    std::error_code ignored;
    return fs::exists(path.asChar(), ignored);
}

/// `error` is the `errno` of an unwritable copy.
Copy copyBytes(std::FILE* source, File destination, int& error)
{
    std::vector<char> chunk(65536);
    // A count of zero means either the end or a read error, which ferror tells apart below. A file
    // of 150000 bytes goes over in chunks of 65536, 65536 and 18928.
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), source)) {
        if (std::fwrite(chunk.data(), 1, count, destination.get()) != count) {
            error = errno;
            return Copy::Unwritable;
        }
    }
    if (std::ferror(source))
        return Copy::Unreadable;
    // Closing flushes what is still buffered, so a full disk may show only here. Releasing the
    // pointer first keeps the file from being closed twice.
    if (std::fclose(destination.release()) == 0)
        return Copy::Done;
    error = errno;
    return Copy::Unwritable;
}

} // namespace

MStatus getFolder(MString& folder)
{
    const MStatus status = runMel("workspace -expandName \"assets\"", folder);
    folder += "/VpakFiles";
    return status;
}

MStatus requireFolder(const MString& folder)
{
    return exists(folder) ? MStatus(MS::kSuccess) : runMel("sysFile -md " + melQuote(folder));
}

MString createScratchFile(const MString& folder, const MString& stem)
{
    for (int attempt = 0;; ++attempt) {
        const MString path = folder + "/" + stem + "." + std::to_string(attempt).c_str() + ".vpak";
        // The "x" makes creation fail if the name is taken, so testing and claiming it are one
        // step. If partial.0.vpak exists, the next try is partial.1.vpak; an error other than
        // EEXIST ends the search.
        if (open(path, "wbx"))
            return path;
        if (errno != EEXIST)
            return {};
    }
}

bool isSameFile(const MString& one, const MString& other)
{
    std::error_code ignored;
    return fs::equivalent(one.asChar(), other.asChar(), ignored);
}

StagedCopy::~StagedCopy()
{
    // The scratch file has to go before the folders, which couldn't be removed while it is in
    // them.
    if (m_Waiting.length() > 0)
        std::remove(m_Waiting.asChar());
    // Only an empty folder goes.
    std::error_code ignored;
    for (const std::string& folder : m_CreatedFolders)
        fs::remove(folder, ignored);
}

Copy StagedCopy::copyFrom(const MString& source)
{
    File from = open(source, "rb");
    if (!from)
        return Copy::Unreadable;
    // Renaming would replace even a file that is protected against writing.
    if (exists(m_Destination) && !open(m_Destination, "r+b"))
        return unwritable();
    const fs::path folder = fs::path(m_Destination.asChar()).parent_path();
    std::vector<std::string> missing;
    // Walks upwards to the first folder that exists. For /a/b/c/x.vpak with only /a present, it
    // collects /a/b/c and then /a/b, the order in which they can be removed again.
    for (fs::path above = folder; !above.empty() && !exists(above.c_str()); above = above.parent_path())
        missing.push_back(above);
    if (!missing.empty() && requireFolder(folder.c_str()) && exists(folder.c_str()))
        m_CreatedFolders = std::move(missing);
    m_Waiting = createScratchFile(folder.c_str(), "partial");
    if (m_Waiting.length() == 0) {
        m_bFolderRefused = true;
        return unwritable();
    }

    File to = open(m_Waiting, "wb");
    return to ? copyBytes(from.get(), std::move(to), m_Error) : unwritable();
}

Copy StagedCopy::unwritable()
{
    m_Error = errno;
    return Copy::Unwritable;
}

bool StagedCopy::keep()
{
    if (m_Waiting.length() > 0 && std::rename(m_Waiting.asChar(), m_Destination.asChar()) != 0) {
        m_Error = errno;
        return false;
    }
    // Forgetting both leaves the destructor nothing to undo. After a failed rename they stay set,
    // so the copy is still cleaned up.
    m_Waiting = MString();
    m_CreatedFolders.clear();
    return true;
}

void GraphDestroyer::operator()(Vantor::ApiRootNodeGraph* graph) const
{
    graph->destroy();
}

ScratchGraph createScratchGraph()
{
    return ScratchGraph(Vantor::ApiRootNodeGraph::create(Vantor::ApiRootNodeGraph::engineVersion));
}

} // namespace PackageFiles

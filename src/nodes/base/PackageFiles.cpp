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
    return {std::fopen(path.asChar(), mode), std::fclose};
}

bool exists(const MString& path)
{
    std::error_code ignored;
    return fs::exists(path.asChar(), ignored);
}

bool copyBytes(File source, File destination)
{
    std::vector<char> chunk(65536);
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), source.get())) {
        if (std::fwrite(chunk.data(), 1, count, destination.get()) != count)
            return false;
    }
    return !std::ferror(source.get()) && std::fclose(destination.release()) == 0;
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

Copy copy(const MString& source, const MString& destination)
{
    File from = open(source, "rb");
    if (!from)
        return Copy::Failed;
    // Renaming would replace even a file that is protected against writing.
    if (exists(destination) && !open(destination, "r+b"))
        return Copy::DestinationInUse;
    const MString partial = createScratchFile(fs::path(destination.asChar()).parent_path().c_str(), "partial");
    if (partial.length() == 0)
        return exists(destination) ? Copy::DestinationInUse : Copy::Failed;

    File to = open(partial, "wb");
    if (to && copyBytes(std::move(from), std::move(to)) && std::rename(partial.asChar(), destination.asChar()) == 0)
        return Copy::Done;
    std::remove(partial.asChar());
    return Copy::Failed;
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

/*
 * Creates additional root graphs and converts root graphs to and from text. The file variants do
 * the file access, take the file's folder as the assets folder and pass the rest to the string
 * variants, which end in writeGraph and readGraph. Empty strings carry meaning in both directions:
 * an empty export is a failure, while an empty problem from readGraph is a success.
 */
#include <vantor/ApiNodeGraph.h>

#include "graph/Files.h"
#include "graph/Log.h"
#include "graph/State.h"
#include "graph/text/GraphText.h"

#include <filesystem>

using namespace engine;

namespace Vantor {
namespace {

// The path is made absolute first, so that a bare "scene.txt" gives the current folder instead of
// an empty string.
std::string folderOf(const char* path)
{
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).parent_path();
}

} // namespace

ApiRootNodeGraph* ApiRootNodeGraph::create(std::uint32_t version)
{
    const ApiCall call;
    if (!call.running() || state().failures.graphCreation)
        return nullptr;
    // The shared list owns the new graph; the caller holds only a handle, which is dead once the
    // engine exits.
    return state().otherRoots.emplace_back(makeRootGraph(version))->asGraph()->handle();
}

std::string ApiRootNodeGraph::exportToString(const char* assetsFolder, bool relativePaths) const
{
    const ApiCall call;
    const Graph* graph = call.graph(this);
    if (!graph || state().failures.exporting)
        return {};
    // An empty folder is passed when relative paths are not wanted or no folder was given.
    return writeGraph(*graph, relativePaths && assetsFolder ? assetsFolder : "");
}

bool ApiRootNodeGraph::exportToFile(const char* path, bool relativePaths) const
{
    const std::string text = path ? exportToString(folderOf(path).c_str(), relativePaths) : std::string();
    if (text.empty())
        return false;
    const bool written = writeFile(path, text);
    if (!written)
        logLine(std::string("Can't write \"") + path + "\".");
    return written;
}

bool ApiRootNodeGraph::import(const char* path, std::uint32_t& version, AssetResolver resolver, void* userData)
{
    // Testing the graph first avoids reading a file for nothing. The other overload resolves the
    // graph again, as no pointer is kept from here.
    if (!ApiCall().graph(this) || !path)
        return false;
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        logLine(std::string("Can't read \"") + path + "\".");
        return false;
    }
    return import(text->data(), text->size(), folderOf(path).c_str(), version, resolver, userData);
}

bool ApiRootNodeGraph::import(const char* text, std::size_t length, const char* assetsFolder, std::uint32_t& version,
                              AssetResolver resolver, void* userData)
{
    const ApiCall call;
    Graph* graph = call.graph(this);
    if (!graph)
        return false;
    const auto locate = [&](const std::string& file) -> std::string {
        // Joining "/a" and "tex/x.png" gives "/a/tex/x.png", while an absolute file path replaces
        // the folder. The resolver sees the joined path, and its null answer means that this path
        // is used.
        const std::string path = assetsFolder ? (std::filesystem::path(assetsFolder) / file).string() : file;
        const char* resolved = resolver ? resolver(path.c_str(), userData) : nullptr;
        return resolved ? resolved : path;
    };
    // Null text counts as empty, whatever length was passed.
    const std::string problem = readGraph({text, text ? length : 0}, locate, *graph, version);
    if (!problem.empty())
        logLine("Can't import the graph: " + problem);
    return problem.empty();
}

} // namespace Vantor

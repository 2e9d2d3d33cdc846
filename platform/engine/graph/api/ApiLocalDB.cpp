// The local database: a folder of package files.
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

#include "graph/Engine.h"
#include "graph/Log.h"

#include <algorithm>
#include <filesystem>

namespace Vantor {
namespace {

/// What was stored earlier under the same name is kept.
std::filesystem::path unusedPath(const std::filesystem::path& folder, std::string name)
{
    // A slash would be taken for a folder separator, so a node named "wood/dark" is stored as
    // "wood_dark.vpak" in the folder itself.
    std::ranges::replace(name, '/', '_');
    std::filesystem::path path = folder / (name + ".vpak");
    std::error_code ignored;
    // With "node.vpak" and "node_2.vpak" present the result is "node_3.vpak". If the lookup fails,
    // exists() returns false and the current name is taken.
    for (int number = 2; std::filesystem::exists(path, ignored); ++number)
        path = folder / (name + "_" + std::to_string(number) + ".vpak");
    return path;
}

} // namespace

bool ApiNode::storeToDb() const
{
    if (!engine::ApiCall().node(this))
        return false;
    const std::string folder = ApiLocalDB::rootDirectory();
    if (folder.empty()) {
        engine::logLine("Can't store the node: the local database has no folder.");
        return false;
    }
    ApiRootNodeGraph* package = ApiRootNodeGraph::create();
    if (!package)
        return false;
    const std::filesystem::path path = unusedPath(folder, name().empty() ? "node" : name());
    // The package is a temporary root graph that lives only for this export. The export is tried
    // only after the copy succeeded, and the package is destroyed in either case.
    const bool stored = package->copyItemTree(this) && package->exportToFile(path.c_str());
    package->destroy();
    return stored;
}

} // namespace Vantor

// What an import tells the code that asked for it.
#include "nodes/base/PackageNode.h"
#include "support/LinkedPluginFixture.h"

#include <vantor/ApiNodeGraph.h>

namespace {

using PackageNodeImport = LinkedPluginFixture;

TEST_F(PackageNodeImport, GivesThePathOfTheCopyOnlyWhenItSucceeds)
{
    // A graph with a single light is enough for a valid package. Only its exported text is needed,
    // so the graph can be destroyed right after.
    Vantor::ApiRootNodeGraph* graph = Vantor::ApiRootNodeGraph::create(Vantor::ApiRootNodeGraph::engineVersion);
    Vantor::ApiNode::create(Vantor::Type::SphereLight, graph);
    const std::string good = writeFile("in/good/prop.vpak", graph->exportToString());
    graph->destroy();
    const std::string bad = writeFile("in/bad/prop.vpak", "Buy milk.\n");

    mel("createNode vantorVpakProxy -n prop");
    // Called directly rather than through MEL, because `path` is both input and output: a failure
    // leaves it alone, and a success replaces it with the path of the project's copy.
    PackageNodeBase& node = *NodeVantorBase::of<PackageNodeBase>(nodeNamed("prop"));
    MString path = bad.c_str();
    EXPECT_FALSE(node.importVpakFile(path));
    EXPECT_EQ(path.asChar(), bad);
    EXPECT_EQ(takeErrors().back(), "Vantor: Can't import the VPAK file (node \"prop\").");

    path = good.c_str();
    EXPECT_TRUE(node.importVpakFile(path));
    EXPECT_EQ(path.asChar(), tempPath("project/assets/VpakFiles/prop.vpak"));
}

} // namespace

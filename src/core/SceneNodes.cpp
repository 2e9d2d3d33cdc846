/*
 * Collects nodes by running Maya's iterators to their end and handing back a finished list, so the
 * caller's edits cannot disturb a running iterator. Filters by type id work on that list
 * afterwards.
 */
#include "core/SceneNodes.h"

#include <maya/MFnDagNode.h>
#include <maya/MItDag.h>
#include <maya/MItDependencyNodes.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Compares exact type ids, so a node of a derived type is dropped. The order of the rest is kept.
SceneNodes::List keepTypes(SceneNodes::List nodes, const std::vector<MTypeId>& ids)
{
    std::erase_if(nodes, [&](const MObject& node) {
        return std::ranges::find(ids, MFnDependencyNode(node).typeId()) == ids.end();
    });
    return nodes;
}

} // namespace

SceneNodes::List SceneNodes::inHierarchy(MFn::Type type, MStatus* status)
{
    List nodes;
    std::set<std::string> firstPaths;
    // The iterator meets an instanced node once per path, but a function set made from the bare
    // object gives its first path each time. A shape under both |a and |b yields "|a|s" twice, and
    // the second insert fails.
    for (MItDag paths(MItDag::kDepthFirst, type, status); !paths.isDone(); paths.next()) {
        const MObject node = paths.currentItem();
        if (firstPaths.insert(MFnDagNode(node).fullPathName().asChar()).second)
            nodes.push_back(node);
    }
    return nodes;
}

SceneNodes::List SceneNodes::locators(const MTypeId& id)
{
    return keepTypes(inHierarchy(MFn::kLocator), {id});
}

SceneNodes::List SceneNodes::all(MFn::Type type)
{
    List nodes;
    for (MItDependencyNodes iterator(type); !iterator.isDone(); iterator.next())
        nodes.push_back(iterator.thisNode());
    return nodes;
}

SceneNodes::List SceneNodes::ofTypes(const std::vector<MTypeId>& ids)
{
    return keepTypes(all(), ids);
}

MPlug SceneNodes::plug(const MObject& node, const MString& attributeName)
{
    return MFnDependencyNode(node).findPlug(attributeName);
}

/*
 * Walks from a render target down to its geometry and writes each piece as text, so that two
 * scenes can be compared as sorted lists. On the way down, walk() gathers placements, material
 * maps and object layers in an Above, which is passed by value so that branches of a group don't
 * affect each other. addGeometry() turns it into one entry at the bottom. differences() relies on
 * the order by description that reachedScene() sets up.
 */
#include "support/ReachedScene.h"

#include <control/EngineControl.h>
#include <vantor/ApiNode.h>

#include <algorithm>
#include <cstring>

using namespace Vantor;

namespace {

std::string describe(const ApiNode* node)
{
    // An empty input gets a line of its own, so that it differs from an input that is not listed.
    return node ? engine::control::dump(node, {.names = false}) : "nothing\n";
}

bool isCollapsed(const ApiNode* transform)
{
    if (!transform || transform->type() != Type::TransformValue)
        return false;
    // Compares bytes, so each element has to be exactly +0; a very small scale still counts as
    // visible.
    const Matrix<float> matrix = transform->getMatrix(Attr::Transform), zero{};
    return std::memcmp(&matrix, &zero, sizeof zero) == 0;
}

/// What a walk has met above a node.
struct Above {
    ReachedObject object;
    // Kept as nodes, since which of their pins matter is known only when the geometry is reached.
    std::vector<const ApiNode*> materialMaps;
    // From the last object layer map passed; it replaces the geometry's own name in the path.
    std::string wrapperName;
};

/// A map keeps the pins of slots that its mesh no longer has.
std::string describeMaterials(const ApiNode& map, const ApiNode& geometry)
{
    std::string text;
    for (unsigned i = 1; i < map.pinCount(); ++i) {
        // Pins are matched to the mesh by name. For geometry other than a mesh all of them are
        // described.
        if (geometry.type() != Type::Mesh || geometry.hasPin(map.pinNameIx(i)))
            text += map.pinNameIx(i) + ": " + describe(map.inputNodeIx(i));
    }
    return text;
}

void addGeometry(const ApiNode& node, Above above, std::vector<ReachedObject>& objects)
{
    if (node.type() == Type::Mesh && node.getElements<Vec3<float>>(Attr::Points).empty())
        return;
    for (const ApiNode* map : above.materialMaps)
        above.object.description += describeMaterials(*map, node);
    objects.push_back({above.object.path + (above.wrapperName.empty() ? node.name() : above.wrapperName),
                       above.object.description + describe(&node)});
}

void walk(const ApiNode* node, Above above, std::vector<ReachedObject>& objects)
{
    if (!node)
        return;
    switch (node->type()) {
    case Type::GeometryGroup:
        // A group leaves no trace in path or description, so grouping the same objects differently
        // makes no difference.
        for (unsigned i = 0; i < node->pinCount(); ++i)
            walk(node->inputNodeIx(i, true), above, objects);
        return;
    case Type::Placement:
        // Ends the branch, so nothing below a zero matrix is listed.
        if (isCollapsed(node->inputNode(Pin::Transform)))
            return;
        above.object.path += node->name() + "/";
        above.object.description += "placed as " + std::to_string(node->getInt(Attr::InstanceId)) + " by " +
                                    describe(node->inputNode(Pin::Transform));
        break;
    case Type::MaterialMap: above.materialMaps.push_back(node); break;
    case Type::ObjectLayerMap:
        above.wrapperName = node->name();
        for (unsigned i = 1; i < node->pinCount(); ++i)
            above.object.description += describe(node->inputNodeIx(i));
        break;
    // Whatever is not one of the types above counts as geometry and ends the descent.
    default: return addGeometry(*node, std::move(above), objects);
    }
    walk(node->inputNode(Pin::Geometry, true), std::move(above), objects);
}

std::string listMissing(const char* heading, const ReachedScene& scene, const ReachedScene& other)
{
    ReachedScene missing;
    // Needs both lists sorted by description. Duplicates count: three equal objects against two
    // leave one.
    std::ranges::set_difference(scene, other, std::back_inserter(missing), {}, &ReachedObject::description,
                                &ReachedObject::description);
    std::string text;
    // Only the first object is described in full; the others add just their path, which keeps the
    // message short.
    for (const ReachedObject& object : missing)
        text += heading + object.path + "\n" + (&object == &missing.front() ? object.description : "");
    return text;
}

} // namespace

std::vector<ReachedObject> reachedObjects(const ApiNode& target)
{
    std::vector<ReachedObject> objects;
    walk(target.inputNode(Pin::Mesh), {}, objects);
    // "main/group/cube" becomes "group/cube". Without a slash, npos + 1 wraps to 0 and nothing is
    // erased.
    for (ReachedObject& object : objects)
        object.path.erase(0, object.path.find('/') + 1); // the main placement
    return objects;
}

std::vector<std::string> reachedPaths(const ApiNode& target)
{
    std::vector<std::string> paths;
    for (const ReachedObject& object : reachedObjects(target))
        paths.push_back(object.path);
    std::ranges::sort(paths);
    return paths;
}

ReachedScene reachedScene(const ApiNode& target)
{
    ReachedScene scene = reachedObjects(target);
    for (unsigned i = 0; i < target.pinCount(); ++i) {
        // The geometry is already in the list, object by object. Other inputs go by the name of
        // their pin.
        if (target.pinIdIx(i) != Pin::Mesh)
            scene.push_back({target.pinNameIx(i), target.pinNameIx(i) + ": " + describe(target.inputNodeIx(i))});
    }
    std::ranges::sort(scene, {}, &ReachedObject::description);
    return scene;
}

std::string differences(const ReachedScene& actual, const ReachedScene& expected)
{
    return listMissing("Unexpected: ", actual, expected) + listMissing("Missing: ", expected, actual);
}

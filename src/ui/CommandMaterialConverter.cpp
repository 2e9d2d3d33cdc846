/*
 * Implements a command that replaces the surface shaders of other renderers with Vantor materials,
 * or, with another flag, renames transforms that share a name. Converting everything starts from
 * the shading groups, while converting the selection walks from each surface to the groups it
 * feeds. Both ways meet in convertShadingGroup, which decides whether a group qualifies, and
 * convertShader, which does the replacement. Whether a conversion took place is passed back up as
 * a bool, and finish() turns it into the command's result.
 */
#include "ui/CommandMaterialConverter.h"

#include "core/Report.h"
#include "core/SceneNodes.h"
#include "core/Utils.h"
#include "nodes/base/NodeVantor.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"
#include "ui/ShadingNetwork.h"

#include <maya/MArgDatabase.h>
#include <maya/MDGModifier.h>
#include <maya/MFnDagNode.h>
#include <maya/MPlugArray.h>

#include <algorithm>
#include <functional>
#include <iostream>

namespace {

constexpr const char* kConvertAllFlag = "-ca";
constexpr const char* kCheckNamesFlag = "-cn";

/// In the order of MaterialKind.
constexpr struct {
    const char* word;
    const char* nodeType;
} kMaterials[] = {{"diffuse", "vantorDiffuseMaterial"},
                  {"glossy", "vantorGlossyMaterial"},
                  {"specular", "vantorSpecularMaterial"},
                  {"mix", "vantorMixMaterial"}};

MString nameOf(const MObject& node)
{
    return MFnDependencyNode(node).name();
}

/// Having nothing to do is told as an error, but does not fail the command.
MStatus reportNothingDone(const char* message)
{
    reportError(message);
    std::cerr << message << std::endl;
    return MS::kSuccess;
}

MStatus finish(bool hasConverted)
{
    // The command succeeds either way; the flag only decides whether the user is told that nothing
    // was suitable.
    if (hasConverted)
        return MS::kSuccess;
    return reportNothingDone("No suitable materials found: converted materials must be assigned to "
                             "\"Polygonal mesh\", \"Subdivision surface\" or \"NURBS surface\".");
}

bool isSurface(const MObject& node)
{
    return node.hasFn(MFn::kMesh) || node.hasFn(MFn::kNurbsSurface) || node.hasFn(MFn::kSubdiv);
}

SceneNodes::List surfacesOf(const MObject& node)
{
    // The list starts with the node itself, so a selected shape counts as well as a selected
    // transform. Only direct children are added, so surfaces below a nested transform are not
    // found. The filter then drops the transform too.
    SceneNodes::List surfaces{node};
    if (node.hasFn(MFn::kTransform)) {
        const MFnDagNode transform(node);
        for (unsigned i = 0; i < transform.childCount(); ++i)
            surfaces.push_back(transform.child(i));
    }
    std::erase_if(surfaces, std::not_fn(isSurface));
    return surfaces;
}

MPlugArray connectedPlugs(const MObject& node)
{
    MPlugArray plugs;
    MFnDependencyNode(node).getConnections(plugs);
    return plugs;
}

bool holdsSurface(const MObject& group)
{
    const MPlugArray plugs = connectedPlugs(group);
    for (unsigned i = 0; i < plugs.length(); ++i) {
        // Members feed their shading group, so a surface shows up as the source of one of the
        // group's plugs. A plug without a source yields no surface.
        if (isSurface(Plugs::source(plugs[i]).node()))
            return true;
    }
    return false;
}

SceneNodes::List groupsFedBy(const MPlug& plug)
{
    MPlugArray destinations;
    // Follows outgoing connections only. A group that the plug feeds through several inputs is
    // listed once for each.
    plug.connectedTo(destinations, false, true);
    SceneNodes::List groups;
    for (unsigned i = 0; i < destinations.length(); ++i) {
        if (destinations[i].node().hasFn(MFn::kShadingEngine))
            groups.push_back(destinations[i].node());
    }
    return groups;
}

/// Null when the group has none.
MObject shaderOf(const MObject& group)
{
    // The order matters: miMaterialShader is consulted only when nothing is connected to
    // surfaceShader.
    for (const char* slot : {"surfaceShader", "miMaterialShader"}) {
        if (const MPlug source = Plugs::source(SceneNodes::plug(group, slot)); !source.isNull())
            return source.node();
    }
    return MObject::kNullObj;
}

SceneNodes::List groupsShadedBy(const MObject& shader)
{
    SceneNodes::List groups;
    const MPlugArray plugs = connectedPlugs(shader);
    for (unsigned i = 0; i < plugs.length(); ++i) {
        for (const MObject& group : groupsFedBy(plugs[i])) {
            // A shader's plugs can also lead to a group that uses another node as its surface
            // shader, and such a group must not be rewired.
            if (shaderOf(group) == shader)
                groups.push_back(group);
        }
    }
    return groups;
}

MStatus makeTransformNamesUnique()
{
    MStatus status;
    const SceneNodes::List transforms = SceneNodes::inHierarchy(MFn::kTransform, &status);
    if (!status)
        return reportError("Vantor: Error iterating Transform objects: ", status);

    // Names are counted over all nodes and not just transforms, so a transform also counts as a
    // duplicate when a node of another type has its name.
    std::map<std::string, int> uses;
    for (const MObject& node : SceneNodes::all())
        ++uses[nameOf(node).asChar()];

    // One counter serves all names. Two transforms called "box" and then two called "cup" end as
    // "box_1", "box", "cup_2" and "cup": once the first of a pair is renamed, the count drops to 1
    // and the second keeps its name.
    int counter = 1;
    for (const MObject& transform : transforms) {
        const MString oldName = nameOf(transform);
        if (uses[oldName.asChar()] < 2)
            continue;
        const MString newName = MFnDependencyNode(transform).setName(oldName + "_" + counter, false, &status);
        // A transform that can't be renamed keeps its place in the count, and the number stays
        // free for the next one.
        if (!status)
            continue;
        ++counter;
        --uses[oldName.asChar()];
        // setName returns the name that the node really got, which may differ from the one asked
        // for, so it is this one that is counted.
        ++uses[newName.asChar()];
        reportInfo("Vantor: duplicated name of mesh " + inQuotes(oldName) + " changed to " + inQuotes(newName));
    }
    return MS::kSuccess;
}

} // namespace

MSyntax CommandMaterialConverter::newSyntax()
{
    MSyntax syntax;
    syntax.addFlag(kConvertAllFlag, "-call");
    syntax.addFlag(kCheckNamesFlag, "-cnames");
    return syntax;
}

MStatus CommandMaterialConverter::doIt(const MArgList& arguments)
{
    MStatus status;
    const MArgDatabase args(syntax(), arguments, &status);
    if (!status)
        return status;
    // Checked first, so the renaming wins when both flags are given, and nothing is converted.
    if (args.isFlagSet(kCheckNamesFlag))
        return makeTransformNamesUnique();
    return args.isFlagSet(kConvertAllFlag) ? convertAll() : convertSelection();
}

MStatus CommandMaterialConverter::convertAll()
{
    const SceneNodes::List groups = SceneNodes::all(MFn::kShadingEngine);
    if (groups.empty())
        return reportNothingDone("No materials found.");
    bool hasConverted = false;
    for (const MObject& group : groups)
        hasConverted |= convertShadingGroup(group);
    return finish(hasConverted);
}

MStatus CommandMaterialConverter::convertSelection()
{
    MSelectionList selection;
    if (!ShadingNetwork::readSelection(selection))
        return MS::kFailure;

    // The selection is read to its end first, since it may hold a shader that is about to go.
    SceneNodes::List shapes;
    for (unsigned i = 0; i < selection.length(); ++i) {
        if (MObject node; selection.getDependNode(i, node))
            std::ranges::copy(surfacesOf(node), std::back_inserter(shapes));
    }
    bool hasConverted = false;
    for (const MObject& shape : shapes)
        hasConverted |= convertShape(shape);
    return finish(hasConverted);
}

// A shape has an entry in instObjGroups for each instance. An entry is connected as a whole when
// one material covers the object, and through the elements of its child when materials are
// assigned to faces. The walk goes a level deeper only where the level above converted nothing.
bool CommandMaterialConverter::convertShape(const MObject& shape)
{
    bool hasConverted = false;
    const MPlug instances = SceneNodes::plug(shape, "instObjGroups");
    for (unsigned i = 0; i < instances.numElements(); ++i) {
        const MPlug instance = instances.elementByPhysicalIndex(i);
        if (convertGroupsFedBy(instance)) {
            hasConverted = true;
            continue;
        }
        for (unsigned child = 0; child < instance.numChildren(); ++child) {
            const MPlug faceGroups = instance.child(child);
            if (convertGroupsFedBy(faceGroups)) {
                hasConverted = true;
                continue;
            }
            for (unsigned k = 0; k < faceGroups.numElements(); ++k)
                hasConverted |= convertGroupsFedBy(faceGroups.elementByPhysicalIndex(k));
        }
    }
    return hasConverted;
}

bool CommandMaterialConverter::convertGroupsFedBy(const MPlug& plug)
{
    bool hasConverted = false;
    for (const MObject& group : groupsFedBy(plug))
        hasConverted |= convertShadingGroup(group);
    return hasConverted;
}

// Returns false for a group that needs no work: the default group, one whose shader is already a
// Vantor node, and one that holds no surface. Groups that share a shader are rewired together by
// the first of them, so a later one finds the new material here.
bool CommandMaterialConverter::convertShadingGroup(const MObject& group)
{
    const MString name = nameOf(group);
    if (name == "initialShadingGroup")
        return false;
    const MObject shader = shaderOf(group);
    if (shader.isNull())
        return reportWarning("Shading group " + inQuotes(name) + " is not connected to surface shaders, skipping...");
    if (NodeVantorBase::of(shader) || !holdsSurface(group))
        return false;

    reportInfo("Converting surface shader of shading group " + inQuotes(name) + ":");
    convertShader(shader);
    // True means that a conversion was attempted. convertShader reports its own errors, and its
    // status is not passed on.
    return true;
}

MStatus CommandMaterialConverter::convertShader(const MObject& shader)
{
    NodeVantorSettings::requireSettingsObject();
    // Taken before the deletion, because the name, the description and the inputs are still needed
    // once the shader is gone.
    const SourceShader source(shader);
    const MaterialKind kind = source.chooseKind();
    const auto& [word, nodeType] = kMaterials[static_cast<int>(kind)];
    const MString words = MString("Vantor ") + word + " material ";
    // The groups are found through the shader's connections, which deleting it removes, so they
    // too must be collected first.
    const SceneNodes::List groups = groupsShadedBy(shader);

    // Deleting the old shader before creating the material frees the name that the new one asks
    // for. Nothing below may use the shader object any more.
    if (MDGModifier modifier; !modifier.deleteNode(shader) || !modifier.doIt())
        return reportError("    Error deleting shader " + inQuotes(source.name));
    // The name that comes back may differ from the one requested, so the steps below use it and
    // not source.name. An empty one means failure.
    const MString name = ShadingNetwork::createShader(nodeType, source.name);
    if (name.length() == 0)
        return reportError("    Error creating " + words + inQuotes(source.name));
    for (const MObject& group : groups) {
        // The material goes into surfaceShader even if the old shader sat in miMaterialShader;
        // shaderOf looks at surfaceShader first and so finds the new one.
        if (!ShadingNetwork::connect(name, nameOf(group) + ".surfaceShader"))
            return reportError("    Error connecting " + words + inQuotes(name) + " to shader group");
    }

    MStatus status;
    const MObject material = Utils::getObjFromName(name, &status);
    if (!status)
        return reportError("Vantor: error setting attributes of " + inQuotes(name) + ": ", status);
    m_Inputs.fill(material, kind, source);
    reportInfo(source.description() + " is changed to " + words + "(" + inQuotes(name) + ")");
    return MS::kSuccess;
}

/*
 * Creates a package material from an engine node or graph and stores that graph as text on the new
 * node. createNewWithItem remembers the selection, has Maya create the material with its shading
 * group, assigns the group to what was selected, and then fills the material. For that the item is
 * copied into a scratch graph, sent through a temporary package file, stripped of unsupported
 * nodes and exported to a string. The steps run in this order because each uses the result of an
 * earlier one, and a failure ends the sequence.
 */
#include "nodes/materials/NodeVpakMaterial.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "nodes/base/PackageFiles.h"

#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>
#include <vantor/ApiNodeGraph.h>

#include <cstdio>

using namespace Vantor;

namespace {

constexpr const char* kNotPopulated = "Vantor: can't populate VPAK material by data.";

/// Leaves the material selected.
bool createWithShadingGroup(const MString& wantedName, MString& name, MString& group)
{
    // Maya may change a name that is taken: a request for "pack" can return "pack1". The later
    // commands therefore use the returned name, which makes the group "pack1SG".
    const MString command = MString("shadingNode -asShader ") + NodeVpakMaterial::m_szTypeName;
    MStatus status = runMel(wantedName.length() > 0 ? command + " -name " + melQuote(wantedName) : command, name);
    // A command can succeed and still return nothing. The next two need the name, so an empty one
    // counts as a failure.
    if (status && name.length() == 0)
        return reportError("Vantor: can't create VPAK material.");
    if (status)
        status = runMel("sets -renderable true -noSurfaceShader true -empty -name " + melQuote(name + "SG"), group);
    if (status)
        status = runMel("defaultNavigation -connectToExisting -source " + melQuote(name) + " -destination " +
                        melQuote(group) + ";");
    // Later steps are skipped after a failure, so status still holds the first error here.
    return checked(status, "Vantor: can't create VPAK material: ");
}

bool assign(const MString& group, const MSelectionList& objects)
{
    // hyperShade assigns to the active selection, which at this point is the new material. The
    // earlier objects have to be selected again first.
    MStatus status = MGlobal::setActiveSelectionList(objects);
    if (status)
        status = runMel("hyperShade -assign " + melQuote(group));
    return checked(status, "Vantor: can't assign VPAK material: ");
}

/// Gives the graph what an import of it from the folder would.
bool passThroughFile(ApiRootNodeGraph& graph, const MString& folder, const MString& name)
{
    if (!checked(PackageFiles::requireFolder(folder), "Vantor: Error creating a directory for the VPAK file: "))
        return false;
    const MString file = PackageFiles::createScratchFile(folder, name);
    const bool written = file.length() > 0 && graph.exportToFile(file.asUTF8(), true);
    // Emptied before the import, so that the graph holds what the file gives and nothing of the
    // original copy.
    graph.clear();
    std::uint32_t version = 0;
    const bool read = written && graph.import(file.asUTF8(), version);
    // Runs whether or not the import worked, so a failed read leaves no temporary file behind.
    std::remove(file.asChar());
    if (!read)
        return reportError(written ? "Vantor: Error reading VPAK file" : "Vantor: Error creating VPAK file");
    return true;
}

bool populate(MPlug text, const ApiItem& item, const MString& folder, const MString& name)
{
    const PackageFiles::ScratchGraph graph = PackageFiles::createScratchGraph();
    // A graph item has its contents copied into the scratch graph, and any other item is copied in
    // as a single node. The two overloads return different types, hence the conversion to bool.
    if (!graph || !(item.isGraph() ? graph->copyFrom(item.toGraph(), nullptr, 0, nullptr) : !!graph->copyFrom(&item)))
        return reportError(kNotPopulated);
    if (!passThroughFile(*graph, folder, name))
        return false;
    // Comes after the pass through the file, so it checks the graph as the import left it, and
    // before the export, so the stored text lacks the removed nodes.
    if (!deleteUnsupportedNodes(kMaterialPackage, *graph))
        return reportError(kNotPopulated);
    return checked(text.setString(graph->exportToString(folder.asUTF8(), true).c_str()),
                   "Vantor: can't store VPAK material data: ");
}

} // namespace

// Sets no engine type, because the engine nodes come from the package text in the single
// attribute.
NodeDescription NodeVpakMaterial::describe()
{
    return {.inputs = {describeText(m_VpakString)},
            .editor = {.heading = editButtonRows(),
                       .rows = commonFrames(m_szTypeName),
                       .afterFrame = {importButtonRow(), storeButtonRow("vpakData")}}};
}

bool NodeVpakMaterial::createNewWithItem(const ApiItem* item, const MString& name)
{
    // The first list is read before the material exists and the second after, since creation
    // replaces the selection.
    MSelectionList objects, created;
    if (!item || !MGlobal::getActiveSelectionList(objects))
        return reportError("Vantor: failed to crate VPAK material.");
    MString folder, nodeName, group;
    // The folder is looked up first, so a failure there adds nothing to the scene.
    if (!checked(PackageFiles::getFolder(folder), "Vantor: Error obtaining workpace path: ") ||
        !createWithShadingGroup(name, nodeName, group))
        return false;

    if (!MGlobal::getActiveSelectionList(created) || created.isEmpty())
        return reportError("Vantor: can't assign VPAK material.");
    MObject node;
    // With nothing selected the assignment is skipped and the material is still filled. Creation
    // left the material selected, so entry 0 is the new node.
    return (objects.isEmpty() || assign(group, objects)) &&
           checked(created.getDependNode(0, node), "Vantor: can't populate VPAK material by data: ") &&
           populate(MPlug(node, m_VpakString), *item, folder, nodeName);
}

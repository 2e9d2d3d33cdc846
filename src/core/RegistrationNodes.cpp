// Registration of the data types and the node types.
#include "core/Registration.h"

#include "core/NodeTable.h"
#include "core/PinData.h"
#include "core/Plugin.h"
#include "core/Report.h"
#include "core/ViewportRegistration.h"
#include "nodes/base/LocatorNaming.h"
#include "settings/NodeVantorSettings.h"
#include "ui/DragAndDropBehaviour.h"

#include <maya/MFnPlugin.h>

#include <algorithm>
#include <functional>

namespace {

constexpr const char* dragAndDropName = "vantorDragNDropBehavior";

// Builds the colon-separated string that ties a node type to its viewport drawing and its swatch.
// With group classification "a", draw classification "b" and generator "c" the result is
// "a:b:swatch/c"; without a draw classification it is "a:swatch/c". Batch mode keeps just "a",
// since neither overrides nor swatch generators are registered there.
MString classificationOf(const NodeGroup& group, const SwatchGenerators& swatches)
{
    MString classification = group.classification;
    if (isBatchMode())
        return classification;
    if (group.drawClassification)
        classification += MString(":") + group.drawClassification;
    return classification + ":swatch/" +
           (group.kind == MPxNode::kHardwareShader ? swatches.materials : swatches.others);
}

} // namespace

MStatus registerVantorData()
{
    for (const PinDataKind* kind : pinDataKinds()) {
        const MStatus status =
            g_pPlugin->registerData(kind->typeName, MTypeId(kind->id), kind->creator, MPxData::kData);
        if (!status)
            return reportError(MString("Error registering Vantor ") + kind->words + " data type: ", status);
    }
    return MS::kSuccess;
}

MStatus unregisterVantorData()
{
    for (const PinDataKind* kind : pinDataKinds())
        g_pPlugin->deregisterData(MTypeId(kind->id));
    return MS::kSuccess;
}

MStatus registerVantorNodes()
{
    // Stays as constructed in batch mode, where classificationOf() returns before it reads a
    // generator name.
    SwatchGenerators swatches;
    if (!isBatchMode()) {
        if (const MStatus status = registerOverrides(); !status)
            return status;
        // Has to come before the loop, because outside batch mode each node's classification names
        // one of these generators.
        swatches = registerSwatchGenerators();
    }

    for (const NodeRow& row : nodeTable()) {
        const MString classification = classificationOf(*row.group, swatches);
        const MStatus status = g_pPlugin->registerNode(row.typeName, row.id, row.creator, row.initialize,
                                                       row.group->kind, &classification);
        if (!status)
            return reportError(MString("Error register Vantor ") + row.words + " node: ", status);
    }

    const MStatus status = g_pPlugin->registerDragAndDropBehavior(dragAndDropName, DragAndDropBehaviour::creator);
    if (!status)
        return reportError("Error register Vantor drag & drop behaviour: ", status);
    return MS::kSuccess;
}

MStatus unregisterVantorNodes()
{
    // The callbacks go first, while the node types are still registered.
    LocatorNaming::removeNodeAddedCallbacks();
    g_pPlugin->deregisterDragAndDropBehavior(dragAndDropName);

    // The sort works on a local vector. Rows with the highest section number are withdrawn first,
    // and the stable sort keeps table order within a section: sections 1, 1, 2, 3 are left as 3,
    // 2, 1, 1. Registration runs in plain table order instead.
    std::vector<NodeRow> rows = nodeTable();
    std::ranges::stable_sort(rows, std::greater(), [](const NodeRow& row) { return row.group->section; });
    for (const NodeRow& row : rows)
        g_pPlugin->deregisterNode(row.id);

    // The overrides were registered before the nodes, so they are withdrawn after them, under the
    // same batch test.
    if (!isBatchMode())
        unregisterOverrides();
    return MS::kSuccess;
}

MStatus registerRenderSettings()
{
    // Without a kind or classification argument Maya registers a plain dependency node, which has
    // no swatch or draw override. That is why it needs nothing from registerVantorNodes().
    const MStatus status = g_pPlugin->registerNode(NodeVantorSettings::m_szTypeName, NodeVantorSettings::id,
                                                   NodeVantorSettings::creator, NodeVantorSettings::initialize);
    if (!status)
        return reportError("Error register Vantor settings node: ", status);
    return MS::kSuccess;
}

MStatus unregisterRenderSettings()
{
    g_pPlugin->deregisterNode(NodeVantorSettings::id);
    return MS::kSuccess;
}

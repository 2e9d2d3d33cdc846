// Rendering only what was selected when the load began.
#include "core/Report.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MDagPathArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MGlobal.h>

namespace {

// The path is a copy because pop() shortens it. With |a selected, |a|b|c is tried as |a|b|c, |a|b
// and |a, which matches. The walk ends before the world's empty path.
bool isAtOrBelowSelected(MDagPath path)
{
    do {
        if (TranslatorBase::m_SelectedObjects.hasItem(path))
            return true;
    } while (path.pop() && path.length() > 0);
    return false;
}

} // namespace

void TranslatorBase::clearSelectionSnapshot()
{
    m_SelectedObjects.clear();
    m_SelectedObjectsParents.clear();
}

void TranslatorBase::snapshotSelectedObjects()
{
    clearSelectionSnapshot();
    MSelectionList selection;
    MGlobal::getActiveSelectionList(selection);
    for (unsigned i = 0; i < selection.length(); ++i) {
        MObject node;
        MDagPath path;
        if (!checked(selection.getDependNode(i, node), "Vantor: Error occurred when getting selected node: ") ||
            !node.hasFn(MFn::kDagNode) || !MFnDagNode(node).getPath(path))
            continue;
        // Selecting |a|b|c records that path here, and |a|b and |a among the parents. Selected
        // nodes that aren't in the DAG were skipped above.
        m_SelectedObjects.add(path);
        while (path.pop() && path.length() > 0)
            m_SelectedObjectsParents.add(path);
    }
}

// An empty snapshot restricts nothing, and neither does an object without DAG paths. One matching
// path is enough for an instanced object.
bool TranslatorBase::selectedForRendering(const MObject& object)
{
    MDagPathArray paths;
    if (m_SelectedObjects.isEmpty() || !MFnDagNode(object).getAllPaths(paths) || paths.length() == 0)
        return true;
    // In a render, the transforms above a selected object are let through as well, so that its
    // place in the hierarchy is kept. An export takes just what is at or below the selection.
    const bool countsAsParent = object.hasFn(MFn::kTransform) && !NodeVantorSettings::m_Settings.exportActive;
    for (unsigned i = 0; i < paths.length(); ++i) {
        if (isAtOrBelowSelected(paths[i]) || (countsAsParent && m_SelectedObjectsParents.hasItem(paths[i])))
            return true;
    }
    return false;
}

// Returns a reference to the argument itself or to Maya's null object, so the argument has to
// outlive the result.
const MObject& TranslatorBase::objectToTranslate(const MObject& object)
{
    // A render needs its camera whatever is selected; only an export leaves cameras out.
    const bool mayLeaveOut =
        m_bExportSelectedOnly && (NodeVantorSettings::m_Settings.exportActive || !object.hasFn(MFn::kCamera));
    return !mayLeaveOut || selectedForRendering(object) ? object : MObject::kNullObj;
}

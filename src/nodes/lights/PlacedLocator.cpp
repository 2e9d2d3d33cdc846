#include "nodes/lights/PlacedLocator.h"

#include "render/RenderManager.h"
#include "translators/base/EngineTree.h"
#include "translators/base/HierarchyChanges.h"
#include "translators/base/PassObjects.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MGlobal.h>
#include <maya/MHardwareRenderer.h>
#include <maya/MSelectionList.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>

PlacedLocator::PlacedLocator()
{
    if (const MHardwareRenderer* renderer = MHardwareRenderer::theRenderer())
        m_pGLFT = renderer->glFunctionTable();
}

MStatus PlacedLocator::legalConnection(const MPlug& plug, const MPlug& /*otherPlug*/, bool /*asSource*/,
                                       bool& isLegal) const
{
    isLegal = plug != getOutAttribute();
    return MS::kSuccess;
}

// Nothing else tells a running render when the shape is deleted and its transform stays.
void PlacedLocator::nodePreRemovalCallback()
{
    if (!RenderManager::isRendering())
        return;
    // A transform that is left with one shape is placed as that shape's instance.
    HierarchyChanges::nodeRemoved(thisMObject());
    if (!m_pVntNode)
        return;
    const EngineTree::Batch batch(EngineTree::Batch::OneOfABurst);
    EngineTree::unlink(*m_pVntNode);
    EngineTree::pushChange();
}

void PlacedLocator::requestUpdate(Pending reason)
{
    if (TranslatorBase::m_cIgnoreNodeDirtyCallback || m_cPendingUpdate >= reason || !RenderManager::isRendering())
        return;
    if (m_IdleEvents.postOnce([this] { idleEventCallback(); }))
        m_cPendingUpdate = reason;
}

void PlacedLocator::idleEventCallback()
{
    if (Vantor::ApiNode* node = getOutNode()) {
        // A change leaves the engine node unlinked only when it had to be replaced by one of another type. A new one
        // may be linked already, by an instancer that walked its input first, and still has to hang in its own place.
        Vantor::ApiNodeArray destinations;
        node->destinationNodes(destinations);
        if ((m_cPendingUpdate == Pending::Added || destinations.empty()) && PassObjects::isInLayer(thisMObject()))
            TranslatorBase::connectToParentTransforms(node, thisMObject());
        // A new shape also ends the instance number of a transform that had only one.
        if (m_cPendingUpdate == Pending::Added)
            HierarchyChanges::nodeAdded(thisMObject());
        else if (destinations.empty())
            HierarchyChanges::engineNodeReplaced(thisMObject());
    }
    Vantor::ApiChangeManager::update();
    m_cPendingUpdate = Pending::Nothing;
}

bool getSelectionStatus(MDagPath path)
{
    MSelectionList selection;
    if (!MGlobal::getActiveSelectionList(selection))
        return false;
    do {
        if (selection.hasItem(path))
            return true;
    } while (path.pop());
    return false;
}

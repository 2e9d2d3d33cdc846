// A locator whose engine node is geometry. No connection carries that node into the scene: the scene load hangs it
// under the placements of the locator's transforms, and while a render runs the locator sees to that itself.
#pragma once

#include "core/IdleEvent.h"
#include "nodes/base/DescribedNode.h"
#include "nodes/base/LocatorNaming.h"

#include <maya/MPxLocatorNode.h>

class MGLFunctionTable;

class PlacedLocator : public DescribedNode<MPxLocatorNode> {
public:
    PlacedLocator();

    /// Anything but the output may be connected.
    MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSource, bool& isLegal) const override;
    bool isBounded() const override { return true; }

    bool needsNodeDirtyCallback() const override { return !m_bMayaBatchMode; }
    void nodeDirtyCallback() override { requestUpdate(Pending::Changed); }
    void nodeAddedCallback() override { requestUpdate(Pending::Added); }
    void nodePreRemovalCallback() override;

protected:
    /// For the legacy viewport. Null where Maya has no hardware renderer.
    MGLFunctionTable* m_pGLFT = nullptr;

private:
    enum class Pending { Nothing, Changed, Added };

    void requestUpdate(Pending reason);
    void idleEventCallback();

    Pending m_cPendingUpdate = Pending::Nothing;
    IdleEvents m_IdleEvents;
};

/// Described, for a type whose new nodes are given their names and told that they were added.
template <class Node, class Base = PlacedLocator>
class DescribedLocator : public Described<Node, Base> {
public:
    static MStatus initialize()
    {
        const bool ok = Described<Node, Base>::initialize() &&
                        LocatorNaming::initNodeAddedCallback(Node::m_szTypeName, Node::id.id());
        return ok ? MS::kSuccess : MS::kFailure;
    }
};

/// Whether the path, or a transform above it, is in the active selection.
bool getSelectionStatus(MDagPath path);

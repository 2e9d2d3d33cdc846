// The base of a plug-in's shapes that are drawn in the viewport and have no geometry of Maya's.
#pragma once

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MColor.h>
#include <maya/MPxNode.h>

class MPxLocatorNode : public MPxNode {
public:
    Type type() const override { return kLocatorNode; }

    /// In the legacy viewport, in the locator's own space.
    virtual void draw(M3dView& /*view*/, const MDagPath& /*path*/, M3dView::DisplayStyle, M3dView::DisplayStatus) {}
    MColor colorRGB(M3dView::DisplayStatus status);

    virtual bool isBounded() const { return false; }
    virtual MBoundingBox boundingBox() const { return {}; }
    virtual bool isTransparent() const { return false; }
};

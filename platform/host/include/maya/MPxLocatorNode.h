// The base of a plug-in's shapes that are drawn in the viewport and have no geometry of Maya's.
#pragma once

#include <maya/MBoundingBox.h>
#include <maya/MPxNode.h>

class MPxLocatorNode : public MPxNode {
public:
    Type type() const override { return kLocatorNode; }

    virtual bool isBounded() const { return false; }
    virtual MBoundingBox boundingBox() const { return {}; }
    virtual bool isTransparent() const { return false; }
};

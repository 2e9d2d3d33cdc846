// The base of a plug-in's shapes that take materials and can be rendered.
#pragma once

#include <maya/MPxNode.h>

class MPxSurfaceShape : public MPxNode {
public:
    Type type() const override { return kSurfaceShape; }
};

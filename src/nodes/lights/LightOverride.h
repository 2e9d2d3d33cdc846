// Draws the lights in Viewport 2.0: a translucent shape with rays or an arrow, or the solid of an IES file.
#pragma once

#include <maya/MPxDrawOverride.h>

class LightOverride : public MHWRender::MPxDrawOverride {
public:
    static MPxDrawOverride* creator(const MObject& node) { return new LightOverride(node); }

    MHWRender::DrawAPI supportedDrawAPIs() const override { return MHWRender::kAllDevices; }
    bool hasUIDrawables() const override { return true; }
    MBoundingBox boundingBox(const MDagPath& path, const MDagPath& camera) const override;
    MUserData* prepareForDraw(const MDagPath& path, const MDagPath& camera, const MHWRender::MFrameContext& frame,
                              MUserData* previous) override;
    void addUIDrawables(const MDagPath& path, MHWRender::MUIDrawManager& manager, const MHWRender::MFrameContext& frame,
                        const MUserData* data) override;

private:
    explicit LightOverride(const MObject& node) : MPxDrawOverride(node, nullptr, true), m_Light(node) {}

    MObject m_Light;
};

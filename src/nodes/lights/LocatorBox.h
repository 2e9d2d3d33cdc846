// The translucent box with dotted edges that stands for geometry which only the engine knows, in both viewports.
#pragma once

#include "nodes/lights/PlacedLocator.h"

#include <maya/MPxDrawOverride.h>

#include <string>

/// What is drawn for one path, in the space of the object.
class LocatorBoxData : public MUserData {
public:
    LocatorBoxData() : MUserData(false) {}

    /// Centres a cube of the side that the plug holds.
    void setDummyCube(const MPlug& size);

    MPoint m_Min, m_Max;
    bool m_bSelected = false;

    /// The file that the corners came from, and its unit. It is opened again only when one of these changes.
    std::string m_szFilePath;
    int m_iScaleUnit = -1;
};

struct BoxColors {
    MColor selected{1.0f, 0.151f, 0.039f};
    MColor unselected{0.039f, 0.55f, 0.663f};
};

/// How the nodes of one type look.
struct BoxStyle {
    /// Sets the corners. The record may hold those of an earlier call.
    void (*measure)(const MObject& node, LocatorBoxData& box);
    BoxColors colors;

    void fillData(const MDagPath& path, LocatorBoxData& box) const;
    MBoundingBox boundingBox(const MDagPath& path) const;
    void draw(MGLFunctionTable& gl, M3dView& view, const MDagPath& path, M3dView::DisplayStatus status) const;
};

Input dummySizeInput(MObject& attribute);

/// Draws the box in the legacy viewport. `Node` may hide measure() and m_Colors.
template <class Node>
class BoxLocator : public PlacedLocator {
public:
    static inline MObject m_OutGeo, m_DummySize;

    static void measure(const MObject& node, LocatorBoxData& box) { box.setDummyCube(MPlug(node, m_DummySize)); }
    static inline const BoxColors m_Colors;
    static BoxStyle style() { return {Node::measure, Node::m_Colors}; }

    MBoundingBox boundingBox() const override { return style().boundingBox(firstPath()); }

    void draw(M3dView& view, const MDagPath&, M3dView::DisplayStyle, M3dView::DisplayStatus status) override
    {
        if (const MDagPath path = firstPath(); m_pGLFT && path.isValid())
            style().draw(*m_pGLFT, view, path, status);
    }

private:
    MDagPath firstPath() const { return MDagPath::getAPathTo(thisMObject()); }
};

/// Draws the box in Viewport 2.0.
class BoxOverride : public MHWRender::MPxDrawOverride {
public:
    template <class Node>
    static MPxDrawOverride* creator(const MObject& node)
    {
        return new BoxOverride(node, Node::style());
    }

    MHWRender::DrawAPI supportedDrawAPIs() const override { return MHWRender::kAllDevices; }
    bool hasUIDrawables() const override { return true; }
    MBoundingBox boundingBox(const MDagPath& path, const MDagPath& camera) const override;
    MUserData* prepareForDraw(const MDagPath& path, const MDagPath& camera, const MHWRender::MFrameContext& frame,
                              MUserData* previous) override;
    void addUIDrawables(const MDagPath& path, MHWRender::MUIDrawManager& manager, const MHWRender::MFrameContext& frame,
                        const MUserData* data) override;

private:
    BoxOverride(const MObject& node, const BoxStyle& style) : MPxDrawOverride(node, nullptr, true), m_Style(style) {}

    BoxStyle m_Style;
};

// The locators for geometry that the engine makes itself: from a package file, or from an OSL shader.
#pragma once

#include "nodes/base/OslNode.h"
#include "nodes/base/PackageNode.h"
#include "nodes/lights/LocatorBox.h"

class NodeVpakProxy : public DescribedLocator<NodeVpakProxy, PackageNode<BoxLocator<NodeVpakProxy>, kProxyPackage>> {
public:
    static constexpr const char* m_szTypeName = "vantorVpakProxy";
    static inline const MTypeId id{0x11A2D0};
    static NodeDescription describe();

    // A new proxy reaches a render with the scene load only.
    bool needsNodeDirtyCallback() const override { return false; }
    void nodeAddedCallback() override {}
};

class NodeOslGeometry
    : public DescribedLocator<NodeOslGeometry, OslNode<NodeOslGeometry, BoxLocator<NodeOslGeometry>>> {
public:
    static constexpr const char* m_szTypeName = "vantorOslGeometry";
    static constexpr const char* m_szWord = "geometry";
    static inline const MTypeId id{0x11A2D5};
    static inline MObject m_Material, m_Bounds;
    static NodeDescription describe();

    void setDefaultValues(const MObject* attribute, const MObject* source) override;

protected:
    bool ignoresEditsNow() const override;
};

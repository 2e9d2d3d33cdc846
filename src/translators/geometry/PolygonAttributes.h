// The extension attributes that meshes and subdivision surfaces share, and the engine node that they choose.
#pragma once

#include "translators/base/KindDescription.h"

struct PolygonAttributes {
    MObject m_ConstantTopologyAttr, m_MergeUnweldedVerticesAttr;
    MObject m_PlaneGeometryAttr, m_PlaneGeometryUvTransform;
    MObject m_UseAutoSmoothAttr, m_AutoSmoothAttr;
    MObject m_SubdLevelAttr, m_SubdSharpnessAttr, m_SubdBoundInterpAttr, m_SubdSchemeAttr;

    static CommonAttributeOptions commonOptions();
    void appendSurfaceRows(std::vector<ExtAttribute>& rows);
    void appendSubdivisionRows(std::vector<ExtAttribute>& rows);

    /// The shape's engine node in its wrapper: a plane, which takes no geometry, or else a mesh. Reports a failure.
    Vantor::ApiNode* requestNode(const MObject& shape, bool visible, const NodeCallbacks& callbacks,
                                 Vantor::ApiNode*& wrapper) const;
};

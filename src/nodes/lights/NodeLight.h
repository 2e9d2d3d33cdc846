// The general light: a sphere, a plane or a spot, which shines with the emitter material that the user connects or with
// one that it builds from its own attributes.
#pragma once

#include "nodes/lights/NodeLightBase.h"

// The engine node's type follows m_IsOn and getType(). sendInputs() then fills that node, going
// from the shape to the object layer and the material, and from there down to the emission and its
// distribution.
class NodeLight : public DescribedLocator<NodeLight, NodeLightBase> {
public:
    // sendEmission() compares the attribute's number with these, so their order must match the
    // attribute's values.
    enum ColorType { Temperature, Color };

    static constexpr const char* m_szTypeName = "vantorLight";
    // Saved scenes identify the node by this number, so it can't change.
    static inline const MTypeId id{0x11A2CA};

    static inline MObject m_OutLight, m_ForceAnimAttr, m_EmitterMaterial, m_IsOn, m_Geometry, m_Size;
    // For a built material, m_Temperature, m_Normalize and m_Efficiency are sent only when the
    // colour type is Temperature, and m_Color only when it is not.
    static inline MObject m_Power, m_ColorType, m_Temperature, m_Color, m_SurfaceBrightness, m_CastIllumination,
        m_TransparentEmission, m_DoubleSided, m_VisibleOnSpecular, m_CastShadows, m_Normalize, m_OpacityTexture, m_File,
        m_Efficiency, m_Rotation, m_SamplingRate, m_LightPassId;
    // sendShape() passes these on for a spot only.
    static inline MObject m_BarnDoorsMaterial, m_LightMedium, m_ThrowDistance, m_ConeWidth, m_EnableBarnDoors,
        m_BarnDoorsSize, m_BarnDoor1Angle, m_BarnDoor2Angle, m_BarnDoor3Angle, m_BarnDoor4Angle;
    static inline MObject m_GenVisibility, m_CamVisibility, m_ShadowVisibility, m_LayerId, m_BakingGroupId,
        m_RandomSeed, m_RenderPassColor, m_BakingGroupTransform;
    // These steer the viewport drawing through mergedWith(). None of the send methods passes them
    // to the engine.
    static inline MObject m_IesShowDistribution, m_IesShowMaxCandela, m_IesDrawShaded, m_IesOpacity, m_IesFontSize;
    /// Only older scenes use these.
    static inline MObject m_Opacity, m_VntGeomType;

    static NodeDescription describe();

    int getType() const override;
    MPoint getSize() const override;
    bool isIes() const override;
    bool reloadIesFile() override;
    LightLook::IesDisplay iesDisplay() const override;
    void draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style, M3dView::DisplayStatus status) override;
    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markCouldBeImageSequence) const override;

private:
    static EditorLayout editorLayout();

    // Reads the node's current value without a data block, so that drawing can use it as well as a
    // compute.
    MPlug plug(const MObject& attribute) const { return {thisMObject(), attribute}; }
    bool hasEmitterMaterial() const;
    bool namesIesFile() const;
    LightLook::IesDisplay mergedWith(const LightLook::IesDisplay& defaults) const;

    // sendInputs() and sendShape() branch on the type of the resulting node, not on the attributes
    // again.
    Vantor::NodeType engineType(MDataBlock& data) override;
    MStatus sendInputs(MDataBlock& data) override;
    MStatus sendShape(MDataBlock& data);
    MStatus sendObjectLayer(MDataBlock& data, Vantor::ApiNode& layer);
    MStatus sendMaterial(MDataBlock& data, Vantor::ApiNode& material);
    MStatus sendEmission(MDataBlock& data, Vantor::ApiNode& material);
    MStatus sendDistribution(MDataBlock& data, Vantor::ApiNode& emission);
};

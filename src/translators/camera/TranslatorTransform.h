// Turns a Maya transform, or a joint, into an engine placement. Placements nest as the transforms do, so each holds
// only its local matrix.
#pragma once

#include "translators/base/TranslatorSpecificBase.h"

class TranslatorTransform : public TranslatorSpecificBase<TranslatorTransform> {
public:
    static KindDescription describe();
    static bool nodeGotDirty(const MObject& node, const MPlug& plug, bool isRendering, bool isNew);

    explicit TranslatorTransform(const MObject& node) : TranslatorSpecificBase(node) {}

    bool setNode(const MObject& node) override;
    bool isObjectAnimationIdiot() const override { return m_bTimeWarpEnabled; }

    static inline MObject m_InstanceIdAttr;
    /// For the Paint Effects shape below the transform. Nothing reads the last two, but scene files hold them.
    static inline MObject m_MaterialColorAttr, m_HairColorConnectAttr, m_HairWMinAttr, m_HairWMaxAttr;

    /// Milliseconds spent waiting for Maya's matrices, counted while the verbose settings ask for it.
    static inline std::uint64_t m_ullMayaApiInefficiencyTime = 0;

private:
    bool createVantorNode(bool& needsData) override;
    bool alwaysLoadAnimation() const override { return m_Node.hasFn(MFn::kJoint); }
    bool preSamplingProcessing() override;
    bool processOneSample(double frame, std::size_t index) override;
    bool compile() override;
    void clearCollectedData() override { m_Matrices.clear(); }

    MStatus readMatrix(double frame, MMatrix& matrix) const;

    MPlug m_MatrixPlug;
    bool m_bAtTopLevel = false;
    int m_RotationOrder = 0;
    int m_InstanceId = -1;
    /// An all-zero matrix collapses, and so hides, everything below the placement.
    std::vector<Vantor::Matrix<float>> m_Matrices;
};

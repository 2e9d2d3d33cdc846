// Turns a Maya subdivision surface into an engine mesh, or, with `vntPlaneGeometry`, into an engine plane. Each face of
// the finest level becomes a polygon with vertices of its own; `vntMergeUnweldedVert` has the engine weld them.
#pragma once

#include "translators/base/TranslatorSpecificBase.h"
#include "translators/geometry/PolygonData.h"

class TranslatorSubdiv : public TranslatorSpecificBase<TranslatorSubdiv> {
public:
    static KindDescription describe();

    explicit TranslatorSubdiv(const MObject& node) : TranslatorSpecificBase(node) {}

    bool setNode(const MObject& node) override;
    bool isObjectAnimationIdiot() const override { return m_bTimeWarpEnabled; }

    static inline PolygonAttributes m_Attributes;

private:
    bool createVantorNode(bool& needsData) override;
    bool preSamplingProcessing() override;
    bool processOneSample(double frame, std::size_t index) override;
    bool postSamplingProcessing() override;
    bool compile() override;
    void clearCollectedData() override { m_Polygons = {}; }

    MPlug m_OutSubdivPlug;
    bool m_bPlaneGeometry = false;
    PolygonData m_Polygons;
};

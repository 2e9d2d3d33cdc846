// Turns a Maya polygon mesh into an engine mesh, or, with `vntPlaneGeometry`, into an engine plane.
#pragma once

#include "translators/base/TranslatorSpecificBase.h"
#include "translators/geometry/MeshCreases.h"
#include "translators/geometry/MeshVertexData.h"
#include "translators/geometry/PolygonData.h"

class TranslatorMesh : public TranslatorSpecificBase<TranslatorMesh> {
public:
    static KindDescription describe();

    explicit TranslatorMesh(const MObject& node);

    bool setNode(const MObject& node) override;
    bool isObjectAnimationIdiot() const override { return m_bTimeWarpEnabled || m_bHasParticleSystem; }

    static inline PolygonAttributes m_Attributes;

private:
    bool createVantorNode(bool& needsData) override;
    bool preSamplingProcessing() override;
    bool processOneSample(double frame, std::size_t index) override;
    bool postSamplingProcessing() override;
    bool compile() override;
    void clearCollectedData() override;

    void bindMeshPlugs();
    bool hasInstances() const;
    bool readSample(double frame, std::size_t index);
    bool readNormalIds(const MFnMesh& mesh, const SampleReport& report, std::size_t index);

    MPlug m_OutMeshPlug;
    /// Particles feed the mesh, and they follow only Maya's real time.
    bool m_bHasParticleSystem = false;
    bool m_bPlaneGeometry = false;

    PolygonData m_Polygons;
    MStringArray m_UvSetNames;
    MeshVertexData m_VertexData;
    MeshCreases m_Creases;
};

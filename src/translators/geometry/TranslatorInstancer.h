// Turns a Maya instancer into a graph of its own in the engine, whose scatters carry a transform and an id for every
// instance and time sample. The registered node is the graph's output linker.
#pragma once

#include "core/Report.h"
#include "translators/base/TranslatorSpecificBase.h"

#include <maya/MFnInstancer.h>
#include <maya/MFnParticleSystem.h>

class InstancerInputs;

class TranslatorInstancer : public TranslatorSpecificBase<TranslatorInstancer> {
public:
    static KindDescription describe();
    /// An instancer is a transform to Maya: what is below it is hidden or shown with it, as below any transform.
    static bool nodeGotDirty(const MObject& node, const MPlug& plug, bool isRendering, bool isNew);

    explicit TranslatorInstancer(const MObject& node);
    ~TranslatorInstancer() override;

    bool setNode(const MObject& node) override;

    /// Milliseconds spent in MFnInstancer::allInstances(), counted only for the verbose timing report.
    static inline std::uint64_t m_ullMayaApiInefficiencyTime = 0;

private:
    /// What Maya says of one time sample.
    struct Instances;

    bool createVantorNode(bool& needsData) override;
    bool preSamplingProcessing() override;
    bool processOneSample(double frame, std::size_t index) override;
    bool compile() override;
    void clearCollectedData() override;

    MStatus bindInstancerPlugs();
    MString forInstancer() const { return " for instancer " + inQuotes(m_NodeName); }
    void emptyGraph();
    bool bindParticleSystem();
    bool particlesMakeMesh() const;
    bool addInputHierarchy();

    // Sampling (TranslatorInstancerSampling.cpp).
    bool goToSample(double frame);
    bool returnFromSamples();
    void evaluateDynamics(double frame);
    bool readInstances(double frame, Instances& instances) const;
    bool readIds(double frame, Instances& instances) const;
    bool resolveShape(MDagPath& path) const;
    bool recordInstances(const Instances& instances, double frame, std::size_t index);

    MPlug m_InputHierarchyPlug, m_InputPointsPlug;
    MFnInstancer m_Instancer;
    MFnParticleSystem m_ParticleSystem;
    /// Then the samples run the dynamics again, and Maya's time stays where it is.
    bool m_bHasParticleSystem = false;
    /// Where Maya's time stood before the samples, and where the particles stand now.
    double m_dInitialFrame = 0, m_dDynamicsFrame = 0;

    Vantor::ApiNodeGraph* m_pChildGraph = nullptr;
    /// Null when there is nothing to instance.
    std::unique_ptr<InstancerInputs> m_pInputs;
    /// One more than the highest id of any sample so far.
    std::size_t m_uiMaxIdCount = 0;
};

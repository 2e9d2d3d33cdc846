// Turns a Maya fluid container into an engine volume whose voxels hold its density, temperature and velocity.
// A fluid without a density grid gets one from its shading.
#pragma once

#include "core/Callback.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/TranslatorSpecificBase.h"
#include "translators/hair/FluidVoxels.h"

class TranslatorFluid : public TranslatorSpecificBase<TranslatorFluid> {
public:
    static KindDescription describe();
    static void uninitTranslator();
    /// The plugs through which the shading is sampled.
    static bool ignoresDirtyPlug(const MPlug& plug);
    static bool wantsToBeReTranslatedWhenPlugGotChanged(const MObject& node, const MPlug& plug);

    explicit TranslatorFluid(const MObject& node) : TranslatorSpecificBase(node) {}

    bool setNode(const MObject& node) override;
    bool isObjectAnimationIdiot() const override { return m_bTimeWarpEnabled; }

    /// Forgets the shading of all fluids.
    static void clearCaches();

    static inline MObject m_MediumAttr, m_IsoAttr, m_AbsScaleAttr, m_ScatterScaleAttr, m_EmissScaleAttr,
        m_VelocScaleAttr, m_DensityCoefAttr, m_DensityGammaAttr, m_DensityInvertAttr;
    /// Milliseconds spent in sampling the shading.
    static inline std::uint64_t m_ullMayaApiInefficiencyTime = 0;

private:
    static constexpr float kDefaultIso = 0.04f;

    /// Each list has one element for each time sample.
    struct Samples {
        std::vector<float> m_aIso, m_aAbsScale, m_aScatterScale, m_aEmissScale, m_aVelocScale;
        /// Absorption and scattering both read the density, and emission reads the temperature.
        std::vector<int> m_aDensityChannel, m_aEmissionChannel;
        std::array<std::vector<int>, 3> m_aVelocityChannels;
        std::vector<Vantor::Vec3<float>> m_aResolution;
        /// From the indices of a voxel to object space.
        std::vector<Vantor::Matrix<float>> m_aGridMatrix;
        std::vector<std::vector<float>> m_aVoxels;
    };

    // The protocol (TranslatorFluid.cpp).

    bool createVantorNode(bool& needsData) override;
    bool preSamplingProcessing() override;
    bool compile() override;
    void clearCollectedData() override { m_Samples = {}; }

    MPlug plugNamed(const char* name) const { return MFnDependencyNode(m_Node).findPlug(name); }

    // One time sample (TranslatorFluidSampling.cpp).

    bool processOneSample(double frame, std::size_t index) override;
    void sampleScales(const MDGContext& context);
    Vantor::Matrix<float> gridMatrix(const FluidGrids& grids, const MVector& dimensions,
                                     const MDGContext& context) const;
    void sampleVoxels(FluidGrids grids, const MDGContext& context);

    // Density from shading (TranslatorFluidShading.cpp).

    /// One density for each cell, or none if the fluid can't be sampled.
    std::vector<float> sampleShadingNetwork(const FluidGrids& grids, float multiplier, float range, bool invert) const;

    static void cachedFluidEdited(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& otherPlug, void*);

    /// A fluid's transparency at its cells. Maya is slow to give it, so it is kept from one render to the next.
    struct CachedShading {
        /// Empty when out of date.
        std::vector<float> transparencies;
        /// The translators hear nothing of an edit at another frame than the loaded one, or of a fluid that the last
        /// render left out.
        Callback edited;
    };
    static inline ObjectMap<CachedShading> m_mCachedDensities;

    double m_dTimeAtFirstSample = 0;
    int m_iDropoffShape = DropoffShape::Off;
    Samples m_Samples;
};

// The node "vantorPasses": which passes the engine renders, their channel names, and the one that Maya shows.
#pragma once

#include "settings/PipelineNode.h"
#include "settings/RenderPasses.h"

class NodePasses : public Described<NodePasses, PipelineNode> {
public:
    static constexpr const char* m_szTypeName = "vantorPasses";
    static inline const MTypeId id{0x11A2CD};
    static NodeDescription describe();

    static inline MObject m_OutPasses, m_PassCurPass, m_PassRaw, m_PassIncludeEnvironment, m_CryptoMattePassNumChannels,
        m_CryptoMattePassSeedFactor, m_InfoPassMaxSamples, m_InfoPassSamplingMode, m_InfoPassBump, m_InfoPassOpacity,
        m_InfoPassZdepthMax, m_InfoPassUvMax, m_InfoPassUvSet, m_InfoPassMaxSpeed, m_InfoPassAoDistance,
        m_InfoPassAoAlphaShadows;
    /// By slot. A pass without a switch has a null object for it.
    static inline std::array<MObject, kPassCount> m_aSwitches, m_aChannelNames;

    void postConstructor() override;

    /// Has the engine tonemap that pass for Maya to show. There is one such choice for the whole engine.
    static void show(Vantor::RenderPassId pass);
    /// As of the last compute.
    Vantor::RenderPassId previewPass() const { return m_PreviewPass; }

protected:
    MStatus sendInputs(MDataBlock& data) override { return exportPassesSettings(data); }

private:
    MStatus exportPassesSettings(MDataBlock& data);

    Vantor::RenderPassId m_PreviewPass = Vantor::Pass::Beauty;
};

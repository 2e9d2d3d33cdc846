// The node "vantorImager": how the rendered light becomes an image, with the denoiser and the up-sampler.
#pragma once

#include "settings/PipelineNode.h"

// Passes itself to its base as a template argument, so the base can reach the static name, id and
// describe() at compile time, without a virtual call. Keep those members' names and their public
// access.
class NodeImager : public Described<NodeImager, PipelineNode> {
public:
    static constexpr const char* m_szTypeName = "vantorImager";
    // Maya's binary scenes identify a node's type by this number, so it must stay unique among the
    // loaded node types and must not change once scenes contain the node.
    static inline const MTypeId id{0x11A2CE};
    static NodeDescription describe();

    // The handles are static because an attribute belongs to the node type; each node's own values
    // live in its data block. They stay null until the attributes are created.
    static inline MObject m_OutImager, m_ImagerExposureAttr, m_ImagerGammaAttr, m_ImagerResponseAttr,
        m_ImagerVignettingAttr, m_ImagerSaturationAttr, m_ImagerHotPixelRemovalAttr, m_ImagerPremultAlphaAttr,
        m_ImagerMinDisplaySamplesAttr, m_ImagerDitheringAttr, m_ImagerWhiteSaturationAttr, m_ImagerWhiteBalanceAttr,
        m_ImagerHighlightCompressionAttr, m_ImagerNeutralResponseAttr, m_ImagerMaxTonemapIntervalAttr,
        m_ImagerDisablePartialAlphaAttr, m_ImagerGammaOrderAttr, m_ImagerCustomLutAttr, m_DenoiserEnableAttr,
        m_DenoiserVolumesAttr, m_DenoiserOnceAttr, m_DenoiserSamplesAttr, m_DenoiserIntervalAttr, m_DenoiserBlendAttr,
        m_FilmUpSamplingMode, m_UpsamplingEnabled, m_UpsamplingOnCompletion, m_UpsamplingSamples, m_UpsamplingInterval;

protected:
    // Protected and virtual, so the base class decides when the values are sent and this class
    // only how.
    MStatus sendInputs(MDataBlock& data) override;

private:
    // Private because only describe() needs the layout.
    static EditorRows editorRows();
};

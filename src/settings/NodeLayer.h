// The node "vantorRenderLayer": which render layer the engine renders, and what becomes of the others.
//
// It also steps a render through a list of layers. While such a batch run is active, the run decides which layer the
// engine holds, and `LayerId` is not sent.
#pragma once

#include "settings/PipelineNode.h"

#include <cstdint>
#include <set>

class NodeLayer : public Described<NodeLayer, PipelineNode> {
public:
    static constexpr const char* m_szTypeName = "vantorRenderLayer";
    static inline const MTypeId id{0x11A2D4};
    static NodeDescription describe();

    static inline MObject m_OutLayer, m_EnabledAttr, m_ActiveLayerIdAttr, m_InvertAttr, m_ModeAttr, m_BatchLayers;

    /// Starts a run over `BatchLayers`, or over the active layer when that names none. Returns how many layers it has.
    std::uint64_t initBatchLayersSet();
    /// Moves the engine to the next layer, and returns how many were still pending with it. 0 when the run is over.
    std::uint64_t setNextBatchLayer();
    /// Ends the run, if there is one, and gives the engine back the layer that was active before it.
    void endBatchRun();

    bool isEnabled() const;
    /// The layer that the engine holds now.
    int currentLayer() const;

protected:
    MStatus sendInputs(MDataBlock& data) override;

private:
    static constexpr int m_iNoRun = -1;

    bool isRunActive() const { return m_iRestoreId >= 0; }
    int activeLayerId() const;

    std::set<int> m_PendingIds;
    int m_iRestoreId = m_iNoRun;
};

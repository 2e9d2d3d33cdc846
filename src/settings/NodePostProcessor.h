// The node "vantorPostProcessor": bloom and glare.
#pragma once

#include "settings/PipelineNode.h"

// Declares a pipeline node that has no state of its own per instance: the attribute handles are
// static, shared by all nodes of the type, and tied to engine pins in describe().
class NodePostProcessor : public Described<NodePostProcessor, PipelineNode> {
public:
    static constexpr const char* m_szTypeName = "vantorPostProcessor";
    static inline const MTypeId id{0x11A2CF};
    static NodeDescription describe();

    static inline MObject m_OutPostProcessor, m_PostEnabledAttr, m_PostCutoffAttr, m_PostBloomPowerAttr,
        m_PostGlarePowerAttr, m_PostGlareRayCountAttr, m_PostGlareAngleAttr, m_PostGlareBlurAttr,
        m_PostSpectralIntencityAttr, m_PostSpectralShiftAttr;
};

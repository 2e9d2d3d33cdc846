// The node through which a material shades sharp edges as if they were rounded.
#pragma once

#include "nodes/base/DescribedNode.h"

class NodeRoundEdges : public Described<NodeRoundEdges> {
public:
    static constexpr const char* m_szTypeName = "vantorRoundEdgesNode";
    static inline const MTypeId id{0x11A268};
    static inline MObject m_OutRoundEdges, m_ModeAttr, m_RadiusAttr, m_RoundnessAttr, m_ConsiderOtherObjectsAttr,
        m_SamplesAttr;
    static NodeDescription describe();
};

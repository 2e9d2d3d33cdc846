// The base of the nodes that publish an engine texture on "outTex".
#pragma once

#include "core/PinData.h"
#include "nodes/base/DescribedNode.h"

template <class Node, class Base = DescribedNode<MPxNode>>
class TextureNode : public Described<Node, Base> {
public:
    static inline MObject m_OutTex;

    static void completeDescription(NodeDescription& description)
    {
        description.output = output<DataTexture>(m_OutTex, {"outTex", "t", "Texture output"});
    }
};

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

/// The two inputs that place a texture on a surface.
inline Input transformInput(MObject& attribute, const char* label = "Transform")
{
    return linkInput<DataTransform>(attribute, {"Transform", "tr", label}, Vantor::Pin::Transform);
}

inline Input projectionInput(MObject& attribute)
{
    return linkInput<DataProjection>(attribute, {"Projection", "pr", "Projection"}, Vantor::Pin::Projection)
        .pinRow(7, 0);
}

inline Input invertInput(MObject& attribute)
{
    return boolInput(attribute, {"Invert", "i", "Invert"}, Vantor::Pin::Invert, false);
}

/// What an image shows outside its bounds.
inline Input borderModeInput(MObject& attribute)
{
    const EnumFields modes = {
        {"Wrap around", 0}, {"Black color", 1}, {"White color", 2}, {"Clamp value", 3}, {"Mirror", 4}};
    return enumInput(attribute, {"BorderMode", "bm", "Border mode"}, Vantor::Pin::BorderMode, modes, 0);
}

/*
 * Describes the nodes that compute a result from other textures. Two templates hold the shared
 * shapes: describeArithmetic() gives two operands, and describeMix() puts an amount in front of
 * the same two. The add, subtract, multiply and mix nodes only pass their class and engine type to
 * a template, while clamp, colour correction, invert and compare list their inputs themselves.
 */
#include "nodes/textures/OperatorTextures.h"

namespace Pin = Vantor::Pin;

namespace {

// Node must have public static members m_Texture1 and m_Texture2, since a free function reads
// them. Both operands start at 0.
template <class Node>
NodeDescription describeArithmetic(Vantor::NodeType engineType)
{
    return {.engineType = engineType,
            .inputs =
                {
                    textureInput(Node::m_Texture1, {"Texture1", "t1", "Texture #1"}, Pin::Texture1, 0),
                    textureInput(Node::m_Texture2, {"Texture2", "t2", "Texture #2"}, Pin::Texture2, 0),
                },
            .editor = {.storeButton = "Texture1"}};
}

template <class Node>
NodeDescription describeMix(Vantor::NodeType engineType)
{
    NodeDescription description = {
        .engineType = engineType,
        .inputs = {textureInput(Node::m_Amount, {"Amount", "a", "Amount"}, Pin::Amount, 0.5)},
        .editor = {.storeButton = "Amount"}};
    // Only the inputs of the second description are taken; its engine type and store button are
    // dropped, so "Amount" stays. A mix node thus ends up with Amount at 0.5, then Texture1 and
    // Texture2 at 0.
    description.append(describeArithmetic<Node>(engineType).inputs);
    return description;
}

} // namespace

NodeDescription NodeClampTexture::describe()
{
    // The starting values put the input, 1, right at the upper end of the range from 0 to 1.
    return {.engineType = Vantor::Type::ClampTexture,
            .inputs =
                {
                    textureInput(m_Input, {"Input", "i", "Input"}, Pin::Input, 1),
                    textureInput(m_Min, {"Min", "mn", "Min."}, Pin::Min, 0),
                    textureInput(m_Max, {"Max", "mx", "Max."}, Pin::Max, 1),
                },
            .editor = {.storeButton = "Input"}};
}

NodeDescription NodeColorCorrectTexture::describe()
{
    // Gamma can be typed from 0.01 to 100, though its slider ends at 8. Hue names no starting
    // value and so takes the default of its range type, while contrast starts at its lower limit,
    // 0.001.
    return {.engineType = Vantor::Type::ColorCorrectTexture,
            .inputs =
                {
                    textureInput(m_Texture, {"vntTexture", "ot", "Texture"}, Pin::Texture, 1),
                    invertInput(m_Invert),
                    textureInput(m_Brightness, {"Brightness", "b", "Brightness"}, Pin::Brightness, 1),
                    floatInput(m_Gamma, {"Gamma", "g", "Gamma correction"}, Pin::Gamma,
                               {.min = 0.01, .max = 100, .softMin = 0.01, .softMax = 8, .initial = 1}),
                    floatInput(m_Hue, {"Hue", "hue", "Hue correction"}, Pin::Hue, {.min = -1, .max = 1}),
                    floatInput(m_Saturation, {"Saturation", "sat", "Saturation correction"}, Pin::Saturation,
                               {.min = 0, .max = 3, .initial = 1}),
                    floatInput(m_Contrast, {"Contrast", "cnt", "Contrast correction"}, Pin::Contrast,
                               {.min = 0.001, .max = 1000, .initial = 0.001}),
                },
            .editor = {.storeButton = "Invert"}};
}

NodeDescription NodeInvertTexture::describe()
{
    return {.engineType = Vantor::Type::InvertTexture,
            .inputs = {textureInput(m_Texture, {"Texture", "tx", "Texture"}, Pin::Texture, 0)},
            .editor = {.storeButton = "Texture"}};
}

NodeDescription NodeCosineMixTexture::describe()
{
    return describeMix<NodeCosineMixTexture>(Vantor::Type::CosineMixTexture);
}

NodeDescription NodeMixTexture::describe()
{
    return describeMix<NodeMixTexture>(Vantor::Type::MixTexture);
}

NodeDescription NodeMultiplyTexture::describe()
{
    return describeArithmetic<NodeMultiplyTexture>(Vantor::Type::MultiplyTexture);
}

NodeDescription NodeAddTexture::describe()
{
    return describeArithmetic<NodeAddTexture>(Vantor::Type::AddTexture);
}

NodeDescription NodeSubtractTexture::describe()
{
    return describeArithmetic<NodeSubtractTexture>(Vantor::Type::SubtractTexture);
}

NodeDescription NodeCompareTexture::describe()
{
    // The labels give the rule: with A at 0.3 and B at 0.5 the third texture is chosen, and equal
    // inputs go to the fourth, as when both are left at 0.
    return {.engineType = Vantor::Type::CompareTexture,
            .inputs =
                {
                    textureInput(m_Texture1, {"Texture1", "t1", "Input A"}, Pin::Texture1, 0),
                    textureInput(m_Texture2, {"Texture2", "t2", "Input B"}, Pin::Texture2, 0),
                    textureInput(m_Texture3, {"Texture3", "t3", "If A < B"}, Pin::Texture3, 0),
                    textureInput(m_Texture4, {"Texture4", "t4", "If A >= B"}, Pin::Texture4, 0),
                },
            .editor = {.storeButton = "Texture1"}};
}

/*
 * Moves the inputs of a Maya node onto pins of an engine node. Pin data that carries an engine
 * node is connected to the pin directly; otherwise a constant travels through a texture node owned
 * by the pin, or the pin is unlinked. Animated inputs are first pulled through the data block and
 * then handed to Sampling together with the frame window. A null target means the node's own
 * engine node.
 */
#include "nodes/base/NodeVantor.h"

#include "core/DataVantor.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

/// Only a pin-owned node is ours to overwrite; a linked one of the same type is another Maya node's.
ApiNode* constantTextureOn(ApiNode& target, const PinRef& pin, NodeType type)
{
    ApiNode* texture = target.connectedNode(pin, false);
    const bool reusable = texture && texture->type() == type && texture->pinOwned();
    return reusable ? texture : target.createInternal(pin, type, false, true);
}

void sendConstant(ApiNode& target, const PinRef& pin, const VantorValue& value)
{
    const auto [red, green, blue] = value.getFloat3();
    // A FloatTexture value is sent as one float; whatever other type gets here is sent as its
    // three floats in an RGB texture.
    if (value.type() == VantorValue::ValueType::FloatTexture) {
        ApiNode* texture = constantTextureOn(target, pin, Type::FloatTexture);
        // An equal value isn't set again, so recomputing with the same constant leaves the texture
        // node untouched.
        if (texture && texture->getFloat(Attr::Value) != value.getFloat())
            texture->set(Attr::Value, value.getFloat(), true);
    } else if (ApiNode* texture = constantTextureOn(target, pin, Type::RgbTexture)) {
        const Vec3<float> color{red, green, blue};
        if (texture->getFloat3(Attr::Value) != color)
            texture->set(Attr::Value, color, true);
    }
}

/// Samples are read through plugs. Maya passes an input's next change on only once the data block has read it too.
template <class Id>
void pull(std::span<const SampledInput<Id>> inputs, MDataBlock& data)
{
    for (const SampledInput<Id>& input : inputs)
        data.inputValue(input.attribute);
}

} // namespace

bool NodeVantorBase::setPinValue(PinId pin, const DataVantor* data, ApiNode* target)
{
    // The condition also assigns the fallback target. With no engine node at all there is nothing
    // to send, which counts as success.
    if (!target && !(target = m_pVntNode))
        return true;

    if (data && data->m_pNode) {
        if (target->canConnectTo(pin, data->m_pNode, false) && target->inputNode(pin, false) != data->m_pNode)
            target->connectTo(pin, data->m_pNode, false, false);
    } else {
        setPinConstant(*target, pin, data);
    }
    return true;
}

void NodeVantorBase::setPinConstant(ApiNode& target, const PinRef& pin, const DataVantor* data)
{
    // Null data, a value that is no texture constant, or a pin of another type all end in the
    // second branch, which unlinks the pin only if it has an input.
    if (data && data->m_Value.isTextureConstant() && target.pinType(pin) == PinType::Texture)
        sendConstant(target, pin, data->m_Value);
    else if (target.inputNode(pin, false))
        target.connectTo(pin, nullptr, false, false);
}

bool NodeVantorBase::setPinAnimValues(std::span<const PinDataPin> inputs, MDataBlock& data, ApiNode* target)
{
    if (inputs.empty())
        return true;
    pull(inputs, data);
    return Sampling::setPinAnimValues(inputs, m_Proxy.thisMObject(), frameWindow(), target ? target : m_pVntNode);
}

bool NodeVantorBase::setAttrAnimValues(std::span<const PinDataAttr> inputs, MDataBlock& data, ApiNode* target)
{
    if (inputs.empty())
        return true;
    pull(inputs, data);
    return Sampling::setAttrAnimValues(inputs, m_Proxy.thisMObject(), frameWindow(), target ? target : m_pVntNode);
}

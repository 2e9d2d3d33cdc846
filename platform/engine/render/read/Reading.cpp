/*
 * Reads pins and attributes of a node at the time its view carries. Following an input yields a
 * view at the same time, and asking for a texture reads the connected branch through readTexture.
 * An unconnected pin falls back to the default in its spec.
 */
#include "render/read/Reading.h"

#include "render/Notices.h"
#include "render/read/Textures.h"

namespace engine::render {

uint32_t idOf(const Node& node)
{
    const Node* named = &node;
    // Climbs to the outermost owner, so nodes nested in the pins of one node share its id.
    while (named->owningPin())
        named = &named->owningPin()->node();
    return static_cast<uint32_t>(std::hash<std::string>()(named->name()));
}

bool isAnimated(const Node& node)
{
    return std::ranges::any_of(node.attributeSpecs(),
                               [&](const AttributeSpec& spec) { return node.attribute(spec.id).isAnimated(); });
}

NodeView NodeView::at(float time) const
{
    NodeView result = *this;
    result.m_time = time;
    return result;
}

std::optional<NodeView> NodeView::view(const Node* node) const
{
    // A fresh view starts at the frame's time, so this view's own time has to be passed on.
    return node ? std::optional(NodeView(*node, *m_reading).at(m_time)) : std::nullopt;
}

Imath::V3i NodeView::integers(Vantor::PinId pin) const
{
    const auto value = m_node->pinValue(pin).at<Vantor::Vec3<int>>(m_time);
    return {value.x, value.y, value.z};
}

Vec3 NodeView::vectorOf(const Value& value) const
{
    const auto numbers = value.at<Vantor::Vec3<float>>(m_time);
    // Each component is checked alone: (1, infinity, 2) becomes (1, 0, 2).
    return perChannel({numbers.x, numbers.y, numbers.z}, [](float x) { return std::isfinite(x) ? x : 0.0f; });
}

Texture NodeView::texture(Vantor::PinId id) const
{
    const InputPin* pin = m_node->findPin(id);
    return pin ? texture(*pin) : black;
}

Texture NodeView::texture(const InputPin& pin) const
{
    if (const auto source = input(pin))
        return readTexture(*source);
    const PinSpec& spec = pin.spec();
    const Color value(spec.defaultValue[0], spec.defaultValue[1], spec.defaultValue[2]);
    // A default that is not a colour has its first number spread over all channels, so (0.5, 0, 0)
    // reads as mid grey.
    return spec.defaultNode == Type::RgbTexture || spec.isColor ? value : Color(value.x);
}

Texture NodeView::textureOr(Vantor::PinId pin, const Texture& whenEmpty) const
{
    return input(pin) ? texture(pin) : whenEmpty;
}

Color NodeView::color(Vantor::PinId id) const
{
    const InputPin* pin = m_node->findPin(id);
    // A texture is evaluated once, at a default shading point, so one that varies is reduced to
    // its value there.
    return pin && pin->spec().type == Vantor::PinType::Texture ? texture(*pin)(ShadingPoint()) : vector(id);
}

size_t NodeView::nearestSample(const Value& value) const
{
    const Value::Blend blend = value.blendAt(m_time);
    // An exact tie goes to the later sample.
    return blend.weight < 0.5f ? blend.before : blend.after;
}

void NodeView::noteFallback() const
{
    render::noteFallback(m_node->typeName());
}

void NodeView::noteFallbackIfUsed(std::initializer_list<Vantor::PinId> pins) const
{
    for (const Vantor::PinId id : pins) {
        const InputPin* pin = m_node->findPin(id);
        const Node* source = pin ? pin->input() : nullptr;
        // An unconnected pin is passed over. A source that is not a plain value counts as used
        // whatever it holds.
        if (source && (source->spec().role != NodeRole::Value || flag(id) || integer(id) || vector(id) != black))
            render::noteFallback(m_node->typeName() + ": " + pin->spec().label);
    }
}

} // namespace engine::render

// Moving between plugs, naming them, and asking for their state.
#include "graph/Node.h"
#include "graph/PlugStore.h"

namespace host {

Context::Context(const MTime& time) : m_evaluation(std::make_shared<Evaluation>(Evaluation{time, {}})) {}

std::optional<MTime> Context::time() const
{
    return m_evaluation ? std::optional(m_evaluation->time) : std::nullopt;
}

std::size_t PlugHash::operator()(const Plug& plug) const noexcept
{
    constexpr std::size_t prime = 1000003;
    std::size_t hash = reinterpret_cast<std::size_t>(plug.node) * prime + reinterpret_cast<std::size_t>(plug.attribute);
    for (const int index : plug.indices)
        hash = hash * prime + static_cast<std::size_t>(index);
    return hash;
}

int Plug::logicalIndex() const
{
    return attribute && attribute->array ? indices[attribute->arrayDepth() - 1] : kNoIndex;
}

bool Plug::isArray() const
{
    return attribute && attribute->array && logicalIndex() < 0;
}

bool Plug::isElement() const
{
    return logicalIndex() >= 0;
}

Plug Plug::element(int index) const
{
    if (!isArray() || index < 0)
        return {};
    Plug result = *this;
    result.indices[attribute->arrayDepth() - 1] = index;
    return result;
}

Plug Plug::array() const
{
    if (!isElement())
        return {};
    Plug result = *this;
    result.indices[attribute->arrayDepth() - 1] = kNoIndex;
    return result;
}

Plug Plug::child(std::size_t position) const
{
    if (!attribute || position >= attribute->children.size())
        return {};
    return {node, attribute->children[position].get(), indices};
}

Plug Plug::child(const std::string& childName) const
{
    const Attribute* found = node ? node->findAttribute(childName) : nullptr;
    return found && found != attribute && found->isWithin(*attribute) ? Plug{node, found, indices} : Plug{};
}

Plug Plug::parent() const
{
    if (!attribute || !attribute->parent)
        return {};
    return {node, attribute->parent, isElement() ? array().indices : indices};
}

Plug Plug::up() const
{
    return isElement() ? array() : parent();
}

bool Plug::isWithin(const Plug& ancestor) const
{
    return *this && (*this == ancestor || up().isWithin(ancestor));
}

std::vector<int> Plug::elements() const
{
    if (const Plug from = driver(); from.isArray())
        if (const PlugState* state = findState(from))
            return {state->elements.begin(), state->elements.end()};
    const PlugState* state = findState(*this);
    return state ? std::vector<int>(state->elements.begin(), state->elements.end()) : std::vector<int>();
}

int Plug::nextElement() const
{
    const PlugState* state = findState(*this);
    if (!state || state->elements.empty())
        return 0;
    const int last = *state->elements.rbegin();
    return last == std::numeric_limits<int>::max() ? kNoIndex : last + 1;
}

std::string Plug::path(bool longNames, bool fullPath) const
{
    std::string text;
    for (Plug step = *this; step; step = step.parent()) {
        const bool isLast = step.attribute == attribute;
        if (!isLast && !fullPath && !step.attribute->array)
            continue;
        std::string segment = longNames ? step.attribute->name : step.attribute->shortName;
        if (step.isElement() || (step.isArray() && !isLast))
            segment += "[" + std::to_string(step.logicalIndex()) + "]";
        text = isLast ? segment : segment + "." + text;
    }
    return text;
}

std::string Plug::name() const
{
    return *this ? node->uniqueName() + "." + path() : std::string();
}

bool Plug::wasSet() const
{
    const PlugState* state = findState(*this);
    return state && state->wasSet;
}

Plug Plug::source() const
{
    const PlugState* state = findState(*this);
    return state ? state->source : Plug{};
}

std::vector<Plug> Plug::destinations() const
{
    const PlugState* state = findState(*this);
    return state ? state->destinations.items() : std::vector<Plug>();
}

bool Plug::isSource() const
{
    const PlugState* state = findState(*this);
    return state && !state->destinations.empty();
}

Plug Plug::driver() const
{
    if (!*this || node->store().connected.empty())
        return {};
    if (const Plug direct = source())
        return direct;
    const Plug above = up().driver();
    if (!above || isElement())
        return above.element(logicalIndex());
    const auto& siblings = attribute->parent->children;
    return above.child(std::find(siblings.begin(), siblings.end(), attribute->shared()) - siblings.begin());
}

bool Plug::isLocked() const
{
    const PlugState* state = findState(*this);
    return *this && ((state && state->locked) || up().isLocked());
}

bool Plug::isKeyable() const
{
    const PlugState* state = findState(*this);
    return state && state->keyable ? *state->keyable : attribute && attribute->keyable;
}

} // namespace host

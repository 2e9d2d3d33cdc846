// Changes to a plug, with the dirtying and the messages that follow.
#include "graph/Evaluation.h"
#include "graph/Graph.h"
#include "graph/HeldTime.h"
#include "graph/PlugStore.h"

#include <maya/MNodeMessage.h>

#include <optional>
#include <string>
#include <vector>

namespace host {
namespace {

void requireAddressed(const Plug& plug)
{
    if (!plug || !plug.node->alive())
        throw Error("The plug does not exist.");
    if (!isAddressed(plug))
        throw Error("The plug '" + plug.name() + "' needs an index for each of its arrays.");
}

/// The value as the plug would store it.
Value admit(const Plug& plug, const Value& value)
{
    requireAddressed(plug);
    if (plug.isLocked())
        throw Error("The attribute '" + plug.name() + "' is locked or connected and cannot be modified.");
    if (plug.attribute->unit == Unit::Time && !value.isTime() && value.isNumber())
        refuseUnheldTime("Cannot set the attribute '" + plug.name() + "' to ", value.toDouble());
    const auto coerced = plug.isArray() ? std::nullopt : plug.attribute->coerce(value);
    if (!coerced)
        throw Error("The attribute '" + plug.name() + "' cannot hold a value of that type.");
    return *coerced;
}

void write(const Plug& plug, const Value& value)
{
    const bool keptByNode = setInternalValue(plug, value);
    PlugState& state = stateOf(plug);
    if (!keptByNode)
        state.value = value;
    state.wasSet = true;
    state.overridesCurve = state.source && state.source.node->hasFn(MFn::kAnimCurve);
    state.cleaned = nextMoment();
}

void announceSet(const Plug& plug)
{
    graph().modified = true;
    plug.create();
    propagateDirty(plug);
    notifyChanged(MNodeMessage::kAttributeSet | MNodeMessage::kIncomingDirection, plug);
    if (plug.node->alive())
        graph().plugSet.emit(plug);
}

} // namespace

void Plug::set(const Value& value) const
{
    write(*this, admit(*this, value));
    announceSet(*this);
}

void Plug::setChildren(const std::vector<Value>& values) const
{
    requireAddressed(*this);
    if (values.empty() || values.size() > attribute->children.size())
        throw Error("Wrong number of values for the attribute '" + name() + "'.");
    std::vector<Value> admitted;
    for (std::size_t i = 0; i < values.size(); ++i)
        admitted.push_back(admit(child(i), values[i]));
    for (std::size_t i = 0; i < values.size(); ++i)
        write(child(i), admitted[i]);
    announceSet(*this);
}

void Plug::create() const
{
    requireAddressed(*this);
    for (const Plug& element : createElements(*this))
        notifyChanged(MNodeMessage::kAttributeArrayAdded | MNodeMessage::kIncomingDirection, element);
}

void Plug::remove() const
{
    if (!isElement())
        throw Error("'" + name() + "' is not an element of an array.");
    forget(subtreeOf(*this));
    PlugState* state = findState(array());
    if (!state || state->elements.erase(logicalIndex()) == 0)
        return;
    graph().modified = true;
    propagateDirty(*this);
    notifyChanged(MNodeMessage::kAttributeArrayRemoved | MNodeMessage::kIncomingDirection, *this);
}

void Plug::setLocked(bool locked) const
{
    requireAddressed(*this);
    stateOf(*this).locked = locked;
    graph().modified = true;
    notifyChanged(locked ? MNodeMessage::kAttributeLocked : MNodeMessage::kAttributeUnlocked, *this);
}

void Plug::setKeyable(bool keyable) const
{
    requireAddressed(*this);
    stateOf(*this).keyable = keyable == attribute->keyable ? std::nullopt : std::optional(keyable);
    graph().modified = true;
    notifyChanged(keyable ? MNodeMessage::kAttributeKeyable : MNodeMessage::kAttributeUnkeyable, *this);
}

} // namespace host

// The parts of lazy evaluation that data blocks and connections share.
#pragma once

#include "graph/Plug.h"

namespace host {

/// What the plug last held in the context, else now, else its default. Evaluates nothing.
Value peek(const Plug& plug, const Context& context);
/// Stores a value as a compute does: nothing is dirtied and no message sent. False if the plug cannot hold it.
bool poke(const Plug& plug, const Context& context, const Value& value);

bool isDirty(const Plug& plug, const Context& context);
void setClean(const Plug& plug, const Context& context);

/// The value of `source` as it arrives at `destination`: a plain number meets an angle or distance in the UI unit.
Value transferred(const Value& value, const Attribute& source, const Attribute& destination);

// These offer an internal attribute's value to the plug-in's node, and tell whether it took care of it.
std::optional<Value> getInternalValue(const Plug& plug, const Context& context);
bool setInternalValue(const Plug& plug, const Value& value);

} // namespace host

// The command setAttr, for MEL and for scene files.
#pragma once

#include "commands/Lookup.h"

namespace host {

struct SetAttrCall {
    /// Sorts the arguments by hand, because a string value may look like a flag. Throws Error.
    explicit SetAttrCall(const mel::ArgumentList& arguments);

    std::string plug;
    std::string type;
    std::vector<mel::Value> values;
    std::optional<bool> lock, keyable;
    bool clamp = false;
};

enum class Limits { Refuse, Clamp, Ignore };

/// Spreads the result of parseValues over the plugs and their children. Throws Error.
void assignValues(const PlugRange& plugs, const std::vector<Value>& values, Limits limits);

/// Throws Error for a range too long to be meant, where no values are there to vouch for it.
std::vector<Plug> listPlugs(const PlugRange& plugs);

} // namespace host

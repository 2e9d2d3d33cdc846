// What an MDataHandle refers to.
#pragma once

#include "graph/Api.h"

#include <maya/MDataHandle.h>

namespace host {

struct Handle {
    using Copy = std::unordered_map<Plug, Value, PlugHash>;

    /// A handle into a data block.
    static MDataHandle live(const Plug& plug, const Context& context);
    /// A handle with a copy of what the plug, and everything below it, holds.
    static MDataHandle detached(const Plug& plug, const Context& context);
    /// The same kind of handle on a plug below this one.
    MDataHandle below(const Plug& other) const;

    Value get(const Plug& at) const;
    bool set(const Plug& at, const Value& value) const;

    Plug plug;
    Context context;
    NodePtr node; // keeps `plug` safe to use
    std::shared_ptr<Copy> copy;
};

/// The content of numeric data.
struct Numbers {
    MFnNumericData::Type type;
    std::array<double, 4> values{};
};

/// Whether the plug would take the data. Asked before taking it over, since a refusal leaves it with the caller.
bool acceptsData(const Plug& plug, const MPxData* data);

} // namespace host

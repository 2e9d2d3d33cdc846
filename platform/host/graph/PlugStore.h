// The state of a node's plugs. It is sparse: a plug that nothing has happened to takes no memory.
#pragma once

#include "graph/IndexedList.h"
#include "graph/Plug.h"

#include <set>

namespace host {

struct PlugState {
    std::optional<Value> value;
    // Moments of nextMoment(). They hold for everything below the plug too, and the later one wins.
    std::uint64_t dirtied = 0, cleaned = 0;
    bool wasSet = false;
    /// Set over the animation curve that drives the plug. The value holds until the curve is next dirtied.
    bool overridesCurve = false;
    bool locked = false;
    std::optional<bool> keyable;
    std::set<int> elements;
    Plug source;
    IndexedList<Plug, PlugHash> destinations;
};

class PlugStore {
public:
    PlugState* find(const Plug& plug)
    {
        const auto found = states.find(plug);
        return found == states.end() ? nullptr : &found->second;
    }

    std::unordered_map<Plug, PlugState, PlugHash> states;
    IndexedList<Plug, PlugHash> connected;
};

/// What was computed in a context at another time.
struct Evaluation {
    MTime time;
    PlugStore store;
};

/// Null for a null plug too.
PlugState* findState(const Plug& plug);
PlugState& stateOf(const Plug& plug, const Context& context = {});
/// Greater than 1, which is the moment at which every output starts dirty.
std::uint64_t nextMoment();

/// Whether every array above the plug has an index, so that the plug can hold a value.
bool isAddressed(const Plug& plug);
/// The existing elements of an array, else the children.
std::vector<Plug> plugsBelow(const Plug& plug);
/// The plug and all that exists below it, parents first.
std::vector<Plug> subtreeOf(const Plug& plug);
/// Makes the elements on the way to the plug exist, and gives those that are new.
std::vector<Plug> createElements(const Plug& plug);
/// Breaks the connections of these plugs and drops their state.
void forget(const std::vector<Plug>& plugs);
/// The same for every plug of an attribute.
void forget(Node& node, const Attribute& attribute);

/// Dirties what depends on a plug whose value has changed, and sends the dirty messages.
void propagateDirty(const Plug& changed);
/// Sends the attribute-changed message. `message` is a mask of MNodeMessage::AttributeMessage.
void notifyChanged(int message, const Plug& plug, const Plug& otherPlug = {});

} // namespace host

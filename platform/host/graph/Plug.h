// The address of a value: a node, an attribute, and a logical index for each array on the way to that attribute.
#pragma once

#include "graph/Value.h"

#include <maya/MVector.h>

#include <array>
#include <optional>
#include <vector>

namespace host {

struct Attribute;
struct Evaluation;
class Node;

/// When a plug is read: now, or at another time. Reads that share a timed context share what it has computed.
class Context {
public:
    Context() = default;
    explicit Context(const MTime& time);

    bool isNormal() const { return !m_evaluation; }
    /// Nothing in the normal context.
    std::optional<MTime> time() const;
    Evaluation* evaluation() const { return m_evaluation.get(); }

private:
    std::shared_ptr<Evaluation> m_evaluation;
};

struct Plug {
    static constexpr int kMaxArrayDepth = 4;
    static constexpr int kNoIndex = -1;

    Node* node = nullptr;
    const Attribute* attribute = nullptr;
    std::array<int, kMaxArrayDepth> indices{kNoIndex, kNoIndex, kNoIndex, kNoIndex}; // outermost array first

    explicit operator bool() const { return node && attribute; }
    bool operator==(const Plug&) const = default;

    // Moving about. A step that does not exist gives a null plug.
    bool isArray() const;
    bool isElement() const;
    int logicalIndex() const;
    Plug element(int logicalIndex) const;
    Plug array() const;
    Plug child(std::size_t position) const;
    Plug child(const std::string& name) const;
    Plug parent() const;
    /// The array of an element, else the parent.
    Plug up() const;
    /// True for `ancestor` itself too.
    bool isWithin(const Plug& ancestor) const;
    /// The logical indices of the elements that were set or connected, ascending.
    std::vector<int> elements() const;
    /// One past the highest of them.
    int nextElement() const;

    /// "translateX" or "iog[0].og[1].gcl". `fullPath` also names the parents that are not arrays.
    std::string path(bool longNames = true, bool fullPath = false) const;
    /// "pCube1.translateX"; the node is named by its shortest unique path.
    std::string name() const;

    // Reading computes what is dirty. A plug with children or elements has no value of its own.
    Value read(const Context& context = {}) const;
    /// The first two or three children.
    MVector readVector(const Context& context = {}) const;
    /// Computes this plug and everything below it, as is needed before asking a computed array for its elements.
    void evaluate(const Context& context = {}) const;
    /// What the plug holds itself, with no evaluation and regardless of connections.
    Value stored() const;
    /// Whether this very plug was given a value with set().
    bool wasSet() const;
    bool isDirty() const;

    // Changing dirties what depends on the plug and sends messages. Throws Error if locked or of the wrong type.
    void set(const Value& value) const;
    /// Sets the children, in order, as one change.
    void setChildren(const std::vector<Value>& values) const;
    void setVector(const MVector& value) const { setChildren({value.x, value.y, value.z}); }
    /// Makes an element exist.
    void create() const;
    /// Removes an element and breaks its connections.
    void remove() const;
    /// Dirties the plug and all that depends on it, and sends the dirty messages.
    void dirty() const;

    // Connections of exactly this plug. Graph makes and breaks them.
    Plug source() const;
    std::vector<Plug> destinations() const;
    bool isSource() const;
    bool isConnected() const { return source() || isSource(); }
    /// The plug that feeds this one, be it through a connection of a parent.
    Plug driver() const;

    /// A plug is also locked by its parents.
    bool isLocked() const;
    void setLocked(bool locked) const;
    bool isKeyable() const;
    void setKeyable(bool keyable) const;
};

struct PlugHash {
    std::size_t operator()(const Plug& plug) const noexcept;
};

struct Connection {
    Plug source, destination;
};

} // namespace host

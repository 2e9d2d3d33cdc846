// The handle of a node: an item with input pins and one output.
//
// A pin is empty, linked to a node that lives elsewhere, or owns its node. A pin-owned node dies when the pin gets
// anything else or goes away. The calls that end in `Ix` address a pin by its index, the others by its id or name.
#pragma once

#include <vantor/ApiItem.h>
#include <vantor/ApiNodePinInfo.h>

#include <string_view>

namespace Vantor {

/// Says which pin of a node is meant. It converts from an id or a name.
struct PinRef {
    enum class By { Id, Name, Index };

    PinRef(PinId id) : by(By::Id), number(id) {}
    PinRef(const char* name) : by(By::Name), name(name ? name : "") {}
    PinRef(const std::string& name) : by(By::Name), name(name) {}
    explicit PinRef(std::uint32_t index) : by(By::Index), number(index) {}

    By by;
    std::uint32_t number = 0;
    std::string_view name;
};

class ApiNode : public ApiItem {
public:
    /// Null on failure. With `configurePins`, the pins start with pin-owned nodes that hold their defaults.
    static ApiNode* create(NodeType type, ApiNodeGraph* graph, bool configurePins = true);

    NodeType type() const;
    ApiNodeInfo info() const;

    /// Writes the node and everything upstream of it as a new package file into the local database's folder.
    bool storeToDb() const;

    /// Opens the code editor on an OSL node. It blocks and closes as `ApiNodeGraph::showWindow` does.
    void showOslWindow(bool reserved = false);

    std::uint32_t pinCount() const;
    /// How many of the pins were made at run time. They follow the fixed ones and have the id `Pin::Dynamic`.
    std::uint32_t dynPinCount() const;
    bool hasPin(PinRef pin) const;
    bool findPin(PinRef pin, std::uint32_t& index) const;

    /// Appends an empty pin.
    bool addDynamicPinForLoading(NodePinType type, const char* name);

    ApiNodePinInfo pinInfo(PinRef pin) const;
    NodePinType pinType(PinRef pin) const;
    ApiNodePinInfo pinInfoIx(std::uint32_t index) const { return pinInfo(PinRef(index)); }
    NodePinType pinTypeIx(std::uint32_t index) const { return pinType(PinRef(index)); }
    PinId pinIdIx(std::uint32_t index) const { return pinInfoIx(index).id; }
    std::string pinNameIx(std::uint32_t index) const { return pinInfoIx(index).name; }
    std::string pinLabelIx(std::uint32_t index) const { return pinInfoIx(index).label; }

    /// The node on the pin, linked or owned. With `followLinkers`, the first node upstream that is no linker.
    ApiNode* inputNode(PinRef pin, bool followLinkers = false) const;
    ApiNode* inputNodeIx(std::uint32_t index, bool followLinkers = false) const
    {
        return inputNode(PinRef(index), followLinkers);
    }
    ApiNode* connectedNode(PinRef pin, bool followLinkers = false) const { return inputNode(pin, followLinkers); }
    ApiNode* connectedNodeIx(std::uint32_t index, bool followLinkers = false) const
    {
        return inputNodeIx(index, followLinkers);
    }

    /// The nodes that this one feeds, its owner included, oldest link first; and the name of the pin on each.
    void destinationNodes(ApiNodeArray& nodes) const;
    void destinationNodes(ApiNodeArray& nodes, std::vector<std::string>& pinNames) const;

    /// Whether the types match and the link would close no cycle. The last flag here and below is ignored.
    bool canConnectTo(PinRef pin, const ApiNode* source, bool reserved = false) const;

    /// A null source unlinks.
    bool connectTo(PinRef pin, ApiNode* source, bool evaluate = true, bool reserved = false);
    bool connectToIx(std::uint32_t index, ApiNode* source, bool evaluate = true, bool reserved = false)
    {
        return connectTo(PinRef(index), source, evaluate, reserved);
    }

    /// Puts a new pin-owned node on the pin. A node that was only linked there lives on. Null on failure.
    ApiNode* createInternal(PinRef pin, NodeType type, bool configurePins = true, bool evaluate = true);
    ApiNode* createInternalIx(std::uint32_t index, NodeType type, bool configurePins = true, bool evaluate = true)
    {
        return createInternal(PinRef(index), type, configurePins, evaluate);
    }

    /// Puts a pin-owned copy of `source` on the pin, linked to what `source` is linked to. Null on failure.
    ApiNode* copyFrom(PinRef pin, const ApiNode* source, bool evaluate = true);

    /// Writes a constant into the pin's own value node, which replaces whatever else is on the pin. A texture pin
    /// takes a float or a colour.
    template <AttributeElement T>
    void setPinValue(PinRef pin, const T& value, bool evaluate = true)
    {
        writePin(pin, {attributeTypeOf<T>, &value}, evaluate);
    }
    void setPinValue(PinRef pin, const char* text, bool evaluate = true)
    {
        writePin(pin, {AttrType::String, &text}, evaluate);
    }
    template <class T>
    void setPinValueIx(std::uint32_t index, const T& value, bool evaluate = true)
    {
        setPinValue(PinRef(index), value, evaluate);
    }

    // The constant that reaches the pin (its first sample), or the pin's default when none does.
    bool getPinBool(PinRef pin) const { return getPin<bool>(pin); }
    int getPinInt(PinRef pin) const { return getPin<int>(pin); }
    Vec2<int> getPinInt2(PinRef pin) const { return getPin<Vec2<int>>(pin); }
    Vec3<int> getPinInt3(PinRef pin) const { return getPin<Vec3<int>>(pin); }
    float getPinFloat(PinRef pin) const { return getPin<float>(pin); }
    Vec2<float> getPinFloat2(PinRef pin) const { return getPin<Vec2<float>>(pin); }
    Vec3<float> getPinFloat3(PinRef pin) const { return getPin<Vec3<float>>(pin); }
    Matrix<float> getPinMatrix(PinRef pin) const { return getPin<Matrix<float>>(pin); }
    std::string getPinString(PinRef pin) const;

private:
    template <class T>
    T getPin(PinRef pin) const
    {
        T value{};
        readPin(pin, attributeTypeOf<T>, &value);
        return value;
    }

    void readPin(PinRef pin, AttributeType type, void* value) const;
    void writePin(PinRef pin, const RawValue& value, bool evaluate);
};

} // namespace Vantor

// The description of every node type: its pins and attributes with their types and defaults. The tables are in types/.
// They never change once built, so any thread may read them and pointers into them stay valid.
#pragma once

#include <vantor/Ids.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A default of up to three components. Doubles hold every bool, int and float exactly.
using Numbers = std::array<double, 3>;

struct EnumItem {
    int value = 0;
    std::string label;
};

/// An input pin. Pins made at run time are described the same way, with the id `Pin::Dynamic`.
struct PinSpec {
    Vantor::PinId id = Vantor::Pin::Dynamic;
    std::string name;
    std::string label;
    Vantor::NodePinType type = Vantor::PinType::None;

    /// The pin-owned node that a new node has on this pin; `Type::None` leaves the pin empty. A value node or a
    /// constant texture starts with `defaultValue` (a string node with `defaultText`) in its `Attr::Value`.
    Vantor::NodeType defaultNode = Vantor::Type::None;
    Numbers defaultValue{};
    std::string defaultText;

    int dimensions = 1; ///< of a float or int pin
    double minimum = -3.0e38;
    double maximum = 3.0e38;
    bool isColor = false;
    bool isFileName = false;
    std::vector<EnumItem> enumItems;
};

struct AttributeSpec {
    Vantor::AttributeId id = Vantor::Attr::None;
    std::string name;
    Vantor::AttributeType type = Vantor::AttrType::None;
    bool isArray = false;   ///< Arrays start empty.
    Numbers defaultValue{}; ///< A matrix starts as the identity.
    std::string defaultText;
};

/// Pins that follow the fixed ones and whose number an int attribute sets. Each unit of the count adds one copy of
/// every pin in `pins`, named with its 1-based number appended: "Input" gives "Input 1", "Input 2" and so on.
struct IndexedPins {
    Vantor::AttributeId count = Vantor::Attr::None; ///< `Attr::None` when the type has no such pins
    std::vector<PinSpec> pins;
};

enum class NodeRole {
    Plain,
    Value,        ///< stands for the constant in its `Attr::Value`: the value nodes and the constant textures
    InputLinker,  ///< passes its `Pin::Input` into its graph
    OutputLinker, ///< passes its `Pin::Input` out of its graph
    Osl,          ///< gains a run-time pin for each parameter of the shader that it compiles
};

struct NodeSpec {
    Vantor::NodeType type = Vantor::Type::None;
    std::string name;
    Vantor::NodePinType output = Vantor::PinType::None;
    std::vector<PinSpec> pins; ///< the fixed pins, in index order
    std::vector<AttributeSpec> attributes;
    IndexedPins indexed;
    NodeRole role = NodeRole::Plain;
    /// A string array attribute that gives the node one material pin for each of its names (the mesh).
    Vantor::AttributeId materialPinNames = Vantor::Attr::None;
};

struct GraphSpec {
    Vantor::NodeGraphType type = Vantor::GraphType::Standard;
    std::string name;
    std::vector<AttributeSpec> attributes;
};

std::span<const NodeSpec> nodeSpecs();
std::span<const GraphSpec> graphSpecs();

// The lookups give null for what they don't know.
const NodeSpec* findNodeSpec(Vantor::NodeType type);
const NodeSpec* findNodeSpec(std::string_view name);
const GraphSpec* findGraphSpec(Vantor::NodeGraphType type);
const PinSpec* findPinSpec(const NodeSpec& node, Vantor::PinId id);
const AttributeSpec* findAttributeSpec(std::span<const AttributeSpec> attributes, Vantor::AttributeId id);

/// The node type that holds a constant for a bool, float, int, enum, string, bit mask or transform pin; else
/// `Type::None`.
Vantor::NodeType valueNodeType(Vantor::NodePinType pinType);

/// The linker types that carry a pin type.
Vantor::NodeType inputLinkerType(Vantor::NodePinType pinType);
Vantor::NodeType outputLinkerType(Vantor::NodePinType pinType);

} // namespace engine

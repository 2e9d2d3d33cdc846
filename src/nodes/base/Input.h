// One input of a node description: its Maya attribute, its default, its way into the engine and its editor row.
//
// The functions at the end make an input with the usual settings of its kind; the members then change what differs:
//
//     floatInput(m_EdgesRound, {"EdgesRound", "er", "Edges rounding"}, kNotSent, {.min = 0, .max =
//     100}).hidden().inert()
#pragma once

#include "core/DataVantor.h"
#include "nodes/base/NodeAttributes.h"

#include <vantor/Ids.h>

#include <functional>

/// Where a value goes on an engine node: a pin, an attribute of the node itself, or nowhere.
struct Destination {
    Destination() = default;
    Destination(Vantor::PinId id) : pin(id) {}
    Destination(Vantor::AttributeId id) : attribute(id) {}

    explicit operator bool() const { return pin || attribute; }

    std::optional<Vantor::PinId> pin;
    std::optional<Vantor::AttributeId> attribute;
};

/// For an input that the class's own code reads, or that nothing does.
inline const Destination kNotSent;

/// A list's elements go to consecutive indexed pins, a pin for each child, after their count has made room for them.
struct ListPins {
    Vantor::AttributeId count = Vantor::Attr::None;
    unsigned firstIndex = 0;
};

struct Input {
    enum class Kind { Bool, Int, Float, Vector, Enum, String, Link, List, Other };
    using Create = std::function<MObject(const Input&, const AttributeOwner&)>;

    Input&& hidden(bool on = true) &&;
    Input&& keyable(bool on = true) &&;
    Input&& storable(bool on = true) &&;
    Input&& array() &&;
    /// The input affects no output.
    Input&& inert() &&;
    /// The input affects the output, but not the description's `alsoAffects`.
    Input&& outputOnly() &&;
    /// A bool, int or float is sent as it is now, not sampled over the frame window.
    Input&& plain() &&;
    /// A plain bool is sent as its opposite.
    Input&& negated() &&;
    /// The input is sent only while this bool input is on.
    Input&& sentWhile(const MObject& condition) &&;
    /// A link is sent only while a connection feeds it; without one the pin is unlinked, whatever constant it holds.
    Input&& connectedOnly() &&;
    /// A link gets no default pin data, as the children of a list don't.
    Input&& noDefault() &&;
    /// Reads the samples with kColorCode, kDirectionCode or another code than the attribute's own.
    Input&& sampledAs(MFnNumericData::Type sampleCode) &&;
    /// The icon of its editor row, when that is not the one of its kind.
    Input&& icon(const char* name) &&;
    /// The pin kind and decimals of a link's editor row. A negative kind has no slider for the constant.
    Input&& pinRow(int kind, int precision = 3) &&;

    MObject* attribute = nullptr; // the class's static, filled when Maya initialises the class
    AttributeNames names;
    Kind kind = Kind::Other;
    Create create;
    AttributeFlags flags;
    bool affectsOutput = true;
    bool affectsOthers = true;

    Destination destination;
    bool isSampled = false;
    bool isNegated = false;
    bool needsConnection = false;
    const MObject* condition = nullptr;
    MFnNumericData::Type code = MFnNumericData::kInvalid;

    const PinDataKind* dataKind = nullptr;
    std::optional<VantorValue> defaultValue;

    std::vector<const MObject*> children;
    ListPins listPins;

    const char* rowIcon = "ValFloat";
    int rowPinKind = 0;
    int rowPrecision = 3;
};

// Numbers are keyable, storable and sampled over the frame window.
Input boolInput(MObject& attribute, AttributeNames names, Destination to, bool initial);
Input intInput(MObject& attribute, AttributeNames names, Destination to, Range range);
Input floatInput(MObject& attribute, AttributeNames names, Destination to, Range range);
Input int2Input(MObject& attribute, AttributeNames names, Destination to, Range range);
Input float2Input(MObject& attribute, AttributeNames names, Destination to, Range range);
Input int3Input(MObject& attribute, AttributeNames names, Destination to, Range3 range);
Input float3Input(MObject& attribute, AttributeNames names, Destination to, Range3 range);
Input vectorInput(MObject& attribute, AttributeNames names, Destination to, Range3 range,
                  Components components = Components::XYZ);
Input colorInput(MObject& attribute, AttributeNames names, Destination to, std::array<double, 3> initial);

// These are storable, not keyable, and sent as they are now.
Input enumInput(MObject& attribute, AttributeNames names, Destination to, EnumFields fields, int initial);
Input stringInput(MObject& attribute, AttributeNames names, Destination to = kNotSent);
Input fileNameInput(MObject& attribute, AttributeNames names);
Input messageInput(MObject& attribute, AttributeNames names);
Input uvInput(MObject& attribute, AttributeNames names, const char* uShortName, const char* vShortName);

// A texture input is storable, for the sake of the constant it holds while unconnected: none, a float or a colour.
Input textureInput(MObject& attribute, AttributeNames names, Destination to);
Input textureInput(MObject& attribute, AttributeNames names, Destination to, double initial);
Input rgbTextureInput(MObject& attribute, AttributeNames names, Destination to, std::array<double, 3> initial);

// An input of any other pin data is not storable.
Input linkInput(MObject& attribute, AttributeNames names, Destination to, const PinDataKind& kind);
template <class Data>
Input linkInput(MObject& attribute, AttributeNames names, Destination to)
{
    return linkInput(attribute, std::move(names), to, Data::kind);
}

/// A keyable, storable compound array of inputs that come before it in the description. With a count attribute in
/// `pins`, every child is a link and is sent while a connection feeds it; without one the class sends the list itself.
Input listInput(MObject& attribute, AttributeNames names, std::vector<const MObject*> children, ListPins pins = {},
                bool usesArrayDataBuilder = false);

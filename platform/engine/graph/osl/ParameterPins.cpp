/*
 * Turns the parameters that a shader declares into pin specifications. The parameters are taken in
 * their order, and each one's type and `widget` metadata pick a row of a fixed table. That row and
 * the rest of the metadata then fill a pin, or a line of text says why there is none. A name
 * declared twice or an unknown type throws, so a caller gets either the full result or none.
 */
#include "ParameterPins.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

using namespace Vantor;

namespace engine::osl {
namespace {

// A row matches when the type is equal and the widget is equal or empty. A row with an empty
// widget therefore has to stand after the special rows of its type: an `int` with the widget
// "popup" becomes an Enum, and one with an unlisted widget falls through to Int.
struct PinRule {
    std::string_view type;
    std::string_view widget; ///< empty for any
    NodePinType pinType;
    int dimensions = 1;
};

/// The first rule that matches holds.
constexpr PinRule pinRules[] = {
    {"int", "boolean", PinType::Bool},
    {"int", "checkBox", PinType::Bool},
    {"int", "mapper", PinType::Enum},
    {"int", "popup", PinType::Enum},
    {"int", "", PinType::Int},
    {"float", "", PinType::Float},
    {"color", "color", PinType::Float, 3},
    {"color", "", PinType::Texture, 3},
    {"point", "projection", PinType::Projection},
    {"point", "", PinType::Float, 3},
    {"vector", "", PinType::Float, 3},
    {"normal", "", PinType::Float, 3},
    {"matrix", "", PinType::Transform},
    {"string", "", PinType::String},
    {"closure", "", PinType::Material},
};

// The result refers into the parameter or to a shared empty constant, so callers can bind a
// reference to its `text` without asking whether the entry exists.
const Constant& metadataOf(const Parameter& parameter, const std::string& name)
{
    static const Constant missing;
    const auto found = parameter.metadata.find(name);
    return found == parameter.metadata.end() ? missing : found->second;
}

// Only the first number counts. An entry that is missing or holds just text gives the fallback.
double numberOr(const Constant& constant, double fallback)
{
    return constant.numbers.empty() ? fallback : constant.numbers.front();
}

/// "Low|High" counts from 0; "Low:2|High:7" gives the values.
std::vector<EnumItem> parseOptions(const std::string& options)
{
    std::vector<EnumItem> items;
    for (std::size_t start = 0; start < options.size();) {
        // After the last '|' the search gives npos, which the minimum turns into the size. The
        // rest then becomes the last option, and `start` moves past the end.
        const std::size_t end = std::min(options.find('|', start), options.size());
        const std::string option = options.substr(start, end - start);
        // The last colon separates the value, so a label may contain colons itself: "Ratio 1:2:5"
        // gives the label "Ratio 1:2" and the value 5.
        const std::size_t colon = option.rfind(':');
        // Without a colon the value is the number of items read so far, whatever values those
        // have: in "A:5|B", B gets 1. `strtol` gives 0 when no digits follow the colon.
        const long value =
            colon == std::string::npos ? std::ssize(items) : std::strtol(&option[colon + 1], nullptr, 10);
        items.push_back({static_cast<int>(value), option.substr(0, colon)});
        start = end + 1;
    }
    return items;
}

// One literal fills all components of a single value, so a color of 0.5 becomes 0.5, 0.5, 0.5. An
// array takes its literals one by one and keeps 0 for the others: {1, 2} in an array of 4 gives 1,
// 2, 0, 0.
Numbers defaultOf(const Parameter& parameter, int dimensions)
{
    const std::vector<double>& given = parameter.initial.numbers;
    const bool fillsAll = given.size() == 1 && parameter.arraySize == 0;
    // The lower bound is `-largest - 1`. For an int that is exactly -2147483648, and at the size
    // of the largest float the 1 vanishes in a double's precision.
    const double largest =
        parameter.type == "int" ? std::numeric_limits<int>::max() : std::numeric_limits<float>::max();
    Numbers numbers{};
    for (std::size_t i = 0; i < std::min<std::size_t>(dimensions, numbers.size()); ++i)
        if (fillsAll || i < given.size())
            numbers[i] = std::clamp(given[fillsAll ? 0 : i], -largest - 1, largest);
    return numbers;
}

/// Null for a type that the shading language does not know.
const PinRule* ruleFor(const Parameter& parameter)
{
    const std::string& widget = metadataOf(parameter, "widget").text;
    const PinRule* rule = std::ranges::find_if(pinRules, [&](const PinRule& candidate) {
        return candidate.type == parameter.type && (candidate.widget.empty() || candidate.widget == widget);
    });
    return rule == std::end(pinRules) ? nullptr : rule;
}

/// Why no pin can take the parameter, or nothing when one can. Throws `SyntaxError` for an unknown type.
std::string whyPinless(const Parameter& parameter, const PinRule* rule)
{
    const std::string of = "line " + std::to_string(parameter.line) + ": the input '" + parameter.name + "' ";
    // Has to come before the test of the rule, because the name of a struct matches no row and
    // would be reported as an unknown type.
    if (parameter.isStruct)
        return of + "is of the structure '" + parameter.type + "', and gets no pin";
    if (!rule)
        throw SyntaxError(parameter.line, "unknown type '" + parameter.type + "'");
    // An array uses the pin's dimensions for its elements, which leaves no room for elements that
    // have several components themselves.
    const bool isPlainNumber =
        rule->dimensions == 1 && (rule->pinType == PinType::Int || rule->pinType == PinType::Float);
    if (parameter.arraySize > 0 && !isPlainNumber)
        return of + "is an array of " + (parameter.type == "closure" ? "closure color" : parameter.type) +
               ", and gets no pin: only int and float arrays do";
    return {};
}

// Needs a rule that is not null. `inputPins` ensures that by asking `whyPinless` first, which
// throws or gives a reason when there is no rule.
PinSpec pinFor(const Parameter& parameter, const PinRule* rule)
{
    const std::string& widget = metadataOf(parameter, "widget").text;
    const std::string& label = metadataOf(parameter, "label").text;
    PinSpec pin{.name = parameter.name, .label = label.empty() ? parameter.name : label, .type = rule->pinType};
    pin.defaultNode = pin.type == PinType::Texture ? Type::RgbTexture : valueNodeType(pin.type);
    pin.dimensions = parameter.arraySize > 0 ? parameter.arraySize : rule->dimensions;
    pin.defaultValue = defaultOf(parameter, pin.dimensions);
    // Without a number in the metadata the pin keeps the limit that `PinSpec` starts with.
    pin.minimum = numberOr(metadataOf(parameter, "min"), pin.minimum);
    pin.maximum = numberOr(metadataOf(parameter, "max"), pin.maximum);
    pin.isColor = parameter.type == "color";
    pin.isFileName = widget == "filename";
    if (pin.type == PinType::String)
        pin.defaultText = parameter.initial.text;
    if (pin.type == PinType::Enum)
        pin.enumItems = parseOptions(metadataOf(parameter, "options").text);
    return pin;
}

} // namespace

InputPins inputPins(const std::vector<Parameter>& parameters)
{
    InputPins inputs;
    std::set<std::string> names;
    for (const Parameter& parameter : parameters) {
        // Comes before outputs are skipped, so an input and an output can't share a name either.
        if (!names.insert(parameter.name).second)
            throw SyntaxError(parameter.line, "'" + parameter.name + "' is declared twice");
        if (parameter.isOutput)
            continue;
        const PinRule* rule = ruleFor(parameter);
        if (std::string why = whyPinless(parameter, rule); !why.empty())
            inputs.pinless.push_back(std::move(why));
        else
            inputs.pins.push_back(pinFor(parameter, rule));
    }
    return inputs;
}

} // namespace engine::osl

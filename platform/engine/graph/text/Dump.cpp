// The canonical text of a graph, by which tests compare two of them.
#include <control/EngineControl.h>

#include "Scalars.h"
#include "graph/Engine.h"
#include "graph/Graph.h"
#include "graph/Node.h"

#include <algorithm>
#include <charconv>

using namespace Vantor;

namespace engine::control {
namespace {

/// Longer values are shown as their size and a hash.
constexpr std::size_t maxShownBytes = 256;

// Gives the shortest digits that read back as the same number, whatever the locale. The plus
// promotes small types to int, since `to_chars` takes no bool.
template <class T>
std::string show(T number)
{
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), +number).ptr};
}

// Lets an animation whose samples are all alike compare and print like a plain value.
Value simplified(const Value& value)
{
    return value.isConstant() ? value.firstSample() : value;
}

// Each piece brings its own leading space, so callers append the result straight after "=" or ":".
// Samples 1 and 2 at the times 0 and 0.5 give " 1 2 at 0 0.5".
std::string showValue(const Value& value)
{
    std::string text;
    // 64 floats take 256 bytes and are still shown in full, 65 are hashed. The standard promises
    // equal results of `std::hash` only within one run of a program, so compare such dumps within
    // one run.
    if (const auto bytes = value.bytes(); bytes.size() > maxShownBytes) {
        const std::string_view characters(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        text = " " + show(value.size()) + " elements, hash " + show(std::hash<std::string_view>()(characters));
    } else {
        forEachNumber(value, [&](auto number) { text += " " + show(number); });
    }
    for (const std::string& element : value.texts())
        text += " \"" + element + "\"";
    if (value.isAnimated())
        text += " at";
    for (const float time : value.times())
        text += " " + show(time);
    return text;
}

// Indents by one level only. Deeper levels arise because each item indents the finished text of
// its children again.
std::string indented(const std::string& lines)
{
    std::string text;
    for (const char character : lines) {
        if (text.empty() || text.back() == '\n')
            text += "  ";
        text += character;
    }
    return text;
}

// Entries must end with their own line break, as nothing is put between them.
std::string joined(std::vector<std::string> entries, bool sorted)
{
    if (sorted)
        std::ranges::sort(entries);
    std::string text;
    for (const std::string& entry : entries)
        text += entry;
    return text;
}

// Keeps the text of each finished item, so a node that several pins link to is worked out once,
// though it is printed at each of them.
class Dumper {
public:
    explicit Dumper(const DumpOptions& options) : m_Options(options) {}

    const std::string& textOf(const Item& item)
    {
        // An item is entered only after its content is done, so the recursion ends only if the
        // links form no cycle.
        if (const auto known = m_Texts.find(&item); known != m_Texts.end())
            return known->second;
        const std::string content = item.asNode() ? pinsOf(*item.asNode()) : itemsOf(*item.asGraph());
        const std::string title = m_Options.names ? item.describe() : item.typeName();
        // The returned reference stays valid while more items are added, because an
        // `unordered_map` does not move its elements.
        return m_Texts[&item] = title + "\n" + indented(attributesOf(item) + content);
    }

private:
    static std::string attributesOf(const Item& item)
    {
        std::string text;
        for (const AttributeSpec& spec : item.attributeSpecs())
            if (const Value value = simplified(item.attribute(spec.id)); value != Value::defaultOf(spec))
                text += spec.name + " =" + showValue(value) + "\n";
        return text;
    }

    // Sorted, so the order in which items were added makes no difference.
    std::string itemsOf(const Graph& graph)
    {
        std::vector<std::string> entries;
        for (const auto& item : graph.items())
            entries.push_back(textOf(*item));
        return joined(std::move(entries), true);
    }

    std::string pinsOf(const Node& node)
    {
        // The dynamic pins of a geometry group all get the name "input" and are sorted, so two
        // groups with the same inputs in another order give the same text. Elsewhere the order of
        // the pins is kept.
        const bool unordered = node.type() == Type::GeometryGroup;
        std::vector<std::string> entries;
        for (const auto& pin : node.pins()) {
            const bool isDynamic = pin->spec().id == Pin::Dynamic;
            const std::string content = contentOf(*pin);
            const std::string name = unordered && isDynamic ? "input" : pin->spec().name;
            // A dynamic pin is listed even at its default, because its mere presence tells two
            // nodes apart.
            if (!content.empty() || isDynamic)
                entries.push_back(name + ":" + (content.empty() ? " default\n" : content));
        }
        return joined(std::move(entries), unordered);
    }

    /// Empty for a pin at its default.
    std::string contentOf(const InputPin& pin)
    {
        const Node* source = pin.source();
        if (!source)
            return {};
        const AttributeSpec* constant = constantAttributeOf(source->type());
        const bool showsName = m_Options.names && !source->name().empty();
        // A node that only supplies a constant is shown as its value, so a pin with a value node
        // at the pin's default reads like an unlinked pin. A name that is to be shown, or another
        // changed attribute, would get lost that way and calls for the full text.
        if (!constant || showsName || !onlyDiffersIn(*source, constant->id))
            return " " + textOf(*source);
        const Value value = simplified(pin.value());
        return value == pin.defaultValue() ? std::string() : showValue(value) + "\n";
    }

    static bool onlyDiffersIn(const Node& node, AttributeId id)
    {
        return std::ranges::all_of(node.attributeSpecs(), [&](const AttributeSpec& spec) {
            return spec.id == id || simplified(node.attribute(spec.id)) == Value::defaultOf(spec);
        });
    }

    DumpOptions m_Options;
    std::unordered_map<const Item*, std::string> m_Texts;
};

} // namespace

std::string dump(const ApiItem* item, const DumpOptions& options)
{
    GraphLock lock;
    const Item* found = findItem(item);
    // The text is copied into the result before the temporary `Dumper` that owns it is destroyed.
    return found ? Dumper(options).textOf(*found) : "no item\n";
}

} // namespace engine::control

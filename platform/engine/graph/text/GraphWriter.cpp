/*
 * Writes a graph as JSON text. A `Writer` first gives each item within the graph a number, then
 * builds the JSON by recursion: nested graphs and nodes owned by a pin are written in place, and
 * other sources as links by number. Attributes at their default are left out. `print` lays out the
 * finished tree, and the ordered JSON type keeps the keys in the order in which they were added.
 */
#include "GraphText.h"

#include "Scalars.h"
#include "graph/Log.h"
#include "graph/Node.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

using namespace Vantor;

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Goes through the shortest decimal form: the float 0.1 gives the digits "0.1", which are read as
// the double 0.1 and printed that way.
Json toJson(float number)
{
    // JSON can't express these as numbers, so they become texts that `readNumber` knows.
    if (!std::isfinite(number))
        return std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf";
    // Widened as it is, 0.1 would be written as 0.10000000149011612.
    char digits[32];
    double shortest = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, shortest);
    // The short form is used only if it leads back to the same float.
    return static_cast<float>(shortest) == number ? shortest : number;
}

// A bool stays a JSON boolean, which the reader insists on for bool types.
Json toJson(std::integral auto number)
{
    return number;
}

/// Indents the nesting of items, and keeps everything without an object inside on one line.
void print(const Json& json, const std::string& indent, std::string& text)
{
    // Looks only at the first member of an array, which is enough because the arrays built here
    // hold either objects throughout or none.
    const auto holdsObjects = [](const Json& member) {
        return member.is_object() || (member.is_array() && !member.empty() && member.front().is_object());
    };
    // An attribute such as {"id": 1, "value": [0.5]} holds no object and stays on one line. Empty
    // lists and objects end here too, so the loop below has at least one member.
    if (!json.is_structured() || std::none_of(json.begin(), json.end(), holdsObjects)) {
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
        text += json.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    const std::string inner = indent + "  ";
    // Starts as the opening bracket and becomes the comma after the first member.
    const char* separator = json.is_object() ? "{\n" : "[\n";
    for (const auto& member : json.items()) {
        // Keys are put out without escaping, so they have to stay plain names like those used
        // here.
        text += separator + inner + (json.is_object() ? "\"" + member.key() + "\": " : "");
        print(member.value(), inner, text);
        separator = ",\n";
    }
    text += "\n" + indent + (json.is_object() ? "}" : "]");
}

// Compares each member with a fresh `PinSpec`, the same one that the reader starts from, so a
// member left out comes back unchanged. Changing a default in `PinSpec` thus changes what existing
// texts mean.
void describeDynamicPin(const PinSpec& spec, Json& json)
{
    const PinSpec plain;
    const auto add = [&](const char* key, auto member) {
        if (spec.*member != plain.*member)
            json[key] = spec.*member;
    };
    // Written even at its default, because the reader requires it.
    json["type"] = spec.type;
    add("label", &PinSpec::label);
    add("defaultNode", &PinSpec::defaultNode);
    add("default", &PinSpec::defaultValue);
    add("defaultText", &PinSpec::defaultText);
    add("dimensions", &PinSpec::dimensions);
    add("min", &PinSpec::minimum);
    add("max", &PinSpec::maximum);
    add("isColor", &PinSpec::isColor);
    add("isFile", &PinSpec::isFileName);
    for (const EnumItem& item : spec.enumItems)
        json["options"].push_back({{"value", item.value}, {"label", item.label}});
}

class Writer {
public:
    // The prefix always ends in a slash unless it is empty, so the folder "/assets" does not match
    // "/assets2/a.png". The numbers start at 0 and have to be complete before the first item is
    // written, since a link may lead to an item that comes later.
    Writer(const Graph& graph, const std::string& assetsFolder)
        : m_AssetsPrefix(assetsFolder.empty() || assetsFolder.ends_with('/') ? assetsFolder : assetsFolder + "/")
    {
        // Numbered afresh, so that equal graphs give equal texts.
        forEachWithin(graph, [this](const Item& item) { m_Keys.emplace(&item, m_Keys.size()); });
    }

    Json writeItems(const Graph& graph) const
    {
        Json items = Json::array();
        for (const auto& item : graph.items())
            items.push_back(writeItem(*item));
        return items;
    }

private:
    Json writeItem(const Item& item) const
    {
        const Node* node = item.asNode();
        Json json;
        if (node)
            json = {{"key", m_Keys.at(node)}, {"nodeType", node->type()}};
        else
            json = {{"graphType", item.asGraph()->spec().type}};
        // For people who read the text, as the reader goes by the numeric type.
        json["typeName"] = item.typeName();
        if (!item.name().empty())
            json["name"] = item.name();
        for (const AttributeSpec& spec : item.attributeSpecs())
            if (item.attribute(spec.id) != Value::defaultOf(spec))
                json["attributes"].push_back(writeAttribute(spec, item.attribute(spec.id)));
        if (!node) {
            json["items"] = writeItems(*item.asGraph());
            return json;
        }
        // A fixed pin without a source needs no entry. A dynamic one is listed even then, since
        // the reader creates such pins from this list unless the node derives them.
        for (const auto& pin : node->pins())
            if (pin->source() || pin->spec().id == Pin::Dynamic)
                json["pins"].push_back(writePin(*pin));
        return json;
    }

    Json writeAttribute(const AttributeSpec& spec, const Value& value) const
    {
        Json json{{"id", spec.id}, {"name", spec.name}};
        for (const float time : value.times())
            json["times"].push_back(toJson(time));
        // The reference points into the object's storage, which may move when another key is
        // added, so "value" has to be the last one.
        Json& scalars = json["value"] = Json::array();
        forEachNumber(value, [&](auto number) { scalars.push_back(toJson(number)); });
        for (const std::string& text : value.texts())
            scalars.push_back(spec.type == AttrType::FileName ? relativeToAssets(text) : text);
        return json;
    }

    Json writePin(const InputPin& pin) const
    {
        Json json{{"id", pin.spec().id}, {"name", pin.spec().name}};
        // A pin that the node derives itself is found again by its name and needs no description.
        if (pin.spec().id == Pin::Dynamic && !pin.node().derivesDynamicPins())
            describeDynamicPin(pin.spec(), json);
        if (pin.ownsSource())
            json["node"] = writeItem(*pin.source());
        else if (m_Keys.contains(pin.source()))
            json["link"] = m_Keys.at(pin.source());
        else if (pin.source())
            logLine("The export leaves out " + pin.source()->describe() + ", which lies in another root graph.");
        return json;
    }

    // Further slashes after the prefix go as well: with the prefix "/a/", the path "/a//b.png"
    // becomes "b.png" and not "/b.png", which would look absolute. A path with nothing but slashes
    // after the prefix stays whole.
    std::string relativeToAssets(const std::string& path) const
    {
        if (m_AssetsPrefix.empty() || !path.starts_with(m_AssetsPrefix))
            return path;
        const std::size_t start = path.find_first_not_of('/', m_AssetsPrefix.size());
        return start == std::string::npos ? path : path.substr(start);
    }

    std::string m_AssetsPrefix;
    std::unordered_map<const Item*, std::size_t> m_Keys;
};

} // namespace

std::string writeGraph(const Graph& graph, const std::string& assetsFolder)
{
    // The reader checks the format name before it looks at anything else.
    Json document{{"format", graphFormatName}, {"version", graph.version}};
    document["items"] = Writer(graph, assetsFolder).writeItems(graph);
    std::string text;
    print(document, "", text);
    return text + "\n";
}

} // namespace engine

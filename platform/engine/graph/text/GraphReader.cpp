/*
 * Builds a graph from its JSON text. Items are first read by recursion into a scratch graph, while
 * nodes are noted by key and links are only collected. A second pass makes the links, since a link
 * may lead to a node that comes later in the text. Each problem is thrown as an exception, which
 * `readGraph` turns into its returned message, and the items move to the caller's graph only after
 * both passes have succeeded.
 */
#include "GraphText.h"

#include "Scalars.h"
#include "graph/Editing.h"
#include "graph/State.h"

#include <nlohmann/json.hpp>

#include <utility>

using namespace Vantor;

namespace engine {
namespace {

using Json = nlohmann::json;

/// Items are read, copied and destroyed by recursion, which a text must not be able to drive off the stack.
constexpr int maxNesting = 100;

// The text of the problem is built even when the condition holds, so it must not use anything that
// the condition is there to check.
void require(bool condition, const std::string& problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

/// Unlike the library's own conversions, this refuses a number that does not fit.
template <class T>
T readNumber(const Json& json)
{
    // Has to come before the integral branch, because bool is an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
        return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // Checks only that the number fits the underlying type, not that it names an enumerator.
        // Callers look up node and graph types afterwards.
        return static_cast<T>(readNumber<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        // 256 for an unsigned 8-bit type is refused here, where a plain `get` would turn it into
        // 0.
        if (!json.is_number_integer() || !std::in_range<T>(json.get<std::int64_t>()))
            throw std::runtime_error("a number is no integer of the right size");
        return json.get<T>();
    } else {
        constexpr T infinity = std::numeric_limits<T>::infinity();
        if (!json.is_string())
            return static_cast<T>(json.get<double>());
        // JSON has no such numbers, so the writer puts them as these three texts.
        require(json == "nan" || json == "inf" || json == "-inf", "a text stands in place of a number");
        return json == "nan" ? std::numeric_limits<T>::quiet_NaN() : json == "inf" ? infinity : -infinity;
    }
}

/// A list that is left out is empty.
const Json::array_t& listAt(const Json& json, const char* key)
{
    // Static, so that the returned reference outlives the call. A key that is present but holds no
    // array makes `get_ref` throw.
    static const Json::array_t empty;
    return json.contains(key) ? json.at(key).get_ref<const Json::array_t&>() : empty;
}

// Mirrors `describeDynamicPin` in the writer, which leaves out members at their default. Whatever
// is missing here keeps the value that a fresh `PinSpec` has, and only the name and the type must
// be present.
PinSpec readDynamicPin(const Json& json)
{
    PinSpec spec;
    // Takes the number's type from the member, so each one gets the range check of `readNumber`.
    const auto read = [&]<class T>(const char* key, T& member) {
        if (json.contains(key))
            member = readNumber<T>(json.at(key));
    };
    spec.name = json.at("name");
    spec.type = readNumber<NodePinType>(json.at("type"));
    spec.label = json.value("label", "");
    spec.defaultText = json.value("defaultText", "");
    spec.defaultValue = json.value("default", Numbers{});
    spec.minimum = json.value("min", spec.minimum);
    spec.maximum = json.value("max", spec.maximum);
    read("defaultNode", spec.defaultNode);
    read("dimensions", spec.dimensions);
    read("isColor", spec.isColor);
    read("isFile", spec.isFileName);
    for (const Json& option : listAt(json, "options"))
        spec.enumItems.push_back({readNumber<int>(option.at("value")), option.at("label")});

    // A default node without a specification passes, but a known one must put out the pin's type.
    const NodeSpec* defaultNode = findNodeSpec(spec.defaultNode);
    require(!defaultNode || defaultNode->output == spec.type, "a pin's default node does not suit it");
    return spec;
}

// Holds plain pointers to nodes and pins of the graph being read, so that graph has to live until
// `link` is done. `readItems` comes first and `link` once after it.
class Reader {
public:
    explicit Reader(const FileLocator& locate) : m_Locate(locate) {}

    void readItems(const Json& json, Graph& graph, int depth)
    {
        for (const Json& item : listAt(json, "items")) {
            // The key "graphType" alone decides that an item is a graph; everything else is read
            // as a node.
            if (item.contains("graphType"))
                graph.add(readNestedGraph(item, depth + 1));
            else
                graph.add(readNode(item, depth + 1));
        }
    }

    void link() const
    {
        for (const auto& [pin, key] : m_Links) {
            const auto source = m_Nodes.find(key);
            require(source != m_Nodes.end(), "a link leads to no node");
            // `accepts` is asked right before each link is made, so it sees the earlier ones: once
            // A feeds B, a link from B back to A is refused. The test for a source catches a pin
            // listed twice with links, which `readSource` can't notice because links are still
            // pending then.
            require(!pin->source() && pin->accepts(*source->second), "a link has the wrong type or closes a cycle");
            pin->link(source->second);
        }
    }

private:
    std::unique_ptr<Graph> readNestedGraph(const Json& json, int depth)
    {
        const GraphSpec* spec = findGraphSpec(readNumber<NodeGraphType>(json.at("graphType")));
        // A root graph can't lie inside another graph, so its type is refused like an unknown one.
        require(spec && spec->type != GraphType::Root, "a graph type is unknown");
        auto graph = std::make_unique<Graph>(*spec);
        readBasics(json, *graph, depth);
        readItems(json, *graph, depth);
        return graph;
    }

    std::unique_ptr<Node> readNode(const Json& json, int depth)
    {
        const NodeSpec* spec = findNodeSpec(readNumber<NodeType>(json.at("nodeType")));
        require(spec != nullptr, "a node type is unknown");
        auto node = std::make_unique<Node>(*spec, false);
        // The key is optional, as only a node that a link leads to needs one.
        if (json.contains("key"))
            require(m_Nodes.emplace(readNumber<int>(json.at("key")), node.get()).second, "two nodes have one key");
        // Attributes come before pins, since an attribute can set how many indexed pins the node
        // has.
        readBasics(json, *node, depth);

        // Clears the sources that these pins start with. The text lists what each pin gets, and
        // `readSource` refuses a pin that already has a source.
        for (const auto& pin : node->dynamicPins())
            pin->link(nullptr);
        for (const Json& pin : listAt(json, "pins"))
            readSource(pin, findOrAddPin(pin, *node), depth);
        return node;
    }

    void readBasics(const Json& json, Item& item, int depth) const
    {
        // Both kinds of item pass here before their children are read, so this one test bounds the
        // whole recursion.
        require(depth <= maxNesting, "the items are nested too deeply");
        item.setName(json.value("name", ""));
        for (const Json& attribute : listAt(json, "attributes")) {
            const auto id = readNumber<AttributeId>(attribute.at("id"));
            const AttributeSpec* spec = findAttributeSpec(item.attributeSpecs(), id);
            require(spec != nullptr, item.describe() + " has no attribute " + std::to_string(id));
            const Value value = readValue(attribute, item, *spec);

            // Every indexed pin is listed, so a short text can't ask for millions of them.
            if (const Node* node = item.asNode(); node && id == node->spec().indexed.count)
                require(std::cmp_less_equal(value.first<int>(), listAt(json, "pins").size()), "pins are missing");
            item.setAttribute(id, value);
        }
    }

    // The text holds one flat list of scalars across all samples. With 3 components and 2 times, a
    // single value needs 6 numbers, which makes 2 elements, one for each sample.
    Value readValue(const Json& json, const Item& item, const AttributeSpec& spec) const
    {
        const Json::array_t& scalars = listAt(json, "value");
        ApiTimeSampling sampling;
        for (const Json& time : listAt(json, "times"))
            sampling.times.push_back(readNumber<float>(time));

        const std::size_t components = layoutOf(spec.type).components;
        RawValue raw{spec.type, nullptr, scalars.size() / components, spec.isArray};
        if (!sampling.times.empty()) {
            raw.sampling = &sampling;
            raw.sampleCount = sampling.times.size();
        }
        const std::string subject = "attribute " + std::to_string(spec.id) + " of " + item.describe() + " ";
        // The remainder is checked because the division above drops it: 7 numbers with 3
        // components would pass as 2 elements.
        require(scalars.size() % components == 0 && (spec.isArray || raw.count == raw.sampleCount),
                subject + "has the wrong number of values");

        // Both kinds of scalar end here, so no value is made before `whyRefused` has agreed to it.
        // The elements have to stay alive during the call.
        const auto convert = [&](const void* elements) {
            raw.elements = elements;
            const std::string reason = whyRefused(item, spec, raw);
            require(reason.empty(), subject + reason);
            return Value(spec.type, raw);
        };
        if (layoutOf(spec.type).scalar == ElementLayout::Scalar::Text) {
            const std::vector<std::string> texts = readTexts(scalars, spec.type);
            // These point into `texts`, which must not change until `convert` is done.
            std::vector<const char*> pointers;
            for (const std::string& text : texts)
                pointers.push_back(text.c_str());
            return convert(pointers.data());
        }
        Value value;
        withNumberType(spec.type, [&]<class T>(T) {
            // An array rather than a vector, because `std::vector<bool>` does not store real bools
            // that a pointer could reach.
            const auto numbers = std::make_unique<T[]>(scalars.size());
            std::ranges::transform(scalars, numbers.get(), readNumber<T>);
            value = convert(numbers.get());
        });
        return value;
    }

    std::vector<std::string> readTexts(const Json::array_t& scalars, AttributeType type) const
    {
        std::vector<std::string> texts;
        for (const Json& scalar : scalars) {
            const auto& text = scalar.get_ref<const std::string&>();
            // Only file names go through the locator, and an empty one stays empty.
            texts.push_back(type == AttrType::FileName && !text.empty() ? m_Locate(text) : text);
        }
        return texts;
    }

    // Fixed pins are found by id. Dynamic pins that the node derives itself exist already and are
    // found by name, while all others are created here from their description.
    static InputPin& findOrAddPin(const Json& json, Node& node)
    {
        const auto id = readNumber<PinId>(json.at("id"));
        if (id == Pin::Dynamic && !node.derivesDynamicPins()) {
            PinSpec spec = readDynamicPin(json);
            require(!node.findDynamicPin(spec.name), "two pins have one name");
            return node.addDynamicPin(std::move(spec));
        }
        InputPin* pin = id == Pin::Dynamic ? node.findDynamicPin(json.value("name", "")) : node.findPin(id);
        require(pin != nullptr, node.describe() + " has no pin \"" + json.value("name", "") + "\"");
        return *pin;
    }

    // A nested node becomes the pin's own at once, whereas a link waits for the second pass. With
    // neither, the pin stays without a source, which is how an unlinked dynamic pin is read.
    void readSource(const Json& json, InputPin& pin, int depth)
    {
        require(!pin.source(), "a pin is listed twice");
        if (json.contains("node")) {
            // Each nested node counts as a level, so a long chain of nodes reaches the limit as
            // well as nested graphs do.
            std::unique_ptr<Node> node = readNode(json.at("node"), depth + 1);
            require(node->spec().output == pin.spec().type, node->describe() + " does not suit its pin");
            pin.own(std::move(node));
        } else if (json.contains("link")) {
            m_Links.emplace_back(&pin, readNumber<int>(json.at("link")));
        }
    }

    const FileLocator& m_Locate;
    std::unordered_map<int, Node*> m_Nodes;
    std::vector<std::pair<InputPin*, int>> m_Links;
};

} // namespace

std::string readGraph(std::string_view text, const FileLocator& locate, Graph& graph, std::uint32_t& version)
{
    // Dropped with everything in it when reading fails, which leaves the caller's graph as it was.
    const std::unique_ptr<Graph> scratch = makeRootGraph(graph.version);
    try {
        const Json document = Json::parse(text);
        require(document.at("format") == graphFormatName, "the text is of another format");
        // Set before the items are read, so the caller can learn the version even when a later
        // problem ends the call.
        version = readNumber<std::uint32_t>(document.at("version"));
        Reader reader(locate);
        reader.readItems(document, *scratch, 0);
        reader.link();
    } catch (const std::exception& problem) {
        return problem.what();
    }
    // Taking from the front each time keeps the items in the order of the text.
    while (!scratch->items().empty())
        graph.add(scratch->take(*scratch->items().front()));
    return {};
}

} // namespace engine

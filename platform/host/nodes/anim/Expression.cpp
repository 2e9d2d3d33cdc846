/*
 * Turns a text of assignments into a node that the graph evaluates, and back into text. Creation
 * translates attribute names into numbered placeholders, tries the result out, and only then makes
 * and connects the node. The number in a placeholder is both the position in a list of the
 * Translation and the index of the element of input or output, so the two must stay in step.
 * Compute fills a table of variables from the inputs, runs the stored text on it and takes the
 * outputs from the same table. As connections stand for the names, a renamed attribute needs no
 * change to the stored text.
 */
#include "nodes/anim/Expression.h"

#include "graph/AttributeBuilder.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/anim/Arithmetic.h"
#include "nodes/anim/Timeline.h"

#include <maya/MString.h>

#include <cctype>
#include <utility>

namespace host {
namespace {

/// The stored text names attributes as scene files do: ".I[0]" is input[0], ".O[0]" is output[0].
std::string placeholder(char array, std::size_t index)
{
    return std::string(".") + array + "[" + std::to_string(index) + "]";
}

// Null when the plug drives nothing. Of several destinations the first is taken.
Plug firstDestination(const Plug& plug)
{
    const std::vector<Plug> destinations = plug.destinations();
    return destinations.empty() ? Plug() : destinations[0];
}

// At 24 frames a second, two seconds give frame = 48 and time = 2. The frame follows the UI unit,
// so the same moment has another number once that unit changes.
Variables timeVariables(const MTime& time)
{
    return {{"frame", time.as(MTime::uiUnit())}, {"time", time.as(MTime::kSeconds)}};
}

// Kept on the node between evaluations, so that a failing text is reported once and not at each
// evaluation.
struct Complaint {
    std::string lastText;
};

// Sets the whole output array in one go, whichever element was asked for.
bool computeExpression(const Plug&, const Block& block)
{
    const Plug inputs = block.node.plug("input"), outputs = block.node.plug("output");
    Variables variables = timeVariables(block.get("time").toTime());
    // Elements are taken by their own index and not by a running count, because the text refers to
    // them by that index.
    for (const int index : inputs.elements())
        variables[placeholder('I', index)] = inputs.element(index).read(block.context).toDouble();
    const std::string text = block.get("internalExpression").toString();
    try {
        runAssignments(text, variables);
    } catch (const Error& error) {
        // The exchange stores the present text and yields the one before, so the warning appears
        // when the text differs from the last that failed. The error goes no further, and the
        // outputs are still set.
        if (std::exchange(block.node.attachments.get<Complaint>().lastText, text) != text)
            display(control::Severity::Warning, block.node.name() + ": " + error.what());
    }
    for (const int index : outputs.elements()) {
        const Plug output = outputs.element(index);
        const auto result = variables.find(placeholder('O', index));
        // An output that the text did not assign keeps its stored value.
        block.set(output, result != variables.end() ? result->second : output.stored());
    }
    return true;
}

/// A text in its stored form, and the plugs that its placeholders stand for.
struct Translation {
    std::string text;
    std::vector<Plug> inputs, outputs;

    // Gives a plug its number on first sight and reuses it later. Once assigned, a plug is read
    // back from the outputs: with a default object, "tx = frame; ty = tx * 2" becomes ".O[0] =
    // frame; .O[1] = .O[0] * 2".
    void addReference(const Plug& plug, bool assigned)
    {
        const bool isOutput = assigned || std::ranges::count(outputs, plug) > 0;
        std::vector<Plug>& plugs = isOutput ? outputs : inputs;
        if (std::ranges::count(plugs, plug) == 0)
            plugs.push_back(plug);
        text += placeholder(isOutput ? 'O' : 'I', std::ranges::find(plugs, plug) - plugs.begin());
    }
};

Translation translate(std::string_view rest, const Node* defaultObject)
{
    Translation result;
    while (!rest.empty()) {
        // A comment counts as one token, so names within it are left alone. In a last line without
        // a line break, find gives npos, which min cuts to what is left.
        std::size_t length = rest.starts_with("//") ? std::min(rest.find('\n'), rest.size()) : 0;
        // At least one character is taken, or an operator would keep the loop from moving on.
        if (length == 0)
            length = std::max<std::size_t>(std::ranges::find_if_not(rest, isWordCharacter) - rest.begin(), 1);
        const std::string word(rest.substr(0, length));
        rest.remove_prefix(length);
        // What follows the word, past white space, decides its role: a parenthesis makes it a
        // function, a single equals sign a target.
        const std::string_view after = rest.substr(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        const bool isName = std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_';
        if (!isName || after.starts_with('(') || word == "frame" || word == "time" || word == "float" ||
            word == "int") {
            result.text += word;
            continue;
        }
        // A plug that the graph finds by the bare word wins over one of the default object.
        Plug plug = graph().findPlug(word);
        if (!plug && defaultObject)
            plug = defaultObject->findPlug(word);
        if (!plug || !plug.attribute->isNumber() || plug.isArray())
            throw Error("Attribute not found or not a number: " + word);
        result.addReference(plug, after.starts_with('=') && !after.starts_with("=="));
    }
    return result;
}

// A trial run at the current time with each input at 0. A text that fails with these values is
// refused.
void check(const Translation& translation)
{
    Variables variables = timeVariables(currentTime());
    for (std::size_t index = 0; index < translation.inputs.size(); ++index) {
        variables[placeholder('I', index)] = 0;
        // A plug lands in both lists when it is read first and assigned later, as tx is in "ty =
        // tx; tx = 1".
        if (std::ranges::count(translation.outputs, translation.inputs[index]) > 0)
            throw Error("The expression reads '" + translation.inputs[index].name() + "' before it sets it.");
    }
    runAssignments(translation.text, variables);
    for (const Plug& output : translation.outputs)
        if (output.driver() || output.isLocked() || !output.attribute->writable || !output.attribute->connectable)
            throw Error("Attribute already controlled, locked or not writable: " + output.name());
}

} // namespace

void registerExpressionType(NodeTypes& types)
{
    using namespace attr;
    NodeType& type = types.add("expression", "node", MFn::kExpression);
    addAll(type, {real("input", "in").array(), time("time", "tim"), string("internalExpression", "ixp"),
                  real("output", "out").array().output()});
    dependOnAll(type, {"output"});
    type.add(message("object", "ob"));
    type.compute = computeExpression;
}

Node& createExpression(const std::string& text, Node* defaultObject, const std::string& name)
{
    // Both steps can throw, so they come before the node is made.
    const Translation translation = translate(text, defaultObject);
    check(translation);
    Node& node = graph().createNode("expression", name);
    node.plug("internalExpression").set(translation.text);
    graph().connect(timePlug(), node.plug("time"));
    for (int index = 0; index < std::ssize(translation.inputs); ++index)
        graph().connect(translation.inputs[index], node.plug("input").element(index));
    for (int index = 0; index < std::ssize(translation.outputs); ++index)
        graph().connect(node.plug("output").element(index), translation.outputs[index]);
    return node;
}

std::string expressionText(const Node& expression)
{
    MString text = expression.plug("internalExpression").read().toString().c_str();
    const Plug inputs = expression.plug("input"), outputs = expression.plug("output");
    // A placeholder whose element has no source stays in the text as it is.
    for (const int index : inputs.elements())
        if (const Plug source = inputs.element(index).source())
            text.substitute(placeholder('I', index).c_str(), source.name().c_str());
    // An output is named after the attribute it drives, since the node's own plug is the source
    // here.
    for (const int index : outputs.elements())
        if (const Plug target = firstDestination(outputs.element(index)))
            text.substitute(placeholder('O', index).c_str(), target.name().c_str());
    return text.asChar();
}

} // namespace host

/*
 * Turns the source of an OSL node into dynamic pins, in two steps. noteShaderEdit only marks the
 * node as pending, so several edits in a row cost one compile. compileShaderIfPending then reads
 * and parses the source, replaces the pins and records state and message.
 */
#include "Compile.h"

#include "Declaration.h"
#include "ParameterPins.h"
#include "graph/Files.h"
#include "graph/Log.h"
#include "graph/State.h"

using namespace Vantor;

namespace engine {
namespace {

std::string sourceOf(const Node& node)
{
    // The file wins: the code attribute is used only when no file name is set.
    const std::string path = node.attribute(Attr::FileName).text();
    if (path.empty())
        return node.attribute(Attr::OslCode).text();
    if (const std::optional<std::string> source = readFile(path))
        return *source;
    throw std::runtime_error("error: can't read \"" + path + "\"");
}

} // namespace

void noteShaderEdit(Node& node, AttributeId changed)
{
    if (changed == Attr::FileName || changed == Attr::OslCode || changed == Attr::Reload)
        node.setAttribute<int>(Attr::OslCompileState, OslCompileState::Pending);
}

void compileShaderIfPending(Node& node)
{
    if (node.attribute(Attr::OslCompileState).first<int>() != OslCompileState::Pending)
        return;
    ++state().counters.shaderCompiles;
    std::string message;
    try {
        // Parsing finishes before the pins are replaced, so a throw here skips the replacement.
        osl::InputPins inputs = osl::inputPins(osl::parseParameters(sourceOf(node)));
        node.replaceDynamicPins(std::move(inputs.pins));
        for (const std::string& line : inputs.pinless)
            logLine("The shader of " + node.describe() + ", " + line + ".");
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    // An empty message is the sign of success. Either state ends the pending one, so further calls
    // return at once until the next edit.
    node.setAttribute<int>(Attr::OslCompileState,
                           message.empty() ? OslCompileState::Succeeded : OslCompileState::Failed);
    node.setAttribute(Attr::OslCompileMessage, message.c_str());
}

} // namespace engine

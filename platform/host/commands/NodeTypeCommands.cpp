#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"

#include <algorithm>

namespace host {
namespace {

/// A type has one or more classifications, separated by colons. One satisfies "texture/2d" if those are whole steps
/// of it, as in "rendernode/maker/texture/2d/noise".
bool satisfies(const NodeType& type, std::string wanted)
{
    if (wanted.ends_with('/'))
        wanted.pop_back();
    return std::ranges::any_of(split(type.classification, ':'), [&](const std::string& classification) {
        return ("/" + classification + "/").find("/" + wanted + "/") != std::string::npos;
    });
}

mel::Value getClassification(const mel::Arguments& arguments)
{
    const NodeType* type = graph().types.find(arguments.object());
    if (arguments.has("satisfies"))
        return type && satisfies(*type, arguments.string("satisfies"));
    return type ? mel::StringArray{type->classification} : mel::StringArray{};
}

mel::Value listNodeTypes(const mel::Arguments& arguments)
{
    const std::vector<std::string> wanted = split(arguments.object(), ':');
    const std::vector<std::string> excluded = split(arguments.string("exclude"), ':');
    mel::StringArray names;
    for (const NodeType* type : graph().types.all()) {
        const auto fits = [&](const std::string& classification) { return satisfies(*type, classification); };
        if (!type->isAbstract && std::ranges::any_of(wanted, fits) && std::ranges::none_of(excluded, fits))
            names.push_back(type->name);
    }
    return names;
}

mel::Value allNodeTypes(const mel::Arguments&)
{
    mel::StringArray names;
    for (const NodeType* type : graph().types.all())
        if (!type->isAbstract)
            names.push_back(type->name);
    return names;
}

mel::Value nodeType(const mel::Arguments& arguments)
{
    const NodeType& type =
        arguments.has("isTypeName") ? requireType(arguments.object()) : requireTarget(arguments.object()).node->type();
    mel::StringArray names;
    if (arguments.has("inherited")) {
        for (const NodeType* step = &type; step->base; step = step->base)
            names.insert(names.begin(), step->name);
    } else if (arguments.has("derived")) {
        for (const NodeType* other : graph().types.all())
            if (other->isA(type))
                names.push_back(other->name);
    } else {
        return type.name;
    }
    return names;
}

mel::Value objectType(const mel::Arguments& arguments)
{
    const NodeType& type = requireTarget(arguments.object()).node->type();
    if (arguments.has("isType"))
        return type.name == arguments.string("isType");
    if (arguments.has("isAType"))
        return type.isA(arguments.string("isAType"));
    return type.name;
}

/// The host's containers publish no attributes.
mel::Value container(const mel::Arguments& arguments)
{
    const NodeType& type = requireTarget(arguments.object()).node->type();
    if (!arguments.isQuery())
        throw Error("container: Only queries are supported.");
    if (arguments.has("isContainer"))
        return type.isA("dagContainer");
    return mel::StringArray();
}

} // namespace

void addNodeTypeCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand("getClassification", {.flags = {{"sat", "satisfies", "s"}}, .maxObjects = 1},
                           getClassification);
    interpreter.addCommand("listNodeTypes", {.flags = {{"ex", "exclude", "s"}}, .maxObjects = 1}, listNodeTypes);
    interpreter.addCommand("container",
                           {.flags = {{"isc", "isContainer"}, {"pn", "publishName"}}, .query = true, .maxObjects = 1},
                           container);
    interpreter.addCommand("allNodeTypes", {.maxObjects = 0}, allNodeTypes);
    interpreter.addCommand("nodeType",
                           {.flags = {{"i", "inherited"}, {"d", "derived"}, {"itn", "isTypeName"}}, .maxObjects = 1},
                           nodeType);
    interpreter.addCommand("objectType", {.flags = {{"i", "isType", "s"}, {"isa", "isAType", "s"}}, .maxObjects = 1},
                           objectType);
}

} // namespace host

#pragma once

// Expression nodes: assignments of arithmetic on frame, time and attributes. They are not MEL, and can run no command.

#include "graph/Node.h"

namespace host {

/// Makes and connects the node for a text such as "pCube1.tx = frame * 2; ty = sin(time)". Attributes without a node
/// are those of `defaultObject`. Throws Error, and then leaves nothing behind.
Node& createExpression(const std::string& text, Node* defaultObject = nullptr, const std::string& name = {});
/// The text, with the present names of the attributes.
std::string expressionText(const Node& expression);

} // namespace host

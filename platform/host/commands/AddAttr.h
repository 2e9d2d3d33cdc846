// The command addAttr, for MEL and for scene files.
#pragma once

#include "graph/Node.h"
#include "mel/Syntax.h"

namespace host {

const mel::Syntax& addAttrSyntax();

/// A compound appears on the node once its last child has been added. Throws Error.
void addAttr(Node& node, const mel::Arguments& arguments);

/// The arguments that make this attribute again, without its children.
std::string addAttrText(const Attribute& attribute);

} // namespace host

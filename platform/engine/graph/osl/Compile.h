// The "compile" of an OSL node. No shader ever runs here: the compile only turns its parameters into pins.
#pragma once

#include "graph/Node.h"

namespace engine {

/// Makes the compile pending when the attribute that changed says where the shader comes from.
void noteShaderEdit(Node& node, Vantor::AttributeId changed);

/// Sets the compile state and message. A failure leaves the pins as they are.
void compileShaderIfPending(Node& node);

} // namespace engine

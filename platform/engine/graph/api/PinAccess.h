// Finds the pin that a call of the public interface names.
#pragma once

#include "graph/Editing.h"

#include <vantor/ApiNode.h>

namespace engine {

InputPin* findPin(const Node& node, const Vantor::PinRef& pin);

/// Null, with an error logged, unless the node lives and has the pin.
InputPin* requirePin(const ApiCall& call, const Vantor::ApiNode* node, const Vantor::PinRef& pin);

/// The pin and its node, for messages.
std::string describe(const InputPin& pin);

} // namespace engine

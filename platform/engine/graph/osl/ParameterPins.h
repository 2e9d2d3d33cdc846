// Which pin each parameter of a shader becomes. docs/graph-format.md has the table.
#pragma once

#include "Declaration.h"
#include "graph/TypeTable.h"

namespace engine::osl {

struct InputPins {
    std::vector<PinSpec> pins;
    std::vector<std::string> pinless; ///< for the log: one line for each input that no pin can take
};

/// One pin for each parameter that is no output and of a type that a pin takes. Throws `SyntaxError`.
InputPins inputPins(const std::vector<Parameter>& parameters);

} // namespace engine::osl

// Which pin each parameter of a shader becomes. docs/graph-format.md has the table.
#pragma once

#include "Declaration.h"
#include "graph/TypeTable.h"

namespace engine::osl {

/// One pin for each parameter that is no output. Throws `SyntaxError`.
std::vector<PinSpec> inputPins(const std::vector<Parameter>& parameters);

} // namespace engine::osl

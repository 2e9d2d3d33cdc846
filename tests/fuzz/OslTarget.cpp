/*
 * Parses the input as shader parameters and derives their pins, counting only a syntax error as a
 * refusal and letting other exceptions through.
 */
#include "Targets.h"

#include "graph/osl/ParameterPins.h"

bool fuzz::tryOsl(std::string_view input)
{
    try {
        engine::osl::inputPins(engine::osl::parseParameters(input));
        return true;
    } catch (const engine::osl::SyntaxError&) {
        return false;
    }
}

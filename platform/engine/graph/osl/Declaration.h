// Reads the parameters that an OSL shader declares.
#pragma once

#include "Tokens.h"

#include <map>

namespace engine::osl {

/// The literals of a default or a metadata entry. An expression that is no literal counts as the number 0.
struct Constant {
    std::vector<double> numbers;
    std::string text;
};

struct Parameter {
    int line = 0;
    bool isOutput = false;
    std::string type; ///< "closure" for a closure color
    std::string name;
    int arraySize = 0; ///< 0 for a single value
    Constant initial;
    std::map<std::string, Constant> metadata;
};

/// A source without any token has no parameters. Throws `SyntaxError`.
std::vector<Parameter> parseParameters(std::string_view source);

} // namespace engine::osl

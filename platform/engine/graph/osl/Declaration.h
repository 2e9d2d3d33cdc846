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
    bool isStruct = false; ///< of a struct declared before the shader
    std::string type;      ///< "closure" for a closure color, the struct's name for a struct
    std::string name;
    int arraySize = 0; ///< 0 for a single value
    Constant initial;
    std::map<std::string, Constant> metadata;
};

/// The parameters of the source's first shader. Throws `SyntaxError`, also for a source without a shader.
std::vector<Parameter> parseParameters(std::string_view source);

} // namespace engine::osl

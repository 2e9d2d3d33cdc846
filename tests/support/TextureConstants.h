// MEL that gives an unconnected texture input its constant, as a scene file does.
#pragma once

#include <string>

/// Takes a colour as "1 0.5 0".
inline std::string setRgbConstant(const std::string& plug, const std::string& color)
{
    return "setAttr " + plug + R"( -type "vantorTextureData" "t" 18 "f" )" + color + ";";
}

inline std::string setFloatConstant(const std::string& plug, double value)
{
    return "setAttr " + plug + R"( -type "vantorTextureData" "t" 17 "f" )" + std::to_string(value) + " 0 0;";
}

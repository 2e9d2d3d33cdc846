// MEL for scenes with an instancer. The particle shape is "dots" and the instancer "copies", unless named otherwise.
#pragma once

#include <string>

namespace InstancerScript {

/// Sets an array of the particles' initial state. `values` starts with their number.
inline std::string vectors(const std::string& attribute, const std::string& values,
                           const std::string& particles = "dots")
{
    return "setAttr " + particles + "." + attribute + " -type \"vectorArray\" " + values + ";";
}

inline std::string numbers(const std::string& attribute, const std::string& values)
{
    return "setAttr dots." + attribute + " -type \"doubleArray\" " + values + ";";
}

/// Shows the transform `input` on `count` particles, which stand at x = 10, 20 and so on.
inline std::string instancerOf(const std::string& input, int count, const std::string& particles = "dots",
                               const std::string& instancer = "copies")
{
    std::string positions = std::to_string(count);
    for (int i = 1; i <= count; ++i)
        positions += " " + std::to_string(10 * i) + " 0 0";
    return "createNode nParticle -n " + particles + "; connectAttr time1.outTime " + particles + ".currentTime;" +
           vectors("position0", positions, particles) + "createNode instancer -n " + instancer + ";" + "connectAttr " +
           particles + ".instanceData[0].instancePointData " + instancer + ".inputPoints;" + "connectAttr " + input +
           ".matrix " + instancer + ".inputHierarchy[0];";
}

} // namespace InstancerScript

// MEL that builds hair of each of the three sources, and fills array attributes.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace HairScript {

/// `numbers` are separated by blanks. `type` is "Int32Array", "doubleArray" or "vectorArray".
inline std::string setArray(const std::string& plug, const std::string& type, const std::string& numbers)
{
    std::istringstream words(numbers);
    std::size_t count = 0;
    for (std::string word; words >> word;)
        ++count;
    const std::size_t length = type == "vectorArray" ? count / 3 : count;
    return "setAttr " + plug + " -type \"" + type + "\" " + std::to_string(length) + " " + numbers + ";";
}

/// Gives the plug one array in frame 1 and another in frame 2.
inline std::string animateArray(const std::string& plug, const std::string& type, const std::string& first,
                                const std::string& second)
{
    const std::string choice = plug.substr(plug.find('.') + 1) + "Choice";
    return "createNode choice -n " + choice + ";" + setArray(choice + ".input[0]", type, first) +
           setArray(choice + ".input[1]", type, second) + "setKeyframe -t 1 -v 0 " + choice + ".selector;" +
           "setKeyframe -t 2 -v 1 " + choice + ".selector; connectAttr " + choice + ".output " + plug + ";";
}

struct Source {
    std::string nodeType, plugin;
    /// What its attributes begin with.
    std::string prefix;

    /// The shape "hair" under the transform "head", or another shape under a transform of the same name.
    std::string create(const std::string& shape = "hair") const
    {
        const std::string transform = shape == "hair" ? "head" : shape + "Head";
        return (plugin.empty() ? "" : "loadPlugin " + plugin + ";") + "createNode transform -n " + transform +
               "; createNode " + nodeType + " -n " + shape + " -p " + transform + ";";
    }

    std::string plug(const std::string& name, const std::string& shape = "hair") const
    {
        return shape + "." + prefix + name;
    }

    std::string strands(const std::string& pointCounts, const std::string& points, const std::string& widths = "1",
                        const std::string& shape = "hair") const
    {
        return setArray(plug("PointCounts", shape), "Int32Array", pointCounts) +
               setArray(plug("Points", shape), "vectorArray", points) +
               setArray(plug("Widths", shape), "doubleArray", widths);
    }

    /// Upright, from y = -6 to 6 and 3 wide, one at each x.
    std::string posts(const std::vector<int>& places) const
    {
        std::string counts, points;
        for (const int x : places) {
            counts += " 2";
            points += " " + std::to_string(x) + " -6 0 " + std::to_string(x) + " 6 0";
        }
        return strands(counts, points, "3");
    }

    std::string assign(const std::string& material, const std::string& transform = "head") const
    {
        if (plugin.empty())
            return "connectAttr -f " + material + ".outColor " + transform + ".vntMaterial;";
        const std::string group = material + "On" + transform;
        return "sets -renderable true -noSurfaceShader true -empty -name " + group + "; connectAttr " + material +
               ".outColor " + group + ".surfaceShader; sets -edit -forceElement " + group + " " + transform + ";";
    }

    friend std::ostream& operator<<(std::ostream& out, const Source& source) { return out << source.nodeType; }
};

inline const Source kStroke{"stroke", "", "line"};
inline const Source kOrnatrix{"HairShape", "Ornatrix", "strand"};
inline const Source kXgen{"xgmSplineDescription", "xgenToolkit", "strand"};

} // namespace HairScript

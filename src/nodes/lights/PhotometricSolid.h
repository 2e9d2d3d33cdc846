// The shape that shows a light's distribution: in each direction it reaches as far as the light is intense there, and
// to 1 where it is brightest. Its axis is Y, and a downlight hangs below the origin.
#pragma once

#include <maya/MPointArray.h>
#include <maya/MUintArray.h>
#include <maya/MVectorArray.h>

#include <string>
#include <vector>

namespace IESvis {

struct Photometry;

struct GraphicData {
    /// A closed triangle strip between two vertical angles.
    struct Strip {
        MPointArray points;
        MVectorArray normals;
        MUintArray indices;
    };

    /// A file was read. It may still have angles that make no solid.
    bool m_bValid = false;
    /// Two points for each segment of the wireframe.
    MPointArray m_aLines;
    std::vector<Strip> m_aStrips;
    /// How far down the solid reaches: anywhere, and on its axis.
    float m_fReach = 0, m_fNadirReach = 0;
    /// The label.
    std::string m_szText;
};

GraphicData buildGraphicsData(const Photometry& photometry);

} // namespace IESvis

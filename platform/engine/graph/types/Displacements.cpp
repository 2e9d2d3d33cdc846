// The nodes through which a material changes the shape of its surface.
#include "Rows.h"

namespace engine::types {

namespace {

/// The level of detail is the base-2 logarithm of the map's resolution.
Pins textureDisplacementPins()
{
    // The levels count from 8, so each value is the exponent of its name: 8 is 256, the default 10
    // is 1024 and 13 is 8192. Keep the names at successive powers of two, or the values no longer
    // match.
    return {
        texturePin(Pin::Texture, "texture", 0),
        floatPin(Pin::Amount, "height", 0.001),
        floatPin(Pin::MidLevel, "midLevel", 0),
        enumPin(Pin::LevelOfDetail, "levelOfDetail", counted(8, {"256", "512", "1024", "2048", "4096", "8192"}), 10),
        enumPin(Pin::DisplacementDirection, "direction",
                counted(1, {"Vertex normal", "Geometric normal", "Smoothed normal"}), 1),
        enumPin(Pin::FilterType, "filterType", counted(0, {"None", "Box", "Gaussian"}), 0),
        intPin(Pin::FilterSize, "filterRadius", 2),
    };
}

Pins vertexDisplacementPins()
{
    // The pin shown as "height" has the id Pin::Amount, as in the texture displacement, but
    // defaults to 1 here and to 0.001 there. The map type defaults to 1, "Height".
    return {
        texturePin(Pin::Texture, "texture"),
        floatPin(Pin::Amount, "height", 1),
        floatPin(Pin::MidLevel, "midLevel", 0),
        enumPin(Pin::MapType, "mapType", counted(0, {"Vector", "Height"}), 1),
        enumPin(Pin::VectorSpace, "vectorSpace", counted(0, {"Object", "Tangent"}), 0),
        boolPin(Pin::Bump, "autoBump", false),
        intPin(Pin::SubdivisionLevel, "subdivisionLevel", 0),
    };
}

Pins roundEdgesPins()
{
    // The mode defaults to 1, "Fast", but the radius starts at 0.
    return {
        enumPin(Pin::RoundEdgesMode, "mode",
                counted(0, {"Off", "Fast", "Accurate", "Accurate, convex only", "Accurate, concave only"}), 1),
        floatPin(Pin::RoundEdgesRadius, "radius", 0),
        floatPin(Pin::Roundness, "roundness", 1),
        boolPin(Pin::ConsiderOtherObjects, "considerOtherObjects", false),
        intPin(Pin::RoundEdgesSamples, "samples", 8),
    };
}

} // namespace

Nodes displacementNodes()
{
    // The mixer's pins come in pairs, a displacement and its weight, repeated as often as
    // displacementCount says: a count of 2 means four pins. RoundEdges has an output type of its
    // own.
    return {
        {Type::TextureDisplacement, "TextureDisplacement", PinType::Displacement, textureDisplacementPins()},
        {Type::VertexDisplacement, "VertexDisplacement", PinType::Displacement, vertexDisplacementPins()},
        withIndexedPins(
            {Type::DisplacementMixer, "DisplacementMixer", PinType::Displacement}, Attr::DisplacementCount,
            "displacementCount",
            {linkPin(Pin::Dynamic, "Displacement", PinType::Displacement), texturePin(Pin::Dynamic, "Weight", 1)}),
        {Type::RoundEdges, "RoundEdges", PinType::RoundEdges, roundEdgesPins()},
    };
}

} // namespace engine::types

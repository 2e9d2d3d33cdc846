// The textures that are sources: images, procedurals and those that read the geometry.
#include "Rows.h"

namespace engine::types {

namespace {

PinSpec powerPin()
{
    return texturePin(Pin::Power, "power", 1);
}

PinSpec invertPin()
{
    return boolPin(Pin::Invert, "invert", false);
}

// Adds the transform and projection pins after the node's own. Textures that take no such mapping
// call textureNode directly instead.
NodeSpec mappedTexture(NodeType type, const char* name, const Pins& own, Attributes attributes = {})
{
    const Pins mapping{transformPin(), linkPin(Pin::Projection, "projection", PinType::Projection)};
    return textureNode(type, name, join({own, mapping}), std::move(attributes));
}

// Image pins build on this list, and InstanceColorTexture uses it as it is, without the border or
// mapping pins.
Pins pixelPins()
{
    return {powerPin(), floatPin(Pin::Gamma, "gamma", 2.2), invertPin()};
}

// `outside` is the pin that differs between the callers: the border mode for images and baked
// textures, the colour of empty tiles for tile sets. It comes last in the list.
Pins imagePins(const PinSpec& outside)
{
    return join({pixelPins(), Pins{boolPin(Pin::LinearSpaceInvert, "linearSpaceInvert", false), outside}});
}

PinSpec borderModePin()
{
    // Counting starts at Wrap, so the labels must follow the order of the BorderMode enumerators.
    return enumPin(Pin::BorderMode, "borderMode",
                   counted(BorderMode::Wrap, {"Wrap", "Black", "White", "Clamp", "Mirror"}), BorderMode::Wrap);
}

/// A channel format of -1 keeps the file's own.
Attributes storageAttributes()
{
    return {
        attribute(Attr::ChannelFormat, "channelFormat", AttrType::Int, {-1}),
        attribute(Attr::Size, "size", AttrType::Int2),
    };
}

Attributes imageAttributes()
{
    // An image node has a file name as well as an array of pixels, and pixelFormat tells how to
    // read the bytes of that array.
    const Attributes pixels{
        attribute(Attr::PixelFormat, "pixelFormat", AttrType::Int, {PixelFormat::Rgba8}),
        arrayAttribute(Attr::Pixels, "pixels", AttrType::Byte),
    };
    return join({fileAttributes(), storageAttributes(), pixels});
}

Attributes tileAttributes()
{
    // The file rows are written out here because a tile set has an array of file names under the
    // id that fileAttributes uses for a single one. Joining fileAttributes as well would put
    // FileName and Reload in the list twice.
    const Attributes own{
        arrayAttribute(Attr::FileName, "fileNames", AttrType::FileName),
        attribute(Attr::Reload, "reload", AttrType::Bool),
        attribute(Attr::GridSize, "gridSize", AttrType::Int2, {1, 1}),
        attribute(Attr::ColorFormat, "colorFormat", AttrType::Int),
    };
    return join({own, storageAttributes()});
}

// The three image textures differ only in type and name; pins, attributes and defaults are the
// same.
NodeSpec imageTexture(NodeType type, const char* name)
{
    return mappedTexture(type, name, imagePins(borderModePin()), imageAttributes());
}

Pins bakingPins()
{
    // The texture type takes its values from PixelFormat, so they are given one by one and not
    // counted. The node gets the image pins below but none of the image attributes, since its
    // pixels come from the texture pin and not from a file.
    const Pins own{
        texturePin(Pin::Texture, "texture"),
        boolPin(Pin::Enabled, "enabled", true),
        int2Pin(Pin::Resolution, "resolution", 1024, 1024),
        intPin(Pin::SamplingRate, "samplesPerPixel", 32),
        enumPin(Pin::TextureType, "textureType", {{PixelFormat::Rgba8, "LDR"}, {PixelFormat::RgbaFloat, "HDR"}},
                PixelFormat::Rgba8),
        boolPin(Pin::RgbBaking, "rgbBaking", false),
    };
    return join({own, imagePins(borderModePin())});
}

Pins noisePins()
{
    // Gamma starts at 1 here and not at 2.2, so pixelPins can't be used. Omega is a plain float,
    // whereas the fractal textures take a texture for it.
    return {
        enumPin(Pin::NoiseType, "noiseType", counted(0, {"Perlin", "Turbulence", "Circular", "Chips"}), 0),
        intPin(Pin::Octaves, "octaves", 5),
        floatPin(Pin::Omega, "omega", 0.5),
        invertPin(),
        floatPin(Pin::Gamma, "gamma", 1),
        floatPin(Pin::Contrast, "contrast", 0.001),
    };
}

// Places the common pins first, then the type's own, then the mapping pins that mappedTexture
// adds. The offset's default is a parameter because it differs: 1 for marble and ridged fractal, 0
// for turbulence.
NodeSpec fractalTexture(NodeType type, const char* name, double offset, const Pins& own)
{
    const Pins common{
        powerPin(),
        texturePin(Pin::Offset, "offset", offset),
        intPin(Pin::Octaves, "octaves", 1),
        texturePin(Pin::Omega, "omega", 0.5),
    };
    return mappedTexture(type, name, join({common, own}));
}

NodeSpec waveTexture(NodeType type, const char* name)
{
    // The braces make a list of one pin, to which mappedTexture adds the transform and projection.
    return mappedTexture(type, name, {texturePin(Pin::Offset, "offset", 1)});
}

Pins falloffPins()
{
    // Pin::Normal is a plain float on this node, although reliefPins uses the same id for a
    // texture. The type of a pin therefore depends on the node as well as on the id.
    return {
        enumPin(Pin::Mode, "mode", counted(0, {"Eye ray", "Vector, 90 degrees", "Vector, 180 degrees"}), 0),
        float3Pin(Pin::FalloffDirection, "direction", {0, 1, 0}),
        floatPin(Pin::Normal, "normal", 0),
        floatPin(Pin::Grazing, "grazing", 1),
        floatPin(Pin::FalloffSkew, "skew", 6),
    };
}

Pins dirtPins()
{
    // The bias reuses Pin::Offset as a float3, where the fractal and wave textures have a texture
    // under that id. Its coordinate space starts at Normal, not at World. The radius has two rows,
    // a plain float and a texture, and both start at 1.
    return {
        floatPin(Pin::Strength, "strength", 1),
        floatPin(Pin::Details, "details", 0),
        floatPin(Pin::Radius, "radius", 1),
        texturePin(Pin::RadiusMap, "radiusMap", 1),
        floatPin(Pin::Tolerance, "tolerance", 0),
        floatPin(Pin::Spread, "spread", 1),
        floatPin(Pin::Distribution, "distribution", 1),
        float3Pin(Pin::Offset, "bias", {0, 0, 0}),
        coordinateSpacePin(Pin::BiasCoordinateSpace, "biasCoordinateSpace", CoordinateSpace::Normal),
        enumPin(Pin::IncludeObjectMode, "includeObjectMode", counted(0, {"All", "Self", "Others"}), 0),
        boolPin(Pin::InvertNormal, "invertNormal", false),
    };
}

} // namespace

Nodes textureNodes()
{
    // Both vertex attribute textures use this pin, so it is built once and copied into each.
    const PinSpec setName = stringPin(Pin::Name, "name");
    // An empty list means different things by function: ChecksTexture still gets the transform and
    // projection from mappedTexture, while WTexture ends up with no pins at all.
    // InstanceColorTexture carries the attributes of an image but goes through textureNode, so it
    // has neither a border mode nor a mapping.
    return {
        imageTexture(Type::ImageTexture, "ImageTexture"),
        imageTexture(Type::AlphaImageTexture, "AlphaImageTexture"),
        imageTexture(Type::GreyscaleImageTexture, "GreyscaleImageTexture"),
        mappedTexture(Type::ImageTilesTexture, "ImageTilesTexture",
                      imagePins(colorPin(Pin::EmptyTileColor, "emptyTileColor", black)), tileAttributes()),
        mappedTexture(Type::BakingTexture, "BakingTexture", bakingPins()),

        mappedTexture(Type::ChecksTexture, "ChecksTexture", {}),
        mappedTexture(Type::NoiseTexture, "NoiseTexture", noisePins()),
        fractalTexture(Type::MarbleTexture, "MarbleTexture", 1, {texturePin(Pin::Variance, "variance", 0.5)}),
        fractalTexture(Type::RidgedFractalTexture, "RidgedFractalTexture", 1,
                       {texturePin(Pin::Lacunarity, "lacunarity", 0.5)}),
        fractalTexture(Type::TurbulenceTexture, "TurbulenceTexture", 0,
                       {boolPin(Pin::Turbulence, "turbulence", true), invertPin(), floatPin(Pin::Gamma, "gamma", 1)}),
        waveTexture(Type::SawWaveTexture, "SawWaveTexture"),
        waveTexture(Type::SineWaveTexture, "SineWaveTexture"),
        waveTexture(Type::TriangleWaveTexture, "TriangleWaveTexture"),
        textureNode(Type::GaussSpectrumTexture, "GaussSpectrumTexture",
                    {texturePin(Pin::Wavelength, "wavelength", 0.5), texturePin(Pin::Width, "width", 0.2), powerPin()}),
        oslNode(Type::OslTexture, "OslTexture", PinType::Texture),

        textureNode(Type::FalloffTexture, "FalloffTexture", falloffPins()),
        textureNode(Type::DirtTexture, "DirtTexture", dirtPins()),
        textureNode(Type::PolygonSideTexture, "PolygonSideTexture", {invertPin()}),
        textureNode(Type::WTexture, "WTexture", {}),
        textureNode(Type::FloatVertexAttributeTexture, "FloatVertexAttributeTexture", {setName}),
        textureNode(Type::ColorVertexAttributeTexture, "ColorVertexAttributeTexture", {setName}),
        textureNode(Type::RandomColorTexture, "RandomColorTexture", {intPin(Pin::RandomSeed, "randomSeed", 0)}),
        textureNode(Type::InstanceRangeTexture, "InstanceRangeTexture", {intPin(Pin::Max, "maxId", 1), invertPin()}),
        textureNode(Type::InstanceColorTexture, "InstanceColorTexture", pixelPins(), imageAttributes()),
    };
}

} // namespace engine::types

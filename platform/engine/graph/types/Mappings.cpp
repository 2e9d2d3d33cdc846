// Transforms and projections, and the textures that remap other textures. Angles are in degrees.
#include "Rows.h"

namespace engine::types {

namespace {

/// Stands for its matrix times the transform made of its components. Callers set one or the other.
Attributes transformValueAttributes()
{
    return {
        attribute(Attr::Transform, "transform", AttrType::Matrix),
        attribute(Attr::RotationOrder, "rotationOrder", AttrType::Int, {RotationOrder::Xyz}),
        attribute(Attr::Rotation, "rotation", AttrType::Float3),
        attribute(Attr::Scale, "scale", AttrType::Float3, {1, 1, 1}),
        attribute(Attr::Translation, "translation", AttrType::Float3),
    };
}

Pins rotationPins()
{
    return {
        enumPin(Pin::RotationOrder, "rotationOrder",
                counted(RotationOrder::Xyz, {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"}), RotationOrder::Xyz),
        float3Pin(Pin::Rotation, "rotation", {0, 0, 0}),
    };
}

Pins planarPins()
{
    return {
        float2Pin(Pin::Rotation, "rotation", 0, 0),
        float2Pin(Pin::Scale, "scale", 1, 1),
        float2Pin(Pin::Translation, "translation", 0, 0),
    };
}

Pins spacePins()
{
    return {transformPin(), coordinateSpacePin(Pin::CoordinateSpace, "coordinateSpace", CoordinateSpace::Object)};
}

Pins triplanarPins()
{
    const Pins own{
        floatPin(Pin::BlendAngle, "blendAngle", 5),
        rgbTexturePin(Pin::TexturePositiveX, "positiveX", {1, 0, 0}),
        rgbTexturePin(Pin::TextureNegativeX, "negativeX", {1, 0, 0}),
        rgbTexturePin(Pin::TexturePositiveY, "positiveY", {0, 1, 0}),
        rgbTexturePin(Pin::TextureNegativeY, "negativeY", {0, 1, 0}),
        rgbTexturePin(Pin::TexturePositiveZ, "positiveZ", {0, 0, 1}),
        rgbTexturePin(Pin::TextureNegativeZ, "negativeZ", {0, 0, 1}),
    };
    return join({spacePins(), own});
}

} // namespace

Nodes mappingNodes()
{
    const PinSpec scale = float3Pin(Pin::Scale, "scale", {1, 1, 1});
    const PinSpec translation = float3Pin(Pin::Translation, "translation", {0, 0, 0});
    return {
        {Type::TransformValue, "TransformValue", PinType::Transform, {}, transformValueAttributes()},
        {Type::ScaleTransform, "ScaleTransform", PinType::Transform, {scale}},
        {Type::RotationTransform, "RotationTransform", PinType::Transform, rotationPins()},
        {Type::Transform2D, "Transform2D", PinType::Transform, planarPins()},
        {Type::Transform3D, "Transform3D", PinType::Transform, join({rotationPins(), Pins{scale, translation}})},

        {Type::BoxProjection, "BoxProjection", PinType::Projection, spacePins()},
        {Type::CylindricalProjection, "CylindricalProjection", PinType::Projection, spacePins()},
        {Type::LinearProjection, "LinearProjection", PinType::Projection, spacePins()},
        {Type::PerspectiveProjection, "PerspectiveProjection", PinType::Projection, spacePins()},
        {Type::SphericalProjection, "SphericalProjection", PinType::Projection, spacePins()},
        {Type::UvProjection, "UvProjection", PinType::Projection, {uvSetPin()}},
        {Type::TriplanarProjection, "TriplanarProjection", PinType::Projection},
        {Type::OslUvProjection, "OslUvProjection", PinType::Projection},
        oslNode(Type::OslProjection, "OslProjection", PinType::Projection),

        textureNode(Type::UvwTransformTexture, "UvwTransformTexture",
                    {texturePin(Pin::Texture, "texture"), transformPin()}),
        textureNode(Type::TriplanarTexture, "TriplanarTexture", triplanarPins()),
    };
}

} // namespace engine::types

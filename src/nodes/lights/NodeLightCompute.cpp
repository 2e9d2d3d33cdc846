// The light's engine nodes. All but the first are owned by a pin:
//
//     light -+- rotation (plane and spot)
//            +- object layer
//            +- material - emission - distribution      (or the user's emitter material)
#include "nodes/base/FileNode.h"
#include "nodes/base/InternalNodes.h"
#include "nodes/lights/NodeLight.h"

#include <maya/MDataHandle.h>

using Vantor::ApiNode;
using Vantor::Vec3;
namespace Attr = Vantor::Attr;
namespace Pin = Vantor::Pin;

namespace {

/// Writes only a value that differs, so as not to disturb a render.
template <class Value>
bool requireConstant(ApiNode& owner, Vantor::PinId pin, Vantor::NodeType type, const Value& value)
{
    ApiNode* node = requireInternal(owner, pin, type);
    // The comparison is with a list of one element, so a node that holds no value yet counts as
    // different and is written.
    if (node && node->getElements<Value>(Attr::Value) != std::vector{value})
        node->set(Attr::Value, value);
    return node != nullptr;
}

bool requireGrey(ApiNode& owner, Vantor::PinId pin, float value)
{
    return requireConstant(owner, pin, Vantor::Type::FloatTexture, value);
}

bool requireSwitch(ApiNode& owner, Vantor::PinId pin, bool value)
{
    return requireConstant(owner, pin, Vantor::Type::BoolValue, value);
}

/// The engine's plane shines down +Z and its spot down -Y, but a light in Maya down -Z.
bool turn(ApiNode& light, const Vec3<float>& degrees)
{
    ApiNode* rotation = requireInternal(light, Pin::Transform, Vantor::Type::RotationTransform);
    // As with the constants, an equal rotation isn't written again.
    if (rotation && rotation->getPinFloat3(Pin::Rotation) != degrees)
        rotation->setPinValue(Pin::Rotation, degrees);
    return rotation != nullptr;
}

// Holds the pins that no attribute of the light feeds at fixed values. Opacity and emission are
// left to sendMaterial().
bool makePlainWhite(ApiNode& material)
{
    if (material.inputNode(Pin::Normal))
        material.connectTo(Pin::Normal, nullptr);
    ApiNode* medium = requireInternal(material, Pin::Medium, Vantor::Type::AbsorptionMedium);
    if (!medium || !requireGrey(*medium, Pin::Absorption, 1))
        return false;
    medium->setPinValue(Pin::Density, 1.0f);
    // The chain stops at the first node that can't be had, and the caller then reports a failure.
    return requireConstant(material, Pin::Diffuse, Vantor::Type::RgbTexture, Vec3<float>{1, 1, 1}) &&
           requireGrey(material, Pin::Transmission, 0) && requireGrey(material, Pin::Bump, 0) &&
           requireSwitch(material, Pin::Smooth, true) && requireSwitch(material, Pin::Matte, false);
}

} // namespace

Vantor::NodeType NodeLight::engineType(MDataBlock& data)
{
    // A light that is off still has an engine node, but one without geometry, which sendInputs()
    // leaves alone.
    if (!data.inputValue(m_IsOn).asBool())
        return Vantor::Type::Mesh; // an empty one
    // getType() and not the attribute decides, so a plane with an IES profile becomes a sphere
    // light. Cube and unknown numbers end up there too.
    switch (getType()) {
    case Plane: return Vantor::Type::QuadLight;
    case Spot: return Vantor::Type::SpotLight;
    default: return Vantor::Type::SphereLight;
    }
}

MStatus NodeLight::sendInputs(MDataBlock& data)
{
    if (m_pVntNode->type() == Vantor::Type::Mesh)
        return MS::kSuccess;
    // The layer is made before the choice of material, so the light has one in either case.
    ApiNode* layer = requireInternal(*m_pVntNode, Pin::ObjectLayer, Vantor::Type::ObjectLayer);
    MStatus status = layer ? sendShape(data) : MS::kFailure;
    if (!status)
        return status;

    // The spot light takes its material on a pin of its own.
    const Vantor::PinId pin = m_pVntNode->type() == Vantor::Type::SpotLight ? Pin::EmitterMaterial : Pin::Material;
    // The user's material goes to the very pin that a built one would occupy, so none is built.
    if (hasEmitterMaterial())
        return inputs(data).send({{m_EmitterMaterial, pin}});
    // From here on the light is described by its own attributes.
    ApiNode* material = requireInternal(*m_pVntNode, pin, Vantor::Type::DiffuseMaterial);
    status = material ? sendObjectLayer(data, *layer) : MS::kFailure;
    return status ? sendMaterial(data, *material) : status;
}

MStatus NodeLight::sendShape(MDataBlock& data)
{
    const MPoint size = getSize();
    const auto width = static_cast<float>(size.x), height = static_cast<float>(size.y);
    if (m_pVntNode->type() == Vantor::Type::SphereLight) {
        // The size is a diameter: a width of 3 gives a radius of 1.5. The height plays no part.
        m_pVntNode->setPinValue(Pin::Radius, width / 2);
        return MS::kSuccess;
    }
    if (m_pVntNode->type() == Vantor::Type::QuadLight) {
        m_pVntNode->setPinValue(Pin::Size, Vantor::Vec2<float>{width, height});
        // Half a turn about Y takes the engine's +Z to Maya's -Z.
        return turn(*m_pVntNode, {0, 180, 0}) ? MS::kSuccess : MS::kFailure;
    }
    // A quarter turn about X takes the engine's -Y to Maya's -Z. The attributes below are for the
    // spot alone.
    if (!turn(*m_pVntNode, {90, 0, 0}))
        return MS::kFailure;
    return inputs(data).send({
        {m_BarnDoorsMaterial, Pin::BarnDoorsMaterial},
        {m_LightMedium, Pin::Medium},
        {m_ThrowDistance, Pin::ThrowDistance},
        {m_ConeWidth, Pin::ConeWidth},
        {m_EnableBarnDoors, Pin::BarnDoors},
        {m_BarnDoorsSize, Pin::BarnDoorsSize},
        {m_BarnDoor1Angle, Pin::BarnDoor1Angle},
        {m_BarnDoor2Angle, Pin::BarnDoor2Angle},
        {m_BarnDoor3Angle, Pin::BarnDoor3Angle},
        {m_BarnDoor4Angle, Pin::BarnDoor4Angle},
    });
}

MStatus NodeLight::sendObjectLayer(MDataBlock& data, ApiNode& layer)
{
    const Route routes[] = {
        {m_BakingGroupTransform, Pin::Transform}, {m_LayerId, Pin::LayerId},
        {m_BakingGroupId, Pin::BakingGroupId},    {m_RandomSeed, Pin::RandomSeed},
        {m_RenderPassColor, Pin::LayerColor},     {m_GenVisibility, Pin::GeneralVisibility},
        {m_CamVisibility, Pin::CameraVisibility}, {m_ShadowVisibility, Pin::ShadowVisibility},
    };
    const MStatus status = inputs(data).send(routes, &layer);
    // The layer is evaluated even when a send failed, so that whatever did arrive takes effect.
    // The status still reports the failure.
    layer.evaluate();
    return status;
}

MStatus NodeLight::sendMaterial(MDataBlock& data, ApiNode& material)
{
    // The fixed pins come first, and opacity is the one pin set here from an attribute.
    MStatus status =
        makePlainWhite(material) ? inputs(data).send({{m_OpacityTexture, Pin::Opacity}}, &material) : MS::kFailure;
    if (status)
        status = sendEmission(data, material);
    // Evaluation runs from the inside out: the distribution's image, then the emission, then this
    // material.
    material.evaluate();
    return status;
}

MStatus NodeLight::sendEmission(MDataBlock& data, ApiNode& material)
{
    const bool isBlackBody = data.inputValue(m_ColorType).asShort() == Temperature;
    // The colour type picks the kind of node, and with it which of the attributes below apply.
    ApiNode* emission = requireInternal(material, Pin::Emission,
                                        isBlackBody ? Vantor::Type::BlackBodyEmission : Vantor::Type::TextureEmission);
    if (!emission)
        return MS::kFailure;
    // One pin serves both kinds: a black body takes a plain number there, a texture emission the
    // light's colour.
    ApiNode* tint = requireInternal(*emission, Pin::Efficiency,
                                    isBlackBody ? Vantor::Type::FloatTexture : Vantor::Type::RgbTexture);
    if (!tint)
        return MS::kFailure;

    // The attribute becomes the value of the constant node itself, not an input on one of its
    // pins.
    inputs(data).send({{isBlackBody ? m_Efficiency : m_Color, Attr::Value}}, tint);
    tint->evaluate();
    // The colour of a black body follows from its temperature, so only this kind is sent one.
    if (isBlackBody)
        inputs(data).send({{m_Temperature, Pin::Temperature}, {m_Normalize, Pin::Normalize}}, emission);
    const Route routes[] = {
        {m_Power, Pin::Power},
        {m_LightPassId, Pin::LightPassId},
        {m_SurfaceBrightness, Pin::SurfaceBrightness},
        {m_CastIllumination, Pin::VisibleOnDiffuse},
        {m_TransparentEmission, Pin::TransparentEmission},
        {m_DoubleSided, Pin::DoubleSided},
        {m_VisibleOnSpecular, Pin::VisibleOnSpecular},
        {m_CastShadows, Pin::CastShadows},
        {m_SamplingRate, Pin::SamplingRate},
    };
    inputs(data).send(routes, emission);
    const MStatus status = sendDistribution(data, *emission);
    // The emission is evaluated once, after its distribution is in place.
    emission->evaluate();
    return status;
}

MStatus NodeLight::sendDistribution(MDataBlock& data, ApiNode& emission)
{
    MStatus status;
    const MString file = data.inputValue(m_File, &status).asString();
    if (!status)
        return status;
    // Without a file, a constant 1 makes the light shine equally in all directions.
    if (file.length() == 0)
        return requireGrey(emission, Pin::Distribution, 1) ? MS::kSuccess : MS::kFailure;

    // IES profiles and ordinary images take the same route from here on.
    ApiNode* image = requireInternal(emission, Pin::Distribution, Vantor::Type::GreyscaleImageTexture);
    if (!image)
        return MS::kFailure;
    // reloadIesFile() resolves the name in the same way, so the viewport and the engine look for
    // the same file.
    FileNode::sendName(*image, FileNode::inWorkspace(file));
    ApiNode* projection = requireInternal(*image, Pin::Projection, Vantor::Type::SphericalProjection);
    ApiNode* transform = requireInternal(*image, Pin::Transform, Vantor::Type::TransformValue);
    // The checks run left to right, so the image's power and inversion are set only once both
    // helper nodes exist.
    if (!projection || !transform || !requireGrey(*image, Pin::Power, 1) || !requireSwitch(*image, Pin::Invert, false))
        return MS::kFailure;
    // In object space the pattern turns along with the light.
    projection->setPinValue(Pin::CoordinateSpace, int(Vantor::CoordinateSpace::Object));
    image->setPinValue(Pin::Gamma, 2.2f);
    // The light's rotation attribute turns the image within the light, apart from the fixed turn
    // that a plane gets in sendShape().
    status = inputs(data).send({{m_Rotation, Attr::Rotation}}, transform);
    // The transform feeds the image, so it is evaluated first.
    transform->evaluate();
    image->evaluate();
    return status;
}

/*
 * Describes five transform nodes by putting together a few shared inputs for rotation order,
 * rotation, scale and translation. Each helper fixes an attribute's names and defaults, while the
 * caller picks where the value goes and, for 2D, which components it has. The descriptions leave
 * out the output and the swatch, which TransformNode::completeDescription fills in.
 */
#include "nodes/textures/Transforms.h"

namespace Attr = Vantor::Attr;
namespace Pin = Vantor::Pin;

namespace {

using enum Components;

// The destination is a parameter because the full transform writes to an engine attribute while
// others write to a pin. Maya saves the numbers, so they must not be reordered.
Input rotationOrderInput(MObject& attribute, Destination to)
{
    const EnumFields orders = {{"XYZ", 0}, {"XZY", 1}, {"YXZ", 2}, {"YZX", 3}, {"ZXY", 4}, {"ZYX", 5}};
    return enumInput(attribute, {"RotationOrder", "ro", "Rotation order"}, to, orders, 0);
}

// The limits allow one full turn in either direction, in degrees.
Input rotationInput(MObject& attribute, Destination to, Components components = XYZ)
{
    return vectorInput(attribute, {"Rotation", "r", "Rotation"}, to, {.min = -360, .max = 360}, components);
}

// Starts at 1 on each axis, so a new node leaves sizes unchanged; a start at 0 would collapse
// them.
Input scaleInput(MObject& attribute, Destination to, Components components = XYZ)
{
    return vectorInput(attribute, {"Scale", "s", "Scale"}, to, {.initial = {1, 1, 1}}, components);
}

// "t" is the output's short name.
Input translationInput(MObject& attribute, Destination to, Components components = XYZ)
{
    return vectorInput(attribute, {"Translation", "tr;t", "Translation"}, to, {}, components);
}

} // namespace

NodeDescription NodeScaleTransform::describe()
{
    return {.engineType = Vantor::Type::ScaleTransform, .inputs = {scaleInput(m_Scale, Pin::Scale)}};
}

NodeDescription NodeRotationTransform::describe()
{
    return {
        .engineType = Vantor::Type::RotationTransform,
        .inputs = {rotationOrderInput(m_RotationOrder, Pin::RotationOrder), rotationInput(m_Rotation, Pin::Rotation)}};
}

// The values go to attributes of a single TransformValue node, not to pins as in the other four
// classes.
NodeDescription NodeFullTransform::describe()
{
    return {.engineType = Vantor::Type::TransformValue,
            .inputs = {
                rotationOrderInput(m_RotationOrder, Attr::RotationOrder),
                rotationInput(m_Rotation, Attr::Rotation),
                scaleInput(m_Scale, Attr::Scale),
                translationInput(m_Translation, Attr::Translation),
            }};
}

// Restricted to X and Y, with no rotation order. The editor rows are listed by hand so that the
// rotation shows only its X component.
NodeDescription NodeTransform2D::describe()
{
    return {.engineType = Vantor::Type::Transform2D,
            .inputs =
                {
                    rotationInput(m_Rotation, Pin::Rotation, XY),
                    scaleInput(m_Scale, Pin::Scale, XY),
                    translationInput(m_Translation, Pin::Translation, XY),
                },
            .editor = {.rows = {valueRow("ValFloat", "RotationX"), m_Scale, m_Translation}}};
}

// Takes the same four inputs as the full transform, but each goes to a pin of its own.
NodeDescription NodeTransform3D::describe()
{
    return {.engineType = Vantor::Type::Transform3D,
            .inputs = {
                rotationOrderInput(m_RotationOrder, Pin::RotationOrder),
                rotationInput(m_Rotation, Pin::Rotation),
                scaleInput(m_Scale, Pin::Scale),
                translationInput(m_Translation, Pin::Translation),
            }};
}

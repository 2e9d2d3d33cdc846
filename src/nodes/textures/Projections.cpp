/*
 * Describes the projection nodes. Five of them share a transform and a coordinate space through
 * describePlaced(); the others have a UV set or no inputs at all. Output and swatch are not set
 * here because ProjectionNode::completeDescription() adds them.
 */
#include "nodes/textures/Projections.h"

#include "settings/NodeVantorSettings.h"

namespace Pin = Vantor::Pin;

namespace {

// The caller hands over its own static attributes, as each node class declares a separate pair
// under the same two names.
NodeDescription describePlaced(Vantor::NodeType engineType, MObject& transform, MObject& space)
{
    namespace Space = Vantor::CoordinateSpace;
    const EnumFields spaces = {
        {"World space", Space::World}, {"Object space", Space::Object}, {"Normal space (IES Lights)", Space::Normal}};
    return {.engineType = engineType,
            .inputs = {
                linkInput<DataTransform>(transform, {"Transform", "t", "Transform"}, Pin::Transform).pinRow(5, 0),
                enumInput(space, {"PosType", "pt", "Coordinate space"}, Pin::CoordinateSpace, spaces, Space::Object),
            }};
}

} // namespace

NodeDescription NodeBoxProjection::describe()
{
    return describePlaced(Vantor::Type::BoxProjection, m_Transform, m_PositionType);
}

NodeDescription NodeCylindricalProjection::describe()
{
    return describePlaced(Vantor::Type::CylindricalProjection, m_Transform, m_PositionType);
}

NodeDescription NodePerspProjection::describe()
{
    return describePlaced(Vantor::Type::PerspectiveProjection, m_Transform, m_PositionType);
}

NodeDescription NodeSphericalProjection::describe()
{
    return describePlaced(Vantor::Type::SphericalProjection, m_Transform, m_PositionType);
}

NodeDescription NodeLinearProjection::describe()
{
    return describePlaced(Vantor::Type::LinearProjection, m_Transform, m_PositionType);
}

NodeDescription NodeUVProjection::describe()
{
    // UV sets count from 1 here, so 0 is out of range.
    return {.engineType = Vantor::Type::UvProjection,
            .inputs = {intInput(m_UVset, {"UvSet", "uvs", "UV set"}, Pin::UvSet, {.min = 1, .max = 3, .initial = 1})}};
}

NodeDescription NodeTriplanarProjection::describe()
{
    return {.engineType = Vantor::Type::TriplanarProjection};
}

NodeDescription NodeOslUvProjection::describe()
{
    return {.engineType = Vantor::Type::OslUvProjection};
}

MStatus NodeOslUvProjection::compute(const MPlug& plug, MDataBlock& data)
{
    // While a scene is being read the node fails at once and the inherited compute() is not
    // reached; afterwards a request goes through as for the other projections.
    return NodeVantorSettings::isSceneBeingRead() ? MStatus(MS::kFailure) : ProjectionNode::compute(plug, data);
}

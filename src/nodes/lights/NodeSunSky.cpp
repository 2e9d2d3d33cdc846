/*
 * Sends an environment node to the render engine and keeps its sun direction in step with the
 * place and the time. engineType() picks one of three engine types from the Type attribute, and
 * sendInputs() then goes by the type of the engine node: the shared inputs first, then the ones
 * that type has a pin for, and last the sun, except for a texture. Apart from that path, a Maya
 * callback recalculates SunDir when an edit touches the place or the time, and nodeDirtyCallback()
 * refreshes the render target when a camera uses the node.
 */
#include "nodes/lights/NodeSunSky.h"

#include "core/Mel.h"
#include "core/Report.h"
#include "nodes/lights/SunPosition.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDGModifier.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFileIO.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnNumericData.h>
#include <maya/MItDag.h>
#include <maya/MPlugArray.h>
#include <vantor/ApiNode.h>

namespace Pin = Vantor::Pin;

namespace {

/// The node has no attribute for the year.
constexpr int kAlmanacYear = 2019;

} // namespace

void NodeSunSky::postConstructor()
{
    DescribedNode::postConstructor();
    if (m_bMayaBatchMode)
        return;
    MStatus status;
    // The callback gets this as a raw pointer, so it must be removed before the node goes away. In
    // batch mode it isn't registered, so there a change of place or time leaves SunDir as it is.
    m_AttrChangedCallbackID =
        MNodeMessage::addAttributeChangedCallback(thisMObject(), attrChangedCallback, this, &status);
    checked(status, "Vantor: error registering builtin SunSky instance callback: ");
}

Vantor::NodeType NodeSunSky::engineType(MDataBlock& data)
{
    switch (data.inputValue(m_Type).asShort()) {
    case TextureEnvironment: return Vantor::Type::TextureEnvironment;
    case DaylightEnvironment: return Vantor::Type::DaylightEnvironment;
    default: return Vantor::Type::PlanetaryEnvironment;
    }
}

MStatus NodeSunSky::prepareEngineNode(MDataBlock& data)
{
    const MStatus status = DescribedNode::prepareEngineNode(data);
    changeNameToUnique();
    return status;
}

// The description sends what the three types have in common.
MStatus NodeSunSky::sendInputs(MDataBlock& data)
{
    MStatus status = inputs(data).sendAll();
    if (!status)
        return status;

    // Goes by the engine node and not by the Type attribute, so the pins fit the node they are
    // sent to. The texture case returns at once and never reaches sendSun().
    switch (m_pVntNode->type()) {
    case Vantor::Type::TextureEnvironment: return inputs(data).send({{m_Texture, Pin::Texture}});
    case Vantor::Type::DaylightEnvironment:
        status = inputs(data).send({
            {m_SkyTexture, Pin::Texture},
            {m_SkyColor, Pin::SkyColor},
            {m_SunSetColor, Pin::SunsetColor},
            {m_Model, Pin::DaylightModel},
            {m_GroundColor, Pin::GroundColor},
            {m_GroundStartAngle, Pin::GroundStartAngle},
            {m_GroundBlendAngle, Pin::GroundBlendAngle},
        });
        break;
    default:
        status = inputs(data).send({
            {m_StarField, Pin::StarField},
            {m_GroundAlbedo, Pin::GroundAlbedo},
            {m_GroundReflection, Pin::GroundReflection},
            {m_GroundGlossiness, Pin::GroundGlossiness},
            {m_GroundEmission, Pin::GroundEmission},
            {m_GroundNormalMap, Pin::GroundNormal},
            {m_GroundElevation, Pin::GroundElevation},
            {m_Altitude, Pin::Altitude},
        });
    }
    return status ? sendSun(data) : status;
}

MStatus NodeSunSky::sendSun(MDataBlock& data)
{
    // With the daylight system the place and the time themselves are sent. SunDir isn't, although
    // followPlaceAndTime() keeps it up to date.
    const MStatus status = data.inputValue(m_DayLightType).asShort() == DaylightSystem
                               ? placeAndTime().send(inputs(data), *m_pVntNode)
                               : inputs(data).send({{m_SunDir, Pin::SunDirection}});
    if (!status)
        return status;
    return inputs(data).send({
        {m_Turbidity, Pin::Turbidity},
        {m_SunIntensity, Pin::SunIntensity},
        {m_NorthOffset, Pin::NorthOffset},
        {m_SunSize, Pin::SunSize},
    });
}

// Maya lets shapes under different parents share a name, but the environment menus list these by name.
void NodeSunSky::changeNameToUnique()
{
    const MObject self = thisMObject();
    const MString ownName = name();
    for (MItDag locators(MItDag::kDepthFirst, MFn::kLocator); !locators.isDone(); locators.next()) {
        MDagPath path;
        if (!locators.getPath(path))
            continue;
        const MFnDagNode other(path);
        if (other.typeId() == id && other.name() == ownName && path.node() != self) {
            MDGModifier modifier;
            // Maya puts a number in place of the #, so a second "sky" becomes "sky_1" if that is
            // free. One rename settles the clash, so the walk can end here.
            modifier.renameNode(self, ownName + "_#");
            modifier.doIt();
            return;
        }
    }
}

// No connection leads from a camera to the render target, so Maya can't tell it that a camera's environment changed.
void NodeSunSky::nodeDirtyCallback()
{
    MPlugArray destinations;
    MPlug(thisMObject(), m_OutEnv).connectedTo(destinations, false, true);
    for (unsigned i = 0; i < destinations.length(); ++i) {
        if (destinations[i].node().hasFn(MFn::kCamera)) {
            NodeVantorSettings::refreshTargetOuput(true);
            return;
        }
    }
}

void NodeSunSky::attrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& /*otherPlug*/,
                                     void* self)
{
    constexpr int kChanges =
        MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken | MNodeMessage::kAttributeSet;
    // The message is a set of bits, so the direction and the kind of change are tested apart.
    // Connecting the node's output to something fails the first test.
    if (!(message & MNodeMessage::kIncomingDirection) || !(message & kChanges))
        return;
    const bool isPlace = plug == m_Latitude || plug == m_Longitude;
    // SunDir isn't among these, so the write that followPlaceAndTime() makes to it ends here and
    // can't start a loop.
    if (!isPlace && plug != m_Month && plug != m_Day && plug != m_Hour && plug != m_GMToffset)
        return;

    NodeSunSky& node = *static_cast<NodeSunSky*>(self);
    // A file brings its own direction, which the user may have set by hand after the place and the time.
    if (!MFileIO::isReadingFile())
        node.followPlaceAndTime();
    if (isPlace && !node.m_bFromMap)
        runMelOnIdle("vantor -sll 2 \"none\" \"none\"");
}

void NodeSunSky::followPlaceAndTime()
{
    const auto plug = [node = thisMObject()](const MObject& attribute) { return MPlug(node, attribute); };
    // An hour of 14 at an offset of 2 gives 12. The result can leave the day, as 1 at an offset of
    // 3 gives -2, and it is passed on like that with the day unchanged.
    const float universalTime = plug(m_Hour).asFloat() - static_cast<float>(plug(m_GMToffset).asInt());
    setSunDirection(kAlmanacYear, plug(m_Month).asInt(), plug(m_Day).asInt(), universalTime, plug(m_Latitude).asFloat(),
                    plug(m_Longitude).asFloat());
}

void NodeSunSky::setSunDirection(int year, int month, int day, float hour, float latitude, float longitude)
{
    const MVector direction = sunDirection(year, month, day, hour, latitude, longitude);
    MFnNumericData triple;
    MObject value = triple.create(MFnNumericData::k3Float);
    triple.setData(static_cast<float>(direction.x), static_cast<float>(direction.y), static_cast<float>(direction.z));
    // The three parts go in as one value, so nothing sees a direction that is only partly updated.
    MPlug(thisMObject(), m_SunDir).setValue(value);
}

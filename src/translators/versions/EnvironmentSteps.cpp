// The conversion of older scenes' environments.
#include "translators/versions/ConversionSteps.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "core/SceneNodes.h"
#include "nodes/base/Plugs.h"
#include "nodes/lights/NodeSunSky.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDagModifier.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDagNode.h>

namespace {

using Settings = NodeVantorSettings;

// An environment whose kind is neither of these two values is passed over by connectEnvironments.
constexpr short kMainKind = 0, kVisibleKind = 1;
constexpr short kPreethamModel = 0, kVantorModel = 1;

SceneNodes::List environments()
{
    return SceneNodes::locators(NodeSunSky::id);
}

SceneNodes::List rootNamespaceEnvironments()
{
    // Only nodes whose parent namespace is empty stay in the list, so the steps that use it leave
    // an environment inside a namespace as it was.
    SceneNodes::List nodes = environments();
    std::erase_if(nodes, [](const MObject& node) { return MFnDependencyNode(node).parentNamespace().length() > 0; });
    return nodes;
}

MString asOwner(const MObject& environment)
{
    return "environment " + inQuotes(Plugs::uniqueNodeName(environment));
}

// Three separate floats become one texture value. The new input is written only when all three
// could be read, so a colour that can't be read leaves the input as it was, and the failed status
// goes to checked().
void turnColorIntoTexture(const MObject& environment, const MObject& oldColor, const MObject& texture)
{
    float rgb[3] = {};
    MStatus status;
    for (unsigned i = 0; status && i < 3; ++i)
        status = MPlug(environment, oldColor).child(i).getValue(rgb[i]);
    if (MPlug input(environment, texture); status)
        status = DataTexture::kind.setPlugValue(input, VantorValue::rgbTexture(rgb[0], rgb[1], rgb[2]));
    checked(status, "Vantor: error setting " + MFnAttribute(texture).name() + " attribute during scene conversion: ");
}

/// The shape, or null after a failure.
MObject createEnvironment()
{
    MDagModifier modifier;
    MStatus status;
    // Created without a parent, the locator gets a transform of its own, and it is this transform
    // that createNode returns. The shape is its first child, and can be asked for only once doIt
    // has run.
    const MObject transform = modifier.createNode(NodeSunSky::id, MObject::kNullObj, &status);
    return status && modifier.doIt() ? MFnDagNode(transform).child(0) : MObject::kNullObj;
}

} // namespace

void Conversion::rescaleEnvironmentPower()
{
    for (const MObject& environment : environments()) {
        const bool isPreetham = MPlug(environment, NodeSunSky::m_Model).asShort() == kPreethamModel;
        MPlug power(environment, NodeSunSky::m_Power);
        // A power of 1.2 becomes 1.5 with the Preetham model and 2.0 with another. The division
        // works on the stored value itself, so a second run would raise it again; the version
        // stamp is what keeps that from happening.
        reportWrite(power.setFloat(power.asFloat() / (isPreetham ? 0.8f : 0.6f)), "Power", asOwner(environment));
    }
}

void Conversion::turnSkyColorsIntoTextures()
{
    for (const MObject& environment : rootNamespaceEnvironments()) {
        turnColorIntoTexture(environment, NodeSunSky::m_OldSkyColor, NodeSunSky::m_SkyColor);
        turnColorIntoTexture(environment, NodeSunSky::m_OldSunSetColor, NodeSunSky::m_SunSetColor);
    }
}

// Environments used to be marked "Main" or "Visible". The last of each kind counts, until there is one of both.
void Conversion::connectEnvironments()
{
    MObject main, visible;
    // With Main A, Main B, Visible C and Main D in this order, B replaces A, the loop ends at C,
    // and D is not looked at.
    for (const MObject& environment : rootNamespaceEnvironments()) {
        const short kind = MPlug(environment, NodeSunSky::m_Kind).asShort();
        if (kind == kMainKind)
            main = environment;
        else if (kind == kVisibleKind)
            visible = environment;
        if (!main.isNull() && !visible.isNull())
            break;
    }
    // Only the main environment is made when the scene has none. A missing visible one stays null.
    if (main.isNull())
        main = createEnvironment();
    // An input that is already fed keeps its connection, whatever the search above has found.
    connect({main, NodeSunSky::m_OutEnv}, {Settings::m_SettingsObject, Settings::m_Environment});
    connect({visible, NodeSunSky::m_OutEnv}, {Settings::m_SettingsObject, Settings::m_VisibleEnvironment});
}

void Conversion::turnModelSwitchIntoDaylightModel()
{
    for (const MObject& environment : environments()) {
        const short model = MPlug(environment, NodeSunSky::m_OldNewModel).asBool() ? kVantorModel : kPreethamModel;
        reportWrite(MPlug(environment, NodeSunSky::m_Model).setShort(model), "Model", asOwner(environment),
                    "from the old value");
    }
}

void Conversion::makeEnvironmentNamesUnique()
{
    // Unlike the steps that go by kind or colour, this one also takes environments inside
    // namespaces.
    for (const MObject& environment : environments()) {
        if (auto* node = NodeVantorBase::of<NodeSunSky>(environment))
            node->changeNameToUnique();
    }
}

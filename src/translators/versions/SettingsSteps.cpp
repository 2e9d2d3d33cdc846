// The conversion of older scenes' render settings, which the settings node and the cameras used to hold themselves.
#include "translators/versions/ConversionSteps.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "core/SceneNodes.h"
#include "nodes/base/Plugs.h"
#include "settings/LegacySettings.h"
#include "settings/NodeImager.h"
#include "settings/NodeKernel.h"
#include "settings/NodeLayer.h"
#include "settings/NodePasses.h"
#include "settings/NodePostProcessor.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MDGModifier.h>
#include <maya/MFnAttribute.h>
#include <maya/MTime.h>

#include <algorithm>

namespace {

using namespace Conversion;
using SceneNodes::plug;
using Settings = NodeVantorSettings;
namespace Legacy = LegacySettings;

MPlug setting(const MObject& attribute)
{
    return {Settings::m_SettingsObject, attribute};
}

/// Into the node's attributes of the same long names.
void copySettings(const std::vector<MObject>& attributes, const MObject& node)
{
    // Attributes are matched by long name. One that the node lacks gives a null plug, which
    // copyValue passes over, so the list may hold more than the node takes.
    for (const MObject& attribute : attributes)
        copyValue(setting(attribute), plug(node, MFnAttribute(attribute).name()));
}

/// A node named after the camera, with the values that the camera has of those named. Null after a failure.
MObject createFromCamera(const char* typeName, const MObject& camera, const char* suffix,
                         std::initializer_list<const char*> attributes)
{
    const MObject node = createNode(typeName);
    // For the camera "persp" and the suffix "Imager", the name asked for is "perspImager". A
    // rename that fails does no harm to the rest, since values and connections go by the node
    // object and not by its name.
    if (MDGModifier modifier; modifier.renameNode(node, cameraName(camera) + suffix))
        modifier.doIt();
    // The camera and the new node use the same attribute names, so one name serves for both ends
    // of the copy.
    for (const char* attribute : attributes)
        copyValue(plug(camera, attribute), plug(node, attribute));
    return node;
}

MObject createImager(const MObject& camera)
{
    const MObject imager =
        createFromCamera(NodeImager::m_szTypeName, camera, "Imager",
                         {"vntExposure", "vntGamma", "vntResponse", "vntVignetting", "vntSaturation",
                          "vntHotPixelRemoval", "vntPremultipliedAlpha", "vntMinDisplaySamples", "vntDithering",
                          "vntWhiteSaturation", "vntHLcomp", "vntNeutralResp", "vntMaxTonemapInt", "vntDisPartAlpha"});
    // The white balance was three numbers on the camera and is one colour on the imager, so the
    // copy by name can't carry it. It is set only when all three can be read; otherwise the imager
    // keeps its default.
    float red = 0, green = 0, blue = 0;
    if (!imager.isNull() && plug(camera, "vntWhiteBalanceR").getValue(red) &&
        plug(camera, "vntWhiteBalanceG").getValue(green) && plug(camera, "vntWhiteBalanceB").getValue(blue))
        DataTexture::setPlugDefaultValue(imager, NodeImager::m_ImagerWhiteBalanceAttr, red, green, blue, nullptr);
    return imager;
}

MObject createPostProcessor(const MObject& camera)
{
    return createFromCamera(NodePostProcessor::m_szTypeName, camera, "PostProc",
                            {"vntCamPPenabled", "vntCamPPbloomPower", "vntCamPPglarePower", "vntCamPPglareRayCnt",
                             "vntCamPPglareAngle", "vntCamPPglareBlur", "vntCamPPspInt", "vntCamPPspSh"});
}

} // namespace

void Conversion::moveKernelIntoNode()
{
    const MObject kernel = createNode(NodeKernel::m_szTypeName);
    // Leaving here keeps the old texture connected to the settings node when there is no kernel to
    // take it over.
    if (kernel.isNull())
        return;
    copySettings(Legacy::kernelValues(), kernel);

    // The source has to be looked up before the disconnection, which would leave no trace of it.
    const MPlug oldInput = setting(Legacy::m_Texture), texture = Plugs::source(oldInput);
    // Both edits are queued in one modifier and run together. If either can't be queued, doIt is
    // not called and the texture stays where it was.
    if (MDGModifier modifier; !texture.isNull() && modifier.disconnect(texture, oldInput) &&
                              modifier.connect(texture, plug(kernel, "Texture")))
        modifier.doIt();
    connect({kernel, NodeKernel::m_OutKernel}, setting(Settings::m_Kernel));
}

void Conversion::moveRenderLayerIntoNode()
{
    const MObject layer = createNode(NodeLayer::m_szTypeName);
    // These four are paired by hand, attribute to attribute, instead of by name as in
    // copySettings.
    copyValue(setting(Legacy::m_LayersEnable), {layer, NodeLayer::m_EnabledAttr});
    copyValue(setting(Legacy::m_CurLayer), {layer, NodeLayer::m_ActiveLayerIdAttr});
    copyValue(setting(Legacy::m_LayersInvert), {layer, NodeLayer::m_InvertAttr});
    copyValue(setting(Legacy::m_LayersMode), {layer, NodeLayer::m_ModeAttr});
    connect({layer, NodeLayer::m_OutLayer}, setting(Settings::m_Layer));
}

void Conversion::movePassesIntoNode()
{
    const MObject passes = createNode(NodePasses::m_szTypeName);
    copySettings(Legacy::passValues(), passes);
    connect({passes, NodePasses::m_OutPasses}, setting(Settings::m_Passes));
}

// The rate's precision and the truncation are those with which such scenes have always opened.
void Conversion::turnShutterTimeIntoPercent()
{
    // One frame of the scene's working time unit, in seconds, turned upside down. At 24 frames per
    // second it is 1/24 s, which gives 24.
    const float framesPerSecond = 1 / static_cast<float>(MTime(1, MTime::uiUnit()).as(MTime::kSeconds));
    const double seconds = setting(Legacy::m_MotionBlurShutterTime).asDouble();
    // The percentage is of one frame's length. At 24 frames per second a shutter of 0.0205 s gives
    // 0.0205 * 24 * 100 = 49.2, which is cut to 49. A shutter open for longer than a frame gives
    // more than 100.
    setting(Settings::m_MotionBlurShutterPercent).setInt(static_cast<int>(seconds * framesPerSecond * 100));
}

// The first camera's nodes get the settings node's inputs. The others' are there for the user to connect.
void Conversion::moveCameraEffectsIntoNodes()
{
    for (const MObject& camera : SceneNodes::inHierarchy(MFn::kCamera)) {
        // It is connect() that makes the first camera win: it skips an input that is fed already.
        // The order in which the hierarchy lists the cameras therefore decides which imager and
        // post-processor are used.
        connect({createImager(camera), NodeImager::m_OutImager}, setting(Settings::m_Imager));
        connect({createPostProcessor(camera), NodePostProcessor::m_OutPostProcessor},
                setting(Settings::m_PostProcessor));
    }
}

void Conversion::replaceRetiredImageFormats()
{
    constexpr int retired[] = {4, 10, 13}, replacement = 40;
    const MFnDependencyNode& globals = TranslatorBase::m_RenderGlobalsSettings;
    MPlug format = globals.findPlug("imageFormat");
    // A format that can't be read counts as the replacement, which is not among the retired ones,
    // so the scene is then left alone. A format that is still supported also ends the step here.
    if (std::ranges::count(retired, Plugs::valueOr(format, replacement)) == 0)
        return;
    globals.findPlug("imfPluginKey").setString("");
    format.setInt(replacement);
}

void Conversion::keepOldVolumeBehaviour()
{
    constexpr const char* attribute = "OldVolumeBehavior";
    // This has to run after moveKernelIntoNode, so that a kernel made by that step in the same
    // conversion is covered too.
    for (const MObject& kernel : SceneNodes::ofTypes({NodeKernel::id})) {
        const MString subject = inQuotes(attribute) + " attribute of Kernel node " +
                                inQuotes(MFnDependencyNode(kernel).name()) + " to make versions conversion.";
        MPlug behaviour = plug(kernel, attribute);
        bool isOn = false;
        // A missing attribute and an unreadable one are reported apart, and neither keeps the loop
        // from going on to the next kernel.
        if (behaviour.isNull())
            reportError("Vantor: Can't find the old " + subject);
        else if (!behaviour.getValue(isOn))
            reportError("Vantor: Can't get the value of the " + subject);
        else if (!isOn)
            behaviour.setBool(true);
    }
}

// Such a scene knows nothing of the option variables: its attributes are all that it has.
void Conversion::keepSettingsInScene()
{
    // A value that can't be read counts as off. The attribute is written only when it is off, so a
    // scene that has it on is not touched.
    if (MPlug inScene = setting(Settings::m_SceneSpecificSettings); !Plugs::valueOr(inScene, false))
        inScene.setBool(true);
}

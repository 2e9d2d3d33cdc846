// Works out from the command's arguments and the render globals what is to be rendered, and renders it.
#include "core/Mel.h"
#include "core/Plugin.h"
#include "core/Report.h"
#include "render/CommandRender.h"
#include "render/FrameName.h"
#include "render/RenderManager.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimControl.h>
#include <maya/MArgDatabase.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MGlobal.h>
#include <maya/MRenderUtil.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using Mode = RenderManager::RenderMode;
using Size = RenderManager::Size;

/// What the caller asks for. A side that is not above 0 is left to the render settings.
struct Wish {
    Size size;
    MString camera;
};

bool isCurrentRenderer()
{
    MString renderer;
    return runMel("getAttr defaultRenderGlobals.currentRenderer", renderer) && renderer == "VantorRender";
}

Mode::Mode chooseMode(const MArgDatabase& args)
{
    if (isBatchMode())
        return Mode::Batch;
    if (args.isFlagSet("-ipr"))
        return Mode::Ipr;
    // Maya's render UI sets it for the time of a sequence render.
    int isSequence = 0;
    runMel("optionVar -ex \"OverrideFileOutputDirectory\"", isSequence);
    return isSequence ? Mode::Sequence : Mode::Frame;
}

bool readIprArguments(const MArgDatabase& args, Wish& wish)
{
    return args.getFlagArgument("-ipr", 1, wish.size.width) && args.getFlagArgument("-ipr", 2, wish.size.height) &&
           args.getFlagArgument("-ipr", 3, wish.camera) && wish.camera.length() > 0;
}

/// Maya passes width, height, camera and options for a sequence, and otherwise two switches before the camera.
bool readProcedureArguments(const MArgDatabase& args, bool isSequence, Wish& wish)
{
    bool shadows = false, glow = false;
    const bool isComplete = args.getCommandArgument(isSequence ? 2 : 4, wish.camera) &&
                            args.getCommandArgument(0, wish.size.width) &&
                            args.getCommandArgument(1, wish.size.height) &&
                            (isSequence || (args.getCommandArgument(2, shadows) && args.getCommandArgument(3, glow)));
    if (!isComplete)
        wish.size = {};
    return isComplete;
}

Wish readWish(const MArgDatabase& args, Mode::Mode mode)
{
    Wish wish;
    if (!(args.isFlagSet("-ipr") ? readIprArguments(args, wish)
                                 : readProcedureArguments(args, mode == Mode::Sequence, wish)))
        args.getFlagArgument("-nc", 0, wish.camera);
    return wish;
}

MStatus findRenderLayer(const MArgDatabase& args, MObject& layer)
{
    MStatus status;
    MString name;
    if (args.getFlagArgument("-l", 0, name)) {
        layer = MFnRenderLayer::findLayerByName(name, &status);
        checked(status, "Vantor: Error getting " + inQuotes(name) + " render-layer: ");
    } else {
        layer = MFnRenderLayer::currentLayer(&status);
        checked(status, "Vantor: Error getting current render-layer: ");
    }
    return status;
}

Size cameraPanelSize(const MString& camera, Size fallback)
{
    const MString script =
        camera.length() > 0
            ? "   string\t$panel = `getCameraPanel(" + melQuote(camera) + ")`;   getTestResolution($panel);"
            : "   string\t$camera = `getCurrentCamera`;   string\t$panel = `getCameraPanel($camera)`;"
              "   getTestResolution($panel);";
    MIntArray size;
    const bool isKnown = MGlobal::executeCommand(script, size) && size.length() >= 2 && size[0] > 0 && size[1] > 0;
    return isKnown ? Size{size[0], size[1]} : fallback;
}

/// The Render View's test resolution is a percentage, or 0 for the size of the camera's panel.
Size atTestResolution(Size size, const MString& camera)
{
    int percent = 100;
    // A batch session has no such procedure.
    if (!melProcedureExists("vantorGetRenderViewRes") || !runMel("vantorGetRenderViewRes();", percent) || percent < 0)
        return size;
    if (percent == 0)
        return cameraPanelSize(camera, size);
    return {percent * size.width / 100, percent * size.height / 100};
}

Size chooseSize(const Wish& wish)
{
    const auto side = [](int wanted, const char* attribute, int fallback) {
        if (wanted > 0)
            return wanted;
        const MPlug plug = TranslatorBase::m_RenderResolutionSettings.findPlug(attribute);
        return plug.isNull() ? fallback : plug.asInt();
    };
    const Size size{side(wish.size.width, "width", 640), side(wish.size.height, "height", 480)};
    const bool isGiven = wish.size.width > 0 && wish.size.height > 0;
    return isGiven || isBatchMode() ? size : atTestResolution(size, wish.camera);
}

bool startSequence(const MObject& layer, const MObjectArray& cameras, Size size, bool toRenderView)
{
    const MFnDependencyNode& globals = TranslatorBase::m_RenderGlobalsSettings;
    const MPlug animation = globals.findPlug("animation");
    const auto rangeEnd = [&](const char* attribute) {
        if (animation.isNull() || !animation.asBool())
            return MAnimControl::currentTime();
        const MPlug plug = globals.findPlug(attribute);
        return plug.isNull() ? MTime(1.0, MTime::uiUnit()) : plug.asMTime();
    };

    MRenderUtil::sendRenderProgressInfo("", 0);
    return RenderManager::renderFramesSequence(layer, cameras, rangeEnd("startFrame"), rangeEnd("endFrame"), size.width,
                                               size.height, toRenderView);
}

/// How many of the user's unit of time a number counts, as in "hours" or "frames at film".
MString timeUnitCount()
{
    switch (MTime::uiUnit()) {
    case MTime::kHours: return "hours";
    case MTime::kMinutes: return "minutes";
    case MTime::kSeconds: return "seconds";
    case MTime::kMilliseconds: return "milliseconds";
    default: break;
    }
    MString name;
    runMel("currentUnit -q -time", name);
    return "frames at " + name;
}

/// The frame of -f, or else Maya's current time; a frame below 0 is none. Maya's time clamps a frame beyond those it
/// can hold to the farthest that it holds, and takes one that is not a number as 0, which would render another frame:
/// either is refused, with the error told.
std::optional<MTime> chooseTime(const MArgDatabase& args, Mode::Mode mode)
{
    double frame = -1;
    if (mode == Mode::Frame)
        args.getFlagArgument("-f", 0, frame);
    if (std::isnan(frame)) {
        reportError("Vantor: frame " + decimalName(frame) + " is not a number, so nothing is rendered");
        return std::nullopt;
    }
    if (!(frame >= 0))
        return MAnimControl::currentTime();
    const MTime::Unit unit = MTime::uiUnit();
    const double farthest = MTime(std::numeric_limits<double>::max(), unit).as(unit);
    if (frame <= farthest)
        return MTime(frame, unit);
    // Written with every digit that tells it from the limit, which a frame's name of ten digits may round it to.
    reportError("Vantor: frame " + decimalName(frame) + " lies beyond the times that can be held, \u00B1" +
                decimalName(farthest) + " " + timeUnitCount() + ", so nothing is rendered");
    return std::nullopt;
}

} // namespace

MStatus CommandRender::parseAndStartRender(const MArgDatabase& args)
{
    if (!isCurrentRenderer())
        return reportError("VantorRender is not the current renderer!");
    if (RenderManager::isRendering() && RenderManager::isPaused())
        return MS::kSuccess;
    const Mode::Mode mode = chooseMode(args);
    if (mode == Mode::Ipr && RenderManager::isIprActive())
        return MS::kSuccess;
    if (mode != Mode::Batch && args.isFlagSet("-ipd"))
        return RenderManager::isRendering() && TranslatorBase::setSceneDirty(false) ? MS::kSuccess : MS::kFailure;

    const bool isSequence = mode == Mode::Sequence || mode == Mode::Batch;
    const std::optional<MTime> time = isSequence ? std::nullopt : chooseTime(args, mode);
    if (!isSequence && !time)
        return MS::kFailure;

    MObject layer;
    if (!findRenderLayer(args, layer))
        return MS::kFailure;
    const Wish wish = readWish(args, mode);
    const Size size = chooseSize(wish);
    NodeVantorSettings::printUsedGPUs(mode == Mode::Batch);

    if (!isSequence && wish.camera.length() == 0)
        reportWarning("Vantor: No camera specified to render. Will try the first available in current layer.");
    const MObjectArray cameras = collectCamsToRender(wish.camera, layer);
    if (cameras.length() == 0)
        return MS::kFailure;

    const bool started = isSequence
                             ? startSequence(layer, cameras, size, mode == Mode::Sequence)
                             : RenderManager::startFrameRender(layer, cameras[0], *time, size.width, size.height, mode);
    return started && (mode == Mode::Ipr || RenderManager::waitForBatchRenderFinishes()) ? MS::kSuccess : MS::kFailure;
}

// The render target, the small nodes that say what it renders, and the engine-wide settings.
#include "Rows.h"

#include <vantor/ApiInfo.h>

namespace engine::types {

namespace {

Pins renderTargetPins()
{
    // linkPin has no parameter for a default node, so this pin is built apart and completed before
    // it joins the list. It is the one pin here that names a node type to start with.
    PinSpec film = linkPin(Pin::FilmSettings, "filmSettings", PinType::FilmSettings);
    film.defaultNode = Type::FilmSettings;
    return {
        linkPin(Pin::Camera, "camera", PinType::Camera),
        linkPin(Pin::Environment, "environment", PinType::Environment),
        linkPin(Pin::VisibleEnvironment, "visibleEnvironment", PinType::Environment),
        linkPin(Pin::Mesh, "mesh", PinType::Geometry),
        film,
        linkPin(Pin::AnimationSettings, "animationSettings", PinType::AnimationSettings),
        linkPin(Pin::Kernel, "kernel", PinType::Kernel),
        linkPin(Pin::RenderLayer, "renderLayer", PinType::RenderLayer),
        linkPin(Pin::RenderPasses, "renderPasses", PinType::RenderPasses),
        linkPin(Pin::Imager, "imager", PinType::Imager),
        linkPin(Pin::PostProcessor, "postProcessor", PinType::PostProcessor),
    };
}

Pins filmSettingsPins()
{
    // The crop size starts at a constant of its own on both axes instead of at 640 by 480, so its
    // default does not repeat that of the resolution.
    return {
        int2Pin(Pin::Resolution, "resolution", 640, 480),
        int2Pin(Pin::CropOffset, "cropOffset", 0, 0),
        int2Pin(Pin::CropSize, "cropSize", uncroppedSize, uncroppedSize),
    };
}

/// The shutter time is a fraction of a frame, and the subframe a fraction of the shutter time.
Pins animationPins()
{
    // With the defaults, the subframe from 0 to 1 covers the whole shutter time of 0.2 frames. A
    // subframe from 0.25 to 0.5 would cover 0.05 to 0.1 frames of it. The labels are counted from
    // Before and must keep the order of the enumerators.
    return {
        enumPin(Pin::ShutterAlignment, "shutterAlignment",
                counted(ShutterAlignment::Before, {"Before", "Symmetric", "After"}), ShutterAlignment::After),
        floatPin(Pin::ShutterTime, "shutterTime", 0.2),
        floatPin(Pin::SubframeStart, "subframeStart", 0),
        floatPin(Pin::SubframeEnd, "subframeEnd", 1),
    };
}

Pins renderLayerPins()
{
    return {
        boolPin(Pin::Enabled, "enabled", true),
        intPin(Pin::LayerId, "layerId", 1),
        boolPin(Pin::Invert, "invert", false),
        enumPin(Pin::Mode, "mode",
                counted(0, {"Normal", "Hide inactive layers", "Only side effects", "Hide from camera"}), 0),
    };
}

// Joins fixed options, the info channel rows and one switch for each pass that has a pin. The
// switches come from the engine's own pass table, so a pass added there with a pin gets its row
// without a change here.
Pins renderPassesPins()
{
    const Pins options{
        boolPin(Pin::RawPasses, "raw", false),
        boolPin(Pin::IncludeEnvironment, "includeEnvironment", false),
        intPin(Pin::CryptomatteBins, "cryptomatteBins", 6),
        intPin(Pin::CryptomatteSeedFactor, "cryptomatteSeedFactor", 6),
        intPin(Pin::InfoMaxSamples, "infoMaxSamples", 128),
    };
    Pins switches;
    // The table is sorted by ascending pass id, so the switches come out in that order too.
    for (const ApiRenderPassInfo& pass : ApiInfo::renderPasses()) {
        // Passes without a switch hold an empty optional, which must not be dereferenced. The pin
        // name is the pass name with "pass" in front, and every switch starts off.
        if (pass.pin)
            switches.push_back(boolPin(*pass.pin, (std::string("pass") + pass.name).c_str(), false));
    }
    return join({options, infoChannelPins(), switches});
}

} // namespace

// The settings nodes output the same pin types that renderTargetPins accepts, which is how they
// attach to a render target. The last two nodes have no pins and no output type, so nothing can
// link to them and their state is held in attributes alone.
Nodes targetNodes()
{
    const Attributes preferences{
        textAttribute(Attr::LocalDbPath, "localDbPath"),
        attribute(Attr::RtxAcceleration, "rtxAcceleration", AttrType::Bool),
    };
    const Attributes project{attribute(Attr::SubsamplingMode, "subsamplingMode", AttrType::Int, {1})};
    return {
        {Type::RenderTarget, "RenderTarget", PinType::RenderTarget, renderTargetPins()},
        {Type::FilmSettings, "FilmSettings", PinType::FilmSettings, filmSettingsPins()},
        {Type::AnimationSettings, "AnimationSettings", PinType::AnimationSettings, animationPins()},
        {Type::RenderLayer, "RenderLayer", PinType::RenderLayer, renderLayerPins()},
        {Type::RenderPasses, "RenderPasses", PinType::RenderPasses, renderPassesPins()},
        {Type::ApplicationPreferences, "ApplicationPreferences", PinType::None, {}, preferences},
        {Type::ProjectSettings, "ProjectSettings", PinType::None, {}, project},
    };
}

} // namespace engine::types

// Brings a scene that has just been opened up to date. The settings node stores the versions of the engine and of the
// plug-in that saved it; a scene from before these stamps reads -1 for both.
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"
#include "translators/versions/ConversionSteps.h"

#include <optional>

namespace {

using namespace Conversion;
using Settings = NodeVantorSettings;

struct Versions {
    int engine = -1, plugin = -1;
};

/// Which scenes take a step.
struct Scope {
    bool includes(const Versions& scene) const
    {
        if (engineBelow) // an unknown engine counts as a new one
            return scene.engine >= 0 && scene.engine < *engineBelow;
        return !pluginBelow || (scene.plugin < *pluginBelow && scene.plugin != except);
    }

    std::optional<int> engineBelow{}, pluginBelow{}, except{};
};

constexpr Scope kEveryScene;
constexpr Scope kBeforePipelineNodes{.pluginBelow = 0xC0000};

struct Step {
    Scope scope;
    /// False ends the conversion, and leaves the stamps as they are.
    bool (*run)();
};

template <void (*convert)()>
bool step()
{
    convert();
    return true;
}

/// In the order in which they run: a step may work on what an earlier one has made. A new step goes at the end.
constexpr Step kSteps[] = {
    {{.engineBelow = 2150000}, step<foldFStopAndIsoIntoExposure>},
    {{.engineBelow = 2160000}, step<rescaleEnvironmentPower>},
    {{.engineBelow = 2220000}, step<renumberStereoModes>},
    {{.engineBelow = 3040300}, step<turnSmoothSwitchIntoInterpolation>},
    {{.engineBelow = 3040300}, step<moveClipDepthToNearClipPlane>},

    {{.pluginBelow = 0x9001F, .except = 9}, step<addFirstRampStop>},
    {{.pluginBelow = 0x90021}, step<turnLensShiftIntoFilmOffset>},
    {kBeforePipelineNodes, step<deriveAnimationModeFromGeometryType>},
    {kBeforePipelineNodes, step<moveKernelIntoNode>},
    {kBeforePipelineNodes, step<moveRenderLayerIntoNode>},
    {kBeforePipelineNodes, step<movePassesIntoNode>},
    {kBeforePipelineNodes, step<turnShutterTimeIntoPercent>},
    {kBeforePipelineNodes, step<moveCameraEffectsIntoNodes>},
    {kBeforePipelineNodes, step<turnSkyColorsIntoTextures>},
    {kBeforePipelineNodes, step<connectEnvironments>},
    {kBeforePipelineNodes, step<replaceRetiredImageFormats>},
    {{.pluginBelow = 0xD0000}, step<turnModelSwitchIntoDaylightModel>},
    {{.pluginBelow = 0xE0000}, step<keepOldVolumeBehaviour>},
    {kEveryScene, step<makeEnvironmentNamesUnique>},
    {{.pluginBelow = 0xF0000}, step<moveEdgeRoundingIntoNodes>},
    {{.pluginBelow = 0x100001}, step<keepSettingsInScene>},
    {{.pluginBelow = 0x110004}, moveDisplacementSlotsIntoList},
    {{.pluginBelow = 0x11000D}, step<turnLightOpacityIntoTexture>},
};

} // namespace

bool TranslatorBase::doVersionConversion()
{
    if (Settings::m_SettingsObject.isNull())
        Settings::createVantorSettings();
    MPlug engineStamp(Settings::m_SettingsObject, Settings::m_VantorVersion);
    MPlug pluginStamp(Settings::m_SettingsObject, Settings::m_PluginVersion);
    Versions scene;
    if (!pluginStamp.getValue(scene.plugin))
        return false;
    engineStamp.getValue(scene.engine);

    for (const auto& [scope, run] : kSteps) {
        if (scope.includes(scene) && !run())
            return false;
    }
    return pluginStamp.setInt(Settings::m_iCurrentPluginVersion) &&
           engineStamp.setInt(Settings::m_iCurrentVantorVersion);
}

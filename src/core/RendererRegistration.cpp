/*
 * Generates the MEL that describes the renderer to Maya, and loads the scripts, viewer and
 * viewport override that make up the interface. The renderer part runs in both modes, with a
 * shorter script in batch mode, while the interface part returns at once there. Most of the
 * interface comes from embedded scripts run in a fixed order; the GPU tab follows them, because
 * its text is put together from the devices the engine reports. The first failing step ends the
 * registration, and its status goes back to the caller.
 */
#include "core/RendererRegistration.h"

#include "core/GpuRows.h"
#include "core/IconFiles.h"
#include "core/Mel.h"
#include "core/Plugin.h"
#include "core/Report.h"
#include "core/Resources.h"
#include "render/VantorMatViewer.h"
#include "render/ViewportRenderOverride.h"

#include <maya/MFnPlugin.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* materialViewerName = "Vantor Viewer";

// Returns the definition of one global procedure; running this text only defines it, and the
// renderer comes into being when the procedure is called. The literals join without line breaks,
// so each MEL statement needs its semicolon and each flag its leading space.
MString rendererProcedure()
{
    const bool interactive = !isBatchMode();
    MString script = "global proc registerVantorRenderer() {"
                     "string $sCurBitmapsDir = `internalVar -userBitmapsDir`;"
                     "renderer -rendererUIName \"Vantor\""
                     " -renderProcedure vantor"
                     " -logoImageName ($sCurBitmapsDir + \"vntLogo12.png\")"
                     " -iprRenderProcedure  \"vantor -ipr\""
                     " -iprOptionsProcedure  \"vantor -ddd\""
                     " -isRunningIprProcedure  \"vantor -qir\""
                     " -startIprRenderProcedure  \"vantor -ipr\""
                     " -stopIprRenderProcedure  \"vantor -ie\""
                     " -refreshIprRenderProcedure \"vantor -ipd\""
                     " -pauseIprRenderProcedure \"vantor -ipp\""
                     " -changeIprRegionProcedure \"vantor -ddd\""
                     " -batchRenderProcedure \"vantor -cmd\""
                     " -cancelBatchRenderProcedure \"batchRender\""
                     " -showBatchRenderProcedure \"batchRender -showImage true\"";
    // The renderer command is still open here. An optional flag has to be added before the next
    // append, which ends the command with the renderer's name and a semicolon.
    if (interactive)
        script += " -renderSequenceProcedure \"vantor\"";
    script += " -commandRenderProcedure \"vantor -cmd\" VantorRender;";
    if (interactive) {
        // These edit VantorRender, so they must follow the command that creates it. Each names a
        // tab's label, then the procedure that builds it and the one that updates it.
        script +=
            "renderer -edit -addGlobalsTab \"Common\" createVantorCommonGlobalsTab updateVantorCommonGlobalsTab VantorRender;"
            "renderer -edit -addGlobalsTab \"Vantor\" vantorGlobalsTabCreate vantorGlobalsTabUpdate VantorRender;"
            "renderer -edit -addGlobalsTab \"GPU Devices\" vantorGPUTabCreate vantorGPUTabUpdate VantorRender;";
    }
    return script + "}";
}

// Lists the devices in engine order, so that a device's position in the vector is its engine
// index, which the peer pairs refer to.
std::vector<GpuDevice> engineDevices()
{
    using Vantor::ApiRenderEngine;
    std::vector<GpuDevice> devices;
    for (unsigned index = 0; index < ApiRenderEngine::getDeviceCount(); ++index)
        devices.push_back({ApiRenderEngine::getDeviceName(index), ApiRenderEngine::getDeviceComputeModel(index)});
    if (devices.empty())
        return devices;

    // A device keeps the first peer listed for it: pairs (0, 1) and (0, 2) leave device 0 with
    // peer 1. Only the first member of a pair gets an entry, so device 1 has none unless a pair
    // starts with 1. A pair that starts beyond the list is skipped.
    for (const auto& [first, second] : ApiRenderEngine::getAvailablePeerToPeerPairs()) {
        if (first < devices.size() && !devices[first].peer)
            devices[first].peer = second;
    }
    return devices;
}

// The first file ends inside the procedure that makes the "GPU Devices" tab, and the second closes it.
MString gpuTabScript()
{
    // The three pieces must run as one script, since the first alone is an unfinished procedure.
    // Passing data() as a C string relies on the NUL that follows each embedded file.
    return resourceText("GlobalSettingsTabs1.mel").data() + gpuRowsScript(engineDevices()) +
           resourceText("GlobalSettingsTabs2.mel").data();
}

// Scripts that share one message when any of them fails. The groups run from top to bottom, and so
// do the names within each.
struct Scripts {
    const char* failureMessage;
    std::vector<const char*> names;
};

constexpr const char* libraryError = "Error registering Vantor functionality: ";
constexpr const char* settingsWindowError = "Error register Vantor settings window: ";

// In the order in which they run. All the others call what the first defines.
std::vector<Scripts> interfaceScripts()
{
    return {
        {libraryError,
         {"VantorFunctions.mel", "NodeCategories.mel", "EditorRows.mel", "ValueRows.mel", "PinRows.mel", "FileRows.mel",
          "OslRows.mel", "ButtonRows.mel", "ListEditors.mel", "PipelineMenus.mel", "FileBrowsers.mel",
          "FileCommands.mel", "RenderStateDialogs.mel", "Shelf.mel", "MainMenu.mel", "SpreadSheet.mel"}},

        {"Error registering Vantor Ramp UI: ", {"AEaddVntRampControl.mel"}},

        {libraryError, {"saveAttrPreset.mel"}},
        {settingsWindowError, {"SettingControls.mel", "CommonTab.mel", "VantorTab.mel", "ViewportOptionBox.mel"}},
    };
}

} // namespace

MStatus registerVantorRenderer()
{
    // The procedure must be defined before registerUI() hands its name to Maya. It is given for
    // both the interactive and the batch start, as the script text already differs by mode; the
    // empty strings mean that nothing runs on removal.
    MStatus status = runMel(rendererProcedure());
    if (status)
        status = g_pPlugin->registerUI("registerVantorRenderer", "", "registerVantorRenderer", "");
    checked(status, "Error registering Vantor renderer: ");
    return status;
}

MStatus registerVantorUI()
{
    if (isBatchMode())
        return MS::kSuccess;

    if (const MStatus status = g_pPlugin->registerRenderer(materialViewerName, VantorMatViewer::creator); !status)
        return reportError("Error registering Vantor material viewer: ", status);

    storeResourcesToFiles();
    for (const Scripts& scripts : interfaceScripts()) {
        for (const char* name : scripts.names) {
            if (const MStatus status = runResourceScript(name); !status)
                return reportError(scripts.failureMessage, status);
        }
    }
    // Kept out of interfaceScripts() because its text depends on the devices found at run time.
    if (const MStatus status = runMel(gpuTabScript()); !status)
        return reportError(settingsWindowError, status);

    return ViewportRenderOverride::init() ? MS::kSuccess : MS::kFailure;
}

MStatus unregisterVantorUI()
{
    if (isBatchMode())
        return MS::kSuccess;
    g_pPlugin->deregisterRenderer(materialViewerName);
    // The override is taken down whatever deregisterRenderer() returned, and only its result
    // decides the status.
    return ViewportRenderOverride::uninit() ? MS::kSuccess : MS::kFailure;
}

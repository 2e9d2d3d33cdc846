// Loads a render layer into the engine, one kind of object after the other.
#include "core/Report.h"
#include "core/Scoped.h"
#include "render/RenderManager.h"
#include "translators/base/EngineTree.h"
#include "translators/base/HierarchyChanges.h"
#include "translators/base/MovingTimePass.h"
#include "translators/base/PassObjects.h"
#include "translators/base/SampleReading.h"
#include "translators/base/TranslatorKinds.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MFileIO.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MObjectHandle.h>
#include <vantor/ApiNode.h>

#include <algorithm>

using namespace Vantor;

namespace {

const SettingsValues& settings = NodeVantorSettings::m_Settings;

// Collects the paths before anything is translated, which gives the progress bar its length. With
// no paths the function returns before a bar is opened. An interruption counts as failure, so the
// caller marks the scene dirty.
bool translateOneByOne(TranslatorBase* prototype, const TranslationPass& pass)
{
    std::vector<MDagPath> paths;
    if (!PassObjects::collect(pass, paths))
        return false;
    if (paths.empty())
        return true;

    Progress progress(pass.typeName);
    progress.beginStage("...", paths.size());
    for (const MDagPath& path : paths) {
        if (progress.isInterrupted())
            return false;
        // Without render setup, transforms are admitted without the layer test; other objects are
        // always tested.
        const bool testLayer = settings.renderSetupEnabled || !path.node().hasFn(MFn::kTransform);
        if (PassObjects::admit(pass, path, testLayer) && !PassObjects::translate(prototype, path.node()))
            return false;
        progress.advance();
    }
    return true;
}

// A pass may lack a prototype only if it names a type id. Such a pass can run object by object but
// not with moving time.
bool runPass(const TranslationPass& pass)
{
    const std::unique_ptr<TranslatorBase> prototype = pass.createPrototype ? pass.createPrototype() : nullptr;
    if (!prototype && pass.typeId == 0)
        return reportError("Vantor: Error creating scene translator");
    if (TranslatorBase::m_LoadedRenderLayer.isNull())
        return reportError("Vantor: No render layer to translate");

    using enum TranslationPassMode;
    const bool isWarped = TranslatorBase::m_bTimeWarpEnabled;
    // MovingTimeIfWarped is resolved here to MovingTime or PerObject, so the code below never
    // meets it.
    const TranslationPassMode mode = pass.mode != MovingTimeIfWarped ? pass.mode : isWarped ? MovingTime : PerObject;
    if (mode == PerObject)
        return translateOneByOne(prototype.get(), pass);
    if (!prototype || !MovingTimePass::translateAnimationIdiots(*prototype, pass))
        return false;
    // A pure moving-time pass ends here, and so does a kind whose prototype says that it needs
    // moving time. For the rest, the objects are now translated one by one.
    return mode == MovingTime || prototype->isObjectAnimationIdiot() || translateOneByOne(prototype.get(), pass);
}

// The counter restarts with each pass. After translateCameras it therefore tells how many cameras
// were translated, which switchToCamera relies on.
bool translateObjects(const TranslationPass& pass)
{
    TranslatorBase::m_uiObjectsTranslated = 0;
    if (runPass(pass))
        return true;
    // Objects have lost their dirty flags without having been compiled.
    TranslatorBase::m_bSceneIsDirty = true;
    return false;
}

bool translateCameras()
{
    for (const TranslatorKind& kind : translatorKinds()) {
        if (kind.pass.type == MFn::kCamera)
            return translateObjects(kind.pass);
    }
    return true;
}

// Stops at the first pass that fails. The locator passes come after the kinds in the table.
bool translateAllButCameras()
{
    for (const TranslatorKind& kind : translatorKinds()) {
        if (kind.pass.type != MFn::kCamera && !translateObjects(kind.pass))
            return false;
    }
    return std::ranges::all_of(locatorPasses(), translateObjects);
}

// The layer is recorded only once the target is attached. After a failure the old layer still
// stands, so the next attempt counts as a change again and empties the main group again.
bool switchToLayer(const MObject& layer)
{
    const bool changed = layer != TranslatorBase::m_LoadedRenderLayer;
    // The main group is emptied even if there turns out to be no target.
    TranslatorBase::m_bSceneIsDirty |= changed;
    if (!TranslatorBase::attachRenderTarget(changed))
        return reportError("Vantor: Error getting Vantor render target data");
    TranslatorBase::m_LoadedRenderLayer = layer;
    return true;
}

bool switchToCamera(const MObject& camera)
{
    // Has to be set before the cameras are translated, because connectToParentTransforms compares
    // each camera with m_Camera to decide which one feeds the render target.
    const MObject previous = std::exchange(TranslatorBase::m_Camera, camera);
    const bool changed = previous != camera;
    if (!translateCameras())
        return false;
    // The pass has left the camera alone if it was clean.
    TranslatorBase::connectToParentTransforms(TranslatorBase::getVntNode(camera), camera);
    if (changed)
        EngineTree::pushChange();

    // Camera-mapped images follow the render camera: again when it was translated, or when another took its place.
    if (TranslatorBase::m_uiObjectsTranslated != 0 || (changed && !previous.isNull()))
        TranslatorCamera::refreshCamMappedImageTextures();
    NodeVantorSettings::refreshTargetOuput(changed);
    return true;
}

} // namespace

// Checks its input, switches layer and camera, and then runs the other passes. The cameras come
// first. Both objects are passed by value for a reason: callers pass m_LoadedRenderLayer and
// m_Camera, and deleteAllVantorNodes sets those to null.
bool TranslatorBase::loadScene(MObject renderLayer, MObject camera, bool selectedOnly)
{
    m_bExportSelectedOnly = selectedOnly && !m_bMayaBatchMode;
    if (m_bExportSelectedOnly) {
        // Starts from an empty engine scene, so nothing translated earlier outside the selection
        // can remain. The snapshot is taken once, and later changes of the selection don't affect
        // this load.
        deleteAllVantorNodes();
        snapshotSelectedObjects();
    } else {
        clearSelectionSnapshot();
    }

    if (renderLayer.isNull())
        return reportError("Vantor: No render-layer for translation");
    if (camera.isNull())
        return reportError("Vantor: No camera for translation");
    if (NodeVantorSettings::m_SettingsObject.isNull())
        return reportError("Vantor: Error: no Vantor global settings found");

    checkTimeWarpEnabled();
    const MString layerName = MFnDependencyNode(renderLayer).name();
    if (settings.verbose)
        reportInfo("Collecting data for layer " + inQuotes(layerName) + "...");

    // Edits made while Maya stood away from the loaded frame have left no marks.
    m_bSceneIsDirty |= isOffFrame();
    HierarchyChanges::markPending();
    const EngineTree::Batch batch;
    if (!switchToLayer(renderLayer))
        return false;
    EngineTree::requestMainGroup()->setName(layerName.asChar());
    if (!switchToCamera(camera) || !translateAllButCameras())
        return false;

    if (settings.verbose)
        reportInfo("Vantor: layer " + inQuotes(layerName) + " is translated.");
    // Reached only after every pass has succeeded. A failed pass returns earlier and leaves the
    // flag set.
    m_bSceneIsDirty = false;
    // The scene now stands at the current time, so a time change still waiting for idle has nothing left to reload,
    // and edits from here on must reach the render.
    NodeVantorSettings::settleTimeChange();
    return true;
}

bool TranslatorBase::loadScene(MObject renderLayer, MObject camera, const MTime& time, bool selectedOnly)
{
    {
        // Moving Maya's time would otherwise be taken for a time change by the user. The inner
        // block ends the flag's life before the load starts.
        const ScopedFlag ignoreTime(NodeVantorSettings::m_cIgnoreTimeChangedCallback);
        if (NodeVantorSettings::mainInstance())
            NodeVantorSettings::setFramesSpanToLoad(time, false);
        if (!moveTimeTo(time))
            return false;
    }
    // The render's frame is moved only after the load has succeeded.
    return loadScene(renderLayer, camera, selectedOnly) &&
           RenderManager::setCurrentFrame(time.as(MTime::uiUnit()), true);
}

bool TranslatorBase::loadScene(MObject camera)
{
    // No callback tells of a deleted layer.
    return MObjectHandle(m_LoadedRenderLayer).isValid() &&
           loadScene(m_LoadedRenderLayer, camera, settings.renderSelectedOnly);
}

// With no camera loaded this just returns false, whereas the full load would report an error.
bool TranslatorBase::loadScene()
{
    return !m_Camera.isNull() && loadScene(m_Camera);
}

// Brings the current layer's cameras up to date and nothing else. It doesn't clear
// m_bSceneIsDirty, and sets it if the layer has changed, so the other objects still count as not
// loaded.
bool TranslatorBase::loadCameras()
{
    // At any other time the settings node refuses to build the render target, which is no error.
    if (!RenderManager::isRendering() && !MFileIO::isOpeningFile() && !MFileIO::isReadingFile())
        return false;
    const MObject layer = MFnRenderLayer::currentLayer();
    const EngineTree::Batch batch;
    return !layer.isNull() && switchToLayer(layer) && translateCameras();
}

ApiNode* TranslatorBase::attachRenderTarget(bool emptyMainGroup)
{
    ApiNode* placement = requestMainPlacement(emptyMainGroup);
    ApiNode* target = placement ? NodeVantorBase::getOutNode(NodeVantorSettings::mainInstance()) : nullptr;
    // Connects only if the placement isn't there yet, so an unchanged target isn't touched.
    if (target && target->inputNode(Pin::Mesh) != placement)
        target->connectTo(Pin::Mesh, placement);
    return target;
}

bool TranslatorBase::checkTimeWarpEnabled()
{
    return m_bTimeWarpEnabled = true;
}

// With the layer null, the next switchToLayer sees a change and empties the main group.
void TranslatorBase::forgetLoadedScene()
{
    m_LoadedRenderLayer = m_Camera = MObject::kNullObj;
    m_bSceneIsDirty = true;
}

/*
 * Renders the scene of Maya's material viewer with the one engine that render sessions use too.
 * Maya opens an update with beginSceneUpdate, which takes the engine, then describes the scene
 * piece by piece, and endSceneUpdate sets the render going. Images arrive in imageReadyCallback,
 * and show passes them on to Maya. A finished render posts a task that gives the engine back, so
 * that an interrupted session can go on. The image size and the scene flag are shared with the
 * callback and guarded by m_BufferLock.
 */
#include "render/VantorMatViewer.h"

#include "core/Plugin.h"
#include "core/Scoped.h"
#include "nodes/base/Plugs.h"
#include "render/RenderBuffer.h"
#include "render/RenderManager.h"

#include <maya/MMatrix.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiRenderEngine.h>

using namespace Vantor;

VantorMatViewer::~VantorMatViewer()
{
    // If a session has taken the engine meanwhile, giving it back would clear that session's
    // target and callback.
    if (holdsEngine())
        giveEngineBack();
}

MStatus VantorMatViewer::startAsync(const JobParams&)
{
    // Rendering begins only with endSceneUpdate.
    m_bRunning = true;
    return MS::kSuccess;
}

MStatus VantorMatViewer::stopAsync()
{
    giveEngineBack();
    m_bRunning = false;
    return MS::kSuccess;
}

// A render session that starts takes the engine without asking.
bool VantorMatViewer::holdsEngine() const
{
    const ApiNode* target = ApiRenderEngine::getRenderTargetNode();
    // The flag alone can be out of date, so the target is compared too. No target still counts as
    // held, which is the state between beginSceneUpdate and endSceneUpdate.
    return m_bTookEngine && (!target || target == m_Scene.target());
}

// The callback changes while nothing renders, or one side could get the other's image, and the session miss its last.
void VantorMatViewer::giveEngineBack()
{
    ApiRenderEngine::setRenderTargetNode(nullptr);
    ApiRenderEngine::setOnNewImageCallback(nullptr, nullptr);
    // A task that is still waiting would give the engine back a second time.
    m_HandBack.cancel();
    m_bTookEngine = false;
    if (RenderManager::isRendering() && !isBatchMode()) {
        RenderManager::startImageCallback();
        RenderManager::setRenderTarget(nullptr);
    }
}

MStatus VantorMatViewer::beginSceneUpdate()
{
    // Fails before the engine is touched, so a running session is not disturbed.
    if (!m_Scene.newScene())
        return MS::kFailure;
    {
        const ScopedLock lock(m_BufferLock);
        m_bHasScene = true;
    }

    ApiRenderEngine::setRenderTargetNode(nullptr);
    // Asks for float images, the kind whose pixels show copies.
    ApiRenderEngine::setAsyncTonemapType(Tonemap::Hdr);
    if (!isBatchMode())
        ApiRenderEngine::setOnNewImageCallback(imageReadyCallback, this);
    // A task left from the previous scene must not give the engine away during this one.
    m_HandBack.cancel();
    m_bTookEngine = true;

    const MPlug scale(NodeVantorSettings::requireSettingsObject(), NodeVantorSettings::m_ScaleFactor);
    // A scale of 1 is the fallback.
    m_dSceneScale = Plugs::valueOr(scale, 1.0);
    m_Scene.beginUpdate();
    return MS::kSuccess;
}

// Maya tells only later which swatch object it is, and so whether it has been converted before.
MStatus VantorMatViewer::translateMesh(const MUuid& id, const MObject& node)
{
    m_MeshId = id;
    m_MeshObject = node;
    m_Scene.forgetCurrentMesh();
    return MS::kSuccess;
}

MStatus VantorMatViewer::setProperty(const MUuid&, const MString& name, int value)
{
    // The handle is checked because the node may have been deleted since translateMesh.
    if (name == "swatchObjectId" && m_MeshObject.isValid())
        m_Scene.compileMesh(m_MeshObject.object(), value);
    return MS::kSuccess;
}

MStatus VantorMatViewer::setProperty(const MUuid&, const MString&, const MString& value)
{
    // The name is not looked at: any text property is taken as the environment image. It is used
    // in endSceneUpdate.
    m_sEnvironmentImage = value;
    return MS::kSuccess;
}

MStatus VantorMatViewer::translateLightSource(const MUuid& id, const MObject& node)
{
    m_Scene.compileLight(node, id);
    return MS::kSuccess;
}

MStatus VantorMatViewer::translateCamera(const MUuid& id, const MObject& node)
{
    // Lets translateTransform recognise the camera, so the camera has to be translated before its
    // transform. The same goes for the mesh.
    m_CameraId = id;
    return m_Scene.compileCamera(node, m_uiWidth, m_uiHeight) ? MS::kSuccess : MS::kFailure;
}

MStatus VantorMatViewer::translateTransform(const MUuid&, const MUuid& childId, const MMatrix& matrix)
{
    MMatrix scaled = matrix;
    for (unsigned element = 0; element < 16; ++element)
        scaled[element / 4][element % 4] *= m_dSceneScale;
    if (childId == m_CameraId)
        return m_Scene.placeCamera(scaled) ? MS::kSuccess : MS::kFailure;
    // Whatever is neither camera nor mesh is taken for a light.
    if (childId == m_MeshId)
        m_Scene.placeMesh(scaled);
    else
        m_Scene.placeLight(childId, scaled);
    return MS::kSuccess;
}

MStatus VantorMatViewer::translateShader(const MUuid&, const MObject& node)
{
    m_Scene.setMaterial(node);
    return MS::kSuccess;
}

MStatus VantorMatViewer::setResolution(unsigned width, unsigned height)
{
    {
        const ScopedLock lock(m_BufferLock);
        m_uiWidth = width;
        m_uiHeight = height;
        m_bHasScene = true;
    }
    m_Scene.setFilmSize(width, height);
    // An empty size is no failure. There is no field of view to fit then, and show drops images
    // until a real size is set.
    return width == 0 || height == 0 || m_Scene.fitFieldOfView(width, height) ? MS::kSuccess : MS::kFailure;
}

MStatus VantorMatViewer::endSceneUpdate()
{
    m_Scene.exportEnvironment(m_sEnvironmentImage);
    m_Scene.setFilmSize(m_uiWidth, m_uiHeight);
    // An empty scene leaves the target null, as beginSceneUpdate set it, so nothing is rendered.
    if (!m_Scene.isEmpty())
        ApiRenderEngine::setRenderTargetNode(m_Scene.target());
    // Comes last, so the engine takes in environment, film size and target together.
    ApiChangeManager::update();
    return MS::kSuccess;
}

MStatus VantorMatViewer::destroyScene()
{
    m_Scene.forgetCurrentMesh();
    {
        const ScopedLock lock(m_BufferLock);
        // From here on show drops images that are still on their way.
        m_bHasScene = false;
    }
    reportProgress(-1);
    return MS::kSuccess;
}

void VantorMatViewer::reportProgress(float share)
{
    ProgressParams params;
    params.description = "Vantor Material preview";
    params.progress = share;
    progress(params);
}

void VantorMatViewer::imageReadyCallback(const ApiArray<ApiRenderImage>& images, void* viewer)
{
    auto& self = *static_cast<VantorMatViewer*>(viewer);
    for (const ApiRenderImage& image : images) {
        // A maximum of zero counts as finished too, which keeps the division in show from meeting
        // it.
        if (image.maxSamplesPerPixel == 0 || image.samplesPerPixel >= image.maxSamplesPerPixel) {
            // Giving back evaluates Maya nodes. An image that is outdated by then has finished some other render.
            self.m_HandBack.post([&self, level = image.changeLevel] {
                // If the image has level 7 and the scene has since moved on to 8, nothing is given
                // back. Whether the engine is held is asked only now, as a session may have taken
                // it while the task waited.
                if (level >= ApiRenderEngine::getCurrentChangeLevel() && self.holdsEngine())
                    self.giveEngineBack();
            });
            return;
        }
        if (image.samplesPerPixel == 0 || !self.show(image))
            return;
    }
}

// Maya gets pixels that belong to this call alone, so the main thread may change the size meanwhile.
bool VantorMatViewer::show(const ApiRenderImage& image)
{
    // Held just for reading the size, so Maya is not called under the lock. Without a scene the
    // size is 0 x 0.
    m_BufferLock.lock();
    const Vec2<unsigned> size = m_bHasScene ? Vec2<unsigned>{m_uiWidth, m_uiHeight} : Vec2<unsigned>{};
    m_BufferLock.unlock();
    // An image from before a change of size is dropped, as its pixels would not match the width
    // and height given to Maya.
    if (size.x == 0 || size.y == 0 || (isHdr(image.type) && image.size != size))
        return false;

    std::vector<float> pixels;
    if (isHdr(image.type))
        RenderBuffer::copyHdrImage(image, pixels);
    else
        pixels.resize(std::size_t{4} * size.x * size.y);
    reportProgress(isHdr(image.type) ? image.samplesPerPixel / image.maxSamplesPerPixel : 1);

    RefreshParams params;
    params.width = size.x;
    params.height = size.y;
    params.left = params.bottom = 0;
    // Right and top are the last pixel, not one past it: a width of 256 gives 255. The check for
    // zero above keeps the subtraction from wrapping round.
    params.right = size.x - 1;
    params.top = size.y - 1;
    params.channels = 4;
    params.bytesPerChannel = sizeof(float);
    params.data = pixels.data();
    refresh(params);
    return true;
}

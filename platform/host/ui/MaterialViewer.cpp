/*
 * Runs one MPxRenderer as the material viewer. showInViewer opens the renderer by name and sends
 * it a whole scene; the renderer answers through progress and refresh, which write to its
 * ViewerDisplay, and viewerState copies that out. The display has a mutex because a renderer may
 * report from its own threads while the host reads. The renderer stays open until closeViewer, or
 * until another one is asked for.
 */
#include "ui/MaterialViewer.h"

#include "commands/Lookup.h"
#include "graph/Api.h"
#include "graph/Plugins.h"

#include <control/Hypershade.h>
#include <maya/MPxRenderer.h>
#include <maya/MUuid.h>

#include <mutex>

namespace host {

struct ViewerDisplay {
    std::mutex mutex;
    control::ViewerState state;
};

namespace {

struct Viewer {
    std::string rendererName;
    std::unique_ptr<MPxRenderer> renderer;
};

MPxRenderer& openRenderer()
{
    MPxRenderer* renderer = service<Viewer>().renderer.get();
    if (!renderer)
        throw Error("The material viewer is not open.");
    return *renderer;
}

// Reuses the open renderer if the name is the same, so later scenes reach the same instance.
MPxRenderer& open(const std::string& name)
{
    const Registration* registration = findRegistration("renderer", name);
    if (!registration)
        throw Error("There is no renderer '" + name + "'.");
    Viewer& viewer = service<Viewer>();
    if (viewer.rendererName != name) {
        // Deletes the old renderer first. The assignment below would create the new one while the
        // old one still existed.
        control::closeViewer();
        viewer = {name, std::unique_ptr<MPxRenderer>(static_cast<MPxRenderer*>(registration->creator()))};
    }
    return *viewer.renderer;
}

/// The calls of one scene update. A failure does not keep the later ones from being made.
struct SceneUpdate {
    using Translate = MStatus (MPxRenderer::*)(const MUuid&, const MObject&);

    // Once false, ok stays false, so one failure marks the whole update.
    void note(const MStatus& status) { ok = ok && status; }

    MUuid translate(Translate function, const Node& node)
    {
        // The id is the node's own UUID, so the same node keeps its id from one update to the
        // next.
        const MUuid id(node.uuid.data());
        note((renderer.*function)(id, toMObject(node)));
        return id;
    }

    // Sends the shape, then its transform: the parent node's UUID names the transform and the
    // shape's id ties the two together.
    MUuid place(Translate function, const control::ViewerScene::Object& object)
    {
        const Target shape = extendToShape(requireTarget(object.shape));
        const MUuid id = translate(function, *shape.node);
        note(renderer.translateTransform(MUuid(shape.path.parent().node().uuid.data()), id, object.matrix));
        return id;
    }

    MPxRenderer& renderer;
    bool ok = true;
};

} // namespace

bool control::showInViewer(const std::string& name, const ViewerScene& scene)
{
    MPxRenderer& renderer = open(name);
    SceneUpdate update{renderer};
    // A renderer that is still running from an earlier scene takes the update as it is.
    if (!renderer.isRunningAsync())
        update.note(renderer.startAsync({"Material viewer"}));

    update.note(renderer.beginSceneUpdate());
    update.place(&MPxRenderer::translateCamera, scene.camera);
    update.note(renderer.setResolution(scene.width, scene.height));
    // The id is kept because the swatch property and the shader below are attached to the mesh.
    const MUuid mesh = update.place(&MPxRenderer::translateMesh, scene.mesh);
    update.note(renderer.setProperty(mesh, "swatchObjectId", scene.swatchObjectId));
    for (const ViewerScene::Object& light : scene.lights)
        update.place(&MPxRenderer::translateLightSource, light);

    // The environment has no node in the scene to take a UUID from, so one is generated.
    MUuid environment;
    environment.generate();
    update.note(renderer.translateEnvironment(environment, MPxRenderer::kIBL));
    update.note(renderer.setProperty(environment, "imageFile", toMString(scene.environmentImage)));
    // The shader is translated while the arguments are evaluated, so the renderer knows it before
    // setShader names it.
    if (!scene.material.empty())
        update.note(
            renderer.setShader(mesh, update.translate(&MPxRenderer::translateShader, requireNode(scene.material))));
    update.note(renderer.endSceneUpdate());
    return update.ok;
}

control::ViewerState control::viewerState()
{
    ViewerDisplay& display = openRenderer().hostDisplay();
    // The returned copy is made before the lock is released.
    const std::lock_guard lock(display.mutex);
    return display.state;
}

void control::stopViewer()
{
    // Rendering is stopped before the scene it works on is destroyed. The renderer itself stays
    // open.
    MPxRenderer& renderer = openRenderer();
    renderer.stopAsync();
    renderer.destroyScene();
    if (!renderer.isSafeToUnload())
        violation("A renderer that was stopped is not safe to unload.");
}

void control::closeViewer()
{
    // Clears the name along with the renderer, so the next open by that name creates a new
    // instance.
    service<Viewer>() = {};
}

void withdrawViewerRenderer(const std::string& name)
{
    if (service<Viewer>().rendererName == name)
        control::closeViewer();
}

} // namespace host

MPxRenderer::MPxRenderer() : m_display(std::make_shared<host::ViewerDisplay>()) {}

void MPxRenderer::progress(const ProgressParams& params)
{
    const std::lock_guard lock(m_display->mutex);
    // Progress values pile up as a history, while only the latest description is kept.
    m_display->state.progress.push_back(params.progress);
    m_display->state.description = params.description.asChar();
}

void MPxRenderer::refresh(const RefreshParams& params)
{
    // right and top are inclusive: a whole image of 640 by 480 has right 639 and top 479.
    const bool isWhole =
        params.left == 0 && params.bottom == 0 && params.right + 1 == params.width && params.top + 1 == params.height;
    if (!isWhole || !params.data || params.channels != 4 || params.bytesPerChannel != sizeof(float))
        return host::violation("MPxRenderer::refresh was given no whole image of four floats a pixel.");

    const auto* pixels = static_cast<const std::array<float, 4>*>(params.data);
    const std::lock_guard lock(m_display->mutex);
    m_display->state.width = params.width;
    m_display->state.height = params.height;
    // The pixels are copied, so the renderer's buffer is not needed after the call. Widening to
    // size_t first keeps the product from overflowing.
    m_display->state.pixels.assign(pixels, pixels + std::size_t{params.width} * params.height);
}

// Chooses the cameras of a render.
#include "core/Plugin.h"
#include "core/Report.h"
#include "render/CommandRender.h"

#include <maya/M3dView.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MItDag.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

namespace {

/// Itself, or through something above it.
bool isInLayer(MDagPath path, const MFnRenderLayer& layer)
{
    // The path is a copy, so it can be shortened step by step. A camera thus counts as a member
    // when only a group above it is in the layer; at length 0 the world is reached and the search
    // ends.
    while (path.length() > 0) {
        if (layer.inLayer(path.node()))
            return true;
        path.pop(1);
    }
    return false;
}

MObject namedCamera(const MString& name, const MFnRenderLayer& layer)
{
    MSelectionList found;
    if (!found.add(name) || found.isEmpty())
        return {};

    MDagPath path;
    MStatus status = found.getDagPath(0, path);
    if (status)
        status = path.extendToShape();
    // The order matters: the type and the layer can only be checked once the path is known to lead
    // to a node.
    if (!status || path.node().isNull())
        reportError("Vantor: Error obtaining camera to render: ", status);
    else if (!path.node().hasFn(MFn::kCamera))
        reportError("Vantor: No camera named " + inQuotes(name) + " found");
    else if (!isInLayer(path, layer))
        reportError("Vantor: Camera " + inQuotes(name) + " is not in " + inQuotes(layer.name()) + " layer");
    else
        return path.node();
    return {};
}

MObject activeViewCamera(const MFnRenderLayer& layer)
{
    MStatus status;
    M3dView view = M3dView::active3dView(&status);
    MDagPath path;
    // The assignment inside the condition keeps the error of getCamera for the warning.
    if (!status || !(status = view.getCamera(path)))
        reportWarning("Vantor: Could not get active 3D-view camera: ", status);
    // After a failure the path is still invalid, so the result is null. It is also null, without a
    // warning, for a camera outside the layer, and the caller then turns to the renderable ones.
    return path.isValid() && isInLayer(path, layer) ? path.node() : MObject();
}

MObjectArray renderableCameras(const MFnRenderLayer& layer)
{
    MObjectArray cameras;
    for (MItDag nodes(MItDag::kDepthFirst, MFn::kCamera); !nodes.isDone(); nodes.next()) {
        MDagPath path;
        if (!nodes.getPath(path) || !isInLayer(path, layer))
            continue;
        const MPlug renderable = MFnDependencyNode(path.node()).findPlug("renderable");
        // A camera on which the attribute can't be found counts as renderable.
        if (renderable.isNull() || renderable.asBool())
            cameras.append(path.node());
    }
    return cameras;
}

} // namespace

MObjectArray CommandRender::collectCamsToRender(const MString& cameraName, const MObject& renderLayer)
{
    const MFnRenderLayer layer(renderLayer);
    if (cameraName.length() > 0) {
        const MObject camera = namedCamera(cameraName, layer);
        // A named camera that can't be used gives an empty array and no substitute, so the render
        // fails instead of showing another view.
        return MObjectArray(camera.isNull() ? 0 : 1, camera);
    }
    if (!isBatchMode()) {
        if (const MObject camera = activeViewCamera(layer); !camera.isNull())
            return MObjectArray(1, camera);
    }

    MObjectArray cameras = renderableCameras(layer);
    if (cameras.length() == 0)
        reportError("Vantor: Could not find renderable cameras in layer " + inQuotes(layer.name()));
    else if (!isBatchMode())
        cameras.setLength(1);
    return cameras;
}

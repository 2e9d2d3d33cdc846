// The nodes that every scene starts with.

#include "graph/Graph.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/dag/Transform.h"
#include "nodes/shading/RenderLayers.h"
#include "nodes/shading/Sets.h"

#include <maya/MAngle.h>

namespace host {
namespace {

// Created before the connections are made, since those look their nodes up by name.
const struct {
    const char *type, *name;
} plainNodes[] = {
    {"time", "time1"},
    {"partition", "renderPartition"},
    {"renderGlobalsList", "renderGlobalsList1"},
    {"defaultShaderList", "defaultShaderList1"},
    {"postProcessList", "postProcessList1"},
    {"defaultRenderUtilityList", "defaultRenderUtilityList1"},
    {"defaultRenderingList", "defaultRenderingList1"},
    {"lightList", "lightList1"},
    {"defaultTextureList", "defaultTextureList1"},
    {"lambert", "lambert1"},
    {"renderGlobals", "defaultRenderGlobals"},
    {"renderQuality", "defaultRenderQuality"},
    {"resolution", "defaultResolution"},
    {"objectSet", "defaultLightSet"},
    {"objectSet", "defaultObjectSet"},
    {"lightLinker", "lightLinker1"},
    {"displayLayerManager", "layerManager"},
    {"displayLayer", "defaultLayer"},
    {"renderLayerManager", "renderLayerManager"},
};

// The shading groups and initialMaterialInfo are not in the table above; they come from the
// createShadingGroup calls, which therefore have to run before these pairs are connected.
const struct {
    const char *source, *destination;
} connections[] = {
    {"lambert1.message", "defaultShaderList1.shaders[0]"},
    {"lambert1.outColor", "initialShadingGroup.surfaceShader"},
    {"lambert1.outColor", "initialParticleSE.surfaceShader"},
    {"lambert1.message", "initialMaterialInfo.material"},
    {"defaultResolution.message", "defaultRenderGlobals.resolution"},
    {"defaultRenderQuality.message", "defaultRenderGlobals.quality"},
    {"defaultRenderGlobals.message", "renderGlobalsList1.renderGlobals[0]"},
    {"layerManager.displayLayerId[0]", "defaultLayer.identification"},
};

/// Where the cameras stand in a scene with Y up.
const struct DefaultCamera {
    const char* name;
    // The rotation of persp aims it at the origin: it stands about 39.6 away horizontally and 21
    // up, and atan(21 / 39.6) is about 27.94 degrees. A change to its position needs a matching
    // change to its angles.
    MVector position, degrees;
    bool orthographic;
} cameras[] = {
    {"persp", {28, 21, 28}, {-27.938352729602379, 45, 0}, false},
    {"top", {0, 1000.1, 0}, {-90, 0, 0}, true},
    {"front", {0, 0, 1000.1}, {0, 0, 0}, true},
    {"side", {1000.1, 0, 0}, {0, 90, 0}, true},
};

// Builds a hidden transform with a hidden camera shape below it. The transform has to come first,
// as the shape takes both its parent and its name from it: "persp" gives "perspShape".
void createCamera(const DefaultCamera& camera)
{
    // The table is in degrees but the rotate plug is set in radians, so the angles are scaled by
    // this factor.
    const double degree = MAngle(1, MAngle::kDegrees).asRadians();
    Node& transform = graph().createNode("transform", camera.name);
    transform.plug("visibility").set(false);
    transform.plug("translate").setVector(camera.position);
    transform.plug("rotate").setVector(camera.degrees * degree);
    // With Z up, the finished placement is turned by 90 degrees about X, which moves the position
    // along with the orientation: top goes from (0, 1000.1, 0) to (0, 0, 1000.1) and still looks
    // down. This must follow the translate and rotate values that it builds on.
    if (isZUp())
        setLocalMatrix(transform, localMatrix(transform) * MEulerRotation(90 * degree, 0, 0).asMatrix());

    Node& shape = graph().createNode("camera", transform.name() + "Shape", &transform);
    shape.plug("visibility").set(false);
    // The distance to the origin, so that the centre of interest lies there: for persp, the root
    // of 28² + 21² + 28², about 44.8.
    shape.plug("centerOfInterest").set(camera.position.length());
    shape.plug("imageName").set(camera.name);
    // Only persp skips this block and so keeps the camera type's own renderable setting.
    if (camera.orthographic) {
        shape.plug("renderable").set(false);
        shape.plug("orthographic").set(true);
        shape.plug("orthographicWidth").set(30.0);
    }
    transform.isShared = shape.isShared = true;
}

} // namespace

void createDefaultScene()
{
    for (const auto& node : plainNodes)
        graph().createNode(node.type, node.name);
    createShadingGroup("initialShadingGroup", "initialMaterialInfo");
    createShadingGroup("initialParticleSE", "initialParticleMaterialInfo");
    createRenderLayer("defaultRenderLayer").plug("global").set(true);
    for (const auto& connection : connections)
        graph().connect(graph().findPlug(connection.source), graph().findPlug(connection.destination));
    for (const DefaultCamera& camera : cameras)
        createCamera(camera);
}

} // namespace host

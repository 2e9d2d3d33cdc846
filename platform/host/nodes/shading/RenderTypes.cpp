// The nodes that hold a scene's render settings, its layers and its lists of rendering nodes.

#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

namespace host {
namespace {

using namespace attr;

// Each entry gives an attribute's long name, its short name and, where there is one, its default.
// Maya's scripts and scene files address attributes by these names, so a changed spelling would
// break both.
void addSettings(NodeTypes& types)
{
    // The message attributes "resolution" and "quality" carry no value. They exist to be connected
    // to nodes of the other two types declared here, which hold the image size and the sampling.
    // By default the frames run from 1 to 10 in steps of 1.
    addAll(types.add("renderGlobals", "node", MFn::kRenderGlobals),
           {
               string("currentRenderer", "ren", "mayaSoftware"),
               message("resolution", "res"),
               message("quality", "qual"),
               boolean("animation", "an"),
               time("startFrame", "fs", 1),
               time("endFrame", "ef", 10),
               single("byFrameStep", "bfs", 1),
               integer("animationRange", "ar"),
               boolean("skipExistingFrames", "sef"),
               boolean("modifyExtension", "me"),
               single("startExtension", "se", 1),
               single("byExtension", "be", 1),
               integer("extensionPadding", "ep", 1).min(0),
               string("imageFilePrefix", "ifp"),
               integer("imageFormat", "outf", 7),
               string("imfPluginKey", "imfkey"),
               integer("outFormatControl", "ofc"),
               string("outFormatExt", "oft"),
               boolean("putFrameBeforeExt", "pff", true),
               integer("periodInExt", "peie", 1),
               boolean("useMayaFileName", "umfn", true),
               boolean("useFrameExt", "ufe"),
               string("renderVersion", "rv"),
               boolean("useRenderRegion", "urr"),
               integer("leftRegion", "left"),
               integer("rightRegion", "rght"),
               integer("bottomRegion", "bot"),
               integer("topRegion", "top"),
               boolean("enableDefaultLight", "edl", true),
               boolean("motionBlur", "mb"),
               single("motionBlurByFrame", "mbf", 1),
               single("gammaCorrection", "gama", 1),
               string("preMel", "pram"),
               string("postMel", "poam"),
               string("preRenderLayerMel", "prlm"),
               string("postRenderLayerMel", "polm"),
               string("preRenderMel", "prm"),
               string("postRenderMel", "pom"),
           });
    // The defaults agree with each other: 960 pixels by 540 with square pixels give a device
    // aspect ratio of about 1.78. Nothing here computes one from the others, so whoever changes a
    // default must adapt the rest. The ratio is written with 960.0 because dividing the integers
    // would give 1.
    addAll(types.add("resolution", "node", MFn::kResolution), {
                                                                  integer("width", "w", 960).min(2),
                                                                  integer("height", "h", 540).min(2),
                                                                  single("pixelAspect", "pa", 1),
                                                                  single("deviceAspectRatio", "dar", 960.0 / 540),
                                                                  boolean("aspectLock", "al"),
                                                                  boolean("lockDeviceAspectRatio", "ldar"),
                                                                  single("dotsPerInch", "dpi", 72),
                                                                  integer("imageSizeUnits", "isu"),
                                                                  integer("pixelDensityUnits", "pdu"),
                                                              });
    addAll(types.add("renderQuality", "node", MFn::kRenderQuality),
           {boolean("enableRaytracing", "ert"), integer("shadingSamples", "ss", 1)});
}

// Both kinds of layer follow one scheme: a manager has the number of the current layer and an
// array of ids, and each layer has an "identification" that receives its number from an element of
// that array.
void addLayers(NodeTypes& types)
{
    // RenderLayers.cpp looks these two attributes up by name, and takes the index of a
    // renderLayerId element as the layer's number. That is why the ids are an array and the
    // current layer is a plain integer.
    addAll(types.add("renderLayerManager", "node", MFn::kRenderLayerManager),
           {integer("currentRenderLayer", "crl"), integer("renderLayerId", "rlmi").array()});
    NodeType& renderLayer = types.add("renderLayer", "node", MFn::kRenderLayer);
    renderLayer.defaultName = "layer#";
    // Members are connected to the compound "renderInfo" as a whole, while the manager's id goes
    // to its child "identification" alone. A new layer is renderable but not marked global, so it
    // starts out holding only what is added to it. Each element of "outAdjustments" keeps a plug,
    // its value and an id together under one index.
    addAll(renderLayer,
           {
               compound(
                   "renderInfo", "ri",
                   {integer("identification", "rlid"), boolean("renderable", "rndr", true), integer("drawColor", "c")}),
               boolean("global", "g"),
               integer("displayOrder", "do"),
               compound("outAdjustments", "oajs",
                        {message("outPlug", "opg"), message("outValue", "ovl"), integer("outId", "oaid", -1)})
                   .array(),
           });

    // The counterpart of renderLayerManager, with the same two roles under other names.
    addAll(types.add("displayLayerManager", "node", MFn::kDisplayLayerManager),
           {integer("currentDisplayLayer", "cdl"), integer("displayLayerId", "dli").array()});
    // The switches in "drawInfo" start on, so joining a new layer leaves a node visible, shaded
    // and textured. Maya numbers the fields of an enumeration from 0, so in displayType 1 is
    // Template and 2 is Reference; reordering them would change the meaning of stored values.
    // Unlike in a render layer, "identification" stands outside the compound, so connecting
    // "drawInfo" to a node doesn't pass the layer's number along.
    addAll(types.add("displayLayer", "node", MFn::kDisplayLayer),
           {
               // Its children match those of a DAG node's drawOverride, which it feeds.
               compound("drawInfo", "di",
                        {enumeration("displayType", "dt", "Normal:Template:Reference"),
                         enumeration("levelOfDetail", "lod", "Full:Bounding Box"), boolean("shading", "s", true),
                         boolean("texturing", "t", true), boolean("playback", "p", true), boolean("enabled", "e", true),
                         boolean("visibility", "v", true), integer("color", "c")}),
               integer("identification", "id"),
               integer("displayOrder", "do"),
           });
}

// Declares the nodes that only gather others through message connections, and the one that pairs
// lights with objects.
void addLists(NodeTypes& types)
{
    // Each row makes one node type with one message attribute: the last gives lightList the
    // attribute "lights", or "l" for short. A further list of this kind needs only another row.
    const struct {
        const char *type, *name, *shortName;
    } lists[] = {
        {"defaultShaderList", "shaders", "s"},
        {"defaultTextureList", "textures", "tx"},
        {"defaultRenderUtilityList", "utilities", "u"},
        {"defaultRenderingList", "rendering", "r"},
        {"postProcessList", "postProcesses", "p"},
        {"renderGlobalsList", "renderGlobals", "rg"},
        {"lightList", "lights", "l"},
    };
    // Unlike the other types here, these are added by name alone, with no parent type or function
    // type given.
    for (const auto& list : lists)
        types.add(list.type).add(message(list.name, list.shortName).list());
    // Light and object are children of one array element, so link[3].light and link[3].object
    // belong together. Shadows have an array of their own, so an object's shadow links can differ
    // from its light links. The children's names differ between the two compounds because
    // attribute names must be unique within a node.
    addAll(types.add("lightLinker", "node", MFn::kLightLink),
           {compound("link", "lnk", {message("light", "llnk"), message("object", "olnk")}).array(),
            compound("shadowLink", "slnk", {message("shadowLight", "sllk"), message("shadowObject", "solk")}).array()});
}

} // namespace

// No type declared here derives from another one declared here, so the three calls don't depend on
// each other's order.
void registerRenderTypes(NodeTypes& types)
{
    addSettings(types);
    addLayers(types);
    addLists(types);
}

} // namespace host

/*
 * Decides where a node stands in the panel's tree, from the kind of its output and, for geometry,
 * from its type name. One flat constant table describes the groups, and each row names the row
 * above it by text. groupPath() finds the node's own row and climbs from there to the top, while
 * cameras bypass the table. The pointers it returns lead to constants, so they stay valid and
 * nobody has to free them.
 */
#include "ui/panel/PanelGroups.h"

#include "core/PinData.h"
#include "ui/panel/PanelNodes.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* kTop = nullptr;
constexpr unsigned kGeometry = DataGeo::kind.id;

// Kept out of the table because a camera has no output kind by which a row could be found.
constexpr PanelGroup kCameras{"Cameras", "Camera16.png"};

// A parent must be spelled exactly like the text of another row, because groupPath() uses the row
// it finds without a check. Texts must also be unique, as the tree looks groups up by them. Rows
// without a kind are headings that hold other groups and never a node directly.
constexpr PanelGroup kGroups[] = {
    {"Transforms", "vantorUvwTransformTexture16.png", kTop, DataTransform::kind.id},
    {"Textures", "vantorRGBSpectrumTexture16.png", kTop, DataTexture::kind.id},
    {"Emissions", "vantorBlackBodyEmission16.png", kTop, DataEmission::kind.id},
    {"Mediums", "vantorAbsorptionMedium16.png", kTop, DataMedium::kind.id},
    {"Materials", "vantorDiffuseMaterial16.png", kTop, DataMaterial::kind.id},
    {"Projections", "vantorBoxProjection16.png", kTop, DataProjection::kind.id},
    {"Displacements", "vantorDisplacementNode16.png", kTop, DataDisplacement::kind.id},
    {"Toon textures", "vantorToonRampTexture16.png", kTop, DataToonTexture::kind.id},
    {"LUTs", "vantorLut16.png", kTop, DataLut::kind.id},
    {"Round edges", "vantorRoundEdgesNode16.png", kTop, DataRoundEdges::kind.id},
    {"Mat. layers", "vantorRenderLayer16.png", kTop, DataMaterialLayer::kind.id},

    {"Render target", "vantorVpakProxy16.png"},
    {"Environments", "vantorSunSky16.png", "Render target", DataEnvironment::kind.id},
    {"Kernels", "vantorKernel16.png", "Render target", DataKernel::kind.id},
    {"Passes", "vantorPasses16.png", "Render target", DataPasses::kind.id},
    {"Imagers", "vantorImager16.png", "Render target", DataImager::kind.id},
    {"Postprocessors", "vantorPostProcessor16.png", "Render target", DataPostProcessor::kind.id},
    {"Render layers", "vantorRenderLayer16.png", "Render target", DataLayer::kind.id},

    {"Geometry", nullptr},
    {"Lights", "vantorLight16.png", "Geometry"},
    {"Mesh lights", "vantorLight16.png", "Lights", kGeometry, "vantorLight"},
    {"Toon point lights", "vantorToonPointLight16.png", "Lights", kGeometry, "vantorToonPointLight"},
    {"Toon dir. lights", "vantorToonDirectionalLight16.png", "Lights", kGeometry, "vantorToonDirectionalLight"},
    {"Volumes", "vantorVolume16.png", "Geometry", kGeometry, "vantorVolume"},
    {"VPAK proxies", "vantorVpakProxy16.png", "Geometry", kGeometry, "vantorVpakProxy"},
    {"OSL geometries", "vantorOslGeometry16.png", "Geometry", kGeometry, "vantorOslGeometry"},
};

} // namespace

std::vector<const PanelGroup*> groupPath(const PanelNode& node)
{
    if (node.isCamera())
        return {&kCameras};

    const MString typeName = MFnDependencyNode(node.node).typeName();
    const PanelGroup* leaf = std::ranges::find_if(kGroups, [&](const PanelGroup& group) {
        // Kind 0 is excluded because a node whose output fits no known kind has it too, and would
        // otherwise land in a heading such as "Render target".
        return group.kind != 0 && group.kind == node.kind && (!group.typeName || typeName == group.typeName);
    });
    if (leaf == std::end(kGroups))
        return {};

    std::vector path{leaf};
    // Each round puts the parent in front. For the type vantorLight the path grows from "Mesh
    // lights" to "Lights", "Mesh lights" and then "Geometry", "Lights", "Mesh lights", where the
    // null parent of "Geometry" ends it. The string_view makes the search compare characters and
    // not addresses.
    while (const char* parent = path.front()->parent)
        path.insert(path.begin(), std::ranges::find(kGroups, std::string_view(parent), &PanelGroup::text));
    return path;
}

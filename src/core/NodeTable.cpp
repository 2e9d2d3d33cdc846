#include "core/NodeTable.h"

#include "nodes/materials/CombiningMaterials.h"
#include "nodes/materials/MaterialLayers.h"
#include "nodes/materials/Media.h"
#include "nodes/materials/NodeUniversalMaterial.h"
#include "nodes/materials/NodeVpakMaterial.h"
#include "nodes/materials/SpecialMaterials.h"
#include "nodes/materials/SurfaceMaterials.h"

#include "nodes/textures/Displacements.h"
#include "nodes/textures/GeometricTextures.h"
#include "nodes/textures/ImageTextures.h"
#include "nodes/textures/ImageTiles.h"
#include "nodes/textures/LookUpFiles.h"
#include "nodes/textures/MappingTextures.h"
#include "nodes/textures/OperatorTextures.h"
#include "nodes/textures/OslNodes.h"
#include "nodes/textures/ProceduralTextures.h"
#include "nodes/textures/Projections.h"
#include "nodes/textures/Ramps.h"
#include "nodes/textures/RoundEdges.h"
#include "nodes/textures/Transforms.h"
#include "nodes/textures/ValueTextures.h"

#include "nodes/lights/Emissions.h"
#include "nodes/lights/NodeLight.h"
#include "nodes/lights/NodeSunSky.h"
#include "nodes/lights/ToonLights.h"

#include "nodes/lights/GeometryLocators.h"
#include "nodes/lights/NodeVolume.h"

#include "settings/NodeImager.h"
#include "settings/NodeKernel.h"
#include "settings/NodeLayer.h"
#include "settings/NodePasses.h"
#include "settings/NodePostProcessor.h"

namespace {

using enum NodeSection;

constexpr NodeGroup material{Materials, "rendernode/vantor/material:shader/surface", MPxNode::kHardwareShader,
                             DrawClassification::material};
constexpr NodeGroup texture{Textures, "texture/2d:rendernode/vantor/texture/texture"};
constexpr NodeGroup procedural{Textures, "texture/2d:rendernode/vantor/texture/procedural"};
constexpr NodeGroup operation{Textures, "texture/2d:rendernode/vantor/texture/operator"};
constexpr NodeGroup image{Textures, "texture/2d:rendernode/vantor/texture/image"};
constexpr NodeGroup geometric{Textures, "texture/2d:rendernode/vantor/texture/geometric"};
constexpr NodeGroup mapping{Textures, "texture/2d:rendernode/vantor/texture/mapping"};
constexpr NodeGroup displacement{Textures, "rendernode/vantor/displacement:texture/2d"};
constexpr NodeGroup materialLayer{Textures, "rendernode/vantor/matlayer:texture/2d"};
constexpr NodeGroup roundEdges{Textures, "rendernode/vantor/roundedges:texture/2d"};
constexpr NodeGroup transform{Mappings, "rendernode/vantor/transform:texture/2d"};
constexpr NodeGroup projection{Mappings, "rendernode/vantor/projection:texture/2d"};
constexpr NodeGroup emission{Emissions, "rendernode/vantor/emission:texture/2d"};
constexpr NodeGroup medium{Media, "rendernode/vantor/medium:texture/2d"};
constexpr NodeGroup sunSky{Scene, "rendernode/vantor/node:light", MPxNode::kLocatorNode};
constexpr NodeGroup volume{Scene, "rendernode/vantor/node:vdb", MPxNode::kLocatorNode, DrawClassification::volume};
constexpr NodeGroup vpakProxy{Scene, "rendernode/vantor/node:vpakproxy", MPxNode::kLocatorNode,
                              DrawClassification::vpakProxy};
constexpr NodeGroup oslGeometry{Scene, "rendernode/vantor/node:oslgeometry", MPxNode::kLocatorNode,
                                DrawClassification::oslGeometry};
constexpr NodeGroup lut{Scene, "rendernode/vantor/node:lut"};
constexpr NodeGroup light{Scene, "rendernode/vantor/node:light", MPxNode::kLocatorNode, DrawClassification::light};
constexpr NodeGroup kernel{Scene, "rendernode/vantor/node:kernel"};
constexpr NodeGroup passes{Scene, "rendernode/vantor/node:passes"};
constexpr NodeGroup imager{Scene, "rendernode/vantor/node:imager"};
constexpr NodeGroup postProcessor{Scene, "rendernode/vantor/node:postprocessor"};
constexpr NodeGroup renderLayer{Scene, "rendernode/vantor/node:rlayer"};

template <class Node>
NodeRow row(const NodeGroup& group, const char* words)
{
    return {Node::m_szTypeName, Node::id, Node::creator, Node::initialize, &group, words};
}

} // namespace

std::vector<NodeRow> nodeTable()
{
    return {
        row<NodeDiffuseMaterial>(material, "diffuse material"),
        row<NodeGlossyMaterial>(material, "glossy material"),
        row<NodeSpecularMaterial>(material, "specular material"),
        row<NodeMixMaterial>(material, "mix material"),
        row<NodeCompositeMaterial>(material, "composite material"),
        row<NodePortalMaterial>(material, "portal material"),
        row<NodeVpakMaterial>(material, "VPAK material"),
        row<NodeMetallicMaterial>(material, "metallic material"),
        row<NodeToonMaterial>(material, "toon material"),
        row<NodeUniversalMaterial>(material, "universal material"),
        row<NodeShadowCatcherMaterial>(material, "shadow catcher material"),
        row<NodeHairMaterial>(material, "hair material"),
        row<NodeLayeredMaterial>(material, "layered material"),

        row<NodeFloatTexture>(texture, "float texture"),
        row<NodeFloatVertexAttrTexture>(texture, "float vertex attribute texture"),
        row<NodeRGBSpectrumTexture>(texture, "RGB-spectrum texture"),
        row<NodeColorVertexAttrTexture>(texture, "color vertex attribute texture"),
        row<NodeGaussSpectrumTexture>(texture, "gauss spectrum texture"),

        row<NodeChecksTexture>(procedural, "checks texture"),
        row<NodeMarbleTexture>(procedural, "marble texture"),
        row<NodeRidgedFractalTexture>(procedural, "ridged fractal texture"),
        row<NodeSawWaveTexture>(procedural, "saw wave texture"),
        row<NodeSineWaveTexture>(procedural, "sine wave texture"),
        row<NodeTriangleWaveTexture>(procedural, "triangle wave texture"),
        row<NodeTurbulenceTexture>(procedural, "turbulence texture"),

        row<NodeClampTexture>(operation, "clamp texture"),
        row<NodeCosineMixTexture>(operation, "cosine mix texture"),
        row<NodeInvertTexture>(operation, "invert texture"),
        row<NodeMixTexture>(operation, "mix texture"),
        row<NodeMultiplyTexture>(operation, "multiply texture"),

        row<NodeImageTexture>(image, "image texture"),
        row<NodeAlphaImageTexture>(image, "alphaimage texture"),
        row<NodeFloatImageTexture>(image, "floatimage texture"),
        row<NodeImageTilesTexture>(image, "image-tiles texture"),
        row<NodeFalloffTexture>(geometric, "falloff texture"),
        row<NodeColorCorrectTexture>(operation, "color-correct texture"),
        row<NodeDirtTexture>(geometric, "dirt texture"),
        row<NodeInstanceRangeTexture>(geometric, "instance range texture"),
        row<NodeUvwTransformTexture>(mapping, "UVW transform texture"),
        row<NodeBakingTexture>(mapping, "baking texture"),
        row<NodeRandomColorTexture>(geometric, "random color texture"),
        row<NodeGradientTexture>(operation, "gradient texture"),
        row<NodePolySideTexture>(geometric, "polygon-side texture"),

        row<NodeNoiseTexture>(procedural, "noise texture"),

        row<NodeWTexture>(geometric, "W texture"),
        row<NodeAddTexture>(operation, "add texture"),
        row<NodeSubtractTexture>(operation, "subtract texture"),
        row<NodeCompareTexture>(operation, "compare texture"),
        row<NodeTriplanarTexture>(mapping, "triplanar texture"),
        row<NodeInstanceColorTexture>(geometric, "instance color texture"),
        row<NodeOslTexture>(texture, "OSL texture"),
        row<NodeToonRampTexture>(texture, "toon ramp texture"),

        row<NodeDisplacement>(displacement, "displacement"),
        row<NodeVertexDisplacement>(displacement, "vertex displacement"),
        row<NodeDisplacementMixer>(displacement, "displacement mixer"),

        row<NodeMaterialLayerDiffuse>(materialLayer, "diffuse mat. layer"),
        row<NodeMaterialLayerMetallic>(materialLayer, "metallic mat. layer"),
        row<NodeMaterialLayerSpecular>(materialLayer, "specular mat. layer"),
        row<NodeMaterialLayerSheen>(materialLayer, "sheen mat. layer"),
        row<NodeMaterialLayerGroup>(materialLayer, "group mat. layer"),

        row<NodeRoundEdges>(roundEdges, "round-edges"),

        row<NodeScaleTransform>(transform, "scale transform"),
        row<NodeRotationTransform>(transform, "rotation transform"),
        row<NodeFullTransform>(transform, "full transform"),
        row<NodeTransform3D>(transform, "3D transform"),
        row<NodeTransform2D>(transform, "2D transform"),

        row<NodeBoxProjection>(projection, "box projection"),
        row<NodePerspProjection>(projection, "perspective projection"),
        row<NodeCylindricalProjection>(projection, "cylindrical projection"),
        row<NodeSphericalProjection>(projection, "spherical projection"),
        row<NodeLinearProjection>(projection, "linear projection"),
        row<NodeUVProjection>(projection, "UV projection"),
        row<NodeTriplanarProjection>(projection, "triplanar projection"),
        row<NodeOslUvProjection>(projection, "OSL UV projection"),
        row<NodeOslProjection>(projection, "OSL projection"),

        row<NodeBlackBodyEmission>(emission, "black body emission"),
        row<NodeTextureEmission>(emission, "texture emission"),

        row<NodeAbsorptionMedium>(medium, "absorbtion medium"),
        row<NodeScatteringMedium>(medium, "scattering medium"),
        row<NodeRandomWalkMedium>(medium, "random walk medium"),
        row<NodeVolumeMedium>(medium, "volume medium"),

        row<NodeVolumeGradient>(medium, "volume gradient"),

        row<NodeSunSky>(sunSky, "sun/sky"),
        row<NodeVolume>(volume, "volume"),
        row<NodeVpakProxy>(vpakProxy, "VPAK proxy"),
        row<NodeOslGeometry>(oslGeometry, "OSL geometry"),

        row<NodeLut>(lut, "LUT"),

        row<NodeLight>(light, "light"),
        row<NodeToonPointLight>(light, "toon point light"),
        row<NodeToonDirectionalLight>(light, "toon directional light"),

        row<NodeKernel>(kernel, "kernel"),
        row<NodePasses>(passes, "passes"),
        row<NodeImager>(imager, "imager"),
        row<NodePostProcessor>(postProcessor, "post-processor"),
        row<NodeLayer>(renderLayer, "render layer"),
    };
}

// Maya's own materials and lights. The host shades nothing: a material's outputs are its flat, unlit inputs.

#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

#include <maya/MAngle.h>

namespace host {
namespace {

using namespace attr;

// Returns the registered type, so that a caller can add to it or replace the surface
// classification, as displacementShader does.
NodeType& addMaterial(NodeTypes& types, Name name, Name base, MFn::Type apiType,
                      const std::vector<AttributePtr>& attributes)
{
    NodeType& type = types.add(name, base, apiType);
    type.classification = "shader/surface";
    addAll(type, attributes);
    return type;
}

/// A material with an output colour of its own making.
void addShadedMaterial(NodeType& type, MVector (*colorOf)(const Block&), MVector (*transparencyOf)(const Block&))
{
    // The outputs are added after the material's own inputs, which addMaterial has registered by
    // the time this runs, and dependOnAll follows once both are in place.
    addAll(type, {vector("normalCamera", "n", {1, 1, 1}, Unit::None, MFnNumericData::kFloat),
                  color("outColor", "oc").output(), color("outTransparency", "ot").output()});
    dependOnAll(type, {"outColor", "outTransparency"});
    // The two function pointers are captured by value, because the compute outlives this call.
    // Whichever output is asked for, both are written, so they come from the same evaluation.
    type.compute = [=](const Plug&, const Block& block) {
        block.setVector(block.node.plug("outColor"), colorOf(block));
        block.setVector(block.node.plug("outTransparency"), transparencyOf(block));
        return true;
    };
}

// lambert comes first because reflect builds on it, and reflect comes before the four materials
// that name it as their base.
void addLambertFamily(NodeTypes& types)
{
    addShadedMaterial(
        addMaterial(types, "lambert", "node", MFn::kLambert,
                    {
                        color("color", "c", {0.5, 0.5, 0.5}).keyable(),
                        color("transparency", "it").keyable(),
                        color("ambientColor", "ambc").keyable(),
                        color("incandescence", "ic").keyable(),
                        single("diffuse", "dc", 0.8).min(0).keyable(),
                        single("translucence", "tc").keyable(),
                        single("translucenceDepth", "trsd", 0.5),
                        single("translucenceFocus", "tcf", 0.5),
                        single("glowIntensity", "gi"),
                        single("matteOpacity", "mog", 1),
                        boolean("refractions", "rfc"),
                        single("refractiveIndex", "rfi", 1).min(0.01),
                        integer("refractionLimit", "rdl", 6),
                        color("hardwareShader", "hws"),
                    }),
        [](const Block& block) {
            // Colour (1, 0.5, 0) with diffuse 0.8 and incandescence (0.1, 0.1, 0.1) gives (0.9,
            // 0.5, 0.1). Nothing is clamped, so a strong incandescence can pass 1. The ambient
            // colour and the translucence settings play no part.
            return block.getVector("color") * block.get("diffuse").toDouble() + block.getVector("incandescence");
        },
        [](const Block& block) { return block.getVector("transparency"); });

    // Dependencies are declared again because each derived type brings attributes that lambert's
    // own call could not know. Only outColor is named: the transparency function reads nothing but
    // the transparency attribute. None of these types is given a compute of its own here.
    const auto derive = [&](Name name, Name base, MFn::Type apiType, const std::vector<AttributePtr>& attributes) {
        dependOnAll(addMaterial(types, name, base, apiType, attributes), {"outColor"});
    };
    // Holds the specular and reflection settings that blinn, phong, phongE and anisotropic have in
    // common. It is marked abstract, as it serves only as their base.
    derive("reflect", "lambert", MFn::kInvalid,
           {color("specularColor", "sc", {0.5, 0.5, 0.5}).keyable(),
            single("reflectivity", "rfl", 0.5).min(0).keyable(), color("reflectedColor", "rc").keyable(),
            integer("reflectionLimit", "fll", 1)});
    types.find("reflect")->isAbstract = true;
    derive("blinn", "reflect", MFn::kBlinn,
           {single("eccentricity", "ec", 0.3).keyable(), single("specularRollOff", "sro", 0.7).keyable()});
    derive("phong", "reflect", MFn::kPhong, {single("cosinePower", "cp", 20).min(2).keyable()});
    derive("phongE", "reflect", MFn::kPhongExplorer,
           {single("roughness", "rn", 0.5).keyable(), single("highlightSize", "hls", 0.15).keyable(),
            color("whiteness", "wn", {0.5, 0.5, 0.5}).keyable()});
    // The short name of roughness is roug here but rn on phongE. The two are siblings under
    // reflect, so the names do not meet, but they cannot be merged into the base without changing
    // one of them.
    derive("anisotropic", "reflect", MFn::kAnisotropy,
           {single("angle", "angl"), single("spreadX", "sprx", 13), single("spreadY", "spry", 3),
            single("roughness", "roug", 0.7), single("fresnelRefractiveIndex", "frfi", 6)});
}

void addOtherMaterials(NodeTypes& types)
{
    // The colour is baseColor times base, so the initial white and 0.8 give a grey of 0.8. Opacity
    // is turned round for each channel, as the output is a transparency: 0.25 becomes 0.75, and
    // full opacity becomes black. Specular, coat, transmission and emission are held as settings
    // and do not enter either output.
    addShadedMaterial(
        addMaterial(types, "standardSurface", "node", MFn::kStandardSurface,
                    {
                        single("base", "b", 0.8),
                        color("baseColor", "bc", {1, 1, 1}),
                        single("diffuseRoughness", "dr"),
                        single("metalness", "m"),
                        single("specular", "s", 1),
                        color("specularColor", "sc", {1, 1, 1}),
                        single("specularRoughness", "sr", 0.2),
                        single("specularIOR", "sior", 1.5),
                        single("transmission", "t"),
                        color("transmissionColor", "tc", {1, 1, 1}),
                        single("coat", "ct"),
                        single("emission", "e"),
                        color("emissionColor", "ec", {1, 1, 1}),
                        color("opacity", "op", {1, 1, 1}),
                    }),
        [](const Block& block) { return block.getVector("baseColor") * block.get("base").toDouble(); },
        [](const Block& block) { return MVector::one - block.getVector("opacity"); });

    // outColor and outTransparency are plain keyable attributes, not marked as outputs, and there
    // is no compute. What is set on them or connected to them is what a reader gets.
    addMaterial(types, "surfaceShader", "node", MFn::kSurfaceShader,
                {color("outColor", "oc").keyable(), color("outTransparency", "ot").keyable(),
                 color("outGlowColor", "og"), color("outMatteOpacity", "omo", {1, 1, 1})});
    addMaterial(types, "layeredShader", "node", MFn::kInvalid,
                {compound("inputs", "cs", {color("color", "c"), color("transparency", "t")}).array(),
                 color("outColor", "oc").output()});
    // The classification set by addMaterial is overwritten through the returned reference, so that
    // this type is not listed among the surface shaders.
    addMaterial(types, "displacementShader", "node", MFn::kDisplacementShader,
                {single("displacement", "d").keyable(), single("scale", "scl", 1)})
        .classification = "shader/displacement";
}

/// With no surface to shade, these hold their settings and bend no normal.
void addBumpUtilities(NodeTypes& types)
{
    // No compute is set, so outNormal stays at its initial (0, 0, 1) whatever bumpValue and
    // bumpDepth hold.
    for (const char* name : {"bump2d", "bump3d"}) {
        NodeType& type = types.add(name, "node", MFn::kInvalid);
        type.classification = "utility/general";
        addAll(type, {single("bumpValue", "bv").keyable(), single("bumpDepth", "bd", 1).keyable(),
                      vector("outNormal", "o", {0, 0, 1}, Unit::None, MFnNumericData::kFloat).output()});
    }
    // Only the 2D kind can take its input as a normal map. The fields count from 0: 0 is Bump, 1
    // tangent space and 2 object space normals.
    addAll(*types.find("bump2d"), {enumeration("bumpInterp", "bi", "Bump:Tangent Space Normals:Object Space Normals")});
}

} // namespace

// The three calls do not depend on each other: outside the lambert family these types build
// directly on node.
void registerShaderTypes(NodeTypes& types)
{
    addLambertFamily(types);
    addOtherMaterials(types);
    addBumpUtilities(types);
}

void registerLightTypes(NodeTypes& types)
{
    // Abstract base for the five lights below; it must be registered before them, because add
    // names it as their base.
    NodeType& light = types.add("light", "shape", MFn::kLight);
    light.isAbstract = true;
    // The colours are spelled out child by child because their names do not follow the parent's:
    // cl has cr, cg and cb, and shadowColor has shadColorR and its fellows.
    addAll(light,
           {tuple("color", "cl", {single("colorR", "cr", 1), single("colorG", "cg", 1), single("colorB", "cb", 1)})
                .keyable(),
            single("intensity", "in", 1).keyable(), boolean("useRayTraceShadows", "urs", true),
            tuple("shadowColor", "sc",
                  {single("shadColorR", "scr"), single("shadColorG", "scg"), single("shadColorB", "scb")}),
            boolean("emitDiffuse", "edi", true), boolean("emitSpecular", "esp", true),
            enumeration("decayRate", "de", "No Decay:Linear:Quadratic:Cubic"), message("lightData", "ltd")});
    // Attributes built with tuple are plain triples of numbers, so they are marked as colours by
    // hand.
    light.findAttribute("color")->usedAsColor = light.findAttribute("shadowColor")->usedAsColor = true;

    // A light is a shape under a transform, so two name patterns are needed: pointLight gives
    // pointLightShape# for the shape and pointLight# for its parent.
    const auto add = [&](Name name, MFn::Type apiType, const std::vector<AttributePtr>& attributes) {
        NodeType& type = types.add(name, "light", apiType);
        type.classification = "light";
        type.defaultName = name + "Shape#";
        type.defaultParentName = name + "#";
        addAll(type, attributes);
    };
    add("ambientLight", MFn::kAmbientLight, {single("ambientShade", "as", 0.45)});
    add("areaLight", MFn::kAreaLight, {});
    add("directionalLight", MFn::kDirectionalLight, {single("lightAngle", "lang")});
    add("pointLight", MFn::kPointLight, {single("lightRadius", "lr")});
    // Angles are stored in radians, so the initial cone of 40 degrees is held as about 0.698.
    add("spotLight", MFn::kSpotLight,
        {angle("coneAngle", "ca", MAngle(40, MAngle::kDegrees).asRadians()).keyable(),
         angle("penumbraAngle", "pa").keyable(), real("dropoff", "dro").keyable()});
}

} // namespace host

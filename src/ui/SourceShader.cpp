/*
 * Takes a snapshot of a shader's inputs by attribute name and judges from it which kind of
 * material fits. The constructor runs one reader per role; each looks for a file texture, and all
 * but the relief reader also for plain RGB values, and marks the role as found if it got something
 * it can use. chooseKind works on these results, the type name and the converter's settings,
 * without going back to the shader: transparency and refraction come first, then specular, then
 * the table of known types.
 */
#include "ui/SourceShader.h"

#include "core/Report.h"
#include "core/SceneNodes.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

using SceneNodes::plug;

struct ShaderTypes {
    MaterialKind kind;
    std::vector<std::string_view> names;
};

// clang-format off
const ShaderTypes kShaderTypes[] = {
    {MaterialKind::Mix, {"layeredShader"}},
    {MaterialKind::Specular, {"oceanShader"}},
    {MaterialKind::Diffuse, {"lambert", "shadingMap", "surfaceShader", "useBackground",
                             "mib_illum_lambert", "mib_illum_ward", "mib_illum_ward_deriv"}},
    {MaterialKind::Glossy, {
        "anisotropic", "blinn", "hairTubeShader", "phong", "phongE", "rampShader",
        "dgs_material", "dielectric_material", "mi_car_paint_phen", "mi_car_paint_phen_x", "mi_car_paint_phen_x_passes",
        "mi_metallic_paint", "mi_metallic_paint_x", "mi_metallic_paint_x_passes", "mia_material", "mia_material_x",
        "mia_material_x_passes", "mib_glossy_reflection", "mib_glossy_refraction", "mib_illum_blinn",
        "mib_illum_cooktorr", "mib_illum_hair", "mib_illum_phong", "misss_call_shader", "misss_fast_shader",
        "misss_fast_shader_x", "misss_fast_shader_x_passes", "misss_fast_simple_maya", "misss_fast_skin_maya",
        "misss_physical", "misss_set_normal", "misss_skin_specular", "path_material", "transmat",
        "mib_shadow_transparency", "mib_ray_marcher", "mib_volume", "parti_volume", "dgs_material_photon",
        "dielectric_material_photon", "mib_photon_basic", "transmat_photon", "parti_volume_photon"}},
};
// clang-format on

std::optional<MaterialKind> usualKindOf(const MString& type)
{
    for (const auto& [kind, names] : kShaderTypes) {
        if (std::ranges::find(names, type.asChar()) != names.end())
            return kind;
    }
    // No kind is an answer of its own, so that chooseKind can warn before it falls back to glossy.
    return std::nullopt;
}

/// These two leave the role alone, and answer false, when the attribute has nothing of the sort.
bool readFile(const MObject& node, const MString& attribute, ShaderRole& role)
{
    const MPlug source = Plugs::source(plug(node, attribute));
    if (source.isNull())
        return false;
    // The node that owns the source plug has to have a fileTextureName itself. Any other node,
    // such as a procedural texture, counts as no file.
    std::string path = Plugs::valueOr(plug(source.node(), "fileTextureName"), MString()).asChar();
    if (path.empty())
        return false;
    // `C:\tex\a.png` and `C:/tex/a.png` become the same path, so that within one role they share a
    // texture in MaterialInputWriter's map.
    std::ranges::replace(path, '\\', '/');
    role.path = path.c_str();
    role.fileNode = MFnDependencyNode(source.node()).name();
    return true;
}

bool readRgb(const MObject& node, const MString& attribute, ShaderRole& role)
{
    // Relies on Maya's names for colour channels: `specularColor` has specularColorR,
    // specularColorG and specularColorB. An attribute that is a single number has no such plugs
    // and is treated as absent.
    const MPlug red = plug(node, attribute + "R"), green = plug(node, attribute + "G"),
                blue = plug(node, attribute + "B");
    if (red.isNull() || green.isNull() || blue.isNull())
        return false;
    role.rgb = {red.asDouble(), green.asDouble(), blue.asDouble()};
    return true;
}

bool exceeds(const ShaderRole& role, double limit)
{
    // One channel above the limit is enough. A role whose colour was never read still holds 0, 0,
    // 0 and so doesn't exceed 0.
    return std::ranges::max(role.rgb) > limit;
}

ShaderRole readTransparency(const MObject& shader)
{
    ShaderRole role{ShaderRole::Transparency};
    role.found = readFile(shader, "transparency", role) || (readRgb(shader, "transparency", role) && exceeds(role, 1));
    return role;
}

ShaderRole readSpecular(const MObject& shader)
{
    ShaderRole role{ShaderRole::Specular};
    const auto read = [&](const char* attribute) {
        // A file counts whatever its colour, but plain values count only if they aren't black. A
        // black `specular` therefore leads on to `specularColor`.
        return readFile(shader, attribute, role) || (readRgb(shader, attribute, role) && exceeds(role, 0));
    };
    role.found = read("specular") || read("specularColor");
    // A file on specularColor takes precedence over one on specular. If there is none, readFile
    // leaves the role as it is.
    if (role.hasFile())
        readFile(shader, "specularColor", role);
    return role;
}

ShaderRole readColor(const MObject& shader)
{
    ShaderRole role{ShaderRole::Color};
    // Stops at the first attribute that isn't black. If none is, the loop runs to its end, and the
    // role still counts as found, with black, when at least one of them could be read.
    for (const char* attribute : {"color", "base_color", "baseColor"}) {
        readFile(shader, attribute, role);
        role.found |= readRgb(shader, attribute, role);
        if (exceeds(role, 0))
            break;
    }
    return role;
}

ShaderRole readDiffuse(const MObject& shader)
{
    ShaderRole role{ShaderRole::Diffuse};
    // Black counts as found here, so `found` alone doesn't tell whether the shader has a visible
    // diffuse part.
    role.found = readFile(shader, "diffuse", role) || readRgb(shader, "diffuse", role);
    return role;
}

ShaderRole readRelief(const MObject& shader)
{
    ShaderRole role{ShaderRole::Bump};
    const MPlug source = Plugs::source(plug(shader, "normalCamera"));
    if (source.isNull())
        return role;
    const MObject bump = source.node();
    const MString type = MFnDependencyNode(bump).typeName();
    // Anything other than Maya's bump nodes on normalCamera is ignored, and so is a bump node
    // without a file.
    role.found = (type == "bump2d" || type == "bump3d") && readFile(bump, "bumpValue", role);
    // In Maya, bumpInterp is 0 for a bump map, and 1 or 2 for tangent-space or object-space
    // normals. The id later decides whether MaterialInputWriter fills Normal or Bump.
    if (Plugs::valueOr(plug(bump, "bumpInterp"), 0) != 0)
        role.id = ShaderRole::Normal;
    return role;
}

} // namespace

SourceShader::SourceShader(const MObject& shader)
    : name(MFnDependencyNode(shader).name()), type(MFnDependencyNode(shader).typeName()),
      transparency(readTransparency(shader)), specular(readSpecular(shader)), color(readColor(shader)),
      diffuse(readDiffuse(shader)), relief(readRelief(shader)),
      refracts(Plugs::valueOr(plug(shader, "refractions"), false))
{
}

MaterialKind SourceShader::chooseKind() const
{
    const SettingsValues& settings = NodeVantorSettings::m_Settings;
    const bool byTransparency = settings.mconvTransparencyDefinesSpecularMat && transparency.found;
    if (byTransparency || (settings.mconvRefractionsDefinesSpecularMat && refracts)) {
        // Tests the file and the values instead of `found`, which is also true for black.
        const bool hasDiffuse = diffuse.hasFile() || exceeds(diffuse, 0);
        // The setting matters only if transparency led here. A shader that is here for its
        // refractions alone becomes glossy as soon as it has a diffuse part, even with the setting
        // off. A lambert becomes glossy in either case.
        const bool diffuseCounts = !byTransparency || settings.mconvDiffusePreventsSpecularMat;
        return type == "lambert" || (hasDiffuse && diffuseCounts) ? MaterialKind::Glossy : MaterialKind::Specular;
    }
    // This comes before the table of types, so a usable specular role makes even a layeredShader
    // glossy instead of a mix.
    if (specular.found)
        return MaterialKind::Glossy;
    if (const std::optional<MaterialKind> kind = usualKindOf(type))
        return *kind;
    reportWarning(description() +
                  " is not supported by converter, it will be converted to Vantor glossy material as default");
    return MaterialKind::Glossy;
}

MString SourceShader::description() const
{
    return "    Shader " + inQuotes(name) + " (of type " + inQuotes(type) + ")";
}

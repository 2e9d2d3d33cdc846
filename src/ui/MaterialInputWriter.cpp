/*
 * Turns the roles read from a source shader into inputs of a new material. fill chooses the inputs
 * by the kind of material, setColor takes the first role that was found, and setShaderAttribute
 * either sets a constant or has connectImage wire up a file texture. Where opacity is made from a
 * transparency file, an invert texture goes in between. The map of textures lives as long as the
 * writer, so textures made for one material are used again for later ones.
 */
#include "ui/MaterialInputWriter.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "core/SceneNodes.h"
#include "core/Utils.h"
#include "settings/NodeVantorSettings.h"
#include "ui/ShadingNetwork.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>

namespace {

void checkSetting(const MStatus& status, const MObject& node, const char* attribute)
{
    checked(status, "Vantor: error setting " + inQuotes(attribute) + " attribute of " +
                        inQuotes(MFnDependencyNode(node).name()) + ": ");
}

/// Gives the input of a new invert texture that feeds `destination`. Empty after a failure, which is reported.
MString insertInversion(const MString& name, const MString& destination)
{
    // The chain is wired from the shader backwards: the invert texture is connected to
    // `destination` here, and the caller then connects the image to the plug returned. Each call
    // makes a new node, as only image textures are shared.
    const MString invert = ShadingNetwork::createTexture("vantorInvertTexture", name);
    if (invert.length() == 0)
        reportError("    Error creating Vantor Invert texture " + inQuotes(name));
    else if (!ShadingNetwork::connect(invert, destination))
        reportError("    Error connecting Vantor Invert texture " + inQuotes(invert) + " to shader");
    else
        return invert + ".Texture";
    return {};
}

} // namespace

void MaterialInputWriter::fill(const MObject& material, MaterialKind kind, const SourceShader& source)
{
    const ShaderRole *specular = &source.specular, *color = &source.color, *diffuse = &source.diffuse;
    // Transparency feeds either Transmission or Opacity, never both. When this is false, a
    // transparency that was found goes to Opacity, inverted, further down.
    const bool transmits = kind == MaterialKind::Specular && source.transparency.found &&
                           NodeVantorSettings::m_Settings.mconvTransparencyDefinesSpecularMat;
    switch (kind) {
    // A mix material stays as it was created; not even Smooth is set.
    case MaterialKind::Mix: return;
    case MaterialKind::Diffuse: setColor(material, "Diffuse", {diffuse, color}); break;
    case MaterialKind::Glossy:
        setColor(material, "Specular", {specular, color, diffuse});
        setColor(material, "Diffuse", {color, diffuse});
        break;
    case MaterialKind::Specular:
        setColor(material, "Reflection", {specular, color, diffuse});
        if (transmits)
            setShaderAttribute(material, "Transmission", source.transparency, Form::Alpha);
        else
            setColor(material, "Transmission", {color, specular, diffuse});
        break;
    }

    if (source.relief.found && source.relief.id == ShaderRole::Normal)
        setShaderAttribute(material, "Normal", source.relief, Form::Color);
    else if (source.relief.found)
        setShaderAttribute(material, "Bump", source.relief, Form::Alpha);
    if (source.transparency.found && !transmits)
        setShaderAttribute(material, "Opacity", source.transparency, Form::InvertedAlpha);
    checkSetting(SceneNodes::plug(material, "Smooth").setBool(true), material, "Smooth");
}

void MaterialInputWriter::setColor(const MObject& material, const char* attribute,
                                   std::initializer_list<const ShaderRole*> roles)
{
    // If no role was found, the input keeps the value it has.
    if (const auto role = std::ranges::find_if(roles, &ShaderRole::found); role != roles.end())
        setShaderAttribute(material, attribute, **role, Form::Color);
}

void MaterialInputWriter::setShaderAttribute(const MObject& material, const char* attribute, const ShaderRole& role,
                                             Form form)
{
    MStatus status;
    MPlug input = MFnDependencyNode(material).findPlug(attribute, &status);
    // A file wins over the colour. A role with neither a file nor three non-negative channels sets
    // nothing, and as the status is still good, nothing is reported for it.
    if (status && role.hasFile()) {
        const MString destination =
            form == Form::InvertedAlpha ? insertInversion(role.fileNode + "Invert", input.name()) : input.name();
        if (destination.length() > 0)
            connectImage(role, form, destination);
    } else if (status && std::ranges::min(role.rgb) >= 0) {
        const auto [red, green, blue] = role.rgb;
        // An rgb of (1.5, 0.3, 0) has the mean 1.8 / 3 = 0.6, so Alpha sets 0.6 and InvertedAlpha
        // sets 1 - 0.6 = 0.4.
        const double mean = (red + green + blue) / 3;
        status = DataTexture::kind.setPlugValue(
            input, form == Form::Color ? VantorValue::rgbTexture(float(red), float(green), float(blue))
                                       : VantorValue::floatTexture(float(form == Form::Alpha ? mean : 1 - mean)));
    }
    checkSetting(status, material, attribute);
}

void MaterialInputWriter::connectImage(const ShaderRole& role, Form form, const MString& destination)
{
    const bool isAlpha = form != Form::Color;
    const MString words = isAlpha ? "Vantor Alpha Image texture " : "Vantor Image texture ";
    // A new key starts with an empty name, which marks a texture still to be made. After a failure
    // it stays empty, so the next use tries again. The form need not be part of the key, because
    // each role id comes either only with Color or only with the two alpha forms.
    MString& image = m_mTextures[{role.id, role.path.asChar()}];
    if (image.length() == 0) {
        image =
            ShadingNetwork::createTexture(isAlpha ? "vantorAlphaImageTexture" : "vantorImageTexture", role.fileNode);
        if (image.length() == 0) {
            reportError("    Error creating " + words + inQuotes(role.fileNode));
            return;
        }
        const MObject node = Utils::getObjFromName(image);
        // A path that can't be set is reported, but the texture is still kept and connected.
        checkSetting(SceneNodes::plug(node, "File").setString(role.path), node, "File");
    }
    if (!ShadingNetwork::connect(image, destination))
        reportError("    Error connecting " + words + inQuotes(image) +
                    (form == Form::InvertedAlpha ? " to shader's Invert texture" : " to shader"));
}

// Fills the inputs of the material converter's new materials with constants and image textures. Materials that go
// through one writer share the texture of a file that they use in the same role.
#pragma once

#include "ui/SourceShader.h"

#include <map>
#include <string>

class MPlug;

class MaterialInputWriter {
public:
    /// A failure is reported, and costs only the input concerned.
    void fill(const MObject& material, MaterialKind kind, const SourceShader& source);

private:
    enum class Form { Color, Alpha, InvertedAlpha };

    void setShaderAttribute(const MObject& material, const char* attribute, const ShaderRole& role, Form form);
    /// From the first of the roles that was found, if any was.
    void setColor(const MObject& material, const char* attribute, std::initializer_list<const ShaderRole*> roles);
    void connectImage(const ShaderRole& role, Form form, const MString& destination);

    /// The name of the image texture for each role and path.
    std::map<std::pair<ShaderRole::Id, std::string>, MString> m_mTextures;
};

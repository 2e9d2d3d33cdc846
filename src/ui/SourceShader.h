// What the material converter reads from a Maya or mental ray shader, and the kind of material that suits it.
#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>

#include <array>

/// What the shader has for one purpose: a file texture, or else a colour.
struct ShaderRole {
    /// Each role has textures of its own, also where two of them name the same file.
    enum Id { Transparency, Specular, Color, Diffuse, Bump, Normal };

    bool hasFile() const { return path.length() > 0; }

    Id id;
    bool found = false;
    MString path{};     // with forward slashes
    MString fileNode{}; // Maya's node that holds the path
    std::array<double, 3> rgb{};
};

enum class MaterialKind { Diffuse, Glossy, Specular, Mix };

struct SourceShader {
    explicit SourceShader(const MObject& shader);

    /// Follows the converter's settings. Warns of a type of shader that it does not know.
    MaterialKind chooseKind() const;
    /// For the start of a message.
    MString description() const;

    MString name, type;
    ShaderRole transparency, specular, color, diffuse;
    ShaderRole relief; // a bump map or a normal map
    bool refracts;
};

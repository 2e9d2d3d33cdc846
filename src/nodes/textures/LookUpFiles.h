// Two nodes whose file is a table of colours: one for each instance, and the imager's custom LUT.
#pragma once

#include "nodes/textures/ImageTextureNode.h"

class NodeInstanceColorTexture : public PixelTextureNode<NodeInstanceColorTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorInstanceColorTexture";
    static inline const MTypeId id{0x11A261};
    // Only the file attribute is declared here; the channel format, power, gamma, invert and
    // reload attributes that describe() and sendInputs() use are inherited.
    static inline MObject m_File;
    static NodeDescription describe();

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const override;

private:
    MStatus sendInputs(MDataBlock& data) override;
};

// Derives from Described directly, not from a texture base, so describe() names the output itself.
class NodeLut : public Described<NodeLut> {
public:
    static constexpr const char* m_szTypeName = "vantorLut";
    // Maya writes this id into binary scenes, so it must stay as it is.
    static inline const MTypeId id{0x11A2D3};
    static inline MObject m_OutLut, m_File, m_ReloadFile, m_Strength;
    static NodeDescription describe();

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const override;

private:
    MStatus sendInputs(MDataBlock& data) override;
};

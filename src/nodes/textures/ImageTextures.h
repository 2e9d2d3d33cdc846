// The RGB, alpha and greyscale image textures. Each shows a file or a sequence, or else pixels from memory: those that
// the hair translator writes while "hairColorConnect" is connected, or the RGB texture's bake.
#pragma once

#include "nodes/textures/ImageTextureNode.h"
#include "nodes/textures/ShadingBake.h"

template <class Node>
class SingleImageTexture : public ImageTextureNode<Node> {
public:
    static inline MObject m_File, m_BorderMode, m_HairColorConnect;

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const override
    {
        return this->archiveEntry(MPlug(this->thisMObject(), m_File), shortName, unresolvedName, markSequence);
    }

protected:
    static NodeDescription describeImage(Vantor::NodeType engineType);

    bool showsHairColors() const { return MPlug(this->thisMObject(), m_HairColorConnect).isConnected(); }
    MStatus sendFile(MDataBlock& data, bool reload);
};

class NodeImageTexture : public SingleImageTexture<NodeImageTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorImageTexture";
    static inline const MTypeId id{0x11A24F};
    static inline MObject m_BakingInput, m_BakingSize, m_BakingHDR, m_BakingFilterSize;
    static NodeDescription describe();

    MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected) override;

private:
    MStatus sendInputs(MDataBlock& data) override;
    void updateBake(MDataBlock& data);
    MStatus sendImage(MDataBlock& data, bool reload);

    ShadingBake m_Bake;
    bool m_bBakeDirty = true;
};

/// The two that give one channel differ only in their engine type.
template <class Node>
class ChannelImageTexture : public SingleImageTexture<Node> {
    MStatus sendInputs(MDataBlock& data) override;
};

class NodeAlphaImageTexture : public ChannelImageTexture<NodeAlphaImageTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorAlphaImageTexture";
    static inline const MTypeId id{0x11A250};
    static NodeDescription describe();
};

class NodeFloatImageTexture : public ChannelImageTexture<NodeFloatImageTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorFloatImageTexture";
    static inline const MTypeId id{0x11A251};
    static NodeDescription describe();
};

// An image that is split over several files. They fill a grid of UV tiles in the order of the list.
#pragma once

#include "nodes/textures/ImageTextureNode.h"

class NodeImageTilesTexture : public ImageTextureNode<NodeImageTilesTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorImageTilesTexture";
    static inline const MTypeId id{0x11A265};
    static inline MObject m_GridSize, m_TileNameAttr, m_TilePositionAttr, m_Tiles, m_EmptyTileColor, m_ImageColorFormat;
    static NodeDescription describe();

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const override;

private:
    MStatus sendInputs(MDataBlock& data) override;
    MStatus sendTiles(MDataBlock& data, bool reload);
};

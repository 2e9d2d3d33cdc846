/*
 * Describes and feeds a texture made of a grid of image files. The grid size goes first as an
 * engine attribute, then the plain inputs, then the file names and last the placement, which may
 * depend on the loaded images. File names go to the engine either as one fixed list or, for an
 * image sequence, as an animation holding the names of each tile in turn. The same list of tiles
 * also yields the files to archive.
 */
#include "nodes/textures/ImageTiles.h"

#include "settings/NodeVantorSettings.h"

#include <maya/MArrayDataHandle.h>
#include <vantor/ApiNode.h>

namespace Attr = Vantor::Attr;

NodeDescription NodeImageTilesTexture::describe()
{
    const EnumFields colorFormats = {{"Keep source format", 0}, {"RGBA", 1}, {"Greyscale", 2}, {"Alpha image", 3}};
    // The grid size has no pin here because sendInputs() sets it by hand. The tile list follows
    // its name and position attributes, which must exist before they can become its children.
    NodeDescription tiles{
        .engineType = Vantor::Type::ImageTilesTexture,
        .inputs = {
            int2Input(m_GridSize, {"GridSize", "grsz", "Grid size"}, kNotSent, {.min = 1, .max = kIntMax, .initial = 1})
                .keyable(false),
            fileNameInput(m_TileNameAttr, {"explicitUvTileName", "eutn", "Explicit tile name"}).keyable().inert(),
            uvInput(m_TilePositionAttr, {"explicitUvTilePosition", "eutp", "Explicit tile position"}, "eupu", "eupv")
                .keyable()
                .inert(),
            listInput(m_Tiles, {"explicitUvTiles", "euvt", "Explicit tiles"}, {&m_TileNameAttr, &m_TilePositionAttr}),
        }};
    tiles.append(placedImageInputs());
    tiles.append({channelFormatInput(m_ChannelFormat)});
    // The frame offset cannot go below 0 here, unlike that of the single image textures.
    tiles.append(loadingInputs(0));
    tiles.append(cameraInputs());
    tiles.append({
        colorInput(m_EmptyTileColor, {"EmptyTileColor", "etc", "Empty tile color"}, Vantor::Pin::EmptyTileColor,
                   {0, 0, 0}),
        enumInput(m_ImageColorFormat, {"ColorFormat", "colf", "Load as color type"}, Attr::ColorFormat, colorFormats, 0)
            .icon("ValInt"),
    });

    tiles.editor = {
        .rows = {customRow("AEImageTilesTextureUvTilesNew", "AEImageTilesTextureUvTilesReplace", {"explicitUvTiles"}),
                 m_GridSize, m_ChannelFormat, m_ImageColorFormat, m_Power, m_Gamma, m_Invert, m_LinearSpaceInvert,
                 m_Transform, m_Projection, colorRow("EmptyTileColor"), m_CamMapped, m_MappedCamera,
                 FileNode::sequenceRows()},
        .storeButton = "Power",
        .suppressed = {"ReloadFile", "useFrameExtension", "frameExtension", "frameOffset"}};
    return tiles;
}

MStatus NodeImageTilesTexture::sendInputs(MDataBlock& data)
{
    // Taken before the early return, so the last camera mapping is remembered even while a scene
    // is being read.
    const bool reload = takeReloadRequest(data);
    if (NodeVantorSettings::isSceneBeingRead())
        return MS::kFailure;
    const int2& grid = data.inputValue(m_GridSize).asInt2();
    m_pVntNode->set(Attr::GridSize, Vantor::Vec2<int>{grid[0], grid[1]}, false);

    MStatus status = inputs(data).sendAll();
    if (status)
        status = sendTiles(data, reload);
    return status ? sendPlacement(data) : status;
}

// Collects the names in the order of the list's elements and does not read the tile positions. If
// a step fails, it returns before the engine's file names are touched.
MStatus NodeImageTilesTexture::sendTiles(MDataBlock& data, bool reload)
{
    const FrameWindow window = frameWindow();
    // The number of time samples is also the number of names each tile contributes to a sequence.
    // With none there is nothing to send, which counts as a failure.
    const std::size_t sampleCount = window.sampleTimes().size();
    if (sampleCount == 0)
        return MS::kFailure;
    MStatus status;
    MArrayDataHandle tiles = data.inputArrayValue(m_Tiles, &status);
    if (!status)
        return status;

    // A sequence has all samples of the first tile, then those of the next.
    const bool isSequence = data.inputValue(m_UseFrameExt).asBool() && tiles.elementCount() > 0;
    // With two tiles and three samples this ends up with six names: the first tile's three, then
    // the second's three. The animation is sent with a sample count of 3 and a total of 6.
    std::vector<std::string> names;
    for (unsigned i = 0; i < tiles.elementCount(); ++i, tiles.next()) {
        const MString path = tiles.inputValue().child(m_TileNameAttr).asString();
        if (!isSequence)
            names.emplace_back(FileNode::inWorkspace(path).asUTF8());
        else if (!(status = FileNode::appendSequenceNames(thisMObject(), sequence(), path, window, names)))
            return status;
    }

    // The engine gets plain character pointers, so the strings in names must stay alive and
    // unchanged until the calls below are done.
    const std::vector<const char*> texts = FileNode::asEngineTexts(names);
    if (isSequence) {
        m_pVntNode->setAnim(Attr::FileName, *window.timeSampling, sampleCount, texts.data(), texts.size(), false);
    } else {
        // An animation left over from an earlier sequence is removed before the fixed names are
        // set.
        m_pVntNode->clearAnim(Attr::FileName);
        m_pVntNode->set(Attr::FileName, texts.data(), texts.size(), false);
    }
    // A reload is forced for a sequence and for an empty list; otherwise it depends on the
    // request.
    m_pVntNode->set(Attr::Reload, reload || isSequence || names.empty(), false);
    return MS::kSuccess;
}

MStringArray NodeImageTilesTexture::getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const
{
    MStringArray files;
    const MPlug tiles(thisMObject(), m_Tiles);
    // Physical indices run without gaps even when tiles have been deleted: elements 0 and 2 are
    // reached as 0 and 1.
    for (unsigned i = 0; i < tiles.numElements(); ++i) {
        const MPlug name = tiles.elementByPhysicalIndex(i).child(m_TileNameAttr);
        const MStringArray entry = archiveEntry(name, shortName, unresolvedName, markSequence);
        if (entry.length() == 0)
            break;
        // Each tile adds one entry, the first that archiveEntry() returns for it.
        files.append(entry[0]);
    }
    return files;
}

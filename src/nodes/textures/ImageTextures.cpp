/*
 * Describes the three file textures and decides whether each shows its file, the hair translator's
 * pixels or a bake. Sending starts by taking the reload request and ends with the placement,
 * because a vertical camera fit needs the image's size. The RGB texture sends its plain inputs
 * before the image, the single-channel ones after it. For the bake, setDependentsDirty() raises a
 * flag that updateBake() lowers, so unrelated changes do not bake again.
 */
#include "nodes/textures/ImageTextures.h"

#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"

// Builds the part that the three textures share; the RGB texture then appends its baking inputs to
// the result.
template <class Node>
NodeDescription SingleImageTexture<Node>::describeImage(Vantor::NodeType engineType)
{
    NodeDescription image{.engineType = engineType,
                          .inputs = {channelFormatInput(Node::m_ChannelFormat), FileNode::fileInput(m_File).keyable()}};
    image.append(Node::placedImageInputs());
    image.append({borderModeInput(m_BorderMode)});
    image.append(Node::cameraInputs());
    // This is the lowest integer, written so that no step overflows. A frame offset may thus be
    // negative here, while image tiles start at 0.
    image.append(Node::loadingInputs(-kIntMax - 1));
    image.append({messageInput(m_HairColorConnect, {"hairColorConnect", "hcc", "Hair color connect"}).inert()});

    image.editor = {
        .rows = {FileNode::fileRow(FileNode::Kind::Image), Node::m_ChannelFormat, separatorRow(), Node::m_Power,
                 Node::m_Gamma, Node::m_Invert, Node::m_LinearSpaceInvert, Node::m_Transform, Node::m_Projection,
                 m_BorderMode, separatorRow(), Node::m_CamMapped, Node::m_MappedCamera, separatorRow(),
                 FileNode::sequenceRows()},
        .storeButton = "Power",
        .extraControlsInFrame = true,
        .suppressed = {"ReloadFile", "hairColorConnect", "useFrameExtension", "frameExtension", "frameOffset"}};
    return image;
}

// Without a request, a reload is left to the mode for animated names; with one, it happens
// regardless.
template <class Node>
MStatus SingleImageTexture<Node>::sendFile(MDataBlock& data, bool reload)
{
    return FileNode::sendNames(*this, data, MPlug(this->thisMObject(), m_File), this->sequence(),
                               reload ? FileNode::Reload::Always : FileNode::Reload::WithAnimatedNames);
}

NodeDescription NodeImageTexture::describe()
{
    // These values index the array of sides in updateBake(), so both lists must keep the same
    // order. The default of 2 stands for 512 in both.
    const EnumFields sizes = {{"128 x 128", 0},   {"256 x 256", 1},   {"512 x 512", 2},   {"1024 x 1024", 3},
                              {"1536 x 1536", 4}, {"2048 x 2048", 5}, {"3072 x 3072", 6}, {"4096 x 4096", 7}};
    NodeDescription image = describeImage(Vantor::Type::ImageTexture);
    image.append({
        colorInput(m_BakingInput, {"bakingInput", "bc", "Baking input"}, kNotSent, {0, 0, 0})
            .keyable(false)
            .storable(false),
        enumInput(m_BakingSize, {"bakingSize", "bs", "Baking size"}, kNotSent, sizes, 2).icon("ValInt"),
        boolInput(m_BakingHDR, {"bakingHDR", "bhd", "HDR baking"}, kNotSent, false).keyable(false),
        floatInput(m_BakingFilterSize, {"bakingFilterSize", "bfs", "Baking filter size"}, kNotSent,
                   {.min = 0, .max = 1, .softMax = 0.01})
            .keyable(false),
    });
    constexpr int mayaTextureRow = -100;
    // The shared rows become the first entry of a new list, which is complete before the
    // assignment replaces the old one.
    image.editor.rows = {image.editor.rows, separatorRow(), pinRow(mayaTextureRow, 0, "bakingInput"),
                         m_BakingSize,      m_BakingHDR,    m_BakingFilterSize};
    image.editor.extraControlsInFrame = false;
    return image;
}

// Any changed plug dirties the texture output, but only the four baking attributes call for a new
// bake.
MStatus NodeImageTexture::setDependentsDirty(const MPlug& plug, MPlugArray& affected)
{
    affected.append(MPlug(thisMObject(), m_OutTex));
    if (plug == m_BakingInput || plug == m_BakingSize || plug == m_BakingHDR || plug == m_BakingFilterSize)
        m_bBakeDirty = true;
    return MS::kSuccess;
}

MStatus NodeImageTexture::sendInputs(MDataBlock& data)
{
    const bool reload = takeReloadRequest(data);
    if (NodeVantorSettings::isSceneBeingRead())
        return MS::kFailure;
    // An MStatus counts as true on success, so a failed step skips those after it and its status
    // is returned.
    MStatus status = inputs(data).sendAll();
    if (status)
        status = sendImage(data, reload);
    return status ? sendPlacement(data) : status;
}

void NodeImageTexture::updateBake(MDataBlock& data)
{
    const MPlug source = Plugs::source(MPlug(thisMObject(), m_BakingInput));
    if (source.isNull()) {
        m_Bake.clear();
        // Stays raised while nothing is connected, so that the next connection bakes at once.
        m_bBakeDirty = true;
    } else if (std::exchange(m_bBakeDirty, false)) {
        // A size of 5 gives 2048. A value outside the list, such as -1 or 8, falls back to 512
        // instead of reading past the array.
        constexpr int sides[] = {128, 256, 512, 1024, 1536, 2048, 3072, 4096};
        const short size = data.inputValue(m_BakingSize).asShort();
        m_Bake.bake(source, {.side = size >= 0 && size < std::ssize(sides) ? sides[size] : 512,
                             .isHdr = data.inputValue(m_BakingHDR).asBool(),
                             .filterSize = data.inputValue(m_BakingFilterSize).asFloat()});
    }
}

MStatus NodeImageTexture::sendImage(MDataBlock& data, bool reload)
{
    // Has to be read before updateBake(), which may clear the bake. After a disconnection this is
    // true and m_Bake.exists() is false, so the emptied bake is sent first and then the file.
    const bool wasBaked = m_Bake.exists();
    updateBake(data);
    // Pixels that are taken back are sent too, or they would go on showing for as long as there is no file.
    if (m_Bake.exists() || (wasBaked && !showsHairColors()))
        m_Bake.send(*m_pVntNode);
    if (!m_Bake.exists() && !showsHairColors())
        return sendFile(data, reload);
    // Pixels from memory are shown, so the file name is emptied to keep the file from taking their
    // place.
    FileNode::sendName(*m_pVntNode, "", reload);
    return MS::kSuccess;
}

// Sends the file name even while a scene is being read, and stops only afterwards;
// NodeImageTexture stops before sending anything. With hair colors connected, the name is emptied
// and a reload is forced on each pass.
template <class Node>
MStatus ChannelImageTexture<Node>::sendInputs(MDataBlock& data)
{
    const bool reload = this->takeReloadRequest(data);
    if (this->showsHairColors())
        FileNode::sendName(*this->m_pVntNode, "", true);
    else if (const MStatus status = this->sendFile(data, reload); !status)
        return status;
    if (NodeVantorSettings::isSceneBeingRead())
        return MS::kFailure;
    const MStatus status = this->inputs(data).sendAll();
    return status ? this->sendPlacement(data) : status;
}

// The member templates are defined in this source file, so other files can link to them only
// through these instantiations. A further channel texture needs a line of its own.
template class ChannelImageTexture<NodeAlphaImageTexture>;
template class ChannelImageTexture<NodeFloatImageTexture>;

NodeDescription NodeAlphaImageTexture::describe()
{
    return describeImage(Vantor::Type::AlphaImageTexture);
}

NodeDescription NodeFloatImageTexture::describe()
{
    // The node called float is the engine's greyscale image.
    return describeImage(Vantor::Type::GreyscaleImageTexture);
}

/*
 * Describes two nodes that read a file and sends that file when they are evaluated. describe()
 * lists the attributes and the pins they feed; sendInputs() sets the file name and the reload flag
 * by hand and leaves the other inputs to inputs(data).sendAll(). Both nodes take the reload
 * request through FileNode, and both work out the files to archive from the plug of m_File.
 */
#include "nodes/textures/LookUpFiles.h"

#include <vantor/ApiNode.h>

NodeDescription NodeInstanceColorTexture::describe()
{
    NodeDescription colors{.engineType = Vantor::Type::InstanceColorTexture,
                           .inputs = {channelFormatInput(m_ChannelFormat), FileNode::fileInput(m_File)}};
    colors.append(decodingInputs());
    // With kIntMax as the largest int, -kIntMax - 1 is the smallest one, reached without an
    // overflow on the way.
    colors.append(loadingInputs(-kIntMax - 1, true));
    colors.editor = {
        .rows = {FileNode::fileRow(FileNode::Kind::Image), m_ChannelFormat, separatorRow(), m_Power, m_Gamma, m_Invert},
        .storeButton = "Power",
        .extraControlsInFrame = true,
        .suppressed = {"useFrameExtension", "frameExtension", "frameOffset"}};
    return colors;
}

// Unlike the image textures, it sends its name as it is stored, and never a sequence.
MStatus NodeInstanceColorTexture::sendInputs(MDataBlock& data)
{
    const bool reload = FileNode::takeReloadRequest(data, m_ReloadFile);
    // An animation left on the file name pin is cleared before the single name is set.
    m_pVntNode->clearAnim(Vantor::Attr::FileName);
    m_pVntNode->set(Vantor::Attr::FileName, data.inputValue(m_File).asString().asUTF8(), false);
    m_pVntNode->set(Vantor::Attr::Reload, reload, false);
    return inputs(data).sendAll();
}

MStringArray NodeInstanceColorTexture::getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const
{
    return archiveEntry(MPlug(thisMObject(), m_File), shortName, unresolvedName, markSequence);
}

NodeDescription NodeLut::describe()
{
    return {.engineType = Vantor::Type::Lut,
            .output = output<DataLut>(m_OutLut, {"outLut", "l", "LUT output"}),
            .inputs =
                {
                    FileNode::fileInput(m_File),
                    FileNode::reloadInput(m_ReloadFile),
                    floatInput(m_Strength, {"Strength", "s", "Strength"}, Vantor::Pin::Strength,
                               {.min = 0, .max = 1, .initial = 1}),
                },
            .editor = {.swatch = Swatch::Vantor,
                       .rows = {separatorRow(), FileNode::fileRow(FileNode::Kind::Lut), separatorRow(), m_Strength,
                                separatorRow()},
                       .storeButton = "File",
                       .suppressed = {"ReloadFile"}}};
}

MStatus NodeLut::sendInputs(MDataBlock& data)
{
    const MString file = data.inputValue(m_File).asString();
    // With an empty name && stops before takeReloadRequest(), so the request is not taken and
    // reload is false.
    const bool reload = file.length() > 0 && FileNode::takeReloadRequest(data, m_ReloadFile);
    FileNode::sendName(*m_pVntNode, FileNode::inWorkspace(file), reload);
    return inputs(data).sendAll();
}

// The sequence flag is ignored, as the LUT is one file.
MStringArray NodeLut::getFilesToArchive(bool shortName, bool unresolvedName, bool /*markSequence*/) const
{
    return FileNode::filesToArchive(MPlug(thisMObject(), m_File), shortName, unresolvedName);
}

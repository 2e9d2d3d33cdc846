// What the textures that show image files share: their inputs, and their placement, which may come from a camera.
#pragma once

#include "nodes/base/FileNode.h"
#include "nodes/textures/TextureNode.h"

#include <maya/MDataHandle.h>

/// The values of "camMapped".
enum class CameraFit : short { None, Horizontal, Vertical };

/// Projects the texture from the engine's camera of that name, or from the render camera if the name is empty. False
/// when it is not mapped. A name that finds no camera is reported whatever the fit.
bool mapToCamera(Vantor::ApiNode& texture, CameraFit fit, const MString& cameraName, const MString& textureName);

Input channelFormatInput(MObject& attribute);

/// The inputs of every node that decodes an image.
template <class Node>
class PixelTextureNode : public TextureNode<Node> {
public:
    static inline MObject m_ChannelFormat, m_Power, m_Gamma, m_Invert, m_ReloadFile;
    static inline MObject m_UseFrameExt, m_FrameExt, m_FrameOffset;

protected:
    static std::vector<Input> decodingInputs()
    {
        return {
            textureInput(m_Power, {"Power", "p", "Power"}, Vantor::Pin::Power, 1),
            floatInput(m_Gamma, {"Gamma", "g", "Gamma"}, Vantor::Pin::Gamma, {.min = 0.1, .max = 8, .initial = 2.2}),
            invertInput(m_Invert)};
    }

    /// "ReloadFile" and the attributes of a sequence.
    static std::vector<Input> loadingInputs(double minOffset, bool sequenceHidden = false)
    {
        return {
            FileNode::reloadInput(m_ReloadFile),
            boolInput(m_UseFrameExt, {"useFrameExtension", "ufe", "Use image sequence"}, kNotSent, false)
                .keyable(false)
                .hidden(sequenceHidden),
            intInput(m_FrameExt, {"frameExtension", "fe", "Image number"}, kNotSent,
                     {.min = 0, .max = kIntMax, .initial = 1})
                .hidden(sequenceHidden),
            intInput(m_FrameOffset, {"frameOffset", "io", "Frame offset"}, kNotSent, {.min = minOffset, .max = kIntMax})
                .keyable(false)
                .hidden(sequenceHidden)};
    }

    static FileNode::Sequence sequence() { return {m_UseFrameExt, m_FrameExt, m_FrameOffset}; }

    MStringArray archiveEntry(const MPlug& file, bool shortName, bool unresolvedName, bool markSequence) const
    {
        const bool isMarked = markSequence && MPlug(this->thisMObject(), m_UseFrameExt).asBool();
        return FileNode::filesToArchive(file, shortName, unresolvedName, isMarked);
    }
};

/// An image that is laid onto a surface.
template <class Node>
class ImageTextureNode : public PixelTextureNode<Node> {
public:
    static inline MObject m_LinearSpaceInvert, m_Transform, m_Projection, m_CamMapped, m_MappedCamera;

protected:
    static std::vector<Input> placedImageInputs()
    {
        std::vector<Input> inputs = Node::decodingInputs();
        inputs.insert(
            inputs.end(),
            {boolInput(m_LinearSpaceInvert, {"LinearSpaceInvert", "lsi", "Linear space invert"},
                       Vantor::Pin::LinearSpaceInvert, false),
             linkInput<DataTransform>(m_Transform, {"Transform", "tr", "Transform"}, kNotSent).pinRow(5, 0),
             linkInput<DataProjection>(m_Projection, {"Projection", "pr", "Projection"}, kNotSent).pinRow(7, 0)});
        return inputs;
    }

    static std::vector<Input> cameraInputs()
    {
        const EnumFields fits = {{"None", 0}, {"Fit horizontally", 1}, {"Fit vertically", 2}};
        return {enumInput(m_CamMapped, {"camMapped", "cm", "Camera mapped"}, kNotSent, fits, 0).icon("ValBool"),
                stringInput(m_MappedCamera, {"mappedCamera", "mcam", "Mapped camera shape"}).icon("Camera")};
    }

    /// "ReloadFile" asks for a reload, and so does a change of the camera mapping.
    bool takeReloadRequest(MDataBlock& data)
    {
        if (FileNode::takeReloadRequest(data, Node::m_ReloadFile))
            return true;
        const int camMapped = data.inputValue(m_CamMapped).asShort();
        return std::exchange(m_iLastCamMapped, camMapped) != camMapped;
    }

    /// Comes after the image has been sent, since a vertical fit depends on its size.
    MStatus sendPlacement(MDataBlock& data)
    {
        const auto fit = static_cast<CameraFit>(data.inputValue(m_CamMapped).asShort());
        if (mapToCamera(*this->m_pVntNode, fit, data.inputValue(m_MappedCamera).asString(), this->name()))
            return MS::kSuccess;
        return this->inputs(data).send(
            {{m_Transform, Vantor::Pin::Transform}, {m_Projection, Vantor::Pin::Projection}});
    }

private:
    int m_iLastCamMapped = 0;
};

// Puts a camera's image plane behind a rendered image, since the engine renders without it.
//
// The picture is kept, as read and as scaled, until its file or its layout changes. While it watches a plane, an edit
// of that plane has the session show its image again. Each display owns one. Main thread only.
#pragma once

#include "core/Callback.h"
#include "render/ImagePlaneLayout.h"
#include "render/RenderBuffer.h"

#include <maya/MImage.h>
#include <maya/MNodeMessage.h>
#include <maya/MObjectHandle.h>

class ImagePlane {
public:
    /// Composites in place and makes every pixel opaque. Without a usable picture it changes nothing.
    /// The floats are the Render View's, bottom row first.
    void mergeWithImage(const MObject& camera, float* pixels, const ImageHeader& image);
    /// The bytes are a viewport's, top row first, and cannot be HDR.
    void mergeWithImage(const MObject& camera, std::uint8_t* pixels, const ImageHeader& image);

    /// Forgets the picture and stops watching the plane.
    void clear();

private:
    bool load(const MObject& camera, const ImageHeader& image);
    bool watch(const MObject& plane);
    bool readPicture(const MString& fileName);
    bool scalePicture(const ImagePlaneLayout& layout, MImage::MPixelType type);
    static void nodeAttrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& otherPlug, void*);

    MObjectHandle m_Node;
    Callback m_AttrChangedCallbackID;

    MString m_sFileName;
    std::int64_t m_iFileTime = 0;
    MImage sourceImage;

    ImagePlaneLayout m_Layout;
    ImagePlaneLayout::Rectangle m_Place;
    MImage scaledImage;
};

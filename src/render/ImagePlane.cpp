/*
 * Composites a camera's image plane behind rendered pixels and keeps the picture between calls.
 * Both merges go through `load`, which finds and watches the plane, then reads its layout and file
 * and scales the picture; `blend` walks the pixels only when that succeeds. The file's name and
 * time decide whether the source is read again, the layout and pixel type whether it is scaled
 * again. An edit of the watched plane reaches a static callback, which asks the session to show
 * its image again.
 */
#include "render/ImagePlane.h"

#include "core/Utils.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimControl.h>
#include <maya/MFileObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

#include <algorithm>
#include <sys/stat.h>

ImagePlane RenderManager::m_ImagePlane;

namespace {

MPlug plugOf(const MObject& node, const char* name)
{
    return MFnDependencyNode(node).findPlug(name);
}

/// Leaves `value` alone when there is no such attribute.
template <class T>
bool read(const MObject& node, const char* name, T& value)
{
    const MPlug plug = plugOf(node, name);
    return !plug.isNull() && plug.getValue(value);
}

// The first connected plane of the array, or a null object; further planes are passed over.
// Physical indices skip the gaps of a sparse array: where element 2 alone exists, it is index 0
// here.
MObject imagePlaneOf(const MObject& camera)
{
    const MPlug planes = camera.isNull() ? MPlug() : plugOf(camera, "imagePlane");
    for (unsigned i = 0; !planes.isNull() && i < planes.numElements(); ++i) {
        if (const MPlug source = Plugs::source(planes.elementByPhysicalIndex(i)); !source.isNull())
            return source.node();
    }
    return {};
}

bool isVisible(const MObject& plane)
{
    bool visible = true, lodVisible = true, intermediate = false;
    read(plane, "visibility", visible);
    read(plane, "lodVisibility", lodVisible);
    read(plane, "intermediateObject", intermediate);
    return visible && lodVisible && !intermediate;
}

/// Empty when the plane names none.
MString pictureFileOf(const MObject& plane)
{
    MString name;
    bool isSequence = false;
    int frame = 0, offset = 0;
    read(plane, "imageName", name);
    read(plane, "useFrameExtension", isSequence);
    if (isSequence && read(plane, "frameExtension", frame) && read(plane, "frameOffset", offset))
        Utils::getSequenceFileName(name, frame, offset);
    // Scenes usually name the file relative to the project.
    MFileObject file;
    file.setRawFullName(name);
    return file.resolvedFullName();
}

bool readLayout(const MObject& camera, const MObject& plane, ImagePlaneLayout& layout)
{
    return read(camera, "horizontalFilmAperture", layout.apertureX) &&
           read(camera, "verticalFilmAperture", layout.apertureY) && read(camera, "filmFit", layout.filmFit) &&
           read(plane, "fit", layout.fit) && read(plane, "sizeX", layout.sizeX) && read(plane, "sizeY", layout.sizeY) &&
           read(plane, "offsetX", layout.offsetX) && read(plane, "offsetY", layout.offsetY);
}

/// `backdrop` is null beside the picture. A picture of one or two channels is grey.
template <class Pixel, class Backdrop>
void blendPixel(Pixel* pixel, const Backdrop* backdrop, unsigned channels, const ImageHeader& image)
{
    const float opaque = image.isHdr ? 1 : 255;
    const float alpha = pixel[3] / opaque;
    // In bytes, with an alpha of 51, or 0.2, and 100 behind it, a premultiplied 40 gives 100 * 0.8
    // + 40 = 120, and so does a straight 200. Beside the picture the pixel turns opaque with
    // nothing behind it, so a premultiplied 40 is divided back to 200.
    for (unsigned channel = 0; channel < 3; ++channel) {
        float value = pixel[channel];
        if (backdrop)
            value = backdrop[channels < 3 ? 0 : channel] * (1 - alpha) + value * (image.premultipliedAlpha ? 1 : alpha);
        else if (image.premultipliedAlpha && alpha > 0)
            value /= alpha;
        pixel[channel] = Pixel(image.isHdr ? value : std::min(value, opaque));
    }
    pixel[3] = Pixel(opaque);
}

template <class Pixel, class Backdrop>
void blend(Pixel* pixels, const ImageHeader& image, const Backdrop* picture, unsigned channels,
           const ImagePlaneLayout::Rectangle& place, bool topRowFirst)
{
    for (long long i = 0; i < image.height; ++i) {
        // The picture's rows count from the bottom. In an image of 100 rows, top row first, with
        // `place.bottom` at 10, the first row meets row 99 - 10 = 89. A picture larger than the
        // render can start below 0, hence the signed arithmetic.
        const long long row = (topRowFirst ? image.height - 1 - i : i) - place.bottom;
        for (long long j = 0; j < image.width; ++j, pixels += 4) {
            const long long column = j - place.left;
            const bool isInside = row >= 0 && row < place.height && column >= 0 && column < place.width;
            blendPixel(pixels, isInside ? picture + (row * place.width + column) * channels : nullptr, channels, image);
        }
    }
}

// `depth` counts the bytes of a pixel, so four float channels report 16 and come out as 4.
unsigned channelsOf(const MImage& picture)
{
    return picture.depth() / (picture.pixelType() == MImage::kFloat ? sizeof(float) : 1);
}

} // namespace

void ImagePlane::mergeWithImage(const MObject& camera, float* pixels, const ImageHeader& image)
{
    if (!load(camera, image))
        return;
    // `load` chose the scaled picture's pixel type by this same flag, so the accessor must follow
    // it. Without HDR the floats are blended on a scale of 255, as the bytes behind them are.
    if (image.isHdr)
        blend(pixels, image, scaledImage.floatPixels(), channelsOf(scaledImage), m_Place, false);
    else
        blend(pixels, image, scaledImage.pixels(), channelsOf(scaledImage), m_Place, false);
}

void ImagePlane::mergeWithImage(const MObject& camera, std::uint8_t* pixels, const ImageHeader& image)
{
    if (!image.isHdr && load(camera, image))
        blend(pixels, image, scaledImage.pixels(), channelsOf(scaledImage), m_Place, true);
}

void ImagePlane::clear()
{
    *this = ImagePlane();
}

/// True when scaledImage is ready to go behind `image`.
bool ImagePlane::load(const MObject& camera, const ImageHeader& image)
{
    if (image.width == 0 || image.height == 0 || image.skipImagePlane)
        return false;
    const MObject plane = imagePlaneOf(camera);
    if (plane.isNull() || !watch(plane)) {
        clear();
        return false;
    }
    // A hidden plane keeps its watch and its cached picture, so showing it again needs no new read
    // while the file is the same.
    if (!isVisible(plane))
        return false;

    ImagePlaneLayout layout{.renderWidth = image.width, .renderHeight = image.height};
    if (readLayout(camera, plane, layout) && readPicture(pictureFileOf(plane)) &&
        scalePicture(layout, image.isHdr ? MImage::kFloat : MImage::kByte))
        return true;
    // The plane stays watched, so that the edit which repairs it shows at once.
    m_sFileName.clear();
    // With the name forgotten, the next `load` reads the file anew instead of taking these
    // released pixels for a cached picture.
    sourceImage.release();
    scaledImage.release();
    return false;
}

bool ImagePlane::watch(const MObject& plane)
{
    // Registers once per plane. Should that fail, `load` clears the whole object, node included,
    // so the next call tries again.
    if (!m_Node.isValid() || m_Node.object() != plane) {
        m_Node = plane;
        m_AttrChangedCallbackID = MNodeMessage::addAttributeChangedCallback(plane, nodeAttrChangedCallback);
    }
    return bool(m_AttrChangedCallbackID);
}

bool ImagePlane::readPicture(const MString& fileName)
{
    struct stat file {};
    if (stat(fileName.asChar(), &file) != 0 || file.st_mtime == 0)
        return false;
    if (fileName == m_sFileName && file.st_mtime == m_iFileTime)
        return true;
    // Noted before the read: should that fail, `load` clears the name, and the file isn't mistaken
    // for a cached one.
    m_sFileName = fileName;
    m_iFileTime = file.st_mtime;
    scaledImage.release();
    return sourceImage.readFromFile(fileName, MImage::kUnknown);
}

bool ImagePlane::scalePicture(const ImagePlaneLayout& layout, MImage::MPixelType type)
{
    // The layout holds the render's size too, so a new resolution scales again, from the untouched
    // source and not from the last result.
    if (layout == m_Layout && scaledImage.pixelType() == type)
        return true;
    unsigned width = 0, height = 0;
    const auto place = sourceImage.getSize(width, height) ? layout.place(width, height) : std::nullopt;
    if (!place || !scaledImage.create(width, height, channelsOf(sourceImage), sourceImage.pixelType()))
        return false;
    m_Layout = layout;
    m_Place = *place;
    scaledImage.setRGBA(true);

    // Where either side has bytes, the scaling is done on bytes.
    const auto resize = [&] { return scaledImage.resize(place->width, place->height, false); };
    // A float source for a byte image is converted before the resize, a byte source for a float
    // image after it, where 51 becomes 0.2.
    if (sourceImage.pixelType() == MImage::kFloat)
        return scaledImage.setFloatPixels(sourceImage.floatPixels(), width, height, channelsOf(sourceImage)) &&
               (type == MImage::kFloat || scaledImage.convertPixelFormat(type, 255, 0)) && resize();
    return scaledImage.setPixels(sourceImage.pixels(), width, height) && resize() &&
           (type == MImage::kByte || scaledImage.convertPixelFormat(type, 1.0 / 255, 0));
}

void ImagePlane::nodeAttrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& otherPlug, void*)
{
    constexpr int kConnection = MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken;
    constexpr int kIncoming = kConnection | MNodeMessage::kIncomingDirection;
    constexpr int kChange = kConnection | MNodeMessage::kAttributeSet | MNodeMessage::kOtherPlugSet;
    // A connection made or broken passes both masks by itself, whereas a value that is set counts
    // only with the incoming direction.
    if (!(message & kIncoming) || !(message & kChange) || TranslatorBase::m_cIgnoreNodeDirtyCallback ||
        !RenderManager::isRendering())
        return;
    if (!otherPlug.isNull() && MFnDependencyNode(otherPlug.node()).name() == "MayaNodeEditorSavedTabsInfo")
        return;
    if (MAnimControl::currentTime().as(MTime::uiUnit()) != NodeVantorSettings::m_Settings.loadedFrame)
        return;

    MPlugArray destinations;
    // Follows the node's message to its users; without a camera among them there is nothing to
    // show again.
    plugOf(plug.node(), "message").connectedTo(destinations, false, true);
    if (std::ranges::any_of(destinations, [](const MPlug& user) { return user.node().hasFn(MFn::kCamera); }))
        RenderManager::imageReadyNotifyCallback();
}

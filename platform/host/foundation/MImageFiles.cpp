// MImage's reading and writing. Files hold their top row first.

#include "foundation/Convert.h"
#include "foundation/Project.h"

#include <maya/MImage.h>

#include <OpenImageIO/imageio.h>

using namespace host;

namespace {

/// Spreads the `channels` values at the front of each pixel over red, green, blue and alpha.
template <class T>
void expandToRgba(std::vector<T>& values, int channels, T opaque)
{
    for (std::size_t i = 0; i < values.size() && channels < 4; i += 4) {
        T* pixel = &values[i];
        // With two channels the second is alpha, and it must be moved before the grey value
        // overwrites it: 10, 200 becomes 10, 10, 10, 200.
        pixel[3] = channels == 2 ? pixel[1] : opaque;
        if (channels < 3)
            pixel[1] = pixel[2] = pixel[0];
    }
}

/// OpenImageIO keeps its last error, and prints it at exit unless somebody has asked.
MStatus failure()
{
    OIIO::geterror();
    return MS::kFailure;
}

} // namespace

MStatus MImage::readFromFile(const MString& fileName, MPixelType type)
{
    OIIO::ImageSpec hints;
    // Asks for colours that are not multiplied by alpha.
    hints.attribute("oiio:UnassociatedAlpha", 1);
    const auto file = OIIO::ImageInput::open(resolveInProject(toStd(fileName)), &hints);
    if (!file)
        return failure();
    const OIIO::ImageSpec& layout = file->spec();
    // Without a wanted type, 8-bit files become bytes and all others floats.
    if (type == kUnknown)
        type = layout.format == OIIO::TypeUInt8 ? kByte : kFloat;

    // Filled apart from this object, so a failed read leaves the present picture as it was.
    MImage image;
    const int channels = std::min(layout.nchannels, 4);
    if (layout.depth != 1 || !image.create(layout.width, layout.height, 4, type))
        return MS::kFailure;
    // The pixel stride of the four-channel image leaves gaps after narrower pixels, which
    // expandToRgba then fills. Channels beyond the fourth are not read.
    const bool read = type == kByte
                          ? file->read_image(0, 0, 0, channels, OIIO::TypeUInt8, image.pixels(), image.depth())
                          : file->read_image(0, 0, 0, channels, OIIO::TypeFloat, image.floatPixels(), image.depth());
    if (!read) {
        file->geterror();
        return MS::kFailure;
    }
    expandToRgba<unsigned char>(image.m_bytes, channels, 255);
    expandToRgba<float>(image.m_floats, channels, 1);
    image.verticalFlip();
    *this = std::move(image);
    return MS::kSuccess;
}

MStatus MImage::writeToFile(const MString& fileName, const MString& format) const
{
    const auto file = OIIO::ImageOutput::create(toStd(format));
    // The flip works on a copy, as this image is const; it also fails for an image without pixels,
    // which ends the call here.
    MImage upright = *this;
    if (!file || !upright.verticalFlip())
        return failure();

    const OIIO::TypeDesc type = m_type == kByte ? OIIO::TypeUInt8 : OIIO::TypeFloat;
    const bool keepsAlpha = file->supports("alpha") && std::string_view(file->format_name()) != "jpeg";
    // Where alpha cannot be kept, the layout has three channels while the stride passed to
    // write_image still spans four, so the fourth is stepped over.
    OIIO::ImageSpec layout(m_width, m_height, m_channels == 4 && !keepsAlpha ? 3 : m_channels, type);
    layout.attribute("oiio:UnassociatedAlpha", 1);
    const void* pixels = m_type == kByte ? static_cast<void*>(upright.pixels()) : upright.floatPixels();
    // The result of close counts too, since a format may put off writing until then.
    if (file->open(resolveInProject(toStd(fileName)), layout) && file->write_image(type, pixels, depth()) &&
        file->close())
        return MS::kSuccess;
    file->geterror();
    return MS::kFailure;
}

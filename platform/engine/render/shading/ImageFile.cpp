// The only file that knows OpenImageIO.
#include "render/Notices.h"
#include "render/shading/Image.h"

#include <OpenImageIO/imageio.h>

namespace engine::render {
namespace {

/// A damaged header must not make us ask for more memory than any texture needs.
constexpr uint64_t mostPixels = uint64_t{1} << 28;

std::unique_ptr<OIIO::ImageInput> open(const std::string& path, std::string& error)
{
    OIIO::ImageSpec wishes;
    // Keeps colours that are stored unmultiplied by alpha as they are; by default the library
    // would multiply them.
    wishes.attribute("oiio:UnassociatedAlpha", 1);
    auto input = OIIO::ImageInput::open(path, &wishes);
    if (!input)
        error = OIIO::geterror();
    return input;
}

Pixels load(const std::string& path, std::string& error)
{
    const auto input = open(path, error);
    if (!input)
        return {};
    const OIIO::ImageSpec spec = input->spec();
    // At the limit, four float channels already take 4 GiB.
    if (spec.image_pixels() > mostPixels || spec.depth != 1 || spec.nchannels < 1) {
        error = "it is too large or not a flat image";
        return {};
    }
    // Byte images stay bytes, and `read_image` converts other formats to float. Channels after the
    // fourth are dropped.
    Pixels pixels{{spec.width, spec.height}, std::min(spec.nchannels, 4), spec.format != OIIO::TypeUInt8};
    const OIIO::TypeDesc format = pixels.isFloat ? OIIO::TypeFloat : OIIO::TypeUInt8;
    std::vector<uint8_t> bytes(spec.image_pixels() * pixels.channels * format.size());
    // The library should start no threads of its own here, as loading already runs on a render
    // thread.
    input->threads(1);
    if (!input->read_image(0, 0, 0, pixels.channels, format, bytes.data())) {
        error = input->geterror();
        return {};
    }
    pixels.bytes = std::move(bytes);
    return pixels;
}

} // namespace

const Pixels& Image::pixels() const
{
    // Threads that come at the same time wait here for the one that loads. An exception leaving
    // the lambda would let the next call try again, so it is caught and a failure stays final.
    std::call_once(m_loaded, [this] {
        // An image made from pixels in memory has no path and nothing to load.
        if (m_path.empty())
            return;
        std::string error;
        try {
            m_pixels = load(m_path, error);
        } catch (const std::exception& exception) {
            error = exception.what();
        }
        if (!m_pixels.isComplete())
            noteUnreadableImage(m_path, error.substr(0, error.find('\n')));
    });
    return m_pixels;
}

Size imageFileSize(const std::string& path)
{
    std::string error;
    const auto input = open(path, error);
    return input ? Size(input->spec().width, input->spec().height) : Size(0, 0);
}

} // namespace engine::render

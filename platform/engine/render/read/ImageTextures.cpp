/*
 * Makes textures from image files, from pixels stored in a node and from grids of tiles. Making a
 * texture finds its images and captures its pins. A lookup then maps the point to UV, applies the
 * border or tile rule, and has the decoder turn the stored pixel into a colour. Images used are
 * listed in the Reading, and files are also shared between readings through a cache.
 */
#include "render/read/Textures.h"
#include "render/read/Transforms.h"

#include <filesystem>

namespace engine::render {
namespace {

namespace BorderMode = Vantor::BorderMode;

/// The values of `Attr::ColorFormat`.
enum class ColorFormat { AsStored, Rgba, Grey, Alpha };

std::shared_ptr<const Image> useImage(Reading& reading, std::shared_ptr<const Image> image)
{
    // Several textures can use the same image, which is listed once. The comparison is by pointer,
    // not by content.
    if (std::ranges::find(reading.images, image) == reading.images.end())
        reading.images.push_back(image);
    return image;
}

/// A file is loaded once for as long as some snapshot uses it and it stays the same on disk.
std::shared_ptr<const Image> imageFile(Reading& reading, const std::string& path)
{
    using Key = std::tuple<std::string, std::filesystem::file_time_type, std::uintmax_t>;
    // The cache holds weak pointers, so it does not itself keep an image in memory.
    static std::map<Key, std::weak_ptr<const Image>> files;

    // With an error code, a missing file does not throw here but still yields a key.
    std::error_code ignored;
    // Time and size are part of the key, so a changed file is loaded anew while the image of its
    // old state lives on with whoever uses it.
    const Key key(path, std::filesystem::last_write_time(path, ignored), std::filesystem::file_size(path, ignored));
    std::shared_ptr<const Image> image = files[key].lock();
    if (!image) {
        // The entry is filled before the clean-up, which would otherwise remove it as expired: the
        // lookup above has left an empty pointer there.
        files[key] = image = std::make_shared<Image>(path);
        std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
    }
    return useImage(reading, image);
}

std::shared_ptr<const Image> imageOf(const NodeView& in)
{
    // A file name takes precedence over stored pixels. Those are wrapped in a new Image at each
    // read, without the cache, and a missing size counts as 0 by 0.
    if (const std::string path = in.attribute(Attr::FileName).textAt(in.time()); !path.empty())
        return imageFile(in.reading(), path);
    const Value& sizes = in.attribute(Attr::Size);
    const auto size = NodeView::sampleOf<Size, Vantor::Vec2<int>>(sizes, in.nearestSample(sizes));
    const bool isFloat = in.attribute(Attr::PixelFormat).first<int>() == Vantor::PixelFormat::RgbaFloat;
    return useImage(in.reading(), std::make_shared<Image>(
                                      Pixels{size.valueOr(0, {0, 0}), 4, isFloat, in.array<uint8_t>(Attr::Pixels)}));
}

/// From a stored pixel to the texture's colour. The gamma is that of 8-bit colour; floats and alpha are linear.
auto readDecoder(const NodeView& in, ColorFormat format)
{
    return
        [format, strength = in.texture(Pin::Power), gamma = in.number(Pin::Gamma), invert = in.flag(Pin::Invert),
         linearInvert = in.flag(Pin::LinearSpaceInvert)](const Image& image, const Vec2& uv, bool wrap, Point point) {
            const std::optional<Rgba> pixel = image.lookUp(uv, wrap);
            if (!pixel)
                return neutralColor;
            Color color = format == ColorFormat::Alpha ? Color(pixel->w) : rgb(*pixel);
            if (format == ColorFormat::Grey)
                color = Color(luminance(color));
            // Inversion happens either on the stored value or after the gamma. For a stored 0.25
            // and a gamma of 2, the first gives 0.75 squared, about 0.56, and the second 1 -
            // 0.0625, about 0.94.
            if (invert && !linearInvert)
                color = white - color;
            if (!image.pixels().isFloat && format != ColorFormat::Alpha)
                color = power(color, gamma);
            return (invert && linearInvert ? white - color : color) * strength(point);
        };
}

Texture readImage(const NodeView& in, ColorFormat format)
{
    return [image = imageOf(in), decode = readDecoder(in, format), mapping = readMapping(in),
            border = in.integer(Pin::BorderMode)](Point point) {
        const Vec3 place = mapping(point);
        Vec2 uv(place.x, place.y);
        // The edges 0 and 1 themselves still count as inside.
        const bool isOutside = uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1;
        if (isOutside && (border == BorderMode::Black || border == BorderMode::White))
            return border == BorderMode::Black ? black : white;
        // Mirror folds every second unit back: 1.25 becomes 1 - |2 * 0.625 - 1| = 0.75. Border
        // modes not named here pass the coordinates on unchanged.
        if (border == BorderMode::Wrap)
            uv = {fraction(uv.x), fraction(uv.y)};
        else if (border == BorderMode::Mirror)
            uv = {1 - std::abs(2 * fraction(uv.x / 2) - 1), 1 - std::abs(2 * fraction(uv.y / 2) - 1)};
        return decode(*image, uv, border == BorderMode::Wrap, point);
    };
}

/// Each tile covers one unit of UV space. The files fill the grid from (0, 0), U first.
Texture readTiles(const NodeView& in)
{
    const Value& names = in.attribute(Attr::FileName);
    std::vector<std::shared_ptr<const Image>> tiles;
    for (size_t tile = 0; tile < names.size(); ++tile) {
        // The names are stored tile by tile, with all time samples of a tile together: tile 2 at
        // sample 1 of 3 is entry 2 * 3 + 1 = 7.
        const std::string& path = names.texts()[tile * names.sampleCount() + names.blendAt(in.time()).before];
        // An empty name still takes a place, as a null pointer, so that later tiles keep their
        // cells.
        tiles.push_back(path.empty() ? nullptr : imageFile(in.reading(), path));
    }
    const auto format = static_cast<ColorFormat>(in.attribute(Attr::ColorFormat).first<int>());
    return [tiles, grid = in.attribute(Attr::GridSize).first<Vantor::Vec2<int>>(), decode = readDecoder(in, format),
            mapping = readMapping(in), empty = in.color(Pin::EmptyTileColor)](Point point) {
        const Vec3 place = mapping(point);
        // The condition is written as a negation so that NaN coordinates fail it too and never
        // reach the casts below.
        if (!(place.x >= 0 && place.x < grid.x && place.y >= 0 && place.y < grid.y))
            return empty;
        // In a grid 4 wide, the place (2.5, 1.2) falls in tile 1 * 4 + 2 = 6, at (0.5, 0.2) within
        // it.
        const size_t tile = static_cast<size_t>(place.y) * grid.x + static_cast<size_t>(place.x);
        // There may be fewer files than cells, and a cell may have no file.
        if (tile >= tiles.size() || !tiles[tile])
            return empty;
        return decode(*tiles[tile], {fraction(place.x), fraction(place.y)}, false, point);
    };
}

} // namespace

std::optional<Texture> readImageTexture(const NodeView& in)
{
    switch (in.type()) {
    case Type::ImageTexture: return readImage(in, ColorFormat::Rgba);
    case Type::AlphaImageTexture: return readImage(in, ColorFormat::Alpha);
    case Type::GreyscaleImageTexture: return readImage(in, ColorFormat::Grey);
    case Type::ImageTilesTexture: return readTiles(in);
    default: return std::nullopt;
    }
}

// Writes the size of the image file into the node itself. A node with pixels and no file keeps the
// size it has, and one with neither gets 0 by 0.
void refreshImageSize(Node& node)
{
    const Vantor::NodeType type = node.type();
    if (type != Type::ImageTexture && type != Type::AlphaImageTexture && type != Type::GreyscaleImageTexture)
        return;
    const std::string path = node.attribute(Attr::FileName).text();
    if (path.empty() && node.attribute(Attr::Pixels).size() > 0)
        return;
    const Size size = path.empty() ? Size(0, 0) : imageFileSize(path);
    node.setAttribute(Attr::Size, Value(Vantor::AttrType::Int2, {Vantor::AttrType::Int2, &size}));
}

} // namespace engine::render

#include "render/FrameWriter.h"

#include "core/Report.h"
#include "core/Scoped.h"
#include "render/HeldSignals.h"

#include <OpenImageIO/filesystem.h>
#include <OpenImageIO/imageio.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using OIIO::TypeDesc;

struct Format {
    std::string_view key;
    const char* codec; // as OpenImageIO calls it
    /// By `imgPixelResolution`: the nearest that the format has to 32-bit float, to 16 bits and to 8 bits.
    std::array<TypeDesc::BASETYPE, 3> depths;
    int channels = 4;
};

constexpr auto kFloat = TypeDesc::FLOAT, kHalf = TypeDesc::HALF, kShort = TypeDesc::UINT16, kByte = TypeDesc::UINT8;
constexpr Format kFormats[] = {
    {"exr", "openexr", {kFloat, kHalf, kHalf}}, {"tif", "tiff", {kFloat, kShort, kByte}},
    {"tiff", "tiff", {kFloat, kShort, kByte}},  {"png", "png", {kShort, kShort, kByte}},
    {"sgi", "sgi", {kShort, kShort, kByte}},    {"maya", "iff", {kShort, kShort, kByte}},
    {"iff", "iff", {kShort, kShort, kByte}},    {"rla", "rla", {kByte, kByte, kByte}},
    {"tga", "targa", {kByte, kByte, kByte}},    {"bmp", "bmp", {kByte, kByte, kByte}},
    {"jpg", "jpeg", {kByte, kByte, kByte}, 3},  {"jpeg", "jpeg", {kByte, kByte, kByte}, 3},
    {"gif", "gif", {kByte, kByte, kByte}, 3},
};

const char* exrCompressionName(int setting)
{
    constexpr const char* kNames[] = {"none", "rle", "zips", "zip", "piz", "pxr24", "b44", "b44a", "dwaa", "dwab"};
    return setting >= 1 && setting <= int(std::size(kNames)) ? kNames[setting - 1] : "zip";
}

/// One file's pixels: top row first, 1 for white, and the channels of its passes side by side.
struct Picture {
    OIIO::ImageSpec layout;
    std::vector<float> values;
    bool isHdr = false;
};

/// Nothing when the passes differ in size.
std::optional<Picture> gather(std::span<const ExportPass> passes, const RenderBuffer& buffer, std::size_t channels)
{
    const ScopedLock lock(RenderBuffer::m_Lock);
    const RenderBuffer::Slot& first = buffer.slots[passToIndex(passes.front().passId)];
    const std::size_t width = first.width, height = first.height, stride = passes.size() * channels;
    Picture picture{OIIO::ImageSpec(int(width), int(height), int(stride)), std::vector<float>(width * height * stride)};
    picture.layout.attribute("oiio:UnassociatedAlpha", int(!first.premultipliedAlpha));

    for (std::size_t index = 0; index < passes.size(); ++index) {
        const RenderBuffer::Slot& slot = buffer.slots[passToIndex(passes[index].passId)];
        if (slot.floats.size() != width * height * 4)
            return std::nullopt;
        picture.isHdr |= slot.isHdr;
        const float white = slot.isHdr ? 1 : 255;
        float* out = picture.values.data();
        for (std::size_t y = height; y-- > 0;) {
            const float* in = &slot.floats[y * width * 4];
            for (std::size_t x = 0; x < width; ++x, in += 4, out += stride)
                std::transform(in, in + channels, out + index * channels, [white](float v) { return v / white; });
        }
    }
    return picture;
}

/// A nameless pass gets the plain R, G, B and A, which viewers show first.
void nameLayers(OIIO::ImageSpec& layout, std::span<const ExportPass> passes)
{
    layout.channelnames.clear();
    for (const ExportPass& pass : passes) {
        const std::string layer = pass.channelName.asChar();
        for (const char* channel : {"R", "G", "B", "A"})
            layout.channelnames.push_back(layer.empty() ? channel : layer + "." + channel);
    }
}

/// Two passes of one name would overwrite each other, so the later one gets its id appended.
void makeNamesDistinct(std::vector<ExportPass>& passes, const ImageFileName& name)
{
    std::set<std::string> taken;
    for (ExportPass& pass : passes) {
        while (!taken.insert(name.forPass(pass.channelName, "beauty").asChar()).second)
            pass.channelName += MString("_") + int(pass.passId);
    }
}

/// Why something failed; nothing when it did not.
using Problem = std::optional<std::string>;

Problem writeBytes(const std::vector<unsigned char>& bytes, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return std::strerror(errno);
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !isWritten)
        return std::strerror(errno);
    return std::nullopt;
}

Problem readBack(Picture& picture, const Format& format, const std::string& path)
{
    const auto decoder = OIIO::ImageInput::create(format.codec);
    if (!decoder)
        return OIIO::geterror();
    OIIO::ImageSpec found;
    if (!decoder->open(path, found) || found.image_pixels() * found.nchannels != picture.values.size() ||
        !decoder->read_image(0, 0, 0, found.nchannels, kFloat, picture.values.data()))
        return "the file is incomplete. " + decoder->geterror();
    return std::nullopt;
}

/// The encoders overlook a failure of their last write. So they write to memory where they can, and otherwise their
/// file is read back, over the picture.
Problem encode(Picture& picture, const Format& format, const std::string& path)
{
    OIIO::Filesystem::IOVecOutput memory;
    const auto encoder = OIIO::ImageOutput::create(format.codec);
    if (!encoder)
        return OIIO::geterror();
    const bool inMemory = encoder->supports("ioproxy") && encoder->set_ioproxy(&memory);
    if (!encoder->open(path, picture.layout) || !encoder->write_image(kFloat, picture.values.data()) ||
        !encoder->close())
        return encoder->geterror();
    return inMemory ? writeBytes(memory.buffer(), path) : readBack(picture, format, path);
}

/// Where writing to a file name would write: a link is followed to the file at its end, there or not yet, as opening
/// it would. A loop is left as it is, for the move to refuse.
std::string destination(const MString& name)
{
    std::filesystem::path path(name.asChar());
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.string();
}

/// One file of a frame, written under another name until all of them are. The name is the one the user is told of;
/// the files are moved where it leads.
struct StagedFile {
    explicit StagedFile(const MString& name)
        : file(name), path(destination(name)), temporary(path + "." + std::to_string(getpid()) + ".tmp"),
          earlier(path + "." + std::to_string(getpid()) + ".old")
    {
    }

    MString file;
    std::string path, temporary, earlier;
    bool hasEarlier = false; // the file that was there is kept aside under `earlier`
    bool isInPlace = false;
};

/// Moves the earlier file aside and the new one into its place.
Problem putInPlace(StagedFile& staged)
{
    const char* path = staged.path.c_str();
    struct stat found = {};
    if (lstat(path, &found) == 0) {
        if (S_ISDIR(found.st_mode))
            return std::strerror(EISDIR);
        // Moving a file aside asks only whether its folder may be written. A file that its owner has made read-only,
        // or that belongs to another user, is replaced only where opening it to write would be allowed, as it is for
        // root.
        if (faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0)
            return std::strerror(errno);
        // Writing over the file would have kept its owner, group and permissions. Only root may give a file away, and
        // others only to a group of their own: what can't be kept stays as the new file has it.
        if (S_ISREG(found.st_mode)) {
            const char* temporary = staged.temporary.c_str();
            if (chown(temporary, found.st_uid, found.st_gid) != 0 && chown(temporary, uid_t(-1), found.st_gid) != 0) {
                // the new file stays the user's own
            }
            if (chmod(temporary, found.st_mode & 0777) != 0)
                return std::strerror(errno);
        }
        if (std::rename(path, staged.earlier.c_str()) != 0)
            return std::strerror(errno);
        staged.hasEarlier = true;
    }
    if (std::rename(staged.temporary.c_str(), path) != 0)
        return std::strerror(errno);
    staged.isInPlace = true;
    return std::nullopt;
}

/// Leaves every file as it was before the frame.
void putBack(std::vector<StagedFile>& frame)
{
    for (auto staged = frame.rbegin(); staged != frame.rend(); ++staged) {
        if (staged->isInPlace && !staged->hasEarlier)
            std::remove(staged->path.c_str());
        if (staged->hasEarlier)
            std::rename(staged->earlier.c_str(), staged->path.c_str());
        std::remove(staged->temporary.c_str());
    }
}

Problem writeFile(const FrameWriter& options, const Format& format, std::span<const ExportPass> passes,
                  const RenderBuffer& buffer, const std::string& path)
try {
    std::optional<Picture> picture = gather(passes, buffer, format.channels);
    if (!picture)
        return "the passes differ in size";
    // More bits would add nothing to an image that the engine has reduced to eight.
    const bool isExr = format.key == "exr";
    picture->layout.set_format(
        format.depths[picture->isHdr || isExr ? std::clamp(options.imgPixelResolution, 0, 2) : 2]);
    if (isExr)
        picture->layout.attribute("compression", exrCompressionName(options.exrCompression));
    // Without a description this encoder fills that field of its header with stray memory.
    if (format.key == "sgi")
        picture->layout.attribute("ImageDescription", "Vantor");
    if (isExr && options.saveCompositeExr)
        nameLayers(picture->layout, passes);
    return encode(*picture, format, path);
} catch (const std::exception& error) {
    return error.what();
}

} // namespace

std::optional<std::vector<MString>> FrameWriter::write(const ImageFileName& name, std::vector<ExportPass> passes,
                                                       const RenderBuffer& buffer) const
{
    const Format* format = std::ranges::find(kFormats, MString(formatKey).toLowerCase().asChar(), &Format::key);
    if (format == std::end(kFormats)) {
        reportError("Vantor: Cannot write images of the format " + inQuotes(formatKey) +
                    ". Choose png, exr, tif, jpg, tga, bmp, sgi, iff, rla or gif.");
        return std::nullopt;
    }
    makeNamesDistinct(passes, name);

    const bool isMultilayer = saveCompositeExr && format->key == "exr";
    const std::size_t passesPerFile = isMultilayer ? passes.size() : 1;
    // Every file is written before any takes its name, so that a failure, or a signal to stop, never leaves a frame
    // that is part this one and part the one before. A move within a folder needs no room on the disk.
    const HeldSignals held;
    std::vector<StagedFile> frame;
    const auto fail = [&frame](const MString& file, const std::string& problem) {
        putBack(frame);
        reportError("Vantor: Error writing image " + inQuotes(file) + ": " + problem.c_str());
        return std::nullopt;
    };
    for (std::size_t first = 0; first < passes.size(); first += passesPerFile) {
        const MString file =
            isMultilayer ? name.forPass("", "multilayer") : name.forPass(passes[first].channelName, "beauty");
        if (!createOutputPath(file)) {
            putBack(frame);
            return std::nullopt;
        }
        frame.emplace_back(file);
        // However the name leads there, the scene's file is the user's work and never becomes an image.
        if (isSceneFile(frame.back().path))
            return fail(file, "it is the scene being rendered");
        if (const Problem problem =
                writeFile(*this, *format, {&passes[first], passesPerFile}, buffer, frame.back().temporary))
            return fail(file, *problem);
    }
    for (StagedFile& staged : frame) {
        if (const Problem problem = putInPlace(staged))
            return fail(staged.file, *problem);
    }
    std::vector<MString> files;
    for (const StagedFile& staged : frame) {
        if (staged.hasEarlier)
            std::remove(staged.earlier.c_str());
        files.push_back(staged.file);
    }
    return files;
}

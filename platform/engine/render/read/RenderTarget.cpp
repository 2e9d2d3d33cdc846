/*
 * Reads the nodes on a render target's input pins into a Snapshot, with a small reader for each
 * kind of settings. The readers share one Reading, which carries the current time, the shutter
 * steps and the images gathered on the way. The animation settings therefore come first, so that
 * the shutter steps are in place for the camera and geometry readers, and the images are moved out
 * last. A pin without a node leaves the snapshot's defaults. A separate walk through the graph
 * finds the newest revision upstream of a node.
 */
#include "render/read/RenderTarget.h"

#include "render/Notices.h"
#include "render/read/Geometry.h"
#include "render/trace/Passes.h"

#include <vantor/ApiInfo.h>

#include <unordered_set>

namespace engine::render {
namespace {

/// The values of `Pin::GiMode`.
enum class GiMode { None = 0, AmbientOcclusion = 3, Diffuse = 4 };

/// The values of `Pin::Response` that are no film stock.
enum class Response { Linear = 400, Srgb, Gamma18, Gamma22 };

std::vector<float> readShutter(const NodeView& in)
{
    const float length = in.number(Pin::ShutterTime) / in.reading().now.fps;
    const int alignment = in.integer(Pin::ShutterAlignment);
    const float before = alignment == Vantor::ShutterAlignment::Before      ? 1
                         : alignment == Vantor::ShutterAlignment::Symmetric ? 0.5f
                                                                            : 0;
    // Put this way round, the test also catches NaN. A frame rate of 0 gives infinity or NaN, so
    // it ends here too, with the current time as the single moment.
    if (!(length > 0 && length < infinity))
        return {in.time()};
    std::vector<float> times;
    for (int step = 0; step < motionSteps; ++step) {
        // The float divisor avoids an integer division and makes the first step land on the start
        // and the last on the end. It needs a motionSteps of at least 2.
        const float share =
            mix(in.number(Pin::SubframeStart), in.number(Pin::SubframeEnd), step / (motionSteps - 1.0f));
        times.push_back(in.time() + (share - before) * length);
    }
    return times;
}

void readFilm(const NodeView& in, Snapshot& snapshot)
{
    for (int axis = 0; axis < 2; ++axis) {
        // Offset and size are clamped one by one, so their sum fits an int but may lie beyond the
        // film: 16384 and 16384 give 32768.
        const auto read = [&](Vantor::PinId pin) { return std::clamp(in.integers(pin)[axis], 0, largestFilm); };
        // At least one pixel, because the camera divides by the width of the film.
        snapshot.size[axis] = std::max(in.integers(Pin::Resolution)[axis], 1);
        snapshot.crop.min[axis] = read(Pin::CropOffset);
        snapshot.crop.max[axis] = snapshot.crop.min[axis] + read(Pin::CropSize);
    }
}

InfoRanges readRanges(const NodeView& in)
{
    // The pin counts UV sets from 1, the snapshot from 0.
    return {in.number(Pin::ZDepthMax), in.number(Pin::UvMax), static_cast<size_t>(in.integer(Pin::UvSet)) - 1,
            in.number(Pin::AoDistance)};
}

// A pass that the API knows but that has no model here is reported by its name; an id unknown to
// the API passes silently.
void noteUnlessComputed(Vantor::RenderPassId pass)
{
    const Vantor::ApiRenderPassInfo* info = Vantor::ApiInfo::renderPassInfo(pass);
    if (info && !findPassModel(pass))
        noteFallback(std::string("the pass ") + info->name);
}

Kernel readKernel(const NodeView& in)
{
    Kernel kernel{.maxSamples = static_cast<unsigned>(std::max(in.integer(Pin::MaxSamples), 1)),
                  .rayEpsilon = std::max(in.number(Pin::RayEpsilon), 0.0f),
                  .alpha = in.flag(Pin::AlphaChannel),
                  .keepEnvironment = in.flag(Pin::KeepEnvironment)};
    // A depth of 0 or less still gives one bounce.
    const auto depth = [&](Vantor::PinId pin) { return std::clamp(in.integer(pin), 1, 4096); };
    if (in.type() == Type::InfoChannelKernel) {
        // The channels are numbered like the info passes, from the first of them.
        kernel.channel =
            static_cast<Vantor::RenderPassId>(Vantor::Pass::GeometricNormals + in.integer(Pin::InfoChannel));
        kernel.channelRanges = readRanges(in);
        noteUnlessComputed(kernel.channel);
    } else if (in.type() == Type::DirectLightKernel) {
        const auto mode = static_cast<GiMode>(in.integer(Pin::GiMode));
        // Light goes on from a diffuse hit only in the Diffuse mode: a pin value of 2 gives a
        // depth of 3, and the other modes stay at 1.
        kernel.diffuseDepth = mode == GiMode::Diffuse ? 1 + depth(Pin::DiffuseDepth) : 1;
        kernel.specularDepth = std::max(depth(Pin::SpecularDepth), depth(Pin::GlossyDepth));
        if (mode == GiMode::AmbientOcclusion)
            kernel.occlusionDistance = in.number(Pin::AoDistance);
    } else {
        // Kernels of all other types end up here and are read by these pins.
        kernel.diffuseDepth = depth(Pin::MaxDiffuseDepth);
        kernel.specularDepth = depth(Pin::MaxGlossyDepth);
        kernel.indirectLimit = in.number(Pin::GiClamp);
    }
    in.noteFallbackIfUsed({Pin::AdaptiveSampling, Pin::DeepImage, Pin::IrradianceMode, Pin::LightIdsMask});
    return kernel;
}

// The result is the exponent of a plain gamma curve, 1 for linear. Empty stands for sRGB, which is
// no pure power; film stocks are noted and then treated as sRGB as well.
std::optional<float> readResponse(const NodeView& in)
{
    switch (static_cast<Response>(in.integer(Pin::Response))) {
    case Response::Linear: return 1;
    case Response::Gamma18: return 1.8f;
    case Response::Gamma22: return 2.2f;
    case Response::Srgb: return std::nullopt;
    }
    noteFallback("film response curves");
    return std::nullopt;
}

Imager readImager(const NodeView& in)
{
    in.noteFallbackIfUsed({Pin::Lut, Pin::Denoise, Pin::Dithering, Pin::WhiteSaturation, Pin::DisablePartialAlpha});
    // The lower bound keeps the luminance above 0 for the division below. Scaled to a luminance of
    // 1, the white point shifts the tint but not the brightness: a gray of 0.5 turns into plain
    // white.
    const Color whitePoint = perChannel(in.color(Pin::WhiteBalance), [](float x) { return std::max(x, 1e-3f); });
    return {.exposure = in.number(Pin::Exposure),
            .whitePoint = whitePoint / luminance(whitePoint),
            .saturation = in.number(Pin::Saturation),
            .vignetting = in.number(Pin::Vignetting),
            .highlightCompression = saturate(in.number(Pin::HighlightCompression)),
            .response = readResponse(in),
            .gamma = std::max(in.number(Pin::Gamma), 0.01f),
            .premultipliedAlpha = in.flag(Pin::PremultipliedAlpha)};
}

void readPasses(const NodeView& in, Snapshot& snapshot)
{
    for (const Vantor::ApiRenderPassInfo& pass : Vantor::ApiInfo::renderPasses()) {
        // Some passes have no pin of their own and can't be switched on here.
        if (pass.pin && in.flag(*pass.pin)) {
            snapshot.passes.push_back(pass.id);
            noteUnlessComputed(pass.id);
        }
    }
    snapshot.passRanges = readRanges(in);
}

} // namespace

Snapshot readRenderTarget(const Node& target, const Circumstances& now)
{
    Reading reading{now};
    const NodeView in(target, reading);
    Snapshot snapshot;
    // Must stay ahead of the other inputs, as it changes the Reading that their views share.
    if (const auto settings = in.input(Pin::AnimationSettings))
        reading.shutter = readShutter(*settings);
    if (const auto film = in.input(Pin::FilmSettings))
        readFilm(*film, snapshot);
    if (const auto camera = in.input(Pin::Camera))
        snapshot.camera = readCamera(*camera);
    if (const auto kernel = in.input(Pin::Kernel))
        snapshot.kernel = readKernel(*kernel);
    if (const auto imager = in.input(Pin::Imager)) {
        snapshot.imager = readImager(*imager);
        // This pass is added before those of the render passes node, which are appended to the
        // same list.
        if (imager->flag(Pin::Denoise))
            snapshot.passes.push_back(Vantor::Pass::DenoiserOutput);
    }
    if (const auto passes = in.input(Pin::RenderPasses))
        readPasses(*passes, snapshot);
    if (const auto effects = in.input(Pin::PostProcessor))
        effects->noteFallbackIfUsed({Pin::PostProcessingEnabled});
    if (const auto environment = in.input(Pin::Environment))
        snapshot.environment = readEnvironment(*environment);
    if (const auto visible = in.input(Pin::VisibleEnvironment))
        snapshot.visibleEnvironment = {readEnvironment(*visible), visible->flag(Pin::VisibleAsBackplate),
                                       visible->flag(Pin::VisibleInReflections),
                                       visible->flag(Pin::VisibleInRefractions)};

    // A layer that is switched off counts as no layer at all, both for the alpha channel and for
    // the geometry.
    auto layer = in.input(Pin::RenderLayer);
    if (layer && !layer->flag(Pin::Enabled))
        layer.reset();
    // An active layer turns the alpha channel on, whatever the kernel says.
    snapshot.kernel.alpha |= layer.has_value();
    if (const auto geometry = in.input(Pin::Mesh))
        snapshot.instances = readGeometry(*geometry, layer);
    const auto isFog = [](const Instance& instance) { return instance.fog != nullptr; };
    // Fogs are copied out before they are erased, so an instance ends up in one list or the other
    // and none is lost.
    std::ranges::copy_if(snapshot.instances, std::back_inserter(snapshot.fogs), isFog);
    std::erase_if(snapshot.instances, isFog);
    snapshot.images = std::move(reading.images);
    return snapshot;
}

// Takes the maximum over a depth-first walk with a stack of its own, so a long chain of nodes
// doesn't deepen the call stack.
uint64_t latestRevision(const Node& node)
{
    uint64_t latest = 0;
    std::unordered_set<const Node*> seen;
    std::vector<const Node*> pending{&node};
    while (!pending.empty()) {
        const Node* next = pending.back();
        pending.pop_back();
        latest = std::max(latest, next->revision());
        // A source with one destination can be reached in one way only and skips the set. A shared
        // one is entered there and pushed the first time only, so a texture used by ten materials
        // is walked once.
        for (const auto& pin : next->pins())
            if (const Node* source = pin->source();
                source && (source->destinations().size() == 1 || seen.insert(source).second))
                pending.push_back(source);
    }
    return latest;
}

} // namespace engine::render

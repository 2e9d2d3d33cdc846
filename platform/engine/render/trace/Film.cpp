/*
 * Adds up path samples for each pixel and turns the sums into a frame. The constructor clips the
 * window and sets up one layer for each pass; `expose` shares out rows among threads, and
 * `addSample` traces one path and feeds it to the layers that have a model. `develop` divides the
 * sums by the number of samples, so `expose` has to come first. The layers point into the scene's
 * snapshot, and the scene must outlive the film.
 */
#include "render/trace/Film.h"

#include <atomic>
#include <thread>

namespace engine::render {
namespace {

/// Fewer samples than this are not worth starting a thread for.
constexpr size_t samplesPerThread = 256;

bool hasSameLayers(const Frame& frame, const Snapshot& snapshot)
{
    // The order of the passes counts too, because `develop` pairs layers with the backdrop's by
    // index.
    return frame.size == snapshot.size && std::ranges::equal(frame.layers, snapshot.passes, {}, &Frame::Layer::pass);
}

} // namespace

Film::Film(const Scene& scene, Window window) : m_scene(scene), m_window(std::move(window))
{
    const Snapshot& snapshot = scene.snapshot();
    auto& [min, max] = m_window.area;
    for (int axis = 0; axis < 2; ++axis) {
        min[axis] = std::clamp(std::max(min[axis], snapshot.crop.min[axis]), 0, snapshot.size[axis]);
        // The lower bound is `min`, so a window outside the crop becomes empty and not negative:
        // 10..20 with a crop of 30..40 gives 30..30.
        max[axis] = std::clamp(std::min(max[axis], snapshot.crop.max[axis]), min[axis], snapshot.size[axis]);
    }
    if (m_window.backdrop && !hasSameLayers(*m_window.backdrop, snapshot))
        m_window.backdrop = nullptr;

    for (const Vantor::RenderPassId pass : snapshot.passes) {
        // The beauty pass shows whichever channel the kernel is set to, with that channel's own
        // ranges.
        const bool isBeauty = pass == Vantor::Pass::Beauty;
        const PassModel* model = findPassModel(isBeauty ? snapshot.kernel.channel : pass);
        const size_t size = model ? static_cast<size_t>(snapshot.size.x) * snapshot.size.y : 0;
        m_layers.push_back({model, isBeauty ? &snapshot.kernel.channelRanges : &snapshot.passRanges,
                            std::vector<Rgba>(size, Rgba(0.0f))});
        m_needsLight |= model && model->kind == PassModel::Kind::Light;
    }
}

size_t Film::pixelCount() const
{
    const Size size = m_window.area.max - m_window.area.min;
    return static_cast<size_t>(size.x) * size.y;
}

void Film::expose(unsigned count, unsigned threads, const std::stop_token& stop)
{
    const Rectangle& area = m_window.area;
    std::atomic<int> nextRow = area.min.y;
    const auto work = [&] {
        // Threads take whole rows, so no two write to the same pixel and the sums need no lock.
        // After a stop the remaining pixels are skipped while `m_samples` still grows, so the sums
        // no longer match it.
        for (int y = nextRow++; y < area.max.y; y = nextRow++)
            for (int x = area.min.x; x < area.max.x && !stop.stop_requested(); ++x)
                for (unsigned sample = 0; sample < count; ++sample)
                    addSample(x, y, m_samples + sample);
    };
    std::vector<std::jthread> workers;
    // The 1 is the calling thread. 1000 pixels with one sample make 1000 / 256 = 3, so two workers
    // start if `threads` allows it.
    while (workers.size() + 1 < std::min<size_t>(threads, pixelCount() * count / samplesPerThread))
        workers.emplace_back(work);
    work();
    // Destroying a `jthread` joins it. This must come before `m_samples` changes, which the
    // workers read.
    workers.clear();
    m_samples += count;
}

void Film::addSample(int x, int y, unsigned sample)
{
    const Snapshot& snapshot = m_scene.snapshot();
    const size_t pixel = static_cast<size_t>(y) * snapshot.size.x + x;
    // Seeded by pixel and sample number alone, so the result does not depend on which thread runs
    // it. Changing the order of the draws below changes the image.
    Sampler sampler(static_cast<uint32_t>(pixel), sample);
    const Vec2 place = (Vec2(x, y) + sampler.next2()) / Vec2(snapshot.size);
    const Vec2 aperture = sampleDisk(sampler.next2());
    const float time = sampler.next();
    const Vec2 random = sampler.next2();

    const std::optional<Ray> ray = m_scene.camera().ray(place, snapshot.size, aperture, time);
    const PathResult path = ray ? tracePath(m_scene, *ray, sampler, m_needsLight) : PathResult();
    for (auto& [model, ranges, sums] : m_layers) {
        if (!model)
            continue;
        // Passes of other kinds have nothing to show where the path's alpha is 0, while light may
        // still arrive there.
        const bool applies = model->kind == PassModel::Kind::Light || path.alpha > 0;
        const Color value = applies ? model->value({m_scene, path, *ranges, time, random}) : black;
        // One NaN or infinity would spoil the pixel's sum for good, so it counts as black.
        sums[pixel] += withAlpha(isFinite(value) ? value : black, snapshot.kernel.alpha ? path.alpha : 1);
    }
}

Frame Film::develop() const
{
    const Snapshot& snapshot = m_scene.snapshot();
    Frame frame{snapshot.size, {}, snapshot.imager, snapshot.kernel.alpha, !snapshot.kernel.keepEnvironment};
    for (size_t index = 0; index < m_layers.size(); ++index) {
        const Layer& layer = m_layers[index];
        const std::vector<Rgba>* backdrop = m_window.backdrop ? &m_window.backdrop->layers[index].pixels : nullptr;
        frame.layers.push_back({snapshot.passes[index], layer.model ? layer.model->kind : PassModel::Kind::Light,
                                layer.model ? develop(layer, backdrop) : std::vector<Rgba>()});
    }
    return frame;
}

std::vector<Rgba> Film::develop(const Layer& layer, const std::vector<Rgba>* backdrop) const
{
    const auto& [min, max] = m_window.area;
    const bool hasBackdrop = backdrop && backdrop->size() == layer.sums.size();
    // With a feather of 3 this is 4: the outermost pixel takes 1/4 of the render, and the fourth
    // one in takes all of it. Without a backdrop the whole area is at full strength.
    const float fade = hasBackdrop ? static_cast<float>(m_window.feather) + 1 : 1;
    std::vector<Rgba> pixels = hasBackdrop ? *backdrop : std::vector<Rgba>(layer.sums.size(), Rgba(0.0f));
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const size_t pixel = static_cast<size_t>(y) * m_scene.snapshot().size.x + x;
            const int inside = std::min({x - min.x + 1, max.x - x, y - min.y + 1, max.y - y});
            pixels[pixel] = mix(pixels[pixel], layer.sums[pixel] / static_cast<float>(m_samples),
                                saturate(static_cast<float>(inside) / fade));
        }
    }
    return pixels;
}

} // namespace engine::render

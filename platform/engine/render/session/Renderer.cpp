/*
 * Runs renders on one worker thread. `render` stores a subject, and `restart` stops the current
 * job and leaves a new one in `m_pending`, which `serve` takes and `run` exposes batch by batch,
 * publishing a copy of its own result after each. `m_lock` guards the state that callers and the
 * worker share, and `m_changed` announces new jobs, pauses, stops and results. A job carries its
 * own stop token, so one that has been replaced can neither publish nor begin a callback.
 */
#include "render/session/Renderer.h"

#include "graph/Log.h"

#include <utility>

namespace engine::render {
namespace {

using Vantor::RenderState;
using Clock = std::chrono::steady_clock;

/// Batches of samples double in size until one takes about this long.
constexpr double secondsPerImage = 0.25;

Window windowOf(const Region& region, std::shared_ptr<const Frame> backdrop)
{
    if (!region.active)
        return {};
    const auto pixels = [](unsigned count) { return static_cast<int>(std::min(count, 1u << 30)); };
    // The region's last pixel is part of it, while a window excludes its `max`: 10 to 19 becomes
    // 10 to 20. Capping at 2^30 first keeps the added 1 within an `int`.
    return {{{pixels(region.min.x), pixels(region.min.y)}, {pixels(region.max.x) + 1, pixels(region.max.y) + 1}},
            std::move(backdrop),
            pixels(region.feather)};
}

} // namespace

TonemappedImage Result::image(const Frame::Layer& layer, Vantor::TonemapType type, unsigned padding) const
{
    TonemappedImage image = tonemap(*frame, layer, type, padding);
    Vantor::ApiRenderImage& record = image.record;
    record.samplesPerPixel = static_cast<float>(progress.samples);
    record.regionSamplesPerPixel = isRegion ? record.samplesPerPixel : 0;
    record.maxSamplesPerPixel = static_cast<float>(progress.maxSamples);
    record.renderTime = static_cast<float>(progress.renderTime);
    record.samplesPerSecond =
        record.samplesPerPixel * static_cast<float>(pixelCount) / std::max(record.renderTime, 1e-6f);
    record.changeLevel = progress.changeLevel;
    return image;
}

std::shared_ptr<const Scene> Renderer::Subject::scene()
{
    // The worker and callers of `Renderer::scene` may come here at once; one builds while the
    // others wait for it.
    std::call_once(built, [this] { builtScene = std::make_shared<Scene>(snapshot); });
    return builtScene;
}

void Renderer::render(Snapshot snapshot)
{
    auto subject = std::make_shared<Subject>();
    subject->snapshot = std::make_shared<Snapshot>(std::move(snapshot));
    const std::lock_guard lock(m_lock);
    // The swap moves the old subject into a local that outlives `lock`, so this reference to it is
    // dropped after unlocking.
    m_subject.swap(subject);
    restart(nullptr);
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& end) { serve(end); });
}

void Renderer::restart(std::shared_ptr<const Frame> backdrop)
{
    // Tokens already given out stay stopped, and the fresh source serves only the new job. Without
    // it that job would start out stopped.
    m_stop.request_stop();
    m_stop = {};
    const Snapshot& snapshot = *m_subject->snapshot;
    m_result = {.progress = {.changeLevel = ++m_changeLevel,
                             .size = {static_cast<unsigned>(snapshot.size.x), static_cast<unsigned>(snapshot.size.y)},
                             .maxSamples = snapshot.kernel.maxSamples,
                             .state = RenderState::Rendering,
                             .passes = snapshot.passes},
                .scene = m_result.scene,
                .isRegion = m_region.active};
    // A job that the worker has not taken yet is overwritten, so of several quick calls just the
    // last is rendered.
    m_pending = {m_subject, windowOf(m_region, std::move(backdrop)), m_result, m_stop.get_token()};
    m_changed.notify_all();
}

void Renderer::stop()
{
    const std::lock_guard lock(m_lock);
    if (m_result.progress.state == RenderState::Stopped)
        return;
    m_stop.request_stop();
    m_pending.reset();
    m_result.progress.state = RenderState::Stopped;
    ++m_changeLevel;
    m_changed.notify_all();
}

void Renderer::shutDown()
{
    // A callback that is running may start another render, so the callbacks go first.
    onImage.set(nullptr, nullptr);
    onUpdate.set(nullptr, nullptr);
    stop();
    std::unique_lock lock(m_lock);
    // `serve` needs the lock to leave its loop, so the thread is moved out and joined with the
    // lock released. Assigning an empty `jthread` requests the stop and joins.
    std::jthread thread = std::move(m_thread);
    lock.unlock();
    thread = {};
    lock.lock();
    m_subject.reset();
    m_result = {};
    m_region = {};
    m_delivery = {};
    m_paused = false;
}

void Renderer::setPaused(bool paused)
{
    const std::lock_guard lock(m_lock);
    m_paused = paused;
    m_changed.notify_all();
}

bool Renderer::isPaused() const
{
    const std::lock_guard lock(m_lock);
    return m_paused;
}

void Renderer::setRegion(const Region& region)
{
    const std::lock_guard lock(m_lock);
    // Moving an inactive region changes no pixel, so it is stored without a restart.
    const bool matters = region != m_region && (region.active || m_region.active);
    m_region = region;
    if (matters && m_result.progress.state != RenderState::Stopped)
        restart(m_result.frame);
}

Region Renderer::region() const
{
    const std::lock_guard lock(m_lock);
    return m_region;
}

void Renderer::changeDelivery(const std::function<void(Delivery&)>& change)
{
    const std::lock_guard lock(m_lock);
    const std::vector<Vantor::RenderPassId> before = m_delivery.passes;
    // `change` runs under the lock, so it must not call back into the renderer.
    change(m_delivery);
    // A finished render would never show the passes that are asked for now.
    if (m_delivery.passes != before && m_result.progress.state == RenderState::Finished)
        restart(m_result.frame);
}

Delivery Renderer::delivery() const
{
    const std::lock_guard lock(m_lock);
    return m_delivery;
}

uint64_t Renderer::changeLevel() const
{
    const std::lock_guard lock(m_lock);
    return m_changeLevel;
}

Result Renderer::result() const
{
    const std::lock_guard lock(m_lock);
    Result result = m_result;
    result.progress.isHdr = m_delivery.tonemap != Vantor::Tonemap::Ldr;
    // Pausing is laid over the copy and never stored, so `waitUntilFinished` goes on waiting
    // through a pause.
    if (m_paused && result.progress.state == RenderState::Rendering)
        result.progress.state = RenderState::Paused;
    return result;
}

std::shared_ptr<const Scene> Renderer::scene() const
{
    std::unique_lock lock(m_lock);
    const auto subject = m_result.progress.state == RenderState::Stopped ? nullptr : m_subject;
    // Building may take long, so it happens without the lock; the shared pointer keeps the subject
    // alive if another render replaces it.
    lock.unlock();
    return subject ? subject->scene() : nullptr;
}

bool Renderer::waitUntilFinished(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_lock);
    m_changed.wait_for(lock, timeout, [this] { return m_result.progress.state != RenderState::Rendering; });
    return m_result.progress.state == RenderState::Finished;
}

void Renderer::serve(const std::stop_token& end)
{
    std::unique_lock lock(m_lock);
    while (m_changed.wait(lock, end, [this] { return m_pending.has_value(); })) {
        Job job = *std::exchange(m_pending, std::nullopt);
        lock.unlock();
        try {
            run(std::move(job));
        } catch (const std::bad_alloc&) {
            logLine("The render stopped for want of memory.");
            stop();
        }
        lock.lock();
    }
}

void Renderer::run(Job job)
{
    const std::shared_ptr<const Scene> scene = job.subject->scene();
    Vantor::RenderResultStatistics& progress = job.result.progress;
    onUpdate.call(progress.changeLevel, job.stop);

    Film film(*scene, job.window);
    job.result.scene = scene->statistics();
    job.result.pixelCount = film.pixelCount();
    // With 16 samples and fast batches, the images come after 1, 3, 7, 15 and 16 samples: the last
    // batch is cut from 16 to the 1 that is left.
    for (unsigned batch = 1; film.samples() < progress.maxSamples && waitWhilePaused(job.stop);) {
        const Clock::time_point start = Clock::now();
        // Asking for the delivery here lets a new thread count take effect with the next batch.
        film.expose(std::min(batch, progress.maxSamples - film.samples()), delivery().threadCount(), job.stop);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds < secondsPerImage / 2 && batch < progress.maxSamples)
            batch *= 2;
        // A stop may have cut the exposure short, so its film is not developed. A pause also holds
        // back the batch just made.
        if (!waitWhilePaused(job.stop))
            return;

        const auto frame = job.result.frame = std::make_shared<Frame>(film.develop());
        progress.samples = film.samples();
        progress.renderTime += seconds;
        progress.hasAlpha = frame->hasAlpha;
        progress.premultipliedAlpha = deliversPremultiplied(*frame);
        progress.skipImagePlane = frame->layers[0].kind != PassModel::Kind::Light;
        if (progress.samples == progress.maxSamples)
            progress.state = RenderState::Finished;

        // Whoever sees the full sample count may rely on the final image having been delivered.
        if (progress.state != RenderState::Finished)
            publish(job);
        deliver(job);
        // For the last batch this is where the finished state becomes visible, so
        // `waitUntilFinished` returns true only after the image callback has returned.
        publish(job);
    }
}

bool Renderer::waitWhilePaused(const std::stop_token& stop)
{
    std::unique_lock lock(m_lock);
    // Stops are requested under `m_lock` and followed by a notification, so this wait cannot miss
    // one.
    m_changed.wait(lock, [&] { return !m_paused || stop.stop_requested(); });
    return !stop.stop_requested();
}

void Renderer::publish(const Job& job)
{
    const std::lock_guard lock(m_lock);
    // Checked under the lock that `restart` and `stop` hold, so a replaced job cannot overwrite
    // the newer result.
    if (job.stop.stop_requested())
        return;
    m_result = job.result;
    m_changed.notify_all();
}

void Renderer::deliver(const Job& job)
{
    if (!onImage.isSet())
        return;
    const Delivery how = delivery();
    const std::vector<Frame::Layer>& layers = job.result.frame->layers;
    std::vector<TonemappedImage> images;
    // The records point into the pixels that `images` owns, so both must last until the callback
    // returns.
    std::vector<Vantor::ApiRenderImage> records;
    for (const Vantor::RenderPassId pass : how.passes) {
        // A pass that is not being rendered shows as black, so that the caller still learns of the progress.
        const Frame::Layer missing{pass, PassModel::Kind::Light};
        const auto layer = std::ranges::find(layers, pass, &Frame::Layer::pass);
        images.push_back(job.result.image(layer == layers.end() ? missing : *layer, how.tonemap, how.rowPadding));
        records.push_back(images.back().record);
    }
    if (!records.empty())
        onImage.call({records.data(), records.size()}, job.stop);
}

Renderer& renderer()
{
    static Renderer instance;
    return instance;
}

} // namespace engine::render

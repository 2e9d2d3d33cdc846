// Renders one snapshot after another on a thread of its own, and keeps the latest result. It never touches the graph.
//
// Any thread may call it, the callbacks included. Its lock may be taken under the graph lock, and is never held while
// a callback runs.
#pragma once

#include "render/session/CallbackSlot.h"
#include "render/session/Tonemap.h"

#include <chrono>

namespace engine::render {

struct Region {
    bool active = false;
    Vantor::Vec2<unsigned> min, max;
    unsigned feather = 0;

    bool operator==(const Region&) const = default;
};

/// How the images for the callback are made.
struct Delivery {
    Vantor::TonemapType tonemap = Vantor::Tonemap::Ldr;
    std::vector<Vantor::RenderPassId> passes{Vantor::Pass::Beauty};
    unsigned rowPadding = 0;
    /// 0 for one to each core.
    unsigned threads = 0;

    unsigned threadCount() const { return threads ? threads : std::max(std::thread::hardware_concurrency(), 1u); }
};

struct Result {
    /// Null until the first sample is done.
    std::shared_ptr<const Frame> frame;
    Vantor::RenderResultStatistics progress;
    SceneStatistics scene;
    size_t pixelCount = 0;
    bool isRegion = false;

    /// With the progress filled in.
    TonemappedImage image(const Frame::Layer& layer, Vantor::TonemapType type, unsigned padding = 0) const;
};

class Renderer {
public:
    ~Renderer() { shutDown(); }

    CallbackSlot<const Vantor::ApiArray<Vantor::ApiRenderImage>&> onImage;
    CallbackSlot<uint64_t> onUpdate;

    /// Drops what is being rendered and starts on `snapshot`. It does not wait.
    void render(Snapshot snapshot);
    /// Likewise, but starts nothing. The last result stays.
    void stop();
    /// Stops, ends the thread and goes back to the defaults. Not from a callback, nor under the graph lock.
    void shutDown();

    void setPaused(bool paused);
    bool isPaused() const;

    /// A change restarts the render, over the picture that it has made so far.
    void setRegion(const Region& region);
    Region region() const;

    void changeDelivery(const std::function<void(Delivery&)>& change);
    Delivery delivery() const;

    uint64_t changeLevel() const;
    Result result() const;

    /// The scene being rendered, which the caller builds if the thread has not yet; null when there is none.
    std::shared_ptr<const Scene> scene() const;

    /// Whether the render is finished when the wait ends.
    bool waitUntilFinished(std::chrono::milliseconds timeout) const;

private:
    /// A snapshot whose scene is built by whoever needs it first.
    struct Subject {
        std::shared_ptr<const Snapshot> snapshot;
        std::once_flag built;
        std::shared_ptr<const Scene> builtScene;

        std::shared_ptr<const Scene> scene();
    };

    struct Job {
        std::shared_ptr<Subject> subject;
        Window window;
        Result result;
        std::stop_token stop;
    };

    void restart(std::shared_ptr<const Frame> backdrop);
    void serve(const std::stop_token& end);
    void run(Job job);
    bool waitWhilePaused(const std::stop_token& stop);
    void publish(const Job& job);
    void deliver(const Job& job);

    mutable std::mutex m_lock;
    mutable std::condition_variable_any m_changed;
    /// It outlives a stop, so that the next render finds its shapes and images still built.
    std::shared_ptr<Subject> m_subject;
    std::optional<Job> m_pending;
    std::stop_source m_stop;
    Result m_result;
    Region m_region;
    Delivery m_delivery;
    uint64_t m_changeLevel = 0;
    bool m_paused = false;
    std::jthread m_thread;
};

/// The engine's one renderer.
Renderer& renderer();

} // namespace engine::render

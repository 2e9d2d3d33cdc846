// Renders the viewport's material previews on a task of its own, so that Maya never waits for them.
//
// A job owns a copy of its material, and so is safe from whatever happens to the scene meanwhile. A client has at most
// one job and one result of each kind waiting: a newer one replaces it.
#pragma once

#include "core/IdleEvent.h"
#include "nodes/materials/MaterialPreview.h"

#include <maya/MThreadAsync.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace Vantor {
class ApiNodeGraph;
}

struct PreviewJob {
    struct DestroyGraph {
        void operator()(Vantor::ApiNodeGraph* graph) const;
    };

    /// Copies the material. Nothing on failure.
    static std::optional<PreviewJob> of(const Vantor::ApiNode* material, const PreviewSettings& settings);

    PreviewSettings settings;
    std::unique_ptr<Vantor::ApiNodeGraph, DestroyGraph> graph;
    const Vantor::ApiNode* material; // in that graph
};

/// Opaque grey when the engine failed.
struct PreviewResult {
    unsigned width, height;
    PreviewPixels pixels;
};

/// To be called on the main thread only.
class PreviewWorker {
public:
    /// Colours come first because they are quick.
    enum Kind { Color, Texture };
    /// Unlike an address, a client's number is never used again, so no one gets the result of a dead client.
    using Client = std::uint64_t;
    using Key = std::pair<Kind, Client>;
    using Results = std::map<Key, PreviewResult>;

    /// `deliver` runs on the main thread at idle time.
    explicit PreviewWorker(void (*deliver)(const Results&)) : m_Deliver(deliver) {}

    MStatus start();
    /// Waits for the preview in progress, and drops all other work. It needs the engine still running.
    void stop();

    void queue(Client client, PreviewJob color, PreviewJob texture);
    void dropJobs(Client client);

private:
    static MThreadRetVal generateTextureDataTask(void* worker);
    static void generateTextureDataCallback(void* worker);

    /// Waits for a job. Empty when it is time to end.
    std::map<Key, PreviewJob>::node_type takeJob();
    void store(const Key& key, PreviewResult result);
    void idleEventCallback();

    void (*const m_Deliver)(const Results&);
    IdleEvents m_ResultEvent;

    std::mutex m_Mutex; // guards the rest, and is never held while the engine renders
    std::condition_variable m_Changed;
    std::map<Key, PreviewJob> m_Jobs;
    Results m_Results;
    bool m_bRunning = false, m_bStopping = false;
};

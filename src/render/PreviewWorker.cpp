/*
 * Renders material previews on one background task and hands the pixels back in an idle callback.
 * A job waits in a map by kind and client, is taken out by the task, and leaves a result under the
 * same key. One mutex guards the jobs, the results and the two flags, and one condition variable
 * serves both the waiting task and stop(). Jobs are accepted only between start() and stop().
 */
#include "render/PreviewWorker.h"

#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

#include <utility>

using namespace Vantor;

namespace {

PreviewResult render(PreviewJob job)
{
    const PreviewSettings& settings = job.settings;
    PreviewResult result{settings.width, settings.height, renderPreview(job.material, settings)};
    // A failed render becomes opaque grey of the full size, four values per pixel, so a 2 x 2
    // preview has 16.
    if (result.pixels.empty()) {
        for (std::size_t pixel = 0; pixel < std::size_t{settings.width} * settings.height; ++pixel)
            result.pixels.insert(result.pixels.end(), {128, 128, 128, 255});
    }
    return result;
}

} // namespace

void PreviewJob::DestroyGraph::operator()(ApiNodeGraph* graph) const
{
    graph->destroy();
}

std::optional<PreviewJob> PreviewJob::of(const ApiNode* material, const PreviewSettings& settings)
{
    PreviewJob job{settings, {}, nullptr};
    job.graph.reset(ApiNodeGraph::create(GraphType::Standard, ApiProjectManager::rootNodeGraph()));
    // The job renders its own copy of the material, in a graph that it destroys when it ends, even
    // on the early return below.
    const ApiItem* copy = job.graph ? job.graph->copyItemTree(material) : nullptr;
    if (!copy)
        return {};
    job.material = copy->toNode();
    return job;
}

MStatus PreviewWorker::start()
{
    const std::lock_guard lock(m_Mutex);
    // The lock is held while the task starts. Its callback therefore can't clear m_bRunning before
    // it is set here, and takeJob can't see the m_bStopping of an earlier stop.
    const MStatus status = MThreadAsync::createTask(generateTextureDataTask, this, generateTextureDataCallback, this);
    m_bRunning = !status.error();
    m_bStopping = false;
    return status;
}

void PreviewWorker::stop()
{
    std::unique_lock lock(m_Mutex);
    m_bStopping = true;
    m_Changed.notify_all();
    // The wait releases the mutex, which the task needs in order to finish. A render under way is
    // completed first; without a running task this returns at once.
    m_Changed.wait(lock, [&] { return !m_bRunning; });
    m_Jobs.clear();
    m_Results.clear();
    m_ResultEvent.cancel();
}

void PreviewWorker::queue(Client client, PreviewJob color, PreviewJob texture)
{
    const std::lock_guard lock(m_Mutex);
    if (!m_bRunning)
        return;
    // A newer job replaces one that still waits for the same client, so outdated settings are not
    // rendered.
    m_Jobs.insert_or_assign({Color, client}, std::move(color));
    m_Jobs.insert_or_assign({Texture, client}, std::move(texture));
    m_Changed.notify_all();
}

void PreviewWorker::dropJobs(Client client)
{
    const std::lock_guard lock(m_Mutex);
    // A job that the task has already taken is not affected, and its result still arrives.
    m_Jobs.erase({Color, client});
    m_Jobs.erase({Texture, client});
}

MThreadRetVal PreviewWorker::generateTextureDataTask(void* worker)
{
    auto& self = *static_cast<PreviewWorker*>(worker);
    while (auto job = self.takeJob()) {
        // The job moves into render(), so its graph is gone before the result is stored. The key
        // stays intact in the map node.
        PreviewResult result = render(std::move(job.mapped()));
        self.store(job.key(), std::move(result));
    }
    return nullptr;
}

// The last thing that the task's thread does in the plug-in.
void PreviewWorker::generateTextureDataCallback(void* worker)
{
    auto& self = *static_cast<PreviewWorker*>(worker);
    // With the lock, the change can't slip in between stop()'s check and its wait.
    const std::lock_guard lock(self.m_Mutex);
    self.m_bRunning = false;
    self.m_Changed.notify_all();
}

std::map<PreviewWorker::Key, PreviewJob>::node_type PreviewWorker::takeJob()
{
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [&] { return m_bStopping || !m_Jobs.empty(); });
    // Stopping goes before waiting jobs; stop() clears those. The empty node ends the task's loop.
    if (m_bStopping)
        return {};
    return m_Jobs.extract(m_Jobs.begin());
}

void PreviewWorker::store(const Key& key, PreviewResult result)
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Results.insert_or_assign(key, std::move(result));
    }
    m_ResultEvent.postOnce([this] { idleEventCallback(); });
}

void PreviewWorker::idleEventCallback()
{
    std::unique_lock lock(m_Mutex);
    const Results results = std::exchange(m_Results, {});
    // Unlocked before delivery, so the receiver may call queue() or dropJobs(), which take the
    // same mutex.
    lock.unlock();
    m_Deliver(results);
}

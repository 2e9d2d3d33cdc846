#include "graph/Tasks.h"

#include "graph/Host.h"

#include <maya/MThreadAsync.h>

#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace host {
namespace {

struct Task {
    const void* code;
    std::future<void> ended;
    std::thread thread;
};

std::mutex g_mutex;
int g_users = 0;

// Never destroyed: a thread that is still joinable when the process ends would abort it.
std::list<Task>& tasks()
{
    static auto& all = *new std::list<Task>;
    return all;
}

} // namespace

bool awaitTasks(const std::function<bool(const void*)>& isConcerned)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::list<Task> concerned;
    {
        const std::lock_guard lock(g_mutex);
        for (auto next = tasks().begin(); next != tasks().end();)
            if (const auto task = next++; isConcerned(task->code))
                concerned.splice(concerned.end(), tasks(), task);
    }
    bool allEnded = true;
    for (Task& task : concerned) {
        const bool ended = task.ended.wait_until(deadline) == std::future_status::ready;
        ended ? task.thread.join() : task.thread.detach();
        allEnded = allEnded && ended;
    }
    return allEnded;
}

void endTasks()
{
    if (!awaitTasks([](const void*) { return true; }))
        violation("An MThreadAsync task was still running at exit.");
    const std::lock_guard lock(g_mutex);
    g_users = 0;
}

} // namespace host

MStatus MThreadAsync::init()
{
    if (host::injectedFailure("MThreadAsync::init"))
        return MS::kFailure;
    const std::lock_guard lock(host::g_mutex);
    ++host::g_users;
    return MS::kSuccess;
}

void MThreadAsync::release()
{
    const std::lock_guard lock(host::g_mutex);
    if (host::g_users == 0)
        host::violation("MThreadAsync::release without MThreadAsync::init.");
    else
        --host::g_users;
}

MStatus MThreadAsync::createTask(MThreadFunc task, void* data, MThreadCallback callback, void* callbackData)
{
    const std::lock_guard lock(host::g_mutex);
    if (!task || host::g_users == 0 || host::injectedFailure("MThreadAsync::createTask"))
        return MS::kFailure;
    std::packaged_task<void()> work([=] {
        task(data);
        if (callback)
            callback(callbackData);
    });
    auto ended = work.get_future();
    host::tasks().push_back({reinterpret_cast<const void*>(task), std::move(ended), std::thread(std::move(work))});
    return MS::kSuccess;
}

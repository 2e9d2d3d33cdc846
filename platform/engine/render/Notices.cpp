/*
 * Passes the renderer's notices on to the log. Fallbacks are remembered in a set under a mutex, so
 * each is logged once until `forgetNotices` empties the set, while unreadable images are logged
 * every time.
 */
#include "render/Notices.h"

#include "graph/Log.h"

#include <mutex>
#include <set>

namespace engine::render {
namespace {

std::mutex lock;
std::set<std::string> noted;

} // namespace

void noteFallback(const std::string& feature)
{
    const std::lock_guard guard(lock);
    if (noted.insert(feature).second)
        logLine("Not rendered by this engine, using a neutral fallback: " + feature);
}

void noteUnreadableImage(const std::string& path, const std::string& reason)
{
    logLine("Could not load the image \"" + path + "\": " + reason);
}

void forgetNotices()
{
    const std::lock_guard guard(lock);
    noted.clear();
}

} // namespace engine::render

// What the renderer tells the log. Any thread may call these.
#pragma once

#include <string>

namespace engine::render {

/// Says that `feature` gets a neutral fallback, once for each feature while the engine runs.
void noteFallback(const std::string& feature);

void noteUnreadableImage(const std::string& path, const std::string& reason);

void forgetNotices();

} // namespace engine::render

// The times that a verbose render reports. They are measured from RenderManager::m_ullRenderStartTime.
#pragma once

#include <maya/MString.h>

#include <cstdint>

namespace RenderTiming {

/// Such as " 1 hrs 2 min. 5:250 sec.", with the leading blank.
MString durationText(std::uint64_t milliseconds);

/// Begins a measurement if the render is verbose, and otherwise ends the last one.
void restart();

/// Whether the render is verbose and a measurement runs.
bool isRunning();
std::uint64_t elapsedMilliseconds();

/// If a measurement runs, tells how long the translation took and which calls of Maya were slow. With `asScript` it
/// is printed, and names the frame.
void reportTranslation(double frame, bool asScript);

} // namespace RenderTiming

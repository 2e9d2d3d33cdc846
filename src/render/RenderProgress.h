// Maya's progress bar while the engine takes in a new render target, and with it the user's way to interrupt a render.
#pragma once

namespace RenderProgress {

/// Shows the bar, and has it taken down at the first idle time after the engine has begun to render.
void beginEvaluation();
void targetAttached();

/// Makes sure that an interrupt is heard, also where no bar is shown.
void listenForInterrupt();
bool isInterruptRequested();

void end();

} // namespace RenderProgress

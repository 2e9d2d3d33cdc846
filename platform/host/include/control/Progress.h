// Lets a test, or the program, watch and interrupt what runs under an MComputation.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host::control {

/// The user presses Escape, after `afterChecks` more calls of isInterruptRequested(). A signal handler may call this.
void requestInterrupt(int afterChecks = 0);

/// The status texts shown since the last call; a text that repeats the one before it is left out.
std::vector<std::string> takeProgressTexts();

int runningComputations();

/// Hears what a renderer reports through MRenderUtil::sendRenderProgressInfo, until the host stops.
using RenderProgressListener = std::function<void(const std::string& imageFile, int percentDone)>;
void listenToRenderProgress(RenderProgressListener listener);

} // namespace host::control

/*
 * Hands each progress report to the listener that was set last, on the caller's thread; with no
 * listener, or an empty one, the report is dropped.
 */
#include "graph/Host.h"

#include <control/Progress.h>
#include <maya/MRenderUtil.h>
#include <maya/MString.h>

namespace {

struct RenderProgress {
    host::control::RenderProgressListener listener;
};

} // namespace

void MRenderUtil::sendRenderProgressInfo(const MString& imageFile, int percentDone)
{
    if (const auto& listener = host::service<RenderProgress>().listener)
        listener(imageFile.asChar(), percentDone);
}

void host::control::listenToRenderProgress(RenderProgressListener listener)
{
    service<RenderProgress>().listener = std::move(listener);
}

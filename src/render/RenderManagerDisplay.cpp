// The main thread's answer to a new image: it is shown, and then the session looks whether the frame is done.

#include "core/Mel.h"
#include "core/Report.h"
#include "render/ImagePlane.h"
#include "render/RenderManager.h"
#include "render/RenderStatistics.h"
#include "render/ViewportRenderOverride.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MRenderView.h>

namespace {

// The pixels are not const because the image plane is merged into them in place. Without an alpha
// there is nothing for it to show through, so the merge is skipped.
void showPixels(std::vector<float>& pixels, const ImageHeader& image)
{
    // The buffer is handed to Maya by a cast instead of a copy, which holds only while an RV_PIXEL
    // is exactly four floats.
    static_assert(sizeof(RV_PIXEL) == 4 * sizeof(float));
    if (image.hasAlpha)
        RenderManager::m_ImagePlane.mergeWithImage(TranslatorBase::m_Camera, pixels.data(), image);
    RenderManager::setupRegionRender(image.width, image.height);

    // Maya's bounds are inclusive: 640 by 480 pixels give 639 and 479. A size of 0 would wrap
    // around, so the caller shows only images that have pixels.
    const unsigned right = image.width - 1, top = image.height - 1;
    if (!MRenderView::updatePixels(0, right, 0, top, reinterpret_cast<RV_PIXEL*>(pixels.data()), image.isHdr))
        reportError("Vantor: Render-View, error occured in updatePixels().");
    if (!MRenderView::refresh(0, right, 0, top))
        reportError("Vantor: Render-View, error occured in refresh().");
}

void showCaption(const RenderStatistics& stats)
{
    MString caption;
    for (const MString& line : RenderManager::getStatisticsText(stats))
        caption += line + "\n";
    // With no lines the caption is left as it stands. The quoting is needed because the text
    // becomes part of a MEL command.
    if (caption.length() > 0)
        runMel("string $vntRenderPanel = `vntGetRenderWindowPanel`;renderWindowEditor -e -cap " + melQuote(caption) +
               " $vntRenderPanel;");
}

} // namespace

void RenderManager::imageReadyNotifyCallback()
{
    // The event was posted for idle time, so the session may have ended in between.
    if (m_RenderMode == RenderMode::None)
        return;
    if (m_RenderMode == RenderMode::Viewport) {
        ViewportRenderOverride::imageReadyNotifyCallback();
        return;
    }

    RenderStatistics stats;
    std::vector<float> pixels = getFloatRenderBuffer(stats);
    if (RenderMode::usesRenderView(m_RenderMode)) {
        m_uiImageRenderTime = unsigned(stats.renderTime);
        if (!pixels.empty()) {
            // Such an image does not fit the Render View as it was opened. Returning here also
            // keeps it from counting as progress of the frame.
            if (stats.width != m_uiRenderViewWidth || stats.height != m_uiRenderViewHeight)
                return;
            showPixels(pixels, stats);
        }
        showCaption(stats);
    }
    // An output render goes on even if the pass on show has no image, or its frame would never be
    // finished and the wait for it never end.
    if (!pixels.empty() || RenderMode::isOutput(m_RenderMode))
        followProgress(stats);
}

/*
 * Holds the render view's picture in one View, shared by MRenderView, the flags handled in
 * editRenderView and the control functions. startRender sets the size, updatePixels writes to the
 * stored buffer, and refresh, or immediate feedback, copies a region of it to the pixels on show;
 * endRender copies everything. Rows are numbered from the bottom, and a region includes its right
 * and top pixels.
 */
#include "ui/RenderView.h"

#include "graph/Api.h"

#include <control/RenderView.h>
#include <maya/MImage.h>
#include <maya/MRenderView.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace host;
using Region = control::RenderView::Region;

namespace {

struct View : control::RenderView {
    // True for a region that is in order and inside the picture; 640 by 480 allows right up to 639
    // and top up to 479. An empty picture holds no region.
    bool holds(const Region& region) const
    {
        return region.left <= region.right && region.right < width && region.bottom <= region.top &&
               region.top < height;
    }

    // Indexes both buffers unchecked, so the region must have passed holds.
    void show(const Region& region)
    {
        for (std::size_t y = region.bottom; y <= region.top; ++y)
            std::copy_n(&stored[y * width + region.left], region.right - region.left + 1,
                        &pixels[y * width + region.left]);
    }

    std::vector<Pixel> stored; // sent, and perhaps not on show yet
    bool immediateFeedback = false;
};

/// Null if the call is to fail.
View* viewFor(const std::string& call)
{
    const std::string name = "MRenderView::" + call;
    // Tested first, so a call from another thread gets no pointer to the view.
    if (!isMainThread()) {
        violation(name + " was called off the main thread.");
        return nullptr;
    }
    // Null as well in batch mode, where there is no editor, and when a failure is injected for
    // this call.
    return MRenderView::doesRenderEditorExist() && !injectedFailure(name.c_str()) ? &service<View>() : nullptr;
}

/// The values are top, left, bottom and right: pixels counted from 1, as shares of the picture's longer side.
void setMarquee(View& view, const ui::Values& values)
{
    // Turns a share into an index from 0, held within the picture. In 640 by 480 a share of 0.5
    // gives 320 - 1 = 319 on both axes, as both scale by 640; a top of 1 gives 639, cut to 479.
    const auto pixel = [&](std::size_t index, unsigned count) {
        const double position = std::round(values[index].toFloat() * std::max(view.width, view.height)) - 1;
        return position > 0 ? static_cast<unsigned>(std::min(position, count - 1.0)) : 0;
    };
    // Reset first, so values that are all zero, a missing picture or a region out of order leave
    // no marquee.
    view.marquee.reset();
    if (view.pixels.empty() || std::ranges::none_of(values, &mel::Value::toBool))
        return;
    // Region takes left, right, bottom, top, hence the shuffled indices.
    const Region region{pixel(1, view.width), pixel(3, view.width), pixel(2, view.height), pixel(0, view.height)};
    if (view.holds(region))
        view.marquee = region;
}

void writeImage(const View& view, const std::string& fileName)
{
    if (view.pixels.empty())
        throw Error("renderWindowEditor: There is no image to write.");
    const std::string extension = std::filesystem::path(fileName).extension();
    MImage image;
    image.setFloatPixels(view.pixels.front().data(), view.width, view.height);
    // EXR keeps the floats. Other formats get bytes, with 1.0 scaled to 255.
    if (extension != ".exr")
        image.convertPixelFormat(MImage::kByte, 255);
    // The + 1 skips the dot of the extension; a name without one is written as iff.
    if (!image.writeToFile(toMString(fileName), extension.empty() ? "iff" : extension.c_str() + 1))
        throw Error("renderWindowEditor: Could not write '" + fileName + "'.");
}

} // namespace

// Flags other than these four leave the view unchanged. A caller must pass at least one value, and
// four for marquee.
void ui::editRenderView(const std::string& flag, const Values& values)
{
    View& view = service<View>();
    if (flag == "marquee")
        setMarquee(view, values);
    else if (flag == "caption")
        view.caption = values[0].toString();
    else if (flag == "currentCamera")
        view.camera = values[0].toString();
    else if (flag == "writeImage")
        writeImage(view, values[0].toString());
}

const control::RenderView& control::renderView()
{
    return service<View>();
}

void control::drawMarquee(std::optional<Region> region)
{
    service<View>().marquee = region;
}

bool MRenderView::doesRenderEditorExist()
{
    return !instance().options().batch;
}

MStatus MRenderView::setCurrentCamera(MDagPath camera)
{
    View* view = viewFor("setCurrentCamera");
    if (!view)
        return MS::kFailure;
    // The path came by value, so extending it does not alter the caller's.
    camera.extendToShape();
    if (!camera.hasFn(MFn::kCamera))
        return MS::kInvalidParameter;
    view->camera = toStd(camera.partialPathName());
    // The control's flag is kept in step with the view, if that control exists.
    if (ui::Control* editor = ui::tree().find("renderView|renderView"))
        editor->flags["currentCamera"] = {view->camera};
    return MS::kSuccess;
}

MStatus MRenderView::getRenderRegion(unsigned& left, unsigned& right, unsigned& bottom, unsigned& top)
{
    const View* view = viewFor("getRenderRegion");
    if (!view || view->pixels.empty())
        return MS::kFailure;
    // Without a marquee the region is the whole picture: 0 to 639 and 0 to 479 for 640 by 480.
    const Region region = view->marquee.value_or(Region{0, view->width - 1, 0, view->height - 1});
    left = region.left;
    right = region.right;
    bottom = region.bottom;
    top = region.top;
    return MS::kSuccess;
}

MStatus MRenderView::startRender(unsigned width, unsigned height, bool doNotClearBackground, bool immediateFeedback)
{
    constexpr unsigned kLongestSide = 16384;
    View* view = viewFor("startRender");
    if (!view)
        return MS::kFailure;
    if (width == 0 || height == 0 || std::max(width, height) > kLongestSide)
        return MS::kInvalidParameter;
    // Compares with the previous size, so it must come before width and height are set. The old
    // picture survives only if asked for and of the same size.
    if (!doNotClearBackground || width != view->width || height != view->height)
        view->pixels.assign(std::size_t(width) * height, {});
    // Starts from what is on show, so pixels that are never sent keep the background when
    // endRender copies the buffer.
    view->stored = view->pixels;
    view->width = width;
    view->height = height;
    view->immediateFeedback = immediateFeedback;
    view->rendering = true;
    view->marquee.reset();
    ++view->starts;
    return MS::kSuccess;
}

MStatus MRenderView::updatePixels(unsigned left, unsigned right, unsigned bottom, unsigned top, RV_PIXEL* pixels,
                                  bool isHdr, unsigned numberOfAOVs, RV_AOV*)
{
    View* view = viewFor("updatePixels");
    // Pixels are accepted only between startRender and endRender.
    if (!view || !view->rendering)
        return MS::kFailure;
    const Region region{left, right, bottom, top};
    if (!pixels || numberOfAOVs != 0 || !view->holds(region))
        return MS::kInvalidParameter;

    // Brings byte-range values to shares, 255 becoming 1.0; HDR values stay as they are.
    const float white = isHdr ? 1 : 255;
    for (std::size_t y = bottom; y <= top; ++y) {
        // The source pointer moves with x and is not reset per row, so the caller's block must be
        // tightly packed, bottom row first.
        for (std::size_t x = left; x <= right; ++x, ++pixels)
            view->stored[y * view->width + x] = {pixels->r / white, pixels->g / white, pixels->b / white,
                                                 pixels->a / white};
    }
    view->isHdr = isHdr;
    ++view->updates;
    if (view->immediateFeedback)
        view->show(region);
    return MS::kSuccess;
}

MStatus MRenderView::refresh(unsigned left, unsigned right, unsigned bottom, unsigned top)
{
    View* view = viewFor("refresh");
    if (!view)
        return MS::kFailure;
    if (!view->holds({left, right, bottom, top}))
        return MS::kInvalidParameter;
    // Shows what updatePixels has stored for this region; the rest of the picture stays as it is.
    view->show({left, right, bottom, top});
    return MS::kSuccess;
}

MStatus MRenderView::endRender()
{
    View* view = viewFor("endRender");
    if (!view || !view->rendering)
        return MS::kFailure;
    // Puts all that was sent on show, including regions that were never refreshed.
    view->pixels = view->stored;
    view->rendering = false;
    view->marquee.reset();
    return MS::kSuccess;
}

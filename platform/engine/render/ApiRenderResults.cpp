// How images and figures leave the renderer.
#include "render/read/Preview.h"
#include "render/session/GraphLink.h"
#include "render/session/Renderer.h"

#include <utility>

using namespace engine;
using render::Delivery;
using render::graphLink;
using render::renderer;

namespace Vantor {

bool RenderResultStatistics::finished(RenderPassId pass) const
{
    // Without the first test, 0 of 0 samples would count as finished. Reaching the sample count is
    // not enough either: the pass has to be among those of this result.
    return maxSamples > 0 && samples >= maxSamples && std::ranges::find(passes, pass) != passes.end();
}

void ApiRenderEngine::setOnNewImageCallback(NewImageCallback callback, void* user)
{
    if (requireRunning())
        renderer().onImage.set(callback, user);
}

void ApiRenderEngine::setAsyncUpdateCallback(UpdateCallback callback, void* user)
{
    if (requireRunning())
        renderer().onUpdate.set(callback, user);
}

void ApiRenderEngine::setAsyncTonemapType(TonemapType type)
{
    if (requireRunning())
        renderer().changeDelivery([=](Delivery& delivery) { delivery.tonemap = type; });
}

TonemapType ApiRenderEngine::asyncTonemapType()
{
    return requireRunning() ? renderer().delivery().tonemap : Tonemap::Ldr;
}

void ApiRenderEngine::setAsyncTonemapRenderPasses(const ApiArray<RenderPassId>& passes)
{
    // The lambda refers to the caller's array, so this relies on `changeDelivery` running it
    // before it returns.
    if (requireRunning())
        renderer().changeDelivery([&](Delivery& delivery) { delivery.passes.assign(passes.begin(), passes.end()); });
}

void ApiRenderEngine::asyncTonemapRenderPasses(ApiArray<RenderPassId>& passes)
{
    // Emptied first, so each early return leaves an array that `freeTonemapPasses` accepts. What
    // the array held before is not freed here; an earlier result has to be given back beforehand.
    passes = {};
    const std::vector<RenderPassId> current = renderer().delivery().passes;
    if (!requireRunning() || current.empty())
        return;
    // The caller owns this copy and returns it through `freeTonemapPasses`, which matches `new[]`
    // with `delete[]`.
    auto* copy = new RenderPassId[current.size()];
    std::ranges::copy(current, copy);
    passes = {copy, current.size()};
}

void ApiRenderEngine::freeTonemapPasses(ApiArray<RenderPassId>& passes)
{
    // `exchange` leaves the caller's array empty, so a second call deletes a null pointer, which
    // does nothing.
    delete[] std::exchange(passes, {}).data;
}

bool ApiRenderEngine::synchronousTonemapAllRenderPasses(TonemapType type, ApiArray<ApiRenderImage>& images)
{
    images = {};
    // Holding one result for the whole call makes all images come from the same frame, even if the
    // renderer publishes another meanwhile.
    const render::Result result = renderer().result();
    if (!requireRunning() || !result.frame)
        return false;
    const auto& layers = result.frame->layers;
    auto* records = new ApiRenderImage[layers.size()];
    std::ranges::transform(layers, records, [&](const render::Frame::Layer& layer) {
        render::TonemappedImage image = result.image(layer, type);
        // `release` hands the pixels over to the record. Without it they would be freed with
        // `image` at the end of the lambda, and the record would point to dead memory.
        image.record.pixels = image.bytes.release();
        return image.record;
    });
    images = {records, layers.size()};
    return true;
}

void ApiRenderEngine::freeRenderImages(ApiArray<ApiRenderImage>& images)
{
    // The pixels go first, because the pointers to them are in the records. The cast restores the
    // element type, as `delete[]` on a `void` pointer is undefined.
    for (const ApiRenderImage& image : images)
        delete[] static_cast<const std::uint8_t*>(image.pixels);
    delete[] std::exchange(images, {}).data;
}

void ApiRenderEngine::getRenderResultStatistics(RenderResultStatistics& statistics)
{
    statistics = requireRunning() ? renderer().result().progress : RenderResultStatistics();
}

void ApiRenderEngine::getGeometryStatistics(ApiGeometryStatistics& statistics)
{
    statistics = requireRunning() ? renderer().result().scene.geometry : ApiGeometryStatistics();
}

void ApiRenderEngine::getTexturesStatistics(ApiTextureStatistics& statistics)
{
    statistics = requireRunning() ? renderer().result().scene.textures : ApiTextureStatistics();
}

bool ApiRenderEngine::previewMaterial(const ApiNode* node, Vec2<unsigned> size, Vec4<float> region, unsigned samples,
                                      float objectSize, PreviewType type, TonemapType tonemap, void* pixels)
{
    constexpr unsigned largestPreview = 16384;
    // Declared outside the block, so it outlives the `ApiCall`. Only reading the node needs the
    // call; the long exposure below works on the snapshot alone.
    std::optional<render::Snapshot> snapshot;
    {
        const ApiCall call;
        const Node* shown = call.node(node);
        // Checked while the size is still unsigned, before it is turned into a `Size` of ints. A
        // side of 16384 passes, one of 16385 does not.
        const bool hasSize = size.x > 0 && size.y > 0 && std::max(size.x, size.y) <= largestPreview;
        if (shown && pixels && hasSize && samples > 0 && !graphLink.previewsFail)
            snapshot = render::readPreview(
                *shown, {type, render::Size(size.x, size.y), {region.x, region.y}, {region.z, region.w}, objectSize},
                {.time = graphLink.now.time});
    }
    // A refused preview leaves `pixels` untouched. `control::setPreviewsFail` forces this path.
    if (!snapshot)
        return false;

    const render::Scene scene(std::make_shared<render::Snapshot>(std::move(*snapshot)));
    render::Film film(scene, {});
    film.expose(samples, renderer().delivery().threadCount());
    const render::Frame frame = film.develop();
    const render::TonemappedImage image = render::tonemap(frame, frame.layers[0], tonemap);
    // The buffer's length is not passed in, so the caller has to provide room for `size` in the
    // format that `tonemap` selects.
    std::copy_n(image.bytes.get(), image.byteCount, static_cast<std::uint8_t*>(pixels));
    return true;
}

} // namespace Vantor

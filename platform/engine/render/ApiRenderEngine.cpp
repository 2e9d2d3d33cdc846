// Starting, steering and stopping the render, and the engine's time.
#include "graph/Graph.h"
#include "render/session/GraphLink.h"
#include "render/session/Renderer.h"

#include <vantor/ApiMainWindow.h>
#include <vantor/ApiNodeGraph.h>

#include <utility>

using namespace engine;
using render::graphLink;
using render::renderer;

namespace Vantor {

bool ApiRenderEngine::setRenderTargetNode(ApiNode* target)
{
    const ApiCall call;
    const Node* node = target ? call.node(target) : nullptr;
    // Null is a valid request to have no target and needs only a running engine. A handle that
    // yields no node must fail instead, or it would detach the current target by mistake.
    if (target ? !node : !call.running())
        return false;
    if (node && node->type() != Type::RenderTarget) {
        call.error(node->describe() + " is no render target");
        return false;
    }
    graphLink.attach(node);
    // A pause does not carry over to the new target: rendering goes on even if `pauseRendering`
    // was called before.
    renderer().setPaused(false);
    return true;
}

ApiNode* ApiRenderEngine::getRenderTargetNode()
{
    const ApiCall call;
    const Node* target = call.running() ? graphLink.target() : nullptr;
    return target ? target->handle() : nullptr;
}

std::uint64_t ApiRenderEngine::getCurrentChangeLevel()
{
    return requireRunning() ? renderer().changeLevel() : 0;
}

void ApiRenderEngine::pauseRendering()
{
    if (requireRunning())
        renderer().setPaused(true);
}

void ApiRenderEngine::continueRendering()
{
    if (requireRunning())
        renderer().setPaused(false);
}

bool ApiRenderEngine::isRenderingPaused()
{
    return requireRunning() && renderer().isPaused();
}

void ApiRenderEngine::setFps(float fps)
{
    const ApiCall call;
    // Written as a negation so that NaN, for which each comparison is false, is refused along with
    // 0 and negative rates.
    if (!(fps > 0))
        call.error("the frame rate must be above 0");
    else if (call.running())
        graphLink.now.fps = fps;
}

float ApiRenderEngine::fps()
{
    const ApiCall call;
    return call.running() ? graphLink.now.fps : 0;
}

void ApiRenderEngine::setClayMode(ClayMode mode)
{
    const ApiCall call;
    // `exchange` stores the new mode and returns the old one, so setting the same mode again does
    // not reach the restart check.
    if (call.running() && std::exchange(graphLink.now.clay, mode) != mode)
        graphLink.restartIfChanged();
}

ClayMode ApiRenderEngine::clayMode()
{
    const ApiCall call;
    return call.running() ? graphLink.now.clay : ClayMode::None;
}

void ApiRenderEngine::setRenderRegion(bool active, Vec2<unsigned> min, Vec2<unsigned> max, unsigned featherWidth)
{
    if (requireRunning())
        renderer().setRegion({active, min, max, featherWidth});
}

void ApiRenderEngine::getRenderRegion(bool& active, Vec2<unsigned>& min, Vec2<unsigned>& max, unsigned& featherWidth)
{
    // When the engine is not running, the four outputs still get defined values, those of a
    // default `Region`.
    const render::Region region = requireRunning() ? renderer().region() : render::Region();
    active = region.active;
    min = region.min;
    max = region.max;
    featherWidth = region.feather;
}

unsigned ApiRenderEngine::pick(unsigned x, unsigned y, bool oncePerMaterial, PickIntersection* hits, unsigned maxCount)
{
    constexpr size_t mostSurfaces = 256;
    const auto scene = requireRunning() ? renderer().scene() : nullptr;
    if (!scene)
        return 0;
    // Aims at the middle of the pixel, as a fraction of the film. With a width of 100, x = 99
    // gives 0.995 and is inside, while x = 100 gives 1.005 and is turned away below.
    const render::Vec2 film = render::Vec2(x + 0.5f, y + 0.5f) / render::Vec2(scene->snapshot().size);
    if (film.x > 1 || film.y > 1)
        return 0;

    unsigned count = 0;
    const render::Material* previous = nullptr;
    // The limit applies to the surfaces found, before hits of the same material are merged, so
    // merging can leave fewer hits than `maxCount` allows.
    for (const render::Hit& hit : scene->pick(film, mostSurfaces)) {
        const render::Vec3& position = hit.point.position;
        // Only neighbouring hits of one material merge: the materials A, A, B, A give three hits.
        // `exchange` has to come before the test of `oncePerMaterial`, so that `previous` follows
        // each hit. The check of `count` comes first and protects the caller's array.
        if (count < maxCount && (std::exchange(previous, hit.material) != hit.material || !oncePerMaterial))
            hits[count++] = {scene->camera().depthOf(position, 0.5f), {position.x, position.y, position.z}};
    }
    return count;
}

void ApiMainWindow::runDispatchLoopUntil(int milliseconds)
{
    if (requireRunning())
        renderer().waitUntilFinished(std::chrono::milliseconds(milliseconds));
}

ApiTimeSpan ApiRootNodeGraph::animationTimeSpan() const
{
    const ApiCall call;
    // Empty until the first animated attribute is found, so that a default span does not widen the
    // result. Times of 1 to 3 and 2 to 5 give 1 to 5.
    std::optional<ApiTimeSpan> span;
    const auto widen = [&](const Item& item) {
        for (const AttributeSpec& spec : item.attributeSpecs())
            if (const auto times = item.attribute(spec.id).times(); !times.empty())
                span = {std::min(span ? span->begin : times.front(), times.front()),
                        std::max(span ? span->end : times.back(), times.back())};
    };
    if (const Graph* graph = call.graph(this))
        forEachWithin(*graph, widen);
    return span.value_or(ApiTimeSpan());
}

void ApiRootNodeGraph::updateTime(float seconds, bool push)
{
    const ApiCall call;
    if (!call.graph(this))
        return;
    // A time that is not finite becomes 0. Without `push` the time is only stored, which lets a
    // caller make further changes before one restart. `previewMaterial` reads the stored time in
    // either case.
    graphLink.now.time = std::isfinite(seconds) ? seconds : 0;
    if (push)
        graphLink.restartIfChanged();
}

float ApiRootNodeGraph::time() const
{
    const ApiCall call;
    return call.graph(this) ? graphLink.now.time : 0;
}

} // namespace Vantor

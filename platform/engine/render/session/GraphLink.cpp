/*
 * Turns graph events into calls on the renderer. `attach` reads the target into a snapshot and
 * notes the revision and circumstances it was read at; a pushed change compares both with the
 * current ones and attaches again only if one differs.
 */
#include "render/session/GraphLink.h"

#include "graph/Log.h"
#include "render/Notices.h"
#include "render/read/RenderTarget.h"
#include "render/read/Textures.h"
#include "render/session/Devices.h"
#include "render/session/Renderer.h"

namespace engine::render {

GraphLink graphLink;

void GraphLink::attach(const Node* target)
{
    m_target = target ? target->handle() : nullptr;
    if (!target)
        return renderer().stop();
    // Noted before the size check, so a target that is too large is not read and logged again on
    // each push until something changes.
    m_renderedRevision = latestRevision(*target);
    m_rendered = now;
    Snapshot snapshot = readRenderTarget(*target, now);
    if (snapshot.size[0] > largestFilm || snapshot.size[1] > largestFilm) {
        logLine("An image cannot be wider or higher than " + std::to_string(largestFilm) + " pixels.");
        return renderer().stop();
    }
    renderer().render(std::move(snapshot));
}

void GraphLink::restartIfChanged()
{
    const Node* node = target();
    if (node && (now != m_rendered || latestRevision(*node) != m_renderedRevision))
        attach(node);
}

void GraphLink::engineStopping()
{
    // This joins the render thread, so it comes before the graph lock is taken.
    renderer().shutDown();
    forgetNotices();
    const GraphLock lock;
    m_target = nullptr;
    now = {};
    previewsFail = false;
    imageReloads = 0;
    devices() = {};
}

void GraphLink::changesPushed()
{
    const GraphLock lock;
    restartIfChanged();
}

void GraphLink::nodeEvaluated(Node& node)
{
    refreshImageSize(node);
    imageReloads += node.attribute(Attr::Reload).first<bool>();
}

void GraphLink::nodeDestroyed(const Vantor::ApiNode* node)
{
    if (node == m_target)
        attach(nullptr);
}

} // namespace engine::render

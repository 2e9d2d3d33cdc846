#include "render/session/GraphLink.h"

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
    m_renderedRevision = latestRevision(*target);
    m_rendered = now;
    renderer().render(readRenderTarget(*target, now));
}

void GraphLink::restartIfChanged()
{
    const Node* node = target();
    if (node && (now != m_rendered || latestRevision(*node) != m_renderedRevision))
        attach(node);
}

void GraphLink::engineStopping()
{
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

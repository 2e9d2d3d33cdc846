// Ties the renderer to the graph: knows the render target, and takes a new snapshot when a change is pushed.
#pragma once

#include "graph/Engine.h"
#include "render/read/Reading.h"

namespace engine::render {

/// Its members need the graph lock.
class GraphLink final : EngineListener {
public:
    GraphLink() { setListener(this); }

    /// Changes to it take effect with the next `restartIfChanged`.
    Circumstances now;
    bool previewsFail = false;
    size_t imageReloads = 0;

    Node* target() const { return findNode(m_target); }
    void attach(const Node* target);
    void restartIfChanged();

private:
    void engineStarted() override {}
    void engineStopping() override;
    void changesPushed() override;
    void nodeEvaluated(Node& node) override;
    void nodeDestroyed(const Vantor::ApiNode* node) override;

    const Vantor::ApiNode* m_target = nullptr;
    uint64_t m_renderedRevision = 0;
    Circumstances m_rendered;
};

extern GraphLink graphLink;

} // namespace engine::render

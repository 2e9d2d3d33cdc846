// Dirty propagation. Maya stops at a plug that is dirty already and relies on its viewport to pull it clean again.
// Nothing redraws here, so every change reaches, and notifies, all that depends on it.
#include "graph/Api.h"
#include "graph/Graph.h"
#include "graph/PlugStore.h"

#include <maya/MPxNode.h>

#include <unordered_set>

namespace host {
namespace {

class Propagation {
public:
    explicit Propagation(const Plug& changed)
    {
        reach(changed);
        // The list grows as it is walked, so that a long chain of nodes costs no stack.
        for (std::size_t i = 0; i < m_plugs.size(); ++i)
            follow(Plug(m_plugs[i]));
    }

    void notify() const
    {
        std::unordered_set<Node*> told;
        for (const Plug& plug : m_plugs) {
            const auto signals = [&plug] { return plug.node->attachments.find<NodeSignals>(); };
            if (signals() && told.insert(plug.node).second)
                signals()->dirty.emit();
            if (signals())
                signals()->plugDirty.emit(plug);
            if (plug.node->alive())
                graph().plugDirtied.emit(plug);
        }
    }

private:
    /// A plug changes together with what lies above and below it.
    void reach(const Plug& plug)
    {
        if (!m_reached.insert(plug).second)
            return;
        for (const Plug& below : subtreeOf(plug))
            add(below);
        for (Plug above = plug.up(); above; above = above.up())
            add(above);
    }

    void add(const Plug& plug)
    {
        if (m_listed.insert(plug).second)
            m_plugs.push_back(plug);
    }

    void invalidate(Plug output)
    {
        if (!output || !output.node->alive())
            return;
        while (!isAddressed(output))
            output = output.parent();
        stateOf(output).dirtied = nextMoment();
        reach(output);
    }

    void follow(const Plug& plug)
    {
        for (const Plug& destination : plug.destinations()) {
            stateOf(destination).overridesCurve = false;
            reach(destination);
        }
        for (const Attribute* output : plug.node->type().affectedBy(*plug.attribute))
            invalidate(plug.node->plug(*output));
        for (const Plug& dependent : dependentsOf(plug))
            invalidate(dependent);
    }

    static std::vector<Plug> dependentsOf(const Plug& plug)
    {
        std::vector<Plug> dependents;
        for (const NodeType* type = &plug.node->type(); type; type = type->base)
            if (type->dependents)
                type->dependents(plug, dependents);
        if (MPxNode* userNode = plug.node->userNode()) {
            MPlugArray affected;
            userNode->setDependentsDirty(toMPlug(plug), affected);
            for (const MPlug& other : affected)
                dependents.push_back(toPlug(other));
        }
        return dependents;
    }

    std::vector<Plug> m_plugs;
    std::unordered_set<Plug, PlugHash> m_reached, m_listed;
};

} // namespace

void propagateDirty(const Plug& changed)
{
    if (changed && changed.node->alive())
        Propagation(changed).notify();
}

void Plug::dirty() const
{
    if (!*this || !node->alive())
        return;
    stateOf(*this).dirtied = nextMoment();
    propagateDirty(*this);
}

} // namespace host

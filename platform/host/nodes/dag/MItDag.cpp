/*
 * Walks the hierarchy below a root, using a queue of paths still to visit. Each call of next
 * queues the children of the current path, then takes paths from the front until one passes the
 * filter. Because children are queued only when the walk moves on, prune can still drop them after
 * the caller has seen their parent.
 */
#include "graph/Api.h"
#include "nodes/dag/DagPath.h"

#include <maya/MItDag.h>

#include <ranges>

using namespace host;

MItDag::MItDag(TraversalType traversal, MFn::Type filter, MStatus* status)
{
    if (succeedIf(!injectedFailure("MItDag::MItDag"), status))
        setStatus(status, reset(toMDagPath({}), traversal, filter));
}

MStatus MItDag::reset()
{
    // Without a current path next has no children to queue, so the walk starts at the root even if
    // a prune was still pending.
    m_current = {};
    m_pending = {m_root};
    return next();
}

MStatus MItDag::reset(const MDagPath& root, TraversalType traversal, MFn::Type filter)
{
    if (!root.isValid() || traversal == kInvalidType)
        return MS::kInvalidParameter;
    m_root = root;
    m_traversal = traversal;
    m_filter = filter;
    return reset();
}

MStatus MItDag::reset(const MObject& root, TraversalType traversal, MFn::Type filter)
{
    return reset(MDagPath::getAPathTo(root), traversal, filter);
}

bool MItDag::isDone(MStatus* status) const
{
    setStatus(status, MS::kSuccess);
    return !m_current.hostPath();
}

void MItDag::queueChildren()
{
    const DagPath* path = toDagPath(m_current);
    if (!path)
        return;
    const std::vector<Node*>& children = path->node().children().items();
    if (m_traversal == kBreadthFirst) {
        for (Node* child : children)
            m_pending.push_back(toMDagPath(path->child(*child)));
    } else {
        // Pushing to the front in reverse keeps the child order. If a has b and c, and b has d,
        // the queue goes from b, c to d, c, which gives a, b, d, c. Breadth first gives a, b, c,
        // d.
        for (Node* child : std::views::reverse(children))
            m_pending.push_front(toMDagPath(path->child(*child)));
    }
}

MStatus MItDag::next()
{
    if (!m_pruned)
        queueChildren();
    m_pruned = false;
    while (!m_pending.empty()) {
        m_current = std::move(m_pending.front());
        m_pending.pop_front();
        const DagPath* path = toDagPath(m_current);
        if (path && (m_filter == MFn::kInvalid || path->node().hasFn(m_filter)))
            return MS::kSuccess;
        // A node that fails the filter is passed over, but its children are still visited.
        queueChildren();
    }
    m_current = {};
    return MS::kSuccess;
}

MStatus MItDag::prune()
{
    m_pruned = true;
    return MS::kSuccess;
}

MStatus MItDag::getPath(MDagPath& path) const
{
    return m_current.isValid() && !injectedFailure("MItDag::getPath") ? path.set(m_current) : MS::kFailure;
}

/*
 * Answers questions about one path through the hierarchy and moves that path up or down. Simple
 * queries go through ask, which checks the path first, so an invalid one gives a default value and
 * a failed status. A step builds a new DagPath from the current one and stores it with set; a
 * refused step leaves the path as it was. The shape methods rest on these: they look up the shapes
 * of a node and then push one.
 */
#include "graph/Api.h"
#include "nodes/dag/DagPath.h"

#include <maya/MDagPathArray.h>

using namespace host;

namespace {

/// What `query` says of a valid path; a default value and a failure otherwise.
template <class Query>
auto ask(const MDagPath& path, MStatus* status, Query query)
{
    // The result type is decayed, so callers get a copy even where the query returns a reference.
    const DagPath* valid = toDagPath(path);
    using Result = std::decay_t<std::invoke_result_t<Query, const DagPath&>>;
    return succeedIf(valid, status) ? std::invoke(query, *valid) : Result{};
}

// Goes depth first in child order and leaves out the starting path itself. With b and c under a,
// and d under c, a call for a appends a|b and a|c|d. A start without children appends nothing.
void appendLeaves(const DagPath& path, MDagPathArray& leaves)
{
    for (Node* child : path.node().children()) {
        if (child->children().empty())
            leaves.append(toMDagPath(path.child(*child)));
        else
            appendLeaves(path.child(*child), leaves);
    }
}

} // namespace

MStatus MDagPath::getAPathTo(const MObject& object, MDagPath& path)
{
    Node* node = toNode(object);
    return node ? attempt([&] { path = toMDagPath(firstPath(*node)); }) : MS::kInvalidParameter;
}

MDagPath MDagPath::getAPathTo(const MObject& object, MStatus* status)
{
    MDagPath path;
    setStatus(status, getAPathTo(object, path));
    return path;
}

MStatus MDagPath::getAllPathsTo(const MObject& object, MDagPathArray& paths)
{
    Node* node = toNode(object);
    if (!node || !(node->isDag() || node->isWorld()))
        return MS::kInvalidParameter;
    // Cleared only after the checks, so a refused call leaves the caller's array as it was.
    paths.clear();
    for (DagPath& path : allPaths(*node))
        paths.append(toMDagPath(std::move(path)));
    return MS::kSuccess;
}

MStatus MDagPath::getAllPathsBelow(MDagPathArray& paths) const
{
    if (!isValid())
        return MS::kFailure;
    paths.clear();
    appendLeaves(*m_path, paths);
    return MS::kSuccess;
}

bool MDagPath::isValid(MStatus* status) const
{
    // Being invalid is an answer here, not a failure.
    setStatus(status, MS::kSuccess);
    return toDagPath(*this) != nullptr;
}

bool MDagPath::operator==(const MDagPath& other) const
{
    // Two paths that both exist are compared by content. Otherwise the pointers match only when
    // both are null.
    return m_path && other.m_path ? *m_path == *other.m_path : m_path == other.m_path;
}

MStatus MDagPath::set(const MDagPath& other)
{
    *this = other;
    return MS::kSuccess;
}

MObject MDagPath::node(MStatus* status) const
{
    return ask(*this, status, [](const DagPath& path) { return toMObject(path.node()); });
}

MObject MDagPath::transform(MStatus* status) const
{
    return ask(*this, status, [](const DagPath& path) {
        return toMObject(path.node().isShape() ? path.parent().node() : path.node());
    });
}

bool MDagPath::hasFn(MFn::Type type, MStatus* status) const
{
    // The copy takes the step down, so this path stays put. A transform thus also answers for its
    // shape, provided it has exactly one. The status comes from the node lookup alone.
    MDagPath shape = *this;
    return node(status).hasFn(type) || (shape.extendToShape() && shape.node().hasFn(type));
}

unsigned MDagPath::length(MStatus* status) const
{
    return ask(*this, status, [](const DagPath& path) { return static_cast<unsigned>(path.nodes().size()); });
}

MString MDagPath::fullPathName(MStatus* status) const
{
    return toMString(ask(*this, status, &DagPath::fullName));
}

MString MDagPath::partialPathName(MStatus* status) const
{
    return toMString(ask(*this, status, &DagPath::partialName));
}

MStatus MDagPath::push(const MObject& object)
{
    Node* child = toNode(object);
    // An instanced child passes if this path's node is any one of its parents.
    if (!isValid() || !child || !child->parents().contains(&m_path->node()))
        return MS::kInvalidParameter;
    return set(toMDagPath(m_path->child(*child)));
}

MStatus MDagPath::pop(unsigned count)
{
    // Checked before the loop, so a count that is too large moves nothing. A count equal to the
    // length is allowed.
    if (!isValid() || count > length())
        return MS::kInvalidParameter;
    while (count-- > 0)
        set(toMDagPath(m_path->parent()));
    return MS::kSuccess;
}

unsigned MDagPath::childCount(MStatus* status) const
{
    return ask(*this, status, [](const DagPath& path) { return static_cast<unsigned>(path.node().children().size()); });
}

MObject MDagPath::child(unsigned index, MStatus* status) const
{
    // childCount is 0 for an invalid path, so no index passes and m_path is not dereferenced.
    const bool exists = succeedIf(index < childCount(), status, MS::kInvalidParameter);
    return exists ? toMObject(m_path->node().children()[index]) : MObject();
}

MStatus MDagPath::extendToShape()
{
    if (node().hasFn(MFn::kShape))
        return MS::kSuccess;
    // With no shape, or with several, there is no single one to choose, so the call fails and the
    // path stays.
    unsigned count = 0;
    return numberOfShapesDirectlyBelow(count) && count == 1 ? extendToShapeDirectlyBelow(0) : MS::kFailure;
}

MStatus MDagPath::extendToShapeDirectlyBelow(unsigned index)
{
    const auto shapes = ask(*this, nullptr, [](const DagPath& path) { return shapesBelow(path.node()); });
    return index < shapes.size() ? push(toMObject(shapes[index])) : MS::kInvalidParameter;
}

MStatus MDagPath::numberOfShapesDirectlyBelow(unsigned& count) const
{
    // As in Maya, the path of a shape counts the shapes of its transform.
    MStatus status;
    const Node* above = toNode(transform(&status));
    count = above ? static_cast<unsigned>(shapesBelow(*above).size()) : 0;
    return status;
}

bool MDagPath::isInstanced(MStatus* status) const
{
    // Instancing further up counts too: a node with one parent is instanced if that parent itself
    // lies under two transforms.
    return ask(*this, status, [](const DagPath& path) { return instanceCount(path.node()) > 1; });
}

unsigned MDagPath::instanceNumber(MStatus* status) const
{
    return ask(*this, status, &DagPath::instanceNumber);
}

bool MDagPath::isVisible(MStatus* status) const
{
    return ask(*this, status, &DagPath::isVisible);
}

bool MDagPath::isTemplated(MStatus* status) const
{
    return ask(*this, status, &DagPath::isTemplated);
}

MMatrix MDagPath::inclusiveMatrix(MStatus* status) const
{
    // An invalid path gives a default MMatrix, which is the identity, so only the status tells it
    // from a path that does not move anything.
    return ask(*this, status, [](const DagPath& path) { return path.inclusiveMatrix(); });
}

MMatrix MDagPath::exclusiveMatrix(MStatus* status) const
{
    return ask(*this, status, [](const DagPath& path) { return path.exclusiveMatrix(); });
}

/*
 * Iterates over the nodes of the graph from a snapshot. Both constructors and the reset by type
 * end in the reset that collects matching nodes into m_nodes, and the other methods work on that
 * list and m_position. Nodes created later are therefore not visited until the next reset.
 */
#include "graph/Api.h"
#include "graph/Graph.h"

#include <maya/MItDependencyNodes.h>

using namespace host;

MItDependencyNodes::MItDependencyNodes(MFn::Type filter, MStatus* status)
{
    report(status, reset(filter));
}

MItDependencyNodes::MItDependencyNodes(const MIteratorType& filter, MStatus* status)
{
    report(status, reset(filter));
}

MStatus MItDependencyNodes::reset(MFn::Type filter)
{
    MIteratorType types;
    // kInvalid stands for no filter: the type list stays empty, and an empty list lets each node
    // through.
    if (filter != MFn::kInvalid)
        types.setFilterType(filter);
    return reset(types);
}

MStatus MItDependencyNodes::reset(const MIteratorType& filter)
{
    m_nodes.clear();
    m_position = 0;
    if (injectedFailure("MItDependencyNodes"))
        return MS::kFailure;
    MIntArray types;
    filter.getFilterList(types);
    for (const Node* node : graph().nodes()) {
        const auto fits = [node](int type) { return node->hasFn(static_cast<MFn::Type>(type)); };
        if (types.length() == 0 || std::any_of(types.begin(), types.end(), fits))
            m_nodes.push_back(toMObject(node));
    }
    return MS::kSuccess;
}

bool MItDependencyNodes::isDone(MStatus* status) const
{
    report(status, MS::kSuccess);
    return m_position >= m_nodes.size();
}

MStatus MItDependencyNodes::next()
{
    // Steps at least once, then past nodes deleted since the snapshot. isDone comes first in the
    // condition because it guards the index.
    do
        ++m_position;
    while (!isDone() && !m_nodes[m_position].hostObject()->alive());
    return MS::kSuccess;
}

MObject MItDependencyNodes::thisNode(MStatus* status) const
{
    return succeedIf(!isDone(), status) ? m_nodes[m_position] : MObject();
}

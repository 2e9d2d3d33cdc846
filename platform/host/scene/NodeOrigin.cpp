// Where a node comes from: its namespace, and whether it belongs to a referenced file.
#include "foundation/Convert.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "graph/Node.h"

#include <control/References.h>
#include <maya/MFnDependencyNode.h>

namespace {

// An empty tag: its presence among a node's attachments is the whole information.
struct Referenced {};

} // namespace

bool host::control::markAsReferenced(const std::string& nodeName)
{
    Node* node = graph().findNode(nodeName);
    // The call is made for its effect of attaching the tag; isFromReferencedFile later looks for
    // it with find, which adds nothing.
    if (node)
        node->attachments.get<Referenced>();
    return node != nullptr;
}

bool MFnDependencyNode::isFromReferencedFile(MStatus* status) const
{
    const host::Node* node = hostNode(status);
    return node && node->attachments.find<Referenced>();
}

MString MFnDependencyNode::parentNamespace(MStatus* status) const
{
    const host::Node* node = hostNode(status);
    // The last colon ends the namespace: "a:b:c" gives "a:b", and a name without a colon gives an
    // empty string.
    const std::size_t end = node ? node->name().rfind(':') : std::string::npos;
    return end == std::string::npos ? MString() : host::toMString(node->name().substr(0, end));
}

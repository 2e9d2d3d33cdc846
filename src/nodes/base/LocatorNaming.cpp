#include "nodes/base/LocatorNaming.h"

#include "core/Report.h"
#include "nodes/base/NodeVantor.h"

#include <maya/MDGMessage.h>
#include <maya/MDGModifier.h>
#include <maya/MFileIO.h>
#include <maya/MFnDagNode.h>

#include <map>
#include <string_view>

namespace {

std::map<unsigned, Callback> m_NodeAddedCallbackIDsMap;

bool startsWith(const MString& text, const MString& prefix)
{
    return std::string_view(text.asChar()).starts_with(prefix.asChar());
}

void renameDefaultParent(const MObject& node)
{
    const MFnDagNode shape(node);
    const MObject parent = shape.parentCount() == 1 ? shape.parent(0) : MObject::kNullObj;
    if (parent.isNull() || !startsWith(MFnDagNode(parent).name(), "transform") ||
        !startsWith(shape.name(), shape.typeName()))
        return;

    MDGModifier modifier;
    modifier.renameNode(parent, shape.name());
    modifier.renameNode(node, shape.typeName() + "Shape#");
    modifier.doIt();
}

void nodeAddedCallback(MObject& node, void* /*clientData*/)
{
    if (MFileIO::isOpeningFile())
        return;
    renameDefaultParent(node);
    if (NodeVantorBase* locator = NodeVantorBase::of(node))
        locator->nodeAddedCallback();
}

} // namespace

bool LocatorNaming::initNodeAddedCallback(const MString& typeName, unsigned typeId)
{
    if (NodeVantorBase::m_bMayaBatchMode || m_NodeAddedCallbackIDsMap.contains(typeId))
        return true;

    MStatus status;
    Callback callback = MDGMessage::addNodeAddedCallback(nodeAddedCallback, typeName, nullptr, &status);
    if (!status)
        return reportError(MString("Error registering Vantor ") + inQuotes(typeName) + " callback: ", status);
    m_NodeAddedCallbackIDsMap.emplace(typeId, std::move(callback));
    return true;
}

void LocatorNaming::removeNodeAddedCallbacks()
{
    m_NodeAddedCallbackIDsMap.clear();
}

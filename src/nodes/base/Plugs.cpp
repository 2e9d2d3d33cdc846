/*
 * Gets engine nodes out of Maya plug data, looks up what feeds a plug, and marks attributes dirty
 * through MEL.
 */
#include "nodes/base/Plugs.h"

#include "core/DataVantor.h"
#include "core/Mel.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnPluginData.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

Vantor::ApiNode* Plugs::engineNode(const MPlug& plug)
{
    MObject value;
    if (plug.isNull() || !plug.getValue(value) || value.isNull())
        return nullptr;
    MStatus status;
    const MFnPluginData pluginData(value, &status);
    // Plug-in data of another class fails the cast and gives null, just like missing data.
    const auto* data = status ? dynamic_cast<const DataVantor*>(pluginData.constData()) : nullptr;
    return data ? data->m_pNode : nullptr;
}

Vantor::ApiNode* Plugs::connectedEngineNode(const MPlug& plug)
{
    return isFed(plug) ? engineNode(plug) : nullptr;
}

MPlug Plugs::source(const MPlug& plug)
{
    MPlugArray sources;
    // Asks for incoming connections only, so a plug that merely feeds others counts as not fed.
    if (!plug.isNull())
        plug.connectedTo(sources, true, false);
    return sources.length() > 0 ? sources[0] : MPlug();
}

bool Plugs::isFed(const MPlug& plug)
{
    return !source(plug).isNull();
}

void Plugs::dirty(const MObject& node, const MObject& attribute)
{
    if (!attribute.isNull())
        runMel(MString("dgdirty ") + melQuote(uniqueNodeName(node) + "." + MFnAttribute(attribute).name()));
}

MString Plugs::uniqueNodeName(const MObject& node)
{
    // The partial path holds as much of the DAG path as it takes to be unique.
    return node.hasFn(MFn::kDagNode) ? MFnDagNode(node).partialPathName() : MFnDependencyNode(node).name();
}

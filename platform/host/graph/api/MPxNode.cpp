#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "graph/PluginLibrary.h"

#include <maya/MPxNode.h>

using namespace host;

MPxNode::~MPxNode() = default;

MStatus MPxNode::compute(const MPlug&, MDataBlock&)
{
    return MS::kUnknownParameter;
}

MStatus MPxNode::setDependentsDirty(const MPlug&, MPlugArray&)
{
    return MS::kSuccess;
}

bool MPxNode::getInternalValue(const MPlug&, MDataHandle&)
{
    return false;
}

bool MPxNode::setInternalValue(const MPlug&, const MDataHandle&)
{
    return false;
}

void MPxNode::copyInternalData(MPxNode*) {}

MStatus MPxNode::legalConnection(const MPlug&, const MPlug&, bool, bool&) const
{
    return MS::kUnknownParameter;
}

MStatus MPxNode::connectionMade(const MPlug&, const MPlug&, bool)
{
    return MS::kUnknownParameter;
}

MStatus MPxNode::connectionBroken(const MPlug&, const MPlug&, bool)
{
    return MS::kUnknownParameter;
}

MStringArray MPxNode::getFilesToArchive(bool, bool, bool) const
{
    return {};
}

MTypeId MPxNode::typeId() const
{
    return m_node ? m_node->type().id : 0;
}

MString MPxNode::typeName() const
{
    return m_node ? toMString(m_node->type().name) : MString();
}

MString MPxNode::name() const
{
    return m_node ? toMString(m_node->name()) : MString();
}

MObject MPxNode::thisMObject() const
{
    return toMObject(m_node);
}

MDataBlock MPxNode::forceCache(const MDGContext& context)
{
    return MDataBlock(Block{*m_node, toContext(context)});
}

MStatus MPxNode::setDoNotWrite(bool state)
{
    if (!m_node)
        return MS::kFailure;
    m_node->doNotWrite = state;
    return MS::kSuccess;
}

MStatus MPxNode::addAttribute(const MObject& attribute)
{
    const Attribute* added = toAttribute(attribute);
    if (!added)
        return MS::kInvalidParameter;
    if (!typeBeingInitialized() || injectedFailure("MPxNode::addAttribute", added->name))
        return MS::kFailure;
    return attempt([added] { typeBeingInitialized()->add(added->shared()); });
}

MStatus MPxNode::attributeAffects(const MObject& input, const MObject& output)
{
    const Attribute *from = toAttribute(input), *to = toAttribute(output);
    if (!from || !to)
        return MS::kInvalidParameter;
    if (!typeBeingInitialized() || injectedFailure("MPxNode::attributeAffects", from->name))
        return MS::kFailure;
    typeBeingInitialized()->affects(*from, *to);
    return MS::kSuccess;
}

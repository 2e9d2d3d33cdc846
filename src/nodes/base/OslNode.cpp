/*
 * Turns edits of an OSL node into computes, and does the shader's part of a compute. The dirty
 * callback lets through changes of the source and of dynamic attributes, and posts one idle event
 * through a queue that the nodes of a class share. At idle time the node's output is requested,
 * and the resulting compute reaches sendShader(), which loads the source and then sends the
 * parameters.
 */
#include "nodes/base/OslNode.h"

#include "core/Report.h"
#include "nodes/base/OslShader.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDataHandle.h>
#include <maya/MNodeMessage.h>
#include <maya/MObjectHandle.h>

OslNodeBase::~OslNodeBase()
{
    if (m_bAwaitsIdle)
        m_Class.events.cancel(); // or it would keep the edits of the other nodes from posting theirs
}

std::vector<Input> OslNodeBase::describeShader(MObject& file, MObject& code, MObject& reloadFile)
{
    return {FileNode::fileInput(file), stringInput(code, {"oslCode", "oslc", "OSL code"}).hidden(),
            FileNode::reloadInput(reloadFile)};
}

EditorRows OslNodeBase::shaderRows(const EditorRows& between)
{
    return {customRow("AEeditOslButtonNew", "AEeditOslButtonReplace", {"oslCode"}), separatorRow(),
            FileNode::fileRow(FileNode::Kind::Osl), between, customRow("AEoslDynNew", "AEoslDynReplace", {"File"})};
}

void OslNodeBase::followEdits()
{
    if (NodeVantorBase::m_bMayaBatchMode)
        return;
    MObject node = m_Self.thisMObject();
    MStatus status;
    m_AttrDirtyCallbackID = MNodeMessage::addNodeDirtyPlugCallback(node, attrDirtyCallback, this, &status);
    checked(status, MString("Vantor: error registering OSL ") + m_Class.word + " instance callback: ");
}

bool OslNodeBase::isSceneBeingRead()
{
    return NodeVantorSettings::isSceneBeingRead();
}

MStatus OslNodeBase::sendShader(MDataBlock& data)
{
    MStatus status;
    OslShader::Source source{.file = data.inputValue(m_Class.file, &status).asString()};
    // The code attribute is read only when the file name is empty, and the reload request is
    // looked at only when it isn't. A failed read of either text ends the compute before the
    // engine node is touched.
    if (status && source.file.length() > 0)
        source.reload = FileNode::takeReloadRequest(data, m_Class.reloadFile);
    else if (status)
        source.code = data.inputValue(m_Class.code, &status).asString();
    if (!status)
        return status;

    const MObject node = m_Self.thisMObject();
    // Loading has to come first: a newly compiled shader gets its dynamic attributes there, and
    // sendParameters() walks the attributes that exist by then.
    OslShader::load(*m_Node.m_pVntNode, source, node, m_Node.getOutAttribute(), m_Class.word);
    OslShader::sendParameters(m_Node.m_pVntNode, node, &data);
    return MS::kSuccess;
}

bool OslNodeBase::storeOslCodeChanges() const
{
    return OslShader::storeCode(m_Node.m_pVntNode, MPlug(m_Self.thisMObject(), m_Class.code),
                                MString(m_Class.word) + " output");
}

void OslNodeBase::attrDirtyCallback(MObject& node, MPlug& plug, void* self)
{
    auto* edited = static_cast<OslNodeBase*>(self);
    const Class& shared = edited->m_Class;
    if (edited->ignoresEditsNow() || shared.events.pending())
        return;
    const bool isDynamic = !plug.isNull() && plug.isDynamic();
    // A null plug passes this filter and is treated like an edit of the source, with isDynamic
    // false.
    if (!isDynamic && !plug.isNull() && plug != shared.file && plug != shared.code && plug != shared.reloadFile)
        return;
    // The flag remembers whether the pending event belongs to this node. The event clears it
    // before doing anything else, so that a later destructor doesn't cancel an event which another
    // node has posted since.
    edited->m_bAwaitsIdle = shared.events.post([edited, handle = MObjectHandle(node), isDynamic] {
        edited->m_bAwaitsIdle = false;
        if (handle.isValid()) // a deleted node lives on in the undo queue
            edited->idleEventCallback(isDynamic);
    });
}

void OslNodeBase::idleEventCallback(bool wasDynamic)
{
    if (wasDynamic) {
        // Dirties the output without asking for a reload.
        MPlug reload(m_Self.thisMObject(), m_Class.reloadFile);
        reload.setBool(reload.asBool());
    }
    // Called for the compute it brings about; the result isn't needed.
    m_Node.getOutNode();
}

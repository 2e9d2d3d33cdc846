#include "graph/Api.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"

#include <maya/MDGModifier.h>
#include <maya/MObjectHandle.h>

#include <utility>

#include <utility>

using namespace host;

namespace {

Node& requireNode(const MObject& object)
{
    if (Node* node = toNode(object))
        return *node;
    throw Error("The node does not exist.");
}

Node& requireEditable(const MObject& object)
{
    Node& node = requireNode(object);
    if (node.isLocked || node.isDefault)
        throw Error("The node '" + node.name() + "' is locked.");
    return node;
}

void deleteIfAlive(const MObject& object)
{
    if (MObjectHandle(object).isAlive())
        graph().deleteNode(requireNode(object));
}

} // namespace

MDGModifier::~MDGModifier()
{
    for (const MObject& node : m_uncommitted)
        deleteIfAlive(node);
}

MStatus MDGModifier::enqueue(std::function<void()> step, std::function<void()> undo)
{
    m_steps.push_back({std::move(step), std::move(undo)});
    return MS::kSuccess;
}

MObject MDGModifier::enqueueCreated(const MObject& node)
{
    m_uncommitted.push_back(node);
    enqueue([this, node] { std::erase(m_uncommitted, node); }, [node] { deleteIfAlive(node); });
    return node;
}

MObject MDGModifier::createNode(const MString& typeName, MStatus* status)
{
    NodeType* type = graph().types.find(toStd(typeName));
    MObject node;
    if (succeedIf(type && !type->hasFn(MFn::kDagNode), status, MS::kInvalidParameter) &&
        succeedIf(!injectedFailure("MDGModifier::createNode", type->name), status))
        report(status, attempt([&] { node = enqueueCreated(toMObject(graph().createNode(*type))); }));
    return node;
}

MObject MDGModifier::createNode(const MTypeId& id, MStatus* status)
{
    const NodeType* type = graph().types.findById(id.id());
    return createNode(type ? toMString(type->name) : MString(), status);
}

MStatus MDGModifier::deleteNode(const MObject& node)
{
    if (!toNode(node))
        return MS::kInvalidParameter;
    return enqueue([node] {
        if (MObjectHandle(node).isAlive())
            graph().deleteNode(requireEditable(node));
    });
}

MStatus MDGModifier::renameNode(const MObject& node, const MString& name)
{
    if (!toNode(node))
        return MS::kInvalidParameter;
    const auto otherName = std::make_shared<std::string>(toStd(name));
    const auto swapNames = [node, otherName] {
        Node& renamed = requireEditable(node);
        graph().rename(renamed, std::exchange(*otherName, renamed.name()));
    };
    return enqueue(swapNames, swapNames);
}

MStatus MDGModifier::connect(const MPlug& source, const MPlug& destination)
{
    if (source.isNull() || destination.isNull())
        return MS::kInvalidParameter;
    if (injectedFailure("MDGModifier::connect", toPlug(destination).attribute->name))
        return MS::kFailure;
    return enqueue([=] { graph().connect(toPlug(source), toPlug(destination)); },
                   [=] { graph().disconnect(toPlug(source), toPlug(destination)); });
}

MStatus MDGModifier::connect(const MObject& sourceNode, const MObject& sourceAttribute, const MObject& destinationNode,
                             const MObject& destinationAttribute)
{
    return connect(MPlug(sourceNode, sourceAttribute), MPlug(destinationNode, destinationAttribute));
}

MStatus MDGModifier::disconnect(const MPlug& source, const MPlug& destination)
{
    if (source.isNull() || destination.isNull())
        return MS::kInvalidParameter;
    return enqueue([=] { graph().disconnect(toPlug(source), toPlug(destination)); },
                   [=] { graph().connect(toPlug(source), toPlug(destination)); });
}

MStatus MDGModifier::addAttribute(const MObject& node, const MObject& attribute)
{
    if (!toNode(node) || !toAttribute(attribute))
        return MS::kInvalidParameter;
    return enqueue([=] { requireNode(node).addAttribute(toAttribute(attribute)->shared()); },
                   [=] { requireNode(node).removeAttribute(*toAttribute(attribute)); });
}

MStatus MDGModifier::removeAttribute(const MObject& node, const MObject& attribute)
{
    if (!toNode(node) || !toAttribute(attribute))
        return MS::kInvalidParameter;
    return enqueue([=] { requireNode(node).removeAttribute(*toAttribute(attribute)); });
}

MStatus MDGModifier::commandToExecute(const MString& command)
{
    return enqueue([command] { instance().interpreter().run(toStd(command)); });
}

MStatus MDGModifier::doIt()
{
    if (injectedFailure("MDGModifier::doIt"))
        return MS::kFailure;
    for (; m_done < m_steps.size(); ++m_done) {
        if (!attempt(Step(m_steps[m_done]).run)) {
            m_steps.resize(m_done);
            return MS::kFailure;
        }
    }
    return MS::kSuccess;
}

MStatus MDGModifier::undoIt()
{
    for (; m_done > 0; --m_done)
        if (const Step step = m_steps[m_done - 1]; !step.undo || !attempt(step.undo))
            return MS::kFailure;
    return MS::kSuccess;
}

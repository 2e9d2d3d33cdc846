#include "nodes/base/DescribedNode.h"

#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"

#include <maya/MDGContext.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>

bool ComputeSteps::isNormalContext(MDataBlock& data)
{
    MStatus status;
    const bool isNormal = data.context(&status).isNormal();
    return isNormal || !status;
}

MStatus ComputeSteps::computeOutput(NodeVantorBase& node, MDataBlock& data)
{
    const NodeDescription& type = description();
    MStatus status;
    MDataHandle output = data.outputValue(*type.output.attribute, &status);
    if (!status)
        return status;
    DataVantor* pinData = type.output.dataKind->findOrCreate(output);
    if (!pinData)
        return MS::kFailure;

    if ((status = prepareEngineNode(data)))
        status = sendInputs(data);
    // A node that failed part of the way is no one's to link. What was published before stands, unless it was replaced
    // meanwhile and so may be gone.
    if (!status) {
        if (pinData->m_pNode != node.m_pVntNode)
            pinData->m_pNode = nullptr;
        return status;
    }
    pinData->m_pNode = node.m_pVntNode;

    if (node.m_pVntNode)
        node.m_pVntNode->evaluate();
    if (type.pushesChanges && RenderManager::isRendering())
        Vantor::ApiChangeManager::update();

    output.setClean();
    for (const Input& input : type.inputs) {
        if (input.affectsOutput && !type.isListChild(input))
            data.inputValue(*input.attribute); // cleans an input that was not sent, without losing its new value
    }
    published();
    return MS::kSuccess;
}

NodeVantorBase* producerOf(const MObject& node, const MObject& attribute, const PinDataKind& kind)
{
    if (node.isNull())
        return nullptr;
    const MPlug source = Plugs::source(MPlug(node, attribute));
    if (source.isNull())
        return nullptr;
    const auto* described = NodeVantorBase::of<ComputeSteps>(source.node());
    const bool fits = described && described->description().output.dataKind == &kind;
    return fits ? NodeVantorBase::of(source.node()) : nullptr;
}

/*
 * Shared behaviour of the nodes that feed the render target: it sets common description values,
 * checks that inputs can be read, and turns a dirty node into a refresh of the target.
 */
#include "settings/PipelineNode.h"

#include "settings/NodeVantorSettings.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MPlugArray.h>

void PipelineNode::completeDescription(NodeDescription& description)
{
    description.pushesChanges = false;
    description.editor.swatch = Swatch::Vantor;
}

EnumFields PipelineNode::samplingModeFields()
{
    return {{"Distributed rays", 0},
            {"Non-distributed with pixel filtering", 1},
            {"Non-distributed without pixel filtering", 2}};
}

void PipelineNode::nodeDirtyCallback()
{
    MPlugArray destinations;
    MPlug(thisMObject(), getOutAttribute()).connectedTo(destinations, false, true);
    // One refresh covers the whole target, so the search ends at the first camera.
    for (unsigned i = 0; i < destinations.length(); ++i) {
        if (destinations[i].node().hasFn(MFn::kCamera)) {
            NodeVantorSettings::refreshTargetOuput(true);
            return;
        }
    }
}

MStatus PipelineNode::readInputs(MDataBlock& data) const
{
    MStatus status;
    // Stops at the first failure so that a later successful read can't overwrite its status.
    for (const Input& input : description().inputs) {
        if (input.affectsOutput)
            data.inputValue(*input.attribute, &status);
        if (!status)
            break;
    }
    return status;
}

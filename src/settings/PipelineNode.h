// The base of the nodes that feed the render target: kernel, passes, imager, post-processor and render layer.
#pragma once

#include "nodes/base/DescribedNode.h"

class PipelineNode : public DescribedNode<MPxNode> {
public:
    static void completeDescription(NodeDescription& description);
    /// How info channels are sampled, for the kernel and the passes alike.
    static EnumFields samplingModeFields();

    bool needsNodeDirtyCallback() const override { return !m_bMayaBatchMode; }
    /// Maya does not know that the render target depends on a camera's overrides, so a node that is one says so itself.
    void nodeDirtyCallback() override;

protected:
    /// Pulls every input that affects the output, so that one which can't be read is known before anything is sent.
    MStatus readInputs(MDataBlock& data) const;
};

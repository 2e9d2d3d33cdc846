#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MRenderLineArray.h>

/// Works on a stroke or a pfxHair.
class MFnPfxGeometry : public MFnDagNode {
public:
    MFnPfxGeometry() = default;
    MFnPfxGeometry(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kPfxGeometry; }

    /// At the current time. The host's lines are all main lines, in object space, with points, widths and colours:
    /// asking for anything else fails.
    MStatus getLineData(MRenderLineArray& mainLines, MRenderLineArray& leafLines, MRenderLineArray& flowerLines,
                        bool doLines, bool doTwist, bool doWidth, bool doFlatness, bool doParameter, bool doColor,
                        bool doIncandescence, bool doTransparency, bool worldSpace) const;
};

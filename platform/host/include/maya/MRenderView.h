// The Render View window, into which a renderer puts its picture. Rows count from the bottom, and both ends of a range
// belong to it. Main thread only. Every call fails in batch mode, where there is no such window.
#pragma once

#include <maya/MDagPath.h>

struct RV_PIXEL {
    float r, g, b, a;
};
struct RV_AOV;

class MRenderView {
public:
    static bool doesRenderEditorExist();
    static MStatus setCurrentCamera(MDagPath camera);
    /// The marquee that the user has drawn, or else the whole picture. Fails while there is no picture.
    static MStatus getRenderRegion(unsigned& left, unsigned& right, unsigned& bottom, unsigned& top);

    /// Takes the marquee away. The old picture can only be kept if it has the same size.
    static MStatus startRender(unsigned width, unsigned height, bool doNotClearBackground = false,
                               bool immediateFeedback = false);
    /// Values run from 0 to 255 unless `isHdr`. Extra outputs are not supported.
    static MStatus updatePixels(unsigned left, unsigned right, unsigned bottom, unsigned top, RV_PIXEL* pixels,
                                bool isHdr = false, unsigned numberOfAOVs = 0, RV_AOV* aovs = nullptr);
    /// Shows what updatePixels() has stored. With immediate feedback that has happened already.
    static MStatus refresh(unsigned left, unsigned right, unsigned bottom, unsigned top);
    /// Takes the marquee away, too.
    static MStatus endRender();
};

// Turns the spline descriptions of XGen's interactive grooming into strands, with evenly spaced points on each spline.
// The kind lies dormant while XGen's plug-in is not loaded.
#pragma once

#include "translators/hair/StrandMaterials.h"
#include "translators/hair/TranslatorHair.h"

#include <sstream>

namespace XGenSplineAPI {
class XgFnSpline;
}

class TranslatorXgen : public TranslatorHair<TranslatorXgen> {
public:
    static KindDescription describe();

    explicit TranslatorXgen(const MObject& node) : TranslatorHair(node) {}

    bool setNode(const MObject& node) override;

    static inline MObject m_SamplesPerSegmentAttr;

private:
    void prepareSource() override;
    bool readStrands(double frame, std::size_t index, const WRange& wRange) override;

    bool serializeRenderData();
    bool loadSplines(XGenSplineAPI::XgFnSpline& splines, double frame);
    void resample(const XGenSplineAPI::XgFnSpline& splines, const StrandSample& sample, const WRange& wRange) const;

    /// The description's "outRenderData", written once and loaded again for each sample.
    std::stringstream m_Stream;
    std::uint64_t m_ullStreamSize = 0;
    unsigned m_uiSamplesPerSegment = 1;
    StrandMaterials m_Materials;
};

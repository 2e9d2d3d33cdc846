// The base of the hair translators. Each reads its own source into strands, and all the rest is here: the common
// attributes, the engine node, moving Maya's time to the samples, and compiling them.
#pragma once

#include "nodes/base/Plugs.h"
#include "translators/base/SampleReading.h"
#include "translators/base/TranslatorSpecificBase.h"
#include "translators/hair/StrandData.h"

#include <vantor/ApiNode.h>

template <class T>
class TranslatorHair : public TranslatorSpecificBase<T> {
public:
    /// None of the sources can be asked for another time than the current one.
    bool isObjectAnimationIdiot() const override { return true; }

    static inline MObject m_HairInterpTypeAttr, m_HairWMinAttr, m_HairWMaxAttr;
    /// Milliseconds spent in the source's slow calls.
    static inline std::uint64_t m_ullMayaApiInefficiencyTime = 0;

protected:
    explicit TranslatorHair(const MObject& node) : TranslatorSpecificBase<T>(node) {}

    /// A kind appends its own attributes.
    static KindDescription describeHair(const char* nodeType, MFn::Type functionSet)
    {
        using namespace Ext;
        using namespace Vantor::HairInterpolation;
        return {
            .nodeType = nodeType,
            .functionSet = functionSet,
            .fromOtherPlugin = functionSet == MFn::kPluginShape,
            .common = {.objectLayer = true,
                       .samplesPerFrameKeyable = false,
                       .animatorData = AnimatorDataMode::ForceLoad},
            .attributes = {
                enumAttr(m_HairInterpTypeAttr, {"vntHairInterpType", "ohit", "Hair interp. type"},
                         {{"Hair length", Length}, {"Segment count", SegmentCount}, {"Use hair Ws", HairWs}}, Length),
                floatAttr(m_HairWMinAttr, {"vntHairWMin", "ohwmn", "Hair W min."}, {.min = 0, .max = 1}, kKeyable),
                floatAttr(m_HairWMaxAttr, {"vntHairWMax", "ohwmx", "Hair W max."}, {.min = 0, .max = 1, .initial = 1},
                          kKeyable),
            }};
    }

    /// Reads what holds for all samples, m_ShadingData among it.
    virtual void prepareSource() = 0;
    /// Fills sample `index` of m_Strands, or leaves it empty. Maya's time stands at `frame`.
    virtual bool readStrands(double frame, std::size_t index, const WRange& wRange) = 0;
    /// Writes what else the source has for the engine, before the hair is evaluated.
    virtual bool compileSource() { return true; }

    void clearCollectedData() override { m_Strands = StrandData(); }

    StrandData m_Strands;

private:
    bool createVantorNode(bool& needsData) final
    {
        needsData = true;
        return this->requestWrappedNode(Vantor::Type::Mesh);
    }

    bool preSamplingProcessing() final
    {
        if (this->m_uiSamplesCnt == 0)
            return false;
        m_Strands = StrandData(this->m_uiSamplesCnt, Plugs::valueOr(MPlug(this->m_Node, m_HairInterpTypeAttr), 0));
        prepareSource();
        return true;
    }

    bool processOneSample(double frame, std::size_t index) final
    {
        return this->readAtRealTime(frame, index, [&] {
            const WRange wRange{Plugs::valueOr(MPlug(this->m_Node, m_HairWMinAttr), 0.0f),
                                Plugs::valueOr(MPlug(this->m_Node, m_HairWMaxAttr), 1.0f)};
            return readStrands(frame, index, wRange);
        });
    }

    bool compile() final
    {
        if (!m_Strands.compile(*this, this->m_pVntNode, this->m_TimeSampling, this->m_ShadingData) || !compileSource())
            return false;
        this->m_pVntNode->evaluate();
        return true;
    }
};

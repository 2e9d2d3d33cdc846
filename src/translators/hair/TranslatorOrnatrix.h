// Turns the hair shapes of the Ornatrix plug-in into strands. It reaches them through interfaces, and so does not link
// to Ornatrix. The kind lies dormant while that is not loaded.
#pragma once

#include "translators/hair/StrandMaterials.h"
#include "translators/hair/TranslatorHair.h"

namespace Ephere::Ornatrix {
class IHair;
}

class TranslatorOrnatrix : public TranslatorHair<TranslatorOrnatrix> {
public:
    static KindDescription describe() { return describeHair("HairShape", MFn::kPluginShape); }
    static bool initTranslator();
    static void uninitTranslator();

    explicit TranslatorOrnatrix(const MObject& node) : TranslatorHair(node) {}

    bool setNode(const MObject& node) override;

    /// Ornatrix is loaded, and its shapes have the attributes.
    static inline bool m_bInitialized = false;

private:
    void prepareSource() override;
    bool readStrands(double frame, std::size_t index, const WRange& wRange) override;

    bool queryStrands(std::size_t index, const WRange& wRange);
    bool queryPointCounts(std::vector<int>& counts) const;
    bool queryPoints(const StrandSample& sample, const WRange& wRange) const;
    bool queryUvsAndMaterials(const StrandSample& sample) const;

    /// Null when the node offers none.
    std::shared_ptr<Ephere::Ornatrix::IHair> m_pHair;
    StrandMaterials m_Materials;
};

// Gives a fluid without a density grid one, by asking Maya for its transparency in each cell.
#include "core/Scoped.h"
#include "translators/base/SlowCallTimer.h"
#include "translators/hair/TranslatorFluid.h"

#include <maya/MDataHandle.h>
#include <maya/MFnAttribute.h>

#include <cmath>

namespace {

/// A plug of three floats that says where the shading is wanted.
class SampleInput {
public:
    SampleInput(const MFnDependencyNode& fluid, const char* name) : m_Plug(fluid.findPlug(name))
    {
        // The handle that getValue fills has to be given back to the plug. The flag records
        // whether there is one, so the destructor leaves a failed read alone. An instance must not
        // be copied, or the same handle would be given back twice.
        m_bIsReady = !m_Plug.isNull() && m_Plug.getValue(m_Handle);
    }

    ~SampleInput()
    {
        if (m_bIsReady)
            m_Plug.destructHandle(m_Handle);
    }

    bool isReady() const { return m_bIsReady; }

    void set(const MFloatVector& value)
    {
        m_Handle.set(value);
        // Changing the handle's value alone doesn't reach the node. It has to be set on the plug
        // again.
        m_Plug.setMDataHandle(m_Handle);
    }

private:
    MPlug m_Plug;
    MDataHandle m_Handle;
    bool m_bIsReady;
};

/// Empty if the node lacks one of the plugs. The container reaches from -1 to 1 on each axis.
std::vector<float> sampleTransparency(const MFnDependencyNode& fluid, const FluidGrids& grids)
{
    const MPlug transparency = fluid.findPlug("outTransparency");
    SampleInput filterSize(fluid, "filterSize"), nearPoint(fluid, "pointObj"), farPoint(fluid, "farPointObj");
    if (fluid.findPlug("outColor").isNull() || transparency.isNull() || !filterSize.isReady() || !nearPoint.isReady() ||
        !farPoint.isReady())
        return {};

    const SlowCallTimer timer(TranslatorFluid::m_ullMayaApiInefficiencyTime);
    // The loop below sets plugs of the fluid itself. While the flag is up, cachedFluidEdited takes
    // no notice of these changes.
    const ScopedFlag ignoreEdits(TranslatorBase::m_cIgnoreNodeDirtyCallback);
    const auto [width, height, depth] = grids.resolution;
    // With a width of 4 the cells start at -1, -0.5, 0 and 0.5. The cell size is then 0.5, so the
    // far point of the last cell lies at 1.
    const auto corner = [](float cell, float cells) { return 2 * (cell / cells) - 1; };
    const MFloatVector cellSize(2.0f / width, 2.0f / height, 2.0f / depth);
    filterSize.set(cellSize);

    const MPlug red = transparency.child(0);
    std::vector<float> samples;
    samples.reserve(grids.cellCount());
    // x runs innermost, which gives the samples the cell order that FluidGrids expects.
    for (std::size_t z = 0; z < depth; ++z) {
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                const MFloatVector point(corner(x, width), corner(y, height), corner(z, depth));
                nearPoint.set(point);
                farPoint.set(point + cellSize);
                // The value is read after both points are set, as it depends on them. Red stands
                // for the whole transparency, so a coloured one loses its green and blue.
                samples.push_back(red.asFloat());
            }
        }
    }
    return samples;
}

} // namespace

bool TranslatorFluid::ignoresDirtyPlug(const MPlug& plug)
{
    // A component's plug is judged by its parent, so a change to one coordinate of "pointObj" is
    // recognised as well.
    const MString name = MFnAttribute((plug.isChild() ? plug.parent() : plug).attribute()).name();
    return name == "filterSize" || name == "pointObj" || name == "farPointObj";
}

// The cache is emptied here and not at idle time, which hears of only the first edit since the last translation.
bool TranslatorFluid::wantsToBeReTranslatedWhenPlugGotChanged(const MObject& node, const MPlug& plug)
{
    if (ignoresDirtyPlug(plug))
        return false;
    // None of these enters the transparency that Maya computes. The multiplier, range and invert
    // settings are applied to a copy afterwards, so editing them needs no new sampling.
    const MObject keepShading[] = {m_MediumAttr,       m_IsoAttr,          m_AbsScaleAttr,
                                   m_ScatterScaleAttr, m_EmissScaleAttr,   m_VelocScaleAttr,
                                   m_DensityCoefAttr,  m_DensityGammaAttr, m_DensityInvertAttr};
    const auto cached = m_mCachedDensities.find(node);
    // Only the values are cleared. The entry stays, and with it the callback that listens for
    // further edits.
    if (cached != m_mCachedDensities.end() && std::ranges::count(keepShading, plug.attribute()) == 0)
        cached->second.transparencies.clear();
    return true;
}

void TranslatorFluid::cachedFluidEdited(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug&, void*)
{
    constexpr int kEdits =
        MNodeMessage::kAttributeSet | MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken;
    // Called for its effect on the cache, so the answer is dropped.
    if ((message & kEdits) != 0 && !m_cIgnoreNodeDirtyCallback)
        wantsToBeReTranslatedWhenPlugGotChanged(plug.node(), plug);
}

void TranslatorFluid::clearCaches()
{
    m_mCachedDensities.clear();
}

std::vector<float> TranslatorFluid::sampleShadingNetwork(const FluidGrids& grids, float multiplier, float range,
                                                         bool invert) const
{
    auto& [transparencies, edited] = m_mCachedDensities[m_Node];
    // Registered once for each cache entry. The local copy is there because Maya's function takes
    // a non-const MObject, and m_Node is const in this method.
    if (MObject node = m_Node; !edited)
        edited = MNodeMessage::addAttributeChangedCallback(node, cachedFluidEdited);
    // The size differs when the cache was emptied, when the resolution gave another cell count,
    // and when the last attempt yielded nothing, which is thus tried again. Otherwise further time
    // samples reuse the values.
    if (transparencies.size() != grids.cellCount())
        transparencies = sampleTransparency(MFnDependencyNode(m_Node), grids);

    // Worked on as a copy, so the cache keeps the plain transparencies.
    std::vector<float> densities = transparencies;
    for (float& value : densities) {
        // The multiplier comes before the power. Transparency 0.75 with multiplier 8 and range 2
        // gives 0.25 * 8 = 2, then 4; inverted it gives 6, then 36.
        value = (invert ? value : 1 - value) * multiplier;
        if (range != 1)
            value = std::pow(value, range);
    }
    return densities;
}

/*
 * Reads the strands of an Ornatrix hair shape through its IHair interface. The interface and the
 * shading data are fetched once in prepareSource, and after that the strands are queried anew for
 * each sample. The point counts are queried first, because their sum sizes the sample in
 * m_Strands, and the remaining queries then write into that allocated sample. Points lie strand
 * after strand in one flat run, so a running offset ties each strand to its points. A failed query
 * surfaces in readStrands as one error that names the frame.
 */
#include "translators/hair/TranslatorOrnatrix.h"

#include "render/FrameName.h"
#include "translators/base/SlowCallTimer.h"

#include <Ephere/IHair.h>
#include <Ephere/IInterfaceProvider.h>

#include <limits>
#include <numeric>

using Ephere::Ornatrix::IHair;
using Ephere::Ornatrix::Vector3;

bool TranslatorOrnatrix::initTranslator()
{
    return m_bInitialized = TranslatorHair::initTranslator();
}

void TranslatorOrnatrix::uninitTranslator()
{
    // The flag falls first, so that it is no longer set while the base undoes its setup.
    m_bInitialized = false;
    TranslatorHair::uninitTranslator();
}

bool TranslatorOrnatrix::setNode(const MObject& node)
{
    return setNodeOfKind(node, "Vantor: Error accessing Ornatrix-specific plugs of node: ");
}

void TranslatorOrnatrix::prepareSource()
{
    Ephere::IInterfaceProvider* provider = Ephere::Plugins::Ornatrix::GetInterfaceProvider(m_Node);
    // A null interface is not reported here. It becomes an error when readStrands runs for a
    // sample.
    m_pHair = provider ? provider->GetInterface<IHair>("outputHair") : nullptr;
    m_ShadingData = m_Materials.collect(m_Node, "Ornatrix hair " + inQuotes(m_NodeName));
}

bool TranslatorOrnatrix::readStrands(double frame, std::size_t index, const WRange& wRange)
{
    if (!m_pHair || !queryStrands(index, wRange))
        return reportError("Vantor: Error getting Ornatrix strands data (frame: " + frameName(frame) + ")");
    return true;
}

bool TranslatorOrnatrix::queryStrands(std::size_t index, const WRange& wRange)
{
    // A negative strand count is clamped to 0, as it would otherwise turn into a huge vector size.
    // No strands at all counts as success and leaves the sample empty.
    std::vector<int> counts(std::max(m_pHair->GetStrandCount(), 0));
    if (counts.empty())
        return true;
    if (!queryPointCounts(counts))
        return false;
    // The total is kept in 64 bits, because it can exceed an int: 3,000,000 strands of 1,000
    // points make 3,000,000,000, above the limit of 2,147,483,647. Such a total is refused, since
    // GetWidths takes it as an int.
    const std::int64_t points = std::reduce(counts.begin(), counts.end(), std::int64_t{0});
    if (std::ranges::min(counts) < 0 || points > std::numeric_limits<int>::max())
        return false;

    const StrandSample sample = m_Strands.allocate(index, counts.size(), points);
    std::ranges::copy(counts, sample.pointCounts.begin());
    return queryUvsAndMaterials(sample) && m_pHair->GetWidths(0, static_cast<int>(points), sample.thickness.data()) &&
           queryPoints(sample, wRange);
}

bool TranslatorOrnatrix::queryPointCounts(std::vector<int>& counts) const
{
    const auto strands = static_cast<int>(counts.size());
    std::vector<int> firstVertices(strands);
    const SlowCallTimer timer(m_ullMayaApiInefficiencyTime);
    return m_pHair->GetStrandPointCounts(0, strands, counts.data()) &&
           m_pHair->GetStrandFirstVertexIndices(0, strands, firstVertices.data());
}

bool TranslatorOrnatrix::queryUvsAndMaterials(const StrandSample& sample) const
{
    const auto strands = static_cast<int>(sample.uvs.size());
    std::vector<Vector3> coordinates(strands);
    std::vector<unsigned> ids(strands);
    if (!m_pHair->GetTextureCoordinates(0, 0, strands, coordinates.data(), IHair::PerStrand) ||
        !m_pHair->GetStrandIds(0, strands, ids.data()))
        return false;
    for (int strand = 0; strand < strands; ++strand) {
        sample.uvs[strand] = {coordinates[strand].x, coordinates[strand].y};
        // The material goes by the strand's id, not by its position in the sample.
        sample.materials[strand] = m_Materials.slotOf(ids[strand]);
    }
    return true;
}

bool TranslatorOrnatrix::queryPoints(const StrandSample& sample, const WRange& wRange) const
{
    // One buffer, as long as the longest strand, serves them all. The maximum needs at least one
    // strand, which queryStrands ensures by returning early when there are none.
    std::vector<Vector3> points(std::ranges::max(sample.pointCounts));
    std::size_t first = 0;
    for (int strand = 0; strand < std::ssize(sample.pointCounts); ++strand) {
        const int count = sample.pointCounts[strand];
        // A strand without points is not queried, but still keeps its place. Counts of 4, 0 and 3
        // give the offsets 0, 4 and 4.
        if (count > 0 && !m_pHair->GetStrandPoints(strand, 0, count, points.data(), IHair::Object))
            return false;
        for (int i = 0; i < count; ++i)
            sample.positions[first + i] = {points[i].x, points[i].y, points[i].z};
        wRange.spread(sample.ws.subspan(first, count));
        first += count;
    }
    return true;
}

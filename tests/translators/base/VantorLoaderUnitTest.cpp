/*
 * Checks how VantorLoader turns per-sample values into engine arrays. A bare mesh node serves as
 * the target, and three sample times stand for a load over several frames. One test reuses the
 * same loader for arrays of different length and type, the other passes flat value lists with a
 * sample count that may not fit them.
 */
#include "support/TranslationFixture.h"

#include <vantor/ApiProjectManager.h>

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Point = Vec3<float>;

class Loader : public TranslationFixture {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the mesh lives only while the fixture
        // is set up.
        TranslationFixture::SetUp();
        m_mesh = ApiNode::create(Type::Mesh, ApiProjectManager::rootNodeGraph());
        m_sampling.times = {0, 1, 2};
    }

    void TearDown() override
    {
        m_mesh->destroy();
        TranslationFixture::TearDown();
    }

    template <class Array>
    void loadArray(AttributeId attribute, const std::vector<Array>& samples)
    {
        EXPECT_TRUE(m_loader.loadAnimatedArray(m_mesh, attribute, m_sampling, samples));
    }

    VantorLoader m_loader;
    ApiNode* m_mesh = nullptr;
    ApiTimeSampling m_sampling;
};

TEST_F(Loader, SamplesAreInterleavedAndShortOnesFilledWithZerosWhateverWasLoadedBefore)
{
    // Fills the loader with 300 values of -1, so that anything left over would show in the shorter
    // arrays below.
    loadArray<std::vector<int>>(Attr::NormalIndices, std::vector(3, std::vector(100, -1)));
    loadArray<MIntArray>(Attr::PointIndices, {{1, 2}, {3, 4, 5}, {6}});
    // The longest sample has 3 values, so each gets 3 places, and the first values of all samples
    // come first: 1 3 6, then 2 4 and a zero, then a zero, 5 and a zero.
    EXPECT_THAT(elements<int>(m_mesh, Attr::PointIndices), ElementsAre(1, 3, 6, 2, 4, 0, 0, 5, 0));
    EXPECT_THAT(m_mesh->sampleTimes(Attr::PointIndices), ElementsAre(0, 1, 2));

    loadArray<std::vector<Point>>(Attr::Points, {{{1, 2, 3}}, {}, {{4, 5, 6}}});
    EXPECT_THAT(elements<Point>(m_mesh, Attr::Points), ElementsAre(Point{1, 2, 3}, Point{}, Point{4, 5, 6}));

    // One sample is not animated, even though the sampling has three times.
    loadArray<MIntArray>(Attr::PointIndices, {{7, 8}});
    EXPECT_THAT(elements<int>(m_mesh, Attr::PointIndices), ElementsAre(7, 8));
    EXPECT_FALSE(m_mesh->isAnimated(Attr::PointIndices));

    loadArray<std::vector<Point>>(Attr::Points, {{}, {}, {}});
    EXPECT_THAT(elements<Point>(m_mesh, Attr::Points), IsEmpty());
    EXPECT_FALSE(m_mesh->isAnimated(Attr::Points));
}

TEST_F(Loader, ValuesThatDoNotFitTheSampleCountGiveTheFallbackOrAnEmptyArray)
{
    using Ints = std::vector<int>;
    // A single value needs one per sample, or takes the first if there is one sample; else it gets
    // the fallback 9. An array needs a multiple: 6 values for 3 samples are 2 each, while 2 for 3
    // give an empty array.
    const struct {
        Ints values;
        std::size_t sampleCount;
        Ints single, array;
    } cases[] = {
        {{1, 2, 3}, 3, {1, 2, 3}, {1, 2, 3}}, {{1, 2}, 3, {9}, {}}, {{1, 2, 3, 4, 5, 6}, 3, {9}, {1, 2, 3, 4, 5, 6}},
        {{1, 2, 3}, 1, {1}, {1, 2, 3}},       {{}, 1, {9}, {}},     {{1}, 0, {9}, {}},
    };
    for (const auto& [values, sampleCount, single, array] : cases) {
        SCOPED_TRACE(testing::PrintToString(values) + " for " + std::to_string(sampleCount));
        for (const AttributeId attribute : {Attr::SubdivisionLevel, Attr::PointIndices})
            VantorLoader::loadAnimatedValue(m_mesh, attribute, m_sampling, values, sampleCount, 9);
        EXPECT_EQ(elements<int>(m_mesh, Attr::SubdivisionLevel), single);
        EXPECT_EQ(elements<int>(m_mesh, Attr::PointIndices), array);
        EXPECT_EQ(m_mesh->isAnimated(Attr::PointIndices), sampleCount > 1 && !array.empty());
    }
}

} // namespace

// Strands in pictures.
#include "RenderFixture.h"

using namespace rendertest;
using testing::ElementsAre;

namespace {

// A strand test sets points and counts on one shared mesh. The camera shows 8 units on 8 pixels,
// so pixel i covers x from i - 4 to i - 3.
class RenderHair : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        set(camera, {{Pin::Orthographic, true}, {Pin::OrthographicWidth, 8.0f}, {Pin::Position, Float3{0, 0, 9}}});
        setResolution(8, 1);
        hair = make(Type::Mesh);
        setArray<const char*>(hair, Attr::MaterialNames, {"m0", "m1"});
        // Enough values for the points of each test, so that none has to set a thickness.
        setArray(hair, Attr::HairThickness, std::vector(8, 2.0f));
        hair->connectToIx(0, glowing());
        show(hair);
    }

    ApiNode* hair = nullptr;
};

TEST_F(RenderHair, StrandsAreAsWideAsTheirThicknessAndHaveTheirOwnMaterials)
{
    hair->connectToIx(1, glowing(0.5f));
    // Only the first and the fifth strand can be drawn. The single point at the origin is used up
    // without a trace, and the 99 asks for more points than there are.
    setArray<int>(hair, Attr::HairPointCounts, {2, 0, 1, -3, 2, 99});
    setArray<int>(hair, Attr::HairMaterialIndices, {0, 0, 0, 0, 1});
    setArray<Float3>(hair, Attr::HairPoints, {{-2, -5, 0}, {-2, 5, 0}, {0, 0, 0}, {2, -5, 0}, {2, 5, 0}});
    // A thickness of 2 is the full width: the strand at x = -2 covers -3 to -1, which is pixels 1
    // and 2.
    EXPECT_THAT(render().drawing(), ElementsAre(".##..++."));
}

TEST_F(RenderHair, WRunsAlongTheStrandAsTheInterpolationSays)
{
    hair->connectToIx(0, glowing(make(Type::WTexture)));
    set(kernel, {{Pin::MaxSamples, 128}});
    setArray<int>(hair, Attr::HairPointCounts, {3});
    setArray<Float3>(hair, Attr::HairPoints, {{-4, 0, 0}, {-1, 0, 0}, {4, 0, 0}});
    setArray<Float2>(hair, Attr::HairWs, {{1, 1}, {0.8f, 0.8f}, {0, 0}});
    // At x = -2.5, halfway along the first segment.
    for (const auto& [interpolation, w] : {std::pair(0, 1.5f / 8), std::pair(1, 0.25f), std::pair(2, 0.9f)}) {
        hair->set(Attr::HairInterpolation, interpolation);
        EXPECT_THAT(render().at(1, 0), isGrey(w, 0.02f));
    }
}

TEST_F(RenderHair, StrandsBlurUnlessTheirNumberChanges)
{
    ApiTimeSampling sampling;
    sampling.times = {0, 1};
    const Float3 points[] = {{-3, -5, 0}, {5, -5, 0}, {-3, 5, 0}, {5, 5, 0}};
    hair->setAnim(Attr::HairPoints, sampling, 2, points, 4, true);
    setArray<int>(hair, Attr::HairPointCounts, {2});
    ApiRenderEngine::setFps(1);
    set(target->createInternal(Pin::AnimationSettings, Type::AnimationSettings),
        {{Pin::ShutterTime, 0.5f}, {Pin::ShutterAlignment, ShutterAlignment::After}});
    set(kernel, {{Pin::MaxSamples, 128}});
    // In half a second the strand goes from x = -3 to 1. With its width it sweeps -4 to 2, the
    // first six pixels.
    EXPECT_THAT(render().drawing(), ElementsAre("++++++.."));

    const int counts[] = {2, 0};
    hair->setAnim(Attr::HairPointCounts, sampling, 2, counts, 2, true);
    // With no strand left at the second sample there is nothing to blend towards, so the strand
    // stands sharp at its first place.
    EXPECT_THAT(render().drawing(), ElementsAre("##......"));
}

} // namespace

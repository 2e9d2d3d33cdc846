// The voxels that a fluid sends to the engine.
#include "support/HairScript.h"
#include "support/TranslationFixture.h"

using namespace HairScript;
using namespace Vantor;
using host::control::injectFault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using Floats = std::vector<float>;

// Every test starts from a container named smoke with two cells in a row and its drop-off turned
// off, so that grid values arrive unfaded unless a test asks for fading.
class Fluid : public TranslationFixture {
protected:
    void SetUp() override
    {
        TranslationFixture::SetUp();
        // With one sample per frame, a load of two frames gives two samples, as the padded voxels
        // below expect.
        NodeVantorSettings::m_Settings.defaultSamplesPerFrame = 1;
        mel(kContainer);
    }

    static constexpr const char* kContainer = "createNode transform -n box; createNode fluidShape -n smoke -p box;"
                                              "setAttr smoke.resolution 2 1 1; setAttr smoke.dropoffShape 0;";

    static std::string grid(const std::string& name, const std::string& numbers)
    {
        return setArray("smoke." + name, "doubleArray", numbers);
    }

    static ApiNode* volume() { return translated("smoke"); }
    static Floats voxels() { return elements<float>(volume(), 205); }
    static testing::Matcher<Floats> near(const Floats& values)
    {
        return testing::Pointwise(testing::FloatNear(1e-5f), values);
    }

    /// Absorption, scattering, emission, and the three of the velocity.
    static std::vector<int> channels()
    {
        // The numbers are places within one voxel's group of values, and -1 stands for a channel
        // that is not there. Two channels may share a place.
        std::vector<int> result;
        for (const unsigned attribute : {199, 208, 201, 238, 239, 240})
            result.push_back(elements<int>(volume(), attribute).at(0));
        return result;
    }

    /// How often the edit makes the plug-in ask for the shading.
    static long shadingReads(const std::string& script)
    {
        // Recording starts just before the edit, so reads made by an earlier load are not counted.
        host::control::recordCalls();
        edit(script);
        return std::ranges::count(host::control::takeRecordedCalls(), "MPlug::getValue outTransparencyR");
    }
};

TEST_F(Fluid, ChannelsAreInterleavedAndVelocitiesComeFromTheLowerFaces)
{
    load("setAttr smoke.resolution 1 2 2;" + grid("densityGrid", "1 2 3 4") + grid("temperatureGrid", "5 6 7 8") +
         grid("velocityGridX", "10 11 12 13 14 15 16 17") + grid("velocityGridY", "20 21 22 23 24 25") +
         grid("velocityGridZ", "30 31 32 33 34 35"));
    EXPECT_THAT(channels(), ElementsAre(0, 0, 1, 2, 3, 4));
    // Five values make a voxel, and density serves absorption and scattering alike. Velocities sit
    // on cell faces, so an axis has one more value than cells: X has 2 * 2 * 2 = 8 and the cells
    // take every second one, 10 12 14 16. Y has three per column, so the cells take 20 21 and then
    // 23 24.
    EXPECT_THAT(voxels(), ElementsAre(1, 5, 10, 20, 30, 2, 6, 12, 21, 31, 3, 7, 14, 23, 32, 4, 8, 16, 24, 33));

    injectFault({.call = "findPlug", .detail = "outTransparency", .times = -1});
    // With neither density nor shading to read, absorption and scattering vanish and the later
    // channels move down. The drop-off fades emission to 0 but leaves the velocities alone.
    edit(grid("densityGrid", "") + "setAttr smoke.dropoffShape 3; setAttr smoke.edgeDropoff 1");
    EXPECT_THAT(channels(), ElementsAre(-1, -1, 0, 1, 2, 3));
    EXPECT_THAT(voxels(), ElementsAre(0, 10, 20, 30, 0, 12, 21, 31, 0, 14, 23, 32, 0, 16, 24, 33));
    edit(grid("temperatureGrid", ""));
    EXPECT_THAT(channels(), ElementsAre(-1, -1, -1, 0, 1, 2));
    // Velocity needs all three grids, so losing Y drops X and Z as well and no voxels remain.
    edit(grid("velocityGridY", ""));
    EXPECT_THAT(channels(), testing::Each(-1));
    EXPECT_THAT(voxels(), IsEmpty());
}

TEST_F(Fluid, TheVolumeGetsTheContainerTheScalesAndTheMedium)
{
    const auto numbers = [] {
        Floats result;
        for (const unsigned attribute : {202, 211, 212, 213, 233})
            result.push_back(elements<float>(volume(), attribute).at(0));
        return result;
    };
    const auto matrix = [] { return elements<Matrix<float>>(volume(), 171).at(0); };
    load(grid("densityGrid", "1 2") + R"(
        setAttr smoke.dimensions 8 2 6; setAttr smoke.dynamicOffset 10 20 30; instance -n twin box;
        setAttr smoke.vntISO 0.5; setAttr smoke.vntAbsScale 2; setAttr smoke.vntScatterScale 3;
        setAttr smoke.vntEmissScale 4; setAttr smoke.vntVelocScale 5;)");
    EXPECT_THAT(numbers(), ElementsAre(0.5f, 2, 3, 4, 5));
    EXPECT_THAT(elements<Vec3<float>>(volume(), 206), ElementsAre(Vec3<float>{2, 1, 1}));
    // The matrix takes cells to the container's space: 8 2 6 over 2 1 1 cells gives the scales 4 2
    // 6, and half the dimensions, negated, centres the box. The dynamic offset counts only once
    // autoResize is on, when X becomes 10 - 4 = 6.
    EXPECT_EQ(matrix(), (Matrix<float>{{{4, 0, 0, -4}, {0, 2, 0, -1}, {0, 0, 6, -3}}}));
    EXPECT_EQ(engineNode("box_m_0").inputNodeIx(1), nullptr);

    edit("setAttr smoke.autoResize 1; createNode vantorVolumeMedium -n fog; connectAttr fog.outMedium smoke.vntMedium");
    EXPECT_EQ(matrix(), (Matrix<float>{{{4, 0, 0, 6}, {0, 2, 0, 19}, {0, 0, 6, 27}}}));
    for (const char* map : {"box_m_0", "twin_m_1"}) {
        EXPECT_TRUE(engineNode(map).hasPin("Medium"));
        EXPECT_EQ(engineNode(map).inputNodeIx(1), &engineNode("fog"));
    }

    edit("setAttr smoke.visibility 0");
    EXPECT_THAT(numbers(), ElementsAre(0.04f, 1, 1, 1, 1));
    EXPECT_THAT(channels(), testing::Each(-1));
    EXPECT_EQ(matrix(), Matrix<float>());
    EXPECT_THAT(voxels(), IsEmpty());
}

TEST_F(Fluid, AResolutionThatChangesPadsTheShorterSample)
{
    load(grid("densityGrid", "5 6 7") +
             "setAttr smoke.vntAnimData 2;"
             "setKeyframe -t 1 -v 1 smoke.resolutionW; setKeyframe -t 2 -v 3 smoke.resolutionW",
         2);
    // Samples alternate within a cell. Frame 1 has one cell and frame 2 has three, so the pairs
    // are 5 5, 0 6 and 0 7, zero filling the cells that frame 1 lacks.
    EXPECT_THAT(voxels(), ElementsAre(5, 5, 0, 6, 0, 7));
    EXPECT_THAT(elements<Vec3<float>>(volume(), 206), ElementsAre(Vec3<float>{1, 1, 1}, Vec3<float>{3, 1, 1}));
    edit(grid("densityGrid", "1 2 3"));
    EXPECT_THAT(voxels(), ElementsAre(1, 1, 0, 2, 0, 3));
}

TEST_F(Fluid, DropoffFadesTheEdgesAndIgnoresAnAxisOfOneCell)
{
    load(grid("densityGrid", "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1") + grid("falloffGrid", "0 0.5 1"));
    const float nearCentre = 0.75f; // the smooth step at two thirds
    const Floats falling{1, 0.125f, 0}, rising{0, 0.125f, 1}, untouched{1, 1, 1};
    // Shapes 5 to 7 fall along X, Y and Z, and 8 to 10 rise along them. On 5 by 3 cells shape 1
    // keeps just the centre, while shape 2 also keeps its neighbours at 0.75. Where the shape's
    // axis has one cell, as for 7 in 3 1 1, the density is untouched.
    const std::tuple<int, const char*, Floats> cases[] = {
        {0, "3 1 1", untouched},
        {1, "5 1 1", {0, nearCentre, 1, nearCentre, 0}},
        {1, "5 3 1", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {1, "1 1 1", {1}},
        {2, "5 3 1", {0, 0, 0, 0, 0, 0, nearCentre, 1, nearCentre, 0, 0, 0, 0, 0, 0}},
        {3, "3 1 1", untouched},
        {5, "3 1 1", falling},
        {6, "1 3 1", falling},
        {7, "1 1 3", falling},
        {7, "3 1 1", untouched},
        {8, "3 1 1", rising},
        {9, "1 3 1", rising},
        {10, "1 1 3", rising},
        {12, "3 1 1", untouched},
    };
    for (const auto& [shape, resolution, expected] : cases) {
        edit("setAttr smoke.edgeDropoff 0.75; setAttr smoke.dropoffShape " + std::to_string(shape) +
             "; setAttr smoke.resolution " + resolution);
        EXPECT_THAT(voxels(), near(expected)) << shape << " in " << resolution;
    }
    // The values now come from falloffGrid, whose 0 0.5 1 rises although shape 5 by itself falls.
    edit("setAttr smoke.falloffMethod 1; setAttr smoke.dropoffShape 5");
    EXPECT_THAT(voxels(), near(rising));
}

TEST_F(Fluid, ShadingStandsInForDensityAndIsSampledOnlyWhenItMayHaveChanged)
{
    // The cells' middles have the opacities 0.75 and 0.25.
    load("setAttr smoke.densityGradient 5; setAttr smoke.densityScale 1");
    EXPECT_THAT(voxels(), near({3, 1}));
    EXPECT_EQ(shadingReads("setAttr smoke.vntTranslationMult 2; setAttr smoke.vntISO 1"), 0);
    EXPECT_THAT(voxels(), near({1.5f, 0.5f}));
    EXPECT_EQ(shadingReads("setAttr smoke.vntTranslationRange 2; setAttr smoke.vntTranslationInvert 1"), 0);
    // Inverting turns the opacities into 0.25 and 0.75; doubled by the multiplier and squared by
    // the range they give 0.25 and 2.25. This works on samples already taken, so nothing is read
    // from Maya.
    EXPECT_THAT(voxels(), near({0.25f, 2.25f}));
    EXPECT_EQ(shadingReads("setAttr smoke.filterSize 1 1 1"), 0);

    // One read for each of the two cells. The range alone would need none, so the gradient set
    // after it must not be overlooked.
    EXPECT_EQ(shadingReads("setAttr smoke.vntTranslationRange 1; setAttr smoke.densityGradient 8"), 2)
        << "the second edit of a burst counts too";
    EXPECT_THAT(voxels(), near({1.5f, 0.5f}));
    EXPECT_EQ(shadingReads("setAttr smoke.vntISO 2"), 0);

    edit("setAttr smoke.resolution 1 2 2; setAttr smoke.densityGradient 7");
    // The gradient now runs along Z. X and then Y run fastest in the array, so the first two cells
    // share a value.
    EXPECT_THAT(voxels(), near({0.5f, 0.5f, 1.5f, 1.5f}));
}

TEST_F(Fluid, AnEditAtAnotherFrameOutdatesTheShadingButTimeAloneDoesNot)
{
    load("setAttr smoke.densityGradient 5; setAttr smoke.densityScale 1");
    load("currentTime 5; setAttr smoke.densityGradient 8");
    EXPECT_THAT(voxels(), near({1, 3}));

    host::control::recordCalls();
    load("currentTime 6");
    EXPECT_THAT(host::control::takeRecordedCalls(),
                testing::Not(testing::Contains("MPlug::getValue outTransparencyR")));

    // The new scene has a node of the same name, which must not be given the samples taken from
    // the old one.
    load("file -f -new;" + std::string(kContainer) + "setAttr smoke.densityGradient 5; setAttr smoke.densityScale 1");
    EXPECT_THAT(voxels(), near({3, 1}));
}

TEST_F(Fluid, BadDataIsReportedAndLeavesTheVolumeAsItWas)
{
    load(grid("densityGrid", "1 2"));
    const std::pair<const char*, const char*> calls[] = {{"MPlug::getValue", "data"},
                                                         {"getResolution", "resolution data"},
                                                         {"getDimensions", "dimensions data"},
                                                         {"velocityGridSizes", "velocity grid size data"}};
    for (const auto& [call, what] : calls) {
        // Only the grid read needs a detail to single out its plug. The std::string makes this a
        // comparison of text, where two char pointers would compare addresses.
        injectFault({.call = call, .detail = what == std::string("data") ? "outGrid" : ""});
        edit(grid("densityGrid", "3 4"));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(StartsWith(std::string("Vantor: Error getting fluid ") + what + " (frame: 1): ")));
    }

    // The edits build on each other, so each later one first repairs what the one before broke.
    // 65536 * 65536 is 2^32 cells, one more than 32 bits can count. In the last, 2 1 1 cells need
    // 3, 4 and 4 velocities, and Z has just 3.
    const std::pair<std::string, std::string> edits[] = {
        {"setAttr smoke.resolutionH 0", "grid size is 0"},
        {"setAttr smoke.resolution 65536 65536 1", "grid is too large"},
        {"setAttr smoke.resolution 2 1 1; setAttr smoke.dimensionsD -1", "dimensions are 0"},
        {"setAttr smoke.dimensionsD 1;" + grid("velocityGridX", "1 1 1") + grid("velocityGridY", "1 1 1 1") +
             grid("velocityGridZ", "1 1 1"),
         "wrong velocity data"}};
    for (const auto& [script, reason] : edits) {
        edit(script);
        EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error translating fluid (frame: 1): " + reason));
    }
    // The grid has held 3 4 since the first failure, so 1 2 shows that no failed edit reached the
    // volume.
    EXPECT_THAT(voxels(), ElementsAre(1, 2));

    // A frame far on is written out in full.
    load("currentTime 20000000000;" + grid("velocityGridX", ""));
    edit("setAttr smoke.resolutionH 0");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error translating fluid (frame: 20000000000): grid size is 0"));
    // The height goes back to a valid 1, so the injected fault is the sole cause of this error.
    injectFault({.call = "getResolution"});
    edit("setAttr smoke.resolutionH 1");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error getting fluid resolution data (frame: 20000000000): "
                                          "(kFailure): Unexpected Internal Failure"));
}

} // namespace

// The arrays that the three kinds of hair send to the engine.
#include "support/HairScript.h"
#include "support/TranslationFixture.h"
#include "translators/hair/FreeMemory.h"
#include "translators/hair/TranslatorOrnatrix.h"
#include "translators/hair/TranslatorXgen.h"

using namespace HairScript;
using namespace Vantor;
using host::control::injectFault;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::StartsWith;

namespace {

using Uv = Vec2<float>;

// Translates a scene with one hair shape named "hair" and reads the engine node's arrays back.
// Tests change the scene with load or edit and then compare; the accessors look the node up again
// at each call, so they show the state after the latest translation. Attributes are addressed by
// their numeric ids.
class Hair : public TranslationFixture {
protected:
    void SetUp() override
    {
        TranslationFixture::SetUp();
        // One sample per frame keeps the arrays plain. Tests of motion pass another count to load,
        // and the arrays then hold the samples of a point side by side.
        NodeVantorSettings::m_Settings.defaultSamplesPerFrame = 1;
    }

    void TearDown() override
    {
        // The function is shared by the whole process, so a replacement left in place would reach
        // the tests that follow.
        FreeMemory::available = FreeMemory::askSystem;
        TranslationFixture::TearDown();
    }

    static ApiNode* hair() { return translated("hair"); }
    static std::vector<int> pointCounts() { return elements<int>(hair(), 188); }
    static std::vector<int> materials() { return elements<int>(hair(), 44); }
    static std::vector<float> thickness() { return elements<float>(hair(), 46); }
    static std::vector<Uv> uvs() { return elements<Uv>(hair(), 47); }
    static Strings materialNames() { return hair()->getStrings(static_cast<AttributeId>(63)); }

    // The x alone tells posts apart, since both points of a post have the same one.
    static std::vector<float> xs()
    {
        std::vector<float> result;
        for (const Vec3<float>& point : elements<Vec3<float>>(hair(), 49))
            result.push_back(point.x);
        return result;
    }

    // The engine gets each w as a pair with equal halves; the equality is checked here, and one
    // half is returned.
    static std::vector<float> ws()
    {
        std::vector<float> result;
        for (const Uv& w : elements<Uv>(hair(), 248)) {
            EXPECT_EQ(w.x, w.y);
            result.push_back(w.x);
        }
        return result;
    }

    // Pointwise compares the lengths too, so a missing or surplus element fails as well.
    static testing::Matcher<std::vector<float>> near(const std::vector<float>& values)
    {
        return Pointwise(FloatNear(1e-5f), values);
    }

    /// The materials on the pins of an instance's material map.
    static Strings boundMaterials(const std::string& map)
    {
        // A pin without an input gives an empty name and keeps its place, so positions in the
        // result match the material indices of the strands. Pin 0 is passed over.
        Strings names;
        const ApiNode& node = engineNode(map);
        for (unsigned pin = 1; pin < node.pinCount(); ++pin)
            names.push_back(node.inputNodeIx(pin) ? node.inputNodeIx(pin)->name() : "");
        return names;
    }

    /// Without those about the scene's missing kernel and environment.
    Strings takeWarnings()
    {
        // Calls from these tests reach this filter instead of the fixture's own function, so they
        // can expect an empty or exact list.
        Strings warnings = TranslationFixture::takeWarnings();
        std::erase_if(warnings, [](const std::string& text) { return text.ends_with("attached to the scene"); });
        return warnings;
    }
};

class AnyHair : public Hair, public testing::WithParamInterface<Source> {
protected:
    // Bound once per test to the parameter, which outlives the test body.
    const Source& source = GetParam();
};

TEST_P(AnyHair, StrandsFollowEachOtherAndHidingEmptiesThem)
{
    // Four strands share five points: three for the first, two for the third, none for the others.
    // The w limits are given in falling order to show that they are used as root and tip values,
    // not sorted.
    load(source.create() + source.strands("3 0 2 0", "0 0 0 1 0 0 2 0 0 5 1 0 7 1 0", "5 4 3 2 1") +
         "setAttr hair.vntHairWMin 0.8; setAttr hair.vntHairWMax 0.2; setAttr hair.vntHairInterpType 2;"
         "createNode vantorHairMaterial -n blond;" +
         source.assign("blond"));
    // Strands without points keep their place in the counts, and further down in the material
    // indices, so that the index of a strand stays the same in both arrays.
    EXPECT_THAT(pointCounts(), ElementsAre(3, 0, 2, 0));
    EXPECT_THAT(xs(), near({0, 1, 2, 5, 7}));
    EXPECT_THAT(thickness(), ElementsAre(5, 4, 3, 2, 1));
    // W runs evenly from root to tip within a strand: 0.8, 0.5, 0.2 over three points, and just
    // the two ends over two points.
    EXPECT_THAT(ws(), near({0.8f, 0.5f, 0.2f, 0.8f, 0.2f}));
    EXPECT_THAT(materials(), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(materialNames(), ElementsAre("m0"));
    EXPECT_THAT(boundMaterials("head_m_0"), ElementsAre("blond"));
    EXPECT_EQ(hair()->getInt(static_cast<AttributeId>(33)), 2);

    // A hidden shape keeps its engine node but loses its contents. The interpolation type goes
    // back to 0 too, although the attribute on the shape is still 2.
    edit("setAttr hair.visibility 0");
    EXPECT_EQ(pointCounts().size() + xs().size() + thickness().size() + ws().size() + uvs().size(), 0u);
    EXPECT_EQ(materials().size() + materialNames().size(), 0u);
    EXPECT_EQ(hair()->getInt(static_cast<AttributeId>(33)), 0);
    EXPECT_TRUE(hair()->getBool(static_cast<AttributeId>(31)));

    // Visible again but without strands, the shape must give empty arrays and no error.
    edit("setAttr hair.visibility 1;" + source.strands("", ""));
    EXPECT_THAT(pointCounts(), IsEmpty());
}

TEST_P(AnyHair, SamplingMovesTheTimeAndPutsItBack)
{
    // The root's w is keyed from 0 to 0.5 between the two frames sampled, so a sample taken at the
    // wrong time would show in it.
    load(source.create() + source.posts({3}) +
             "setKeyframe -t 1 -v 0 hair.vntHairWMin; setKeyframe -t 2 -v 0.5 hair.vntHairWMin",
         2);
    // The array goes point by point, with the samples of each point together: 0 and 0.5 for the
    // root, then 1 and 1 for the tip.
    EXPECT_THAT(ws(), near({0, 0.5f, 1, 1}));
    edit(source.posts({4}));
    EXPECT_THAT(xs(), near({4, 4, 4, 4}));
    EXPECT_THAT(ws(), near({0, 0.5f, 1, 1}));
    // Sampling had to step to frame 2, so the time must have been put back.
    EXPECT_EQ(melNumber("currentTime -q"), 1);

    // Also where the frames sampled are far on, and written out in full.
    const std::pair<std::string, std::string> spans[] = {{"1", "2"}, {"20000000000", "20000000001"}};
    // The second span is beyond the range of a 32-bit integer, and a default float format would
    // shorten it to an exponent.
    for (const auto& [frame, next] : spans) {
        load("currentTime " + frame, 2);
        // With two samples the time is set twice: forward to the second frame, then back. The
        // first fault hits the step forward.
        injectFault({.call = "MAnimControl::setCurrentTime"});
        edit(source.posts({5}));
        EXPECT_THAT(takeErrors(), ElementsAre("Vantor: error setting frame " + next + " for scene translation"));
        // Skipping one call lets the step forward succeed, so the fault hits the return and gives
        // the other message.
        injectFault({.call = "MAnimControl::setCurrentTime", .skip = 1});
        edit(source.posts({6}));
        EXPECT_THAT(takeErrors(),
                    ElementsAre("Vantor: error re-setting initial frame " + frame + " after scene translation"));
    }
}

INSTANTIATE_TEST_SUITE_P(, AnyHair, testing::Values(kStroke, kOrnatrix, kXgen), testing::PrintToStringParamName());

TEST_F(Hair, ShorterSamplesArePaddedWithZeros)
{
    for (const Source& source : {kStroke, kOrnatrix}) {
        // The first frame has one strand of one point, the second has strands of two points and
        // one. Sample one is then 7, and sample two is 7, 8, 9.
        load("file -f -new;" + source.create() + animateArray(source.plug("PointCounts"), "Int32Array", "1", "2 1") +
                 setArray(source.plug("Points"), "vectorArray", "7 0 0 8 0 0 9 0 0") +
                 setArray(source.plug("Widths"), "doubleArray", "2") + "setAttr hair.vntHairWMin 0.25",
             2);
        // The larger sample sets the size of the arrays, and the gaps of the smaller one are
        // filled with zeros: counts 1 and 2 for the first strand, 0 and 1 for the second.
        EXPECT_THAT(pointCounts(), ElementsAre(1, 2, 0, 1)) << source;
        EXPECT_THAT(xs(), ElementsAre(7, 7, 0, 8, 0, 9)) << source;
        EXPECT_THAT(thickness(), ElementsAre(2, 2, 0, 2, 0, 2)) << source;
        // A strand of a single point has no length to spread w over and takes the root value,
        // 0.25.
        EXPECT_THAT(ws(), ElementsAre(0.25f, 0.25f, 0, 1, 0, 0.25f)) << source;
    }
}

TEST_F(Hair, AStrokeFollowsTheLinksOfTheTransformsAboveIt)
{
    // The group makes body the parent of head, so a link on body belongs to a transform above the
    // one that carries the stroke.
    load(kStroke.create() + kStroke.posts({1, 2}) +
         "group -n body head; createNode vantorHairMaterial -n blond; createNode vantorImageTexture -n colors");
    edit(kStroke.assign("blond", "body"));
    // The material map is still named after head, the transform directly above the shape.
    EXPECT_THAT(boundMaterials("head_m_0"), ElementsAre("blond"));
    edit("connectAttr body.hairColorConnect colors.hairColorConnect");
    // Two strokes get a texture one texel wide and two high.
    EXPECT_THAT(elements<Vec2<int>>(&engineNode("colors"), 147), ElementsAre(Vec2<int>{1, 2}));
    // Taking the link away leaves the map with an empty pin; the former material must not linger.
    edit("disconnectAttr blond.outColor body.vntMaterial");
    EXPECT_THAT(boundMaterials("head_m_0"), ElementsAre(""));
}

TEST_F(Hair, ASampleThatDoesNotFitInMemoryIsRefused)
{
    // Checks the real query before it is replaced: it has to give an answer, and one of a
    // believable size.
    ASSERT_GT(FreeMemory::askSystem().value_or(0), 1u << 20);
    // Static, so that a lambda without captures can read it.
    static std::uint64_t free;
    const std::tuple<Source, std::string, std::uint64_t, std::string> cases[] = {
        {kStroke, "1", 16 + 2 * 24 + 4, "Vantor: not enough free memory to translate Pfx geometry"},
        {kXgen, "1", 16 + 2 * 24,
         R"(Vantor: not enough free memory to translate Xgen geometry of node "hair" (frame: 1))"},
        {kXgen, "20000000000", 16 + 2 * 24,
         R"(Vantor: not enough free memory to translate Xgen geometry of node "hair" (frame: 20000000000))"}};
    for (const auto& [source, frame, bytes, message] : cases) {
        // While the free memory is unknown nothing is refused, so this first translation goes
        // through.
        FreeMemory::available = [] { return std::optional<std::uint64_t>(); };
        load("file -f -new; currentTime " + frame + ";" + source.create() + source.posts({1}));
        FreeMemory::available = [] { return std::optional(free); };
        // Sets the exact limit: with this many bytes the sample still fits, and with one byte less
        // it is refused. 134217728 is 128 MiB, needed on top of the sample's own bytes.
        free = 134217728 + bytes;
        edit(source.posts({2}));
        --free;
        edit(source.posts({3}));
        EXPECT_THAT(takeErrors(), ElementsAre(message));
        // The refused edit to 3 leaves the arrays of the last good translation in place.
        EXPECT_THAT(xs(), near({2, 2}));
    }
}

// Materials through shading groups.

constexpr const char* kVirtualMaterials = R"(
    for ($name in {"a", "b", "c", "d"})
        createNode vantorDiffuseMaterial -n $name;
    connectAttr a.virtualMaterial b.virtualMaterial;
    connectAttr b.virtualMaterial c.virtualMaterial;
    setAttr a.virtualMaterialWeight 9;
    setAttr a.virtualMaterialType 1;
    setAttr c.virtualMaterialWeight 3;)";

TEST_F(Hair, EachStrandPicksAmongTheWeightedVirtualMaterials)
{
    // The chain is a, b, c. The weight 9 on a, where the chain starts, does not repeat it, while
    // the weight 3 on c gives it three pins, so there are five pins in all.
    load(kOrnatrix.create() + kOrnatrix.posts({0, 1, 2, 3}) + kVirtualMaterials + kOrnatrix.assign("a"));
    EXPECT_THAT(materialNames(), ElementsAre("m0", "m1", "m2", "m3", "m4"));
    EXPECT_THAT(boundMaterials("head_m_0"), ElementsAre("a", "b", "c", "c", "c"));
    EXPECT_THAT(materials(), ElementsAre(0, 4, 3, 2));

    // With c back at weight 1 there are three pins. The first and third strands share an id and
    // must share a material, so the choice follows the id and not the strand's position.
    load("setAttr c.virtualMaterialWeight 1;" + setArray("hair.strandIds", "Int32Array", "65537 0 65537 4"));
    EXPECT_THAT(materials(), ElementsAre(2, 0, 2, testing::_));
    // Type 2 takes the id modulo the number of pins: 65537 modulo 3 is 2, 0 gives 0, and 4 gives
    // 1.
    load("setAttr a.virtualMaterialType 2");
    EXPECT_THAT(materials(), ElementsAre(2, 0, 2, 1));

    // Such a weight would mean as many pins, so past a sum of 10000 the chain is dropped with a
    // warning and the strands get the first material.
    load("setAttr c.virtualMaterialWeight 2000000000");
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::HasSubstr(R"(add up to more than 10000, only "a" is going)")));
    EXPECT_THAT(materials(), ElementsAre(0, 0, 0, 0));

    // The default shading group brings none of these materials, so the names are empty, but the
    // strands still have an index each.
    load("sets -edit -forceElement initialShadingGroup head");
    EXPECT_THAT(materialNames(), IsEmpty());
    EXPECT_THAT(materials(), ElementsAre(0, 0, 0, 0));
}

// As for a mesh, an edit of the material shows at the next idle time, and as a fresh load would show it.
TEST_F(Hair, AnEditOfTheVirtualMaterialsReachesTheStrands)
{
    // The edits build on each other: the fourth and fifth, for example, act on a chain already cut
    // down to a and b.
    const char* edits[] = {"setAttr a.virtualMaterialType 2", "setAttr c.virtualMaterialWeight 1",
                           "disconnectAttr b.virtualMaterial c.virtualMaterial", "setAttr a.virtualMaterialType 0",
                           "setAttr a.virtualMaterialType 1"};
    for (const Source& source : {kStroke, kOrnatrix, kXgen}) {
        SCOPED_TRACE(source.nodeType);
        load("file -f -new;" + source.create() + source.posts({0, 1, 2, 3, 4, 5}) + kVirtualMaterials +
             source.assign("a"));
        for (const char* change : edits) {
            edit(change);
            // Copied before the reload, since the reload translates the node again and the
            // accessors would then show the new state.
            const std::pair live{materials(), boundMaterials("head_m_0")};
            load();
            EXPECT_EQ(live, std::pair(materials(), boundMaterials("head_m_0"))) << change;
        }
    }
}

TEST_F(Hair, InstancesThatDisagreeAreWarnedAbout)
{
    for (const auto& [source, subject] : {std::pair(kOrnatrix, "Ornatrix hair"), std::pair(kXgen, "Xgen node")}) {
        // Two instances share the strands but not the materials: head has d alone with type 2,
        // twin has the chain of five pins with type 1. The strands can hold only one set of
        // indices, so both differences are warned about.
        load("file -f -new;" + source.create() + source.posts(std::vector(300, 0)) + kVirtualMaterials +
             "setAttr d.virtualMaterialType 2; instance -n twin head;" + source.assign("d") +
             source.assign("a", "twin"));
        const std::string instances = std::string("different instances of ") + subject + " \"hair\", ";
        EXPECT_THAT(takeWarnings(),
                    ElementsAre("Vantor: Different virtual-material types are assigned for " + instances +
                                    "\"Round-robin\" is going to be used.",
                                "Vantor: Virtual-materials having different amount of sub-materials are assigned for " +
                                    instances +
                                    "this will lead to uneven materials distribution in instances with least "
                                    "sub-materials amount."));
        // The larger number of pins and the round-robin choice win: the last of 300 strands has
        // 299 modulo 5, which is 4.
        EXPECT_EQ(materials().at(299), 4) << "counted across XGen's batches";
        // The map with fewer materials is filled up with its own, so that index 4 has a material
        // there too.
        EXPECT_THAT(boundMaterials("head_m_0"), ElementsAre("d", "d", "d", "d", "d"));
    }
}

// Paint Effects.

TEST_F(Hair, StrokeColorsAreBakedIntoTheTexturesOfTheMaterialsTransform)
{
    // Three strokes with two points, one and none. The last colour lies outside 0 to 1 on purpose.
    // Material and texture links are made on body, except for one texture that is linked to head.
    load(kStroke.create() + kStroke.strands("2 1 0", "0 0 0 1 0 0 2 0 0") +
         setArray("hair.lineColors", "vectorArray", "1 0 0.5 0 0 0.5 1.01 -1 0.2") + R"(
        group -n body head;
        createNode vantorDiffuseMaterial -n paint;
        createNode vantorImageTexture -n colors;
        createNode vantorFloatImageTexture -n greys;
        createNode vantorImageTexture -n elsewhere;
        connectAttr body.hairColorConnect colors.hairColorConnect;
        connectAttr body.hairColorConnect greys.hairColorConnect;
        connectAttr head.hairColorConnect elsewhere.hairColorConnect;)" +
         kStroke.assign("paint", "body"));
    EXPECT_THAT(boundMaterials("head_m_0"), ElementsAre("paint"));
    // Each stroke points at the middle of its texel in a 2 by 2 texture, filled from the left in
    // rows of growing v.
    EXPECT_THAT(uvs(), ElementsAre(Uv{0.25f, 0.25f}, Uv{0.75f, 0.25f}, Uv{0.25f, 0.75f}));
    for (const char* texture : {"colors", "greys"}) {
        EXPECT_THAT(elements<Vec2<int>>(&engineNode(texture), 147), ElementsAre(Vec2<int>{2, 2}));
        // The row with the highest v comes first, so the empty third stroke, opaque black, and the
        // unused texel, transparent, precede the others. The first stroke has the mean of its two
        // colours, 0.5, 0, 0.5, which is cut to 127, 0, 127. The second is clamped to 255, 0, 51.
        EXPECT_THAT(elements<std::uint8_t>(&engineNode(texture), 13),
                    ElementsAre(0, 0, 0, 255, 0, 0, 0, 0, 127, 0, 127, 255, 255, 0, 51, 255));
    }
    // The material comes from body, so a texture linked to head is not given the colours.
    EXPECT_THAT(elements<std::uint8_t>(&computed("elsewhere.outTex"), 13), IsEmpty());

    // The first frame has no strokes and the second has ten, so the texture's size differs between
    // the samples: nothing, then 3 by 4.
    load(kStroke.posts(std::vector(10, 0)) + setArray("hair.lineColors", "vectorArray", "") +
             animateArray("hair.linePointCounts", "Int32Array", "", "2 2 2 2 2 2 2 2 2 2"),
         2);
    EXPECT_THAT(elements<Vec2<int>>(&engineNode("colors"), 147), ElementsAre(Vec2<int>{}, Vec2<int>{3, 4}));
    // Stroke 7 in the second sample. In rows of three it is in column 1 of row 2, so u is 1.5 / 3
    // and v is 2.5 / 4.
    EXPECT_THAT(uvs().at(2 * 7 + 1), testing::FieldsAre(FloatNear(0.5f, 1e-6f), 0.625f));
}

TEST_F(Hair, StrandsTakeTheUvsOfTheMeshAtTheirRoots)
{
    // The plane covers x from 8 to 12 and z from -2 to 2. The root at x 11, z 1 is three quarters
    // along u and one quarter along v. The tip lies far away and must not matter, and the second
    // strand has no root at all.
    const std::string scalp = "polyPlane -n scalp -w 4 -h 4 -sx 1 -sy 1; setAttr scalp.translateX 10;"
                              "setAttr hair.vntDisColSup 1;" +
                              kStroke.strands("2 0", "11 0 1 0 5 0");
    const auto named = [](const std::string& name) {
        return "setAttr -type \"string\" hair.vntInputMeshName " + name + ";";
    };
    // Leads to the mesh through a path curve, at a slot other than the first. It is tried together
    // with a mesh name that does not exist, so the name must fail before the curve counts.
    const std::string curve = "createNode curveFromMeshCoM -n path; connectAttr scalpShape.outMesh path.inputMesh;"
                              "connectAttr path.outputCurve hair.pathCurve[3].curve;";
    // The first follicle has no mesh, so the search has to go on to the second.
    const std::string follicles = "createNode hairSystem -n system; createNode follicle -n loose;"
                                  "createNode follicle -n rooted; connectAttr scalpShape.outMesh rooted.inputMesh;"
                                  "connectAttr loose.outHair system.inputHair[0];"
                                  "connectAttr rooted.outHair system.inputHair[1];"
                                  "connectAttr system.outputRenderHairs hair.renderHairs;";
    const std::pair<std::string, std::string> cases[] = {{"stroke", named("scalpShape")},
                                                         {"stroke", named("scalp")},
                                                         {"stroke", named("nothing") + curve},
                                                         {"pfxHair", follicles}};
    const auto areOfTheMesh = ElementsAre(Uv{0.75f, 0.25f}, Uv{});
    for (const auto& [type, link] : cases) {
        load("file -f -new;" + Source{type}.create() + scalp + link);
        EXPECT_THAT(uvs(), areOfTheMesh) << link;
    }
    // Works on the scene left by the follicle case. The other up axis must change neither the UVs
    // nor the warnings.
    load("upAxis -axis z");
    EXPECT_THAT(uvs(), areOfTheMesh);
    EXPECT_THAT(takeWarnings(), IsEmpty());

    // A mesh that is found but has no UVs gives zeros; it does not count as a missing mesh.
    load("upAxis -axis y; setAttr polyPlane1.createUVs 0");
    EXPECT_THAT(uvs(), ElementsAre(Uv{}, Uv{}));

    load("setAttr polyPlane1.createUVs 1");
    takeWarnings(); // the mesh's own, about its UVs
    // With the rooted follicle goes the only way to the mesh. The UVs then fall back to the places
    // in the stroke texture, one column with two rows here, and a warning says so.
    load("delete rooted");
    EXPECT_THAT(uvs(), ElementsAre(Uv{0.5f, 0.25f}, Uv{0.5f, 0.75f}));
    EXPECT_THAT(takeWarnings(), ElementsAre(R"(Vantor: No input mesh found for the hair object "hair", forced the )"
                                            "native hair colors support"));
}

TEST_F(Hair, LinesThatCannotBeReadFailTheStrokeAndLeaveTheTimeAlone)
{
    const std::tuple<std::string, std::string, double> starts[] = {{"1", "2", 1}, {"20000000000", "20000000001", 2e10}};
    for (const auto& [first, second, time] : starts) {
        load("file -f -new; currentTime " + first + ";" + kStroke.create() + kStroke.posts({1}), 2);
        // Passes over the call for the first frame, so the error carries the second frame's
        // number. The next fault hits the first frame.
        injectFault({.call = "getLineData", .skip = 1});
        edit(kStroke.posts({2}));
        injectFault({.call = "renderLine"});
        edit(kStroke.posts({2}));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(StartsWith("Vantor: Error getting pfxGeometry lines data (frame: " + second + "): "),
                                StartsWith("Vantor: Error getting pfxGeometry line data (frame: " + first + "): ")));
        // Both failed edits asked for 2, so the arrays are still those of the load.
        EXPECT_THAT(xs(), testing::Each(1));
        // A failure in the middle of sampling must not leave the scene at the second frame.
        EXPECT_EQ(melNumber("currentTime -q"), time);
    }
}

// Ornatrix.

TEST_F(Hair, EveryFailedOrnatrixQueryFailsTheSample)
{
    // Three strands of two points. An empty list of ids is accepted, and the third component of
    // the UVs is dropped.
    const std::string sound = kOrnatrix.posts({1, 2, 3}) + setArray("hair.strandIds", "Int32Array", "") +
                              setArray("hair.strandUvs", "vectorArray", "1 2 9 3 4 9 5 6 9");
    load(kOrnatrix.create() + sound);
    // Each entry breaks one rule: a count is negative, or an array has neither the length that the
    // three strands nor the one that their six points call for. The last gives six widths, so that
    // only the points are at odds.
    const std::string faults[] = {setArray("hair.strandPointCounts", "Int32Array", "2 -1 2"),
                                  setArray("hair.strandUvs", "vectorArray", "0 0 0 0 0 0"),
                                  setArray("hair.strandWidths", "doubleArray", "1 1"),
                                  setArray("hair.strandIds", "Int32Array", "1 1"),
                                  setArray("hair.strandPoints", "vectorArray", "0 0 0") +
                                      setArray("hair.strandWidths", "doubleArray", "1 1 1 1 1 1")};
    const auto isTheError = ElementsAre("Vantor: Error getting Ornatrix strands data (frame: 1)");
    for (const std::string& fault : faults) {
        // The sound arrays are set again first, so that those they cover carry nothing over from
        // the fault before.
        edit(sound + fault);
        EXPECT_THAT(takeErrors(), isTheError) << fault;
    }
    injectFault({.call = "MPlug::getValue", .detail = "interfaceProvider"});
    edit(sound);
    EXPECT_THAT(takeErrors(), isTheError);
    // None of the failures touched the engine node; it still has the UVs of the first load.
    EXPECT_THAT(uvs(), ElementsAre(Uv{1, 2}, Uv{3, 4}, Uv{5, 6}));

    load("currentTime 20000000000");
    edit(sound + faults[0]);
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error getting Ornatrix strands data (frame: 20000000000)"));
}

TEST_F(Hair, TheKindsOfOtherPluginsComeAndGoWithThem)
{
    EXPECT_FALSE(TranslatorOrnatrix::m_bInitialized);
    // Ornatrix comes twice, to show that its support can start again after it was shut down.
    for (const Source& source : {kOrnatrix, kXgen, kOrnatrix}) {
        load(source.create() + source.posts({1}));
        EXPECT_EQ(TranslatorOrnatrix::m_bInitialized, source.plugin == "Ornatrix");
        EXPECT_THAT(xs(), ElementsAre(1, 1));
        // Forced, as the scene still uses the plug-in's nodes. The engine node has to go with
        // them.
        edit("unloadPlugin -force " + source.plugin);
        EXPECT_FALSE(TranslatorOrnatrix::m_bInitialized);
        EXPECT_EQ(findEngineNode("hair"), nullptr);
        edit("file -f -new");
    }
}

// XGen.

TEST_F(Hair, SplinesAreResampledEvenly)
{
    // Strands of one, three and no points. A single point spans no segment, so that strand ends up
    // with none.
    load(kXgen.create() + kXgen.strands("1 3 0", "9 9 9 0 0 0 2 4 0 4 0 0", "9 4 2 1") +
         setArray("hair.strandUvs", "vectorArray", "1 2 0 3 4 0 5 6 0") +
         "setAttr hair.vntSamplesPerSegment 2; setAttr hair.vntHairWMin 0.2; setAttr hair.vntHairWMax 0.8");
    // Two segments with two samples each, and the closing point, make five.
    EXPECT_THAT(pointCounts(), ElementsAre(0, 5, 0));
    // The first strand keeps its UVs although its point is dropped, while the strand that had no
    // points gets zeros.
    EXPECT_THAT(uvs(), ElementsAre(Uv{1, 2}, Uv{3, 4}, Uv{}));
    EXPECT_THAT(xs(), near({0, 1, 2, 3, 4}));
    // The straight line between the first two control points has y 2 at its middle, so a larger
    // value shows that the points follow a curve.
    EXPECT_GT(elements<Vec3<float>>(hair(), 49).at(1).y, 2) << "it bulges beyond the chord";
    // Widths are interpolated linearly between the control points, unlike the positions: 4 to 2
    // passes 3, and 2 to 1 passes 1.5.
    EXPECT_THAT(thickness(), near({4, 3, 2, 1.5f, 1}));
    EXPECT_THAT(ws(), near({0.2f, 0.35f, 0.5f, 0.65f, 0.8f}));
}

TEST_F(Hair, EachSampleLoadsTheSplinesForItsOwnFrame)
{
    // Only the second point moves, by 2 a frame. Its three samples are 1, 3 and 5; splines loaded
    // just once would give it the same place in each.
    load(kXgen.create() + kXgen.posts({1}) + setArray("hair.strandVelocities", "vectorArray", "0 0 0 2 0 0"), 3);
    EXPECT_THAT(xs(), near({1, 1, 1, 1, 3, 5}));
}

TEST_F(Hair, ADescriptionWithoutDataGetsNoneOfTheOneBefore)
{
    load(kXgen.create() + kXgen.posts({1}) + kVirtualMaterials + kXgen.assign("a") + "duplicate -n other head");
    // Set before the edit, so that the broken counts are met by the translator driven by hand
    // below and not by a live update.
    NodeVantorSettings::m_Settings.exportActive = false;
    edit(setArray("hair.strandPointCounts", "Int32Array", "7"));

    // One translator serves both descriptions in turn, so whatever the first leaves in it could
    // leak into the second.
    TranslatorXgen translator(MObject::kNullObj);
    TranslatorBase::m_bSceneIsDirty = true;
    // The sound copy has to come first, then the one whose count of 7 does not fit its data. The
    // failure is reported, but translate still returns 1.
    for (const std::string& name : {melString("listRelatives -shapes -fullPath other"), std::string("head|hair")}) {
        ASSERT_TRUE(translator.setNode(nodeNamed(name)));
        EXPECT_EQ(translator.translate(), 1);
    }
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: Error getting Xgen splines data of node: "hair" (frame: 1))"));
    // Empty, and not filled with the strands of the copy translated just before.
    EXPECT_THAT(elements<int>(translated("head|hair"), 188), IsEmpty());

    // Without its plugs a node cannot be taken on, so setNode itself refuses it.
    injectFault({.call = "findPlug", .detail = "outRenderData"});
    EXPECT_FALSE(translator.setNode(nodeNamed("head|hair")));
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith(R"(Vantor: Error accessing Xgen-specific plugs of node: "hair": )")));
}

} // namespace

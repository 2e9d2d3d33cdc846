/*
 * Translates a subdivision surface made from a polygon cube and checks the polygon mesh that
 * reaches the engine. Corners share no vertices here, so a position in the vertex array is also a
 * corner number, four to a face, and the tests rely on that to pick single corners. Loads are
 * followed by edits, which have to give the same arrays or report why they cannot.
 */
#include "support/TranslationFixture.h"

#include <cmath>
#include <numeric>

using namespace Vantor;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

using Point = Vec3<float>;

/// A cube of side 2, refined once.
const std::string kSurface = "createNode polyCube -n cage; setAttr cage.w 2; setAttr cage.h 2; setAttr cage.d 2;"
                             "createNode polyToSubdiv -n refine; connectAttr cage.output refine.inMesh;"
                             "createNode subdiv -n blob; connectAttr refine.outSubdiv blob.create;";

class Subdiv : public TranslationFixture {
protected:
    static std::vector<int> ints(unsigned attribute) { return elements<int>(translated("blob"), attribute); }
    static std::vector<Point> points(unsigned attribute) { return elements<Point>(translated("blob"), attribute); }
};

// Compares by distance, since the expected values are computed in double and the points hold
// floats.
MATCHER_P3(IsNear, x, y, z, "")
{
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) < 1e-6;
}

TEST_F(Subdiv, EachCornerOfTheFinestFacesIsAVertexOfItsOwn)
{
    load(kSurface + "setAttr blob.vntSubdLevel 2; setAttr blob.vntMergeUnweldedVert 1");
    // One refinement splits the cube's 6 faces into 24 quads, which have 96 corners. With nothing
    // shared, vertex, normal and UV indices all simply count from 0 to 95.
    EXPECT_THAT(ints(189), AllOf(SizeIs(24), Each(4)));
    std::vector<int> counting(96);
    std::iota(counting.begin(), counting.end(), 0);
    for (const unsigned indices : {120, 115, 119})
        EXPECT_EQ(ints(indices), counting) << indices;

    // Catmull-Clark takes a cube's corners to 5/9 and the middles of its edges to 3/4.
    const auto firstFace = [](unsigned attribute) {
        std::vector<Point> values = points(attribute);
        values.resize(4);
        return values;
    };
    const double corner = 5 / 9.0, third = std::sqrt(1 / 3.0), half = std::sqrt(0.5);
    // The corners go round the face: cube corner, edge middle, face centre, edge middle. From a
    // cage corner at 1, the rules give (1/3 + 2 * 2/3) / 3 = 5/9 for a corner and (1 + 1 + 1 + 0)
    // / 4 = 3/4 for an edge.
    EXPECT_THAT(firstFace(190), ElementsAre(IsNear(-corner, -corner, corner), IsNear(0, -0.75, 0.75), IsNear(0, 0, 1),
                                            IsNear(-0.75, 0, 0.75)));
    EXPECT_THAT(firstFace(80), ElementsAre(IsNear(-third, -third, third), IsNear(0, -half, half), IsNear(0, 0, 1),
                                           IsNear(-half, 0, half)));
    EXPECT_THAT(firstFace(184), ElementsAre(Point{0.375}, Point{0.5}, Point{0.5, 0.125}, Point{0.375, 0.125}));
    EXPECT_THAT(ints(161), ElementsAre(2));
    EXPECT_TRUE(translated("blob")->getBool(Attr::MergeUnweldedVertices));

    edit("setAttr refine.refinementLevel 2; setAttr cage.createUVs 0; setAttr blob.vntNrmAutoSmooth 1");
    // A second refinement quarters the 24 faces again, to 96 with 384 corners. Without UVs in the
    // cage, every corner still gets a zero UV of its own.
    EXPECT_THAT(ints(189), SizeIs(96));
    EXPECT_THAT(points(184), AllOf(SizeIs(384), Each(Point{})));
    EXPECT_THAT(points(80), IsEmpty());

    edit("setAttr blob.vntPlaneGeometry 1");
    EXPECT_EQ(translated("blob")->type(), Type::Plane);
    edit("setAttr blob.visibility 0");
    EXPECT_THAT(points(190), IsEmpty());
}

TEST_F(Subdiv, AnInvalidVertexFallsOntoAnotherOfItsFaceAndLeavesTheRestInPlace)
{
    load(kSurface);
    std::vector<Point> expected = points(190);
    expected[4] = expected[7];
    // Four checks pass and the fifth fails, which is vertex 4, the first corner of the second
    // face. It takes the place of vertex 7, the last corner of that face. Dropping it instead
    // would shift every later corner.
    host::control::injectFault({.call = "MFnSubd::vertexIsValid", .skip = 4});
    edit("dgdirty blob.outSubdiv");
    EXPECT_EQ(points(190), expected);
}

TEST_F(Subdiv, ADuplicateHasTheSameSurface)
{
    load(kSurface);
    edit("string $copy[] = `duplicate blob`; string $shapes[] = `listRelatives -fullPath -shapes $copy[0]`;"
         "rename $shapes[0] twin");
    EXPECT_EQ(elements<Point>(translated("twin"), 190), points(190));
}

TEST_F(Subdiv, EverySampleArrivesFromALoadAndFromAnEdit)
{
    load(kSurface + "setAttr blob.vntAnimData 2; setKeyframe -t 1 -v 2 cage.d; setKeyframe -t 2 -v 6 cage.d", 2);
    ASSERT_THAT(points(190), SizeIs(192));
    // Two samples lie side by side, so corner 2, the face centre, is at 4 and 5. Half the cage's
    // depth goes from 1 to 3.
    EXPECT_THAT(points(190)[4], IsNear(0, 0, 1));
    EXPECT_THAT(points(190)[5], IsNear(0, 0, 3));

    const std::string loaded = engine::control::dump(translated("blob"));
    edit("dgdirty blob.outSubdiv");
    EXPECT_EQ(engine::control::dump(translated("blob")), loaded);
}

TEST_F(Subdiv, ASurfaceWithoutDataOrFacesIsReported)
{
    load(kSurface);
    edit("createNode mesh -n empty; connectAttr -f empty.outMesh refine.inMesh");
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith(R"(Vantor: Error getting vertices data of object: "blob" (frame: 1): )")));
    edit("createNode subdiv -n bare");
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: no value in "bare.outSubdiv" plug (frame: 1))"));
}

} // namespace

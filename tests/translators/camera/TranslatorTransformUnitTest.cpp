/*
 * Translates small scenes and reads the placement that each transform gets in the engine. The
 * matrices come from the node on a transform's pin 243, one for each time sample, while the
 * instance id sits on the translated node itself. The tests look at local matrices, turned axes,
 * hiding, instance ids, sampling over time and failures.
 */
#include "support/TranslationFixture.h"

using namespace Vantor;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

class Transform : public TranslationFixture {
protected:
    using Floats = std::vector<float>;

    static std::vector<Matrix<float>> matrices(const std::string& name)
    {
        return elements<Matrix<float>>(input(translated(name), 243), 171);
    }

    /// Of each sample.
    static Floats shiftsInX(const std::string& name)
    {
        Floats shifts;
        // The engine's matrices keep the translation in the last column, so row 0, column 3 is the
        // shift along X.
        for (const Matrix<float>& matrix : matrices(name))
            shifts.push_back(matrix.m[0][3]);
        return shifts;
    }

    // Takes twelve numbers, row by row, and compares them with the first sample. The tolerance
    // absorbs the rounding of sines and cosines.
    static void expectMatrix(const std::string& name, const Floats& rows)
    {
        const Matrix<float> matrix = matrices(name).at(0);
        Floats actual;
        for (const auto& row : matrix.m)
            actual.insert(actual.end(), std::begin(row), std::end(row));
        EXPECT_THAT(actual, Pointwise(FloatNear(1e-6f), rows)) << name;
    }

    static int instanceId(const std::string& name) { return elements<int>(translated(name), 280).at(0); }
};

TEST_F(Transform, APlacementHoldsTheLocalMatrixAndTheRotationOrder)
{
    // X turns onto Y with length 2 and Y onto -X, which gives the columns (0, 2, 0) and (-1, 0,
    // 0). The 7 8 9 of g must not show up in a.
    load("polyCube -n a; group -n g a; setAttr g.t 7 8 9; setAttr a.t 1 2 3; setAttr a.rz 90; setAttr a.sx 2");
    expectMatrix("a", {0, -1, 0, 1, 2, 0, 0, 2, 0, 0, 1, 3});
    expectMatrix("g", {1, 0, 0, 7, 0, 1, 0, 8, 0, 0, 1, 9});

    std::vector<int> orders;
    for (int mayaOrder = 0; mayaOrder < 6; ++mayaOrder) {
        edit("setAttr a.rotateOrder " + std::to_string(mayaOrder));
        orders.push_back(elements<int>(input(translated("a"), 243), 136).at(0));
    }
    // The two sides number the orders differently: Maya's 1 becomes 3 and its 3 becomes 1. Passing
    // the number straight through would be right for 0 and 5 alone.
    EXPECT_THAT(orders, ElementsAre(0, 3, 4, 1, 2, 5));
}

TEST_F(Transform, InAZUpSceneOnlyWhatHangsAtTheTopLevelIsTurned)
{
    // Turning makes Z the new Y and -Y the new Z, so the shift 1 2 3 becomes 1 3 -2.
    const Floats turned{1, 0, 0, 1, 0, 0, 1, 3, 0, -1, 0, -2};
    const Floats asItIs{1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3};
    load("upAxis -ax z; polyCube -n a; group -n g a; setAttr g.t 1 2 3; setAttr a.t 1 2 3");
    expectMatrix("g", turned);
    expectMatrix("a", asItIs);
    // Without its parent's transform, a counts as top level and has to be turned itself.
    edit("setAttr a.inheritsTransform 0");
    expectMatrix("a", turned);
    edit("setAttr a.inheritsTransform 1");
    expectMatrix("a", asItIs);
    edit("parent -relative -world a");
    expectMatrix("a", turned);
}

TEST_F(Transform, HidingCollapsesEveryLevelBelowAndShowingBringsThemBack)
{
    load("polyCube -n a; setAttr a.tx 1; group -n inner a; group -n outer inner; hide outer");
    expectMatrix("a", Floats(12, 0));
    edit("showHidden outer");
    EXPECT_THAT(shiftsInX("a"), ElementsAre(1));
    edit("hide outer");
    expectMatrix("a", Floats(12, 0));
    // The zero matrix comes from the hidden ancestor; the object's own attribute stays as the user
    // set it.
    EXPECT_EQ(melInt("getAttr a.visibility"), 1);
}

TEST_F(Transform, TheInstanceIdIsTheOverrideOrTheNumberOfItsOneInstancedShape)
{
    load("polyCube -n single; polyCube -n a; instance -n b a; instance -n c a; setAttr c.vntTrInstanceId 0;"
         "group -n g b");
    EXPECT_THAT((std::vector{instanceId("single"), instanceId("a"), instanceId("b"), instanceId("c"), instanceId("g")}),
                ElementsAre(-1, 0, 1, 0, -1));
}

TEST_F(Transform, OnlyAJointIsSampledAgainstItsAnimatorData)
{
    load("createNode transform -n plain; createNode transform -n still; createNode joint -n bone;"
         "for ($node in {\"plain\", \"still\", \"bone\"}) {"
         "  setKeyframe -t 1 -v 10 ($node + \".tx\"); setKeyframe -t 2 -v 20 ($node + \".tx\"); }"
         "setAttr still.vntTrAnimData 0; setAttr bone.vntTrAnimData 0",
         2);
    EXPECT_THAT(shiftsInX("plain"), ElementsAre(10, 20));
    EXPECT_THAT(shiftsInX("still"), ElementsAre(10));
    EXPECT_THAT(shiftsInX("bone"), ElementsAre(10, 20));

    // One read is let through, so frame 1 keeps its 10 while frame 2 falls back to 0 and is named
    // in the error.
    host::control::injectFault({"MPlug::getValue", "matrix", 1});
    edit("setAttr plain.ty 1");
    EXPECT_THAT(shiftsInX("plain"), ElementsAre(10, 0));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("transformation matrix of object: \"plain\" (frame: 2): ")));
}

TEST_F(Transform, APlacementThatGetsNoMatrixLeavesTheRegistryToo)
{
    load();
    engine::control::setFailures({.nodeCreation = {Type::TransformValue}});
    edit("createNode transform -n a");
    engine::control::setFailures({});
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error creating Vantor node: \"a\""));
    EXPECT_EQ(translated("a"), nullptr);
    // With creation possible again, a leftover registry entry would keep the transform from
    // getting its placement.
    load("setAttr a.tx 4");
    EXPECT_THAT(shiftsInX("a"), ElementsAre(4));
}

} // namespace

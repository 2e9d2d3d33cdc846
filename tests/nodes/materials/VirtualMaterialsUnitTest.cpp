/*
 * Checks how materials linked through vMat hand out one of their number to an object. The helpers
 * call NodeMaterial directly: getVirtualMaterials walks the links into a weighted list, and
 * getVantorMaterial picks from the candidates by seed, in turn or at random, as vMt and vMnp say.
 * The tests start from the four nodes of SetUp, so the expected strings follow from its weights
 * and links plus a test's own edits.
 */
#include "nodes/materials/NodeMaterial.h"
#include "support/LinkedPluginFixture.h"

#include <vantor/ApiNode.h>

namespace {

class VirtualMaterials : public LinkedPluginFixture {
protected:
    /// P, of weight 2, feeds Q and R, of weights 0 and 3: the candidates are P P Q R R R.
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel("createNode vantorDiffuseMaterial -n P; createNode vantorGlossyMaterial -n Q;"
            "createNode vantorMixMaterial -n R; createNode vantorDiffuseMaterial -n S;"
            "connectAttr P.vMat Q.vMat; connectAttr P.vMat R.vMat; setAttr P.vMw 2; setAttr R.vMw 3");
    }

    static NodeMaterial& material(const std::string& name)
    {
        return *NodeVantorBase::of<NodeMaterial>(nodeNamed(name));
    }

    /// The names of the engine materials that objects with these seeds get from P.
    static std::string picks(std::initializer_list<std::uint32_t> seeds)
    {
        std::string names;
        for (const std::uint32_t seed : seeds)
            names += material("P").getVantorMaterial(seed)->name();
        return names;
    }

    static std::string candidates(const std::string& asker, const std::string& start, bool once)
    {
        WeightedMaterials list;
        const std::uint64_t count = material(asker).getVirtualMaterials(nodeNamed(start), list, once);
        std::string names;
        for (std::uint64_t i = 0; i < count; ++i)
            names += MFnDependencyNode(list[i]).name().asChar();
        return names;
    }
};

TEST_F(VirtualMaterials, RoundRobinGoesBySeedOrInTurn)
{
    EXPECT_EQ(picks({2, 3}), "PP") << "type None";
    mel("setAttr P.vMt 2");
    // There are six candidates, so the seed modulo 6 is the index: 5 gives the last R, 6 wraps to
    // the first P and 7 to the second.
    EXPECT_EQ(picks({0, 1, 2, 3, 5, 6, 7, 2}), "PPQRRPPQ");

    mel("setAttr P.vMnp 1");
    EXPECT_EQ(picks({9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9}), "PPPQRRRPPQR") << "seed 0 takes no turn";
    // Ten turns over six candidates leave the next index at 4. With R down to weight 1 the list is
    // P P Q R, just 4 long, so the index has to restart at 0.
    mel("setAttr R.vMw 1");
    EXPECT_EQ(picks({9, 9, 9}), "PPQ") << "the list shrank to the stored index";
}

TEST_F(VirtualMaterials, RandomKeepsThePicksOfSavedScenes)
{
    mel("connectAttr P.vMat S.vMat; setAttr R.vMw 1; setAttr P.vMt 1"); // P P Q R S
    EXPECT_EQ(picks({1, 70000, 1}), "SPS");

    // Without permanence the seed is ignored, and the sequence goes on from the last pick.
    mel("setAttr P.vMnp 1");
    const std::string sequence = picks({1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_NE(sequence, std::string(8, sequence[0]));
    mel("setAttr P.vMnp 0");
    picks({1});
    // A pick with seed 1 came last before both runs, so the generator starts from the same state.
    // Seeds 2 to 9 are ignored and must repeat what eight 1s gave.
    mel("setAttr P.vMnp 1");
    EXPECT_EQ(picks({2, 3, 4, 5, 6, 7, 8, 9}), sequence);
}

TEST_F(VirtualMaterials, TheLargestWeightsCostNothing)
{
    mel("setAttr P.vMt 2; setAttr P.vMw 2147483647; setAttr Q.vMw 2147483647; setAttr R.vMw 2147483647");
    // The weights add up to 6442450941, more than 32 bits hold. The seeds sit on the borders: last
    // P, first Q, last Q, first R.
    EXPECT_EQ(picks({2147483646, 2147483647, 4294967293, 4294967294}), "PQQR");
}

TEST_F(VirtualMaterials, ListsFollowEveryLinkAndCountsOnlyVirtualOnes)
{
    mel("connectAttr Q.vMat S.vMat");
    // The walk goes depth first, so S, which hangs behind Q, comes before R. With once set, P
    // drops to a single entry while R keeps its three.
    EXPECT_EQ(candidates("P", "P", false), "PPQSRRR");
    EXPECT_EQ(candidates("P", "P", true), "PQSRRR");

    const auto count = [] { return material("P").getVirtualMaterialsCount(nodeNamed("P")); };
    EXPECT_EQ(count(), 1u);
    mel("setAttr P.vMt 1");
    EXPECT_EQ(count(), 3u);
    mel("setAttr Q.vMt 2");
    EXPECT_EQ(count(), 4u);
}

TEST_F(VirtualMaterials, WalksEndInCycles)
{
    mel("connectAttr Q.vMat P.vMat");
    EXPECT_EQ(candidates("P", "P", false), "PPQRRR");
    EXPECT_EQ(candidates("S", "Q", false), "QPPRRR");
}

TEST_F(VirtualMaterials, ChainOnlyToEachOther)
{
    mel("createNode transform -n other; addAttr -at message -ln link other");
    melError("connectAttr P.vMat other.link");
    melError("connectAttr other.message S.vMat");
    melError("connectAttr P.message S.vMat");
}

} // namespace

/*
 * Checks MEL commands on one small shaded scene, which SetUp builds anew for each test. Questions
 * and changes are tables of a script and its expected answer, run in order on the same scene, so
 * an entry sees what the entries before it changed. Mistakes are a table of a script and a part of
 * its error message. Numbers are compared as text, the form in which melStrings gives them.
 */
#include "platform/host/SceneFixture.h"

namespace {

using namespace testing;

/// A cube "box" in the group "g", shaded by "paint" with the texture "map".
class HostCommands : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // The set starts empty and then takes the cube over from the initial shading group. The
        // added attributes give known limits and a default: weight runs from 1 to 9 and starts at
        // 2, and side counts left as 0 and right as 5. The final select matters to entries that
        // name no node, such as ls -sl and getAttr ".weight".
        mel(R"(polyCube -n box; group -n g box; shadingNode -asShader lambert -n paint;
               shadingNode -asTexture checker -n map; connectAttr map.outColor paint.color;
               sets -renderable true -noSurfaceShader true -empty -name paintSG;
               connectAttr paint.outColor paintSG.surfaceShader; sets -e -forceElement paintSG box;
               addAttr -ln weight -sn wt -at double -min 1 -max 9 -dv 2 -k true box;
               addAttr -ln side -at "enum" -en "left:right=5" box; select box;)");
    }

    static void expectAnswers(const std::vector<std::pair<std::string, Strings>>& cases)
    {
        for (const auto& [script, answer] : cases)
            EXPECT_EQ(melStrings(script), answer) << script;
    }
};

// Shading the transform puts its shape into the set, so paintSG answers boxShape and the initial
// group nothing. A connection to a shape is answered with its transform unless -shapes is given.
// Descendants come deepest first.
TEST_F(HostCommands, AnswerQuestionsAboutNodes)
{
    expectAnswers({
        {"ls -sl", {"box"}},
        {"ls -sl -dag -shapes -long", {"|g|box|boxShape"}},
        {"ls -geometry", {"boxShape"}},
        {"ls -type lambert", {"lambert1", "paint"}},
        {"ls \"pain*\"", {"paint", "paintSG"}},
        {"ls nothing", {}},
        {"listRelatives -allDescendents g", {"boxShape", "box"}},
        {"listRelatives -parent boxShape", {"box"}},
        {"nodeType boxShape", {"mesh"}},
        {"objExists box.weight", {"1"}},
        {"listConnections -d off paint", {"map"}},
        {"listConnections -plugs on -connections on paint.color", {"paint.color", "map.outColor"}},
        {"listConnections -type shadingEngine boxShape", {"paintSG"}},
        {"listConnections polyCube1.output", {"box"}},
        {"listConnections -shapes on polyCube1.output", {"boxShape"}},
        {"sets -q paintSG", {"boxShape"}},
        {"sets -q initialShadingGroup", {}},
        {"getClassification -satisfies \"shader/surface\" lambert", {"1"}},
    });
}

// Either the long or the short name finds an attribute, but case counts, so Weight does not exist.
// A compound such as scale answers with one default for each child.
TEST_F(HostCommands, AnswerQuestionsAboutAttributes)
{
    expectAnswers({
        {"attributeQuery -node box -exists wt", {"1"}},
        {"attributeQuery -node box -exists Weight", {"0"}},
        {"attributeQuery -node box -shortName weight", {"wt"}},
        {"attributeQuery -node box -listDefault weight", {"2"}},
        {"attributeQuery -node box -listDefault scale", {"1", "1", "1"}},
        {"attributeQuery -node box -minimum weight", {"1"}},
        {"attributeQuery -node box -maximum weight", {"9"}},
        {"attributeQuery -node box -listEnum side", {"left:right=5"}},
        {"listAttr -userDefined box", {"weight", "side"}},
        {"getAttr -type box.translate", {"double3"}},
        {"setAttr box.side 5; getAttr -asString box.side", {"right"}},
        {"getAttr box.castsShadows", {"1"}},
        {"getAttr \".weight\"", {"2"}},
    });
}

// Order matters here. Two subdivisions across the width give 2 * (2 + 1 + 2) = 10 faces, while the
// copy, made without history, keeps 6. The moves of the group and the cube add up to 2 2 3.
// Deleting g takes both cubes and polyCube1 along, which leaves map selected.
TEST_F(HostCommands, ChangeTheScene)
{
    expectAnswers({
        {"rename box crate; listRelatives crate", {"crateShape"}},
        {"setAttr crate.weight 4; duplicate crate", {"crate1"}},
        {"getAttr crate1.weight", {"4"}},
        {"setAttr polyCube1.subdivisionsWidth 2; polyEvaluate -face crate", {"10"}},
        {"polyEvaluate -face crate1", {"6"}},
        {"sets -q paintSG", {"crateShape", "crateShape1"}},
        {"move -r 1 2 3 g; move -r 1 0 0 crate; xform -q -ws -t crate", {"2", "2", "3"}},
        {"select -r crate; select -add map; select -toggle crate crate1; ls -sl", {"map", "crate1"}},
        {"delete g; ls -sl", {"map"}},
        {"ls \"crate*\" \"polyCube*\"", {}},
        {"createRenderLayer -empty -makeCurrent -n back; editRenderLayerGlobals -q -currentRenderLayer", {"back"}},
    });
}

TEST_F(HostCommands, SayWhatIsWrong)
{
    // The entries share a scene too: after the lockNode entry, map stays locked. paint.colorR is
    // refused because its parent color is fed by map.
    const std::pair<const char*, const char*> cases[] = {
        {"createNode nonsense", "Unknown object type: nonsense"},
        {"createNode shape", "abstract"},
        {"ls -nonsense", "-nonsense"},
        {"getAttr box.nonsense", "No object matches name: box.nonsense"},
        {"setAttr box.translate 1 2", "Not enough data"},
        {"setAttr box.weight 0", "below its min"},
        {"setAttr box.tx -type \"string\" \"a\"", "cannot hold"},
        {"setAttr paint.colorR 1", "locked or connected"},
        {"addAttr -ln tx box", "already has"},
        {"deleteAttr box.tx", "Cannot delete"},
        {"lockNode map; delete map", "locked"},
        {"file -new", "Unsaved changes"},
        {"file -save", "no name"},
        {"file -f -o missing.ma", "File not found"},
    };
    for (const auto& [script, error] : cases)
        EXPECT_THAT(melError(script), HasSubstr(error)) << script;
    // Even the forced open must fail on the missing file before it clears the scene.
    EXPECT_TRUE(melInt("objExists box"));
}

} // namespace

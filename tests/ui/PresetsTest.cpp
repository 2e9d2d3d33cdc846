/*
 * Saves the attributes of nodes to preset files and applies those files to nodes again, through
 * the plug-in's MEL procedures. The fixture creates one diffuse material called saved, and its
 * helpers write presets of that node and name the folder they land in. The tests follow values
 * through a file to a second node, then look at the names, dialogs and warnings that decide which
 * file is written. An empty path as the result means that nothing was saved.
 */
#include "support/InterfaceSteps.h"
#include "support/PluginFixture.h"

#include <filesystem>

using namespace host::control;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class Presets : public PluginFixture {
protected:
    // The folder belongs to one node type, so this path fits only presets of the node made in
    // SetUp.
    std::string folder() const
    {
        return melString("internalVar -userPresetsDir") + "attrPresets/vantorDiffuseMaterial/";
    }

    static std::string save(const std::string& name, bool autoRename = false)
    {
        return melString("saveAttrPreset saved \"" + name + "\" " + std::to_string(autoRename));
    }

    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("createNode vantorDiffuseMaterial -name saved");
    }
};

TEST_F(Presets, CarryNumbersTextsAndPinConstantsToAnotherNode)
{
    // Both nodes need the added attribute note, or the text would have nowhere to go. Roughness is
    // connected to a texture, and a connected attribute must stay out of the file.
    mel(R"(createNode vantorDiffuseMaterial -name target; addAttr -longName note -dataType "string" saved target;
        vantor -tcp saved.Diffuse 0.25 0.5 1; vantor -tfp saved.Opacity 0.5; setAttr saved.virtualMaterialWeight 7;
        connectAttr (`createNode vantorChecksTexture` + ".outTex") saved.Roughness;
        window; columnLayout; attrControlGrp -attribute saved.note note;)");
    // The line break and the backslashes must be escaped in the file to come back unchanged.
    const std::string text = kAwkwardName + "\r\nC:\\new\\";
    enterText("note", text);

    const std::string file = save("my wood.mel");
    // The space is dropped, and the extension that was typed is not added twice.
    EXPECT_EQ(file, folder() + "mywood.mel");
    EXPECT_THAT(readFile(file), Not(HasSubstr("Roughness")));
    mel("applyAttrPreset target \"" + file + "\" 1");
    EXPECT_EQ(melNumbers("vantor -gpc target.Diffuse"), (Numbers{0.25, 0.5, 1}));
    EXPECT_EQ(melNumbers("vantor -gpf target.Opacity"), (Numbers{0.5, -1, -1}));
    EXPECT_EQ(melInt("getAttr target.virtualMaterialWeight"), 7);
    EXPECT_EQ(melString("getAttr target.note"), text);
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

TEST_F(Presets, EveryNodeTypeSavesAndAppliesOneWithoutAnError)
{
    // Nothing is expected explicitly, since an error while saving or applying is what fails the
    // test.
    for (const std::string& type : melStrings("listNodeTypes \"rendernode/vantor\"")) {
        const std::string node = melString("createNode " + type);
        const std::string file = melString("saveAttrPreset " + node + " plain 0");
        mel("applyAttrPreset " + node + " \"" + file + "\" 1");
    }
}

TEST_F(Presets, AFileThatExistsIsKeptReplacedOrPassedBy)
{
    const std::string file = save("wood1");
    answerDialog("No");
    EXPECT_EQ(save("wood1"), "");
    answerDialog("Yes");
    EXPECT_EQ(save("wood1"), file);
    answerDialog("Auto Rename");
    EXPECT_EQ(save("wood1"), folder() + "wood2.mel");
    EXPECT_EQ(takeDialogs().size(), 3u);

    // With wood1 and wood2 already there, this fills the numbers up to 98 and leaves 99 as the
    // last one free.
    for (int number = 3; number < 99; ++number)
        std::filesystem::copy(file, folder() + "wood" + std::to_string(number) + ".mel");
    // The number at the end of "wood12" is replaced by the first free one, 99. The second call
    // finds none free and overwrites wood99.
    EXPECT_EQ(save("wood12", true), folder() + "wood99.mel");
    EXPECT_EQ(save("wood12", true), folder() + "wood99.mel");
    EXPECT_THAT(takeWarnings(), ElementsAre("Renaming the preset to wood2", "Renaming the preset to wood99",
                                            "Overwriting the preset wood99"));
}

TEST_F(Presets, NothingIsSavedOutsideTheFolderOrForAMissingNode)
{
    EXPECT_EQ(save("../../x"), "");
    EXPECT_EQ(save(std::string(300, 'x')), ""); // too long for a file name
    // One error is expected for each of the two names, and neither may leave a file behind.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Cannot save the preset"), HasSubstr("Cannot save the preset")));
    EXPECT_FALSE(std::filesystem::exists(folder() + "../../x.mel"));

    EXPECT_EQ(melString("saveAttrPreset missing name 0"), "");
    EXPECT_EQ(melString("createAttrPreset missing"), "");
}

} // namespace

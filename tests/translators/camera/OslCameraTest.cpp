/*
 * Drives a camera through Maya attributes and compares what the engine's camera node then holds:
 * the OSL text, its compile state, the file name and the pins made from shader parameters. A
 * shader's parameters appear as attributes on shotShape, whose values travel on to the pins of the
 * same name. Most steps use an open interactive render, so startIpr comes before the edits that it
 * should follow.
 */
#include "translators/camera/CameraFixture.h"

using namespace Vantor;
using testing::StartsWith;

namespace {

class OslCamera : public CameraFixture {
protected:
    static std::string shaderWith(const std::string& parameter)
    {
        return "shader Lens(" + parameter + ", output point pos = 0, output vector dir = 0) { pos = P; dir = I; }";
    }

    // The text goes unescaped into a quoted MEL string, so quotes inside it must already carry a
    // backslash. The closing semicolon lets calls be joined with further commands.
    static std::string set(const std::string& attribute, const std::string& text)
    {
        return "setAttr -type \"string\" shotShape." + attribute + " \"" + text + "\";";
    }

    static bool hasAttribute(const std::string& name) { return melInt("attributeExists " + name + " shotShape"); }
    static std::size_t takeCompiles() { return engine::control::takeCounters().shaderCompiles; }
};

TEST_F(OslCamera, GetsTheBuiltInShaderAlsoWhenTheKindChangesInABurstOfEdits)
{
    startIpr();
    edit("setAttr shot.vntAperture 2; setAttr shot.vntCamType 3");
    const std::string code = melString("getAttr shot.vntOslCode");
    EXPECT_EQ(code.size(), 206u);
    EXPECT_EQ(camera().getString(Attr::OslCode), code);
    EXPECT_EQ(camera().getInt(Attr::OslCompileState), OslCompileState::Succeeded);

    // The result is dropped on purpose: it clears the count of the compiles so far, so that the
    // next one covers just the two edits that leave the shader alone.
    takeCompiles();
    edit("setAttr shot.translateX 1; setAttr shot.vntStereoDist 1");
    EXPECT_EQ(takeCompiles(), 0u);
}

TEST_F(OslCamera, ParametersBecomeAttributesThatReachBothKinds)
{
    mel(set("vntOslCode", shaderWith("float bend = 0.5")));
    startIpr();
    // The value written equals the kind, so the pass for 4 can't succeed on the 3 left by the pass
    // before.
    for (const int kind : {3, 4}) {
        edit("setAttr shot.vntCamType " + std::to_string(kind));
        edit("setAttr shotShape.bend " + std::to_string(kind));
        EXPECT_EQ(camera().getPinFloat("bend"), kind);
    }

    // Text that doesn't compile must leave the attributes of the last good shader in place, or the
    // user's values would be lost while typing.
    edit(set("vntOslCode", "shader Broken("));
    EXPECT_THAT(takeErrors(), testing::Contains(StartsWith("Vantor: Failed to compile OSL camera node:\n")));
    EXPECT_TRUE(hasAttribute("bend"));

    edit(set("vntOslCode", shaderWith("int rings = 2")));
    EXPECT_TRUE(hasAttribute("rings"));
}

TEST_F(OslCamera, AParameterNamedLikeAnAttributeOfTheCameraLeavesTheOthersTheirs)
{
    // The name clash costs focalLength its attribute but not its pin, which keeps the shader's
    // default of 35. The parameter after it still has to get both.
    mel(set("vntOslCode", shaderWith("float focalLength = 35, float bend = 0.5")));
    startIpr();
    edit("setAttr shot.vntCamType 3");
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre("Vantor: Attribute \"focalLength\" already exists in \"shotShape\" node"));
    EXPECT_EQ(camera().getPinFloat("focalLength"), 35);
    edit("setAttr shotShape.bend 2");
    EXPECT_EQ(camera().getPinFloat("bend"), 2);
}

TEST_F(OslCamera, TakesANewShaderWithoutIdleTimeButKeepsWhatTheEnginesEditorHolds)
{
    edit("setAttr shot.vntCamType 3");
    mel(set("vntOslCode", shaderWith("float bend = 0.5")));
    renderFrame();
    EXPECT_EQ(camera().getString(Attr::OslCode), shaderWith("float bend = 0.5"));

    startIpr();
    // Set on the engine node behind Maya's back: vntOslCode still holds the bend shader, and an
    // edit of other attributes must not send that again.
    camera().set(Attr::OslCode, shaderWith("float typed = 1").c_str(), true);
    edit("setAttr shot.translateX 1; setAttr shot.vntStereoDist 1");
    EXPECT_EQ(camera().getString(Attr::OslCode), shaderWith("float typed = 1"));
}

TEST_F(OslCamera, KeepsItsParameterValuesInASavedScene)
{
    // Three backslashes and a quote in C++ give MEL a backslash and a quote, which MEL turns into
    // the plain quote that the shader needs.
    edit(set("vntOslCode", shaderWith("float bend = 0.5, string lens = \\\"fisheye\\\"")) +
         "setAttr shot.vntCamType 3");
    EXPECT_EQ(melString("getAttr shotShape.lens"), "fisheye");
    mel("setAttr shotShape.bend 0.25; file -rename \"" + tempPath("lens.ma") + "\"; file -save -type mayaAscii");
    edit("file -force -new; file -open \"" + tempPath("lens.ma") + "\"");
    startIpr();
    // 0.25 differs from the shader's default of 0.5, so a value lost in saving would show here.
    EXPECT_EQ(camera().getPinFloat("bend"), 0.25f);
    EXPECT_EQ(camera().getPinString("lens"), "fisheye");
}

TEST_F(OslCamera, AnUnconnectedColourParameterSendsTheUsersConstant)
{
    const auto tint = [] {
        const Vec3<float> rgb = camera().getPinFloat3("tint");
        return std::vector<float>{rgb.x, rgb.y, rgb.z};
    };
    edit(set("vntOslCode", shaderWith("color tint = color(1, 0, 0)")) + "setAttr shot.vntCamType 3");
    startIpr();
    EXPECT_THAT(tint(), testing::ElementsAre(1, 0, 0));
    edit("vantor -tcp shotShape.tint 0.25 0.5 0.75");
    EXPECT_THAT(tint(), testing::ElementsAre(0.25, 0.5, 0.75));
    // An edit elsewhere on the camera must not put the shader's default red back.
    edit("setAttr shot.translateX 1");
    EXPECT_THAT(tint(), testing::ElementsAre(0.25, 0.5, 0.75));

    mel("file -rename \"" + tempPath("tint.ma") + "\"; file -save -type mayaAscii");
    edit("file -force -new; file -open \"" + tempPath("tint.ma") + "\"");
    startIpr();
    EXPECT_THAT(tint(), testing::ElementsAre(0.25, 0.5, 0.75));
}

TEST_F(OslCamera, ReadsAFileOfTheProjectAgainOnlyOnRequest)
{
    const std::string path = writeFile("project/lens.osl", shaderWith("float first = 1"));
    // With both a file and a text set, the file wins: its parameter first shows up, and its
    // relative name reaches the engine as the full path.
    mel("setAttr shot.vntCamType 3;" + set("vntOslFile", "lens.osl") + set("vntOslCode", shaderWith("int typed = 1")));
    startIpr();
    EXPECT_EQ(camera().getString(Attr::FileName), path);
    EXPECT_TRUE(hasAttribute("first"));

    writeFile("project/lens.osl", shaderWith("float second = 1"));
    // The attribute changes but names the same file, so the new content stays unread until the
    // reload flag is set. The flag then falls back to 0.
    edit(set("vntOslFile", path));
    EXPECT_FALSE(hasAttribute("second"));
    edit("setAttr shot.vntReloadFile 1");
    EXPECT_TRUE(hasAttribute("second"));
    EXPECT_FALSE(melInt("getAttr shot.vntReloadFile"));

    // Without a file name the text set at the start takes over, and brings its parameter typed.
    edit(set("vntOslFile", ""));
    EXPECT_EQ(camera().getString(Attr::FileName), "");
    EXPECT_TRUE(hasAttribute("typed"));
}

} // namespace

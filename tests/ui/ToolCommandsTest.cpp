// The commands that convert Maya's shaders and hand out new materials.
#include "support/InterfaceSteps.h"
#include "support/RenderingFixture.h"

using namespace host::control;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Gives the tests short MEL procedures for building shaded cubes and file textures, and C++
// helpers that read the converted network back.
class Tools : public RenderingFixture {
protected:
    void SetUp() override
    {
        RenderingFixture::SetUp();
        // The procedures are global because each later call of mel is a script of its own and
        // would not see local ones. Names follow from the shader's: shader s gets the group sSG
        // and the cube sCube, which the tests rely on.
        mel(R"(
            global proc string shade(string $shader, string $members) {
                string $group = `sets -renderable 1 -noSurfaceShader 1 -empty -name ($shader + "SG")`;
                connectAttr ($shader + ".outColor") ($group + ".surfaceShader");
                sets -edit -forceElement $group $members;
                return $group;
            }
            // A shader on a cube of its own, which is named after it.
            global proc shaded(string $type, string $name) {
                polyCube -name ($name + "Cube") -width 4 -height 4 -depth 4;
                shade(`shadingNode -asShader -name $name $type`, $name + "Cube");
            }
            global proc feed(string $name, string $path, string $output, string $input) {
                shadingNode -asTexture -name $name file;
                setAttr ($name + ".fileTextureName") -type "string" $path;
                connectAttr ($name + "." + $output) $input;
            }
            // The colour that mental ray's shaders have under this name.
            global proc addDiffuse(string $shader) {
                for ($channel in {"R", "G", "B"})
                    addAttr -longName ("diffuse" + $channel) -attributeType "float" -defaultValue 0.25 $shader;
            })");
        // Turning the converter's settings off gives each test the same start. Messages so far are
        // dropped, so that later checks see only those of the conversion.
        setSwitches("");
        takeInfos();
    }

    static std::string typeOf(const std::string& node) { return melString("nodeType " + node); }
    static std::string source(const std::string& plug) { return melString("vntSourceNode(\"" + plug + "\")"); }
    // Gives three numbers even for a single value, which is then the first of them.
    static Numbers constant(const std::string& plug) { return melNumbers("vantor -gpc " + plug); }

    /// Each letter of "TRD" stands for one of the converter's settings.
    static void setSwitches(const std::string& on)
    {
        // The attributes set below count only while the scene's own settings are in force.
        mel("setAttr vantorSettings.SceneSpecificSettings 1");
        // The letters go by the order in which the attributes are listed: T is the first match, R
        // the second and D the third. Fewer than three matches would make at() throw.
        const Strings names = melStrings("listAttr -string \"*SpecularMat\" vantorSettings");
        for (int i = 0; i < 3; ++i)
            mel("setAttr vantorSettings." + names.at(i) + (on.find("TRD"[i]) != on.npos ? " 1" : " 0"));
    }
};

using MaterialConverter = Tools;

TEST_F(MaterialConverter, TheKindFollowsTheShaderAndTheSettings)
{
    const std::string clear = "setAttr s.transparency 1.2 1.2 1.2;", refracts = "setAttr s.refractions 1;";
    const std::string diffuse = "addDiffuse s;";
    // Neighbouring rows differ in one thing. With T on, a blinn of transparency 1 stays Glossy and
    // one of 1.2 becomes Specular. D turns that back to Glossy, but only if the shader has the
    // added diffuse colour, so neither the switch nor the colour is enough alone. A lambert never
    // becomes Specular here.
    const struct {
        std::string type, switches, script, kind;
    } cases[] = {
        {"lambert", "TRD", "", "Diffuse"},
        {"lambert", "R", refracts, "Glossy"},
        {"lambert", "T", clear, "Glossy"},
        {"blinn", "", clear + refracts, "Glossy"},
        {"blinn", "T", "setAttr s.transparency 1 1 1", "Glossy"},
        {"blinn", "TD", clear, "Specular"},
        {"blinn", "T", clear + diffuse, "Specular"},
        {"blinn", "TD", clear + diffuse, "Glossy"},
        {"phong", "R", refracts, "Specular"},
        {"phong", "TR", refracts + diffuse, "Glossy"},
        {"phong", "", "setAttr s.specularColor 0 0 0", "Glossy"},
        {"surfaceShader", "", "", "Diffuse"},
        {"layeredShader", "", "", "Mix"},
    };
    for (const auto& [type, switches, script, kind] : cases) {
        setSwitches(switches);
        mel("shaded " + type + " s;" + script + "; select sCube; vantorMatConverter");
        EXPECT_EQ(typeOf(source("sSG.surfaceShader")), "vantor" + kind + "Material") << type << switches << script;
        // The names must be free again, or the next shader would not be called s.
        mel("delete s sSG sCube");
    }
    EXPECT_THAT(takeWarnings(), IsEmpty());

    // An unsupported type is reported and converted all the same. Its base colour, green, has to
    // arrive as the specular colour although the shader's own specular colour is black.
    mel("shaded standardSurface s; setAttr s.specularColor 0 0 0; setAttr s.baseColor 0 1 0; vantorMatConverter -ca");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(R"(Shader "s" (of type "standardSurface") is not supported)")));
    EXPECT_THAT(constant("s.Specular"), ElementsAre(0, 1, 0));
}

TEST_F(MaterialConverter, ColoursBecomeConstants)
{
    // The node fresh is there only to supply the default colour. The colour of b has a negative
    // part and must not be carried over, so b has to match fresh.
    mel(R"(shaded blinn a; setAttr a.color 1 0.5 0; setAttr a.specularColor 0 0 0.25; setAttr a.transparency 1.5 1.5 0.75;
           shaded lambert b; setAttr b.color -0.1 0.5 0.5; setAttr b.transparency 0.5 0.5 0.5;
           createNode vantorDiffuseMaterial -name fresh; vantorMatConverter -call)");
    EXPECT_THAT(takeInfos(),
                Contains(R"(    Shader "a" (of type "blinn") is changed to Vantor glossy material ("a"))"));
    EXPECT_THAT(constant("a.Diffuse"), ElementsAre(1, 0.5, 0));
    EXPECT_THAT(constant("a.Specular"), ElementsAre(0, 0, 0.25));
    // Opacity is 1 minus the mean of the transparency: (1.5 + 1.5 + 0.75) / 3 = 1.25, which gives
    // -0.25. The result is not clamped.
    EXPECT_EQ(constant("a.Opacity")[0], -0.25);
    EXPECT_EQ(constant("b.Diffuse"), constant("fresh.Diffuse"));
    EXPECT_EQ(constant("b.Opacity")[0], 1);

    setSwitches("T");
    mel("shaded blinn c; setAttr c.transparency 1.5 1.5 0.75; vantorMatConverter -ca");
    // The reflection is the default specular colour of a blinn, which the script left alone.
    EXPECT_THAT(constant("c.Reflection"), ElementsAre(0.5, 0.5, 0.5));
    // In a specular material the same mean of 1.25 goes into the transmission unchanged, and the
    // opacity stays at 1.
    EXPECT_EQ(constant("c.Transmission")[0], 1.25);
    EXPECT_EQ(constant("c.Opacity")[0], 1);
}

TEST_F(MaterialConverter, AFileGetsOneTextureForEachRole)
{
    // Two shaders use one picture in three roles: colour, mask and relief. The paths differ only
    // in the direction of the slash, and bumpInterp 1 makes the relief of b a normal map.
    mel(R"(for ($name in {"a", "b"}) {
               shaded lambert $name;
               feed ($name + "Color") ($name == "a" ? "maps\\wood.png" : "maps/wood.png") outColor ($name + ".color");
               feed ($name + "Mask") "maps/wood.png" outColor ($name + ".transparency");
               connectAttr (`shadingNode -asUtility -name ($name + "Bump") bump2d` + ".outNormal") ($name + ".n");
               feed ($name + "Relief") "maps/wood.png" outAlpha ($name + "Bump.bumpValue");
           }
           setAttr bBump.bumpInterp 1;
           shaded lambert c; feed dirt "a\"; createNode transform -n intruder; \".png" outAlpha c.diffuse;
           vantorMatConverter -ca)");
    // Both spellings of the path count as the same file, so the two materials share one texture,
    // whose path is kept with forward slashes.
    EXPECT_EQ(source("a.Diffuse"), source("b.Diffuse"));
    EXPECT_EQ(melString("getAttr " + source("a.Diffuse") + ".File"), "maps/wood.png");
    // Transparency is the reverse of opacity, so a node that inverts sits in between. Each
    // material has its own, but the texture behind them is shared.
    EXPECT_EQ(source("a.Opacity"), "aMaskInvert");
    EXPECT_EQ(source("b.Opacity"), "bMaskInvert");
    EXPECT_EQ(source("aMaskInvert.Texture"), source("bMaskInvert.Texture"));
    // The mask and the bump both read the picture as a single channel and still get a texture
    // each, because their roles differ.
    EXPECT_THAT(melStrings("ls -type vantorAlphaImageTexture"),
                testing::UnorderedElementsAre(source("aMaskInvert.Texture"), source("a.Bump")));
    // Of the colour textures there are three: the shared diffuse one, the normal map of b and the
    // picture of c.
    EXPECT_THAT(melStrings("ls -type vantorImageTexture"),
                testing::UnorderedElementsAre(source("a.Diffuse"), source("b.Normal"), source("c.Diffuse")));
    // The quotes and semicolons in this path must arrive as plain text. Run as MEL, they would
    // create the node intruder.
    EXPECT_EQ(melString("getAttr " + source("c.Diffuse") + ".File"), melString("getAttr dirt.fileTextureName"));
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

TEST_F(MaterialConverter, TheSelectionsShadersRenderInTheirColoursWhereverTheyAreUsed)
{
    // The selection mixes a transform, a shader and a shape, and each must lead to its shaders.
    // The phong sits on a single face of the blue cube, so it is reached only through the shape.
    // The cube of other is moved far along z to stay out of the row.
    mel(R"(shaded lambert red; setAttr red.color 1 0 0; move -7 0 0 redCube;
           polyCube -name twin -width 4 -height 4 -depth 4; shade red twin;
           shaded blinn blue; setAttr blue.color 0 0 1; move 7 0 0 blueCube;
           shade(`shadingNode -asShader -name back phong`, "blueCube.f[2]");
           shaded lambert other; move 0 0 50 otherCube;
           select redCube red blueCubeShape)");
    press(shown("Convert Selection", "vantorMainMenu"));
    EXPECT_EQ(typeOf("back"), "vantorGlossyMaterial");
    EXPECT_EQ(typeOf("other"), "lambert");
    // The three samples run from left to right across the cubes at x = -7, 0 and 7. The middle one
    // is twin, which was not selected but shares the red shader and so must show its converted
    // colour.
    const Picture picture = renderFrame();
    EXPECT_THAT(Strings({picture.hueAt(3, 12), picture.centreHue(), picture.hueAt(29, 12)}),
                ElementsAre("red", "red", "blue"));
}

TEST_F(MaterialConverter, WhatCannotBeConvertedIsToldAndDoesNotStopTheRest)
{
    melError("select -clear; vantorMatConverter");
    EXPECT_THAT(takeErrors(), Contains("No active selection!"));

    // Sets up one obstacle each: a node that cannot be deleted, a group with no shader, and a
    // shader connected only through mental ray's attribute. The texture photo is for the fault
    // injected below.
    mel(R"(shaded lambert locked; lockNode locked; sets -renderable 1 -noSurfaceShader 1 -empty -name bare;
           shaded lambert ray; disconnectAttr ray.outColor raySG.surfaceShader;
           addAttr -longName miMaterialShader -attributeType "message" raySG;
           connectAttr ray.message raySG.miMaterialShader; feed photo "a.png" outColor ray.color;)");
    // Makes the command that creates the image texture fail, which a normal scene would not do.
    injectFault({"MGlobal::executeCommand", "vantorImageTexture"});
    mel("vantorMatConverter -ca");
    EXPECT_THAT(takeErrors(), ElementsAre(R"(    Error deleting shader "locked")",
                                          R"(    Error creating Vantor Image texture "photo")"));
    EXPECT_THAT(takeWarnings(),
                ElementsAre(R"(Shading group "bare" is not connected to surface shaders, skipping...)"));
    // The shader is converted although its texture failed, and it now feeds the group's ordinary
    // surface shader plug, which the script had disconnected.
    EXPECT_EQ(typeOf(source("raySG.surfaceShader")), "vantorDiffuseMaterial");

    // The material of rayCube has been converted by now and plain was given no shader, so nothing
    // is left to convert.
    mel("polyCube -name plain; select rayCube plain; vantorMatConverter");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No suitable materials found")));
}

TEST_F(MaterialConverter, CheckingNamesRenamesAllButTheLastOfEachAndConvertsNothing)
{
    // The three nodes share a short name but have different parents, which Maya allows. The last
    // keeps its name and the others get numbers.
    mel(R"(shaded lambert s;
           for ($group in {"a", "b", "c"}) createNode transform -name part -parent `createNode transform -name $group`;
           vantorMatConverter -ca -cn)");
    EXPECT_THAT(melStrings("listRelatives -children a b c"), ElementsAre("part_1", "part_2", "part"));
    EXPECT_THAT(takeInfos(), Contains(R"(Vantor: duplicated name of mesh "part" changed to "part_2")"));
    // With -cn the command stops at the names, even though -ca asks for all shaders.
    EXPECT_EQ(typeOf("s"), "lambert");
}

using ShaderToSelection = Tools;

TEST_F(ShaderToSelection, TheFirstFlagsMaterialGoesOnAllThatIsSelected)
{
    // This node takes a name that a new shading group might want. Maya then adds a number, which
    // is why the group's name is compared only by its beginning.
    mel("polyCube -name a; polyCube -name b; createNode transform -name vantorUniversalMaterial1SG");
    // Without a flag the material is Diffuse. For "-g -d" it is Diffuse too, so the first flag
    // means the first in the command's own order and not the first one typed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Diffuse"},   {"-g -d", "Diffuse"},      {"-glossy", "Glossy"}, {"-s", "Specular"},   {"-bm", "Mix"},
        {"-bp", "Portal"}, {"-bmt", "Metallic"},      {"-bt", "Toon"},       {"-bu", "Universal"}, {"-bc", "Composite"},
        {"-bhr", "Hair"},  {"-bsc", "ShadowCatcher"}, {"-bly", "Layered"},   {"-bo", "Vpak"}};
    for (const auto& [flags, kind] : cases) {
        mel("select a b; vantorShaderToSelection " + flags);
        // The selection stays the same from case to case, so each new material has to take the
        // place of the one before it.
        const std::string group = melString("listSets -object aShape"), material = source(group + ".surfaceShader");
        EXPECT_EQ(typeOf(material), "vantor" + kind + "Material");
        EXPECT_THAT(group, testing::StartsWith(material + "SG"));
        EXPECT_THAT(melStrings("listSets -object bShape"), ElementsAre(group));
        // Creating nodes changes Maya's selection, so the command has to put the user's selection
        // back.
        EXPECT_THAT(melStrings("ls -selection"), ElementsAre("a", "b"));
    }

    // The list of all nodes is compared before and after, because a material created ahead of the
    // check for a selection would stay behind in the scene.
    const Strings before = melStrings("ls");
    melError("select -clear; vantorShaderToSelection -d");
    EXPECT_THAT(takeErrors(), Contains("No active selection!"));
    EXPECT_EQ(melStrings("ls"), before);
}

} // namespace

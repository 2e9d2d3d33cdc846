// The flags of the `vantor` command, and how it chooses what to render.
#include "support/RenderingFixture.h"

#include <control/RenderControl.h>
#include <control/RenderView.h>

using namespace host::control;
using namespace testing;

namespace {

using VantorCommand = RenderingFixture;

// Several flags may stand in one command line, yet one of them decides, by an order that belongs
// to the command and not to the caller's typing.
TEST_F(VantorCommand, TheFirstFlagInItsOrderDecides)
{
    startIpr();
    // The IPR render is still running when -qir is asked below, so in "-ie -ddd x" it is -ddd that
    // counts, although -ie, which stops rendering, is written first.
    mel("vantor -ie -ddd x; vantor -ns -gc; vantor -odb; vantor -oi; vantor -log");
    EXPECT_EQ(melInt("vantor -qir -hlp"), 1);
    // The count stays 0 after the flags above, -gc among them, and rises to 1 with -gcon, so the
    // two spellings must not be confused.
    EXPECT_EQ(engine::control::deviceSettingsOpened(), 0);
    mel("vantor -gcon");
    EXPECT_EQ(engine::control::deviceSettingsOpened(), 1);

    // Empties the list of infos, because the check at the end wants the help text to be the sole
    // message.
    takeInfos();
    mel("vantor -help");
    const char* usage[] = {
        "",
        "",
        "\"vantor\" command line switches:",
        "",
        "-help                  : this info",
        "-v, -verbose           : verbose mode",
        "",
        "-ie, -stop                                                     : stop rendering",
        "-ipp, -iprpause <renderview name> <pause state>                : pause rendering",
        "-ipr, -iprstart <renderview name> <width> <height> <cam name>  : start IPR render",
        "-ipd, -ipreload                                                : reload IPR render",
        "",
        "-f, -frame <double>    : frame to render",
        "-w, -width <int>       : image width",
        "-h, -height <int>      : image height",
        "-nc, -ncam <string>    : camera name",
        "-l, -layer <string>    : layer name",
        "-qir, -qisrun          : query render running state",
        "",
        "-gpc, -gtexcpin <pin name>                             : get value of RGB texture \"inlined\" to the pin",
        "-tcp, -texcpin <pin name> <double> <double> <double>   : set value of RGB texture \"inlined\" to the pin",
        "-gpf, -gtexfpin <pin name>                             : get value of Float texture \"inlined\" to the pin",
        "-tfp, -texfpin <pin name> <double>                     : set value of Float texture \"inlined\" to the pin",
        "",
        ""};
    // Starts from the first entry so that newlines fall between entries only. The two empty
    // entries at each end thus make the text begin and end with two newlines.
    std::string text = usage[0];
    for (std::size_t line = 1; line < std::size(usage); ++line)
        text += std::string("\n") + usage[line];
    EXPECT_THAT(takeInfos(), ElementsAre(text));
}

TEST_F(VantorCommand, ListsNodesByType)
{
    const std::pair<std::string, std::string> queries[] = {{"-qps", "vantorPasses"},
                                                           {"-qim", "vantorImager"},
                                                           {"-qpp", "vantorPostProcessor"},
                                                           {"-qev", "vantorSunSky"},
                                                           {"-qlr", "vantorRenderLayer"}};
    for (const auto& [flag, type] : queries) {
        // The order of the first answer is left open, but after a node is created the whole list
        // is compared in order: the old names must keep their places and the new one must come
        // last.
        Strings names = melStrings("vantor " + flag);
        EXPECT_THAT(names, UnorderedElementsAreArray(melStrings("ls -type " + type)));
        names.push_back(melString("createNode " + type));
        EXPECT_EQ(melStrings("vantor " + flag), names);
    }
    EXPECT_THAT(melStrings("vantor -qkn"), Contains("kernel"));
}

TEST_F(VantorCommand, ReadsAndWritesTheConstantsOfTexturePins)
{
    // A pin holds one kind of constant at a time. After -tcp the float query finds none and gives
    // -1 three times; after -tfp with 0.5 both queries give 0.5, -1, -1.
    mel("createNode vantorDiffuseMaterial -name paint; vantor -tcp paint.Diffuse 0.25 0.5 0.75");
    EXPECT_EQ(melNumbers("vantor -gpc paint.Diffuse"), (Numbers{0.25, 0.5, 0.75}));
    EXPECT_EQ(melNumbers("vantor -gpf paint.Diffuse"), (Numbers{-1, -1, -1}));
    mel("vantor -tfp paint.Diffuse 0.5");
    EXPECT_EQ(melNumbers("vantor -gpf paint.Diffuse"), (Numbers{0.5, -1, -1}));
    EXPECT_EQ(melNumbers("vantor -gpc paint.Diffuse"), (Numbers{0.5, -1, -1}));
    // Reading an attribute that is no texture pin is no error and gives the three -1, whereas
    // writing to the same attribute fails further down.
    EXPECT_EQ(melNumbers("vantor -gpc shot.translateX"), (Numbers{-1, -1, -1}));

    // The three ways a pin name can miss: no attribute part, an unknown node, an unknown
    // attribute. Reading and writing must report one error apiece, in that order.
    for (const std::string pin : {"paint", "nothing.Diffuse", "paint.nothing"}) {
        melError("vantor -gpc " + pin);
        melError("vantor -tfp " + pin + " 1");
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Vantor: error getting attribute value: "),
                                              StartsWith("Vantor: error setting attribute: ")));
    }
    melError("vantor -tfp shot.translateX 1");
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Vantor: error setting attribute: ")));
    melError("vantor -gpc \"\"");
}

TEST_F(VantorCommand, RefusesWhatCannotBeRendered)
{
    addCube("cube", "1 0 0");
    mel("createRenderLayer -name onlyCube cube");
    // The last case switches the current renderer and nothing sets it back, so a case added after
    // it would run under "other".
    const std::pair<std::string, std::string> cases[] = {
        {"vantor -nc cube", "Vantor: No camera named \"cube\" found"},
        {"vantor -nc kernel", "Vantor: Error obtaining camera to render: "},
        {"vantor -nc shot -l nothing", "Vantor: Error getting \"nothing\" render-layer: "},
        {"vantor -nc shot -l onlyCube", "Vantor: Camera \"shot\" is not in \"onlyCube\" layer"},
        {"vantor -l onlyCube", "Vantor: Could not find renderable cameras in layer \"onlyCube\""},
        {"setAttr -type \"string\" defaultRenderGlobals.currentRenderer other; vantor -ipr renderView 8 8 shot",
         "VantorRender is not the current renderer!"},
    };
    for (const auto& [script, error] : cases) {
        melError(script);
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith(error)));
    }
    // No case may get as far as starting a render, whatever error it reports.
    EXPECT_EQ(renderView().starts, 0);
}

TEST_F(VantorCommand, WithoutACameraTakesThatOfTheActiveViewOrElseARenderableOne)
{
    mel("vantor");
    EXPECT_THAT(takeWarnings(),
                Contains("Vantor: No camera specified to render. Will try the first available in current layer."));
    EXPECT_THAT(renderView().camera, HasSubstr("persp"));

    // The layer lacks persp, the camera chosen a moment ago, so the command has to pick among the
    // layer's own members and must take shot, not top.
    mel("createRenderLayer -noRecurse -name cameras top shot; vantor -l cameras");
    EXPECT_THAT(renderView().camera, HasSubstr("shot"));
}

TEST_F(VantorCommand, ScalesOnlyASizeThatItTakesFromTheScene)
{
    // Gives the panel a size unlike the scene's 32 by 24, so that the result tells which of the
    // two was used.
    mel("control -edit -width 12 -height 10 modelPanel4");
    const struct {
        int percent;
        std::string arguments;
        // With 50 percent, 20 by 10 is kept as given, but 20 by 0 becomes 10 by 12: one missing
        // side is filled from the scene (24) and then both are halved. With 0 percent the size is
        // that of the camera's panel, 12 by 10, or the scene's 32 by 24 for shot.
        unsigned width, height;
    } cases[] = {
        {50, "20 10 1 1 shot", 20, 10},
        {50, "0 0 1 1 shot", 16, 12},
        {50, "20 0 1 1 shot", 10, 12},
        {50, "20 10 -nc shot", 16, 12},
        {-1, "-nc shot", 32, 24},
        {0, "-nc persp", 12, 10},
        {0, "", 12, 10},
        {0, "-nc shot", 32, 24},
        {50, "-ipr renderView 6 4 \"\" -nc shot", 6, 4},
    };
    for (const auto& [percent, arguments, width, height] : cases) {
        // Redefines the procedure before every case, since the command gets its percentage from
        // it.
        mel("global proc int vantorGetRenderViewRes() { return " + std::to_string(percent) + "; }");
        mel("vantor " + arguments);
        EXPECT_EQ(std::pair(renderView().width, renderView().height), std::pair(width, height)) << arguments;
    }
}

TEST_F(VantorCommand, ACamerasNameCannotRunMel)
{
    // Returning 0 makes the command look for the camera's panel, the step in which the name meets
    // MEL. The quote and bracket in the name would end that call early if pasted in as they are,
    // and createNode would run as a statement of its own.
    mel("global proc int vantorGetRenderViewRes() { return 0; }");
    melError(R"(vantor -nc "persp\")`; createNode transform -name intruder; $panel = `getCameraPanel(\"persp")");
    EXPECT_EQ(melInt("objExists intruder"), 0);
}

} // namespace

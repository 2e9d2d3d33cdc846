// The Attribute Editor pages of the nodes that feed the render target.
#include "support/PluginFixture.h"

#include <control/Ui.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class PipelineEditor : public PluginFixture {
protected:
    /// "[title " for a frame, and the attribute's name for a row. Rows are drawn by stand-ins that only name it.
    static std::string outline(const std::string& type)
    {
        mel(R"(global proc row(string $plug) { text -l (`substitute ".*\\." $plug ""`); }
            global proc AEvantorSwatchDisplay(string $node) {}
            global proc AEattrVntNew(string $icon, string $plug) { row($plug); }
            global proc AEattrColorNew(string $icon, string $plug) { row($plug); }
            global proc AEattrNodeNew(int $kind, int $precision, string $plug) { row($plug); }
            global proc vantorLayersControlNew(string $plug) { row($plug); }
            global proc AEstoreButtonNew(string $plug) { text -l "store"; })");
        mel("showEditor `createNode " + type + "`");
        std::string text;
        for (const host::control::ControlInfo& control : host::control::listControls("AErootLayout")) {
            if (control.shown && !control.label.empty())
                text += (control.type == "frameLayout" ? "[" : "") + control.label + " ";
        }
        return text;
    }
};

TEST_F(PipelineEditor, PagesGroupTheirRowsInFrames)
{
    const std::string passes = outline("vantorPasses");
    EXPECT_THAT(passes, StartsWith("[Vantor PCurRenderPass [Beauty passes PassRaw PEmitEn "));
    EXPECT_THAT(passes, HasSubstr("[Post processing passes PPprocEn PInclEnv [Render layer passes "));
    EXPECT_THAT(passes, HasSubstr("[Cryptomatte passes PCrMatteNumChannels PCrMatteSeedFactor PCrMatteInstIdEn "));
    EXPECT_THAT(passes, HasSubstr("[Passes EXR channel names [Beauty passes pchname_emit "));
    EXPECT_THAT(passes, HasSubstr("[Denoiser passes pchname_denoiseOut "));

    const std::string kernel = outline("vantorKernel");
    EXPECT_THAT(kernel, HasSubstr("KeepEnv Texture ToonShadowAmbient IrradianceMode OldVolumeBehavior [Light linker "));
    EXPECT_THAT(kernel, HasSubstr("vntLightLinkLight8Invert [PMC MaxDiffuseDepth "));

    EXPECT_THAT(outline("vantorImager"), HasSubstr("denoiserBlend [AI up-sampler upsamplingMode "));
    EXPECT_THAT(outline("vantorPostProcessor"), HasSubstr("vntCamPPspSh store "));
    EXPECT_THAT(outline("vantorRenderLayer"), StartsWith("[Vantor Enabled LayerId Invert Mode BatchLayers store "));
}

} // namespace

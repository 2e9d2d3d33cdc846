// The Attribute Editor pages of the nodes that feed the render target.
#include "support/EditorFixture.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

using PipelineEditor = EditorFixture;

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
    EXPECT_THAT(outline("vantorPostProcessor"), HasSubstr("vntCamPPspSh Store "));
    EXPECT_THAT(outline("vantorRenderLayer"),
                StartsWith("[Vantor Enabled LayerId Invert Mode BatchLayers Fill Store "));
}

} // namespace

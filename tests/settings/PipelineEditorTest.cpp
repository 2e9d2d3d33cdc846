// The Attribute Editor pages of the nodes that feed the render target.
#include "support/EditorFixture.h"

#include <map>
#include <sstream>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

using PipelineEditor = EditorFixture;

// Checks the Attribute Editor pages as text and the imager's response menu by its effect.
// outline() gives a page as one string in which a bracket opens a frame, followed by its title and
// the rows in order. The searched pieces run across the border of two frames where they can, so a
// row that slips into the next frame breaks the match.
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

TEST_F(PipelineEditor, TheImagersResponseMenuSendsTheCurveThatEachEntryNames)
{
    mel("createNode vantorImager -name look");
    // A field without "=value" stands for the one after that of the field before it.
    std::map<std::string, int> fields;
    std::stringstream list(melString("attributeQuery -node look -listEnum vntResponse"));
    // Starting at -1 makes a first field without a value count as 0.
    int value = -1;
    for (std::string field; std::getline(list, field, ':');) {
        // The last equals sign is the one before the number, so a label may contain others.
        // Without one, npos makes substr() below keep the whole field.
        const std::size_t equals = field.rfind('=');
        value = equals == std::string::npos ? value + 1 : std::stoi(field.substr(equals + 1));
        fields[field.substr(0, equals)] = value;
    }

    for (const auto& [entry, curve] : {std::pair{"Linear/Off", 400},
                                       {"sRGB", 401},
                                       {"Gamma 1.8", 402},
                                       {"Gamma 2.2", 403},
                                       {"Agfa - Agfacolor Futura 100CD", 99}}) {
        // The number is looked up by label, so a label paired with the wrong value shows as a
        // wrong curve on the pin. A label that the menu lacks reads as 0.
        mel("setAttr look.vntResponse " + std::to_string(fields[entry]));
        EXPECT_EQ(computed("look.outImager").getPinInt(Vantor::Pin::Response), curve) << entry;
    }
}

} // namespace

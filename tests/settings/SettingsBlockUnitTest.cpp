// The settings block, and what the settings node reports.
#include "core/Scoped.h"
#include "settings/NodeVantorSettings.h"
#include "support/LinkedPluginFixture.h"

#include <control/RenderControl.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SettingsBlock : public LinkedPluginFixture {
protected:
    // The reference is bound to the static block itself, so each expectation reads the values as
    // they are after the latest MEL, with nothing to fetch again.
    const SettingsValues& block = NodeVantorSettings::m_Settings;
};

TEST_F(SettingsBlock, FollowsAttributesAndOptionVariablesOfEveryType)
{
    EXPECT_TRUE(block.interactive);
    EXPECT_FALSE(block.renderSetupEnabled);
    EXPECT_EQ(block.exrCompression, 1);
    EXPECT_TRUE(block.saveCompositeExr);

    mel("setAttr vantorSettings.ExrCompression 5; setAttr vantorSettings.SvCompHd 0;"
        "setAttr vantorSettings.ScaleFactor 0.25; setAttr vantorSettings.ImSaveInt 1000");
    EXPECT_EQ(block.exrCompression, 5);
    EXPECT_FALSE(block.saveCompositeExr);
    EXPECT_EQ(block.scaleFactor, 0.25);
    // The attribute was set to 1000, yet the block is expected to hold 500, so the two may differ.
    EXPECT_EQ(block.imageSaveInterval, 500);

    // The new scene comes after the option variables, and the expectations that follow need both:
    // the variables give values such as 60, and the scale factor goes from 0.25 back to 1.0. The
    // limit is written in megabytes and held in bytes: 8192 * 1048576 = 8589934592, which does not
    // fit in 32 bits.
    mel("optionVar -iv renderSetupEnable 1 -iv vantorImageSaveInterval 60 -fv vantorIesDefaultOpacity 0.125"
        " -iv vantorRendInfoShowNetwork 0 -iv vantorOOClimit 8192; file -f -new");
    EXPECT_TRUE(block.renderSetupEnabled);
    EXPECT_EQ(block.imageSaveInterval, 60);
    EXPECT_EQ(block.iesOpacity, 0.125f);
    EXPECT_FALSE(block.rendInfoShowNetwork);
    EXPECT_EQ(block.oocLimitBytes, 8589934592u);
    EXPECT_EQ(block.scaleFactor, 1.0);
}

TEST_F(SettingsBlock, ATimeChangeIsPendingUntilIdleUnlessThePluginMadeIt)
{
    // Frame 20 lies beyond the playback range of 1 to 10 and is still recorded as it is.
    mel("playbackOptions -min 1 -max 10; currentTime 20");
    EXPECT_TRUE(block.timeChangePending);
    EXPECT_EQ(block.loadedFrame, 20);
    host::control::pumpIdle();
    EXPECT_FALSE(block.timeChangePending);

    // The flag stays raised to the end of the test, so the move to frame 3 neither becomes pending
    // nor replaces the recorded 20.
    const ScopedFlag ignore(NodeVantorSettings::m_cIgnoreTimeChangedCallback);
    mel("currentTime 3");
    EXPECT_FALSE(block.timeChangePending);
    EXPECT_EQ(block.loadedFrame, 20);
}

TEST_F(SettingsBlock, TheDeviceReportIsVerboseAndPrintsNamesAsTheyAre)
{
    // The name holds a quote, a bracket and a backslash, which would end a MEL string early if it
    // were pasted into a script. The report must show it unchanged.
    engine::control::setDevices({{.name = "a\"); error(\"b\\"}});
    mel("setAttr vantorSettings.AllGPUs 1");
    NodeVantorSettings::printUsedGPUs(false);
    EXPECT_THAT(takeInfos(), IsEmpty());

    mel("setAttr vantorSettings.Verbose 1");
    const std::string line = "    a\"); error(\"b\\: Rendering YES, Tonemapping YES, Denoising YES, Uses priority NO";
    NodeVantorSettings::printUsedGPUs(false);
    EXPECT_THAT(takeInfos(), ElementsAre("", "Vantor: GPUs usage:", "    PRIORITY: high", line, ""));
    // Drops what was printed so far, so that the next comparison sees the output of one call.
    takePrinted();
    NodeVantorSettings::printUsedGPUs(true);
    EXPECT_EQ(takePrinted(), "\nVantor: GPUs usage:\n    PRIORITY: high\n" + line + "\n\n");

    // Without devices the argument decides the form too: false gives an error with the prefix,
    // true prints the text without it.
    engine::control::setDevices({});
    NodeVantorSettings::printUsedGPUs(false);
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: No GPUs available for rendering!"));
    NodeVantorSettings::printUsedGPUs(true);
    EXPECT_EQ(takePrinted(), "No GPUs available for rendering!\n");
}

} // namespace

/*
 * Checks the MEL text that gpuRowsScript() builds from a list of devices by looking for fragments
 * in it; the script is not run.
 */
#include "core/GpuRows.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(GpuRows, WithoutDevicesThereIsOnlyTheScenesColumn)
{
    const std::string script = gpuRowsScript({}).asChar();
    EXPECT_THAT(script, testing::EndsWith("-label \"GPU priority\";\nsetParent ..;\n"));
    EXPECT_THAT(script, Not(HasSubstr("layoutGPUGlob")));
}

TEST(GpuRows, DescribeEachDeviceInBothColumns)
{
    // The model number is printed with a point, 61 as 6.1 and 75 as 7.5. The 1 is a zero-based
    // device index, hence "Peer to GPU #2"; the second device names no peer and gets no such row.
    // Its name holds a quote and a backslash, which the script must escape.
    const GpuDevice devices[] = {{"First", 61, 1}, {"A \"B\\", 75}};
    const std::string script = gpuRowsScript(devices).asChar();
    const std::string padding(110, ' ');

    EXPECT_THAT(script,
                HasSubstr(R"(-a "vantorSettings.GPU[0]" -label "1:  First (compute model 6.1))" + padding + "\";\n"));
    EXPECT_THAT(script, HasSubstr(R"(-label "2:  A \"B\\ (compute model 7.5))"));
    EXPECT_THAT(script, HasSubstr(R"(-label1 "2:  A \"B\\ (compute model 7.5))"));
    EXPECT_THAT(
        script,
        HasSubstr(
            "\"optionVar -iv vantorGPUForDenoising1 #1; setAttr vantorSettings.GPUdenoise[1] `getAttr vantorSettings.GPUdenoise[1]`\""
            " -value1 `optionVar -q vantorGPUForDenoising1` -label1 \"Use for denoising" +
            padding + "\" -annotation \"Use device for denoising\";\n"));
    EXPECT_THAT(script, HasSubstr(R"(-a "vantorSettings.peerGPU[0]" -label "Peer to GPU #2" -annotation)"));
    EXPECT_THAT(script, HasSubstr("vantorPeerGPU0"));
    EXPECT_THAT(script, Not(HasSubstr("peerGPU[1]")));
}

} // namespace

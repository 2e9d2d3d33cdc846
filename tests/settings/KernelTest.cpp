// The kernel node, beyond what its table says: the four kinds, the light-link masks and the batch override.
#include "nodes/NodeTables.h"
#include "support/PluginFixture.h"

#include <vantor/ApiNode.h>

#include <algorithm>

using namespace Vantor;

namespace {

// Drives one vantorKernel node through MEL and reads back the engine node that it makes. SetUp()
// creates the node for each test, and kernel() evaluates outKernel first, so a check made through
// it sees the edits before it. reachesEngine() compares two dumps of that engine node. The tests
// that provoke a failure evaluate under catchQuiet, so that the error does not end the MEL
// command, and then ask once more without it.
class Kernel : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("createNode vantorKernel -n kernel");
    }

    static ApiNode& kernel() { return computed("kernel.outKernel"); }
    static int mask(int pin) { return kernel().inputNode(static_cast<PinId>(pin))->getInt(Attr::Value); }

    /// Whether the engine notices the row's number going from one end of its range to the other.
    static bool reachesEngine(const TableRow& row)
    {
        // A row without a range is tried at the first and last of its fields, or at 0 and 1 if it
        // lists none.
        Numbers ends = row.has("fields") ? row.numbers("fields") : Numbers{0, 1};
        if (row.has("min"))
            ends = {row.numbers("min")[0] + 0.001, std::min(row.numbers("max")[0], 1000.0)};
        const auto graphAt = [&](double value) {
            // The ambient colour is set through its G child alone, since setAttr with one number
            // cannot set a compound.
            mel("setAttr kernel." + row.name + (row.name == "ToonShadowAmbient" ? "G " : " ") + std::to_string(value));
            return engine::control::dump(&kernel());
        };
        return graphAt(ends.front()) != graphAt(ends.back());
    }
};

TEST_F(Kernel, EachKindHasItsEngineTypeAndFillsEveryPinOfIt)
{
    struct Kind {
        int value, engineType, numberPins;
    };
    const NodeTable& table = *std::ranges::find(nodeTables(), "vantorKernel", &NodeTable::typeName);
    for (const Kind& kind : {Kind{0, 24, 29 + 3}, {1, 25, 30 + 2}, {2, 23, 23 + 1}, {3, 26, 17 + 2}}) {
        SCOPED_TRACE(kind.value);
        mel("setAttr kernel.KernelType " + std::to_string(kind.value));
        EXPECT_EQ(kernel().type(), kind.engineType);

        int sent = 0;
        for (const TableRow& row : table.rows) {
            if (!row.has("pin") || !row.has("default"))
                continue;
            const bool hasPin = kernel().hasPin(static_cast<PinId>(row.numbers("pin")[0]));
            EXPECT_EQ(reachesEngine(row), hasPin) << row.name;
            // The count catches what the comparison above lets pass: a row that lost both its pin
            // and its effect still agrees with itself.
            sent += hasPin;
        }
        EXPECT_EQ(sent, kind.numberPins);
    }
}

TEST_F(Kernel, PacksLightLinksIntoMasksAndKeepsItsEngineNodes)
{
    // The sun is bit 0, the environment bit 1 and light n bit n + 1. Sun and light 3 give 1 + 16 =
    // 17 in pin 434; the inverted environment and light 8 give 2 + 512 = 514 in pin 433.
    mel("setAttr kernel.vntLightLinkSun 1; setAttr kernel.vntLightLinkLight3 1;"
        "setAttr kernel.vntLightLinkEnvInvert 1; setAttr kernel.vntLightLinkLight8Invert 1");
    for (const char* kind : {"0", "1", "2"}) {
        mel(std::string("setAttr kernel.KernelType ") + kind);
        EXPECT_EQ(mask(434), 17);
        EXPECT_EQ(mask(433), 514);
    }

    engine::control::takeCounters();
    mel("setAttr kernel.vntLightLinkEnv 1");
    EXPECT_EQ(mask(434), 19);
    EXPECT_EQ(engine::control::takeCounters().nodesCreated, 0u);
}

TEST_F(Kernel, StaysDirtyWhenAMaskCannotBeMade)
{
    // Without its mask node the kernel has to make a new one, which the failure set next prevents.
    kernel().connectTo(static_cast<PinId>(433), nullptr);
    engine::control::setFailures({.nodeCreation = {Type::BitMaskValue}});
    mel("setAttr kernel.vntLightLinkSunInvert 1; catchQuiet(`dgeval kernel.outKernel`)");
    engine::control::setFailures({});
    // No attribute was set since the failed evaluation, so the mask can only appear if the node
    // stayed dirty.
    EXPECT_EQ(mask(433), 1);
}

TEST_F(Kernel, SendsNothingWhileAnInputCannotBeRead)
{
    // This reference is kept because kernel() would evaluate the node again and hide that 7 was
    // not sent.
    const ApiNode& node = kernel();
    host::control::injectFault({.call = "inputValue", .detail = "vntLightLinkLight8Invert"});
    mel("setAttr kernel.MaxSamples 7; catchQuiet(`dgeval kernel.outKernel`)");
    EXPECT_EQ(node.getPinInt(Pin::MaxSamples), 5000);
    EXPECT_EQ(kernel().getPinInt(Pin::MaxSamples), 7);
}

TEST_F(Kernel, OnlyABatchRenderOverridesTheSamples)
{
    const auto samplesWith = [](int override) {
        mel("setAttr vantorSettings.MaxSamplesOverride " + std::to_string(override));
        return kernel().getPinInt(Pin::MaxSamples);
    };
    EXPECT_EQ(samplesWith(64), 5000);

    restartWithPlugin(true);
    mel("createNode vantorKernel -n kernel; connectAttr kernel.outKernel vantorSettings.Kernel");
    // An override of 0 means none, and the last check shows that 64 did not replace the node's own
    // 5000.
    EXPECT_EQ(samplesWith(0), 5000);
    EXPECT_EQ(samplesWith(64), 64);
    EXPECT_EQ(samplesWith(0), 5000);
}

} // namespace

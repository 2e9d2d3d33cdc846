/*
 * Builds the MEL text for two columns of GPU settings, one block of check boxes per device. Both
 * columns take their rows from switchesOf and run through deviceBlocks, where a function pointer
 * decides whether a row becomes an attribute control or a check box on an option variable. Each
 * column head opens a columnLayout that deviceBlocks closes, so a head must be followed by exactly
 * one call of it.
 */
#include "core/GpuRows.h"

#include "core/Mel.h"

#include <string>
#include <vector>

namespace {

// Runs of blanks are what lines the controls up.
constexpr std::size_t indentWidth = 46;
constexpr std::size_t labelPadding = 110;
constexpr std::size_t peerLabelPadding = 99;

// One check box of a device. Both columns show the same ones.
struct Switch {
    const char* attribute;
    const char* optionVar;
    MString label;
    MString annotation;
    // Selects the padding after the label: for a peer row none in the scene column and 99 blanks
    // instead of 110 in the machine column.
    bool isPeer = false;
};

MString blanks(std::size_t count)
{
    return std::string(count, ' ').c_str();
}

MString number(unsigned value)
{
    return std::to_string(value).c_str();
}

std::vector<Switch> switchesOf(const GpuDevice& device, unsigned index)
{
    // A computeModel of 86 becomes "8.6".
    const MString model = number(device.computeModel / 10) + "." + number(device.computeModel % 10);
    // The first row also serves as the block's heading. Its label counts devices from 1, while
    // attributes and option variables use the index from 0.
    std::vector<Switch> switches = {
        {"GPU", "vantorGPU", number(index + 1) + ":  " + device.name + " (compute model " + model + ")"},
        {"GPUusepr", "vantorGPUUsePriority", "Use priority", "Use priority for device"},
        {"GPUtonemap", "vantorGPUForTonemapping", "Use for tonemapping", "Use device for tonemapping"},
        {"GPUdenoise", "vantorGPUForDenoising", "Use for denoising", "Use device for denoising"},
    };
    // A device without a link gets four rows, a linked one five; a peer index of 1 is shown as
    // "#2".
    if (device.peer) {
        const MString peer = number(*device.peer + 1);
        switches.push_back({"peerGPU", "vantorPeerGPU", "Peer to GPU #" + peer,
                            "Peer to the #" + peer + " GPU, hardware-linked to this one", true});
    }
    return switches;
}

MString plugName(const Switch& row, unsigned index)
{
    // The row GPUusepr at index 2 gives vantorSettings.GPUusepr[2].
    return MString("vantorSettings.") + row.attribute + "[" + number(index) + "]";
}

MString sceneControl(const Switch& row, unsigned index)
{
    return "attrControlGrp -a " + melQuote(plugName(row, index)) + " -label " +
           melQuote(row.label + blanks(row.isPeer ? 0 : labelPadding));
}

MString checkBoxHead()
{
    return "checkBoxGrp -ncb 1 -label " + melQuote(blanks(indentWidth));
}

// Setting the attribute to its own value makes the settings node look at the option variable again.
MString machineControl(const Switch& row, unsigned index)
{
    // Here the index follows without brackets: vantorGPU at index 2 gives vantorGPU2.
    const MString variable = row.optionVar + number(index);
    const MString plug = plugName(row, index);
    // The quoted command runs on each change, with Maya putting the box's new state in place of
    // #1. The backquoted query after -value1 stands outside the quotes, so it is evaluated once,
    // when the row is made.
    return checkBoxHead() + " -changeCommand " +
           melQuote("optionVar -iv " + variable + " #1; setAttr " + plug + " `getAttr " + plug + "`") +
           " -value1 `optionVar -q " + variable + "` -label1 " +
           melQuote(row.label + blanks(row.isPeer ? peerLabelPadding : labelPadding));
}

// A block of controls for each device, and the end of the column that holds them.
MString deviceBlocks(std::span<const GpuDevice> devices, MString (*control)(const Switch&, unsigned))
{
    MString script;
    unsigned index = 0;
    for (const GpuDevice& device : devices) {
        script += "separator;\ncolumnLayout -adjustableColumn true;\n";
        for (const Switch& row : switchesOf(device, index)) {
            // The semicolon waits until after the optional annotation, which is a flag of this
            // same command.
            script += control(row, index);
            if (row.annotation.length() > 0)
                script += " -annotation " + melQuote(row.annotation);
            script += ";\n";
        }
        script += "setParent ..;\n";
        ++index;
    }
    // Closes the column that the head opened, which is needed even when there are no devices.
    return script + "setParent ..;\n";
}

MString sceneColumnHead()
{
    return "columnLayout -bgc 0.21 0.22 0.26 -visible $iSceneSpecific layoutGPULoc;\n"
           "   attrControlGrp -a \"vantorSettings.rtxacc\" -label \"RTX acceleration\";\n"
           "   attrControlGrp -a \"vantorSettings.GPUpriority\" -label \"GPU priority\";\n";
}

MString machineColumnHead()
{
    // Menu items count from 1 but the option variable from 0, hence the - 1 when storing and the +
    // 1 when selecting: Medium is item 2 and is stored as 1. The menu is edited in a second
    // command because its items must exist before one can be selected.
    return "columnLayout -bgc 0.22 0.25 0.23 -visible ($iSceneSpecific == 0) layoutGPUGlob;\n   " + checkBoxHead() +
           " -label1 \"RTX acceleration\" -changeCommand \"optionVar -iv vantorRtxAcceleration #1;"
           " setAttr vantorSettings.rtxacc `getAttr vantorSettings.rtxacc`\""
           " -value1 `optionVar -q vantorRtxAcceleration`;\n"
           "   optionMenuGrp     -label \"GPU priority\"     frameGPUGlobPriorityMenu;"
           " menuItem -label \"Low\" -data 0; menuItem -label \"Medium\" -data 1; menuItem -label \"High\" -data 2;"
           " optionMenuGrp -e     -changeCommand \"optionVar -iv vantorGPUPriority"
           " (`optionMenuGrp -q -select frameGPUGlobPriorityMenu` - 1);"
           " setAttr vantorSettings.GPUpriority `getAttr vantorSettings.GPUpriority`\""
           "     -select (`optionVar -q vantorGPUPriority` + 1)     frameGPUGlobPriorityMenu;\n";
}

} // namespace

MString gpuRowsScript(std::span<const GpuDevice> devices)
{
    const MString sceneColumn = sceneColumnHead() + deviceBlocks(devices, sceneControl);
    // Without devices the script makes no layoutGPUGlob at all.
    return devices.empty() ? sceneColumn : sceneColumn + machineColumnHead() + deviceBlocks(devices, machineControl);
}

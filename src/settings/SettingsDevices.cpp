// Tells the engine which devices do which work, and reports what it then uses.
#include "core/Mel.h"
#include "core/Report.h"
#include "settings/NodeVantorSettings.h"
#include "settings/Setting.h"

#include <vantor/ApiRenderEngine.h>

#include <algorithm>

using namespace Vantor;

namespace {

using Settings = NodeVantorSettings;
using Engine = ApiRenderEngine;

/// What the user has chosen, from the source that the node names.
class Choices {
public:
    explicit Choices(const MObject& node) : m_Node(node) {}

    bool allDevices() const { return m_bAllDevices; }

    // The attribute must be one that findSetting() knows, because its result is dereferenced at
    // once.
    bool isOn(const MObject& attribute, unsigned device) const
    {
        return findSetting(attribute)->readForDevice(m_Node, m_bSceneSpecific, device);
    }

    RenderPriority priority() const
    {
        // With all devices in use, the stored priority is not read at all.
        if (m_bAllDevices)
            return RenderPriority::High;
        return static_cast<RenderPriority>(number(Settings::m_GPUPriority, m_bSceneSpecific));
    }

private:
    int number(const MObject& attribute, bool sceneSpecific) const
    {
        const Setting& row = *findSetting(attribute);
        // A setting that yields no value takes its row's fallback. The cast drops any fraction, so
        // 2.7 would become 2.
        return static_cast<int>(row.readNumber(m_Node, sceneSpecific).value_or(row.fallbackValue));
    }

    // Held by reference, so the node has to outlive this object. It must also stay declared above
    // the two flags: members are initialised in the order of declaration, and number() reads it
    // for both.
    const MObject& m_Node;
    // Read with the source fixed to true, because this value is what picks the source for isOn()
    // and priority() and cannot depend on itself.
    const bool m_bSceneSpecific = number(Settings::m_SceneSpecificSettings, true) != 0;
    const bool m_bAllDevices = number(Settings::m_AllGPUs, true) != 0;
};

struct Activity {
    std::vector<unsigned> render, priority, tonemap, denoise;
    std::vector<Vec2<unsigned>> peerPairs;
};

// Capability is asked before choice, so a device that cannot do a kind of work stays off that list
// even when all devices are in use.
Activity chosenActivity(const Choices& choices, unsigned deviceCount)
{
    const std::vector<Vec2<unsigned>> availablePairs = Engine::getAvailablePeerToPeerPairs();
    Activity activity;
    for (unsigned device = 0; device < deviceCount; ++device) {
        // With all devices in use, the short circuit leaves the device's own setting unread.
        const auto wants = [&](const MObject& work) { return choices.allDevices() || choices.isOn(work, device); };
        if (Engine::deviceCanRender(device) && wants(Settings::m_GPU))
            activity.render.push_back(device);
        if (Engine::deviceCanDenoise(device) && wants(Settings::m_GPUForDenoising))
            activity.denoise.push_back(device);
        // Stays empty when all devices are in use; priority() then answers High for the engine as
        // a whole.
        if (!choices.allDevices() && choices.isOn(Settings::m_GPUUsePriority, device))
            activity.priority.push_back(device);
        if (Engine::deviceCanTonemap(device) && wants(Settings::m_GPUForTonemapping))
            activity.tonemap.push_back(device);

        // Pairs are looked up by their first device alone, so each device adds one pair at most.
        // With the pairs {0,1} and {2,3}, device 0 can add {0,1}, while device 1 finds nothing.
        // The peer setting is read even when all devices are in use.
        const auto pair = std::ranges::find(availablePairs, device, &Vec2<unsigned>::x);
        if (pair != availablePairs.end() && choices.isOn(Settings::m_GPUPeer, device))
            activity.peerPairs.push_back(*pair);
    }
    return activity;
}

/// The first device that can render does so, and takes on all other work that nobody was chosen for.
void fallBackToFirstDevice(Activity& activity, unsigned deviceCount)
{
    for (unsigned device = 0; device < deviceCount; ++device) {
        if (!Engine::deviceCanRender(device))
            continue;
        for (std::vector<unsigned>* list :
             {&activity.render, &activity.denoise, &activity.priority, &activity.tonemap}) {
            // A list with an entry is kept. If device 0 cannot render, device 1 can, and denoising
            // is {2}, the result is rendering {1}, denoising {2}, priority {1} and tonemapping
            // {1}.
            if (list->empty())
                list->push_back(device);
        }
        return;
    }
    reportWarning("Vantor: No GPU devices found to render on.");
}

MString usageLine(unsigned device)
{
    // The answers come from the engine and not from the node's settings, so the line shows what
    // took effect.
    const auto answer = [](bool yes) { return yes ? "YES" : "NO"; };
    return MString("    ") + Engine::getDeviceName(device) + ": Rendering " +
           answer(Engine::isDeviceUsedForRendering(device)) + ", Tonemapping " +
           answer(Engine::isDeviceUsedForTonemapping(device)) + ", Denoising " +
           answer(Engine::isDeviceUsedForDenoising(device)) + ", Uses priority " +
           answer(Engine::deviceUsesPriority(device));
}

void printLine(const MString& line)
{
    // MEL's print adds no line break of its own.
    runMel("print(" + melQuote(line + "\n") + ")");
}

} // namespace

void NodeVantorSettings::setGPUs(const MObject& node)
{
    const unsigned deviceCount = Engine::getDeviceCount();
    if (deviceCount == 0)
        return;

    const Choices choices(node);
    if (const RenderPriority priority = choices.priority(); priority != Engine::renderPriority())
        Engine::setRenderPriority(priority);

    Activity use = chosenActivity(choices, deviceCount);
    // Only an empty render list brings in the fallback. A denoise list that the user left empty
    // stays empty as long as some device renders.
    if (use.render.empty())
        fallBackToFirstDevice(use, deviceCount);
    // The pointers refer to the vectors in `use` and are good only while it lives. An empty list
    // goes in as a size of 0.
    Engine::setDevicesActivity(use.render.data(), use.render.size(), use.priority.data(), use.priority.size(),
                               use.tonemap.data(), use.tonemap.size(), use.denoise.data(), use.denoise.size(),
                               use.peerPairs.data(), use.peerPairs.size());
}

void NodeVantorSettings::printUsedGPUs(bool melPrint)
{
    const unsigned deviceCount = Engine::getDeviceCount();
    if (deviceCount == 0) {
        if (melPrint)
            printLine("No GPUs available for rendering!");
        else
            reportError("Vantor: No GPUs available for rendering!");
        return;
    }
    // Tested after the device count, so that a lack of devices is told even when verbose is off.
    if (!m_Settings.verbose)
        return;

    const auto show = melPrint ? printLine : reportInfo;
    show("");
    show("Vantor: GPUs usage:");
    show(MString("    PRIORITY: ") + toString(Engine::renderPriority()));
    for (unsigned device = 0; device < deviceCount; ++device)
        show(usageLine(device));
    show("");
}

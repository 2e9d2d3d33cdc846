// The render passes that the plug-in knows. A pass's place in this table is its slot, which is not its engine id:
// scene files store the slot as the preview pass, and the render buffer keeps one image per slot.
#pragma once

#include <vantor/ids/RenderPasses.h>

#include <array>

struct RenderPass {
    /// An attribute of the passes node. Without a nice name it goes by the label of its pass.
    struct Attribute {
        const char* longName = nullptr;
        const char* shortName = nullptr;
        const char* niceName = nullptr;
    };

    Vantor::RenderPassId id;
    const char* label;
    Attribute enable; // nameless for the beauty pass and the denoiser output, which have no switch
    Attribute channelName;
};

inline constexpr int kPassCount = 96;
extern const std::array<RenderPass, kPassCount> kRenderPasses;

/// -1 for an id that has no slot.
int passToIndex(Vantor::RenderPassId id);
/// The beauty pass for a slot that does not exist.
Vantor::RenderPassId indexToPass(int slot);

// What the engine tells about itself. It needs no running engine and may be asked from any thread.
#pragma once

#include "Ids.h"

#include <optional>
#include <span>

namespace Vantor {

struct ApiRenderPassInfo {
    RenderPassId id;
    const char* name;         ///< unique, and fit for file and channel names
    std::optional<PinId> pin; ///< its switch on the render passes node; the beauty and the denoiser output have none
};

class ApiInfo {
public:
    /// Every pass, by ascending id.
    static std::span<const ApiRenderPassInfo> renderPasses();

    /// Null for an id that names no pass.
    static const ApiRenderPassInfo* renderPassInfo(RenderPassId id);
};

} // namespace Vantor

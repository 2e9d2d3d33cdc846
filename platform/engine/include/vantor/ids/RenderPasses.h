// The ids of the render passes.
#pragma once

#include <cstdint>

namespace Vantor {

namespace Pass {
enum Id : std::uint32_t {
    Beauty = 0,
};
} // namespace Pass
using RenderPassId = Pass::Id;

} // namespace Vantor

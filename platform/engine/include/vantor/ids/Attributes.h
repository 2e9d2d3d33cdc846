// The ids of the attributes of nodes and graphs.
#pragma once

#include <cstdint>

namespace Vantor {

namespace Attr {
enum Id : std::uint32_t {
    None = 0,
    FileName = 34,
    PinCount = 113,
    Size = 147,
    Value = 185,
};
} // namespace Attr
using AttributeId = Attr::Id;

} // namespace Vantor

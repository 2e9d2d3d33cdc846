// The values that enum pins and attributes take, where callers have to spell them out.
#pragma once

#include <cstdint>

namespace Vantor {

namespace AnimationType {
enum Id : int { Loop = 1, PingPong = 2, Once = 3 };
}

namespace CoordinateSpace {
enum Id : int { World = 1 };
}

} // namespace Vantor

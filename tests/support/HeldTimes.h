// The edge of the times that the host holds, 2^61 ticks either way, in units of each kind that a scene can be saved in.
#pragma once

#include <string>

/// Worked out from 2^61 and the ticks of one of the unit, not read off the host.
struct HeldTimeEdge {
    std::string unit;
    std::string inside;  // the last whole one held
    std::string outside; // the first whole one beyond
    std::string limit;   // as the host names it, with the unit
    std::string past;    // the first number beyond the limit, which takes more than fifteen digits to write but at
                         // 48000fps, where that first number is whole
    std::string named;   // the name of the frame at the limit: ten significant digits, or every whole one
};

/// At 48000fps the whole frame past 2^61 / 2940 comes to 2^61 ticks in a double, and is held.
inline const HeldTimeEdge kHeldTimeEdges[] = {
    {"film", "392150171634", "392150171635", "392150171634.982 frames at film", "392150171634.98206", "392150171635"},
    {"48000fps", "784300343269963", "784300343269965", "784300343269963.9 frames at 48000fps", "784300343269964.1",
     "784300343269964"},
    {"29.97fps", "489698016527", "489698016528", "489698016527.20026 frames at 29.97fps", "489698016527.2003",
     "489698016527"},
    {"game", "245093857271", "245093857272", "245093857271.86374 frames at game", "245093857271.86377", "245093857272"},
    {"hour", "4538775", "4538776", "4538775.134664143 hours", "4538775.134664144", "4538775.135"},
    {"min", "272326508", "272326509", "272326508.0798486 minutes", "272326508.07984865", "272326508.1"},
    {"sec", "16339590484", "16339590485", "16339590484.790915 seconds", "16339590484.790916", "16339590485"},
    {"millisec", "16339590484790", "16339590484791", "16339590484790.916 milliseconds", "16339590484790.918",
     "16339590484791"},
};

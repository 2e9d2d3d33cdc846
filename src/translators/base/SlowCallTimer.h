// Measures the slow calls of Maya and its plug-ins, for the report of a verbose render.
#pragma once

#include "core/Utils.h"
#include "settings/NodeVantorSettings.h"

/// Adds the whole milliseconds of its life to a counter, but only while both verbose settings are on.
class [[nodiscard]] SlowCallTimer {
public:
    explicit SlowCallTimer(std::uint64_t& milliseconds)
    {
        if (NodeVantorSettings::m_Settings.verbose && NodeVantorSettings::m_Settings.verboseMayaApi) {
            m_pMilliseconds = &milliseconds;
            m_iStart = Utils::timeMicroseconds();
        }
    }

    ~SlowCallTimer()
    {
        if (m_pMilliseconds)
            *m_pMilliseconds += (Utils::timeMicroseconds() - m_iStart) / 1000;
    }

    SlowCallTimer(const SlowCallTimer&) = delete;
    SlowCallTimer& operator=(const SlowCallTimer&) = delete;

private:
    std::uint64_t* m_pMilliseconds = nullptr;
    std::int64_t m_iStart = 0;
};

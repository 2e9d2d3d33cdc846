// When a plug is evaluated: at the current time (the normal context), or at a given one.
#pragma once

#include <maya/MTime.h>

class MDGContext {
public:
    MDGContext() = default;
    MDGContext(const MTime& time) : m_time(time), m_isNormal(false) {}

    bool isNormal(MStatus* status = nullptr) const;
    /// Fails for the normal context.
    MStatus getTime(MTime& time) const;

    static MDGContext fsNormal;

private:
    MTime m_time{0.0, MTime::kSeconds};
    bool m_isNormal = true;
};

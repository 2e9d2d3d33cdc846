// A refused change to the graph throws Error. Commands let it pass; the Maya classes turn it into a status.
#pragma once

#include "mel/Error.h"

#include <maya/MStatus.h>

namespace host {

using Error = mel::Error;

/// Runs `action`, and answers kFailure if it throws Error.
template <class Action>
MStatus attempt(Action&& action)
{
    try {
        action();
        return MStatus::kSuccess;
    } catch (const Error&) {
        return MStatus::kFailure;
    }
}

/// Fills the optional status argument of a Maya function.
inline void setStatus(MStatus* out, const MStatus& status)
{
    if (out)
        *out = status;
}

/// Fills the optional status argument from a condition, and passes the condition on.
inline bool succeedIf(bool condition, MStatus* out, MStatus::MStatusCode failure = MStatus::kFailure)
{
    setStatus(out, condition ? MStatus::kSuccess : failure);
    return condition;
}

} // namespace host

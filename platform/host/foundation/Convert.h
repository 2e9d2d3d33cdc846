#pragma once

// Small bridges between the API's types and the standard library's.

#include <maya/MString.h>

#include <string_view>

namespace host {

inline MString toMString(std::string_view text)
{
    return {text.data(), static_cast<int>(text.size())};
}

inline std::string toStd(const MString& text)
{
    return {text.asChar(), text.length()};
}

/// Fills the optional status argument of an API call; true on success.
inline bool report(MStatus* status, MStatus outcome)
{
    if (status)
        *status = outcome;
    return outcome;
}

} // namespace host

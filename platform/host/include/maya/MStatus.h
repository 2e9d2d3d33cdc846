/*
 * Carries the outcome of a call as one code that starts as success, so a returned status can be
 * tested directly as a condition.
 */
#pragma once

#include <maya/MTypes.h>

class MString;

/// The outcome of an API call. True means success.
class MStatus {
public:
    // Success is the zero code, so a bare code tests the opposite way to a status: kFailure is 1
    // and true, MStatus(kFailure) is false.
    enum MStatusCode {
        kSuccess,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kLicenseFailure,
        kUnknownParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile
    };

    constexpr MStatus() = default;
    constexpr MStatus(MStatusCode code) : m_code(code) {}

    constexpr operator bool() const { return m_code == kSuccess; }
    constexpr bool operator==(const MStatus& other) const { return m_code == other.m_code; }
    // Without this overload a comparison with a bare code would be ambiguous, since either side
    // could be converted.
    constexpr bool operator==(MStatusCode code) const { return m_code == code; }

    constexpr bool error() const { return m_code != kSuccess; }
    constexpr MStatusCode statusCode() const { return m_code; }
    void clear() { m_code = kSuccess; }

    MString errorString() const;
    /// Prints "message: error text" to standard error.
    void perror(const MString& message) const;

private:
    MStatusCode m_code = kSuccess;
};

using MS = MStatus;

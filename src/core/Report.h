// Messages to the user. A failure is reported where it happens, in one line:
//
//     if (!status)
//         return reportError("Vantor: error creating settings instance: ", status);
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <concepts>

/// What a reported failure leaves to return: `false` from a bool function, the failed status from an MStatus one.
class Failure {
public:
    explicit Failure(const MStatus& status = MS::kFailure) : m_Status(status ? MStatus(MS::kFailure) : status) {}

    operator MStatus() const { return m_Status; }

    template <std::same_as<bool> Bool>
    operator Bool() const
    {
        return false;
    }

private:
    MStatus m_Status;
};

Failure reportError(const MString& message);
Failure reportWarning(const MString& message);
void reportInfo(const MString& message);

/// These append Maya's text for `status` directly to `message`.
Failure reportError(const MString& message, const MStatus& status);
Failure reportWarning(const MString& message, const MStatus& status);

/// `text` between double quotes, for naming something in a message. MEL text needs melQuote() instead.
MString inQuotes(const MString& text);

/// Whether `status` is success. When it is not, this reports it as reportError() does.
inline bool checked(const MStatus& status, const MString& message)
{
    if (!status)
        reportError(message, status);
    return !status.error();
}

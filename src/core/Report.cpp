/*
 * Sends messages to Maya through MGlobal, and gives errors and warnings a Failure to return.
 */
#include "core/Report.h"

#include <maya/MGlobal.h>

Failure reportError(const MString& message)
{
    MGlobal::displayError(message);
    return Failure();
}

Failure reportWarning(const MString& message)
{
    MGlobal::displayWarning(message);
    return Failure();
}

void reportInfo(const MString& message)
{
    MGlobal::displayInfo(message);
}

Failure reportError(const MString& message, const MStatus& status)
{
    reportError(message + status.errorString());
    // Built from the caller's status, so its error code survives; the Failure of the plain
    // overload holds only kFailure.
    return Failure(status);
}

Failure reportWarning(const MString& message, const MStatus& status)
{
    reportWarning(message + status.errorString());
    return Failure(status);
}

MString inQuotes(const MString& text)
{
    return MString("\"") + text + "\"";
}

/*
 * Turns a status code into text that names it, and prints that text to the error stream behind a
 * message from the caller.
 */
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <cstdio>

MString MStatus::errorString() const
{
    switch (m_code) {
    case kSuccess: return "(kSuccess): No error";
    case kInsufficientMemory: return "(kInsufficientMemory): Insufficient memory";
    case kInvalidParameter: return "(kInvalidParameter): Invalid parameter";
    case kLicenseFailure: return "(kLicenseFailure): Licence failure";
    case kUnknownParameter: return "(kUnknownParameter): Unknown parameter";
    case kNotImplemented: return "(kNotImplemented): Not implemented";
    case kNotFound: return "(kNotFound): Not found";
    case kEndOfFile: return "(kEndOfFile): End of file";
    // Leaves the switch for the return below, which also serves any code that has no case here.
    case kFailure: break;
    }
    return "(kFailure): Unexpected Internal Failure";
}

void MStatus::perror(const MString& message) const
{
    std::fprintf(stderr, "%s: %s\n", message.asChar(), errorString().asChar());
}

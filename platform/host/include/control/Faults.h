// Makes chosen calls of the Maya classes fail, so that tests reach a plug-in's failure paths.
#pragma once

#include <string>
#include <vector>

namespace host::control {

/// A call has a name, such as "MFnPlugin::registerNode" or "MGlobal::executeCommand", and a detail: the name of the
/// node type, command, event or attribute, or the command's text.
struct Fault {
    std::string call;   // matches the names that contain it: "registerNode" also fits "deregisterNode"
    std::string detail; // matches the details that contain it
    int skip = 0;       // matching calls that succeed first
    int times = 1;      // matching calls that then fail; negative for all
};

/// Faults are forgotten when the host stops.
void injectFault(Fault fault);
void clearFaults();
/// How many calls were made to fail since the host started.
int firedFaults();

/// Starts a fresh record of the calls that can be made to fail.
void recordCalls();
/// Ends the record, and gives "name detail" for each call in order.
std::vector<std::string> takeRecordedCalls();

} // namespace host::control

// What the host displays, the misuses that it records, and the failures that tests inject.
#include "graph/Host.h"

#include <control/Echo.h>
#include <control/Faults.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace host {
namespace {

// Guards all the variables below. It is not recursive, so echo and strikes do not lock it but
// count on their caller to hold it.
std::mutex g_mutex;
bool g_echo = false;
int g_echoedErrors = 0;
// While unset, each warning is echoed; once set, it holds the texts shown so far.
std::optional<std::set<std::string>> g_echoedWarnings;
std::vector<control::Message> g_messages;
std::vector<std::string> g_violations;
std::vector<control::Fault> g_faults;
int g_firedFaults = 0;
// Unset means that calls are not being recorded, as opposed to an empty record.
std::optional<std::vector<std::string>> g_recordedCalls;

void echo(control::Severity severity, const std::string& text)
{
    if (severity == control::Severity::Warning && g_echoedWarnings && !g_echoedWarnings->insert(text).second)
        return;
    // Adds one for an error and zero otherwise. Errors kept as messages while echo is off are not
    // counted.
    g_echoedErrors += severity == control::Severity::Error;
    switch (severity) {
    case control::Severity::Print: std::fwrite(text.data(), 1, text.size(), stdout); break;
    case control::Severity::Info: std::printf("%s\n", text.c_str()); break;
    case control::Severity::Warning: std::fprintf(stderr, "Warning: %s\n", text.c_str()); break;
    case control::Severity::Error: std::fprintf(stderr, "Error: %s\n", text.c_str()); break;
    }
    // stdout may be buffered while stderr is not; flushing keeps the two in order.
    std::fflush(stdout);
}

/// Counts a matching call against the fault.
bool strikes(control::Fault& fault)
{
    // Skips are used up before strikes: with skip 2 and times 1, two matching calls pass, the
    // third fails and later ones pass. A negative `times` fails every matching call after the
    // skips.
    if (fault.skip > 0) {
        --fault.skip;
        return false;
    }
    if (fault.times > 0) {
        --fault.times;
        return true;
    }
    return fault.times < 0;
}

} // namespace

void setEcho(bool enabled)
{
    const std::lock_guard lock(g_mutex);
    g_echo = enabled;
}

void control::echoEachWarningOnce()
{
    const std::lock_guard lock(g_mutex);
    g_echoedWarnings.emplace();
}

int control::echoedErrors()
{
    const std::lock_guard lock(g_mutex);
    return g_echoedErrors;
}

void display(control::Severity severity, const std::string& text)
{
    const std::lock_guard lock(g_mutex);
    if (g_echo)
        echo(severity, text);
    else
        g_messages.push_back({severity, text});
}

void violation(const std::string& text)
{
    const std::lock_guard lock(g_mutex);
    g_violations.push_back(text);
}

bool injectedFailure(const char* call, const std::string& detail)
{
    const std::lock_guard lock(g_mutex);
    if (g_recordedCalls)
        g_recordedCalls->push_back(detail.empty() ? call : call + (" " + detail));
    bool fails = false;
    // There is no early exit, so one call counts against every fault that it matches. strikes
    // comes last in the condition because it changes the counters, which only a match may do.
    for (control::Fault& fault : g_faults)
        if (std::string_view(call).find(fault.call) != std::string::npos &&
            detail.find(fault.detail) != std::string::npos && strikes(fault))
            fails = true;
    // A failing call counts once, however many faults struck.
    g_firedFaults += fails;
    return fails;
}

// Unlike clearFaults, this also zeroes the count of fired faults and ends any recording.
void resetFaults()
{
    const std::lock_guard lock(g_mutex);
    g_faults.clear();
    g_firedFaults = 0;
    g_recordedCalls.reset();
}

namespace control {

std::vector<Message> takeMessages()
{
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_messages, {});
}

std::vector<std::string> takeViolations()
{
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_violations, {});
}

void injectFault(Fault fault)
{
    const std::lock_guard lock(g_mutex);
    g_faults.push_back(std::move(fault));
}

void clearFaults()
{
    const std::lock_guard lock(g_mutex);
    g_faults.clear();
}

int firedFaults()
{
    const std::lock_guard lock(g_mutex);
    return g_firedFaults;
}

void recordCalls()
{
    const std::lock_guard lock(g_mutex);
    g_recordedCalls.emplace();
}

std::vector<std::string> takeRecordedCalls()
{
    const std::lock_guard lock(g_mutex);
    // Ends the recording too; without one the answer is empty.
    return std::exchange(g_recordedCalls, std::nullopt).value_or(std::vector<std::string>());
}

} // namespace control
} // namespace host

/*
 * Tracks running computations and plays the user who interrupts them. requestInterrupt sets a
 * countdown that isInterruptRequested runs down, and the end of the last running computation
 * clears an interrupt that was seen.
 */
#include "graph/Host.h"

#include <control/Progress.h>
#include <maya/MComputation.h>
#include <maya/MString.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// Negative, so the checks neither count it down nor take it as due.
constexpr int kNoInterrupt = -1;
std::atomic<int> g_checksUntilInterrupt{kNoInterrupt};
bool g_interruptSeen = false;
int g_running = 0;

struct ProgressTexts {
    std::vector<std::string> shown;
};

} // namespace

MComputation::~MComputation()
{
    if (m_running)
        host::violation("An MComputation was destroyed without having been ended.");
    endComputation();
}

void MComputation::beginComputation(bool, bool isInterruptable, bool)
{
    // Beginning twice counts once, so one end suffices.
    if (!std::exchange(m_running, true))
        ++g_running;
    m_interruptable = isInterruptable;
}

void MComputation::endComputation()
{
    // The order matters: a repeated end stops at the first test, and an inner computation's end
    // leaves the interrupt for the outer one. An interrupt not yet seen stays pending.
    if (std::exchange(m_running, false) && --g_running == 0 && std::exchange(g_interruptSeen, false))
        g_checksUntilInterrupt = kNoInterrupt;
}

bool MComputation::isInterruptRequested()
{
    if (!m_running || !m_interruptable)
        return false;
    // After requestInterrupt(2), two checks give false, and the third and later ones true.
    if (g_checksUntilInterrupt == 0)
        g_interruptSeen = true;
    else if (g_checksUntilInterrupt > 0)
        --g_checksUntilInterrupt;
    return g_interruptSeen;
}

void MComputation::setProgressRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // std::clamp needs minimum <= maximum.
    m_maximum = std::max(minimum, maximum);
    setProgress(m_progress);
}

void MComputation::setProgress(int amount)
{
    m_progress = std::clamp(amount, m_minimum, m_maximum);
}

void MComputation::setProgressStatus(const MString& text)
{
    std::vector<std::string>& shown = host::service<ProgressTexts>().shown;
    // Only direct repeats are dropped: A, A, B, A is kept as A, B, A.
    if (shown.empty() || shown.back() != text.asChar())
        shown.emplace_back(text.asChar());
}

void host::control::requestInterrupt(int afterChecks)
{
    g_checksUntilInterrupt = afterChecks;
}

std::vector<std::string> host::control::takeProgressTexts()
{
    return std::exchange(service<ProgressTexts>().shown, {});
}

int host::control::runningComputations()
{
    return g_running;
}

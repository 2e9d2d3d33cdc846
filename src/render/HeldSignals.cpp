#include "render/HeldSignals.h"

// Made and ended on the main thread, the owner, while any thread, the main one included, may take a signal at any point
// of the begin and the end of a holding. The handler of another thread may have been chosen while `hold` was in place
// and run after the handlers before came back, or even after the next holding began. So no one sets a count back to 0,
// and each signal counted is taken from its count by exactly one party, which raises it once:
// - `m_bHolding` is true before `hold` is put in place and false only once the handlers before are all back, so while
//   `hold` is in place it finds it true. A handler that still finds it true after counting leaves its signal to the
//   exchange of a destructor that comes later: that of this holding, or, where it found the next holding's flag, that
//   of the next. So the main thread, which can take a signal only in the handler then in place, never raises one in
//   `hold`: were it to, while `hold` is still in place, the signal would come back to `hold` as the handler returns,
//   again and again, and the holding would never end.
// - A handler that finds it false ran late, on another thread. It takes one signal, if the destructor has not taken
//   them all, and raises it. Its own signal is blocked until it returns, so it raises only one: a second would be taken
//   with the first as one. On the return the signal finds the handler then in place: the one before, or `hold` of the
//   next holding, which counts it anew.
// - The destructor takes what is left once the handlers before are back. It raises them on the main thread, where the
//   signal is not blocked, so that each is handled before the next is raised.

HeldSignals::HeldSignals()
{
    if (m_iDepth++ > 0)
        return;
    m_bHolding = true;
    struct sigaction holding = {};
    holding.sa_handler = hold;
    holding.sa_flags = SA_RESTART; // a write that a signal meets goes on
    sigemptyset(&holding.sa_mask);
    for (std::size_t index = 0; index < std::size(kSignals); ++index)
        sigaction(kSignals[index], &holding, &m_Before[index]);
}

HeldSignals::~HeldSignals()
{
    if (--m_iDepth > 0)
        return;
    for (std::size_t index = 0; index < std::size(kSignals); ++index)
        sigaction(kSignals[index], &m_Before[index], nullptr);
    m_bHolding = false;
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        for (int count = m_aiCounts[index].exchange(0); count > 0; --count)
            raise(kSignals[index]);
    }
}

void HeldSignals::hold(int signal)
{
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        if (kSignals[index] != signal)
            continue;
        std::atomic<int>& count = m_aiCounts[index];
        ++count;
        if (m_bHolding)
            return;
        for (int left = count; left > 0;) {
            if (count.compare_exchange_weak(left, left - 1)) {
                raise(signal);
                return;
            }
        }
    }
}

#include "render/HeldSignals.h"

// The handler of another thread may run at any point of the main thread's begin and end of a holding: it may have been
// chosen while `hold` was in place and run after the handlers before came back, or even after the next holding began.
// So no one sets a count back to 0, and each signal counted is taken from its count by exactly one party, which raises
// it once:
// - `m_bHolding` is true before `hold` is put in place and false before the handlers before come back. A handler that
//   still finds it true after counting is seen by the exchange of a destructor that comes later, that of this holding
//   or, where it found the next holding's flag, that of the next.
// - A handler that finds it false takes one signal, if the destructor has not taken them all, and raises it. Its own
//   signal is blocked until it returns, so it raises only one: a second would be taken with the first as one. On the
//   return the signal finds the handler then in place: the one before, or `hold` again, which counts it anew.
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
    m_bHolding = false;
    for (std::size_t index = 0; index < std::size(kSignals); ++index)
        sigaction(kSignals[index], &m_Before[index], nullptr);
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

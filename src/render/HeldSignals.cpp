#include "render/HeldSignals.h"

HeldSignals::HeldSignals()
{
    if (m_iDepth++ > 0)
        return;
    struct sigaction holding = {};
    holding.sa_handler = hold;
    holding.sa_flags = SA_RESTART; // a write that a signal meets goes on
    sigemptyset(&holding.sa_mask);
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        m_aiCounts[index] = 0;
        sigaction(kSignals[index], &holding, &m_Before[index]);
    }
}

HeldSignals::~HeldSignals()
{
    if (--m_iDepth > 0)
        return;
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
        if (kSignals[index] == signal)
            ++m_aiCounts[index];
    }
}

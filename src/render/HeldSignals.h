// While a frame's files take their places and are reported, a signal that would end the program waits.
#pragma once

#include <array>
#include <atomic>
#include <csignal>

/// While one lives, the signals whose default ends the program are only counted, so that a frame is never left half
/// in place, unreported or beside a temporary file. When the outermost one goes, the handlers that were there before
/// come back and each signal that came is raised again, as often as it came: a second one may well find the default
/// action, and end the program at once. Made and ended on the main thread; any thread may take a signal meanwhile.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    // SIGKILL and SIGSTOP can't be held.
    static constexpr int kSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                       SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

    static void hold(int signal);

    // Read and changed in handlers, so they must not take a lock.
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
    static inline std::atomic<bool> m_bHolding = false;
    static inline std::array<std::atomic<int>, std::size(kSignals)> m_aiCounts;
    static inline std::array<struct sigaction, std::size(kSignals)> m_Before;
    static inline int m_iDepth = 0;
};

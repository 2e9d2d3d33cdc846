#include "render/HeldSignals.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::array<std::atomic<int>, NSIG> g_aiTaken;

} // namespace

// A signal that another thread takes as a holding ends, or as the next begins, still reaches the handler that was
// there before, once. The main thread makes and ends holdings without a pause while signals come one at a time, each
// of those that are held: of a user, a terminal, a farm's manager and its limits, a pipe, timers and profilers.
TEST(HeldSignals, EverySignalAnotherThreadTakesMeanwhileReachesTheHandlerBeforeOnce)
{
    constexpr int kSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
    constexpr int kEach = 4000;
    // Well beyond the two holdings and the few rounds of the taking thread in which a signal arrives.
    constexpr long kLostAfter = 1000;

    struct sigaction counting = {}, before[std::size(kSignals)] = {};
    counting.sa_handler = [](int signal) { ++g_aiTaken[signal]; };
    sigemptyset(&counting.sa_mask);
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        ASSERT_EQ(sigaction(kSignals[index], &counting, &before[index]), 0);
        g_aiTaken[kSignals[index]] = 0;
    }

    std::atomic<pid_t> taker = 0;
    std::atomic<long> rounds = 0, holdings = 0;
    std::atomic<bool> isSent = false, isDone = false;
    std::thread taking([&] {
        taker = gettid();
        taker.notify_one();
        // Built with the thread sanitizer, a thread runs a handler only at its next call of the C library.
        while (!isDone) {
            ++rounds;
            std::chrono::steady_clock::now();
        }
    });
    taker.wait(0);
    // Each signal is sent once the one before has arrived, or is clearly lost: one that still waits on the taking
    // thread, as sent or as raised again there, would take the next as the same.
    std::thread sending([&] {
        for (int sent = 0; sent < kEach * int(std::size(kSignals)); ++sent) {
            const int signal = kSignals[sent % std::size(kSignals)], taken = g_aiTaken[signal];
            const long roundsBefore = rounds, holdingsBefore = holdings;
            syscall(SYS_tgkill, getpid(), taker.load(), signal);
            while (g_aiTaken[signal] == taken &&
                   (rounds - roundsBefore < kLostAfter || holdings - holdingsBefore < kLostAfter))
                std::this_thread::yield();
        }
        isSent = true;
    });
    while (!isSent) {
        const HeldSignals held;
        ++holdings;
    }
    sending.join();
    isDone = true;
    taking.join();
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        sigaction(kSignals[index], &before[index], nullptr);
        EXPECT_EQ(g_aiTaken[kSignals[index]], kEach) << strsignal(kSignals[index]);
    }
}

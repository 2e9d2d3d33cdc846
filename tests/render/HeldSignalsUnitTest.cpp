#include "render/HeldSignals.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHeld[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                         SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

// How often each signal reached the handler that the test put in place, the one before a holding.
std::array<std::atomic<int>, NSIG> g_aiTaken;
// Once set, the handler of SIGUSR1 or SIGUSR2, whichever runs first, calls `hold` for the other, as a handler of that
// other signal would that another thread had chosen while `hold` was in place and ran only now.
std::atomic<bool> g_bCallsHoldForTheOther = false;
std::atomic<void (*)(int)> g_pHold = nullptr;
std::atomic<int> g_iFirstOfThePair = 0;

bool isThreadSanitized()
{
#if defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
    return __has_feature(thread_sanitizer);
#else
    return false;
#endif
}

/// Runs `hold` as the kernel would in a handler of `signal`: with that signal blocked until it returns.
void holdAsAHandler(int signal)
{
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, signal);
    pthread_sigmask(SIG_BLOCK, &own, nullptr);
    g_pHold.load()(signal);
    pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
}

void count(int signal)
{
    ++g_aiTaken[signal];
    if ((signal == SIGUSR1 || signal == SIGUSR2) && g_bCallsHoldForTheOther.exchange(false)) {
        g_iFirstOfThePair = signal;
        holdAsAHandler(signal == SIGUSR1 ? SIGUSR2 : SIGUSR1);
    }
}

/// Puts the counting handler in place of every held signal, and the ones before back at the end.
class Counting {
public:
    Counting()
    {
        struct sigaction counting = {};
        counting.sa_handler = count;
        sigemptyset(&counting.sa_mask);
        for (std::size_t index = 0; index < std::size(kHeld); ++index) {
            sigaction(kHeld[index], &counting, &m_Before[index]);
            g_aiTaken[kHeld[index]] = 0;
        }
    }
    ~Counting()
    {
        for (std::size_t index = 0; index < std::size(kHeld); ++index)
            sigaction(kHeld[index], &m_Before[index], nullptr);
    }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;

private:
    struct sigaction m_Before[std::size(kHeld)] = {};
};

/// Ends the test, failed, once it has run for longer than it may: a holding that never ends leaves the main thread in a
/// handler for good. Its thread blocks every signal, so it takes none of those sent.
class Bound {
public:
    Bound(std::chrono::seconds limit, std::function<std::string()> reached)
        : m_Thread([this, limit, reached = std::move(reached)] {
              sigset_t all;
              sigfillset(&all);
              pthread_sigmask(SIG_BLOCK, &all, nullptr);
              std::unique_lock lock(m_Mutex);
              if (m_Ended.wait_for(lock, limit, [this] { return m_bIsOver; }))
                  return;
              const std::string told = "Still running after " + std::to_string(limit.count()) + " s, " + reached() +
                                       ": a holding never ended\n";
              std::fputs(told.c_str(), stderr);
              std::fflush(stderr);
              _exit(1);
          })
    {
    }
    ~Bound()
    {
        {
            const std::lock_guard lock(m_Mutex);
            m_bIsOver = true;
        }
        m_Ended.notify_one();
        m_Thread.join();
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

private:
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    bool m_bIsOver = false;
    std::thread m_Thread;
};

// Each test passes or fails in seconds, however busy the machine: one that runs into CTest's limit tells nothing of how
// far it came, and holds up the tests after it for minutes.
constexpr std::chrono::seconds kBound{50};

enum class Taker { MainThread, AnotherThread };

/// Sends each held signal in turn, one at a time, to the taker, while the main thread makes and ends holdings without a
/// pause, and checks that each reached the handler before once. Sending goes on for a while or for a number of each,
/// whichever ends first, so that a busy machine sends fewer rather than runs longer.
void sendAgainstHoldings(Taker taker)
{
    // Built with the thread sanitizer, a SIGPIPE that another thread sends is taken as if the thread had caused it, by
    // a write to a closed pipe, and its handler is run at once inside the sanitizer, which may hold a lock there that
    // the handler's own instrumentation then waits for: the test can stand still. It is left out there alone; the test
    // of a handler at each point of a holding, which raises it on the thread itself, still takes it.
    std::vector<int> signals;
    for (const int signal : kHeld) {
        if (signal != SIGPIPE || !isThreadSanitized())
            signals.push_back(signal);
    }
    constexpr int kEach = 4000;
    constexpr auto kSending = std::chrono::seconds(3);
    // Well beyond the holding in which a signal arrives and the next, and the few rounds of the taking thread in which
    // it is handled.
    constexpr long kLostAfter = 1000;

    const Counting counting;
    std::atomic<pid_t> takerId = taker == Taker::MainThread ? gettid() : 0;
    std::atomic<long> rounds = 0, holdings = 0, sent = 0;
    std::atomic<bool> isSent = false, isDone = false;
    const Bound bound(kBound, [&] {
        return std::to_string(sent) + " signals sent and " + std::to_string(holdings) + " holdings made";
    });
    std::thread taking;
    if (taker == Taker::AnotherThread) {
        taking = std::thread([&] {
            takerId = gettid();
            takerId.notify_one();
            // Built with the thread sanitizer, a thread runs a handler only at its next call of the C library.
            while (!isDone) {
                ++rounds;
                Clock::now();
            }
        });
        takerId.wait(0);
    }
    // Each signal is sent once the one before has arrived, or is clearly lost: one that still waits on the taker, as
    // sent or as raised again there, would take the next of its kind as the same.
    std::thread sending([&] {
        const Clock::time_point end = Clock::now() + kSending;
        for (; sent < kEach * long(signals.size()) && Clock::now() < end; ++sent) {
            const int signal = signals[std::size_t(sent) % signals.size()], taken = g_aiTaken[signal];
            const long roundsBefore = rounds, holdingsBefore = holdings;
            syscall(SYS_tgkill, getpid(), takerId.load(), signal);
            while (g_aiTaken[signal] == taken &&
                   (holdings - holdingsBefore < kLostAfter ||
                    (taker == Taker::AnotherThread && rounds - roundsBefore < kLostAfter)))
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
    if (taking.joinable())
        taking.join();
    for (std::size_t index = 0; index < signals.size(); ++index) {
        const long each = sent / long(signals.size()) + (long(index) < sent % long(signals.size()));
        EXPECT_EQ(g_aiTaken[signals[index]], each) << strsignal(signals[index]) << ", of " << sent << " sent";
    }
}

} // namespace

// The main thread, which makes and ends the holdings, takes the signals itself, in `hold` while it begins or ends one,
// or in the handler before between them. Each reaches the handler before once, and the next holding always comes.
TEST(HeldSignals, EverySignalTheMainThreadTakesMeanwhileReachesTheHandlerBeforeOnce)
{
    sendAgainstHoldings(Taker::MainThread);
}

// A signal that another thread takes as a holding ends, or as the next begins, still reaches the handler that was
// there before, once. The signals are each of those that are held: of a user, a terminal, a farm's manager and its
// limits, a pipe, timers and profilers.
TEST(HeldSignals, EverySignalAnotherThreadTakesMeanwhileReachesTheHandlerBeforeOnce)
{
    sendAgainstHoldings(Taker::AnotherThread);
}

// What a handler of `hold` does at each point of a holding, one point at a time: that of the main thread while the
// holding lasts, and that of another thread which the kernel chose while `hold` was in place and which runs only once
// the handlers before are back: as the destructor takes what was counted, after that, and once the next holding began.
TEST(HeldSignals, AHandlerAtAnyPointOfAHoldingPassesItsSignalOnOnce)
{
    const Bound bound(kBound, [] { return std::string("at one point of a holding"); });
    const Counting counting;
    const auto taken = [] {
        std::vector<int> counts;
        for (const int signal : kHeld)
            counts.push_back(g_aiTaken[signal]);
        return counts;
    };
    const std::vector<int> none(std::size(kHeld), 0);

    {
        // Held on the main thread: each as often as it came, after the holding.
        const HeldSignals held;
        struct sigaction inPlace = {};
        sigaction(SIGINT, nullptr, &inPlace);
        g_pHold = inPlace.sa_handler;
        ASSERT_NE(g_pHold.load(), count);
        for (const int signal : kHeld) {
            raise(signal);
            raise(signal);
        }
        const HeldSignals inner;
        raise(SIGINT);
        EXPECT_EQ(taken(), none);
    }
    std::vector<int> asOftenAsRaised;
    for (const int signal : kHeld)
        asOftenAsRaised.push_back(signal == SIGINT ? 3 : 2);
    EXPECT_EQ(taken(), asOftenAsRaised);

    // Late, after the destructor: at once, and once, though the signal is blocked there.
    for (const int signal : kHeld) {
        SCOPED_TRACE(strsignal(signal));
        const int before = g_aiTaken[signal];
        holdAsAHandler(signal);
        EXPECT_EQ(g_aiTaken[signal], before + 1);
    }

    // Late, while the destructor takes what was counted: the first of SIGUSR1 and SIGUSR2 that it raises runs the late
    // handler of the other while two of the other are still counted.
    g_aiTaken[SIGUSR1] = g_aiTaken[SIGUSR2] = 0;
    {
        const HeldSignals held;
        for (const int signal : {SIGUSR1, SIGUSR1, SIGUSR2, SIGUSR2})
            raise(signal);
        g_bCallsHoldForTheOther = true;
    }
    EXPECT_FALSE(g_bCallsHoldForTheOther);
    const int first = g_iFirstOfThePair, other = first == SIGUSR1 ? SIGUSR2 : SIGUSR1;
    EXPECT_EQ(g_aiTaken[first], 2);
    EXPECT_EQ(g_aiTaken[other], 3);

    // Late, once the next holding began: it waits for that one's end, as a signal of the next holding does.
    {
        const HeldSignals next;
        holdAsAHandler(SIGTERM);
        EXPECT_EQ(g_aiTaken[SIGTERM], 3);
    }
    EXPECT_EQ(g_aiTaken[SIGTERM], 4);
}

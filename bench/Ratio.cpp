/*
 * Times work on a chosen clock and turns pairs of times into a verdict on their ratio. Callers
 * build a Round from secondsOf, leastOf or Copy, let medianRound pick one, and hand it to
 * expectRatio. KeptMemory and evictCaches prepare the heap and the caches, so they belong outside
 * the timed work.
 */
#include "Ratio.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

namespace bench {
namespace {

double now(Clock clock)
{
    // Indexed by the value of Clock, so the order must match that of the enumerators.
    constexpr clockid_t ids[] = {CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID, CLOCK_MONOTONIC};
    timespec time{};
    clock_gettime(ids[static_cast<int>(clock)], &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void* freshPages(std::size_t bytes)
{
    // Anonymous pages get their memory on first touch, so that cost falls into the memcpy that
    // Copy times.
    void* const pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return pages;
}

} // namespace

double secondsOf(const std::function<void()>& work, Clock clock)
{
    const double start = now(clock);
    work();
    return now(clock) - start;
}

double leastOf(int runs, const std::function<double()>& measure)
{
    double least = measure();
    for (int run = 1; run < runs; ++run)
        least = std::min(least, measure());
    return least;
}

Round medianRound(int rounds, const std::function<Round()>& round)
{
    round();
    std::vector<Round> taken;
    for (int i = 0; i < rounds; ++i)
        taken.push_back(round());
    // Ratios 15, 2, 9, 5 and 2 sort to 2, 2, 5, 9, 15, and index 5 / 2 = 2 gives the round with 5.
    // At least one round is needed, or there is no element to point at.
    const auto middle = taken.begin() + rounds / 2;
    std::nth_element(taken.begin(), middle, taken.end(),
                     [](const Round& a, const Round& b) { return a.ratio() < b.ratio(); });
    return *middle;
}

KeptMemory::KeptMemory()
{
    // Without mmap, large blocks come from the heap too, and a threshold of -1 turns off the
    // trimming of its top.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

// Back to the defaults.
KeptMemory::~KeptMemory()
{
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
}

void evictCaches()
{
    // Larger than the last cache of the processors that this has run on, and outside the heap that the work uses.
    // Written once, and only read after, so that the lines it leaves are clean and the work pays no write-back.
    constexpr std::size_t bytes = std::size_t{256} << 20;
    static const volatile char* const lines = [] {
        void* const pages = freshPages(bytes);
        std::memset(pages, 1, bytes);
        return static_cast<const volatile char*>(pages);
    }();
    char sum = 0;
    // One read per 64 bytes touches each cache line of that size; volatile keeps the compiler from
    // dropping the reads.
    for (std::size_t i = 0; i < bytes; i += 64)
        sum = static_cast<char>(sum + lines[i]);
    static_cast<void>(sum);
}

Copy::Copy(std::size_t bytes) : source_(bytes, 1) {}

double Copy::seconds() const
{
    const std::size_t bytes = source_.size();
    void* const fresh = freshPages(bytes);
    const double seconds = secondsOf([&] { std::memcpy(fresh, source_.data(), bytes); });
    munmap(fresh, bytes);
    return seconds;
}

void expectRatio(const std::string& what, const Round& round, double bound)
{
    const double ratio = round.ratio();
    std::printf("%-6s %6.2f (at most %g)  %s: %.4g ms against %.4g ms\n", ratio <= bound ? "ok" : "MISSED", ratio,
                bound, what.c_str(), round.measured * 1e3, round.baseline * 1e3);
    std::fflush(stdout);
    EXPECT_LE(ratio, bound) << what;
}

} // namespace bench

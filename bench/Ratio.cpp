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
    constexpr clockid_t ids[] = {CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID, CLOCK_MONOTONIC};
    timespec time{};
    clock_gettime(ids[static_cast<int>(clock)], &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void* freshPages(std::size_t bytes)
{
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

std::pair<double, double> leastOfEach(int runs, const std::function<double()>& first,
                                      const std::function<double()>& second)
{
    std::pair<double, double> least{first(), second()};
    for (int run = 1; run < runs; ++run) {
        least.first = std::min(least.first, first());
        least.second = std::min(least.second, second());
    }
    return least;
}

KeptMemory::KeptMemory()
{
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
    for (std::size_t i = 0; i < bytes; i += 64)
        sum = static_cast<char>(sum + lines[i]);
    static_cast<void>(sum);
}

double secondsToCopy(std::size_t bytes)
{
    const std::vector<char> source(bytes, 1);
    return leastOf(5, [&] {
        void* const fresh = freshPages(bytes);
        const double seconds = secondsOf([&] { std::memcpy(fresh, source.data(), bytes); });
        munmap(fresh, bytes);
        return seconds;
    });
}

void expectRatio(const std::string& what, double measured, double baseline, double bound)
{
    const double ratio = measured / baseline;
    std::printf("%-6s %6.2f (at most %g)  %s: %.4g ms against %.4g ms\n", ratio <= bound ? "ok" : "MISSED", ratio,
                bound, what.c_str(), measured * 1e3, baseline * 1e3);
    std::fflush(stdout);
    EXPECT_LE(ratio, bound) << what;
}

} // namespace bench

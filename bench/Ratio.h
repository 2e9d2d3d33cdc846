// A benchmark is a test that times the same work at two sizes and bounds the ratio, which holds on any machine:
//
//     TEST_F(Things, LoadingIsLinear)
//     {
//         expectRatio("loading 20,000 things against 2,000", secondsToLoad(20000), secondsToLoad(2000), 13);
//     }
#pragma once

#include <functional>
#include <string>

namespace bench {

enum class Clock {
    Thread,  ///< processor time of the calling thread, which render threads and other programs hardly disturb
    Process, ///< processor time of all threads
    Wall,
};

double secondsOf(const std::function<void()>& work, Clock clock = Clock::Thread);

/// The least of `runs` measurements, since noise only ever adds.
double leastOf(int runs, const std::function<double()>& measure);

/// While it lives, freed memory stays with the process. What a fresh page costs depends on how many are asked for,
/// above all in a virtual machine, and that would hide how the translation itself scales.
struct KeptMemory {
    KeptMemory();
    ~KeptMemory();
};

/// What a plain copy into fresh memory takes.
double secondsToCopy(std::size_t bytes);

/// Prints `measured / baseline` beside its bound, and fails the benchmark when it is larger. Both are seconds.
void expectRatio(const std::string& what, double measured, double baseline, double bound);

} // namespace bench

// A benchmark is a test that times the same work at two sizes and bounds the ratio, which holds on any machine:
//
//     TEST_F(Things, LoadingIsLinear)
//     {
//         expectRatio("loading 20,000 things against 2,000", secondsToLoad(20000), secondsToLoad(2000), 13);
//     }
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace bench {

enum class Clock {
    Thread,  ///< processor time of the calling thread, which render threads and other programs hardly disturb
    Process, ///< processor time of all threads
    Wall,
};

double secondsOf(const std::function<void()>& work, Clock clock = Clock::Thread);

/// The least of `runs` measurements, since noise only ever adds.
double leastOf(int runs, const std::function<double()>& measure);

/// The least of `runs` measurements of each, taken in turn, so that what changes in the machine over the runs
/// touches both alike.
std::pair<double, double> leastOfEach(int runs, const std::function<double()>& first,
                                      const std::function<double()>& second);

/// While it lives, freed memory stays with the process. What a fresh page costs depends on how many are asked for,
/// above all in a virtual machine, and that would hide how the translation itself scales.
struct KeptMemory {
    KeptMemory();
    ~KeptMemory();
};

/// Leaves nothing of what came before in the processor's caches. Of two sizes of the same work, the smaller may fit in
/// them and the larger not; started cold, both pay alike for the first touch of their data.
void evictCaches();

/// What a plain copy into fresh memory takes.
double secondsToCopy(std::size_t bytes);

/// Prints `measured / baseline` beside its bound, and fails the benchmark when it is larger. Both are seconds.
void expectRatio(const std::string& what, double measured, double baseline, double bound);

} // namespace bench

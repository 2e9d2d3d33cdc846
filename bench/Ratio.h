// A benchmark is a test that times the same work at two sizes and bounds the ratio, which holds on any machine:
//
//     TEST_F(Things, LoadingIsLinear)
//     {
//         expectRatio("loading 20,000 things against 2,000",
//                     medianRound(7, [&] { return Round{secondsToLoad(20000), secondsToLoad(2000)}; }), 13);
//     }
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

enum class Clock {
    Thread,  ///< processor time of the calling thread, which render threads and other programs hardly disturb
    Process, ///< processor time of all threads
    Wall,
};

double secondsOf(const std::function<void()>& work, Clock clock = Clock::Thread);

/// The least of `runs` measurements, since noise only ever adds.
double leastOf(int runs, const std::function<double()>& measure);

/// Two times of one round: what is bounded, and what it is bounded against.
struct Round {
    double measured = 0, baseline = 0;
    double ratio() const { return measured / baseline; }
};

/// Takes `rounds` rounds, each timing both sides back to back, and gives the round whose ratio is the median. A time
/// alone says little on a machine that shares its processors: their clock, and what other machines ask of the caches
/// and the memory, change from second to second, and a side timed only in a slow spell would take all of it into the
/// ratio. A spell that spans a round slows both of its sides alike; one that ends inside a round falls out of the
/// middle. A first round, which pays for the memory that the later ones find, is not counted.
Round medianRound(int rounds, const std::function<Round()>& round);

/// While it lives, freed memory stays with the process. What a fresh page costs depends on how many are asked for,
/// above all in a virtual machine, and that would hide how the translation itself scales.
struct KeptMemory {
    KeptMemory();
    ~KeptMemory();
};

/// Leaves nothing of what came before in the processor's caches. Of two sizes of the same work, the smaller may fit in
/// them and the larger not; started cold, both pay alike for the first touch of their data.
void evictCaches();

/// A plain copy into fresh memory, the least that moving the bytes can take.
class Copy {
public:
    explicit Copy(std::size_t bytes);
    double seconds() const;

private:
    std::vector<char> source_;
};

/// Prints the ratio of the round beside its bound, and fails the benchmark when it is larger.
void expectRatio(const std::string& what, const Round& round, double bound);

} // namespace bench

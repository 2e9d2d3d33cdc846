#include "Ratio.h"
#include "support/HostFixture.h"

namespace {

using namespace bench;

/// Each works on what the one before has left. `$n` is the number of objects.
const std::pair<const char*, const char*> kSteps[] = {
    {"creating", "for ($i = 0; $i < $n; ++$i) polyCube;"},
    {"naming", R"(for ($i = 1; $i <= $n; ++$i) rename ("pCube" + $i) box1;)"},
    {"finding", R"(for ($i = 1; $i <= $n; ++$i) { ls ("box" + $i); setAttr ("box" + $i + ".tx") $i; })"},
    {"grouping", R"(group -empty -n all; for ($i = 1; $i <= $n; ++$i) parent ("box" + $i) all;)"},
    {"creating namesakes of", R"(for ($i = 1; $i <= $n; ++$i) createNode transform -n same -p ("box" + $i);)"},
    {"saving", "file -rename many.ma; file -save;"},
    {"opening", "file -f -o many.ma;"},
    {"deleting", R"(for ($i = 1; $i <= $n; ++$i) delete ("box" + $i);)"},
};

class HostScenes : public HostFixture {
protected:
    Numbers secondsOfSteps(int objects)
    {
        restartHost();
        mel("int $i, $n = " + std::to_string(objects) + ";");
        Numbers seconds;
        for (const auto& step : kSteps)
            seconds.push_back(secondsOf([&] { mel(step.second); }));
        return seconds;
    }
};

TEST_F(HostScenes, WorkOnNodesIsLinear)
{
    const Numbers few = secondsOfSteps(2000), many = secondsOfSteps(20000);
    // Ten times the work no longer fits the caches; work that is quadratic would take a hundred times as long.
    for (std::size_t step = 0; step < many.size(); ++step)
        expectRatio(std::string(kSteps[step].first) + " 20,000 objects against 2,000", Round{many[step], few[step]},
                    40);
}

} // namespace

// One frame of the model, the literal cell-by-cell way and the program's own,
// side by side at several numbers of markets, with the ratio of the two.
//
//   build/test/bench/frame_bench --benchmark_repetitions=5
#include "literal_frame.h"
#include "simulation.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace model;

// The designed start with markets placed inside the field by the simulation's
// own generator, motion on, and three graph pictures for the curves.
struct TScene {
    TSimulation Simulation;
    TScene(int markets, TCellSweep sweep)
    {
        Simulation.SetCellSweep(sweep);
        const TBitmap picture(130, 100);
        for (size_t i = 0; i < GraphCount; ++i) Simulation.SetGraphPicture(i, &picture);
        for (int i = 0; i < markets; ++i) {
            const int32_t x = Simulation.Random().Draw(825);
            Simulation.CreateMarketAt(x, Simulation.Random().Draw(530));
        }
        Simulation.ImagePaintMouseMove(400, 300);
        Simulation.SetTicked(TCheckBoxId::CB_moveMarkt, true);
    }
};

void Frames(benchmark::State& state, TCellSweep sweep)
{
    TScene scene(static_cast<int>(state.range(0)), sweep);
    for (auto _ : state) {
        scene.Simulation.Frame();
        benchmark::ClobberMemory();
    }
}

void LiteralFrame(benchmark::State& state) { Frames(state, reference::LiteralUpdateCells); }
void OwnFrame(benchmark::State& state) { Frames(state, nullptr); }

void Counts(benchmark::internal::Benchmark* b)
{
    for (int n : {0, 1, 10, 100, 1000, 10000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(LiteralFrame)->Apply(Counts)->MinTime(0.5);
BENCHMARK(OwnFrame)->Apply(Counts)->MinTime(0.5);

// Prints the usual table, then literal / own for each count from the medians
// (or the single runs when not repeated).
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool wanted = run.run_type == Run::RT_Iteration ? !run.repetitions || run.repetitions == 1
                                                                  : run.aggregate_name == "median";
            if (!wanted) continue;
            const std::string name = run.run_name.function_name;
            const std::string count = run.run_name.args;
            times_[count][name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%10s %14s %14s %10s\n", "markets", "literal (ms)", "own (ms)", "ratio");
        for (int n : {0, 1, 10, 100, 1000, 10000}) {
            const auto it = times_.find(std::to_string(n));
            if (it == times_.end() || !it->second.count("LiteralFrame") || !it->second.count("OwnFrame")) continue;
            const double literal = it->second.at("LiteralFrame"), own = it->second.at("OwnFrame");
            std::printf("%10d %14.4f %14.4f %10.1f\n", n, literal, own, literal / own);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// One frame of the model, the literal cell-by-cell way and the program's own,
// side by side at several numbers of markets, with the ratio of the two.
//
//   build/test/bench/frame_bench --benchmark_repetitions=5
#include "composer.h"
#include "designed_field.h"
#include "literal_frame.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace model;

// The designed field with markets placed by the program's own generator.
struct TScene : reference::TDesignedField {
    explicit TScene(int markets)
    {
        Randomizer().SetState(0);
        AddMarkets(markets);
    }
};

void LiteralFrame(benchmark::State& state)
{
    TScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MoveMarkets(scene.Markets, scene.Motion);
        reference::LiteralUpdateCells(scene.Field->Canvas, scene.Field->Surface, scene.Grid, scene.Markets,
                                      scene.Controls);
        scene.FinishFrame(false);
        benchmark::ClobberMemory();
    }
}

void OwnFrame(benchmark::State& state)
{
    TScene scene(static_cast<int>(state.range(0)));
    TFieldComposer composer;
    for (auto _ : state) {
        MoveMarkets(scene.Markets, scene.Motion);
        composer.UpdateCells(scene.Field->Canvas, scene.Field->Surface, scene.Grid, scene.Markets, scene.Controls);
        scene.FinishFrame(false);
        benchmark::ClobberMemory();
    }
}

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

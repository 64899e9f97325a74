// Sweeps: the grid of scroll-bar positions that a batch of runs goes through,
// its order, the slices that spread it over machines, and the table that the
// runs' figures go into.
#pragma once

#include "controls.h"
#include "figures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model {

// The positions From, From + Step, … up to To of one scroll bar.
struct TSweepAxis {
    TScrollBarId Bar;
    int32_t From = 0, To = 0, Step = 1;
    uint64_t Count() const { return To < From ? 0 : uint64_t(int64_t(To) - From) / uint64_t(Step) + 1; }
    int32_t At(uint64_t i) const { return static_cast<int32_t>(From + int64_t(i) * Step); }
};

// The most runs one sweep may have.
inline constexpr uint64_t MaxSweepRuns = 1'000'000;

// The runs of a grid of axes: every combination, the first axis varying slowest.
class TSweepGrid {
public:
    explicit TSweepGrid(std::vector<TSweepAxis> axes) : axes_(std::move(axes)) {}
    // The number of runs; UINT64_MAX when it is beyond what 64 bits count.
    uint64_t Size() const;
    // The positions of run i (0 <= i < Size()), one per axis, in the axes' order.
    std::vector<std::pair<TScrollBarId, int32_t>> Run(uint64_t i) const;

private:
    std::vector<TSweepAxis> axes_;
};

// The K-th of N equal, contiguous parts of runs 0 … size-1 (1 <= K <= N):
// [Begin, End). Joined in the order of K they are the whole.
struct TSlice {
    uint64_t Begin = 0, End = 0;
};
TSlice SliceOf(uint64_t size, uint64_t k, uint64_t n);

// The table of figures: a header row, one column per scroll bar named by its
// control and holding its position, then the figures; lines end in "\n".
std::string FiguresTableHeader();
std::string FiguresTableRow(const TControls& controls, const TFieldFigures& figures);

} // namespace model

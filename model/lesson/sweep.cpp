/*
 * Treats a sweep grid as a mixed-radix counter, splits its run numbers into contiguous slices for
 * separate machines, and writes the figure table's header and rows.
 */
#include "sweep.h"

namespace model {

uint64_t TSweepGrid::Size() const
{
    uint64_t size = 1;
    for (const TSweepAxis& axis : axes_) {
        const uint64_t count = axis.Count();
        // Returns UINT64_MAX when the next multiplication would pass 64 bits. A zero count makes
        // size 0 and keeps it 0, so axes with counts 3 and 0 give 0 runs.
        if (count != 0 && size > UINT64_MAX / count) return UINT64_MAX;
        size *= count;
    }
    return size;
}

std::vector<std::pair<TScrollBarId, int32_t>> TSweepGrid::Run(uint64_t i) const
{
    std::vector<std::pair<TScrollBarId, int32_t>> positions(axes_.size());
    // The last axis is the fastest digit. With counts 3 and 4 and i = 7, the last axis takes
    // At(3), then i becomes 1 and the first axis takes At(1).
    for (size_t a = axes_.size(); a-- > 0;) {
        const uint64_t count = axes_[a].Count();
        positions[a] = {axes_[a].Bar, axes_[a].At(i % count)};
        i /= count;
    }
    return positions;
}

TSlice SliceOf(uint64_t size, uint64_t k, uint64_t n)
{
    // size * k may need more than 64 bits.
    __extension__ typedef unsigned __int128 TWide;
    const auto bound = [&](uint64_t j) { return static_cast<uint64_t>(static_cast<TWide>(size) * j / n); };
    // Each bound is floor(size·j/n). For size 10 and n 3 the slices are [0,3), [3,6) and [6,10).
    return {bound(k - 1), bound(k)};
}

std::string FiguresTableHeader()
{
    std::string out;
    for (const TScrollBarDesign& d : ScrollBarDesigns) {
        out += d.Name;
        out += ',';
    }
    for (size_t i = 0; i < FigureCount; ++i) {
        out += FigureNames[i];
        out += i + 1 < FigureCount ? "," : "\n";
    }
    return out;
}

std::string FiguresTableRow(const TControls& controls, const TFieldFigures& figures)
{
    std::string out;
    // Writes raw positions, not the values the labels show.
    for (const int32_t position : controls.Positions) {
        out += std::to_string(position);
        out += ',';
    }
    for (size_t i = 0; i < FigureCount; ++i) {
        out += FigureText(figures, i);
        out += i + 1 < FigureCount ? "," : "\n";
    }
    return out;
}

} // namespace model

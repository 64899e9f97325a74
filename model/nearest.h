// The nearest market of every cell of the regular grid, found without measuring
// every market from every cell.
#pragma once

#include "agenten.h"
#include "real.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace model {

struct TNearest {
    int32_t Distance; // the rounded distance, or 1000 when no market is nearer
    int32_t Index;    // the earliest market at that distance, or -1
};

// Finds, for the cells of a grid of cols x rows cells centred at (6c + 3, 6r + 3),
// the market at the smallest rounded distance below 1000 and, of equal ones, the
// earliest in the list. Markets are sorted into square buckets aligned with
// blocks of cells; the cells of a block share one list of candidates, the
// markets of the block's bucket and its eight neighbours, and a cell whose answer
// could lie outside them searches ring by ring.
class TNearestMarkets {
public:
    // Calls out(row, col, nearest) for every cell, block by block.
    template <class Out> void FindAll(const TMarketList& markets, int32_t cols, int32_t rows, Out out);

private:
    void Prepare(const TMarketList& markets, int32_t cols, int32_t rows);
    void Gather(int32_t bi, int32_t bj);
    // The cells (cellX_[i], cellY_[i]), i < count, against the gathered candidates.
    void FromCandidates(size_t count);
    TNearest Search(int32_t x, int32_t y, TNearest sofar) const;

    // Markets within reach of the cells, in list order, one array a field.
    std::vector<int32_t> nearX_, nearY_, nearIndex_;
    bool single_ = true; // few markets: every cell takes all of them
    int32_t cellsPerBucket_ = 1, bucket_ = 6;
    int32_t firstI_ = 0, firstJ_ = 0, columns_ = 0, rows_ = 0; // the bucket grid
    std::vector<int32_t> start_;                               // first market of each bucket, and the end
    std::vector<int32_t> bucketX_, bucketY_, bucketIndex_;     // list order within each bucket
    std::vector<int32_t> columnOf_, rowOf_;                    // bucket of a coordinate
    // The candidates of the current block.
    size_t candidates_ = 0;
    std::vector<int32_t> candX_, candY_, candIndex_;
    // Per cell of a block: its centre, the smallest square, the largest square of
    // its rounded distance, and the answer.
    std::vector<int32_t> cellX_, cellY_, smallest_, upto_, distance_, index_;
    // The same in single-precision reals, which hold every square exactly when
    // the field is small enough (floatExact_).
    bool floatExact_ = false;
    std::vector<float> cellXf_, cellYf_, leastf_;
};

template <class Out> void TNearestMarkets::FindAll(const TMarketList& markets, int32_t cols, int32_t rows, Out out)
{
    Prepare(markets, cols, rows);
    const int32_t k = cellsPerBucket_;
    for (int32_t r0 = 0; r0 < rows; r0 += k)
        for (int32_t c0 = 0; c0 < cols; c0 += k) {
            const int32_t bi = (6 * c0 + 3) / bucket_, bj = (6 * r0 + 3) / bucket_;
            if (!single_ || (r0 == 0 && c0 == 0)) Gather(bi, bj);
            const int32_t r1 = std::min(r0 + k, rows), c1 = std::min(c0 + k, cols);
            size_t count = 0;
            for (int32_t r = r0; r < r1; ++r)
                for (int32_t c = c0; c < c1; ++c, ++count) {
                    cellX_[count] = 6 * c + 3;
                    cellY_[count] = 6 * r + 3;
                }
            FromCandidates(count);
            // A market outside the nine buckets is at least this far from a cell
            // at (x, y): the nearest edge of the nine towards buckets beyond it.
            const int64_t left = int64_t{bi - 1} * bucket_, right = int64_t{bi + 2} * bucket_;
            const int64_t top = int64_t{bj - 1} * bucket_, bottom = int64_t{bj + 2} * bucket_;
            const bool beyondLeft = bi - 1 > firstI_, beyondRight = bi + 1 < firstI_ + columns_ - 1;
            const bool beyondTop = bj - 1 > firstJ_, beyondBottom = bj + 1 < firstJ_ + rows_ - 1;
            size_t i = 0;
            for (int32_t r = r0; r < r1; ++r)
                for (int32_t c = c0; c < c1; ++c, ++i) {
                    TNearest n{distance_[i], index_[i]};
                    if (!single_) {
                        const int64_t x = cellX_[i], y = cellY_[i];
                        int64_t margin = std::numeric_limits<int32_t>::max();
                        if (beyondLeft) margin = std::min(margin, x - left + 1);
                        if (beyondRight) margin = std::min(margin, right - x);
                        if (beyondTop) margin = std::min(margin, y - top + 1);
                        if (beyondBottom) margin = std::min(margin, bottom - y);
                        const int64_t d = n.Distance;
                        if (margin * margin <= d * d + d) n = Search(cellX_[i], cellY_[i], n);
                    }
                    out(r, c, n);
                }
        }
}

} // namespace model

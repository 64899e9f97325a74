// The nearest market of every cell of the regular grid, found without measuring
// every market from every cell.
#pragma once

#include "agenten.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace model {

// The rounded square root: the integer nearest to sqrt(s), for 0 <= s < 2^52.
// Equal to what the extended-precision root rounded to a 64-bit real and then
// to an integer gives there.
inline int32_t RoundedRoot(int64_t s)
{
    auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(s)));
    if (r * r > s) --r;     // floor of the root
    if (s > r * r + r) ++r; // at or past r + 1/2
    return static_cast<int32_t>(r);
}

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
    struct TCandidate {
        int32_t X, Y, Index;
    };
    void Prepare(const TMarketList& markets, int32_t cols, int32_t rows);
    void Gather(int32_t bi, int32_t bj);
    // The cells x0 + 6i (i < count) of the row y, against the gathered candidates.
    void FromCandidates(int32_t x0, int32_t y, int32_t count);
    TNearest Search(int32_t x, int32_t y) const;
    int64_t Margin(int32_t x, int32_t y, int32_t bi, int32_t bj) const;

    std::vector<TCandidate> near_; // markets within reach of the cells, in list order
    bool single_ = true;           // few markets: every cell takes all of them
    int32_t cellsPerBucket_ = 1, bucket_ = 6;
    int32_t firstI_ = 0, firstJ_ = 0, columns_ = 0, rows_ = 0; // the bucket grid
    std::vector<int32_t> start_;       // first market of each bucket, and the end
    std::vector<TCandidate> byBucket_; // list order within each bucket
    // The candidates of the current block, one array a field.
    size_t candidates_ = 0;
    std::vector<int32_t> candX_, candY_, candIndex_;
    // Per cell of a row: the smallest square, the largest square of its rounded
    // distance, and the answer.
    std::vector<int32_t> smallest_, upto_;
    std::vector<TNearest> found_;
};

template <class Out> void TNearestMarkets::FindAll(const TMarketList& markets, int32_t cols, int32_t rows, Out out)
{
    Prepare(markets, cols, rows);
    const int32_t k = cellsPerBucket_;
    for (int32_t r0 = 0; r0 < rows; r0 += k)
        for (int32_t c0 = 0; c0 < cols; c0 += k) {
            const int32_t bi = (6 * c0 + 3) / bucket_, bj = (6 * r0 + 3) / bucket_;
            if (!single_ || (r0 == 0 && c0 == 0)) Gather(bi, bj);
            const int32_t count = std::min(c0 + k, cols) - c0;
            for (int32_t r = r0; r < std::min(r0 + k, rows); ++r) {
                const int32_t y = 6 * r + 3;
                FromCandidates(6 * c0 + 3, y, count);
                for (int32_t i = 0; i < count; ++i) {
                    TNearest n = found_[static_cast<size_t>(i)];
                    if (!single_) {
                        // Markets outside the nine buckets are at least Margin away.
                        const int32_t x = 6 * (c0 + i) + 3;
                        const int64_t d = n.Distance;
                        const int64_t margin = Margin(x, y, bi, bj);
                        if (margin * margin <= d * d + d) n = Search(x, y);
                    }
                    out(r, c0 + i, n);
                }
            }
        }
}

} // namespace model

// The nearest market of every cell of the regular grid, found without measuring
// every market from every cell.
#pragma once

#include "agenten.h"

#include <cstdint>
#include <vector>

namespace model {

struct TNearest {
    int32_t Distance; // the rounded distance, or 1000 when no market is nearer
    int32_t Index;    // the earliest market at that distance, or -1
};

// Finds, for the cells of a grid of cols x rows cells centred at (6c + 3, 6r + 3),
// the market at the smallest rounded distance below 1000 and, of equal ones, the
// earliest in the list. Each market, in list order, offers itself to the cells
// within a square around it, about one and a half mean spacings of the markets
// each way: first for the smallest square of each cell, then for the earliest
// market whose square rounds to the same distance. A cell whose answer could lie
// outside the squares that reached it searches bucket by bucket; when most cells
// would, the squares are made twice as wide first.
class TNearestMarkets {
public:
    void Find(const TMarketList& markets, int32_t cols, int32_t rows);
    // The answers of row r, column by column.
    const int32_t* Distances(int32_t r) const { return distance_.data() + Offset(r); }
    const int32_t* Indices(int32_t r) const { return index_.data() + Offset(r); }

private:
    size_t Offset(int32_t r) const { return static_cast<size_t>(r) * stride_; }
    void Gather(const TMarketList& markets);
    void Offer(float* least, int32_t* index) const;
    size_t RoundSquares();
    void Settle();
    void Sort();
    TNearest Search(int32_t x, int32_t y, TNearest sofar);

    int32_t cols_ = 0, rows_ = 0;
    size_t stride_ = 0; // cells a row, with room for the lanes past the last column
    int32_t radius_ = 0;

    // Markets within reach of the cells, in list order, one array a field.
    std::vector<int32_t> nearX_, nearY_, nearIndex_;

    // Per cell: the smallest square offered, then the largest square of its rounded
    // distance; the rounded distance and the earliest market.
    std::vector<float> least_, upto_;
    std::vector<int32_t> distance_, index_;

    // Square buckets of the markets for the cells that search; sorted only in
    // frames that have such a cell.
    bool sorted_ = false;
    int32_t bucket_ = 6;
    int32_t firstI_ = 0, firstJ_ = 0, columns_ = 0, bucketRows_ = 0;
    int32_t lowX_ = 0, lowY_ = 0, highX_ = 0, highY_ = 0; // the markets' and cells' bounds
    std::vector<int32_t> start_;                           // first market of each bucket, and the end
    std::vector<int32_t> bucketX_, bucketY_, bucketIndex_; // list order within each bucket
    std::vector<int32_t> columnOf_, rowOf_;                // bucket of a coordinate
};

} // namespace model

// The nearest market of every cell of a regular grid, found without measuring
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
    if (r * r > s) --r; // floor of the root
    if (s > r * r + r) ++r; // at or past r + 1/2
    return static_cast<int32_t>(r);
}

struct TNearest {
    int32_t Distance; // the rounded distance, or 1000 when no market is nearer
    int32_t Index;    // the earliest market at that distance, or -1
};

// Markets within reach of cells whose centres lie in [minX, maxX] x [minY, maxY]:
// a market 1000 or more away from all of them never counts. Small lists are
// searched in full, larger ones through buckets of markets.
class TNearestMarkets {
public:
    void Prepare(const TMarketList& markets, int32_t minX, int32_t minY, int32_t maxX, int32_t maxY);
    TNearest Find(int32_t x, int32_t y) const;

private:
    struct TCandidate {
        int32_t X, Y, Index;
    };
    TNearest FindInList(int32_t x, int32_t y) const;
    TNearest FindInBuckets(int32_t x, int32_t y) const;

    std::vector<TCandidate> near_; // in list order
    bool bucketed_ = false;
    int32_t originX_ = 0, originY_ = 0, bucket_ = 1, columns_ = 0, rows_ = 0;
    std::vector<int32_t> start_;         // first candidate of each bucket, and the end
    std::vector<TCandidate> byBucket_;   // in list order within each bucket
};

} // namespace model

#include "nearest.h"

#include "cell.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

namespace {

constexpr int32_t Reach = NoMarketDistance; // no market at this distance or more counts
constexpr size_t ListLimit = 8;             // up to here every cell measures every market

// Keeps the better of the best so far and a candidate at squared distance s:
// the smaller rounded distance, and of equal ones the earlier market.
struct TBest {
    int32_t Distance = Reach;
    int32_t Index = -1;
    int64_t Below = int64_t{Reach} * Reach - Reach + 1; // squares that round below Distance
    int64_t Upto = int64_t{Reach} * Reach - Reach;      // squares that round to at most Distance
    void Offer(int64_t s, int32_t index)
    {
        if (s < Below) {
            Distance = RoundedRoot(s);
            Index = index;
            Below = Distance == 0 ? 0 : int64_t{Distance} * Distance - Distance + 1;
            Upto = int64_t{Distance} * Distance + Distance;
        } else if (s <= Upto && Index >= 0 && index < Index) {
            Index = index;
        }
    }
};

int64_t Square(int64_t v) { return v * v; }

} // namespace

void TNearestMarkets::Prepare(const TMarketList& markets, int32_t minX, int32_t minY, int32_t maxX, int32_t maxY)
{
    near_.clear();
    int32_t lowX = minX, lowY = minY, highX = maxX, highY = maxY;
    for (int32_t i = 0; i < markets.Count(); ++i) {
        const int32_t x = markets[i].PositionX(), y = markets[i].PositionY();
        if (int64_t{x} <= int64_t{minX} - Reach || int64_t{x} >= int64_t{maxX} + Reach ||
            int64_t{y} <= int64_t{minY} - Reach || int64_t{y} >= int64_t{maxY} + Reach)
            continue;
        near_.push_back({x, y, i});
        lowX = std::min(lowX, x);
        lowY = std::min(lowY, y);
        highX = std::max(highX, x);
        highY = std::max(highY, y);
    }
    bucketed_ = near_.size() > ListLimit;
    if (!bucketed_) return;

    // Buckets about as wide as the mean spacing of the markets.
    const double area = (double(highX) - lowX + 1) * (double(highY) - lowY + 1);
    bucket_ = std::clamp(static_cast<int32_t>(std::sqrt(area / static_cast<double>(near_.size()))), 4, 512);
    originX_ = lowX;
    originY_ = lowY;
    columns_ = (highX - lowX) / bucket_ + 1;
    rows_ = (highY - lowY) / bucket_ + 1;
    start_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
    const auto bucketOf = [&](const TCandidate& c) {
        return static_cast<size_t>((c.Y - originY_) / bucket_) * static_cast<size_t>(columns_) +
               static_cast<size_t>((c.X - originX_) / bucket_);
    };
    for (const TCandidate& c : near_) ++start_[bucketOf(c) + 1];
    for (size_t b = 1; b < start_.size(); ++b) start_[b] += start_[b - 1];
    byBucket_.resize(near_.size());
    // A stable counting sort keeps list order within a bucket. Filling moves each
    // start to its bucket's end, the next bucket's start; shifting restores them.
    for (const TCandidate& c : near_) byBucket_[static_cast<size_t>(start_[bucketOf(c)]++)] = c;
    for (size_t b = start_.size() - 1; b > 0; --b) start_[b] = start_[b - 1];
    start_[0] = 0;
}

TNearest TNearestMarkets::Find(int32_t x, int32_t y) const
{
    return bucketed_ ? FindInBuckets(x, y) : FindInList(x, y);
}

TNearest TNearestMarkets::FindInList(int32_t x, int32_t y) const
{
    TBest best;
    for (const TCandidate& c : near_) {
        const int64_t s = Square(int64_t{c.X} - x) + Square(int64_t{c.Y} - y);
        if (s < best.Below) best.Offer(s, c.Index); // in list order a tie never wins
    }
    return {best.Distance, best.Index};
}

TNearest TNearestMarkets::FindInBuckets(int32_t x, int32_t y) const
{
    TBest best;
    const int32_t bx = std::clamp((x - originX_) / bucket_ - (x < originX_ ? 1 : 0), -1, columns_);
    const int32_t by = std::clamp((y - originY_) / bucket_ - (y < originY_ ? 1 : 0), -1, rows_);
    for (int32_t k = 0;; ++k) {
        const int32_t i0 = bx - k, i1 = bx + k, j0 = by - k, j1 = by + k;
        const auto visit = [&](int32_t i, int32_t j) {
            const size_t b = static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i);
            for (int32_t n = start_[b]; n < start_[b + 1]; ++n) {
                const TCandidate& c = byBucket_[static_cast<size_t>(n)];
                best.Offer(Square(int64_t{c.X} - x) + Square(int64_t{c.Y} - y), c.Index);
            }
        };
        for (int32_t j = std::max(j0, 0); j <= std::min(j1, rows_ - 1); ++j) {
            if (j == j0 || j == j1) {
                for (int32_t i = std::max(i0, 0); i <= std::min(i1, columns_ - 1); ++i) visit(i, j);
            } else {
                if (i0 >= 0) visit(i0, j);
                if (i1 <= columns_ - 1 && i1 != i0) visit(i1, j);
            }
        }
        // The nearest any bucket outside this ring can be.
        const bool allCovered = i0 <= 0 && j0 <= 0 && i1 >= columns_ - 1 && j1 >= rows_ - 1;
        if (allCovered) break;
        int64_t bound = std::numeric_limits<int64_t>::max();
        if (i0 > 0) bound = std::min<int64_t>(bound, int64_t{x} - (int64_t{originX_} + int64_t{i0} * bucket_ - 1));
        if (i1 < columns_ - 1) bound = std::min<int64_t>(bound, int64_t{originX_} + int64_t{i1 + 1} * bucket_ - x);
        if (j0 > 0) bound = std::min<int64_t>(bound, int64_t{y} - (int64_t{originY_} + int64_t{j0} * bucket_ - 1));
        if (j1 < rows_ - 1) bound = std::min<int64_t>(bound, int64_t{originY_} + int64_t{j1 + 1} * bucket_ - y);
        if (bound > 0 && Square(bound) > best.Upto) break;
    }
    return {best.Distance, best.Index};
}

} // namespace model

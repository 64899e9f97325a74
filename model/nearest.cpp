#include "nearest.h"

#include "cell.h"

#include <algorithm>
#include <limits>

namespace model {

namespace {

constexpr int32_t Reach = NoMarketDistance; // no market at this distance or more counts
constexpr int64_t InReach = int64_t{Reach} * Reach - Reach; // the largest square that rounds below Reach
constexpr size_t SingleLimit = 8; // up to here every cell measures every market

int64_t Square(int64_t v) { return v * v; }

int32_t FloorDiv(int32_t a, int32_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

// Keeps the better of the best so far and a candidate at squared distance s:
// the smaller rounded distance, and of equal ones the earlier market.
struct TBest {
    int32_t Distance = Reach;
    int32_t Index = -1;
    int64_t Below = InReach + 1; // squares that round below Distance
    int64_t Upto = InReach;      // squares that round to at most Distance
    void Offer(int64_t s, int32_t index)
    {
        if (s < Below) {
            Distance = RoundedRoot(s);
            Index = index;
            Below = Distance == 0 ? 0 : int64_t{Distance} * Distance - Distance + 1;
            Upto = int64_t{Distance} * Distance + Distance;
        } else if (s <= Upto && index < Index) {
            Index = index;
        }
    }
};

} // namespace

void TNearestMarkets::Prepare(const TMarketList& markets, int32_t cols, int32_t rows)
{
    // Cell centres span [3, 6 cols - 3] x [3, 6 rows - 3].
    const int64_t minX = 3, minY = 3, maxX = 6 * int64_t{cols} - 3, maxY = 6 * int64_t{rows} - 3;
    nearX_.clear();
    nearY_.clear();
    nearIndex_.clear();
    int32_t lowX = 3, lowY = 3, highX = static_cast<int32_t>(maxX), highY = static_cast<int32_t>(maxY);
    for (int32_t i = 0; i < markets.Count(); ++i) {
        const int32_t x = markets[i].PositionX(), y = markets[i].PositionY();
        if (x <= minX - Reach || x >= maxX + Reach || y <= minY - Reach || y >= maxY + Reach) continue;
        nearX_.push_back(x);
        nearY_.push_back(y);
        nearIndex_.push_back(i);
        lowX = std::min(lowX, x);
        lowY = std::min(lowY, y);
        highX = std::max(highX, x);
        highY = std::max(highY, y);
    }
    const size_t n = nearX_.size();
    single_ = n <= SingleLimit;
    candX_.resize(n);
    candY_.resize(n);
    candIndex_.resize(n);
    if (single_) {
        cellsPerBucket_ = std::max({cols, rows, 1});
        bucket_ = 6 * cellsPerBucket_;
    } else {
        // Buckets about as wide as the mean spacing of the markets, whole cells wide.
        const double area = (double(highX) - lowX + 1) * (double(highY) - lowY + 1);
        const double spacing = std::sqrt(area / static_cast<double>(n));
        cellsPerBucket_ = std::clamp(static_cast<int32_t>(spacing / 6 + 0.5), 2, 64);
        bucket_ = 6 * cellsPerBucket_;
    }
    const size_t blockCells = static_cast<size_t>(cellsPerBucket_) * static_cast<size_t>(cellsPerBucket_);
    for (auto* v : {&cellX_, &cellY_, &smallest_, &upto_, &distance_, &index_})
        if (v->size() < blockCells) v->resize(blockCells);
    for (auto* v : {&cellXf_, &cellYf_, &leastf_})
        if (v->size() < blockCells) v->resize(blockCells);
    // Offsets between a cell and a market within reach stay below these spans.
    const int64_t spanX = maxX - minX + Reach, spanY = maxY - minY + Reach;
    floatExact_ = spanX * spanX + spanY * spanY < (int64_t{1} << 24);
    if (single_) {
        std::copy(nearX_.begin(), nearX_.end(), candX_.begin());
        std::copy(nearY_.begin(), nearY_.end(), candY_.begin());
        std::copy(nearIndex_.begin(), nearIndex_.end(), candIndex_.begin());
        candidates_ = n;
        return;
    }

    // The bucket grid never spans more than the cells and their reach: keep room
    // for its largest size, so that moving markets never make a frame allocate.
    const int64_t wideX = maxX - minX + 2 * int64_t{Reach}, wideY = maxY - minY + 2 * int64_t{Reach};
    start_.reserve(static_cast<size_t>((wideX / 6 + 2) * (wideY / 6 + 2) + 1));
    columnOf_.reserve(static_cast<size_t>(wideX + 1));
    rowOf_.reserve(static_cast<size_t>(wideY + 1));
    firstI_ = FloorDiv(lowX, bucket_);
    firstJ_ = FloorDiv(lowY, bucket_);
    columns_ = FloorDiv(highX, bucket_) - firstI_ + 1;
    rows_ = FloorDiv(highY, bucket_) - firstJ_ + 1;
    start_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
    // Bucket column and row by coordinate, counted out once instead of divided
    // for every market.
    const auto countOut = [&](std::vector<int32_t>& of, int32_t low, int32_t high, int32_t first) {
        of.resize(static_cast<size_t>(high - low + 1));
        int32_t bucket = FloorDiv(low, bucket_) - first;
        int32_t edge = (bucket + first + 1) * bucket_; // where the next bucket begins
        for (int32_t v = low; v <= high; ++v) {
            if (v == edge) {
                ++bucket;
                edge += bucket_;
            }
            of[static_cast<size_t>(v - low)] = bucket;
        }
    };
    countOut(columnOf_, lowX, highX, firstI_);
    countOut(rowOf_, lowY, highY, firstJ_);
    const auto bucketOf = [&](size_t m) {
        return static_cast<size_t>(rowOf_[static_cast<size_t>(nearY_[m] - lowY)]) * static_cast<size_t>(columns_) +
               static_cast<size_t>(columnOf_[static_cast<size_t>(nearX_[m] - lowX)]);
    };
    for (size_t m = 0; m < n; ++m) ++start_[bucketOf(m) + 1];
    for (size_t b = 1; b < start_.size(); ++b) start_[b] += start_[b - 1];
    bucketX_.resize(n);
    bucketY_.resize(n);
    bucketIndex_.resize(n);
    // A stable counting sort keeps list order within a bucket. Filling moves each
    // start to its bucket's end, the next bucket's start; shifting restores them.
    for (size_t m = 0; m < n; ++m) {
        const auto to = static_cast<size_t>(start_[bucketOf(m)]++);
        bucketX_[to] = nearX_[m];
        bucketY_[to] = nearY_[m];
        bucketIndex_[to] = nearIndex_[m];
    }
    for (size_t b = start_.size() - 1; b > 0; --b) start_[b] = start_[b - 1];
    start_[0] = 0;
}

// The markets of the bucket (bi, bj) and its eight neighbours: three runs of
// neighbouring buckets, each one piece of the sorted arrays.
void TNearestMarkets::Gather(int32_t bi, int32_t bj)
{
    if (single_) return; // Prepare took every market
    candidates_ = 0;
    const int32_t i0 = std::max(bi - 1 - firstI_, 0), i1 = std::min(bi + 1 - firstI_, columns_ - 1);
    if (i0 > i1) return;
    for (int32_t j = std::max(bj - 1 - firstJ_, 0); j <= std::min(bj + 1 - firstJ_, rows_ - 1); ++j) {
        const size_t row = static_cast<size_t>(j) * static_cast<size_t>(columns_);
        const auto from = static_cast<size_t>(start_[row + static_cast<size_t>(i0)]);
        const auto to = static_cast<size_t>(start_[row + static_cast<size_t>(i1) + 1]);
        std::copy(bucketX_.begin() + from, bucketX_.begin() + to, candX_.begin() + candidates_);
        std::copy(bucketY_.begin() + from, bucketY_.begin() + to, candY_.begin() + candidates_);
        std::copy(bucketIndex_.begin() + from, bucketIndex_.begin() + to, candIndex_.begin() + candidates_);
        candidates_ += to - from;
    }
}

// For each cell the smallest square first, then the earliest market whose square
// rounds to the same distance. Candidates lie within reach, so squares fit 32
// bits; the inner loops run over the cells and vectorise.
void TNearestMarkets::FromCandidates(size_t count)
{
    const int32_t* x = cellX_.data();
    const int32_t* y = cellY_.data();
    int32_t* smallest = smallest_.data();
    int32_t* upto = upto_.data();
    int32_t* distance = distance_.data();
    int32_t* index = index_.data();
    const size_t n = candidates_;
    if (count < 8) {
        // Few cells: each cell against all candidates, the candidates innermost.
        const int32_t* cx = candX_.data();
        const int32_t* cy = candY_.data();
        const int32_t* ci = candIndex_.data();
        for (size_t i = 0; i < count; ++i) {
            int32_t least = InReach + 1;
            for (size_t j = 0; j < n; ++j) {
                const int32_t dx = cx[j] - x[i], dy = cy[j] - y[i];
                least = std::min(least, dx * dx + dy * dy);
            }
            const bool inReach = least <= InReach;
            const int32_t d = RoundedRoot(least);
            const int32_t most = inReach ? d * d + d : -1;
            int32_t first = std::numeric_limits<int32_t>::max();
            for (size_t j = 0; j < n; ++j) {
                const int32_t dx = cx[j] - x[i], dy = cy[j] - y[i];
                first = dx * dx + dy * dy <= most ? std::min(first, ci[j]) : first;
            }
            distance[i] = inReach ? d : Reach;
            index[i] = first;
        }
    } else {
        // Many cells: each candidate against all cells, the cells innermost, in
        // single-precision reals where they hold every square exactly (worth
        // converting the cells only for more than one candidate).
        const bool inFloat = floatExact_ && n > 1;
        if (inFloat) {
            float* xf = cellXf_.data();
            float* yf = cellYf_.data();
            float* least = leastf_.data();
            for (size_t i = 0; i < count; ++i) {
                xf[i] = static_cast<float>(x[i]);
                yf[i] = static_cast<float>(y[i]);
                least[i] = static_cast<float>(InReach + 1);
            }
            for (size_t j = 0; j < n; ++j) {
                const auto cx = static_cast<float>(candX_[j]), cy = static_cast<float>(candY_[j]);
                for (size_t i = 0; i < count; ++i) {
                    const float dx = cx - xf[i], dy = cy - yf[i];
                    const float sq = dx * dx + dy * dy;
                    least[i] = sq < least[i] ? sq : least[i];
                }
            }
            for (size_t i = 0; i < count; ++i) smallest[i] = static_cast<int32_t>(least[i]);
        } else {
            std::fill(smallest, smallest + count, InReach + 1);
            for (size_t j = 0; j < n; ++j) {
                const int32_t cx = candX_[j], cy = candY_[j];
                for (size_t i = 0; i < count; ++i) {
                    const int32_t dx = cx - x[i], dy = cy - y[i];
                    smallest[i] = std::min(smallest[i], dx * dx + dy * dy);
                }
            }
        }
        for (size_t i = 0; i < count; ++i) {
            const int32_t d = static_cast<int32_t>(std::sqrt(static_cast<double>(smallest[i])) + 0.5);
            const bool inReach = smallest[i] <= InReach;
            distance[i] = inReach ? d : Reach;
            upto[i] = inReach ? d * d + d : -1;
            index[i] = std::numeric_limits<int32_t>::max();
        }
        if (n == 1) {
            for (size_t i = 0; i < count; ++i) index[i] = upto[i] >= 0 ? candIndex_[0] : -1;
            return;
        }
        if (inFloat) {
            const float* xf = cellXf_.data();
            const float* yf = cellYf_.data();
            float* most = leastf_.data();
            for (size_t i = 0; i < count; ++i) most[i] = static_cast<float>(upto[i]);
            for (size_t j = 0; j < n; ++j) {
                const auto cx = static_cast<float>(candX_[j]), cy = static_cast<float>(candY_[j]);
                const int32_t ci = candIndex_[j];
                for (size_t i = 0; i < count; ++i) {
                    const float dx = cx - xf[i], dy = cy - yf[i];
                    index[i] = dx * dx + dy * dy <= most[i] ? std::min(index[i], ci) : index[i];
                }
            }
        } else {
            for (size_t j = 0; j < n; ++j) {
                const int32_t cx = candX_[j], cy = candY_[j], ci = candIndex_[j];
                for (size_t i = 0; i < count; ++i) {
                    const int32_t dx = cx - x[i], dy = cy - y[i];
                    index[i] = dx * dx + dy * dy <= upto[i] ? std::min(index[i], ci) : index[i];
                }
            }
        }
    }
    for (size_t i = 0; i < count; ++i)
        if (index[i] == std::numeric_limits<int32_t>::max()) index[i] = -1;
}

// Ring by ring around the cell's bucket, from ring 2 on (the nine buckets gave
// the answer so far), until no bucket further out can hold a market as near as
// the best found.
TNearest TNearestMarkets::Search(int32_t x, int32_t y, TNearest sofar) const
{
    TBest best;
    if (sofar.Index >= 0) best.Offer(Square(sofar.Distance), sofar.Index);
    const int32_t bx = FloorDiv(x, bucket_) - firstI_, by = FloorDiv(y, bucket_) - firstJ_;
    const auto visit = [&](int32_t i, int32_t j) {
        const size_t b = static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i);
        for (auto n = static_cast<size_t>(start_[b]); n < static_cast<size_t>(start_[b + 1]); ++n)
            best.Offer(Square(int64_t{bucketX_[n]} - x) + Square(int64_t{bucketY_[n]} - y), bucketIndex_[n]);
    };
    for (int32_t k = 2;; ++k) {
        const int32_t i0 = bx - k, i1 = bx + k, j0 = by - k, j1 = by + k;
        for (int32_t j = std::max(j0, 0); j <= std::min(j1, rows_ - 1); ++j) {
            if (j == j0 || j == j1) {
                for (int32_t i = std::max(i0, 0); i <= std::min(i1, columns_ - 1); ++i) visit(i, j);
            } else {
                if (i0 >= 0 && i0 < columns_) visit(i0, j);
                if (i1 >= 0 && i1 < columns_ && i1 != i0) visit(i1, j);
            }
        }
        if (i0 <= 0 && j0 <= 0 && i1 >= columns_ - 1 && j1 >= rows_ - 1) break;
        // The nearest a market in a bucket outside this ring can be.
        int64_t bound = std::numeric_limits<int64_t>::max();
        const int64_t left = int64_t{firstI_ + i0} * bucket_, right = int64_t{firstI_ + i1 + 1} * bucket_;
        const int64_t top = int64_t{firstJ_ + j0} * bucket_, bottom = int64_t{firstJ_ + j1 + 1} * bucket_;
        if (i0 > 0) bound = std::min(bound, int64_t{x} - left + 1);
        if (i1 < columns_ - 1) bound = std::min(bound, right - x);
        if (j0 > 0) bound = std::min(bound, int64_t{y} - top + 1);
        if (j1 < rows_ - 1) bound = std::min(bound, bottom - y);
        if (bound > 0 && Square(bound) > best.Upto) break;
    }
    return {best.Distance, best.Index};
}

} // namespace model

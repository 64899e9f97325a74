#include "nearest.h"

#include "cell.h"
#include "grid.h"
#include "lanes.h"
#include "real.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

namespace {

constexpr int32_t Reach = NoMarketDistance; // no market at this distance or more counts
constexpr int64_t InReach = int64_t{Reach} * Reach - Reach; // the largest square that rounds below Reach
constexpr size_t FewMarkets = 8;   // up to here every market offers itself to every cell
constexpr double RadiusPerSpacing = 1.5;
constexpr int32_t Lanes = 4;       // cells a vector step covers
constexpr int32_t Unset = std::numeric_limits<int32_t>::max();

int64_t Square(int64_t v) { return v * v; }

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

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

void TNearestMarkets::Find(const TMarketList& markets, int32_t cols, int32_t rows)
{
    cols_ = std::max(cols, 0);
    rows_ = std::max(rows, 0);
    stride_ = (static_cast<size_t>(cols_) + 2 * Lanes - 1) / Lanes * Lanes; // room for the lanes past the last column
    const size_t cells = stride_ * static_cast<size_t>(rows_);
    Gather(markets);
    if (nearX_.empty()) {
        distance_.assign(cells, Reach);
        index_.assign(cells, -1);
        return;
    }
    upto_.resize(cells);
    distance_.resize(cells);
    index_.resize(cells);
    for (;;) {
        least_.assign(cells, static_cast<float>(InReach + 1));
        Offer(least_.data(), nullptr);
        // Markets packed into a small part of the field leave most cells to search
        // bucket by bucket, which costs far more than squares twice as wide.
        const size_t searching = RoundSquares();
        if (radius_ >= Reach || searching * 16 <= static_cast<size_t>(cols_) * static_cast<size_t>(rows_)) break;
        radius_ = std::min(Reach, 2 * radius_);
    }
    if (nearIndex_.size() == 1) {
        // The one market is every cell's answer, where it is within reach.
        for (size_t i = 0; i < cells; ++i) index_[i] = upto_[i] >= 0 ? nearIndex_[0] : -1;
        return;
    }
    Offer(upto_.data(), index_.data());
    Settle();
}

// The rounded distance of each smallest square and the largest square that rounds
// to it, four cells at a time; squares below 2^24 are exact in single precision,
// their roots are taken in double as RoundedRoot does. Gives the number of cells
// whose answer could lie outside the squares.
size_t TNearestMarkets::RoundSquares()
{
    const lanes::F4 inReach = lanes::set1_ps(static_cast<float>(InReach));
    const lanes::D2 half = lanes::set1_pd(0.5);
    const lanes::I4 reach = lanes::set1_epi32(Reach), unset = lanes::set1_epi32(Unset);
    const lanes::F4 none = lanes::set1_ps(-1.0f);
    const lanes::F4 settled = lanes::set1_ps(static_cast<float>(Square(std::min(radius_, Reach) + 1)));
    size_t searching = 0;
    for (int32_t r = 0; r < rows_; ++r)
        for (int32_t c = 0; c < static_cast<int32_t>(stride_); c += Lanes) {
            const size_t i = Offset(r) + static_cast<size_t>(c);
            const lanes::F4 s = lanes::loadu_ps(least_.data() + i);
            const lanes::I4 low = lanes::cvttpd_epi32(lanes::add_pd(lanes::sqrt_pd(lanes::cvtps_pd(s)), half));
            const lanes::I4 high = lanes::cvttpd_epi32(lanes::add_pd(lanes::sqrt_pd(lanes::cvtps_pd(lanes::movehl_ps(s, s))), half));
            const lanes::I4 d = lanes::unpacklo_epi64(low, high);
            const lanes::F4 df = lanes::cvtepi32_ps(d);
            const lanes::F4 upto = lanes::add_ps(lanes::mul_ps(df, df), df);
            const lanes::F4 in = lanes::cmple_ps(s, inReach);
            const lanes::I4 inI = lanes::castps_si128(in);
            lanes::storeu_si128(reinterpret_cast<lanes::I4*>(distance_.data() + i),
                             lanes::or_si128(lanes::and_si128(inI, d), lanes::andnot_si128(inI, reach)));
            lanes::storeu_ps(upto_.data() + i, lanes::or_ps(lanes::and_ps(in, upto), lanes::andnot_ps(in, none)));
            lanes::storeu_si128(reinterpret_cast<lanes::I4*>(index_.data() + i), unset);
            if (radius_ >= Reach) continue; // every cell has its answer
            const int outside = lanes::movemask_ps(lanes::or_ps(lanes::cmpgt_ps(s, inReach), lanes::cmpge_ps(upto, settled)));
            const int columns = c + Lanes <= cols_ ? 0xF : c < cols_ ? (1 << (cols_ - c)) - 1 : 0;
            // The number of bits of a four-bit mask, one hexadecimal digit per mask.
            searching += (uint64_t{0x4332322132212110} >> (4 * (outside & columns))) & 0xF;
        }
    return searching;
}

void TNearestMarkets::Gather(const TMarketList& markets)
{
    // Cell centres span [3, 6 cols - 3] x [3, 6 rows - 3].
    const int64_t minX = CellOffset, minY = CellOffset;
    const int64_t maxX = CellPitch * int64_t{cols_} - CellOffset, maxY = CellPitch * int64_t{rows_} - CellOffset;
    nearX_.clear();
    nearY_.clear();
    nearIndex_.clear();
    int64_t lowX = minX, lowY = minY, highX = maxX, highY = maxY;
    for (int32_t i = 0; i < markets.Count(); ++i) {
        const int32_t x = markets[i].PositionX(), y = markets[i].PositionY();
        if (x <= minX - Reach || x >= maxX + Reach || y <= minY - Reach || y >= maxY + Reach) continue;
        nearX_.push_back(x);
        nearY_.push_back(y);
        nearIndex_.push_back(i);
        lowX = std::min<int64_t>(lowX, x);
        lowY = std::min<int64_t>(lowY, y);
        highX = std::max<int64_t>(highX, x);
        highY = std::max<int64_t>(highY, y);
    }
    const size_t n = nearX_.size();
    // A square about one and a half mean spacings of the markets wide each way
    // leaves few cells without their answer in it; a few markets reach everywhere.
    const double area = (double(highX) - double(lowX) + 1) * (double(highY) - double(lowY) + 1);
    const double spacing = n > 0 ? std::sqrt(area / static_cast<double>(n)) : 0;
    radius_ = n <= FewMarkets ? Reach
                              : static_cast<int32_t>(std::min<double>(Reach, std::ceil(RadiusPerSpacing * spacing)));
    // The buckets of the cells that search: about as wide as that spacing, whole cells wide.
    bucket_ = CellPitch * std::clamp(static_cast<int32_t>(spacing / CellPitch + 0.5), 2, 64);
    lowX_ = static_cast<int32_t>(lowX);
    lowY_ = static_cast<int32_t>(lowY);
    highX_ = static_cast<int32_t>(highX);
    highY_ = static_cast<int32_t>(highY);
    firstI_ = static_cast<int32_t>(FloorDiv(lowX, bucket_));
    firstJ_ = static_cast<int32_t>(FloorDiv(lowY, bucket_));
    columns_ = static_cast<int32_t>(FloorDiv(highX, bucket_)) - firstI_ + 1;
    bucketRows_ = static_cast<int32_t>(FloorDiv(highY, bucket_)) - firstJ_ + 1;
    sorted_ = false;
    // Room for the buckets of any frame, so that moving markets never make a
    // frame allocate: the bucket grid never spans more than the cells and their reach.
    const int64_t wideX = maxX - minX + 2 * int64_t{Reach}, wideY = maxY - minY + 2 * int64_t{Reach};
    const int64_t narrowest = 2 * CellPitch; // the smallest bucket
    start_.reserve(static_cast<size_t>((wideX / narrowest + 2) * (wideY / narrowest + 2) + 1));
    columnOf_.reserve(static_cast<size_t>(wideX + 1));
    rowOf_.reserve(static_cast<size_t>(wideY + 1));
    for (auto* v : {&bucketX_, &bucketY_, &bucketIndex_}) v->reserve(n);
}

// Every market, in list order, against the cells whose centres lie within the
// radius of it in x and in y, four neighbouring cells at a time (the lanes past
// the last column fall into the row's spare room). Without index: the smallest
// square into least. With index: the first market whose square is at most the
// cell's upto, which least then holds. Offsets stay below the radius plus four
// cells, so squares stay below 2^21, exact in single precision.
void TNearestMarkets::Offer(float* least, int32_t* index) const
{
    const bool earliest = index != nullptr;
    const lanes::F4 steps = lanes::setr_ps(0, CellPitch, 2 * CellPitch, 3 * CellPitch);
    const lanes::F4 advance = lanes::set1_ps(CellPitch * Lanes);
    const lanes::I4 unset = lanes::set1_epi32(Unset);
    const int64_t radius = radius_;
    for (size_t m = 0; m < nearX_.size(); ++m) {
        const int64_t x = nearX_[m], y = nearY_[m];
        const int64_t c0 = std::max<int64_t>(CeilDiv(x - radius - CellOffset, CellPitch), 0);
        const int64_t c1 = std::min<int64_t>(FloorDiv(x + radius - CellOffset, CellPitch), cols_ - 1);
        const int64_t r0 = std::max<int64_t>(CeilDiv(y - radius - CellOffset, CellPitch), 0);
        const int64_t r1 = std::min<int64_t>(FloorDiv(y + radius - CellOffset, CellPitch), rows_ - 1);
        if (c0 > c1 || r0 > r1) continue;
        const lanes::F4 dx0 = lanes::add_ps(lanes::set1_ps(static_cast<float>(CellPitch * c0 + CellOffset - x)), steps);
        const lanes::I4 mine = lanes::set1_epi32(nearIndex_[m]);
        for (int64_t r = r0; r <= r1; ++r) {
            const auto dy = static_cast<float>(CellPitch * r + CellOffset - y);
            const lanes::F4 dy2 = lanes::set1_ps(dy * dy);
            const size_t first = static_cast<size_t>(r) * stride_ + static_cast<size_t>(c0);
            lanes::F4 dx = dx0;
            for (size_t i = first, end = first + static_cast<size_t>(c1 - c0); i <= end; i += Lanes) {
                const lanes::F4 s = lanes::add_ps(lanes::mul_ps(dx, dx), dy2);
                if (!earliest) {
                    lanes::storeu_ps(least + i, lanes::min_ps(s, lanes::loadu_ps(least + i)));
                } else {
                    auto* at = reinterpret_cast<lanes::I4*>(index + i);
                    const lanes::I4 was = lanes::loadu_si128(at);
                    const lanes::I4 take = lanes::and_si128(lanes::castps_si128(lanes::cmple_ps(s, lanes::loadu_ps(least + i))),
                                                       lanes::cmpeq_epi32(was, unset));
                    lanes::storeu_si128(at, lanes::or_si128(lanes::andnot_si128(take, was), lanes::and_si128(take, mine)));
                }
                dx = lanes::add_ps(dx, advance);
            }
        }
    }
}

// A cell is settled when every market whose square could round to its distance
// lay within the radius in x and y: that holds for squares below (radius + 1)^2.
// The others search.
void TNearestMarkets::Settle()
{
    const bool everywhere = radius_ >= Reach;
    const lanes::F4 settled = lanes::set1_ps(everywhere ? 0.0f : static_cast<float>(Square(radius_ + 1)));
    const lanes::F4 zero = lanes::setzero_ps();
    const lanes::I4 unset = lanes::set1_epi32(Unset);
    for (int32_t r = 0; r < rows_; ++r) {
        const size_t row = Offset(r);
        for (int32_t c = 0; c < cols_; c += Lanes) {
            const size_t i = row + static_cast<size_t>(c);
            // Unset is all ones but the sign bit: or-ing its lanes with all ones gives -1.
            auto* at = reinterpret_cast<lanes::I4*>(index_.data() + i);
            const lanes::I4 index = lanes::loadu_si128(at);
            lanes::storeu_si128(at, lanes::or_si128(index, lanes::cmpeq_epi32(index, unset)));
            if (everywhere) continue;
            const lanes::F4 most = lanes::loadu_ps(upto_.data() + i);
            int search = lanes::movemask_ps(lanes::or_ps(lanes::cmplt_ps(most, zero), lanes::cmpge_ps(most, settled)));
            for (int32_t k = 0; search != 0 && k < Lanes && c + k < cols_; ++k, search >>= 1) {
                if ((search & 1) == 0) continue;
                const size_t j = i + static_cast<size_t>(k);
                const TNearest n = Search(CellPitch * (c + k) + CellOffset, CellPitch * r + CellOffset, {distance_[j], index_[j]});
                distance_[j] = n.Distance;
                index_[j] = n.Index;
            }
        }
    }
}

void TNearestMarkets::Sort()
{
    const size_t n = nearX_.size();
    start_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(bucketRows_) + 1, 0);
    // Bucket column and row by coordinate, counted out once instead of divided
    // for every market.
    const auto countOut = [&](std::vector<int32_t>& of, int32_t low, int32_t high, int32_t first) {
        of.resize(static_cast<size_t>(high - low + 1));
        int32_t bucket = static_cast<int32_t>(FloorDiv(low, bucket_)) - first;
        int32_t edge = (bucket + first + 1) * bucket_; // where the next bucket begins
        for (int32_t v = low; v <= high; ++v) {
            if (v == edge) {
                ++bucket;
                edge += bucket_;
            }
            of[static_cast<size_t>(v - low)] = bucket;
        }
    };
    countOut(columnOf_, lowX_, highX_, firstI_);
    countOut(rowOf_, lowY_, highY_, firstJ_);
    const auto bucketOf = [&](size_t m) {
        return static_cast<size_t>(rowOf_[static_cast<size_t>(nearY_[m] - lowY_)]) * static_cast<size_t>(columns_) +
               static_cast<size_t>(columnOf_[static_cast<size_t>(nearX_[m] - lowX_)]);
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
    sorted_ = true;
}

// Ring by ring around the cell's bucket, until no bucket further out can hold a
// market as near as the best found.
TNearest TNearestMarkets::Search(int32_t x, int32_t y, TNearest sofar)
{
    if (!sorted_) Sort();
    TBest best;
    if (sofar.Index >= 0) best.Offer(Square(sofar.Distance), sofar.Index);
    const int32_t bx = static_cast<int32_t>(FloorDiv(x, bucket_)) - firstI_;
    const int32_t by = static_cast<int32_t>(FloorDiv(y, bucket_)) - firstJ_;
    const auto visit = [&](int32_t i, int32_t j) {
        const size_t b = static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i);
        for (auto n = static_cast<size_t>(start_[b]); n < static_cast<size_t>(start_[b + 1]); ++n)
            best.Offer(Square(int64_t{bucketX_[n]} - x) + Square(int64_t{bucketY_[n]} - y), bucketIndex_[n]);
    };
    for (int32_t k = 0;; ++k) {
        const int32_t i0 = bx - k, i1 = bx + k, j0 = by - k, j1 = by + k;
        for (int32_t j = std::max(j0, 0); j <= std::min(j1, bucketRows_ - 1); ++j) {
            if (j == j0 || j == j1) {
                for (int32_t i = std::max(i0, 0); i <= std::min(i1, columns_ - 1); ++i) visit(i, j);
            } else {
                if (i0 >= 0 && i0 < columns_) visit(i0, j);
                if (i1 >= 0 && i1 < columns_ && i1 != i0) visit(i1, j);
            }
        }
        if (i0 <= 0 && j0 <= 0 && i1 >= columns_ - 1 && j1 >= bucketRows_ - 1) break;
        // The nearest a market in a bucket outside this ring can be.
        int64_t bound = std::numeric_limits<int64_t>::max();
        const int64_t left = int64_t{firstI_ + i0} * bucket_, right = int64_t{firstI_ + i1 + 1} * bucket_;
        const int64_t top = int64_t{firstJ_ + j0} * bucket_, bottom = int64_t{firstJ_ + j1 + 1} * bucket_;
        if (i0 > 0) bound = std::min(bound, int64_t{x} - left + 1);
        if (i1 < columns_ - 1) bound = std::min(bound, right - x);
        if (j0 > 0) bound = std::min(bound, int64_t{y} - top + 1);
        if (j1 < bucketRows_ - 1) bound = std::min(bound, bottom - y);
        if (bound > 0 && Square(bound) > best.Upto) break;
    }
    return {best.Distance, best.Index};
}

} // namespace model

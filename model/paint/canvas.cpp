#include "canvas.h"

#include "lanes.h"
#include "real.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace model {

namespace {

Int128 FloorDiv(Int128 a, Int128 b) // b > 0
{
    Int128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

Int128 CeilDiv(Int128 a, Int128 b) { return -FloorDiv(-a, b); } // b > 0

// A line of width 1 from (a0, b0), measured along its major axis a: step i
// (0 <= i < n) paints a = a0 + sa*i, b = b0 + sb*q(i), q(i) = floor((2*i*m + n) / (2*n)),
// the minor offset i*m/n rounded half up. n > 0 and 0 <= m <= n.
struct TPath {
    int64_t a0, b0;
    int sa, sb;
    int64_t n, m;
};

// The steps whose pixels lie within [amin, amax] x [bmin, bmax], found in closed
// form so that a line reaching far off the surface costs nothing there.
bool ClipSteps(const TPath& p, int64_t amin, int64_t amax, int64_t bmin, int64_t bmax, int64_t& lo, int64_t& hi)
{
    Int128 l = 0;
    Int128 h = p.n - 1;
    if (p.sa > 0) {
        l = std::max<Int128>(l, Int128{amin} - p.a0);
        h = std::min<Int128>(h, Int128{amax} - p.a0);
    } else {
        l = std::max<Int128>(l, Int128{p.a0} - amax);
        h = std::min<Int128>(h, Int128{p.a0} - amin);
    }
    const Int128 qlo = p.sb > 0 ? Int128{bmin} - p.b0 : Int128{p.b0} - bmax;
    const Int128 qhi = p.sb > 0 ? Int128{bmax} - p.b0 : Int128{p.b0} - bmin;
    if (p.m == 0) {
        if (qlo > 0 || qhi < 0) return false;
    } else {
        const Int128 twoN = Int128{2} * p.n;
        const Int128 twoM = Int128{2} * p.m;
        l = std::max<Int128>(l, CeilDiv(twoN * qlo - p.n, twoM));
        h = std::min<Int128>(h, CeilDiv(twoN * (qhi + 1) - p.n, twoM) - 1);
    }
    if (l > h) return false;
    lo = static_cast<int64_t>(l);
    hi = static_cast<int64_t>(h);
    return true;
}

// The inside pixels l <= x <= r of row y of the ellipse inscribed in the block
// [x1, x2) x [y1, y2): those whose centres satisfy the ellipse's inequality.
struct TSpan {
    bool empty = true;
    int64_t l = 0, r = -1;
};

TSpan EllipseSpan(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t y)
{
    TSpan s;
    if (y < y1 || y >= y2) return s;
    const int64_t w = x2 - x1;
    const int64_t h = y2 - y1;
    const int64_t sumX = x1 + x2;
    const int64_t v = 2 * y + 1 - (y1 + y2); // |v| < h
    // Pixel x is inside when u = |2x + 1 - sumX| satisfies u^2 h^2 <= w^2 (h^2 - v^2).
    const Extended hh = static_cast<Extended>(h) * h - static_cast<Extended>(v) * v;
    int64_t u = static_cast<int64_t>(Floor(static_cast<Extended>(w) * Sqrt(hh) / h));
    if ((u - sumX - 1) % 2 != 0) --u; // u has the parity of sumX + 1
    constexpr int64_t exactLimit = int64_t{1} << 31;
    if (w <= exactLimit && h <= exactLimit) {
        const auto fits = [&](int64_t c) {
            const Int128 lhs = Int128{c} * c * h * h;
            const Int128 rhs = Int128{w} * w * (Int128{h} * h - Int128{v} * v);
            return lhs <= rhs;
        };
        while (u >= 0 && !fits(u)) u -= 2;
        while (fits(u + 2)) u += 2;
    }
    if (u < 0) return s;
    s.empty = false;
    s.l = (sumX - 1 - u) / 2;
    s.r = (sumX - 1 + u) / 2;
    return s;
}

} // namespace

TSurface::TSurface(int32_t width, int32_t height, TColor fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill),
      touched_(static_cast<size_t>(height_), uint8_t{1}), versions_(static_cast<size_t>(height_), 0)
{
}

void TSurface::FillBlock(int64_t x0, int64_t y0, int64_t x1, int64_t y1, TColor c)
{
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, width_);
    y1 = std::min<int64_t>(y1, height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int64_t y = y0; y < y1; ++y)
        std::fill_n(Row(static_cast<int32_t>(y)) + x0, x1 - x0, c);
}

void TCanvas::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (x2 <= x1 || y2 <= y1) return;
    const int64_t l = x1, t = y1, r = x2, b = y2;
    TSurface& s = *surface_;
    s.FillBlock(l + 1, t + 1, r - 1, b - 1, Brush.Color);
    s.FillBlock(l, t, r, t + 1, Pen.Color);
    s.FillBlock(l, b - 1, r, b, Pen.Color);
    s.FillBlock(l, t, l + 1, b, Pen.Color);
    s.FillBlock(r - 1, t, r, b, Pen.Color);
}

// A disc's row is a few pixels: two stores of the pen colour with the brush
// colour chosen in, no fills.
void TCanvas::PaintDisc(int64_t x1, int64_t y1)
{
    TSurface& s = *surface_;
    const lanes::I4 pen = lanes::set1_epi32(static_cast<int>(Pen.Color));
    const lanes::I4 change = lanes::xor_si128(pen, lanes::set1_epi32(static_cast<int>(Brush.Color)));
    const auto colours = [&](const uint32_t* brush) {
        return lanes::xor_si128(pen, lanes::and_si128(change, lanes::load_si128(reinterpret_cast<const lanes::I4*>(brush))));
    };
    const auto top = static_cast<int32_t>(y1);
    for (size_t y = 0; y < disc_.size(); ++y) {
        const TDiscRow& d = disc_[y];
        if (d.Pixels == 0) continue;
        TColor* row = s.Row(top + static_cast<int32_t>(y)) + x1;
        auto* a = reinterpret_cast<lanes::I4*>(row + d.A);
        auto* b = reinterpret_cast<lanes::I4*>(row + d.B);
        if (d.Pixels == 4) {
            lanes::storeu_si128(a, colours(d.BrushA));
            lanes::storeu_si128(b, colours(d.BrushB));
        } else if (d.Pixels == 2) {
            lanes::storel_epi64(a, colours(d.BrushA));
            lanes::storel_epi64(b, colours(d.BrushB));
        } else {
            row[d.A] = d.BrushA[0] != 0 ? Brush.Color : Pen.Color;
        }
    }
}

void TCanvas::Ellipse(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (x2 <= x1 || y2 <= y1) return;
    TSurface& s = *surface_;
    // The markets' discs: the same small block as before, wholly on the surface.
    if (x1 >= 0 && y1 >= 0 && x2 <= s.Width() && y2 <= s.Height() && x2 - x1 == spanWidth_ &&
        y2 - y1 == spanHeight_ && !disc_.empty()) {
        PaintDisc(x1, y1);
        return;
    }
    constexpr int64_t limit = int64_t{1} << 33;
    x1 = std::clamp(x1, -limit, limit);
    y1 = std::clamp(y1, -limit, limit);
    x2 = std::clamp(x2, -limit, limit);
    y2 = std::clamp(y2, -limit, limit);
    const int64_t first = std::max<int64_t>(y1, 0);
    const int64_t last = std::min<int64_t>(y2, s.Height()) - 1;
    if (first > last) return;
    const int64_t w = x2 - x1, h = y2 - y1;
    constexpr int64_t cachedSize = 256;
    const bool cached = w <= cachedSize && h <= cachedSize;
    if (cached && (w != spanWidth_ || h != spanHeight_)) {
        spans_.clear();
        for (int64_t y = 0; y < h; ++y) {
            const TSpan r = EllipseSpan(0, 0, w, h, y);
            spans_.emplace_back(r.empty ? 1 : r.l, r.empty ? 0 : r.r);
        }
        // Each row as outline, inside, outline: the inside is what lies within
        // the rows above and below too.
        runs_.clear();
        for (int64_t y = 0; y < h; ++y) {
            const auto [l, r] = spans_[static_cast<size_t>(y)];
            int64_t il = l, ir = l - 1; // no inside
            if (l <= r && y > 0 && y + 1 < h) {
                const auto [al, ar] = spans_[static_cast<size_t>(y - 1)];
                const auto [bl, br] = spans_[static_cast<size_t>(y + 1)];
                if (al <= ar && bl <= br) {
                    il = std::max({l + 1, al, bl});
                    ir = std::min({r - 1, ar, br});
                    if (il > ir) il = l, ir = l - 1;
                }
            }
            runs_.push_back({l, il, ir, r});
        }
        disc_.assign(w <= DiscLanes ? static_cast<size_t>(h) : 0, TDiscRow{});
        for (size_t y = 0; y < disc_.size(); ++y) {
            const TRun& run = runs_[y];
            TDiscRow& d = disc_[y];
            const int64_t n = run.Right - run.Left + 1;
            d.Pixels = n >= 4 ? 4 : n >= 2 ? 2 : n == 1 ? 1 : 0;
            d.A = static_cast<int32_t>(run.Left);
            d.B = static_cast<int32_t>(run.Right + 1 - std::max(d.Pixels, 1));
            for (int32_t k = 0; k < d.Pixels; ++k) {
                const auto inside = [&](int64_t x) { return x >= run.InsideLeft && x <= run.InsideRight; };
                d.BrushA[k] = inside(d.A + k) ? ~uint32_t{0} : 0;
                d.BrushB[k] = inside(d.B + k) ? ~uint32_t{0} : 0;
            }
        }
        spanWidth_ = w;
        spanHeight_ = h;
    }
    if (cached && x1 >= 0 && x2 <= s.Width() && y1 >= 0 && y2 <= s.Height()) {
        // Wholly on the surface, as a market's disc nearly always is: the rows
        // straight from the worked-out runs.
        if (w <= DiscLanes) {
            PaintDisc(x1, y1);
            return;
        }
        for (int64_t y = 0; y < h; ++y) {
            const TRun& run = runs_[static_cast<size_t>(y)];
            if (run.Left > run.Right) continue;
            TColor* row = s.Row(static_cast<int32_t>(y1 + y)) + x1;
            std::fill(row + run.Left, row + run.InsideLeft, Pen.Color);
            std::fill(row + run.InsideLeft, row + run.InsideRight + 1, Brush.Color);
            std::fill(row + run.InsideRight + 1, row + run.Right + 1, Pen.Color);
        }
        return;
    }
    const auto spanOf = [&](int64_t y) {
        if (!cached) return EllipseSpan(x1, y1, x2, y2, y);
        TSpan r;
        if (y < y1 || y >= y2) return r;
        const auto [l, rr] = spans_[static_cast<size_t>(y - y1)];
        r.empty = l > rr;
        r.l = x1 + l;
        r.r = x1 + rr;
        return r;
    };
    TSpan above = spanOf(first - 1);
    TSpan row = spanOf(first);
    for (int64_t y = first; y <= last; ++y) {
        const TSpan below = spanOf(y + 1);
        if (!row.empty) {
            // A pixel belongs to the outline when a 4-neighbour lies outside.
            const auto yy = static_cast<int32_t>(y);
            if (!above.empty && !below.empty) {
                const int64_t l = std::max({row.l + 1, above.l, below.l});
                const int64_t r = std::min({row.r - 1, above.r, below.r});
                if (l <= r) {
                    s.FillRun(row.l, l, yy, Pen.Color);
                    s.FillRun(l, r + 1, yy, Brush.Color);
                    s.FillRun(r + 1, row.r + 1, yy, Pen.Color);
                    above = row;
                    row = below;
                    continue;
                }
            }
            s.FillRun(row.l, row.r + 1, yy, Pen.Color);
        }
        above = row;
        row = below;
    }
}

void TCanvas::LineTo(int32_t x, int32_t y)
{
    const int64_t dx = int64_t{x} - PenPos.X;
    const int64_t dy = int64_t{y} - PenPos.Y;
    const TPoint from = PenPos;
    PenPos = {x, y};
    if (dx == 0 && dy == 0) return;

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    TPath p{};
    p.a0 = xMajor ? from.X : from.Y;
    p.b0 = xMajor ? from.Y : from.X;
    const int64_t da = xMajor ? dx : dy;
    const int64_t db = xMajor ? dy : dx;
    p.sa = da < 0 ? -1 : 1;
    p.sb = db < 0 ? -1 : 1;
    p.n = std::llabs(da);
    p.m = std::llabs(db);

    TSurface& s = *surface_;
    const int64_t extentA = xMajor ? s.Width() : s.Height();
    const int64_t extentB = xMajor ? s.Height() : s.Width();
    // A pen wider than 1 paints the square [c - w/2, c - w/2 + w) around each pixel c,
    // so pixels up to that far off the surface still matter.
    const int64_t width = std::max<int64_t>(Pen.Width, 1);
    const int64_t before = width / 2;
    const int64_t after = width - before - 1;
    int64_t lo = 0, hi = 0;
    if (!ClipSteps(p, -after, extentA - 1 + before, -after, extentB - 1 + before, lo, hi)) return;

    const Int128 twoN = Int128{2} * p.n;
    const Int128 start = Int128{2} * lo * p.m + p.n;
    int64_t q = static_cast<int64_t>(start / twoN);
    int64_t rest = static_cast<int64_t>(start % twoN);
    const int64_t twoN64 = 2 * p.n;
    const int64_t twoM = 2 * p.m;
    for (int64_t i = lo; i <= hi; ++i) {
        const int64_t a = p.a0 + p.sa * i;
        const int64_t b = p.b0 + p.sb * q;
        const int64_t px = xMajor ? a : b;
        const int64_t py = xMajor ? b : a;
        if (width == 1)
            s.SetPixel(static_cast<int32_t>(px), static_cast<int32_t>(py), Pen.Color);
        else
            s.FillBlock(px - before, py - before, px - before + width, py - before + width, Pen.Color);
        rest += twoM;
        if (rest >= twoN64) {
            rest -= twoN64;
            ++q;
        }
    }
}

void CopyRect(const TSurface& source, TSurface& target, int32_t width, int32_t height)
{
    const int32_t w = std::min({width, source.Width(), target.Width()});
    const int32_t h = std::min({height, source.Height(), target.Height()});
    if (w <= 0 || h <= 0) return;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(target.Row(y), source.Row(y), static_cast<size_t>(w) * sizeof(TColor));
}

std::unique_ptr<TBitmap> CopyOf(const TBitmap& bitmap)
{
    return std::make_unique<TBitmap>(bitmap.Surface);
}

} // namespace model

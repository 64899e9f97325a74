// Fuzzes the canvas: the input is a sequence of drawing operations with 32-bit
// coordinates, biased towards the ends of the range, on a small surface. After
// every operation the whole surface is compared with what the operation must
// have painted, worked out here directly from the definitions in canvas.h:
// - a width-1 line only inside its bounding box and never on its end point, and
//   every line exactly its steps, whatever its pen width;
// - a rectangle exactly its ring and inside;
// - an ellipse only inside its block, symmetric, the same as a fresh canvas
//   paints it, and exactly its outline and inside while its sides are at most 2^31;
// - a copy exactly its block, both ways between surfaces of different sizes.
#include "canvas.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <vector>

namespace {

using model::TColor;
using model::TSurface;
__extension__ typedef __int128 Int128;

constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

[[noreturn]] void Fail(const char* what, int64_t x, int64_t y)
{
    std::fprintf(stderr, "canvas fault: %s at (%lld, %lld)\n", what, static_cast<long long>(x),
                 static_cast<long long>(y));
    std::abort();
}

// A coordinate: near the surface, at or near either end of the 32-bit range, or anywhere.
int32_t Coordinate(FuzzedDataProvider& in, int32_t extent)
{
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
    case 1:
    case 2: return in.ConsumeIntegralInRange<int32_t>(-3, extent + 3);
    case 3: return MinInt + in.ConsumeIntegralInRange<int32_t>(0, 3);
    case 4: return MaxInt - in.ConsumeIntegralInRange<int32_t>(0, 3);
    case 5: return in.ConsumeIntegralInRange<int32_t>(-70000, 70000);
    case 6: return in.PickValueInArray({0, -1, 1, MinInt / 2, MaxInt / 2, 46341, -46341, 65536, -65536});
    default: return in.ConsumeIntegral<int32_t>();
    }
}

// A block's corners: plain 32-bit corners, or a 32-bit centre plus and minus a
// 32-bit size, as the markets are drawn.
void Block(FuzzedDataProvider& in, const TSurface& s, int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2)
{
    if (in.ConsumeBool()) {
        x1 = Coordinate(in, s.Width());
        y1 = Coordinate(in, s.Height());
        x2 = Coordinate(in, s.Width());
        y2 = Coordinate(in, s.Height());
    } else {
        const int64_t cx = Coordinate(in, s.Width()), cy = Coordinate(in, s.Height());
        const int64_t rx = Coordinate(in, s.Width()), ry = Coordinate(in, s.Height());
        x1 = cx - rx;
        y1 = cy - ry;
        x2 = cx + rx + in.ConsumeIntegralInRange<int>(0, 1);
        y2 = cy + ry + in.ConsumeIntegralInRange<int>(0, 1);
    }
}

TColor Colour(FuzzedDataProvider& in) { return in.ConsumeIntegral<uint32_t>() & 0xFFFFFF; }

// The surface as it must be now: `before` with the pixels the operation paints.
class TExpected {
public:
    explicit TExpected(const TSurface& before) : width_(before.Width()), height_(before.Height()), p_(before.Pixels()) {}

    void Paint(int64_t x, int64_t y, TColor c)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) p_[Index(x, y)] = c;
    }

    void Check(const TSurface& actual, const char* what) const
    {
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < width_; ++x)
                if (actual.Pixel(x, y) != p_[Index(x, y)]) Fail(what, x, y);
    }

private:
    size_t Index(int64_t x, int64_t y) const { return static_cast<size_t>(y * width_ + x); }

    int64_t width_, height_;
    std::vector<TColor> p_;
};

// Every pixel a line from `from` to (x, y) paints: step i (0 <= i < n) along the
// major axis a paints a0 + sa*i, b0 + sb*floor((2*i*m + n) / (2*n)); a pen of
// width w paints the square [c - w/2, c - w/2 + w) around each step. Only the
// steps that can reach the surface are walked.
void ExpectLine(TExpected& e, const TSurface& s, model::TPoint from, int32_t x, int32_t y, int32_t penWidth, TColor c)
{
    const int64_t dx = int64_t{x} - from.X, dy = int64_t{y} - from.Y;
    if (dx == 0 && dy == 0) return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t a0 = xMajor ? from.X : from.Y, b0 = xMajor ? from.Y : from.X;
    const int64_t da = xMajor ? dx : dy, db = xMajor ? dy : dx;
    const int64_t n = std::llabs(da), m = std::llabs(db);
    const int sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    const int64_t width = std::max(penWidth, 1), before = width / 2;
    const int64_t extentA = xMajor ? s.Width() : s.Height();
    // The steps whose square can overlap [0, extentA) along a.
    const int64_t aLo = -(width - before - 1), aHi = extentA - 1 + before;
    int64_t iLo = sa > 0 ? aLo - a0 : a0 - aHi;
    int64_t iHi = sa > 0 ? aHi - a0 : a0 - aLo;
    iLo = std::max<int64_t>(iLo, 0);
    iHi = std::min<int64_t>(iHi, n - 1);
    for (int64_t i = iLo; i <= iHi; ++i) {
        const auto q = static_cast<int64_t>((Int128{2} * i * m + n) / (Int128{2} * n)); // <= m
        const int64_t a = a0 + sa * i;
        const int64_t b = b0 + sb * q;
        const int64_t px = xMajor ? a : b;
        const int64_t py = xMajor ? b : a;
        for (int64_t v = py - before; v < py - before + width; ++v)
            for (int64_t u = px - before; u < px - before + width; ++u) e.Paint(u, v, c);
    }
}

// A width-1 line paints only inside the bounding box of its segment and never
// its end point.
void CheckThinLineBounds(const TSurface& before, const TSurface& after, model::TPoint from, int32_t x, int32_t y)
{
    const int64_t l = std::min(from.X, x), r = std::max(from.X, x);
    const int64_t t = std::min(from.Y, y), b = std::max(from.Y, y);
    for (int32_t v = 0; v < after.Height(); ++v)
        for (int32_t u = 0; u < after.Width(); ++u)
            if (after.Pixel(u, v) != before.Pixel(u, v)) {
                if (u < l || u > r || v < t || v > b) Fail("thin line outside its bounding box", u, v);
                if (u == x && v == y) Fail("thin line painted its end point", u, v);
            }
}

void ExpectRectangle(TExpected& e, const TSurface& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, TColor pen,
                     TColor brush)
{
    if (x2 <= x1 || y2 <= y1) return;
    for (int64_t y = std::max<int64_t>(y1, 0); y < std::min<int64_t>(y2, s.Height()); ++y)
        for (int64_t x = std::max<int64_t>(x1, 0); x < std::min<int64_t>(x2, s.Width()); ++x)
            e.Paint(x, y, x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1 ? pen : brush);
}

// The ellipse inscribed in [x1, x2) x [y1, y2) (corners clamped to +-2^33): pixel
// (x, y) is inside when u^2 h^2 <= w^2 (h^2 - v^2), u = |2x + 1 - (x1 + x2)|,
// v = |2y + 1 - (y1 + y2)|, |v| < h; inside pixels with a 4-neighbour outside are
// the outline. Exact while the block's sides are at most 2^31.
struct TEllipse {
    int64_t x1, y1, x2, y2;
    bool Inside(int64_t x, int64_t y) const
    {
        if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
        const Int128 w = x2 - x1, h = y2 - y1;
        const Int128 u = 2 * x + 1 - (x1 + x2), v = 2 * y + 1 - (y1 + y2);
        return u * u * h * h <= w * w * (h * h - v * v);
    }
};

void Clamp33(int64_t& v)
{
    constexpr int64_t limit = int64_t{1} << 33;
    v = std::clamp(v, -limit, limit);
}

bool ExpectEllipse(TExpected& e, const TSurface& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, TColor pen,
                   TColor brush)
{
    if (x2 <= x1 || y2 <= y1) return true;
    Clamp33(x1), Clamp33(y1), Clamp33(x2), Clamp33(y2);
    if (x2 - x1 > (int64_t{1} << 31) || y2 - y1 > (int64_t{1} << 31)) return false; // not exact here
    const TEllipse el{x1, y1, x2, y2};
    for (int64_t y = 0; y < s.Height(); ++y)
        for (int64_t x = 0; x < s.Width(); ++x)
            if (el.Inside(x, y)) {
                const bool inner =
                    el.Inside(x - 1, y) && el.Inside(x + 1, y) && el.Inside(x, y - 1) && el.Inside(x, y + 1);
                e.Paint(x, y, inner ? brush : pen);
            }
    return true;
}

// The colour no operation paints: every colour used here has a zero top byte.
constexpr TColor Unpainted = 0xFF000000;

// For any ellipse, exact or not, drawn on a surface of Unpainted: pen and brush
// only inside its block, and the same under the block's two mirror lines wherever
// both pixels lie on the surface.
void CheckEllipseShape(const TSurface& drawn, int64_t x1, int64_t y1, int64_t x2, int64_t y2, TColor pen, TColor brush)
{
    Clamp33(x1), Clamp33(y1), Clamp33(x2), Clamp33(y2);
    for (int32_t y = 0; y < drawn.Height(); ++y)
        for (int32_t x = 0; x < drawn.Width(); ++x) {
            const TColor c = drawn.Pixel(x, y);
            if (c != Unpainted && (x < x1 || x >= x2 || y < y1 || y >= y2)) Fail("ellipse outside its block", x, y);
            if (c != Unpainted && c != pen && c != brush) Fail("ellipse in neither pen nor brush colour", x, y);
            const int64_t mx = x1 + x2 - 1 - x, my = y1 + y2 - 1 - y;
            if (drawn.Contains(mx, y) && drawn.Pixel(int32_t(mx), y) != c) Fail("ellipse not symmetric left to right", x, y);
            if (drawn.Contains(x, my) && drawn.Pixel(x, int32_t(my)) != c) Fail("ellipse not symmetric top to bottom", x, y);
        }
}

void ExpectCopy(TExpected& e, const TSurface& source, const TSurface& target, int32_t width, int32_t height)
{
    const int64_t w = std::min<int64_t>({width, source.Width(), target.Width()});
    const int64_t h = std::min<int64_t>({height, source.Height(), target.Height()});
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) e.Paint(x, y, source.Pixel(int32_t(x), int32_t(y)));
}

struct TShape {
    int32_t Width, Height;
};
constexpr TShape Shapes[] = {{37, 23}, {23, 37}, {1, 1}, {1, 40}, {40, 1}, {0, 0}, {0, 7}, {-5, 3}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // Mostly the 37 x 23 surface; now and then a thin, tiny or empty one.
    const auto pick = in.ConsumeIntegral<uint8_t>();
    const TShape shape = pick < std::size(Shapes) ? Shapes[pick] : Shapes[0];
    model::TBitmap bitmap(shape.Width, shape.Height, model::clWhite);
    TSurface other(29, 31, 0x123456);
    model::TCanvas& canvas = bitmap.Canvas;
    TSurface& s = bitmap.Surface;

    while (in.remaining_bytes() > 0) {
        const TSurface before = s;
        TExpected expected(before);
        switch (in.ConsumeIntegralInRange<int>(0, 8)) {
        case 0: { // pen
            canvas.Pen.Color = Colour(in);
            canvas.Pen.Width = in.PickValueInArray({1, 1, 2, 2, 0, 3});
            break;
        }
        case 1: canvas.Brush.Color = Colour(in); break;
        case 2: {
            const int32_t x = Coordinate(in, s.Width()), y = Coordinate(in, s.Height());
            canvas.MoveTo(x, y);
            if (!(canvas.PenPos == model::TPoint{x, y})) Fail("MoveTo left the pen elsewhere", x, y);
            break;
        }
        case 3:
        case 4: {
            const model::TPoint from = canvas.PenPos;
            const int32_t x = Coordinate(in, s.Width()), y = Coordinate(in, s.Height());
            canvas.LineTo(x, y);
            if (!(canvas.PenPos == model::TPoint{x, y})) Fail("LineTo left the pen elsewhere", x, y);
            if (canvas.Pen.Width <= 1) CheckThinLineBounds(before, s, from, x, y);
            ExpectLine(expected, s, from, x, y, canvas.Pen.Width, canvas.Pen.Color);
            expected.Check(s, "LineTo");
            break;
        }
        case 5: {
            int64_t x1, y1, x2, y2;
            Block(in, s, x1, y1, x2, y2);
            canvas.Rectangle(x1, y1, x2, y2);
            ExpectRectangle(expected, s, x1, y1, x2, y2, canvas.Pen.Color, canvas.Brush.Color);
            expected.Check(s, "Rectangle");
            break;
        }
        case 6:
        case 7: {
            int64_t x1, y1, x2, y2;
            Block(in, s, x1, y1, x2, y2);
            canvas.Ellipse(x1, y1, x2, y2);
            // The same ellipse by a fresh canvas on a blank surface: the pixels it paints.
            TSurface alone(s.Width(), s.Height(), Unpainted);
            model::TCanvas fresh(alone);
            fresh.Pen = canvas.Pen;
            fresh.Brush = canvas.Brush;
            fresh.Ellipse(x1, y1, x2, y2);
            CheckEllipseShape(alone, x1, y1, x2, y2, canvas.Pen.Color, canvas.Brush.Color);
            TExpected painted(before);
            for (int32_t y = 0; y < s.Height(); ++y)
                for (int32_t x = 0; x < s.Width(); ++x)
                    if (alone.Pixel(x, y) != Unpainted) painted.Paint(x, y, alone.Pixel(x, y));
            painted.Check(s, "Ellipse differs from a fresh canvas's");
            if (ExpectEllipse(expected, s, x1, y1, x2, y2, canvas.Pen.Color, canvas.Brush.Color))
                expected.Check(s, "Ellipse");
            break;
        }
        default: { // copies both ways between the surface and another of a different size
            const int32_t w = Coordinate(in, 40), h = Coordinate(in, 40);
            if (in.ConsumeBool()) {
                model::CopyRect(other, s, w, h);
                ExpectCopy(expected, other, before, w, h);
                expected.Check(s, "CopyRect onto the surface");
            } else {
                const TSurface otherBefore = other;
                TExpected expectedOther(otherBefore);
                model::CopyRect(s, other, w, h);
                ExpectCopy(expectedOther, s, otherBefore, w, h);
                expectedOther.Check(other, "CopyRect from the surface");
            }
            break;
        }
        }
    }
    return 0;
}

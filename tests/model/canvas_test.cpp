// The drawing surface: rectangles, ellipses, lines with their clipping at any
// 32-bit coordinates, and the block copy.
#include "canvas.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace model {
namespace {

using test::PixelsOf;
using test::ReferenceLine;
using test::SameSurface;
using test::TPixel;

// These are the ends of the 32-bit range. Some cases add or subtract them in 64 bits, such as Min
// - Max, to place corners beyond what an int32_t holds.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

constexpr TColor PenColour = 0x0000FF;
constexpr TColor BrushColour = 0xFF0000;
constexpr TColor Background = 0x123456;

// A surface drawn as text: '.' background, 'P' pen colour, 'B' brush colour.
TSurface FromPicture(const std::vector<std::string>& rows)
{
    // The width comes from the first row and the height from the row count. `rows.at(0)` throws on
    // an empty picture, and every row must be at least as long as the first, because the loop
    // indexes unchecked.
    TSurface s(static_cast<int32_t>(rows.at(0).size()), static_cast<int32_t>(rows.size()), Background);
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // Any character other than 'P' or 'B', '.' included, leaves the background.
            if (c == 'P') s.SetPixel(x, y, PenColour);
            if (c == 'B') s.SetPixel(x, y, BrushColour);
        }
    return s;
}

class CanvasTest : public testing::Test {
protected:
    // The surface is declared before the canvas, so it already exists when the canvas is built on
    // it. Tests later assign a new TSurface to this member and keep drawing through the same
    // canvas, and the results appear in `surface`, so the canvas is drawing onto this member
    // object.
    TSurface surface{12, 10, Background};
    TCanvas canvas{surface};

    void SetUp() override
    {
        // The pen and the brush get colours distinct from the background, so every pixel can be
        // traced to the tool that painted it.
        canvas.Pen.Color = PenColour;
        canvas.Brush.Color = BrushColour;
    }
};

TEST(Canvas, StartsWithABlackThinPenAWhiteBrushAtTheOrigin)
{
    TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Surface.Width(), 3);
    EXPECT_EQ(bitmap.Surface.Height(), 2);
    // A 3 x 2 bitmap has six pixels, and all of them start white.
    EXPECT_EQ(bitmap.Surface.Pixels(), std::vector<TColor>(6, clWhite));
    const TCanvas& c = bitmap.Canvas;
    EXPECT_EQ(c.Pen.Color, clBlack);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Pen.Style, TPenStyle::psSolid);
    EXPECT_EQ(c.Brush.Color, clWhite);
    EXPECT_EQ(c.PenPos, (TPoint{0, 0}));
    // The bitmap's canvas must draw on the bitmap's own surface, which is checked by comparing
    // addresses.
    EXPECT_EQ(&bitmap.Canvas.Surface(), &bitmap.Surface);
}

// The corners are 64-bit so that cases can name blocks reaching past the 32-bit range.
struct TBlock {
    int64_t X1, Y1, X2, Y2;
};

std::ostream& operator<<(std::ostream& os, const TBlock& b)
{
    return os << "(" << b.X1 << ", " << b.Y1 << ") - (" << b.X2 << ", " << b.Y2 << ")";
}

// The block x1 <= x < x2, y1 <= y < y2: its outermost ring in the pen colour, the
// rest in the brush colour; only what lies on the surface.
TEST_F(CanvasTest, RectanglePaintsARingAroundTheBrushBlock)
{
    // The cases include the whole surface, a single pixel, a 2 x 2 block that is all ring,
    // one-pixel-wide strips, blocks partly or wholly off the surface, empty blocks (x1 == x2), an
    // inverted block (x2 < x1), and corners beyond 32 bits.
    const TBlock cases[] = {
        {2, 3, 8, 7},   {0, 0, 12, 10}, {4, 4, 5, 5},     {3, 3, 5, 5},       {2, 2, 3, 8},
        {1, 6, 9, 7},   {-3, -2, 5, 4}, {8, 6, 20, 30},   {-1, -1, 13, 11},   {5, 5, 5, 9},
        {5, 5, 9, 5},   {6, 2, 4, 8},   {12, 0, 20, 10},  {-10, -10, 0, 10},
        {Min, Min, Max, Max}, {int64_t{Min} - Max, 2, int64_t{Max} * 2, 5},
    };
    for (const TBlock& b : cases) {
        SCOPED_TRACE(b);
        // Each case starts on a clean surface, while the canvas stays bound to this member.
        surface = TSurface(12, 10, Background);
        canvas.PenPos = {7, 8};
        canvas.Rectangle(b.X1, b.Y1, b.X2, b.Y2);
        TSurface expected(12, 10, Background);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 12; ++x) {
                // For empty or inverted blocks no pixel passes this test, so the expected surface
                // stays all background.
                if (x < b.X1 || x >= b.X2 || y < b.Y1 || y >= b.Y2) continue;
                // For example, with {2, 3, 8, 7} the ring is x = 2 or 7 and y = 3 or 6, and the
                // brush fills x 3..6 and y 4..5. With {4, 4, 5, 5} the single pixel is ring.
                const bool ring = x == b.X1 || x == b.X2 - 1 || y == b.Y1 || y == b.Y2 - 1;
                expected.SetPixel(x, y, ring ? PenColour : BrushColour);
            }
        EXPECT_TRUE(SameSurface(surface, expected));
        EXPECT_EQ(canvas.PenPos, (TPoint{7, 8}));
    }
}

TEST_F(CanvasTest, EllipseOfASixBySixBlock)
{
    surface = TSurface(8, 7, Background);
    canvas.PenPos = {3, 4};
    // The block covers x 1..6 and y 0..5. For row 0: w = h = 6, u = 2x - 7 and v = -5, so the rule
    // becomes u^2 + 25 <= 36 and |u| <= 3, which gives x 2..5, as pictured.
    canvas.Ellipse(1, 0, 7, 6);
    EXPECT_TRUE(SameSurface(surface, FromPicture({
                                         "..PPPP..",
                                         ".PBBBBP.",
                                         ".PBBBBP.",
                                         ".PBBBBP.",
                                         ".PBBBBP.",
                                         "..PPPP..",
                                         "........",
                                     })));
    EXPECT_EQ(canvas.PenPos, (TPoint{3, 4}));
}

// The disc is the set of pixels whose centres lie within the inscribed ellipse:
// with u = 2x + 1 - (x1 + x2), v = 2y + 1 - (y1 + y2), w = x2 - x1, h = y2 - y1,
// u^2 h^2 + v^2 w^2 <= w^2 h^2. A disc pixel is brush when its four neighbours
// are in the disc as well, pen otherwise. Checked exactly, also for blocks whose
// far corners lie up to 2^33 off the surface.
TEST_F(CanvasTest, EllipseFollowsTheCentreInsideRule)
{
    // Blocks of this size put corners far beyond 32 bits while the ellipse still crosses the 12 x
    // 10 surface.
    constexpr int64_t Far = int64_t{1} << 33;
    constexpr int64_t Half = int64_t{1} << 30;
    constexpr int64_t Q = int64_t{1} << 17; // with Far: ends that curve by dy^2 / 2 pixels
    const TBlock cases[] = {
        {1, 0, 7, 6},         {0, 0, 12, 10},      {0, 0, 20, 2},     {-3, -2, 9, 8},
        {2, 1, 11, 4},        {5, -40, 8, 50},     {-30, 4, 40, 7},   {-Far, 2, Far, 12},
        {5, -Far, 9, Far},    {4, 3, Far, 8},      {10 - Far, 5 - Q, 10, 5 + Q},
        {5 - Q, 7 - Far, 5 + Q, 7}, {1, 5 - Q, 1 + Far, 5 + Q},
        {6 - 2 * Half, 5 - Half, 6, 5 + Half}, {7, 5 - Half, 7 + 2 * Half, 5 + Half},
    };
    for (const TBlock& b : cases) {
        SCOPED_TRACE(b);
        surface = TSurface(12, 10, Background);
        canvas.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
        // The products reach about 2^124 (the Half cases have w = h = 2^31), far past what int64_t
        // holds, which is why they use test::Wide.
        const test::Wide w = b.X2 - b.X1, h = b.Y2 - b.Y1;
        const auto disc = [&](int64_t x, int64_t y) {
            // Points outside the block are never in the disc. This also makes a disc pixel on the
            // block's edge count as having an outside neighbour.
            if (x < b.X1 || x >= b.X2 || y < b.Y1 || y >= b.Y2) return false;
            // u and v are the doubled offsets of the pixel centre from the block centre. Doubling
            // keeps half-pixel centres in integers, and the rule is the ellipse equation
            // multiplied through by 4·w^2·h^2... scaled so no division is needed.
            const test::Wide u = 2 * x + 1 - (b.X1 + b.X2), v = 2 * y + 1 - (b.Y1 + b.Y2);
            return u * u * h * h + v * v * w * w <= w * w * h * h;
        };
        TSurface expected(12, 10, Background);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 12; ++x) {
                if (!disc(x, y)) continue;
                // Neighbours may lie off the surface, such as x - 1 = -1. The disc is still
                // evaluated there, so clipping does not turn an edge pixel into pen.
                const bool inner = disc(x - 1, y) && disc(x + 1, y) && disc(x, y - 1) && disc(x, y + 1);
                expected.SetPixel(x, y, inner ? BrushColour : PenColour);
            }
        EXPECT_TRUE(SameSurface(surface, expected));
        // Every case must draw something, so an empty result cannot pass by matching an empty
        // expectation.
        EXPECT_GT(PixelsOf(surface, PenColour).size() + PixelsOf(surface, BrushColour).size(), 0u);
    }
}

// Every block up to 40 x 40, centres on the ellipse's boundary included.
TEST(Ellipse, EverySmallBlockFollowsTheCentreInsideRule)
{
    // This covers all 1600 sizes from 1 x 1 to 40 x 40.
    for (int64_t w = 1; w <= 40; ++w)
        for (int64_t h = 1; h <= 40; ++h) {
            SCOPED_TRACE(testing::Message() << w << "x" << h);
            // A one-pixel margin on each side lets the comparison show that nothing is drawn
            // outside the block.
            TSurface s(w + 2, h + 2, Background);
            TCanvas c(s);
            c.Pen.Color = PenColour;
            c.Brush.Color = BrushColour;
            c.Ellipse(1, 1, 1 + w, 1 + h);
            const auto disc = [&](int64_t x, int64_t y) {
                if (x < 1 || x > w || y < 1 || y > h) return false;
                // This is the same u as in the rule above with x1 = 1 and x2 = 1 + w: 2x + 1 - (2
                // + w). With w and h at most 40, int64_t is wide enough.
                const int64_t u = 2 * x - w - 1, v = 2 * y - h - 1;
                return u * u * h * h + v * v * w * w <= w * w * h * h;
            };
            TSurface expected(w + 2, h + 2, Background);
            for (int32_t y = 0; y < h + 2; ++y)
                for (int32_t x = 0; x < w + 2; ++x)
                    if (disc(x, y))
                        expected.SetPixel(x, y, disc(x - 1, y) && disc(x + 1, y) && disc(x, y - 1) && disc(x, y + 1)
                                                    ? BrushColour
                                                    : PenColour);
            // The test stops at the first failing size, rather than reporting up to 1600 failures.
            ASSERT_TRUE(SameSurface(s, expected));
        }
}

// One canvas drawing discs of changing sizes and places gives each the pixels a
// fresh canvas gives it.
TEST_F(CanvasTest, EllipsesDependOnlyOnTheirOwnBlock)
{
    // The sizes and places change from call to call, and the first block returns at the end. This
    // would show any state one Ellipse call left for the next.
    const TBlock sequence[] = {
        {0, 0, 6, 6}, {3, 2, 8, 9}, {-2, 5, 4, 11}, {7, -3, 13, 3}, {-1, -1, 4, 6},
        {-100, 3, 200, 7}, {4, 4, 10, 10}, {5, 1, 11, 7}, {2, 2, 7, 9}, {0, 0, 6, 6},
    };
    for (const TBlock& b : sequence) {
        SCOPED_TRACE(b);
        // Only the surface is reset. The canvas is reused, so any difference from `other` can come
        // only from state the canvas keeps.
        surface = TSurface(12, 10, Background);
        canvas.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
        TSurface fresh(12, 10, Background);
        TCanvas other(fresh);
        other.Pen.Color = PenColour;
        other.Brush.Color = BrushColour;
        other.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
        EXPECT_TRUE(SameSurface(surface, fresh));
    }
}

// The part of an ellipse that lies on the surface is exactly the part of the
// same ellipse drawn whole on a larger surface.
TEST_F(CanvasTest, EllipseClipsExactly)
{
    const TBlock cases[] = {
        {-20, -10, 30, 40}, {5, 3, 40, 9}, {-7, 4, 3, 25}, {9, -30, 16, 8}, {-50, -50, 60, 60}, {12, 0, 20, 10},
    };
    // Shifted by 100, every block here fits on the 300 x 300 surface: {-50, -50, 60, 60} becomes
    // 50..160.
    constexpr int64_t shift = 100;
    for (const TBlock& b : cases) {
        SCOPED_TRACE(b);
        surface = TSurface(12, 10, Background);
        canvas.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
        TSurface whole(300, 300, Background);
        TCanvas big(whole);
        big.Pen.Color = PenColour;
        big.Brush.Color = BrushColour;
        big.Ellipse(b.X1 + shift, b.Y1 + shift, b.X2 + shift, b.Y2 + shift);
        TSurface expected(12, 10, Background);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 12; ++x) expected.SetPixel(x, y, whole.Pixel(x + shift, y + shift));
        EXPECT_TRUE(SameSurface(surface, expected));
    }
}

TEST_F(CanvasTest, EllipseOfAnEmptyOrFarBlock)
{
    // This block is empty because x1 == x2. The next is inverted because y2 < y1, and the last two
    // lie wholly off the surface.
    canvas.Ellipse(5, 5, 5, 9);
    canvas.Ellipse(5, 5, 9, 4);
    canvas.Ellipse(100, 100, 200, 200);
    canvas.Ellipse(-200, -200, -100, -100);
    EXPECT_TRUE(SameSurface(surface, TSurface(12, 10, Background)));

    // Around the middle of a huge disc there is only inside.
    canvas.Ellipse(int64_t{Min} * 2, int64_t{Min} * 2, int64_t{Max} * 2, int64_t{Max} * 2);
    // The surface sits near the centre of a disc whose half-axes are about 2^32, so no surface
    // pixel is near its edge and all of them are brush.
    EXPECT_TRUE(SameSurface(surface, TSurface(12, 10, BrushColour)));
}

TEST_F(CanvasTest, MoveToOnlySetsThePosition)
{
    canvas.MoveTo(5, 6);
    EXPECT_EQ(canvas.PenPos, (TPoint{5, 6}));
    // Even the extreme coordinates are stored as given, and nothing is painted.
    canvas.MoveTo(Min, Max);
    EXPECT_EQ(canvas.PenPos, (TPoint{Min, Max}));
    EXPECT_TRUE(SameSurface(surface, TSurface(12, 10, Background)));
}

struct TLineCase {
    int32_t X0, Y0, X1, Y1;
    // These are the expected pen pixels. They may be listed in any order, because the test sorts
    // them before comparing.
    std::vector<TPixel> Pixels; // row by row
};

std::ostream& operator<<(std::ostream& os, const TLineCase& c)
{
    return os << "(" << c.X0 << ", " << c.Y0 << ") to (" << c.X1 << ", " << c.Y1 << ")";
}

// Thin lines: one pixel per step along the major axis, the end point left out.
TEST_F(CanvasTest, ThinLinePaintsItsStepsWithoutTheEndPoint)
{
    // Reversed lines paint their start and omit their end, so {2, 3, 7, 3} and {7, 3, 2, 3} differ
    // in which end is left out. A zero-length line paints nothing.
    const TLineCase cases[] = {
        {2, 3, 7, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {7, 3, 2, 3, {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
        {4, 1, 4, 6, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        {4, 6, 4, 1, {{4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}},
        {1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {5, 1, 1, 5, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        {5, 5, 1, 1, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        // minor offsets 0, 1/4, 1/2, 3/4 round half up: 0, 0, 1, 1
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {4, 1, 0, 0, {{3, 1}, {4, 1}, {1, 0}, {2, 0}}},
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {6, 8, 5, 4, {{5, 5}, {5, 6}, {6, 7}, {6, 8}}},
        // 2/3 and 4/3 round to 1 and 1
        {1, 2, 4, 4, {{1, 2}, {2, 3}, {3, 3}}},
        {2, 2, 3, 2, {{2, 2}}},
        {3, 3, 3, 3, {}},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c);
        surface = TSurface(12, 10, Background);
        canvas.MoveTo(c.X0, c.Y0);
        canvas.LineTo(c.X1, c.Y1);
        std::vector<TPixel> expected = c.Pixels;
        // The expected pixels are sorted by row and then by column, the order in which PixelsOf
        // reports them.
        std::sort(expected.begin(), expected.end(),
                  [](const TPixel& a, const TPixel& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
        EXPECT_EQ(PixelsOf(surface, PenColour), expected);
        // There are 120 = 12 × 10 pixels, so this checks that nothing besides the pen pixels left
        // the background.
        EXPECT_EQ(PixelsOf(surface, Background).size(), 120 - expected.size());
        // The position moves to the end point even though that point is not painted.
        EXPECT_EQ(canvas.PenPos, (TPoint{c.X1, c.Y1}));

        // The walker the other tests compare against gives the same pixels.
        TSurface walked(12, 10, Background);
        ReferenceLine(walked, c.X0, c.Y0, c.X1, c.Y1, 1, PenColour);
        EXPECT_TRUE(SameSurface(walked, surface));
    }
}

TEST_F(CanvasTest, APolylineContinuesFromEachEndPoint)
{
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 1);
    canvas.LineTo(6, 4);
    // Each segment paints its start, which is the previous segment's unpainted end. So the corners
    // (6, 1) and (6, 4) are painted once each, and the end (1, 1) was already painted by the first
    // segment.
    canvas.LineTo(1, 1);
    // (6, 4) back to (1, 1): five steps with minor offsets 0, 3/5, 6/5, 9/5, 12/5,
    // rounded to 0, 1, 1, 2, 2.
    EXPECT_EQ(PixelsOf(surface, PenColour),
              (std::vector<TPixel>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {2, 2}, {3, 2}, {6, 2}, {4, 3},
                                   {5, 3}, {6, 3}, {6, 4}}));
    EXPECT_EQ(canvas.PenPos, (TPoint{1, 1}));
}

TEST_F(CanvasTest, WidePenPaintsASquareUpAndLeftOfEachStep)
{
    // With width 2, a step at (x, y) paints x - 1..x and y - 1..y. The steps x 2..5 on y = 5 thus
    // cover x 1..5 and y 4..5.
    canvas.Pen.Width = 2;
    canvas.MoveTo(2, 5);
    canvas.LineTo(6, 5);
    EXPECT_TRUE(SameSurface(surface, FromPicture({
                                         "............",
                                         "............",
                                         "............",
                                         "............",
                                         ".PPPPP......",
                                         ".PPPPP......",
                                         "............",
                                         "............",
                                         "............",
                                         "............",
                                     })));

    // Along the far edges the square still reaches back onto the surface.
    surface = TSurface(12, 10, Background);
    // At y = 10 the square covers rows 9..10, so row 9 is painted. Likewise x = 12 below paints
    // column 11.
    canvas.MoveTo(-5, 10);
    canvas.LineTo(20, 10);
    canvas.MoveTo(12, -5);
    canvas.LineTo(12, 20);
    // At y = -1 the square covers rows -2..-1, which are both off the surface.
    canvas.MoveTo(-5, -1); // one pixel further off: nothing
    canvas.LineTo(20, -1);
    canvas.MoveTo(-1, -5);
    canvas.LineTo(-1, 20);
    TSurface expected(12, 10, Background);
    for (int32_t x = 0; x < 12; ++x) expected.SetPixel(x, 9, PenColour);
    for (int32_t y = 0; y < 10; ++y) expected.SetPixel(11, y, PenColour);
    EXPECT_TRUE(SameSurface(surface, expected));
}

// Lines across the whole 32-bit plane paint only what the step rule puts on the
// surface, and finish at once.
TEST_F(CanvasTest, LinesBetweenTheEndsOfThe32BitRange)
{
    TBitmap b(100, 100, Background);
    b.Canvas.Pen.Color = PenColour;
    // The line from Min to Max takes about 2^32 steps, and only the hundred that fall on the
    // surface show.
    b.Canvas.MoveTo(Min, 50);
    b.Canvas.LineTo(Max, 50);
    TSurface expected(100, 100, Background);
    for (int32_t x = 0; x < 100; ++x) expected.SetPixel(x, 50, PenColour);
    EXPECT_TRUE(SameSurface(b.Surface, expected));

    b.Surface = TSurface(100, 100, Background);
    b.Canvas.MoveTo(Min, Min);
    b.Canvas.LineTo(Max, Max);
    expected = TSurface(100, 100, Background);
    for (int32_t k = 0; k < 100; ++k) expected.SetPixel(k, k, PenColour);
    EXPECT_TRUE(SameSurface(b.Surface, expected));

    // x + y = -1 all along: it passes the surface's corner without touching it.
    b.Surface = TSurface(100, 100, Background);
    // Min + Max = -1, so the nearest steps are (-1, 0) and (0, -1), both off the surface. The line
    // is drawn in both directions.
    b.Canvas.MoveTo(Min, Max);
    b.Canvas.LineTo(Max, Min);
    b.Canvas.MoveTo(Max, Min);
    b.Canvas.LineTo(Min, Max);
    EXPECT_TRUE(SameSurface(b.Surface, TSurface(100, 100, Background)));
    // The last LineTo ends at (Min, Max), so the pen position is there.
    EXPECT_EQ(b.Canvas.PenPos, (TPoint{Min, Max}));
}

// Steep and shallow lines with ends near +-2^31 that cross the surface, for both
// pen widths, against the walker.
TEST_F(CanvasTest, FarLinesCrossingTheSurfaceMatchTheStepRule)
{
    // The pixel lists are left empty here because the walker supplies the expectation.
    const TLineCase cases[] = {
        {Min, -1073741824, Max, 1073741823, {}},
        {Max, 1073741823, Min, -1073741824, {}},
        {-1073741824, Min, 1073741823, Max, {}},
        {1073741823, Max, -1073741824, Min, {}},
        {Min, 0, Max, 40, {}},
        {Max, 40, Min, 0, {}},
        {Min, 37, 50, 40, {}},
        {30, Max, 33, Min, {}},
        {Min, -700000000, Max, 700000000, {}},
        {1000000000, Max, -1000000000, Min, {}},
        {Max, Min, -3, 90, {}},
    };
    for (int32_t width : {1, 2}) {
        for (const TLineCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c << " width " << width);
            TSurface s(61, 43, Background);
            TCanvas line(s);
            line.Pen.Color = PenColour;
            line.Pen.Width = width;
            line.MoveTo(c.X0, c.Y0);
            line.LineTo(c.X1, c.Y1);
            TSurface expected(61, 43, Background);
            ReferenceLine(expected, c.X0, c.Y0, c.X1, c.Y1, width, PenColour);
            EXPECT_TRUE(SameSurface(s, expected));
            // Each case does cross the surface, so a match cannot come from two blank surfaces.
            EXPECT_GT(PixelsOf(s, PenColour).size(), 0u);
        }
    }
}

// Many lines with ends up to 5000 pixels off a small surface, against a walk over
// every step of each line.
TEST_F(CanvasTest, ClippedLinesMatchAWalkOverEveryStep)
{
    // A fixed seed makes the 900 cases the same on every run.
    uint32_t state = 12345;
    const auto next = [&state](int32_t lo, int32_t hi) {
        // The state wraps modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // This scales the state onto lo..hi as lo + floor(state × n / 2^32), with n = hi - lo + 1.
        // For example, n = 11 and state = 2^31 give lo + 5.
        return lo + static_cast<int32_t>((uint64_t{state} * static_cast<uint64_t>(hi - lo + 1)) >> 32);
    };
    constexpr int32_t W = 37, H = 23;
    int crossing = 0;
    for (int k = 0; k < 900; ++k) {
        int32_t x0, y0, x1, y1;
        switch (k % 3) {
        case 0: // through a point near the surface
        {
            const int32_t cx = next(-4, W + 4), cy = next(-4, H + 4);
            x0 = next(-5000, 5000);
            y0 = next(-5000, 5000);
            // The end point is the start mirrored through (cx, cy) plus a little jitter, so the
            // line passes near a point beside the surface.
            x1 = 2 * cx - x0 + next(-3, 3);
            y1 = 2 * cy - y0 + next(-3, 3);
            break;
        }
        case 1: // short lines around the surface
            x0 = next(-20, W + 20);
            y0 = next(-20, H + 20);
            x1 = next(-20, W + 20);
            y1 = next(-20, H + 20);
            break;
        default: // anywhere
            x0 = next(-5000, 5000);
            y0 = next(-5000, 5000);
            x1 = next(-5000, 5000);
            y1 = next(-5000, 5000);
            break;
        }
        // Width alternates with even and odd k, while the kind cycles with k % 3. Because 2 and 3
        // share no factor, each kind meets both widths.
        const int32_t width = k % 2 == 0 ? 1 : 2;
        SCOPED_TRACE(testing::Message() << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ") width "
                                        << width);
        TSurface s(W, H, Background);
        TCanvas line(s);
        line.Pen.Color = PenColour;
        line.Pen.Width = width;
        line.MoveTo(x0, y0);
        line.LineTo(x1, y1);
        TSurface expected(W, H, Background);
        ReferenceLine(expected, x0, y0, x1, y1, width, PenColour);
        // The test stops at the first mismatch, so one fault does not flood the output over 900
        // cases.
        ASSERT_TRUE(SameSurface(s, expected));
        ASSERT_EQ(line.PenPos, (TPoint{x1, y1}));
        if (!PixelsOf(s, PenColour).empty()) ++crossing;
    }
    // This keeps the random cases from drifting to lines that mostly miss the surface.
    EXPECT_GT(crossing, 300); // most of the cases do reach the surface
}

TEST_F(CanvasTest, LinesEntirelyOutsidePaintNothing)
{
    // The cases include zero-length lines on the surface, which paint nothing because the end
    // point is left out, and lines one pixel past the edges.
    const TLineCase cases[] = {
        {-10, -10, -10, 200, {}}, {-2, 1, 1, -2, {}},   {12, -3, 30, 9, {}},    {-1, 10, 13, 10, {}},
        {11, 9, 11, 9, {}},       {0, 0, 0, 0, {}},     {0, 10, 12, 10, {}},    {12, 0, 12, 10, {}},
        {Min, Min, Max, -1, {}},  {Min, Min, -1, Max, {}}, {Max, Max, 12, 10, {}}, {13, 4, 12, 4, {}},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c);
        // The surface is not reset between cases, so a stray pixel from any case fails that case
        // and every later one.
        canvas.MoveTo(c.X0, c.Y0);
        canvas.LineTo(c.X1, c.Y1);
        EXPECT_TRUE(SameSurface(surface, TSurface(12, 10, Background)));
        EXPECT_EQ(canvas.PenPos, (TPoint{c.X1, c.Y1}));
    }
}

struct TCopyCase {
    int32_t SourceW, SourceH, TargetW, TargetH, W, H;
};

TEST(CopyRect, CopiesTheTopLeftBlockClippedToBothSurfaces)
{
    // The cases cover a block larger than either surface, zero, negative and huge sizes, and an
    // empty 0 x 0 source.
    const TCopyCase cases[] = {
        {10, 8, 10, 8, 10, 8}, {10, 8, 10, 8, 4, 3}, {10, 8, 6, 12, 8, 20}, {5, 12, 9, 4, 100, 100},
        {10, 8, 10, 8, 0, 5},  {10, 8, 10, 8, -3, 5}, {10, 8, 10, 8, 5, -1}, {10, 8, 10, 8, Max, Max},
        {0, 0, 10, 8, 5, 5},
    };
    for (const TCopyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.SourceW << "x" << c.SourceH << " onto " << c.TargetW << "x" << c.TargetH
                                        << ", block " << c.W << "x" << c.H);
        TSurface source(c.SourceW, c.SourceH);
        for (int32_t y = 0; y < c.SourceH; ++y)
            for (int32_t x = 0; x < c.SourceW; ++x) source.SetPixel(x, y, static_cast<TColor>(1000 * y + x + 1));
        TSurface target(c.TargetW, c.TargetH, Background);
        CopyRect(source, target, c.W, c.H);
        for (int32_t y = 0; y < c.TargetH; ++y)
            for (int32_t x = 0; x < c.TargetW; ++x) {
                // A pixel is copied only where it lies inside the block and inside the source. The
                // loop bounds keep it inside the target. A zero or negative W or H copies nothing.
                const bool copied = x < c.W && y < c.H && x < c.SourceW && y < c.SourceH;
                ASSERT_EQ(target.Pixel(x, y), copied ? static_cast<TColor>(1000 * y + x + 1) : Background)
                    << x << ", " << y;
            }
    }
}

} // namespace
} // namespace model

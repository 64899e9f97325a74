// The profile graphs: which cells they sample, and the curves and the marker
// line they draw, pixel by pixel.
#include "graphs.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace model {
namespace {

using test::ReferenceLine;
using test::SameSurface;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

struct TSampleCase {
    int32_t Width, Height; // of the area the grid is sized from
    int32_t X, Y;          // the first market
    bool Inside;
    int32_t Col, Row, Dir;
};

void PrintTo(const TSampleCase& c, std::ostream* os)
{
    *os << c.Width << "x" << c.Height << " market (" << c.X << ", " << c.Y << ")";
}

class SampledRowRule : public testing::TestWithParam<TSampleCase> {};

// col = round((x - 3) / 6), row likewise, halves to even; the samples run towards
// the middle: leftwards from a column beyond round(ColCount / 2).
TEST_P(SampledRowRule, FindsTheMarketsCellAndDirection)
{
    const TSampleCase& c = GetParam();
    TGrid grid;
    grid.SizeFrom(c.Width, c.Height);
    TAgent market;
    market.SetPositionX(c.X);
    market.SetPositionY(c.Y);
    const TSampledRow s = SampledRow(grid, market);
    EXPECT_EQ(s.Inside, c.Inside);
    EXPECT_EQ(s.Col, c.Col);
    EXPECT_EQ(s.Row, c.Row);
    EXPECT_EQ(s.Dir, c.Dir);
}

INSTANTIATE_TEST_SUITE_P(DesignedGrid, SampledRowRule, testing::Values(
    TSampleCase{825, 530, 400, 300, true, 66, 50, 1},   // 66.17 and 49.5
    TSampleCase{825, 530, 500, 100, true, 83, 16, -1},
    TSampleCase{825, 530, 419, 300, true, 69, 50, 1},   // 69 is the middle column
    TSampleCase{825, 530, 420, 300, true, 70, 50, -1},  // 69.5 goes to 70
    TSampleCase{825, 530, 400, 528, false, 66, 88, 1},  // 87.5 goes to 88
    TSampleCase{825, 530, 400, 527, true, 66, 87, 1},
    TSampleCase{825, 530, 0, 300, true, 0, 50, 1},      // -0.5 goes to 0
    TSampleCase{825, 530, -1, 300, false, -1, 50, 1},
    TSampleCase{825, 530, 828, 300, false, 138, 50, -1}, // 137.5 goes to 138
    TSampleCase{825, 530, 827, 300, true, 137, 50, -1},
    TSampleCase{825, 530, 400, 0, true, 66, 0, 1},
    TSampleCase{825, 530, 400, -1, false, 66, -1, 1},
    TSampleCase{825, 530, 6, 12, true, 0, 2, 1},         // 0.5 and 1.5
    TSampleCase{825, 530, Min, Max, false, -357913942, 357913941, 1}));

// The middle column of an odd count: round(2.5) = 2, round(3.5) = 4.
INSTANTIATE_TEST_SUITE_P(OddColumnCounts, SampledRowRule, testing::Values(
    TSampleCase{30, 30, 15, 3, true, 2, 0, 1},
    TSampleCase{30, 30, 21, 3, true, 3, 0, -1},
    TSampleCase{42, 42, 27, 3, true, 4, 0, 1},
    TSampleCase{42, 42, 33, 3, true, 5, 0, -1}));

// v / 2 rounded, halves to the even neighbour.
int32_t HalfToEven(int32_t v)
{
    if (v % 2 == 0) return v / 2;
    const int32_t below = (v - 1) / 2; // v odd: v / 2 lies halfway above it
    return below % 2 == 0 ? below : below + 1;
}

using TSeries = std::array<int32_t, 21>;

// Values along the sampled row, sample 0 at the market's cell. The revenue is
// halved: 70 -> 35, 69 -> 34, 71 -> 36. Some points lie above or below the
// picture; the first land price is far above it.
constexpr TSeries Revenue{70, 69, 71, 70, 40, 0, -20, 216, 217, 300, 250, 100, 101, 103, 60, 60, 59, 58, 57, -3, 150};
constexpr TSeries Cost{13, 14, 15, 50, 104, 105, -5, 0, 20, 99, 100, 3, 60, 30, 31, 32, 33, 2000, -3000, 10, 12};
constexpr TSeries Bid{47, 46, 45, 10, -10, 0, 80, 90, 104, 103, 50, 50, 50, 25, 24, 23, 70, 71, 72, 1, 2};
constexpr TSeries Land{50000, 50, 276, 40, 83, 35, 17, 8, 2, 1, 1, 1, 0, 60, 61, 62, 50, 40, 30, 20, 10};

struct TMarketCase {
    int32_t X, Y;
    int32_t Row, Col, Dir;
};

void PrintTo(const TMarketCase& c, std::ostream* os) { *os << "market (" << c.X << ", " << c.Y << ")"; }

class GraphCurves : public testing::TestWithParam<TMarketCase> {
protected:
    TBitmap scratch{825, 530};
    TGrid grid;
    TBitmap revenue{130, 100}, cost{130, 100}, price{130, 100};
    TBitmap field{825, 530};
    TAgent market;

    void SetUp() override
    {
        grid.SizeFrom(825, 530);
        grid.BuildGrid(scratch.Canvas, TUseParams{});
        for (TCell& cell : grid.All()) { // values no sample should see
            cell.Umsatz = 7;
            cell.ProdKost = 7;
            cell.BidPr = 7;
            cell.BodenPreis = 7;
        }
        const TMarketCase& c = GetParam();
        for (int32_t i = 0; i < 21; ++i) {
            TCell& cell = grid.Cells(c.Row, c.Col + c.Dir * i);
            cell.Umsatz = Revenue[i];
            cell.ProdKost = Cost[i];
            cell.BidPr = Bid[i];
            cell.BodenPreis = Land[i];
        }
        market.SetPositionX(c.X);
        market.SetPositionY(c.Y);
    }

    void Draw(bool showG)
    {
        DrawGraphCurves(grid, market, {&revenue, 108}, {&cost, 104}, {&price, 104}, showG, field.Canvas);
    }

    // The polyline through (6i + 6, height - value i), drawn by the walker.
    static void ExpectedCurve(TSurface& s, int32_t height, const TSeries& values, bool halve, TColor colour,
                              int32_t width)
    {
        const auto y = [&](int32_t i) { return int64_t{height} - (halve ? HalfToEven(values[i]) : values[i]); };
        for (int32_t i = 1; i < 21; ++i) ReferenceLine(s, 6 * i, y(i - 1), 6 * i + 6, y(i), width, colour);
    }
};

TEST_P(GraphCurves, DrawsTheFourCurvesPixelByPixel)
{
    Draw(false);

    TSurface expected(130, 100, clWhite);
    ExpectedCurve(expected, 108, Revenue, true, clBlue, 1);
    EXPECT_TRUE(SameSurface(revenue.Surface, expected));
    EXPECT_EQ(revenue.Canvas.PenPos, (TPoint{126, 108 - 150 / 2}));

    expected = TSurface(130, 100, clWhite);
    ExpectedCurve(expected, 104, Cost, false, clRed, 1);
    EXPECT_TRUE(SameSurface(cost.Surface, expected));

    expected = TSurface(130, 100, clWhite);
    ExpectedCurve(expected, 104, Bid, false, clGreen, 1);
    ExpectedCurve(expected, 104, Land, false, clOlive, 2);
    EXPECT_TRUE(SameSurface(price.Surface, expected));
    EXPECT_EQ(price.Canvas.PenPos, (TPoint{126, 104 - 10}));

    // The first land price lies 50000 above the baseline: the olive curve comes
    // down through the top edge between the first two samples.
    bool entersFromTop = false;
    for (int32_t x = 4; x <= 12; ++x) entersFromTop |= price.Surface.Pixel(x, 0) == clOlive;
    EXPECT_TRUE(entersFromTop);

    EXPECT_TRUE(SameSurface(field.Surface, TSurface(825, 530, clWhite)));
}

// The light marker from the market 120 pixels towards the middle, its end left out.
TEST_P(GraphCurves, MarksTheSampledRowOnTheField)
{
    Draw(true);
    const TMarketCase& c = GetParam();
    TSurface expected(825, 530, clWhite);
    for (int32_t k = 0; k < 120; ++k) expected.SetPixel(c.X + c.Dir * k, c.Y, clMoneyGreen);
    EXPECT_TRUE(SameSurface(field.Surface, expected));
    EXPECT_EQ(field.Canvas.PenPos, (TPoint{c.X + 120 * c.Dir, c.Y}));
}

INSTANTIATE_TEST_SUITE_P(BothDirections, GraphCurves, testing::Values(
    TMarketCase{400, 300, 50, 66, 1},   // marker x 400..519
    TMarketCase{500, 100, 16, 83, -1})); // marker x 500 down to 381

TEST(GraphCurves, DrawNothingForAMarketOutsideTheGrid)
{
    TBitmap scratch(825, 530);
    TGrid grid;
    grid.SizeFrom(825, 530);
    grid.BuildGrid(scratch.Canvas, TUseParams{});
    for (TCell& cell : grid.All()) cell.Umsatz = cell.ProdKost = cell.BidPr = cell.BodenPreis = 50;
    const int32_t outside[][2] = {{-1, 300}, {828, 300}, {400, 528}, {400, -1}, {Min, Min}, {Max, Max}};
    for (const auto& p : outside) {
        SCOPED_TRACE(testing::Message() << "market (" << p[0] << ", " << p[1] << ")");
        TBitmap revenue(130, 100), cost(130, 100), price(130, 100), field(825, 530);
        TAgent market;
        market.SetPositionX(p[0]);
        market.SetPositionY(p[1]);
        DrawGraphCurves(grid, market, {&revenue, 108}, {&cost, 104}, {&price, 104}, true, field.Canvas);
        for (const TBitmap* b : {&revenue, &cost, &price})
            EXPECT_TRUE(SameSurface(b->Surface, TSurface(130, 100, clWhite)));
        EXPECT_TRUE(SameSurface(field.Surface, TSurface(825, 530, clWhite)));
        EXPECT_EQ(field.Canvas.PenPos, (TPoint{0, 0}));
    }
}

} // namespace
} // namespace model

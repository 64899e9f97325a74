// Composing the field: the colour of a cell, the field bitmap and a whole frame
// of cells and markets, pixel by pixel.
#include "composer.h"
#include "render.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

using test::SameSurface;

// Every cell recomputed, coloured and painted, as a frame runs it: over a green
// base block the size of the field bitmap, whatever canvas is painted on.
void UpdateCells(TCanvas& canvas, const TSurface& fieldBitmap, TGrid& grid, const TMarketList& markets,
                 const TFrameControls& controls)
{
    TFieldComposer composer;
    composer.UpdateCells(canvas, fieldBitmap, grid, markets, controls);
}

//                                    Distanz ProdKost BidPrice Umsatz NutzSto
constexpr TDisplayBoxes None{false, false, false, false, false};
constexpr TDisplayBoxes DistanzOnly{true, false, false, false, false};
constexpr TDisplayBoxes ProdKostOnly{false, true, false, false, false};
constexpr TDisplayBoxes BidPriceOnly{false, false, true, false, false};
constexpr TDisplayBoxes UmsatzOnly{false, false, false, true, false};
constexpr TDisplayBoxes NutzStoOnly{false, false, false, false, true};
constexpr TDisplayBoxes AllDisplays{true, true, true, true, false};
constexpr TDisplayBoxes AllButDistanz{false, true, true, true, false};
constexpr TDisplayBoxes BidPriceAndUmsatz{false, false, true, true, false};
constexpr TDisplayBoxes Everything{true, true, true, true, true};
constexpr TDisplayBoxes Designed{false, false, true, false, true};

struct TColourCase {
    TDisplayBoxes Boxes;
    int32_t Distance, Umsatz, ProdKost, BidPr, BodenPreis;
    TColor Expected;
};

void PrintTo(const TColourCase& c, std::ostream* os)
{
    *os << "boxes " << c.Boxes.Distanz << c.Boxes.ProdKost << c.Boxes.BidPrice << c.Boxes.Umsatz << c.Boxes.NutzSto
        << " t=" << c.Distance << " V=" << c.Umsatz << " C=" << c.ProdKost << " bid=" << c.BidPr
        << " P=" << c.BodenPreis;
}

class CellColourRule : public testing::TestWithParam<TColourCase> {};

TEST_P(CellColourRule, GivesTheColourOfTheFirstTickedBox)
{
    const TColourCase& c = GetParam();
    EXPECT_EQ(CellColour(c.Distance, c.Umsatz, c.ProdKost, c.BidPr, c.BodenPreis, c.Boxes), c.Expected);
}

// Grey 255 - round(t / 2), halves to even, down to black.
INSTANTIATE_TEST_SUITE_P(Distanz, CellColourRule, testing::Values(
    TColourCase{DistanzOnly, 0, 70, 13, 47, 50000, 0xFFFFFF},
    TColourCase{DistanzOnly, 1, 70, 14, 46, 820, 0xFFFFFF},
    TColourCase{DistanzOnly, 2, 70, 14, 46, 820, 0xFEFEFE},
    TColourCase{DistanzOnly, 3, 69, 14, 45, 276, 0xFDFDFD},
    TColourCase{DistanzOnly, 4, 69, 14, 45, 276, 0xFDFDFD},
    TColourCase{DistanzOnly, 5, 69, 15, 44, 166, 0xFDFDFD},
    TColourCase{DistanzOnly, 7, 69, 15, 44, 166, 0xFBFBFB},
    TColourCase{DistanzOnly, 100, 50, 61, -21, 8, 0xCDCDCD},
    TColourCase{DistanzOnly, 101, 50, 61, -21, 8, 0xCDCDCD},
    TColourCase{DistanzOnly, 509, 0, 0, 0, 1, 0x010101},
    TColourCase{DistanzOnly, 510, 0, 0, 0, 1, 0x000000},
    TColourCase{DistanzOnly, 511, 0, 0, 0, 1, 0x000000},
    TColourCase{DistanzOnly, 1000, -130, 493, -633, 1, 0x000000}));

// Red 255 - C, black from 255 on; only the low eight bits of a negative cost count.
INSTANTIATE_TEST_SUITE_P(ProdKost, CellColourRule, testing::Values(
    TColourCase{ProdKostOnly, 0, 70, 0, 47, 50000, 0x0000FF},
    TColourCase{ProdKostOnly, 0, 70, 13, 47, 50000, 0x0000F2},
    TColourCase{ProdKostOnly, 0, 70, 254, 47, 50000, 0x000001},
    TColourCase{ProdKostOnly, 0, 70, 255, 47, 50000, 0x000000},
    TColourCase{ProdKostOnly, 0, 70, 256, 47, 50000, 0x000000},
    TColourCase{ProdKostOnly, 0, 70, 5000, 47, 50000, 0x000000},
    TColourCase{ProdKostOnly, 0, 70, -1, 47, 50000, 0x000000},
    TColourCase{ProdKostOnly, 0, 70, -2, 47, 50000, 0x000001},
    TColourCase{ProdKostOnly, 0, 70, -10, 47, 50000, 0x000009},
    TColourCase{ProdKostOnly, 0, 70, -256, 47, 50000, 0x0000FF},
    TColourCase{ProdKostOnly, 0, 70, -257, 47, 50000, 0x000000}));

// Green from three times the bid price, held to 0..255.
INSTANTIATE_TEST_SUITE_P(BidPrice, CellColourRule, testing::Values(
    TColourCase{BidPriceOnly, 0, 70, 13, 1, 50000, 0x000300},
    TColourCase{BidPriceOnly, 0, 70, 13, 40, 50000, 0x007800},
    TColourCase{BidPriceOnly, 0, 70, 13, 84, 50000, 0x00FC00},
    TColourCase{BidPriceOnly, 0, 70, 13, 85, 50000, 0x00FF00},
    TColourCase{BidPriceOnly, 0, 70, 13, 86, 50000, 0x00FF00},
    TColourCase{BidPriceOnly, 0, 70, 13, 10000, 50000, 0x00FF00},
    TColourCase{BidPriceOnly, 0, 70, 13, 0, 50000, 0x000000},
    TColourCase{BidPriceOnly, 0, 70, 13, -5, 50000, 0x000000}));

// Yellowish from twice the revenue, held to 0..255, in green and red alike.
INSTANTIATE_TEST_SUITE_P(Umsatz, CellColourRule, testing::Values(
    TColourCase{UmsatzOnly, 0, 1, 13, 47, 50000, 0x000202},
    TColourCase{UmsatzOnly, 0, 35, 13, 47, 50000, 0x004646},
    TColourCase{UmsatzOnly, 0, 127, 13, 47, 50000, 0x00FEFE},
    TColourCase{UmsatzOnly, 0, 128, 13, 47, 50000, 0x00FFFF},
    TColourCase{UmsatzOnly, 0, 100000, 13, 47, 50000, 0x00FFFF},
    TColourCase{UmsatzOnly, 0, 0, 13, 47, 50000, 0x000000},
    TColourCase{UmsatzOnly, 0, -3, 13, 47, 50000, 0x000000}));

// The first ticked box decides; with none, black.
INSTANTIATE_TEST_SUITE_P(Priority, CellColourRule, testing::Values(
    TColourCase{None, 0, 70, 13, 47, 50000, 0x000000},
    TColourCase{AllDisplays, 100, 35, 13, 40, 8, 0xCDCDCD},
    TColourCase{AllButDistanz, 100, 35, 13, 40, 8, 0x0000F2},
    TColourCase{BidPriceAndUmsatz, 100, 35, 13, 40, 8, 0x007800},
    TColourCase{Designed, 3, 69, 14, 45, 276, 0x008700}));

// Equal bid and land prices turn yellow over any display, when the sites are shown.
INSTANTIATE_TEST_SUITE_P(UsableSites, CellColourRule, testing::Values(
    TColourCase{NutzStoOnly, 32, 64, 28, 26, 26, 0x00FFFF},
    TColourCase{NutzStoOnly, 31, 64, 28, 26, 27, 0x000000},
    TColourCase{Designed, 32, 64, 28, 26, 26, 0x00FFFF},
    TColourCase{Designed, 31, 64, 28, 26, 27, 0x004E00},
    TColourCase{Everything, 32, 64, 28, 26, 26, 0x00FFFF},
    TColourCase{Everything, 31, 64, 28, 26, 27, 0xEFEFEF}, // 15.5 rounds to 16
    TColourCase{DistanzOnly, 32, 64, 28, 26, 26, 0xEFEFEF},
    TColourCase{BidPriceOnly, 32, 64, 28, 26, 26, 0x004E00},
    TColourCase{TDisplayBoxes{true, false, false, false, true}, 1000, 0, 0, -5, -5, 0x00FFFF}));

// White, with the block from (10, 10) to the far corner: a black ring around green.
TSurface FieldBase(int32_t w, int32_t h)
{
    TSurface s(w, h, clWhite);
    for (int32_t y = 10; y < h; ++y)
        for (int32_t x = 10; x < w; ++x)
            s.SetPixel(x, y, x == 10 || y == 10 || x == w - 1 || y == h - 1 ? clBlack : clGreen);
    return s;
}

TEST(CreateFieldBitmap, IsWhiteWithABlackFramedGreenBlock)
{
    const int32_t sizes[][2] = {{825, 530}, {30, 20}, {12, 40}, {11, 11}, {10, 30}, {5, 5}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        const std::unique_ptr<TBitmap> bitmap = CreateFieldBitmap(size[0], size[1]);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_TRUE(SameSurface(bitmap->Surface, FieldBase(size[0], size[1])));
    }
}

// The designed start: the field of 825 x 530, its grid built, one market created
// at (400, 300), then one frame of cells and the markets over them.
class DesignedFrame : public testing::Test {
protected:
    std::unique_ptr<TBitmap> field = CreateFieldBitmap(825, 530);
    TGrid grid;
    TMarketList markets;

    void SetUp() override
    {
        grid.SizeFrom(825, 530);
        grid.BuildGrid(field->Canvas, TUseParams{});
        TRandom random;
        CreateMarket(markets, 400, 300, random);
        UpdateCells(field->Canvas, field->Surface, grid, markets, TFrameControls{});
    }

    // The cells as they show: cell [r][c] the block x 6c-1..6c+4, y 6r-1..6r+4,
    // the rest of its 8x8 square lying under the next cells; the last column and
    // the last row show their whole square (x 821..824, y 521..528). Below them
    // the last row of the field, green from x 10 on.
    TSurface ExpectedCells() const
    {
        TSurface s(825, 530, clWhite);
        for (int32_t x = 10; x < 825; ++x) s.SetPixel(x, 529, clGreen);
        for (int32_t r = 0; r < 88; ++r)
            for (int32_t c = 0; c < 138; ++c) {
                const TCell& cell = grid.Cells(r, c);
                const TColor colour = CellColour(cell.Distance(), cell.Umsatz, cell.ProdKost, cell.BidPr,
                                                 cell.BodenPreis, TDisplayBoxes{});
                const int32_t right = c == 137 ? 6 * c + 6 : 6 * c + 4;
                const int32_t bottom = r == 87 ? 6 * r + 6 : 6 * r + 4;
                for (int32_t y = 6 * r - 1; y <= bottom; ++y)
                    for (int32_t x = 6 * c - 1; x <= right; ++x)
                        if (s.Contains(x, y)) s.SetPixel(x, y, colour);
            }
        return s;
    }

    // The disc of a market at (400, 300) with size 3: the block 397..402 x 297..302.
    static void AddDisc(TSurface& s, TColor rim, TColor inside)
    {
        for (int32_t dy = 0; dy < 6; ++dy)
            for (int32_t dx = 0; dx < 6; ++dx) {
                const bool endRow = dy == 0 || dy == 5, endColumn = dx == 0 || dx == 5;
                if (endRow && endColumn) continue; // the corners stay
                s.SetPixel(397 + dx, 297 + dy, endRow || endColumn ? rim : inside);
            }
    }
};

TEST_F(DesignedFrame, CellsHoldTheirDistanceToTheMarket)
{
    for (int32_t r = 0; r < 88; ++r)
        for (int32_t c = 0; c < 138; ++c) {
            const TCell& cell = grid.Cells(r, c);
            const double dx = 6 * c + 3 - 400, dy = 6 * r + 3 - 300;
            ASSERT_EQ(cell.Distance(), static_cast<int32_t>(std::round(std::sqrt(dx * dx + dy * dy))))
                << "cell [" << r << "][" << c << "]";
            ASSERT_EQ(cell.NearMarkt(), 0);
        }
}

struct TCellValues {
    int32_t Row, Col;
    int32_t Distance, Umsatz, ProdKost, BidPr, BodenPreis;
    TColor Colour;
};

// Designed parameters q 60, vkund 20, G 10, vtrans 50, mp 500, vpt 6:
// V = round(q - t * vkund / 100 + G), C = round(V / 10 + q / 10 + t * vtrans / 100),
// bid = V - C - G, P = round(mp / (t * vpt / 10 + 0.01)).
TEST_F(DesignedFrame, CellsHoldTheirRentValues)
{
    const TCellValues cases[] = {
        {50, 66, 3, 69, 14, 45, 276, 0x008700},       // (399, 303)
        {49, 66, 3, 69, 14, 45, 276, 0x008700},       // (399, 297)
        {50, 67, 6, 69, 16, 43, 139, 0x008100},       // (405, 303): 500 / 3.61 = 138.50
        {51, 67, 10, 68, 18, 40, 83, 0x007800},       // (405, 309)
        {51, 61, 32, 64, 28, 26, 26, 0x00FFFF},       // (369, 309): a usable site
        {0, 0, 496, -29, 251, -290, 2, 0x000000},     // (3, 3): 495.80
        {87, 137, 481, -26, 244, -280, 2, 0x000000},  // (825, 525): 480.88
    };
    for (const TCellValues& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell [" << c.Row << "][" << c.Col << "]");
        const TCell& cell = grid.Cells(c.Row, c.Col);
        EXPECT_EQ(cell.Distance(), c.Distance);
        EXPECT_EQ(cell.Umsatz, c.Umsatz);
        EXPECT_EQ(cell.ProdKost, c.ProdKost);
        EXPECT_EQ(cell.BidPr, c.BidPr);
        EXPECT_EQ(cell.BodenPreis, c.BodenPreis);
        EXPECT_EQ(cell.FillColor(), c.Colour);
        EXPECT_EQ(field->Surface.Pixel(6 * c.Col + 1, 6 * c.Row + 1), c.Colour);
    }
}

// A new market's first painting is a black disc with a green rim; after it the
// market is red, so the next painting gives a red disc.
TEST_F(DesignedFrame, ShowsTheCellsAndTheMarketPixelByPixel)
{
    TSurface expected = ExpectedCells();
    EXPECT_TRUE(SameSurface(field->Surface, expected));

    DrawMarkets(markets, field->Canvas);
    AddDisc(expected, clGreen, clBlack);
    EXPECT_TRUE(SameSurface(field->Surface, expected));
    EXPECT_EQ(markets[0].FillColor(), clRed);

    DrawMarkets(markets, field->Canvas);
    AddDisc(expected, clGreen, clRed);
    EXPECT_TRUE(SameSurface(field->Surface, expected));
}

TEST_F(DesignedFrame, FollowsTheFrameControls)
{
    markets[0].SetPositionX(399); // on the centre of cell [50][66]
    markets[0].SetPositionY(303);
    TFrameControls controls;
    controls.MaxPr = 1000;
    controls.PreisAb = 10;
    controls.Boxes = DistanzOnly;
    UpdateCells(field->Canvas, field->Surface, grid, markets, controls);
    const TCell& cell = grid.Cells(50, 66);
    EXPECT_EQ(cell.Distance(), 0);
    EXPECT_EQ(cell.BodenPreis, 100000); // 1000 / 0.01
    EXPECT_EQ(cell.FillColor(), 0xFFFFFFu);
    // (405, 303), six pixels away: 1000 / 6.01 = 166.4, grey 255 - 3
    EXPECT_EQ(grid.Cells(50, 67).BodenPreis, 166);
    EXPECT_EQ(grid.Cells(50, 67).FillColor(), 0xFCFCFCu);
}

// The base block takes the field bitmap's size, whatever surface it is painted on.
TEST(UpdateCells, PaintsTheBaseBlockTheSizeOfTheFieldBitmap)
{
    TSurface fieldBitmap(40, 30, clWhite);
    TBitmap other(60, 50);
    TGrid grid;
    TMarketList markets;
    UpdateCells(other.Canvas, fieldBitmap, grid, markets, TFrameControls{});
    TSurface expected(60, 50, clWhite);
    expected.FillBlock(10, 10, 40, 30, clGreen);
    EXPECT_TRUE(SameSurface(other.Surface, expected));
    EXPECT_TRUE(SameSurface(fieldBitmap, TSurface(40, 30, clWhite)));
}

} // namespace
} // namespace model

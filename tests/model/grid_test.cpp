// The grid of cells: its size from the drawing area, the building of the cells
// and the broadcast of the use parameters.
#include "grid.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using test::SameSurface;

struct TSizeCase {
    int32_t Width, Height;
    int32_t Cols, Rows;
};

// Width and height divided by 6, halves to the even neighbour.
TEST(GridSize, DividesTheAreaBySixRoundingHalfToEven)
{
    const TSizeCase cases[] = {
        {825, 530, 138, 88}, // 137.5 and 88.33
        {819, 530, 136, 88}, // 136.5
        {831, 530, 138, 88}, // 138.5
        {826, 530, 138, 88}, // 137.67
        {822, 531, 137, 88}, // 88.5
        {822, 537, 137, 90}, // 89.5
        {3, 9, 0, 2},        // 0.5 and 1.5
        {15, 2, 2, 0},       // 2.5 and 0.33
        {0, 0, 0, 0},
    };
    for (const TSizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        TGrid grid;
        grid.SizeFrom(c.Width, c.Height);
        EXPECT_EQ(grid.ColCount(), c.Cols);
        EXPECT_EQ(grid.RowCount(), c.Rows);
    }
}

class BuiltGrid : public testing::Test {
protected:
    TBitmap area{825, 530};
    TGrid grid;

    void SetUp() override
    {
        grid.SizeFrom(825, 530);
        grid.BuildGrid(area.Canvas, TUseParams{});
    }
};

TEST_F(BuiltGrid, PlacesEveryCellSixPixelsApart)
{
    ASSERT_EQ(grid.ColCount(), 138);
    ASSERT_EQ(grid.RowCount(), 88);
    ASSERT_EQ(grid.All().size(), 12144u);
    for (int32_t r = 0; r < 88; ++r)
        for (int32_t c = 0; c < 138; ++c) {
            SCOPED_TRACE(testing::Message() << "cell [" << r << "][" << c << "]");
            const TCell& cell = grid.Cells(r, c);
            ASSERT_EQ(&cell, &grid.All()[static_cast<size_t>(138 * r + c)]); // row by row
            ASSERT_EQ(cell.PositionX(), 6 * c + 3);
            ASSERT_EQ(cell.PositionY(), 6 * r + 3);
            ASSERT_EQ(cell.Size(), 4);
            ASSERT_EQ(cell.Umsatz, 0);
            ASSERT_EQ(cell.ProdKost, 0);
            ASSERT_EQ(cell.BidPr, 0);
            ASSERT_EQ(cell.BodenPreis, 0);
            ASSERT_EQ(cell.FillColor(), clBlack);
            ASSERT_EQ(cell.NearMarkt(), 0);
            ASSERT_EQ(cell.Distance(), 0);
            // The designed parameters reach every cell.
            ASSERT_EQ(cell.BetrGr, 60);
            ASSERT_EQ(cell.KundSens, 20);
            ASSERT_EQ(cell.Gewinn, 10);
            ASSERT_EQ(cell.TransKostAbh, 50);
        }
    EXPECT_EQ(grid.Cells(87, 137).PositionX(), 825);
    EXPECT_EQ(grid.Cells(87, 137).PositionY(), 525);
}

// Each cell paints the 8x8 block from 4 left and above its centre to 3 right and
// below, in black: together they cover the area but its last row.
TEST_F(BuiltGrid, PaintsEveryCellBlackOnce)
{
    TSurface expected(825, 530, clBlack);
    for (int32_t x = 0; x < 825; ++x) expected.SetPixel(x, 529, clWhite);
    EXPECT_TRUE(SameSurface(area.Surface, expected));

    // A single cell shows the block.
    TBitmap small(20, 20);
    TGrid one;
    one.SizeFrom(6, 6);
    one.BuildGrid(small.Canvas, TUseParams{});
    ASSERT_EQ(one.All().size(), 1u);
    TSurface block(20, 20, clWhite);
    block.FillBlock(0, 0, 7, 7, clBlack); // x -1..6, y -1..6
    EXPECT_TRUE(SameSurface(small.Surface, block));
}

TEST_F(BuiltGrid, BuildingAgainReplacesTheCells)
{
    grid.Cells(3, 4).Umsatz = 77;
    grid.BuildGrid(area.Canvas, TUseParams{1, 2, 3, 4});
    ASSERT_EQ(grid.All().size(), 12144u);
    EXPECT_EQ(grid.Cells(3, 4).Umsatz, 0);
    for (const TCell& cell : grid.All()) {
        ASSERT_EQ(cell.BetrGr, 1);
        ASSERT_EQ(cell.KundSens, 2);
        ASSERT_EQ(cell.Gewinn, 3);
        ASSERT_EQ(cell.TransKostAbh, 4);
    }

    grid.SizeFrom(30, 20);
    grid.BuildGrid(area.Canvas, TUseParams{});
    EXPECT_EQ(grid.All().size(), 15u);
    EXPECT_EQ(grid.Cells(2, 4).PositionX(), 27);
    EXPECT_EQ(grid.Cells(2, 4).PositionY(), 15);
}

struct TBroadcastCase {
    const char* Name;
    void (TGrid::*Apply)(int32_t);
    int32_t TCell::*Field;
};

// Each broadcast sets its own field in every cell and leaves the others; a
// second broadcast of the same value changes nothing.
TEST_F(BuiltGrid, BroadcastsSetTheirFieldInEveryCell)
{
    const TBroadcastCase cases[] = {
        {"BetrGr", &TGrid::ApplyBetrGr, &TCell::BetrGr},
        {"KundSens", &TGrid::ApplyKundSens, &TCell::KundSens},
        {"Gewinn", &TGrid::ApplyGewinn, &TCell::Gewinn},
        {"TransKostAbh", &TGrid::ApplyTransKostAbh, &TCell::TransKostAbh},
    };
    int32_t TCell::*const fields[] = {&TCell::BetrGr, &TCell::KundSens, &TCell::Gewinn, &TCell::TransKostAbh};
    for (const TBroadcastCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid.BuildGrid(area.Canvas, TUseParams{});
        grid.Cells(10, 20).*c.Field = -7;
        const std::vector<TCell> before = grid.All();
        for (int time = 0; time < 2; ++time) {
            (grid.*c.Apply)(35);
            for (size_t i = 0; i < before.size(); ++i) {
                const TCell& cell = grid.All()[i];
                for (int32_t TCell::*f : fields)
                    ASSERT_EQ(cell.*f, f == c.Field ? 35 : before[i].*f) << "cell " << i << " time " << time;
                ASSERT_EQ(cell.PositionX(), before[i].PositionX());
                ASSERT_EQ(cell.Umsatz, before[i].Umsatz);
            }
        }
    }
}

} // namespace
} // namespace model

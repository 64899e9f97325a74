// The readout's line for a cell, and the grid, slices and table of a sweep.
#include "readout.h"
#include "sweep.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(Readout, SaysTheCellsValuesInOneLine)
{
    TSimulation s;
    s.CreateMarketAt(3, 3);
    s.Frame();
    EXPECT_EQ(ReadoutText(CellAt(s, 27, 3), Untranslated),
              "Zelle 4, 0: t = 24, Markt 1; V = 65, C = 24, Bid-Preis 31, Bodenpreis 35");
    // The first cell whose bid price equals its land price, along row 0.
    std::optional<TCellReadout> usable;
    for (int32_t x = 3; x < 825 && !usable; x += 6)
        if (const auto c = CellAt(s, x, 3); c->UsableSite) usable = c;
    ASSERT_TRUE(usable);
    EXPECT_EQ(ReadoutText(usable, Untranslated),
              "Zelle " + std::to_string(usable->Column) + ", 0: t = " + std::to_string(usable->Distance) +
                  ", Markt 1; V = " + std::to_string(usable->Umsatz) + ", C = " + std::to_string(usable->ProdKost) +
                  ", Bid-Preis " + std::to_string(usable->BidPr) + ", Bodenpreis " + std::to_string(usable->BodenPreis) +
                  ": möglicher Nutzungsstandort");
    EXPECT_EQ(ReadoutText(std::nullopt, Untranslated), "");
}

// Without a market every cell says so, with its own column and row: the first
// cell, one in the middle, and the last of the grid.
TEST(Readout, ACellWithNoMarketNamesItsColumnAndRow)
{
    TSimulation empty;
    empty.Frame();
    const struct {
        int32_t X, Y;
        const char* Cell;
    } cases[] = {{0, 0, "Zelle 0, 0"}, {33, 15, "Zelle 5, 2"}, {824, 525, "Zelle 137, 87"}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadoutText(CellAt(empty, c.X, c.Y), Untranslated),
                  std::string(c.Cell) + ": t = 1000, kein Markt; V = -130, C = 493, Bid-Preis -633, Bodenpreis 1");
}

TEST(Sweep, TheFirstAxisVariesSlowest)
{
    const TSweepGrid grid({{TScrollBarId::SB_TransKostAbh, 10, 30, 10}, {TScrollBarId::Sb_PreisAb, 1, 2, 1}});
    ASSERT_EQ(grid.Size(), 6u);
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (uint64_t i = 0; i < grid.Size(); ++i) runs.push_back({grid.Run(i)[0].second, grid.Run(i)[1].second});
    EXPECT_EQ(runs, (std::vector<std::pair<int32_t, int32_t>>{{10, 1}, {10, 2}, {20, 1}, {20, 2}, {30, 1}, {30, 2}}));
    EXPECT_EQ(TSweepAxis({TScrollBarId::SB_Gewinn, 1, 200, 7}).Count(), 29u) << "up to 197, not beyond 200";
    EXPECT_EQ(TSweepGrid({}).Size(), 1u) << "no axis: the one run as given";
    std::vector<TSweepAxis> huge(8, {TScrollBarId::Sb_MaxPr, 1, 2000, 1});
    EXPECT_EQ(TSweepGrid(huge).Size(), UINT64_MAX);
}

// The slices, joined in order, are the whole, each as large as the others or one smaller.
TEST(Sweep, SlicesJoinedAreTheWhole)
{
    for (uint64_t size : {0u, 1u, 7u, 10u, 1000u})
        for (uint64_t n : {1u, 2u, 3u, 4u, 13u}) {
            uint64_t next = 0;
            for (uint64_t k = 1; k <= n; ++k) {
                const TSlice s = SliceOf(size, k, n);
                EXPECT_EQ(s.Begin, next) << size << " " << k << "/" << n;
                EXPECT_LE(s.End - s.Begin, size / n + 1);
                EXPECT_GE(s.End - s.Begin, size / n);
                next = s.End;
            }
            EXPECT_EQ(next, size);
        }
}

TEST(Sweep, TheTableNamesTheBarsAndFigures)
{
    EXPECT_EQ(FiguresTableHeader(), "ScrollBar1,SB_BetrGr,SB_TransKostAbh,SB_KundSens,SB_Gewinn,Sb_MaxPr,Sb_PreisAb,"
                                    "markets,usable_sites,ring_radius_inner,ring_radius_outer,affordable_cells,"
                                    "affordable_share,max_land_price,mean_bid_price\n");
    EXPECT_EQ(FiguresTableRow(TControls::Designed(), {1, 2, 3.25, 4, 5, 0.5, 7, -8}),
              "60,60,50,20,10,500,6,1,2,3.25,4,5,0.5,7,-8\n");
}

} // namespace
} // namespace model

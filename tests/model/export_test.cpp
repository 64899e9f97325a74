// The numbers handed out as CSV: one row per cell with the values of the last
// frame, and the samples of the graph curves.
#include "export.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace model {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Export, CellsWithTheValuesOfTheLastFrame)
{
    TSimulation s;
    s.CreateMarketAt(3 + 24, 3); // 24 pixels right of the first cell's centre
    s.CreateMarketAt(400, 300);
    s.Frame();
    const std::vector<std::string> lines = Lines(CellsCsv(s));
    ASSERT_EQ(lines.size(), 1u + 138 * 88);
    EXPECT_EQ(lines[0], "column,row,x,y,distance,nearest_market,revenue,cost,bid_price,land_price,colour");
    // Distance 24 at the start settings: revenue 65, cost 24, bid price 31, land price 35; green 3 * 31.
    EXPECT_EQ(lines[1], "0,0,3,3,24,0,65,24,31,35,#005D00");
    // Column 66 of row 50 (centre 399, 303) has the second market at distance 3.
    EXPECT_EQ(lines[1 + 50 * 138 + 66], "66,50,399,303,3,1,69,14,45,276,#008700");
    // The last cell, (425, 225) from the second market: distance 480.88, revenue
    // -26.2, cost -2.6 + 6 + 240.5, land price 500 / 288.61.
    EXPECT_EQ(lines.back(), "137,87,825,525,481,1,-26,244,-280,2,#000000");

    // The colour red first: the cost display's red 255 - 24.
    s.SetTicked(TCheckBoxId::cb_bidPrice, false);
    s.SetTicked(TCheckBoxId::CB_ProdKost, true);
    s.Frame();
    EXPECT_EQ(Lines(CellsCsv(s))[1], "0,0,3,3,24,0,65,24,31,35,#E70000");
}

TEST(Export, CurvesAlongTheFirstMarketsRow)
{
    TSimulation s;
    EXPECT_EQ(CurvesCsv(s), "sample,column,row,graph_x,revenue_half,cost,bid_price,land_price,distance\n");
    s.CreateMarketAt(400, 300);
    s.Frame();
    const std::vector<std::string> lines = Lines(CurvesCsv(s));
    ASSERT_EQ(lines.size(), 22u);
    // Distance 3: revenue 69, drawn halved as the even 34.
    EXPECT_EQ(lines[1], "0,66,50,6,34,14,45,276,3");
    // Column 86, (119, 3) from the market: distance 119 (drawn at 126), revenue 46.2, cost 4.6 + 6 + 59.5.
    EXPECT_EQ(lines[21], "20,86,50,126,23,70,-34,7,119");
}

} // namespace
} // namespace model

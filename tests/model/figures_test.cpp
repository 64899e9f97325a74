// The figures of the field and the readout of one cell, worked out here from
// docs/teaching.md: each cell's centre at (6 c + 3, 6 r + 3), its distance t the
// rounded distance to the nearest market (at most 1000), and its values those
// of a cell at that distance.
#include "cell.h"
#include "export.h"
#include "figures.h"
#include "sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace model {
namespace {

struct TPlace {
    int32_t X, Y;
};

// The figures as docs/teaching.md defines them, from the markets' places alone.
TFieldFigures Expected(const std::vector<TPlace>& markets, const TControls& c)
{
    const int32_t q = c.Position(TScrollBarId::SB_BetrGr), vkund = c.Position(TScrollBarId::SB_KundSens);
    const int32_t g = c.Position(TScrollBarId::SB_Gewinn), vtrans = c.Position(TScrollBarId::SB_TransKostAbh);
    const int32_t mp = c.Position(TScrollBarId::Sb_MaxPr), vpt = c.Position(TScrollBarId::Sb_PreisAb);
    TFieldFigures f;
    f.Markets = static_cast<int32_t>(markets.size());
    long long bids = 0, cells = 0;
    std::vector<int32_t> inner(markets.size(), INT32_MAX), outer(markets.size(), -1);
    f.MaxLandPrice = INT32_MIN;
    for (int32_t r = 0; r < 88; ++r)
        for (int32_t col = 0; col < 138; ++col) {
            int32_t t = 1000;
            size_t nearest = 0;
            for (size_t i = 0; i < markets.size(); ++i) {
                const double d = std::hypot(markets[i].X - (6.0 * col + 3), markets[i].Y - (6.0 * r + 3));
                if (static_cast<int32_t>(std::nearbyint(d)) < t) {
                    t = static_cast<int32_t>(std::nearbyint(d));
                    nearest = i;
                }
            }
            const int32_t v = CalcUmsatz(t, q, vkund, g), cost = CalcProdKost(t, v, q, vtrans);
            const int32_t bid = CalcBidPr(v, cost, g), price = CalcBodenPreis(t, mp, vpt);
            if (bid == price) {
                ++f.UsableSites;
                if (t < 1000) {
                    inner[nearest] = std::min(inner[nearest], t);
                    outer[nearest] = std::max(outer[nearest], t);
                }
            }
            f.AffordableCells += bid >= price;
            f.MaxLandPrice = std::max(f.MaxLandPrice, price);
            bids += bid;
            ++cells;
        }
    double innerSum = 0, outerSum = 0, rings = 0;
    for (size_t i = 0; i < markets.size(); ++i)
        if (outer[i] >= 0) {
            innerSum += inner[i];
            outerSum += outer[i];
            ++rings;
        }
    if (rings > 0) {
        f.RingRadiusInner = innerSum / rings;
        f.RingRadiusOuter = outerSum / rings;
    }
    f.AffordableShare = double(f.AffordableCells) / double(cells);
    f.MeanBidPrice = double(bids) / double(cells);
    return f;
}

struct TFiguresCase {
    const char* Name;
    std::vector<TPlace> Markets;
    int32_t Vtrans; // position of SB_TransKostAbh
};

class Figures : public testing::TestWithParam<TFiguresCase> {};

TEST_P(Figures, AreThoseOfTheCells)
{
    TSimulation s;
    s.SetPosition(TScrollBarId::SB_TransKostAbh, GetParam().Vtrans);
    for (const TPlace& m : GetParam().Markets) s.CreateMarketAt(m.X, m.Y);
    s.Frame();
    const TFieldFigures expected = Expected(GetParam().Markets, s.Controls());
    EXPECT_EQ(FieldFigures(s), expected);
    if (!GetParam().Markets.empty()) {
        EXPECT_GT(expected.UsableSites, 0) << "a ring of usable sites";
    }
}

INSTANTIATE_TEST_SUITE_P(Model, Figures,
                         testing::Values(TFiguresCase{"NoMarket", {}, 50}, TFiguresCase{"OneMarket", {{400, 300}}, 50},
                                         TFiguresCase{"TwoOverlappingRings", {{300, 250}, {340, 280}}, 50},
                                         TFiguresCase{"CheapTransport", {{400, 300}}, 10}),
                         [](const testing::TestParamInfo<TFiguresCase>& info) { return info.param.Name; });

// At vtrans 3 the usable sites form two rings around one market: the inner
// radius is the nearest of them, the outer the farthest, as the cells' CSV
// gives them; where no cell is usable there is no radius, and the tables show
// nothing, never 0.
TEST(Figures, InnerAndOuterRadiusAsTheCellsCsvGivesThem)
{
    TSimulation s;
    s.SetPosition(TScrollBarId::SB_TransKostAbh, 30);
    s.CreateMarketAt(400, 260);
    s.Frame();
    std::istringstream csv(CellsCsv(s));
    std::string line;
    std::getline(csv, line);
    ASSERT_EQ(line.rfind("column,row,x,y,distance,nearest_market,revenue,cost,bid_price,land_price", 0), 0u);
    std::set<int> distances;
    while (std::getline(csv, line)) {
        std::vector<std::string> v;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) v.push_back(field);
        if (v.at(8) == v.at(9)) distances.insert(std::stoi(v.at(4)));
    }
    ASSERT_FALSE(distances.empty());
    int gaps = 0;
    for (auto it = std::next(distances.begin()); it != distances.end(); ++it) gaps += *it - *std::prev(it) > 5;
    EXPECT_EQ(gaps, 1) << "two rings";
    const TFieldFigures f = FieldFigures(s);
    EXPECT_EQ(f.RingRadiusInner, *distances.begin());
    EXPECT_EQ(f.RingRadiusOuter, *distances.rbegin());

    s.SetPosition(TScrollBarId::SB_TransKostAbh, 80);
    s.Frame();
    const TFieldFigures none = FieldFigures(s);
    EXPECT_EQ(none.UsableSites, 0);
    EXPECT_EQ(none.RingRadiusInner, std::nullopt);
    EXPECT_EQ(none.RingRadiusOuter, std::nullopt);
    EXPECT_EQ(FigureText(none, 2), "");
    EXPECT_EQ(FigureShown(none, 3, ","), "");
    const std::string row = FiguresTableRow(s.Controls(), none);
    EXPECT_NE(row.find(",0,,,"), std::string::npos) << row;
}

// Without a market every cell is at distance 1000: no usable site, nothing a
// use can pay for, the land price 1 everywhere.
TEST(Figures, WithoutAMarketAsTheTableGives)
{
    TSimulation s;
    s.Frame();
    const TFieldFigures f = FieldFigures(s);
    EXPECT_EQ(f.UsableSites, 0);
    EXPECT_EQ(f.AffordableCells, 0);
    EXPECT_EQ(f.MaxLandPrice, 1);
    EXPECT_EQ(f.MeanBidPrice, -633);
}

// A cell 24 pixels from the market at the designed settings: revenue 65,
// cost 24, bid price 31, land price 35.
TEST(CellReadout, ACellAtAKnownDistance)
{
    TSimulation s;
    s.CreateMarketAt(3, 3);
    s.CreateMarketAt(603, 303);
    s.Frame();
    // Cell (4, 0) has its centre at (27, 3), 24 pixels right of the first market.
    for (const auto& [x, y] : {std::pair{24, 0}, {29, 5}}) {
        const auto r = CellAt(s, x, y);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Column, 4);
        EXPECT_EQ(r->Row, 0);
        EXPECT_EQ(r->Distance, 24);
        EXPECT_TRUE(r->HasMarket);
        EXPECT_EQ(r->NearMarkt, 0);
        EXPECT_EQ(r->Umsatz, 65);
        EXPECT_EQ(r->ProdKost, 24);
        EXPECT_EQ(r->BidPr, 31);
        EXPECT_EQ(r->BodenPreis, 35);
        EXPECT_FALSE(r->UsableSite);
    }
    EXPECT_EQ(CellAt(s, 603, 303)->NearMarkt, 1);
    EXPECT_EQ(CellAt(s, 603, 303)->Distance, 0);
    EXPECT_FALSE(CellAt(s, 828, 10).has_value()) << "right of the last column";
    EXPECT_FALSE(CellAt(s, 10, 528).has_value()) << "below the last row";
    EXPECT_FALSE(CellAt(s, -1, 10).has_value());
}

} // namespace
} // namespace model

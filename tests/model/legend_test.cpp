// The legend: the display that colours the field, its scale in the cells' own
// colours, the value at a market for the present parameters, and the colours
// drawn over the display.
#include "help.h"
#include "legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace model {
namespace {

// The value a display shows of a cell.
int32_t Shown(TLegendDisplay display, const TCell& c)
{
    switch (display) {
    case TLegendDisplay::Distance: return c.Distance();
    case TLegendDisplay::Cost: return c.ProdKost;
    case TLegendDisplay::BidPrice: return c.BidPr;
    case TLegendDisplay::Revenue: return c.Umsatz;
    case TLegendDisplay::LandPrice: return c.BodenPreis;
    default: return 0;
    }
}

struct TScaleCase {
    const char* Name;
    TLegendDisplay Display;
    std::function<void(TSimulation&)> Choose;
};

void PrintTo(const TScaleCase& c, std::ostream* out) { *out << c.Name; }

class LegendScales : public testing::TestWithParam<TScaleCase> {};

// Every cell of a frame whose value is one of the scale's samples has the
// sample's colour; the value at a market is the market's cell's.
TEST_P(LegendScales, AreTheCellsOwnColours)
{
    const TScaleCase& c = GetParam();
    TSimulation s;
    s.SetTicked(TCheckBoxId::cb_nutzSto, false);
    s.SetPosition(TScrollBarId::SB_KundSens, 7); // the revenue stays above 0 far out
    s.SetPosition(TScrollBarId::Sb_MaxPr, 120);
    c.Choose(s);
    s.CreateMarketAt(3 + 6 * 30, 3 + 6 * 40); // on the centre of a cell
    s.Frame();
    const TLegend legend = Legend(s);
    ASSERT_EQ(legend.Display, c.Display);
    ASSERT_TRUE(legend.Scale);
    const TColourScale& scale = *legend.Scale;
    ASSERT_EQ(scale.Samples.size(), size_t(LegendSamples));
    EXPECT_EQ(scale.Samples.front().Value, scale.Low);
    EXPECT_EQ(scale.Samples.back().Value, scale.High);
    int matched = 0;
    for (const TCell& cell : s.Grid().All()) {
        for (const TLegendStop& stop : scale.Samples)
            if (Shown(c.Display, cell) == stop.Value) {
                ASSERT_EQ(cell.FillColor(), stop.Colour) << "value " << stop.Value;
                ++matched;
                break;
            }
    }
    EXPECT_GT(matched, 20);
    EXPECT_EQ(scale.AtMarket, Shown(c.Display, s.Grid().Cells(40, 30)));
}

INSTANTIATE_TEST_SUITE_P(Displays, LegendScales, testing::Values(
    TScaleCase{"distance", TLegendDisplay::Distance, [](TSimulation& s) { s.SetTicked(TCheckBoxId::CB_Distanz, true); }},
    TScaleCase{"cost", TLegendDisplay::Cost, [](TSimulation& s) {
        s.SetTicked(TCheckBoxId::cb_bidPrice, false); // the display boxes untick each other
        s.SetTicked(TCheckBoxId::CB_ProdKost, true);
    }},
    TScaleCase{"bid_price", TLegendDisplay::BidPrice, [](TSimulation&) {}},
    TScaleCase{"revenue", TLegendDisplay::Revenue, [](TSimulation& s) {
        s.SetTicked(TCheckBoxId::cb_bidPrice, false);
        s.SetTicked(TCheckBoxId::cb_Umsatz, true);
    }},
    TScaleCase{"land_price", TLegendDisplay::LandPrice,
               [](TSimulation& s) { s.SetViewOptions({TFieldView::LandPrice, TSiteColour::Yellow}); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The value at a market comes from the parameters the frame is given, as the
// market's cell has it, for every setting of the use's four bars.
TEST(Legend, TheValueAtAMarketFollowsTheUse)
{
    const TScrollBarId bars[] = {TScrollBarId::SB_BetrGr, TScrollBarId::SB_Gewinn, TScrollBarId::SB_TransKostAbh};
    const TCheckBoxId boxes[] = {TCheckBoxId::CB_ProdKost, TCheckBoxId::cb_bidPrice, TCheckBoxId::cb_Umsatz};
    for (const TScrollBarId bar : bars)
        for (const TCheckBoxId box : boxes) {
            TSimulation s;
            s.SetPosition(bar, Design(bar).Max);
            s.SetTicked(TCheckBoxId::cb_bidPrice, false); // the display boxes untick each other
            s.SetTicked(box, true);
            s.CreateMarketAt(3 + 6 * 30, 3 + 6 * 40);
            s.Frame();
            const TLegend legend = Legend(s);
            ASSERT_TRUE(legend.Scale);
            EXPECT_EQ(legend.Scale->AtMarket, Shown(legend.Display, s.Grid().Cells(40, 30)))
                << Design(bar).Name << ", " << Design(box).Name;
        }
}

// One display wins over another: an option over the boxes, then distance,
// cost, bid price, revenue.
TEST(Legend, TheDisplayThatColoursTheCells)
{
    const struct {
        TDisplayBoxes Boxes;
        TFieldView View;
        TLegendDisplay Shown;
    } cases[] = {
        {{.Distanz = false, .ProdKost = false, .BidPrice = false, .Umsatz = false}, TFieldView::Designed, TLegendDisplay::None},
        {{.Distanz = true, .ProdKost = true, .BidPrice = true, .Umsatz = true}, TFieldView::Designed, TLegendDisplay::Distance},
        {{.Distanz = false, .ProdKost = true, .BidPrice = true, .Umsatz = true}, TFieldView::Designed, TLegendDisplay::Cost},
        {{.Distanz = false, .ProdKost = false, .BidPrice = true, .Umsatz = true}, TFieldView::Designed, TLegendDisplay::BidPrice},
        {{.Distanz = false, .ProdKost = false, .BidPrice = false, .Umsatz = true}, TFieldView::Designed, TLegendDisplay::Revenue},
        {{.Distanz = true}, TFieldView::LandPrice, TLegendDisplay::LandPrice},
        {{.Distanz = true}, TFieldView::Affordable, TLegendDisplay::Affordable},
    };
    for (const auto& c : cases) {
        TFrameControls f;
        f.Boxes = c.Boxes;
        f.Options.View = c.View;
        EXPECT_EQ(ShownDisplay(f), c.Shown) << int(c.Shown);
    }
}

// The land price's marks: powers of ten up to the price at a market, 100 · mp.
TEST(Legend, TheLandPriceMarksFollowMp)
{
    const struct {
        int32_t Mp;
        std::vector<int32_t> Marks;
    } cases[] = {
        {500, {1, 10, 100, 1000, 10000, 50000}},
        {120, {1, 10, 100, 1000, 12000}},
        {100, {1, 10, 100, 1000, 10000}},
        {1, {1, 10, 100}},
        {2000, {1, 10, 100, 1000, 10000, 200000}}, // 100000 too close below
        {3, {1, 10, 100, 300}},                     // a third of the top is not too close
        {300, {1, 10, 100, 1000, 10000, 30000}},
    };
    for (const auto& c : cases) {
        TSimulation s;
        s.SetPosition(TScrollBarId::Sb_MaxPr, c.Mp);
        s.SetViewOptions({TFieldView::LandPrice, TSiteColour::Yellow});
        const TLegend legend = Legend(s);
        EXPECT_EQ(legend.Scale->Marks, c.Marks) << c.Mp;
        EXPECT_EQ(legend.Scale->High, 100 * c.Mp);
        EXPECT_NEAR(ScaleFraction(*legend.Scale, 10), 1 / std::log10(100.0 * c.Mp), 1e-12);
    }
}

// The land price the field has at its highest, beside the formula's value at
// the market (100 · mp), which no cell reaches; none without a market.
TEST(Legend, NamesTheHighestLandPricePresent)
{
    TSimulation s;
    s.Frame();
    EXPECT_EQ(Legend(s).HighestLandPrice, std::nullopt);
    s.CreateMarketAt(400, 260);
    s.SetViewOptions({TFieldView::LandPrice, TSiteColour::Yellow});
    s.Frame();
    int32_t highest = INT32_MIN;
    for (const TCell& c : s.Grid().All()) highest = std::max(highest, c.BodenPreis);
    const TLegend legend = Legend(s);
    EXPECT_EQ(legend.HighestLandPrice, highest);
    EXPECT_LT(highest, legend.Scale->AtMarket) << "no cell lies at t = 0";
}

// The colours over the display: the usable sites in their colour while shown,
// the light line while shown, the markets; the affordable zone's two colours.
TEST(Legend, TheColoursOverTheDisplay)
{
    TSimulation s;
    auto colours = [&] {
        std::vector<TColor> c;
        for (const TLegendItem& i : Legend(s).Items) c.push_back(i.Colour);
        return c;
    };
    EXPECT_EQ(colours(), (std::vector<TColor>{clYellow, clRed}));
    s.SetViewOptions({TFieldView::Affordable, TSiteColour::Contrast});
    s.SetTicked(TCheckBoxId::cb_showG, true);
    EXPECT_FALSE(Legend(s).Scale);
    EXPECT_EQ(colours(), (std::vector<TColor>{clAffordable, clBlack, clContrastSite, clMoneyGreen, clRed}));
    s.SetViewOptions({});
    s.SetTicked(TCheckBoxId::cb_nutzSto, false);
    s.SetTicked(TCheckBoxId::cb_bidPrice, false);
    EXPECT_EQ(colours(), (std::vector<TColor>{clBlack, clMoneyGreen, clRed}));
}

// The help's table of colours has the legend of each display once, in the
// order in which one wins over another.
TEST(Legend, TheHelpListsEachDisplayOnce)
{
    const std::string help = HelpHtml([](const char*, const char* text) { return std::string(text); },
                                      [](std::string_view key) { return std::string(key); });
    size_t at = 0;
    for (const char* note : {"schwarz ab 510 Pixeln", "schwarz ab 255", "volles Grün ab 85", "volles Gelb ab 128",
                             "schwarz bei 1 und darunter"}) {
        const size_t found = help.find(note, at);
        ASSERT_NE(found, std::string::npos) << note;
        at = found + 1;
    }
    EXPECT_EQ(help.find("volles Grün ab 85", help.find("volles Grün ab 85") + 1), std::string::npos);
}

// On a touch screen the help speaks of fingers, and of no mouse button.
TEST(Legend, TheHelpSpeaksOfTheUsersPointer)
{
    const auto help = [](TPointer pointer) {
        return HelpHtml([](const char*, const char* text) { return std::string(text); },
                        [](std::string_view key) { return std::string(key); }, pointer);
    };
    const std::string mouse = help(TPointer::Mouse), touch = help(TPointer::Touch);
    EXPECT_NE(mouse.find("linken Maustaste"), std::string::npos);
    EXPECT_EQ(touch.find("Maustaste"), std::string::npos);
    for (const char* words : {"tippen", "Lange drücken", "zweimal"}) EXPECT_NE(touch.find(words), std::string::npos) << words;
}

} // namespace
} // namespace model

// The options beside the designed program: the land-price display, the zone a
// use can pay for, the usable sites in another colour, calm motion and the
// scroll bars back to their start. Left at their defaults, nothing differs.
#include "export.h"
#include "render.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace model {
namespace {

// The cells' rows of the CSV: column, row, x, y, distance, nearest market,
// revenue, cost, bid price, land price, colour.
struct TCsvCell {
    int32_t Distance, BidPr, BodenPreis;
    std::string Colour;
};

std::vector<TCsvCell> Cells(const TSimulation& s)
{
    std::vector<TCsvCell> cells;
    std::istringstream in(CellsCsv(s));
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        cells.push_back({std::stoi(f[4]), std::stoi(f[8]), std::stoi(f[9]), f[10]});
    }
    return cells;
}

// The affordable zone: blue exactly where the bid price is at least the land
// price (yellow where they are equal), black elsewhere; in two situations.
TEST(Options, TheAffordableZoneIsWhereTheBidPriceReachesTheLandPrice)
{
    for (const auto& [vtrans, least] : {std::pair{10, 1000}, {50, 20}}) {
        SCOPED_TRACE(vtrans);
        TSimulation s;
        s.SetPosition(TScrollBarId::SB_TransKostAbh, vtrans);
        s.CreateMarketAt(300, 250);
        s.CreateMarketAt(520, 300);
        s.SetViewOptions({TFieldView::Affordable, TSiteColour::Yellow});
        s.Frame();
        int affordable = 0;
        for (const TCsvCell& c : Cells(s)) {
            const char* expected = c.BidPr == c.BodenPreis ? "#FFFF00" : c.BidPr > c.BodenPreis ? "#1E50FF" : "#000000";
            ASSERT_EQ(c.Colour, expected) << "bid " << c.BidPr << ", land price " << c.BodenPreis;
            affordable += c.BidPr >= c.BodenPreis;
        }
        EXPECT_GT(affordable, least) << "a zone, not only its edge";
    }
}

// The land-price display: purple (red and blue alike) that rises with the land
// price, fullest at the market, black where the price is 1.
TEST(Options, TheLandPriceDisplayRisesWithTheLandPrice)
{
    // At the designed mp 500: prices at distances 0, 1, 5, 10, 24, 100, 1000.
    std::vector<int32_t> levels;
    for (const int32_t price : {50000, 820, 166, 83, 35, 8, 1}) {
        const TColor c = LandPriceColour(price, 500);
        EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF) << price;
        EXPECT_EQ((c >> 8) & 0xFF, 0u) << price;
        levels.push_back(static_cast<int32_t>(c & 0xFF));
    }
    EXPECT_EQ(levels.front(), 255);
    EXPECT_EQ(levels.back(), 0);
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i], levels[i - 1]) << i;

    TSimulation s;
    s.CreateMarketAt(3, 3);
    s.SetViewOptions({TFieldView::LandPrice, TSiteColour::Yellow});
    s.SetTicked(TCheckBoxId::cb_nutzSto, false);
    s.Frame();
    const std::vector<TCsvCell> cells = Cells(s);
    EXPECT_EQ(cells[0].Colour, "#FF00FF") << "the market's cell";
    EXPECT_EQ(cells[0].BodenPreis, 50000);
}

// Another colour for the usable sites, over any display; yellow as designed.
TEST(Options, UsableSitesInTheContrastColour)
{
    const TFrameControls designed;
    TFrameControls contrast;
    contrast.Options.Sites = TSiteColour::Contrast;
    EXPECT_EQ(CellColour(32, 64, 28, 26, 26, designed), clYellow);
    EXPECT_EQ(CellColour(32, 64, 28, 26, 26, contrast), clContrastSite);
    EXPECT_EQ(CellColour(31, 64, 28, 26, 27, contrast), CellColour(31, 64, 28, 26, 27, designed));
    for (TFieldView view : {TFieldView::LandPrice, TFieldView::Affordable}) {
        contrast.Options.View = view;
        EXPECT_EQ(CellColour(32, 64, 28, 26, 26, contrast), clContrastSite);
    }
}

// Switched off again, the designed displays take over: the same pixels as a
// session that never had the option.
TEST(Options, SwitchedOffTheDesignedPixelsReturn)
{
    TSimulation with, without;
    for (TSimulation* s : {&with, &without}) s->CreateMarketAt(400, 300);
    with.SetViewOptions({TFieldView::Affordable, TSiteColour::Contrast});
    with.Frame();
    with.SetViewOptions({});
    with.Frame();
    without.Frame();
    without.Frame();
    EXPECT_TRUE(with.FieldBitmap().Surface == without.FieldBitmap().Surface);
}

// Calm motion: every market moves about CalmSpeed pixels a frame, in the
// thousandth frame as in the first, while the designed walk speeds up; the
// generator draws as it does for the designed walk.
TEST(Options, CalmMotionKeepsItsSpeed)
{
    auto speeds = [](bool calm) {
        TSimulation s;
        s.SetCalmMotion(calm);
        s.SetPosition(TScrollBarId::ScrollBar1, 0); // no push
        for (int i = 0; i < 20; ++i) s.CreateMarketAt(100 + 30 * i, 100 + 15 * i);
        s.SetTicked(TCheckBoxId::CB_moveMarkt, true);
        std::vector<double> means; // the mean move per market and frame, per hundred frames
        double sum = 0;
        for (int frame = 1; frame <= 1000; ++frame) {
            std::vector<TPoint> before;
            for (int32_t i = 0; i < s.Markets().Count(); ++i) before.push_back({s.Markets()[i].PositionX(), s.Markets()[i].PositionY()});
            s.Frame();
            for (int32_t i = 0; i < s.Markets().Count(); ++i) {
                const double dx = s.Markets()[i].PositionX() - before[i].X, dy = s.Markets()[i].PositionY() - before[i].Y;
                // A wrap is a jump across the field, no step.
                if (std::fabs(dx) < 400 && std::fabs(dy) < 260) sum += std::hypot(dx, dy);
            }
            if (frame % 100 == 0) {
                means.push_back(sum / (100.0 * s.Markets().Count()));
                sum = 0;
            }
        }
        return std::pair{means, s.Random().State()};
    };
    const auto [calm, calmState] = speeds(true);
    const auto [designed, designedState] = speeds(false);
    EXPECT_EQ(calmState, designedState) << "the same draws";
    for (double m : calm) {
        EXPECT_GT(m, 0.8 * CalmSpeed);
        EXPECT_LT(m, 1.2 * CalmSpeed);
    }
    EXPECT_GT(designed.back(), 3 * designed.front()) << "the designed walk speeds up";
}

TEST(Options, ResetPutsEveryScrollBarBack)
{
    TSession s;
    for (size_t i = 0; i < ScrollBarCount; ++i) s.SetPosition(static_cast<TScrollBarId>(i), ScrollBarDesigns[i].Min);
    s.Simulation().Frame();
    s.Run(TCommand::ResetParameters);
    EXPECT_EQ(s.Simulation().Controls(), TControls::Designed());
    EXPECT_EQ(s.Simulation().Motion().MouseRadius, 60);
    for (const TCell& c : s.Simulation().Grid().All()) ASSERT_EQ(c.KundSens, 20);
    EXPECT_TRUE(s.FrameNeeded());
}

} // namespace
} // namespace model

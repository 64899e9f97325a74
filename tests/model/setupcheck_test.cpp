// Setups from outside: what the controls and the motion can reach passes,
// anything else is named.
#include "setupcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace model {
namespace {

// One bad case: a label for the trace, a function that spoils exactly one value of a reachable
// setup, and the problem kind CheckSetup must name for it.
struct TBadSetup {
    const char* What;
    std::function<void(TSetup&)> Spoil;
    TSetupProblemKind Kind;
};

TSetup Reachable()
{
    TSetup s;
    // Each value here sits at the limit that a case below pushes just past: x 1637 passes and 1638
    // fails, y 1044 passes and 1045 fails, step 817 passes and 817.5 fails.
    s.Markets = {{.X = -814, .Y = 1044, .StepX = 817, .StepY = -519, .Kind = 2, .FillColor = 0xFFFFFF},
                 {.X = 1637, .Y = -513, .StepX = -817, .StepY = 519}};
    s.AttractSign = -1;
    return s;
}

TEST(CheckSetup, AcceptsWhatASessionCanReach)
{
    EXPECT_FALSE(CheckSetup(TSetup{}).has_value());
    EXPECT_FALSE(CheckSetup(Reachable()).has_value());
}

TEST(CheckSetup, NamesTheFirstValueOutOfReach)
{
    auto position = [](TScrollBarId id, int32_t p) {
        // Writes the raw position into the array, so no range holding of a scroll bar applies
        // before the check.
        return [=](TSetup& s) { s.Controls.Positions[static_cast<size_t>(id)] = p; };
    };
    // Ticking cb_Umsatz alone is expected to clash, so this case relies on the bid price box being
    // ticked already.
    auto tick = [](TCheckBoxId id) { return [=](TSetup& s) { s.Controls.Ticked[static_cast<size_t>(id)] = true; }; };
    const TBadSetup cases[] = {
        {"radius below 0", position(TScrollBarId::ScrollBar1, -1), TSetupProblemKind::ScrollBarOutOfRange},
        {"vkund 301", position(TScrollBarId::SB_KundSens, 301), TSetupProblemKind::ScrollBarOutOfRange},
        {"vpt 0", position(TScrollBarId::Sb_PreisAb, 0), TSetupProblemKind::ScrollBarOutOfRange},
        {"revenue with bid price", tick(TCheckBoxId::cb_Umsatz), TSetupProblemKind::DisplayBoxesTogether},
        {"too many markets", [](TSetup& s) { s.Markets.resize(MaxSetupMarkets + 1); }, TSetupProblemKind::TooManyMarkets},
        {"x beyond a step", [](TSetup& s) { s.Markets[1].X = 1638; }, TSetupProblemKind::MarketOutOfReach},
        {"y beyond a step", [](TSetup& s) { s.Markets[0].Y = 1045; }, TSetupProblemKind::MarketOutOfReach},
        {"step wider than the field", [](TSetup& s) { s.Markets[0].StepX = 817.5; }, TSetupProblemKind::StepTooLarge},
        {"step not a number", [](TSetup& s) { s.Markets[1].StepY = NAN; }, TSetupProblemKind::StepTooLarge},
        {"kind 3", [](TSetup& s) { s.Markets[1].Kind = 3; }, TSetupProblemKind::UnknownKind},
        {"colour of 32 bits", [](TSetup& s) { s.Markets[1].FillColor = 0x1000000; }, TSetupProblemKind::ColourOutOfRange},
        {"attract sign 0", [](TSetup& s) { s.AttractSign = 0; }, TSetupProblemKind::AttractSignInvalid},
    };
    for (const TBadSetup& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh copy per case keeps every other value reachable, so the reported problem can
        // only be the spoiled one.
        TSetup s = Reachable();
        c.Spoil(s);
        const auto problem = CheckSetup(s);
        // ASSERT stops the case before the dereference below when nothing is reported.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->Kind, c.Kind);
    }
}

} // namespace
} // namespace model

// The control table both front ends build from: names once each, every
// control inside the designed client area and inside its parent, every scroll
// bar with its value label, and keys only where a command answers them.
#include "controltable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace model {
namespace {

TEST(ControlTable, EveryControlOnceAndInItsPlace)
{
    std::set<std::string_view> names;
    for (const TControlDesign& c : ControlTable()) {
        SCOPED_TRACE(std::string(c.Name));
        EXPECT_TRUE(names.insert(c.Name).second) << "a name twice";
        EXPECT_EQ(ControlNamed(c.Name), c.Id);
        const TRect r = WindowRect(c.Id);
        EXPECT_GE(r.Left, 0);
        EXPECT_GE(r.Top, 0);
        EXPECT_LE(r.Left + r.Width, ClientWidth);
        EXPECT_LE(r.Top + r.Height, ClientHeight);
        if (c.Parent != TControlId::Window) {
            const TRect p = Control(c.Parent).Rect;
            EXPECT_LE(c.Rect.Left + c.Rect.Width, p.Width);
            EXPECT_LE(c.Rect.Top + c.Rect.Height, p.Height);
        }
        if (c.Kind == TControlKind::ScrollBar) {
            ASSERT_TRUE(c.ValueLabel.has_value());
            EXPECT_EQ(Control(*c.ValueLabel).Kind, TControlKind::Label);
            EXPECT_LE(c.Range.Min, c.Range.Position);
            EXPECT_LE(c.Range.Position, c.Range.Max);
        }
        if (!c.Key.empty() || c.Kind == TControlKind::Button) {
            EXPECT_NE(c.Command, TCommand::None) << "a key or button that does nothing";
        }
    }
    EXPECT_FALSE(ControlNamed("Window").has_value());
}

TEST(ControlTable, KeyboardOrderAsDesigned)
{
    const auto order = TabOrder();
    std::vector<std::string_view> names;
    for (size_t i = 0; i < TabStops(); ++i) names.push_back(Control(order[i]).Name);
    const std::vector<std::string_view> designed{
        "ScrollBar1", "Button2", "CB_moveMarkt", "ButtonPause", "SB_Tempo", "B_Einzelschritt", "CB_Distanz",
        "ImagePaint", "SB_BetrGr", "SB_Gewinn", "SB_KundSens", "SB_TransKostAbh", "CB_ProdKost", "B_delMarkt",
        "cb_Umsatz", "cb_bidPrice", "Sb_MaxPr", "Sb_PreisAb", "cb_nutzSto", "cb_showG"};
    EXPECT_EQ(names, designed);
}

TEST(ControlTable, TheFrameRateBar)
{
    const TControlDesign& tempo = Control(TControlId::SB_Tempo);
    EXPECT_EQ(FrameRateAt(tempo.Range.Position), DefaultFrameRate);
    EXPECT_EQ(FrameRateAt(tempo.Range.Max), 0) << "the last position runs unpaced";
    EXPECT_EQ(FrameRateText(tempo.Range.Max, Untranslated), "max");
    EXPECT_EQ(FrameRateText(5, Untranslated), "5");
    for (int rate : {0, 1, 25, 60}) EXPECT_EQ(FrameRateAt(FrameRatePosition(rate)), rate);
}

} // namespace
} // namespace model

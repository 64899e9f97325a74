// The control table both front ends build from: names once each, every
// control inside the designed client area and inside its parent, every scroll
// bar with its value label, and keys only where a command answers them.
#include "actiontable.h"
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

// A key does one thing in a front end: the action table's and the control
// table's keys together are all different there (the Messreihe's keys work
// only in its table), and rows are found by name.
TEST(ActionTable, EachKeyOnceInAFrontEndAndEachNameOnce)
{
    for (const TFrontEnd frontEnd : {TFrontEnd::Window, TFrontEnd::Page}) {
        std::set<std::string_view> keys;
        for (const TControlDesign& c : ControlTable())
            if (!c.Key.empty()) {
                EXPECT_TRUE(keys.insert(c.Key).second) << c.Key;
            }
        for (const TActionDesign& a : ActionTable()) {
            EXPECT_EQ(ActionNamed(a.Name), a.Id);
            if (!(frontEnd == TFrontEnd::Window ? a.InWindow() : a.InPage())) continue;
            if (a.In(TPlace::WindowRows) || a.In(TPlace::PageRows)) continue;
            for (std::string_view key : a.Keys)
                if (!key.empty()) {
                    EXPECT_TRUE(keys.insert(key).second) << key << " twice in front end " << int(frontEnd);
                }
        }
    }
}

// A menu shows its entries by section, in the table's order within one.
TEST(ActionTable, AMenuByItsSections)
{
    using enum TActionId;
    const std::vector<TActionId> menu{SaveSetup, OpenSetup,        ExportPicture, ExportData, ExportWorksheet,
                                      CopyLink,  OpenLink,         Record,        ShowMeasurements, View,
                                      Examples};
    EXPECT_EQ(ActionsAt(TPlace::WindowMenu), menu);
    const std::vector<TActionId> help{Legend,     Help,       ResetParameters, SaveSetup, OpenSetup, ExportPicture,
                                      ExportData, NextControl, EnterValue,     CrossHair};
    EXPECT_EQ(ActionsAt(TPlace::HelpKeys), help);
}

} // namespace
} // namespace model

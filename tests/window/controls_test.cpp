// The parameter scroll bars and the display check boxes.
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using ControlsTest = WindowTest;

TEST_F(ControlsTest, ScrollBarsSetTheirParameterInEveryCellAndTheirLabel)
{
    QLocale::setDefault(QLocale::c());
    struct TCase {
        const char* Bar;
        const char* Label;
        int Position;
        const char* Text;
        int32_t model::TCell::*Field; // nullptr: no cell field
    };
    const TCase cases[] = {
        {"SB_BetrGr", "Lbl_BetrGr", 100, "100", &model::TCell::BetrGr},
        {"SB_Gewinn", "Lbl_Gewinn", 1, "1", &model::TCell::Gewinn},
        {"SB_KundSens", "Lbl_KundSens", 1, "0.1", &model::TCell::KundSens},
        {"SB_KundSens", "Lbl_KundSens", 300, "30", &model::TCell::KundSens},
        {"SB_TransKostAbh", "Lbl_TransKostAbh", 35, "3.5", &model::TCell::TransKostAbh},
        {"Sb_MaxPr", "Lbl_MaxPr", 2000, "2000", nullptr},
        {"Sb_PreisAb", "Lbl_PreisAb", 20, "2", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bar);
        Control<QScrollBar>(c.Bar)->setValue(c.Position);
        EXPECT_EQ(Control<QLabel>(c.Label)->text(), QString::fromLatin1(c.Text));
        if (!c.Field) continue;
        for (const model::TCell& cell : plate->Grid().All()) ASSERT_EQ(cell.*c.Field, c.Position);
    }
    Control<QScrollBar>("ScrollBar1")->setValue(0);
    EXPECT_EQ(plate->Motion().MouseRadius, 0);
    EXPECT_EQ(Control<QLabel>("Label_Radius")->text(), "0");
}

TEST_F(ControlsTest, AnUnchangedPositionRunsNoHandler)
{
    auto* bar = Control<QScrollBar>("SB_BetrGr");
    bar->setValue(1);
    plate->findChild<QLabel*>("Lbl_BetrGr")->setText("marker");
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // already at Min
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(Control<QLabel>("Lbl_BetrGr")->text(), "marker");
}

// On every scroll bar Right and Up raise the value by one step, Left and Down
// lower it.
TEST_F(ControlsTest, ArrowKeysMoveEveryScrollBarTheirWay)
{
    for (QScrollBar* bar : plate->findChildren<QScrollBar*>()) {
        if (bar->objectName().isEmpty()) continue; // the window's own, for a small screen
        SCOPED_TRACE(bar->objectName().toStdString());
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
        for (auto [key, step] : {std::pair{Qt::Key_Right, 1}, {Qt::Key_Up, 1}, {Qt::Key_Left, -1}, {Qt::Key_Down, -1}}) {
            const int before = bar->value();
            QTest::keyClick(bar, key);
            EXPECT_EQ(bar->value(), before + step) << QKeySequence(key).toString().toStdString();
        }
    }
}

// A screen whose free area is smaller than the designed window: the window
// opens at that size at its top-left corner, and its own scroll bars reach the rest.
TEST(SmallScreen, TheWindowFitsTheScreenAndScrolls)
{
    TMovePlate plate;
    const QRect free = plate.screen()->availableGeometry();
    if (free.width() >= 1024 && free.height() >= 768) GTEST_SKIP() << "the screen holds the designed window";
    plate.show();
    const auto fits = [&] {
        const QRect outer = plate.frameGeometry();
        return outer.topLeft() == free.topLeft() && outer.width() <= free.width() && outer.height() <= free.height();
    };
    ASSERT_TRUE(QTest::qWaitFor(fits)) << "the window's frame: " << plate.frameGeometry().width() << " x "
                                       << plate.frameGeometry().height() << " at " << plate.frameGeometry().x()
                                       << ", " << plate.frameGeometry().y();
    auto* area = plate.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(area->horizontalScrollBar()->maximum(), 993 - free.width());
}

// What one click does to the three display boxes and the highlight, from every
// state the boxes can be in.
enum TBox { Bid, Prod, Ums, Nutz };
const char* const BoxNames[] = {"cb_bidPrice", "CB_ProdKost", "cb_Umsatz", "cb_nutzSto"};

struct TClickCase {
    int TickedBefore; // -1: none of the three
    TBox Clicked;
    int TickedAfter;
    bool NutzStoToggles;
};

class DisplayBoxClick : public WindowTest, public testing::WithParamInterface<TClickCase> {};

TEST_P(DisplayBoxClick, LeavesTheBoxesAsDesigned)
{
    const TClickCase& c = GetParam();
    QCheckBox* boxes[4];
    for (int i = 0; i < 4; ++i) boxes[i] = Control<QCheckBox>(BoxNames[i]);
    // Reach the starting state as a user would.
    if (boxes[Bid]->isChecked()) QTest::mouseClick(boxes[Bid], Qt::LeftButton, {}, QPoint(5, 6));
    if (c.TickedBefore >= 0) QTest::mouseClick(boxes[c.TickedBefore], Qt::LeftButton, {}, QPoint(5, 6));
    const bool nutzBefore = boxes[Nutz]->isChecked();

    QTest::mouseClick(boxes[c.Clicked], Qt::LeftButton, {}, QPoint(5, 6));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[i]->isChecked(), i == c.TickedAfter) << BoxNames[i];
    EXPECT_EQ(boxes[Nutz]->isChecked(), c.NutzStoToggles ? !nutzBefore : nutzBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryStateAndClick, DisplayBoxClick, testing::Values(
    TClickCase{-1, Bid, Bid, false}, TClickCase{-1, Prod, Prod, false},
    TClickCase{-1, Ums, Ums, false}, TClickCase{-1, Nutz, -1, true},
    TClickCase{Bid, Bid, -1, false}, TClickCase{Bid, Prod, -1, false},
    TClickCase{Bid, Ums, -1, false}, TClickCase{Bid, Nutz, Bid, true},
    TClickCase{Prod, Bid, -1, false}, TClickCase{Prod, Prod, -1, false},
    TClickCase{Prod, Ums, -1, false}, TClickCase{Prod, Nutz, -1, true},
    TClickCase{Ums, Bid, -1, false}, TClickCase{Ums, Prod, -1, false},
    TClickCase{Ums, Ums, -1, false}, TClickCase{Ums, Nutz, -1, true}));

} // namespace

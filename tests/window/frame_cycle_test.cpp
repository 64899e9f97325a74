// The frame cycle: frames back to back, none while paused, the red margin, the
// click that adds a market, clearing the markets and the graphs.
#include "window_fixture.h"

#include "imagecontrol.h"
#include "pictureloader.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QScrollBar>

namespace {

using FrameCycleTest = WindowTest;

QColor Margin(QWidget* box) { return box->palette().color(QPalette::Window); }

TEST_F(FrameCycleTest, PauseStopsTheFramesAndTurnsTheMarginRed)
{
    auto* pause = Control<QPushButton>("ButtonPause");
    auto* margin = Control("GB_Backgr");
    AddMovingMarket();
    RunFrames(3);

    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(pause, Qt::LeftButton);
        // Once the click has been handled, no frame may run any more.
        const long long frozen = plate->FrameCount();
        EXPECT_TRUE(plate->Paused());
        EXPECT_EQ(Margin(margin), QColor(Qt::red));
        RunFor(100);
        EXPECT_EQ(plate->FrameCount(), frozen);

        QTest::mouseClick(pause, Qt::LeftButton);
        EXPECT_FALSE(plate->Paused());
        EXPECT_EQ(Margin(margin), QColor(Qt::black));
        EXPECT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() > frozen; })) << "the frames go on";
    }
}

// While the context menu is open no frame runs, not even when Pause is
// pressed twice meanwhile; closing the menu lets them run again.
TEST_F(FrameCycleTest, NoFrameWhileAMenuIsOpen)
{
    AddMovingMarket();
    RunFrames(2);
    long long before = -1, during = -1;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the context menu is open";
        before = plate->FrameCount();
        QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
        QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
        QTest::qWait(300);
        during = plate->FrameCount();
        menu->close();
    });
    auto* area = Control<TImageControl>("ImagePaint");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200), area->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(area, &event);
    EXPECT_GE(before, 0);
    EXPECT_EQ(during, before);
    EXPECT_FALSE(plate->Paused());
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() > during; })) << "the frames go on";
}

// Closing the menu wakes the frame cycle itself: the moving markets go on in
// the very next turns of the event loop, without waiting for any timer.
TEST_F(FrameCycleTest, TheFramesGoOnAsSoonAsAMenuCloses)
{
    AddMovingMarket();
    RunFrames(2);
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the context menu is open";
        menu->close(); // open longer than a frame's period: the next frame is due at once
    });
    auto* area = Control<TImageControl>("ImagePaint");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200), area->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(area, &event);
    const long long closed = plate->FrameCount();
    // Turns of the event loop that do not wait: a zero timer fires in them, a
    // timer of some hundred milliseconds does not.
    for (int turn = 0; turn < 10 && plate->FrameCount() == closed; ++turn) QCoreApplication::processEvents();
    EXPECT_GT(plate->FrameCount(), closed) << "the frames wait for something else than the menu's closing";
}

TEST_F(FrameCycleTest, TheKeyboardPausesLikeTheMouse)
{
    auto* pause = Control<QPushButton>("ButtonPause");
    QTest::keyClick(pause, Qt::Key_Space);
    EXPECT_TRUE(plate->Paused());
    EXPECT_EQ(Margin(Control("GB_Backgr")), QColor(Qt::red));
}

TEST_F(FrameCycleTest, AFrameShowsTheFieldBitmapInTheDrawingArea)
{
    auto* area = Control<TImageControl>("ImagePaint");
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->HasPicture(); })) << "a frame runs at start";
    EXPECT_EQ(area->Picture().Surface, plate->FieldBitmap().Surface);
    // No market: every cell black, the uncovered bottom row green from x = 10.
    const model::TSurface& field = plate->FieldBitmap().Surface;
    EXPECT_EQ(field.Pixel(400, 300), model::clBlack);
    EXPECT_EQ(field.Pixel(9, 529), model::clWhite);
    EXPECT_EQ(field.Pixel(10, 529), model::clGreen);
}

TEST_F(FrameCycleTest, AClickWhilePausedAddsAMarketAndPaintsItAtOnce)
{
    RunFrames(1);
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, QPoint(400, 300));
    ASSERT_EQ(plate->Markets().Count(), 1);
    EXPECT_EQ(plate->Markets()[0].PositionX(), 400);
    EXPECT_EQ(plate->Markets()[0].PositionY(), 300);
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "1");
    // The new market is a black disc with a green rim on the drawing area.
    EXPECT_EQ(area->Picture().Surface.Pixel(400, 300), model::clBlack);
    EXPECT_EQ(area->Picture().Surface.Pixel(397, 300), model::clGreen);
    RunFor(50);
    EXPECT_EQ(plate->FieldBitmap().Surface.Pixel(400, 300), model::clBlack) << "no frame while paused";

    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->Picture().Surface.Pixel(400, 300) == model::clRed; }))
        << "the first frame after the pause paints the market red";
}

// After clearing, the count says that there is no market and the graphs show
// their plain pictures; the next market is the first again.
TEST_F(FrameCycleTest, ClearingShowsNoMarketAndPlainGraphs)
{
    auto* area = Control<TImageControl>("ImagePaint");
    for (int i = 0; i < 3; ++i) QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(100 + 50 * i, 100));
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "3");
    RunFrames(1);
    auto* graph = Control<TImageControl>("Graph1");
    const auto plain = LoadPicture(QStringLiteral("Graph.bmp"));
    ASSERT_FALSE(graph->Picture().Surface == plain->Surface) << "the curve of the first market";

    QTest::mouseClick(Control("B_delMarkt"), Qt::LeftButton);
    EXPECT_TRUE(plate->Markets().Empty());
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "0");
    EXPECT_TRUE(graph->Picture().Surface == plain->Surface) << "the graph still shows a curve";
    const long long frames = plate->FrameCount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() > frames; })) << "a frame without markets";
    EXPECT_TRUE(graph->Picture().Surface == plain->Surface) << "a frame without markets drew a curve";
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "1");
}

// The wrap rectangle lies 5 pixels inside the drawing area's place and size.
// Markets on both sides of each of its edges, moved by frames with motion on,
// end where the model's motion within that rectangle puts them.
TEST_F(FrameCycleTest, MovingMarketsWrapAtTheDrawingAreasEdges)
{
    auto* area = Control<TImageControl>("ImagePaint");
    const model::TMotion& motion = plate->Motion();
    EXPECT_EQ(motion.WrapLeft, area->x() - 5);
    EXPECT_EQ(motion.WrapTop, area->y() - 5);
    EXPECT_EQ(motion.WrapRight, area->width() - 5);
    EXPECT_EQ(motion.WrapBottom, area->height() - 5);

    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    Control<QScrollBar>("ScrollBar1")->setValue(0); // no push: the steps come from the generator alone
    Control<QCheckBox>("CB_moveMarkt")->setChecked(true);
    const uint32_t start = plate->Simulation().Random().State();
    const QPoint places[] = {{2, 300}, {3, 300}, {820, 300}, {821, 300}, {400, 5}, {400, 6}, {400, 525}, {400, 526}};
    for (QPoint p : places) ClickAt(area, p);
    const long long before = plate->FrameCount();
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() >= before + 3; }));
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const long long frames = plate->FrameCount() - before;

    // The same markets and draws in the model, within the designed rectangle.
    model::TRandom random;
    random.SetState(start);
    model::TMarketList expected;
    for (QPoint p : places) model::CreateMarket(expected, p.x(), p.y(), random);
    const model::TMotion designed{.MouseX = 400, .MouseY = 526, .MouseRadius = 0, .AttractSign = 1,
                                  .WrapLeft = 3, .WrapTop = 6, .WrapRight = 820, .WrapBottom = 525};
    for (long long i = 0; i < frames; ++i) model::MoveMarkets(expected, designed, random);
    EXPECT_EQ(random.State(), plate->Simulation().Random().State());
    ASSERT_EQ(plate->Markets().Count(), expected.Count());
    for (int32_t i = 0; i < expected.Count(); ++i) {
        EXPECT_EQ(plate->Markets()[i].PositionX(), expected[i].PositionX()) << "market " << i;
        EXPECT_EQ(plate->Markets()[i].PositionY(), expected[i].PositionY()) << "market " << i;
    }
}

TEST_F(FrameCycleTest, AttractRepelTurnsOnTheReleaseOfAnyMouseButtonOnly)
{
    auto* button = Control("Button2");
    EXPECT_EQ(plate->Motion().AttractSign, 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(plate->Motion().AttractSign, -1);
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(plate->Motion().AttractSign, 1);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(plate->Motion().AttractSign, 1);
}

TEST_F(FrameCycleTest, GraphsFollowTheFirstMarketWithTheMarkerLine)
{
    Control<QCheckBox>("cb_showG")->setChecked(true);
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, QPoint(400, 300));
    RunFrames(1);
    // The blue revenue curve starts at x = 6 at half the revenue of the market's
    // own cell, column 66 of row 50.
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    auto* graph1 = Control<TImageControl>("Graph1");
    ASSERT_TRUE(graph1->HasPicture());
    const int32_t half = static_cast<int32_t>(std::nearbyint(plate->Grid().Cells(50, 66).Umsatz / 2.0));
    EXPECT_EQ(graph1->Picture().Surface.Pixel(6, 108 - half), model::clBlue);
    // The light line from the market's centre, 120 pixels to the right.
    EXPECT_EQ(plate->FieldBitmap().Surface.Pixel(450, 300), model::clMoneyGreen);
    EXPECT_EQ(plate->FieldBitmap().Surface.Pixel(519, 300), model::clMoneyGreen);
}

} // namespace

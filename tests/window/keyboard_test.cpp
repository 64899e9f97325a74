// The window without a mouse: Tab reaches the drawing area, whose cross-hair
// the arrow keys move and Enter or Space click exactly as the mouse would; the
// keys of the buttons; and a name and a description for every control.
#include "window_fixture.h"

#include "imagecontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QWindow>

namespace {

class KeyboardTest : public FocusedWindowTest {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : plate.get(), key, modifiers);
    }
};

TEST_F(KeyboardTest, AMarketPlacedWithTheKeyboardIsAMarketClickedThere)
{
    auto* area = Control<TImageControl>("ImagePaint");
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton); // the frames wait for the comparison
    Control("ScrollBar1")->setFocus();
    for (int i = 0; i < 10 && QApplication::focusWidget() != area; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), area) << "Tab reaches the drawing area";
    const QPoint start = area->KeyboardPointer();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    const QPoint at = start + QPoint(2 - 10, 10);
    EXPECT_EQ(area->KeyboardPointer(), at);
    Key(Qt::Key_Return);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    ASSERT_EQ(plate->Markets().Count(), 2);

    // The same as two clicks there: the same markets, pointer and draws, and
    // after a frame the same field.
    model::TSimulation clicked;
    for (QPoint p : {at, at - QPoint(0, 1)}) {
        clicked.ImagePaintMouseMove(p.x(), p.y());
        clicked.ImagePaintClick();
    }
    EXPECT_EQ(clicked.Setup(), plate->Simulation().Setup());
    const long long frames = plate->FrameCount();
    Key(Qt::Key_N); // one frame while paused
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() > frames; }));
    clicked.Frame();
    EXPECT_TRUE(clicked.FieldBitmap().Surface == plate->FieldBitmap().Surface);
}

TEST_F(KeyboardTest, TheCrossHairStaysOnTheDrawingArea)
{
    auto* area = Control<TImageControl>("ImagePaint");
    area->setFocus();
    for (int i = 0; i < 100; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
    for (int i = 0; i < 100; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(area->KeyboardPointer(), QPoint(0, 529));
}

TEST_F(KeyboardTest, KeysForPauseStepClearAndMotion)
{
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, QPoint(300, 200));
    Key(Qt::Key_P);
    EXPECT_TRUE(plate->Paused());
    const long long frames = plate->FrameCount();
    Key(Qt::Key_N);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() == frames + 1; }));
    Key(Qt::Key_M);
    EXPECT_TRUE(Control<QCheckBox>("CB_moveMarkt")->isChecked());
    Key(Qt::Key_M);
    EXPECT_FALSE(Control<QCheckBox>("CB_moveMarkt")->isChecked());
    Key(Qt::Key_Delete);
    EXPECT_TRUE(plate->Markets().Empty());
    Key(Qt::Key_P);
    EXPECT_FALSE(plate->Paused());
}

// Every control a user can reach, and every graph, has a name and says what it does.
TEST_F(KeyboardTest, EveryControlHasANameAndADescription)
{
    for (QWidget* w : plate->findChildren<QWidget*>()) {
        const bool reachable = w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
                               !w->objectName().startsWith(QStringLiteral("qt_"));
        if (!reachable && !w->objectName().startsWith(QStringLiteral("Graph"))) continue;
        if (w->objectName().endsWith(QStringLiteral("_Problem"))) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->accessibleName().isEmpty());
        EXPECT_FALSE(w->accessibleDescription().isEmpty());
    }
    EXPECT_EQ(Control("SB_KundSens")->accessibleName().toStdString(), "Kundensensibilität vkund: 2");
}

} // namespace

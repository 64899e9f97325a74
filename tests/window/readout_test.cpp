// The readout below the drawing area: the values of the cell under the
// pointer, or under the cross-hair while the drawing area has the focus, as
// the line shows them and a screen reader reads them; anew after each frame.
#include "window_fixture.h"

#include "imagecontrol.h"

#include <QApplication>
#include <QLabel>

namespace {

// The cell (4, 0) has its centre 24 pixels right of a market at (3, 3).
const QString At24 = QStringLiteral("Zelle 4, 0: t = 24, Markt 1; V = 65, C = 24, Bid-Preis 31, Bodenpreis 35");

class ReadoutTest : public FocusedWindowTest, public testing::WithParamInterface<bool> {
protected:
    QLabel* Line() { return Control<QLabel>("Label_Readout"); }
    bool Shows(const QString& text) { return Line()->text() == text && Line()->accessibleName().endsWith(text); }
    // The pointer, or the cross-hair with the keys, onto (x, y) of the drawing area.
    void PointAt(QPoint p)
    {
        auto* area = Control<TImageControl>("ImagePaint");
        if (!GetParam()) return QTest::mouseMove(area, p);
        area->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->hasFocus(); }));
        const QPoint from = area->KeyboardPointer();
        for (QPoint d = p - from; d != QPoint(0, 0); d = p - area->KeyboardPointer()) {
            const bool far = std::abs(d.x()) >= 10 || (d.x() == 0 && std::abs(d.y()) >= 10);
            const Qt::Key key = d.x() < 0 ? Qt::Key_Left : d.x() > 0 ? Qt::Key_Right : d.y() < 0 ? Qt::Key_Up : Qt::Key_Down;
            QTest::keyClick(area, key, far ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
};

TEST_P(ReadoutTest, ShowsTheCellAndFollowsTheFrames)
{
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, {3, 3});
    RunFrames(1);
    PointAt({27, 3});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shows(At24); })) << Line()->text().toStdString();
    EXPECT_LE(Line()->width(), 555) << "covers nothing beside it";

    // A market placed at that cell: after the next frame the line says so.
    QTest::mouseMove(area, {27, 3});
    QTest::mouseClick(area, Qt::LeftButton, {}, {27, 3});
    if (GetParam()) area->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Line()->text().startsWith(QStringLiteral("Zelle 4, 0: t = 0, Markt 2;")); }))
        << Line()->text().toStdString();
}

// Off the field, and without the focus, the line is empty.
TEST_P(ReadoutTest, IsEmptyOffTheField)
{
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, {3, 3});
    RunFrames(1);
    PointAt({27, 3});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shows(At24); }));
    Control("ScrollBar1")->setFocus();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(area, &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Line()->text().isEmpty(); })) << Line()->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, ReadoutTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "CrossHair" : "Pointer"; });

} // namespace

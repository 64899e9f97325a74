// The window zoomed for a projector: the keys step through the zooms and are
// remembered, a zoom given for one start is not; the outer window grows with
// the zoom where the screen allows and scrolls where it does not; at 200 % a
// click, the cross-hair and the context menu reach the designed places, and
// screen readers still find the drawing area.
#include "window_fixture.h"

#include "imagecontrol.h"
#include "windowzoom.h"

#include <QAccessible>
#include <QGraphicsView>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

using model::TZoom;

// The drawing area's place in the client area, as designed.
constexpr QPoint DrawingArea(14, 11);

class ZoomTest : public FocusedWindowTest {
protected:
    void SetUp() override
    {
        QSettings().clear();
        FocusedWindowTest::SetUp();
    }
    void TearDown() override
    {
        FocusedWindowTest::TearDown();
        QSettings().clear();
    }

    void Key(QKeyCombination key) { QTest::keyClick(plate.get(), key.key(), key.keyboardModifiers()); }
    QGraphicsView* View() const { return plate->findChild<QGraphicsView*>(); }
    // Where a pixel of the designed client area shows on the view at 200 %,
    // scrolled there: the lower right of its 2 x 2 block.
    QPoint Zoomed(QPoint designed) const
    {
        View()->ensureVisible(QRectF(designed * 2, QSizeF(2, 2)));
        return View()->mapFromScene(QPointF(designed * 2)) + QPoint(1, 1);
    }
    static QString Remembered() { return QSettings().value(QStringLiteral("window/zoom")).toString(); }
};

TEST_F(ZoomTest, KeysStepThroughTheZoomsAndAreRemembered)
{
    EXPECT_EQ(plate->Zoom().Zoom(), TZoom{}) << "100 % when nothing is remembered";
    struct TStep {
        QKeyCombination Key;
        TZoom Zoom;
        const char* Remembered;
    };
    const TStep steps[] = {{Qt::CTRL | Qt::Key_Plus, TZoom{125}, "1.25"},  {Qt::CTRL | Qt::Key_Equal, TZoom{150}, "1.5"},
                           {Qt::CTRL | Qt::Key_Plus, TZoom{200}, "2"},     {Qt::CTRL | Qt::Key_Plus, model::FitZoom, "fit"},
                           {Qt::CTRL | Qt::Key_Plus, model::FitZoom, "fit"}, {Qt::CTRL | Qt::Key_Minus, TZoom{200}, "2"},
                           {Qt::CTRL | Qt::Key_0, TZoom{100}, "1"},        {Qt::CTRL | Qt::Key_Minus, TZoom{100}, "1"},
                           {Qt::CTRL | Qt::Key_Plus, TZoom{125}, "1.25"}};
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Remembered);
        Key(step.Key);
        EXPECT_EQ(plate->Zoom().Zoom(), step.Zoom);
        EXPECT_EQ(Remembered(), QLatin1String(step.Remembered));
        // Scaled in a view, or at 100 % the client itself, painted straight into the window.
        EXPECT_EQ(View()->isVisible(), step.Zoom.Percent != 100 || step.Zoom.Fit);
        EXPECT_EQ(Control("ImagePaint")->window() == plate.get(), step.Zoom == TZoom{});
    }
    plate.reset();
    TMovePlate remembered;
    EXPECT_EQ(remembered.Zoom().Zoom(), TZoom{125}) << "the next start";
    TMovePlate given(TMovePlate::DefaultFrameRate, TZoom{200});
    EXPECT_EQ(given.Zoom().Zoom(), TZoom{200});
    EXPECT_EQ(Remembered(), QLatin1String("1.25")) << "a zoom given for one start is not remembered";
    // A step that does not fit this screen (1280 x 1024) opens as "fit", and stays remembered.
    given.Zoom().Choose(TZoom{150});
    TMovePlate tooLarge;
    EXPECT_EQ(tooLarge.Zoom().Zoom(), model::FitZoom);
    EXPECT_EQ(Remembered(), QLatin1String("1.5"));
}

// The legend, the help and the Messreihe beside the window grow with its zoom
// and go back with it.
TEST_F(ZoomTest, TheWindowsBesideFollowTheZoom)
{
    const auto legend = plate->findChild<QWidget*>(QStringLiteral("Legende"));
    const auto help = plate->findChild<QWidget*>(QStringLiteral("Hilfe"));
    const auto series = plate->findChild<QWidget*>(QStringLiteral("Messreihe"));
    ASSERT_TRUE(legend && help && series);
    const auto size = [](const QWidget* w) { return QFontInfo(w->font()).pixelSize(); };
    const int legendWidth = legend->width(), legendText = size(legend), helpText = size(help), seriesText = size(series);
    plate->Zoom().Choose(TZoom{200});
    EXPECT_EQ(legend->width(), 2 * legendWidth);
    for (const auto& [w, before] : {std::pair{legend, legendText}, std::pair{help, helpText}, std::pair{series, seriesText}})
        EXPECT_NEAR(size(w), 2 * before, 1) << w->objectName().toStdString();
    plate->Zoom().Choose(TZoom{});
    EXPECT_EQ(legend->width(), legendWidth);
    EXPECT_EQ(size(help), helpText);
}

// The outer window: 1024 x 768 times the zoom where the screen's free area
// holds it (1280 x 1024 here); beyond, the free area, and the view scrolls.
TEST_F(ZoomTest, TheWindowGrowsWhereTheScreenAllowsAndScrollsBeyond)
{
    const QRect free = plate->screen()->availableGeometry();
    ASSERT_EQ(free.size(), QSize(1280, 1024));
    Key(Qt::CTRL | Qt::Key_Plus);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->frameGeometry().size() == QSize(1280, 960); }))
        << plate->frameGeometry().width() << " x " << plate->frameGeometry().height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !View()->horizontalScrollBar()->isVisible(); })) << "1.25 x 993 pixels";
    Key(Qt::CTRL | Qt::Key_Plus);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->frameGeometry().size() == QSize(1280, 1024); }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return View()->horizontalScrollBar()->isVisible() && View()->verticalScrollBar()->isVisible();
    })) << "1.5 x 993 pixels";
    Key(Qt::CTRL | Qt::Key_0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->frameGeometry().size() == QSize(1024, 768); }));
    EXPECT_EQ(Control("GB_Backgr")->parentWidget()->windowHandle(), nullptr) << "no native window left behind";
}

// A click at 200 %: the pointer moves to the field pixel under it and the
// market stands there, as a click there at 100 % puts it.
TEST_F(ZoomTest, AClickAt200PercentPlacesTheMarketAtTheDesignedPixel)
{
    Key(Qt::CTRL | Qt::Key_Plus);
    Key(Qt::CTRL | Qt::Key_Plus);
    Key(Qt::CTRL | Qt::Key_Plus);
    ASSERT_EQ(plate->Zoom().Zoom(), TZoom{200});
    QWidget* viewport = View()->viewport();
    const QPoint field(412, 265);
    ClickAt(viewport, Zoomed(DrawingArea + field));
    ASSERT_EQ(plate->Markets().Count(), 1);
    EXPECT_EQ(plate->Markets()[0].PositionX(), field.x());
    EXPECT_EQ(plate->Markets()[0].PositionY(), field.y());
    // The last field pixel of a row is still the drawing area's.
    const QPoint last = Zoomed(DrawingArea + QPoint(824, 100));

    ClickAt(viewport, last);
    ASSERT_EQ(plate->Markets().Count(), 2);
    EXPECT_EQ(plate->Markets()[1].PositionX(), 824);
}

// The keys of the cross-hair, and the context menu where the right button was pressed.
TEST_F(ZoomTest, TheCrossHairAndTheContextMenuWorkAt200Percent)
{
    plate.reset();
    plate = std::make_unique<TMovePlate>(TMovePlate::DefaultFrameRate, TZoom{200});
    plate->show();
    QApplication::setActiveWindow(plate.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == plate->windowHandle(); }));
    auto* area = Control<TImageControl>("ImagePaint");
    area->setFocus();
    ASSERT_TRUE(area->hasFocus());
    const QPoint start = area->KeyboardPointer();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(area->KeyboardPointer(), start + QPoint(1, 10));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(plate->Markets().Count(), 1);
    EXPECT_EQ(plate->Markets()[0].PositionX(), start.x() + 1);
    EXPECT_EQ(plate->Markets()[0].PositionY(), start.y() + 10);

    QWidget* viewport = View()->viewport();
    const QPoint at = Zoomed(DrawingArea + QPoint(300, 200));
    QPoint menuAt;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menuAt = menu->pos();
            menu->close();
        }
    });
    closer.start(10);
    // As the window system turns a right click into one.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuAt.isNull(); })) << "no context menu";
    // At the corner of the field pixel under the pointer.
    const QPoint off = menuAt - viewport->mapToGlobal(at);
    EXPECT_TRUE(off.x() >= -1 && off.x() <= 0 && off.y() >= -1 && off.y() <= 0) << off.x() << ", " << off.y();
}

// The drawing area, found from the window down as a screen reader walks the
// tree, with the window as its ancestor and its place on the screen.
TEST_F(ZoomTest, ScreenReadersFindTheDrawingAreaAtEveryZoom)
{
    QWidget* area = Control("ImagePaint");
    for (int zoomIn = 0; zoomIn < 4; ++zoomIn) {
        SCOPED_TRACE(plate->Zoom().Zoom().Percent);
        std::function<QAccessibleInterface*(QAccessibleInterface*)> find = [&](QAccessibleInterface* i) {
            if (i->object() == area) return i;
            for (int c = 0; c < i->childCount(); ++c)
                if (QAccessibleInterface* child = i->child(c); child)
                    if (QAccessibleInterface* found = find(child)) return found;
            return static_cast<QAccessibleInterface*>(nullptr);
        };
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(plate.get());
        QAccessibleInterface* found = find(window);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(QAccessible::Name), QStringLiteral("Zeichenfläche"));
        QAccessibleInterface* up = found;
        while (up && up->object() != plate.get()) up = up->parent();
        EXPECT_NE(up, nullptr) << "the window is an ancestor";
        if (plate->Zoom().Zoom() == TZoom{}) {
            EXPECT_EQ(found->rect().topLeft(), area->mapToGlobal(QPoint(0, 0)));
        } else if (plate->Zoom().Zoom() == TZoom{200}) {
            EXPECT_EQ(found->rect().topLeft(), View()->viewport()->mapToGlobal(DrawingArea * 2)) << "on the screen";
        }
        Key(Qt::CTRL | Qt::Key_Plus);
    }
}

// A screen as a projector's: 2560 x 1600 (its own run of the tests).
TEST(ProjectorScreen, TheWindowIsTheDesignedOneTimesTheZoom)
{
    QSettings().clear();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    if (free.size() != QSize(2560, 1600)) GTEST_SKIP() << "not the projector's screen";
    for (const auto& [zoom, outer] : {std::pair{TZoom{200}, QSize(2048, 1536)}, std::pair{TZoom{150}, QSize(1536, 1152)},
                                      std::pair{model::FitZoom, QSize(2133, 1600)}}) {
        SCOPED_TRACE(model::ZoomName(zoom));
        TMovePlate plate(TMovePlate::DefaultFrameRate, zoom);
        plate.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return plate.frameGeometry().size() == outer; }))
            << plate.frameGeometry().width() << " x " << plate.frameGeometry().height();
        auto* view = plate.findChild<QGraphicsView*>();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !view->horizontalScrollBar()->isVisible() && !view->verticalScrollBar()->isVisible(); }));
    }
    EXPECT_FALSE(QSettings().contains(QStringLiteral("window/zoom")));
}

} // namespace

// The window as it reaches a real X server: the pixels on the screen, read
// back from it, show the margin in exactly its colour, every caption whole and
// the scroll bars in the system's own colours; zoomed to 200 %, every pixel of
// the field as a block of 2 x 2 pixels.
#include "imagecontrol.h"
#include "moveplate.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The window in German, as designed, and in English.
class LookTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        InstallTranslations(QString::fromLatin1(GetParam()));
        plate = std::make_unique<TMovePlate>();
        plate->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plate.get()));
        // Painted: no frame is needed any more.
        ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() > 0 && !plate->Simulation().NextFrameCanDiffer(); }));
    }

    template <class T = QWidget> T* Control(const char* name) const
    {
        T* w = plate->findChild<T*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }

    // What the screen shows of the widget, once painting has settled.
    static QImage OnScreen(QWidget* w)
    {
        QImage last, shot;
        const bool settled = QTest::qWaitFor([&] {
            QApplication::processEvents();
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            shot = w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
            const bool same = shot == last;
            last = shot;
            return same;
        });
        if (!settled) ADD_FAILURE() << "the screen kept changing";
        return shot.convertToFormat(QImage::Format_RGB32);
    }

    void TearDown() override
    {
        plate.reset();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    std::unique_ptr<TMovePlate> plate;
};

// Inside the group box's one-pixel frame line and around the drawing area
// (8 pixels left, 11 above, 1 right, 3 below): exactly red while paused,
// exactly black while the frames run.
TEST_P(LookTest, TheMarginIsExactlyRedWhilePausedAndBlackWhileRunning)
{
    QWidget* box = Control("GB_Backgr");
    QWidget* area = Control("ImagePaint");
    auto* pause = Control<QPushButton>("ButtonPause");
    for (QColor expected : {QColor(Qt::black), QColor(Qt::red), QColor(Qt::black), QColor(Qt::red)}) {
        const QImage shot = OnScreen(box);
        int wrong = 0;
        QString first;
        for (int y = 1; y < shot.height() - 1; ++y)
            for (int x = 1; x < shot.width() - 1; ++x) {
                if (area->geometry().contains(x, y)) continue;
                if (shot.pixelColor(x, y) != expected && wrong++ == 0)
                    first = QStringLiteral("%1 at %2,%3").arg(shot.pixelColor(x, y).name()).arg(x).arg(y);
            }
        EXPECT_EQ(wrong, 0) << "margin not " << expected.name().toStdString() << ", first "
                            << first.toStdString();
        QTest::mouseClick(pause, Qt::LeftButton);
    }
}

// The style gives every caption the room its text needs, and the text on the
// screen ends inside the control, not cut by its edge.
TEST_P(LookTest, EveryCaptionIsWhole)
{
    for (QCheckBox* box : plate->findChildren<QCheckBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        EXPECT_GE(room.width(), box->fontMetrics().horizontalAdvance(box->text()));
        // The last column of the control shows no text: nothing is cut there.
        const QImage shot = OnScreen(box);
        for (int y = 0; y < shot.height(); ++y)
            ASSERT_EQ(shot.pixelColor(shot.width() - 1, y), QColor(Qt::black)) << "row " << y;
    }
    for (QLabel* label : plate->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_EQ(label->height(), 13);
    }
}

// No control lies over another of the same parent, in either language.
TEST_P(LookTest, NothingOverlaps)
{
    for (QWidget* parent : {Control("GB_Backgr")->parentWidget(), Control("GroupBox1"), Control("GroupBox2")}) {
        QList<QWidget*> controls;
        for (QObject* child : parent->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible() && !w->objectName().isEmpty())
                controls << w;
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
    }
}

// Every scroll bar shows its arrows, outline and groove as a scroll bar in the
// system's own colours does: the pixels of one made with the application's
// palette alone.
TEST_P(LookTest, ScrollBarsShowTheSystemsColours)
{
    Control("ButtonPause")->setFocus(); // a scroll bar with the focus wears its ring
    for (const model::TScrollBarDesign& design : model::ScrollBarDesigns) {
        const std::string name(design.Name);
        SCOPED_TRACE(name);
        auto* bar = Control<QScrollBar>(name.c_str());
        QScrollBar plain(Qt::Horizontal);
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setValue(bar->value());
        plain.setFixedSize(bar->size());
        plain.move(plate->frameGeometry().right() + 20, 20);
        plain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
        const QImage mine = OnScreen(bar), system = OnScreen(&plain);
        ASSERT_EQ(mine.size(), system.size());
        // Shading may differ by a level between a window and a control in one.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 2;
        };
        int differ = 0;
        for (int y = 0; y < mine.height(); ++y)
            for (int x = 0; x < mine.width(); ++x) differ += !near(mine.pixel(x, y), system.pixel(x, y));
        EXPECT_EQ(differ, 0) << "pixels unlike a scroll bar in the system's colours";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LookTest, testing::Values("de", "en"));

// At 200 % the field is the model's, each of its pixels a 2 x 2 block of
// exactly its colour: repeated, not smoothed, and not a pixel off.
TEST(ZoomedLook, EveryFieldPixelIsABlockOfTwoByTwo)
{
    TMovePlate plate(TMovePlate::DefaultFrameRate, model::TZoom{200});
    plate.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plate));
    // A market in the middle, by the cross-hair, and the distances in grey.
    auto* area = plate.findChild<TImageControl*>(QStringLiteral("ImagePaint"));
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Return);
    plate.findChild<QCheckBox*>(QStringLiteral("CB_Distanz"))->setChecked(true);
    plate.findChild<QWidget*>(QStringLiteral("ButtonPause"))->setFocus(); // no cross-hair over the field
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate.Markets().Count() == 1 && !plate.Simulation().NextFrameCanDiffer(); }));

    // The field's pixels (262, 165) to (561, 364) around the market, all on the screen.
    const QRect part(262, 165, 300, 200);
    auto* view = plate.findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    const QPoint corner = view->viewport()->mapToGlobal(view->mapFromScene(QPointF((QPoint(14, 11) + part.topLeft()) * 2)));
    QImage last, shot;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QApplication::processEvents();
        shot = plate.screen()->grabWindow(0, corner.x(), corner.y(), part.width() * 2, part.height() * 2).toImage();
        const bool same = shot == last;
        last = shot;
        return same;
    })) << "the screen kept changing";
    shot = shot.convertToFormat(QImage::Format_RGB32);
    const model::TSurface& field = plate.FieldBitmap().Surface;
    int wrong = 0;
    QString first;
    for (int j = 0; j < part.height(); ++j)
        for (int i = 0; i < part.width(); ++i) {
            const model::TColor c = field.Pixel(part.x() + i, part.y() + j);
            const QColor expected(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (shot.pixelColor(2 * i + d.x(), 2 * j + d.y()) != expected && wrong++ == 0)
                    first = QStringLiteral("field pixel %1,%2 shows %3 where the model has %4")
                                .arg(part.x() + i).arg(part.y() + j)
                                .arg(shot.pixelColor(2 * i + d.x(), 2 * j + d.y()).name(), expected.name());
        }
    EXPECT_EQ(wrong, 0) << first.toStdString();
    EXPECT_NE(field.Pixel(part.x(), part.y()), field.Pixel(412, 265)) << "a field of more than one colour";
}

} // namespace

// The field in words in the English window: the drawing area's description for
// screen readers after each change of the markets, the same while they only
// move, and renewed on F2 for the cross-hair's cell.
#include "window_fixture.h"

#include "imagecontrol.h"
#include "translation.h"

#include <QTranslator>

namespace {

class DescriptionTest : public FocusedWindowTest {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallTranslations(QStringLiteral("en"));
        FocusedWindowTest::SetUp();
    }
    void TearDown() override
    {
        FocusedWindowTest::TearDown();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }

    // What the description says of the field, before the area's usage.
    QString Field() const
    {
        const QString usage = QCoreApplication::translate("TMovePlate", model::Control(model::TControlId::ImagePaint).Description);
        const QString all = Control("ImagePaint")->accessibleDescription();
        if (!all.endsWith(QLatin1Char(' ') + usage)) ADD_FAILURE() << "no usage after " << all.toStdString();
        return all.left(all.size() - usage.size() - 1);
    }
};

TEST_F(DescriptionTest, TellsTheFieldAfterEachChangeOfTheMarketsAndOnF2)
{
    EXPECT_EQ(Field().toStdString(),
              "There is no market on the field. The cell under the mouse pointer lies in column 1 of 138 and row 1 "
              "of 88.");
    auto* area = Control<TImageControl>("ImagePaint");
    for (QPoint p : {QPoint(200, 150), QPoint(600, 150), QPoint(400, 400)}) ClickAt(area, p);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Field().startsWith(QLatin1String("There are 3 markets")); }));
    // The cell (66, 66) has its centre at (399, 399), sqrt(2) from the last market.
    const std::string three =
        "There are 3 markets on the field. 50 cells are possible sites of the use; the nearest lies at distance "
        "t = 32.7 from its market, the farthest at t = 36. The highest land price is 820. The cell under the "
        "mouse pointer lies in column 67 of 138 and row 67 of 88, at the distance t = 1 from the nearest market.";
    EXPECT_EQ(Field().toStdString(), three);

    // Moving markets change the field in every frame; the description waits to be asked.
    Control<QCheckBox>("CB_moveMarkt")->setChecked(true);
    RunFrames(10);
    EXPECT_EQ(Field().toStdString(), three);
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_F2);
    EXPECT_TRUE(Field().startsWith(QLatin1String("There are 3 markets on the field.")));
    EXPECT_NE(Field().toStdString(), three) << "the markets have moved";
    EXPECT_TRUE(Field().contains(QLatin1String("The cell at the cross-hair lies in column 69 of 138 and row 45 of 88")))
        << Field().toStdString();

    // Cleared while paused: described at once.
    QTest::keyClick(area, Qt::Key_Delete);
    EXPECT_EQ(Field().toStdString(),
              "There is no market on the field. The cell at the cross-hair lies in column 69 of 138 and row 45 of "
              "88.");
}

} // namespace

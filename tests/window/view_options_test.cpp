// The options beside the designed window, in the window: the "Ansicht" menu's
// displays, the usable sites in cyan, calm motion, the legend and the help,
// the start values, values typed into a scroll bar's label and the tooltips.
// Switched off, every option leaves the designed window as it was.
#include "window_fixture.h"

#include "helpwindow.h"
#include "imagecontrol.h"
#include "labels.h"
#include "legendwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

using model::TColor;

class ViewOptionsTest : public FocusedWindowTest {
protected:
    QAction* Action(const char* name) const
    {
        auto* a = plate->findChild<QAction*>(QString::fromLatin1(name));
        if (!a) ADD_FAILURE() << "no action " << name;
        return a;
    }
    // Everything of the designed window: the client area with every control.
    QImage Client() const { return Control("GB_Backgr")->parentWidget()->grab().toImage(); }
    void WaitPainted() { ASSERT_TRUE(QTest::qWaitFor([&] { return Painted(); })); }
    // The colour the drawing area shows at a cell's centre.
    TColor Shown(const QImage& area, const model::TCell& c) const
    {
        const QRgb p = area.pixel(c.PositionX(), c.PositionY());
        return TColor(qRed(p)) | TColor(qGreen(p)) << 8 | TColor(qBlue(p)) << 16;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(plate.get(), key, modifiers); }
};

// Every option on, then off again: the window shows exactly what it showed
// before, and the field is a session's that never had them.
TEST_F(ViewOptionsTest, EveryOptionOnAndOffAgainShowsTheDesignedWindow)
{
    ClickAt(Control("ImagePaint"), QPoint(300, 200));
    ClickAt(Control("ImagePaint"), QPoint(520, 330));
    WaitPainted();
    const QImage designed = Client();
    for (const char* option : {"AnzeigeBodenpreis", "AnzeigeBezahlbar", "Kontrastfarbe", "RuhigeBewegung", "Legende"})
        Action(option)->trigger();
    plate->findChild<THelpWindow*>()->ShowHelp();
    WaitPainted();
    EXPECT_NE(Client(), designed) << "the options show";
    EXPECT_TRUE(plate->Simulation().CalmMotion());

    for (const char* option : {"AnzeigeEntworfen", "Kontrastfarbe", "RuhigeBewegung", "Legende"}) Action(option)->trigger();
    plate->findChild<THelpWindow*>()->close();
    WaitPainted();
    EXPECT_EQ(plate->Simulation().ViewOptions(), model::TViewOptions{});
    EXPECT_FALSE(plate->Simulation().CalmMotion());
    EXPECT_FALSE(plate->findChild<TLegendWindow*>()->isVisible());
    EXPECT_EQ(Client(), designed);
    model::TSimulation never;
    for (auto [x, y] : {std::pair{300, 200}, {520, 330}}) {
        never.ImagePaintMouseMove(x, y);
        never.ImagePaintClick();
    }
    never.Frame();
    EXPECT_TRUE(never.FieldBitmap().Surface == plate->FieldBitmap().Surface);
}

// The land price and the affordable zone give the cells their colours, the
// display boxes keep their ticks, and they take over again after.
TEST_F(ViewOptionsTest, TheLandPriceAndTheAffordableZoneColourTheField)
{
    Control<QScrollBar>("SB_TransKostAbh")->setValue(10); // vtrans 1: a wide zone
    ClickAt(Control("ImagePaint"), QPoint(300, 200));
    ClickAt(Control("ImagePaint"), QPoint(560, 330));
    const auto expect = [&](const char* option, const std::function<TColor(const model::TCell&)>& colour) {
        SCOPED_TRACE(option);
        Action(option)->trigger();
        WaitPainted();
        const QImage area = Control("ImagePaint")->grab().toImage();
        int differ = 0, counted = 0;
        for (const model::TCell& c : plate->Grid().All()) {
            // Under a market's disc, or beyond the drawing area's right edge.
            if (c.Distance() < 8 || c.PositionX() >= area.width() || c.PositionY() >= area.height()) continue;
            differ += Shown(area, c) != colour(c);
            ++counted;
        }
        EXPECT_EQ(differ, 0) << "of " << counted;
        EXPECT_TRUE(Control<QCheckBox>("cb_bidPrice")->isChecked());
    };
    const auto sites = [](const model::TCell& c, TColor otherwise) { return c.BidPr == c.BodenPreis ? model::clYellow : otherwise; };
    int affordable = 0;
    expect("AnzeigeBezahlbar", [&](const model::TCell& c) {
        affordable += c.BidPr > c.BodenPreis;
        return sites(c, c.BidPr > c.BodenPreis ? model::clAffordable : model::clBlack);
    });
    EXPECT_GT(affordable, 1000);
    expect("AnzeigeBodenpreis", [&](const model::TCell& c) { return sites(c, model::LandPriceColour(c.BodenPreis, 500)); });
    expect("AnzeigeEntworfen", [&](const model::TCell& c) {
        return sites(c, model::CellColour(c.Distance(), c.Umsatz, c.ProdKost, c.BidPr, c.BodenPreis, model::TDisplayBoxes{}));
    });
}

// Ctrl+R: the seven scroll bars back to their designed positions, their
// labels with them; the frame-rate bar stays.
TEST_F(ViewOptionsTest, TheStartValuesPutEveryScrollBarBack)
{
    QLocale::setDefault(QLocale::c());
    for (const model::TScrollBarDesign& d : model::ScrollBarDesigns)
        Control<QScrollBar>(std::string(d.Name).c_str())->setValue(d.Min);
    Control<QScrollBar>("SB_Tempo")->setValue(10);
    Key(Qt::Key_R, Qt::ControlModifier);
    for (size_t i = 0; i < model::ScrollBarCount; ++i) {
        const auto bar = static_cast<model::TScrollBarId>(i);
        const model::TControlDesign& c = model::Control(model::ControlOf(bar));
        SCOPED_TRACE(std::string(c.Name));
        EXPECT_EQ(Control<QScrollBar>(std::string(c.Name).c_str())->value(), model::Design(bar).Position);
        EXPECT_EQ(Control<QLabel>(std::string(model::Control(*c.ValueLabel).Name).c_str())->text().toStdString(),
                  model::FormatPosition(bar, model::Design(bar).Position, "."));
    }
    EXPECT_EQ(plate->Simulation().Controls(), model::TControls::Designed());
    EXPECT_EQ(Control<QScrollBar>("SB_Tempo")->value(), 10);
}

// L shows the legend beside the window and hides it again; it follows the
// display, the parameters and the frame rate.
TEST_F(ViewOptionsTest, TheLegendFollowsTheDisplayAndTheParameters)
{
    auto* legend = plate->findChild<TLegendWindow*>();
    ASSERT_FALSE(legend->isVisible());
    Key(Qt::Key_L);
    ASSERT_TRUE(legend->isVisible());
    EXPECT_FALSE(legend->frameGeometry().intersects(plate->frameGeometry())) << "it covers nothing of the window";
    EXPECT_EQ(legend->Legend().Display, model::TLegendDisplay::BidPrice);
    Action("AnzeigeBodenpreis")->trigger();
    EXPECT_EQ(legend->Legend().Scale->High, 50000);
    Control<QScrollBar>("Sb_MaxPr")->setValue(100);
    EXPECT_EQ(legend->Legend().Scale->High, 10000);
    EXPECT_TRUE(legend->MotionLine().isEmpty());
    Action("RuhigeBewegung")->trigger();
    EXPECT_TRUE(legend->MotionLine().contains(QStringLiteral("bei Tempo 60 also 120 Pixel pro Sekunde"))) << legend->MotionLine().toStdString();
    Control<QScrollBar>("SB_Tempo")->setValue(25);
    EXPECT_TRUE(legend->MotionLine().contains(QStringLiteral("bei Tempo 25 also 50 Pixel pro Sekunde"))) << legend->MotionLine().toStdString();
    Key(Qt::Key_L);
    EXPECT_FALSE(legend->isVisible());
}

// F1 opens the help beside the window, with the model's formulas; Escape closes it.
TEST_F(ViewOptionsTest, F1OpensTheHelpAndEscapeClosesIt)
{
    auto* help = plate->findChild<THelpWindow*>();
    Key(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }));
    EXPECT_FALSE(help->isModal());
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* part : {"V = q − t · kund / 100 + G", "f: y = U + q + t * vtrans", "+R", "Hält das Modell an"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// Every control that has a description shows it as its tooltip, and so do the
// caption and the value label of a scroll bar.
TEST_F(ViewOptionsTest, EveryControlHasItsDescriptionAsTooltip)
{
    int described = 0;
    for (const model::TControlDesign& c : model::ControlTable()) {
        const char* description = c.Description ? c.Description : c.Names ? model::Control(*c.Names).Description : nullptr;
        if (!description) continue;
        ++described;
        EXPECT_TRUE(Control(std::string(c.Name).c_str())->toolTip().startsWith(QString::fromUtf8(description))) << c.Name;
        if (c.ValueLabel && c.Bar) {
            EXPECT_TRUE(Control(std::string(model::Control(*c.ValueLabel).Name).c_str())->toolTip().startsWith(QString::fromUtf8(description)));
        }
    }
    EXPECT_GE(described, 25);
}

// A value typed into a scroll bar's label, in German: taken and rounded, or
// refused with the range, the edit staying open until Escape.
struct TTyped {
    const char* Label;
    const char* Bar;
    const char* Typed;
    int Position;        // taken
    const char* Refused; // null: taken
};

void PrintTo(const TTyped& t, std::ostream* out) { *out << t.Label << " \"" << t.Typed << '"'; }

class TypedValues : public ViewOptionsTest, public testing::WithParamInterface<TTyped> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ViewOptionsTest::SetUp();
    }
    void TearDown() override
    {
        ViewOptionsTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    QLineEdit* Edit() const { return plate->findChild<QLineEdit*>(QStringLiteral("ValueEntry")); }
};

TEST_P(TypedValues, AreTakenRoundedOrRefused)
{
    const TTyped& t = GetParam();
    auto* bar = Control<QScrollBar>(t.Bar);
    const int before = bar->value();
    QTest::mouseDClick(Control(t.Label), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit() && Edit()->hasFocus(); })) << "no edit";
    EXPECT_EQ(Edit()->text(), Control<QLabel>(t.Label)->text()) << "the value as shown";
    Edit()->setText(QString::fromUtf8(t.Typed));
    QTest::keyClick(Edit(), Qt::Key_Return);
    if (!t.Refused) {
        EXPECT_EQ(bar->value(), t.Position);
        EXPECT_EQ(plate->Simulation().Controls().Positions[size_t(*model::ScrollBarNamed(t.Bar))], t.Position);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Edit(); })) << "the edit closes";
        return;
    }
    auto* message = plate->findChild<QLabel*>(QStringLiteral("ValueEntryMessage"));
    ASSERT_TRUE(message && message->isVisible());
    EXPECT_EQ(message->text(), QString::fromUtf8(t.Refused));
    EXPECT_EQ(bar->value(), before);
    ASSERT_TRUE(Edit() && Edit()->isVisible()) << "the edit stays for a correction";
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Edit() && !plate->findChild<QLabel*>(QStringLiteral("ValueEntryMessage")); }));
    EXPECT_EQ(bar->value(), before);
}

INSTANTIATE_TEST_SUITE_P(German, TypedValues, testing::Values(
    TTyped{"Lbl_KundSens", "SB_KundSens", "2,35", 24, nullptr},
    TTyped{"Lbl_KundSens", "SB_KundSens", "2.35", 24, nullptr},
    TTyped{"Lbl_PreisAb", "Sb_PreisAb", " 1,2 ", 12, nullptr},
    TTyped{"Label_Radius", "ScrollBar1", "0", 0, nullptr},
    TTyped{"Lbl_BetrGr", "SB_BetrGr", "100,4", 0, "100,4 liegt nicht zwischen 1 und 100."},
    TTyped{"Lbl_TransKostAbh", "SB_TransKostAbh", "viel", 0, "„viel“ ist keine Zahl. Erlaubt sind Zahlen von 0,1 bis 30."}));

// Escape cancels a value typed in full; Enter on a bar opens its edit too.
TEST_F(TypedValues, EscapeCancelsAndEnterOnABarOpens)
{
    auto* bar = Control<QScrollBar>("SB_Gewinn");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit() && Edit()->hasFocus(); }));
    Edit()->setText(QStringLiteral("150"));
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Edit(); }));
    EXPECT_EQ(bar->value(), 10);
}

} // namespace

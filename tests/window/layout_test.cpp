// The window as designed: every control's kind, parent, place, size, text and
// state, the scroll bars, the value labels and the keyboard order.
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// One designed control: found by Name, then compared by exact class name, parent, position, size
// and text; an empty Parent stands for the client area.
struct TControlCase {
    const char* Name;
    // Compared with metaObject()->className(), so it must be the most-derived class, such as
    // TImageControl, and not a base class like QWidget.
    const char* Kind; // Qt class the control is made of
    const char* Parent;
    // Left and Top are relative to the parent, so Lbl_BetrGr at 138, 19 counts from GroupBox2's
    // corner, not from the window's.
    int Left, Top, Width, Height; // labels and check boxes may be wider, for a wider text
    // UTF-8, read with QString::fromUtf8 in the check; empty where TextOf yields an empty string,
    // as for scroll bars and image controls.
    const char* Text;
};

const TControlCase Controls[] = {
    {"Label1", "QLabel", "", 864, 12, 72, 13, "Anzahl Märkte:"},
    {"Label2", "QLabel", "", 942, 12, 24, 13, "0000"},
    {"Label3", "QLabel", "", 692, 659, 61, 13, "MausRadius:"},
    {"Label_Radius", "QLabel", "", 764, 659, 24, 13, "60"},
    {"Graph1", "TImageControl", "", 861, 285, 132, 108, ""},
    {"Label_Umsatzkurve", "QLabel", "", 864, 263, 75, 13, "Umsatzkurve V:"},
    {"Graph2", "TImageControl", "", 861, 441, 132, 104, ""},
    {"Label5", "QLabel", "", 864, 427, 102, 13, "Produktionskosten C:"},
    {"Graph3", "TImageControl", "", 861, 617, 132, 104, ""},
    {"Label4", "QLabel", "", 864, 582, 94, 13, "Bid-Preis-Kurve BPK"},
    {"Label6", "QLabel", "", 864, 595, 109, 13, "und Boden-Marktpreis:"},
    {"Label8", "QLabel", "", 390, 545, 449, 13,
     "In der Zeichenfläche mit der linken Maustaste klicken, um einen zentralen Bereich zu erstellen."},
    {"ScrollBar1", "QScrollBar", "", 692, 679, 97, 15, ""},
    {"Button2", "TMouseUpButton", "", 692, 701, 97, 20, "Attract/Repel"},
    {"CB_moveMarkt", "QCheckBox", "", 692, 636, 97, 13, "Märkte bewegen"},
    {"ButtonPause", "QPushButton", "", 864, 79, 105, 18, "Pause"},
    {"CB_Distanz", "QCheckBox", "", 864, 30, 103, 13, "Distanzen anzeigen"},
    {"Label_Tempo", "QLabel", "", 864, 108, 105, 13, "Tempo (Bilder pro s):"},
    {"SB_Tempo", "QScrollBar", "", 864, 124, 97, 15, ""},
    {"Lbl_Tempo", "QLabel", "", 966, 125, 24, 13, "60"},
    {"B_Einzelschritt", "QPushButton", "", 864, 145, 105, 20, "Einzelschritt"},
    {"GB_Backgr", "TMarginBox", "", 6, 0, 835, 545, ""},
    {"ImagePaint", "TImageControl", "GB_Backgr", 8, 11, 825, 530, ""},
    {"GroupBox2", "QGroupBox", "", 12, 630, 277, 91, "Eigenschaften der Nutzung:"},
    {"Label_Betrieb", "QLabel", "GroupBox2", 52, 19, 80, 13, "Betriebsgröße q:"},
    {"Lbl_BetrGr", "QLabel", "GroupBox2", 138, 19, 24, 13, "60"},
    {"Lbl_Trans", "QLabel", "GroupBox2", 8, 37, 123, 13, "Transp-Kost-Ahb. vtrans:"},
    {"Lbl_TransKostAbh", "QLabel", "GroupBox2", 138, 37, 24, 13, "5"},
    {"Label_Kunden", "QLabel", "GroupBox2", 9, 55, 122, 13, "Kundensensibilität vkund:"},
    {"Lbl_KundSens", "QLabel", "GroupBox2", 138, 55, 24, 13, "2"},
    {"Lbl_GewinnText", "QLabel", "GroupBox2", 81, 73, 49, 13, "Gewinn G:"},
    {"Lbl_Gewinn", "QLabel", "GroupBox2", 138, 73, 24, 13, "10"},
    {"SB_BetrGr", "QScrollBar", "GroupBox2", 168, 16, 97, 15, ""},
    {"SB_Gewinn", "QScrollBar", "GroupBox2", 168, 70, 97, 15, ""},
    {"SB_KundSens", "QScrollBar", "GroupBox2", 168, 52, 97, 15, ""},
    {"SB_TransKostAbh", "QScrollBar", "GroupBox2", 168, 34, 97, 15, ""},
    {"CB_ProdKost", "QCheckBox", "", 12, 588, 145, 13, "Produktionskosten anzeigen"},
    {"B_delMarkt", "QPushButton", "", 864, 53, 105, 20, "Märkte löschen"},
    {"cb_Umsatz", "QCheckBox", "", 12, 570, 97, 13, "Umsatz anzeigen"},
    {"cb_bidPrice", "QCheckBox", "", 12, 606, 151, 13, "Bid-Price (Angebote) anzeigen"},
    {"GroupBox1", "QGroupBox", "", 300, 630, 253, 91, "Bodenpreisfunktion:"},
    {"lbl_MaxPrText", "QLabel", "GroupBox1", 18, 43, 90, 13, "Maximalpreis (mp):"},
    {"Lbl_MaxPr", "QLabel", "GroupBox1", 116, 43, 24, 13, "500"},
    {"lbl_preisAbnText", "QLabel", "GroupBox1", 11, 61, 98, 13, "Preisabnahme (vpt):"},
    {"Lbl_PreisAb", "QLabel", "GroupBox1", 116, 61, 24, 13, "0.6"},
    {"Label7", "QLabel", "GroupBox1", 17, 19, 109, 13, "f: y = mp / (t * vpt)"},
    {"Sb_MaxPr", "QScrollBar", "GroupBox1", 146, 40, 97, 15, ""},
    {"Sb_PreisAb", "QScrollBar", "GroupBox1", 146, 58, 97, 15, ""},
    {"cb_nutzSto", "QCheckBox", "", 300, 606, 241, 13, "Mögliche Nutzungsstandorte anzeigen = gelbe Zellen"},
    {"cb_showG", "QCheckBox", "", 300, 588, 319, 13, "Bereich der Daten für die Graphen anzeigen = helle Linie"},
    {"Label_Readout", "QLabel", "", 300, 570, 555, 13, ""},
};

// Tries QLabel first, then any QAbstractButton (push buttons and check boxes alike), then a group
// box's title; every other widget gives an empty string.
QString TextOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

class LayoutTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The C locale is set before the fixture builds the window, so value labels in tenths come
        // out with a point, as in Lbl_PreisAb's "0.6" above.
        QLocale::setDefault(QLocale::c());
        WindowTest::SetUp();
    }
};

TEST_F(LayoutTest, EveryControlHasItsDesignedKindPlaceAndText)
{
    // The client area is taken as GB_Backgr's parent, so every row with an empty Parent must share
    // that one widget.
    QWidget* client = Control("GB_Backgr")->parentWidget();
    for (const TControlCase& c : Controls) {
        SCOPED_TRACE(c.Name);
        QWidget* w = Control(c.Name);
        // ASSERT rather than EXPECT, because the checks below would dereference a missing control.
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.Kind);
        // An empty Parent selects the client area; any other Parent names a control, looked up
        // like the row's own.
        QWidget* parent = *c.Parent ? Control(c.Parent) : client;
        EXPECT_EQ(w->parentWidget(), parent);
        EXPECT_EQ(w->pos(), QPoint(c.Left, c.Top));
        // Labels and check boxes keep their designed box, or grow to their text.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) {
            // Only the width may grow: Label8, designed 449 wide, passes at any width from 449 up,
            // but its height must stay 13.
            EXPECT_GE(w->width(), c.Width);
            EXPECT_EQ(w->height(), c.Height);
        } else {
            // Every other control keeps its designed box exactly, in width and in height.
            EXPECT_EQ(w->size(), QSize(c.Width, c.Height));
        }
        EXPECT_EQ(TextOf(w), QString::fromUtf8(c.Text));
    }
}

TEST_F(LayoutTest, CaptionSizePlaceAndDesignedStates)
{
    // A window manager may report the frame late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->frameGeometry().size() == QSize(1024, 768); }));
    EXPECT_EQ(plate->windowTitle(), QStringLiteral("Städtisches Flächennutzungsmodell"));
    EXPECT_EQ(plate->pos(), QPoint(0, 0));
    // Only cb_bidPrice and cb_nutzSto start ticked; the other five check boxes start clear.
    const std::pair<const char*, bool> states[] = {{"CB_moveMarkt", false}, {"CB_Distanz", false},
                                                   {"CB_ProdKost", false},  {"cb_Umsatz", false},
                                                   {"cb_bidPrice", true},   {"cb_nutzSto", true},
                                                   {"cb_showG", false}};
    // There is no SCOPED_TRACE here, so the streamed name tells which box failed.
    for (auto [name, ticked] : states) EXPECT_EQ(Control<QCheckBox>(name)->isChecked(), ticked) << name;
    EXPECT_EQ(Control("GB_Backgr")->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(Control("GB_Backgr")->parentWidget()->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(Control<QLabel>("Label7")->font().bold());
}

TEST_F(LayoutTest, ScrollBarsHaveTheirRangesStepsAndPositions)
{
    struct TBar {
        const char* Name;
        int Min, Max, Position, PageStep;
    };
    // The positions match the start labels of LabelLocaleTest: SB_BetrGr at 60 shows 60,
    // SB_TransKostAbh at 50 shows 5, SB_KundSens at 20 shows 2 and Sb_PreisAb at 6 shows 0.6.
    const TBar bars[] = {{"ScrollBar1", 0, 200, 60, 1},    {"SB_BetrGr", 1, 100, 60, 10},
                         {"SB_TransKostAbh", 1, 300, 50, 10}, {"SB_KundSens", 1, 300, 20, 10},
                         {"SB_Gewinn", 1, 200, 10, 10},     {"Sb_MaxPr", 1, 2000, 500, 20},
                         {"Sb_PreisAb", 1, 20, 6, 3}};
    for (const TBar& b : bars) {
        SCOPED_TRACE(b.Name);
        auto* s = Control<QScrollBar>(b.Name);
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        EXPECT_EQ(s->minimum(), b.Min);
        EXPECT_EQ(s->maximum(), b.Max);
        EXPECT_EQ(s->value(), b.Position);
        // On every bar a single step is 1; only the page step differs from bar to bar.
        EXPECT_EQ(s->singleStep(), 1);
        EXPECT_EQ(s->pageStep(), b.PageStep);
    }
}

TEST_F(LayoutTest, TabOrderStartsAtTheMouseRadiusAndFollowsTheDesign)
{
    // The window is made active and awaited first, because activation is asynchronous and until it
    // completes there is no focus widget to start tabbing from.
    QApplication::setActiveWindow(plate.get());
    plate->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(plate.get()));
    // The focus starts on ScrollBar1, the mouse-radius bar beside Label_Radius.
    EXPECT_EQ(QApplication::focusWidget(), Control("ScrollBar1"));
    // "Einzelschritt" takes the focus only while paused, after "Tempo"; the
    // drawing area has its group box's place.
    const char* order[] = {"Button2",   "CB_moveMarkt", "ButtonPause", "SB_Tempo", "CB_Distanz", "ImagePaint", "SB_BetrGr", "SB_Gewinn",
                           "SB_KundSens", "SB_TransKostAbh", "CB_ProdKost", "B_delMarkt", "cb_Umsatz",
                           "cb_bidPrice", "Sb_MaxPr", "Sb_PreisAb", "cb_nutzSto", "cb_showG", "ScrollBar1"};
    // Each Tab goes from whichever control has the focus now. The list ends on ScrollBar1, so the
    // chain wraps back to its start, and no label ever takes the focus.
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // ASSERT, since objectName() on a null focus widget would crash.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
}

TEST_F(LayoutTest, ASmallerWindowScrollsToItsHiddenPart)
{
    // The full designed frame is awaited first, so the resize below comes after the window manager
    // has reported its frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate->frameGeometry().size() == QSize(1024, 768); }));
    plate->resize(500, 400);
    auto* area = plate->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible();
    }));
    // 993 is the designed right edge of the graphs, 861 + 132, so at 500 wide at least 493 pixels
    // lie hidden to the right.
    EXPECT_GE(area->horizontalScrollBar()->maximum(), 993 - 500);
}

// The tenths labels follow the user's decimal separator.
class LabelLocaleTest : public WindowTest, public testing::WithParamInterface<std::pair<QLocale::Language, const char*>> {
protected:
    void SetUp() override
    {
        // The locale must be set before WindowTest::SetUp builds the window, because the labels
        // are checked as they are right after start-up.
        QLocale::setDefault(QLocale(GetParam().first));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The locale is reset only after the window is gone, so later tests see the C locale
        // again.
        QLocale::setDefault(QLocale::c());
    }
};

TEST_P(LabelLocaleTest, ValueLabelsAfterStartUp)
{
    // The separator each instance expects: a comma for German, a point for C.
    const QString point = QString::fromLatin1(GetParam().second);
    EXPECT_EQ(Control<QLabel>("Label_Radius")->text(), "60");
    EXPECT_EQ(Control<QLabel>("Lbl_BetrGr")->text(), "60");
    EXPECT_EQ(Control<QLabel>("Lbl_TransKostAbh")->text(), "5");
    EXPECT_EQ(Control<QLabel>("Lbl_KundSens")->text(), "2");
    EXPECT_EQ(Control<QLabel>("Lbl_Gewinn")->text(), "10");
    EXPECT_EQ(Control<QLabel>("Lbl_MaxPr")->text(), "500");
    // Sb_PreisAb's position 6 is shown in tenths: 0,6 in German, 0.6 in C.
    EXPECT_EQ(Control<QLabel>("Lbl_PreisAb")->text(), "0" + point + "6");
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "0000");
    // Setting the bar updates its label at once: position 15 reads 1,5 or 1.5, while the start
    // position 20 read 2, with no decimals.
    Control<QScrollBar>("SB_KundSens")->setValue(15);
    EXPECT_EQ(Control<QLabel>("Lbl_KundSens")->text(), "1" + point + "5");
}

INSTANTIATE_TEST_SUITE_P(Locales, LabelLocaleTest,
                         testing::Values(std::pair{QLocale::German, ","}, std::pair{QLocale::C, "."}));

} // namespace

/*
 * Holds the main window's controls as one compile-time table and answers questions about it. Small
 * builders (Row and the kind-specific helpers on top of it) fill each row's shared fields and
 * leave the rest at the struct's defaults; the table lists the rows in TControlId order. Static
 * asserts check at compile time that each row sits at its id's index, that each simulation scroll
 * bar and check box has exactly one row, and that the keyboard order is a gapless run from 0. The
 * public functions then look rows up by id, name, bar or box, list the keyboard order, turn
 * parent-relative rectangles into client-area ones and map the frame-rate bar's positions to rates
 * and label text.
 */
#include "controltable.h"

#include <algorithm>

namespace model {

namespace {

using enum TControlId;
// Matches the struct's -1 for "takes no focus": Stops counts only rows with a Tab of 0 or more, so
// rows given NoTab stay out of the keyboard order.
constexpr int NoTab = -1;

// A row with what every control has; the rest at its defaults.
constexpr TControlDesign Row(TControlId id, std::string_view name, TControlKind kind, TControlId parent, TRect rect,
                             const char* caption = nullptr)
{
    // Value-initialising first leaves every field not set here at the struct's defaults: Text11
    // font, Tab -1, no command, no key, and empty Bar, Box, ValueLabel and Names.
    TControlDesign c{};
    c.Id = id;
    c.Name = name;
    c.Kind = kind;
    c.Parent = parent;
    c.Rect = rect;
    c.Caption = caption;
    return c;
}

constexpr TControlDesign Label(TControlId id, std::string_view name, TControlId parent, int32_t left, int32_t top,
                               int32_t width, const char* caption, std::optional<TControlId> names = std::nullopt)
{
    // Labels are always 13 high; names, when given, is the control this caption label names for
    // screen readers.
    TControlDesign c = Row(id, name, TControlKind::Label, parent, {left, top, width, 13}, caption);
    c.Names = names;
    return c;
}

// A value label shows "____" until start-up fills it.
constexpr TControlDesign ValueLabel(TControlId id, std::string_view name, TControlId parent, int32_t left, int32_t top)
{
    // Always 24 wide, with "____" as its caption until start-up fills it.
    return Label(id, name, parent, left, top, 24, "____");
}

constexpr TControlDesign Bar(TControlId id, TControlId parent, int32_t left, int32_t top, TScrollBarId bar, int tab,
                             TControlId valueLabel, const char* name, const char* description)
{
    // The object name and the whole range (min, max, start position, page step, label format) come
    // from the simulation's design of that bar, so the two cannot disagree. The name argument only
    // becomes the screen reader's name. Every bar is 97 by 15.
    const TScrollBarDesign& d = Design(bar);
    TControlDesign c = Row(id, d.Name, TControlKind::ScrollBar, parent, {left, top, 97, 15});
    c.Tab = tab;
    c.AccessibleName = name;
    c.Description = description;
    c.Bar = bar;
    c.Range = {d.Min, d.Max, d.Position, d.PageStep, d.Format};
    c.ValueLabel = valueLabel;
    return c;
}

constexpr TControlDesign Box(TControlId id, int32_t left, int32_t top, int32_t width, TCheckBoxId box, int tab,
                             const char* caption, const char* description, TCommand command = TCommand::None,
                             std::string_view key = {})
{
    // Check boxes always sit directly in the client area, take their object name from the
    // simulation's box design and are 13 high.
    TControlDesign c = Row(id, Design(box).Name, TControlKind::CheckBox, Window, {left, top, width, 13}, caption);
    c.Tab = tab;
    c.Description = description;
    c.Box = box;
    c.Command = command;
    c.Key = key;
    return c;
}

constexpr TControlDesign Button(TControlId id, std::string_view name, int32_t left, int32_t top, int32_t width,
                                int32_t height, const char* caption, int tab, const char* description,
                                TCommand command, std::string_view key = {})
{
    // Buttons always sit directly in the client area and use the window's own font instead of the
    // labels' Text11.
    TControlDesign c = Row(id, name, TControlKind::Button, Window, {left, top, width, height}, caption);
    c.Font = TFont::Window10;
    c.Tab = tab;
    c.Description = description;
    c.Command = command;
    c.Key = key;
    return c;
}

constexpr TControlDesign Group(TControlId id, std::string_view name, int32_t left, int32_t top, int32_t width,
                               int32_t height, const char* caption)
{
    // Group boxes take no focus and have no description; their children give their own positions
    // relative to the group's Rect.
    return Row(id, name, TControlKind::GroupBox, Window, {left, top, width, height}, caption);
}

constexpr TControlDesign Image(TControlId id, std::string_view name, TControlId parent, TRect rect, int tab,
                               const char* accessibleName, const char* description)
{
    // The rectangle is given whole and stays relative to the parent, as in every row.
    TControlDesign c = Row(id, name, TControlKind::Image, parent, rect);
    c.Tab = tab;
    c.AccessibleName = accessibleName;
    c.Description = description;
    return c;
}

// The values of the cell under the pointer or the cross-hair (model/lesson/readout.h),
// in the free line above the right column of check boxes: empty while neither
// is on the field. Its text never grows beyond the designed width.
constexpr TControlDesign Readout()
{
    // The null caption makes the readout start empty; Label leaves Names empty, so no caption
    // label names it.
    TControlDesign c = Label(Label_Readout, "Label_Readout", Window, 300, 570, 555, nullptr);
    c.AccessibleName = QT_TRANSLATE_NOOP("TMovePlate", "Werte der Zelle");
    c.Description = QT_TRANSLATE_NOOP("TMovePlate", "Die Werte der Zelle unter dem Mauszeiger oder unter dem Fadenkreuz.");
    return c;
}

// The market count: "0000" until the first market is created.
constexpr TControlDesign MarketCount()
{
    // Built with Row rather than Label, so it has no Names of its own; Label1 is the row that
    // names it.
    TControlDesign c = Row(Label2, "Label2", TControlKind::Label, Window, {942, 12, 24, 13}, "0000");
    c.AccessibleName = QT_TRANSLATE_NOOP("TMovePlate", "Anzahl Märkte");
    return c;
}

constexpr TControlDesign BoldLabel(TControlId id, std::string_view name, TControlId parent, int32_t left, int32_t top,
                                   int32_t width, const char* caption)
{
    // Same as Label except for the Bold11 font.
    TControlDesign c = Label(id, name, parent, left, top, width, caption);
    c.Font = TFont::Bold11;
    return c;
}

// The speed of the frames, under "Pause": frames per second, the last position
// unpaced; its label shows the rate or "max".
constexpr TControlDesign FrameRateBar()
{
    // Built with Row rather than Bar, so its Bar stays empty. EveryBarOnce therefore counts it for
    // no simulation bar, and ControlOf(TScrollBarId) never returns it.
    TControlDesign c = Row(SB_Tempo, "SB_Tempo", TControlKind::ScrollBar, Window, {864, 124, 97, 15});
    c.Tab = 4;
    c.AccessibleName = QT_TRANSLATE_NOOP("TMovePlate", "Tempo");
    c.Description =
        QT_TRANSLATE_NOOP("TMovePlate", "Höchstens so viele Bilder pro Sekunde; ganz rechts so schnell wie möglich.");
    // With MaxFrameRate 60 the range is 1 to 61. It starts at 60 and moves 10 per page step, and
    // position 61 is the unpaced one (FrameRateAt gives 0).
    c.Range = {1, MaxFrameRate + 1, DefaultFrameRate, 10, TLabelFormat::FrameRate};
    c.ValueLabel = Lbl_Tempo;
    return c;
}

// The rows must stand in TControlId order. A row left out leaves a value-initialised row at the
// end whose Id is the first id, and RowsInOrder rejects it. The Tab numbers run 0 to 19 but do not
// follow row order: SB_Tempo is 4 and B_Einzelschritt 5, though they come near the end.
constexpr std::array<TControlDesign, ControlCount> Table{{
    Label(Label1, "Label1", Window, 864, 12, 72, QT_TRANSLATE_NOOP("TMovePlate", "Anzahl Märkte:"), Label2),
    MarketCount(),
    Label(Label3, "Label3", Window, 692, 659, 61, QT_TRANSLATE_NOOP("TMovePlate", "MausRadius:"), ScrollBar1),
    ValueLabel(Label_Radius, "Label_Radius", Window, 764, 659),
    Image(Graph1, "Graph1", Window, {861, 285, 132, 108}, NoTab, QT_TRANSLATE_NOOP("TMovePlate", "Umsatzkurve"),
          QT_TRANSLATE_NOOP("TMovePlate", "Der halbe Umsatz entlang der Zeile des ersten Markts.")),
    Label(Label_Umsatzkurve, "Label_Umsatzkurve", Window, 864, 263, 75, QT_TRANSLATE_NOOP("TMovePlate", "Umsatzkurve V:")),
    Image(Graph2, "Graph2", Window, {861, 441, 132, 104}, NoTab,
          QT_TRANSLATE_NOOP("TMovePlate", "Produktionskostenkurve"),
          QT_TRANSLATE_NOOP("TMovePlate", "Die Produktionskosten entlang der Zeile des ersten Markts.")),
    Label(Label5, "Label5", Window, 864, 427, 102, QT_TRANSLATE_NOOP("TMovePlate", "Produktionskosten C:")),
    Image(Graph3, "Graph3", Window, {861, 617, 132, 104}, NoTab,
          QT_TRANSLATE_NOOP("TMovePlate", "Bid-Preis- und Bodenpreiskurve"),
          QT_TRANSLATE_NOOP("TMovePlate", "Bid-Preis und Bodenpreis entlang der Zeile des ersten Markts.")),
    Label(Label4, "Label4", Window, 864, 582, 94, QT_TRANSLATE_NOOP("TMovePlate", "Bid-Preis-Kurve BPK")),
    Label(Label6, "Label6", Window, 864, 595, 109, QT_TRANSLATE_NOOP("TMovePlate", "und Boden-Marktpreis:")),
    Label(Label8, "Label8", Window, 390, 545, 449,
          QT_TRANSLATE_NOOP("TMovePlate",
                            "In der Zeichenfläche mit der linken Maustaste klicken, um einen zentralen Bereich zu erstellen.")),
    Bar(ScrollBar1, Window, 692, 679, TScrollBarId::ScrollBar1, 0, Label_Radius,
        QT_TRANSLATE_NOOP("TMovePlate", "Mausradius"),
        QT_TRANSLATE_NOOP("TMovePlate", "Märkte näher am Mauszeiger als dieser Radius werden weggeschoben.")),
    // Turns on the release of any mouse button only: the keyboard does not reach it.
    Button(Button2, "Button2", 692, 701, 97, 20, QT_TRANSLATE_NOOP("TMovePlate", "Attract/Repel"), 1,
           QT_TRANSLATE_NOOP("TMovePlate",
                             "Nur mit der Maus: Der Zeiger zieht die Märkte an, statt sie wegzuschieben, und zurück."),
           TCommand::ReverseAttraction),
    Box(CB_moveMarkt, 692, 636, 97, TCheckBoxId::CB_moveMarkt, 2, QT_TRANSLATE_NOOP("TMovePlate", "Märkte bewegen"),
        QT_TRANSLATE_NOOP("TMovePlate", "Die Märkte wandern, und der Mauszeiger schiebt sie."), TCommand::ToggleMotion,
        "M"),
    Button(ButtonPause, "ButtonPause", 864, 79, 105, 18, QT_TRANSLATE_NOOP("TMovePlate", "Pause"), 3,
           QT_TRANSLATE_NOOP("TMovePlate", "Hält das Modell an und lässt es weiterlaufen; angehalten ist der Rand rot."),
           TCommand::TogglePause, "P"),
    Box(CB_Distanz, 864, 30, 103, TCheckBoxId::CB_Distanz, 6, QT_TRANSLATE_NOOP("TMovePlate", "Distanzen anzeigen"),
        QT_TRANSLATE_NOOP("TMovePlate", "Zellen in Grau: weiß am Markt, schwarz ab 510 Pixeln Entfernung.")),
    Group(GB_Backgr, "GB_Backgr", 6, 0, 835, 545, nullptr),
    Image(ImagePaint, "ImagePaint", GB_Backgr, {8, 11, 825, 530}, 7, QT_TRANSLATE_NOOP("TMovePlate", "Zeichenfläche"),
          QT_TRANSLATE_NOOP("TMovePlate",
                            "Ein Klick, oder Eingabe und Leertaste am Fadenkreuz, setzt einen Markt; die Pfeiltasten "
                            "bewegen das Fadenkreuz, mit Umschalt um 10 Pixel; das Kontextmenü hat Setups und Exporte.")),
    Group(GroupBox2, "GroupBox2", 12, 630, 277, 91, QT_TRANSLATE_NOOP("TMovePlate", "Eigenschaften der Nutzung:")),
    Label(Label_Betrieb, "Label_Betrieb", GroupBox2, 52, 19, 80, QT_TRANSLATE_NOOP("TMovePlate", "Betriebsgröße q:"),
          SB_BetrGr),
    ValueLabel(Lbl_BetrGr, "Lbl_BetrGr", GroupBox2, 138, 19),
    Label(Lbl_Trans, "Lbl_Trans", GroupBox2, 8, 37, 123, QT_TRANSLATE_NOOP("TMovePlate", "Transp-Kost-Ahb. vtrans:"),
          SB_TransKostAbh),
    ValueLabel(Lbl_TransKostAbh, "Lbl_TransKostAbh", GroupBox2, 138, 37),
    Label(Label_Kunden, "Label_Kunden", GroupBox2, 9, 55, 122, QT_TRANSLATE_NOOP("TMovePlate", "Kundensensibilität vkund:"),
          SB_KundSens),
    ValueLabel(Lbl_KundSens, "Lbl_KundSens", GroupBox2, 138, 55),
    Label(Lbl_GewinnText, "Lbl_GewinnText", GroupBox2, 81, 73, 49, QT_TRANSLATE_NOOP("TMovePlate", "Gewinn G:"),
          SB_Gewinn),
    ValueLabel(Lbl_Gewinn, "Lbl_Gewinn", GroupBox2, 138, 73),
    // The keyboard visits the four bars in this order, not from top to bottom.
    Bar(SB_BetrGr, GroupBox2, 168, 16, TScrollBarId::SB_BetrGr, 8, Lbl_BetrGr,
        QT_TRANSLATE_NOOP("TMovePlate", "Betriebsgröße q"),
        QT_TRANSLATE_NOOP("TMovePlate", "Erhöht Umsatz und Produktionskosten.")),
    Bar(SB_Gewinn, GroupBox2, 168, 70, TScrollBarId::SB_Gewinn, 9, Lbl_Gewinn, QT_TRANSLATE_NOOP("TMovePlate", "Gewinn G"),
        QT_TRANSLATE_NOOP("TMovePlate", "Der Gewinn, den die Nutzung erwirtschaften muss.")),
    Bar(SB_KundSens, GroupBox2, 168, 52, TScrollBarId::SB_KundSens, 10, Lbl_KundSens,
        QT_TRANSLATE_NOOP("TMovePlate", "Kundensensibilität vkund"),
        QT_TRANSLATE_NOOP("TMovePlate", "Wie schnell der Umsatz mit der Entfernung fällt.")),
    Bar(SB_TransKostAbh, GroupBox2, 168, 34, TScrollBarId::SB_TransKostAbh, 11, Lbl_TransKostAbh,
        QT_TRANSLATE_NOOP("TMovePlate", "Transportkostenabhängigkeit vtrans"),
        QT_TRANSLATE_NOOP("TMovePlate", "Wie schnell die Kosten mit der Entfernung steigen.")),
    Box(CB_ProdKost, 12, 588, 145, TCheckBoxId::CB_ProdKost, 12,
        QT_TRANSLATE_NOOP("TMovePlate", "Produktionskosten anzeigen"),
        QT_TRANSLATE_NOOP("TMovePlate", "Zellen in Rot: heller, wo die Kosten niedrig sind.")),
    Button(B_delMarkt, "B_delMarkt", 864, 53, 105, 20, QT_TRANSLATE_NOOP("TMovePlate", "Märkte löschen"), 13,
           QT_TRANSLATE_NOOP("TMovePlate", "Entfernt alle Märkte."), TCommand::ClearMarkets, "Delete"),
    Box(cb_Umsatz, 12, 570, 97, TCheckBoxId::cb_Umsatz, 14, QT_TRANSLATE_NOOP("TMovePlate", "Umsatz anzeigen"),
        QT_TRANSLATE_NOOP("TMovePlate", "Zellen in Gelb: heller, wo der Umsatz hoch ist.")),
    Box(cb_bidPrice, 12, 606, 151, TCheckBoxId::cb_bidPrice, 15,
        QT_TRANSLATE_NOOP("TMovePlate", "Bid-Price (Angebote) anzeigen"),
        QT_TRANSLATE_NOOP("TMovePlate", "Zellen in Grün: heller, wo der Bid-Preis hoch ist.")),
    Group(GroupBox1, "GroupBox1", 300, 630, 253, 91, QT_TRANSLATE_NOOP("TMovePlate", "Bodenpreisfunktion:")),
    Label(lbl_MaxPrText, "lbl_MaxPrText", GroupBox1, 18, 43, 90, QT_TRANSLATE_NOOP("TMovePlate", "Maximalpreis (mp):"),
          Sb_MaxPr),
    ValueLabel(Lbl_MaxPr, "Lbl_MaxPr", GroupBox1, 116, 43),
    Label(lbl_preisAbnText, "lbl_preisAbnText", GroupBox1, 11, 61, 98,
          QT_TRANSLATE_NOOP("TMovePlate", "Preisabnahme (vpt):"), Sb_PreisAb),
    ValueLabel(Lbl_PreisAb, "Lbl_PreisAb", GroupBox1, 116, 61),
    BoldLabel(Label7, "Label7", GroupBox1, 17, 19, 109, QT_TRANSLATE_NOOP("TMovePlate", "f: y = mp / (t * vpt)")),
    Bar(Sb_MaxPr, GroupBox1, 146, 40, TScrollBarId::Sb_MaxPr, 16, Lbl_MaxPr,
        QT_TRANSLATE_NOOP("TMovePlate", "Maximalpreis mp"),
        QT_TRANSLATE_NOOP("TMovePlate", "Der Bodenpreis an einem Markt ist 100 mal mp.")),
    Bar(Sb_PreisAb, GroupBox1, 146, 58, TScrollBarId::Sb_PreisAb, 17, Lbl_PreisAb,
        QT_TRANSLATE_NOOP("TMovePlate", "Preisabnahme vpt"),
        QT_TRANSLATE_NOOP("TMovePlate", "Wie schnell der Bodenpreis mit der Entfernung fällt.")),
    Label(Label_Tempo, "Label_Tempo", Window, 864, 108, 105, QT_TRANSLATE_NOOP("TMovePlate", "Tempo (Bilder pro s):"),
          SB_Tempo),
    FrameRateBar(),
    Row(Lbl_Tempo, "Lbl_Tempo", TControlKind::Label, Window, {966, 125, 24, 13}),
    Button(B_Einzelschritt, "B_Einzelschritt", 864, 145, 105, 20, QT_TRANSLATE_NOOP("TMovePlate", "Einzelschritt"), 5,
           QT_TRANSLATE_NOOP("TMovePlate", "Rechnet während der Pause genau ein Bild."), TCommand::Step, "N"),
    Box(cb_nutzSto, 300, 606, 241, TCheckBoxId::cb_nutzSto, 18,
        QT_TRANSLATE_NOOP("TMovePlate", "Mögliche Nutzungsstandorte anzeigen = gelbe Zellen"),
        QT_TRANSLATE_NOOP("TMovePlate", "Gelbe Zellen, wo Bid-Preis und Bodenpreis gleich sind.")),
    Box(cb_showG, 300, 588, 319, TCheckBoxId::cb_showG, 19,
        QT_TRANSLATE_NOOP("TMovePlate", "Bereich der Daten für die Graphen anzeigen = helle Linie"),
        QT_TRANSLATE_NOOP("TMovePlate", "Eine helle Linie über den Zellen, die die Graphen zeigen.")),
    Readout(),
}};

// Every row stands at the place of its id, and every control of the
// simulation has exactly one row.
constexpr bool RowsInOrder()
{
    // The ids are consecutive from 0, so a row is in place exactly when its index equals its id;
    // Control depends on this to index the table.
    for (size_t i = 0; i < Table.size(); ++i)
        if (static_cast<size_t>(Table[i].Id) != i) return false;
    return true;
}
static_assert(RowsInOrder(), "a row of the control table is out of place");

constexpr bool EveryBarOnce()
{
    for (size_t b = 0; b < ScrollBarCount; ++b) {
        int rows = 0;
        // c.Bar && … skips rows without a bar; the comparison's bool adds 1 or 0 to the count.
        for (const TControlDesign& c : Table) rows += c.Bar && static_cast<size_t>(*c.Bar) == b;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(EveryBarOnce(), "a scroll bar of the simulation lacks its row, or has two");

constexpr bool EveryBoxOnce()
{
    for (size_t b = 0; b < CheckBoxCount; ++b) {
        int rows = 0;
        // Same count as for the bars, over the rows' optional Box.
        for (const TControlDesign& c : Table) rows += c.Box && static_cast<size_t>(*c.Box) == b;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(EveryBoxOnce(), "a check box of the simulation lacks its row, or has two");

// The keyboard order has no gaps and no place twice.
constexpr size_t Stops()
{
    size_t n = 0;
    // With this table, 20 rows have a Tab of 0 or more.
    for (const TControlDesign& c : Table) n += c.Tab >= 0;
    return n;
}
constexpr bool TabsComplete()
{
    // If n rows have a Tab of 0 or more and each of 0 to n-1 belongs to exactly one row, those n
    // rows use up all n values. So no Tab is n or above, which TabOrder relies on when it uses Tab
    // as an index.
    for (size_t t = 0; t < Stops(); ++t) {
        int rows = 0;
        for (const TControlDesign& c : Table) rows += c.Tab == static_cast<int>(t);
        if (rows != 1) return false;
    }
    return true;
}
static_assert(TabsComplete(), "the keyboard order has a gap or a place twice");

} // namespace

// A reference to the constexpr table, which lives for the whole program.
const std::array<TControlDesign, ControlCount>& ControlTable() { return Table; }

// Indexes directly, relying on RowsInOrder. The id must not be Window, which equals ControlCount
// and has no row.
const TControlDesign& Control(TControlId id) { return Table[static_cast<size_t>(id)]; }

std::optional<TControlId> ControlNamed(std::string_view name)
{
    // A linear search by object or element name; with two rows of one name, the first wins, and an
    // unknown name gives nullopt.
    for (const TControlDesign& c : Table)
        if (c.Name == name) return c.Id;
    return std::nullopt;
}

TControlId ControlOf(TScrollBarId bar)
{
    // The optional compares equal only when it holds this bar, so rows without a bar never match.
    for (const TControlDesign& c : Table)
        if (c.Bar == bar) return c.Id;
    return TControlId::Window; // not reached: every bar has its row
}

TControlId ControlOf(TCheckBoxId box)
{
    // As for bars: EveryBoxOnce guarantees a match, so the Window fallback is not reached.
    for (const TControlDesign& c : Table)
        if (c.Box == box) return c.Id;
    return TControlId::Window;
}

std::array<TControlId, ControlCount> TabOrder()
{
    std::array<TControlId, ControlCount> order{};
    // Slots past the last tab stop keep Window. With 20 stops, entries 0 to 19 are the order and
    // the rest are Window, so callers should read only the first TabStops() entries.
    order.fill(TControlId::Window);
    for (const TControlDesign& c : Table)
        if (c.Tab >= 0) order[static_cast<size_t>(c.Tab)] = c.Id;
    return order;
}

// The same count the compile-time check uses.
size_t TabStops() { return Stops(); }

TRect WindowRect(TControlId id)
{
    TRect r = Control(id).Rect;
    // Adds each ancestor's offset until it reaches the client area, whose Rect is never read. For
    // example, SB_BetrGr at {168, 16} inside GroupBox2 at {12, 630} ends at {180, 646}, still 97
    // by 15.
    for (TControlId p = Control(id).Parent; p != TControlId::Window; p = Control(p).Parent) {
        r.Left += Control(p).Rect.Left;
        r.Top += Control(p).Rect.Top;
    }
    return r;
}

std::string FrameRateText(int32_t position, const TTranslate& wording)
{
    // Marked in the TMovePlate context so that wording can translate "max"; the static holds the
    // marked text.
    static const char* const unpaced = QT_TRANSLATE_NOOP("TMovePlate", "max");
    const int32_t rate = FrameRateAt(position);
    // Position 61 gives rate 0 and so the translated "max"; position 30 gives "30".
    return rate == 0 ? wording("TMovePlate", unpaced) : std::to_string(rate);
}

// Above MaxFrameRate means unpaced (0), and anything below 1 counts as 1. For example, 61 gives 0,
// 0 gives 1 and 45 gives 45.
int32_t FrameRateAt(int32_t position) { return position > MaxFrameRate ? 0 : std::max(position, 1); }

// The inverse of FrameRateAt: 0 or a negative rate gives 61, the unpaced position, and rates above
// 60 are held at 60. So FrameRateAt(FrameRatePosition(r)) returns r for every r from 0 to 60.
int32_t FrameRatePosition(int32_t rate) { return rate > 0 ? std::min(rate, MaxFrameRate) : MaxFrameRate + 1; }

} // namespace model

// The designed layout of the main window: every control with its kind, parent,
// place, size, text and designed state, in the order of creation.
#include "controlname.h"
#include "imagecontrol.h"
#include "marginbox.h"
#include "mouseupbutton.h"
#include "moveplate.h"

#include "graphs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int ClientWidth = 993;  // the right edge of the graphs
constexpr int ClientHeight = 721; // the lower edge of the group boxes and of Graph3

QFont Tahoma(int pixelHeight, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Labels keep their designed box, 13 pixels high, and grow with a text that is
// wider; white on their parent's background.
QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, const QString& text)
{
    auto* l = Named(new QLabel(text, parent), name);
    l->setFont(Tahoma(11));
    l->setContentsMargins(0, 0, 0, 0);
    l->setIndent(0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    SetColour(l, QPalette::WindowText, Qt::white);
    l->setMinimumSize(width, 13);
    l->move(left, top);
    l->adjustSize();
    return l;
}

// Buttons and scroll bars keep the system's own colours: the application's
// palette with every role set, so that nothing of the black window and its
// white texts reaches them.
QPalette SystemPalette()
{
    QPalette p = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            p.setBrush(group, role, p.brush(group, role));
        }
    return p;
}

// A check box of the simulation, in its designed start state.
QCheckBox* CheckBox(QWidget* parent, model::TCheckBoxId id, int left, int top, int width, int height,
                    const QString& text)
{
    const model::TCheckBoxDesign& design = model::Design(id);
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(ControlName(design.Name));
    c->setFont(Tahoma(11));
    SetColour(c, QPalette::WindowText, Qt::white);
    c->setChecked(design.Ticked);
    // Nothing lies right of a check box: it grows to show its whole caption.
    c->setGeometry(left, top, std::max(width, c->sizeHint().width()), height);
    return c;
}

// A horizontal scroll bar in the system's colours, stepping by 1 for an arrow.
QScrollBar* HorizontalBar(QWidget* parent, const QString& name, int left, int top, int min, int max, int position,
                          int pageStep)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setPalette(SystemPalette());
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(pageStep);
    s->setValue(position);
    s->setGeometry(left, top, 97, 15);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setInvertedControls(false); // Right and Up raise the value, as everywhere
    return s;
}

// A scroll bar of the simulation, with its designed range, steps and position.
QScrollBar* ScrollBar(QWidget* parent, model::TScrollBarId id, int left, int top)
{
    const model::TScrollBarDesign& design = model::Design(id);
    return HorizontalBar(parent, ControlName(design.Name), left,
                         top, design.Min, design.Max, design.Position, design.PageStep);
}

template <class Button> Button* PushButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                                           const QString& text)
{
    auto* b = Named(new Button(text, parent), name);
    b->setPalette(SystemPalette());
    b->setFont(Tahoma(10));
    b->setGeometry(left, top, width, height);
    return b;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& caption)
{
    auto* g = Named(new QGroupBox(caption, parent), name);
    g->setFont(Tahoma(11));
    SetColour(g, QPalette::WindowText, QApplication::palette().color(QPalette::Base));
    g->setGeometry(left, top, width, height);
    return g;
}

TImageControl* Image(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* i = Named(new TImageControl(parent), name);
    i->setGeometry(left, top, width, height);
    return i;
}

// Over a graph while its picture file keeps failing: what is wrong, in white
// on dark red, over the top of the last good picture.
QLabel* ProblemLabel(TImageControl* graph)
{
    auto* l = new QLabel(graph);
    l->setObjectName(graph->objectName() + QStringLiteral("_Problem"));
    l->setFont(Tahoma(10));
    l->setWordWrap(true);
    l->setMargin(2);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    SetColour(l, QPalette::Window, QColor(0x80, 0, 0));
    SetColour(l, QPalette::WindowText, Qt::white);
    l->hide();
    return l;
}

} // namespace

using model::TCheckBoxId;
using model::TScrollBarId;

void TMovePlate::CreateControls()
{
    setWindowTitle(tr("Städtisches Flächennutzungsmodell"));
    setFont(Tahoma(10));

    // The client area keeps its designed size; the window scrolls when smaller.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(false);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client_ = new QWidget;
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    SetColour(client_, QPalette::Window, QColor(0xC0, 0xC0, 0xC0)); // silver, as designed
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
    QWidget* w = client_;

    Label1 = Label(w, "Label1", 864, 12, 72, tr("Anzahl Märkte:"));
    Label2 = Label(w, "Label2", 942, 12, 24, QStringLiteral("0000"));
    Label3 = Label(w, "Label3", 692, 659, 61, tr("MausRadius:"));
    Label_Radius = Label(w, "Label_Radius", 764, 659, 24, QStringLiteral("____"));
    Graph1 = Image(w, "Graph1", 861, 285, 132, model::GraphHeights[0]);
    Label_Umsatzkurve = Label(w, "Label_Umsatzkurve", 864, 263, 75, tr("Umsatzkurve V:"));
    Graph2 = Image(w, "Graph2", 861, 441, 132, model::GraphHeights[1]);
    Label5 = Label(w, "Label5", 864, 427, 102, tr("Produktionskosten C:"));
    Graph3 = Image(w, "Graph3", 861, 617, 132, model::GraphHeights[2]);
    Label4 = Label(w, "Label4", 864, 582, 94, tr("Bid-Preis-Kurve BPK"));
    Label6 = Label(w, "Label6", 864, 595, 109, tr("und Boden-Marktpreis:"));
    Label8 = Label(w, "Label8", 390, 545, 449,
                   tr("In der Zeichenfläche mit der linken Maustaste klicken, um einen zentralen Bereich zu erstellen."));
    Label8->setAutoFillBackground(true);
    SetColour(Label8, QPalette::Window, QApplication::palette().color(QPalette::Shadow));
    ScrollBar1 = ScrollBar(w, TScrollBarId::ScrollBar1, 692, 679);
    Button2 = PushButton<TMouseUpButton>(w, "Button2", 692, 701, 97, 20, tr("Attract/Repel"));
    CB_moveMarkt = CheckBox(w, TCheckBoxId::CB_moveMarkt, 692, 636, 97, 13, tr("Märkte bewegen"));
    ButtonPause = PushButton<QPushButton>(w, "ButtonPause", 864, 79, 105, 18, tr("Pause"));
    CB_Distanz = CheckBox(w, TCheckBoxId::CB_Distanz, 864, 30, 103, 13, tr("Distanzen anzeigen"));
    GB_Backgr = Named(new TMarginBox(w), "GB_Backgr");
    GB_Backgr->setGeometry(6, 0, 835, 545);
    ImagePaint = Image(GB_Backgr, "ImagePaint", 8, 11, 825, 530);
    GroupBox2 = GroupBox(w, "GroupBox2", 12, 630, 277, 91, tr("Eigenschaften der Nutzung:"));
    Label_Betrieb = Label(GroupBox2, "Label_Betrieb", 52, 19, 80, tr("Betriebsgröße q:"));
    Lbl_BetrGr = Label(GroupBox2, "Lbl_BetrGr", 138, 19, 24, QStringLiteral("____"));
    Lbl_Trans = Label(GroupBox2, "Lbl_Trans", 8, 37, 123, tr("Transp-Kost-Ahb. vtrans:"));
    Lbl_TransKostAbh = Label(GroupBox2, "Lbl_TransKostAbh", 138, 37, 24, QStringLiteral("____"));
    Label_Kunden = Label(GroupBox2, "Label_Kunden", 9, 55, 122, tr("Kundensensibilität vkund:"));
    Lbl_KundSens = Label(GroupBox2, "Lbl_KundSens", 138, 55, 24, QStringLiteral("____"));
    Lbl_GewinnText = Label(GroupBox2, "Lbl_GewinnText", 81, 73, 49, tr("Gewinn G:"));
    Lbl_Gewinn = Label(GroupBox2, "Lbl_Gewinn", 138, 73, 24, QStringLiteral("____"));
    SB_BetrGr = ScrollBar(GroupBox2, TScrollBarId::SB_BetrGr, 168, 16);
    SB_Gewinn = ScrollBar(GroupBox2, TScrollBarId::SB_Gewinn, 168, 70);
    SB_KundSens = ScrollBar(GroupBox2, TScrollBarId::SB_KundSens, 168, 52);
    SB_TransKostAbh = ScrollBar(GroupBox2, TScrollBarId::SB_TransKostAbh, 168, 34);
    CB_ProdKost = CheckBox(w, TCheckBoxId::CB_ProdKost, 12, 588, 145, 13, tr("Produktionskosten anzeigen"));
    B_delMarkt = PushButton<QPushButton>(w, "B_delMarkt", 864, 53, 105, 20, tr("Märkte löschen"));
    cb_Umsatz = CheckBox(w, TCheckBoxId::cb_Umsatz, 12, 570, 97, 13, tr("Umsatz anzeigen"));
    cb_bidPrice = CheckBox(w, TCheckBoxId::cb_bidPrice, 12, 606, 151, 13, tr("Bid-Price (Angebote) anzeigen"));
    GroupBox1 = GroupBox(w, "GroupBox1", 300, 630, 253, 91, tr("Bodenpreisfunktion:"));
    lbl_MaxPrText = Label(GroupBox1, "lbl_MaxPrText", 18, 43, 90, tr("Maximalpreis (mp):"));
    Lbl_MaxPr = Label(GroupBox1, "Lbl_MaxPr", 116, 43, 24, QStringLiteral("____"));
    lbl_preisAbnText = Label(GroupBox1, "lbl_preisAbnText", 11, 61, 98, tr("Preisabnahme (vpt):"));
    Lbl_PreisAb = Label(GroupBox1, "Lbl_PreisAb", 116, 61, 24, QStringLiteral("____"));
    Label7 = Label(GroupBox1, "Label7", 17, 19, 109, tr("f: y = mp / (t * vpt)"));
    Label7->setFont(Tahoma(11, true));
    Label7->adjustSize();
    Sb_MaxPr = ScrollBar(GroupBox1, TScrollBarId::Sb_MaxPr, 146, 40);
    Sb_PreisAb = ScrollBar(GroupBox1, TScrollBarId::Sb_PreisAb, 146, 58);
    // The speed of the frames, under "Pause": frames per second, the last
    // position unpaced; and one frame at a time while paused.
    Label_Tempo = Label(w, "Label_Tempo", 864, 108, 105, tr("Tempo (Bilder pro s):"));
    SB_Tempo = HorizontalBar(w, QStringLiteral("SB_Tempo"), 864, 124, 1, MaxFrameRate + 1, DefaultFrameRate, 10);
    Lbl_Tempo = Label(w, "Lbl_Tempo", 966, 125, 24, QString());
    B_Einzelschritt = PushButton<QPushButton>(w, "B_Einzelschritt", 864, 145, 105, 20, tr("Einzelschritt"));
    cb_nutzSto = CheckBox(w, TCheckBoxId::cb_nutzSto, 300, 606, 241, 13,
                          tr("Mögliche Nutzungsstandorte anzeigen = gelbe Zellen"));
    cb_showG = CheckBox(w, TCheckBoxId::cb_showG, 300, 588, 319, 13,
                        tr("Bereich der Daten für die Graphen anzeigen = helle Linie"));

    // In the order of the simulation's ids.
    scrollBars_ = {{{ScrollBar1, Label_Radius, {}}, {SB_BetrGr, Lbl_BetrGr, {}},
                    {SB_TransKostAbh, Lbl_TransKostAbh, {}}, {SB_KundSens, Lbl_KundSens, {}},
                    {SB_Gewinn, Lbl_Gewinn, {}}, {Sb_MaxPr, Lbl_MaxPr, {}}, {Sb_PreisAb, Lbl_PreisAb, {}}}};
    checkBoxes_ = {cb_Umsatz, CB_ProdKost, cb_bidPrice, CB_Distanz, cb_nutzSto, cb_showG, CB_moveMarkt};
    graphs_ = {Graph1, Graph2, Graph3};
    for (size_t i = 0; i < graphs_.size(); ++i) graphProblems_[i] = ProblemLabel(graphs_[i]);

    // Keyboard order; group boxes place their children in the cycle.
    // The drawing area takes the place of its group box in the keyboard order.
    ImagePaint->EnableKeyboardPointer();
    QWidget* const tabOrder[] = {ScrollBar1, Button2, CB_moveMarkt, ButtonPause, SB_Tempo, B_Einzelschritt, CB_Distanz,
                                 ImagePaint,
                                 SB_BetrGr, SB_Gewinn, SB_KundSens, SB_TransKostAbh,
                                 CB_ProdKost, B_delMarkt, cb_Umsatz, cb_bidPrice,
                                 Sb_MaxPr, Sb_PreisAb, cb_nutzSto, cb_showG};
    for (size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    for (QWidget* box : {static_cast<QWidget*>(GB_Backgr), static_cast<QWidget*>(GroupBox1),
                         static_cast<QWidget*>(GroupBox2)})
        box->setFocusPolicy(Qt::NoFocus);
    DescribeControls();
}

// What a screen reader says of each control: its name, and what it does.
void TMovePlate::DescribeControls()
{
    const std::pair<QWidget*, std::pair<QString, QString>> controls[] = {
        {ImagePaint, {tr("Zeichenfläche"),
                      tr("Ein Klick, oder Eingabe und Leertaste am Fadenkreuz, setzt einen Markt; die Pfeiltasten "
                         "bewegen das Fadenkreuz, mit Umschalt um 10 Pixel; das Kontextmenü hat Setups und Exporte.")}},
        {ScrollBar1, {tr("Mausradius"), tr("Märkte näher am Mauszeiger als dieser Radius werden weggeschoben.")}},
        {SB_BetrGr, {tr("Betriebsgröße q"), tr("Erhöht Umsatz und Produktionskosten.")}},
        {SB_TransKostAbh, {tr("Transportkostenabhängigkeit vtrans"), tr("Wie schnell die Kosten mit der Entfernung steigen.")}},
        {SB_KundSens, {tr("Kundensensibilität vkund"), tr("Wie schnell der Umsatz mit der Entfernung fällt.")}},
        {SB_Gewinn, {tr("Gewinn G"), tr("Der Gewinn, den die Nutzung erwirtschaften muss.")}},
        {Sb_MaxPr, {tr("Maximalpreis mp"), tr("Der Bodenpreis an einem Markt ist 100 mal mp.")}},
        {Sb_PreisAb, {tr("Preisabnahme vpt"), tr("Wie schnell der Bodenpreis mit der Entfernung fällt.")}},
        {SB_Tempo, {tr("Tempo"), tr("Höchstens so viele Bilder pro Sekunde; ganz rechts so schnell wie möglich.")}},
        {cb_Umsatz, {cb_Umsatz->text(), tr("Zellen in Gelb: heller, wo der Umsatz hoch ist.")}},
        {CB_ProdKost, {CB_ProdKost->text(), tr("Zellen in Rot: heller, wo die Kosten niedrig sind.")}},
        {cb_bidPrice, {cb_bidPrice->text(), tr("Zellen in Grün: heller, wo der Bid-Preis hoch ist.")}},
        {CB_Distanz, {CB_Distanz->text(), tr("Zellen in Grau: weiß am Markt, schwarz ab 510 Pixeln Entfernung.")}},
        {cb_nutzSto, {cb_nutzSto->text(), tr("Gelbe Zellen, wo Bid-Preis und Bodenpreis gleich sind.")}},
        {cb_showG, {cb_showG->text(), tr("Eine helle Linie über den Zellen, die die Graphen zeigen.")}},
        {CB_moveMarkt, {CB_moveMarkt->text(), tr("Die Märkte wandern, und der Mauszeiger schiebt sie.")}},
        {Button2, {Button2->text(), tr("Nur mit der Maus: Der Zeiger zieht die Märkte an, statt sie wegzuschieben, und zurück.")}},
        {B_delMarkt, {B_delMarkt->text(), tr("Entfernt alle Märkte.")}},
        {ButtonPause, {ButtonPause->text(), tr("Hält das Modell an und lässt es weiterlaufen; angehalten ist der Rand rot.")}},
        {B_Einzelschritt, {B_Einzelschritt->text(), tr("Rechnet während der Pause genau ein Bild.")}},
        {Graph1, {tr("Umsatzkurve"), tr("Der halbe Umsatz entlang der Zeile des ersten Markts.")}},
        {Graph2, {tr("Produktionskostenkurve"), tr("Die Produktionskosten entlang der Zeile des ersten Markts.")}},
        {Graph3, {tr("Bid-Preis- und Bodenpreiskurve"), tr("Bid-Preis und Bodenpreis entlang der Zeile des ersten Markts.")}},
        {Label2, {tr("Anzahl Märkte"), QString()}},
    };
    for (const auto& [widget, text] : controls) {
        widget->setAccessibleName(text.first);
        widget->setAccessibleDescription(text.second);
        for (TScrollBarControl& bar : scrollBars_)
            if (bar.Bar == widget) bar.Name = text.first;
    }
    // A caption names its scroll bar; the bar's value label is read with it (see ShowPosition).
    const std::pair<QLabel*, QWidget*> captions[] = {
        {Label3, ScrollBar1}, {Label_Betrieb, SB_BetrGr}, {Lbl_Trans, SB_TransKostAbh}, {Label_Kunden, SB_KundSens},
        {Lbl_GewinnText, SB_Gewinn}, {lbl_MaxPrText, Sb_MaxPr}, {lbl_preisAbnText, Sb_PreisAb}, {Label_Tempo, SB_Tempo},
        {Label1, Label2}};
    for (auto [caption, control] : captions) caption->setBuddy(control);
}

void TMovePlate::BindHandlers()
{
    connect(ImagePaint, &TImageControl::Clicked, this, &TMovePlate::ImagePaintClick);
    connect(ImagePaint, &TImageControl::MouseMoved, this, &TMovePlate::ImagePaintMouseMove);
    connect(Button2, &TMouseUpButton::MouseUp, this, &TMovePlate::Button2MouseUp);
    connect(B_delMarkt, &QPushButton::clicked, this, &TMovePlate::B_delMarktClick);
    connect(ButtonPause, &QPushButton::clicked, this, &TMovePlate::ButtonPauseClick);
    // valueChanged fires once per change of position, also from code, never for
    // an unchanged one: the change notification of the scroll bars.
    for (size_t i = 0; i < scrollBars_.size(); ++i)
        connect(scrollBars_[i].Bar, &QScrollBar::valueChanged, this,
                [this, i](int position) { ScrollBarChange(static_cast<TScrollBarId>(i), position); });
    // toggled fires for a click and for a change made from code, at once, and not
    // for the state the box already has: the click notification of the boxes.
    for (size_t i = 0; i < checkBoxes_.size(); ++i)
        connect(checkBoxes_[i], &QCheckBox::toggled, this,
                [this, i](bool ticked) { CheckBoxClick(static_cast<TCheckBoxId>(i), ticked); });
    connect(SB_Tempo, &QScrollBar::valueChanged, this, &TMovePlate::SB_TempoChange);
    connect(B_Einzelschritt, &QPushButton::clicked, this, &TMovePlate::B_EinzelschrittClick);
    connect(&ApplicationEvents1, &QTimer::timeout, this, &TMovePlate::ApplicationEvents1Idle);
    connect(&pacer_, &QTimer::timeout, this, &TMovePlate::StartIdle);
}

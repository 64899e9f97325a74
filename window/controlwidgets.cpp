#include "controlwidgets.h"

#include "controlname.h"
#include "imagecontrol.h"
#include "marginbox.h"
#include "mouseupbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using model::TControlDesign;
using model::TControlId;
using model::TControlKind;

namespace {

QFont Tahoma(model::TFont font)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(font == model::TFont::Window10 ? 10 : 11);
    f.setBold(font == model::TFont::Bold11);
    return f;
}

void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

QString Translated(const char* text)
{
    return text ? QCoreApplication::translate("TMovePlate", text) : QString();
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

// Labels keep their designed box, 13 pixels high, and grow with a text that is
// wider; white on their parent's background. The hint, the 3-D dark shadow
// behind it.
QWidget* MakeLabel(QWidget* parent, const TControlDesign& c)
{
    auto* l = new QLabel(TControlWidgets::Caption(c.Id), parent);
    l->setFont(Tahoma(c.Font));
    l->setContentsMargins(0, 0, 0, 0);
    l->setIndent(0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    SetColour(l, QPalette::WindowText, Qt::white);
    l->setMinimumSize(c.Rect.Width, c.Rect.Height);
    l->move(c.Rect.Left, c.Rect.Top);
    l->adjustSize();
    if (c.Id == TControlId::Label8) {
        l->setAutoFillBackground(true);
        SetColour(l, QPalette::Window, QApplication::palette().color(QPalette::Shadow));
    }
    return l;
}

// A horizontal scroll bar in the system's colours, stepping by 1 for an arrow;
// Right and Up raise the value, as everywhere.
QWidget* MakeScrollBar(QWidget* parent, const TControlDesign& c)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setPalette(SystemPalette());
    s->setRange(c.Range.Min, c.Range.Max);
    s->setSingleStep(1);
    s->setPageStep(c.Range.PageStep);
    s->setValue(c.Range.Position);
    s->setGeometry(c.Rect.Left, c.Rect.Top, c.Rect.Width, c.Rect.Height);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setInvertedControls(false);
    return s;
}

// Nothing lies right of a check box: it grows to show its whole caption.
QWidget* MakeCheckBox(QWidget* parent, const TControlDesign& c)
{
    auto* b = new QCheckBox(TControlWidgets::Caption(c.Id), parent);
    b->setFont(Tahoma(c.Font));
    SetColour(b, QPalette::WindowText, Qt::white);
    b->setChecked(c.Box && model::Design(*c.Box).Ticked);
    b->setGeometry(c.Rect.Left, c.Rect.Top, std::max(c.Rect.Width, b->sizeHint().width()), c.Rect.Height);
    return b;
}

QWidget* MakeButton(QWidget* parent, const TControlDesign& c)
{
    // "Attract/Repel" turns on the release of a mouse button only.
    QPushButton* b = c.Command == model::TCommand::ReverseAttraction
                         ? new TMouseUpButton(TControlWidgets::Caption(c.Id), parent)
                         : new QPushButton(TControlWidgets::Caption(c.Id), parent);
    b->setPalette(SystemPalette());
    b->setFont(Tahoma(c.Font));
    b->setGeometry(c.Rect.Left, c.Rect.Top, c.Rect.Width, c.Rect.Height);
    return b;
}

QWidget* MakeGroupBox(QWidget* parent, const TControlDesign& c)
{
    // The margin of the drawing area, without caption, paints its colour itself.
    QGroupBox* g = c.Caption ? new QGroupBox(TControlWidgets::Caption(c.Id), parent) : new TMarginBox(parent);
    g->setFont(Tahoma(c.Font));
    if (c.Caption) SetColour(g, QPalette::WindowText, QApplication::palette().color(QPalette::Base));
    g->setGeometry(c.Rect.Left, c.Rect.Top, c.Rect.Width, c.Rect.Height);
    g->setFocusPolicy(Qt::NoFocus); // its children take its place in the keyboard order
    return g;
}

QWidget* MakeImage(QWidget* parent, const TControlDesign& c)
{
    auto* i = new TImageControl(parent);
    i->setGeometry(c.Rect.Left, c.Rect.Top, c.Rect.Width, c.Rect.Height);
    return i;
}

// Over a graph while its picture file keeps failing: what is wrong, in white
// on dark red, over the top of the last good picture.
QLabel* ProblemLabel(TImageControl* graph)
{
    auto* l = new QLabel(graph);
    l->setObjectName(graph->objectName() + QStringLiteral("_Problem"));
    l->setFont(Tahoma(model::TFont::Window10));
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

TControlWidgets::TControlWidgets(QWidget* client)
{
    for (const TControlDesign& c : model::ControlTable()) {
        QWidget* parent = c.Parent == TControlId::Window ? client : Widget(c.Parent);
        QWidget* w = nullptr;
        switch (c.Kind) {
        case TControlKind::Label: w = MakeLabel(parent, c); break;
        case TControlKind::ScrollBar: w = MakeScrollBar(parent, c); break;
        case TControlKind::CheckBox: w = MakeCheckBox(parent, c); break;
        case TControlKind::Button: w = MakeButton(parent, c); break;
        case TControlKind::GroupBox: w = MakeGroupBox(parent, c); break;
        case TControlKind::Image: w = MakeImage(parent, c); break;
        }
        w->setObjectName(ControlName(c.Name));
        widgets_[static_cast<size_t>(c.Id)] = w;
    }
    for (size_t i = 0; i < graphProblems_.size(); ++i) graphProblems_[i] = ProblemLabel(Graph(i));

    // The drawing area takes the place of its group box in the keyboard order,
    // with a cross-hair for the keys.
    Image(TControlId::ImagePaint)->EnableKeyboardPointer();
    const auto order = model::TabOrder();
    for (size_t i = 1; i < model::TabStops(); ++i) QWidget::setTabOrder(Widget(order[i - 1]), Widget(order[i]));

    // What a screen reader says of each control: its name, and what it does. A
    // caption names its control; a scroll bar's value is read with its name.
    for (const TControlDesign& c : model::ControlTable()) {
        QWidget* w = Widget(c.Id);
        if (c.AccessibleName || c.Description) {
            w->setAccessibleName(AccessibleName(c.Id));
            w->setAccessibleDescription(Translated(c.Description));
        }
        if (c.Names) static_cast<QLabel*>(w)->setBuddy(Widget(*c.Names));
        // A tooltip says what the control does; its caption and its value label say it too.
        const char* description = c.Description ? c.Description : c.Names ? model::Control(*c.Names).Description : nullptr;
        if (description) w->setToolTip(Translated(description));
        if (c.Bar && c.ValueLabel)
            Widget(*c.ValueLabel)->setToolTip(Translated(c.Description) + QLatin1Char('\n') +
                                              QCoreApplication::translate("TControlWidgets", "Doppelklick: den Wert eintippen."));
    }
}

// A text without translation (the value labels' "____") stays as it is.
QString TControlWidgets::Caption(TControlId id) { return Translated(model::Control(id).Caption); }

QString TControlWidgets::AccessibleName(TControlId id)
{
    const TControlDesign& c = model::Control(id);
    return c.AccessibleName ? Translated(c.AccessibleName) : Caption(id);
}

QLabel* TControlWidgets::Label(TControlId id) const { return static_cast<QLabel*>(Widget(id)); }
QScrollBar* TControlWidgets::Bar(TControlId id) const { return static_cast<QScrollBar*>(Widget(id)); }
QCheckBox* TControlWidgets::Box(TControlId id) const { return static_cast<QCheckBox*>(Widget(id)); }
QPushButton* TControlWidgets::Button(TControlId id) const { return static_cast<QPushButton*>(Widget(id)); }
TImageControl* TControlWidgets::Image(TControlId id) const { return static_cast<TImageControl*>(Widget(id)); }
QGroupBox* TControlWidgets::Group(TControlId id) const { return static_cast<QGroupBox*>(Widget(id)); }
TMouseUpButton* TControlWidgets::MouseUpButton(TControlId id) const
{
    return static_cast<TMouseUpButton*>(Widget(id));
}

TImageControl* TControlWidgets::Graph(size_t graph) const
{
    static constexpr TControlId graphs[] = {TControlId::Graph1, TControlId::Graph2, TControlId::Graph3};
    return Image(graphs[graph]);
}

void TControlWidgets::ShowValue(TControlId bar, const QString& text) const
{
    const TControlDesign& c = model::Control(bar);
    QLabel* label = Label(*c.ValueLabel);
    label->setText(text);
    label->adjustSize(); // the designed box, or wider for a wider text
    Widget(bar)->setAccessibleName(AccessibleName(bar) + QStringLiteral(": ") + text);
}

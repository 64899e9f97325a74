/*
 * Builds the view menu from the action table's WindowView entries. The choice entries of each
 * section go into an exclusive group, and every entry with a command runs it through `run`.
 * Refresh copies the checked states and the calm-motion caption from the session and the frame
 * cycle, both at construction and whenever the menu is about to open. The legend's entry and its
 * window stay in step through ShowLegend and the legend's Closed signal. Entries are stored in
 * entries_ by action id, so Entry returns null for any id not placed in this menu.
 */
#include "viewactions.h"

#include "actions.h"
#include "framecycle.h"
#include "helpwindow.h"
#include "legendwindow.h"
#include "panelzoom.h"
#include "translation.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

using model::TFieldView;

TViewActions::TViewActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                           std::function<void(model::TCommand)> run)
    : QObject(window), window_(window), session_(session), cycle_(cycle)
{
    using enum model::TActionId;
    menu_ = new QMenu(ActionText(View), window_);
    menu_->setObjectName(QString::fromLatin1(model::Action(View).ObjectName().data()));
    // The choices of a section exclude each other.
    std::array<QActionGroup*, 8> choices{};
    for (const model::TActionId id : model::ActionsAt(model::TPlace::WindowView)) {
        const model::TActionDesign& design = model::Action(id);
        QAction* a = NewAction(id, window_);
        entries_[static_cast<size_t>(id)] = a;
        if (design.Kind == model::TActionKind::Choice) {
            QActionGroup*& group = choices.at(design.Section(model::TPlace::WindowView));
            if (!group) {
                group = new QActionGroup(this);
                group->setExclusive(true);
            }
            group->addAction(a);
        }
        if (design.Command != model::TCommand::None)
            connect(a, &QAction::triggered, this, [run, command = design.Command] { run(command); });
    }
    // AddActions reaches the entries through Entry, so all of them must exist before the menu is
    // filled.
    AddActions(menu_, model::TPlace::WindowView, [this](model::TActionId id) { return Entry(id); });
    connect(Entry(Legend), &QAction::toggled, this, &TViewActions::ShowLegend);
    // help_ is read when the entry fires, so it is set by the line below before any trigger.
    connect(Entry(Help), &QAction::triggered, this, [this] { help_->ShowHelp(); });
    // Refreshed each time the menu opens, so the checks follow changes made by keys or buttons.
    connect(menu_, &QMenu::aboutToShow, this, &TViewActions::Refresh);

    legend_ = new TLegendWindow(window_);
    // Unchecking the entry emits toggled, which calls ShowLegend(false) and hides the window.
    connect(legend_, &TLegendWindow::Closed, this, [this] { Entry(Legend)->setChecked(false); });
    help_ = new THelpWindow(window_);
    Refresh();
}

void TViewActions::SetZoom(double factor)
{
    legend_->SetZoom(factor);
    FollowZoom(help_, factor);
}

void TViewActions::Refresh()
{
    using enum model::TActionId;
    const model::TSimulation& s = session_.Simulation();
    const model::TViewOptions& o = s.ViewOptions();
    // Any view other than land price or affordable checks the designed entry; the exclusive group
    // unchecks the others.
    Entry(o.View == TFieldView::LandPrice ? ViewLandPrice : o.View == TFieldView::Affordable ? ViewAffordable : ViewDesigned)
        ->setChecked(true);
    Entry(Contrast)->setChecked(o.Sites == model::TSiteColour::Contrast);
    Entry(Calm)->setChecked(s.CalmMotion());
    const int rate = cycle_.FrameRate();
    Entry(Calm)->setText(QString::fromStdString(model::ActionCaption(Calm, model::TFrontEnd::Window, rate, QtTranslate)));
    // The legend is only redrawn while visible; ShowLegend draws it when it opens.
    if (legend_->isVisible()) legend_->Show(s, rate);
}

void TViewActions::ShowLegend(bool shown)
{
    // The toggled signal re-enters ShowLegend with the same value, and there the entry already
    // matches, so the recursion ends.
    if (Entry(model::TActionId::Legend)->isChecked() != shown) Entry(model::TActionId::Legend)->setChecked(shown); // toggled calls back
    if (!shown) {
        legend_->hide();
        return;
    }
    legend_->Show(session_.Simulation(), cycle_.FrameRate());
    // Placed only when it opens; a legend already visible keeps where the user moved it.
    if (!legend_->isVisible()) {
        // Beside the main window where the screen has room, else under it, else
        // at the screen's right edge.
        const QRect outer = window_->frameGeometry();
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        const QRect free = screen ? screen->availableGeometry() : outer;
        const QSize size = legend_->frameGeometry().size();
        QPoint at(free.right() + 1 - size.width(), outer.top());
        // Example: with the window's outer right edge at 1023, a 300-wide legend and a free area
        // whose right edge is 1919, 1323 <= 1919, so the legend goes at x 1024.
        if (outer.right() + size.width() <= free.right()) at = QPoint(outer.right() + 1, outer.top());
        else if (outer.bottom() + size.height() <= free.bottom()) at = QPoint(outer.left(), outer.bottom() + 1);
        // Clamped so the top-left corner never lies left of or above the free area.
        legend_->move(std::max(at.x(), free.left()), std::max(at.y(), free.top()));
        legend_->show();
    }
}

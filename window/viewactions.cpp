#include "viewactions.h"

#include "framecycle.h"
#include "helpwindow.h"
#include "legendwindow.h"
#include "panelzoom.h"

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
    menu_ = new QMenu(tr("Ansicht"), window_);
    menu_->setObjectName(QStringLiteral("Ansicht"));
    legendAction_ = Add(tr("Legende"), "Legende", QKeySequence(Qt::Key_L), true);
    connect(legendAction_, &QAction::toggled, this, &TViewActions::ShowLegend);
    helpAction_ = Add(tr("Hilfe"), "Hilfe", QKeySequence(Qt::Key_F1));
    connect(helpAction_, &QAction::triggered, this, &TViewActions::ShowHelp);
    menu_->addSeparator();
    displays_ = new QActionGroup(this);
    displays_->setExclusive(true);
    designed_ = Add(tr("Anzeigen wie entworfen"), "AnzeigeEntworfen", {}, true);
    landPrice_ = Add(tr("Bodenpreis anzeigen"), "AnzeigeBodenpreis", {}, true);
    affordable_ = Add(tr("Bezahlbare Zone anzeigen (Bid-Preis ≥ Bodenpreis)"), "AnzeigeBezahlbar", {}, true);
    for (QAction* a : {designed_, landPrice_, affordable_}) {
        displays_->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] {
            SetFieldView(a == landPrice_ ? TFieldView::LandPrice : a == affordable_ ? TFieldView::Affordable : TFieldView::Designed);
        });
    }
    menu_->addSeparator();
    contrast_ = Add(tr("Nutzungsstandorte in Kontrastfarbe (Cyan)"), "Kontrastfarbe", {}, true);
    connect(contrast_, &QAction::triggered, this, &TViewActions::SetContrastSites);
    calm_ = Add(tr("Ruhige Bewegung"), "RuhigeBewegung", {}, true);
    connect(calm_, &QAction::triggered, this, &TViewActions::SetCalmMotion);
    menu_->addSeparator();
    reset_ = Add(tr("Startwerte der Schieberegler"), "Startwerte", QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reset_, &QAction::triggered, this, [run] { run(model::TCommand::ResetParameters); });
    connect(menu_, &QMenu::aboutToShow, this, &TViewActions::Refresh);

    legend_ = new TLegendWindow(window_);
    connect(legend_, &TLegendWindow::Closed, this, [this] { legendAction_->setChecked(false); });
    help_ = new THelpWindow(window_);
    Refresh();
}

void TViewActions::SetZoom(double factor)
{
    legend_->SetZoom(factor);
    FollowZoom(help_, factor);
}

QAction* TViewActions::Add(const QString& text, const char* name, const QKeySequence& keys, bool checkable)
{
    auto* a = new QAction(text, window_);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(a); // the key works without the menu
    }
    menu_->addAction(a);
    return a;
}

void TViewActions::Refresh()
{
    const model::TSimulation& s = session_.Simulation();
    const model::TViewOptions& o = s.ViewOptions();
    (o.View == TFieldView::LandPrice ? landPrice_ : o.View == TFieldView::Affordable ? affordable_ : designed_)->setChecked(true);
    contrast_->setChecked(o.Sites == model::TSiteColour::Contrast);
    calm_->setChecked(s.CalmMotion());
    // Calm motion walks a constant number of pixels a frame: its speed follows Tempo.
    const int rate = cycle_.FrameRate();
    calm_->setText(rate == 0 ? tr("Ruhige Bewegung (%1 Pixel pro Bild)").arg(model::CalmSpeed)
                             : tr("Ruhige Bewegung (%1 Pixel pro Bild, bei Tempo %2: %3 Pixel pro s)")
                                   .arg(model::CalmSpeed)
                                   .arg(rate)
                                   .arg(model::CalmSpeed * rate));
    if (legend_->isVisible()) legend_->Show(s, rate);
}

void TViewActions::ShowLegend(bool shown)
{
    if (legendAction_->isChecked() != shown) legendAction_->setChecked(shown); // toggled calls back
    if (!shown) {
        legend_->hide();
        return;
    }
    legend_->Show(session_.Simulation(), cycle_.FrameRate());
    if (!legend_->isVisible()) {
        // Beside the main window where the screen has room, else under it, else
        // at the screen's right edge.
        const QRect outer = window_->frameGeometry();
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        const QRect free = screen ? screen->availableGeometry() : outer;
        const QSize size = legend_->frameGeometry().size();
        QPoint at(free.right() + 1 - size.width(), outer.top());
        if (outer.right() + size.width() <= free.right()) at = QPoint(outer.right() + 1, outer.top());
        else if (outer.bottom() + size.height() <= free.bottom()) at = QPoint(outer.left(), outer.bottom() + 1);
        legend_->move(std::max(at.x(), free.left()), std::max(at.y(), free.top()));
        legend_->show();
    }
}

void TViewActions::ShowHelp() { help_->ShowHelp(); }

void TViewActions::SetFieldView(TFieldView view)
{
    model::TViewOptions o = session_.Simulation().ViewOptions();
    o.View = view;
    session_.Simulation().SetViewOptions(o);
    ViewChanged();
}

void TViewActions::SetContrastSites(bool contrast)
{
    model::TViewOptions o = session_.Simulation().ViewOptions();
    o.Sites = contrast ? model::TSiteColour::Contrast : model::TSiteColour::Yellow;
    session_.Simulation().SetViewOptions(o);
    ViewChanged();
}

void TViewActions::SetCalmMotion(bool calm)
{
    session_.Simulation().SetCalmMotion(calm);
    ViewChanged();
}

void TViewActions::ViewChanged()
{
    Refresh();
    cycle_.Wake();
}

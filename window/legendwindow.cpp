/*
 * Shows the simulation's legend in a tool window of its own, with an optional word-wrapped line on
 * calm motion below it, and keeps the window's height fitted to both. Show builds the legend and
 * the motion line, and only when either differs from the stored copy does it store them, refit and
 * repaint. SetZoom scales the width and refits. FitHeight and paintEvent measure the legend with
 * the same LegendHeight call, so the painted legend fills exactly the height reserved for it. Any
 * close, Escape included, emits Closed after the base handling.
 */
#include "legendwindow.h"

#include "help.h"
#include "legendpainter.h"
#include "panelzoom.h"
#include "simulation.h"
#include "translation.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// As wide as a 1280-pixel screen leaves beside the designed window.
constexpr int Width = 256, Margin = 8;

// The widget's current font and text colour, so measuring and painting use the same look.
TLegendLook Look(const QWidget* w) { return {w->font(), w->palette().color(QPalette::WindowText)}; }

// The line on calm motion: its pixels per frame, and what they come to per
// second at the frame rate; empty while it is off.
QString CalmMotionLine(bool calm, int frameRate)
{
    return QString::fromStdString(model::CalmMotionText(calm, frameRate, QtTranslate));
}

} // namespace

TLegendWindow::TLegendWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("Legende"));
    setWindowTitle(tr("Legende"));
    setAccessibleName(tr("Legende"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_ShowWithoutActivating); // the keys stay with the main window
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    setFixedWidth(Width);
    // Until Show fills them, the height is fitted to an empty legend and an empty motion line.
    FitHeight();
}

void TLegendWindow::SetZoom(double factor)
{
    zoom_ = factor;
    FollowZoom(this, factor);
    // At factor 1.5 the width is lround(256 × 1.5) = 384. FitHeight rounds the same way, so the
    // height is measured at the width the window gets.
    setFixedWidth(static_cast<int>(std::lround(Width * factor)));
    FitHeight();
    update();
}

void TLegendWindow::Show(const model::TSimulation& simulation, int frameRate)
{
    model::TLegend legend = model::Legend(simulation);
    const QString motion = CalmMotionLine(simulation.CalmMotion(), frameRate);
    // An unchanged legend and line skip the refit and repaint, so repeated calls cost only the
    // comparison.
    if (legend == legend_ && motion == motion_) return;
    legend_ = std::move(legend);
    motion_ = motion;
    FitHeight();
    update();
}

void TLegendWindow::FitHeight()
{
    const int inner = static_cast<int>(std::lround(Width * zoom_)) - 2 * Margin;
    int height = Margin + LegendHeight(legend_, Look(this), this, inner);
    if (!motion_.isEmpty())
        height += fontMetrics().boundingRect(QRect(0, 0, inner, 1000), Qt::TextWordWrap, motion_).height();
    setFixedHeight(height + Margin);
}

void TLegendWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int inner = width() - 2 * Margin;
    const int used = LegendHeight(legend_, Look(this), this, inner);
    PaintLegend(painter, QRect(Margin, Margin, inner, used), legend_, Look(this));
    painter.setPen(palette().color(QPalette::WindowText));
    // The line takes the rest below the legend, wrapped as FitHeight measured it.
    painter.drawText(QRect(Margin, Margin + used, inner, height() - used - Margin), Qt::TextWordWrap, motion_);
}

void TLegendWindow::keyPressEvent(QKeyEvent* event)
{
    // close() runs closeEvent, so Escape also emits Closed; other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TLegendWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}

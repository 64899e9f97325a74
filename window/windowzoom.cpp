#include "windowzoom.h"

#include "actions.h"
#include "zoomarea.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

const QString ZoomKey = QStringLiteral("window/zoom");

} // namespace

TWindowZoom::TWindowZoom(QMainWindow* window, TZoomArea* area, std::optional<model::TZoom> given)
    : QObject(window), window_(window), area_(area), zoom_(given.value_or(Remembered().value_or(model::TZoom{})))
{
    // A step remembered from a larger screen that does not fit this one would
    // hide part of the window behind scroll bars: "fit" instead, for this start.
    if (!given && !zoom_.Fit && zoom_.Percent > 100 && !Fits(zoom_)) zoom_ = model::FitZoom;
    area_->SetFactor(Factor());
    const QRect place = OuterPlace();
    window_->move(place.topLeft());
    window_->resize(place.size());
    CreateKeys();
}

// Fit never shrinks the window below its designed size: a smaller screen scrolls.
double TWindowZoom::Factor() const
{
    if (!zoom_.Fit) return zoom_.Percent / 100.0;
    const QRect free = FreeArea();
    return std::max(1.0, model::FitFactor(free.width(), free.height(), DesignedOuterSize.width(),
                                          DesignedOuterSize.height()));
}

void TWindowZoom::Choose(model::TZoom zoom)
{
    Remember(zoom);
    if (zoom == zoom_) return;
    Show(zoom);
}

// The window grows or shrinks with the zoom and keeps its place, unless it
// would then reach beyond the screen's free area.
void TWindowZoom::Show(model::TZoom zoom)
{
    zoom_ = zoom;
    area_->SetFactor(Factor());
    emit FactorChanged(Factor());
    const QRect place = OuterPlace();
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    window_->resize(place.size() - frame);
    if (!FreeArea().contains(QRect(window_->frameGeometry().topLeft(), place.size()))) window_->move(place.topLeft());
}

QRect TWindowZoom::FreeArea() const
{
    const QScreen* s = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), DesignedOuterSize);
}

bool TWindowZoom::Fits(model::TZoom zoom) const
{
    const QRect free = FreeArea();
    return DesignedOuterSize.width() * zoom.Percent <= free.width() * 100 &&
           DesignedOuterSize.height() * zoom.Percent <= free.height() * 100;
}

QRect TWindowZoom::OuterPlace() const
{
    const QRect free = FreeArea();
    const double factor = Factor();
    const QSize outer(static_cast<int>(std::floor(DesignedOuterSize.width() * factor)),
                      static_cast<int>(std::floor(DesignedOuterSize.height() * factor)));
    if (free.width() >= outer.width() && free.height() >= outer.height()) return {QPoint(0, 0), outer};
    return {free.topLeft(), outer.boundedTo(free.size())};
}

// The designed size includes border and title bar, which a window manager may
// report only some time after the window is mapped.
void TWindowZoom::FitOuterSize()
{
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    if (outerSizeFitted_ || frame.isEmpty()) return;
    outerSizeFitted_ = true;
    window_->resize(OuterPlace().size() - frame);
}

std::optional<model::TZoom> TWindowZoom::Remembered()
{
    return model::ZoomNamed(QSettings().value(ZoomKey).toString().toStdString());
}

void TWindowZoom::Remember(model::TZoom zoom)
{
    QSettings().setValue(ZoomKey, QString::fromStdString(model::ZoomName(zoom)));
}

// The keys as the action table has them (Ctrl+Plus also as Ctrl+=, the same
// key without Shift on many layouts).
void TWindowZoom::CreateKeys()
{
    using enum model::TActionId;
    connect(NewAction(ZoomIn, window_), &QAction::triggered, this, [this] { Choose(model::ZoomIn(zoom_)); });
    connect(NewAction(ZoomOut, window_), &QAction::triggered, this, [this] { Choose(model::ZoomOut(zoom_)); });
    connect(NewAction(ZoomReset, window_), &QAction::triggered, this, [this] { Choose(model::TZoom{}); });
}

#include "imagecontrol.h"

#include "surfaceimage.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include <chrono>

TImageControl::TImageControl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

const model::TBitmap& TImageControl::Picture()
{
    if (!shown()) picture_ = std::make_unique<model::TBitmap>(width(), height(), model::clWhite);
    return *shown();
}

void TImageControl::SetPicture(std::unique_ptr<model::TBitmap> picture)
{
    // The same picture again (a graph whose curves did not change) needs no repaint.
    if (picture && picture_ && !external_ && picture->Surface == picture_->Surface) return;
    picture_ = std::move(picture);
    external_ = nullptr;
    RequestRepaint();
}

void TImageControl::ShowPicture(const model::TBitmap* picture)
{
    if (picture != external_) converted_ = nullptr; // converted whole at first
    external_ = picture;
    picture_.reset();
    RequestRepaint();
}

// Only the rows of the picture painted since the last time are repainted.
void TImageControl::RequestRepaint()
{
    const model::TBitmap* picture = shown();
    if (!picture) {
        update();
        return;
    }
    const model::TSurface& s = picture->Surface;
    const bool whole = converted_ != picture || versions_.size() != static_cast<size_t>(s.Height());
    if (whole) {
        versions_.assign(static_cast<size_t>(s.Height()), 0);
        converted_ = picture;
    }
    int32_t first = s.Height(), last = -1;
    for (int32_t y = 0; y < s.Height(); ++y) {
        uint32_t& seen = versions_[static_cast<size_t>(y)];
        if (!whole && s.RowVersion(y) == seen) continue;
        seen = s.RowVersion(y);
        first = std::min(first, y);
        last = y;
    }
    setAttribute(Qt::WA_OpaquePaintEvent, s.Width() >= width() && s.Height() >= height());
    if (last >= first) update(QRect(0, first, s.Width(), last - first + 1));
}

void TImageControl::paintEvent(QPaintEvent* event)
{
    const model::TBitmap* picture = shown();
    if (!picture) return;
    const model::TSurface& s = picture->Surface;
    const QRect area = event->rect() & visibleRegion().boundingRect() & QRect(0, 0, s.Width(), s.Height());
    if (area.isEmpty()) return;
    const auto start = std::chrono::steady_clock::now();
    QPainter painter(this);
    // Straight into the window's picture when it is a 32-bit RGB image (as on
    // X11 and offscreen) at a whole-pixel offset, and nothing lies over this
    // control: one pass from the model's pixels to the screen's.
    auto* target = painter.paintEngine() ? dynamic_cast<QImage*>(painter.paintEngine()->paintDevice()) : nullptr;
    const QTransform& t = painter.deviceTransform();
    const QPoint at(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    const bool direct = target && t.type() <= QTransform::TxTranslate && at == QPointF(t.dx(), t.dy()) &&
                        (target->format() == QImage::Format_RGB32 ||
                         target->format() == QImage::Format_ARGB32_Premultiplied) &&
                        findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
                        QRect(QPoint(0, 0), target->size()).contains(area.translated(at));
    if (direct) {
        ConvertRect(s, *target, area.x(), area.y(), area.width(), area.height(), at.x(), at.y());
    } else {
        QImage part(area.size(), QImage::Format_RGB32);
        ConvertRect(s, part, area.x(), area.y(), area.width(), area.height(), -area.x(), -area.y());
        painter.drawImage(area.topLeft(), part);
    }
    convertSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TImageControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

// A click is a press and release of the left button over the control.
void TImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) emit Clicked();
}

void TImageControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMoved(p.x(), p.y());
}

void TImageControl::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextMenuAsked(event->globalPos());
}

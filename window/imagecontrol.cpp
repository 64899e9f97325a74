#include "imagecontrol.h"

#include "surfaceimage.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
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

// The rows of the picture painted since the last time go into the screen's
// pixel format now, and only they are repainted.
void TImageControl::RequestRepaint()
{
    const model::TBitmap* picture = shown();
    if (!picture) {
        update();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const model::TSurface& s = picture->Surface;
    const bool whole = converted_ != picture || screen_.width() != s.Width() || screen_.height() != s.Height();
    if (whole) {
        screen_ = QImage(s.Width(), s.Height(), QImage::Format_RGB32);
        versions_.assign(static_cast<size_t>(s.Height()), 0);
        converted_ = picture;
    }
    int32_t first = s.Height(), last = -1;
    for (int32_t y = 0; y < s.Height(); ++y) {
        uint32_t& seen = versions_[static_cast<size_t>(y)];
        if (!whole && s.RowVersion(y) == seen) continue;
        ConvertRows(s, screen_, y, y + 1);
        seen = s.RowVersion(y);
        first = std::min(first, y);
        last = y;
    }
    setAttribute(Qt::WA_OpaquePaintEvent, s.Width() >= width() && s.Height() >= height());
    if (last >= first) update(QRect(0, first, s.Width(), last - first + 1));
    convertSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TImageControl::paintEvent(QPaintEvent* event)
{
    if (!shown()) return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), screen_, event->rect());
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

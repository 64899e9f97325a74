#include "imagecontrol.h"

#include "surfaceimage.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <chrono>

TImageControl::TImageControl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

model::TBitmap& TImageControl::Picture()
{
    if (!shown()) picture_ = std::make_unique<model::TBitmap>(width(), height(), model::clWhite);
    return *shown();
}

void TImageControl::SetPicture(std::unique_ptr<model::TBitmap> picture)
{
    picture_ = std::move(picture);
    external_ = nullptr;
    RequestRepaint();
}

void TImageControl::ShowPicture(model::TBitmap* picture)
{
    external_ = picture;
    picture_.reset();
    RequestRepaint();
}

void TImageControl::RequestRepaint()
{
    update();
}

void TImageControl::paintEvent(QPaintEvent*)
{
    if (!shown()) return;
    const auto start = std::chrono::steady_clock::now();
    const model::TSurface& s = shown()->Surface;
    if (shown_.width() != s.Width() || shown_.height() != s.Height())
        shown_ = QImage(s.Width(), s.Height(), QImage::Format_RGB32);
    ConvertRows(s, shown_, 0, s.Height());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shown_);
    paintSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

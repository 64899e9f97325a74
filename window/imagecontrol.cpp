/*
 * Shows a bitmap that others own or, failing that, a white one of its own, and repaints only the
 * rows whose version changed since the last look. RequestRepaint compares each row's RowVersion
 * with versions_ and asks for one rectangle, from the first changed row to the last. paintEvent
 * converts just that part, straight into the window's image when it can. Input comes out as
 * signals, the keyboard ones only after EnableKeyboardPointer.
 */
#include "imagecontrol.h"

#include "surfaceimage.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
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
    // The white fallback is made only when nothing is shown, at the control's size at that moment;
    // ShowPicture drops it again.
    if (!shown()) picture_ = std::make_unique<model::TBitmap>(width(), height(), model::clWhite);
    return *shown();
}

void TImageControl::ShowPicture(const model::TBitmap* picture)
{
    // A different picture makes the next RequestRepaint repaint it whole; the same pointer again
    // keeps the row versions, so only changed rows repaint.
    if (picture != external_) converted_ = nullptr; // converted whole at first
    external_ = picture;
    picture_.reset();
    RequestRepaint();
}

// Only the rows of the picture painted since the last time are repainted; a
// new picture repaints the whole control, also where it leaves the control
// uncovered and an earlier, larger one lay.
void TImageControl::RequestRepaint()
{
    const model::TBitmap* picture = shown();
    if (!picture) {
        update();
        return;
    }
    const model::TSurface& s = picture->Surface;
    const bool covers = s.Width() >= width() && s.Height() >= height();
    // Opaque painting only when the picture covers the whole control, so that Qt paints the
    // parent's background in any uncovered part.
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covers) setAttribute(Qt::WA_OpaquePaintEvent, covers);
    // A new picture or a changed height: every row's version is recorded and the whole control is
    // updated.
    const bool whole = converted_ != picture || versions_.size() != static_cast<size_t>(s.Height());
    if (whole) {
        versions_.resize(static_cast<size_t>(s.Height()));
        for (int32_t y = 0; y < s.Height(); ++y) versions_[static_cast<size_t>(y)] = s.RowVersion(y);
        converted_ = picture;
        update();
        return;
    }
    // first starts past the end and last before the start, so with no changed row no update
    // follows. Rows 3 and 7 changed: one rectangle from row 3, five rows high.
    int32_t first = s.Height(), last = -1;
    for (int32_t y = 0; y < s.Height(); ++y) {
        uint32_t& seen = versions_[static_cast<size_t>(y)];
        if (s.RowVersion(y) == seen) continue;
        seen = s.RowVersion(y);
        first = std::min(first, y);
        last = y;
    }
    if (last >= first) update(QRect(0, first, s.Width(), last - first + 1));
}

bool TImageControl::HasVisibleChild() const
{
    for (const QObject* child : children())
        if (const auto* w = qobject_cast<const QWidget*>(child); w && w->isVisible()) return true;
    return false;
}

void TImageControl::paintEvent(QPaintEvent* event)
{
    const model::TBitmap* picture = shown();
    if (!picture) return;
    const model::TSurface& s = picture->Surface;
    // Only the part that was asked for, is visible and is covered by the picture gets converted.
    const QRect area = event->rect() & visibleRegion().boundingRect() & QRect(0, 0, s.Width(), s.Height());
    if (area.isEmpty()) return;
    const auto start = std::chrono::steady_clock::now();
    QPainter painter(this);
    // Straight into the window's picture when it is a 32-bit RGB image (as on
    // X11 and offscreen) at a whole-pixel offset, and nothing lies over this
    // control: one pass from the model's pixels to the screen's. Zoomed, the
    // painter scales the picture, without smoothing.
    auto* target = painter.paintEngine() ? dynamic_cast<QImage*>(painter.paintEngine()->paintDevice()) : nullptr;
    const QTransform& t = painter.deviceTransform();
    // The control's offset in the window's image; a fractional dx such as 12.5 fails the
    // comparison below and rules out the direct path.
    const QPoint at(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    const bool direct = target && t.type() <= QTransform::TxTranslate && at == QPointF(t.dx(), t.dy()) &&
                        (target->format() == QImage::Format_RGB32 ||
                         target->format() == QImage::Format_ARGB32_Premultiplied) &&
                        !HasVisibleChild() &&
                        QRect(QPoint(0, 0), target->size()).contains(area.translated(at));
    if (direct) {
        ConvertRect(s, *target, area.x(), area.y(), area.width(), area.height(), at.x(), at.y());
    } else {
        // Converted into a temporary image whose origin is the area's top-left, hence the negative
        // offset, then drawn there.
        QImage part(area.size(), QImage::Format_RGB32);
        ConvertRect(s, part, area.x(), area.y(), area.width(), area.height(), -area.x(), -area.y());
        painter.drawImage(area.topLeft(), part);
    }
    if (keyboard_ && hasFocus()) PaintCrossHair(painter);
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
    // A release outside the control, or one without a press on it, is no click.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) emit Clicked();
}

void TImageControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMoved(p.x(), p.y());
}

void TImageControl::EnableKeyboardPointer()
{
    keyboard_ = true;
    setFocusPolicy(Qt::TabFocus); // the mouse needs no cross-hair
}

void TImageControl::SetKeyboardPointer(QPoint p)
{
    if (p == keyboardPointer_) return;
    // Both the old and the new place of the cross-hair are repainted, so no trace of it stays
    // behind.
    update(CrossHairRect());
    keyboardPointer_ = p;
    update(CrossHairRect());
}

namespace {
constexpr int CrossHairArm = 8;
} // namespace

QRect TImageControl::CrossHairRect() const
{
    // An arm of 8 plus one pixel of edge on each side: 19 pixels square, centred on the point.
    return QRect(keyboardPointer_ - QPoint(CrossHairArm + 1, CrossHairArm + 1),
                 QSize(2 * CrossHairArm + 3, 2 * CrossHairArm + 3));
}

// A white cross with a black edge, visible on every colour of the field.
void TImageControl::PaintCrossHair(QPainter& painter) const
{
    const QPoint p = keyboardPointer_;
    painter.fillRect(p.x() - CrossHairArm - 1, p.y() - 1, 2 * CrossHairArm + 3, 3, Qt::black);
    painter.fillRect(p.x() - 1, p.y() - CrossHairArm - 1, 3, 2 * CrossHairArm + 3, Qt::black);
    painter.fillRect(p.x() - CrossHairArm, p.y(), 2 * CrossHairArm + 1, 1, Qt::white);
    painter.fillRect(p.x(), p.y() - CrossHairArm, 1, 2 * CrossHairArm + 1, Qt::white);
}

void TImageControl::keyPressEvent(QKeyEvent* event)
{
    if (!keyboard_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left: emit KeyboardMove(-step, 0); break;
    case Qt::Key_Right: emit KeyboardMove(step, 0); break;
    case Qt::Key_Up: emit KeyboardMove(0, -step); break;
    case Qt::Key_Down: emit KeyboardMove(0, step); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit KeyboardClick(); break;
    // Other keys go to the base class, which ignores them, so they pass on to the parent.
    default: QWidget::keyPressEvent(event); break;
    }
}

void TImageControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The cross-hair is drawn only with focus, so gaining or losing it repaints its rectangle.
    if (keyboard_) update(CrossHairRect());
    emit FocusChanged(true);
}

void TImageControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (keyboard_) update(CrossHairRect());
    emit FocusChanged(false);
}

void TImageControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit PointerLeft();
}

void TImageControl::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextMenuAsked(event->globalPos());
}

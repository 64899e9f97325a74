/*
 * Paints the box itself: a window-colour fill under a one-pixel frame line.
 */
#include "marginbox.h"

#include <QPainter>

void TMarginBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    // Shrinking by one keeps the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

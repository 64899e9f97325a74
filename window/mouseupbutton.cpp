#include "mouseupbutton.h"

#include <QMouseEvent>

void TMouseUpButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    event->accept(); // keep the other buttons' releases coming here
}

void TMouseUpButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit MouseUp();
}

// A button that reports the release of any mouse button pressed on it; the
// keyboard does not release a mouse button, so it never reports from there.
#pragma once

#include <QPushButton>

class TMouseUpButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void MouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

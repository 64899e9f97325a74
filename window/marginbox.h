// The caption-less group box around the drawing area. It paints itself: its
// colour fills everything inside a one-pixel frame line untouched by any
// shading of the style, so the margin is exactly black while the frames run
// and exactly red while paused.
#pragma once

#include <QGroupBox>

class TMarginBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

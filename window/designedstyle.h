// The window's style: Fusion with the check box of the designed layout, a
// 13-pixel box and a narrow gap to its caption, so captions fit their places;
// and a bright ring around the control that has the keyboard focus, which
// Fusion's own marks do not show on the black window.
#pragma once

#include <QProxyStyle>

class TDesignedStyle : public QProxyStyle {
    Q_OBJECT
public:
    TDesignedStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

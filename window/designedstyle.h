// The window's style: Fusion with the check box of the designed layout, a
// 13-pixel box and a narrow gap to its caption, so captions fit their places.
#pragma once

#include <QProxyStyle>

class TDesignedStyle : public QProxyStyle {
    Q_OBJECT
public:
    TDesignedStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

/*
 * Fusion behind a proxy, with every pixel metric passed on except the three that shape the check
 * box.
 */
#include "designedstyle.h"

#include <QStyleFactory>

TDesignedStyle::TDesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TDesignedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    // Width and height alike, so the indicator stays square whatever Fusion would give.
    case PM_IndicatorHeight: return 13;
    case PM_CheckBoxLabelSpacing: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

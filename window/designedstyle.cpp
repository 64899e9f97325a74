#include "designedstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Amber: clear on the black window and on the light buttons and scroll bars.
void FocusRing(const QStyleOption* option, QPainter* painter)
{
    if (!(option->state & QStyle::State_HasFocus)) return;
    painter->save();
    painter->setPen(QColor(0xFF, 0xB0, 0x00));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace

TDesignedStyle::TDesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TDesignedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight: return 13;
    case PM_CheckBoxLabelSpacing: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void TDesignedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_CheckBox || element == CE_PushButton) FocusRing(option, painter);
}

void TDesignedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar) FocusRing(option, painter);
}

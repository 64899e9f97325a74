// The legend drawn from the engine's entries (model/lesson/legend.h): the scale as a
// bar of the cells' own colours with its numbers and the value at a market,
// how to read it, and the colours over the display. The legend window and the
// worksheet draw it alike, on the screen and on paper.
#pragma once

#include "legend.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QRect>

class QPainter;
class QPaintDevice;

struct TLegendLook {
    QFont Font;
    QColor Ink = Qt::black;
};

// The height the legend takes at this width, on this device.
int LegendHeight(const model::TLegend& legend, const TLegendLook& look, QPaintDevice* device, int width);
// The user's numbers without grouping, as the value labels write them.
QLocale UngroupedLocale();
// Draws it from the top of the rectangle down.
void PaintLegend(QPainter& painter, const QRect& place, const model::TLegend& legend, const TLegendLook& look);

/*
 * Measures and draws the legend with one layout routine: LegendHeight runs it without a painter to
 * learn the height at a width, and PaintLegend runs it with one. The layout stacks, from the top
 * down, the scale's title, the value at a market with its triangle, the colour bar with ticks and
 * numbers, the scale's note, a swatch per item, the highest land price when given, and the graph
 * note. Measuring and drawing take the same steps, so the height LegendHeight reports is the
 * height PaintLegend fills on that device.
 */
#include "legendpainter.h"

#include "surfaceimage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <limits>

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("TLegend", text); }

// Lays the legend out from the top of the place down, drawing when a painter
// is given; the height it took.
int Layout(QPainter* painter, QPaintDevice* device, const QRect& place, const model::TLegend& legend,
           const TLegendLook& look)
{
    QFont bold = look.Font;
    bold.setBold(true);
    const QFontMetrics metrics(look.Font, device);
    // Every spacing follows the font's line height: at a height of 18, gap is 6 and a swatch below
    // is 13.
    const int line = metrics.height(), gap = line / 3, left = place.left(), width = place.width();
    int y = place.top();
    // Measures a text in its box and draws it only when painting; the returned height is what the
    // text takes with those flags, so wrapped text advances y by all its lines.
    const auto text = [&](const QFont& font, const QRect& box, int flags, const QString& s) {
        const QRect used = QFontMetrics(font, device).boundingRect(box, flags, s);
        if (painter) {
            painter->setFont(font);
            painter->setPen(look.Ink);
            painter->drawText(box, flags, s);
        }
        return used.height();
    };
    const QLocale locale = UngroupedLocale();
    if (legend.Scale) {
        const model::TColourScale& s = *legend.Scale;
        y += text(bold, QRect(left, y, width, 10 * line), Qt::TextWordWrap, Translated(s.Title)) + gap;
        // Room for the half of a number at either end of the bar.
        const int margin = metrics.horizontalAdvance(locale.toString(s.High)) / 2 + 1;
        const int barLeft = left + margin, barWidth = std::max(width - 2 * margin, 1), barHeight = line;
        // Maps a value to its x on the bar, rounded to the nearest pixel: a fraction of 0.5 on a
        // bar from 20, 200 wide, gives 120.
        const auto at = [&](int32_t value) { return barLeft + int(model::ScaleFraction(s, value) * barWidth + 0.5); };
        // The value at a market: a triangle over the bar, pointing at it.
        const QString atMarket =
            QCoreApplication::translate("TLegend", "am Markt: %1").arg(locale.toString(s.AtMarket));
        const int markX = at(s.AtMarket), triangle = line / 2;
        const int labelWidth = metrics.horizontalAdvance(atMarket);
        // Centred over the mark, but held inside the place, so a market value near an end shifts
        // its label inward.
        const int labelLeft = std::clamp(markX - labelWidth / 2, left, left + width - labelWidth);
        y += text(look.Font, QRect(labelLeft, y, labelWidth + 1, line), Qt::AlignLeft, atMarket);
        if (painter) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(look.Ink);
            painter->drawPolygon(QPolygon({QPoint(markX - triangle / 2, y), QPoint(markX + triangle / 2, y),
                                           QPoint(markX, y + triangle)}));
        }
        y += triangle + 1;
        if (painter) {
            const int n = int(s.Samples.size());
            for (int i = 0; i < n; ++i) {
                // Both edges come from i, so the pieces meet without gaps: 3 samples on 100 pixels
                // give widths 33, 33, 34.
                const int x0 = barLeft + i * barWidth / n, x1 = barLeft + (i + 1) * barWidth / n;
                painter->fillRect(QRect(x0, y, x1 - x0, barHeight), Colour(s.Samples[size_t(i)].Colour));
            }
            painter->setPen(look.Ink);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRect(barLeft, y, barWidth, barHeight));
        }
        y += barHeight;
        int lastRight = std::numeric_limits<int>::min();
        for (const int32_t mark : s.Marks) {
            const int x = at(mark);
            if (painter) {
                painter->setPen(look.Ink);
                painter->drawLine(x, y, x, y + gap);
            }
            const QString number = locale.toString(mark);
            const int w = metrics.horizontalAdvance(number);
            // The tick is drawn either way; a number starting at or before the last drawn one's
            // end plus a space is left out.
            if (x - w / 2 <= lastRight) continue; // no number over another
            lastRight = x - w / 2 + w + metrics.horizontalAdvance(QLatin1Char(' '));
            text(look.Font, QRect(x - w / 2, y + gap, w + 1, line), Qt::AlignLeft, number);
        }
        y += gap + line + gap;
        y += text(look.Font, QRect(left, y, width, 10 * line), Qt::TextWordWrap, Translated(s.Note)) + gap;
    }
    const int swatch = line * 3 / 4;
    for (const model::TLegendItem& item : legend.Items) {
        if (painter) {
            painter->setPen(look.Ink);
            painter->setBrush(Colour(item.Colour));
            painter->drawRect(QRect(left, y + (line - swatch) / 2, swatch, swatch));
        }
        const int textLeft = left + swatch + line / 2;
        y += text(look.Font, QRect(textLeft, y, width - (textLeft - left), 10 * line), Qt::TextWordWrap,
                  Translated(item.Text)) + gap;
    }
    if (legend.HighestLandPrice)
        y += text(look.Font, QRect(left, y, width, 10 * line), Qt::TextWordWrap,
                  Translated(model::LegendHighestLandPrice).arg(UngroupedLocale().toString(*legend.HighestLandPrice))) + gap;
    y += text(look.Font, QRect(left, y, width, 10 * line), Qt::TextWordWrap, Translated(model::LegendGraphNote)) + gap;
    // Relative to the top, since LegendHeight lays out from 0 and PaintLegend from any top.
    return y - place.top();
}

} // namespace

int LegendHeight(const model::TLegend& legend, const TLegendLook& look, QPaintDevice* device, int width)
{
    // Height 0: the layout reads only the place's left, top and width.
    return Layout(nullptr, device, QRect(0, 0, width, 0), legend, look);
}

QLocale UngroupedLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

void PaintLegend(QPainter& painter, const QRect& place, const model::TLegend& legend, const TLegendLook& look)
{
    // The layout changes font, pen and brush; save and restore hand the caller's painter back
    // unchanged.
    painter.save();
    Layout(&painter, painter.device(), place, legend, look);
    painter.restore();
}

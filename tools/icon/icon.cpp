#include "icon.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace icon {

namespace {

const QColor Black(0, 0, 0);
const QColor FieldGreen(0x00, 0x80, 0x00); // the field's background and the cells' lines
const QColor Yellow(0xFF, 0xFF, 0x00);     // bid price equals land price
const QColor MarketRed(0xFF, 0x00, 0x00);
const QColor MarketRim = FieldGreen;
const QColor TileEdge(0x40, 0x40, 0x40);   // keeps the black tile visible on a dark panel

QString Number(double v)
{
    // Short, locale-free numbers: "12", "12.5".
    QString text = QString::number(v, 'f', 3);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

} // namespace

const std::vector<int>& PngSizes()
{
    static const std::vector<int> sizes{16, 32, 48, 64, 128, 256};
    return sizes;
}

TLayout LayoutFor(int size)
{
    // Tuned by eye for each pixel size: fewer, larger cells where pixels are few.
    //          size cells pitch gap origin ring market rim
    switch (size) {
    case 16: return {16, 7, 2, 0, 1, 2, 0, 0};
    case 32: return {32, 7, 4, 1, 1, 2, 2.5, 0};
    case 48: return {48, 7, 6, 1, 2, 2, 4.5, 1};
    case 64: return {64, 9, 6, 1, 4, 3, 4.5, 1};
    case 128: return {128, 9, 12, 2, 9, 3, 9, 2};
    case 256: return {256, 9, 24, 4, 18, 3, 18, 4};
    default: break;
    }
    TLayout layout = LayoutFor(SvgSize);
    const double scale = double(size) / SvgSize;
    layout.size = size;
    layout.pitch = std::max(1, int(std::lround(layout.pitch * scale)));
    layout.gap = std::min(layout.pitch - 1, int(std::lround(layout.gap * scale)));
    layout.origin = (size - layout.Field()) / 2;
    layout.market *= scale;
    layout.rim *= scale;
    return layout;
}

QColor CellColour(const TLayout& layout, int dx, int dy)
{
    // Distance in cells, as the model measures it: straight across the field.
    const double distance = std::hypot(double(dx), double(dy));
    if (std::lround(distance) == layout.ring) return Yellow;
    // The bid price falls in a straight line from the market; the farthest
    // corner keeps a trace of green.
    const int centre = layout.cells / 2;
    const double farthest = std::hypot(double(centre), double(centre)) * 1.06;
    const double share = 1.0 - distance / farthest;
    return QColor(0, int(std::lround(255 * std::clamp(share, 0.0, 1.0))), 0);
}

std::vector<TShape> Shapes(int size)
{
    const TLayout l = LayoutFor(size);
    std::vector<TShape> shapes;

    // The black window around the field, with a faint edge from 32 pixels up.
    TShape tile{TShapeKind::RoundedRect, 0, 0, double(size), double(size), size / 10.0, Black, {}, 0};
    if (size >= 32) {
        tile.stroke = TileEdge;
        tile.strokeWidth = size / 64.0;
    }
    shapes.push_back(tile);

    const double field = l.Field();
    shapes.push_back({TShapeKind::Rect, double(l.origin), double(l.origin), field, field, 0, FieldGreen, {}, 0});

    const int centre = l.cells / 2;
    const double cell = l.pitch - l.gap;
    for (int row = 0; row < l.cells; ++row)
        for (int column = 0; column < l.cells; ++column)
            shapes.push_back({TShapeKind::Rect, double(l.origin + l.gap + column * l.pitch),
                              double(l.origin + l.gap + row * l.pitch), cell, cell, 0,
                              CellColour(l, column - centre, row - centre), {}, 0});

    // The market over the centre cell.
    const double corner = l.origin + l.gap + centre * l.pitch;
    if (l.market <= 0) {
        shapes.push_back({TShapeKind::Rect, corner, corner, cell, cell, 0, MarketRed, {}, 0});
    } else {
        const double middle = corner + cell / 2.0, r = l.market;
        TShape market{TShapeKind::Circle, middle - r, middle - r, 2 * r, 2 * r, 0, MarketRed, {}, 0};
        if (l.rim > 0) {
            market.stroke = MarketRim;
            market.strokeWidth = l.rim;
        }
        shapes.push_back(market);
    }
    return shapes;
}

QByteArray Svg()
{
    const int size = SvgSize;
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(size);
    svg += QStringLiteral("  <title>Städtisches Flächennutzungsmodell</title>\n");
    for (const TShape& s : Shapes(size)) {
        // An outline drawn inside the shape: the SVG stroke is centred on the
        // path, so the path moves in by half the stroke width.
        const double inset = s.stroke.isValid() ? s.strokeWidth / 2 : 0;
        const QString paint = s.stroke.isValid()
                                  ? QStringLiteral("fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\"")
                                        .arg(Hex(s.fill), Hex(s.stroke), Number(s.strokeWidth))
                                  : QStringLiteral("fill=\"%1\"").arg(Hex(s.fill));
        switch (s.kind) {
        case TShapeKind::RoundedRect:
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
                       .arg(Number(s.x + inset), Number(s.y + inset), Number(s.w - 2 * inset),
                            Number(s.h - 2 * inset), Number(std::max(0.0, s.radius - inset)), paint);
            break;
        case TShapeKind::Rect:
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" %5/>\n")
                       .arg(Number(s.x), Number(s.y), Number(s.w), Number(s.h), paint);
            break;
        case TShapeKind::Circle:
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>\n")
                       .arg(Number(s.x + s.w / 2), Number(s.y + s.h / 2), Number(s.w / 2 - inset), paint);
            break;
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage Render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const TShape& s : Shapes(size)) {
        const bool outlined = s.stroke.isValid();
        const double inset = outlined ? s.strokeWidth / 2 : 0;
        const QRectF box(s.x + inset, s.y + inset, s.w - 2 * inset, s.h - 2 * inset);
        // Rectangles lie on whole pixels and stay crisp; curves are smoothed.
        painter.setRenderHint(QPainter::Antialiasing, s.kind != TShapeKind::Rect);
        painter.setBrush(s.fill);
        if (outlined) {
            QPen pen(s.stroke, s.strokeWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        switch (s.kind) {
        case TShapeKind::RoundedRect: {
            const double r = std::max(0.0, s.radius - inset);
            painter.drawRoundedRect(box, r, r);
            break;
        }
        case TShapeKind::Rect: painter.drawRect(box); break;
        case TShapeKind::Circle: painter.drawEllipse(box); break;
        }
    }
    painter.end();
    return image;
}

} // namespace icon

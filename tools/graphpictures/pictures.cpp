#include "pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <cmath>

namespace {

// Axis geometry. Pixel (c, r) covers [c, c+1) x [r, r+1); a line through
// x = 3.5 therefore has its core exactly on column 3.
constexpr double kAxisX = 3.5;      // vertical axis: column 3
constexpr double kAxisY = 96.5;     // horizontal axis: row 96
constexpr double kAxisPen = 1.6;    // core pixel plus a soft fringe either side
constexpr double kVerticalBottom = 98.0;
constexpr double kHorizontalLeft = 2.0;
constexpr double kArrowLength = 8.0;
constexpr double kArrowHalfWidth = 3.5;
constexpr double kUpTip = 2.0;      // tip of the vertical axis's arrowhead
constexpr double kRightTip = 128.0; // tip of the horizontal axis's arrowhead

constexpr int kSubscriptDrop = 3;   // pixels the subscript's baseline sits lower

QFont labelFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(true);
    return font;
}

int subscriptSize(int pixelSize)
{
    return int(std::lround(pixelSize * 0.8));
}

void drawAxes(QPainter &p)
{
    QPen pen(Qt::black, kAxisPen);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Shafts end inside their arrowheads so that no blunt end shows at the tip.
    p.drawLine(QPointF(kAxisX, kVerticalBottom), QPointF(kAxisX, kUpTip + kArrowLength - 1.0));
    p.drawLine(QPointF(kHorizontalLeft, kAxisY), QPointF(kRightTip - kArrowLength + 1.0, kAxisY));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF up[] = {
        {kAxisX, kUpTip},
        {kAxisX + kArrowHalfWidth, kUpTip + kArrowLength},
        {kAxisX - kArrowHalfWidth, kUpTip + kArrowLength},
    };
    p.drawPolygon(up, 3);
    const QPointF right[] = {
        {kRightTip, kAxisY},
        {kRightTip - kArrowLength, kAxisY - kArrowHalfWidth},
        {kRightTip - kArrowLength, kAxisY + kArrowHalfWidth},
    };
    p.drawPolygon(right, 3);
}

void drawLabel(QPainter &p, const QString &family, const Label &label)
{
    const QFont normal = labelFont(family, label.pixelSize);
    const QFont small = labelFont(family, subscriptSize(label.pixelSize));
    double x = label.x;
    for (const TextRun &run : label.runs) {
        const QFont &font = run.subscript ? small : normal;
        const int baseline = label.baseline + (run.subscript ? kSubscriptDrop : 0);
        p.setFont(font);
        p.drawText(QPointF(std::round(x), baseline), run.text);
        x += QFontMetricsF(font).horizontalAdvance(run.text);
    }
}

// Turns the coverage left in the alpha channel into `colour` blended on white.
QImage colourise(const QImage &coverage, const QColor &colour)
{
    QImage out(coverage.size(), QImage::Format_RGB888);
    const int target[3] = {colour.red(), colour.green(), colour.blue()};
    for (int y = 0; y < coverage.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        uchar *line = out.scanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            const int a = qAlpha(in[x]);
            for (int c = 0; c < 3; ++c)
                line[3 * x + c] = uchar((255 * (255 - a) + target[c] * a + 127) / 255);
        }
    }
    return out;
}

} // namespace

std::vector<GraphPicture> graphPictures(PictureLanguage language)
{
    // Short labels at pixel size 12 (capitals 9 px high) start right of the
    // vertical axis's arrowhead; the longer formulas use pixel size 10 with
    // an 8 px subscript so that they fit the 130 px width. "t" names the
    // horizontal axis and sits above its arrowhead. The symbols are the
    // window's in both languages (revenue V, cost C, v with the German
    // subscripts, as the English captions keep them); the words and the German
    // U for revenue are translated.
    const bool english = language == PictureLanguage::English;
    const Label t{{{"t"}}, 120, 91, 12};
    return {
        {"Graph.bmp",
         QColor(0, 112, 255),
         {
             {{{"q"}}, 10, 10, 12},
             {{{"y = q - t * v"}, {"kund", true}, {" + G"}}, 26, 10, 10},
             t,
         }},
        {"Graph2.bmp",
         QColor(255, 20, 20),
         {
             {{{english ? "Cost" : "Kosten"}}, 10, 10, 12},
             {{{english ? "f: y = V + q + t * v" : "f: y = U + q + t * v"}, {"trans", true}}, 9, 23, 10},
             t,
         }},
        {"Graph3.bmp",
         QColor(0, 210, 20),
         {
             {{{english ? "Price P = V - C - G" : "Preis P = V - C - G"}}, 10, 10, 12},
             t,
         }},
    };
}

QImage renderGraphPicture(const GraphPicture &picture, const QString &fontFamily)
{
    // Draw coverage only (opaque black on transparent), then colour it in:
    // that way every pixel is a blend of white and the one drawing colour.
    QImage coverage(kGraphWidth, kGraphHeight, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        drawAxes(p);
        p.setPen(Qt::black);
        for (const Label &label : picture.labels)
            drawLabel(p, fontFamily, label);
    }
    return colourise(coverage, picture.colour);
}

/*
 * Paints an A4 worksheet and writes it as a PDF. The first page holds a title, date and setup
 * line, the field enlarged pixel for pixel, the legend beside the slider and figure tables, an
 * optional task, and a box for the prediction. The second page holds three graphs of the first
 * market's curve samples, then, when rows were recorded, their chart and a table that continues
 * over as many pages as it needs. All coordinates are dots at Resolution; Mm turns millimetres
 * into dots. WriteWorksheet runs PaintWorksheet inside WriteFileSafely's callback, so a failed
 * page or finish counts as a failed write.
 */
#include "worksheet.h"

#include "chartaxis.h"
#include "controltable.h"
#include "figures.h"
#include "graphs.h"
#include "labels.h"
#include "legend.h"
#include "legendpainter.h"
#include "safefile.h"
#include "surfaceimage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// WriteWorksheet sets this on the QPdfWriter; line widths such as Resolution / 300.0 (2 dots) are
// derived from it.
constexpr int Resolution = 600; // dots per inch of the page's coordinates
// Dots per millimetre, about 23.6; the usual gap of 4 * Mm is about 94 dots.
constexpr double Mm = Resolution / 25.4;
// The field is enlarged by whole pixels before it goes on the page, so that a
// viewer that smooths an image's pixels blurs only a quarter of each.
constexpr int FieldEnlargement = 4;

// Sizes are in points, so the device's resolution scales them; the sans-serif style hint lets Qt
// pick another sans font when DejaVu Sans is not installed.
QFont Font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Writes a line of text at the top of a box; the height it took.
int Text(QPainter& p, const QRect& box, const QFont& font, const QString& text, int flags = Qt::TextWordWrap)
{
    p.setFont(font);
    p.setPen(Qt::black);
    QRect used;
    // `used` receives the rectangle actually covered, so the returned height counts every wrapped
    // line.
    p.drawText(box, flags, text, &used);
    return used.height();
}

// Axis steps of 1, 2 or 5 times a power of ten, about `count` of them over the range.
double NiceStep(double range, int count)
{
    // The range is taken as at least 1 so the logarithm never sees zero. Range 23 with 5 steps:
    // raw is 4.6 and power is 1; 1 and 2 are too small, so the step is 5. Range 37: raw is 7.4, so
    // the step becomes 10.
    const double raw = std::max(range, 1.0) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double f : {1.0, 2.0, 5.0})
        if (f * power >= raw) return f * power;
    return 10 * power;
}

// Width multiplies the base curve pen; the land price curve uses 2 to stand out from the bid
// price.
struct TCurve {
    QColor Colour;
    std::vector<QPointF> Points; // distance t, value
    double Width = 1;
};

// A graph with numbered axes: t in pixels across, the values up; curves held
// to the box where a value lies beyond the range.
void PaintGraph(QPainter& p, const QRect& box, const QString& title, const std::vector<TCurve>& curves, double low,
                double high, double right)
{
    const QFont small = Font(7);
    const QFontMetrics m(small, p.device());
    // The title is drawn unwrapped at the top of the box, and its height pushes the plot down.
    const int titleHeight = Text(p, box, Font(7.5, true), title, Qt::AlignLeft | Qt::AlignTop);
    const double yStep = NiceStep(high - low, 5);
    // The ends are rounded outward to whole steps, and high is kept at least one step above low,
    // so Y never divides by zero; 0..10 with step 2 stays 0..10.
    low = std::floor(low / yStep) * yStep;
    high = std::max(std::ceil(high / yStep) * yStep, low + yStep);
    const double xStep = NiceStep(right, 6);
    // right is at least one step, so X never divides by zero when every sample lies at distance 0.
    right = std::max(std::ceil(right / xStep) * xStep, xStep);
    const QLocale locale = UngroupedLocale();
    // Only the two ends are measured, on the view that they give the widest labels.
    const int labelWidth = std::max(m.horizontalAdvance(locale.toString(low)), m.horizontalAdvance(locale.toString(high)));
    // To the left are the label column and half a line; below are three lines for the ticks, their
    // numbers and the axis caption.
    const QRect plot(box.left() + labelWidth + m.height() / 2, box.top() + titleHeight + m.height() / 2,
                     box.width() - labelWidth - m.height(), box.height() - titleHeight - 3 * m.height());
    const auto X = [&](double t) { return plot.left() + t / right * plot.width(); };
    const auto Y = [&](double v) { return plot.bottom() - (v - low) / (high - low) * plot.height(); };
    p.setFont(small);
    const double thin = Resolution / 300.0;
    // The bound lies half a step beyond high, so adding steps in floating point cannot drop the
    // last grid line.
    for (double v = low; v <= high + yStep / 2; v += yStep) {
        p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), thin));
        p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(box.left(), Y(v) - m.height() / 2.0, labelWidth, m.height()), Qt::AlignRight | Qt::AlignVCenter,
                   locale.toString(v));
    }
    for (double t = 0; t <= right + xStep / 2; t += xStep) {
        p.setPen(QPen(Qt::black, thin));
        p.drawLine(QPointF(X(t), plot.bottom()), QPointF(X(t), plot.bottom() + m.height() / 4.0));
        p.drawText(QRectF(X(t) - 2 * m.height(), plot.bottom() + m.height() / 4.0, 4 * m.height(), m.height()),
                   Qt::AlignHCenter | Qt::AlignTop, locale.toString(t));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + m.height() * 5 / 4, plot.width(), m.height()), Qt::AlignHCenter,
               QCoreApplication::translate("TWorksheet", "Entfernung t zum Markt (Pixel)"));
    p.setPen(QPen(Qt::black, 2 * thin));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // The horizontal axis lies at the value 0, clamped into the range so it stays on the plot when
    // 0 lies outside it.
    p.drawLine(QPointF(plot.left(), Y(std::clamp(0.0, low, high))), QPointF(plot.right(), Y(std::clamp(0.0, low, high))));
    // save and restore confine the clip and the antialiasing to the curves; the axes and labels
    // above stay unclipped.
    p.save();
    p.setClipRect(plot);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const TCurve& c : curves) {
        if (c.Points.empty()) continue;
        // The first lineTo repeats the start point: a zero-length segment that draws nothing.
        QPainterPath path(QPointF(X(c.Points[0].x()), Y(c.Points[0].y())));
        for (const QPointF& point : c.Points) path.lineTo(X(point.x()), Y(point.y()));
        p.setPen(QPen(c.Colour, c.Width * 3 * thin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

void PaintGraphs(QPainter& p, const QRect& box, const model::TSimulation& s)
{
    std::vector<model::TCurveSample> samples;
    // Only the first market is sampled; with none, samples stays empty and every curve has no
    // points.
    if (!s.Markets().Empty()) samples = model::CurveSamples(s.Grid(), s.Markets()[0]);
    TCurve revenue{Colour(model::clBlue), {}}, cost{Colour(model::clRed), {}}, bid{Colour(model::clGreen), {}},
        land{Colour(model::clOlive), {}, 2};
    // Without a market the axes span what the graphs show: 21 cells, 6 pixels apart.
    double right = samples.empty() ? 6 * (model::GraphSamples - 1) : 0;
    for (const model::TCurveSample& sample : samples) {
        const model::TCell& c = s.Grid().Cells(sample.Row, sample.Col);
        const double t = c.Distance();
        // The horizontal axis grows to the farthest sampled distance.
        right = std::max(right, t);
        revenue.Points.emplace_back(t, c.Umsatz);
        cost.Points.emplace_back(t, sample.ProdKost);
        bid.Points.emplace_back(t, sample.BidPr);
        land.Points.emplace_back(t, sample.BodenPreis);
    }
    // Each range starts at 0..10, so it always includes zero and spans at least 10. Values above
    // the cap do not raise the top; those parts of the curves are clipped at the plot's edge.
    const auto range = [](std::initializer_list<const TCurve*> curves, double cap) {
        double low = 0, high = 10;
        for (const TCurve* c : curves)
            for (const QPointF& point : c->Points) {
                low = std::min(low, point.y());
                high = std::max(high, std::min(point.y(), cap));
            }
        return std::pair{low, high};
    };
    // Three equal boxes with two gaps between them; integer division leaves the remainder unused
    // at the right.
    const int gap = int(4 * Mm), width = (box.width() - 2 * gap) / 3;
    const QRect boxes[] = {QRect(box.left(), box.top(), width, box.height()),
                           QRect(box.left() + width + gap, box.top(), width, box.height()),
                           QRect(box.left() + 2 * (width + gap), box.top(), width, box.height())};
    const auto [revenueLow, revenueHigh] = range({&revenue}, 1e9);
    PaintGraph(p, boxes[0], QCoreApplication::translate("TWorksheet", "Umsatz V"), {revenue}, revenueLow, revenueHigh, right);
    const auto [costLow, costHigh] = range({&cost}, 1e9);
    PaintGraph(p, boxes[1], QCoreApplication::translate("TWorksheet", "Produktionskosten C"), {cost}, costLow, costHigh, right);
    // The land price near a market is many times the bid price: the range
    // shows the bid price whole and the land price up to three times its top.
    const auto [bidLow, bidHigh] = range({&bid}, 1e9);
    // With a bid top of 40 the cap is 120, so land prices above 120 are drawn cut off at the top
    // of the third graph.
    const auto [priceLow, priceHigh] = range({&bid, &land}, 3 * std::max(bidHigh, 1.0));
    PaintGraph(p, boxes[2], QCoreApplication::translate("TWorksheet", "Bid-Preis (grün), Bodenpreis (oliv)"), {bid, land},
               std::min(bidLow, priceLow), priceHigh, right);
    const double landTop = land.Points.empty() ? 0 : land.Points.front().y();
    // The note is drawn starting at box.bottom(), in the two gaps that PaintWorksheet leaves under
    // the graphs. It is shown only when the first sample's land price exceeds the third graph's
    // top.
    if (landTop > priceHigh)
        Text(p, QRect(box.left(), box.bottom(), box.width(), box.height()), Font(7),
             QCoreApplication::translate("TWorksheet", "Im dritten Graphen ist der Bodenpreis oben abgeschnitten; am Markt beträgt er %1.")
                 .arg(UngroupedLocale().toString(landTop)));
    // Centred a third of the way down, over the empty plots.
    if (samples.empty())
        Text(p, box.adjusted(0, box.height() / 3, 0, 0), Font(9), QCoreApplication::translate("TWorksheet", "Ohne Markt zeigen die Graphen keine Kurven."),
             Qt::AlignHCenter | Qt::AlignTop);
}

// A table of rows with a header, in columns of these percentages of the
// width; the height it took.
int PaintTable(QPainter& p, const QRect& box, const QStringList& header, const QList<QStringList>& rows,
               const std::vector<int>& widths)
{
    // Column i is widths[i] percent of the box width, so {70, 30} splits it 70:30; cells beyond
    // the list of widths are not drawn.
    const QFont font = Font(8), bold = Font(8, true);
    const QFontMetrics m(font, p.device());
    const int line = m.height() * 5 / 4;
    int y = box.top();
    const auto row = [&](const QStringList& cells, const QFont& f) {
        int x = box.left();
        for (qsizetype i = 0; i < cells.size() && size_t(i) < widths.size(); ++i) {
            const int w = widths[size_t(i)] * box.width() / 100;
            p.setFont(f);
            p.setPen(Qt::black);
            // The text rectangle is half a line narrower than its column, leaving a gap before the
            // next column.
            p.drawText(QRect(x, y, w - m.height() / 2, line), Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            x += w;
        }
        // Every row, the header included, gets a grey rule under it.
        y += line;
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), Resolution / 300.0));
        p.drawLine(box.left(), y, box.right(), y);
    };
    if (!header.isEmpty()) row(header, bold);
    for (const QStringList& cells : rows) row(cells, font);
    // The height is one line for each row painted, the header included.
    return y - box.top();
}

// The recorded rows' table: columns as wide as their widest value or the
// longest word of their caption, the rest of the width shared out; captions
// wrapped whole over as many lines as they need, values right-aligned.
class TRowsTable {
public:
    // A column's natural width is the wider of its caption's longest word in bold and its widest
    // value, plus padding on both sides.
    TRowsTable(const TWorksheetTable& table, QPaintDevice* device, int width)
        : table_(table), font_(Font(8)), bold_(Font(8, true))
    {
        const QFontMetrics m(font_, device), b(bold_, device);
        pad_ = m.height() / 2;
        line_ = m.height() * 5 / 4;
        int total = 0;
        for (qsizetype c = 0; c < table.Header.size(); ++c) {
            int w = 0;
            for (const QString& word : table.Header[c].split(QLatin1Char(' '))) w = std::max(w, b.horizontalAdvance(word));
            for (const QStringList& row : table.Rows) w = std::max(w, m.horizontalAdvance(row.value(c)));
            widths_.push_back(w + 2 * pad_);
            total += widths_.back();
        }
        // Wider than the page: every column narrower alike (a caption wraps more).
        for (int& w : widths_) w = total > 0 ? w * width / total : w;
        header_ = 0;
        // The header's height is that of the tallest caption wrapped at its column's inner width;
        // 100000 leaves the wrapping height unbounded.
        for (qsizetype c = 0; c < table.Header.size(); ++c)
            header_ = std::max(header_, b.boundingRect(QRect(0, 0, widths_[size_t(c)] - 2 * pad_, 100000),
                                                       Qt::TextWordWrap | Qt::AlignLeft, table.Header[c]).height());
        header_ += pad_;
    }

    // Paints the header and the rows from `first` on that fit into the box;
    // the index after the last one painted, and the height used.
    std::pair<qsizetype, int> Paint(QPainter& p, const QRect& box, qsizetype first) const
    {
        int y = box.top();
        const auto rule = [&](int at) {
            p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), Resolution / 300.0));
            p.drawLine(box.left(), at, box.right(), at);
        };
        int x = box.left();
        p.setPen(Qt::black);
        p.setFont(bold_);
        for (qsizetype c = 0; c < table_.Header.size(); ++c) {
            const int w = widths_[size_t(c)];
            p.setPen(Qt::black);
            // Captions are aligned right and to the bottom, so they stand over their right-aligned
            // values.
            p.drawText(QRect(x + pad_, y, w - 2 * pad_, header_), Qt::TextWordWrap | Qt::AlignRight | Qt::AlignBottom,
                       table_.Header[c]);
            x += w;
        }
        y += header_ + pad_ / 2;
        rule(y);
        p.setFont(font_);
        qsizetype r = first;
        // Rows are painted only while a whole line still fits above the box's bottom; the returned
        // index is where the next page starts.
        for (; r < table_.Rows.size() && y + line_ <= box.bottom(); ++r) {
            x = box.left();
            p.setPen(Qt::black);
            for (qsizetype c = 0; c < table_.Header.size(); ++c) {
                const int w = widths_[size_t(c)];
                // value(c) gives an empty string for a row with fewer cells than the header.
                p.drawText(QRect(x + pad_, y, w - 2 * pad_, line_), Qt::AlignRight | Qt::AlignVCenter, table_.Rows[r].value(c));
                x += w;
            }
            y += line_;
            rule(y);
        }
        return {r, y - box.top()};
    }

    // The same advance that Paint makes before the first row, so the caller can check that a
    // header and one row fit.
    int HeaderHeight() const { return header_ + pad_ / 2; }
    int LineHeight() const { return line_; }

private:
    // Only a reference is held: the TWorksheetTable must outlive this object, as the two locals in
    // PaintWorksheet do.
    const TWorksheetTable& table_;
    QFont font_, bold_;
    std::vector<int> widths_;
    int pad_ = 0, line_ = 0, header_ = 0;
};

// The Messreihe's chart: y over x, a point a row joined in the order of x, on
// the engine's axes (round steps, never below where a quantity starts).
void PaintRowsChart(QPainter& p, const QRect& box, const model::TMeasurements& rows, size_t xc, size_t yc)
{
    const QString xCaption = QCoreApplication::translate("TMeasurements", model::MeasurementColumns()[xc].Caption);
    const QString yCaption = QCoreApplication::translate("TMeasurements", model::MeasurementColumns()[yc].Caption);
    const int titleHeight = Text(p, box, Font(9, true),
                                 QCoreApplication::translate("TMeasurementWindow", "%1 über %2").arg(yCaption, xCaption),
                                 Qt::AlignHCenter | Qt::AlignTop);
    // xs and ys keep every row's value, empty or not, for the axes; points takes only rows that
    // have both values.
    std::vector<std::optional<double>> xs, ys;
    std::vector<QPointF> points;
    for (const model::TMeasurement& row : rows) {
        xs.push_back(model::MeasurementValue(row, xc));
        ys.push_back(model::MeasurementValue(row, yc));
        if (xs.back() && ys.back()) points.emplace_back(*xs.back(), *ys.back());
    }
    // A stable sort keeps rows with equal x in their recorded order along the line.
    std::stable_sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const model::TChartAxis ax = model::ChartAxis(xs, model::MeasurementFloor(xc));
    const model::TChartAxis ay = model::ChartAxis(ys, model::MeasurementFloor(yc));
    const QFont small = Font(7);
    const QFontMetrics m(small, p.device());
    const QLocale locale = UngroupedLocale();
    const auto label = [&](double v, double step) {
        // Decimals follow the step: a step of 5 gives 0 decimals and 0.1 gives 1. The 1e-9 keeps a
        // logarithm just below -1 for 0.1 from giving 2.
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        return locale.toString(v, 'f', decimals);
    };
    const int labelWidth = std::max(m.horizontalAdvance(label(ay.Low, ay.Step)), m.horizontalAdvance(label(ay.High, ay.Step)));
    // Two line heights are left of the labels for the rotated y caption; three are below for the
    // numbers and the x caption.
    const QRect plot(box.left() + labelWidth + 2 * m.height(), box.top() + titleHeight + m.height() / 2,
                     box.width() - labelWidth - 3 * m.height(), box.height() - titleHeight - 3 * m.height());
    const auto X = [&](double v) { return plot.left() + (v - ax.Low) / (ax.High - ax.Low) * plot.width(); };
    const auto Y = [&](double v) { return plot.bottom() - (v - ay.Low) / (ay.High - ay.Low) * plot.height(); };
    const double thin = Resolution / 300.0;
    p.setFont(small);
    for (double v = ay.Low; v <= ay.High + ay.Step / 2; v += ay.Step) {
        p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), thin));
        p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(plot.left() - labelWidth - m.height() / 2.0, Y(v) - m.height() / 2.0, labelWidth, m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label(v, ay.Step));
    }
    for (double v = ax.Low; v <= ax.High + ax.Step / 2; v += ax.Step) {
        p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), thin));
        p.drawLine(QPointF(X(v), plot.top()), QPointF(X(v), plot.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(X(v) - 2 * m.height(), plot.bottom() + m.height() / 4.0, 4 * m.height(), m.height()),
                   Qt::AlignHCenter | Qt::AlignTop, label(v, ax.Step));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + m.height() * 5 / 4, plot.width(), m.height()), Qt::AlignHCenter, xCaption);
    p.save();
    // The origin moves to the left edge at the plot's middle height, and the turn by -90 degrees
    // makes the y caption read from bottom to top.
    p.translate(box.left() + m.height() / 2, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, -m.height() / 2, plot.height(), m.height()), Qt::AlignHCenter, yCaption);
    p.restore();
    p.setPen(QPen(Qt::black, 2 * thin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    // Without any point, the frame, grid and captions are still drawn.
    if (points.empty()) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path(QPointF(X(points[0].x()), Y(points[0].y())));
    for (const QPointF& point : points) path.lineTo(X(point.x()), Y(point.y()));
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 3 * thin));
    p.drawPath(path);
    p.setBrush(QColor(0x20, 0x60, 0xC0));
    // Each point is marked with a filled dot of radius 5 * thin, which is 10 dots.
    for (const QPointF& point : points) p.drawEllipse(QPointF(X(point.x()), Y(point.y())), 5 * thin, 5 * thin);
    // The painter is shared with the rest of the page, so antialiasing is switched off again.
    p.setRenderHint(QPainter::Antialiasing, false);
}

// One row for each scroll bar: the caption of the control-table entry whose Names match the bar's
// control, empty when none matches, and the position written with the locale's decimal point.
QList<QStringList> Parameters(const model::TSimulation& s)
{
    const QLocale locale = UngroupedLocale();
    QList<QStringList> rows;
    for (size_t i = 0; i < model::ScrollBarCount; ++i) {
        const auto bar = static_cast<model::TScrollBarId>(i);
        QString caption;
        for (const model::TControlDesign& c : model::ControlTable())
            if (c.Names == model::ControlOf(bar)) caption = QCoreApplication::translate("TMovePlate", c.Caption);
        rows << QStringList{caption, QString::fromStdString(model::FormatPosition(bar, s.Position(bar),
                                                                                  locale.decimalPoint().toStdString()))};
    }
    return rows;
}

// Eight rows, whose indexes 0 to 7 pick the figure that FigureShown formats from one FieldFigures
// result.
QList<QStringList> Figures(const model::TSimulation& s)
{
    const model::TFieldFigures f = model::FieldFigures(s);
    const std::string point = UngroupedLocale().decimalPoint().toStdString();
    const auto shown = [&](size_t figure) { return QString::fromStdString(model::FigureShown(f, figure, point)); };
    return {
        {QCoreApplication::translate("TWorksheet", "Märkte"), shown(0)},
        {QCoreApplication::translate("TWorksheet", "Mögliche Nutzungsstandorte (Zellen)"), shown(1)},
        {QCoreApplication::translate("TWorksheet", "Nächster Standort zum Markt (Pixel)"), shown(2)},
        {QCoreApplication::translate("TWorksheet", "Fernster Standort vom Markt (Pixel)"), shown(3)},
        {QCoreApplication::translate("TWorksheet", "Bezahlbare Zellen (Bid-Preis ≥ Bodenpreis)"), shown(4)},
        {QCoreApplication::translate("TWorksheet", "Anteil bezahlbarer Zellen"), shown(5)},
        {QCoreApplication::translate("TWorksheet", "Höchster Bodenpreis"), shown(6)},
        {QCoreApplication::translate("TWorksheet", "Mittlerer Bid-Preis"), shown(7)},
    };
}

} // namespace

// The chart's default columns are found by their names in the measurement columns.
size_t TWorksheetInfo::WorksheetChartX() { return model::MeasurementColumnNamed("vtrans"); }
size_t TWorksheetInfo::WorksheetChartY() { return model::MeasurementColumnNamed("ring_radius_outer"); }

// The header and every row follow `columns` in the given order, so each row has exactly one cell
// for each caption.
TWorksheetTable WorksheetTable(const model::TMeasurements& rows, const std::vector<size_t>& columns)
{
    TWorksheetTable table;
    const auto& all = model::MeasurementColumns();
    for (const size_t c : columns) table.Header << QCoreApplication::translate("TMeasurements", all[c].Caption);
    const std::string separator = UngroupedLocale().decimalPoint().toStdString();
    for (const model::TMeasurement& row : rows) {
        QStringList cells;
        for (const size_t c : columns) cells << QString::fromStdString(model::MeasurementShown(row, c, separator));
        table.Rows << cells;
    }
    return table;
}

QImage WorksheetField(const model::TSimulation& simulation, bool saveInk)
{
    QImage field = DrawingAreaImage(simulation).convertToFormat(QImage::Format_RGB32);
    if (!saveInk) return field;
    const QRgb black = qRgb(0, 0, 0), white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = 0; y < field.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(field.scanLine(y));
        for (int x = 0; x < field.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (black & 0xFFFFFF)) line[x] = white;
    }
    return field;
}

bool PaintWorksheet(QPagedPaintDevice& device, const model::TSimulation& s, const TWorksheetInfo& info)
{
    // Page size and margins are set before the QPainter starts on the device.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QPainter p(&device);
    // The printable rectangle in the device's dots; content has the same size at (0, 0), since the
    // painter's origin lies inside the margins.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRect content(0, 0, page.width(), page.height());
    const int gap = int(4 * Mm);
    int y = 0;
    y += Text(p, content, Font(14, true), QCoreApplication::translate("TWorksheet", "Arbeitsblatt: Städtisches Flächennutzungsmodell"));
    const QString setup = info.SetupName.isEmpty() ? QStringLiteral("—") : info.SetupName;
    y += Text(p, content.adjusted(0, y, 0, 0), Font(9),
              QCoreApplication::translate("TWorksheet", "Datum: %1      Setup: %2").arg(QLocale().toString(info.Date, QLocale::ShortFormat), setup));
    y += gap / 2;

    // The field as shown, pixel for pixel: enlarged by whole pixels, never smoothed.
    const QImage field = WorksheetField(s, info.SaveInk);
    const QImage large = field.scaled(field.size() * FieldEnlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The height keeps the field's aspect ratio: a 400×300 field across 4535 dots gets 4535 * 300
    // / 400 = 3401 dots.
    const QRect fieldPlace(0, y, content.width(), content.width() * field.height() / field.width());
    // Without smoothing, the enlarged pixels stay sharp squares.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::LosslessImageRendering, true); // no JPEG
    p.drawImage(fieldPlace, large);
    p.setPen(QPen(Qt::black, Resolution / 300.0));
    p.drawRect(fieldPlace);
    y = fieldPlace.bottom() + gap;

    // The legend on the left; the parameters and the figures on the right.
    const int half = (content.width() - gap) / 2;
    const TLegendLook look{Font(8), Qt::black};
    const model::TLegend legend = model::Legend(s);
    // The legend's height is measured first, so that the section ends below the taller of the two
    // columns.
    const int legendHeight = LegendHeight(legend, look, &device, half);
    Text(p, QRect(0, y, half, gap), Font(9, true), QCoreApplication::translate("TWorksheet", "Legende"));
    // The gap under the "Legende" heading is one and a quarter lines of its font.
    const int titleHeight = QFontMetrics(Font(9, true), &device).height() * 5 / 4;
    PaintLegend(p, QRect(0, y + titleHeight, half, legendHeight), legend, look);
    const QRect right(half + gap, y, half, content.height() - y);
    int tableY = right.top();
    tableY += PaintTable(p, QRect(right.left(), tableY, right.width(), content.height()), {QCoreApplication::translate("TWorksheet", "Schieberegler"), QCoreApplication::translate("TWorksheet", "Wert")},
                         Parameters(s), {70, 30});
    tableY += gap / 2;
    tableY += PaintTable(p, QRect(right.left(), tableY, right.width(), content.height()), {QCoreApplication::translate("TWorksheet", "Kennzahl"), QCoreApplication::translate("TWorksheet", "Wert")},
                         Figures(s), {70, 30});
    // The next section begins below whichever column reaches further down, plus a gap.
    y = std::max(y + titleHeight + legendHeight, tableY) + gap;

    // The teacher's task, then the box for the prediction down to the page's foot.
    if (!info.Task.trimmed().isEmpty()) {
        y += Text(p, content.adjusted(0, y, 0, 0), Font(9, true), QCoreApplication::translate("TWorksheet", "Aufgabe"));
        y += Text(p, content.adjusted(0, y, 0, 0), Font(9), info.Task.trimmed()) + gap / 2;
    }
    y += Text(p, content.adjusted(0, y, 0, 0), Font(9, true), QCoreApplication::translate("TWorksheet", "Meine Vermutung"));
    const int boxBottom = std::max(content.bottom(), y + int(20 * Mm));
    p.setPen(QPen(Qt::black, Resolution / 300.0));
    p.setBrush(Qt::NoBrush);
    // The prediction box is drawn from y down to the foot of the content.
    p.drawRect(QRect(0, y, content.width(), std::min(boxBottom, content.bottom()) - y));

    // The graphs, then the Messreihe's chart and its rows, page after page.
    if (!device.newPage()) return false;
    y = 0;
    const int graphHeight = int(52 * Mm);
    PaintGraphs(p, QRect(0, y, content.width(), graphHeight), s);
    y += graphHeight + 2 * gap; // and a line of note under them
    if (!info.Rows.empty()) {
        y += Text(p, content.adjusted(0, y, 0, 0), Font(9, true), QCoreApplication::translate("TWorksheet", "Messreihe"));
        const int chartHeight = int(75 * Mm);
        PaintRowsChart(p, QRect(content.width() / 8, y, content.width() * 3 / 4, chartHeight), info.Rows, info.ChartX, info.ChartY);
        y += chartHeight + gap;
        // When no columns were chosen, the columns from ChangedColumns for these rows are shown.
        const std::vector<size_t> columns = info.Columns.empty() ? model::ChangedColumns(info.Rows) : info.Columns;
        const TWorksheetTable table = WorksheetTable(info.Rows, columns);
        const TRowsTable rows(table, &device, content.width());
        qsizetype next = 0;
        // Each pass paints as many rows as fit. Setting y past the bottom then makes the next pass
        // open a new page. The first pass uses the space under the chart when a header and one row
        // fit there.
        while (next < table.Rows.size()) {
            if (y + rows.HeaderHeight() + rows.LineHeight() > content.bottom()) {
                if (!device.newPage()) return false;
                y = 0;
            }
            next = rows.Paint(p, QRect(0, y, content.width(), content.bottom() - y), next).first;
            y = content.bottom() + 1; // what is left on a new page
        }
    }
    // The worksheet counts as written only when the painter ends successfully.
    return p.end();
}

// The PDF is painted straight into the QIODevice that WriteFileSafely provides; false from
// PaintWorksheet makes the whole write fail.
QString WriteWorksheet(const TFileName& name, const model::TSimulation& simulation, const TWorksheetInfo& info)
{
    return WriteFileSafely(name, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(Resolution);
        pdf.setTitle(QCoreApplication::translate("TWorksheet", "Arbeitsblatt: Städtisches Flächennutzungsmodell"));
        pdf.setCreator(QStringLiteral("flaechennutzung"));
        return PaintWorksheet(pdf, simulation, info);
    });
}

#include "worksheet.h"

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

namespace {

constexpr int Resolution = 600; // dots per inch of the page's coordinates
constexpr double Mm = Resolution / 25.4;
// The field is enlarged by whole pixels before it goes on the page, so that a
// viewer that smooths an image's pixels blurs only a quarter of each.
constexpr int FieldEnlargement = 4;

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
    p.drawText(box, flags, text, &used);
    return used.height();
}

// Axis steps of 1, 2 or 5 times a power of ten, about `count` of them over the range.
double NiceStep(double range, int count)
{
    const double raw = std::max(range, 1.0) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double f : {1.0, 2.0, 5.0})
        if (f * power >= raw) return f * power;
    return 10 * power;
}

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
    const int titleHeight = Text(p, box, Font(7.5, true), title, Qt::AlignLeft | Qt::AlignTop);
    const double yStep = NiceStep(high - low, 5);
    low = std::floor(low / yStep) * yStep;
    high = std::max(std::ceil(high / yStep) * yStep, low + yStep);
    const double xStep = NiceStep(right, 6);
    right = std::max(std::ceil(right / xStep) * xStep, xStep);
    const QLocale locale = UngroupedLocale();
    const int labelWidth = std::max(m.horizontalAdvance(locale.toString(low)), m.horizontalAdvance(locale.toString(high)));
    const QRect plot(box.left() + labelWidth + m.height() / 2, box.top() + titleHeight + m.height() / 2,
                     box.width() - labelWidth - m.height(), box.height() - titleHeight - 3 * m.height());
    const auto X = [&](double t) { return plot.left() + t / right * plot.width(); };
    const auto Y = [&](double v) { return plot.bottom() - (v - low) / (high - low) * plot.height(); };
    p.setFont(small);
    const double thin = Resolution / 300.0;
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
    p.drawLine(QPointF(plot.left(), Y(std::clamp(0.0, low, high))), QPointF(plot.right(), Y(std::clamp(0.0, low, high))));
    p.save();
    p.setClipRect(plot);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const TCurve& c : curves) {
        if (c.Points.empty()) continue;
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
    if (!s.Markets().Empty()) samples = model::CurveSamples(s.Grid(), s.Markets()[0]);
    TCurve revenue{Colour(model::clBlue), {}}, cost{Colour(model::clRed), {}}, bid{Colour(model::clGreen), {}},
        land{Colour(model::clOlive), {}, 2};
    // Without a market the axes span what the graphs show: 21 cells, 6 pixels apart.
    double right = samples.empty() ? 6 * (model::GraphSamples - 1) : 0;
    for (const model::TCurveSample& sample : samples) {
        const model::TCell& c = s.Grid().Cells(sample.Row, sample.Col);
        const double t = c.Distance();
        right = std::max(right, t);
        revenue.Points.emplace_back(t, c.Umsatz);
        cost.Points.emplace_back(t, sample.ProdKost);
        bid.Points.emplace_back(t, sample.BidPr);
        land.Points.emplace_back(t, sample.BodenPreis);
    }
    const auto range = [](std::initializer_list<const TCurve*> curves, double cap) {
        double low = 0, high = 10;
        for (const TCurve* c : curves)
            for (const QPointF& point : c->Points) {
                low = std::min(low, point.y());
                high = std::max(high, std::min(point.y(), cap));
            }
        return std::pair{low, high};
    };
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
    const auto [priceLow, priceHigh] = range({&bid, &land}, 3 * std::max(bidHigh, 1.0));
    PaintGraph(p, boxes[2], QCoreApplication::translate("TWorksheet", "Bid-Preis (grün), Bodenpreis (oliv)"), {bid, land},
               std::min(bidLow, priceLow), priceHigh, right);
    const double landTop = land.Points.empty() ? 0 : land.Points.front().y();
    if (landTop > priceHigh)
        Text(p, QRect(box.left(), box.bottom(), box.width(), box.height()), Font(7),
             QCoreApplication::translate("TWorksheet", "Im dritten Graphen ist der Bodenpreis oben abgeschnitten; am Markt beträgt er %1.")
                 .arg(UngroupedLocale().toString(landTop)));
    if (samples.empty())
        Text(p, box.adjusted(0, box.height() / 3, 0, 0), Font(9), QCoreApplication::translate("TWorksheet", "Ohne Markt zeigen die Graphen keine Kurven."),
             Qt::AlignHCenter | Qt::AlignTop);
}

// A table of rows with a header, in columns of even width; the height it took.
int PaintTable(QPainter& p, const QRect& box, const QStringList& header, const QList<QStringList>& rows,
               const std::vector<int>& widths)
{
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
            p.drawText(QRect(x, y, w - m.height() / 2, line), Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            x += w;
        }
        y += line;
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), Resolution / 300.0));
        p.drawLine(box.left(), y, box.right(), y);
    };
    if (!header.isEmpty()) row(header, bold);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (y + 2 * line > box.bottom() && i + 1 < rows.size()) {
            Text(p, QRect(box.left(), y, box.width(), line), Font(8),
                 QCoreApplication::translate("TWorksheet", "… und %1 weitere Zeilen").arg(rows.size() - i));
            y += line;
            break;
        }
        row(rows[i], font);
    }
    return y - box.top();
}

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

QList<QStringList> Figures(const model::TSimulation& s)
{
    const model::TFieldFigures f = model::FieldFigures(s);
    const QLocale locale = UngroupedLocale();
    return {
        {QCoreApplication::translate("TWorksheet", "Märkte"), locale.toString(f.Markets)},
        {QCoreApplication::translate("TWorksheet", "Mögliche Nutzungsstandorte (Zellen)"), locale.toString(f.UsableSites)},
        {QCoreApplication::translate("TWorksheet", "Mittlere Entfernung der Standorte (Pixel)"), locale.toString(f.RingRadiusMean, 'f', 1)},
        {QCoreApplication::translate("TWorksheet", "Größte Entfernung eines Standorts (Pixel)"), locale.toString(f.RingRadiusMax)},
        {QCoreApplication::translate("TWorksheet", "Bezahlbare Zellen (Bid-Preis ≥ Bodenpreis)"), locale.toString(f.AffordableCells)},
        {QCoreApplication::translate("TWorksheet", "Anteil bezahlbarer Zellen"), locale.toString(100 * f.AffordableShare, 'f', 1) + QStringLiteral(" %")},
        {QCoreApplication::translate("TWorksheet", "Höchster Bodenpreis"), locale.toString(f.MaxLandPrice)},
        {QCoreApplication::translate("TWorksheet", "Mittlerer Bid-Preis"), locale.toString(f.MeanBidPrice, 'f', 1)},
    };
}

} // namespace

TWorksheetRows WorksheetRows(const model::TMeasurements& rows)
{
    TWorksheetRows table;
    const auto& columns = model::MeasurementColumns();
    for (const model::TMeasurementColumn& c : columns) table.Header << QCoreApplication::translate("TMeasurements", c.Caption);
    const std::string separator = QLocale().decimalPoint().toStdString();
    for (const model::TMeasurement& row : rows) {
        QStringList cells;
        for (size_t i = 0; i < columns.size(); ++i)
            cells << QString::fromStdString(model::MeasurementText(row, i, separator));
        table.Rows << cells;
    }
    return table;
}

bool PaintWorksheet(QPagedPaintDevice& device, const model::TSimulation& s, const TWorksheetInfo& info)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QPainter p(&device);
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
    const QImage field = DrawingAreaImage(s);
    const QImage large = field.scaled(field.size() * FieldEnlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect fieldPlace(0, y, content.width(), content.width() * field.height() / field.width());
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
    const int legendHeight = LegendHeight(legend, look, &device, half);
    Text(p, QRect(0, y, half, gap), Font(9, true), QCoreApplication::translate("TWorksheet", "Legende"));
    const int titleHeight = QFontMetrics(Font(9, true), &device).height() * 5 / 4;
    PaintLegend(p, QRect(0, y + titleHeight, half, legendHeight), legend, look);
    const QRect right(half + gap, y, half, content.height() - y);
    int tableY = right.top();
    tableY += PaintTable(p, QRect(right.left(), tableY, right.width(), content.height()), {QCoreApplication::translate("TWorksheet", "Schieberegler"), QCoreApplication::translate("TWorksheet", "Wert")},
                         Parameters(s), {70, 30});
    tableY += gap / 2;
    tableY += PaintTable(p, QRect(right.left(), tableY, right.width(), content.height()), {QCoreApplication::translate("TWorksheet", "Kennzahl"), QCoreApplication::translate("TWorksheet", "Wert")},
                         Figures(s), {70, 30});
    y = std::max(y + titleHeight + legendHeight, tableY) + gap;

    const int graphHeight = int(52 * Mm);
    PaintGraphs(p, QRect(0, y, content.width(), graphHeight), s);
    y += graphHeight + 2 * gap; // and a line of note under them

    if (!info.Recorded.Rows.isEmpty()) {
        y += Text(p, content.adjusted(0, y, 0, 0), Font(9, true), QCoreApplication::translate("TWorksheet", "Aufgezeichnete Messreihe"));
        std::vector<int> widths(size_t(std::max<qsizetype>(info.Recorded.Header.size(), 1)),
                                int(100 / std::max<qsizetype>(info.Recorded.Header.size(), 1)));
        PaintTable(p, QRect(0, y, content.width(), content.height() - y), info.Recorded.Header, info.Recorded.Rows, widths);
    }
    return p.end();
}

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

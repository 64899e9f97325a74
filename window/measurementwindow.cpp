/*
 * Shows the session's recorded measurements as a table and as a chart of one column against
 * another, and records or deletes rows through the session. The constructor builds everything: the
 * two actions on the main window, the table, the delete button and its key, and the two combo
 * boxes. It also builds the chart, whose line and scatter series share one pair of value axes, and
 * ends with RowsChanged. Whenever the rows change, RowsChanged rebuilds the table and then the
 * chart. Changing a combo box redraws only the chart. The rows themselves live in the session, and
 * every read and every deletion goes through it.
 */
#include "measurementwindow.h"

#include "actions.h"
#include "chartaxis.h"
#include "measurements.h"
#include "translation.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using model::TColumnKind;

namespace {

QString Caption(size_t column)
{
    // Looks the caption up under the context "TMeasurements"; `column` must be below
    // MeasurementColumnCount.
    return QCoreApplication::translate("TMeasurements", model::MeasurementColumns()[column].Caption);
}

// Parameters and figures can be plotted; the check boxes cannot.
bool Plottable(size_t column) { return model::MeasurementColumns()[column].Kind != TColumnKind::Box; }

} // namespace

TMeasurementWindow::TMeasurementWindow(model::TSession& session, QWidget* parent,
                                       std::function<void(const QString&)> report)
    : QWidget(parent, Qt::Window), session_(session), report_(std::move(report))
{
    // The actions are created with `parent`, the main window, passed in. Adding `record_` here as
    // well makes its key work while this window has the focus.
    record_ = NewAction(model::TActionId::Record, parent);
    show_ = NewAction(model::TActionId::ShowMeasurements, parent);
    connect(record_, &QAction::triggered, this, &TMeasurementWindow::Record);
    connect(show_, &QAction::triggered, this, &TMeasurementWindow::ShowWindow);
    addAction(record_); // R records here too

    setObjectName(QStringLiteral("Messreihe"));
    setWindowTitle(tr("Messreihe"));
    resize(900, 640);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("MeasurementTable"));
    table_->setColumnCount(static_cast<int>(model::MeasurementColumnCount));
    QStringList headers;
    for (size_t i = 0; i < model::MeasurementColumnCount; ++i) headers << Caption(i);
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setAccessibleName(tr("Messwerte"));
    table_->setAccessibleDescription(tr("Eine Zeile je aufgenommenem Messwert: die Parameter, die Kontrollkästchen und die Kennzahlen."));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The button and its key in the table, from the action's row.
    const model::TActionDesign& deleteRows = model::Action(model::TActionId::DeleteRows);
    delete_ = new QPushButton(ActionText(deleteRows.Id), this);
    delete_->setObjectName(QString::fromLatin1(deleteRows.ObjectName().data(), qsizetype(deleteRows.ObjectName().size())));
    delete_->setToolTip(QString::fromStdString(QtTranslate(deleteRows.Description.Context, deleteRows.Description.Text)));
    delete_->setAccessibleName(delete_->text());
    delete_->setAccessibleDescription(delete_->toolTip());
    connect(delete_, &QPushButton::clicked, this, &TMeasurementWindow::DeleteSelected);
    // Uses the first key of the action's row. The context limits the key to the table and its
    // children, so Delete in other windows is left alone.
    auto* del = new QShortcut(QKeySequence(QString::fromLatin1(deleteRows.Keys[0].data(), qsizetype(deleteRows.Keys[0].size()))), table_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(del, &QShortcut::activated, this, &TMeasurementWindow::DeleteSelected);

    x_ = new QComboBox(this);
    y_ = new QComboBox(this);
    x_->setObjectName(QStringLiteral("ChartX"));
    y_->setObjectName(QStringLiteral("ChartY"));
    x_->setAccessibleName(tr("x-Achse"));
    y_->setAccessibleName(tr("y-Achse"));
    x_->setAccessibleDescription(tr("Die Spalte, die das Diagramm nach rechts aufträgt."));
    y_->setAccessibleDescription(tr("Die Spalte, die das Diagramm nach oben aufträgt."));
    for (size_t i = 0; i < model::MeasurementColumnCount; ++i)
        if (Plottable(i)) {
            // Each item carries its column index as data, since the box columns are skipped. If
            // column 2 were a box, combo index 2 would hold column 3. For this reason FillChart,
            // ChartX and ChartY read currentData, never the combo index.
            x_->addItem(Caption(i), QVariant::fromValue(i));
            y_->addItem(Caption(i), QVariant::fromValue(i));
        }
    // The ring against the transport cost: what the lesson is about.
    x_->setCurrentIndex(x_->findData(QVariant::fromValue(model::MeasurementColumnNamed("vtrans"))));
    y_->setCurrentIndex(y_->findData(QVariant::fromValue(model::MeasurementColumnNamed("ring_radius_outer"))));
    // Connected only after the defaults are set, so choosing them does not run FillChart before
    // `points_` and the axes exist.
    connect(x_, &QComboBox::currentIndexChanged, this, &TMeasurementWindow::FillChart);
    connect(y_, &QComboBox::currentIndexChanged, this, &TMeasurementWindow::FillChart);

    chart_ = new QChart;
    chart_->legend()->hide();
    points_ = new QScatterSeries;
    points_->setMarkerSize(9);
    line_ = new QLineSeries;
    chart_->addSeries(line_);
    chart_->addSeries(points_);
    xAxis_ = new QValueAxis;
    yAxis_ = new QValueAxis;
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    // Both series use the same two axes, so the line and its points share one scale.
    for (QXYSeries* s : {static_cast<QXYSeries*>(line_), static_cast<QXYSeries*>(points_)}) {
        s->attachAxis(xAxis_);
        s->attachAxis(yAxis_);
    }
    // The view takes ownership of `chart_`, and with it the series and axes added to the chart.
    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("Chart"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(300);
    view_->setAccessibleName(tr("Diagramm"));
    view_->setAccessibleDescription(tr("Die gewählte Spalte über der anderen, ein Punkt je Messwert."));

    auto* axes = new QHBoxLayout;
    auto* xLabel = new QLabel(tr("x:"), this);
    auto* yLabel = new QLabel(tr("y:"), this);
    xLabel->setBuddy(x_);
    yLabel->setBuddy(y_);
    axes->addWidget(xLabel);
    axes->addWidget(x_, 1);
    axes->addWidget(yLabel);
    axes->addWidget(y_, 1);
    axes->addStretch();
    axes->addWidget(delete_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 2);
    layout->addLayout(axes);
    layout->addWidget(view_, 3);
    // Shows at once whatever rows the session already holds, and disables the button when there
    // are none.
    RowsChanged();
}

void TMeasurementWindow::Record()
{
    if (session_.RecordMeasurement() == model::TRecorded::Full)
        return report_(QString::fromStdString(model::MeasurementsFullText(QtTranslate)));
    RowsChanged();
    table_->scrollToBottom();
    // The first row shows the window beside the main one, which keeps the keys
    // for the next rows.
    if (session_.Measurements().size() == 1 && !isVisible()) {
        // The attribute holds for this one show and is then cleared, so ShowWindow later activates
        // the window as usual.
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        parentWidget()->activateWindow(); // where the platform activates it all the same
    }
}

void TMeasurementWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void TMeasurementWindow::RowsChanged()
{
    FillTable();
    FillChart();
}

void TMeasurementWindow::FillTable()
{
    const model::TMeasurements& rows = session_.Measurements();
    // The locale's decimal point is passed to the formatting, so a German locale shows 2,5 rather
    // than 2.5.
    const std::string point = QLocale().decimalPoint().toStdString();
    // Every cell is rebuilt on each call; setItem deletes the item it replaces, and setRowCount
    // drops rows beyond the new count.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < model::MeasurementColumnCount; ++c) {
            QString text;
            if (model::MeasurementColumns()[c].Kind == TColumnKind::Box)
                text = rows[r].Controls.Ticked[model::MeasurementColumns()[c].Index] ? tr("ja") : tr("nein");
            else
                text = QString::fromStdString(model::MeasurementShown(rows[r], c, point));
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    delete_->setEnabled(!rows.empty());
}

// The points in the order of x, joined by a line; a row without either value
// has no point. The axes are the engine's.
void TMeasurementWindow::FillChart()
{
    const size_t xc = x_->currentData().value<size_t>(), yc = y_->currentData().value<size_t>();
    QList<QPointF> points;
    // `xs` and `ys` keep every row's value, missing ones included, for ChartAxis, while `points`
    // holds only the rows that have both values.
    std::vector<std::optional<double>> xs, ys;
    for (const model::TMeasurement& row : session_.Measurements()) {
        const std::optional<double> x = model::MeasurementValue(row, xc), y = model::MeasurementValue(row, yc);
        xs.push_back(x);
        ys.push_back(y);
        if (x && y) points << QPointF(*x, *y);
    }
    // Sorting by x makes the line run left to right rather than in the order of recording. Being
    // stable, the sort keeps points with equal x in recorded order.
    std::stable_sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    points_->replace(points);
    line_->replace(points);
    const auto range = [](const model::TChartAxis& a, QValueAxis* axis) {
        axis->setRange(a.Low, a.High);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(a.Low);
        axis->setTickInterval(a.Step);
        // The decimals follow the tick step. For Step 0.1, log10 gives -1, floor gives -1 and the
        // format is "%.1f"; the 1e-9 keeps a log10 just under -1 from flooring to -2. For Step 50,
        // floor(1.7) is 1, and max clamps the result to 0 decimals.
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(a.Step) + 1e-9)));
        axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    };
    range(model::ChartAxis(xs, model::MeasurementFloor(xc)), xAxis_);
    range(model::ChartAxis(ys, model::MeasurementFloor(yc)), yAxis_);
    xAxis_->setTitleText(x_->currentText());
    yAxis_->setTitleText(y_->currentText());
    chart_->setTitle(tr("%1 über %2").arg(y_->currentText(), x_->currentText()));
}

// Reads the column index stored as item data, the same way FillChart does.
size_t TMeasurementWindow::ChartX() const { return x_->currentData().value<size_t>(); }
size_t TMeasurementWindow::ChartY() const { return y_->currentData().value<size_t>(); }

void TMeasurementWindow::DeleteSelected()
{
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows << index.row();
    // Deleting from the highest row down keeps the remaining indices valid. With rows 1 and 3
    // selected, row 3 is deleted first and row 1 is still row 1.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows) session_.DeleteMeasurements(static_cast<size_t>(row), 1);
    // With no selection, nothing is deleted and nothing is redrawn.
    if (!rows.isEmpty()) RowsChanged();
}

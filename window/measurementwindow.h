// The "Messreihe" window: the session's rows of measurements in a table, rows
// deleted by the Delete key or a button, and one column plotted against
// another (two combo boxes) as a chart. The rows live in the session; the
// window shows them and asks the session to delete them.
#pragma once

#include "session.h"

#include <QWidget>

#include <functional>

class QAction;
class QChart;
class QChartView;
class QComboBox;
class QPushButton;
class QScatterSeries;
class QLineSeries;
class QTableWidget;
class QValueAxis;

class TMeasurementWindow : public QWidget {
    Q_OBJECT
public:
    // The columns the chart draws across and up.
    size_t ChartX() const;
    size_t ChartY() const;
    // `report` shows a message over the main window (`parent`), which holds the
    // actions "Messwert aufnehmen" (R) and "Messreihe…" (Ctrl+M).
    TMeasurementWindow(model::TSession& session, QWidget* parent, std::function<void(const QString&)> report);

    QAction* RecordAction() const { return record_; }
    QAction* ShowAction() const { return show_; }
    // "Messwert aufnehmen": a row of the last frame; the window opens with the
    // first, without taking the keys from the main window.
    void Record();
    // "Messreihe…": the window, in front, with the keys.
    void ShowWindow();

    // The session's rows have changed: the table and the chart show them anew.
    void RowsChanged();
    // Deletes the selected rows.
    void DeleteSelected();

private:
    void FillTable();
    void FillChart();

    model::TSession& session_;
    std::function<void(const QString&)> report_;
    QAction* record_ = nullptr;
    QAction* show_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* delete_ = nullptr;
    QComboBox* x_ = nullptr;
    QComboBox* y_ = nullptr;
    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QScatterSeries* points_ = nullptr;
    QLineSeries* line_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
};

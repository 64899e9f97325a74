// A worksheet to hand out, A4 PDF in the program's language. The first page:
// the date and the setup's name, the field (on white to save ink, or with the
// designed black), its legend, the seven parameters as their labels show them,
// the figures of the field, the teacher's task and a box for the prediction.
// Then the three graphs with numbered axes and, when rows were recorded, the
// Messreihe's chart and every row in its chosen columns, continued on as many
// pages as they need.
#pragma once

#include "filename.h"
#include "measurements.h"
#include "simulation.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

struct TWorksheetInfo {
    QString SetupName; // the file of the setup opened or saved last; empty: none
    QDate Date = QDate::currentDate();
    QString Task;                       // the teacher's task, as typed; empty: none
    bool SaveInk = true;                // "Tinte sparen": the field's black cells printed white
    model::TMeasurements Rows;          // the Messreihe
    std::vector<size_t> Columns;        // its columns on the sheet; empty: model::ChangedColumns(Rows)
    size_t ChartX = WorksheetChartX();  // the columns its chart draws
    size_t ChartY = WorksheetChartY();

    // The Messreihe's chart as it starts: the outer radius over vtrans.
    static size_t WorksheetChartX();
    static size_t WorksheetChartY();
};

// The recorded rows' table as the sheet shows it: the columns' captions whole,
// the values rounded as the Messreihe shows them, in the program's language.
struct TWorksheetTable {
    QStringList Header;
    QList<QStringList> Rows;
};
TWorksheetTable WorksheetTable(const model::TMeasurements& rows, const std::vector<size_t>& columns);

// The field as the sheet prints it: with SaveInk the black of the cells and
// the window white, every other colour as shown.
QImage WorksheetField(const model::TSimulation& simulation, bool saveInk);

// Paints the pages on a PDF writer (or any paged device); whether it could.
bool PaintWorksheet(QPagedPaintDevice& device, const model::TSimulation& simulation, const TWorksheetInfo& info);

// Writes it as WriteFileSafely writes ("-": standard output): an empty string
// when it was written, else what went wrong. Needs a QGuiApplication.
QString WriteWorksheet(const TFileName& name, const model::TSimulation& simulation, const TWorksheetInfo& info);

// A worksheet for the class: one page of PDF with the field as shown, its
// legend, the three graphs with numbered axes, the seven parameters as their
// labels show them, the figures of the field, the recorded rows if there are
// any, the date and the setup's name. In the program's language.
#pragma once

#include "filename.h"
#include "measurements.h"
#include "simulation.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Rows recorded in the session (a table with its header); none: no table.
struct TWorksheetRows {
    QStringList Header;
    QList<QStringList> Rows;
};

// The recorded rows as the worksheet's table shows them: the columns' captions
// and the values in the engine's text of a measurement (model::MeasurementText).
TWorksheetRows WorksheetRows(const model::TMeasurements& rows);

struct TWorksheetInfo {
    QString SetupName; // the file of the setup opened or saved last; empty: none
    QDate Date = QDate::currentDate();
    TWorksheetRows Recorded;
};

// Paints the page on a PDF writer (or any paged device); whether it could.
bool PaintWorksheet(QPagedPaintDevice& device, const model::TSimulation& simulation, const TWorksheetInfo& info);

// Writes it as WriteFileSafely writes ("-": standard output): an empty string
// when it was written, else what went wrong. Needs a QGuiApplication.
QString WriteWorksheet(const TFileName& name, const model::TSimulation& simulation, const TWorksheetInfo& info);

/*
 * Runs the simulation without a window: it opens the setup if one is given, replays the actions,
 * runs the frames and writes the PNG, CSV and setup files that were asked for. A setup that cannot
 * be opened ends the run at once with 1. A failed write is reported to the error stream and sets
 * the exit code to 1, but the files after it are still tried.
 */
#include "headless.h"

#include "export.h"
#include "safefile.h"
#include "setupfile.h"
#include "simulation.h"
#include "surfaceimage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

namespace {

void Act(model::TSimulation& simulation, const THeadlessAction& action)
{
    switch (action.Kind) {
    case THeadlessAction::TKind::Market:
        // A market: the pointer is first moved to (X, Y), then the click follows there.
        simulation.ImagePaintMouseMove(action.X, action.Y);
        simulation.ImagePaintClick();
        break;
    case THeadlessAction::TKind::Set: simulation.SetPosition(action.Bar, action.Value); break;
    case THeadlessAction::TKind::Check: simulation.SetTicked(action.Box, action.Value != 0); break;
    }
}

// Frames, with a line of progress now and then for long runs.
void RunFrames(model::TSimulation& simulation, long long frames, QTextStream& errors)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    for (long long i = 1; i <= frames; ++i) {
        simulation.Frame();
        // Progress at most every 2 seconds and never after the last frame; 10,000 frames at 1 ms
        // each give a line about every 2000 frames.
        if (clock.elapsed() - lastReport >= 2000 && i < frames) {
            lastReport = clock.elapsed();
            errors << QCoreApplication::translate("THeadless", "flaechennutzung: %1 von %2 Bildern gerechnet").arg(i).arg(frames) << Qt::endl;
        }
    }
}

} // namespace

int RunHeadless(const TOptions& options, QTextStream& errors)
{
    model::TSimulation simulation;
    if (!options.Setup.IsEmpty()) {
        try {
            simulation.Open(OpenSetup(options.Setup));
        } catch (const TSetupFileError& error) {
            errors << "flaechennutzung: " << QString::fromUtf8(error.what()) << Qt::endl;
            return 1;
        }
    }
    for (const THeadlessAction& action : options.Actions) Act(simulation, action);
    RunFrames(simulation, options.Frames, errors);

    int status = 0;
    auto report = [&](const QString& failure) {
        // An empty failure means the write succeeded: no message, and the status stays as it is.
        if (failure.isEmpty()) return;
        errors << "flaechennutzung: " << failure << Qt::endl;
        status = 1;
    };
    if (!options.Png.IsEmpty()) {
        const QImage image = DrawingAreaImage(simulation);
        report(WriteFileSafely(options.Png, [&](QIODevice& d) { return image.save(&d, "PNG"); }));
    }
    if (!options.Csv.IsEmpty()) report(WriteFileSafely(options.Csv, QByteArray::fromStdString(model::CellsCsv(simulation))));
    if (!options.SaveSetup.IsEmpty()) {
        try {
            SaveSetup(simulation.Setup(), options.SaveSetup);
        } catch (const TSetupFileError& error) {
            report(QString::fromUtf8(error.what()));
        }
    }
    return status;
}

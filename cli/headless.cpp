/*
 * Runs one session with no window in a fixed order: it opens a setup file or an example, applies
 * the view options, calm motion and the worksheet task, and replays the user's actions through the
 * session's commands. It then either hands the situation to a sweep, or computes the frames and
 * writes each requested file. A problem before the frames ends the run at once with status 1: an
 * unreadable setup, example or task, or an action that could not be done. After the frames each
 * output is tried in turn, and a failed one is reported while the rest are still written.
 */
#include "headless.h"

#include "examples.h"
#include "export.h"
#include "safefile.h"
#include "setupfile.h"
#include "session.h"
#include "surfaceimage.h"
#include "sweep.h"
#include "sweeprun.h"
#include "translation.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QImage>

namespace {

// Frames, with a line of progress now and then for long runs.
void RunFrames(model::TSimulation& simulation, long long frames, QTextStream& errors)
{
    // Progress lines come at most every 2 seconds and never after the last frame (i < frames), so
    // a run shorter than 2 seconds prints none; with 0 frames the loop does nothing.
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    for (long long i = 1; i <= frames; ++i) {
        simulation.Frame();
        if (clock.elapsed() - lastReport >= 2000 && i < frames) {
            lastReport = clock.elapsed();
            errors << QCoreApplication::translate("THeadless", "flaechennutzung: %1 von %2 Bildern gerechnet").arg(i).arg(frames) << Qt::endl;
        }
    }
}

// What the user does, through the session's commands as the window's controls
// call them. Whether it could be done.
bool Act(model::TSession& session, const THeadlessAction& action)
{
    // Only placing a market can fail: the pointer is moved first so that PlaceMarket acts at X,Y,
    // and any result other than Placed counts as failure.
    switch (action.Kind) {
    case THeadlessAction::TKind::Market:
        session.MovePointer(action.X, action.Y);
        return session.PlaceMarket() == model::TPlaced::Placed;
    case THeadlessAction::TKind::Set: session.SetPosition(action.Bar, action.Value); break;
    case THeadlessAction::TKind::Check: session.SetTicked(action.Box, action.Value != 0); break;
    }
    return true;
}

// The message for an action that could not be done.
QString ActionFailure(const THeadlessAction& action)
{
    // Act returns false only for a Market action, so the message always names its X,Y, followed by
    // the model's MarketsFullText.
    return QStringLiteral("--market %1,%2: ").arg(action.X).arg(action.Y) +
           QString::fromStdString(model::MarketsFullText(QtTranslate));
}

// The worksheet's task from a file: UTF-8 text of at most the length a setup
// keeps. Empty, with the message in `failure`, when it cannot be read.
QString TaskText(const TFileName& name, QString& failure)
{
    // The name's bytes become the path for QFileInfo and QFile, while Shown() is the form used in
    // messages.
    const QString path = QFile::decodeName(name.Bytes());
    const QFileInfo info(path);
    const QString shown = name.Shown();
    // Only a regular file: a pipe or a device would wait or never end.
    if (!info.exists())
        failure = QCoreApplication::translate("THeadless", "--worksheet-text: Die Datei „%1“ gibt es nicht.").arg(shown);
    else if (!info.isFile())
        failure = QCoreApplication::translate("THeadless", "--worksheet-text: „%1“ ist keine gewöhnliche Datei.").arg(shown);
    else if (info.size() > qint64(model::MaxWorksheetTask))
        failure = QCoreApplication::translate("THeadless", "--worksheet-text: „%1“ hat %2 Bytes; eine Aufgabe hat höchstens %3.")
                      .arg(shown).arg(info.size()).arg(model::MaxWorksheetTask);
    if (!failure.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = QCoreApplication::translate("THeadless", "--worksheet-text: „%1“ lässt sich nicht lesen: %2.").arg(shown, file.errorString());
        return {};
    }
    // One byte beyond the limit is read, so a file that grew after the size check is still caught
    // by the length test below rather than being cut off.
    const QByteArray bytes = file.read(qint64(model::MaxWorksheetTask) + 1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Invalid UTF-8 and a text longer than MaxWorksheetTask bytes give the same message.
    if (utf8.hasError() || bytes.size() > qsizetype(model::MaxWorksheetTask)) {
        failure = QCoreApplication::translate("THeadless", "--worksheet-text: „%1“ ist kein Text in UTF-8.").arg(shown);
        return {};
    }
    // A leading byte order mark (U+FEFF) is dropped so it does not become part of the task.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

} // namespace

int RunHeadless(const TOptions& options, QTextStream& errors)
{
    model::TSession session;
    model::TSimulation& simulation = session.Simulation();
    if (!options.Setup.IsEmpty()) {
        try {
            session.Open(OpenSituation(options.Setup));
        } catch (const TSetupFileError& error) {
            errors << "flaechennutzung: " << QString::fromUtf8(error.what()) << Qt::endl;
            return 1;
        }
    }
    // The options forbid --example together with --setup, so at most one of the two opens a
    // situation.
    if (options.Example) {
        const auto example = model::ExampleSituation(*options.Example, QtTranslate, simulation.Area());
        if (!example) { // the files are the program's own: only a broken build comes here
            errors << "flaechennutzung: --example: " << QString::fromStdString(model::ProblemText(example.Problem(), QtTranslate, "example")) << Qt::endl;
            return 1;
        }
        session.Open(*example);
    }
    // Only the given view settings change; value_or keeps the current value of the other, so
    // --show alone leaves the site colour as it was.
    if (options.Show || options.SiteColour) {
        model::TViewOptions view = simulation.ViewOptions();
        view.View = options.Show.value_or(view.View);
        view.Sites = options.SiteColour.value_or(view.Sites);
        simulation.SetViewOptions(view);
    }
    if (options.CalmMotion) simulation.SetCalmMotion(true);
    if (!options.WorksheetText.IsEmpty()) {
        QString failure;
        const QString task = TaskText(options.WorksheetText, failure);
        if (!failure.isEmpty()) {
            errors << "flaechennutzung: " << failure << Qt::endl;
            return 1;
        }
        session.SetWorksheetTask(task.toStdString());
    }
    // Actions run in command-line order; the first one that fails stops the run before any frame
    // is computed.
    for (const THeadlessAction& action : options.Actions)
        if (!Act(session, action)) {
            errors << "flaechennutzung: " << ActionFailure(action) << Qt::endl;
            return 1;
        }
    // A sweep starts from the setup as it stands after the actions and writes only its table, so
    // the frames and outputs below are skipped.
    if (!options.Sweep.empty()) return RunSweep(options, session.Situation().Setup, errors);
    RunFrames(simulation, options.Frames, errors);

    int status = 0;
    // Records a failure without stopping, so later outputs are still attempted and the status ends
    // as 1.
    auto report = [&](const QString& failure) {
        if (failure.isEmpty()) return;
        errors << "flaechennutzung: " << failure << Qt::endl;
        status = 1;
    };
    if (!options.Png.IsEmpty()) {
        const QImage image = DrawingAreaImage(simulation);
        report(WriteFileSafely(options.Png, [&](QIODevice& d) { return image.save(&d, "PNG"); }));
    }
    if (!options.Csv.IsEmpty()) report(WriteFileSafely(options.Csv, QByteArray::fromStdString(model::CellsCsv(simulation))));
    if (!options.Table.IsEmpty())
        report(WriteFileSafely(options.Table, QByteArray::fromStdString(model::FiguresTableHeader() +
                                                                         model::FiguresTableRow(simulation.Controls(), model::FieldFigures(simulation)))));
    if (!options.Worksheet.IsEmpty()) {
        TWorksheetInfo info;
        // The worksheet names the setup by the last part of its file name, or the example by its
        // translated title.
        if (!options.Setup.IsEmpty()) info.SetupName = QFileInfo(options.Setup.Shown()).fileName();
        if (options.Example)
            info.SetupName = QCoreApplication::translate("TExamples", model::Examples()[*options.Example].Title);
        info.Rows = session.Measurements();
        info.Task = QString::fromStdString(session.WorksheetTask());
        info.SaveInk = !options.WorksheetBlack;
        report(WriteWorksheet(options.Worksheet, simulation, info));
    }
    if (!options.SaveSetup.IsEmpty()) {
        try {
            SaveSituation(session.Situation(), options.SaveSetup);
        } catch (const TSetupFileError& error) {
            report(QString::fromUtf8(error.what()));
        }
    }
    return status;
}

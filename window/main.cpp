// The program: the window, or with --headless the simulation without one.
#include "application.h"
#include "display.h"
#include "headless.h"
#include "headlessapplication.h"
#include "linkactions.h"
#include "moveplate.h"
#include "options.h"
#include "setupfile.h"
#include "standardstreams.h"
#include "translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// As bytes: a file name reaches open() exactly as it was given, whatever its encoding.
QList<QByteArray> Arguments(int argc, char** argv)
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    KeepStandardStreams();
    const QList<QByteArray> arguments = Arguments(argc, argv);
    const TEarlyOptions early = ScanEarlyOptions(arguments);
    QTextStream errors(stderr);
    int qtArgc = 1; // Qt sees the program's name only: every option is the program's own
    const auto parse = [&](TOptions& options) {
        try {
            options = ParseOptions(arguments);
            return true;
        } catch (const TOptionsError& error) {
            errors << "flaechennutzung: " << QString::fromUtf8(error.what()) << Qt::endl;
            return false;
        }
    };

    const std::optional<TDisplayProblem> missing =
        early.Help || early.Headless ? std::nullopt : MissingDisplay();
    if (early.Help || early.Headless || missing) {
        // The worksheet needs fonts and painting, without any display.
        const std::unique_ptr<QCoreApplication> application = HeadlessApplication(early.Headless && early.Worksheet, qtArgc, argv);
        InstallTranslations(early.Language);
        TOptions options;
        if (!parse(options)) return 2;
        if (options.Help) {
            const QString help = HelpText();
            QTextStream(stdout) << help << (help.endsWith(QLatin1Char('\n')) ? "" : "\n");
            return 0;
        }
        if (options.Headless) return RunHeadless(options, errors);
        // Qt would abort; say what is missing and what there is instead.
        errors << "flaechennutzung: " << MissingDisplayText(*missing) << Qt::endl;
        return 1;
    }

    PrepareApplication();
    QApplication application(qtArgc, argv);
    InstallTranslations(early.Language);
    TOptions options;
    if (!parse(options)) return 2;
    SetUpApplication();
    if (!options.PageUrl.isEmpty()) SetPageAddress(options.PageUrl);
    model::TSituation situation;
    if (!options.Setup.IsEmpty()) {
        try {
            situation = OpenSituation(options.Setup);
        } catch (const TSetupFileError& error) {
            errors << "flaechennutzung: " << QString::fromUtf8(error.what()) << Qt::endl;
            return 1;
        }
    }
    TMovePlate movePlate(options.FrameRate.value_or(TMovePlate::DefaultFrameRate), options.Zoom);
    if (!options.Setup.IsEmpty()) {
        movePlate.Open(situation);
        movePlate.SetSetupName(QFileInfo(options.Setup.Shown()).fileName());
    }
    movePlate.show();
    // Keys reach the window from the start, also where no window manager hands it the focus.
    movePlate.activateWindow();
    return QApplication::exec();
}

#include "headlessapplication.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QtMessageHandler earlierHandler = nullptr;

// Without a login session (a batch job, a container) Qt's start-up says that
// it has no runtime directory, which the program does not use: that line
// would read as a problem of the run.
void QuietAboutTheRuntimeDirectory(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    earlierHandler(type, context, message);
}

} // namespace

std::unique_ptr<QCoreApplication> HeadlessApplication(bool paints, int& argc, char** argv)
{
    if (!paints) return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    earlierHandler = qInstallMessageHandler(QuietAboutTheRuntimeDirectory);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(earlierHandler);
    return application;
}

#include "application.h"

#include "designedstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PrepareApplication()
{
    // The settings' place: ~/.config/flaechennutzung/flaechennutzung.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("flaechennutzung"));
    QCoreApplication::setApplicationName(QStringLiteral("flaechennutzung"));
    // The field must reach the screen pixel for pixel.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void SetUpApplication()
{
    QApplication::setStyle(new TDesignedStyle);
    // Tahoma, as the layout is designed, where the system has it.
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(path))) QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

namespace {

// The system's UI language, as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
bool SystemSpeaksEnglish()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("en"));
}

} // namespace

void InstallTranslations(const QString& language)
{
    const bool english = language == QLatin1String("en") || (language.isEmpty() && SystemSpeaksEnglish());
    QCoreApplication* application = QCoreApplication::instance();
    // Qt's own texts (the buttons of message boxes, the file dialogs) in the window's language.
    auto* qt = new QTranslator(application);
    if (qt->load(QLocale(english ? QLocale::English : QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    if (!english) return; // German is the source of the program's own texts
    auto* own = new QTranslator(application);
    if (own->load(QStringLiteral(":/i18n/flaechennutzung_en.qm"))) QCoreApplication::installTranslator(own);
}

std::string QtTranslate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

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

#include "application.h"

#include "designedstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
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

#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The system's UI language, as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
bool SystemSpeaksEnglish()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("en"));
}

bool english = false;

} // namespace

bool ProgramSpeaksEnglish() { return english; }
QString CsvDecimalSeparator() { return english ? QStringLiteral(".") : QStringLiteral(","); }

void InstallTranslations(const QString& language)
{
    english = language == QLatin1String("en") || (language.isEmpty() && SystemSpeaksEnglish());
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

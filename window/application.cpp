#include "application.h"

#include "designedstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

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

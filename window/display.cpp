/*
 * Decides, before Qt starts, whether an X display can be reached by opening a short-lived xcb
 * connection to it, and words the failure for the user. A platform forced to anything but xcb is
 * left to Qt.
 */
#include "display.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

std::optional<TDisplayProblem> MissingDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Another platform (offscreen, wayland, …) is Qt's own to find.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb"))) return std::nullopt;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        // With no platform forced and a Wayland display named, Qt may choose Wayland, so a missing
        // DISPLAY is no problem then.
        if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return std::nullopt;
        return TDisplayProblem{};
    }
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, so its error state decides, and
    // it is disconnected either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (answers) return std::nullopt;
    return TDisplayProblem{QString::fromLocal8Bit(display)};
}

QString MissingDisplayText(const TDisplayProblem& problem)
{
    const QString what = problem.Display.isEmpty()
                             ? QCoreApplication::translate("TDisplay", "Es gibt keine grafische Anzeige (DISPLAY ist nicht gesetzt).")
                             : QCoreApplication::translate("TDisplay", "Die Anzeige „%1“ antwortet nicht.").arg(problem.Display);
    return what + QLatin1Char(' ') +
           QCoreApplication::translate("TDisplay", "Ohne Fenster rechnet das Programm mit --headless; siehe flaechennutzung --help.");
}

// The look tests run the window on a virtual X server of their own, through
// Qt's X11 platform, as the program meets a real display.
#include "application.h"
#include "screen.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::string error;
    const auto screen = e2e::TVirtualScreen::Start(error);
    if (!screen) {
        std::fprintf(stderr, "cannot start a virtual X server: %s\n", error.c_str());
        return 1;
    }
    qputenv("DISPLAY", screen->DisplayName().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    PrepareApplication();
    // Settings (a remembered zoom) of the tests' own, gone at their end.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication application(argc, argv);
    SetUpApplication();
    return RUN_ALL_TESTS();
}

// Window tests run under one application object on the offscreen platform.
#include "application.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FLAECHE_TEST_SCREEN);
    // The settings (the page address for links, a remembered zoom) in a folder
    // of the tests' own, gone at their end.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    PrepareApplication();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication application(argc, argv);
    SetUpApplication();
    return RUN_ALL_TESTS();
}

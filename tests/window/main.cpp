// Window tests run under one application object on the offscreen platform.
#include "application.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FLAECHE_TEST_SCREEN);
    // The settings (the page address for links) in a folder of the tests' own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    PrepareApplication();
    QApplication application(argc, argv);
    SetUpApplication();
    return RUN_ALL_TESTS();
}

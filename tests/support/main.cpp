/*
 * Prepares the process's environment, then runs all suites within one QGuiApplication.
 */
#include "app/Application.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt reads this when the application object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");

    Application::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

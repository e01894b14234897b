// Test entry: a core application (a GUI one on the offscreen platform where
// images are needed), with the per-user configuration folder moved into a
// temporary folder for the run.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
#ifdef CLIENTCORE_TEST_GUI
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setOrganizationDomain("kavpoker.test");
    QCoreApplication::setApplicationName("Kav Poker");
    return RUN_ALL_TESTS();
}

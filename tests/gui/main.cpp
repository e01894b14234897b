// Test entry: a GUI application on the offscreen platform, the per-user configuration
// folder in a temporary folder, local time pinned to UTC+3 and English (US) formats.
#include "scl/base/sclimage.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Quick forms draw with the software scene graph.
    qputenv("QT_QUICK_BACKEND", "software");
    // POSIX offsets count west: "XYZ-3" is three hours east of UTC.
    setenv("TZ", "XYZ-3", 1);
    tzset();
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationDomain("kavpoker.test");
    QCoreApplication::setApplicationName("Kav Poker");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const int rc = RUN_ALL_TESTS();
    Poker::scl::CImage::clearCaches();
    return rc;
}

// Test entry of the table's chat views: a GUI application (offscreen unless run under Xvfb),
// local time pinned to UTC, English (US) formats, and the content folder the build writes
// loaded as the client's skin and the process-wide texts.
#include "config/clocalizedstringbundle.h"
#include "gui/base/skinsstartup.h"
#include "scl/base/sclimage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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
    qputenv("QT_QUICK_BACKEND", "software");
    setenv("TZ", "UTC", 1);
    tzset();
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationDomain("kavpoker.test");
    QCoreApplication::setApplicationName("Kav Poker");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const lum::base::CStringUtf8 content = KAV_CONTENT_DIR "/";
    Poker::CLocalizedStringBundle::instance().load(content + "strings.txt");
    Poker::gui::loadSkins(content, "");
    const int rc = RUN_ALL_TESTS();
    Poker::scl::CImage::clearCaches();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}

// Test entry of the forms: a GUI application (offscreen unless run under Xvfb), the
// per-user configuration in a temporary folder, local time pinned to UTC+3, English (US)
// formats, and the content folder the build writes loaded as the client's skin.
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
    const lum::base::CStringUtf8 content = KAV_CONTENT_DIR "/";
    Poker::CLocalizedStringBundle::instance().load(content + "strings.txt");
    Poker::gui::loadSkins(content, "");
    const int rc = RUN_ALL_TESTS();
    Poker::scl::CImage::clearCaches();
    // Quick items and windows go with deleteLater: gone before the leak check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}

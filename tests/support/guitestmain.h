#pragma once
// The entry of the graphical test programs: a GUI application (offscreen unless run under Xvfb)
// with Quick drawing in software, the per-user configuration in a temporary folder, a pinned
// local time zone, English (US) formats and, when given, the content folder the build writes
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

namespace Poker::testsupport
{

// POSIX offsets count west: "XYZ-3" is three hours east of UTC.
inline int runGuiTests(int argc, char** argv, const char* timeZone = "XYZ-3",
                       const char* contentFolder = nullptr)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    setenv("TZ", timeZone, 1);
    tzset();
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationDomain("kavpoker.test");
    QCoreApplication::setApplicationName("Kav Poker");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (contentFolder != nullptr)
    {
        const lum::base::CStringUtf8 content = lum::base::CStringUtf8(contentFolder) + "/";
        Poker::CLocalizedStringBundle::instance().load(content + "strings.txt");
        Poker::gui::loadSkins(content, "");
    }
    const int rc = RUN_ALL_TESTS();
    Poker::scl::CImage::clearCaches();
    // Quick items and windows go with deleteLater: gone before the leak check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}

} // namespace Poker::testsupport

// The program against the local room with the web engine: its banners' profile exists and the
// application manager has the web-view forms' page UI.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "main/cprogram.h"

#include "clientcore/appmanager/cappmanager.h"
#include "forms/web/cwebpagesui.h"
#include "scl/private/web/sclweb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace roomwebpagestest
{

// The program runs for real through run, but its event loop is replaced by the function below: the
// flags are filled while the program is up and are asserted after run has returned.
TEST(RoomWebPages, TheProgramStartsTheWebEngineAndSetsThePageUi)
{
    // The default applies only when the variable is unset or empty, so a platform chosen by the
    // caller stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    roomtest::registerCatalogueOnce();
    roomtest::Room room;
    appmanagertest::CManagerHome home;
    home.writeMinimalBundle();
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    appmanagertest::CFakeWindows windows;
    bool ready = false;
    bool profile = false;
    bool pagesUi = false;
    Poker::main::CProgramSeams seams = programtest::fakeSeams(windows, home);
    seams.exec = [&]
    {
        QElapsedTimer timer;
        timer.start();
        // Each pass handles events for at most 20 ms and then sleeps 2 ms; the time limit ends the
        // loop when "Ready" does not come.
        while (windows.mainWindow->statusText() != "Ready" && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        // The text is read again because the loop also ends on the time limit.
        ready = windows.mainWindow->statusText() == "Ready";
        profile = Poker::scl::web::bannerProfile() != nullptr;
        Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
        pagesUi = manager && dynamic_cast<Poker::forms::CWebPagesUi*>(manager->webPagesUi()) != nullptr;
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(profile);
    EXPECT_TRUE(pagesUi);
}

} // namespace roomwebpagestest

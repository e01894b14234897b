// The stand-in main window of a start against the local room, shown in a real window: its
// screenshot (main-standin.png) shows "Kav Poker" and the status line at "Ready". The loader
// window checks the room's update server first (its list names nothing new).

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "main/cprogram.h"
#include "main/cstandinmainwindow.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/cappmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QThread>

#include <gtest/gtest.h>

namespace screenmaintest
{

namespace
{

// The program's own windows, keeping the main window at hand for the picture.
class CShotWindows : public Poker::main::CWidgetAppWindows
{
public:
    explicit CShotWindows(bool& loaderMade) : m_loaderMade(loaderMade) {}
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override
    {
        auto loader = Poker::main::CWidgetAppWindows::createLoaderWindow();
        m_loaderMade = loader != nullptr && loader->isWindow();
        return loader;
    }
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager&) override
    {
        auto window = std::make_unique<Poker::main::CStandInMainWindow>();
        m_window = window.get();
        return window;
    }
    Poker::main::CStandInMainWindow* m_window = nullptr;
    // Outlives the windows, which the run ends with.
    bool& m_loaderMade;
};

QString screenshotDir()
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

} // namespace

TEST(MainScreen, TheStandInMainWindowShowsTheNameAndReady)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()});
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_NE(httpsPort, 0) << room.output();
    appmanagertest::CManagerHome home;
    // The program's own content (its skins show the loader), the room's addresses in it.
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    const QByteArray listing = programtest::contentListing(home.bundle());
    programtest::writeUpdateAddress(home.bundle(), httpsPort, listing);
    programtest::writeServerList(QString::fromStdString(docs.path()), httpsPort, listing);
    CShotWindows* windows = nullptr;
    QString status;
    QImage shot;
    QString title;
    Poker::main::CProgramSeams seams;
    seams.loginAtFirstReady = false;
    bool loaderMade = false;
    seams.windows = [&windows, &loaderMade]
    {
        auto made = std::make_unique<CShotWindows>(loaderMade);
        windows = made.get();
        return made;
    };
    seams.prepare = [&home](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        manager.setClosePause(0);
    };
    seams.exec = [&]
    {
        QElapsedTimer timer;
        timer.start();
        QMainWindow* widget = windows->m_window->widget();
        while ((windows->m_window->statusText() != "Ready" || !widget->isVisible()) &&
               timer.elapsed() < roomtest::kLimit.count())
        {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        status = widget->findChild<QLabel*>("statusLine")->text();
        title = widget->windowTitle();
        shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return 0;
    };
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(loaderMade);
    EXPECT_EQ(status, QString("Ready"));
    EXPECT_EQ(title, QString("Kav Poker"));
    ASSERT_FALSE(shot.isNull());
    const QString suffix = qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX");
    EXPECT_TRUE(shot.save(screenshotDir() + "/main-standin" + suffix + ".png"));
}

} // namespace screenmaintest

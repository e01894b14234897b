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
#include <QImage>
#include <QLabel>
#include <QMainWindow>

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
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", home.bundle(), room.lobbyPort(), room.caPem(),
                                        httpsPort, QString::fromStdString(docs.path()));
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
    seams.prepare = programtest::prepareOnHome(home, true);
    seams.exec = [&]
    {
        QMainWindow* widget = windows->m_window->widget();
        programtest::waitUntil([&]
                               { return windows->m_window->statusText() == "Ready" && widget->isVisible(); },
                               roomtest::kLimit);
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
    EXPECT_TRUE(shot.save(programtest::screenshotPath("main-standin")));
}

} // namespace screenmaintest

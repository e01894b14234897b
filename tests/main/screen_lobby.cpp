// The program against the local room with the lobby as its main window, in real windows.
// A first start shows the lobby ("lobby-first-start.png": the game-type tabs, the grids and the
// status bar at "Ready"); the login opens at the first "Ready" (the player closes it); the skinned
// close question answered yes ends the program with 0.
// A player logs in through the login form, chooses Hold'em ("lobby-cash.png", with the player
// area), switches to tournaments and back; the view left is kept for the next start.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/cappmanager.h"
#include "clientcore/cappsettings.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace screenlobbytest
{

namespace
{

const char* const kPlayer = "lobbyplayer";
const char* const kPassword = "Lobby-fl0w-pass";

// The program's own windows, keeping the lobby at hand.
class CLobbyWindows : public Poker::main::CWidgetAppWindows
{
public:
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        auto window = Poker::main::CWidgetAppWindows::createMainWindow(manager);
        m_window = dynamic_cast<Poker::main::CMainLobbyWindow*>(window.get());
        m_manager = &manager;
        return window;
    }
    Poker::main::CMainLobbyWindow* m_window = nullptr;
    Poker::cc::CAppManager* m_manager = nullptr;
};

// A room on loopback and a home whose content names it; the program runs on them.
class CLobbyProgram
{
public:
    explicit CLobbyProgram(const std::vector<roomtest::AccountSpec>& accounts = {})
        : m_room({"--http-root", m_docs.path()}, accounts)
    {
        const int httpsPort = programtest::httpsPortOf(m_room.output());
        EXPECT_NE(httpsPort, 0) << m_room.output();
        programtest::installContentOverRoom(KAV_CONTENT_DIR "/", m_home.bundle(), m_room.lobbyPort(),
                                            m_room.caPem(), httpsPort, QString::fromStdString(m_docs.path()));
    }

    // Runs the program; exec gets the lobby window and gives the run's exit code.
    int run(const std::function<int(CLobbyWindows&)>& exec)
    {
        CLobbyWindows* windows = nullptr;
        Poker::main::CProgramSeams seams;
        seams.windows = [&windows]
        {
            auto made = std::make_unique<CLobbyWindows>();
            windows = made.get();
            return made;
        };
        seams.prepare = programtest::prepareOnHome(m_home, true);
        seams.exec = [&] { return windows && windows->m_window ? exec(*windows) : 3; };
        char name[] = "kavpoker";
        char* argv[] = {name, nullptr};
        return Poker::main::run(1, argv, seams);
    }

private:
    nettest::TempDir m_docs;
    roomtest::Room m_room;
    appmanagertest::CManagerHome m_home;
};

QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return window ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

bool loginOpen()
{
    Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
    return dialog && dialog->isWindow() && widgetOf(dialog)->isVisible();
}

// The login opens in a loop of its own at the first "Ready": the driver closes it as a player would,
// telling seen first.
void closeLoginsWith(QTimer& driver, const std::function<void()>& seen)
{
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout,
                     [seen]
                     {
                         if (!loginOpen())
                             return;
                         seen();
                         Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                     });
    driver.start();
}

// A click on the lobby's button with that control id, as a player makes it.
void click(Poker::forms::CMainLobby& lobby, int ctrlId)
{
    Poker::scl::IButton* button = lobby.button(ctrlId);
    ASSERT_NE(button, nullptr) << ctrlId;
    QWidget* widget = widgetOf(Poker::scl::WIN(button));
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool shown(Poker::forms::CMainLobby& lobby, int ctrlId)
{
    Poker::scl::IButton* button = lobby.button(ctrlId);
    return button && Poker::scl::WIN(button)->isVisible();
}

} // namespace

TEST(LobbyFlow, AFirstStartShowsTheLobbyAndYesToTheCloseQuestionEndsWithZero)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program;
    QString status;
    QImage shot;
    bool mainDialog = false;
    bool gridsShown = false;
    bool tabsShown = false;
    bool loginSeen = false;
    int pushedGameType = 0;
    QStringList questions;
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            QTimer driver;
            closeLoginsWith(driver, [&] { loginSeen = true; });
            programtest::waitUntil(
                [&] {
                    return windows.m_window->statusText() == "Ready" && widget->isVisible() && loginSeen &&
                           !loginOpen();
                },
                roomtest::kLimit);
            status = QString::fromUtf8(windows.m_window->statusText().c_str());
            mainDialog = windows.m_manager->mainDialog() == windows.m_window;
            gridsShown = Poker::scl::WIN(lobby.grid(10989))->isVisible();
            tabsShown =
                shown(lobby, 10932) && shown(lobby, 10853) && shown(lobby, 10844) && shown(lobby, 11998);
            pushedGameType = lobby.gameTypeTabs().getPushedID();
            shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            driver.stop();
            // The player closes the window and answers yes in the skinned question box.
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(&answer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                     modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr);
                                 if (!box || !modal->isVisible() || box->m_yesNo == 0)
                                     return;
                                 auto* yes = qobject_cast<QAbstractButton*>(
                                     widgetOf(Poker::scl::WIN(&box->yesButton())));
                                 if (!yes || !yes->isVisible())
                                     return;
                                 questions << QString::fromUtf8(box->m_text.c_str()).trimmed();
                                 yes->click();
                             });
            answer.start();
            QTimer::singleShot(0, [&] { windows.m_window->closeWindow(); });
            return QApplication::exec();
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(status, QString("Ready"));
    EXPECT_TRUE(mainDialog);
    EXPECT_TRUE(loginSeen);
    EXPECT_TRUE(gridsShown);
    EXPECT_TRUE(tabsShown);
    // A first start opens on the cash games menu's first tab, all games.
    EXPECT_EQ(pushedGameType, 10844);
    EXPECT_EQ(questions, QStringList{"Do you really want to quit Kav Poker?"});
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(programtest::screenshotPath("lobby-first-start")));
}

TEST(LobbyFlow, APlayerLogsInChoosesHoldemVisitsTournamentsAndHoldemIsKeptForTheNextStart)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program({{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool cashShot = false;
    int holdemIndex = -1;
    bool playerArea = false;
    int tournamentsIndex = -1;
    bool tournamentsGrid = false;
    int backIndex = -1;
    int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            // The login form at the first "Ready": the player types the account and logs in.
            bool typed = false;
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                    if (typed || !loginOpen() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                        return;
                    typed = true;
                    Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
                    Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
                    dialog->buttonClicked(dialog->loginButton());
                });
            driver.start();
            loggedIn = programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            driver.stop();
            click(lobby, 10845);
            programtest::waitUntil([&] { return lobby.activeTabIndex() == 1; }, roomtest::kLimit);
            holdemIndex = lobby.activeTabIndex();
            playerArea =
                lobby.playerStatic(40129) && Poker::scl::WIN(lobby.playerStatic(40129))->isVisible() &&
                Poker::scl::WIN(&lobby.cashierButton())->isVisible() && lobby.currencyRows().size() == 2;
            cashShot = widget->grab().save(programtest::screenshotPath("lobby-cash"));
            click(lobby, 10854);
            programtest::waitUntil([&] { return lobby.activeTabIndex() == 32; }, roomtest::kLimit);
            tournamentsIndex = lobby.activeTabIndex();
            tournamentsGrid = Poker::scl::WIN(lobby.grid(10937))->isVisible();
            click(lobby, 10853);
            programtest::waitUntil([&] { return lobby.activeTabIndex() == 1; }, roomtest::kLimit);
            backIndex = lobby.activeTabIndex();
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(holdemIndex, 1);
    EXPECT_TRUE(playerArea);
    EXPECT_TRUE(cashShot);
    EXPECT_EQ(tournamentsIndex, 32);
    EXPECT_TRUE(tournamentsGrid);
    // The cash games menu brings the Hold'em tab back.
    EXPECT_EQ(backIndex, 1);
    // The next start opens on the view left: its tab is what the settings store keeps.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Lobby/GameType", 0), 10845);
}

} // namespace screenlobbytest

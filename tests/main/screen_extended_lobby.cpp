// The extended lobby in the program against the local room: "--lobby=extended" opens it and the
// next start keeps it, an unknown kind opens the main lobby; its login button offers the login, the
// logged-in lobby shows its menu bar, banners and gift corner ("flow-extended-lobby.png"); Cash
// games and Spin & Go show their pages ("flow-extended-cash.png", "flow-extended-spin.png"); the
// options menu ("flow-extended-options-menu.png") and the play-money note
// ("flow-extended-play-money-info.png").

#include "tableflowsupport.h"

#include "main/cextendedlobbywindow.h"
#include "main/cprogram.h"
#include "main/lobbychoice.h"

#include "clientcore/cappsettings.h"
#include "forms/lobbygames/ccashgamesmainpanel.h"
#include "forms/lobbygames/cspinandgomainpanel.h"
#include "forms/mainlobby/cmainlobbyextended.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screenextendedlobbytest
{

namespace
{

using Poker::forms::CMainLobbyExtended;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The program with its own arguments after the name.
int runWith(programtest::CRoomWithContent& setup, const std::vector<std::string>& args,
            const std::function<int(programtest::CTableWindows&)>& body)
{
    programtest::CTableWindows* windows = nullptr;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<programtest::CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(setup.home(), true);
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        return body(*windows);
    };
    std::vector<std::string> texts = {"kavpoker"};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    return Poker::main::run(int(texts.size()), argv.data(), seams);
}

CMainLobbyExtended* extendedOf(programtest::CTableWindows& windows)
{
    auto* window = dynamic_cast<Poker::main::CExtendedLobbyWindow*>(windows.m_window);
    return window ? &window->extendedLobby() : nullptr;
}

bool panelShown(Poker::gui::IPokerPanel* panel)
{
    return panel != nullptr && programtest::shown(Poker::scl::WIN(panel));
}

bool grabScreen(QWidget* window, const char* name)
{
    const QRect frame = window->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(programtest::screenshotPath(name));
}

} // namespace

TEST(ExtendedLobbyFlow, TheSettingOpensTheExtendedLobbyAndItsControlsWork)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    std::string stored;
    bool loginOffered = false;
    bool loggedIn = false;
    bool logoutShown = false;
    bool lobbyShot = false;
    bool cashShown = false;
    bool cashShot = false;
    bool spinShown = false;
    bool spinShot = false;
    bool optionsShot = false;
    bool infoShown = false;
    bool infoShot = false;
    const int status = runWith(
        setup, {"--lobby=extended"},
        [&](programtest::CTableWindows& windows) -> int
        {
            stored = Poker::cc::CAppSettings().getString(Poker::main::kLobbyWindowKey).toStdString();
            CMainLobbyExtended* lobby = extendedOf(windows);
            if (!lobby)
                return 4;
            // This version's notes count as read: no window over the lobby's pictures.
            Poker::cc::CAppSettings().setString(Poker::cc::kReleaseNotesShownKey,
                                                Poker::cc::getClientVersion());
            QWidget* lobbyWidget = programtest::widgetOf(lobby);
            // The lobby offers the login form at its first "Ready", and the player's login button offers
            // it again: each time the form is noted and closed; the test account logs in through the
            // data model.
            QTimer closer;
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout,
                             [&]
                             {
                                 if (!programtest::loginOpen())
                                     return;
                                 loginOffered = true;
                                 Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                             });
            closer.start();
            programtest::waitUntil([&] { return windows.m_window->statusText() == "Ready"; },
                                   roomtest::kLimit);
            programtest::waitUntil([&] { return programtest::shown(Poker::scl::WIN(lobby->button(40101))); },
                                   roomtest::kLimit);
            {
                programtest::waitUntil([&] { return loginOffered && !programtest::loginOpen(); },
                                       std::chrono::seconds(5));
                loginOffered = false;
                QTimer::singleShot(0, [&] { programtest::click(Poker::scl::WIN(lobby->button(40101))); });
                programtest::waitUntil([&] { return loginOffered && !programtest::loginOpen(); },
                                       roomtest::kLimit);
                loggedIn = programtest::loginThroughModel(windows, kPlayer, kPassword);
            }
            if (!loggedIn)
                return 5;
            logoutShown = programtest::waitUntil(
                [&]
                {
                    lobby->EnableControls();
                    return programtest::shown(Poker::scl::WIN(lobby->button(40111))) &&
                           !programtest::shown(Poker::scl::WIN(lobby->button(40101)));
                },
                roomtest::kLimit);
            lobby->activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            lobbyShot = programtest::saveShot(lobby, "flow-extended-lobby");

            // The section tabs: the cash-games page, then the spin-and-go page.
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kCashGamesTabId)));
            cashShown = programtest::waitUntil(
                [&]
                {
                    return panelShown(lobby->cashGamesMainPanel()) &&
                           dynamic_cast<Poker::forms::CCashGamesMainPanel*>(lobby->cashGamesMainPanel());
                },
                roomtest::kLimit);
            cashShot = programtest::saveShot(lobby, "flow-extended-cash");
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kSpinAndGoTabId)));
            spinShown = programtest::waitUntil(
                [&]
                {
                    return panelShown(lobby->spinAndGoMainPanel()) &&
                           dynamic_cast<Poker::forms::CSpinAndGoMainPanel*>(lobby->spinAndGoMainPanel()) &&
                           !panelShown(lobby->cashGamesMainPanel());
                },
                roomtest::kLimit);
            spinShot = programtest::saveShot(lobby, "flow-extended-spin");

            // The options menu open on the bar.
            auto* main = qobject_cast<QMainWindow*>(lobbyWidget);
            QMenuBar* bar = main ? main->menuBar() : nullptr;
            if (bar && bar->actions().size() > 3)
            {
                QAction* title = bar->actions().at(3);
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
                QMenu* menu = title->menu();
                if (programtest::waitUntil([&] { return menu && menu->isVisible(); }, roomtest::kLimit))
                {
                    QTest::qWait(200);
                    optionsShot = grabScreen(lobbyWidget, "flow-extended-options-menu");
                    menu->hide();
                }
            }

            // The play-money note.
            programtest::click(Poker::scl::WIN(lobby->button(10959)));
            infoShown = programtest::waitUntil([&] { return panelShown(lobby->playMoneyInfoPanel()); },
                                               roomtest::kLimit);
            QTest::qWait(300);
            infoShot = programtest::saveShot(lobby, "flow-extended-play-money-info");
            return 0;
        });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(stored, "extended");
    EXPECT_TRUE(loginOffered);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(logoutShown);
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(cashShown);
    EXPECT_TRUE(cashShot);
    EXPECT_TRUE(spinShown);
    EXPECT_TRUE(spinShot);
    EXPECT_TRUE(optionsShot);
    EXPECT_TRUE(infoShown);
    EXPECT_TRUE(infoShot);
}

TEST(ExtendedLobbyFlow, TheNextStartKeepsTheChoiceAndAnUnknownKindOpensTheMainLobby)
{
    programtest::CRoomWithContent setup;
    Poker::cc::CAppSettings().setString(Poker::main::kLobbyWindowKey, "extended");
    bool extendedAgain = false;
    const int first = runWith(setup, {},
                              [&](programtest::CTableWindows& windows) -> int
                              {
                                  extendedAgain = extendedOf(windows) != nullptr;
                                  return 0;
                              });
    bool mainLobby = false;
    std::string stored;
    const int second =
        runWith(setup, {"--lobby=bogus"},
                [&](programtest::CTableWindows& windows) -> int
                {
                    stored = Poker::cc::CAppSettings().getString(Poker::main::kLobbyWindowKey).toStdString();
                    mainLobby = extendedOf(windows) == nullptr && windows.m_window != nullptr;
                    return 0;
                });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(extendedAgain);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(stored, "bogus");
    EXPECT_TRUE(mainLobby);
}

} // namespace screenextendedlobbytest

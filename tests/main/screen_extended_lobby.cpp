// The extended lobby in the program against the local room: "--lobby=extended" opens it and the
// next start keeps it, an unknown kind opens the main lobby; its login button offers the login (the
// player types the account into it), the logged-in lobby shows its menu bar, banners and gift corner
// ("flow-extended-lobby.png"); Cash games and Spin & Go show their pages ("flow-extended-cash.png",
// "flow-extended-spin.png"); the options menu ("flow-extended-options-menu.png") and the play-money
// note ("flow-extended-play-money-info.png"); a double click opens a table, a sit-and-go is
// registered and unregistered through the lobby's buttons, a full table's wait list joined; with fast
// registration chosen in the Options menu, a sit-and-go paid in dollars is entered at once by a player
// whose account keeps euros, changed at the room's rate. The header strip holds its texts whole in
// English and German ("extended-header-texts.png", "extended-header-texts-play-de.png" and the rest).
// German chosen in the login form reloads the lobby behind it with its panels where they stood below
// the menu bar ("extended-language-de.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "main/cextendedlobbywindow.h"
#include "main/cprogram.h"
#include "main/lobbychoice.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/lobbygames/ccashgamesmainpanel.h"
#include "forms/lobbygames/cspinandgomainpanel.h"
#include "forms/login/clogindialog.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cgrid.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace screenextendedlobbytest
{

namespace
{

using Poker::forms::CMainLobbyExtended;
using programtest::sitDown;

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
    programtest::checkWindowsLeft(seams);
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

// The login form the lobby offers at its first "Ready": the player types the account and presses
// its login button; then the lobby shows its logout button.
bool logIn(programtest::CTableWindows& windows, CMainLobbyExtended& lobby)
{
    QTimer typer;
    typer.setInterval(20);
    bool typed = false;
    QObject::connect(&typer, &QTimer::timeout,
                     [&typed]
                     {
                         if (typed || !programtest::loginOpen())
                             return;
                         Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                         if (!Poker::scl::WIN(dialog->loginButton())->isEnabled())
                             return;
                         typed = true;
                         Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
                         Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
                         dialog->buttonClicked(dialog->loginButton());
                     });
    typer.start();
    if (!programtest::waitUntil([&] { return windows.m_manager->dataModel()->isAuthorized(); },
                                roomtest::kLimit))
        return false;
    return typed && programtest::waitUntil(
                        [&]
                        {
                            lobby.EnableControls();
                            return programtest::shown(Poker::scl::WIN(lobby.button(40111)));
                        },
                        roomtest::kLimit);
}

// The grid's row as the player sees it: its middle point in the view, scrolled into sight.
QPoint rowPoint(Poker::scl::CGrid& grid, int row)
{
    QTableView* view = grid.tableView();
    if (!view || !view->model() || row >= view->model()->rowCount())
        return QPoint(-1, -1);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    return view->visualRect(index).center();
}

// A player's click on the grid's row; whether the row could be clicked.
bool clickRow(Poker::scl::CGrid& grid, int row)
{
    const QPoint point = rowPoint(grid, row);
    if (point.x() < 0)
        return false;
    QTest::mouseClick(grid.tableView()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

// Clicks the row and waits until its tournament is the lobby's selection and Register is usable;
// whether it is.
bool selectForRegistration(CMainLobbyExtended& lobby, int row, uint32_t id)
{
    clickRow(*lobby.currentGrid(), row);
    return programtest::waitUntil(
        [&]
        {
            return lobby.selectedId() == static_cast<int>(id) &&
                   programtest::shown(Poker::scl::WIN(lobby.button(10965))) &&
                   Poker::scl::WIN(lobby.button(10965))->isEnabled();
        },
        roomtest::kLimit);
}

// The Cash games tab's text, which follows the language of the lobby's skin.
std::string cashTabText(CMainLobbyExtended& lobby)
{
    Poker::scl::IButton* tab = lobby.button(CMainLobbyExtended::kCashGamesTabId);
    return tab != nullptr ? std::string(Poker::scl::WIN(tab)->text().c_str()) : std::string();
}

// The tournament's row in the extended lobby's filtered list; -1 when it is not listed.
int listedRow(CMainLobbyExtended& lobby, uint32_t tournamentId)
{
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        if (lobby.tournaments().FltAt(i).m_id == tournamentId)
            return static_cast<int>(i);
    return -1;
}

// The player opens the login form's language row, picks the language (its box's tag, "" for
// English) and logs in from the form in that language once the lobby behind it has reloaded its
// texts. shown runs before the row is clicked, switched once the lobby shows the new language.
// Whether the login was sent; otherwise stuck says where the player was left.
bool chooseLanguageAndLogIn(CMainLobbyExtended& lobby, const char* language,
                            const std::function<void()>& shown, const std::function<void()>& switched,
                            std::string& stuck)
{
    // The login form runs its own loop: its language row is clicked from a timer.
    int step = 0;
    bool listSeen = false;
    int goneTicks = 0;
    std::string before;
    // Where the player is: the watchdog names it while the wait lasts, the caller when it ends.
    std::string seen = "no look yet";
    const auto whereLeft = [&]
    {
        Poker::forms::CLoginDialog* dialog =
            programtest::loginOpen() ? Poker::forms::CLoginDialog::openDialog() : nullptr;
        Poker::forms::ILanguageButtonPanel* row = dialog ? dialog->languagePanel() : nullptr;
        Poker::gui::IPokerPanel* list = row != nullptr ? row->selectionPanel() : nullptr;
        const bool loginEnabled = dialog != nullptr && Poker::scl::WIN(dialog->loginButton())->isEnabled();
        return "step " + std::to_string(step) + ", login form " + (dialog ? "open" : "closed") +
               (dialog ? std::string(loginEnabled ? " (Log in enabled)" : " (Log in disabled)") : "") +
               ", language list " +
               (list == nullptr                              ? "none"
                : !programtest::shown(Poker::scl::WIN(list)) ? "not shown"
                : list->isClosing()                          ? "closing"
                                                             : "shown") +
               ", language \"" + Poker::CLocalizedStringBundle::instance().suffix().c_str() +
               "\", cash tab \"" + cashTabText(lobby) + "\" (before \"" + before + "\")";
    };
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(
        &driver, &QTimer::timeout,
        [&]
        {
            Poker::forms::CLoginDialog* dialog =
                programtest::loginOpen() ? Poker::forms::CLoginDialog::openDialog() : nullptr;
            Poker::forms::ILanguageButtonPanel* row = dialog ? dialog->languagePanel() : nullptr;
            // A list still going (sliding out, not yet forgotten) is closed, not opened, by a click
            // on the button: the player opens it again once it is gone.
            if (step == 0 && row != nullptr && row->selectionPanel() == nullptr &&
                programtest::shown(Poker::scl::WIN(row->languageButton())))
            {
                before = cashTabText(lobby);
                if (shown)
                    shown();
                if (programtest::click(Poker::scl::WIN(row->languageButton())))
                    step = 1;
            }
            else if (step == 1 && row != nullptr)
            {
                auto* list = dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(row->selectionPanel());
                // A list sliding out (another window came in front) takes no choice: the player waits
                // for it to go and opens it again.
                const bool listShown =
                    list != nullptr && programtest::shown(Poker::scl::WIN(list->asPanel()));
                if (listShown && !list->asPanel()->isClosing())
                    for (const auto& box : list->languageBoxes())
                        if (Poker::scl::WIN(box.get())->ctrlTag() == language &&
                            programtest::click(Poker::scl::WIN(box.get())))
                            step = 2;
                // A list that was shown and closed before its row was clicked is opened again, and
                // so is one the click never opened (no list, open or going, and the form's queued
                // calls run, on two looks).
                const bool none = row->selectionPanel() == nullptr && !dialog->hasPostedCalls();
                if (step == 1 && ((listSeen && !listShown) || (none && goneTicks >= 1)))
                    step = 0;
                listSeen = step == 1 && listShown;
                goneTicks = step == 1 && none ? goneTicks + 1 : 0;
            }
            else if (step == 2 && cashTabText(lobby) == before)
            {
                // The list closed without taking the row (it was already going when clicked): the
                // language stays as it was once the list's queued choice would have come, on the
                // second look after the list went; then the player opens it again.
                const bool gone = row == nullptr || row->selectionPanel() == nullptr;
                goneTicks = gone && Poker::CLocalizedStringBundle::instance().suffix() != language
                                ? goneTicks + 1
                                : 0;
                if (goneTicks >= 2)
                {
                    step = 0;
                    goneTicks = 0;
                }
            }
            else if (step == 2)
            {
                if (switched)
                    switched();
                step = 3;
            }
            else if (step == 3 && dialog != nullptr && Poker::scl::WIN(dialog->loginButton())->isEnabled())
            {
                // Then the player logs in from the form in the new language.
                Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
                Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
                dialog->buttonClicked(dialog->loginButton());
                step = 4;
            }
            seen = whereLeft();
        });
    driver.start();
    const programtest::CWaitNote note("the language chosen in the login form and Log in pressed", &seen);
    const bool sent = programtest::waitUntil([&] { return step == 4; }, roomtest::kLimit);
    driver.stop();
    if (!sent)
        stuck = whereLeft();
    return sent;
}

// The extended lobby started against the room, this version's notes counted as read and the player
// logged in through the login form it offers; then the body with that lobby. 4: no extended lobby,
// 5: the login failed.
int runLoggedIn(programtest::CRoomWithContent& setup, bool& loggedIn,
                const std::function<int(programtest::CTableWindows&, CMainLobbyExtended*)>& body)
{
    return runWith(setup, {"--lobby=extended"},
                   [&](programtest::CTableWindows& windows) -> int
                   {
                       CMainLobbyExtended* lobby = extendedOf(windows);
                       if (!lobby)
                           return 4;
                       Poker::cc::CAppSettings().setString(Poker::cc::kReleaseNotesShownKey,
                                                           Poker::cc::getClientVersion());
                       loggedIn = logIn(windows, *lobby);
                       if (!loggedIn)
                           return 5;
                       return body(windows, lobby);
                   });
}

// The room's own pages (those it ships) in the room's document folder.
void copyRoomPages(programtest::CRoomWithContent& setup)
{
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

// The settings under the program's own name, as the program keeps them.
void useProgramSettings()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
}

} // namespace

TEST(ExtendedLobbyFlow, TheSettingOpensTheExtendedLobbyAndItsControlsWork)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    // The room's own pages in the banners of the pictures.
    copyRoomPages(setup);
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
            // The lobby offers the login form at its first "Ready": the player closes it; the login
            // button offers it again, and the player types the account into it and logs in.
            bool typeAccount = false;
            QTimer closer;
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout,
                             [&]
                             {
                                 if (!programtest::loginOpen())
                                     return;
                                 Poker::forms::CLoginDialog* dialog =
                                     Poker::forms::CLoginDialog::openDialog();
                                 loginOffered = true;
                                 if (!typeAccount)
                                 {
                                     dialog->closeForm(2);
                                     return;
                                 }
                                 if (!Poker::scl::WIN(dialog->loginButton())->isEnabled())
                                     return;
                                 typeAccount = false;
                                 Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
                                 Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
                                 dialog->buttonClicked(dialog->loginButton());
                             });
            closer.start();
            programtest::waitUntil([&] { return windows.m_window->statusText() == "Ready"; },
                                   roomtest::kLimit);
            programtest::waitUntil([&] { return programtest::shown(Poker::scl::WIN(lobby->button(40101))); },
                                   roomtest::kLimit);
            {
                programtest::waitUntil([&] { return loginOffered && !programtest::loginOpen(); },
                                       roomtest::kLimit);
                loginOffered = false;
                typeAccount = true;
                QTimer::singleShot(0, [&] { programtest::click(Poker::scl::WIN(lobby->button(40101))); });
                loggedIn = programtest::waitUntil(
                    [&] { return windows.m_manager->dataModel()->isAuthorized(); }, roomtest::kLimit);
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
                QMenu* menu = title->menu();
                if (programtest::openBarMenuForPicture(*bar, *title))
                {
                    optionsShot = grabScreen(lobbyWidget, "flow-extended-options-menu");
                    menu->hide();
                }
            }

            // The play-money note.
            programtest::click(Poker::scl::WIN(lobby->button(10959)));
            infoShown = programtest::waitUntil([&] { return panelShown(lobby->playMoneyInfoPanel()); },
                                               roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return lobbyWidget; },
                                           "the extended lobby with the play-money note");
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

// The player's rows: a double click on a Hold'em table opens its window; a sit-and-go row selected,
// Register and the registration dialog's OK register the player at the room, Unregister takes the
// entry back; a full table's row and the wait-list button send the join. The player logs in by typing
// into the login form the lobby offers.
TEST(ExtendedLobbyFlow, TheRowsOpenATableRegisterASitAndGoAndJoinAWaitList)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool listed = false;
    bool opened = false;
    bool sngListed = false;
    bool selected = false;
    bool registerClicked = false;
    bool registered = false;
    bool dialogSeen = false;
    bool okPressed = false;
    bool unregisterShown = false;
    bool unregistered = false;
    bool joinSent = false;
    uint32_t sngId = 0;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();

            // Hold'em: a double click on the first row opens that table's window.
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kHoldemTabId)));
            listed = programtest::waitUntil([&] { return lobby->tables().FltCount() > 0; }, roomtest::kLimit);
            if (!listed)
                return 0;
            Poker::scl::CGrid& tables = *lobby->currentGrid();
            const uint32_t tableId = lobby->tables().FltAt(0).m_tableId;
            const QPoint row = rowPoint(tables, 0);
            // A player's double click: the first press and release, then the second press.
            QTest::mouseClick(tables.tableView()->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            QTest::mouseDClick(tables.tableView()->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            opened = programtest::waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; },
                                            roomtest::kLimit);
            lobby->activate();

            // Sit & Go: a sit-and-go still registering, selected with a click.
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kSitAndGoTabId)));
            int sngRow = -1;
            sngListed = programtest::waitUntil(
                [&]
                {
                    for (size_t i = 0; i < lobby->tournaments().FltCount(); ++i)
                    {
                        const Poker::CTournamentInfo& t = lobby->tournaments().FltAt(i);
                        if (t.m_state == 'G' && t.m_numPlayersRegistered + 1 < t.m_maxPl)
                        {
                            sngRow = static_cast<int>(i);
                            sngId = t.m_id;
                            return true;
                        }
                    }
                    return false;
                },
                roomtest::kLimit);
            if (!sngListed)
                return 0;
            selected = selectForRegistration(*lobby, sngRow, sngId);
            if (!selected)
                return 0;
            {
                programtest::CRegistrationConfirmer confirmer;
                registerClicked = programtest::click(Poker::scl::WIN(lobby->button(10965)));
                registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(sngId); },
                                                    roomtest::kLimit);
                dialogSeen = confirmer.seen();
                okPressed = confirmer.pressed();
            }
            if (!registered)
                return 0;
            lobby->activate();
            unregisterShown = programtest::waitUntil(
                [&]
                {
                    lobby->EnableControls();
                    Poker::scl::IWindow* unregister = Poker::scl::WIN(lobby->button(10966));
                    return programtest::shown(unregister) && unregister->isEnabled();
                },
                roomtest::kLimit);
            programtest::click(Poker::scl::WIN(lobby->button(10966)));
            unregistered = programtest::waitUntil([&] { return !model->isRegisteredInTournament(sngId); },
                                                  roomtest::kLimit);

            // Hold'em again: a full table's row clicked, then its wait-list button; the bots come and
            // go, so the row is taken again while no full table's button takes the click.
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kHoldemTabId)));
            joinSent = programtest::waitUntil(
                [&]
                {
                    if (setup.room().conversation().find("\"JoinWaitList\"") != std::string::npos)
                        return true;
                    Poker::scl::CGrid& grid = *lobby->currentGrid();
                    for (size_t i = 0; i < lobby->tables().FltCount(); ++i)
                    {
                        const Poker::CTableInfo& t = lobby->tables().FltAt(i);
                        if (t.m_plrs < t.m_seats)
                            continue;
                        if (grid.selectedRow() != static_cast<int>(i))
                            clickRow(grid, static_cast<int>(i));
                        lobby->EnableControls();
                        Poker::scl::IWindow* waitList = Poker::scl::WIN(lobby->button(10810));
                        if (programtest::shown(waitList) && waitList->isEnabled())
                            programtest::click(waitList);
                        break;
                    }
                    return false;
                },
                roomtest::kLimit);
            return 0;
        });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(listed) << "Hold'em's tables";
    EXPECT_TRUE(opened) << "the table window after the double click";
    EXPECT_TRUE(sngListed) << "a registering sit-and-go";
    EXPECT_TRUE(selected) << "the sit-and-go row selected, Register enabled";
    EXPECT_TRUE(registerClicked);
    EXPECT_TRUE(dialogSeen) << "the registration dialog";
    EXPECT_TRUE(okPressed) << "its OK button";
    EXPECT_TRUE(registered) << "tournament " << sngId;
    EXPECT_TRUE(unregisterShown) << "Unregister enabled";
    EXPECT_TRUE(unregistered);
    EXPECT_TRUE(joinSent) << "the wait-list button's join at the room";
}

// The Sit & Go Six (dollars: $5.00 + $0.50, or its ticket) waiting for people, no bots; the
// player's account keeps euros and no dollars, so the entry is paid in euros at the room's rate
// (1.08696 dollars a euro: 5.06 euros).
constexpr uint32_t kSitAndGoSix = 202;
constexpr long long kDollarPrice = 550;
constexpr long long kEurosForIt = 506;

std::string roomWithWaitingSitAndGoSix()
{
    std::ifstream in(std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "room.xml");
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string tag = "<tournament id=\"202\"";
    const size_t at = xml.find(tag);
    if (at != std::string::npos)
        xml.insert(at + tag.size(), " bots=\"0\"");
    return xml;
}

// The player's pointer rests on the Hold'em list sorted by players while two players sit down at
// Alderney, which would move it: the rows keep their order and only Alderney's figure changes; a
// double click on Alderney's row (where it stood) opens Alderney's table; once the pointer leaves,
// the new order shows.
TEST(ExtendedLobbyFlow, RowsKeepTheirOrderUnderThePointerAndADoubleClickOpensThatRowsTable)
{
    const char* const room = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="5" bb="10" seats="9" players="2"/>
  <table id="2" name="Inchcolm" game="H" pot="U" money="R" sb="25" bb="50" seats="9" players="3"/>
  <table id="3" name="Brecqhou" game="H" pot="U" money="R" sb="10" bb="20" seats="9" players="5"/>
</room>
)";
    const roomtest::AccountSpec sitters[] = {{"sitter1", "s1tter-pw", "", ""},
                                             {"sitter2", "s2tter-pw", "", ""}};
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}, sitters[0], sitters[1]}, room);
    const uint32_t alderney = 1;
    std::vector<uint32_t> before, whileHeld, afterLeaving;
    std::string figureBefore, figureHeld;
    bool sorted = false, seatedBoth = false, alderneyOpened = false, otherOpened = true, reordered = false;
    std::vector<std::unique_ptr<roomtest::Client>> seated;
    bool loggedIn = false;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
        {
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kHoldemTabId)));
            if (!programtest::waitUntil([&] { return lobby->tables().FltCount() == 3; }, roomtest::kLimit))
                return 6;
            Poker::scl::CGrid& grid = *lobby->currentGrid();
            QTableView* view = grid.tableView();
            const int players = grid.findColumn("players");
            if (view == nullptr || players < 0)
                return 7;
            const auto ids = [&]
            {
                std::vector<uint32_t> out;
                for (size_t i = 0; i < lobby->tables().FltCount(); ++i)
                    out.push_back(lobby->tables().FltAt(i).m_tableId);
                return out;
            };
            const auto cell = [&](int row)
            {
                return row >= 0 && row < view->model()->rowCount()
                           ? view->model()->data(view->model()->index(row, players)).toString().toStdString()
                           : std::string();
            };
            // The list sorted by players, most first (the order the room's moves change), the
            // pointer away from it.
            QTest::mouseMove(programtest::widgetOf(lobby), QPoint(2, 2));
            grid.setSortColumn("players", false);
            grid.applySortIndicator();
            sorted = programtest::waitUntil(
                [&]
                {
                    const std::vector<uint32_t> now = ids();
                    return now == std::vector<uint32_t>{1, 2, 3} || now == std::vector<uint32_t>{3, 2, 1};
                },
                roomtest::kLimit);
            before = ids();
            const int alderneyRow = before.front() == alderney ? 0 : 2;
            figureBefore = cell(alderneyRow);
            // The pointer rests on the list's rows, as a player's before a click.
            QTest::mouseMove(view->viewport(), rowPoint(grid, 1));
            programtest::waitUntil([&] { return QApplication::widgetAt(QCursor::pos()) != nullptr; },
                                   roomtest::kLimit);
            seatedBoth = sitDown(setup.room(), sitters[0], alderney, seated) &&
                         sitDown(setup.room(), sitters[1], alderney, seated);
            programtest::waitUntil(
                [&]
                {
                    const int at = lobby->tables().IndexOfId(alderney);
                    return at >= 0 && lobby->tables().AllAt(size_t(at)).m_plrs >= 4 &&
                           cell(alderneyRow) != figureBefore;
                },
                roomtest::kLimit);
            whileHeld = ids();
            figureHeld = cell(alderneyRow);
            // A double click where Alderney stood: press and release, press and release.
            const QPoint row = rowPoint(grid, alderneyRow);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            alderneyOpened = programtest::waitUntil(
                [&] { return programtest::tableWindow(alderney) != nullptr; }, roomtest::kLimit);
            otherOpened = programtest::tableWindow(2) != nullptr || programtest::tableWindow(3) != nullptr;
            if (auto* table = programtest::tableWindow(alderney))
                table->closeForm(0);
            // The pointer leaves the list: the new order shows, Alderney in the middle.
            lobby->activate();
            QTest::mouseMove(programtest::widgetOf(lobby), QPoint(2, 2));
            reordered = programtest::waitUntil([&] { return ids().size() == 3 && ids()[1] == alderney; },
                                               std::chrono::seconds(15));
            afterLeaving = ids();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sorted) << ::testing::PrintToString(before);
    EXPECT_TRUE(seatedBoth);
    EXPECT_EQ(whileHeld, before) << "the rows moved under the pointer";
    EXPECT_NE(figureHeld, figureBefore) << "Alderney's players figure did not change";
    EXPECT_TRUE(alderneyOpened) << "the double click on Alderney's row did not open Alderney";
    EXPECT_FALSE(otherOpened) << "the double click on Alderney's row opened another table";
    EXPECT_TRUE(reordered) << ::testing::PrintToString(afterLeaving) << " held "
                           << ::testing::PrintToString(whileHeld);
}

TEST(ExtendedLobbyFlow, FastRegistrationPaysAMoneyEntryWithTheCurrencyChange)
{
    std::string room = roomWithWaitingSitAndGoSix();
    ASSERT_NE(room.find("<tournament id=\"202\" bots=\"0\""), std::string::npos);
    // Fast registration enters with a ticket where the player holds one: this account holds none
    // for the Sit&Go Six, so money pays.
    const size_t ticket = room.find("<ticket tournament=\"202\"");
    ASSERT_NE(ticket, std::string::npos);
    room.erase(ticket, room.find("/>", ticket) + 2 - ticket);
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "euro", ""}}, room);
    bool loggedIn = false;
    bool fastChosen = false;
    bool listed = false;
    bool selected = false;
    bool clicked = false;
    bool registered = false;
    bool noDialog = true;
    long long eurosBefore = -1;
    long long eurosAfter = -1;
    long long dollarsBefore = -1;
    std::string seen;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            // Options, Fast tournament registration: the player's click ticks it.
            auto* main = qobject_cast<QMainWindow*>(lobby->qObject());
            QMenuBar* bar = main ? main->menuBar() : nullptr;
            Poker::scl::IMenuItem* item = lobby->menuBar() ? lobby->menuBar()->findItem(40172) : nullptr;
            auto* fast = item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
            if (bar == nullptr || fast == nullptr)
                return 6;
            QAction* title = nullptr;
            for (QAction* t : bar->actions())
                if (t->menu() != nullptr && t->menu()->actions().contains(fast))
                    title = t;
            if (title == nullptr || !programtest::openBarMenu(*bar, *title))
                return 7;
            if (!fast->isChecked())
                QTest::mouseClick(title->menu(), Qt::LeftButton, Qt::NoModifier,
                                  title->menu()->actionGeometry(fast).center());
            fastChosen = programtest::waitUntil(
                [&] { return windows.m_manager->gameOptions()->isFastTournamentRegistration(); },
                roomtest::kLimit);
            // The registration dialog must not come: fast registration sends the entry at once.
            QTimer watch;
            watch.setInterval(20);
            QObject::connect(&watch, &QTimer::timeout,
                             [&]
                             {
                                 if (auto* d =
                                         programtest::topWindow<Poker::forms::CRegisterForTournamentDialog>())
                                 {
                                     noDialog = false;
                                     d->closeForm(2);
                                 }
                             });
            watch.start();
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kSitAndGoTabId)));
            int row = -1;
            listed = programtest::waitUntil(
                [&]
                {
                    seen = "euros " + std::to_string(model->account().money('f')) + ", listed:";
                    for (size_t i = 0; i < lobby->tournaments().FltCount(); ++i)
                    {
                        seen += " " + std::to_string(lobby->tournaments().FltAt(i).m_id);
                        if (lobby->tournaments().FltAt(i).m_id == kSitAndGoSix)
                            row = static_cast<int>(i);
                    }
                    return row >= 0 && model->account().money('f') > 0;
                },
                roomtest::kLimit);
            if (!listed)
                return 0;
            dollarsBefore = model->account().money('R');
            eurosBefore = model->account().money('f');
            selected = selectForRegistration(*lobby, row, kSitAndGoSix);
            if (!selected)
                return 0;
            clicked = programtest::click(Poker::scl::WIN(lobby->button(10965)));
            registered = programtest::waitUntil(
                [&]
                {
                    eurosAfter = model->account().money('f');
                    return model->isRegisteredInTournament(kSitAndGoSix) &&
                           eurosAfter == eurosBefore - kEurosForIt;
                },
                roomtest::kLimit);
            if (!registered)
            {
                const std::string& talk = setup.room().conversation();
                const size_t at = talk.rfind("RegisterInTournament");
                seen = at == std::string::npos ? "no registration sent" : talk.substr(at, 600);
            }
            return 0;
        });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(fastChosen) << "Options, Fast tournament registration";
    EXPECT_TRUE(listed) << "the euro sit-and-go in the Sit & Go list: " << seen;
    EXPECT_LT(dollarsBefore, kDollarPrice) << "the account's dollars fall short";
    EXPECT_TRUE(selected) << "its row selected, Register enabled";
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(noDialog) << "fast registration opens no registration dialog";
    EXPECT_TRUE(registered) << "euros " << eurosBefore << " -> " << eurosAfter << "; " << seen;
}

// The Sit&Go Six sells its entry and takes its ticket, which the player holds: the extended lobby's
// registration offers the ticket and beside it the money; the player chooses the money
// ("flow-extended-register-ticket-or-money.png"), and the room takes $5.50 and leaves the ticket.
TEST(ExtendedLobbyFlow, ARegistrationOffersTheTicketBesideTheMoneyAndTheMoneyChosenPays)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}}, roomWithWaitingSitAndGoSix());
    bool loggedIn = false, listed = false, selected = false, clicked = false;
    programtest::CTicketOffer offer;
    bool registered = false;
    long long before = -1, after = -1;
    std::string ticketsBefore, ticketsAfter;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kSitAndGoTabId)));
            int row = -1;
            listed = programtest::waitUntil(
                [&]
                {
                    row = listedRow(*lobby, kSitAndGoSix);
                    return row >= 0 && model->account().money('R') > 0;
                },
                roomtest::kLimit);
            if (!listed)
                return 0;
            selected = selectForRegistration(*lobby, row, kSitAndGoSix);
            if (!selected)
                return 0;
            ticketsBefore = programtest::activeTicketsAtRoom(setup.room(), {kPlayer, kPassword, "", ""});
            before = model->account().money('R');
            programtest::CTicketOrMoneyChooser chooser(
                offer, programtest::CTicketOrMoneyChooser::EPay::Money, "extended-register-ticket-or-money",
                programtest::CTicketOrMoneyChooser::EShot::MoneyChosen);
            clicked = programtest::click(Poker::scl::WIN(lobby->button(10965)));
            registered = programtest::waitUntil(
                             [&]
                             {
                                 after = model->account().money('R');
                                 return offer.oneWay || (model->isRegisteredInTournament(kSitAndGoSix) &&
                                                         after == before - kDollarPrice);
                             },
                             roomtest::kLimit) &&
                         !offer.oneWay;
            chooser.stop();
            ticketsAfter = programtest::activeTicketsAtRoom(setup.room(), {kPlayer, kPassword, "", ""});
            return 0;
        });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(listed) << "the Sit&Go Six in the Sit & Go list";
    EXPECT_TRUE(selected) << "its row selected, Register enabled";
    EXPECT_TRUE(clicked);
    EXPECT_NE(ticketsBefore.find("Sit&Go Six ticket"), std::string::npos) << ticketsBefore;
    EXPECT_FALSE(offer.oneWay) << "one way to pay offered, the dialog cancelled";
    EXPECT_TRUE(offer.offered) << "the ticket, and the money beside it";
    EXPECT_NE(offer.ticketText.find("Sit&Go Six ticket"), std::string::npos) << offer.ticketText;
    EXPECT_TRUE(offer.moneyChosen) << "the money chosen";
    EXPECT_EQ(offer.priceText, "$5.50") << "the entry in money";
    EXPECT_TRUE(offer.shot);
    EXPECT_TRUE(offer.pressed) << "Register with the money";
    EXPECT_TRUE(registered) << "balance " << before << " -> " << after;
    EXPECT_NE(ticketsAfter.find("Sit&Go Six ticket"), std::string::npos)
        << "the ticket kept: " << ticketsAfter;
}

// The Buy-in column of the extended lobby's tournament lists holds each buy-in whole ("$5 + $0.50"
// of the Midweek Omaha, the sit-and-gos' buy-ins), the start, game and state whole too (the state of
// the tournament the player entered in bold: "Registering", "Anmeldung"), in English and German, and
// the footer counts the tournaments ("extended-tournaments.png", "extended-tournaments-de.png").
TEST(ExtendedLobbyFlow, TheTournamentListsShowEachBuyInWhole)
{
    constexpr uint32_t kProDuel = 104;
    struct CCase
    {
        const char* language;
        const char* buyIn;
        const char* footer;
        const char* shot;
    };
    for (const CCase& c : {CCase{"", "$5 + $0.50", "Tournaments: ", "extended-tournaments"},
                           CCase{"de", "$5 + $0,50", "Turniere: ", "extended-tournaments-de"}})
    {
        SCOPED_TRACE(*c.language ? c.language : "en");
        programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
        copyRoomPages(setup);
        useProgramSettings();
        Poker::cc::CAppSettings().setString("Settings/locale", c.language);
        bool loggedIn = false;
        bool registered = false;
        std::string cut;
        std::string untold;
        std::vector<std::string> seen;
        std::vector<std::string> footers, counts;
        bool shot = false;
        const int status = runLoggedIn(
            setup, loggedIn,
            [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
            {
                for (const int tab :
                     {CMainLobbyExtended::kTournamentsTabId, CMainLobbyExtended::kSitAndGoTabId})
                {
                    programtest::click(Poker::scl::WIN(lobby->button(tab)));
                    // The player enters the Pro Duel Freeroll: its state is written in bold then.
                    const bool scheduled = tab == CMainLobbyExtended::kTournamentsTabId;
                    if (scheduled)
                    {
                        int row = -1;
                        programtest::waitUntil(
                            [&]
                            {
                                row = listedRow(*lobby, kProDuel);
                                return row >= 0;
                            },
                            roomtest::kLimit);
                        if (row >= 0 && selectForRegistration(*lobby, row, kProDuel))
                        {
                            programtest::CRegistrationConfirmer confirmer;
                            programtest::click(Poker::scl::WIN(lobby->button(10965)));
                            registered = programtest::waitUntil(
                                [&] {
                                    return windows.m_manager->dataModel()->isRegisteredInTournament(kProDuel);
                                },
                                roomtest::kLimit);
                        }
                        lobby->activate();
                    }
                    std::string texts;
                    std::string tabCut;
                    std::string tabUntold;
                    programtest::waitUntil(
                        [&]
                        {
                            Poker::scl::CGrid* grid = lobby->currentGrid();
                            QTableView* view = grid ? grid->tableView() : nullptr;
                            const int column = grid ? grid->findColumn("buy-in") : -1;
                            if (view == nullptr || view->model() == nullptr || column < 0 ||
                                view->model()->rowCount() < 2 || lobby->tournaments().FltCount() < 2)
                                return false;
                            bool bold = !scheduled;
                            for (size_t i = 0; i < lobby->tournaments().FltCount(); ++i)
                                bold = bold || lobby->tournaments().FltAt(i).m_playerRegistered;
                            if (!bold)
                                return false;
                            texts.clear();
                            tabCut.clear();
                            tabUntold.clear();
                            // Buy-ins and games fit whole; a name the column cannot hold tells itself
                            // whole in its tooltip.
                            for (const char* id : {"start", "buy-in", "game-type", "state", "tournament"})
                            {
                                const int at = grid->findColumn(id);
                                if (at < 0)
                                    continue;
                                const int width = view->horizontalHeader()->sectionSize(at);
                                for (int row = 0; row < view->model()->rowCount(); ++row)
                                {
                                    const QModelIndex index = view->model()->index(row, at);
                                    const QString text = index.data(Qt::DisplayRole).toString();
                                    const QVariant font = index.data(Qt::FontRole);
                                    const QFontMetrics metrics(font.isValid() ? font.value<QFont>()
                                                                              : view->font());
                                    if (at == column)
                                        texts += text.toStdString() + "; ";
                                    // The cell's padding, the item painter's own text margins and the
                                    // icons beside the text.
                                    const int margin =
                                        std::max(3, view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                               nullptr, view) +
                                                        1);
                                    const int icons = int(lobby->gridRowColIcons(grid, row, id).size()) * 18;
                                    const int needed = metrics.horizontalAdvance(text) +
                                                       2 * grid->cellTextPadding() + 2 * margin + icons;
                                    if (needed <= width)
                                        continue;
                                    const std::string where = "\"" + text.toStdString() + "\" needs " +
                                                              std::to_string(needed) + " of " +
                                                              std::to_string(width) + " px; ";
                                    if (std::string(id) != "tournament")
                                        tabCut += where;
                                    else if (index.data(Qt::ToolTipRole).toString() != text)
                                        tabUntold += where;
                                }
                            }
                            return true;
                        },
                        roomtest::kLimit);
                    seen.push_back(texts);
                    cut += tabCut;
                    untold += tabUntold;
                    // The list's footer (the count below the list's top, not the room's count in the
                    // header) counts what the list holds.
                    counts.push_back(c.footer + std::to_string(lobby->tournaments().FltCount()));
                    QWidget* form = programtest::widgetOf(lobby);
                    Poker::scl::CGrid* grid = lobby->currentGrid();
                    QWidget* list = grid ? grid->tableView() : nullptr;
                    const int below = list ? list->mapTo(form, QPoint()).y() : 0;
                    for (QWidget* child : form->findChildren<QWidget*>())
                    {
                        Poker::scl::IWindow* window =
                            child->isVisible() ? Poker::scl::IWindow::windowFromQObject(child) : nullptr;
                        const std::string text = window ? window->text().c_str() : "";
                        if (text.rfind(c.footer, 0) == 0 && child->mapTo(form, QPoint()).y() >= below)
                            footers.push_back(text);
                    }
                    if (tab == CMainLobbyExtended::kTournamentsTabId)
                        shot = programtest::saveShot(lobby, c.shot);
                }
                return 0;
            });
        Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
        Poker::cc::CAppSettings().remove("Settings/locale");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loggedIn);
        EXPECT_TRUE(registered) << "the player entered in the Pro Duel Freeroll";
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NE(seen[0].find(c.buyIn), std::string::npos) << seen[0];
        EXPECT_FALSE(seen[1].empty()) << "the Sit & Go list";
        EXPECT_EQ(cut, "") << "Start, buy-in, game and state cells cut";
        EXPECT_EQ(untold, "") << "Names cut without a tooltip";
        EXPECT_EQ(footers, counts);
        EXPECT_TRUE(shot);
    }
}

// The Tournaments list's state cell of the tournament, as the player sees it: bold or not; empty
// while the tournament is not listed.
std::string stateCellWeight(CMainLobbyExtended& lobby, uint32_t tournamentId)
{
    Poker::scl::CGrid* grid = lobby.currentGrid();
    QTableView* view = grid ? grid->tableView() : nullptr;
    const int column = grid ? grid->findColumn("state") : -1;
    if (view == nullptr || view->model() == nullptr || column < 0)
        return "";
    for (size_t i = 0; i < lobby.tournaments().FltCount() && int(i) < view->model()->rowCount(); ++i)
    {
        if (lobby.tournaments().FltAt(i).m_id != tournamentId)
            continue;
        const QVariant font = view->model()->index(int(i), column).data(Qt::FontRole);
        return font.isValid() && font.value<QFont>().bold() ? "bold" : "plain";
    }
    return "";
}

// The player enters the Pro Duel Freeroll, whose state the Tournaments list writes in bold; he logs
// out with Log out and in again with Log in: the entry is still his and its state bold again.
TEST(ExtendedLobbyFlow, TheEnteredTournamentsStateIsBoldAgainAfterALogoutAndALogin)
{
    constexpr uint32_t kProDuel = 104;
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    copyRoomPages(setup);
    bool loggedIn = false;
    bool registered = false;
    bool loggedOut = false;
    bool loggedInAgain = false;
    std::string first, afterLogout, again;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kTournamentsTabId)));
            int row = -1;
            programtest::waitUntil(
                [&]
                {
                    row = listedRow(*lobby, kProDuel);
                    return row >= 0;
                },
                roomtest::kLimit);
            if (row < 0 || !selectForRegistration(*lobby, row, kProDuel))
                return 6;
            {
                programtest::CRegistrationConfirmer confirmer;
                programtest::click(Poker::scl::WIN(lobby->button(10965)));
                registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kProDuel); },
                                                    roomtest::kLimit);
            }
            lobby->activate();
            programtest::waitUntil([&] { return (first = stateCellWeight(*lobby, kProDuel)) == "bold"; },
                                   roomtest::kLimit);
            // Log out keeps the entry: the question before it goes on with Yes.
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(
                &answer, &QTimer::timeout,
                []
                {
                    auto* question =
                        programtest::topWindow<Poker::forms::CUnregisterFromTournamentsDialog>(true);
                    if (question != nullptr && Poker::scl::WIN(question->yesButton())->isEnabled())
                        programtest::click(Poker::scl::WIN(question->yesButton()));
                });
            answer.start();
            programtest::waitUntil(
                [&]
                {
                    lobby->EnableControls();
                    return programtest::click(Poker::scl::WIN(lobby->button(40111)));
                },
                roomtest::kLimit);
            loggedOut = programtest::waitUntil(
                [&]
                {
                    lobby->EnableControls();
                    return !model->isAuthorized() &&
                           programtest::shown(Poker::scl::WIN(lobby->button(40101)));
                },
                roomtest::kLimit);
            answer.stop();
            afterLogout = stateCellWeight(*lobby, kProDuel);
            if (!loggedOut)
                return 7;
            // Log in opens the login form and waits for it: the click comes once the typing is ready.
            QTimer::singleShot(0, [lobby] { programtest::click(Poker::scl::WIN(lobby->button(40101))); });
            loggedInAgain = logIn(windows, *lobby);
            programtest::waitUntil([&] { return (again = stateCellWeight(*lobby, kProDuel)) == "bold"; },
                                   roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(registered) << "the player entered in the Pro Duel Freeroll";
    EXPECT_EQ(first, "bold") << "the entered tournament's state after the first login";
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(afterLogout, "plain") << "nobody's entry is marked while nobody is logged in";
    EXPECT_TRUE(loggedInAgain);
    EXPECT_EQ(again, "bold") << "the entered tournament's state after the new login";
}

// A German session's extended lobby holds its words whole in the Hold'em, Tournaments and Sit & Go
// tabs: their filters, lists and buttons ("extended-holdem-de.png", "extended-tournaments-tab-de.png",
// "extended-sitandgo-de.png").
TEST(ExtendedLobbyFlow, TheTabsHoldTheirGermanWordsWhole)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    copyRoomPages(setup);
    useProgramSettings();
    Poker::cc::CAppSettings().setString("Settings/locale", "de");
    bool loggedIn = false;
    std::map<std::string, std::string> cut;
    std::map<std::string, bool> shots;
    const std::pair<int, const char*> tabs[] = {
        {CMainLobbyExtended::kHoldemTabId, "extended-holdem-de"},
        {CMainLobbyExtended::kTournamentsTabId, "extended-tournaments-tab-de"},
        {CMainLobbyExtended::kSitAndGoTabId, "extended-sitandgo-de"}};
    const int status =
        runLoggedIn(setup, loggedIn,
                    [&](programtest::CTableWindows&, CMainLobbyExtended* lobby) -> int
                    {
                        for (const auto& [tab, shot] : tabs)
                        {
                            programtest::click(Poker::scl::WIN(lobby->button(tab)));
                            programtest::waitUntil(
                                [&]
                                {
                                    Poker::scl::CGrid* grid = lobby->currentGrid();
                                    QTableView* view = grid ? grid->tableView() : nullptr;
                                    return view && view->model() && view->model()->rowCount() > 0;
                                },
                                roomtest::kLimit);
                            QWidget* form = programtest::widgetOf(lobby);
                            cut[shot] = programtest::cutLobbyWords(form);
                            shots[shot] = programtest::saveShot(lobby, shot);
                        }
                        return 0;
                    });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    Poker::cc::CAppSettings().remove("Settings/locale");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    for (const auto& [tab, shot] : tabs)
    {
        EXPECT_EQ(cut[shot], "") << shot << ": words cut";
        EXPECT_TRUE(shots[shot]) << shot;
    }
}

// The room's pages in every banner of the extended lobby (none reads "not found"), its header row
// inside the header strip ("extended-header.png"), and the play-money choice the player left on in
// an earlier session (the lobbies' setting) on again at the start.
TEST(ExtendedLobbyFlow, TheBannersShowTheRoomsPagesAndThePlayMoneyChoiceIsKept)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    copyRoomPages(setup);
    useProgramSettings();
    Poker::cc::CAppSettings().setBool("Lobby/PlayMoneyShown", true);
    bool loggedIn = false;
    bool playMoney = false;
    int banners = 0;
    bool pagesRead = false;
    std::string missing;
    std::string seen;
    std::string header;
    bool shot = false;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
        {
            playMoney = lobby->playMoneyChecked();
            QWidget* form = programtest::widgetOf(lobby);
            lobby->activate();
            (void)QTest::qWaitForWindowActive(form);
            programtest::waitForPagesDrawn([&] { return form; }, "the extended lobby's banners");
            // Every shown banner's page, once it has a body.
            pagesRead = programtest::waitUntil(
                [&]
                {
                    banners = 0;
                    missing.clear();
                    seen.clear();
                    bool loaded = true;
                    for (QWidget* child : form->findChildren<QWidget*>())
                    {
                        auto* banner =
                            dynamic_cast<Poker::scl::IBanner*>(Poker::scl::IWindow::windowFromQObject(child));
                        if (banner == nullptr || !child->isVisible())
                            continue;
                        ++banners;
                        const std::string text =
                            banner->evaluateJavaScript("document.body.innerText").c_str();
                        seen += std::string(banner->m_currentUrl.c_str()) + ": " + text + "; ";
                        loaded = loaded && !text.empty();
                        if (text.find("not found") != std::string::npos ||
                            text.find("Not Found") != std::string::npos || banner->m_currentUrl.empty())
                            missing += std::string(banner->m_currentUrl.c_str()) + ": " + text + "; ";
                    }
                    return loaded && banners > 0;
                },
                roomtest::kLimit);
            // The header row: the log-out button, the figures and the money choice end above the
            // game-type tabs' strip, with the strip's margin between.
            QWidget* logout = programtest::widgetOf(Poker::scl::WIN(lobby->button(40111)));
            QWidget* tab =
                programtest::widgetOf(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kCashGamesTabId)));
            if (logout != nullptr && tab != nullptr &&
                logout->mapTo(form, QPoint(0, logout->height())).y() > tab->mapTo(form, QPoint()).y() - 18)
                header = "the log-out button ends at " +
                         std::to_string(logout->mapTo(form, QPoint(0, logout->height())).y()) +
                         ", the tabs begin at " + std::to_string(tab->mapTo(form, QPoint()).y());
            shot = programtest::saveShot(lobby, "extended-header");
            return 0;
        });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    Poker::cc::CAppSettings().remove("Lobby/PlayMoneyShown");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(playMoney) << "play money left on in the earlier session";
    EXPECT_GT(banners, 0);
    EXPECT_TRUE(pagesRead) << "a shown banner's page has no text: " << seen;
    EXPECT_EQ(missing, "") << seen;
    EXPECT_EQ(header, "");
    EXPECT_TRUE(shot);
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

namespace screenextendedlobbytest
{

namespace
{

// The header strip's texts the control cannot hold whole in its width: "text" in N of M px.
std::string cutHeaderTexts(QWidget* form, QWidget* tabs)
{
    std::string cut;
    const int stripEnd = tabs->mapTo(form, QPoint()).y();
    for (QWidget* child : form->findChildren<QWidget*>())
    {
        Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(child);
        if (window == nullptr || !child->isVisible() ||
            child->mapTo(form, QPoint(0, child->height())).y() > stripEnd)
            continue;
        const QString text = QString::fromUtf8(window->text().c_str()).remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        const int room = child->width() - window->textMargins().left - window->textMargins().right;
        const int needed = QFontMetrics(window->font().qFont()).horizontalAdvance(text);
        if (needed > room)
            cut += "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " of " +
                   std::to_string(room) + " px; ";
    }
    return cut;
}

} // namespace

// The Promotions tab lists the room's promotion, the Pro Duel Freeroll (real money, free), with its
// start, game, buy-in and players, in English and German ("extended-promotions.png",
// "extended-promotions-de.png"); the row clicked and Register, the registration dialog's OK, enter
// the player.
TEST(ExtendedLobbyFlow, ThePromotionsTabListsTheRoomsPromotionsAndRegistersForOne)
{
    constexpr uint32_t kProDuel = 104;
    struct CCase
    {
        const char* language;
        const char* shot;
        const char* freeroll;
    };
    for (const CCase& c :
         {CCase{"", "extended-promotions", "Freeroll"}, CCase{"de", "extended-promotions-de", "Freeroll"}})
    {
        SCOPED_TRACE(*c.language ? c.language : "en");
        programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
        useProgramSettings();
        Poker::cc::CAppSettings().setString("Settings/locale", c.language);
        bool loggedIn = false, tabShown = false, listed = false, selected = false, registered = false;
        bool shot = false, dialogPressed = false;
        std::vector<std::string> rows;
        const int status = runLoggedIn(
            setup, loggedIn,
            [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
            {
                Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
                Poker::scl::IWindow* tab =
                    Poker::scl::WIN(lobby->button(CMainLobbyExtended::kPromotionsTabId));
                tabShown = programtest::shown(tab) && tab->isEnabled();
                if (!tabShown)
                    return 0;
                programtest::click(tab);
                int row = -1;
                listed = programtest::waitUntil(
                    [&]
                    {
                        Poker::scl::CGrid* grid = lobby->currentGrid();
                        QTableView* view = grid ? grid->tableView() : nullptr;
                        if (view == nullptr || view->model() == nullptr || !programtest::shown(grid) ||
                            view->model()->rowCount() == 0)
                            return false;
                        rows.clear();
                        row = -1;
                        for (int r = 0; r < view->model()->rowCount(); ++r)
                        {
                            std::string line;
                            for (const char* id : {"start", "tournament", "game-type", "buy-in", "players"})
                            {
                                const int at = grid->findColumn(id);
                                line +=
                                    (at < 0 ? std::string("-")
                                            : view->model()->index(r, at).data().toString().toStdString()) +
                                    " | ";
                            }
                            rows.push_back(line);
                            if (size_t(r) < lobby->tournaments().FltCount() &&
                                lobby->tournaments().FltAt(size_t(r)).m_id == kProDuel)
                                row = r;
                        }
                        return row >= 0;
                    },
                    roomtest::kLimit);
                if (!listed)
                    return 0;
                programtest::waitForPagesDrawn([&] { return programtest::widgetOf(lobby); },
                                               "the Promotions tab");
                shot = programtest::saveShot(lobby, c.shot);
                selected = selectForRegistration(*lobby, row, kProDuel);
                if (!selected)
                    return 0;
                programtest::CRegistrationConfirmer confirmer;
                programtest::click(Poker::scl::WIN(lobby->button(10965)));
                registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kProDuel); },
                                                    roomtest::kLimit);
                dialogPressed = confirmer.pressed();
                return 0;
            });
        Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
        Poker::cc::CAppSettings().remove("Settings/locale");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loggedIn);
        EXPECT_TRUE(tabShown) << "the Promotions tab";
        EXPECT_TRUE(listed) << ::testing::PrintToString(rows);
        ASSERT_EQ(rows.size(), 1u) << ::testing::PrintToString(rows);
        EXPECT_NE(rows[0].find("Pro Duel Freeroll"), std::string::npos) << rows[0];
        EXPECT_NE(rows[0].find(c.freeroll), std::string::npos) << rows[0];
        EXPECT_NE(rows[0].find("Hold"), std::string::npos) << rows[0];
        EXPECT_TRUE(shot);
        EXPECT_TRUE(selected) << "the row selected, Register enabled";
        EXPECT_TRUE(dialogPressed) << "the registration dialog's OK";
        EXPECT_TRUE(registered) << "the player entered in the Pro Duel Freeroll";
    }
}

// Every tournament the room's Offers page advertises is in the Tournaments list: the Sunday Starter
// and the Pro Duel Freeroll with real money chosen, the Play Chip Freeroll with play money.
TEST(ExtendedLobbyFlow, TheTournamentsTheOffersPageAdvertisesAreInTheTournamentsList)
{
    for (const bool play : {false, true})
    {
        SCOPED_TRACE(play ? "play money" : "real money");
        const std::vector<uint32_t> advertised =
            play ? std::vector<uint32_t>{103} : std::vector<uint32_t>{101, 104};
        programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
        useProgramSettings();
        Poker::cc::CAppSettings().setBool("Lobby/PlayMoneyShown", play);
        bool loggedIn = false, listed = false;
        std::string seen;
        const int status = runLoggedIn(
            setup, loggedIn,
            [&](programtest::CTableWindows&, CMainLobbyExtended* lobby) -> int
            {
                programtest::click(Poker::scl::WIN(lobby->button(CMainLobbyExtended::kTournamentsTabId)));
                listed = programtest::waitUntil(
                    [&]
                    {
                        seen.clear();
                        size_t found = 0;
                        for (size_t i = 0; i < lobby->tournaments().FltCount(); ++i)
                        {
                            const Poker::CTournamentInfo& t = lobby->tournaments().FltAt(i);
                            seen += t.m_name.toStdString() + "; ";
                            found += std::count(advertised.begin(), advertised.end(), t.m_id);
                        }
                        return found == advertised.size();
                    },
                    roomtest::kLimit);
                return 0;
            });
        Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
        Poker::cc::CAppSettings().remove("Lobby/PlayMoneyShown");
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loggedIn);
        EXPECT_TRUE(listed) << "the Tournaments list holds " << seen;
    }
}

// The header strip above the game-type tabs, logged in, in English and German: the log-out
// button, the room's figures, the clock and the money choice each show their text whole
// ("extended-header-texts.png", "extended-header-texts-de.png").
TEST(ExtendedLobbyFlow, TheHeaderStripShowsEveryTextWhole)
{
    struct CCase
    {
        const char* language;
        bool playMoney;
        const char* shot;
    };
    for (const CCase& c :
         {CCase{"", false, "extended-header-texts"}, CCase{"", true, "extended-header-texts-play"},
          CCase{"de", false, "extended-header-texts-de"}, CCase{"de", true, "extended-header-texts-play-de"}})
    {
        const char* const language = c.language;
        SCOPED_TRACE(std::string(*language ? language : "en") +
                     (c.playMoney ? ", play money" : ", real money"));
        programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
        useProgramSettings();
        Poker::cc::CAppSettings().setString("Settings/locale", language);
        Poker::cc::CAppSettings().setBool("Lobby/PlayMoneyShown", c.playMoney);
        bool loggedIn = false;
        bool figures = false;
        std::string cut = "not looked at";
        bool shot = false;
        const int status = runLoggedIn(
            setup, loggedIn,
            [&](programtest::CTableWindows& windows, CMainLobbyExtended* lobby) -> int
            {
                QWidget* form = programtest::widgetOf(lobby);
                QWidget* tabs = programtest::widgetOf(
                    Poker::scl::WIN(lobby->button(CMainLobbyExtended::kCashGamesTabId)));
                if (form == nullptr || tabs == nullptr)
                    return 6;
                // The room's figures and the clock in: each label ends with a digit.
                figures = programtest::waitUntil(
                    [&]
                    {
                        for (QLabel* label : form->findChildren<QLabel*>())
                        {
                            Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(label);
                            if (window == nullptr || !label->isVisible() ||
                                label->mapTo(form, QPoint(0, label->height())).y() >
                                    tabs->mapTo(form, QPoint()).y())
                                continue;
                            const std::string text = window->text().c_str();
                            if (text.find(':') != std::string::npos &&
                                (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back()))))
                                return false;
                        }
                        return true;
                    },
                    roomtest::kLimit);
                programtest::waitForPagesDrawn([&] { return form; }, "the extended lobby's header");
                cut = cutHeaderTexts(form, tabs);
                shot = programtest::saveShot(lobby, c.shot);
                return 0;
            });
        Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
        Poker::cc::CAppSettings().remove("Settings/locale");
        Poker::cc::CAppSettings().remove("Lobby/PlayMoneyShown");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loggedIn);
        EXPECT_TRUE(figures) << "the room's figures and the clock in the header";
        EXPECT_EQ(cut, "") << "texts cut in the header strip";
        EXPECT_TRUE(shot);
    }
}

// The extended lobby's panels keep their places below the menu bar while the player chooses German in
// the login form's language row: the lobby loads its skin again behind the form, and the gift and
// cashier corners, the Cash games and Spin & Go pages and the player's box stand where they stood,
// the login form stays where it was and the hidden play-money button stays hidden
// ("extended-language-de.png" once logged in).
TEST(ExtendedLobbyFlow, ThePanelsKeepTheirPlacesBelowTheMenuBarWhenTheLanguageChanges)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    using CPlaces = std::vector<QRect>;
    const auto placesOf = [](CMainLobbyExtended& lobby)
    {
        CPlaces places;
        QWidget* form = programtest::widgetOf(&lobby);
        for (Poker::gui::IPokerPanel* panel :
             {lobby.giftPanel(), lobby.cashierButtonPanel(), lobby.cashGamesMainPanel(),
              lobby.spinAndGoMainPanel(), lobby.userInfoPanel()})
        {
            QWidget* w = panel != nullptr ? programtest::widgetOf(Poker::scl::WIN(panel)) : nullptr;
            places.push_back(w != nullptr && form != nullptr ? QRect(w->mapTo(form, QPoint()), w->size())
                                                             : QRect());
        }
        return places;
    };
    CPlaces before;
    CPlaces after;
    int menuBottom = -1;
    bool chosen = false;
    std::string stuck;
    bool loggedIn = false;
    bool shot = false;
    // The play-money button, which the lobby keeps hidden, before the choice and once logged in.
    bool playMoneyBefore = true;
    bool playMoneyAfter = true;
    // The login form's place on the screen before the choice and in German.
    QRect loginBefore, loginAfter;
    const auto loginPlace = []
    {
        Poker::forms::CLoginDialog* dialog =
            programtest::loginOpen() ? Poker::forms::CLoginDialog::openDialog() : nullptr;
        QWidget* w = dialog ? programtest::widgetOf(dialog) : nullptr;
        return w ? QRect(w->mapToGlobal(QPoint()), w->size()) : QRect();
    };
    const int status = runWith(
        setup, {"--lobby=extended"},
        [&](programtest::CTableWindows& windows) -> int
        {
            CMainLobbyExtended* lobby = extendedOf(windows);
            if (!lobby)
                return 4;
            Poker::cc::CAppSettings().setString(Poker::cc::kReleaseNotesShownKey,
                                                Poker::cc::getClientVersion());
            QWidget* form = programtest::widgetOf(lobby);
            chosen = chooseLanguageAndLogIn(
                *lobby, "de",
                [&]
                {
                    before = placesOf(*lobby);
                    playMoneyBefore = programtest::shown(Poker::scl::WIN(lobby->button(10958)));
                    loginBefore = loginPlace();
                    if (QMenuBar* bar = form->findChild<QMenuBar*>(); bar != nullptr && bar->isVisible())
                        menuBottom = bar->mapTo(form, QPoint(0, bar->height())).y();
                },
                [&]
                {
                    after = placesOf(*lobby);
                    loginAfter = loginPlace();
                },
                stuck);
            loggedIn = programtest::waitUntil(
                [&]
                {
                    lobby->EnableControls();
                    return windows.m_manager->dataModel()->isAuthorized() &&
                           programtest::shown(Poker::scl::WIN(lobby->button(40111)));
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return form; }, "the German extended lobby");
            playMoneyAfter = programtest::shown(Poker::scl::WIN(lobby->button(10958)));
            shot = programtest::saveShot(lobby, "extended-language-de");
            return 0;
        });
    Poker::cc::CAppSettings().remove(Poker::main::kLobbyWindowKey);
    Poker::cc::CAppSettings().remove("Settings/locale");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(chosen) << "German chosen in the login form, then the login: " << stuck;
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(shot);
    EXPECT_GT(menuBottom, 0) << "the menu bar shown";
    EXPECT_FALSE(playMoneyBefore) << "the play-money button before the choice";
    EXPECT_TRUE(loginBefore.isValid());
    EXPECT_EQ(loginAfter, loginBefore) << "the login form moved with the language";
    EXPECT_FALSE(playMoneyAfter) << "the play-money button after the lobby loaded its skin again";
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        SCOPED_TRACE("panel " + std::to_string(i));
        EXPECT_EQ(after[i], before[i]);
        if (before[i].isValid())
            EXPECT_GE(after[i].top(), menuBottom) << "below the menu bar";
    }
}

} // namespace screenextendedlobbytest

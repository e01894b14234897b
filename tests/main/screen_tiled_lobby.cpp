// The program with the tiled lobby against the local room: "--lobby=tiled" opens it and keeps the
// choice for the next start; the player types the account into the offered login form, "all" and
// Hold'em list the room's cash tables of the default money as tiles ("flow-tiled-lobby.png") and a
// tap on a tile opens that table's window, the room hearing the table asked for
// ("flow-tiled-table.png"); a tapped tournament tile opens its tabbed panel clear of the lobby's
// own buttons, cutting none of the lobby's controls ("flow-tiled-tournament.png"), which the lobby window
// reports as that tournament's open dialog until it closes (a tournament lobby window as well), the account
// button the account pages
// ("flow-tiled-account.png") and the wallet the balances ("flow-tiled-wallet.png"), stilling the
// banners it covers once it has slid to its place ("flow-tiled-banner-still.png"). Under the
// player's resting pointer the tiles keep their order while players sit down, and a click opens the
// table that was under the pointer ("flow-tiled-held-under-pointer.png"); once the pointer leaves,
// the new order shows. A table the room closes leaves the Hold'em tab's count as it leaves the tiles.

#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"
#include "main/lobbychoice.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappsession.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerstabpanel.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"
#include "table/ctabledialogbase.h"

#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace screentiledlobbytest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The shown game-type tab of the view.
Poker::scl::IButton* tabOf(Poker::forms::CMainLobbyTiled& lobby,
                           const std::function<bool(const Poker::forms::GameTypeListView&)>& view)
{
    for (const Poker::forms::GameTypeTabButton* tab : lobby.gameTypeTabButtons())
        if (view(tab->listView) && programtest::shown(Poker::scl::WIN(tab->button)))
            return tab->button;
    return nullptr;
}

// The listed tables, all of the money the lobby shows by default (and of the game, when given).
bool listsTheDefaultMoney(Poker::forms::CMainLobbyTiled& lobby, char game = 0)
{
    const Poker::utils::TTFilter* filter = lobby.currentFilter();
    if (filter == nullptr || !filter->m_useMoneyType || filter->m_moneyType == '_' ||
        lobby.tables().FltCount() == 0)
        return false;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
    {
        const Poker::CTableInfo& t = lobby.tables().FltAt(i);
        if (t.m_moneyType != filter->m_moneyType || (game != 0 && t.m_gameType != game))
            return false;
    }
    return true;
}

// What the lobby lists, for a failed wait: the view, the filter's money and the listed tables'.
std::string listedState(Poker::forms::CMainLobbyTiled& lobby)
{
    std::ostringstream text;
    const Poker::forms::GameTypeListView& view = lobby.currentListView();
    text << "view " << view.listKind << "/" << view.gameCode;
    if (const Poker::utils::TTFilter* filter = lobby.currentFilter())
        text << " money " << (filter->m_useMoneyType ? static_cast<char>(filter->m_moneyType) : '-');
    const Poker::forms::IMainLobbyManager* manager = Poker::forms::mainLobbyManager();
    text << " default money " << (manager ? manager->defaultMoneyType() : -1);
    text << " listed " << lobby.tables().FltCount() << " of " << lobby.tables().AllCount() << ":";
    for (size_t i = 0; i < lobby.tables().FltCount() && i < 20; ++i)
    {
        const Poker::CTableInfo& t = lobby.tables().FltAt(i);
        text << " " << t.m_name.c_str() << "/" << static_cast<char>(t.m_moneyType) << "/"
             << static_cast<char>(t.m_gameType);
    }
    return text.str();
}

// The types of the conversation's messages in order, for a failed wait.
std::string conversationTypes(const roomtest::Room& room)
{
    std::istringstream lines(room.conversation());
    std::string types;
    for (std::string line; std::getline(lines, line);)
    {
        const size_t at = line.find("\"type\":\"");
        if (at == std::string::npos)
            continue;
        const size_t end = line.find('"', at + 8);
        types += (line.find("\"dir\":\"in\"") != std::string::npos ? " >" : " <") +
                 line.substr(at + 8, end - at - 8);
    }
    return types;
}

// The room's conversation holds the program's request for the table.
bool roomAskedForTable(const roomtest::Room& room, uint32_t tableId)
{
    std::istringstream lines(room.conversation());
    const std::string id = "\"tableId\":" + std::to_string(tableId);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"type\":\"SelectTable\"") != std::string::npos &&
            line.find("\"dir\":\"in\"") != std::string::npos &&
            (line.find(id) != std::string::npos || line.find(std::to_string(tableId)) != std::string::npos))
            return true;
    return false;
}

// The lobby's own shown controls that lie over the panel or under it; none when it covers cleanly
// and leaves the top bar's buttons free.
std::vector<std::string> overlapsOf(Poker::forms::CMainLobbyTiled& lobby, QWidget* panel)
{
    std::vector<std::string> found;
    QWidget* form = programtest::widgetOf(&lobby);
    if (form == nullptr || panel == nullptr)
        return {"no window"};
    const QRect place = panel->geometry();
    const QObjectList& children = form->children();
    for (int i = children.indexOf(panel) + 1; i < children.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(children[i]);
            w && w->isVisible() && w->geometry().intersects(place))
            found.push_back(std::string("over: ") + w->metaObject()->className());
    for (Poker::scl::CWidgetButton* b :
         {&lobby.offersButton(), &lobby.walletButton(), &lobby.accountButton()})
        if (QWidget* w = programtest::widgetOf(Poker::scl::WIN(b));
            w && w->isVisible() && w->geometry().intersects(place))
            found.push_back(std::string("under: ") + Poker::scl::WIN(b)->text().c_str());
    return found;
}

// The lobby's own shown controls the panel's rectangle cuts: each lies wholly under the panel or
// wholly beside it (the window's backdrops, holding the whole panel, aside).
std::vector<std::string> partlyCoveredOf(Poker::forms::CMainLobbyTiled& lobby, QWidget* panel)
{
    std::vector<std::string> found;
    QWidget* form = programtest::widgetOf(&lobby);
    if (form == nullptr || panel == nullptr)
        return {"no window"};
    const QRect place = panel->geometry();
    for (QObject* child : form->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != panel && w->isVisible())
        {
            const QRect r = w->geometry();
            if (r.intersects(place) && !place.contains(r) && !r.contains(place))
            {
                std::ostringstream text;
                text << w->metaObject()->className() << " " << r.x() << "," << r.y() << " " << r.width()
                     << "x" << r.height();
                found.push_back(text.str());
            }
        }
    return found;
}

// A screen rectangle of a window.
QRect screenRectOf(QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// By players: Brecqhou, Caldey, Alderney; two more at Alderney put it second.
const char* const kHoldRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="5" bb="10" seats="9" players="2"/>
  <table id="2" name="Caldey" game="H" pot="U" money="R" sb="25" bb="50" seats="9" players="3"/>
  <table id="3" name="Brecqhou" game="H" pot="U" money="R" sb="10" bb="20" seats="9" players="5"/>
</room>
)";

std::vector<std::string> tileNames(Poker::forms::CMainLobbyTiled& lobby)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        names.push_back(lobby.tables().FltAt(i).m_name.c_str());
    return names;
}

// The number in a tab's caption ("Hold'em (3)"), -1 without one.
int captionCount(Poker::scl::IButton* tab)
{
    const std::string caption = tab ? Poker::scl::WIN(tab)->text().c_str() : "";
    const size_t open = caption.rfind('(');
    if (open == std::string::npos || caption.back() != ')')
        return -1;
    const std::string digits = caption.substr(open + 1, caption.size() - open - 2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(digits);
}

// The room's answers with a tables list so far.
size_t tablesListAnswers(const roomtest::Room& room)
{
    const std::string said = room.conversation();
    size_t n = 0;
    for (size_t at = said.find("\"type\":\"TablesList\""); at != std::string::npos;
         at = said.find("\"type\":\"TablesList\"", at + 1))
        ++n;
    return n;
}

// The tiled lobby started against the room and the player logged in by typing the account into the
// login form it offers; then the body with the lobby and the logged-in data model, the form's typer
// still at hand. 4: no tiled lobby, 5: no login.
int runTiledLoggedIn(
    programtest::CRoomWithContent& setup,
    const std::function<int(Poker::forms::CMainLobbyTiled*, Poker::cdm::CClientDataModel*)>& body)
{
    return programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (!lobby)
                return 4;
            programtest::CLoginFormTyper typer(kPlayer, kPassword);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            if (!programtest::waitUntil([&] { return model->isAuthorized() && !programtest::loginOpen(); },
                                        roomtest::kLimit))
                return 5;
            return body(lobby, model);
        },
        {"--lobby=tiled"});
}

} // namespace

TEST(LobbyChoice, TheSettingPicksTheLobbyAndUnknownValuesOpenTheMainOne)
{
    using Poker::main::ELobbyWindow;
    struct
    {
        const char* setting;
        bool hasTiledSkin;
        ELobbyWindow lobby;
    } cases[] = {{"", true, ELobbyWindow::main},       {"main", true, ELobbyWindow::main},
                 {"tiled", true, ELobbyWindow::tiled}, {"tiled", false, ELobbyWindow::main},
                 {"bogus", true, ELobbyWindow::main},  {"Tiled", true, ELobbyWindow::main}};
    for (const auto& c : cases)
        EXPECT_EQ(Poker::main::chooseLobbyWindow(c.setting, c.hasTiledSkin), c.lobby)
            << c.setting << " " << c.hasTiledSkin;
}

TEST(LobbyChoice, TheLobbyArgumentLeavesTheOthersInOrder)
{
    std::string words[] = {"kavpoker", "-style", "--lobby=tiled", "fusion"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    int argc = 4;
    EXPECT_EQ(std::string(Poker::main::takeLobbyArgument(argc, argv).c_str()), "tiled");
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "-style");
    EXPECT_STREQ(argv[2], "fusion");
    EXPECT_EQ(argv[3], nullptr);
    // Without the argument nothing changes.
    EXPECT_TRUE(Poker::main::takeLobbyArgument(argc, argv).empty());
    EXPECT_EQ(argc, 3);
}

TEST(TiledLobbyFlow, TheChosenTiledLobbyListsTheRoomsTablesAndATapOpensOne)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool tiled = false;
    bool typedLogin = false;
    bool loggedIn = false;
    bool allListed = false;
    bool holdemListed = false;
    bool opened = false;
    bool roomAsked = false;
    bool editInTables = false;
    bool shots = false;
    std::string stored;
    std::string notListed;
    int styled = 0;
    int unstyled = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            tiled = lobby != nullptr && windows.m_window->mainLobby() == nullptr;
            stored = Poker::cc::CAppSettings().getString("Lobby/Window").c_str();
            if (!lobby)
                return 4;
            // The lobby's window, for the waits on its pages.
            const auto lobbyWidget = [lobby] { return programtest::widgetOf(lobby); };
            // The lobby offers the login form: the player types the account into it.
            programtest::CLoginFormTyper typer(kPlayer, kPassword);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            loggedIn = programtest::waitUntil(
                [&] { return model->isAuthorized() && !programtest::loginOpen(); }, roomtest::kLimit);
            typedLogin = typer.openings() >= 1 && typer.typed();
            if (!loggedIn)
                return 5;
            // The player's "all games" tab: the room's cash tables of the default money as tiles.
            Poker::scl::IButton* all = tabOf(*lobby, [](const auto& v) { return v.isAllTables(); });
            if (!all || !programtest::click(Poker::scl::WIN(all)))
                return 6;
            allListed =
                programtest::waitUntil([&] { return listsTheDefaultMoney(*lobby); }, roomtest::kLimit);
            if (!allListed)
            {
                notListed = listedState(*lobby);
                return 7;
            }
            const size_t allCount = lobby->tables().FltCount();
            // The name edit filters tournaments only: a tables view shows no field to type into.
            for (QLineEdit* edit : programtest::widgetOf(lobby)->findChildren<QLineEdit*>(
                     QString(), Qt::FindDirectChildrenOnly))
                editInTables = editInTables || edit->isVisible();
            // The room's styled tables carry the style the tiles read; the others none.
            for (size_t i = 0; i < lobby->tables().FltCount(); ++i)
            {
                const Poker::CTableInfo& t = lobby->tables().FltAt(i);
                const Poker::utils::CRecordStyle* style = lobby->tables().styleOf(t.m_tableId);
                if (t.m_name == "Alderney" || t.m_name == "Fetlar")
                    styled += style && style->valid && style->backgroundColor > 0xFFFFFFu ? 1 : 0;
                else if (style)
                    ++unstyled;
            }
            programtest::waitForPagesDrawn(lobbyWidget, "the tiled lobby");
            shots = programtest::saveShot(lobby, "flow-tiled-lobby");
            // Hold'em: its tables alone, of the same money.
            Poker::scl::IButton* holdem =
                tabOf(*lobby, [](const auto& v) { return v.isGameTables() && v.gameCode == 'H'; });
            if (!holdem || !programtest::click(Poker::scl::WIN(holdem)))
                return 8;
            holdemListed = programtest::waitUntil(
                [&] { return listsTheDefaultMoney(*lobby, 'H') && lobby->tables().FltCount() < allCount; },
                roomtest::kLimit);
            if (!holdemListed)
            {
                notListed = listedState(*lobby);
                return 9;
            }
            // A tap on the first tile opens its table; the room hears the table asked for.
            const Poker::CTableInfo table = lobby->tables().FltAt(0);
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(
                table.hasFlag(Poker::CTableInfoPermanent::flagFastFold), table.m_tableId, false, 0);
            Poker::cc::CAppManager& manager = *windows.m_manager;
            if (!programtest::tapListCell([lobby] { return &lobby->gameTablesList(); }, 0, 0))
                return 10;
            opened = programtest::waitUntil(
                [&] { return manager.tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            roomAsked = programtest::waitUntil(
                [&] { return roomAskedForTable(setup.room(), table.m_tableId); }, roomtest::kLimit);
            if (opened)
            {
                // The table's state in: the listed players at their seats.
                programtest::waitUntil(
                    [&]
                    {
                        size_t seated = 0;
                        programtest::withTableWindow(table.m_tableId,
                                                     [&](Poker::forms::CTableDialog& poker)
                                                     {
                                                         for (const auto& seat :
                                                              poker.dataHelper()->drawingStateBase().m_seats)
                                                             seated += seat.isOccupied() ? 1 : 0;
                                                         return true;
                                                     });
                        return seated >= std::min<uint64_t>(table.m_plrs, 1);
                    },
                    roomtest::kLimit);
                programtest::waitForTableDrawn(table.m_tableId, "the tapped table");
                shots = programtest::withTableWindow(
                            table.m_tableId, [](Poker::forms::CTableDialog& poker)
                            { return programtest::saveShot(&poker, "flow-tiled-table"); }) &&
                        shots;
            }
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0) << notListed << "\nconversation:" << conversationTypes(setup.room());
    EXPECT_TRUE(tiled);
    EXPECT_EQ(stored, "tiled");
    EXPECT_TRUE(typedLogin);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(allListed);
    EXPECT_TRUE(holdemListed);
    EXPECT_FALSE(editInTables);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(roomAsked) << setup.room().conversation().substr(0, 4000);
    EXPECT_TRUE(shots);
    EXPECT_EQ(styled, 2);
    EXPECT_EQ(unstyled, 0);
}

TEST(TiledLobbyFlow, ATournamentTileTheAccountAndTheWallet)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool tournamentPanel = false;
    std::vector<std::string> overlaps{"not looked at"};
    std::vector<std::string> partlyCovered{"not looked at"};
    std::vector<std::string> labelsCutByAccount;
    bool panelClosed = false;
    bool account = false;
    bool wallet = false;
    int covered = 0;
    std::vector<std::string> wrongStills{"not looked at"};
    bool shots = true;
    bool openWhileShown = false;
    bool goneWhenClosed = false;
    bool windowCounts = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (!lobby)
                return 4;
            // The lobby's window, for the waits on its pages.
            const auto lobbyWidget = [lobby] { return programtest::widgetOf(lobby); };
            programtest::CLoginFormTyper typer(kPlayer, kPassword);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            loggedIn =
                programtest::waitUntil([&] { return model->isAuthorized() && !programtest::loginOpen(); },
                                       roomtest::kLimit) &&
                typer.typed();
            if (!loggedIn)
                return 5;
            // The scheduled tournaments' tab: the room's tournaments as tiles.
            Poker::scl::IButton* tournaments =
                tabOf(*lobby, [](const auto& v) { return v.isScheduledTournaments(); });
            if (!tournaments || !programtest::click(Poker::scl::WIN(tournaments)))
                return 6;
            if (!programtest::waitUntil([&] { return lobby->tournaments().FltCount() > 0; },
                                        roomtest::kLimit))
                return 7;
            if (!programtest::tapListCell([lobby] { return &lobby->tournamentsList(); }, 0, 0))
                return 8;
            tournamentPanel = programtest::waitUntil(
                [&]
                {
                    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(lobby->tournamentLobbyPanel());
                    return dialog && !dialog->isPanelAnimating();
                },
                roomtest::kLimit);
            if (!tournamentPanel)
                return 9;
            // The open panel is the tournament's dialog for the lobby (its tile takes the activated colour).
            const uint32_t tappedTournament = lobby->tournaments().FltAt(0).m_id;
            const lum::base::CStringUtf8 tappedId(std::to_string(tappedTournament).c_str());
            openWhileShown = windows.m_window->hasDialog(tappedId);
            programtest::waitForPagesDrawn(lobbyWidget, "the tiled lobby with the tournament's panel");
            QWidget* panel = programtest::widgetOf(Poker::scl::WIN(lobby->tournamentLobbyPanel()));
            overlaps = overlapsOf(*lobby, panel);
            partlyCovered = partlyCoveredOf(*lobby, panel);
            shots = programtest::saveShot(lobby, "flow-tiled-tournament") && shots;
            // Back to the lobby through the panel's close button.
            auto* tabbed = dynamic_cast<Poker::forms::ITournamentLobbyPanel*>(lobby->tournamentLobbyPanel());
            if (!tabbed || !programtest::click(Poker::scl::WIN(
                               tabbed->actionButton(Poker::forms::ITournamentLobbyPanel::idClose))))
                return 10;
            panelClosed = programtest::waitUntil([&] { return lobby->tournamentLobbyPanel() == nullptr; },
                                                 roomtest::kLimit);
            goneWhenClosed = !windows.m_window->hasDialog(tappedId);
            // The account button opens the account pages.
            if (!programtest::click(Poker::scl::WIN(&lobby->accountButton())))
                return 11;
            account = programtest::waitUntil(
                [&]
                {
                    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(lobby->accountPanel());
                    return dialog && !dialog->isPanelAnimating();
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn(lobbyWidget, "the tiled lobby with the account pages");
            // The pop-over may lie across the column's boxes, but no text of the lobby shows
            // half under its edge.
            for (const std::string& cut :
                 partlyCoveredOf(*lobby, programtest::widgetOf(Poker::scl::WIN(lobby->accountPanel()))))
                if (cut.find("Label") != std::string::npos)
                    labelsCutByAccount.push_back(cut);
            shots = programtest::saveShot(lobby, "flow-tiled-account") && shots;
            if (!programtest::click(Poker::scl::WIN(&lobby->accountButton())))
                return 12;
            programtest::waitUntil([&] { return lobby->accountPanel() == nullptr; }, roomtest::kLimit);
            // The wallet shows the balances; once it has slid to its place, the banners it covers
            // show their still images and the others stay live.
            if (!programtest::click(Poker::scl::WIN(&lobby->walletButton())))
                return 13;
            wallet = programtest::waitUntil(
                [&]
                {
                    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(lobby->walletPanel());
                    return dialog && !dialog->isPanelAnimating();
                },
                roomtest::kLimit);
            if (!wallet)
                return 14;
            QWidget* walletWidget = programtest::widgetOf(Poker::scl::WIN(lobby->walletPanel()));
            const QRect walletRect = screenRectOf(walletWidget);
            const auto stillsRight = [&]
            {
                std::vector<std::string> wrong;
                covered = 0;
                for (Poker::scl::IBanner* banner : lobby->stillableBanners())
                {
                    QWidget* w = programtest::widgetOf(Poker::scl::WIN(banner));
                    if (w == nullptr)
                        continue;
                    // Stilled: the live page's window gives way to the still image.
                    const bool stilled = !w->isVisible();
                    const bool over = screenRectOf(w).intersects(walletRect);
                    covered += over ? 1 : 0;
                    if (stilled != over)
                        wrong.push_back(w->objectName().toStdString() +
                                        (over ? " live under" : " still beside"));
                }
                return wrong;
            };
            programtest::waitUntil([&] { return stillsRight().empty(); }, roomtest::kLimit);
            wrongStills = stillsRight();
            programtest::waitForPagesDrawn(lobbyWidget, "the tiled lobby with the wallet");
            shots = programtest::saveShot(lobby, "flow-tiled-wallet") && shots;
            shots = programtest::saveShot(lobby, "flow-tiled-banner-still") && shots;
            // A tournament lobby window of the program counts as the tournament's dialog too.
            Poker::cc::IAppSessionUi* ui = windows.m_manager->sessionUi();
            windowCounts = ui && ui->createTournamentLobby(tappedTournament, false) &&
                           windows.m_window->hasDialog(tappedId);
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(tournamentPanel);
    EXPECT_TRUE(overlaps.empty()) << overlaps.front();
    for (const std::string& cut : partlyCovered)
        ADD_FAILURE() << "the panel cuts " << cut;
    EXPECT_TRUE(openWhileShown);
    EXPECT_TRUE(panelClosed);
    EXPECT_TRUE(goneWhenClosed);
    EXPECT_TRUE(windowCounts);
    EXPECT_TRUE(account);
    for (const std::string& cut : labelsCutByAccount)
        ADD_FAILURE() << "the account panel cuts the label " << cut;
    EXPECT_TRUE(wallet);
    EXPECT_GT(covered, 0);
    EXPECT_TRUE(wrongStills.empty()) << wrongStills.front();
    EXPECT_TRUE(shots);
}

// The scheduled tournament's tile opens the tournament panel; its Players tab names the entries the
// panel's header counts as registered, each with its rank ("flow-tiled-players.png").
TEST(TiledLobbyFlow, ATournamentPanelsPlayersTabNamesEveryEntry)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool panelShown = false;
    bool tabClicked = false;
    uint32_t tournamentId = 0;
    uint32_t registered = 0;
    std::vector<std::string> names;
    std::set<std::string> ranks;
    bool shot = false;
    const int status = runTiledLoggedIn(
        setup,
        [&](Poker::forms::CMainLobbyTiled* lobby, Poker::cdm::CClientDataModel* model) -> int
        {
            Poker::scl::IButton* tournaments =
                tabOf(*lobby, [](const auto& v) { return v.isScheduledTournaments(); });
            if (!tournaments || !programtest::click(Poker::scl::WIN(tournaments)))
                return 6;
            if (!programtest::waitUntil([&] { return lobby->tournaments().FltCount() > 0; },
                                        roomtest::kLimit))
                return 7;
            tournamentId = lobby->tournaments().FltAt(0).m_id;
            if (!programtest::tapListCell([lobby] { return &lobby->tournamentsList(); }, 0, 0))
                return 8;
            const auto panel = [&]
            { return dynamic_cast<Poker::forms::ITournamentLobbyPanel*>(lobby->tournamentLobbyPanel()); };
            panelShown = programtest::waitUntil(
                [&]
                {
                    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(lobby->tournamentLobbyPanel());
                    return dialog && !dialog->isPanelAnimating() && panel() &&
                           programtest::shown(Poker::scl::WIN(
                               panel()->tabButton(Poker::forms::ITournamentLobbyPanel::idPlayersTab)));
                },
                roomtest::kLimit);
            if (!panelShown)
                return 9;
            tabClicked = programtest::click(
                Poker::scl::WIN(panel()->tabButton(Poker::forms::ITournamentLobbyPanel::idPlayersTab)));
            // The rows as the list draws them, once as many as the tournament's registered entries.
            programtest::waitUntil(
                [&]
                {
                    registered =
                        model->tournamentsStore()->getTournamentInfo(tournamentId).m_numPlayersRegistered;
                    auto* tab =
                        panel() ? dynamic_cast<Poker::forms::ITournamentLobbyPlayersTabPanel*>(
                                      panel()->tabPanel(Poker::forms::ITournamentLobbyPanel::idPlayersTab))
                                : nullptr;
                    names.clear();
                    ranks.clear();
                    for (int row = 0; tab && tab->list() && row < tab->rowCount(); ++row)
                    {
                        Poker::scl::CTouchedListViewCellData cell;
                        tab->listViewCellData(tab->list(), row, 0, false, cell);
                        names.push_back(cell.leftText.c_str());
                        ranks.insert(cell.leftSubText.c_str());
                    }
                    return registered > 1 && names.size() == registered;
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([lobby] { return programtest::widgetOf(lobby); },
                                           "the tiled lobby with the players tab");
            shot = programtest::saveShot(lobby, "flow-tiled-players");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(panelShown) << "the tournament panel with its Players tab";
    EXPECT_TRUE(tabClicked);
    EXPECT_GT(registered, 1u) << "tournament " << tournamentId;
    EXPECT_EQ(names.size(), registered) << "a row per registered entry";
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string()), 0) << "rows without a name";
    // Each entry ranked apart, from 1 to the number of entries.
    std::set<std::string> expected;
    for (uint32_t rank = 1; rank <= registered; ++rank)
        expected.insert(std::to_string(rank));
    EXPECT_EQ(ranks, expected);
    EXPECT_TRUE(shot);
}

TEST(TiledLobbyFlow, TheChoiceHoldsForTheNextStartAndMainGoesBack)
{
    programtest::CRoomWithContent setup;
    bool tiledAgain = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                tiledAgain = windows.m_window->tiledLobby() != nullptr;
                                return 0;
                            },
                            {"--lobby=tiled"});
    ASSERT_TRUE(tiledAgain);
    tiledAgain = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                tiledAgain = windows.m_window->tiledLobby() != nullptr;
                                return 0;
                            });
    EXPECT_TRUE(tiledAgain);
    bool mainLobby = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                mainLobby = windows.m_window->mainLobby() != nullptr;
                                return 0;
                            },
                            {"--lobby=main"});
    EXPECT_TRUE(mainLobby);
}

// The pointer rests on the second tile (Caldey) while two players sit down at Alderney: the tiles
// keep their order, the figures change; the player's tap there opens Caldey, not the table the
// new order would put there; once the pointer has left the tiles, Alderney shows second.
TEST(TiledLobbyFlow, TilesHoldUnderThePointerAndAClickOpensTheTablePointedAt)
{
    const roomtest::AccountSpec sitters[] = {{"sitter1", "s1tter-pw", "", ""},
                                             {"sitter2", "s2tter-pw", "", ""}};
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}, sitters[0], sitters[1]},
                                        kHoldRoomXml);
    std::vector<std::string> before, whileHeld, afterLeaving;
    bool seatedBoth = false, caldeyOpened = false, alderneyOpened = true, roomAsked = false, heldShot = false;
    std::vector<std::unique_ptr<roomtest::Client>> seated;
    const uint32_t alderney = 1, caldey = 2;
    const int status = runTiledLoggedIn(
        setup,
        [&](Poker::forms::CMainLobbyTiled* lobby, Poker::cdm::CClientDataModel*) -> int
        {
            programtest::closeReleaseNotes();
            Poker::scl::IButton* all = tabOf(*lobby, [](const auto& v) { return v.isAllTables(); });
            if (!all || !programtest::click(Poker::scl::WIN(all)))
                return 6;
            if (!programtest::waitUntil([&] { return tileNames(*lobby).size() == 3; }, roomtest::kLimit))
                return 7;
            before = tileNames(*lobby);
            QWidget* form = programtest::widgetOf(lobby);
            form->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(form->window());
            // The second tile at rest: the pointer goes there, as a hand's before a click.
            const programtest::TouchedListFinder find = [lobby] { return &lobby->allTablesList(); };
            const int columns = std::max(1, lobby->listViewColumnCount(find()));
            const int line = 1 / columns, position = 1 % columns;
            QPoint at(-1, -1);
            std::string seen;
            programtest::waitUntil(
                [&]
                {
                    QGraphicsView* view = programtest::shownListView(find);
                    if (view == nullptr || !programtest::listScrollerSetUp(*view))
                        return false;
                    const QPoint local = programtest::listCellPoint(*find(), *view, line, position);
                    at = view->mapToGlobal(local);
                    return programtest::listCellAtRest(*view, local, line, position, seen);
                },
                roomtest::kLimit);
            if (at.x() < 0 || !programtest::realMoveTo(at))
                return 8;
            // Two players sit down at Alderney: it has more players now than Caldey.
            seatedBoth = programtest::sitDown(setup.room(), sitters[0], alderney, seated) &&
                         programtest::sitDown(setup.room(), sitters[1], alderney, seated);
            programtest::waitUntil(
                [&]
                {
                    const int i = lobby->tables().IndexOfId(alderney);
                    return i >= 0 && lobby->tables().AllAt(size_t(i)).m_plrs >= 4;
                },
                roomtest::kLimit);
            whileHeld = tileNames(*lobby);
            heldShot = programtest::saveShot(lobby, "flow-tiled-held-under-pointer");
            // The tap where the pointer rests (the list's tap, retried while its scroller takes no
            // press): the table drawn there opens.
            if (!programtest::tapListCell(find, line, position))
                return 9;
            programtest::waitUntil(
                [&]
                { return programtest::tableWindow(caldey) != nullptr || programtest::tableWindow(alderney); },
                roomtest::kLimit);
            caldeyOpened = programtest::tableWindow(caldey) != nullptr;
            alderneyOpened = programtest::tableWindow(alderney) != nullptr;
            roomAsked = programtest::waitUntil(
                [&]
                {
                    const std::string said = setup.room().conversation();
                    return said.find("\"type\":\"SelectTable\"") != std::string::npos &&
                           said.find("tableId=[j] " + std::to_string(caldey) + "\\n") != std::string::npos;
                },
                roomtest::kLimit);
            // The pointer leaves the tiles: the order by players shows.
            programtest::realMoveTo(form->window()->mapToGlobal(QPoint(form->window()->width() + 40, 4)));
            programtest::waitUntil(
                [&] { return tileNames(*lobby).size() == 3 && tileNames(*lobby)[1] == "Alderney"; },
                roomtest::kLimit);
            afterLeaving = tileNames(*lobby);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seatedBoth);
    const std::vector<std::string> byPlayers{"Brecqhou", "Caldey", "Alderney"};
    EXPECT_EQ(before, byPlayers);
    EXPECT_EQ(whileHeld, byPlayers);
    EXPECT_TRUE(heldShot);
    EXPECT_TRUE(caldeyOpened);
    EXPECT_FALSE(alderneyOpened);
    EXPECT_TRUE(roomAsked);
    EXPECT_EQ(afterLeaving, (std::vector<std::string>{"Brecqhou", "Alderney", "Caldey"}));
}

// The Hold'em tab's caption counts its tiles: a table the room closes leaves the tiles, and the
// count in the caption follows at once, before the room's next tables list.
TEST(TiledLobbyFlow, TheTabCountFollowsTheTilesWhenTheRoomClosesATable)
{
    nettest::TempDir controlDir;
    const std::string control = controlDir.file("control");
    nettest::writeFile(control, "# nothing yet\n");
    programtest::CRoomWithContent setup({"--control", control}, {{kPlayer, kPassword, "", ""}}, kHoldRoomXml);
    int countBefore = -1, tilesBefore = -1;
    int countWhenLeft = -1, tilesWhenLeft = -1;
    size_t answersWhenLeft = 0;
    bool left = false;
    const int status =
        runTiledLoggedIn(setup,
                         [&](Poker::forms::CMainLobbyTiled* lobby, Poker::cdm::CClientDataModel*) -> int
                         {
                             programtest::closeReleaseNotes();
                             Poker::scl::IButton* holdem = tabOf(
                                 *lobby, [](const auto& v) { return v.isGameTables() && v.gameCode == 'H'; });
                             if (!holdem || !programtest::click(Poker::scl::WIN(holdem)))
                                 return 6;
                             const auto tiles = [&] { return static_cast<int>(lobby->tables().FltCount()); };
                             programtest::waitUntil([&] { return tiles() == 3 && captionCount(holdem) == 3; },
                                                    roomtest::kLimit);
                             countBefore = captionCount(holdem);
                             tilesBefore = tiles();
                             if (tilesBefore != 3)
                                 return 7;
                             // The room closes Caldey.
                             const size_t answers = tablesListAnswers(setup.room());
                             nettest::writeFile(control, "close-table@2\n");
                             // The moment the tiles lose it, the caption counts what they show.
                             left = programtest::waitUntil(
                                 [&]
                                 {
                                     if (lobby->tables().IndexOfId(2) >= 0)
                                         return false;
                                     countWhenLeft = captionCount(holdem);
                                     tilesWhenLeft = tiles();
                                     answersWhenLeft = tablesListAnswers(setup.room()) - answers;
                                     return true;
                                 },
                                 roomtest::kLimit);
                             return 0;
                         });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(countBefore, 3);
    EXPECT_EQ(tilesBefore, 3);
    EXPECT_TRUE(left) << "the closed table left the tiles";
    EXPECT_EQ(tilesWhenLeft, 2);
    EXPECT_EQ(countWhenLeft, tilesWhenLeft) << "the caption's count as the closed table left the tiles ("
                                            << answersWhenLeft << " tables lists after the close)";
}

} // namespace screentiledlobbytest

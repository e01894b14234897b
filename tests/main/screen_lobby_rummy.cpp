// The program against the local room, the main lobby's Rummy tab as the player meets it with real
// clicks: the tab lists its (play money) tables as it opens, without the poker jackpot plate and the
// poker tiles beside them, which come back on the poker tabs however often the player turns between
// them ("flow-lobby-rummy.png", "flow-lobby-rummy-back.png"); a full rummy table chosen in the list
// offers to watch and no waiting list ("flow-lobby-rummy-full.png"); the banner under the list
// follows a language chosen in the lobby at once ("flow-lobby-rummy-de.png").

#include "lobbyflowsupport.h"
#include "realclicksupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icheckbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace screenlobbyrummytest
{

namespace
{

using programtest::realClick;
using programtest::widgetOf;

const roomtest::AccountSpec kPlayer{"rummyfan", "rummy-Fl0w-pw", "", ""};
const int kHoldemTab = 10845, kRummyTab = 10857;

std::set<std::string> shownNames(Poker::forms::CMainLobby& lobby)
{
    std::set<std::string> names;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        names.insert(lobby.tables().FltAt(i).m_name.c_str());
    return names;
}

// What of the poker side panel the player sees: the jackpot plate, the two tiles beside it.
std::vector<bool> sidePanelSeen(Poker::forms::CMainLobby& lobby)
{
    std::vector<bool> seen;
    for (Poker::scl::IWindow* w : {Poker::scl::WIN(lobby.jackpotPanel()), Poker::scl::WIN(lobby.bannerAt(0)),
                                   Poker::scl::WIN(lobby.bannerAt(1))})
    {
        QWidget* widget = w ? widgetOf(w) : nullptr;
        seen.push_back(widget != nullptr && widget->isVisible());
    }
    return seen;
}

// The rows the player reads in the list on screen.
int shownRows(Poker::forms::CMainLobby& lobby)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    return view && view->isVisible() && view->model() ? view->model()->rowCount() : 0;
}

// The line the game-type banner's page shows under its title; what stands in the way, in brackets.
std::string bannerLine(Poker::forms::CMainLobby& lobby)
{
    auto* banner = dynamic_cast<Poker::forms::CGameTypeBannerPanel*>(lobby.gameTypeBannerPanel());
    if (banner == nullptr || banner->banner() == nullptr)
        return "(no banner)";
    if (!Poker::scl::WIN(banner)->isVisible())
        return "(banner hidden)";
    const std::string line = banner->banner()
                                 ->evaluateJavaScript("(document.querySelector('p') || {}).textContent || ''")
                                 .toStdString();
    return line.empty() ? "(page not loaded)" : line;
}

// The player picks a language in the lobby's row: a click on its button until the list shows, then
// on the language's box until the lobby speaks it (a list still sliding out takes no click).
// Whether the lobby took the language.
bool chooseLobbyLanguage(Poker::forms::CMainLobby& lobby, const char* code)
{
    QElapsedTimer sinceClick;
    return programtest::waitUntil(
        [&]
        {
            if (Poker::CLocalizedStringBundle::instance().suffix() == code)
                return true;
            auto* row = dynamic_cast<Poker::forms::ILanguageButtonPanel*>(lobby.languageButtonPanel());
            if (row == nullptr || (sinceClick.isValid() && sinceClick.elapsed() < 500))
                return false;
            auto* list = dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(row->selectionPanel());
            QWidget* shown =
                list ? widgetOf(dynamic_cast<Poker::scl::IWindow*>(row->selectionPanel())) : nullptr;
            sinceClick.start();
            if (shown == nullptr || !shown->isVisible())
                realClick(widgetOf(Poker::scl::WIN(row->languageButton())));
            else if (!row->selectionPanel()->isClosing())
                for (const auto& box : list->languageBoxes())
                    if (Poker::scl::WIN(box.get())->ctrlTag() == code)
                        realClick(widgetOf(Poker::scl::WIN(box.get())));
            return false;
        },
        roomtest::kLimit);
}

// The room's own tables with the points table Orkney full (its four seats taken by bots).
std::string roomWithFullOrkney()
{
    std::ifstream in(std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "room.xml");
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string tag =
        "name=\"Orkney\" game=\"A\" pot=\"F\" money=\"P\" sb=\"1\" bb=\"2\" seats=\"4\" players=\"2\"";
    const size_t at = xml.find(tag);
    if (at != std::string::npos)
        xml.replace(at + tag.size() - 2, 1, "4");
    return xml;
}

// The player's click on the row of the list on screen; false when the row is not shown.
bool clickListRow(Poker::forms::CMainLobby& lobby, int row)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    if (!view || !view->isVisible() || !view->model() || row < 0 || row >= view->model()->rowCount())
        return false;
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return programtest::realClickAt(view->viewport()->mapToGlobal(cell.center()));
}

// Whether the lobby shows its Rummy tab; if not, the player clicks the tab (again after a second).
bool onRummyTab(Poker::forms::CMainLobby& lobby, QElapsedTimer& sinceClick)
{
    if (lobby.activeTabIndex() == 29)
        return true;
    if (!sinceClick.isValid() || sinceClick.elapsed() > 1000)
    {
        sinceClick.start();
        realClick(widgetOf(Poker::scl::WIN(lobby.button(kRummyTab))));
    }
    return false;
}

std::string textOf(Poker::scl::IWindow* window)
{
    lum::base::CStringUtf8 text;
    if (window)
        window->getText(text);
    return text.c_str();
}

} // namespace

// The player opens the Rummy tab with a click: its three tables are listed at once, all play money,
// and no poker jackpot plate or poker tile shows; back on Hold'em they are there again, as often as
// the player turns between the tabs.
TEST(LobbyRummyFlow, TheRummyTabListsItsTablesWithoutThePokerSidePanelWhichComesBackOnHoldem)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    const std::vector<bool> all(3, true), none(3, false);
    const std::set<std::string> rummyTables{"Orkney", "Papa Stour", "Quarff"};
    bool loggedIn = false, listed = false, sidePanelUp = false;
    std::vector<std::set<std::string>> rummyLists;
    std::vector<int> rummyRows;
    std::vector<std::vector<bool>> onRummy, onHoldem;
    bool shots = true;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](programtest::CTableWindows&, Poker::forms::CMainLobby& lobby) -> int
        {
            // The release notes the room offers after the login would cover the tiles: the player
            // closes them.
            const programtest::CReleaseNotesCloser notesCloser;
            const auto tab = [&lobby](int id)
            { return realClick(widgetOf(Poker::scl::WIN(lobby.button(id)))); };
            // The root bar's Cash games tab, which comes back to the cash family chosen last.
            const auto cashGames = [&lobby]
            {
                for (QAbstractButton* b :
                     qobject_cast<QWidget*>(lobby.qObject())->findChildren<QAbstractButton*>())
                    if (b->isVisible() && b->text().replace("&&", "&").trimmed() == "Cash games")
                        return realClick(b);
                return false;
            };
            if (!tab(kHoldemTab))
                return 4;
            listed = programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            // The plate shows once it has the room's jackpots.
            sidePanelUp =
                programtest::waitUntil([&] { return sidePanelSeen(lobby) == all; }, roomtest::kLimit);
            for (int turn = 0; turn < 4; ++turn)
            {
                if (!tab(kRummyTab))
                    return 5;
                // The room's answer fills the list: the tab's tables, once it has them.
                const bool filled = programtest::waitUntil(
                    [&] { return lobby.activeTabIndex() == 29 && shownNames(lobby) == rummyTables; },
                    roomtest::kLimit);
                programtest::waitUntil([&] { return sidePanelSeen(lobby) == none; }, roomtest::kLimit / 6);
                rummyLists.push_back(shownNames(lobby));
                rummyRows.push_back(shownRows(lobby));
                onRummy.push_back(sidePanelSeen(lobby));
                if (!filled && turn == 0)
                    shots = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby),
                                                  "flow-lobby-rummy") &&
                            shots;
                if (!filled)
                    break;
                if (turn == 0)
                    shots = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby),
                                                  "flow-lobby-rummy") &&
                            shots;
                if (!cashGames())
                    return 6;
                programtest::waitUntil(
                    [&] {
                        return lobby.activeTabIndex() != 29 && sidePanelSeen(lobby) == all &&
                               lobby.tables().FltCount() > 0;
                    },
                    roomtest::kLimit);
                onHoldem.push_back(sidePanelSeen(lobby));
                if (turn == 0)
                    shots = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby),
                                                  "flow-lobby-rummy-back") &&
                            shots;
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(sidePanelUp) << "the plate and tiles on Hold'em before the Rummy tab";
    EXPECT_EQ(rummyLists.size(), 4u);
    for (size_t turn = 0; turn < rummyLists.size(); ++turn)
    {
        SCOPED_TRACE("turn " + std::to_string(turn));
        EXPECT_EQ(rummyLists[turn], rummyTables) << "the Rummy tab's list as it opened";
        EXPECT_EQ(rummyRows[turn], 3);
        EXPECT_EQ(onRummy[turn], none) << "the poker plate and tiles on the Rummy tab";
        if (turn < onHoldem.size())
            EXPECT_EQ(onHoldem[turn], all) << "the poker plate and tiles back on Hold'em";
    }
    EXPECT_TRUE(shots);
}

// A rummy table keeps no waiting list (the room refuses one): the player chooses the full points
// table Orkney with a click, its details show, and neither the details' button nor the row offers
// to join a waiting list; the row offers to watch.
TEST(LobbyRummyFlow, AFullRummyTableChosenInTheListOffersToWatchAndNoWaitingList)
{
    programtest::CRoomWithContent setup({}, {kPlayer}, roomWithFullOrkney());
    bool loggedIn = false, chosen = false, settled = false, shot = false;
    std::string details, waitButton, rowButtons;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](programtest::CTableWindows&, Poker::forms::CMainLobby& lobby) -> int
        {
            const programtest::CReleaseNotesCloser notesCloser;
            const auto orkney = [&lobby]() -> const Poker::CTableInfo*
            {
                for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                    if (lobby.tables().FltAt(i).m_name == "Orkney")
                        return &lobby.tables().FltAt(i);
                return nullptr;
            };
            QElapsedTimer sinceClick;
            const bool listed = programtest::waitUntil(
                [&]
                {
                    const Poker::CTableInfo* t = orkney();
                    return onRummyTab(lobby, sinceClick) && t && t->m_plrs == t->m_seats;
                },
                roomtest::kLimit);
            if (!listed)
                return 4;
            const uint32_t tableId = orkney()->m_tableId;
            chosen = programtest::waitUntil(
                [&]
                {
                    if (textOf(Poker::scl::WIN(&lobby.tableNameLabel())).find("Orkney") != std::string::npos)
                        return true;
                    clickListRow(lobby, lobby.tables().GetIdxById(tableId));
                    return false;
                },
                roomtest::kLimit);
            if (!chosen)
                return 5;
            // The buttons follow the choice at the lobby's next refresh of its controls, the one that
            // enables Go to table; the row's Watch shows once its panel is placed.
            using Row = Poker::forms::CTablesListItemBuiltInPanel;
            settled = programtest::waitUntil(
                [&]
                {
                    QWidget* go = widgetOf(Poker::scl::WIN(lobby.button(10808)));
                    return go && go->isVisible() && go->isEnabled() &&
                           programtest::tableRowButton(lobby, tableId, Row::kWatch) != nullptr;
                },
                roomtest::kLimit);
            details = textOf(Poker::scl::WIN(&lobby.tableNameLabel()));
            Poker::scl::IWindow* waitList = Poker::scl::WIN(lobby.button(10810));
            QWidget* waitWidget = widgetOf(waitList);
            if (waitWidget && waitWidget->isVisible())
                waitButton = textOf(waitList) + (waitWidget->isEnabled() ? " (enabled)" : " (disabled)");
            for (const auto& [id, what] :
                 {std::pair{Row::kPlay, "Play"}, std::pair{Row::kJoinWaitList, "Join"},
                  std::pair{Row::kLeaveWaitList, "Leave"}, std::pair{Row::kWatch, "Watch"}})
                if (programtest::tableRowButton(lobby, tableId, id) != nullptr)
                    rowButtons += std::string(rowButtons.empty() ? "" : ", ") + what;
            shot = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby), "flow-lobby-rummy-full");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    ASSERT_TRUE(chosen) << "Orkney's row chosen, its details shown";
    EXPECT_TRUE(settled) << "Go to table enabled for the chosen row, which offers to watch";
    EXPECT_NE(details.find("Orkney"), std::string::npos);
    EXPECT_EQ(waitButton, "") << "the lobby's wait-list button at a full rummy table";
    EXPECT_EQ(rowButtons, "Watch") << "the full rummy table's row";
    EXPECT_TRUE(shot);
}

// On the Rummy tab the player switches the lobby to Deutsch: the banner under the list says its line
// in German at once, and in English again once the player goes back to English.
TEST(LobbyRummyFlow, TheRummyBannerFollowsTheLanguageChosenInTheLobby)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    const auto english = qScopeGuard(
        []
        {
            QCoreApplication::setApplicationName(
                QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
            QCoreApplication::setOrganizationDomain(
                QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
            Poker::cc::CAppSettings().setString("Settings/locale", "en");
            Poker::CLocalizedStringBundle::instance().setSuffix("");
        });
    const std::string kEnglish = "Sets and runs: pick a table above.";
    const std::string kGerman = "Sätze und Folgen: Wählen Sie oben einen Tisch.";
    bool loggedIn = false, shot = false;
    std::string before, inGerman, back;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](programtest::CTableWindows&, Poker::forms::CMainLobby& lobby) -> int
        {
            const programtest::CReleaseNotesCloser notesCloser;
            // The player clicks the Rummy tab (again, should the lobby not have taken the click yet)
            // until its tables are listed and its banner has its line.
            QElapsedTimer sinceClick;
            programtest::waitUntil(
                [&] {
                    return onRummyTab(lobby, sinceClick) && !shownNames(lobby).empty() &&
                           bannerLine(lobby) == kEnglish;
                },
                roomtest::kLimit);
            before = bannerLine(lobby);
            // The web engine draws pages only in a process's first program run: a later run's
            // banner stays empty whatever the language.
            if (before == "(page not loaded)")
                return 7;
            if (!chooseLobbyLanguage(lobby, "de"))
                return 5;
            programtest::waitUntil([&] { return bannerLine(lobby) == kGerman; }, roomtest::kLimit);
            inGerman = bannerLine(lobby);
            // The page loaded anew draws before the shot.
            programtest::waitForPagesDrawn([&lobby] { return qobject_cast<QWidget*>(lobby.qObject()); },
                                           "the lobby");
            shot = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby), "flow-lobby-rummy-de");
            if (!chooseLobbyLanguage(lobby, ""))
                return 6;
            programtest::waitUntil([&] { return bannerLine(lobby) == kEnglish; }, roomtest::kLimit);
            back = bannerLine(lobby);
            return 0;
        });
    EXPECT_EQ(status, 0) << (status == 7 ? "the banner's page never loaded (the web engine draws pages only "
                                           "in a process's first program run)"
                                         : "");
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(before, kEnglish);
    EXPECT_EQ(inGerman, kGerman) << "the banner's line once Deutsch is chosen";
    EXPECT_EQ(back, kEnglish) << "the banner's line back in English";
    EXPECT_TRUE(shot);
}

} // namespace screenlobbyrummytest

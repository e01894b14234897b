// The program against the local room, the main lobby's Rummy tab as the player meets it with real
// clicks: the tab lists its (play money) tables as it opens, without the poker jackpot plate and the
// poker tiles beside them, which come back on the poker tabs however often the player turns between
// them ("flow-lobby-rummy.png", "flow-lobby-rummy-back.png").

#include "lobbyflowsupport.h"
#include "realclicksupport.h"

#include "forms/mainlobby/cmainlobby.h"
#include "scl/ui/ibanner.h"

#include <QAbstractButton>
#include <QTableView>
#include <QTimer>
#include <QWidget>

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
            QTimer notesCloser;
            notesCloser.setInterval(20);
            QObject::connect(&notesCloser, &QTimer::timeout,
                             []
                             {
                                 for (QWidget* top : QApplication::topLevelWidgets())
                                     if (top->isVisible() &&
                                         top->windowTitle() == QLatin1String("WHAT'S NEW"))
                                         top->close();
                             });
            notesCloser.start();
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

} // namespace screenlobbyrummytest

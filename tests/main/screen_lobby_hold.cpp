// The program against the local room, the main lobby holding still under the player's hand: with
// the pointer over the cash list while players sit down at a table, the rows keep their order and
// only their figures change, and Play in a row opens that row's table; once the pointer leaves, the
// new order shows.

#include "lobbyflowsupport.h"

#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/table/seat/cseatcashdialog.h"

#include <QAbstractButton>
#include <QCursor>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screenlobbyholdtest
{

namespace
{

using programtest::CTableWindows;
using programtest::widgetOf;
using Row = Poker::forms::CTablesListItemBuiltInPanel;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
const roomtest::AccountSpec kSitters[] = {{"sitter1", "s1tter-pw", "", ""}, {"sitter2", "s2tter-pw", "", ""}};

// Most players first: Brecqhou, Inchcolm, Alderney; two more at Alderney put it second.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="5" bb="10" seats="9" players="2"/>
  <table id="2" name="Inchcolm" game="H" pot="U" money="R" sb="25" bb="50" seats="9" players="3"/>
  <table id="3" name="Brecqhou" game="H" pot="U" money="R" sb="10" bb="20" seats="9" players="5"/>
</room>
)";

std::vector<std::string> shownNames(Poker::forms::CMainLobby& lobby)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        names.push_back(lobby.tables().FltAt(i).m_name.c_str());
    return names;
}

QTableView* cashView(Poker::forms::CMainLobby& lobby)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    return grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
}

// The text the player reads in the row's cell of the column.
std::string cellText(Poker::forms::CMainLobby& lobby, int row, const char* column)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    QTableView* view = cashView(lobby);
    const int col = grid ? grid->findColumn(column) : -1;
    if (!view || !view->model() || col < 0 || row >= view->model()->rowCount())
        return std::string();
    return view->model()->data(view->model()->index(row, col)).toString().toStdString();
}

// The Play button drawn in the row (found under its place on screen, as the player's click finds
// it); none: nullptr.
QAbstractButton* playButtonInRow(Poker::forms::CMainLobby& lobby, int row)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    QTableView* view = cashView(lobby);
    const int col = grid ? grid->findColumn("control") : -1;
    if (!view || !view->model() || col < 0)
        return nullptr;
    const QRect cell = view->visualRect(view->model()->index(row, col));
    for (QAbstractButton* b : view->viewport()->findChildren<QAbstractButton*>())
    {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        const QRect place(b->mapTo(view->viewport(), QPoint(0, 0)), b->size());
        if (cell.contains(place.center()) && b->text().replace("&&", "&").trimmed() == "Play")
            return b;
    }
    return nullptr;
}

// A scripted player sits down at the table on the room's game server.
bool sitDown(roomtest::Room& room, const roomtest::AccountSpec& account, uint32_t tableId,
             std::vector<std::unique_ptr<roomtest::Client>>& seated)
{
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, account);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    if (!game->waitForReply(game->send(select)))
        return false;
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", tableId);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const roomtest::Message answer = game->waitForReply(game->send(sit));
    seated.push_back(std::move(game));
    return answer && answer->get<int>("resultCode") == 0;
}

} // namespace

TEST(LobbyHoldFlow, RowsKeepTheirOrderUnderThePointerAndPlayOpensThatRowsTable)
{
    programtest::CRoomWithContent setup({}, {kPlayer, kSitters[0], kSitters[1]}, kRoomXml);
    std::vector<std::string> before, whileHeld, afterLeaving;
    std::string figureBefore, figureHeld;
    bool seatedBoth = false, playInRow = false, alderneyOpened = false, otherOpened = true, buyIn = false;
    bool reordered = false;
    std::vector<std::unique_ptr<roomtest::Client>> seated;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                    return 3;
            }
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            programtest::waitUntil(
                [&] { return shownNames(lobby).size() == 3 && playButtonInRow(lobby, 2) != nullptr; },
                roomtest::kLimit);
            before = shownNames(lobby);
            figureBefore = cellText(lobby, 2, "players");

            // The pointer rests on the list's rows, as a player's before a click.
            QTableView* view = cashView(lobby);
            if (view == nullptr || view->model() == nullptr)
                return 4;
            QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
            programtest::waitUntil([&] { return QApplication::widgetAt(QCursor::pos()) != nullptr; },
                                   roomtest::kLimit);

            // Two players sit down at Alderney: it has more players now than Inchcolm.
            const uint32_t alderney = 1;
            seatedBoth = sitDown(setup.room(), kSitters[0], alderney, seated) &&
                         sitDown(setup.room(), kSitters[1], alderney, seated);
            programtest::waitUntil(
                [&]
                {
                    const int at = lobby.tables().IndexOfId(alderney);
                    return at >= 0 && lobby.tables().AllAt(size_t(at)).m_plrs >= 4 &&
                           cellText(lobby, before.size() > 2 && before[2] == "Alderney" ? 2 : 1, "players") !=
                               figureBefore;
                },
                roomtest::kLimit);
            whileHeld = shownNames(lobby);
            figureHeld = cellText(lobby, 2, "players");

            // Play in the third row, where Alderney stood: Alderney's table and its buy-in.
            if (QAbstractButton* play = playButtonInRow(lobby, 2))
            {
                playInRow = true;
                QTest::mouseClick(play, Qt::LeftButton);
            }
            buyIn = programtest::waitUntil(
                [&] { return programtest::topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr; },
                roomtest::kLimit);
            alderneyOpened = programtest::tableWindow(alderney) != nullptr;
            otherOpened = programtest::tableWindow(2) != nullptr || programtest::tableWindow(3) != nullptr;
            if (auto* dialog = programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
                dialog->closeForm(0);
            if (auto* table = programtest::tableWindow(alderney))
                table->closeForm(0);

            // The pointer leaves the list: the new order shows.
            lobby.activate();
            QTest::mouseMove(lobbyWidget, QPoint(2, 2));
            reordered = programtest::waitUntil(
                [&]
                {
                    const std::vector<std::string> names = shownNames(lobby);
                    return names.size() == 3 && names[1] == "Alderney";
                },
                roomtest::kLimit);
            afterLeaving = shownNames(lobby);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(before, (std::vector<std::string>{"Brecqhou", "Inchcolm", "Alderney"}));
    EXPECT_TRUE(seatedBoth);
    EXPECT_EQ(whileHeld, before) << "the rows moved under the pointer";
    EXPECT_NE(figureHeld, figureBefore) << "Alderney's players figure did not change";
    EXPECT_TRUE(playInRow);
    EXPECT_TRUE(buyIn);
    EXPECT_TRUE(alderneyOpened) << "Play in Alderney's row did not open Alderney";
    EXPECT_FALSE(otherOpened) << "Play in Alderney's row opened another table";
    EXPECT_TRUE(reordered) << ::testing::PrintToString(afterLeaving);
}

} // namespace screenlobbyholdtest

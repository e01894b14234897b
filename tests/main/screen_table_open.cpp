// The program against the local room opens a poker table window: once the lobby is ready, the
// room's Hold'em tables are listed and one is opened as the lobby's double click does (through the
// manager's table windows); the answered "SelectTable" makes a registered CTableDialog
// ("flow-table-open.png").

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace screentableopentest
{

namespace
{

using programtest::CTableWindows;

} // namespace

// The step results go into locals captured by reference and are checked only after runProgram has
// returned. An early return leaves the later flags false, so the failing expectations show the
// first step that was not reached.
TEST(TableOpenFlow, AnAnsweredSelectTableOpensARegisteredPokerTableWindow)
{
    programtest::CRoomWithContent setup;
    bool listed = false;
    bool opened = false;
    bool pokerWindow = false;
    bool shot = false;
    std::string cutWords;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            programtest::CLoginFormCloser closer;
            // The result of this wait is not looked at: if the lobby does not get ready in time,
            // the listing step below is the one that fails.
            programtest::waitUntil(
                [&] { return windows->m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                roomtest::kLimit);
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            // The request only asks; the tables come with the room's answer, so the store is
            // polled afterwards until it holds some of kind 'H'.
            model->requestTablesList('H', true, manager.requester());
            listed = programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                            roomtest::kLimit);
            if (!listed)
                return 4;
            // front() needs a list that is not empty, which the return above ensures. The info is
            // copied, so the id and the show request below work from the same values even if the
            // store changes meanwhile.
            const Poker::CTableInfoPermanent table = model->tablesStore()->getTables('H').front();
            // Built from the table's fast-fold flag and number. The window is looked up under this
            // id below, so the parts given here must match those it is registered with.
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(
                table.hasFlag(Poker::CTableInfoPermanent::flagFastFold), table.m_tableId, false, 0);
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil(
                [&] { return manager.tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            // Finding the dialog by its id says only that the manager knows one. This second wait
            // asks for a top-level window whose type is really CTableDialog.
            pokerWindow = programtest::waitUntil(
                [] { return programtest::topWindow<Poker::forms::CTableDialog>() != nullptr; },
                roomtest::kLimit);
            // The shot and the label check run only on a table that has been drawn. If that fails,
            // shot stays false and reports it.
            if (pokerWindow && programtest::waitForTableDrawn(table.m_tableId, "the opened table"))
            {
                shot = programtest::saveShot(programtest::tableWindow(table.m_tableId), "flow-table-open");
                cutWords = programtest::cutLabelWords(
                    programtest::widgetOf(programtest::tableWindow(table.m_tableId)));
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(pokerWindow);
    EXPECT_TRUE(shot);
    // cutWords is empty too when the table was never drawn, so this line means something only
    // together with the check of shot above.
    EXPECT_EQ(cutWords, "") << "the table's labels cut their words";
}

} // namespace screentableopentest

namespace screentableopentest
{

namespace
{

// Where the table's action buttons lie on the screen (none: empty).
QRect actionButtonsOnScreen(uint32_t tableId)
{
    // Starts as a null rectangle, which a union ignores, so the first button sets the area and
    // later ones widen it. Buttons at (100,500 80x30) and (200,500 80x30) give (100,500 180x30),
    // the gap between them included. Visibility is not asked here, unlike in actionButtonShown.
    QRect area;
    if (Poker::forms::CTableDialog* window = programtest::tableWindow(tableId))
        for (const auto& button : window->actionButtons())
            if (QWidget* widget = programtest::widgetOf(button.get()))
                area |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return area;
}

// One visible button is enough. A table without a window counts as showing none, so this can be
// polled at any time.
bool actionButtonShown(uint32_t tableId)
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
    if (window == nullptr)
        return false;
    for (const auto& button : window->actionButtons())
        if (QWidget* widget = programtest::widgetOf(button.get()); widget != nullptr && widget->isVisible())
            return true;
    return false;
}

// The Watch button of the table's row in the lobby's list clicked; whether it was.
bool watchFromLobby(CTableWindows& windows, uint32_t tableId)
{
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    using Row = Poker::forms::CTablesListItemBuiltInPanel;
    // The row is selected anew on each try before its button is clicked, so a try that comes
    // before the row is listed costs nothing and the next one starts afresh. The wait ends with
    // the first click that lands.
    return programtest::waitUntil(
        [&]
        {
            lobby.selectTableRowById(tableId);
            return programtest::clickTableRowButton(lobby, tableId, Row::kWatch);
        },
        roomtest::kLimit);
}

} // namespace

// Seated at one table (a click on a free seat, the buy-in's OK), the player opens a second from
// the lobby's row while his clock runs: it opens on the next cascade place that leaves the seated
// table's action buttons in sight, never exactly over it ("flow-second-table-beside.png": the
// screen with both windows).
TEST(TableOpenFlow, ASecondTableOpenedWhileSeatedLandsBesideTheFirst)
{
    const roomtest::AccountSpec player{"player", "pa55word", "", ""};
    // Two of the six seats are taken by bots, which leaves free ones to click. The 600 seconds a
    // move keep the player's turn running while the second window is opened and measured; with a
    // short clock the action buttons could be gone by then.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--move-seconds", "600"}, {player},
                                        R"(<room>
  <table id="1" name="First" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
  <table id="2" name="Second" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
</room>)");
    // These stay null when the program's part returns early; the ASSERT on buttons below then ends
    // the test before the positions are compared.
    QRect first, second, buttons, screen;
    programtest::SSeatBuyIn buyIn;
    bool seated = false, ownTurn = false, shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, player.login.c_str(), player.password.c_str()))
                return 3;
            windows.m_manager->gameOptions()->setAnimation(false);
            // The steps run from left to right and stop at the first that fails: the table is
            // listed (an id of 0 means it was not), its Watch button is clicked, its window
            // exists. Any of them failing gives 4.
            if (programtest::waitForTable(
                    windows, 'H',
                    [](const Poker::CTableInfo& t) {
                        return t.m_tableId == 1;
                    }).m_tableId == 0 ||
                !watchFromLobby(windows, 1) ||
                !programtest::waitUntil([] { return programtest::tableWindow(1) != nullptr; },
                                        roomtest::kLimit))
                return 4;
            // Kept whole, because its clicked and seen parts explain a failed buy-in in the
            // message at the end.
            buyIn = programtest::buyInAtFreeSeat(1);
            // The window is looked up again on every poll instead of being held, so the check
            // copes with a window that is not there at that moment.
            seated = programtest::waitUntil(
                [] {
                    return programtest::tableWindow(1) != nullptr &&
                           programtest::tableWindow(1)->isPlayerSeated();
                },
                roomtest::kLimit);
            if (!seated)
                return 5;
            programtest::closeTablePopUp(1);
            // His turn: the action buttons show and his clock runs.
            ownTurn = programtest::waitUntil([] { return actionButtonShown(1); }, roomtest::kLimit);
            // A missing own turn does not end the run here; ownTurn is reported at the end, and
            // the second table is still opened.
            if (!watchFromLobby(windows, 2) || !programtest::waitUntil(
                                                   []
                                                   {
                                                       // Existing is not enough for the second window: its
                                                       // frame is measured next, so it must be visible
                                                       // first.
                                                       QWidget* two =
                                                           programtest::widgetOf(programtest::tableWindow(2));
                                                       return two != nullptr && two->isVisible();
                                                   },
                                                   roomtest::kLimit))
                return 6;
            // frameGeometry of the top-level window takes in the title bar and borders and is in
            // screen coordinates, as are the button positions from mapToGlobal, so the rectangles
            // can be compared directly. All are read after both windows are up, so they describe
            // one and the same layout.
            first = programtest::widgetOf(programtest::tableWindow(1))->window()->frameGeometry();
            second = programtest::widgetOf(programtest::tableWindow(2))->window()->frameGeometry();
            buttons = actionButtonsOnScreen(1);
            if (QScreen* at = QGuiApplication::primaryScreen())
            {
                // The area without task bars and docks is what the second window must fit into;
                // the picture below is clipped to the full screen instead.
                screen = at->availableGeometry();
                // The smallest rectangle around both windows, cut at the screen's edge. Frames at
                // (100,100 800x600) and (140,140 800x600) give (100,100 840x640).
                const QRect both = first.united(second).intersected(at->geometry());
                // Window id 0 grabs the screen itself, so the picture shows how the two windows
                // lie over each other, which a grab of either widget would not.
                shot = at->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                           .save(programtest::screenshotPath("flow-second-table-beside"));
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(ownTurn) << "the seated table's action buttons never showed";
    // Writes a rectangle as "x,y widthxheight", for example "100,50 800x600", for the failure
    // messages.
    const auto text = [](const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    // Must stop the test: nothing intersects an empty rectangle, so the check that the buttons
    // stay uncovered would pass without having looked at any.
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_NE(second.topLeft(), first.topLeft()) << "the second table opened exactly over the first";
    EXPECT_FALSE(second.intersects(buttons))
        << "the second table (" << text(second) << ") covers the first's action buttons (" << text(buttons)
        << "), the first at " << text(first);
    // The whole frame must lie inside the available area, so a window with only its border past
    // the edge fails as well.
    EXPECT_TRUE(screen.contains(second)) << text(second) << " off the screen " << text(screen);
    EXPECT_TRUE(shot);
}

// The open-face table of the room (Taransay) opened to watch: its hands results
// and combinations panels hear the room's notifications as the window does.
TEST(TableOpenFlow, AnOpenFaceTablesPanelsHearTheNotificationsOfTheWindow)
{
    constexpr uint32_t kOpenFace = 19;
    programtest::CRoomWithContent setup;
    bool watched = false;
    bool opened = false;
    // Starts with text so that a run which never reaches the panels fails the final comparison
    // with "". It is cleared only once the window and both panels exist.
    std::string deaf = "no window";
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            programtest::waitUntil(
                [&] { return windows.m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                roomtest::kLimit);
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('F', true, manager.requester());
            // The lookup gives back an info in any case, so the table counts as known only when
            // that info carries the id asked for.
            watched = programtest::waitUntil(
                [&] { return model->tablesStore()->getTableInfoPermanent(kOpenFace).m_tableId == kOpenFace; },
                roomtest::kLimit);
            if (!watched)
                return 3;
            manager.tableDialogs().requestTableDlgShow(model->tablesStore()->getTableInfoPermanent(kOpenFace),
                                                       0, nullptr, true);
            // The window can be there before its panels, so the wait covers all three; the loop
            // below relies on both panel pointers being set.
            opened = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kOpenFace);
                    return window != nullptr && window->chineseCombinationsPanel() != nullptr &&
                           window->chineseHandsResultsPanel() != nullptr;
                },
                roomtest::kLimit);
            if (!opened)
                return 4;
            Poker::forms::CTableDialog* window = programtest::tableWindow(kOpenFace);
            deaf.clear();
            const std::pair<const char*, Poker::gui::IPokerPanel*> panels[] = {
                {"combinations", window->chineseCombinationsPanel()},
                {"hands results", window->chineseHandsResultsPanel()}};
            for (const auto& [name, panel] : panels)
            {
                // The panel is reached through IPokerPanel, but its notifications through
                // IPokerDialog, hence the cast across. A panel that is not such a dialog counts as
                // deaf.
                auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(panel);
                // Being attached is not enough: a sink attached to another pump would miss what
                // this window hears, so the pumps must be the same object. If only the first panel
                // fails, deaf reads "combinations ".
                if (dialog == nullptr || !dialog->notificationSink().isAttached() ||
                    dialog->notificationPump() != window->notificationPump())
                    deaf += std::string(name) + " ";
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(watched);
    EXPECT_TRUE(opened);
    EXPECT_EQ(deaf, "") << "panels without the window's notifications";
}

namespace
{

// The players cell of the table's row in the lobby's shown list, as the player reads it.
std::string lobbyPlayersCell(CTableWindows& windows, uint32_t tableId)
{
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    // Only the grid of the active tab is read, so the table must be listed on the tab the lobby
    // shows.
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(programtest::widgetOf(grid)) : nullptr;
    const int row = lobby.tables().GetIdxById(tableId);
    const int column = grid ? grid->findColumn("players") : -1;
    // Anything not ready yet gives an empty string, which the callers poll on. The row comes from
    // the lobby's list and the row count from the view's model, so the index is checked against
    // the model before it is used.
    if (view == nullptr || view->model() == nullptr || row < 0 || column < 0 ||
        row >= view->model()->rowCount())
        return std::string();
    return view->model()->data(view->model()->index(row, column)).toString().toStdString();
}

// Counts occurrences that do not overlap, since the search goes on behind each match: "aa" is
// found twice in "aaaa", at 0 and 2. The word must not be empty, because its length is what moves
// the search forward.
size_t countOf(const std::string& text, const std::string& word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

} // namespace

// The player sits down at a table he watches from the lobby: the lobby's row counts him before the
// lobby asks the room for its list again, and so it does once he left the table.
TEST(TableOpenFlow, TheLobbysRowCountsThePlayerAsHeSitsDownAndLeaves)
{
    const roomtest::AccountSpec player{"player", "pa55word", "", ""};
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--move-seconds", "600"}, {player},
                                        R"(<room>
  <table id="1" name="First" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
</room>)");
    programtest::SSeatBuyIn buyIn;
    bool seated = false;
    bool left = false;
    std::string before, sitting, sittingBy, standing, standingBy;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, player.login.c_str(), player.password.c_str()))
                return 3;
            windows.m_manager->gameOptions()->setAnimation(false);
            if (programtest::waitForTable(
                    windows, 'H',
                    [](const Poker::CTableInfo& t) {
                        return t.m_tableId == 1;
                    }).m_tableId == 0 ||
                !programtest::waitUntil([&] { return !lobbyPlayersCell(windows, 1).empty(); },
                                        roomtest::kLimit))
                return 4;
            // Read before the player sits down: this is the text both later readings are compared
            // with.
            before = lobbyPlayersCell(windows, 1);
            if (!watchFromLobby(windows, 1) ||
                !programtest::waitUntil([] { return programtest::tableWindow(1) != nullptr; },
                                        roomtest::kLimit))
                return 5;
            buyIn = programtest::buyInAtFreeSeat(1);
            seated = programtest::waitUntil(
                [] {
                    return programtest::tableWindow(1) != nullptr &&
                           programtest::tableWindow(1)->isPlayerSeated();
                },
                roomtest::kLimit);
            if (!seated)
                return 6;
            // The lobby's next request for the list would bring the count anyway: it must come first.
            const size_t requests = countOf(setup.room().conversation(), "\"GetTablesList\"");
            // Ends at whichever comes first, a changed cell or a new list request. The cell is
            // read before the conversation, so a change with sittingBy still empty was there
            // before any new request was logged.
            programtest::waitUntil(
                [&]
                {
                    sitting = lobbyPlayersCell(windows, 1);
                    sittingBy = countOf(setup.room().conversation(), "\"GetTablesList\"") > requests
                                    ? "the list asked again"
                                    : "";
                    return sitting != before || !sittingBy.empty();
                },
                roomtest::kLimit);
            // He leaves through the View lobby button's panel: its Leave table closes the window.
            programtest::closeTablePopUp(1);
            if (!programtest::click(programtest::tableWindow(1)->controlAt("/btngoto")))
                return 7;
            // Set inside the wait below and used right after it. When the wait fails, the || skips
            // the click, so the null pointer is not followed.
            Poker::forms::CTableExitPanel* panel = nullptr;
            if (!programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CTableDialog* window = programtest::tableWindow(1);
                        if (window == nullptr)
                            return false;
                        // The assignment within the condition resets panel to null at every panel
                        // of another type, so on return true it points to the exit panel whose
                        // leave button is shown.
                        for (Poker::gui::IPokerPanel* p : window->panels())
                            if ((panel = dynamic_cast<Poker::forms::CTableExitPanel*>(p)) != nullptr &&
                                programtest::shown(Poker::scl::WIN(&panel->leaveButton())))
                                return true;
                        return false;
                    },
                    roomtest::kLimit) ||
                !programtest::click(Poker::scl::WIN(&panel->leaveButton())))
                return 8;
            left = programtest::waitUntil([] { return programtest::tableWindow(1) == nullptr; },
                                          roomtest::kLimit);
            // A fresh count for the second half, since the requests logged up to here say nothing
            // about the row after the leave.
            const size_t afterLeave = countOf(setup.room().conversation(), "\"GetTablesList\"");
            programtest::waitUntil(
                [&]
                {
                    standing = lobbyPlayersCell(windows, 1);
                    standingBy = countOf(setup.room().conversation(), "\"GetTablesList\"") > afterLeave
                                     ? "the list asked again"
                                     : "";
                    // Here the cell must return to its first text; just differing from the seated
                    // one would not end the wait.
                    return standing == before || !standingBy.empty();
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(seated);
    // Without this an unread cell would make the next comparison pass for the wrong reason.
    EXPECT_NE(before, "");
    EXPECT_NE(sitting, before) << "the lobby's row still counts " << before;
    EXPECT_EQ(sittingBy, "") << "the row changed only with the room's list";
    EXPECT_TRUE(left);
    EXPECT_EQ(standing, before) << "the lobby's row after the leave";
    EXPECT_EQ(standingBy, "") << "the row changed only with the room's list";
}

// Leave clicked and confirmed as a heads-up hand is dealt, the bot (on the button) thinking: the
// player's fold ends the hand, the room logs no state it held back, and his chips are back in his
// account at once, less the 5 of his big blind the bot's small one matched.
TEST(TableOpenFlow, ALeaveConfirmedAsAHeadsUpHandIsDealtEndsItAndReturnsTheChips)
{
    const roomtest::AccountSpec player{"player", "pa55word", "", ""};
    // The bot's delay of 600000 ms is ten minutes, so it is still to act when the player leaves.
    // Two seats and one bot make the hand heads-up, and the blinds of 5 and 10 are the numbers the
    // final balance is worked out from.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "600000", "--move-seconds", "600"}, {player},
                                        R"(<room>
  <table id="1" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>)");
    roomtest::Room& room = setup.room();
    programtest::SSeatBuyIn buyIn;
    bool dealt = false, left = false, closed = false;
    // -1 stands for no balance read; the lambda below returns the same value when the room gives
    // no reply.
    long long before = -1, after = -1;
    QStringList answered;
    auto balance = [](roomtest::Client& session)
    {
        auto ask = session.make("GetPlayerBalanceWithTableStacks");
        // The character is sent as its integer code and matches the money="R" of the table above.
        ask->set<int>("moneyType", 'R');
        const roomtest::Message reply = session.waitForReply(session.send(ask));
        return reply ? reply->get<long long>("balance") : -1;
    };
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, player.login.c_str(), player.password.c_str()))
                return 3;
            windows.m_manager->gameOptions()->setAnimation(false);
            // With the blinds posted automatically, no question about them stands between sitting
            // down and the deal the test waits for.
            windows.m_manager->gameOptions()->setAutoPostBlinds(true);
            // A second session of the same account, beside the program's own. The balances are
            // asked from the room over it, so they do not depend on what the program shows.
            auto session = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
            // Must come before the buy-in, so that it holds the account as it was before any chips
            // went to the table.
            before = balance(*session);
            if (programtest::waitForTable(
                    windows, 'H',
                    [](const Poker::CTableInfo& t) {
                        return t.m_tableId == 1;
                    }).m_tableId == 0 ||
                !watchFromLobby(windows, 1) ||
                !programtest::waitUntil([] { return programtest::tableWindow(1) != nullptr; },
                                        roomtest::kLimit))
                return 4;
            buyIn = programtest::buyInAtFreeSeat(1);
            // Dealt in, his big blind posted, and the bot to act.
            dealt = programtest::waitUntil(
                []
                {
                    return programtest::withTableWindow(
                        1,
                        [](Poker::forms::CTableDialog& window)
                        {
                            Poker::CClientGameStateBase s;
                            // Each index is checked against the seat count before it is used. The
                            // bet of 10 tells that the player has the big blind and not the small
                            // one of 5, and the active seat being another one means the bot is to
                            // act.
                            return window.dataHelper()->latestGameState(s) && s.m_tableState == 1 &&
                                   s.m_clientIdx < s.m_seats.size() &&
                                   (s.m_seats[s.m_clientIdx].m_stateFlags & 0x2) != 0 &&
                                   s.m_seats[s.m_clientIdx].m_bet == 10 && s.m_activeIdx < s.m_seats.size() &&
                                   s.m_activeIdx != s.m_clientIdx;
                        });
                },
                roomtest::kLimit);
            if (!dealt)
                return 5;
            // Taken while the hand is running, as the value the later poll must see change once
            // the chips are returned.
            const long long seated = balance(*session);
            programtest::closeTablePopUp(1);
            // The leave question's loop runs inside the click: a timer answers it Yes.
            QTimer answer;
            // Has to be set up before the click, as the click does not return until the question
            // is answered. The boxes it answers are collected in answered for the failure message.
            programtest::answerBoxesYes(answer, answered);
            left = programtest::actOnTableWindow(
                1, "the Leave click",
                [](Poker::forms::CTableDialog& window)
                { return programtest::click(Poker::scl::WIN(window.leaveButton())); });
            closed = programtest::waitUntil([] { return programtest::tableWindow(1) == nullptr; },
                                            roomtest::kLimit);
            // Asks the room again on each poll. If the balance never moves, after keeps the last
            // reading and the comparison at the end shows it.
            programtest::waitUntil(
                [&]
                {
                    after = balance(*session);
                    return after != seated;
                },
                roomtest::kLimit);
            // Stopped once the leave is done, so that no box appearing later is answered Yes.
            answer.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(buyIn.okPressed) << "clicked " << buyIn.clicked << "; saw " << buyIn.seen;
    EXPECT_TRUE(dealt) << "never dealt in with the bot to act";
    EXPECT_TRUE(left) << "the Leave button is on screen";
    EXPECT_TRUE(closed) << "the table window stayed; boxes: " << answered.join(" | ").toStdString();
    // Of the big blind of 10 only the 5 matched by the bot's small blind are lost; the other 5
    // come back with the rest of the stack. From 1000 before the buy-in, 995 must be left.
    EXPECT_EQ(after, before - 5) << "before " << before;
    const std::string log = room.conversation();
    const size_t at = log.find("replay-mismatch");
    // substr throws when its start lies past the end, and the message needs a valid start even
    // when nothing was found, so npos is replaced by 0. On a failure the message shows up to 400
    // characters from the mismatch on.
    EXPECT_EQ(at, std::string::npos) << log.substr(at == std::string::npos ? 0 : at, 400);
}

} // namespace screentableopentest

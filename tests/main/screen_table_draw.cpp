// The program at the local room's 2-7 triple draw table: the player sits, plays the betting
// rounds with the table's actions, and at his first draw selects two cards on the table; the draw
// button reads "Draw 2" ("table-draw.png"), and its click reaches the room as a "PlayEx" that
// names the two cards by their places in the hand.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "table/ctablegraphicsdatabase.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>

namespace screentabledrawtest
{

namespace
{

using programtest::CTableWindows;

const char* const kPlayer = "drawer";
const char* const kPassword = "dr4wer";
constexpr uint32_t kTable = 12;
constexpr int kDrawCards = 18;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="12" name="Lihou" game="D" pot="F" money="R" sb="10" bb="20" seats="6" players="3"/>
</room>
)";

// The room's log line of the player's draw ("PlayEx" with action 18); empty when none yet.
std::string loggedDraw(const std::string& conversation)
{
    std::istringstream log(conversation);
    for (std::string line; std::getline(log, line);)
        if (line.find("\"type\":\"PlayEx\"") != std::string::npos &&
            std::regex_search(line, std::regex("action=(\\[\\w\\] )?18\\b")))
            return line;
    return std::string();
}

// The logged "cardIndexes" array's values, comma-separated.
std::string loggedIndexes(const std::string& line)
{
    const size_t at = line.find("cardIndexes=array");
    if (at == std::string::npos)
        return "(none)";
    std::smatch next;
    std::string rest = line.substr(at);
    if (std::regex_search(rest, next, std::regex("\\\\n  [A-Za-z]")))
        rest = rest.substr(0, size_t(next.position(0)));
    std::string values;
    const std::regex element("=> (\\[\\w\\] )?(-?\\d+)");
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), element); it != std::sregex_iterator();
         ++it)
        values += (values.empty() ? "" : ",") + (*it)[2].str();
    return values;
}

// A point in the middle of the own card at the place (the drawing's rectangle; none: -1, -1).
Poker::scl::CPoint ownCardPoint(Poker::forms::CTableDialog& window, uint64_t place)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    const Poker::scl::CPosition rect = window.graphicsData()->clientCardRect(s.m_clientIdx, place);
    // The next card covers the right part of this one: its left edge is its own.
    return Poker::scl::CPoint(rect.left() + 6, rect.top() + rect.height / 4);
}

} // namespace

TEST(TableDrawFlow, TwoSelectedCardsMakeTheDrawButtonAndReachTheRoom)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds", "600"},
        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    bool opened = false;
    bool seated = false;
    bool drawTurn = false;
    std::string conversationTail;
    int selected = 0;
    std::string caption;
    bool shot = false;
    bool clicked = false;
    std::string draw;
    std::string expectedIndexes;
    std::string picks;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The window draws the room's states as they come. With animations it trails the bots,
            // who play at a quick pace, by many moves: the seat and the player's turns show late,
            // and a minute after the player's first hand the program's are-you-there prompt (its
            // loop inside the test's) holds every move for fifteen seconds.
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'D', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            if (table.m_tableId == 0)
                return 4;
            // The window is looked up at each look (tableWindow), never kept across a turn.
            opened = programtest::openTableWindow(windows, table) != nullptr;
            if (!opened)
                return 5;
            model->requestSitDown(kTable, 1, -1, 1000, lum::base::CStringUtf8(), nullptr);
            seated = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable, [](Poker::forms::CTableDialog& w)
                                                        { return w.isPlayerSeated(); });
                },
                roomtest::kLimit);

            // The blinds and the betting rounds by the table's actions, until the player's draw.
            std::unique_ptr<Poker::CClientGameStateBase> state;
            if (!programtest::actOnTableWindow(kTable, "read its state",
                                               [&state](Poker::forms::CTableDialog& w)
                                               {
                                                   state = w.dataHelper()->drawingStateBase().clone();
                                                   return true;
                                               }))
                return 5;
            // A turn: the hand, its round and the bets on the table (a second turn in a round
            // follows a bet). A move the room has not answered within a few seconds is sent again
            // (the room refuses a move out of turn, so a second one does no harm).
            std::tuple<uint32_t, uint32_t, long long> actedAt{0, 0, -1};
            QElapsedTimer sinceActed;
            drawTurn = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    const Poker::CClientGameStateBase& drawn = window->dataHelper()->drawingStateBase();
                    if (drawn.m_activeIdx == drawn.m_clientIdx &&
                        drawn.m_availableActions.count(kDrawCards) != 0)
                        return true;
                    if (!window->dataHelper()->latestGameState(*state))
                        return false;
                    const Poker::CClientGameStateBase& s = *state;
                    long long bets = 0;
                    for (const auto& seat : s.m_seats)
                        bets += seat.m_bet;
                    const std::tuple<uint32_t, uint32_t, long long> key{s.m_gameId, s.m_roundN, bets};
                    const auto& can = s.m_availableActions;
                    if (s.m_activeIdx != s.m_clientIdx || can.empty() || can.count(kDrawCards) != 0 ||
                        (key == actedAt && sinceActed.isValid() && sinceActed.elapsed() < 3000))
                        return false;
                    const int action = can.count(7)   ? 7
                                       : can.count(6) ? 6
                                       : can.count(2) ? 2
                                       : can.count(3) ? 3
                                                      : 1;
                    model->requestPlayAction(kTable, 0, action, 0, {}, nullptr);
                    actedAt = key;
                    sinceActed.start();
                    return false;
                },
                std::chrono::seconds(90));
            if (!drawTurn)
            {
                const std::string all = room.conversation();
                conversationTail = all.substr(all.size() > 6000 ? all.size() - 6000 : 0);
                return 0;
            }
            // The deal's cards have come to rest where the player clicks them.
            programtest::waitForTableDrawn(kTable, "the dealt cards at rest", true);

            // Two cards picked where they lie on the table; the window is looked up for each click
            // and for what the click selected.
            for (uint64_t place : {uint64_t(1), uint64_t(3)})
            {
                int card = -1;
                if (!programtest::actOnTableWindow(
                        kTable, "click a card of the hand",
                        [&](Poker::forms::CTableDialog& w)
                        {
                            const Poker::CClientGameStateBase& s = w.dataHelper()->drawingStateBase();
                            card = s.m_seats[s.m_clientIdx].m_cards[place];
                            const Poker::scl::CPoint point = ownCardPoint(w, place);
                            const std::string target =
                                programtest::clickAt(programtest::widgetOf(&w), QPoint(point.x, point.y));
                            picks += "card " + std::to_string(card) + " at " + std::to_string(point.x) + "," +
                                     std::to_string(point.y) + " on " + target;
                            return true;
                        }))
                    return 5;
                const bool picked = programtest::actOnTableWindow(
                    kTable, "read the card's selection",
                    [card](Poker::forms::CTableDialog& w) { return w.graphicsData()->isCardSelected(card); });
                picks += picked ? " selected by the click; " : "; ";
                if (picked)
                {
                    ++selected;
                    expectedIndexes += (expectedIndexes.empty() ? "" : ",") + std::to_string(place);
                }
            }
            // The draw button names the picked cards once the window's controls take them in.
            const auto drawButton = []() -> Poker::gui::CWidgetActionButton*
            {
                Poker::forms::CTableDialog* shown = programtest::tableWindow(kTable);
                if (shown == nullptr)
                    return nullptr;
                for (const auto& button : shown->actionButtons())
                    if (button->isWindow() && !button->isHidden() && button->action() == kDrawCards)
                        return button.get();
                return nullptr;
            };
            const bool named = programtest::waitUntil(
                [&]
                {
                    if (Poker::forms::CTableDialog* shown = programtest::tableWindow(kTable))
                        shown->EnableControls();
                    Poker::gui::CWidgetActionButton* button = drawButton();
                    caption =
                        button != nullptr ? button->text().toStdString() : std::string("no draw button");
                    return button != nullptr &&
                           caption.substr(0, caption.find('\n')) == "Draw " + std::to_string(selected);
                },
                roomtest::kLimit);
            if (drawButton() == nullptr)
                return 6;
            EXPECT_TRUE(named) << "waited for the draw button to name " << selected << " cards; saw "
                               << caption;
            if (Poker::forms::CTableDialog* shown = programtest::tableWindow(kTable))
                shot = programtest::saveWithPanels(*shown, "table-draw");
            clicked = programtest::click(drawButton());
            programtest::waitUntil([&] { return !(draw = loggedDraw(room.conversation())).empty(); },
                                   roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(drawTurn) << "the player's draw never came\n" << conversationTail;
    EXPECT_EQ(selected, 2) << picks;
    EXPECT_EQ(caption.substr(0, caption.find('\n')), "Draw 2");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(clicked);
    ASSERT_FALSE(draw.empty()) << "no draw in the room's log";
    EXPECT_NE(draw.find("cardIndexes"), std::string::npos) << draw;
    EXPECT_EQ(loggedIndexes(draw), expectedIndexes) << draw;
}

namespace
{

long long roomBalance(roomtest::Client& session, int32_t moneyType)
{
    auto ask = session.make("GetPlayerBalanceWithTableStacks");
    ask->set<int>("moneyType", moneyType);
    const roomtest::Message reply = session.waitForReply(session.send(ask));
    return reply ? reply->get<long long>("balance") : -1;
}

} // namespace

// Leave at the draw table, as a player clicks it, with its question answered Yes: the window
// closes and the room gives the seat's chips back to the account at once (at the latest when the
// hand he left is over), not at its next start.
TEST(TableDrawFlow, LeaveClosesTheWindowAndTheRoomReturnsTheSeatsChips)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    bool seated = false, inHand = false, left = false, closed = false, returned = false;
    long long before = -1, after = -1, buyIn = 0;
    QStringList answered;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            manager.gameOptions()->setAnimation(false);
            auto session =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            before = roomBalance(*session, 'R');
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'D', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            buyIn = table.m_minBuyinAmount;
            model->requestSitDown(table.m_tableId, 1, -1, buyIn, lum::base::CStringUtf8(),
                                  manager.requester());
            seated = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable, [](Poker::forms::CTableDialog& window)
                                                        { return window.isPlayerSeated(); });
                },
                roomtest::kLimit);
            if (!seated)
                return 6;
            programtest::closeTablePopUp(kTable);
            // He leaves in the middle of a hand he was dealt into.
            inHand = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTable,
                        [](Poker::forms::CTableDialog& window)
                        {
                            Poker::CClientGameStateBase s;
                            return window.dataHelper()->latestGameState(s) && s.m_tableState == 1 &&
                                   s.m_clientIdx < s.m_seats.size() &&
                                   (s.m_seats[s.m_clientIdx].m_stateFlags & 0x2) != 0;
                        });
                },
                roomtest::kLimit);
            // The leave question's loop runs inside the click: a timer answers it Yes.
            QTimer answer;
            programtest::answerBoxesYes(answer, answered);
            left = programtest::actOnTableWindow(
                kTable, "the Leave click",
                [](Poker::forms::CTableDialog& window)
                { return programtest::click(Poker::scl::WIN(window.leaveButton())); });
            closed = programtest::waitUntil([] { return programtest::tableWindow(kTable) == nullptr; },
                                            roomtest::kLimit);
            returned = programtest::waitUntil(
                [&]
                {
                    after = roomBalance(*session, 'R');
                    return after != before - buyIn;
                },
                roomtest::kLimit);
            answer.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(seated);
    EXPECT_TRUE(inHand) << "never dealt into a hand";
    EXPECT_TRUE(left) << "the Leave button is on screen";
    EXPECT_TRUE(closed) << "the table window stayed; boxes: " << answered.join(" | ").toStdString();
    EXPECT_TRUE(returned) << "the room kept the seat's chips: " << before << " before, " << after << " after";
    EXPECT_GT(after, before - buyIn);
    const std::string conversation = room.conversation();
    EXPECT_NE(conversation.find("\"type\":\"LeaveTable\""), std::string::npos);
}

// A watcher of the draw table, whose side tabs have no Stats tab, sees the chat tab's Table and
// Lobby buttons as at any other table, and Lobby shows the lobby's chat
// ("table-draw-chat-sources.png").
TEST(TableDrawFlow, TheChatTabShowsItsTableAndLobbyButtonsWithoutAStatsTab)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "200", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    bool opened = false, sources = false, clicked = false, lobbyShown = false, shot = false;
    std::string seen;
    const auto shownAt = [](Poker::forms::CTableDialog& window, const char* path)
    {
        QWidget* widget = programtest::widgetOf(window.controlAt(path));
        return widget != nullptr && widget->isVisible();
    };
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'D', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            opened = table.m_tableId != 0 && programtest::openTableWindow(windows, table) != nullptr;
            if (!opened)
                return 5;
            programtest::closeTablePopUp(kTable);
            sources = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTable,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            seen = std::string("chat tab ") +
                                   (shownAt(w, "/btntabchat") ? "shown" : "hidden") + ", stats tab " +
                                   (shownAt(w, "/btntabstat") ? "shown" : "hidden") + ", chat " +
                                   (shownAt(w, "/chatwindow") ? "shown" : "hidden");
                            return shownAt(w, "/chatwindow") && shownAt(w, "/btnexpandtablechat") &&
                                   shownAt(w, "/btnexpandlobbychat");
                        });
                },
                roomtest::kLimit);
            if (!sources)
                return 6;
            clicked = programtest::withTableWindow(
                kTable, [&](Poker::forms::CTableDialog& w)
                { return programtest::click(w.controlAt("/btnexpandlobbychat")); });
            lobbyShown = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTable,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            seen = std::string("lobby chat ") +
                                   (shownAt(w, "/lobbychatwindow") ? "shown" : "hidden") + ", table chat " +
                                   (shownAt(w, "/chatwindow") ? "shown" : "hidden");
                            return shownAt(w, "/lobbychatwindow") && !shownAt(w, "/chatwindow");
                        });
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(kTable, "the lobby's chat");
            shot = programtest::withTableWindow(
                kTable, [](Poker::forms::CTableDialog& w)
                { return programtest::saveShot(&w, "table-draw-chat-sources"); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(sources) << "the chat's Table and Lobby buttons: " << seen;
    EXPECT_TRUE(clicked) << "the Lobby button is shown and enabled";
    EXPECT_TRUE(lobbyShown) << "Lobby shows the lobby's chat: " << seen;
    EXPECT_TRUE(shot);
}

} // namespace screentabledrawtest

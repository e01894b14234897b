// The program against the local room at a heads-up no-limit table whose bot re-raises every time:
// the player raises most of his stack, the bot raises over it, and the call button offers what a
// click puts in, the whole stack, as an all-in ("table-call-all-in.png", "table-allin-over-stack.png"):
// no shown button offers a raise or bet the stack cannot make.

#include "tableflowsupport.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "table/cgamedatahelperbase.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace screentablecallallintest
{

namespace
{

const char* const kPlayer = "caller";
const char* const kPassword = "ca11er";
// Must equal the table id in kRoomXml, since the lobby lookup, the sit-down and the window lookups
// all go by it.
constexpr uint32_t kTable = 5;
// Action codes as the room and the buttons use them; the checks at the end spell bet and raise out
// again as "8:" and "9:", so a change here has to be made there too.
constexpr int kCall = 3;
constexpr int kBet = 8;
constexpr int kRaise = 9;

// Two seats with one bot leave a single free seat, so each raise over the player comes from that
// one bot.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="5" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";

// The shown action button standing for the action.
Poker::gui::CWidgetActionButton* shownActionButton(Poker::forms::CTableDialog& window, int action)
{
    // Hidden buttons are passed over, so a button that still carries the action but is off the
    // screen does not count as offered.
    for (const auto& button : window.actionButtons())
        if (button && button->action() == action && programtest::shown(button.get()))
            return button.get();
    return nullptr;
}

} // namespace

TEST(TableCallFlow, TheCallFacingMoreThanTheStackOffersTheWholeStack)
{
    // Every draw of chance 0: the bot raises by the smallest amount whenever it may. Bots at a quick
    // but bounded pace: bots without any pause flood the window with states faster than a busy
    // machine draws them.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds", "600", "--fixed-chance", "0"},
        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    roomtest::Room& room = setup.room();
    // The lambda fills these by reference while the program runs, and they are checked after
    // runProgram returns. An early return of 4 or 5 leaves the later ones at their failing
    // defaults.
    bool seated = false;
    bool faced = false;
    bool clicked = false;
    bool allInPut = false;
    bool shot = false;
    long long stack = -1;
    std::string caption;
    std::string expectedAmount;
    std::vector<std::string> others;
    std::string lastSeen;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            // A table id of 0 means the wait ended without finding the table.
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            model->requestSitDown(kTable, 1, -1, 400, lum::base::CStringUtf8(), nullptr);
            seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = programtest::tableWindow(kTable);
                    return w != nullptr && w->isPlayerSeated();
                },
                roomtest::kLimit);

            // At each own turn: raise most of the stack; once the bot raised over it, the call
            // button is read where it shows.
            std::set<std::tuple<uint32_t, uint32_t, size_t>> acted;
            faced = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = programtest::tableWindow(kTable);
                    if (w == nullptr)
                        return false;
                    const auto& s =
                        static_cast<const Poker::CClientGameState&>(w->dataHelper()->drawingStateBase());
                    // Written before any of the exits below, so a timeout reports the state of the
                    // last poll that had a window.
                    lastSeen = "game " + std::to_string(s.m_gameId) + " round " + std::to_string(s.m_roundN) +
                               " board " + std::to_string(s.m_desk.cards(0).size()) + " seat " +
                               std::to_string(s.m_clientIdx) + " active " + std::to_string(s.m_activeIdx) +
                               " actions " + std::to_string(s.m_availableActions.size()) + " call " +
                               std::to_string(s.m_callFunds) +
                               (s.m_clientIdx < s.m_seats.size()
                                    ? " cash " + std::to_string(s.m_seats[s.m_clientIdx].m_cash)
                                    : std::string()) +
                               ", " + std::to_string(acted.size()) + " moves sent";
                    // The seat index is checked first: until the player is seated it may lie
                    // outside m_seats, and the lines below index with it.
                    if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx ||
                        s.m_availableActions.empty())
                        return false;
                    const long long cash = s.m_seats[s.m_clientIdx].m_cash;
                    // Equality counts as well: with 50 left, a call of 50 or of 350 ends the wait,
                    // while a call of 10 goes on to an ordinary move. This stands before the acted
                    // check because the bot's raise can come in a round where the player has
                    // already moved.
                    if (s.m_availableActions.count(kCall) != 0 && s.m_callFunds >= cash)
                    {
                        Poker::gui::CWidgetActionButton* call = shownActionButton(*w, kCall);
                        // The state can be ahead of the buttons, so look again at the next poll.
                        // Nothing has been recorded yet, which keeps the entries of others from
                        // doubling.
                        if (call == nullptr)
                            return false;
                        stack = cash;
                        caption = call->text().c_str();
                        // Kept as "action:caption", so the check after the run can tell the action
                        // by its prefix.
                        for (const auto& button : w->actionButtons())
                            if (button && button.get() != call && programtest::shown(button.get()))
                                others.push_back(std::to_string(button->action()) + ":" +
                                                 button->text().c_str());
                        // Formatted by the window's own helper, so the caption is compared in the
                        // table's money format.
                        expectedAmount = w->dataHelper()->formatFunds(cash).c_str();
                        return true;
                    }
                    const auto key = std::make_tuple(s.m_gameId, s.m_roundN, s.m_desk.cards(0).size());
                    if (acted.count(key) != 0)
                        return false;
                    // Raise comes before bet, and call is what remains when neither is offered,
                    // which keeps the hand going until a bigger bet comes.
                    const int action = s.m_availableActions.count(kRaise) != 0 ? kRaise
                                       : s.m_availableActions.count(kBet) != 0 ? kBet
                                                                               : kCall;
                    // Holding 50 back leaves the bot something to raise over: from a stack of 400
                    // the amount sent is 350. A call sends exactly the funds asked for.
                    model->requestPlayAction(kTable, 0, action, action == kCall ? s.m_callFunds : cash - 50,
                                             {}, nullptr);
                    acted.insert(key);
                    return false;
                },
                std::chrono::seconds(90));
            if (faced)
            {
                // Taken before the click, while the all-in button is still on the table; both
                // names show the same moment.
                if (Poker::forms::CTableDialog* w = programtest::tableWindow(kTable))
                    shot = programtest::saveShot(w, "table-call-all-in") &&
                           programtest::saveShot(w, "table-allin-over-stack");
                // The click puts the whole stack in.
                if (Poker::forms::CTableDialog* w = programtest::tableWindow(kTable))
                    clicked = programtest::click(shownActionButton(*w, kCall));
                // The proof is the drawn state: the player's own seat has to show no cash left.
                allInPut = programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CTableDialog* w = programtest::tableWindow(kTable);
                        if (w == nullptr)
                            return false;
                        const auto& s = w->dataHelper()->drawingStateBase();
                        return s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].m_cash == 0;
                    },
                    roomtest::kLimit);
            }
            // Also reached when the raise never came; the flags, not the status, tell that
            // failure.
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    const std::string said = room.conversation();
    // Stops here on failure, since the values below were never read. The log is cut to its last
    // 6000 characters: of 10000, those from 4000 on, and a shorter one is printed whole.
    ASSERT_TRUE(faced) << "a bot's raise over the player's stack; last seen: " << lastSeen
                       << "; the room said last: "
                       << said.substr(said.size() > 6000 ? said.size() - 6000 : 0);
    EXPECT_GT(stack, 0);
    // The caption has two lines, the action above the amount.
    EXPECT_EQ(caption, "All-in\n" + expectedAmount)
        << "the call button facing more than the stack of " << stack;
    // rfind with position 0 matches at the start alone, so "9:" catches a raise while a code such
    // as "18:" is not taken for "8:".
    for (const std::string& other : others)
        EXPECT_TRUE(other.rfind("8:", 0) != 0 && other.rfind("9:", 0) != 0)
            << "a bet or raise offered beside the all-in call: " << other;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(allInPut) << "the click put the whole stack in";
}

} // namespace screentablecallallintest

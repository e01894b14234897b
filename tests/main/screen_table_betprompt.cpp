// The program against the local room at a no-limit table whose skin asks a bet's amount in a
// pop-up: the player presses Raise (or Bet) with the pointer, the pop-up opens over the table
// ("flow-bet-prompt-open.png"), and the player lets the clock run. When the room's timer ends the
// turn, the pop-up closes; the press the player then makes where it stood, over an opponent's
// seat, reaches nothing beneath (no player's menu, no action sent): "flow-bet-prompt-after-turn.png".
// Every press goes through the X server.

#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "forms/table/play/ctablestakecontrolspanel.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/cpressshield.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/ibutton.h"
#include "table/cgamedatahelper.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace screentablebetprompttest
{

namespace
{

using programtest::CTableWindows;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kTable = 1;
constexpr uint64_t kNoSeat = 255;

// Six seats, three bots.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Prompt" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
</room>
)";

size_t countOf(const std::string& text, const char* word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// The drawn state has the player to act.
bool toAct(const Poker::CClientGameStateBase& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_activeIdx == s.m_clientIdx &&
           !s.m_availableActions.empty();
}

Poker::forms::CTableStakeControlsPanel* promptOf(Poker::forms::CTableDialog& window)
{
    auto* panel = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(window.stakeControls());
    return panel != nullptr && panel->isPopup() ? panel : nullptr;
}

bool promptShown(Poker::forms::CTableDialog& window)
{
    Poker::forms::CTableStakeControlsPanel* prompt = promptOf(window);
    QWidget* form = prompt != nullptr ? widgetOf(prompt) : nullptr;
    return form != nullptr && form->isVisible();
}

// Panels shown over the table other than the bet pop-up (a player's menu, notes).
int otherPanelsShown(Poker::forms::CTableDialog& window)
{
    int shown = 0;
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (QWidget* w = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
            w != nullptr && w->isVisible() && panel != promptOf(window))
            ++shown;
    return shown;
}

// The player's turn drawn with a bet or raise the pop-up sizes: its button (null: none yet).
QWidget* sizedActionButton(Poker::forms::CTableDialog& window)
{
    const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper());
    const Poker::CClientGameState& s = helper.drawingState();
    if (!window.isPlayerSeated() || !toAct(s) || helper.isPlayRequestPending())
        return nullptr;
    Poker::forms::CTableStakeControlsPanel* prompt = promptOf(window);
    if (prompt == nullptr || !prompt->betControlsWanted())
        return nullptr;
    for (const auto& button : window.actionButtons())
    {
        QWidget* w = widgetOf(button.get());
        const int action = button->action();
        const int64_t smallest = action == 8 ? s.m_stepFunds : s.m_minRaiseFunds;
        if (w != nullptr && w->isVisible() && w->isEnabled() && (action == 8 || action == 9) &&
            smallest < s.m_maxRaiseFunds)
            return w;
    }
    return nullptr;
}

// A point of the pop-up's place over an opponent's seat, else its middle (window coordinates).
QPoint pressPoint(Poker::forms::CTableDialog& window, const QRect& place, bool& overSeat)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    overSeat = false;
    for (int y = place.top() + 2; y < place.bottom(); y += 4)
        for (int x = place.left() + 2; x < place.right(); x += 4)
        {
            const uint64_t position = window.seatAtPoint(Poker::scl::CPoint(x, y));
            if (position == kNoSeat)
                continue;
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && size_t(at) != s.m_clientIdx &&
                s.m_seats[size_t(at)].isOccupied())
            {
                overSeat = true;
                return QPoint(x, y);
            }
        }
    return place.center();
}

} // namespace

TEST(TableBetPromptFlow, ThePromptClosesWhenTheTurnRunsOutAndAPressWhereItStoodReachesNothing)
{
    // The player's clock runs eight seconds; the bots play at a person's pace.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "200", "--hand-pause-ms", "300", "--move-seconds", "8"},
        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    std::string why;
    bool opened = false, openShot = false, turnPassed = false, closed = false, pressed = false;
    bool overSeat = false, afterShot = false;
    int panelsBefore = 0, panelsAfter = 0;
    // Under load the press may reach the program well after the 300 ms a hand takes: the shield
    // is held longer, so the test sees what it takes, not how fast the machine is.
    struct CLongShields
    {
        Poker::scl::CPressShield::STiming m_previous = Poker::scl::CPressShield::setTiming({15000, 30000});
        ~CLongShields() { Poker::scl::CPressShield::setTiming(m_previous); }
    } longShields;
    size_t playsBefore = 0, playsAfter = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            Poker::cc::CAppManager& manager = *windows.m_manager;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
            {
                why = "no login";
                return 4;
            }
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            Poker::forms::CTableDialog* window = programtest::openTableWindow(windows, table);
            if (window == nullptr)
            {
                why = "no window";
                return 4;
            }
            manager.dataModel()->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount,
                                                lum::base::CStringUtf8(), manager.requester());
            // The player's turn with a sized bet: Raise or Bet pressed, the pop-up opens and comes
            // to rest. A turn the bots end first is waited out for the next one.
            QRect place;
            QPoint press;
            uint32_t game = 0;
            int raisesPressed = 0, unsizedTurns = 0, promptSeen = 0, turnsSeen = 0;
            opened = programtest::waitUntil(
                [&]
                {
                    if (programtest::tableWindow(kTable) != window)
                        return false;
                    if (toAct(window->dataHelper()->drawingStateBase()))
                        ++turnsSeen;
                    if (!promptShown(*window))
                    {
                        if (QWidget* button = sizedActionButton(*window))
                        {
                            game = window->dataHelper()->drawingStateBase().m_gameId;
                            ++raisesPressed;
                            programtest::realClick(button);
                        }
                        else if (window->isPlayerSeated() && toAct(window->dataHelper()->drawingStateBase()))
                            ++unsizedTurns;
                        return false;
                    }
                    Poker::forms::CTableStakeControlsPanel* prompt = promptOf(*window);
                    ++promptSeen;
                    if (prompt->isClosing() ||
                        (prompt->panelAnimation() != nullptr && prompt->panelAnimation()->isAnimating()))
                        return false;
                    QWidget* form = widgetOf(window);
                    QWidget* shown = widgetOf(prompt);
                    place = QRect(form->mapFromGlobal(shown->mapToGlobal(QPoint(0, 0))), shown->size());
                    press = pressPoint(*window, place, overSeat);
                    openShot = programtest::saveWithPanels(*window, "flow-bet-prompt-open");
                    return true;
                },
                std::chrono::seconds(70));
            if (!opened)
            {
                why = "the bet pop-up never opened at a sized turn: seated " +
                      std::to_string(window->isPlayerSeated()) + ", raises pressed " +
                      std::to_string(raisesPressed) + ", turns without a sized bet " +
                      std::to_string(unsizedTurns) + ", pop-up seen " + std::to_string(promptSeen) +
                      ", own seat " + std::to_string(window->dataHelper()->drawingStateBase().m_clientIdx) +
                      ", turns " + std::to_string(turnsSeen);
                return 5;
            }
            // The player leaves the clock to run: the room's timer ends the turn.
            turnPassed = programtest::waitUntil(
                [&]
                {
                    const Poker::CClientGameStateBase& s = window->dataHelper()->drawingStateBase();
                    return !toAct(s) || s.m_gameId != game;
                },
                std::chrono::seconds(20));
            if (!turnPassed)
            {
                why = "the turn never passed";
                return 6;
            }
            // The pop-up closes; the moment it is gone (or, when it stays, a few seconds on) the
            // player presses where it stood, as a hand that reached for its OK.
            closed = programtest::waitUntil([&] { return !promptShown(*window); }, std::chrono::seconds(3));
            panelsBefore = otherPanelsShown(*window);
            playsBefore = countOf(setup.room().conversation(), "\"type\":\"PlayEx\"");
            QWidget* form = widgetOf(window);
            pressed = programtest::realClickAt(form->mapToGlobal(press));
            // The release handled and what it posted run: then the table is looked at.
            programtest::waitUntil([] { return QApplication::mouseButtons() == Qt::NoButton; },
                                   roomtest::kLimit);
            bool posted = false;
            QMetaObject::invokeMethod(
                qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
            programtest::waitUntil([&] { return posted; }, roomtest::kLimit);
            panelsAfter = otherPanelsShown(*window);
            playsAfter = countOf(setup.room().conversation(), "\"type\":\"PlayEx\"");
            afterShot = programtest::saveWithPanels(*window, "flow-bet-prompt-after-turn");
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(openShot);
    EXPECT_TRUE(turnPassed);
    EXPECT_TRUE(closed) << "the bet pop-up stayed open after the turn had passed";
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(overSeat) << "no opponent's seat under the pop-up: the press was made at its middle";
    EXPECT_EQ(panelsAfter, panelsBefore) << "the press meant for the pop-up opened a panel of the table";
    EXPECT_EQ(playsAfter, playsBefore) << "the press meant for the pop-up sent an action";
    EXPECT_TRUE(afterShot);
}

} // namespace screentablebetprompttest

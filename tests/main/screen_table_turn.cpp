// The program against the local room at the seated player's turn at a no-limit table: the seat
// controls the player may be pressing ("Stand up", "Sit out") never lie under an action button
// that comes with the turn ("table-turn-controls.png").

#include "tableflowsupport.h"

#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/ibutton.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

namespace screentableturntest
{

namespace
{

using programtest::CTableWindows;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kTable = 1;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
</room>
)";

// The window's rectangle of a shown widget (empty when hidden).
QRect placeOf(QWidget* widget, QWidget* form)
{
    if (widget == nullptr || !widget->isVisible())
        return QRect();
    return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
}

std::string describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// At the player's turn with the room's newest state drawn and the window at rest: whether it is.
bool atTurnDrawn(Poker::forms::CTableDialog& window, std::string& seen)
{
    const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper());
    Poker::CClientGameState newest;
    if (!window.isPlayerSeated() || !helper.isClientToAct() || helper.isPlayRequestPending() ||
        !helper.latestGameState(newest) || !(newest == helper.drawingState()))
    {
        seen = "seated " + std::to_string(window.isPlayerSeated()) + ", to act " +
               std::to_string(helper.isClientToAct());
        return false;
    }
    bool buttons = false;
    for (const auto& button : window.actionButtons())
        if (QWidget* w = widgetOf(button.get()); w != nullptr && w->isVisible())
            buttons = true;
    if (!buttons)
        seen = "no action button shown";
    return buttons && programtest::tableDrawn(kTable, seen);
}

// The seat controls a player presses between turns, at their places in every state (the
// return-from-away buttons stand for the actions while the player sits out: no turn), against the
// shown action buttons: what lies under which goes to overlaps, what was looked at to seen.
void checkSeatControls(Poker::forms::CTableDialog& window, std::string& overlaps, std::string& seen)
{
    QWidget* form = widgetOf(&window);
    for (const char* node : {"/btn-standup", "/btn-sit-out"})
    {
        QWidget* widget = widgetOf(window.controlAt(node));
        if (widget == nullptr)
            continue;
        const QRect seat(widget->mapTo(form, QPoint(0, 0)), widget->size());
        seen += std::string(node) + " " + describe(seat) + (widget->isVisible() ? " shown; " : "; ");
        for (const auto& button : window.actionButtons())
        {
            const QRect action = placeOf(widgetOf(button.get()), form);
            if (!action.isEmpty() && action.intersects(seat))
                overlaps += std::string(node) + " " + describe(seat) + " under action " +
                            std::to_string(button->action()) + " " + describe(action) + "; ";
        }
    }
}

} // namespace

TEST(TableTurnFlow, NoActionButtonComesUpUnderASeatControl)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    std::string why;
    std::string overlaps;
    std::string seen;
    bool shot = false;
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
            if (programtest::openTableWindow(windows, table) == nullptr)
            {
                why = "no window";
                return 4;
            }
            manager.dataModel()->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount,
                                                lum::base::CStringUtf8(), manager.requester());
            // At the turn, the picture and the look at the controls in the same turn of the event
            // loop: the bots' next state may end the turn.
            std::string waited = "no window";
            const bool turn = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable,
                                                        [&](Poker::forms::CTableDialog& window)
                                                        {
                                                            if (!atTurnDrawn(window, waited))
                                                                return false;
                                                            shot = programtest::saveWithPanels(
                                                                window, "table-turn-controls");
                                                            checkSeatControls(window, overlaps, seen);
                                                            return true;
                                                        });
                },
                std::chrono::seconds(90));
            if (!turn)
            {
                why = "waited for the player's turn drawn; saw " + waited;
                return 4;
            }
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(shot);
    EXPECT_NE(seen.find("/btn-standup"), std::string::npos) << seen;
    EXPECT_EQ(overlaps, "") << seen;
}

} // namespace screentableturntest

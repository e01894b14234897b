// The program against the local room at the seated player's turn at a no-limit table: the seat
// controls the player may be pressing ("Stand up", "Sit out") never lie under an action button
// that comes with the turn ("table-turn-controls.png").

#include "tableflowsupport.h"

#include "gamestate/cclientgamestate.h"
#include "gui/table/cgamedatahelper.h"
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

// Logs in, opens the table, sits with the smallest buy-in and waits for the player's turn with
// the room's newest state drawn; the window (none: nullptr).
Poker::forms::CTableDialog* atTurn(CTableWindows& windows, std::string& why)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    Poker::cdm::CClientDataModel* model = manager.dataModel();
    if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
    {
        why = "no login";
        return nullptr;
    }
    manager.gameOptions()->setAnimation(false);
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
    Poker::forms::CTableDialog* window = programtest::openTableWindow(windows, table);
    if (window == nullptr)
    {
        why = "no window";
        return nullptr;
    }
    model->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount, lum::base::CStringUtf8(),
                          manager.requester());
    const bool turn = programtest::waitUntil(
        [&]
        {
            const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper());
            Poker::CClientGameState newest;
            if (!window->isPlayerSeated() || !helper.isClientToAct() || helper.isPlayRequestPending() ||
                !helper.latestGameState(newest) || !(newest == helper.drawingState()))
                return false;
            for (const auto& button : window->actionButtons())
                if (QWidget* w = widgetOf(button.get()); w != nullptr && w->isVisible())
                    return true;
            return false;
        },
        std::chrono::seconds(90));
    if (!turn)
    {
        why = "no turn; seated " + std::to_string(window->isPlayerSeated());
        return nullptr;
    }
    return window;
}

} // namespace

TEST(TableTurnFlow, NoActionButtonComesUpUnderASeatControl)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "0", "--hand-pause-ms", "0"},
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
            Poker::forms::CTableDialog* window = atTurn(windows, why);
            if (window == nullptr)
                return 4;
            QWidget* form = widgetOf(window);
            programtest::waitForTableDrawn(kTable, "the table at the player's turn");
            shot = programtest::saveWithPanels(*window, "table-turn-controls");
            // The seat controls a player presses between turns, at their places in every state (the
            // return-from-away buttons stand for the actions while the player sits out: no turn).
            for (const char* node : {"/btn-standup", "/btn-sit-out"})
            {
                Poker::scl::IWindow* control = window->controlAt(node);
                QWidget* widget = widgetOf(control);
                if (widget == nullptr)
                    continue;
                const QRect seat(widget->mapTo(form, QPoint(0, 0)), widget->size());
                seen += std::string(node) + " " + describe(seat) + (widget->isVisible() ? " shown; " : "; ");
                for (const auto& button : window->actionButtons())
                {
                    const QRect action = placeOf(widgetOf(button.get()), form);
                    if (!action.isEmpty() && action.intersects(seat))
                        overlaps += std::string(node) + " " + describe(seat) + " under action " +
                                    std::to_string(button->action()) + " " + describe(action) + "; ";
                }
            }
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(shot);
    EXPECT_NE(seen.find("/btn-standup"), std::string::npos) << seen;
    EXPECT_EQ(overlaps, "") << seen;
}

} // namespace screentableturntest

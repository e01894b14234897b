// The program against the local room: the player opens a Hold'em table where bots play,
// clicks a free seat with the mouse, buys in through the seat-cash dialog and sits at the table
// ("table-seated.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/table/cgamedatahelperbase.h"
#include "gui/table/ctablegraphicsdatabase.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace screentableseattest
{

namespace
{

using programtest::clickAt;
using programtest::CTableWindows;
using programtest::freeSeatPoint;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

} // namespace

TEST(TableSeatFlow, AClickOnAFreeSeatBuysInAndSeatsThePlayer)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool opened = false;
    bool watched = false;
    bool clicked = false;
    bool dialogShown = false;
    bool seated = false;
    bool seatedShot = false;
    uint64_t seat = 255;
    uint64_t ownSeat = 255;
    std::string conversation;
    std::string target;
    std::string pressedAt;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(*windows, kPlayer, kPassword);
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                        roomtest::kLimit))
                return 4;
            // A table where bots play and a seat is free.
            const Poker::CTableInfoPermanent table =
                programtest::findTable(*model, 'H',
                                       [](const Poker::CTableInfo& t)
                                       {
                                           return !t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) &&
                                                  !t.hasFlag(Poker::CTableInfoPermanent::flagPrivate) &&
                                                  t.m_plrs >= 2 && t.m_plrs < t.m_seats;
                                       });
            if (table.m_tableId == 0)
                return 4;
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil(
                [&] { return topWindow<Poker::forms::CTableDialog>() != nullptr; }, roomtest::kLimit);
            Poker::forms::CTableDialog* window = topWindow<Poker::forms::CTableDialog>();
            if (window == nullptr)
                return 5;
            QWidget* widget = qobject_cast<QWidget*>(window->qObject());
            watched =
                programtest::waitUntil([&] { return window->dataHelper()->drawingStateBase().m_gameId != 0; },
                                       std::chrono::seconds(60));

            // The player clicks a free seat; the seat-cash dialog asks for the buy-in.
            dialogShown = programtest::waitUntil(
                [&]
                {
                    if (topWindow<Poker::forms::CSeatCashDialog>() != nullptr)
                        return true;
                    const Poker::scl::CPoint at = freeSeatPoint(*window, seat);
                    if (at.x >= 0 && !window->buyInForNewSeat() && !window->seatCashDialogOpen())
                    {
                        target = clickAt(widget, QPoint(at.x, at.y));
                        pressedAt = std::to_string(window->leftPressPoint().x) + "," +
                                    std::to_string(window->leftPressPoint().y) + " for " +
                                    std::to_string(at.x) + "," + std::to_string(at.y);
                        clicked = true;
                    }
                    return programtest::waitUntil(
                        [] { return topWindow<Poker::forms::CSeatCashDialog>() != nullptr; },
                        std::chrono::seconds(3));
                },
                roomtest::kLimit);
            if (Poker::forms::CSeatCashDialog* dialog = topWindow<Poker::forms::CSeatCashDialog>())
            {
                QTest::qWait(300);
                if (auto* ok = qobject_cast<QAbstractButton*>(Poker::scl::WIN(dialog->button(1))->qObject()))
                    ok->click();
            }
            seated = programtest::waitUntil([&] { return window->isPlayerSeated(); }, roomtest::kLimit);
            if (seated)
            {
                ownSeat = window->dataHelper()->drawingStateBase().m_clientIdx;
                QTest::qWait(1500);
                seatedShot = widget->grab().save(programtest::screenshotPath("table-seated"));
            }
            conversation = room.conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(watched) << "bot hands at the table";
    EXPECT_TRUE(clicked) << "a free seat under the mouse";
    EXPECT_TRUE(dialogShown) << "clicked " << target << ", press seen at " << pressedAt;
    EXPECT_NE(conversation.find("ReserveSeat"), std::string::npos);
    EXPECT_NE(conversation.find("SitDown"), std::string::npos);
    EXPECT_TRUE(seated);
    EXPECT_EQ(ownSeat, seat) << "the clicked seat";
    EXPECT_TRUE(seatedShot);
}

} // namespace screentableseattest

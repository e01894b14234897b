// The program against the local room at a points rummy table: the player opens the table, sits
// by quick seating with a click on a free seat, draws from the closed deck with clicks, discards
// by dragging the last card onto the open deck, sorts and groups the hand, and plays until a bot
// declares: "rummy-hand.png" (the grouped hand with a card dragged over the new-group slot) and
// "rummy-deal-end.png" (the deal's results).

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/cappgameoptions.h"
#include "clientcore/cappmanager.h"
#include "clientcore/capptablewindows.h"
#include "forms/table/cseatcashdialog.h"
#include "forms/table/ctabledialogrummy.h"
#include "gamestate/crummyclientgamestate.h"
#include "gui/table/cgamedatahelperrummy.h"
#include "gui/table/ctablegraphicsdatarummy.h"
#include "scl/ui/ibutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace screentablerummytest
{

namespace
{

using Poker::forms::CTableDialogRummy;
using programtest::clickAt;
using programtest::CTableWindows;
using programtest::freeSeatPoint;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

QPoint centre(const Poker::scl::CPosition& p)
{
    return QPoint(p.x + p.width / 2, p.y + p.height / 2);
}

QPoint centre(const Poker::scl::CImageWithPoint& p)
{
    return QPoint(p.x + p.width() / 2, p.y + p.height() / 2);
}

// A drag with the left button from one point to another in small steps (the window sees the moves
// with the button held); before the release the callback runs at the end point.
void drag(QWidget* widget, const QPoint& from, const QPoint& to, const std::function<void()>& beforeRelease)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        const QPoint at = from + (to - from) * i / steps;
        QCursor::setPos(widget->mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::qWait(10);
    }
    if (beforeRelease)
        beforeRelease();
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

bool shown(Poker::scl::IButton* button)
{
    Poker::scl::IWindow* w = Poker::scl::WIN(button);
    return w != nullptr && w->isWindow() && !w->isHidden() && w->isEnabled();
}

} // namespace

TEST(TableRummyFlow, ThePlayerSitsDrawsDiscardsSortsAndGroupsUntilABotDeclares)
{
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool opened = false;
    bool seated = false;
    int draws = 0;
    int discards = 0;
    bool sorted = false;
    std::string sortSeen;
    bool grouped = false;
    bool handShot = false;
    bool declared = false;
    bool endShot = false;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(*windows, kPlayer, kPassword);
            if (manager.gameOptions() != nullptr)
            {
                manager.gameOptions()->setQuickSeatingEnabled(true);
                manager.gameOptions()->setQuickSeatingAmountInBb(100);
            }
            model->requestTablesList('A', true, manager.requester());
            if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('A').empty(); },
                                        roomtest::kLimit))
                return 4;
            const Poker::CTableInfoPermanent table = programtest::findTable(
                *model, 'A',
                [](const Poker::CTableInfo& t) { return t.m_plrs >= 1 && t.m_plrs < t.m_seats; });
            if (table.m_tableId == 0)
                return 4;
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil([&] { return topWindow<CTableDialogRummy>() != nullptr; },
                                            roomtest::kLimit);
            CTableDialogRummy* window = topWindow<CTableDialogRummy>();
            if (window == nullptr)
                return 5;
            QWidget* widget = qobject_cast<QWidget*>(window->qObject());
            const auto state = [&]() -> const Poker::CRummyClientGameState&
            { return window->rummyDataHelper()->drawingState(); };

            // Quick seating: a click on a free seat sits the player without the seat-cash dialog.
            seated = programtest::waitUntil(
                [&]
                {
                    if (window->isPlayerSeated())
                        return true;
                    if (auto* dialog = topWindow<Poker::forms::CSeatCashDialog>())
                    {
                        if (auto* ok =
                                qobject_cast<QAbstractButton*>(Poker::scl::WIN(dialog->button(1))->qObject()))
                            ok->click();
                    }
                    else if (!window->buyInForNewSeat() && !window->seatCashDialogOpen())
                    {
                        uint64_t seat = 255;
                        const Poker::scl::CPoint at = freeSeatPoint(*window, seat);
                        if (at.x >= 0)
                            clickAt(widget, QPoint(at.x, at.y));
                    }
                    return programtest::waitUntil([&] { return window->isPlayerSeated(); },
                                                  std::chrono::seconds(3));
                },
                roomtest::kLimit);
            if (!seated)
                return 6;

            // Draw with a click on the closed deck, discard the last card by dragging it to the open
            // deck; sort and group once; until another seat declares.
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
            while (std::chrono::steady_clock::now() < until && !declared)
            {
                QTest::qWait(50);
                const Poker::CRummyClientGameState& s = state();
                if (s.m_rummyTableState >= 3 && s.m_finishSeat != s.m_clientIdx &&
                    s.m_finishSeat < s.m_seats.size())
                {
                    declared = true;
                    break;
                }
                if (!window->dataHelper()->isClientToAct())
                    continue;
                Poker::gui::CTableGraphicsDataRummy& data = *window->rummyGraphicsData();
                if (s.m_availableActions.count(CTableDialogRummy::kDrawFromClosed) != 0)
                {
                    // Sorting shows while the hand is one group.
                    if (sortSeen.empty())
                        sortSeen = std::to_string(data.m_groupSizes.size()) + " groups, state " +
                                   std::to_string(s.m_rummyTableState) + ", sort window " +
                                   std::to_string(Poker::scl::WIN(window->sortButton())->isWindow()) +
                                   " hidden " +
                                   std::to_string(Poker::scl::WIN(window->sortButton())->isHidden());
                    // The controls follow the state at most every half second.
                    if (!sorted && programtest::waitUntil([&] { return shown(window->sortButton()); },
                                                          std::chrono::seconds(2)))
                    {
                        sorted = programtest::click(Poker::scl::WIN(window->sortButton()));
                        QTest::qWait(100);
                    }
                    clickAt(widget, centre(data.m_closedDeckPos));
                    if (programtest::waitUntil(
                            [&]
                            {
                                return !window->dataHelper()->isClientToAct() ||
                                       state().m_availableActions.count(CTableDialogRummy::kDiscard) != 0;
                            },
                            std::chrono::seconds(5)))
                        ++draws;
                    continue;
                }
                if (s.m_availableActions.count(CTableDialogRummy::kDiscard) == 0 ||
                    data.m_clientCards.empty())
                    continue;
                if (!grouped && data.m_clientCards.size() > 4)
                {
                    clickAt(widget, centre(data.m_clientCards[0].position) -
                                        QPoint(data.m_clientCards[0].position.width / 3, 0));
                    clickAt(widget, centre(data.m_clientCards[1].position) -
                                        QPoint(data.m_clientCards[1].position.width / 3, 0));
                    QTest::qWait(100);
                    if (shown(window->groupButton()))
                        grouped = programtest::click(Poker::scl::WIN(window->groupButton()));
                    QTest::qWait(100);
                    data.clearSelectedCards();
                }
                const size_t last = data.m_clientCards.size() - 1;
                const Poker::scl::CPosition& card = data.m_clientCards[last].position;
                const QPoint from(card.x + card.width - 8, card.y + card.height / 2);
                if (!handShot)
                {
                    // First over the new-group slot for the picture, then on to the open deck.
                    drag(widget, from, centre(data.m_openedDeckImage),
                         [&]
                         {
                             if (data.m_draggedClientCard < 0)
                                 return;
                             const QPoint slot = centre(data.m_newGroupSlotPos);
                             for (int i = 1; i <= 4; ++i)
                             {
                                 const QPoint at = centre(data.m_openedDeckImage) +
                                                   (slot - centre(data.m_openedDeckImage)) * i / 4;
                                 QCursor::setPos(widget->mapToGlobal(at));
                                 QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at),
                                                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                                 QApplication::sendEvent(widget, &move);
                             }
                             QTest::qWait(200);
                             handShot = programtest::saveShot(window, "rummy-hand");
                             const QPoint back = centre(data.m_openedDeckImage);
                             QCursor::setPos(widget->mapToGlobal(back));
                             QMouseEvent move(QEvent::MouseMove, back, widget->mapToGlobal(back),
                                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                             QApplication::sendEvent(widget, &move);
                         });
                }
                else
                    drag(widget, from, centre(data.m_openedDeckImage), {});
                if (programtest::waitUntil([&] { return !window->dataHelper()->isClientToAct(); },
                                           std::chrono::seconds(5)))
                    ++discards;
            }
            if (declared)
            {
                // Laying the hand down after the declaration: the sort button shows again.
                if (!sorted && programtest::waitUntil([&] { return shown(window->sortButton()); },
                                                      std::chrono::seconds(5)))
                    sorted = programtest::click(Poker::scl::WIN(window->sortButton()));
                programtest::waitUntil(
                    [&] { return !state().m_handResults.empty() || state().m_rummyTableState >= 4; },
                    std::chrono::seconds(60));
                QTest::qWait(800);
                endShot = programtest::saveShot(window, "rummy-deal-end");
            }
            conversation = room.conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seated);
    EXPECT_GT(draws, 0);
    EXPECT_GT(discards, 0);
    EXPECT_TRUE(sorted) << sortSeen;
    EXPECT_TRUE(grouped);
    EXPECT_TRUE(handShot);
    EXPECT_TRUE(declared) << draws << " draws, " << discards << " discards";
    EXPECT_TRUE(endShot);
    EXPECT_NE(conversation.find("PlayEx"), std::string::npos);
    EXPECT_EQ(conversation.find("replay-mismatch"), std::string::npos);
}

} // namespace screentablerummytest

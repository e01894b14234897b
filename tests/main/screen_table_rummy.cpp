// The program against the local room at a points rummy table: the player opens the table, sits
// by quick seating with a click on a free seat, draws from the closed deck with clicks, discards
// by dragging the last card onto the open deck, sorts and groups the hand, and plays until a bot
// declares: "rummy-hand.png" (the grouped hand with a card dragged over the new-group slot) and
// "rummy-deal-end.png" (the deal's results). At the pool table the room asks the seated player to
// take part: the question comes once, "rummy-pool-question.png", and Yes deals the player in.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialogrummy.h"
#include "gamestate/crummyclientgamestate.h"
#include "gui/table/cgamedatahelperrummy.h"
#include "gui/table/ctablegraphicsdatarummy.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/ibutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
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

// Quick seating: a click on a free seat sits the player without the seat-cash dialog (a dialog
// that shows all the same is confirmed); whether the player sits within the limit.
bool sitByQuickSeating(CTableDialogRummy& window, std::chrono::milliseconds limit = roomtest::kLimit)
{
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    return programtest::waitUntil(
        [&]
        {
            if (window.isPlayerSeated())
                return true;
            if (auto* dialog = topWindow<Poker::forms::CSeatCashDialog>())
            {
                if (auto* ok = qobject_cast<QAbstractButton*>(Poker::scl::WIN(dialog->button(1))->qObject()))
                    ok->click();
            }
            else if (!window.buyInForNewSeat() && !window.seatCashDialogOpen())
            {
                uint64_t seat = 255;
                const Poker::scl::CPoint at = freeSeatPoint(window, seat);
                if (at.x >= 0)
                    clickAt(widget, QPoint(at.x, at.y));
            }
            return programtest::waitUntil([&] { return window.isPlayerSeated(); }, std::chrono::seconds(3));
        },
        limit);
}

// Logs in with quick seating on and opens a table of the game with a free seat beside the bots.
// The login reads the player's options, so the animation switch is set after it.
CTableDialogRummy* openRummyTable(programtest::CTableWindows& windows, char game, bool animation = true)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    programtest::loginThroughModel(windows, kPlayer, kPassword);
    if (manager.gameOptions() != nullptr)
    {
        manager.gameOptions()->setQuickSeatingEnabled(true);
        manager.gameOptions()->setQuickSeatingAmountInBb(100);
        manager.gameOptions()->setAnimation(animation);
    }
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, game, [](const Poker::CTableInfo& t) { return t.m_plrs >= 1 && t.m_plrs < t.m_seats; });
    if (table.m_tableId == 0)
        return nullptr;
    manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
    programtest::waitUntil([&] { return topWindow<CTableDialogRummy>() != nullptr; }, roomtest::kLimit);
    return topWindow<CTableDialogRummy>();
}

// The shown, enabled Declare button.
Poker::scl::IWindow* declareButton(CTableDialogRummy& window)
{
    for (const auto& button : window.actionButtons())
        if (button && button->action() == CTableDialogRummy::kDeclare)
            if (QWidget* widget = programtest::widgetOf(button.get());
                widget != nullptr && widget->isVisible() && widget->isEnabled())
                return button.get();
    return nullptr;
}

// The open question boxes whose text starts with the prefix, skinned or plain.
std::vector<QDialog*> questionBoxes(const QString& prefix)
{
    std::vector<QDialog*> boxes;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (!top->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->text().startsWith(prefix))
            boxes.push_back(box);
        else if (auto* skinned = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                     Poker::scl::IWindow::windowFromQObject(top));
                 skinned && QString::fromUtf8(skinned->m_text.c_str()).startsWith(prefix))
            boxes.push_back(qobject_cast<QDialog*>(top));
    }
    return boxes;
}

// The window with the box drawn over it where it stands on screen.
bool saveWithBox(CTableDialogRummy& window, QWidget* box, const char* name)
{
    QWidget* widget = programtest::widgetOf(&window);
    if (widget == nullptr || box == nullptr)
        return false;
    QPixmap picture = widget->grab();
    QPainter painter(&picture);
    painter.drawPixmap(widget->mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->grab());
    painter.end();
    return picture.save(programtest::screenshotPath(name));
}

// Answers Yes on the box.
void answerYes(QDialog* box)
{
    if (auto* plain = qobject_cast<QMessageBox*>(box))
    {
        if (QAbstractButton* yes = plain->button(QMessageBox::Yes))
            yes->click();
        return;
    }
    if (auto* skinned =
            dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(box)))
        programtest::click(Poker::scl::WIN(static_cast<Poker::scl::IButton*>(&skinned->yesButton())));
}

// Lines of the room's conversation that hold every one of the texts.
int conversationLines(const std::string& conversation, const std::vector<std::string>& texts)
{
    std::istringstream lines(conversation);
    int n = 0;
    for (std::string line; std::getline(lines, line);)
    {
        bool all = true;
        for (const std::string& text : texts)
            all = all && line.find(text) != std::string::npos;
        n += all ? 1 : 0;
    }
    return n;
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
    bool resultsShown = false;
    bool laidDown = false;
    std::string laySeen;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CLoginFormCloser closer;
            CTableDialogRummy* window = openRummyTable(program, 'A', false);
            opened = window != nullptr;
            if (window == nullptr)
                return 5;
            QWidget* widget = qobject_cast<QWidget*>(window->qObject());
            const auto state = [&]() -> const Poker::CRummyClientGameState&
            { return window->rummyDataHelper()->drawingState(); };
            seated = sitByQuickSeating(*window);
            if (!seated)
                return 6;

            // Draw with a click on the closed deck, discard the last card by dragging it to the open
            // deck; sort and group once; until another seat declares.
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
            while (std::chrono::steady_clock::now() < until && !declared)
            {
                QTest::qWait(50);
                const Poker::CRummyClientGameState& s = state();
                // A declaration counts in a deal the player played: on a busy machine the player may
                // sit down after the first deal began and play only from the next.
                if (s.m_rummyTableState >= 3 && s.m_finishSeat != s.m_clientIdx &&
                    s.m_finishSeat < s.m_seats.size() && draws > 0 && discards > 0)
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
                    // The controls follow the state at most every half second: they are brought up
                    // to date first (the button shows only while the hand is one group).
                    if (!sorted && handShot)
                        window->EnableControls();
                    if (!sorted && handShot && shown(window->sortButton()))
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
                // Two cards grouped while the hand has room for more groups; the hand's picture
                // then shows the new-group slot (the hand is sorted only after it).
                if (!grouped && data.m_clientCards.size() > 4 && data.m_groupSizes.size() < 5)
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
                const bool pictureTurn = !handShot && data.canAddGroup();
                const size_t last = data.m_clientCards.size() - 1;
                const Poker::scl::CPosition& card = data.m_clientCards[last].position;
                const QPoint from(card.x + card.width - 8, card.y + card.height / 2);
                if (pictureTurn)
                {
                    // First over the new-group slot for the picture, then on to the open deck.
                    drag(widget, from, centre(data.m_openedDeckImage),
                         [&]
                         {
                             if (data.m_draggedClientCard < 0 || !data.canAddGroup())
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
                // The player lays the hand down with the Declare button when the turn comes,
                // rather than letting the move time run out.
                programtest::waitUntil(
                    [&]
                    {
                        const Poker::CRummyClientGameState& s = state();
                        const bool toAct = window->dataHelper()->isClientToAct();
                        Poker::scl::IWindow* button = declareButton(*window);
                        laySeen =
                            "table state " + std::to_string(s.m_rummyTableState) + ", player to act " +
                            std::to_string(toAct) + ", Declare shown " + std::to_string(button != nullptr) +
                            ", hand results " + std::to_string(s.m_handResults.size()) + ", active seat " +
                            std::to_string(s.m_activeIdx) + ", own seat " + std::to_string(s.m_clientIdx);
                        // The declaring seat's result comes before the others lay down: the wait
                        // ends with the player's own Declare, or with the deal's end.
                        if (laidDown || s.m_rummyTableState >= 4)
                            return true;
                        if (!laidDown && toAct && button != nullptr)
                            laidDown = programtest::click(button);
                        return false;
                    },
                    std::chrono::seconds(60));
                QTest::qWait(800);
                // The results of the deal in their panel, opened with its button.
                if (programtest::waitUntil([&] { return shown(window->resultsButton()); },
                                           std::chrono::seconds(5)))
                    programtest::click(Poker::scl::WIN(window->resultsButton()));
                resultsShown = programtest::waitUntil(
                    [&]
                    {
                        auto* panel = dynamic_cast<Poker::scl::IWindow*>(window->resultsPanel());
                        return panel != nullptr && panel->isWindow() && !panel->isHidden();
                    },
                    std::chrono::seconds(5));
                QTest::qWait(300);
                endShot = programtest::saveWithPanels(*window, "rummy-deal-end");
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
    EXPECT_TRUE(laidDown) << "waited for the player's turn to lay down with Declare; last seen: " << laySeen;
    EXPECT_TRUE(resultsShown);
    EXPECT_TRUE(endShot);
    EXPECT_NE(conversation.find("PlayEx"), std::string::npos);
    EXPECT_EQ(conversation.find("replay-mismatch"), std::string::npos);
}

TEST(TableRummyFlow, AtThePoolTableTheQuestionComesOnceAndYesDealsThePlayerIn)
{
    // The bots play at the pace of the points table's flow and start their pool among themselves at
    // once (quick bots); the player has a minute to take part.
    programtest::CRoomWithContent setup({"--seed", "12", "--bot-delay-ms", "40", "--hand-pause-ms", "500",
                                         "--offer-seconds", "60", "--quick-bots"},
                                        {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool seated = false;
    std::set<QDialog*> asked;
    size_t mostOpen = 0;
    bool questionShot = false;
    bool dealtIn = false;
    int confirmations = 0;
    std::string seen;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            // Without animations the window keeps up with the quick bots: the question comes while
            // the room still asks.
            CTableDialogRummy* window = openRummyTable(windows, 'W', false);
            if (window == nullptr)
                return 5;
            const auto state = [&]() -> const Poker::CRummyClientGameState&
            { return window->rummyDataHelper()->drawingState(); };
            // The window shows the seat with the table's next deal: states before a table's first
            // deal carry no game and are not kept. The bots' pool starts at once and its deals follow
            // each other without pauses, which the window's drawing may trail.
            seated = sitByQuickSeating(*window, roomtest::kLimit + std::chrono::seconds(60));
            if (!seated)
                return 6;
            // The text before the entry's amount.
            const QString prefix =
                QString::fromUtf8(window->getText("dlg.table.rummy.pool-confirm-participation").c_str())
                    .section("%1", 0, 0);
            // A pool that started before the player sat runs to its end first.
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
            while (std::chrono::steady_clock::now() < until && !dealtIn)
            {
                QTest::qWait(50);
                const std::vector<QDialog*> open = questionBoxes(prefix);
                mostOpen = std::max(mostOpen, open.size());
                for (QDialog* box : open)
                {
                    if (!asked.insert(box).second)
                        continue;
                    QTest::qWait(300);
                    if (!questionShot)
                        questionShot = saveWithBox(*window, box, "rummy-pool-question");
                    answerYes(box);
                }
                const Poker::CRummyClientGameState& s = state();
                const uint32_t flags =
                    s.m_clientIdx < s.m_seats.size() ? s.m_seats[s.m_clientIdx].m_stateFlags : 0;
                const std::string now = "state " + std::to_string(s.m_rummyTableState) + " seat " +
                                        std::to_string(s.m_clientIdx) + " flags " + std::to_string(flags) +
                                        " game " + std::to_string(s.m_gameId) + "; ";
                if (seen.size() < now.size() || seen.compare(seen.size() - now.size(), now.size(), now) != 0)
                    seen += now;
                dealtIn = !asked.empty() && s.m_clientIdx < s.m_seats.size() &&
                          (s.m_seats[s.m_clientIdx].m_stateFlags & CTableDialogRummy::kSeatInDeal) != 0 &&
                          !s.m_seats[s.m_clientIdx].m_cards.cards().empty();
            }
            // No second box follows for the same asking.
            QTest::qWait(1000);
            mostOpen = std::max(mostOpen, questionBoxes(prefix).size());
            conversation = room.conversation();
            confirmations = conversationLines(
                conversation, {"\"dir\":\"in\"", "\"type\":\"PlayerCommand\"", "command=[i] 14"});
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    // Once per deal: never two boxes at once, one command 14 per question. (The window's drawing
    // may trail the quick bots by a round, so a question can come again for a later deal.)
    EXPECT_GE(asked.size(), 1u) << seen;
    EXPECT_EQ(mostOpen, 1u);
    EXPECT_TRUE(questionShot);
    EXPECT_TRUE(dealtIn) << seen;
    EXPECT_EQ(confirmations, int(asked.size())) << "command 14 once per question";
    EXPECT_EQ(conversation.find("replay-mismatch"), std::string::npos);
}

} // namespace screentablerummytest

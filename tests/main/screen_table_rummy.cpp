// The program against the local room at a points rummy table: the player opens the table, sits
// by quick seating with a click on a free seat, draws from the closed deck with clicks, discards
// by dragging the last card onto the open deck, sorts and groups the hand, and plays until a bot
// declares: "rummy-hand.png" (the grouped hand with a card dragged over the new-group slot) and
// "rummy-deal-end.png" (the deal's results). At the pool table the room asks the seated player to
// take part: the question comes once, "rummy-pool-question.png", and Yes deals the player in. At
// the deals table a question left open goes once its match is dealt without the player
// ("flow-rummy-deals-question-gone.png").
// The lobby's Find a player lists a bot's rummy tables ("flow-player-search-rummy.png"); a double
// click on the points table's row opens it, and the player plays a deal to its end
// ("flow-rummy-found-deal-end.png"); in English and in German (the shots with "-de"). From the
// lobby's Rummy tab the player plays a deal to its end: at the first draw ("flow-rummy-lobby-draw.png")
// and at the deal's end ("flow-rummy-lobby-deal-end.png", the results with the winner and the chips)
// the table speaks rummy and is drawn whole. A hand declared as dealt is refused: the felt and the
// results say so, and the chips left below the minimum buy-in are named at the next deal.
// The player's own plate shows the player's picture ("flow-rummy-own-avatar.png").

#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"
#include "tablelayoutsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/rummy/ctablerummyresultspanel.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialogrummy.h"
#include "gamestate/crummyclientgamestate.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "scl/private/qtcustomlabel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperrummy.h"
#include "table/ctablegraphicsdatarummy.h"
#include "table/ctablegraphicsscenerummy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace screentablerummytest
{

namespace
{

using Poker::forms::CPlayerSearchDialog;
using Poker::forms::CTableDialogRummy;
using programtest::clickAt;
using programtest::CTableWindows;
using programtest::freeSeatPoint;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr int kFindPlayerCommand = 40119;

QPoint centre(const Poker::scl::CPosition& p)
{
    return QPoint(p.x + p.width / 2, p.y + p.height / 2);
}

QPoint centre(const Poker::scl::CImageWithPoint& p)
{
    return QPoint(p.x + p.width() / 2, p.y + p.height() / 2);
}

// The rummy window open on the table (none: nullptr). The program closes and deletes its windows on
// its own: the window is looked up at each use, never kept across a turn of the event loop.
CTableDialogRummy* rummyWindow(uint32_t tableId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* rummy = dynamic_cast<CTableDialogRummy*>(Poker::scl::IWindow::windowFromQObject(top));
            rummy && rummy->isWindow() && rummy->dataHelper() != nullptr &&
            rummy->dataHelper()->tableInfo().m_tableId == tableId)
            return rummy;
    return nullptr;
}

// The rummy window for the step about to act on it; a missing one fails the test, named by the step.
CTableDialogRummy* rummyWindowFor(uint32_t tableId, const char* step)
{
    CTableDialogRummy* window = rummyWindow(tableId);
    if (window == nullptr)
        ADD_FAILURE() << "the rummy window of table " << tableId << " closed before " << step;
    return window;
}

// Finds the table's rummy window and acts on it in the same turn (act takes the window and says
// whether it acted); whether the window was there and act acted.
template <class TAct> bool withRummyWindow(uint32_t tableId, TAct&& act)
{
    CTableDialogRummy* window = rummyWindow(tableId);
    return window != nullptr && act(*window);
}

// Waits within the limit for the act to answer true at the table's rummy window, the window looked
// up at each look (none: not yet); whether it did. The wait is named by the caller's file and line.
template <class TAct>
bool waitAtRummyWindow(uint32_t tableId, TAct&& act, std::chrono::milliseconds limit,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return programtest::waitUntil([&] { return withRummyWindow(tableId, act); }, limit, file, line);
}

const Poker::CRummyClientGameState& stateOf(const CTableDialogRummy& window)
{
    return window.rummyDataHelper()->drawingState();
}

// The rummy window shows and no panel over it moves (the results sliding in); what it saw goes to
// seen.
bool rummyDrawn(uint32_t tableId, std::string& seen)
{
    CTableDialogRummy* window = rummyWindow(tableId);
    QWidget* widget = programtest::widgetOf(window);
    if (widget == nullptr)
        seen = "no rummy window of table " + std::to_string(tableId);
    else if (!widget->isVisible())
        seen = "the rummy window hidden";
    else if (programtest::panelMoving(*window))
        seen = "a panel of the window moving";
    else
        return true;
    return false;
}

// The card dragged over the new-group slot is drawn there, the window at rest: the slot shows and
// the dragged card covers its middle. What it saw goes to seen.
bool dragDrawnOverNewGroupSlot(uint32_t tableId, std::string& seen)
{
    if (!rummyDrawn(tableId, seen))
        return false;
    CTableDialogRummy& window = *rummyWindow(tableId);
    Poker::gui::CTableGraphicsSceneRummy* scene = window.rummyScene();
    const Poker::gui::CTableGraphicsDataRummy* data = window.rummyGraphicsData();
    if (scene == nullptr || scene->scene() == nullptr || data == nullptr || data->m_draggedClientCard < 0)
        seen = "no card dragged";
    else if (scene->m_newGroupSlotItem == nullptr || !scene->m_newGroupSlotItem->isVisible())
        seen = "no new-group slot drawn";
    else
    {
        for (QGraphicsItem* item :
             scene->scene()->items(QPointF(centre(data->m_newGroupSlotPos)), Qt::IntersectsItemBoundingRect))
            if (item->isVisible() && item->zValue() >= Poker::gui::CTableGraphicsSceneRummy::kDraggedCardZ)
                return true;
        seen = "the dragged card drawn off the new-group slot";
    }
    return false;
}

// A mouse move with the left button held to the point of the table's window, the cursor with it;
// whether the window was there.
bool moveHeld(uint32_t tableId, const QPoint& at)
{
    QWidget* widget = programtest::widgetOf(rummyWindow(tableId));
    if (widget == nullptr)
        return false;
    QCursor::setPos(widget->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    return true;
}

// A drag with the left button over the table's window from one point to another in small steps, as
// a hand moves the mouse (the window sees the moves with the button held); before the release the
// callback runs at the end point. The window is looked up at each step; whether it stayed to the
// release.
bool drag(uint32_t tableId, const QPoint& from, const QPoint& to, const std::function<void()>& beforeRelease)
{
    QWidget* widget = programtest::widgetOf(rummyWindow(tableId));
    if (widget == nullptr)
        return false;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        if (!moveHeld(tableId, from + (to - from) * i / steps))
            return false;
        // The pace of a hand's moves (no state is waited for: each move is handled as it is sent).
        QTest::qWait(10);
    }
    if (beforeRelease)
        beforeRelease();
    widget = programtest::widgetOf(rummyWindow(tableId));
    if (widget == nullptr)
        return false;
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    return true;
}

bool shown(Poker::scl::IButton* button)
{
    Poker::scl::IWindow* w = Poker::scl::WIN(button);
    return w != nullptr && w->isWindow() && !w->isHidden() && w->isEnabled();
}

// Quick seating: a click on a free seat sits the player without the seat-cash dialog (a dialog
// that shows all the same is confirmed); whether the player sits within the limit.
bool sitByQuickSeating(uint32_t tableId, std::chrono::milliseconds limit = roomtest::kLimit)
{
    const auto seated = [tableId]
    { return withRummyWindow(tableId, [](CTableDialogRummy& window) { return window.isPlayerSeated(); }); };
    return programtest::waitUntil(
        [&]
        {
            if (seated())
                return true;
            if (auto* dialog = topWindow<Poker::forms::CSeatCashDialog>())
            {
                if (auto* ok = qobject_cast<QAbstractButton*>(Poker::scl::WIN(dialog->button(1))->qObject()))
                    ok->click();
            }
            else if (CTableDialogRummy* window = rummyWindow(tableId);
                     window != nullptr && !window->buyInForNewSeat() && !window->seatCashDialogOpen())
            {
                uint64_t seat = 255;
                const Poker::scl::CPoint at = freeSeatPoint(*window, seat);
                if (at.x >= 0)
                    clickAt(programtest::widgetOf(window), QPoint(at.x, at.y));
            }
            return programtest::waitUntil(seated, std::chrono::seconds(3));
        },
        limit);
}

// Logs in with quick seating on and opens a table of the game with a free seat beside the bots;
// the table's id once its rummy window shows (none: 0). The login reads the player's options, so
// the animation switch is set after it.
uint32_t openRummyTable(programtest::CTableWindows& windows, char game, bool animation = true,
                        const char* player = kPlayer)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    programtest::loginThroughModel(windows, player, kPassword);
    if (manager.gameOptions() != nullptr)
    {
        manager.gameOptions()->setQuickSeatingEnabled(true);
        manager.gameOptions()->setQuickSeatingAmountInBb(100);
        manager.gameOptions()->setAnimation(animation);
    }
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, game, [](const Poker::CTableInfo& t) { return t.m_plrs >= 1 && t.m_plrs < t.m_seats; });
    if (table.m_tableId == 0)
        return 0;
    manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
    const uint32_t tableId = table.m_tableId;
    if (!programtest::waitUntil([tableId] { return rummyWindow(tableId) != nullptr; }, roomtest::kLimit))
    {
        ADD_FAILURE() << "waited for the rummy window of table " << tableId << " to show";
        return 0;
    }
    return tableId;
}

// The player opens a rummy table of the game without animations (openRummyTable) and sits by
// quick seating: 0 once seated, else failed when no table opened, failed + 1 when no seat came.
// The table's id lands in tableId (0: none), the seat in seated.
int openAndSit(programtest::CTableWindows& windows, char game, int failed, uint32_t& tableId, bool& seated,
               const char* player = kPlayer)
{
    tableId = openRummyTable(windows, game, false, player);
    if (tableId == 0)
        return failed;
    seated = sitByQuickSeating(tableId);
    return seated ? 0 : failed + 1;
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

// The text before the entry's amount in the table's question about taking part in its next pool
// or match, read from the table's rummy window; whether the window was there.
bool questionPrefix(uint32_t tableId, QString& prefix)
{
    CTableDialogRummy* window = rummyWindowFor(tableId, "the question's text");
    if (window == nullptr)
        return false;
    prefix = QString::fromUtf8(window->getText("dlg.table.rummy.pool-confirm-participation").c_str())
                 .section("%1", 0, 0);
    return true;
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

// The mark of a question box the flow answered: a box is told from the next one without a pointer
// kept to it.
const char* const kAnswered = "kavFlowAnswered";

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

// Plays the deal at the table to its end with the player's clicks: a click on the closed deck
// draws, a drag of the last card onto the open deck discards, and after another seat declared
// Declare lays the hand down when the turn comes. A deal the player was not dealt into is waited
// out. Whether the results of a deal the player played came; what it saw last goes to seen. Before
// each draw atDraw may look at the window; when it says it did (the event loop ran), the turn is
// looked at again.
bool playToTheDealsEnd(uint32_t tableId, std::string& seen, const std::function<bool()>& atDraw = nullptr)
{
    const auto toAct = [](const CTableDialogRummy& window) { return window.dataHelper()->isClientToAct(); };
    const auto ended = [](const CTableDialogRummy& window)
    { return stateOf(window).m_rummyTableState >= CTableDialogRummy::kStateResults; };
    const auto notToAct = [&]
    { return withRummyWindow(tableId, [&](CTableDialogRummy& window) { return !toAct(window); }); };
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4) * roomtest::timeScale();
    // The player's draws and lay-downs in the deal being played.
    int moves = 0;
    while (std::chrono::steady_clock::now() < until)
    {
        programtest::waitUntil(
            [&]
            {
                CTableDialogRummy* window = rummyWindow(tableId);
                return window == nullptr || ended(*window) || toAct(*window);
            },
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
        CTableDialogRummy* window = rummyWindow(tableId);
        if (window == nullptr)
        {
            seen = "no rummy window of table " + std::to_string(tableId);
            return false;
        }
        const Poker::CRummyClientGameState& s = stateOf(*window);
        seen = std::to_string(moves) + " moves, table state " + std::to_string(s.m_rummyTableState) +
               ", player to act " + std::to_string(toAct(*window)) + ", hand " +
               std::to_string(window->rummyGraphicsData()->m_clientCards.size()) + " cards";
        if (ended(*window) && moves > 0)
            return true;
        if (ended(*window))
        {
            // A deal that began before the player sat: the next one.
            programtest::waitUntil(
                [&]
                {
                    CTableDialogRummy* w = rummyWindow(tableId);
                    return w == nullptr || !ended(*w);
                },
                std::chrono::duration_cast<std::chrono::milliseconds>(until -
                                                                      std::chrono::steady_clock::now()));
            continue;
        }
        if (!toAct(*window))
            continue;
        if (Poker::scl::IWindow* declare = declareButton(*window);
            declare != nullptr && s.m_finishSeat < s.m_seats.size() && s.m_finishSeat != s.m_clientIdx)
        {
            programtest::click(declare);
            if (programtest::waitUntil(notToAct, std::chrono::seconds(5)))
                ++moves;
            continue;
        }
        const Poker::gui::CTableGraphicsDataRummy& hand = *window->rummyGraphicsData();
        if (s.m_availableActions.count(CTableDialogRummy::kDrawFromClosed) != 0)
        {
            if (atDraw && atDraw())
                continue;
            clickAt(programtest::widgetOf(window), centre(hand.m_closedDeckPos));
            if (programtest::waitUntil(
                    [&]
                    {
                        return withRummyWindow(tableId,
                                               [&](CTableDialogRummy& w) {
                                                   return !toAct(w) || stateOf(w).m_availableActions.count(
                                                                           CTableDialogRummy::kDiscard) != 0;
                                               });
                    },
                    std::chrono::seconds(5)))
                ++moves;
            continue;
        }
        if (s.m_availableActions.count(CTableDialogRummy::kDiscard) != 0 && !hand.m_clientCards.empty())
        {
            const Poker::scl::CPosition& card = hand.m_clientCards.back().position;
            if (!drag(tableId, QPoint(card.x + card.width - 8, card.y + card.height / 2),
                      centre(hand.m_openedDeckImage), nullptr))
                continue;
            programtest::waitUntil(notToAct, std::chrono::seconds(5));
            continue;
        }
        // To act with nothing yet to play (the state with the actions on its way): until it comes.
        waitAtRummyWindow(
            tableId,
            [&](CTableDialogRummy& w)
            {
                const auto& a = stateOf(w).m_availableActions;
                return !toAct(w) || ended(w) || declareButton(w) != nullptr ||
                       a.count(CTableDialogRummy::kDrawFromClosed) != 0 ||
                       (a.count(CTableDialogRummy::kDiscard) != 0 &&
                        !w.rummyGraphicsData()->m_clientCards.empty());
            },
            std::chrono::seconds(5));
    }
    return false;
}

// The language chosen in an earlier run (German or English): the settings store holds it, and a
// case after a German one starts in the language it asks for.
void chooseLanguageInAnEarlierRun(bool german)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", german ? "de" : "en");
}

// Logs in through the closed form (`loggedIn` says whether that went), sets quick seating on and
// the animation off, and waits for a points table with a free seat beside the bots (none: id 0).
Poker::CTableInfoPermanent logInForAPointsTable(programtest::CTableWindows& windows, bool& loggedIn)
{
    loggedIn = programtest::logInWithFormClosed(windows, {kPlayer, kPassword, "", ""});
    if (!loggedIn)
        return {};
    Poker::cc::CAppManager& manager = *windows.m_manager;
    if (manager.gameOptions() != nullptr)
    {
        manager.gameOptions()->setQuickSeatingEnabled(true);
        manager.gameOptions()->setQuickSeatingAmountInBb(100);
        manager.gameOptions()->setAnimation(false);
    }
    return programtest::waitForTable(
        windows, 'A', [](const Poker::CTableInfo& t) { return t.m_plrs >= 1 && t.m_plrs < t.m_seats; });
}

// The program against the setup's room, logged in for a points table as logInForAPointsTable does:
// 3 when the login failed, 4 without such a table (`tableId` 0), else the body's status with the
// lobby and that table.
int runAtAPointsTable(programtest::CRoomWithContent& setup, bool& loggedIn, uint32_t& tableId,
                      const std::function<int(programtest::CTableWindows&, Poker::forms::CMainLobby&,
                                              const Poker::CTableInfoPermanent&)>& body)
{
    return programtest::runProgram(setup,
                                   [&](programtest::CTableWindows& windows) -> int
                                   {
                                       const Poker::CTableInfoPermanent points =
                                           logInForAPointsTable(windows, loggedIn);
                                       if (!loggedIn)
                                           return 3;
                                       tableId = points.m_tableId;
                                       if (tableId == 0)
                                           return 4;
                                       return body(windows, windows.m_window->lobby(), points);
                                   });
}

// What the rummy window shows that a rummy player should not see ("" for none): a poker word (the
// stakes as limits, amounts in big blinds, a pot), a text its control cannot hold whole, two shown
// controls, cards or texts drawn over each other, or something drawn past the window's edge.
std::string rummyLookFaults(CTableDialogRummy& window)
{
    std::string faults;
    QWidget* form = programtest::widgetOf(&window);
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    auto* view = scene != nullptr ? qobject_cast<QGraphicsView*>(scene->view()) : nullptr;
    if (form == nullptr || view == nullptr)
        return "no rummy window drawn";
    const auto quoted = [](const std::string& what)
    {
        const size_t open = what.find('"');
        return open == std::string::npos ? std::string() : what.substr(open);
    };
    const auto pokerWord = [](const std::string& text)
    {
        for (const char* word : {" BB", "BB ", "FL", "Pot", "1/2"})
            if (text.find(word) != std::string::npos)
                return true;
        return false;
    };
    if (const std::string caption = window.text().c_str(); pokerWord(caption))
        faults += "the caption \"" + caption + "\" speaks poker\n";
    const QPoint formAt = view->viewport()->mapFrom(form, QPoint(0, 0));
    const QRectF inside = view->mapToScene(QRect(formAt, form->size())).boundingRect().adjusted(-1, -1, 1, 1);
    for (const auto& [kind, inks] : tablelayout::drawnKinds(window))
        for (const tablelayout::CInk& ink : inks)
        {
            if (pokerWord(quoted(ink.what)))
                faults += ink.what + " speaks poker\n";
            if (!inside.contains(ink.rect))
                faults += ink.what + " drawn past the window's edge\n";
            // A text the skin places nowhere lands in the corner.
            if (kind == "texts" && ink.rect.topLeft().manhattanLength() < 1.0)
                faults += ink.what + " drawn where the skin places nothing\n";
        }
    faults += tablelayout::overlaps(window);
    // Cards laid on the felt keep off the logo plate.
    const auto kinds = tablelayout::drawnKinds(window);
    if (const auto cards = kinds.find("cards"), logo = kinds.find("logo plate");
        cards != kinds.end() && logo != kinds.end())
        for (const tablelayout::CInk& card : cards->second)
            for (const tablelayout::CInk& plate : logo->second)
                if (tablelayout::sharedPixels(card, plate) > 4)
                    faults += card.what + " meets the logo plate\n";
    // Wherever the deal's dealer sits, the button's place at the player's own seat is off the
    // player's hand.
    const Poker::CRummyClientGameState& state = stateOf(window);
    const Poker::gui::CTableGraphicsDataBase& data = *window.graphicsData();
    if (const int mapped = data.mapSeatIndex(int(state.m_clientIdx));
        state.m_clientIdx < state.m_seats.size() && mapped >= 0 && size_t(mapped) < data.m_seats.size())
        for (const Poker::scl::CPosition* button :
             {&data.m_seats[size_t(mapped)].m_ownLook.m_dealerButtonPos,
              &data.m_seats[size_t(mapped)].m_ownLook.m_activeDealerButtonPos})
            for (const auto& card : window.rummyGraphicsData()->m_clientCards)
                if (QRect(button->x, button->y, button->width, button->height)
                        .intersects(QRect(card.position.x, card.position.y, card.position.width,
                                          card.position.height)))
                {
                    faults += "the player's dealer button place " + std::to_string(button->x) + "," +
                              std::to_string(button->y) + " lies on the player's cards\n";
                    break;
                }
    if (const std::string cut = programtest::cutLobbyWords(form); !cut.empty())
        faults += "cut: " + cut + "\n";
    return faults;
}

// The captions of the action buttons shown, each followed by "; " ("" for none).
std::string shownActionButtons(CTableDialogRummy& window)
{
    std::string shown;
    for (const auto& button : window.actionButtons())
        if (QWidget* widget = programtest::widgetOf(button.get()); widget != nullptr && widget->isVisible())
        {
            lum::base::CStringUtf8 caption;
            button->getText(caption);
            shown += QString::fromUtf8(caption.c_str()).simplified().toStdString() + "; ";
        }
    return shown;
}

// The felt's line while it counts the seconds to the next deal: "the felt says: ..." ("" when it
// does not).
std::string pauseCountShown(CTableDialogRummy& window)
{
    Poker::scl::IWindow* popup = window.controlAt("/popup-info");
    if (popup == nullptr || popup->isHidden())
        return "";
    lum::base::CStringUtf8 text;
    popup->getText(text);
    const std::string pattern = window.getString("dlg.table.rummy.wait-start-pause").c_str();
    const std::string lead = pattern.substr(0, pattern.find("%1"));
    return text.toStdString().rfind(lead, 0) == 0 ? "the felt says: " + text.toStdString() + "\n" : "";
}

// The deal's result as the results panel shows it: "winner won chips" (or what is missing).
std::string shownResult(CTableDialogRummy& window, bool german)
{
    auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(window.resultsPanel());
    QWidget* widget = programtest::widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
    if (widget == nullptr || !widget->isVisible())
        return "no results shown";
    Poker::scl::CGrid* grid = &panel->grid();
    const std::string won = german ? "Gewonnen" : "Won";
    for (int r = 0; r < panel->gridRowCount(grid); ++r)
        if (panel->gridRowColData(grid, r, "result").c_str() == won)
            return std::string(panel->gridRowColData(grid, r, "username").c_str()) + " " + won + " " +
                   panel->gridRowColData(grid, r, "funds").c_str();
    return "no winner among " + std::to_string(panel->gridRowCount(grid)) + " rows";
}

// The results panel's rows whose Cards cell is empty or shows hidden cards ('#'); "" when every
// row names its hand.
std::string hiddenHands(CTableDialogRummy& window)
{
    auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(window.resultsPanel());
    if (panel == nullptr)
        return "no results panel";
    Poker::scl::CGrid* grid = &panel->grid();
    std::string hidden;
    for (int r = 0; r < panel->gridRowCount(grid); ++r)
    {
        const std::string cards = panel->gridRowColData(grid, r, "cards").c_str();
        if (cards.empty() || cards.find('#') != std::string::npos)
            hidden +=
                std::string(panel->gridRowColData(grid, r, "username").c_str()) + ": \"" + cards + "\"; ";
    }
    return hidden;
}

// Once the table's rummy window is at rest, its shot with the panels under `name`; whether it was
// saved.
bool shotAtRest(uint32_t tableId, const std::string& name)
{
    std::string seen;
    if (!programtest::waitUntil([&] { return rummyDrawn(tableId, seen); }, roomtest::kLimit))
        ADD_FAILURE() << "waited for the rummy window at rest; saw " << seen;
    return withRummyWindow(tableId, [&](CTableDialogRummy& window)
                           { return programtest::saveWithPanels(window, name.c_str()); });
}

// Each result word of the results panel (won, lost, dropped, playing, invalid declaration) that its
// column cannot hold whole in the grid's font: "text needs N of M px; " ("" when all fit).
std::string resultWordsCut(CTableDialogRummy& window)
{
    auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(window.resultsPanel());
    auto* table =
        qobject_cast<QTableView*>(programtest::widgetOf(panel != nullptr ? &panel->grid() : nullptr));
    if (table == nullptr || table->model() == nullptr)
        return "no results list";
    const QString title =
        QString::fromUtf8(panel->getText("dlg.table-rummy-results.list-view.hdr.result").c_str());
    int column = -1;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        if (table->model()->headerData(c, Qt::Horizontal).toString() == title)
            column = c;
    if (column < 0)
        return "no Result column";
    const int room = panel->grid().cellTextRoom(table->horizontalHeader()->sectionSize(column));
    std::string cut;
    for (const char* id :
         {"player-win", "player-lost", "player-drop", "player-play", "player-invalid-declaration"})
    {
        const QString text =
            QString::fromUtf8(panel->getText((std::string("dlg.table-rummy-results.") + id).c_str()).c_str());
        const int needed = int(std::ceil(QFontMetricsF(table->font()).horizontalAdvance(text)));
        if (needed > room)
            cut += text.toStdString() + " needs " + std::to_string(needed) + " of " + std::to_string(room) +
                   " px; ";
    }
    return cut;
}

// The results panel's rows at a points table whose Total is filled (a points deal stands alone,
// its Total stays empty): "name total; " ("" when every row's Total is empty).
std::string totalsShown(CTableDialogRummy& window)
{
    auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(window.resultsPanel());
    if (panel == nullptr || panel->gridRowCount(&panel->grid()) == 0)
        return "no results rows";
    Poker::scl::CGrid* grid = &panel->grid();
    std::string shown;
    for (int r = 0; r < panel->gridRowCount(grid); ++r)
    {
        const std::string total = panel->gridRowColData(grid, r, "total").c_str();
        if (!total.empty())
            shown += std::string(panel->gridRowColData(grid, r, "username").c_str()) + " \"" + total + "\"; ";
    }
    return shown;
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
    std::string handSeen;
    std::string resultsSeen;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            const int failed = openAndSit(program, 'A', 5, tableId, seated);
            opened = tableId != 0;
            if (failed != 0)
                return failed;

            // Another seat declared in a deal the player played: on a busy machine the player may sit
            // down after the first deal began and play only from the next.
            const auto otherDeclared = [&](const CTableDialogRummy& window)
            {
                const Poker::CRummyClientGameState& s = stateOf(window);
                return s.m_rummyTableState >= 3 && s.m_finishSeat != s.m_clientIdx &&
                       s.m_finishSeat < s.m_seats.size() && draws > 0 && discards > 0;
            };
            // The player's turn to draw, or to discard from a drawn hand.
            const auto turnToPlay = [](const CTableDialogRummy& window)
            {
                const Poker::CRummyClientGameState& s = stateOf(window);
                return window.dataHelper()->isClientToAct() &&
                       (s.m_availableActions.count(CTableDialogRummy::kDrawFromClosed) != 0 ||
                        (s.m_availableActions.count(CTableDialogRummy::kDiscard) != 0 &&
                         !window.rummyGraphicsData()->m_clientCards.empty()));
            };
            const auto notToAct = [tableId]
            {
                return withRummyWindow(tableId, [](CTableDialogRummy& window)
                                       { return !window.dataHelper()->isClientToAct(); });
            };

            // Draw with a click on the closed deck, discard the last card by dragging it to the open
            // deck; sort and group once; until another seat declares.
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::minutes(4) * roomtest::timeScale();
            while (!declared)
            {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    until - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    break;
                programtest::waitUntil(
                    [&]
                    {
                        CTableDialogRummy* window = rummyWindow(tableId);
                        return window == nullptr || otherDeclared(*window) || turnToPlay(*window);
                    },
                    left);
                CTableDialogRummy* window = rummyWindowFor(tableId, "the player's turn");
                if (window == nullptr)
                    return 7;
                if (otherDeclared(*window))
                {
                    declared = true;
                    break;
                }
                if (!turnToPlay(*window))
                    continue;
                const Poker::CRummyClientGameState& s = stateOf(*window);
                const Poker::gui::CTableGraphicsDataRummy& data = *window->rummyGraphicsData();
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
                        // The sorted hand drawn: a group a suit.
                        programtest::waitUntil(
                            [tableId]
                            {
                                return withRummyWindow(tableId, [](CTableDialogRummy& w)
                                                       { return w.rummyGraphicsData()->hasSeveralGroups(); });
                            },
                            std::chrono::seconds(5));
                    }
                    window = rummyWindowFor(tableId, "the draw");
                    if (window == nullptr)
                        return 7;
                    clickAt(programtest::widgetOf(window),
                            centre(window->rummyGraphicsData()->m_closedDeckPos));
                    if (programtest::waitUntil(
                            [tableId]
                            {
                                return withRummyWindow(tableId,
                                                       [](CTableDialogRummy& w)
                                                       {
                                                           return !w.dataHelper()->isClientToAct() ||
                                                                  stateOf(w).m_availableActions.count(
                                                                      CTableDialogRummy::kDiscard) != 0;
                                                       });
                            },
                            std::chrono::seconds(5)))
                        ++draws;
                    continue;
                }
                // Two cards grouped while the hand has room for more groups; the hand's picture
                // then shows the new-group slot (the hand is sorted only after it).
                if (!grouped && data.m_clientCards.size() > 4 && data.m_groupSizes.size() < 5)
                {
                    for (size_t card = 0; card < 2; ++card)
                    {
                        window = rummyWindowFor(tableId, "a card's selection");
                        if (window == nullptr)
                            return 7;
                        const Poker::scl::CPosition& at =
                            window->rummyGraphicsData()->m_clientCards[card].position;
                        clickAt(programtest::widgetOf(window), centre(at) - QPoint(at.width / 3, 0));
                    }
                    // The two cards selected: the group button shows; its click groups them.
                    programtest::waitUntil(
                        [tableId] {
                            return withRummyWindow(tableId, [](CTableDialogRummy& w)
                                                   { return shown(w.groupButton()); });
                        },
                        std::chrono::seconds(5));
                    window = rummyWindowFor(tableId, "the group button's click");
                    if (window == nullptr)
                        return 7;
                    if (shown(window->groupButton()))
                        grouped = programtest::click(Poker::scl::WIN(window->groupButton()));
                    // The group made: no card selected any more.
                    programtest::waitUntil(
                        [tableId]
                        {
                            return withRummyWindow(
                                tableId, [](CTableDialogRummy& w)
                                { return w.rummyGraphicsData()->selectedCardsCount() == 0; });
                        },
                        std::chrono::seconds(5));
                    window = rummyWindowFor(tableId, "the discard");
                    if (window == nullptr)
                        return 7;
                    window->rummyGraphicsData()->clearSelectedCards();
                }
                const Poker::gui::CTableGraphicsDataRummy& hand = *window->rummyGraphicsData();
                const bool pictureTurn = !handShot && hand.canAddGroup();
                const Poker::scl::CPosition& card = hand.m_clientCards.back().position;
                const QPoint from(card.x + card.width - 8, card.y + card.height / 2);
                const QPoint deck = centre(hand.m_openedDeckImage);
                // First over the new-group slot for the picture, then on to the open deck.
                const auto overNewGroupSlot = [&]
                {
                    CTableDialogRummy* w = rummyWindow(tableId);
                    if (w == nullptr || w->rummyGraphicsData()->m_draggedClientCard < 0 ||
                        !w->rummyGraphicsData()->canAddGroup())
                    {
                        handSeen = w == nullptr ? "no window" : "no card dragged or no room for a group";
                        return;
                    }
                    const QPoint slot = centre(w->rummyGraphicsData()->m_newGroupSlotPos);
                    for (int i = 1; i <= 4; ++i)
                        moveHeld(tableId, deck + (slot - deck) * i / 4);
                    std::string seen;
                    if (programtest::waitUntil([&] { return dragDrawnOverNewGroupSlot(tableId, seen); },
                                               std::chrono::seconds(5)))
                        handShot = withRummyWindow(tableId, [](CTableDialogRummy& w)
                                                   { return programtest::saveShot(&w, "rummy-hand"); });
                    else
                        handSeen = "waited for the dragged card drawn over the new-group slot; saw " + seen;
                    moveHeld(tableId, deck);
                };
                if (!drag(tableId, from, deck,
                          pictureTurn ? std::function<void()>(overNewGroupSlot) : nullptr))
                {
                    ADD_FAILURE() << "the rummy window of table " << tableId
                                  << " closed during the discard's drag";
                    return 7;
                }
                if (programtest::waitUntil(notToAct, std::chrono::seconds(5)))
                    ++discards;
            }
            if (declared)
            {
                const auto sortShown = [tableId] {
                    return withRummyWindow(tableId,
                                           [](CTableDialogRummy& w) { return shown(w.sortButton()); });
                };
                // Laying the hand down after the declaration: the sort button shows again.
                if (!sorted && programtest::waitUntil(sortShown, std::chrono::seconds(5)))
                    sorted = withRummyWindow(tableId, [](CTableDialogRummy& w)
                                             { return programtest::click(Poker::scl::WIN(w.sortButton())); });
                // The player lays the hand down with the Declare button when the turn comes,
                // rather than letting the move time run out.
                programtest::waitUntil(
                    [&]
                    {
                        CTableDialogRummy* window = rummyWindow(tableId);
                        if (window == nullptr)
                        {
                            laySeen = "no rummy window of table " + std::to_string(tableId);
                            return false;
                        }
                        const Poker::CRummyClientGameState& s = stateOf(*window);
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
                // The deal's results drawn, then their panel, opened with its button while it does
                // not show on its own.
                programtest::waitUntil(
                    [&]
                    {
                        CTableDialogRummy* window = rummyWindow(tableId);
                        resultsSeen =
                            window == nullptr
                                ? "no rummy window"
                                : "table state " + std::to_string(stateOf(*window).m_rummyTableState);
                        return window != nullptr &&
                               stateOf(*window).m_rummyTableState >= CTableDialogRummy::kStateResults;
                    },
                    std::chrono::seconds(30));
                bool clicked = false;
                const auto panelShown = [](CTableDialogRummy& window)
                {
                    auto* panel = dynamic_cast<Poker::scl::IWindow*>(window.resultsPanel());
                    return panel != nullptr && panel->isWindow() && !panel->isHidden();
                };
                resultsShown = programtest::waitUntil(
                    [&]
                    {
                        return withRummyWindow(tableId,
                                               [&](CTableDialogRummy& window)
                                               {
                                                   if (panelShown(window))
                                                       return true;
                                                   if (!clicked && shown(window.resultsButton()))
                                                       clicked = programtest::click(
                                                           Poker::scl::WIN(window.resultsButton()));
                                                   return false;
                                               });
                    },
                    std::chrono::seconds(5));
                std::string seen;
                if (resultsShown &&
                    !programtest::waitUntil([&] { return rummyDrawn(tableId, seen); }, roomtest::kLimit))
                    ADD_FAILURE() << "waited for the results panel at rest; saw " << seen;
                endShot = withRummyWindow(tableId, [](CTableDialogRummy& window)
                                          { return programtest::saveWithPanels(window, "rummy-deal-end"); });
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
    EXPECT_TRUE(handShot) << handSeen;
    EXPECT_TRUE(declared) << draws << " draws, " << discards << " discards";
    EXPECT_TRUE(laidDown) << "waited for the player's turn to lay down with Declare; last seen: " << laySeen;
    EXPECT_TRUE(resultsShown) << resultsSeen;
    EXPECT_TRUE(endShot);
    EXPECT_NE(conversation.find("PlayEx"), std::string::npos);
    EXPECT_EQ(conversation.find("replay-mismatch"), std::string::npos);
}

// A drag carries the card pressed, whatever the first move: at the player's turn with the drawn
// card in hand, each card is pressed on the strip of it that shows under the next one and moved
// off by a long first step (sideways onto the next card, up off the hand); the dragged card is
// the pressed one, and the drop back on its strip leaves the hand as it was. Then a card from the
// middle, dragged with a long first step onto the open deck, is the card discarded.
TEST(TableRummyFlow, ADragCarriesThePressedCardWhateverTheFirstMove)
{
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    bool seated = false;
    bool drawn = false;
    std::string drawSeen;
    std::vector<std::string> wrong;
    int pressed = 0;
    int discardedCode = -1;
    std::vector<int> handBefore;
    std::vector<int> handAfter;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            const int failed = openAndSit(program, 'A', 5, tableId, seated);
            opened = tableId != 0;
            if (failed != 0)
                return failed;
            const auto canDraw = [&]
            {
                return withRummyWindow(tableId,
                                       [](CTableDialogRummy& w)
                                       {
                                           return w.dataHelper()->isClientToAct() &&
                                                  stateOf(w).m_availableActions.count(
                                                      CTableDialogRummy::kDrawFromClosed) != 0;
                                       });
            };
            const auto canDiscard = [&]
            {
                return withRummyWindow(
                    tableId,
                    [&](CTableDialogRummy& w)
                    {
                        const Poker::CRummyClientGameState& s = stateOf(w);
                        drawSeen = "table state " + std::to_string(s.m_rummyTableState) + ", to act " +
                                   std::to_string(w.dataHelper()->isClientToAct()) + ", hand " +
                                   std::to_string(w.rummyGraphicsData()->m_clientCards.size());
                        return w.dataHelper()->isClientToAct() &&
                               s.m_availableActions.count(CTableDialogRummy::kDiscard) != 0 &&
                               w.rummyGraphicsData()->m_clientCards.size() ==
                                   size_t(w.dataHelper()->gameParams().m_initialCards) + 1;
                    });
            };
            if (!programtest::waitUntil(canDraw, std::chrono::minutes(2) * roomtest::timeScale()))
                return 7;
            CTableDialogRummy* window = rummyWindowFor(tableId, "the draw");
            if (window == nullptr)
                return 7;
            clickAt(programtest::widgetOf(window), centre(window->rummyGraphicsData()->m_closedDeckPos));
            drawn = programtest::waitUntil(canDiscard, std::chrono::seconds(10));
            if (!drawn)
                return 8;

            const auto codes = [](const Poker::gui::CTableGraphicsDataRummy& d)
            {
                std::vector<int> out;
                for (const Poker::gui::CRummyClientCard& c : d.m_clientCards)
                    out.push_back(c.card);
                return out;
            };
            // The point on the card's strip that the next card leaves uncovered, near its top.
            const auto stripPoint = [](const Poker::gui::CTableGraphicsDataRummy& d, size_t i)
            {
                const Poker::scl::CPosition& at = d.m_clientCards[i].position;
                int right = at.x + at.width;
                if (i + 1 < d.m_clientCards.size())
                    right = std::min(right, d.m_clientCards[i + 1].position.x);
                return QPoint((at.x + right) / 2, at.y + 12);
            };
            // First moves: onto the next card's strip, in a hand's small steps past the threshold,
            // up off the hand.
            const std::vector<QPoint> firstMoves = {{20, 0}, {7, 0}, {25, -30}, {0, -40}};
            window = rummyWindowFor(tableId, "the drags");
            if (window == nullptr)
                return 9;
            handBefore = codes(*window->rummyGraphicsData());
            QWidget* widget = programtest::widgetOf(window);
            for (size_t i = 0; i < handBefore.size(); ++i)
            {
                const QPoint from = stripPoint(*window->rummyGraphicsData(), i);
                const QPoint step = firstMoves[i % firstMoves.size()];
                QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
                moveHeld(tableId, from + step);
                moveHeld(tableId, from + step * 2);
                window = rummyWindowFor(tableId, "a card's drag");
                if (window == nullptr)
                    return 9;
                const Poker::gui::CTableGraphicsDataRummy& d = *window->rummyGraphicsData();
                const int64_t dragged = d.m_draggedClientCard;
                if (dragged < 0 || size_t(dragged) >= d.m_clientCards.size() ||
                    d.m_clientCards[size_t(dragged)].card != handBefore[i])
                    wrong.push_back("card " + std::to_string(i) + " pressed, first move (" +
                                    std::to_string(step.x()) + "," + std::to_string(step.y()) +
                                    "): dragged " +
                                    (dragged < 0 ? std::string("none") : "card " + std::to_string(dragged)));
                moveHeld(tableId, from);
                QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from);
                ++pressed;
                window = rummyWindowFor(tableId, "a card's drop");
                if (window == nullptr)
                    return 9;
                if (codes(*window->rummyGraphicsData()) != handBefore)
                    wrong.push_back("card " + std::to_string(i) +
                                    " dropped back on its strip moved the hand");
            }

            // A card from the middle onto the open deck, the first move long.
            const Poker::gui::CTableGraphicsDataRummy& d = *window->rummyGraphicsData();
            const size_t middle = d.m_clientCards.size() / 2 - 1;
            discardedCode = d.m_clientCards[middle].card;
            const QPoint from = stripPoint(d, middle);
            const QPoint deck = centre(d.m_openedDeckImage);
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
            moveHeld(tableId, from + QPoint(25, -25));
            const int steps = 6;
            for (int k = 1; k <= steps; ++k)
                moveHeld(tableId, from + QPoint(25, -25) + (deck - from - QPoint(25, -25)) * k / steps);
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, deck);
            waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    handAfter = codes(*w.rummyGraphicsData());
                    return handAfter.size() < handBefore.size();
                },
                std::chrono::seconds(10));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(drawn) << drawSeen;
    EXPECT_EQ(size_t(pressed), handBefore.size());
    EXPECT_THAT(wrong, ::testing::IsEmpty());
    std::vector<int> expected = handBefore;
    if (auto it = std::find(expected.begin(), expected.end(), discardedCode); it != expected.end())
        expected.erase(it);
    std::sort(expected.begin(), expected.end());
    std::sort(handAfter.begin(), handAfter.end());
    EXPECT_EQ(handAfter, expected) << "the card pressed (" << discardedCode << ") is the one discarded";
}

// A drop after the draw costs 40 points at 2 a point: the seat keeps fewer chips than the 160 a
// points seat must cover (a full loss of 80 points). The next deal goes on without the player and the felt
// says why, naming the minimum the table deals by ("flow-rummy-drop-below-minimum.png"). Menu > Rebuy
// and OK on the seat-cash dialog ("flow-rummy-rebuy-dialog.png") put the chips on the seat from the
// purse, and the player is dealt in again.
// Menu > Rebuy at the rummy table and the amount typed into the seat-cash dialog, once its balance
// has come. The steps reached are noted; 0, or the number of the first step that failed.
namespace
{
struct CRebuySteps
{
    bool menuShown = false;
    bool itemClicked = false;
    bool dialogShown = false;
    bool typedIn = false;
};

int rebuyTyping(uint32_t tableId, long long amount, CRebuySteps& steps)
{
    constexpr int kAddChipsItem = 41673;
    withRummyWindow(tableId,
                    [](CTableDialogRummy& w)
                    {
                        w.activate();
                        return programtest::click(w.controlAt("/btnmenu"));
                    });
    const auto menuPanel = [](CTableDialogRummy& w) -> Poker::forms::CTableMenuPanel*
    {
        for (Poker::gui::IPokerPanel* panel : w.panels())
            if (auto* menu = dynamic_cast<Poker::forms::CTableMenuPanel*>(panel);
                menu != nullptr && !menu->isClosing())
                return menu;
        return nullptr;
    };
    steps.menuShown = programtest::waitUntil(
        [&]
        { return withRummyWindow(tableId, [&](CTableDialogRummy& w) { return menuPanel(w) != nullptr; }); },
        roomtest::kLimit);
    if (!steps.menuShown)
        return 1;
    steps.itemClicked =
        withRummyWindow(tableId,
                        [&](CTableDialogRummy& w)
                        {
                            Poker::scl::IWindow* item = menuPanel(w)->item(kAddChipsItem);
                            return item != nullptr && item->isEnabled() && programtest::click(item);
                        });
    if (!steps.itemClicked)
        return 2;
    steps.dialogShown = programtest::waitUntil(
        [] { return topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr; }, roomtest::kLimit);
    if (!steps.dialogShown)
        return 3;
    programtest::waitUntil(
        []
        {
            return programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
                [](Poker::forms::CSeatCashDialog& adding)
                {
                    return Poker::scl::WIN(adding.moneyEdit())->isEnabled() &&
                           Poker::scl::WIN(adding.button(1))->isEnabled();
                });
        },
        roomtest::kLimit);
    steps.typedIn = programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
        [&](Poker::forms::CSeatCashDialog& adding)
        { return programtest::typeInto(Poker::scl::WIN(adding.moneyEdit()), QString::number(amount)); });
    return steps.typedIn ? 0 : 4;
}
} // namespace

TEST(TableRummyFlow, AfterADropBelowTheTablesMinimumTheFeltSaysWhyAndARebuyDealsThePlayerIn)
{
    constexpr int kPopupInfoId = 11656;
    constexpr long long kMinimum = 160;
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "3000"},
                                        {{kPlayer, kPassword, "", ""}});
    bool seated = false, drew = false, dropped = false, leftOut = false, said = false, shot = false;
    CRebuySteps rebuy;
    bool confirmed = false;
    bool added = false, dealtAgain = false, dialogShot = false;
    long long chips = -1, chipsAfter = -1, purseBefore = -1, purseAfter = -1;
    std::string popupSeen, refusal;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            if (const int failed = openAndSit(windows, 'A', 3, tableId, seated))
                return failed;
            const auto toDraw = [&](CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                return w.dataHelper()->isClientToAct() && s.m_rummyTableState == 2 &&
                       s.m_availableActions.count(CTableDialogRummy::kDrawFromClosed) != 0;
            };
            if (!waitAtRummyWindow(tableId, toDraw, std::chrono::minutes(3) * roomtest::timeScale()))
                return 5;
            withRummyWindow(tableId,
                            [](CTableDialogRummy& w)
                            {
                                clickAt(programtest::widgetOf(&w),
                                        centre(w.rummyGraphicsData()->m_closedDeckPos));
                                return true;
                            });
            // The Drop button once the drawn card is in hand.
            const auto dropButton = [](CTableDialogRummy& w) -> Poker::scl::IWindow*
            {
                if (stateOf(w).m_availableActions.count(CTableDialogRummy::kDiscard) == 0)
                    return nullptr;
                for (const auto& button : w.actionButtons())
                    if (button && button->action() == CTableDialogRummy::kDrop)
                        if (QWidget* widget = programtest::widgetOf(button.get());
                            widget != nullptr && widget->isVisible() && widget->isEnabled())
                            return button.get();
                return nullptr;
            };
            drew = programtest::waitUntil(
                [&] {
                    return withRummyWindow(tableId,
                                           [&](CTableDialogRummy& w) { return dropButton(w) != nullptr; });
                },
                roomtest::kLimit);
            if (!drew)
                return 6;
            dropped = withRummyWindow(tableId, [&](CTableDialogRummy& w)
                                      { return programtest::click(dropButton(w)); });
            if (!dropped)
                return 7;
            // A later deal in play without the player.
            const auto outOfTheDeal = [&](CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                if (s.m_clientIdx >= s.m_seats.size())
                    return false;
                const Poker::CClientSeat& own = s.m_seats[s.m_clientIdx];
                chips = own.m_cash;
                return s.m_rummyTableState == 2 && (own.m_stateFlags & CTableDialogRummy::kSeatInDeal) == 0;
            };
            leftOut =
                waitAtRummyWindow(tableId, outOfTheDeal, std::chrono::minutes(2) * roomtest::timeScale());
            if (!leftOut)
                return 8;
            said = waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    Poker::scl::IWindow* popup = w.findChildWindow(kPopupInfoId);
                    QWidget* line = popup != nullptr ? programtest::widgetOf(popup) : nullptr;
                    popupSeen = line == nullptr      ? "no popup line"
                                : !line->isVisible() ? "the popup line hidden"
                                                     : std::string(popup->text().c_str());
                    return popupSeen.find("minimum of 160") != std::string::npos;
                },
                roomtest::kLimit);
            if (said)
                shot = withRummyWindow(
                    tableId, [](CTableDialogRummy& w)
                    { return programtest::saveWithPanels(w, "flow-rummy-drop-below-minimum"); });
            if (!said)
                return 9;
            // Menu > Rebuy, the amount that brings the seat to the minimum, OK.
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            purseBefore = model->account().money('P');
            const int failed = rebuyTyping(tableId, kMinimum - chips, rebuy);
            if (failed != 0)
                return 9 + failed;
            dialogShot = programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
                [](Poker::forms::CSeatCashDialog& adding)
                { return programtest::saveShot(&adding, "flow-rummy-rebuy-dialog"); });
            confirmed = programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
                [](Poker::forms::CSeatCashDialog& adding)
                { return programtest::click(Poker::scl::WIN(adding.button(1))); });
            if (!confirmed)
                return 13;
            // The seat shows the chips, or a box says why not.
            added = programtest::waitUntil(
                        [&]
                        {
                            for (QDialog* box : questionBoxes(QString()))
                            {
                                auto* plain = qobject_cast<QMessageBox*>(box);
                                auto* skinned = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                    Poker::scl::IWindow::windowFromQObject(box));
                                refusal = plain != nullptr     ? plain->text().toStdString()
                                          : skinned != nullptr ? std::string(skinned->m_text.c_str())
                                                               : "a box";
                            }
                            return withRummyWindow(tableId,
                                                   [&](CTableDialogRummy& w)
                                                   {
                                                       const Poker::CRummyClientGameState& s = stateOf(w);
                                                       if (s.m_clientIdx >= s.m_seats.size())
                                                           return false;
                                                       chipsAfter = s.m_seats[s.m_clientIdx].m_cash;
                                                       return chipsAfter >= kMinimum;
                                                   }) ||
                                   !refusal.empty();
                        },
                        roomtest::kLimit) &&
                    refusal.empty();
            programtest::waitUntil([&] { return (purseAfter = model->account().money('P')) < purseBefore; },
                                   roomtest::kLimit);
            dealtAgain = added && programtest::waitUntil(
                                      [&]
                                      {
                                          return withRummyWindow(
                                              tableId,
                                              [&](CTableDialogRummy& w)
                                              {
                                                  const Poker::CRummyClientGameState& s = stateOf(w);
                                                  return s.m_clientIdx < s.m_seats.size() &&
                                                         s.m_rummyTableState == 2 &&
                                                         (s.m_seats[s.m_clientIdx].m_stateFlags &
                                                          CTableDialogRummy::kSeatInDeal) != 0;
                                              });
                                      },
                                      std::chrono::minutes(2) * roomtest::timeScale());
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(drew) << "the Drop button after the draw";
    EXPECT_TRUE(dropped);
    EXPECT_GT(chips, 0) << "the seat's chips after the drop";
    EXPECT_LT(chips, kMinimum) << "the seat's chips after the drop";
    EXPECT_TRUE(leftOut) << "a deal dealt without the player";
    EXPECT_TRUE(said) << "the felt's line: " << popupSeen;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(rebuy.menuShown) << "the table's menu";
    EXPECT_TRUE(rebuy.itemClicked) << "the menu's enabled Rebuy";
    EXPECT_TRUE(rebuy.dialogShown) << "the seat-cash dialog";
    EXPECT_TRUE(rebuy.typedIn);
    EXPECT_TRUE(dialogShot);
    EXPECT_TRUE(confirmed) << "OK on the dialog";
    EXPECT_TRUE(added) << "the seat shows " << chipsAfter << " chips; a box said: \"" << refusal << "\"";
    EXPECT_EQ(purseBefore - purseAfter, kMinimum - chips) << "the chips came from the purse";
    EXPECT_TRUE(dealtAgain) << "dealt in after the rebuy";
}

// In the middle of a deal the player is dealt in, at his turn to draw, Menu > Rebuy and OK on the
// seat-cash dialog ("flow-rummy-rebuy-mid-deal-dialog.png": the point value under the game, the slider
// at the typed amount) take 20 from the purse: the player's plate shows the chips with the 20 at once,
// in the same deal ("flow-rummy-rebuy-mid-deal.png"), the menu gone from the table.
TEST(TableRummyFlow, ARebuyMidDealShowsTheAddedChipsOnThePlateAtOnce)
{
    constexpr long long kAdded = 20;
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "3000"},
                                        {{kPlayer, kPassword, "", ""}});
    bool seated = false, dealtIn = false;
    CRebuySteps rebuy;
    bool dialogShot = false, confirmed = false, shown = false, shot = false;
    bool menuClosed = false;
    long long chips = -1, chipsAfter = -1, purseBefore = -1, purseAfter = -1;
    uint32_t deal = 0;
    int sliderAt = -1;
    std::string plateSeen, refusal, stakes, menuSeen;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            if (const int failed = openAndSit(windows, 'A', 3, tableId, seated))
                return failed;
            // The player's turn to draw in a deal he is dealt in: the deal waits for him.
            const auto toDraw = [&](CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                if (!w.dataHelper()->isClientToAct() || s.m_rummyTableState != 2 ||
                    s.m_availableActions.count(CTableDialogRummy::kDrawFromClosed) == 0)
                    return false;
                chips = s.m_seats[s.m_clientIdx].m_cash;
                deal = s.m_gameId;
                return true;
            };
            dealtIn = waitAtRummyWindow(tableId, toDraw, std::chrono::minutes(3) * roomtest::timeScale());
            if (!dealtIn)
                return 5;
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            purseBefore = model->account().money('P');
            const int failed = rebuyTyping(tableId, kAdded, rebuy);
            if (failed != 0)
                return 5 + failed;
            // The line under the game says what a point is worth; the slider stands at the typed amount.
            programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
                [&](Poker::forms::CSeatCashDialog& adding)
                {
                    stakes = Poker::scl::WIN(adding.stakesLine())->text().c_str();
                    sliderAt = adding.slider()->value();
                    return true;
                });
            dialogShot = programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
                [](Poker::forms::CSeatCashDialog& adding)
                { return programtest::saveShot(&adding, "flow-rummy-rebuy-mid-deal-dialog"); });
            confirmed = programtest::withTopWindow<Poker::forms::CSeatCashDialog>(
                [](Poker::forms::CSeatCashDialog& adding)
                { return programtest::click(Poker::scl::WIN(adding.button(1))); });
            if (!confirmed)
                return 9;
            // The plate shows the chips with the added ones while the same deal is played, or a box
            // says why not.
            const auto plateShows = [&](CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                if (s.m_clientIdx >= s.m_seats.size())
                    return false;
                chipsAfter = s.m_seats[s.m_clientIdx].m_cash;
                const std::string wanted =
                    std::string("text \"") + w.dataHelper()->formatFunds(chips + kAdded).c_str();
                plateSeen = "deal " + std::to_string(s.m_gameId) + ", table state " +
                            std::to_string(s.m_rummyTableState) + ", the seat's chips " +
                            std::to_string(chipsAfter);
                if (s.m_gameId != deal || s.m_rummyTableState != 2)
                    return false;
                for (const auto& [kind, inks] : tablelayout::drawnKinds(w))
                    if (kind == "texts")
                        for (const tablelayout::CInk& ink : inks)
                            if (ink.what == wanted + "\"" || ink.what.rfind(wanted + " ", 0) == 0)
                                return true;
                return false;
            };
            shown = programtest::waitUntil(
                        [&]
                        {
                            for (QDialog* box : questionBoxes(QString()))
                            {
                                auto* plain = qobject_cast<QMessageBox*>(box);
                                auto* skinned = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                    Poker::scl::IWindow::windowFromQObject(box));
                                refusal = plain != nullptr     ? plain->text().toStdString()
                                          : skinned != nullptr ? std::string(skinned->m_text.c_str())
                                                               : "a box";
                            }
                            return withRummyWindow(tableId, plateShows) || !refusal.empty();
                        },
                        roomtest::kLimit) &&
                    refusal.empty();
            // The menu closed once its item was chosen: no part of it stays over the table.
            const auto menuLeft = [&](CTableDialogRummy& w)
            {
                menuSeen.clear();
                for (Poker::gui::IPokerPanel* panel : w.panels())
                    if (auto* menu = dynamic_cast<Poker::forms::CTableMenuPanel*>(panel))
                        if (QWidget* widget = programtest::widgetOf(static_cast<Poker::scl::IWindow*>(menu));
                            widget != nullptr && widget->isVisible())
                            menuSeen = "the menu shown at " + std::to_string(widget->x()) + "," +
                                       std::to_string(widget->y()) + (menu->isClosing() ? ", closing" : "");
                return menuSeen.empty();
            };
            // The shot once the window is at rest: the menu slides away as the dialog opens.
            std::string rest;
            if (shown && !programtest::waitUntil([&] { return rummyDrawn(tableId, rest); }, roomtest::kLimit))
                ADD_FAILURE() << "waited for the rummy window at rest; saw " << rest;
            if (shown)
                shot = withRummyWindow(tableId,
                                       [&](CTableDialogRummy& w)
                                       {
                                           menuClosed = menuLeft(w);
                                           return programtest::saveShot(&w, "flow-rummy-rebuy-mid-deal");
                                       });
            programtest::waitUntil([&] { return (purseAfter = model->account().money('P')) < purseBefore; },
                                   roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(dealtIn) << "the player's turn to draw";
    EXPECT_TRUE(rebuy.menuShown) << "the table's menu";
    EXPECT_TRUE(rebuy.itemClicked) << "the menu's enabled Rebuy";
    EXPECT_TRUE(rebuy.dialogShown) << "the seat-cash dialog";
    EXPECT_TRUE(rebuy.typedIn);
    EXPECT_EQ(stakes, "Point value 2");
    EXPECT_EQ(sliderAt, kAdded) << "the slider at the typed amount";
    EXPECT_TRUE(dialogShot);
    EXPECT_TRUE(confirmed) << "OK on the dialog";
    EXPECT_TRUE(shown) << "the plate with " << chips << " + " << kAdded << " in deal " << deal << ": "
                       << plateSeen << "; a box said: \"" << refusal << "\"";
    EXPECT_TRUE(menuClosed) << "at the shot: " << menuSeen;
    EXPECT_TRUE(shot);
    EXPECT_EQ(purseBefore - purseAfter, kAdded) << "the chips came from the purse";
}

// The player's own plate at the rummy table shows the player's picture, as the lobby and the
// poker tables do, not the letter drawn for a player without one; a right click on it opens the
// table's menu with Change avatar.
TEST(TableRummyFlow, TheOwnSeatShowsThePlayersPicture)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "40", "--hand-pause-ms", "3000"},
                                        {{kPlayer, kPassword, "", ""}});
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    bool seated = false, shows = false, shot = false, menuShown = false, changeOffered = false;
    uint32_t tableId = 0, avatar = 0, seatAvatar = 0;
    std::string mismatch = "not looked at";
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            tableId = openRummyTable(windows, 'A', false);
            if (tableId == 0)
                return 3;
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            if (!programtest::waitUntil([&] { return (avatar = model->account().info().avatar) != 0; },
                                        roomtest::kLimit))
                return 4;
            seated = sitByQuickSeating(tableId);
            if (!seated)
                return 5;
            const QImage picture(QString::fromStdString(setup.docs()) + "/avatars/" +
                                 QString::number(avatar % 1000) + "/" + QString::number(avatar) + ".png");
            if (picture.isNull())
                return 6;
            shows = programtest::waitUntil(
                [&]
                {
                    return withRummyWindow(
                        tableId,
                        [&](CTableDialogRummy& w)
                        {
                            const Poker::CRummyClientGameState& s = stateOf(w);
                            if (s.m_clientIdx >= s.m_seats.size() || w.graphicsData() == nullptr)
                                return false;
                            seatAvatar = s.m_seats[s.m_clientIdx].m_avatarId;
                            const int position = w.graphicsData()->mapSeatIndex(int(s.m_clientIdx));
                            const QImage drawn = w.graphicsData()
                                                     ->m_seats.at(size_t(position))
                                                     .m_ownLook.m_avatarImage.qPixmap()
                                                     .toImage();
                            mismatch = programtest::pictureMismatch(drawn, picture);
                            return seatAvatar == avatar && mismatch.empty();
                        });
                },
                roomtest::kLimit);
            std::string seen;
            shot = programtest::waitUntil([&] { return rummyDrawn(tableId, seen); }, roomtest::kLimit) &&
                   programtest::saveShot(rummyWindow(tableId), "flow-rummy-own-avatar");
            // A right click on the plate opens the table's menu with Change avatar offered.
            menuShown = programtest::waitUntil(
                [&]
                {
                    CTableDialogRummy* window = rummyWindow(tableId);
                    QWidget* widget = programtest::widgetOf(window);
                    if (widget == nullptr)
                        return false;
                    const QPoint at = programtest::ownPlatePoint(*window);
                    if (at.x() < 0 || !programtest::realRightClickAt(widget->mapToGlobal(at)))
                        return false;
                    return programtest::waitUntil(
                        [&] {
                            return withRummyWindow(tableId,
                                                   [](CTableDialogRummy& w) { return w.contextMenuShown(); });
                        },
                        std::chrono::seconds(3));
                },
                roomtest::kLimit);
            withRummyWindow(tableId,
                            [&](CTableDialogRummy& w)
                            {
                                Poker::scl::IMenuItem* item =
                                    w.contextMenu() != nullptr ? w.contextMenu()->findItem(41675) : nullptr;
                                auto* action =
                                    item != nullptr ? qobject_cast<QAction*>(item->qObject()) : nullptr;
                                changeOffered =
                                    action != nullptr && action->isEnabled() && action->isVisible();
                                if (auto* menu = qobject_cast<QWidget*>(w.contextMenu()->qObject()))
                                    menu->close();
                                return true;
                            });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(shows) << "the seat's avatar " << seatAvatar << " of the player's " << avatar << "; "
                       << mismatch;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(menuShown) << "a right click on the own plate opened no menu";
    EXPECT_TRUE(changeOffered) << "the plate's menu offers no Change avatar";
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
    int asked = 0;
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
            const uint32_t tableId = openRummyTable(windows, 'W', false);
            if (tableId == 0)
                return 5;
            // The window shows the seat with the table's next deal: states before a table's first
            // deal carry no game and are not kept. The bots' pool starts at once and its deals follow
            // each other without pauses, which the window's drawing may trail.
            seated = sitByQuickSeating(tableId, roomtest::kLimit + std::chrono::seconds(60));
            if (!seated)
                return 6;
            QString prefix;
            if (!questionPrefix(tableId, prefix))
                return 7;
            // The open question box not yet answered (none: nullptr); the most boxes open at once
            // counted at each look.
            const auto newBox = [&]() -> QDialog*
            {
                const std::vector<QDialog*> open = questionBoxes(prefix);
                mostOpen = std::max(mostOpen, open.size());
                for (QDialog* box : open)
                    if (!box->property(kAnswered).toBool())
                        return box;
                return nullptr;
            };
            // Whether the window draws the player dealt in after a question; each change of the own
            // seat goes to seen once.
            const auto dealtInNow = [&](const CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                const uint32_t flags =
                    s.m_clientIdx < s.m_seats.size() ? s.m_seats[s.m_clientIdx].m_stateFlags : 0;
                const std::string now = "state " + std::to_string(s.m_rummyTableState) + " seat " +
                                        std::to_string(s.m_clientIdx) + " flags " + std::to_string(flags) +
                                        " game " + std::to_string(s.m_gameId) + "; ";
                if (seen.size() < now.size() || seen.compare(seen.size() - now.size(), now.size(), now) != 0)
                    seen += now;
                return asked > 0 && s.m_clientIdx < s.m_seats.size() &&
                       (s.m_seats[s.m_clientIdx].m_stateFlags & CTableDialogRummy::kSeatInDeal) != 0 &&
                       !s.m_seats[s.m_clientIdx].m_cards.cards().empty();
            };
            // A pool that started before the player sat runs to its end first.
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::minutes(3) * roomtest::timeScale();
            while (!dealtIn)
            {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    until - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    break;
                // A question, or the player dealt in.
                programtest::waitUntil(
                    [&]
                    {
                        CTableDialogRummy* w = rummyWindow(tableId);
                        if (w == nullptr || newBox() != nullptr)
                            return true;
                        dealtIn = dealtInNow(*w);
                        return dealtIn;
                    },
                    left);
                if (rummyWindowFor(tableId, "the question") == nullptr)
                    return 7;
                if (dealtIn || newBox() == nullptr)
                    continue;
                // The box drawn on screen over the table at rest, for its picture.
                std::string drawn;
                if (!programtest::waitUntil(
                        [&]
                        {
                            QDialog* box = newBox();
                            if (box == nullptr)
                            {
                                drawn = "the box closed";
                                return true;
                            }
                            if (box->windowHandle() == nullptr || !box->windowHandle()->isExposed())
                            {
                                drawn = "the box not on screen";
                                return false;
                            }
                            return rummyDrawn(tableId, drawn);
                        },
                        roomtest::kLimit))
                    ADD_FAILURE() << "waited for the question box drawn over the table; saw " << drawn;
                CTableDialogRummy* window = rummyWindowFor(tableId, "the answer");
                if (window == nullptr)
                    return 7;
                QDialog* box = newBox();
                if (box == nullptr)
                    continue;
                box->setProperty(kAnswered, true);
                ++asked;
                if (!questionShot)
                    questionShot = saveWithBox(*window, box, "rummy-pool-question");
                answerYes(box);
            }
            // No second box follows for the same asking: the boxes are counted until the room has
            // an answer for each question.
            programtest::waitUntil(
                [&]
                {
                    newBox();
                    confirmations =
                        conversationLines(room.conversation(),
                                          {"\"dir\":\"in\"", "\"type\":\"PlayerCommand\"", "command=[i] 14"});
                    return confirmations >= asked;
                },
                roomtest::kLimit);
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
    EXPECT_GE(asked, 1) << seen;
    EXPECT_EQ(mostOpen, 1u);
    EXPECT_TRUE(questionShot);
    EXPECT_TRUE(dealtIn) << seen;
    EXPECT_EQ(confirmations, asked) << "command 14 once per question";
    EXPECT_EQ(conversation.find("replay-mismatch"), std::string::npos);
}

// At the deals table the player leaves the question about the next match open: the room's time to
// answer runs out, the pause before the deal passes and the match is dealt without the player.
// The question then goes with nothing sent: a Yes pressed then would reach the room too late
// ("flow-rummy-deals-question-gone.png", the felt of the match dealt without the player).
TEST(TableRummyFlow, AtTheDealsTableAQuestionLeftOpenGoesWhenItsMatchIsDealtWithoutThePlayer)
{
    programtest::CRoomWithContent setup(
        {"--seed", "12", "--bot-delay-ms", "40", "--hand-pause-ms", "500", "--offer-seconds", "6"},
        {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool seated = false, asked = false, dealtWithout = false, gone = false, shot = false;
    uint32_t askedGame = 0;
    std::string seen;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            if (const int failed = openAndSit(windows, 'V', 5, tableId, seated))
                return failed;
            QString prefix;
            if (!questionPrefix(tableId, prefix))
                return 7;
            // A match running when the player sat plays to its end first.
            asked = waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    if (questionBoxes(prefix).empty())
                        return false;
                    askedGame = stateOf(w).m_gameId;
                    return true;
                },
                std::chrono::minutes(2) * roomtest::timeScale());
            if (!asked)
                return 8;
            // The question stays unanswered until its match is dealt without the player.
            dealtWithout = waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    const Poker::CRummyClientGameState& s = stateOf(w);
                    seen = "state " + std::to_string(s.m_rummyTableState) + " game " +
                           std::to_string(s.m_gameId);
                    return s.m_gameId != askedGame &&
                           s.m_rummyTableState == CTableDialogRummy::kStatePlaying &&
                           s.m_clientIdx < s.m_seats.size() &&
                           (s.m_seats[s.m_clientIdx].m_stateFlags & CTableDialogRummy::kSeatInDeal) == 0;
                },
                roomtest::kLimit);
            if (!dealtWithout)
                return 9;
            gone = programtest::waitUntil([&] { return questionBoxes(prefix).empty(); }, roomtest::kLimit);
            shot = shotAtRest(tableId, "flow-rummy-deals-question-gone");
            conversation = room.conversation();
            return 0;
        });
    EXPECT_EQ(status, 0) << seen;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(dealtWithout) << seen;
    EXPECT_TRUE(gone) << "the question still open in game " << seen;
    EXPECT_TRUE(shot);
    EXPECT_EQ(
        conversationLines(conversation, {"\"dir\":\"in\"", "\"type\":\"PlayerCommand\"", "command=[i] 14"}),
        0)
        << "nothing answered";
}

// The lobby's Find a player lists the rummy tables a bot sits at beside its poker tables; a double
// click on the points table's row opens its rummy window, where the player sits by quick seating
// and plays the deal to its end with clicks. In English and in German.
class TableRummyFindFlow : public ::testing::TestWithParam<bool>
{
};

TEST_P(TableRummyFindFlow, FindAPlayerListsARummyTableWhoseDoubleClickedRowOpensItForADeal)
{
    const bool german = GetParam();
    const std::string suffix = german ? "-de" : "";
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    chooseLanguageInAnEarlierRun(german);
    bool loggedIn = false, chosen = false, listed = false, searchShot = false, opened = false;
    bool seated = false, played = false, resultsShown = false, endShot = false;
    std::string rowsSeen, playSeen;
    uint32_t tableId = 0;
    const int status = runAtAPointsTable(
        setup, loggedIn, tableId,
        [&](programtest::CTableWindows& windows, Poker::forms::CMainLobby& lobby,
            const Poker::CTableInfoPermanent& points) -> int
        {
            lobby.activate();
            (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));

            // The search runs modally: driven from the event loop once its dialog is up.
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    const auto dialog = [] { return topWindow<CPlayerSearchDialog>(true); };
                    if (dialog() == nullptr)
                        return;
                    driver.stop();
                    // Whatever step ends the search, its Close ends the dialog's loop.
                    const auto close = qScopeGuard(
                        [&]
                        {
                            if (dialog() != nullptr)
                                programtest::click(
                                    Poker::scl::WIN(dialog()->button(CPlayerSearchDialog::kCloseId)));
                        });
                    QWidget* edit = programtest::widgetOf(Poker::scl::WIN(dialog()->nickEdit()));
                    if (edit == nullptr)
                        return;
                    edit->setFocus();
                    QTest::keyClicks(edit, "Bot1");
                    programtest::click(Poker::scl::WIN(dialog()->button(CPlayerSearchDialog::kFindId)));
                    // The grid row of the points table (none: -1).
                    const auto pointsRow = [&]
                    {
                        CPlayerSearchDialog* open = dialog();
                        if (open == nullptr || open->foundPlayerId() == 0)
                            return -1;
                        for (int r = 0; r < open->gridRowCount(open->grid()); ++r)
                            if (open->gridRowColData(open->grid(), r, "name") == points.m_name)
                                return r;
                        return -1;
                    };
                    // The answer in: the bot's tables listed, the points table among them.
                    programtest::waitUntil(
                        [&]
                        {
                            CPlayerSearchDialog* open = dialog();
                            return open == nullptr || (open->foundPlayerId() != 0 && !open->rows().empty());
                        },
                        roomtest::kLimit);
                    listed = pointsRow() >= 0;
                    if (dialog() == nullptr)
                        return;
                    for (int r = 0; r < dialog()->gridRowCount(dialog()->grid()); ++r)
                        rowsSeen += std::string(r == 0 ? "" : ", ") +
                                    dialog()->gridRowColData(dialog()->grid(), r, "name").c_str();
                    if (!listed)
                        return;
                    QTableView* view = dialog()->grid()->tableView();
                    view->scrollTo(view->model()->index(pointsRow(), 1));
                    const QRect cell = view->visualRect(view->model()->index(pointsRow(), 1));
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                    if (!programtest::waitUntil(
                            [&]
                            {
                                return dialog() != nullptr &&
                                       dialog()->grid()->selectedRow() == pointsRow() &&
                                       programtest::shown(Poker::scl::WIN(
                                           dialog()->button(CPlayerSearchDialog::kOpenTableId)));
                            },
                            roomtest::kLimit))
                        return;
                    searchShot =
                        programtest::saveShot(dialog(), ("flow-player-search-rummy" + suffix).c_str());
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                    opened = programtest::waitUntil([&] { return rummyWindow(tableId) != nullptr; },
                                                    roomtest::kLimit);
                });
            driver.start();
            chosen = programtest::clickMenuBarItem(lobby, kFindPlayerCommand);
            driver.stop();
            programtest::waitUntil([] { return topWindow<CPlayerSearchDialog>(true) == nullptr; },
                                   roomtest::kLimit);
            if (!opened)
                return 5;
            seated = sitByQuickSeating(tableId);
            if (!seated)
                return 6;
            played = playToTheDealsEnd(tableId, playSeen);
            // The deal's results panel, opened with its button while it does not show on its own.
            bool clicked = false;
            resultsShown =
                played &&
                programtest::waitUntil(
                    [&]
                    {
                        return withRummyWindow(
                            tableId,
                            [&](CTableDialogRummy& window)
                            {
                                auto* panel = dynamic_cast<Poker::scl::IWindow*>(window.resultsPanel());
                                if (panel != nullptr && panel->isWindow() && !panel->isHidden())
                                    return true;
                                if (!clicked && shown(window.resultsButton()))
                                    clicked = programtest::click(Poker::scl::WIN(window.resultsButton()));
                                return false;
                            });
                    },
                    roomtest::kLimit);
            endShot = played && shotAtRest(tableId, "flow-rummy-found-deal-end" + suffix);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(chosen) << "the lobby's find-player item";
    EXPECT_TRUE(listed) << "the points table among Bot1's tables: " << rowsSeen;
    EXPECT_TRUE(searchShot);
    EXPECT_TRUE(opened) << "the double-clicked row opened the rummy window of table " << tableId;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(played) << playSeen;
    EXPECT_TRUE(resultsShown) << "the deal's results panel";
    EXPECT_TRUE(endShot);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableRummyFindFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// The lobby's Rummy tab lists the room's tables of every rummy kind, and only them, in the rummy
// grid ("lobby-rummy-tab.png"); a double click on the points table's row opens its rummy window,
// where the player sits by quick seating and plays the deal to its end. At the first draw and at
// the deal's end no poker word shows (no pot, no stakes as limits, no big blinds), every text fits its
// control, nothing drawn overlaps or leaves the window, and the deal's end shows who won and the chips.
// The rummy window speaks the player's language and holds its words whole: its caption and the
// felt name the game as the lobby does ("Punkte-Rommé" in German, no English game name), and no
// label or button cuts its text, the account button with a ten-letter nick among them. Every plate,
// the player's own among them, shows its seat's chips clear of the other texts
// ("flow-rummy-words.png", "flow-rummy-words-de.png").
class TableRummyWordsFlow : public ::testing::TestWithParam<bool>
{
};

TEST_P(TableRummyWordsFlow, TheTableNamesItsGameAsTheLobbyCutsNoWordAndEachPlateShowsItsChips)
{
    const bool german = GetParam();
    const char* const nick = "longnicker";
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "500"},
                                        {{nick, kPassword, "", ""}});
    chooseLanguageInAnEarlierRun(german);
    const auto english = qScopeGuard([] { chooseLanguageInAnEarlierRun(false); });
    bool opened = false, seated = false, shot = false;
    std::string caption, englishWords, cut, drawnSeen, chipsMeet;
    std::vector<std::string> feltTexts, plateChips;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            const int failed = openAndSit(program, 'A', 5, tableId, seated, nick);
            opened = tableId != 0;
            if (failed != 0)
                return failed;
            if (!programtest::waitUntil([&] { return rummyDrawn(tableId, drawnSeen); }, roomtest::kLimit))
                return 7;
            QCoreApplication::processEvents();
            return withRummyWindow(tableId,
                                   [&](CTableDialogRummy& window)
                                   {
                                       caption = window.text().c_str();
                                       for (const auto& [kind, inks] : tablelayout::drawnKinds(window))
                                           if (kind == "texts")
                                               for (const tablelayout::CInk& ink : inks)
                                                   feltTexts.push_back(ink.what);
                                       // Every plate's chips, as the poker tables show a stack.
                                       const Poker::CRummyClientGameState& s = stateOf(window);
                                       for (const Poker::CClientSeat& seat : s.m_seats)
                                           if (seat.isOccupied())
                                               plateChips.push_back(
                                                   std::string("text \"") +
                                                   window.dataHelper()->formatFunds(seat.m_cash).c_str() +
                                                   "\"");
                                       chipsMeet = tablelayout::overlaps(window);
                                       cut = programtest::cutLobbyWords(programtest::widgetOf(&window));
                                       shot = programtest::saveShot(&window, german ? "flow-rummy-words-de"
                                                                                    : "flow-rummy-words");
                                       return true;
                                   })
                       ? 0
                       : 8;
        });
    EXPECT_EQ(status, 0) << drawnSeen;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(shot);
    const std::string game = german ? "Punkte-Rommé" : "Rummy Points";
    EXPECT_THAT(caption, ::testing::HasSubstr(game));
    bool feltNamesGame = false;
    for (const std::string& text : feltTexts)
    {
        feltNamesGame = feltNamesGame || text.find(game) != std::string::npos;
        if (german && text.find("Rummy") != std::string::npos)
            englishWords += text + "; ";
    }
    if (german && caption.find("Rummy") != std::string::npos)
        englishWords += "the caption \"" + caption + "\"; ";
    EXPECT_TRUE(feltNamesGame) << ::testing::PrintToString(feltTexts);
    EXPECT_EQ(englishWords, "");
    EXPECT_EQ(cut, "");
    EXPECT_GE(plateChips.size(), 2u) << "the player and a bot";
    for (const std::string& chips : plateChips)
    {
        EXPECT_THAT(feltTexts, ::testing::Contains(chips)) << "no plate shows the chips";
        EXPECT_EQ(chipsMeet.find(chips), std::string::npos) << chipsMeet;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TableRummyWordsFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// The player plays a deal at the points table to its end, then clicks the window's Stats tab: it
// counts the deal he was scored in and whether he won it, as the deal's results say, and
// writes no poker line (streets, showdowns); in English and in German ("flow-rummy-stats.png",
// "flow-rummy-stats-de.png").
class TableRummyStatsFlow : public ::testing::TestWithParam<bool>
{
};

// The text's lines, each trimmed of its leading blanks.
std::vector<std::string> statLines(QTextEdit* edit)
{
    std::vector<std::string> lines;
    if (edit == nullptr)
        return lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        lines.push_back(block.text().trimmed().toStdString());
    return lines;
}

TEST_P(TableRummyStatsFlow, TheStatsTabCountsTheDealsPlayedAndWon)
{
    const bool german = GetParam();
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    chooseLanguageInAnEarlierRun(german);
    const auto english = qScopeGuard([] { chooseLanguageInAnEarlierRun(false); });
    bool seated = false, played = false, tabOpened = false, matched = false, shot = false;
    int deals = 0, won = 0;
    std::string playSeen;
    std::vector<std::string> lines, expected;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CLoginFormCloser closer;
            uint32_t tableId = 0;
            if (const int failed = openAndSit(program, 'A', 5, tableId, seated))
                return failed;
            // The table's buy-in covers one deal lost in full: one deal is played.
            if (!playToTheDealsEnd(tableId, playSeen))
                return 7;
            withRummyWindow(tableId,
                            [&](CTableDialogRummy& w)
                            {
                                const Poker::CRummyClientGameState& s = stateOf(w);
                                if (s.m_handResults.empty() || s.m_clientIdx >= s.m_seats.size())
                                    return false;
                                const int32_t type = s.m_handResults.back().seatResult(s.m_clientIdx).m_type;
                                deals += type != Poker::CRummySeatResult::Playing ? 1 : 0;
                                won += type == Poker::CRummySeatResult::Won ? 1 : 0;
                                return true;
                            });
            if (deals == 0)
                return 9;
            played = true;
            const std::string percent = std::to_string(won * 100 / deals) + (german ? ",0 %" : ".0%");
            expected = {german ? "Gespielte Hände:\t" + std::to_string(deals)
                               : "Hands played:\t" + std::to_string(deals),
                        (german ? "Gewonnen: " + std::to_string(won) + " von "
                                : "Won: " + std::to_string(won) + " of ") +
                            std::to_string(deals) + " (" + percent + ")"};
            tabOpened = waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    QTextEdit* edit = programtest::statisticsText(w);
                    if (edit != nullptr && edit->isVisible())
                        return true;
                    programtest::click(w.controlAt("/btntabstat"));
                    return false;
                },
                roomtest::kLimit);
            if (!tabOpened)
                return 8;
            matched = waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    lines = statLines(programtest::statisticsText(w));
                    for (const std::string& line : expected)
                        if (std::find(lines.begin(), lines.end(), line) == lines.end())
                            return false;
                    return true;
                },
                roomtest::kLimit);
            shot = shotAtRest(tableId, german ? "flow-rummy-stats-de" : "flow-rummy-stats");
            return 0;
        });
    EXPECT_EQ(status, 0) << playSeen;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(played) << playSeen;
    EXPECT_EQ(deals, 1) << "the player was scored in the deal he played";
    EXPECT_TRUE(tabOpened);
    EXPECT_TRUE(matched) << "shown " << ::testing::PrintToString(lines) << "\nexpected "
                         << ::testing::PrintToString(expected);
    for (const std::string& line : lines)
        for (const char* poker : {"Street", "Straße", "Showdown", "Pot", "blind", "Blind", "River"})
            EXPECT_EQ(line.find(poker), std::string::npos) << "a poker line: " << line;
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableRummyStatsFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// In English and in German.
class TableRummyLobbyFlow : public ::testing::TestWithParam<bool>
{
};

TEST_P(TableRummyLobbyFlow, TheRummyTabListsTheRoomsRummyTablesAndARowOpensOneForADeal)
{
    const bool german = GetParam();
    const std::string suffix = german ? "-de" : "";
    const QString caption = german ? QString::fromUtf8("Rommé") : QString("Rummy");
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    chooseLanguageInAnEarlierRun(german);
    bool loggedIn = false, tabClicked = false, playMoneyAway = false, listed = false, onlyRummy = false;
    bool lobbyShot = false, opened = false, seated = false, played = false, endShot = false;
    bool rowButtons = false;
    std::string buttonsSeen;
    std::string rowsSeen, wanted, cut, playSeen, turnFaults, endFaults, result, hidden, endButtons;
    uint32_t tableId = 0;
    const int status = runAtAPointsTable(
        setup, loggedIn, tableId,
        [&](programtest::CTableWindows& windows, Poker::forms::CMainLobby& lobby,
            const Poker::CTableInfoPermanent& points) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            // The room's rummy tables, each kind asked for on its own.
            std::set<std::string> rummyNames;
            for (char kind : {'A', 'V', 'W'})
            {
                programtest::waitForTable(windows, kind, [](const Poker::CTableInfo&) { return true; });
                for (const Poker::CTableInfo& t : manager.dataModel()->tablesStore()->getTables(kind))
                    rummyNames.insert(t.m_name.c_str());
            }
            for (const std::string& name : rummyNames)
                wanted += name + "; ";
            lobby.activate();
            QWidget* form = qobject_cast<QWidget*>(lobby.qObject());
            (void)QTest::qWaitForWindowActive(form);
            tabClicked = programtest::clickCaption(lobby, caption);
            if (!tabClicked)
                return 5;
            // The room's rummy tables are play-money tables, which the tab lists as it opens: it has
            // no play-money button to press.
            playMoneyAway = !programtest::clickCaption(lobby, german ? "Spielgeld" : "Play money");
            // The rummy grid shows, its rows the room's rummy tables.
            Poker::scl::CGrid* grid = nullptr;
            const auto shownNames = [&]
            {
                std::set<std::string> names;
                grid = lobby.visibleGrid(lobby.activeTabIndex());
                if (grid == nullptr || grid->ctrlID() != 10992 || !programtest::shown(Poker::scl::WIN(grid)))
                    return names;
                for (int r = 0; r < lobby.gridRowCount(grid); ++r)
                    names.insert(lobby.gridRowColData(grid, r, "name").c_str());
                return names;
            };
            listed = programtest::waitUntil(
                [&] { return rummyNames.size() == 3 && shownNames() == rummyNames; }, roomtest::kLimit);
            for (const std::string& name : shownNames())
                rowsSeen += name + "; ";
            if (!listed)
                return 6;
            onlyRummy = true;
            for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
            {
                const int32_t kind = lobby.tables().FltAt(i).m_gameType;
                onlyRummy = onlyRummy && (kind == 'A' || kind == 'V' || kind == 'W');
            }
            // Each rummy row offers Play and Watch, as the other tables' rows do.
            const auto rowButtonsMissing = [&]
            {
                std::string missing;
                for (char kind : {'A', 'V', 'W'})
                    for (const Poker::CTableInfo& t : manager.dataModel()->tablesStore()->getTables(kind))
                        for (const auto& [id, what] :
                             {std::pair{Poker::forms::CTablesListItemBuiltInPanel::kPlay, "Play"},
                              std::pair{Poker::forms::CTablesListItemBuiltInPanel::kWatch, "Watch"}})
                            if (programtest::tableRowButton(lobby, t.m_tableId, id) == nullptr)
                                missing += std::string(t.m_name.c_str()) + " " + what + "; ";
                return missing;
            };
            rowButtons =
                programtest::waitUntil([&] { return rowButtonsMissing().empty(); }, roomtest::kLimit);
            if (!rowButtons)
                buttonsSeen = rowButtonsMissing();
            QCoreApplication::processEvents();
            cut = programtest::cutLobbyWords(form);
            lobbyShot = programtest::saveShot(&lobby, ("lobby-rummy-tab" + suffix).c_str());
            int row = -1;
            for (int r = 0; r < lobby.gridRowCount(grid); ++r)
                if (lobby.gridRowColData(grid, r, "name") == points.m_name)
                    row = r;
            auto* view = qobject_cast<QTableView*>(programtest::widgetOf(grid));
            if (view == nullptr || view->model() == nullptr || row < 0)
                return 7;
            view->scrollTo(view->model()->index(row, 0));
            const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            opened =
                programtest::waitUntil([&] { return rummyWindow(tableId) != nullptr; }, roomtest::kLimit);
            if (!opened)
                return 8;
            seated = sitByQuickSeating(tableId);
            if (!seated)
                return 9;
            // At the first draw the player's action buttons show; the window is looked at then.
            played = playToTheDealsEnd(
                tableId, playSeen,
                [&]
                {
                    if (!turnFaults.empty())
                        return false;
                    const auto drawButtonShown = [&](CTableDialogRummy& window)
                    {
                        for (const auto& button : window.actionButtons())
                            if (button && (button->action() == CTableDialogRummy::kDrawFromOpened ||
                                           button->action() == CTableDialogRummy::kDrawFromClosed))
                                if (QWidget* w = programtest::widgetOf(button.get());
                                    w != nullptr && w->isVisible())
                                    return true;
                        return false;
                    };
                    if (!waitAtRummyWindow(tableId, drawButtonShown, roomtest::kLimit))
                        turnFaults = "at a draw: no draw button shown\n";
                    withRummyWindow(tableId,
                                    [&](CTableDialogRummy& window)
                                    {
                                        turnFaults +=
                                            "at a draw: " + rummyLookFaults(window) + pauseCountShown(window);
                                        return programtest::saveWithPanels(
                                            window, ("flow-rummy-lobby-draw" + suffix).c_str());
                                    });
                    return true;
                });
            endShot = played && shotAtRest(tableId, "flow-rummy-lobby-deal-end" + suffix);
            withRummyWindow(tableId,
                            [&](CTableDialogRummy& window)
                            {
                                result = shownResult(window, german);
                                endFaults = rummyLookFaults(window);
                                hidden = hiddenHands(window);
                                endButtons = shownActionButtons(window);
                                return true;
                            });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(tabClicked) << "the lobby's " << caption.toStdString() << " tab";
    EXPECT_TRUE(playMoneyAway) << "a play-money button on the Rummy tab";
    EXPECT_TRUE(listed) << "the rummy grid's rows: " << rowsSeen << " the room's rummy tables: " << wanted;
    EXPECT_TRUE(onlyRummy) << "a poker table in the rummy list";
    EXPECT_TRUE(rowButtons) << "row buttons not shown: " << buttonsSeen;
    EXPECT_EQ(cut, "");
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(opened) << "the double-clicked row opened the rummy window of table " << tableId;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(played) << playSeen;
    EXPECT_TRUE(endShot);
    // The deal's end tells who won and the chips; the table speaks rummy and is drawn whole.
    EXPECT_THAT(result,
                ::testing::MatchesRegex(std::string(".+ ") + (german ? "Gewonnen" : "Won") + " .*[0-9].*"));
    EXPECT_EQ(turnFaults, "at a draw: ");
    EXPECT_EQ(endFaults, "");
    // The hands are laid open at the deal's end: each row of the results names its cards.
    EXPECT_EQ(hidden, "");
    // Nothing is left to play at the deal's end: no action button shows.
    EXPECT_EQ(endButtons, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TableRummyLobbyFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// The player declares a hand that is no valid declaration: at the first turn of a deal it draws
// from the closed deck, drags the last card onto the finish slot and presses Declare with the hand
// as dealt. The room takes the player out of the deal; the felt says the declaration was not valid
// ("flow-rummy-invalid-declaration.png") in words the line holds whole, and the deal's results name
// the player's result as an invalid declaration ("flow-rummy-invalid-declaration-results.png").
// The lost deal leaves the seat fewer chips than the table's minimum buy-in: the next deal goes on
// without the player, and the felt names the minimum ("flow-rummy-below-minimum.png").
// In English and in German.
class TableRummyInvalidDeclarationFlow : public ::testing::TestWithParam<bool>
{
};

TEST_P(TableRummyInvalidDeclarationFlow,
       TheFeltSaysTheDeclarationWasNotValidAndThenTheMinimumTheChipsFellBelow)
{
    const bool german = GetParam();
    const std::string suffix = german ? "-de" : "";
    const std::string said = german ? "Ihre Ansage ist ungültig" : "Your declaration is not valid";
    const std::string named = german ? "Ungültige Ansage" : "Invalid declaration";
    constexpr int kPopupInfoId = 11656;
    programtest::CRoomWithContent setup({"--seed", "11", "--bot-delay-ms", "40", "--hand-pause-ms", "3000"},
                                        {{kPlayer, kPassword, "", ""}});
    chooseLanguageInAnEarlierRun(german);
    bool seated = false, drew = false, finished = false, declared = false, saidShown = false;
    bool feltShot = false, resultsShown = false, resultsShot = false;
    bool nextDealWithout = false, minimumSaid = false, minimumShot = false;
    long long chipsLeft = -1;
    std::string seen, popupSeen, feltCut, result, endFaults, minimumCut, wordsCut, totals;
    // Orkney's minimum buy-in (a full loss of 80 points at 2 a point) as the felt writes it.
    const std::string minimum = german ? "Tischminimum von 160" : "minimum of 160";
    const auto ownChips = [](CTableDialogRummy& w)
    {
        const Poker::CRummyClientGameState& s = stateOf(w);
        return s.m_clientIdx < s.m_seats.size() ? s.m_seats[s.m_clientIdx].m_cash : -1LL;
    };
    uint32_t tableId = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (const int failed = openAndSit(windows, 'A', 3, tableId, seated))
                return failed;
            // The player's first draw in a deal it was dealt into.
            const auto toDraw = [&](CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                return w.dataHelper()->isClientToAct() && s.m_rummyTableState == 2 &&
                       s.m_availableActions.count(CTableDialogRummy::kDrawFromClosed) != 0;
            };
            if (!waitAtRummyWindow(tableId, toDraw, std::chrono::minutes(3) * roomtest::timeScale()))
                return 5;
            CTableDialogRummy* window = rummyWindowFor(tableId, "the draw");
            if (window == nullptr)
                return 6;
            clickAt(programtest::widgetOf(window), centre(window->rummyGraphicsData()->m_closedDeckPos));
            const auto may = [&](int action)
            {
                return withRummyWindow(tableId, [&](CTableDialogRummy& w)
                                       { return stateOf(w).m_availableActions.count(action) != 0; });
            };
            drew = programtest::waitUntil([&] { return may(CTableDialogRummy::kFinish); }, roomtest::kLimit);
            if (!drew)
                return 7;
            window = rummyWindowFor(tableId, "the finish");
            if (window == nullptr)
                return 8;
            const Poker::gui::CTableGraphicsDataRummy& hand = *window->rummyGraphicsData();
            const Poker::scl::CPosition& card = hand.m_clientCards.back().position;
            finished = drag(tableId, QPoint(card.x + card.width - 8, card.y + card.height / 2),
                            centre(hand.m_finishSlotImage), nullptr) &&
                       programtest::waitUntil(
                           [&] {
                               return withRummyWindow(tableId, [](CTableDialogRummy& w)
                                                      { return declareButton(w) != nullptr; });
                           },
                           roomtest::kLimit);
            if (!finished)
                return 9;
            declared = withRummyWindow(tableId, [](CTableDialogRummy& w)
                                       { return programtest::click(declareButton(w)); });
            // The felt's line says it.
            const auto feltLineCut = [&](CTableDialogRummy& w)
            {
                std::string cut = programtest::cutLobbyWords(programtest::widgetOf(&w));
                // The line draws its text in its font, cut short past its width.
                Poker::scl::IWindow* popup = w.findChildWindow(kPopupInfoId);
                QWidget* line = programtest::widgetOf(popup);
                const QString text = QString::fromUtf8(popup->text().c_str());
                const int needed = line->fontMetrics().horizontalAdvance(text);
                if (needed > line->width())
                    cut += "the felt's line \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
                           " of " + std::to_string(line->width()) + " px";
                return cut;
            };
            const auto popupText = [&](CTableDialogRummy& w)
            {
                Poker::scl::IWindow* popup = w.findChildWindow(kPopupInfoId);
                QWidget* widget = popup != nullptr ? programtest::widgetOf(popup) : nullptr;
                popupSeen = widget == nullptr      ? "no popup line"
                            : !widget->isVisible() ? "the popup line hidden"
                                                   : std::string(popup->text().c_str());
                return popupSeen.find(said) != std::string::npos;
            };
            saidShown = waitAtRummyWindow(tableId, popupText, roomtest::kLimit);
            if (saidShown)
                withRummyWindow(tableId,
                                [&](CTableDialogRummy& w)
                                {
                                    feltCut = feltLineCut(w);
                                    feltShot = programtest::saveWithPanels(
                                        w, ("flow-rummy-invalid-declaration" + suffix).c_str());
                                    return true;
                                });
            // The deal's results name it.
            const auto resultNamed = [&](CTableDialogRummy& w)
            {
                auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(w.resultsPanel());
                QWidget* widget = programtest::widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
                if (widget == nullptr || !widget->isVisible())
                {
                    result = "no results shown";
                    return false;
                }
                Poker::scl::CGrid* grid = &panel->grid();
                result = "no row of the player";
                for (int r = 0; r < panel->gridRowCount(grid); ++r)
                    if (panel->gridRowColData(grid, r, "username") == kPlayer)
                        result = panel->gridRowColData(grid, r, "result").c_str();
                return result != "no row of the player";
            };
            resultsShown =
                waitAtRummyWindow(tableId, resultNamed, std::chrono::minutes(2) * roomtest::timeScale());
            if (!resultsShown)
                return 10;
            resultsShot = shotAtRest(tableId, "flow-rummy-invalid-declaration-results" + suffix);
            withRummyWindow(tableId,
                            [&](CTableDialogRummy& w)
                            {
                                endFaults = rummyLookFaults(w);
                                chipsLeft = ownChips(w);
                                wordsCut = resultWordsCut(w);
                                totals = totalsShown(w);
                                return true;
                            });
            // The lost deal left the seat fewer chips than the table's minimum buy-in: the next deal
            // goes on without the player, and the felt says the minimum.
            const auto leftOut = [&](CTableDialogRummy& w)
            {
                const Poker::CRummyClientGameState& s = stateOf(w);
                const Poker::CClientSeat* own =
                    s.m_clientIdx < s.m_seats.size() ? &s.m_seats[s.m_clientIdx] : nullptr;
                return own != nullptr && s.m_rummyTableState == 2 &&
                       (own->m_stateFlags & CTableDialogRummy::kSeatInDeal) == 0;
            };
            nextDealWithout =
                waitAtRummyWindow(tableId, leftOut, std::chrono::minutes(2) * roomtest::timeScale());
            if (!nextDealWithout)
                return 11;
            minimumSaid = waitAtRummyWindow(
                tableId,
                [&](CTableDialogRummy& w)
                {
                    popupText(w);
                    return popupSeen.find(minimum) != std::string::npos;
                },
                roomtest::kLimit);
            if (minimumSaid)
                withRummyWindow(tableId,
                                [&](CTableDialogRummy& w)
                                {
                                    minimumCut = feltLineCut(w);
                                    minimumShot = programtest::saveWithPanels(
                                        w, ("flow-rummy-below-minimum" + suffix).c_str());
                                    return true;
                                });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(drew);
    EXPECT_TRUE(finished) << "the last card dragged onto the finish slot, then Declare";
    EXPECT_TRUE(declared);
    EXPECT_TRUE(saidShown) << "the felt's line: " << popupSeen;
    EXPECT_EQ(feltCut, "");
    EXPECT_TRUE(feltShot);
    EXPECT_TRUE(resultsShown) << "the player's result: " << result;
    EXPECT_EQ(result, named);
    EXPECT_TRUE(resultsShot);
    EXPECT_EQ(endFaults, "");
    EXPECT_EQ(wordsCut, "");
    // A points deal's Total stays empty.
    EXPECT_EQ(totals, "");
    EXPECT_LT(chipsLeft, 80) << "the seat's chips after the lost deal";
    EXPECT_TRUE(nextDealWithout) << "a deal dealt without the player";
    EXPECT_TRUE(minimumSaid) << "the felt's line: " << popupSeen;
    EXPECT_EQ(minimumCut, "");
    EXPECT_TRUE(minimumShot);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableRummyInvalidDeclarationFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// Where the results of a deal stand in the rummy window and what of them or of the felt leaves it
// ("" when all is inside): the results box within the window and over the felt's middle, each of
// its columns whole inside the box and the window, every plate and text of the felt inside the
// window, and no room beside the felt that the window holds but the felt does not fill.
std::string resultsOutsideTheWindow(CTableDialogRummy& window)
{
    QWidget* form = programtest::widgetOf(&window);
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    auto* view = scene != nullptr ? qobject_cast<QGraphicsView*>(scene->view()) : nullptr;
    auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(window.resultsPanel());
    QWidget* box = programtest::widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
    auto* table =
        qobject_cast<QTableView*>(programtest::widgetOf(panel != nullptr ? &panel->grid() : nullptr));
    if (form == nullptr || view == nullptr || box == nullptr || table == nullptr)
        return "no rummy window with its results";
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto text = [](const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    std::string faults;
    const QRect windowAt = global(form);
    const QRect felt = global(view);
    const QRect boxAt = global(box);
    if (!windowAt.contains(felt))
        faults += "the felt " + text(felt) + " leaves the window " + text(windowAt) + "\n";
    if (windowAt.right() > felt.right() + 1)
        faults += "the window " + text(windowAt) + " is wider than its felt " + text(felt) + "\n";
    if (!windowAt.contains(boxAt))
        faults += "the results box " + text(boxAt) + " leaves the window " + text(windowAt) + "\n";
    if (std::abs(boxAt.center().x() - felt.center().x()) > 2)
        faults += "the results box " + text(boxAt) + " stands off the felt's middle " + text(felt) + "\n";
    const QRect rows = global(table->viewport());
    QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
    {
        if (header->isSectionHidden(c))
            continue;
        const QRect column(rows.x() + header->sectionViewportPosition(c), rows.y(), header->sectionSize(c),
                           rows.height());
        const std::string name = table->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        if (!rows.contains(column) || !boxAt.contains(column) || !windowAt.contains(column))
            faults += "the column " + name + " " + text(column) + " is cut (rows " + text(rows) + ", box " +
                      text(boxAt) + ", window " + text(windowAt) + ")\n";
    }
    const QPoint formAt = view->viewport()->mapFrom(form, QPoint(0, 0));
    const QRectF inside = view->mapToScene(QRect(formAt, form->size())).boundingRect().adjusted(-1, -1, 1, 1);
    for (const auto& [kind, inks] : tablelayout::drawnKinds(window))
        for (const tablelayout::CInk& ink : inks)
            if (!inside.contains(ink.rect))
                faults += ink.what + " drawn past the window's edge\n";
    return faults;
}

// The deals table's window opened at the screen's left edge: the results box of a deal the bots
// played lies inside the window over the felt's middle, each of its columns whole, and every
// plate of the felt inside the window too, and every label's word whole (the connection icon's
// among them), as it opened, drawn larger and dragged smaller than its skin's size
// ("flow-rummy-results-left-edge*.png": -large, -small, -half).
class TableRummyResultsPlaceFlow : public ::testing::TestWithParam<bool>
{
};

TEST_P(TableRummyResultsPlaceFlow, AtTheScreensLeftEdgeTheResultsAndEveryPlateStayInsideTheWindow)
{
    const bool german = GetParam();
    programtest::CRoomWithContent setup(
        {"--seed", "12", "--bot-delay-ms", "40", "--hand-pause-ms", "3000", "--quick-bots"},
        {{kPlayer, kPassword, "", ""}});
    chooseLanguageInAnEarlierRun(german);
    const auto english = qScopeGuard([] { chooseLanguageInAnEarlierRun(false); });
    bool resultsShown = false, shot = false;
    std::string faults, seen;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            const uint32_t tableId = openRummyTable(windows, 'V', false);
            if (tableId == 0)
                return 5;
            withRummyWindow(tableId,
                            [](CTableDialogRummy& window)
                            {
                                QWidget* top = programtest::widgetOf(&window)->window();
                                top->move(0, top->y());
                                return true;
                            });
            // The results box as its button opens it: the last deal's rows, none before the first.
            const auto panelShown = [](CTableDialogRummy& window)
            {
                auto* panel = dynamic_cast<Poker::scl::IWindow*>(window.resultsPanel());
                if (panel != nullptr && panel->isWindow() && panel->isHidden())
                    window.toggleResultsPanel();
                return panel != nullptr && panel->isWindow() && !panel->isHidden();
            };
            resultsShown = programtest::waitUntil([&] { return withRummyWindow(tableId, panelShown); },
                                                  roomtest::kLimit);
            if (!resultsShown)
                return 6;
            // A deal the bots played to its end: rows with their hands in the box.
            const auto rowsShown = [](CTableDialogRummy& window)
            {
                auto* panel = dynamic_cast<Poker::forms::CTableRummyResultsPanel*>(window.resultsPanel());
                if (panel == nullptr)
                    return false;
                if (panel->rows().empty())
                    panel->fillResults();
                return !panel->rows().empty();
            };
            if (!programtest::waitUntil([&] { return withRummyWindow(tableId, rowsShown); },
                                        roomtest::kLimit))
                return 10;
            if (!programtest::waitUntil([&] { return rummyDrawn(tableId, seen); }, roomtest::kLimit))
                return 7;
            // What of the results or the felt leaves the window at the size, and its shot.
            const auto measure = [&](CTableDialogRummy& window, const std::string& at, const char* suffix)
            {
                const std::string found = resultsOutsideTheWindow(window) +
                                          programtest::cutLabelWords(programtest::widgetOf(&window));
                if (!found.empty())
                    faults += at + ":\n" + found;
                const std::string name =
                    std::string("flow-rummy-results-left-edge") + suffix + (german ? "-de" : "");
                return programtest::saveWithPanels(window, name.c_str());
            };
            // As it opened, then drawn larger.
            for (const QSize& size : {QSize(), QSize(1200, 900)})
            {
                const std::string at =
                    size.isValid() ? std::to_string(size.width()) + "x" + std::to_string(size.height())
                                   : "opened";
                if (size.isValid())
                    withRummyWindow(tableId,
                                    [&](CTableDialogRummy& window)
                                    {
                                        programtest::widgetOf(&window)->window()->resize(size);
                                        return true;
                                    });
                if (!programtest::waitUntil(
                        [&]
                        {
                            return withRummyWindow(tableId,
                                                   [&](CTableDialogRummy& window)
                                                   {
                                                       QWidget* top =
                                                           programtest::widgetOf(&window)->window();
                                                       return !size.isValid() || top->size() == size;
                                                   }) &&
                                   rummyDrawn(tableId, seen);
                        },
                        roomtest::kLimit))
                    return 7;
                QCoreApplication::processEvents();
                if (!withRummyWindow(tableId,
                                     [&](CTableDialogRummy& window)
                                     {
                                         shot = measure(window, at, size.isValid() ? "-large" : "") &&
                                                (shot || !size.isValid());
                                         return true;
                                     }))
                    return 8;
            }
            // Dragged smaller than the skin's size (the frame lets it go down to 10x10; the window
            // grows back to the skin's size once the drag rests): measured as the drag leaves it.
            for (const QSize& size : {QSize(600, 450), QSize(400, 300)})
                if (!withRummyWindow(
                        tableId,
                        [&](CTableDialogRummy& window)
                        {
                            QWidget* top = programtest::widgetOf(&window)->window();
                            top->resize(size);
                            const std::string at =
                                std::to_string(size.width()) + "x" + std::to_string(size.height());
                            if (top->size() != size)
                                faults += at + ": the window stays " + std::to_string(top->width()) + "x" +
                                          std::to_string(top->height()) + "\n";
                            shot = measure(window, at, size.width() == 600 ? "-small" : "-half") && shot;
                            return true;
                        }))
                    return 9;
            return 0;
        });
    EXPECT_EQ(status, 0) << seen;
    EXPECT_TRUE(resultsShown);
    EXPECT_TRUE(shot);
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TableRummyResultsPlaceFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

} // namespace screentablerummytest

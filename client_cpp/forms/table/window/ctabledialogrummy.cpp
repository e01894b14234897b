// The rummy table window: its drawing objects, the hand the player arranges, the play actions and
// their checks, the pause count-down, the pool question and the results panel and score board.
#include "forms/table/window/ctabledialogrummy.h"
#include "forms/table/play/tablecontrols.h"
#include "forms/table/rummy/ctablerummyresultspanel.h"
#include "forms/table/rummy/ctablerummyscoreboardpanel.h"

#include "gui/base/cresloader.h"
#include "gui/ui/iactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelperrummy.h"
#include "table/cplayerseatdesc.h"
#include "table/ctablegraphicsdatarummy.h"
#include "table/ctablegraphicsscenerummy.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <algorithm>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_rummyLogger("Client.TableRummy");

constexpr int kRummyYes = 5;
// Cards are numbered four to a rank, so index / 4 is the rank. 13 is what indexes 52 to 55 give,
// one past the thirteen ranks 0 to 12; isWildJoker treats that as a case of its own.
constexpr int kWildJokerRankOfJoker = 13;

bool windowShown(scl::IWindow* window)
{
    return window != nullptr && window->isWindow() && !window->isHidden();
}

// Visibility and use are set separately: the score board button stays in view but disabled until
// there are results. A button the skin did not load has no window and is skipped.
void showRummyControl(scl::IButton* button, bool show, bool enable)
{
    scl::IWindow* window = scl::WIN(button);
    if (window == nullptr || !window->isWindow())
        return;
    window->showWindow(show);
    window->setEnabled(enable);
}

} // namespace

CTableDialogRummy::CTableDialogRummy(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     gui::CPokerDialogsHolder* ownerHolder, const CTableInfoPermanent& table)
    : CTableDialogCommon(dataModel, pump, ownerHolder, table), m_sessionState(dataModel),
      m_btnRummySort(tablecontrols::control<scl::IButton>(this)),
      m_btnRummyGroup(tablecontrols::control<scl::IButton>(this)),
      m_btnRummyResult(tablecontrols::control<scl::IButton>(this)),
      m_btnRummyScore(tablecontrols::control<scl::IButton>(this)), m_lblConnection(tablecontrols::label())
{
    // Gives the count-down a defined start; the real one is set when a pause begins.
    m_waitStartPauseTime = wallClockMicroseconds();
}

CTableDialogRummy::~CTableDialogRummy()
{
    // Exceptions are caught because one leaving a destructor ends the program. The panels go
    // first: they were built with a reference to the data helper, which must still exist while
    // they are taken down.
    try
    {
        gui::IPokerDialog::destroyPanel(m_scoreBoardPanel);
        gui::IPokerDialog::destroyPanel(m_resultsPanel);
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_rummyLogger, "Releasing the rummy panels failed");
    }
    // Released in the reverse order of their creation in the constructor.
    m_lblConnection.reset();
    m_btnRummyScore.reset();
    m_btnRummyResult.reset();
    m_btnRummyGroup.reset();
    m_btnRummySort.reset();
}

// --- the drawing objects --------------------------------------------------------------------------

std::unique_ptr<gui::CGameDataHelperBase>
CTableDialogRummy::createDataHelper(const CTableInfoPermanent& tableInfo, int playerEntryIdx, bool isReplay)
{
    // First of three factory methods that depend on each other: the graphics data is built from
    // the helper, and the scene from the graphics data, so they have to be called in this order.
    return std::make_unique<gui::CGameDataHelperRummy>(tableInfo, playerEntryIdx, isReplay);
}

std::unique_ptr<gui::CTableGraphicsDataBase> CTableDialogRummy::createGraphicsData()
{
    return std::make_unique<gui::CTableGraphicsDataRummy>(*m_dataHelper, m_dataHelper->isReplay());
}

std::unique_ptr<gui::CTableGraphicsSceneBase> CTableDialogRummy::createGraphicsScene()
{
    // The static_cast relies on createGraphicsData of this same class having made the object;
    // overriding one of the two without the other would break it.
    return std::make_unique<gui::CTableGraphicsSceneRummy>(
        static_cast<gui::CTableGraphicsDataRummy&>(*m_graphicsData), this, this);
}

// This and the next two accessors give null while the object has not been created, so callers test
// the result.
gui::CGameDataHelperRummy* CTableDialogRummy::rummyDataHelper() const
{
    return dynamic_cast<gui::CGameDataHelperRummy*>(m_dataHelper.get());
}

gui::CTableGraphicsDataRummy* CTableDialogRummy::rummyGraphicsData() const
{
    return dynamic_cast<gui::CTableGraphicsDataRummy*>(m_graphicsData.get());
}

gui::CTableGraphicsSceneRummy* CTableDialogRummy::rummyScene() const
{
    return dynamic_cast<gui::CTableGraphicsSceneRummy*>(m_graphicsScene.get());
}

// The drawing state is asked for only once a helper exists; before that, or for a state of another
// game, the result is null.
const CRummyClientGameState* CTableDialogRummy::rummyState() const
{
    return m_dataHelper ? dynamic_cast<const CRummyClientGameState*>(&drawingState()) : nullptr;
}

// Null when the player's index lies outside the seats, which saves the callers a range check
// before reading the record.
const CClientSeat* CTableDialogRummy::ownSeat(const CRummyClientGameState& state) const
{
    return state.m_clientIdx < state.m_seats.size() ? &state.m_seats[state.m_clientIdx] : nullptr;
}

// A player without a seat counts as not locked, so callers that need a seat have to test that
// separately.
bool CTableDialogRummy::ownSeatLocked(const CRummyClientGameState& state) const
{
    const CClientSeat* seat = ownSeat(state);
    return seat != nullptr && (seat->m_stateFlags & kSeatLocked) != 0;
}

void CTableDialogRummy::redrawHand()
{
    if (gui::CTableGraphicsSceneRummy* scene = rummyScene())
        scene->updateHandCards();
}

void CTableDialogRummy::parseGraphicData(bool refreshScene)
{
    CTableDialogBase::parseGraphicData(refreshScene);
    // Without a seat there is no hand of one's own to draw, and the method ends quietly. An index
    // that is set but lies outside the seats is unexpected and gets logged.
    const CRummyClientGameState* state = rummyState();
    gui::CTableGraphicsDataRummy* data = rummyGraphicsData();
    if (state == nullptr || data == nullptr || state->m_clientIdx == kNoSeat)
        return;
    const CClientSeat* seat = ownSeat(*state);
    if (seat == nullptr)
    {
        LUM_LOG_WARN(s_rummyLogger, lum::base::formatPlaceholders("The own seat %1 is not a seat of table %2",
                                                                  state->m_clientIdx, m_tableInfo.m_tableId));
        return;
    }
    // In table state 0 the hand is emptied even if the seat's record still holds cards, so an old
    // deal does not stay on the felt.
    if (state->m_rummyTableState != 0)
        data->updateClientCards(seat->m_cards);
    else
        data->clearClientCards();
    redrawHand();
}

void CTableDialogRummy::updateSeatStack(uint64_t seat, const CClientSeat& record, bool isOwnSeat,
                                        gui::CSeatGraphicsData& seatGraphics,
                                        const gui::CPlayerSeatDesc& playerSeatDesc)
{
    if (!record.isOccupied())
    {
        CTableDialogCommon::updateSeatStack(seat, record, isOwnSeat, seatGraphics, playerSeatDesc);
        return;
    }
    // The plate's money line: the seat's chips, after them a pool's or deals match's points.
    const CStringUtf8 chips = m_dataHelper->formatFunds(record.m_cash);
    // With no points the line holds the chips alone; otherwise a text from the language file joins
    // both. A seat with 500 chips and 40 points passes the formatted 500 as the first value and 40
    // as the second.
    m_graphicsData->setStackText(
        seat, record.m_points == 0
                  ? chips
                  : lum::base::formatPlaceholders(getString("dlg.table.tablegraphics.rummy.chips-and-points"),
                                                  chips, record.m_points));
    m_graphicsData->setStackTextColor(
        seat, (isOwnSeat ? playerSeatDesc.m_ownLook : playerSeatDesc.m_look).m_moneyFont.color());
}

// --- skin ---------------------------------------------------------------------------------------------

void CTableDialogRummy::afterLoadSkin()
{
    // The common controls come first, then the rummy ones. Sort and group are loaded without a
    // test, so the skin has to provide them; the nodes asked for with hasNode are optional.
    CTableDialogCommon::afterLoadSkin();
    m_cardDragging = true;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, kSortButtonId, path + "/btnrummysort", 65, getText("dlg.table.btn-sort-cards"),
                      *m_btnRummySort);
    loader.loadButton(this, kGroupButtonId, path + "/btnrummygroup", 65, getText("dlg.table.btn-group-cards"),
                      *m_btnRummyGroup);
    if (loader.hasNode(path + "/btnrummyresult"))
        loader.loadButton(this, kResultsButtonId, path + "/btnrummyresult", 1, CStringUtf8(),
                          *m_btnRummyResult);
    // Game types 'V' and 'W' have a score board; updateRummyButtons shows the button by the same
    // test, and the two have to stay in step.
    const int32_t game = m_tableInfo.m_gameType;
    if (loader.hasNode(path + "/btnrummyscore") && (game == 'V' || game == 'W'))
        loader.loadButton(this, kScoreBoardButtonId, path + "/btnrummyscore", 1, CStringUtf8(),
                          *m_btnRummyScore);

    // The connection icon's word stands beside the icon, which holds only its picture and tip.
    if (loader.hasNode(path + "/lbl-connection") && hasText("dlg.mainlobby.lblconnection"))
        loader.loadStatic(this, -1, path + "/lbl-connection", 0, getText("dlg.mainlobby.lblconnection"),
                          *m_lblConnection);

    // A skin can be loaded again during the window's life. The panels of the old one are destroyed
    // so that they are not left behind, and the player's wish to see the results is dropped with
    // them.
    gui::IPokerDialog::destroyPanel(m_resultsPanel);
    gui::IPokerDialog::destroyPanel(m_scoreBoardPanel);
    m_resultsShownByUser = false;
    const gui::CGameDataHelperRummy* helper = rummyDataHelper();
    if (helper == nullptr || !loader.hasNode("/table_rummy_results"))
        return;
    // The results panel is built once and kept hidden, ready to be filled and shown, unlike the
    // score board, which is made when it is opened.
    m_resultsPanel = createPanel(
        this,
        [this, helper]() -> gui::IPokerPanel*
        { return new CTableRummyResultsPanel(m_sessionState, m_notificationPump, *helper); },
        false, false);
    if (auto* window = dynamic_cast<scl::IWindow*>(m_resultsPanel); window != nullptr && window->isWindow())
    {
        window->showWindow(false);
        const scl::CPosition at = window->windowRect();
        const scl::CSize room = contentSize();
        // The panel's middle is kept as a share of the content height, so it can be found again at
        // another window size. With top 100, height 200, a menu bar of 20 and a content height of
        // 720 this is (100 + 100 - 20) / 720 = 0.25.
        if (room.height > 0)
            m_resultsMiddle = double(at.top() + at.height / 2 - menuBarHeight()) / room.height;
        // The width is kept as a share of the design width, at most 1: a panel 480 wide in a
        // design of 960 gives 0.5. Without a design width the present content width stands in.
        const int designWidth = designSize().width > 0 ? designSize().width : room.width;
        if (designWidth > 0)
            m_resultsShare = std::min(1.0, double(at.width) / designWidth);
        placeResultsPanel();
    }
    // The panel is new and knows nothing of an earlier refusal, so the seat and deal remembered by
    // the window are handed to it again.
    markRefusedDeclaration();
}

void CTableDialogRummy::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    CTableDialogCommon::formResized(oldSize, newSize);
    placeResultsPanel();
}

// Puts the results panel back in place from the two stored shares, after loading and after each
// resize. Nothing is done while the content has no size, as the shares would give a panel of zero
// width.
void CTableDialogRummy::placeResultsPanel()
{
    auto* window = dynamic_cast<scl::IWindow*>(m_resultsPanel);
    if (window == nullptr || !window->isWindow())
        return;
    const scl::CSize room = contentSize();
    if (room.width <= 0 || room.height <= 0)
        return;
    // A window narrower than the skin's leaves the box as large a part of the felt's width.
    if (auto* panel = dynamic_cast<CTableRummyResultsPanel*>(m_resultsPanel))
        panel->fitInto(scl::CSize(int(std::lround(m_resultsShare * room.width)), room.height));
    // Read after fitInto, which can change the panel's size; the centring below needs the new one.
    const scl::CPosition at = window->windowRect();
    const int x = contentOffsetX() + (room.width - at.width) / 2;
    // Turns the stored share back into a position. With share 0.25, menu bar 20, content height
    // 400 and a panel 200 high: 20 + 100 - 100 = 20, which lies within the permitted 20 to 220.
    int y = menuBarHeight() + int(std::lround(m_resultsMiddle * room.height)) - at.height / 2;
    // Keeps the panel inside the content. The lower bound is applied last, so a panel taller than
    // the content starts right under the menu bar and runs out at the bottom.
    y = std::max(menuBarHeight(), std::min(y, menuBarHeight() + room.height - at.height));
    if (x != at.left() || y != at.top())
        window->setWindowRect(scl::CPosition(x, y, at.width, at.height));
}

void CTableDialogRummy::ReloadSkin(bool reloadResources)
{
    CTableDialogCommon::ReloadSkin(reloadResources);
    // The new skin may bring other card sizes and places, so the hand is laid out again before it
    // is drawn.
    if (gui::CTableGraphicsDataRummy* data = rummyGraphicsData())
        data->layoutClientCards();
    redrawHand();
}

void CTableDialogRummy::formClosed(int result)
{
    // Taken down before the common closing runs, while the window's objects are still there.
    gui::IPokerDialog::destroyPanel(m_resultsPanel);
    CTableDialogCommon::formClosed(result);
}

void CTableDialogRummy::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    CTableDialogCommon::unregisterPokerDialog(dialog, id, result);
    // Once the score board is gone the pointer must be cleared: openScoreBoard takes a set pointer
    // for an open board, and the destructor would destroy the panel a second time. Both sides are
    // compared as IPokerDialog, since the panel pointer has another type.
    if (dialog != nullptr && dynamic_cast<gui::IPokerDialog*>(m_scoreBoardPanel) == dialog)
        m_scoreBoardPanel = nullptr;
}

// --- controls -------------------------------------------------------------------------------------------

void CTableDialogRummy::EnableControls()
{
    // The common part decides first; the rummy buttons are then set from the same drawing state.
    CTableDialogCommon::EnableControls();
    updateRummyButtons();
}

// Chooses which hand buttons are shown, from the table state, the selected cards and the lock on
// the own seat. It has to run after a change of selection or grouping, which is why the hand
// methods end with enableControlsNow.
void CTableDialogRummy::updateRummyButtons()
{
    const CRummyClientGameState* state = rummyState();
    const gui::CTableGraphicsDataRummy* data = rummyGraphicsData();
    if (state == nullptr || data == nullptr)
        return;
    const uint64_t selected = data->selectedCardsCount();
    bool sortShown = false;
    bool groupShown = false;
    // A seat out of the deal in play (taken mid-deal, below the minimum) has no hand to arrange.
    const CClientSeat* seat = ownSeat(*state);
    if (seat != nullptr && (seat->m_stateFlags & kSeatInDeal) != 0 && !data->m_clientCards.empty())
    {
        // In state 3 a seat not yet locked can still arrange its cards, and sorting is offered
        // even when groups exist.
        if (state->m_rummyTableState == 3 && !ownSeatLocked(*state))
        {
            sortShown = true;
            groupShown = selected > 1;
        }
        else if (state->m_rummyTableState == 2)
        {
            // In state 2 sorting is offered only until the hand has several groups. With three
            // cards selected in a hand already grouped, sort is hidden and group is shown.
            sortShown = !data->hasSeveralGroups();
            groupShown = selected > 1;
        }
    }
    showRummyControl(m_btnRummySort.get(), sortShown, sortShown);
    showRummyControl(m_btnRummyGroup.get(), groupShown, groupShown);
    const int32_t game = m_tableInfo.m_gameType;
    showRummyControl(m_btnRummyScore.get(), game == 'V' || game == 'W', !state->m_handResults.empty());
}

void CTableDialogRummy::updateSeatOptionControls()
{
    // The sit-out box is for a seated player who is not sitting out already. When it is hidden its
    // tick is cleared too, so it does not come back ticked later.
    scl::IWindow* box = scl::WIN(m_chkSitOut.get());
    if (box == nullptr || !box->isWindow())
        return;
    const CRummyClientGameState* state = rummyState();
    const CClientSeat* seat = state != nullptr ? ownSeat(*state) : nullptr;
    const bool shown = seat != nullptr && (seat->m_stateFlags & kSeatSittingOut) == 0;
    box->showWindow(shown);
    if (!shown)
        m_chkSitOut->setCheckState(false, false);
}

void CTableDialogRummy::updateActionButtonEnabled(gui::IActionButton* button)
{
    // Sets a visible action button by its action: 0 is disabled, 15 is left as it is, and discard
    // and finish need exactly one selected card. With two cards selected both are grey, while the
    // remaining actions stay enabled.
    auto* window = dynamic_cast<scl::IWindow*>(button);
    if (!windowShown(window))
        return;
    const int action = button->action();
    if (action == 15)
        return;
    const gui::CTableGraphicsDataRummy* data = rummyGraphicsData();
    if (action == 0)
        window->setEnabled(false);
    else if (action == kDiscard || action == kFinish)
        window->setEnabled(data != nullptr && data->selectedCardsCount() == 1);
    else
        window->setEnabled(true);
}

void CTableDialogRummy::buttonClicked(scl::IButton* button)
{
    // The common window handles the click first; the ids below are the rummy window's own, and
    // others fall through to the default. The button is used without a test, so it has to be a
    // live one.
    CTableDialogCommon::buttonClicked(button);
    switch (scl::WIN(button)->ctrlID())
    {
    case kSortButtonId:
        sortHand();
        break;
    case kGroupButtonId:
        groupSelectedCards();
        break;
    case kResultsButtonId:
        toggleResultsPanel();
        break;
    case kScoreBoardButtonId:
        openScoreBoard();
        break;
    default:
        break;
    }
}

void CTableDialogRummy::sortHand()
{
    if (gui::CTableGraphicsDataRummy* data = rummyGraphicsData())
        data->sortCards();
    // Sorting can change the grouping that decides which buttons are shown, so the hand is redrawn
    // and the controls are then set again.
    redrawHand();
    enableControlsNow();
}

void CTableDialogRummy::groupSelectedCards()
{
    if (gui::CTableGraphicsDataRummy* data = rummyGraphicsData())
        data->groupSelectedCards();
    redrawHand();
    enableControlsNow();
}

// Shows or hides the results at the player's wish. The flag keeps updateWithDrawingGameState from
// hiding the panel at the next state update while the player wants it open.
void CTableDialogRummy::toggleResultsPanel()
{
    auto* window = dynamic_cast<scl::IWindow*>(m_resultsPanel);
    if (window == nullptr || !window->isWindow())
        return;
    const bool show = window->isHidden();
    // Filled before it is shown, so the player does not see the contents of an earlier deal first.
    if (show)
        if (auto* panel = dynamic_cast<CTableRummyResultsPanel*>(m_resultsPanel))
            panel->fillResults();
    window->showWindow(show);
    m_resultsShownByUser = show;
}

void CTableDialogRummy::openScoreBoard()
{
    const gui::CGameDataHelperRummy* helper = rummyDataHelper();
    // A set pointer means the board is open already, and a second click does nothing.
    // unregisterPokerDialog clears it when the board closes.
    if (helper == nullptr || m_scoreBoardPanel != nullptr)
        return;
    m_scoreBoardPanel = createPanel(
        this,
        [this, helper]() -> gui::IPokerPanel*
        { return new CTableRummyScoreBoardPanel(m_sessionState, m_notificationPump, this, *helper); },
        false, true);
    if (auto* window = dynamic_cast<scl::IWindow*>(m_scoreBoardPanel);
        window != nullptr && window->isWindow())
        window->showWindow(true);
}

// --- the hand and the mouse ------------------------------------------------------------------------

bool CTableDialogRummy::isWildJoker(int card, int wildJoker)
{
    // True when the card has the rank of the deal's wild joker. With wild joker 22, rank 22 / 4 =
    // 5, the cards 20 to 23 are wild. No wild joker, or a negative card, gives false.
    if (wildJoker == CRummyClientGameState::kNoCard || card < 0)
        return false;
    if (card / 4 == wildJoker / 4)
        return true;
    // When the wild joker itself has rank 13, the cards 48 to 51, rank 12, are wild in its place.
    // With wild joker 52, card 49 is wild and card 45 is not.
    return card >= 48 && card <= 51 && wildJoker / 4 == kWildJokerRankOfJoker;
}

// Lists the hand in the order the player arranged it, with -1 between groups. Cards 5, 9, 13 in
// one group and 20, 24 in the next give 5, 9, 13, -1, 20, 24. Without graphics data the list is
// empty.
std::vector<int32_t> CTableDialogRummy::declaredCards() const
{
    std::vector<int32_t> cards;
    if (const gui::CTableGraphicsDataRummy* data = rummyGraphicsData())
        for (uint64_t index : data->clientCardsOrder())
            cards.push_back(index == gui::CTableGraphicsDataRummy::kGroupBreak ? -1 : int32_t(index));
    return cards;
}

// Handles two cases: a click that ends a drag, where the place decides between finish, discard and
// putting back, and a plain click, which draws from a deck or changes the selection.
void CTableDialogRummy::tableClicked(const scl::CPoint& windowPoint)
{
    gui::CTableGraphicsDataRummy* data = rummyGraphicsData();
    if (data == nullptr)
        return;
    // The hand and the decks are placed in the table's coordinates.
    const scl::CPoint point = scenePoint(windowPoint);
    if (data->m_draggedClientCard >= 0)
    {
        // The action has to come before the drop: performPlayerAction reads the card from
        // m_draggedClientCard, and after the drop it would fall back on the selected cards.
        if (data->isInFinishSlot(point))
            performPlayerAction(kFinish, false, false);
        else if (data->isInOpenedDeck(point))
            performPlayerAction(kDiscard, false, false);
        dropDraggedCard(false, point);
        redrawHand();
        return;
    }
    // The second click of a double click on a seat is not meant for the cards, and a player out of
    // the hand has nothing to click here.
    if (m_seatDoubleClicked || !m_dataHelper->isClientInHand(false))
        return;
    size_t card = 0;
    if (data->isInOpenedDeck(point))
        performPlayerAction(kDrawFromOpened, false, false);
    else if (data->isInClosedDeck(point))
        performPlayerAction(kDrawFromClosed, false, false);
    else if (data->clientCardAt(point, card))
    {
        // A click toggles the card: unselecting reports whether it was selected, and if it was
        // not, it gets selected now.
        if (!data->unselectClientCard(card))
            data->selectClientCard(card);
    }
    redrawHand();
    // The number of selected cards may have changed, and discard, finish and group depend on it.
    SetActionControls(false);
    enableControlsNow();
}

void CTableDialogRummy::sceneMouseDragged(const scl::CPoint& point)
{
    gui::CTableGraphicsDataRummy* data = rummyGraphicsData();
    const CRummyClientGameState* state = rummyState();
    if (data == nullptr || state == nullptr || !m_cardDragging || !m_dataHelper->isClientInHand(false))
        return;
    // Cards can be moved in state 2, and in state 3 until the own seat is locked; these are the
    // states in which the hand can also be grouped.
    if (state->m_rummyTableState != 2 && (state->m_rummyTableState != 3 || ownSeatLocked(*state)))
        return;
    // The drag has begun already: further moves just draw the card again.
    if (data->m_draggedClientCard >= 0)
    {
        redrawHand();
        return;
    }
    // Small movements between press and release still count as a click, so a slightly unsteady
    // hand does not start a drag.
    if (!hasMovedFromLeftPress(point))
        return;
    // The card pressed is the one dragged: the mouse has left it by now when the first move was
    // long or the card shows only a narrow strip under the next one.
    const scl::CPoint press = scenePoint(m_leftPressPoint);
    size_t card = 0;
    scl::CPosition rect;
    if (!data->clientCardAt(press, card, &rect))
        return;
    // Passes the distance from the card's corner to the point pressed. A press at (130, 410) on a
    // card at (100, 400) gives (30, 10), so the card can keep its place under the pointer.
    data->startClientCardDrag(card, scl::CPoint(press.x - rect.x, press.y - rect.y));
    redrawHand();
}

// --- play actions ----------------------------------------------------------------------------------

bool CTableDialogRummy::performPlayerAction(int action, bool /*confirm*/, bool /*automatic*/)
{
    // Sends a play action with the cards it concerns. The confirm and automatic arguments are not
    // used, and the return value is true on each path. Without a turn nothing is sent.
    const CRummyClientGameState* state = rummyState();
    gui::CTableGraphicsDataRummy* data = rummyGraphicsData();
    if (state == nullptr || data == nullptr || !m_dataHelper->isClientToAct())
        return true;
    // The click handlers pass on what was clicked without asking whether it is permitted; this
    // test keeps an action the state does not offer from being sent.
    if (state->m_availableActions.count(action) != 0)
    {
        std::vector<int32_t> cards;
        switch (action)
        {
        case kDeclare:
            cards = declaredCards();
            // A declaration before anyone won: the room may refuse it as no valid hand.
            if (state->m_rummyTableState == kStatePlaying)
            {
                // Remembers which game was declared in and the number of the last results known,
                // -1 for none. checkRefusedDeclaration compares later states with both to learn
                // how the declaration ended.
                m_declaredGame = int64_t(state->m_gameId);
                m_refusalSaid = false;
                m_resultsBeforeRefusal =
                    state->m_handResults.empty() ? -1 : int64_t(state->m_handResults.back().m_handNumber);
            }
            break;
        case kDiscard:
        case kFinish:
        {
            std::vector<int32_t> concerned;
            // A dragged card takes precedence over the selection. The drag holds a position in the
            // hand while the room expects the card's own index, hence the lookup after the range
            // check.
            if (data->m_draggedClientCard >= 0 &&
                size_t(data->m_draggedClientCard) < data->m_clientCards.size())
                concerned.push_back(int32_t(data->m_clientCards[size_t(data->m_draggedClientCard)].index));
            else
                for (uint64_t index : data->selectedCardIndexes())
                    concerned.push_back(int32_t(index));
            if (concerned.size() == 1)
            {
                cards = concerned;
                redrawHand();
            }
            break;
        }
        case kDrawFromOpened:
            // A wild joker laid on the open deck by a seat may not be taken, and the player is
            // told so. If no seat is recorded for the top card, it can be drawn even when it is
            // wild.
            if (!state->m_openDeck.empty() && state->m_openDeck.back().second != kNoSeat &&
                isWildJoker(state->m_openDeck.back().first, state->m_wildJoker))
            {
                showWarning(getText("error-message.table.rummy-wild-joker-from-open-deck"), captionText());
                return true;
            }
            break;
        default:
            break;
        }
        if (ITableWindowServices* s = services())
            s->playAction(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), action, 0, cards,
                          static_cast<const CTableDialogCommon*>(this));
    }
    // The turn has been dealt with, so the window leaves the foreground queue. The early returns
    // above skip this and leave its entry as it is.
    gui::CForegroundQueue::instance().remove(this);
    return true;
}

// --- the drawing state ----------------------------------------------------------------------------

CStringUtf8 CTableDialogRummy::pauseText(int seconds) const
{
    return lum::base::formatPlaceholders(getString("dlg.table.rummy.wait-start-pause"), seconds);
}

void CTableDialogRummy::updateWithDrawingGameState(bool redraw, bool animate)
{
    CTableDialogCommon::updateWithDrawingGameState(redraw, animate);
    const CRummyClientGameState* state = rummyState();
    if (state == nullptr)
        return;
    // Acts on the change into the pause and not on each update during it; otherwise the count-down
    // would start afresh with each state. A pause of 10 seconds shows its text for 10000 ms, a
    // negative one for 0.
    if (state->m_rummyTableState == kStatePause && !m_pauseRunning)
    {
        showPopupText(pauseText(state->m_pausedSec), std::max(0, state->m_pausedSec) * 1000);
        setTimer(kPauseTimer, kPauseTickMs, true);
        m_pauseRunning = true;
        m_waitStartPauseTime = wallClockMicroseconds();
    }
    else if (state->m_rummyTableState != kStatePause && m_pauseRunning)
    {
        // The pause is over before its count-down: the felt no longer counts to a deal in play.
        killTimer(kPauseTimer);
        m_pauseRunning = false;
        hidePopupText();
    }
    // The buttons follow the state drawn: the room's word that the turn is over may come after
    // the state that ended it (a deal's end after the last declaration).
    if (!m_dataHelper->isClientToAct() || state->m_availableActions.empty())
        if (std::any_of(m_actionButtons.begin(), m_actionButtons.end(),
                        [](const auto& button) { return button->isWindow() && !button->isHidden(); }))
            hideActionControls();
    // Both checks may put words on the felt. They come after the pause handling, so their words
    // replace a count-down started in this same update.
    checkRefusedDeclaration(*state);
    checkChipsBelowMinimum(*state);
    if (auto* panel = dynamic_cast<scl::IWindow*>(m_resultsPanel); panel != nullptr && panel->isWindow())
    {
        bool results = false;
        if (state->m_rummyTableState == kStateResults)
            for (const CClientSeat& seat : state->m_seats)
                results =
                    results || ((seat.m_stateFlags & kSeatInDeal) != 0 && seat.m_cards.cards().size() != 1);
        // The pause before the next deal keeps the last deal's results in view: the room moves on
        // from the results at once, and the player would not learn who won and the chips.
        // Shown once a deal: closed with its button it stays closed.
        const bool pauseAfterDeal = state->m_rummyTableState == kStatePause &&
                                    !state->m_handResults.empty() &&
                                    !state->m_handResults.back().m_seats.empty();
        // Deal number whose results the pause keeps in view. Say deal 7 ends: the panel opens and
        // 7 is noted. If the player closes it, the next update finds it hidden and 7 already
        // shown, so it stays closed until another deal ends.
        const int64_t deal = pauseAfterDeal ? int64_t(state->m_handResults.back().m_handNumber) : -1;
        if (pauseAfterDeal)
            results = !panel->isHidden() || deal != m_resultsShownDeal;
        if (results && state->m_rummyTableState == kStatePause)
            m_resultsShownDeal = deal;
        if (results)
        {
            // Filled only on the way from hidden to shown, not at each update while it is in view.
            if (panel->isHidden())
                if (auto* rummyPanel = dynamic_cast<CTableRummyResultsPanel*>(m_resultsPanel))
                    rummyPanel->fillResults();
            panel->showWindow(true);
        }
        else if (!m_resultsShownByUser)
            panel->showWindow(false);
    }
    // The old question is closed before a new one may be asked below, as askPoolParticipation
    // overwrites the deal number that this check compares with.
    closeStalePoolQuestion(*state);
    const CClientSeat* seat = ownSeat(*state);
    if (state->m_rummyTableState == kStateResults && seat != nullptr &&
        (seat->m_stateFlags & kSeatConfirm) != 0)
        askPoolParticipation();
}

void CTableDialogRummy::closeStalePoolQuestion(const CRummyClientGameState& state)
{
    // The room takes a Yes while it asks and in the pause before the match's deal; once that deal
    // is in play (a game of its own) the question has no answer left.
    if (m_poolQuestionBox.isNull() || int64_t(state.m_gameId) == m_poolQuestionDeal ||
        (state.m_rummyTableState != kStatePlaying && state.m_rummyTableState != 3))
        return;
    // The pointer is taken out and cleared before the box is closed, so the window no longer
    // refers to a box that is going away.
    QWidget* box = m_poolQuestionBox.data();
    m_poolQuestionBox.clear();
    // Closed on the player's behalf: its callback hears no Yes.
    closeNativeMessageBox(box);
}

// Follows a declaration through later states until its outcome is known. -1 in m_declaredGame
// means there is none to follow. It can end with the deal's results, with the seat put out during
// play, or with the turn simply coming back.
void CTableDialogRummy::checkRefusedDeclaration(const CRummyClientGameState& state)
{
    if (m_declaredGame < 0)
        return;
    bool refused = false;
    // New results are recognised by their number: with 4 remembered at the declaration, a last
    // entry of 5 means the deal has ended. With -1 remembered, the first results to arrive count
    // as new.
    const bool newResults = !state.m_handResults.empty() &&
                            int64_t(state.m_handResults.back().m_handNumber) != m_resultsBeforeRefusal;
    if (newResults)
    {
        // The deal ended: a valid declaration won it, a refused one lost it.
        const CRummyHandResults& last = state.m_handResults.back();
        refused = last.seatResult(state.m_clientIdx).m_type == CRummySeatResult::Lost;
        if (refused)
        {
            // Stored in the window and not just passed on, because a later skin load builds a new
            // panel that has to be told again.
            m_refusedResults = int64_t(last.m_handNumber);
            m_refusedSeat = state.m_clientIdx;
            markRefusedDeclaration();
        }
        // The results settle the matter either way, so later states are no longer compared.
        m_declaredGame = -1;
    }
    else if (int64_t(state.m_gameId) == m_declaredGame && state.m_rummyTableState == kStatePlaying)
    {
        const CClientSeat* seat = ownSeat(state);
        // The seat put out while the game goes on means a refusal. The declaration is still
        // followed afterwards, so that the results of the deal can mark the refused seat in the
        // panel.
        refused = seat != nullptr && (seat->m_stateFlags & kSeatOut) != 0;
        // The turn back with more than the declaration to make: the room did not take it at all.
        const bool playsOn = m_dataHelper->isClientToAct() &&
                             std::any_of(state.m_availableActions.begin(), state.m_availableActions.end(),
                                         [](int32_t action) { return action != kDeclare; });
        if (!refused && playsOn)
            m_declaredGame = -1;
    }
    // Both ways of learning of a refusal can come true for the same declaration, first the seat
    // put out and then the results; the flag lets the words appear once.
    if (refused && !m_refusalSaid)
    {
        m_refusalSaid = true;
        sayOnFelt(getString("dlg.table.rummy.invalid-declaration"));
    }
}

void CTableDialogRummy::sayOnFelt(const CStringUtf8& text)
{
    // A count-down still running would write over the words at its next tick.
    if (m_pauseRunning)
    {
        killTimer(kPauseTimer);
        m_pauseRunning = false;
    }
    showPopupText(text, kFeltWordsShownMs);
}

// 0 means the limit is not known, when there are no data sources or no tables store.
// checkChipsBelowMinimum then says nothing.
int64_t CTableDialogRummy::minimumBuyIn() const
{
    if (const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        sources != nullptr && sources->tablesStore() != nullptr)
        return sources->tablesStore()->getBuyInRange(m_tableInfo.m_tableId).min;
    return 0;
}

void CTableDialogRummy::checkChipsBelowMinimum(const CRummyClientGameState& state)
{
    // Left out of a deal in play with fewer chips than the table's minimum: said once a deal.
    const CClientSeat* seat = ownSeat(state);
    // Passes only a seat with neither flag set: not in the deal, yet not sitting out by choice.
    if (seat == nullptr || state.m_rummyTableState != kStatePlaying ||
        (seat->m_stateFlags & (kSeatInDeal | kSeatSittingOut)) != 0)
        return;
    const int64_t minimum = minimumBuyIn();
    const int64_t deal = int64_t(state.m_gameId);
    // With a minimum of 200, a seat holding 150 gets the message and one holding 200 does not. The
    // deal number is noted below so that further updates of the same deal stay silent.
    if (minimum <= 0 || seat->m_cash >= minimum || deal == m_belowMinimumDeal)
        return;
    m_belowMinimumDeal = deal;
    sayOnFelt(lum::base::formatPlaceholders(
        getString("dlg.table.rummy.chips-below-minimum"),
        utils::formatFunds(minimum, m_tableInfo.m_moneyType, true, true, false)));
}

// Called when a refusal is found and after the skin is loaded. Without a results panel nothing
// happens; the two stored numbers wait for the next one.
void CTableDialogRummy::markRefusedDeclaration()
{
    if (auto* panel = dynamic_cast<CTableRummyResultsPanel*>(m_resultsPanel))
        panel->markRefusedDeclaration(m_refusedSeat, m_refusedResults);
}

void CTableDialogRummy::askPoolParticipation()
{
    // Once a deal: a question per state update would stack boxes and send the command repeatedly.
    const CRummyClientGameState* state = rummyState();
    const int64_t deal = state != nullptr ? int64_t(state->m_gameId) : 0;
    if (deal == m_poolQuestionDeal)
        return;
    // Noted before the question is asked, so state updates arriving while the box is open return
    // at the test above.
    m_poolQuestionDeal = deal;
    const int64_t minimum = minimumBuyIn();
    const CStringUtf8 text = lum::base::formatPlaceholders(
        getString("dlg.table.rummy.pool-confirm-participation"),
        utils::formatFunds(minimum, m_tableInfo.m_moneyType, true, true, false));
    askQuestion(text, captionText(),
                [this](int answer, bool)
                {
                    // Cleared for each answer, since the box is finished then and
                    // closeStalePoolQuestion must not try to close it again.
                    m_poolQuestionBox.clear();
                    if (answer != kRummyYes)
                        return;
                    if (ITableWindowServices* s = services())
                        s->playerCommand(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()),
                                         kPoolConfirmCommand, {},
                                         static_cast<const CTableDialogCommon*>(this));
                });
    // The box just opened is the last in the list, so this has to follow askQuestion directly.
    // With an empty list there is nothing to close later.
    m_poolQuestionBox = m_nativeMessageBoxes.empty() ? nullptr : m_nativeMessageBoxes.back().box.data();
}

void CTableDialogRummy::onTimerFired(scl::CTimer* timer)
{
    // Timers other than the pause's belong to the common window and are passed on, otherwise its
    // own timed work, such as saving notes, would stop here.
    if (timer == nullptr || timer->id() != kPauseTimer)
    {
        CTableDialogCommon::onTimerFired(timer);
        return;
    }
    const CRummyClientGameState* state = rummyState();
    const double paused = state != nullptr ? double(state->m_pausedSec) : 0.0;
    // Measured by the clock instead of counting ticks, so late ticks do not lengthen the
    // count-down. With a pause of 10 seconds and 3.4 elapsed, 6.6 rounds to 7; at 9.6 elapsed, 0.4
    // rounds to 0 and the count-down ends.
    const double elapsed = double(wallClockMicroseconds() - m_waitStartPauseTime) / 1000000.0;
    const int remaining = int(std::lround(paused - elapsed));
    if (remaining <= 0)
    {
        // Also reached when there is no state, as the pause then counts as 0 seconds.
        hidePopupText();
        killTimer(kPauseTimer);
        m_pauseRunning = false;
        return;
    }
    showPopupText(pauseText(remaining), 0);
}

// --- stand up and leave ------------------------------------------------------------------------------

bool CTableDialogRummy::inDealInPlay() const
{
    // True while the own seat takes part in a deal in table state 2 or 3. Standing up and leaving
    // use it to choose their wording.
    const CRummyClientGameState* state = rummyState();
    if (state == nullptr)
        return false;
    const CClientSeat* seat = ownSeat(*state);
    return seat != nullptr && (seat->m_stateFlags & kSeatInDeal) != 0 &&
           (state->m_rummyTableState == 2 || state->m_rummyTableState == 3);
}

void CTableDialogRummy::standUpButtonClicked()
{
    // Replaces the common version: the question is asked in each case, with a rummy text of its
    // own during a deal. On Yes the common standUpNow does the sending, with its own check of the
    // button.
    const CStringUtf8 text = getText(inDealInPlay() ? "confirmation-message.table.standup-rummy"
                                                    : "confirmation-message.table.standup");
    askQuestion(text, captionText(),
                [this](int answer, bool)
                {
                    if (answer == kRummyYes)
                        standUpNow();
                });
}

CStringUtf8 CTableDialogRummy::leaveConfirmationText() const
{
    // Outside a deal in play the common text applies, so changes to it reach the rummy table as
    // well.
    return inDealInPlay() ? getText("confirmation-message.table.leave-rummy")
                          : CTableDialogCommon::leaveConfirmationText();
}

} // namespace Poker::forms

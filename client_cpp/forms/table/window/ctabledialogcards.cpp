// The poker window's own cards under the mouse: selecting cards to draw or show, and in Chinese
// poker placing them into the three rows by click, double click or drag; the stand-pat box that
// goes when no draw is left, and when the selection is dropped.
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialog.h"

#include "forms/table/chinese/ctablechinesehandsresultspanel.h"
#include "gamestate/cclientgamestate.h"
#include "logic/cgameparameters.h"
#include "scl/ui/icheckbox.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace Poker::forms
{

namespace tablecards
{

// Turns presses, drags, releases and double clicks on the own cards into changes of the graphics
// data, which holds the selection, the dragged card and the three rows. A press selects cards, a
// drag lifts one, and the release either drops it or places cards into the row under the pointer.
// The drawn state decides what is permitted, through ownCardsTakeInput and the round tests. When a
// new state is drawn, the arrangement is matched to the seat's cards before anything is repainted.
constexpr int kShowCards = 10;
constexpr int kHideWinning = 16;
constexpr int kPlayExRequest = 307;
// A selected card leaves the hand by a drag only past this distance from the press.
constexpr int kSelectedDragSlop = 10;

// The deal for the button: every dealt seat holds one card.
bool isButtonDeal(const CClientGameState& state)
{
    // Without a dealt seat the answer is no: an empty table must not pass just because no seat
    // broke the one-card rule.
    bool any = false;
    for (const CClientSeat& seat : state.m_seats)
        if ((seat.m_stateFlags & CBaseSeat::kDealt) != 0)
        {
            if (seat.m_cards.cardsCount() != 1)
                return false;
            any = true;
        }
    return any;
}

} // namespace tablecards

// A true result also guarantees that the data helper, the graphics data and the own seat exist.
// tableClicked and chineseCardsInput rely on that when they use them without testing again.
bool CTableDialog::ownCardsTakeInput() const
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr || !m_graphicsData)
        return false;
    const CClientGameState& s = helper->drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    return own != nullptr && s.m_tableState == 1 && (own->m_stateFlags & CBaseSeat::kDealt) != 0 &&
           (own->m_stateFlags & CBaseSeat::kFolded) == 0 && !own->m_cards.empty();
}

// It is the first round while none of the seat's cards belongs to a group and its level bits are
// all zero. The data helper must exist, as it is used untested.
bool CTableDialog::inFirstChineseRound() const
{
    const CClientSeat* own =
        tablecontrols::ownSeat(static_cast<const gui::CGameDataHelper&>(*m_dataHelper).drawingState());
    return own != nullptr && own->m_cards.cardsOutsideHands().size() == own->m_cards.cardsCount() &&
           (own->m_stateFlags & CBaseSeat::kLevelMask) == 0;
}

bool CTableDialog::roundCardsLeftToPlace() const
{
    const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
    const CClientSeat* own =
        tablecontrols::ownSeat(static_cast<const gui::CGameDataHelper&>(*m_dataHelper).drawingState());
    if (graphics == nullptr || own == nullptr)
        return false;
    // Cards of earlier rounds are the seat's groups; this round's are the rest, of which the
    // discards stay in the hand.
    const uint64_t dealt = own->m_cards.cardsOutsideHands().size();
    // Example: 8 cards held, 5 of them grouped earlier, make 3 dealt now. With 6 placed, 1 is from
    // this round, and with one discard 3 > 1 + 1 leaves a card to place; with 7 placed, 3 > 2 + 1
    // fails and the round is full.
    const uint64_t earlier = own->m_cards.cardsCount() - dealt;
    // The minimum keeps the unsigned subtraction from wrapping to a huge number when fewer cards
    // are placed than the earlier rounds hold.
    const uint64_t placedNow = graphics->placedCount() - std::min(graphics->placedCount(), earlier);
    return dealt > placedNow + m_dataHelper->gameParams().m_discardCards;
}

// In the first round cards may leave the hand until m_handCards are placed. That is a different
// limit from the m_initialCards one that chineseRoundLimitReached applies to single clicks.
bool CTableDialog::mayTakeCardFromHand() const
{
    const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics != nullptr && inFirstChineseRound() &&
        graphics->placedCount() < m_dataHelper->gameParams().m_handCards)
        return true;
    return roundCardsLeftToPlace();
}

// Missing graphics data counts as a full round, so nothing gets placed.
bool CTableDialog::chineseRoundLimitReached() const
{
    const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr)
        return true;
    // The first round places the first deal (13 in classic Chinese, else 5).
    if (inFirstChineseRound())
        return graphics->placedCount() >= m_dataHelper->gameParams().m_initialCards;
    return !roundCardsLeftToPlace();
}

// --- press: selection --------------------------------------------------------------------------------

void CTableDialog::sceneMousePressed(const scl::CPoint& point)
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr || !m_graphicsData)
        return;
    const CClientGameState& s = helper->drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    if (own == nullptr)
        return;
    const CGameParameters& params = helper->gameParams();
    const int32_t game = params.m_gameType;
    const uint64_t held = own->m_cards.cardsCount();
    const bool pineapple = game == 'J';
    const bool canDraw =
        (CGameParameters::isDrawGameType(game) && params.canDraw(s.m_roundN, held)) || pineapple;
    // Game 'J' has no draw round by the parameters alone: holding more cards than m_handCards
    // makes it one. With m_handCards at 2, holding 3 means a card must go and holding 2 does not.
    bool drawRound = params.isDrawRound(s.m_roundN);
    if (pineapple && !drawRound)
        drawRound = held > params.m_handCards;
    const std::set<int32_t>& allowed = s.m_availableActions;

    bool may = false;
    uint64_t limit = params.maxDrawCards();
    // Selecting cards to show is considered only when no draw is due now. Once this branch is
    // entered the draw branch is not tried, even if the inner test fails.
    if (!(canDraw && drawRound) && allowed.count(tablecards::kShowCards) != 0 &&
        hasText("dlg.table.btn-show-n-cards"))
    {
        if (canDraw || allowed.count(tablecards::kHideWinning) != 0 ||
            (s.m_flags & CClientGameStateBase::kShowCardsOffer) != 0)
        {
            may = true;
            // The show limit is the size of a hand, replacing the draw maximum set above.
            limit = params.m_handCards;
        }
    }
    else if (CGameParameters::isDrawGameType(game) && canDraw && helper->remainingDraws() > 0)
        may = true;
    if (!may && isChineseGame() && ownCardsTakeInput() && (own->m_stateFlags & CBaseSeat::kHandMarkY) == 0)
        may = true;
    // No selection during the deal for the button, nor while a decision for this entry is pending,
    // since it could no longer change what was sent.
    if (!may || tablecards::isButtonDeal(s) ||
        hasPendingGameRequest(tablecards::kPlayExRequest, "tableId", m_tableInfo.m_tableId, "playerEntryIdx",
                              playerEntryIdx()))
        return;
    // A press that changes nothing ends here, which spares the redraw and the rebuild of the
    // buttons.
    if (!m_graphicsData->clickClientCard(scenePoint(point), limit))
        return;
    if (m_graphicsScene)
        m_graphicsScene->updateAllSeats();
    // The buttons depend on the selection, as updateActionButtonEnabled shows for action 18, so
    // they are refreshed after each change.
    SetActionControls(true);
    enableControlsNow();
}

// --- drag ----------------------------------------------------------------------------------------------

gui::CTableGraphicsData* CTableDialog::chineseCardsInput() const
{
    auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr || !isChineseGame() || !ownCardsTakeInput())
        return nullptr;
    const CClientSeat* own =
        tablecontrols::ownSeat(static_cast<const gui::CGameDataHelper&>(*m_dataHelper).drawingState());
    // Null means the cards take no input at present, so drag and double click need just this one
    // test.
    return own != nullptr && (own->m_stateFlags & CBaseSeat::kHandMarkY) == 0 ? graphics : nullptr;
}

void CTableDialog::sceneMouseDragged(const scl::CPoint& point)
{
    gui::CTableGraphicsData* graphics = chineseCardsInput();
    if (graphics == nullptr)
        return;
    auto* scene = dynamic_cast<gui::CTableGraphicsScene*>(m_graphicsScene.get());
    // Once a card is lifted, further moves only redraw it. The tests below are for starting a
    // drag.
    if (graphics->m_draggedCard != -1)
    {
        if (scene != nullptr)
        {
            scene->updateOwnChineseCards();
            scene->updateAllSeatTooltips();
        }
        return;
    }
    if (!hasMovedFromLeftPress(point))
        return;
    // The hit test uses the point of the press and not the current one, so the card picked up is
    // the one that was pressed even if the pointer has since left it.
    const scl::CPoint press = scenePoint(m_leftPressPoint);
    scl::CPosition rect;
    int card = graphics->unplacedCardAtPoint(press, rect);
    const bool fromHand = card != -1;
    // A selected card needs a longer pull, so that a slightly shaky click does not lift it. The
    // distance is taken per axis in window coordinates: a move of 8 by 6 is still a click, one of
    // 11 by 0 starts the drag.
    if (fromHand && graphics->isCardSelected(card) &&
        std::abs(point.x - m_leftPressPoint.x) <= tablecards::kSelectedDragSlop &&
        std::abs(point.y - m_leftPressPoint.y) <= tablecards::kSelectedDragSlop)
        return;
    if (!fromHand)
        card = graphics->placedCardAtPoint(press, rect);
    // Placed cards can be lifted again until they are committed.
    if (card == -1 || (!fromHand && graphics->isCardCommitted(card)))
        return;
    if (fromHand && !mayTakeCardFromHand())
        return;
    // The offset from the card's corner keeps it under the pointer where it was gripped: a press
    // at 130, 90 on a card at 120, 70 gives 10, 20.
    graphics->startCardDrag(card, scl::CPoint(press.x - rect.x, press.y - rect.y));
    if (scene != nullptr)
    {
        scene->updateOwnChineseCards();
        scene->updateAllSeatTooltips();
    }
}

// --- release: drop or place into a row -------------------------------------------------------------

void CTableDialog::tableClicked(const scl::CPoint& windowPoint)
{
    const scl::CPoint point = scenePoint(windowPoint);
    auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr || !isChineseGame())
        return;
    // Comes before the input tests, so a drag that is under way still ends if the state has
    // changed and the cards no longer take input.
    if (graphics->m_draggedCard != -1)
    {
        dropDraggedCard(false, point);
        afterChineseArrangementChanged();
        return;
    }
    // While m_seatDoubleClicked is set a release places nothing, because seatDoubleClicked has
    // handled the card itself.
    if (m_seatDoubleClicked || !ownCardsTakeInput())
        return;
    const CClientSeat* own =
        tablecontrols::ownSeat(static_cast<const gui::CGameDataHelper&>(*m_dataHelper).drawingState());
    if ((own->m_stateFlags & CBaseSeat::kHandMarkY) != 0)
        return;
    if (graphics->placedCardAtPoint(point) != -1)
        return;
    const int row = graphics->rowAtPoint(point);
    // The negative test must stay first, since the row is used as an index right after it.
    if (row < 0 || graphics->m_chineseRows[size_t(row)].size() >= graphics->rowCapacity(row) ||
        chineseRoundLimitReached())
        return;
    if (!graphics->hasSelectedCards())
    {
        if (graphics->m_unplacedCards.empty() || !graphics->placeCard(graphics->m_unplacedCards.front(), row))
            return;
    }
    else
    {
        // Lowest codes first; placing clears the selection.
        const std::set<int> selected = graphics->selectedCards();
        std::vector<int> left;
        size_t placed = 0;
        bool stopped = false;
        for (int card : selected)
        {
            // The round limit is asked again for each card because every placement brings it
            // nearer. With three selected and room for two, the first two go into the row and the
            // third ends up in left.
            if (!stopped && (chineseRoundLimitReached() || !graphics->placeCard(card, row)))
                stopped = true;
            if (stopped)
                left.push_back(card);
            else
                ++placed;
        }
        // If nothing fitted, the selection is restored and the arrangement is not reported as
        // changed.
        if (placed == 0)
        {
            for (int card : left)
                graphics->selectCard(card);
            return;
        }
        // The cards that found no room are selected again, so the player can go on with them in
        // another row.
        if (!graphics->hasSelectedCards())
            for (int card : left)
                graphics->selectCard(card);
    }
    m_cardsPlacedByClick = true;
    afterChineseArrangementChanged();
}

// --- double click: one card to the first free row or back to the hand --------------------------------

void CTableDialog::seatDoubleClicked(const scl::CPoint& windowPoint, bool left, bool right)
{
    CTableDialogCommon::seatDoubleClicked(windowPoint, left, right);
    const scl::CPoint point = scenePoint(windowPoint);
    gui::CTableGraphicsData* graphics = chineseCardsInput();
    if (graphics == nullptr)
        return;
    const int inHand = graphics->unplacedCardAtPoint(point);
    if (inHand != -1)
    {
        if (mayTakeCardFromHand())
            graphics->autoPlaceCard(inHand);
    }
    else
    {
        const int placed = graphics->placedCardAtPoint(point);
        // A committed card cannot be taken back, and a double click beside the cards does nothing.
        if (placed == -1 || graphics->isCardCommitted(placed))
            return;
        graphics->unplaceCard(placed);
    }
    afterChineseArrangementChanged();
}

// --- a new drawing state ---------------------------------------------------------------------------

bool CTableDialog::isSelectionResetNeeded() const
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    // A selection is meaningful only in a running hand, so any other table state drops it.
    if (helper == nullptr || helper->drawingState().m_tableState != 1)
        return true;
    if (isChineseGame())
    {
        const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
        return graphics == nullptr || !graphics->hasUnplacedCards();
    }
    // Game 'J' is left out because its selection does not depend on the count of remaining draws;
    // sceneMousePressed goes by the number of cards held.
    return helper->remainingDraws() == 0 && gameType() != 'J';
}

bool CTableDialog::resultsShown() const
{
    const auto* scene = dynamic_cast<const gui::CTableGraphicsScene*>(m_graphicsScene.get());
    if (scene == nullptr)
        return false;
    return std::any_of(scene->m_p2pResultItems.begin(), scene->m_p2pResultItems.end(),
                       [](const auto& entry)
                       { return entry.second != nullptr && entry.second->isVisible(); });
}

void CTableDialog::syncChineseArrangement()
{
    if (auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(m_graphicsData.get());
        graphics != nullptr && m_dataHelper && isChineseGame() && !m_dataHelper->isReplay())
    {
        const CClientGameStateBase& s = drawingState();
        // The index test guards the call, so the arrangement is not updated without an own seat.
        // When the cards have changed, the placement sent earlier no longer describes them and is
        // forgotten.
        if (s.m_clientIdx < s.m_seats.size() && graphics->onClientCardsChanged())
            m_sentChinesePlacement.clear();
    }
}

// The arrangement is synchronised before the base class draws, otherwise the new state would be
// painted with the old rows. The stand-pat box and the result rows follow after the base update.
void CTableDialog::updateWithDrawingGameState(bool redraw, bool animate)
{
    syncChineseArrangement();
    CTableDialogCommon::updateWithDrawingGameState(redraw, animate);
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr || !isWindow())
        return;
    if (CGameParameters::isDrawGameType(gameType()) && helper->remainingDraws() == 0)
        showBox(scl::WIN(m_chkStandPat.get()), false);
    if (isChineseGame())
        if (auto* results = dynamic_cast<CTableChineseHandsResultsPanel*>(m_chineseHandsResultsPanel))
            results->refreshRows();
}

} // namespace Poker::forms

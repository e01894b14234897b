/*
 * Keeps the poker-specific items of a table picture in step with the game state: pot chips, board
 * rows, run-it-twice marks, insurance and the additions of the Chinese family. The base class
 * drives the pass and calls the overrides here; several of them run the base version first and
 * then create, update or remove their own items. Game state is fetched through the data helper on
 * each call, while the item pointers and maps carry over between calls. Those pointers do not own
 * anything: the items belong to the Qt scene of the base class, so both must be dropped together,
 * which initializeItems() does.
 */
#include "table/ctablegraphicsscene.h"

#include "table/cgamedatahelper.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdata.h"
#include "table/qtcustomgraphicsview.h"

#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientseat.h"
#include "logic/cgameparameters.h"
#include "scl/base/sclqstring.h"

#include "lum/logging/clogger.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <numeric>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_sceneLogger("Client.TableScene");

} // namespace

// The drawing data is held by reference here, so it has to outlive the scene. The base class
// receives the same object under its base type, and m_pokerData gives access to the poker fields
// without a cast.
CTableGraphicsScene::CTableGraphicsScene(CTableGraphicsData& graphicsData, CSkinLS* skinStrings,
                                         ITableGraphicsSceneEvents* eventProcessor)
    : CTableGraphicsSceneBase(graphicsData, skinStrings, eventProcessor), m_pokerData(graphicsData),
      m_onePixel(1, 1, scl::CColor(0, 0, 0, 0))
{
}

// The maps hold plain pointers, so destroying them deletes no item. The base destructor runs
// afterwards and deletes the Qt scene together with the items still in it.
CTableGraphicsScene::~CTableGraphicsScene() = default;

// The position is taken by value, so the layout description keeps its own sizes. With a fixed
// width of 40 and a free height, a 60x30 picture gives 40x30.
scl::CPosition CTableGraphicsScene::sizedToImage(scl::CPosition pos, const scl::CImage& image)
{
    if (!pos.fixedWidth)
        pos.width = image.width();
    if (!pos.fixedHeight)
        pos.height = image.height();
    return pos;
}

CGameDataHelper& CTableGraphicsScene::pokerHelper() const
{
    // A cast to a reference throws std::bad_cast when the type does not match, so the drawing data
    // must have been given the poker helper.
    return dynamic_cast<CGameDataHelper&>(gameDataHelper());
}

const CClientGameState& CTableGraphicsScene::pokerState() const
{
    return pokerHelper().drawingState();
}

bool CTableGraphicsScene::isChineseGame() const
{
    return CGameParameters::isChineseFamilyGame(gameDataHelper().gameParams().m_gameType);
}

bool CTableGraphicsScene::isOpenFaceGame() const
{
    // Within the Chinese family every type but 'N' counts as open-face; 'N' is also the one type
    // that isQuickDeal() accepts.
    return isChineseGame() && gameDataHelper().gameParams().m_gameType != 'N';
}

scl::CPoint CTableGraphicsScene::dragMousePosition() const
{
    const QGraphicsView* view = m_view;
    if (view == nullptr)
        return scl::CPoint();
    // The cursor goes from screen to view to scene coordinates, because resizeToView() may have
    // scaled the view. mapToScene() expects viewport coordinates; the view's own will do, since
    // the base class moves the viewport to 0,0.
    const QPointF at = view->mapToScene(view->mapFromGlobal(QCursor::pos()));
    return scl::CPoint(qRound(at.x()), qRound(at.y()));
}

void CTableGraphicsScene::placeSingleImage(QGraphicsItem*& item, const scl::CImageWithPoint& image, qreal z)
{
    if (image.isEmpty())
    {
        removeItem(item);
        return;
    }
    // An existing item gets a new place and picture but keeps its stacking value; z matters at
    // creation alone.
    if (item != nullptr)
    {
        item->setPos(image.x, image.y);
        updateItemPixmap(item, image);
        return;
    }
    addImageItem(item, image);
    // addImageItem() leaves the pointer null when there is no scene yet.
    if (item != nullptr)
        item->setZValue(z);
}

QGraphicsItem* CTableGraphicsScene::showImageItem(ItemMap& map, uint64_t key, const scl::CPoint& point,
                                                  const scl::CImage& image, qreal z)
{
    // setImageItem() would keep an existing item and hand it the empty picture, so the item has to
    // be removed here first. The caller must be ready for a null result.
    if (image.isEmpty())
    {
        removeImageItem(map, key);
        return nullptr;
    }
    return setImageItem(map, key, point, image, z);
}

void CTableGraphicsScene::initializeItems()
{
    // The base call deletes the Qt scene and with it the items, so from here on the pointers below
    // are stale. They are just forgotten; deleting them would free the items twice.
    CTableGraphicsSceneBase::initializeItems();
    for (QGraphicsItem** item :
         {&m_leavedCardsBackgroundItem, &m_leavedCardsSuitBackgroundItem, &m_tableInsuranceTextItem,
          &m_insuranceLabelItem, &m_insuranceValueItem, &m_insuranceBackgroundItem})
        *item = nullptr;
    for (ItemMap* map :
         {&m_leavedCardItems, &m_leavedCardsMatrixItems, &m_p2pResultItems, &m_gridItems, &m_runItTwiceItems,
          &m_extraPointsImageItems, &m_extraPointsTextItems, &m_pointsTextItems})
        map->clear();
    for (CardMap* map : {&m_combinationImageItems, &m_combinationTextItems, &m_handPointsImageItems,
                         &m_handPointsTextItems, &m_bonusPointsImageItems, &m_bonusPointsTextItems})
        map->clear();
    m_discardItems.clear();
}

void CTableGraphicsScene::updateTableTexts()
{
    CTableGraphicsSceneBase::updateTableTexts();
    // An empty text, or a place without width or height, removes the item instead.
    setTableTextItem(m_pokerData.m_tableInsuranceText, m_tableInsuranceTextItem);
}

void CTableGraphicsScene::updateSeatTexts(uint64_t seat, bool withTooltip)
{
    const CClientSeat& s = seatOf(seat);
    if (!s.isOccupied())
        return;
    CTableGraphicsSceneBase::updateSeatTexts(seat, withTooltip);
    if (!isChineseGame())
        return;
    // The size test must come before m_chinesePointsTexts is indexed below. A reserved seat loses
    // its points text even if it has an entry.
    if ((s.m_stateFlags & CBaseSeat::kReserved) != 0 || seat >= m_pokerData.m_chinesePointsTexts.size())
    {
        removeTextItem(m_pointsTextItems, seat);
        return;
    }
    const bool own = gameDataHelper().isClientSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const CChinesePlayerSeatDesc& desc = m_pokerData.playerChineseSeatDesc(data.m_playerId);
    const CTableGraphicsDataBase::CColoredText& entry = m_pokerData.m_chinesePointsTexts[seat];
    scl::CGraphicsText text(entry.text, sideOf(seat, own).m_chinesePointsTextPos);
    // The colour is set on a local font, so the seat description shared by other seats keeps its
    // own.
    scl::CFont font = (own ? desc.m_ownInfo : desc.m_info).m_pointsFont;
    font.setColor(entry.color);
    text.setFont(font);
    // The offset is zero because the text already carries its place on the table. An empty text
    // removes the item.
    setTextItem(m_pointsTextItems, seat, scl::CPoint(), text, kPointsTextZ);
}

bool CTableGraphicsScene::isRakeInfoVisible() const
{
    if (!isChineseGame())
        return true;
    const CClientGameState& state = pokerState();
    // For Chinese games rake is shown outside tournaments and at the end of a batch: with index 2
    // and size 3 it stays hidden whatever the amount.
    if (gameDataHelper().tableInfo().m_tour != 0 || state.m_chineseBatchIdx != state.m_chineseBatchSize)
        return false;
    if (state.m_tableState != 2 && state.m_tableState != 3)
        return false;
    if (state.m_desk.m_rake > 0)
        return true;
    // During an animation the drawn state may still have no rake while the state it leads to has
    // some, so that result is consulted too.
    return gameDataHelper().isAnimating() && pokerHelper().animationResultGameState().m_desk.m_rake > 0;
}

void CTableGraphicsScene::updatePot()
{
    if (isChineseGame())
        return;
    CTableGraphicsSceneBase::updatePot();
    const size_t pots = pokerState().m_pots.size();
    CTableGraphicsData& d = m_pokerData;
    // Pots are shown in one of two ways: a stack per pot, keyed by pot index, or a single composed
    // picture under key 0. Both use m_potChips.
    if (!d.m_hasMultiPot)
    {
        // Stacks and pots are matched by index, so with differing counts chips could land at the
        // wrong pot. Nothing is drawn then.
        if (d.m_potsChips.size() != pots)
        {
            LUM_LOG_ERROR(s_sceneLogger, "updatePot: " + CStringUtf8::fromUInt64(d.m_potsChips.size()) +
                                             " pot stacks for " + CStringUtf8::fromUInt64(pots) +
                                             " side pots; pot chips removed");
            // An empty stack list clears the map, since placeChipStacks() removes each key not
            // below the number of stacks.
            placeChipStacks(m_potChips, {}, {}, kPotChipsZ);
            return;
        }
        placeChipStacks(m_potChips, d.m_potsChips, d.m_potPositions, kPotChipsZ);
        return;
    }
    // One composed picture at the first pot place.
    for (auto it = m_potChips.begin(); it != m_potChips.end();)
    {
        // Keys above 0 are left over from drawing separate stacks and would otherwise stay beside
        // the composed picture. The entry is erased before its item is deleted, so the map never
        // holds a dead pointer.
        if (it->first != 0)
        {
            QGraphicsItem* item = it->second;
            it = m_potChips.erase(it);
            removeItem(item);
        }
        else
            ++it;
    }
    if (d.m_multiPotChips.size() != pots)
    {
        LUM_LOG_ERROR(s_sceneLogger, "updatePot: " + CStringUtf8::fromUInt64(d.m_multiPotChips.size()) +
                                         " multi-pot stacks for " + CStringUtf8::fromUInt64(pots) +
                                         " side pots; pot chips removed");
        removeImageItem(m_potChips, 0);
        return;
    }
    // Equal counts can both be zero, which passes the test above; the place list is tested here as
    // well because element 0 is read below.
    if (d.m_multiPotChips.size() == 0 || d.m_potPositions.empty())
    {
        removeImageItem(m_potChips, 0);
        return;
    }
    const scl::CImage& picture = d.m_multiPotChips.composedImage();
    if (picture.isEmpty())
    {
        removeImageItem(m_potChips, 0);
        return;
    }
    // Here the picture's size replaces the one in the layout even if that is fixed, unlike in
    // sizedToImage().
    scl::CPosition at = d.m_potPositions[0];
    at.width = picture.width();
    at.height = picture.height();
    setImageItem(m_potChips, 0, at.topLeft(), picture, kPotChipsZ);
}

void CTableGraphicsScene::updateSeat(uint64_t seat, bool withTooltip)
{
    CTableGraphicsSceneBase::updateSeat(seat, withTooltip);
    // The results panel of an empty seat is removed by updateEmptySeat(), so free seats are
    // skipped.
    if (seatOf(seat).isOccupied())
        updateSeatChineseP2PResults(seat);
}

void CTableGraphicsScene::updateSeatCards(uint64_t seat, bool withTooltip)
{
    const CClientSeat& s = seatOf(seat);
    if (!s.isOccupied())
        return;
    CGameDataHelper& helper = pokerHelper();
    const bool chinese = isChineseGame();
    if (!chinese)
    {
        // When the helper allows it, the client's last known cards are drawn in place of those in
        // the seat; cardAlpha() then dims them.
        drawSeatCards(seat, withTooltip,
                      helper.canShowOwnCards(seat) ? helper.lastKnownClientCards() : s.m_cards);
        return;
    }
    if (!isInHand(s))
    {
        // Slot -1 removes all card items of the seat. The rows' names and points live in other
        // maps and need the second call.
        removeCardItems(m_allCards, seat, -1);
        removeChineseSeatItems(seat);
        return;
    }
    // While the client has the turn in a live game, its seat shows the arrangement being made;
    // otherwise the seat shows the cards of the drawn state.
    const bool placing =
        !m_pokerData.m_isReplay && helper.isClientSeat(seat) && pokerState().m_activeIdx == seat;
    if (placing)
        updateOwnChineseCards();
    else
        drawSeatChineseCards(seat, s.m_cards);
    if (withTooltip)
        updateSeatTooltip(seat);
}

void CTableGraphicsScene::animateCards(const CAnimationEvent& event)
{
    CGameDataHelper& helper = pokerHelper();
    const CClientGameState& result = helper.animationResultGameState();
    // The two-board flag is read from the state the animation leads to, not from the one being
    // drawn.
    animateBoardDeal(event, helper.animationToGameState(), result,
                     (result.m_flags & CClientGameStateBase::kTwoBoards) != 0);
}

bool CTableGraphicsScene::isQuickDeal() const
{
    return gameDataHelper().gameParams().m_gameType == 'N';
}

void CTableGraphicsScene::updateSeats()
{
    // The base pass already reaches the overrides for pot, seat cards and seats. What follows are
    // the additions that are drawn once per table and have no place in its seat loops.
    CTableGraphicsSceneBase::updateSeats();
    updateChineseLeavedCards();
    updateChineseDiscards();
    updateInsurance();
}

void CTableGraphicsScene::updatePlayersOpacity(uint64_t seat, double opacity, double avatarOpacity)
{
    CTableGraphicsSceneBase::updatePlayersOpacity(seat, opacity, avatarOpacity);
    // A seat without an item in one of these maps is simply skipped.
    for (ItemMap* map : {&m_runItTwiceItems, &m_gridItems, &m_pointsTextItems})
        setItemOpacity(*map, seat, opacity);
}

// Draws one board row; when a hand has two boards, the second is told apart by the last flag.
// Cards that are equal at the same index on both boards stay on the common line, and differing
// ones move up or down.
void CTableGraphicsScene::drawBoardCards(const scl::CPoint& origin, int width, int height,
                                         const std::vector<int32_t>& cards,
                                         const std::vector<int32_t>& otherCards, bool second, CardList& items)
{
    const CCardsLayoutParams& p = m_graphicsData.m_cardsParams;
    const bool twice = (drawingState().m_flags & CClientGameStateBase::kTwoBoards) != 0;
    const bool marking = m_graphicsData.isCombinationMarked();
    const int e = height + p.tableCardSpaceV;
    // The rows must end up exactly e apart even if e is odd. With height 90 and spacing 3, e is 93
    // and up is 46: the first row moves up 46, the second down 47.
    const int up = e / 2;
    int x = origin.x;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        const int card = cards[i];
        int y = origin.y;
        // An index the other board has not reached offers nothing to compare, so the two-board
        // flag decides.
        const bool split = i < otherCards.size() ? otherCards[i] != card : twice;
        if (split)
            y += second ? e - up : -up;
        const scl::CImage& picture = card == -1 ? m_graphicsData.m_cardBack : faceImage(card);
        uint8_t alpha = 255;
        // A face-down card (-1) is neither raised nor dimmed, as its value is unknown.
        if (marking && card != -1)
        {
            if (m_pokerData.isCardInCombination(card, kAnySeat))
                y -= p.winningCombinationCardsLedge;
            else
                alpha = p.combinationAlpha;
        }
        // The index serves as slot, so each card is stacked one step above its left neighbour.
        placeCardImage(items, static_cast<int>(i), scl::CPoint(x, y), picture, alpha, kBoardCardsZ);
        x += width + p.tableCardSpace;
    }
}

void CTableGraphicsScene::updatePlayerInfo(bool isOwnSeat, uint64_t seat, const CSeatGraphicsData& seatData,
                                           const CSeatLook& side, const CPlayerSeatDesc& playerDesc,
                                           const CPlayerLookInfo& look)
{
    CTableGraphicsSceneBase::updatePlayerInfo(isOwnSeat, seat, seatData, side, playerDesc, look);
    const CClientSeat& s = seatOf(seat);
    if ((s.m_extraFlags & CBaseSeat::kExtraRunItTwice) != 0)
    {
        // The size is settled before topLeft() is asked, so that the corner is worked out from the
        // final size.
        QGraphicsItem* item = showImageItem(
            m_runItTwiceItems, seat, sizedToImage(side.m_runItTwicePos, look.m_runItTwiceImage).topLeft(),
            look.m_runItTwiceImage, kRunItTwiceZ);
        if (item != nullptr)
            item->setToolTip(scl::toQString(skinString("dlg.table.tablegraphics.run-it-twice-info")));
    }
    else
        removeImageItem(m_runItTwiceItems, seat);
    if (!isChineseGame())
        return;
    const CTableGraphicsData& d = m_pokerData;
    const bool l27 = gameDataHelper().gameParams().m_gameType == 'L';
    // Opponents' pictures are the default; the own seat replaces the choice below. Type 'L' has
    // its own set of 27 pictures.
    const scl::CImage* grid = l27 ? &d.m_opponentGrid27Image : &d.m_opponentGridImage;
    if (isOwnSeat)
    {
        // The active grid needs a live game, the client's turn and a hand not yet marked by the
        // state flag.
        const bool active = !d.m_isReplay && (s.m_stateFlags & CBaseSeat::kHandMarkY) == 0 &&
                            drawingState().m_activeIdx == seat;
        if (active)
            grid = l27 ? &d.m_grid27Image : &d.m_gridImage;
        else
            grid = l27 ? &d.m_gridInactive27Image : &d.m_gridInactiveImage;
    }
    // One step below the cards, so that cards placed on the grid cover it.
    showImageItem(m_gridItems, seat, sizedToImage(side.m_gridPos, *grid).topLeft(), *grid, cardsZ() - 1);
}

void CTableGraphicsScene::updateEmptySeat(uint64_t seat, const CSeatGraphicsData& seatData,
                                          const CPlayerSeatDesc& playerDesc, const CPlayerLookInfo& look)
{
    removeImageItem(m_p2pResultItems, seat);
    removeImageItem(m_gridItems, seat);
    removeImageItem(m_runItTwiceItems, seat);
    // The poker items go first; the base version then draws the free seat.
    removeChineseSeatItems(seat);
    removeTextItem(m_pointsTextItems, seat);
    CTableGraphicsSceneBase::updateEmptySeat(seat, seatData, playerDesc, look);
}

uint8_t CTableGraphicsScene::cardAlpha(uint64_t seat, int card) const
{
    const uint8_t dimmed = m_graphicsData.m_cardsParams.combinationAlpha;
    const bool stored = pokerHelper().canShowOwnCards(seat);
    if (!m_graphicsData.isCombinationMarked())
        return stored ? dimmed : 255;
    // The condition reads as (stored or not in the combination). With combinationAlpha at 95, a
    // remembered hand is drawn at 95 even for cards of the winning combination; other cards in it
    // stay at 255.
    return stored || !m_pokerData.isCardInCombination(card, kAnySeat) ? dimmed : 255;
}

double CTableGraphicsScene::seatCardsOpacity(uint64_t seat) const
{
    // The client's hand kept from memory is already drawn dimmed by its cards' alpha.
    return pokerHelper().canShowOwnCards(seat) ? 1.0 : CTableGraphicsSceneBase::seatCardsOpacity(seat);
}

bool CTableGraphicsScene::isCardRaised(uint64_t /*seat*/, int card) const
{
    return m_graphicsData.isCombinationMarked() && m_pokerData.isCardInCombination(card, kAnySeat);
}

void CTableGraphicsScene::updateInsurance()
{
    const std::vector<long long>& amounts = pokerState().m_insurances;
    // The 0LL start value makes the whole sum 64-bit; with a plain 0 it would be accumulated as
    // int and could overflow.
    const long long sum = std::accumulate(amounts.begin(), amounts.end(), 0LL);
    if (sum == 0)
    {
        removeItem(m_insuranceBackgroundItem);
        removeItem(m_insuranceLabelItem);
        removeItem(m_insuranceValueItem);
        return;
    }
    CTableGraphicsData& d = m_pokerData;
    placeSingleImage(m_insuranceBackgroundItem, d.m_insuranceBackground, kInsuranceBackgroundZ);
    // The label is made once and not refreshed while it exists. It is built anew after a zero sum
    // has removed it.
    if (m_insuranceLabelItem == nullptr && !d.m_insuranceLabelText.rawText().empty() && m_scene != nullptr)
    {
        auto* label = new CQtGraphicsCustomTextItem;
        label->setGraphicsText(d.m_insuranceLabelText);
        m_scene->addItem(label);
        label->setZValue(kInsuranceLabelZ);
        m_insuranceLabelItem = label;
    }
    // Without background and label the bare amount would have nothing to explain it, so it is not
    // shown.
    if (d.m_insuranceBackground.isEmpty() && d.m_insuranceLabelText.rawText().empty())
    {
        removeItem(m_insuranceValueItem);
        return;
    }
    // Just the string changes; place and font stay those of the drawing data.
    d.m_insuranceValueText.setText(gameDataHelper().formatFunds(sum));
    if (m_insuranceValueItem == nullptr && m_scene != nullptr)
    {
        auto* value = new CQtGraphicsCustomTextItem;
        m_scene->addItem(value);
        value->setZValue(kInsuranceValueZ);
        m_insuranceValueItem = value;
    }
    // The cast also yields null when no item could be made for lack of a scene.
    if (auto* value = dynamic_cast<CQtGraphicsCustomTextItem*>(m_insuranceValueItem))
        value->setGraphicsText(d.m_insuranceValueText);
}

} // namespace Poker::gui

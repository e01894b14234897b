// The Chinese-poker part of the poker scene: every seat's rows with combination names and
// points, the client's arrangement with its unplaced, discarded and dragged cards, the pairwise
// results panels and the grid of cards still to come.
#include "table/cgamedatahelper.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"

#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientseat.h"
#include "logic/cardutils.h"
#include "logic/ccombination.h"
#include "logic/cgameparameters.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

// Shared by the whole scene's logging here; in this code it reports a results panel with no
// picture for the number of opponents.
lum::base::logging::CLogger s_chineseLogger("Client.TableScene");

// A bit of a seat's m_stateFlags that lets drawChineseRows show the combination names while
// m_tableState is still 1 or lower. Above 1 the names are shown without it.
constexpr uint32_t kShowNamesFlag = 0x40000;

// A card code of -1 stands for a hidden card, so one other code is enough for true. An empty set
// gives false.
bool hasKnownCard(const CCardsSet& set)
{
    const std::vector<int>& cards = set.cards();
    return std::any_of(cards.begin(), cards.end(), [](int c) { return c != -1; });
}

// A hand of three full rows fouls when a row ranks above the row behind it; at 2-7 ('L') when the
// back does not beat the front or the middle is no low row (a pair, straight or flush, or above
// ten-high). A hand not shown in full is not judged.
bool fouledHand(const CCardsSet& set, int32_t gameType)
{
    if (!set.hasChineseHands())
        return false;
    // Rows are numbered from the front: 0 holds three cards, 1 and 2 hold five each. The same
    // numbering is used for row items and results throughout the scene.
    constexpr std::array<size_t, 3> kRowSize{3, 5, 5};
    std::array<CCombination, 3> rows;
    std::vector<int> middle;
    for (int r = 0; r < 3; ++r)
    {
        const std::vector<int> cards = set.chineseHandCards(r);
        // One short row or one hidden card ends the check with false, so a caller cannot read
        // false as "the hand is valid", only as "no foul is proven".
        if (cards.size() != kRowSize[size_t(r)] || std::count(cards.begin(), cards.end(), -1) != 0)
            return false;
        rows[size_t(r)] = CCombination('H', 0, cards, true);
        if (r == 1)
            middle = cards;
    }
    if (gameType == 'L')
    {
        // Ranks count from 0 for the deuce, so the ten is 8 and a jack, 9, already spoils the
        // middle row.
        constexpr int kTenRank = 8;
        const bool aboveTen =
            std::any_of(middle.begin(), middle.end(), [](int c) { return cardRank(c) > kTenRank; });
        // Equality counts differently in the two branches: here a back that only ties the front
        // fouls the hand, while in the other games equal neighbouring rows are allowed. The middle
        // is judged by its kind and highest card and is not compared with its neighbours.
        return CCombination::compare(rows[2], rows[0]) <= 0 || rows[1].kind() != 0 || aboveTen;
    }
    return CCombination::compare(rows[0], rows[1]) > 0 || CCombination::compare(rows[1], rows[2]) > 0;
}

// Zero gives an empty text and not "0"; placeChinesePoints takes the empty text as the sign to
// show no picture for that row. 6 becomes "+6" and -6 stays "-6".
CStringUtf8 signedPoints(int v)
{
    if (v == 0)
        return CStringUtf8();
    return v > 0 ? "+" + CStringUtf8::fromInt32(v) : CStringUtf8::fromInt32(v);
}

} // namespace

// Returns a reference, so a picture that cannot be found is answered with a shared empty image and
// not with a temporary. Callers get an empty image for a missing matrix or a code outside it.
const scl::CImage& CTableGraphicsScene::chineseCardPicture(bool own, int card) const
{
    static const scl::CImage none;
    const scl::CImageMatrix& matrix =
        own ? m_graphicsData.m_ownSecondSetImage : m_graphicsData.m_secondSetImage;
    if (matrix.isEmpty())
        return none;
    // The back of a hidden card is taken from the last column of the first row, whatever the
    // number of columns.
    if (card == -1)
        return matrix.cell(matrix.cols() - 1, 0);
    // A code is rank * 4 + suit: 50 gives rank 12 and suit 2. The range test below must come
    // before the cell is read, and it also turns away negative codes other than -1.
    const int rank = card >> 2;
    const int suit = card & 3;
    if (card < 0 || rank >= matrix.cols() || suit >= matrix.rows())
        return none;
    return matrix.cell(rank, suit);
}

// Keeps one text item for each slot of the list: a known slot gets the new text and z, an unknown
// one gets a new item that the scene then owns. Without a scene a new slot yields nullptr and the
// list stays as it was. The slot is added to z, so a caller passes the base value only.
QGraphicsItem* CTableGraphicsScene::placeTextItemInList(CardList& list, int slot,
                                                        const scl::CGraphicsText& text, qreal z)
{
    for (CCardItem& entry : list)
    {
        if (entry.slot != slot)
            continue;
        if (auto* item = dynamic_cast<CQtGraphicsCustomTextItem*>(entry.item))
            item->setGraphicsText(text);
        entry.item->setZValue(z + slot);
        return entry.item;
    }
    if (m_scene == nullptr)
        return nullptr;
    auto* item = new CQtGraphicsCustomTextItem;
    item->setGraphicsText(text);
    m_scene->addItem(item);
    item->setZValue(z + slot);
    list.push_back({item, slot});
    return item;
}

// Clears the row points and bonuses, kept as card lists for each seat, and the extra points, kept
// as one item for each seat in separate maps. Both kinds have to go together when a hand is not
// scored.
void CTableGraphicsScene::removePointsItems(uint64_t seat)
{
    for (CardMap* map :
         {&m_handPointsImageItems, &m_handPointsTextItems, &m_bonusPointsImageItems, &m_bonusPointsTextItems})
        removeCardItems(*map, seat, -1);
    removeImageItem(m_extraPointsImageItems, seat);
    removeTextItem(m_extraPointsTextItems, seat);
}

// Removes what is drawn around the cards, that is names and points; the card pictures are in
// m_allCards and are removed separately.
void CTableGraphicsScene::removeChineseSeatItems(uint64_t seat)
{
    removeCardItems(m_combinationImageItems, seat, -1);
    removeCardItems(m_combinationTextItems, seat, -1);
    removePointsItems(seat);
}

// --- seat cards ---

void CTableGraphicsScene::updateOwnChineseCards()
{
    const CClientGameState& state = pokerState();
    const uint64_t seat = state.m_clientIdx;
    if (seat >= state.m_seats.size())
        return;
    const CClientSeat& s = state.m_seats[seat];
    CTableGraphicsData& d = m_pokerData;
    // In a replay, with this flag set or outside the client's turn, the cards come from the seat's
    // state. Only past this point does the local arrangement in m_pokerData count, with cards the
    // player has moved but the state may not hold yet.
    if (d.m_isReplay || (s.m_stateFlags & CBaseSeat::kHandMarkY) != 0 || state.m_activeIdx != seat)
    {
        drawSeatChineseCards(seat, s.m_cards);
        return;
    }
    // With nothing unplaced and nothing in the rows there is no arrangement to show, so the cards,
    // names and points all go.
    if (d.m_unplacedCards.empty() && d.placedCount() == 0)
    {
        removeCardItems(m_allCards, seat, -1);
        removeChineseSeatItems(seat);
        return;
    }
    CardList& items = m_allCards[seat];
    trimCardItems(items, d.arrangedCount());
    // The item slots of m_allCards are numbered in one run: the rows first, then the unplaced
    // cards, then the dragged one. Each step takes the next free slot from the step before, and
    // the last trim drops the items past the final count.
    size_t n = drawChineseRows(seat, d.makeCardsSet());
    n = drawOwnUnplacedCards(d.m_unplacedCards, n);
    // Both drawing steps above skip the dragged card, so it is placed just once, here. Subtracting
    // m_dragPoint keeps the grabbed spot of the card under the cursor: mouse at (400, 300) and
    // grab point (20, 30) put the corner at (380, 270).
    if (d.m_draggedCard != -1)
    {
        const scl::CPoint mouse = dragMousePosition();
        placeCardImage(items, static_cast<int>(n),
                       scl::CPoint(mouse.x - d.m_dragPoint.x, mouse.y - d.m_dragPoint.y),
                       chineseCardPicture(true, d.m_draggedCard), 255, kDraggedCardZ);
        ++n;
    }
    trimCardItems(items, n);
}

// Draws a seat from a given card set, without the local arrangement: the rows, then in some games
// the cards outside them. The caller passes the set, but the flags and the position come from the
// seat itself.
void CTableGraphicsScene::drawSeatChineseCards(uint64_t seat, const CCardsSet& cards)
{
    CardList& items = m_allCards[seat];
    trimCardItems(items, cards.cardsCount());
    size_t n = drawChineseRows(seat, cards);
    const CClientGameState& state = pokerState();
    const CGameParameters& params = gameDataHelper().gameParams();
    const bool own = gameDataHelper().isClientSeat(seat);
    // Cards outside the rows are laid open only while m_tableState is at most 1, in games other
    // than 'N' and for a seat without this flag. In the other cases drawChineseRows may use those
    // cards to fill up the rows.
    if (params.m_gameType != 'N' && (seatOf(seat).m_stateFlags & CBaseSeat::kHandMarkY) == 0 &&
        state.m_tableState <= 1)
    {
        CCardsSet unplaced;
        unplaced.setCards(cards.cardsOutsideHands());
        // A set of hidden cards alone shows no open cards. For the client's seat there is also an
        // upper limit of one bottom row, so a larger undistributed hand is not laid out here.
        if (hasKnownCard(cards) && (!own || unplaced.cardsCount() <= params.m_bottomRowCards))
        {
            n = drawSeatOpenFaceCards(seat, unplaced, seatDataOf(seat).m_cardsOpenFacePos, n);
            if (own)
                updateChineseDiscards();
        }
    }
    trimCardItems(items, n);
}

// Draws the rows with their names and, from m_tableState 2 on, their points. Returns the number of
// card items placed, which is the first free slot in m_allCards[seat] for the caller. It does not
// trim that list itself, because further cards may follow.
size_t CTableGraphicsScene::drawChineseRows(uint64_t seat, const CCardsSet& set)
{
    CGameDataHelper& helper = pokerHelper();
    const CClientGameState& state = pokerState();
    const CGameParameters& params = helper.gameParams();
    const CTableGraphicsData& d = m_pokerData;
    const bool own = helper.isClientSeat(seat);
    const scl::CImageMatrix& matrix = own ? d.m_ownSecondSetImage : d.m_secondSetImage;
    const int cellW = matrix.cellWidth();
    const int cellH = matrix.cellHeight();
    const size_t sizes[3] = {params.m_topRowCards, params.m_middleRowCards, params.m_bottomRowCards};
    // The size has to be set before topLeft is asked for, since the corner is worked out from the
    // position and its size. The block is as wide as the bottom row and three cards high.
    scl::CPosition area = sideOf(seat, own).m_shownCardsPos;
    area.width = cellW * static_cast<int>(sizes[2]);
    area.height = 3 * cellH;
    const scl::CPoint origin = area.topLeft();
    const CClientSeat& s = seatOf(seat);
    const bool showNames = state.m_tableState > 1 || (s.m_stateFlags & kShowNamesFlag) != 0;
    // Only the client can be dragging, so for other seats -1 is used, which matches no card below.
    const int dragged = own ? d.m_draggedCard : -1;
    const std::vector<int> unplaced = set.cardsOutsideHands();
    const bool acting = own && state.m_activeIdx == seat && !d.m_isReplay;
    // Tells whether short rows are filled up from the cards outside the rows. While the client is
    // arranging on its own turn they stay short unless names are shown. Otherwise they are filled
    // when names are shown, in game 'N', for a wholly hidden hand, or in a replay of the client's
    // hand with more loose cards than the bottom row takes.
    const bool complete = acting ? showNames
                                 : showNames || params.m_gameType == 'N' || !hasKnownCard(set) ||
                                       (d.m_isReplay && own && unplaced.size() > sizes[2]);
    // Marks the cards of the current deal that already lie in a row, so the player can tell them
    // from those fixed earlier. It needs a row card in the seat's state, so the first placement of
    // a hand gets no marks.
    const bool selector = own && helper.isClientToAct() && !d.m_undistributedCardSelector.isEmpty() &&
                          s.m_cards.chineseHandCardsTotalCnt() > 0;
    const qreal z = cardsZ();
    // Names start m_handCards above the base z given to the cards, which keeps the bars over the
    // row they cover.
    const qreal namesZ = z + static_cast<qreal>(params.m_handCards);
    // A scored hand that fouled reads so on each of its rows instead of the row's combination.
    const CStringUtf8 foul = state.m_tableState > 1 && fouledHand(set, params.m_gameType)
                                 ? skinString("dlg.table.chinese-fouled-row")
                                 : CStringUtf8();
    CardList& items = m_allCards[seat];
    size_t n = 0;
    // The back row goes first, so its cards get the lowest item slots.
    for (int r = 2; r >= 0; --r)
    {
        std::vector<int> row = set.chineseHandCards(r);
        if (complete && row.size() < sizes[r])
        {
            // The loose cards are shared out from the back: each row skips as many as the rows
            // behind it still lack. With 4 cards in the back and 3 in the middle, the back takes
            // loose card 0, and the middle starts at offset 1 and takes cards 1 and 2.
            size_t offset = 0;
            for (int below = r + 1; below <= 2; ++below)
            {
                const size_t held = set.chineseHandCards(below).size();
                offset += held < sizes[below] ? sizes[below] - held : 0;
            }
            const size_t need = sizes[r] - row.size();
            // The client's own fill cards are shown as backs, since they have no chosen place yet;
            // for other seats the codes themselves are used. When the loose cards run out the row
            // stays short.
            for (size_t t = 0; t < need && offset + t < unplaced.size(); ++t)
                row.push_back(own ? -1 : unplaced[offset + t]);
        }
        const int top = origin.y + r * cellH;
        // Centres a shorter row by whole cells: 3 cards over a row of 5 start (5 - 3) / 2 = 1 cell
        // to the right. The inner min keeps the unsigned subtraction from wrapping if a row is
        // longer than the bottom one.
        int x = origin.x + static_cast<int>((sizes[2] - std::min(sizes[r], sizes[2])) / 2) * cellW;
        for (const int card : row)
        {
            // The place of the dragged card stays open in the row. The slot counter is not moved,
            // so the slots remain without gaps.
            if (card != -1 && card == dragged)
            {
                x += cellW;
                continue;
            }
            const scl::CImage& face = chineseCardPicture(own, card);
            if (selector && card != -1 &&
                std::find(d.m_dealtCardsOrder.begin(), d.m_dealtCardsOrder.end(), card) !=
                    d.m_dealtCardsOrder.end())
            {
                const scl::CImage& mark = d.m_undistributedCardSelector;
                // The mark is drawn on a transparent copy because the face belongs to the shared
                // matrix; drawing on it directly would leave the mark on that card wherever it is
                // shown. A mark of 20x20 on a face of 60x80 lands at (20, 30).
                scl::CImage marked(face.width(), face.height(), scl::CColor(0, 0, 0, 0));
                const_cast<scl::CImage&>(face).drawTo(scl::CPosition(0, 0, face.width(), face.height()),
                                                      marked);
                const_cast<scl::CImage&>(mark).drawTo(
                    scl::CPosition(0, 0, mark.width(), mark.height()), marked,
                    scl::CPoint((face.width() - mark.width()) / 2, (face.height() - mark.height()) / 2));
                placeCardImage(items, static_cast<int>(n), scl::CPoint(x, top), marked, 255, z);
            }
            else
                placeCardImage(items, static_cast<int>(n), scl::CPoint(x, top), face, 255, z);
            ++n;
            x += cellW;
        }
        if (!showNames)
            continue;
        const CStringUtf8 name = foul.empty() ? state.highCombinationName(seat, r) : foul;
        // A row without a name loses the bar and text of an earlier draw, while the other rows
        // keep theirs.
        if (name.empty())
        {
            removeCardItems(m_combinationImageItems, seat, r);
            removeCardItems(m_combinationTextItems, seat, r);
            continue;
        }
        const scl::CImage& bar = own ? d.m_ownCombinationImage : d.m_combinationImage;
        const int bottom = top + cellH;
        placeCardItem(m_combinationImageItems[seat], r,
                      scl::CImageWithPoint(scl::CPoint(origin.x, bottom - bar.height()), bar), namesZ);
        // The text box is placed by the middle of the bar's strip: half the block's width across
        // and half the bar's height above the foot of the row.
        scl::CPosition box(origin.x + area.width / 2, bottom - bar.height() / 2, bar.width(), bar.height(), 1,
                           1);
        box.fixedWidth = true;
        box.fixedHeight = true;
        scl::CGraphicsText text(name, box);
        text.setFont(d.m_chineseCombinationFont);
        placeTextItemInList(m_combinationTextItems[seat], r, text, namesZ);
    }
    if (!showNames)
    {
        removeCardItems(m_combinationImageItems, seat, -1);
        removeCardItems(m_combinationTextItems, seat, -1);
    }

    // Points of the rows, their bonus and the seat's extra points.
    if (state.m_tableState < 2)
    {
        removePointsItems(seat);
        return n;
    }
    const CChinesePlayerHandResults results = state.chinesePlayerHandResultsOf(s);
    const CChinesePlayerSeatDesc& desc = d.playerChineseSeatDesc(seatDataOf(seat).m_playerId);
    const CChinesePlayerInfo& info = own ? desc.m_ownInfo : desc.m_info;
    const CSeatLook& side = sideOf(seat, own);
    for (int i = 0; i < 3; ++i)
    {
        // A row with no entry in the results keeps 0 for both values, which signedPoints turns
        // into an empty label.
        int points = 0;
        int bonus = 0;
        for (const CChinesePlayerHandResult& result : results.m_handResults)
        {
            if (result.m_handType == i)
            {
                points = result.m_points;
                bonus = result.m_bonusPoints;
                break;
            }
        }
        // Both pictures have to be present before either is used, as the sign may change from hand
        // to hand. Zero takes the positive entry.
        if (!info.m_positiveHandPoints.m_image.isEmpty() && !info.m_negativeHandPoints.m_image.isEmpty())
            placeChinesePoints(seat, points < 0 ? info.m_negativeHandPoints : info.m_positiveHandPoints,
                               side.m_chineseHandPointsPos[static_cast<size_t>(i)], signedPoints(points),
                               m_handPointsImageItems, m_handPointsTextItems, i);
        if (!info.m_positiveBonusPoints.m_image.isEmpty() && !info.m_negativeBonusPoints.m_image.isEmpty())
            placeChinesePoints(seat, bonus < 0 ? info.m_negativeBonusPoints : info.m_positiveBonusPoints,
                               side.m_chineseHandBonusPointsPos[static_cast<size_t>(i)], signedPoints(bonus),
                               m_bonusPointsImageItems, m_bonusPointsTextItems, i);
    }
    const int extra = results.m_extraPoints;
    // Extra points of 0 are removed altogether, unlike the rows, where the items stay with an
    // empty label. Row -1 sends the call to the maps for extra points, so the two maps passed here
    // are not touched.
    if (!info.m_positiveExtraPoints.m_image.isEmpty() && !info.m_negativeExtraPoints.m_image.isEmpty() &&
        extra != 0)
        placeChinesePoints(seat, extra < 0 ? info.m_negativeExtraPoints : info.m_positiveExtraPoints,
                           side.m_chineseHandExtraPointsPos, signedPoints(extra), m_handPointsImageItems,
                           m_handPointsTextItems, -1);
    else
    {
        removeImageItem(m_extraPointsImageItems, seat);
        removeTextItem(m_extraPointsTextItems, seat);
    }
    return n;
}

// Places one picture with its signed number. The anchor positions the picture, and the entry's own
// text position is relative to the picture's corner: a corner at (200, 100) and a text at (12, 5)
// give (212, 105).
void CTableGraphicsScene::placeChinesePoints(uint64_t seat, const CChinesePointsInfo& entry,
                                             const scl::CPosition& anchor, const CStringUtf8& text,
                                             CardMap& images, CardMap& texts, int row)
{
    scl::CPosition pos = anchor;
    pos.width = entry.m_image.width();
    pos.height = entry.m_image.height();
    const scl::CPoint at = pos.topLeft();
    scl::CPosition textPos = entry.m_pos;
    textPos.x += at.x;
    textPos.y += at.y;
    textPos.fixedWidth = true;
    textPos.fixedHeight = true;
    scl::CGraphicsText label(text, textPos);
    label.setFont(entry.m_font);
    const qreal base = cardsZ() + static_cast<qreal>(gameDataHelper().gameParams().m_handCards);
    if (row < 0)
    {
        // The label already carries its full scene position, hence the empty point for the item.
        // The z of base + 3 lies above rows 0 to 2, which use base + row.
        setImageItem(m_extraPointsImageItems, seat, at, entry.m_image, base + 3);
        setTextItem(m_extraPointsTextItems, seat, scl::CPoint(), label, base + 3);
        return;
    }
    // With no points the row's item is kept and given a one-pixel picture, so the slot can be
    // reused when the next result comes.
    const scl::CImage& picture = text.empty() ? m_onePixel : entry.m_image;
    placeCardItem(images[seat], row, scl::CImageWithPoint(at, picture), base + row);
    placeTextItemInList(texts[seat], row, label, base + row);
}

// Draws the loose cards in the expanded layout and returns the next free item slot. The position
// index k and the item slot are separate counters: k also advances over cards that are not drawn.
size_t CTableGraphicsScene::drawOwnUnplacedCards(const std::vector<int>& unplaced, size_t first)
{
    const CTableGraphicsData& d = m_pokerData;
    // Once the full hand is dealt, the walk follows the deal order and not the loose cards, so
    // every card keeps its place while others are moved into rows. If the third of the dealt cards
    // is placed, the fourth still stands at position 3 and a gap is left before it.
    const std::vector<int>& walked = d.m_fullHandDealt ? d.m_dealtCardsOrder : unplaced;
    const CTableGraphicsData::CExpandLayout layout = d.expandLayout(walked.size());
    CardList& items = m_allCards[pokerState().m_clientIdx];
    const qreal z = cardsZ();
    for (size_t k = 0; k < walked.size(); ++k)
    {
        const int card = walked[k];
        if (card == d.m_draggedCard || std::find(unplaced.begin(), unplaced.end(), card) == unplaced.end())
            continue;
        scl::CPoint at = d.expandSlot(layout, k);
        // Scene y grows downwards, so a selected card is raised by subtracting the ledge.
        if (d.isCardSelected(card))
            at.y -= d.m_cardsParams.selectedCardsLedge;
        placeCardImage(items, static_cast<int>(first), at, chineseCardPicture(true, card), 255, z);
        ++first;
    }
    return first;
}

// Lays a seat's loose cards side by side from the given position, using item slots from first on,
// and returns the next free one. The code of each card goes through chineseCardPicture, so hidden
// ones show a back.
size_t CTableGraphicsScene::drawSeatOpenFaceCards(uint64_t seat, const CCardsSet& cards,
                                                  const scl::CPosition& position, size_t first)
{
    const bool own = gameDataHelper().isClientSeat(seat);
    const scl::CImageMatrix& matrix =
        own ? m_graphicsData.m_ownSecondSetImage : m_graphicsData.m_secondSetImage;
    // The width used to find the left edge is capped at one bottom row. With 3 cards and a bottom
    // row of 5 the strip is anchored as 3 cards wide.
    const size_t shown = std::min<size_t>(cards.cardsCount(), gameDataHelper().gameParams().m_bottomRowCards);
    scl::CPosition pos = position;
    pos.width = matrix.cellWidth() * static_cast<int>(shown);
    pos.height = matrix.cellHeight();
    scl::CPoint at = pos.topLeft();
    CardList& items = m_allCards[seat];
    const qreal z = cardsZ();
    for (const int card : cards.cards())
    {
        placeCardImage(items, static_cast<int>(first), at, chineseCardPicture(own, card), 255, z);
        ++first;
        at.x += matrix.cellWidth();
    }
    return first;
}

// Shows the client's discards in a list of their own, apart from m_allCards, so redrawing the hand
// does not renumber them. With no discards, or no position for them in the graphics data, the list
// is emptied.
void CTableGraphicsScene::updateChineseDiscards()
{
    const CTableGraphicsData& d = m_pokerData;
    if (d.m_discardedCards.empty() || !d.m_hasDiscardCardsPos)
    {
        trimCardItems(m_discardItems, 0);
        return;
    }
    const scl::CImageMatrix& matrix = d.m_ownSecondSetImage;
    const size_t count = d.m_discardedCards.size();
    scl::CPosition pos = d.m_discardCardsChinesePos;
    pos.width = matrix.cellWidth() *
                static_cast<int>(std::min<size_t>(count, gameDataHelper().gameParams().m_bottomRowCards));
    pos.height = matrix.cellHeight();
    scl::CPoint at = pos.topLeft();
    trimCardItems(m_discardItems, count);
    const qreal z = cardsZ();
    for (size_t i = 0; i < count; ++i)
    {
        // Discards use combinationAlpha where the hand's cards use 255, and their slots start from
        // kDiscardsFirstItem.
        placeCardImage(m_discardItems, kDiscardsFirstItem + static_cast<int>(i), at,
                       chineseCardPicture(true, d.m_discardedCards[i]), d.m_cardsParams.combinationAlpha, z);
        at.x += matrix.cellWidth();
    }
}

// --- pairwise results ---

void CTableGraphicsScene::updateSeatChineseP2PResults(uint64_t seat)
{
    if (!isChineseGame())
        return;
    const CClientGameState& state = pokerState();
    // at() throws for a seat outside the list, so the caller must pass a valid index.
    const CClientSeat& s = state.m_seats.at(seat);
    std::vector<uint64_t> opponents;
    // Opponents are gathered in seat order, and that order fixes their lines on the panel.
    for (uint64_t other = 0; other < state.m_seats.size(); ++other)
        if (other != seat && isInHand(state.m_seats[other]))
            opponents.push_back(other);
    if (state.m_tableState < 2 || !isInHand(s) || opponents.empty())
    {
        removeImageItem(m_p2pResultItems, seat);
        return;
    }
    const CTableGraphicsData& d = m_pokerData;
    // The panel pictures are indexed by the number of opponents less one: two opponents use
    // picture 1. More opponents than pictures is logged and the old panel removed, because it
    // would show outdated results.
    if (opponents.size() > d.m_chineseResultsImages.size())
    {
        LUM_LOG_WARN(s_chineseLogger, "updateSeatChineseP2PResults: no results panel for " +
                                          CStringUtf8::fromUInt64(opponents.size()) + " opponents");
        removeImageItem(m_p2pResultItems, seat);
        return;
    }
    const scl::CImage& picture = d.m_chineseResultsImages[opponents.size() - 1];
    const bool own = gameDataHelper().isClientSeat(seat);
    const scl::CPosition pos = sizedToImage(sideOf(seat, own).m_chineseResultsPos, picture);
    QGraphicsItem* panel = showImageItem(m_p2pResultItems, seat, pos.topLeft(), picture, kResultsPanelZ);
    if (panel == nullptr)
        return;
    // The texts are children of the panel item and are rebuilt on every update. childItems returns
    // a copy of the list, so deleting a child, which detaches it from the panel, does not disturb
    // the loop.
    for (QGraphicsItem* child : panel->childItems())
        delete child;

    const int mx = d.m_chineseResultsMargin.width;
    const int my = d.m_chineseResultsMargin.height;
    // One line for each opponent and a last one for the total.
    const int rows = static_cast<int>(opponents.size()) + 1;
    const int inner = picture.height() - 2 * my;
    const int rowHeight = inner / rows;
    // The pixels left over by the division go one each to the first lines. An inner height of 103
    // with 4 rows gives 25 each and 3 over: heights 26, 26, 26, 25 and tops 0, 26, 52, 78 below
    // the margin.
    const int taller = inner % rows;
    const int right = picture.width() - mx;
    auto rowTop = [&](int i) { return my + i * rowHeight + std::min(i, taller); };
    auto heightOf = [&](int i) { return rowHeight + (i < taller ? 1 : 0); };
    auto measure = [](const CStringUtf8& text, const scl::CFont& font)
    {
        int lines = 0;
        // The very large width limit keeps the text on one line, so the result is its natural
        // width.
        return text.empty() ? scl::CSize() : scl::CControlText::measureText(text, 100000, lines, font);
    };
    auto addText = [&](const CStringUtf8& text, const scl::CFont& font, int x, int width, int row)
    {
        // Callers may pass a width that came out as zero or negative after shortening; such a text
        // is left out.
        if (text.empty() || width <= 0)
            return;
        const scl::CSize size = measure(text, font);
        const int y = rowTop(row) + heightOf(row) / 2 - size.height / 2;
        scl::CPosition at(x, y, width, size.height);
        at.fixedWidth = true;
        at.fixedHeight = true;
        scl::CGraphicsText label(text, at);
        label.setFont(font);
        auto* item = new CQtGraphicsCustomTextItem(panel);
        item->setGraphicsText(label);
    };
    const scl::CFont& font = d.m_chineseP2PResultFont;
    const CStringUtf8 suffix = skinString("dlg.table.chinese-p2p-result-left-suffix");
    const int suffixWidth = measure(suffix, font).width;
    for (size_t i = 0; i < opponents.size(); ++i)
    {
        const int row = static_cast<int>(i);
        const int v = state.chineseP2PResultAt(seat, opponents[i]).m_points;
        // The sign and the magnitude are separate placeholders, so zero reads as plus. Widening to
        // long long before llabs keeps the magnitude correct even for the smallest int.
        const CStringUtf8 rightText = lum::base::formatPlaceholders(
            skinString("dlg.table.chinese-p2p-result-right"), CStringUtf8(v >= 0 ? "+" : "-"),
            CStringUtf8::fromInt64(std::llabs(static_cast<long long>(v))));
        const int rightWidth = measure(rightText, font).width;
        const int rightX = right - rightWidth;
        const CStringUtf8 leftText = lum::base::formatPlaceholders(
            skinString("dlg.table.chinese-p2p-result-left"), state.m_seats[opponents[i]].m_nick);
        int leftWidth = measure(leftText, font).width;
        // The name gives way to the points, with 4 pixels kept between them. With mx 10, suffix 6,
        // name 120 and rightX 130, the sum of 140 is too wide and the name is cut to 110; the
        // suffix then follows at 120 and ends at 126.
        if (mx + 4 + suffixWidth + leftWidth > rightX)
            leftWidth = rightX - mx - 4 - suffixWidth;
        addText(leftText, font, mx, leftWidth, row);
        if (suffixWidth > 0)
            addText(suffix, font, mx + std::max(leftWidth, 0), suffixWidth, row);
        addText(rightText, font, rightX, rightWidth, row);
    }
    const int total = state.chineseP2PTotalAt(seat).m_points;
    const scl::CFont& totalFont = total > 0   ? d.m_chineseWonResultFont
                                  : total < 0 ? d.m_chineseLostResultFont
                                              : d.m_chineseP2PResultFont;
    // A total of 0 is no win: every hand fouled, or the points cancel out.
    CStringUtf8 totalLeft;
    CStringUtf8 totalRight;
    if (total == 0)
    {
        const int32_t gameType = gameDataHelper().gameParams().m_gameType;
        // Needs a proven foul for this seat and for every opponent. A hand not shown in full does
        // not count as fouled, so it leads to the text for an even result.
        const bool allFouled =
            fouledHand(s.m_cards, gameType) &&
            std::all_of(opponents.begin(), opponents.end(),
                        [&](uint64_t other) { return fouledHand(state.m_seats[other].m_cards, gameType); });
        totalLeft = skinString(!allFouled              ? "dlg.table.chinese-even-text"
                               : opponents.size() == 1 ? "dlg.table.chinese-both-fouled-text"
                                                       : "dlg.table.chinese-all-fouled-text");
        totalRight = skinString("dlg.table.chinese-no-points-text");
    }
    else
    {
        const CStringUtf8 word =
            skinString(total < 0 ? "dlg.table.chinese-lose-text" : "dlg.table.chinese-win-text");
        totalLeft = lum::base::formatPlaceholders(skinString("dlg.table.chinese-total-result-left"), word);
        // A total of one point, won or lost, has its own text for the singular. The sign is
        // dropped here because the left-hand text already says win or lose.
        totalRight = lum::base::formatPlaceholders(skinString(std::abs(total) == 1
                                                                  ? "dlg.table.chinese-total-result-right-one"
                                                                  : "dlg.table.chinese-total-result-right"),
                                                   CStringUtf8::fromInt64(std::llabs(total)));
    }
    const int last = rows - 1;
    addText(totalLeft, totalFont, mx, measure(totalLeft, totalFont).width, last);
    const int totalRightWidth = measure(totalRight, totalFont).width;
    addText(totalRight, totalFont, right - totalRightWidth, totalRightWidth, last);
}

// --- remaining cards ---

void CTableGraphicsScene::removeLeavedCards()
{
    for (ItemMap* map : {&m_leavedCardItems, &m_leavedCardsMatrixItems})
    {
        for (auto& entry : *map)
            removeItem(entry.second);
        map->clear();
    }
    removeItem(m_leavedCardsBackgroundItem);
    removeItem(m_leavedCardsSuitBackgroundItem);
}

void CTableGraphicsScene::updateChineseLeavedCards()
{
    const CClientGameState& state = pokerState();
    CTableGraphicsData& d = m_pokerData;
    // No grid is drawn in a replay, outside open-face games, or at four seats when the graphics
    // data asks to hide it there.
    if ((state.m_seats.size() == 4 && d.m_hideLeavedCardsOnFourSeats) || !isOpenFaceGame() || d.m_isReplay)
        return;
    const scl::CImageMatrix& faces = d.m_leavedCardsImage;
    if (d.m_leavedCardsDisplayOption == 0 || state.m_tableState == 0 || faces.isEmpty())
    {
        removeLeavedCards();
        return;
    }
    // One whole background picture takes precedence over a background built from cells.
    if (!d.m_leavedCardsBackground.isEmpty())
        placeSingleImage(m_leavedCardsBackgroundItem, d.m_leavedCardsBackground, kLeavedCardsZ);
    else if (!d.m_leavedCardsBackgroundMatrix.isEmpty())
    {
        const scl::CImageMatrix& cells = d.m_leavedCardsBackgroundMatrix;
        scl::CPosition pos = d.m_leavedCardsBackgroundPos;
        pos.width = cells.cellWidth() * cells.cols();
        pos.height = cells.cellHeight() * cells.rows();
        const scl::CPoint origin = pos.topLeft();
        // The cells use the same rank * 4 + suit key as the cards, in a separate map. The loops
        // stop at the matrix's size, so a smaller one gives a partial background.
        for (int suit = 0; suit < 4 && suit < cells.rows(); ++suit)
            for (int rank = 0; rank < 13 && rank < cells.cols(); ++rank)
                showImageItem(
                    m_leavedCardsMatrixItems, static_cast<uint64_t>(rank * 4 + suit),
                    scl::CPoint(origin.x + rank * cells.cellWidth(), origin.y + suit * cells.cellHeight()),
                    cells.cell(rank, suit), kLeavedCardsZ);
    }
    if (!d.m_leavedCardsSuitBackground.isEmpty())
        placeSingleImage(m_leavedCardsSuitBackgroundItem, d.m_leavedCardsSuitBackground, kLeavedCardsZ);
    // The position is sized to the whole matrix before the corner is taken, so the grid's origin
    // does not move as cards disappear.
    scl::CPosition pos = d.m_leavedCardsPos;
    pos.width = faces.cellWidth() * faces.cols();
    pos.height = faces.cellHeight() * faces.rows();
    const scl::CPoint origin = pos.topLeft();
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int rank = 0; rank < 13; ++rank)
        {
            const int card = rank * 4 + suit;
            // A card already seen leaves an empty place in the grid; the others keep theirs. A
            // card the matrix has no picture for is treated the same way.
            if (d.isCardSeen(card) || rank >= faces.cols() || suit >= faces.rows())
            {
                removeImageItem(m_leavedCardItems, static_cast<uint64_t>(card));
                continue;
            }
            // Each card has its own z above the backgrounds, from + 1 for suit 0, rank 0 up to 39
            // + 12 + 1 = 52 for suit 3, rank 12. Where cards overlap, the higher rank lies over
            // the lower and each suit over the one above it.
            showImageItem(
                m_leavedCardItems, static_cast<uint64_t>(card),
                scl::CPoint(origin.x + rank * faces.cellWidth(), origin.y + suit * faces.cellHeight()),
                faces.cell(rank, suit), kLeavedCardsZ + 13 * suit + rank + 1);
        }
    }
}

} // namespace Poker::gui

// The table scene's cards that lie still: seat cards (hidden, shown, all in one row) and the
// one or two board rows.
#include "table/cgamedatahelperbase.h"
#include "table/cqtgraphicscustompixmapitem.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "logic/cardsset.h"
#include "logic/cgameparameters.h"

#include <QGraphicsItem>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Poker::gui
{

namespace
{

// Turns the item about the middle of the lower edge of its w x h picture; no turn for a whole
// number of turns.
void rotateCard(QGraphicsItem* item, double angle, int w, int h)
{
    // A null item is let through, so callers can hand over the result of placeCardImage without
    // testing it.
    if (item == nullptr)
        return;
    // Only the size of the angle counts for this test, folded into 0 up to 360: -450 gives 90 and
    // is turned, 720 gives 0 and is not. The turn itself uses the signed angle.
    const double rest = std::fabs(angle) - 360.0 * std::floor(std::fabs(angle) / 360.0);
    if (rest > 0.01)
    {
        QTransform t;
        // Each call is put in front of the ones before it, so a point first has the pivot (w/2, h)
        // moved to the origin, is then turned, and is moved back. For a 70 x 96 picture the point
        // (35, 96) stays where it is.
        t.translate(w / 2.0, h);
        t.rotate(angle);
        t.translate(-w / 2.0, -h);
        item->setTransform(t);
        if (auto* pixmapItem = dynamic_cast<QGraphicsPixmapItem*>(item))
            pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    }
    else
        item->resetTransform();
}

// Gives the first card's angle offset, to which callers add one step per card. With step 10 and
// five cards, alignment 1 starts at -20 and centres the fan, 2 starts at -40 so that the last card
// has no offset, and other values start at 0.
double firstExtraAngle(int alignment, double step, size_t n)
{
    // The count is unsigned, so n - 1 below would wrap to a huge number for an empty hand.
    if (n == 0)
        return 0;
    if (alignment == 1)
        return -step * static_cast<double>(n - 1) / 2;
    if (alignment == 2)
        return -step * static_cast<double>(n - 1);
    return 0;
}

} // namespace

// Gives the top strip of a card picture, faded if asked, and keeps each result so that a redraw
// does not paint it again. The reference points either at the source itself or at the stored
// entry, so it must not outlive them.
const scl::CImage& CTableGraphicsSceneBase::cardPicture(const scl::CImage& source, int height, uint8_t alpha)
{
    // A height of 0 or less, or one that covers the whole picture, means no cut. Together with
    // alpha 255 nothing would change, so the source is returned and nothing is stored.
    if (source.isEmpty() || ((height <= 0 || height >= source.height()) && alpha == 255))
        return source;
    // Qt gives pixmaps with different contents different cache keys, so a strip made from an
    // earlier card set is not taken for one of a newly loaded set.
    const auto key = std::make_tuple(source.qPixmap().cacheKey(), height, static_cast<int>(alpha));
    const auto it = m_cardPictures.find(key);
    if (it != m_cardPictures.end())
        return it->second;
    const int h = height <= 0 ? source.height() : std::min(height, source.height());
    scl::CImage cut(source.width(), h, scl::CColor(0, 0, 0, 0));
    scl::CImage& from = const_cast<scl::CImage&>(source);
    if (alpha == 255)
        from.drawTo(scl::CPosition(0, 0, source.width(), h), cut, scl::CPoint(0, 0));
    else
    {
        // Fading takes two steps: the strip is first cut at full strength into its own picture,
        // then painted with the alpha onto the transparent one, which leaves the source as it was.
        scl::CImage part(source.width(), h, scl::CColor(0, 0, 0, 0));
        from.drawTo(scl::CPosition(0, 0, source.width(), h), part, scl::CPoint(0, 0));
        part.drawWithOpacity(0, 0, cut, alpha);
    }
    return m_cardPictures.emplace(key, cut).first->second;
}

uint8_t CTableGraphicsSceneBase::cardAlpha(uint64_t /*seat*/, int /*card*/) const
{
    return m_graphicsData.m_cardsParams.combinationAlpha;
}

double CTableGraphicsSceneBase::seatCardsOpacity(uint64_t seat) const
{
    // A seat that folded shows its cards at the skin's folded opacity until the next deal.
    return (seatOf(seat).m_stateFlags & CBaseSeat::kFolded) != 0 ? m_graphicsData.m_foldedOpacity : 1.0;
}

bool CTableGraphicsSceneBase::isCardRaised(uint64_t /*seat*/, int /*card*/) const
{
    return false;
}

void CTableGraphicsSceneBase::keepInside(scl::CPosition& pos) const
{
    // A long hand (a rummy hand laid open) fanned from a seat near the edge moves back in.
    const int over = pos.right() - m_graphicsData.width();
    // The shift is the overhang, but no more than the left edge can give: at left 30 with an
    // overhang of 50 the row moves by 30 and stops at 0. A row that starts left of 0 is not moved,
    // and a table without a width is skipped.
    if (m_graphicsData.width() > 0 && over > 0)
        pos.x -= std::min(over, std::max(0, pos.left()));
}

void CTableGraphicsSceneBase::updateSeatCards(uint64_t seat, bool withTooltip)
{
    const CClientSeat& s = seatOf(seat);
    if (!s.isOccupied())
        return;
    drawSeatCards(seat, withTooltip, s.m_cards);
}

// Draws the cards it is given, which need not be those the seat holds, in one of two layouts:
// backs and faces as two groups, or all in one row. Opacity comes after the drawing because the
// items may have just been made.
void CTableGraphicsSceneBase::drawSeatCards(uint64_t seat, bool withTooltip, const CCardsSet& cards)
{
    // The layout may change between two drawings: the other layout's items go.
    if (m_graphicsData.m_cardsParams.divideHidden)
    {
        removeCardItems(m_allCards, seat, -1);
        std::vector<int> hidden;
        std::vector<int> shown;
        // Code -1 is a card seen from its back. The split keeps the order within each group: -1,
        // 50, -1, 7 becomes two backs and the faces 50, 7.
        for (const int code : cards.cards())
            (code == -1 ? hidden : shown).push_back(code);
        // Both calls are made even for an empty group, since each trims its list first and so
        // takes away the cards of the drawing before.
        drawHiddenCards(seat, hidden);
        drawShownCards(seat, shown);
    }
    else
    {
        removeCardItems(m_hiddenCards, seat, -1);
        removeCardItems(m_shownCards, seat, -1);
        drawAllCards(seat, cards.cards());
    }
    const double opacity = seatCardsOpacity(seat);
    for (CardMap* map : {&m_hiddenCards, &m_shownCards, &m_allCards})
        if (const auto it = map->find(seat); it != map->end())
            for (const CCardItem& card : it->second)
                if (card.item != nullptr)
                    card.item->setOpacity(opacity);
    if (withTooltip)
        updateSeatTooltip(seat);
}

// Draws as many backs as there are codes; the values of the codes play no part. Trimming comes
// before the early return, so an empty list clears the seat's backs.
void CTableGraphicsSceneBase::drawHiddenCards(uint64_t seat, const std::vector<int>& codes)
{
    CardList& list = m_hiddenCards[seat];
    trimCardItems(list, codes.size());
    if (codes.empty())
        return;
    const CCardsLayoutParams& p = m_graphicsData.m_cardsParams;
    const scl::CImage& back = m_graphicsData.cardBackImage();
    const bool own = gameDataHelper().isClientSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const int n = static_cast<int>(codes.size());
    scl::CPosition pos = own ? data.m_ownLook.m_hiddenCardsPos : data.m_look.m_hiddenCardsPos;
    // A row is one whole card plus a step for each further one: three backs 70 wide with a step of
    // 15 take 100. The size has to be in place before topLeft() is asked for.
    pos.width = (n - 1) * p.downCardSpace + back.width();
    pos.height = (n - 1) * p.downCardSpaceV + back.height();
    scl::CPoint at = pos.topLeft();
    const int alignment = own ? p.ownCardsAngleAlignment : p.cardsAngleAlignment;
    double extra = firstExtraAngle(alignment, p.downCardAngleBetween, codes.size());
    for (int j = 0; j < n; ++j)
    {
        // The skin's angle is counted from a quarter turn, so -90 stands for an upright card. Two
        // centred cards with a step of 10 then get -5 and 5.
        const double angle = data.m_downCardAngle + 90 + extra;
        QGraphicsItem* item = placeCardImage(list, j, at, back, 255, p.topOnSeat ? 7110 : 5500);
        rotateCard(item, angle, back.width(), back.height());
        at.x += p.downCardSpace;
        at.y += p.downCardSpaceV;
        extra += p.downCardAngleBetween;
    }
}

void CTableGraphicsSceneBase::drawShownCards(uint64_t seat, const std::vector<int>& codes)
{
    CardList& list = m_shownCards[seat];
    trimCardItems(list, codes.size());
    if (codes.empty())
        return;
    const CCardsLayoutParams& p = m_graphicsData.m_cardsParams;
    const bool own = gameDataHelper().isClientSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const CSeatLook& side = own ? data.m_ownLook : data.m_look;
    const scl::CImageMatrix& matrix =
        own ? m_graphicsData.m_ownSecondSetImage : m_graphicsData.m_secondSetImage;
    const int cellH = matrix.cellHeight();
    // The set carries only the number of cards, not their codes, for seatCardsSize to measure the
    // row. keepInside has to follow, because it works from the measured right edge.
    CCardsSet set;
    set.resize(codes.size());
    scl::CPosition pos = side.m_shownCardsPos;
    m_graphicsData.seatCardsSize(set, seat, pos);
    keepInside(pos);
    scl::CPoint at = pos.topLeft();
    const int spaceX = own ? p.ownUpCardSpace : p.upCardSpace;
    const int spaceY = own ? p.ownUpCardSpaceV : p.upCardSpaceV;
    const int step = own ? p.ownUpCardAngleBetween : p.upCardAngleBetween;
    const int maxForRotation = own ? p.ownUpCardsMaxForRotation : p.upCardsMaxForRotation;
    // Fanning depends on the hand size of the game, not on the cards shown now, so cards do not
    // straighten as more are turned up. With a limit of 2, a two-card game is fanned and a
    // four-card game stays upright. A negative limit becomes 0 before the unsigned cast, which
    // would otherwise make it huge.
    const bool mayRotate =
        static_cast<uint64_t>(std::max(maxForRotation, 0)) >= gameDataHelper().gameParams().m_handCards;
    double extra =
        firstExtraAngle(own ? p.ownCardsAngleAlignment : p.cardsAngleAlignment, step, codes.size());
    const qreal z = cardsZ();
    for (size_t j = 0; j < codes.size(); ++j)
    {
        const int c = codes[j];
        const uint8_t alpha = cardAlpha(seat, c);
        const bool selected = own && m_graphicsData.isCardSelected(c);
        const bool raised = isCardRaised(seat, c);
        int e = p.drawFullHeight ? cellH : cellH / 2;
        int lift = 0;
        if (selected)
            lift = p.selectedCardsLedge;
        else if (raised)
            lift = p.winningCombinationCardsLedge;
        // The visible strip grows by the lift, up to the whole cell. With a cell of 96 the strip
        // is 48, and a lift of 10 makes it 58; drawn 10 higher, its lower edge stays level with
        // its neighbours.
        e = std::min(e + lift, cellH);
        // A code is value * 4 + suit, so 50 is column 12, row 2 of the matrix. A code without a
        // cell leaves the picture empty, yet its item is still placed, which keeps item j in step
        // with code j.
        const int value = c >> 2;
        const int suit = c & 3;
        scl::CImage picture;
        if (value >= 0 && value < matrix.cols() && suit < matrix.rows())
            picture = cardPicture(matrix.cell(value, suit), p.drawFullHeight ? 0 : e, alpha);
        const double angle = side.m_upCardAngle + 90 + extra;
        QGraphicsItem* item =
            placeCardImage(list, static_cast<int>(j), scl::CPoint(at.x, at.y - lift), picture, 255, z);
        rotateCard(item, mayRotate ? angle : 0, picture.width(), picture.height());
        at.x += spaceX;
        at.y += spaceY;
        extra += step;
    }
}

// Draws backs and faces mixed in one row, in the order of the codes and without turning them. The
// steps are worked out before anything is placed, because the row's width is needed to keep it
// inside the table.
void CTableGraphicsSceneBase::drawAllCards(uint64_t seat, const std::vector<int>& codes)
{
    CardList& list = m_allCards[seat];
    trimCardItems(list, codes.size());
    if (codes.empty())
        return;
    const CCardsLayoutParams& p = m_graphicsData.m_cardsParams;
    const bool own = gameDataHelper().isClientSeat(seat);
    const int32_t gameType = gameDataHelper().gameParams().m_gameType;
    const bool stud = CGameParameters::isStudFamilyGame(gameType);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const CSeatLook& side = own ? data.m_ownLook : data.m_look;
    // The client's own cards go to the shown place except in stud games, where they use the hidden
    // place like those of other seats. studCardsAtShownPos sends the row to the shown place
    // whatever the game.
    scl::CPosition pos =
        ((own && !stud) || p.studCardsAtShownPos) ? side.m_shownCardsPos : side.m_hiddenCardsPos;
    const size_t n = codes.size();
    int rowLift = 0;
    if (stud && !p.studCardsAtShownPos)
    {
        // The whole stud row is raised when it has one card, or when no card before the last is a
        // back: 50, 7, -1 is raised, while -1, -1, 50 is not.
        bool lift = n == 1;
        if (!lift)
        {
            lift = true;
            for (size_t i = 0; i + 1 < n; ++i)
                if (codes[i] == -1)
                {
                    lift = false;
                    break;
                }
        }
        if (lift)
            rowLift = p.selectedCardsLedge;
    }
    const scl::CImageMatrix& matrix =
        own ? m_graphicsData.m_ownSecondSetImage : m_graphicsData.m_secondSetImage;
    const int cellW = matrix.cellWidth();
    const int cellH = matrix.cellHeight();
    const int m = p.drawFullHeight ? cellH : cellH / 2;
    const int upSpace = own ? p.ownUpCardSpace : p.upCardSpace;
    // Each card's step depends on whether it is a back or a face, with a share of the strip height
    // when the skin gives none. For a strip of 48 that is 12 for a back and 8 for a face.
    std::vector<int> steps(n);
    for (size_t i = 0; i < n; ++i)
        steps[i] = codes[i] == -1 ? (p.downCardSpace > 0 ? p.downCardSpace : (m / 8) * 2)
                                  : (upSpace >= 1 ? upSpace : m / 6);
    // The last card shows its full width, so its step is left out: steps of 12, 12 and 8 with
    // cells 70 wide make 94.
    int width = cellW;
    for (size_t i = 0; i + 1 < n; ++i)
        width += steps[i];
    pos.width = width;
    pos.height = m;
    keepInside(pos);
    const scl::CPoint origin = pos.topLeft();
    int x = origin.x;
    const qreal z = cardsZ();
    const CGameParameters& params = gameDataHelper().gameParams();
    for (size_t i = 0; i < n; ++i)
    {
        const int c = codes[i];
        scl::CImage picture;
        int lift = 0;
        uint8_t alpha = 255;
        if (c == -1)
        {
            if (!matrix.isEmpty())
                picture = cardPicture(matrix.cell(matrix.cols() - 1, 0), p.drawFullHeight ? 0 : m, 255);
        }
        else
        {
            alpha = cardAlpha(seat, c);
            // Only one lift applies: a stud card dealt open goes first, then a selected own card,
            // then a raised one. The open flags go by place in the hand, not by card code.
            if (stud && i < params.m_openCards.size() && params.m_openCards[i])
                lift = p.cardsLedge;
            else if (own && m_graphicsData.isCardSelected(c))
                lift = p.selectedCardsLedge;
            else if (isCardRaised(seat, c))
                lift = p.winningCombinationCardsLedge;
            const int e = std::min(m + lift, cellH);
            const int value = c >> 2;
            const int suit = c & 3;
            if (value >= 0 && value < matrix.cols() && suit < matrix.rows())
                picture = cardPicture(matrix.cell(value, suit), p.drawFullHeight ? 0 : e, alpha);
        }
        // The row's lift moves a card without lengthening it, while the card's own lift has
        // already been added to its strip. The alpha is painted into the picture, hence the 255
        // here.
        placeCardImage(list, static_cast<int>(i), scl::CPoint(x, origin.y - rowLift - lift), picture, 255, z);
        x += steps[i];
    }
}

// Looks the face up in the card matrix if there is one, and otherwise in the single pictures,
// which are indexed by suit first. A code outside the range gives the static empty picture, which
// can be returned by reference because it lives as long as the program.
const scl::CImage& CTableGraphicsSceneBase::faceImage(int code) const
{
    static const scl::CImage none;
    const int value = code >> 2;
    const int suit = code & 3;
    const scl::CImageMatrix& set = m_graphicsData.m_cardSetImage;
    if (!set.isEmpty())
    {
        if (value >= 0 && value < set.cols() && suit < set.rows())
            return set.cell(value, suit);
        return none;
    }
    const auto& faces = m_graphicsData.m_cardFaces;
    if (code >= 0 && static_cast<size_t>(suit) < faces.size() &&
        static_cast<size_t>(value) < faces[suit].size())
        return faces[suit][value];
    return none;
}

void CTableGraphicsSceneBase::updateBoardCards()
{
    const CClientGameStateBase& state = drawingState();
    // Trimming comes before the early return, so two empty boards clear the cards of the last
    // hand.
    trimCardItems(m_boardCards, state.m_desk.m_board.size());
    trimCardItems(m_secondBoardCards, state.m_desk.m_secondBoard.size());
    if (state.m_desk.m_board.empty() && state.m_desk.m_secondBoard.empty())
        return;
    const int w = m_graphicsData.faceCardWidth();
    const int h = m_graphicsData.faceCardHeight();
    scl::CPoint origin = m_graphicsData.m_cardsPos;
    const int64_t k = static_cast<int64_t>(gameDataHelper().gameParams().m_boardCards);
    // The row is centred for the full board of the game, not for the cards out so far, so cards
    // already lying there do not move when the next one comes. Five cards 70 wide with gaps of 5
    // start 185 left of the middle.
    if (k != 0)
        origin.x -= static_cast<int>((k * w + m_graphicsData.m_cardsParams.tableCardSpace * (k - 1)) / 2);
    drawBoardCards(origin, w, h, state.m_desk.m_board, state.m_desk.m_secondBoard, false, m_boardCards);
    drawBoardCards(origin, w, h, state.m_desk.m_secondBoard, state.m_desk.m_board, true, m_secondBoardCards);
}

void CTableGraphicsSceneBase::drawBoardCards(const scl::CPoint& origin, int width, int height,
                                             const std::vector<int32_t>& cards,
                                             const std::vector<int32_t>& otherCards, bool second,
                                             CardList& items)
{
    const CCardsLayoutParams& p = m_graphicsData.m_cardsParams;
    int x = origin.x;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        int y = origin.y;
        // Cards that are the same on both boards lie on the middle line, one exactly over the
        // other. Where they differ, the rows part: with height 96 and a gap of 4, the first goes
        // up by 50 and the second down by 50. A card with no counterpart in the other row stays on
        // the middle line.
        if (i < otherCards.size() && otherCards[i] != cards[i])
        {
            const int e = height + p.tableCardSpaceV;
            y = origin.y - e / 2 + (second ? e : 0);
        }
        const scl::CImage& picture = cards[i] == -1 ? m_graphicsData.m_cardBack : faceImage(cards[i]);
        placeCardImage(items, static_cast<int>(i), scl::CPoint(x, y), picture, 255, kBoardCardsZ);
        x += width + p.tableCardSpace;
    }
}

} // namespace Poker::gui

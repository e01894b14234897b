// Card geometry, card selection and seat marks of the drawing data.
#include "table/ctablegraphicsdatabase.h"

#include "table/cgamedatahelperbase.h"

#include "gamestate/cclientgamestatebase.h"
#include "logic/cgameparameters.h"

#include <stdexcept>

namespace Poker::gui
{

using scl::CImage;
using scl::CPoint;
using scl::CPosition;

namespace
{

constexpr uint32_t kCardsSeatInHand = 0x2;
constexpr uint32_t kCardsSeatFolded = 0x8;
constexpr uint32_t kCardsSeatMarkY = 0x10000;

// A seat of a game of type 'N' that waits for its arrangement while the hand runs.
bool isArrangingSeat(int32_t gameType, const CClientGameStateBase& state, uint32_t flags)
{
    // One masked comparison demands the in-hand bit set and the other two clear: 0x2 passes, while
    // 0xA and 0x10002 fail.
    return gameType == 'N' && state.m_tableState == 1 &&
           (flags & (kCardsSeatInHand | kCardsSeatFolded | kCardsSeatMarkY)) == kCardsSeatInHand;
}

} // namespace

// The table's own back wins when hidden cards are divided and the skin asks for it, and it is the
// fallback without a second card set. Otherwise the back is taken from the last column of that
// set; the emptiness test comes first so that cols() - 1 is not taken from an empty matrix.
const CImage& CTableGraphicsDataBase::cardBackImage() const
{
    if ((m_cardsParams.divideHidden && m_cardsParams.useTableHiddenCard) || m_secondSetImage.isEmpty())
        return m_cardBack;
    return m_secondSetImage.cell(m_secondSetImage.cols() - 1, 0);
}

int CTableGraphicsDataBase::faceCardWidth() const
{
    // Without a card set image the first single face stands for the size of all faces. The
    // constructor sizes m_cardFaces, so the element exists even before a face is loaded.
    return m_cardSetImage.isEmpty() ? m_cardFaces[0][0].width() : m_cardSetImage.cellWidth();
}

int CTableGraphicsDataBase::faceCardHeight() const
{
    return m_cardSetImage.isEmpty() ? m_cardFaces[0][0].height() : m_cardSetImage.cellHeight();
}

// Computes the size of the seat's row first, since the top-left corner of an aligned position
// depends on it, and then moves n steps to the right. A card value of -1 is a face-down card.
CPoint CTableGraphicsDataBase::seatCardsOrigin(uint64_t seat, uint64_t n) const
{
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    const std::vector<int>& cards = state.m_seats.at(seat).m_cards.cards();
    const bool own = isOwnSeat(seat);
    const CSeatGraphicsData& where = seatAt(seat);
    CPosition pos = own ? where.m_ownLook.m_hiddenCardsPos : where.m_look.m_hiddenCardsPos;
    const CImage& back = cardBackImage();
    const CCardsLayoutParams& p = m_cardsParams;
    if (CGameParameters::isChineseFamilyGame(m_dataHelper.gameParams().m_gameType) || p.studCardsAtShownPos ||
        cards.empty())
    {
        // These cases, including a seat without cards, are placed as if a single back lay there.
        pos.width = back.width();
        pos.height = back.height();
    }
    else
    {
        // Every card but the last adds its step; the last its own width, as the row is drawn.
        int w = 0;
        // The empty case was handled above, so this unsigned subtraction cannot wrap.
        const size_t last = cards.size() - 1;
        for (size_t i = 0; i < last; ++i)
        {
            // Under divideHidden a face-up card before the last adds no width.
            if (cards[i] == -1)
                w += p.downCardSpace;
            else if (!p.divideHidden)
                w += own ? p.ownUpCardSpace : p.upCardSpace;
        }
        if (cards[last] == -1)
        {
            // Three face-down cards with a step of 15 and a back 50 wide give 30 + 50 = 80, so a
            // centred row starts 40 left of its anchor.
            pos.width = w + back.width();
            pos.height = back.height();
        }
        else if (p.divideHidden)
        {
            pos.width = w + faceCardWidth();
            pos.height = faceCardHeight();
        }
        else
        {
            pos.width = w + (own ? p.ownUpCardSpace : p.upCardSpace);
        }
    }
    // The first positive spacing wins, and 8 is used when neither is set; card n = 2 then lies 16
    // to the right.
    const int step = p.downCardSpace > 0 ? p.downCardSpace : p.tableCardSpace > 0 ? p.tableCardSpace : 8;
    CPoint origin = pos.topLeft();
    origin.x += static_cast<int>(n) * step;
    return origin;
}

CPoint CTableGraphicsDataBase::boardCardOrigin(uint64_t n, bool secondBoard) const
{
    CPosition pos(m_cardsPos.x, m_cardsPos.y, m_cardBack.width(), m_cardBack.height(), 0, 0);
    const int64_t count = static_cast<int64_t>(m_dataHelper.gameParams().m_boardCards);
    const int64_t cardW = faceCardWidth();
    const int64_t space = m_cardsParams.tableCardSpace;
    // Centres the row on the full number of board cards, not on those already dealt, so cards do
    // not move as the board grows. Five cards 50 wide with a space of 4 take 266, so an anchor at
    // 400 gives a left edge of 267.
    if (count > 0)
        pos.x -= static_cast<int>((cardW * count + space * (count - 1)) / 2);
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    const auto& board = secondBoard ? state.m_desk.m_secondBoard : state.m_desk.m_board;
    // n counts from the cards already on the chosen board: with three there, n = 0 is the fourth
    // place, 3 * 54 = 162 right of the left edge in the example above.
    const int64_t k = static_cast<int64_t>(board.size() + n);
    pos.x += static_cast<int>(k * (cardW + space));
    return pos.topLeft();
}

// Sets only width and height and leaves the anchor and alignment of out untouched, so the caller
// can read its edges afterwards.
void CTableGraphicsDataBase::seatCardsSize(const CCardsSet& cards, uint64_t seat, CPosition& out) const
{
    const bool own = isOwnSeat(seat);
    const scl::CImageMatrix& matrix = own ? m_ownSecondSetImage : m_secondSetImage;
    const int k = static_cast<int>(cards.cardsCount());
    // Without this exit, zero cards would give a step of -1 and a leftover size.
    if (k == 0)
    {
        out.width = 0;
        out.height = 0;
        return;
    }
    // Cards overlap, so each but one adds a step and one adds its full width: three cards with a
    // step of 20 and a cell of 60 take 100.
    out.width =
        (k - 1) * (own ? m_cardsParams.ownUpCardSpace : m_cardsParams.upCardSpace) + matrix.cellWidth();
    out.height =
        (k - 1) * (own ? m_cardsParams.ownUpCardSpaceV : m_cardsParams.upCardSpaceV) + matrix.cellHeight();
    // Integer halving rounds down, so a height of 81 becomes 40.
    if (!m_cardsParams.drawFullHeight)
        out.height /= 2;
}

CPosition CTableGraphicsDataBase::clientCardRect(uint64_t seat, uint64_t i) const
{
    const CCardsSet& cards = m_dataHelper.drawingStateBase().m_seats.at(seat).m_cards;
    // An index past the seat's cards gives a default position instead of an error.
    if (i >= cards.cardsCount())
        return CPosition();
    const bool own = isOwnSeat(seat);
    const CSeatGraphicsData& where = seatAt(seat);
    CPosition pos = own ? where.m_ownLook.m_shownCardsPos : where.m_look.m_shownCardsPos;
    // Must run before left() and top() are read, because the row's size decides where an aligned
    // row starts.
    seatCardsSize(cards, seat, pos);
    const scl::CImageMatrix& matrix = own ? m_ownSecondSetImage : m_secondSetImage;
    const int index = static_cast<int>(i);
    CPosition rect(pos.left() + index * (own ? m_cardsParams.ownUpCardSpace : m_cardsParams.upCardSpace),
                   pos.top() + index * (own ? m_cardsParams.ownUpCardSpaceV : m_cardsParams.upCardSpaceV),
                   matrix.cellWidth(), pos.height);
    if (isCardSelected(cards[i]))
    {
        // A selected card is raised by the ledge, so clicks follow it. Its height is cut to one
        // card when the row is taller: three cards with a vertical step of 10 and a cell of 80
        // make 100, cut to 80.
        rect.y -= m_cardsParams.selectedCardsLedge;
        if (pos.height > matrix.cellHeight())
            rect.height = matrix.cellHeight();
    }
    return rect;
}

bool CTableGraphicsDataBase::clickClientCard(const CPoint& point, uint64_t maxSelected)
{
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    const uint64_t c = state.m_clientIdx;
    // Throws std::out_of_range when the client index names no seat.
    const CClientSeat& seat = state.m_seats.at(c);
    if ((seat.m_stateFlags & kCardsSeatInHand) == 0 || seat.m_cards.empty())
        return false;
    // Runs from the last card to the first, so where rectangles overlap the card with the higher
    // index gets the click. The decrement inside the test lets the unsigned index reach 0 and
    // stop.
    for (size_t i = seat.m_cards.cardsCount(); i-- > 0;)
    {
        if (!clientCardRect(c, i).contains(point))
            continue;
        const int card = seat.m_cards[i];
        // Tested before the limit, so a full selection can still be reduced.
        if (isCardSelected(card))
        {
            unselectCard(card);
            return true;
        }
        // At the limit the click ends here and does not fall through to a card underneath.
        if (m_selectedCards.size() >= maxSelected)
            return false;
        selectCard(card);
        return true;
    }
    return false;
}

bool CTableGraphicsDataBase::isCombinationMarked() const
{
    return m_cardsParams.markCombination && m_dataHelper.isPostFlop();
}

bool CTableGraphicsDataBase::isSeatToAct(const CClientGameStateBase& state, uint64_t seat) const
{
    // Read before the comparison so that an invalid seat throws even if it equals the active
    // index.
    const uint32_t flags = state.m_seats.at(seat).m_stateFlags;
    if (seat == state.m_activeIdx)
        return true;
    return m_dataHelper.gameParams().m_gameType == 'N' && state.m_tableState == 1 &&
           (flags & kCardsSeatInHand) != 0 && (flags & kCardsSeatFolded) == 0 &&
           (flags & kCardsSeatMarkY) == 0;
}

bool CTableGraphicsDataBase::isSeatActive(const CClientGameStateBase& state, uint64_t seat) const
{
    const uint32_t flags = state.m_seats.at(seat).m_stateFlags;
    const bool acting =
        seat == state.m_activeIdx || isArrangingSeat(m_dataHelper.gameParams().m_gameType, state, flags);
    // With m_highlightOwnTurn off, the client's own turn does not count, but the seat can still be
    // active through its second mark.
    if (acting && !(seat == state.m_clientIdx && !m_highlightOwnTurn))
        return true;
    return seatAt(seat).m_secondMark;
}

bool CTableGraphicsDataBase::isSeatActiveHighlighted(const CClientGameStateBase& state, uint64_t seat) const
{
    const uint32_t flags = state.m_seats.at(seat).m_stateFlags;
    const bool inHand = (flags & kCardsSeatInHand) != 0 && (flags & kCardsSeatFolded) == 0;
    const bool acting =
        seat == state.m_activeIdx || isArrangingSeat(m_dataHelper.gameParams().m_gameType, state, flags);
    const bool own = seat == state.m_clientIdx;
    // A running turn needs all of this at once: in hand and not folded, timer active, seat acting,
    // and not the client's own seat with highlighting off. If one fails, the first mark decides
    // below.
    if (inHand && m_turnTimerActive && acting && !(own && !m_highlightOwnTurn))
        return true;
    const CSeatGraphicsData& where = seatAt(seat);
    if (!where.m_firstMark)
        return false;
    const CPlayerSeatDesc& desc = playerSeatDesc(where.m_playerId);
    // A marked seat counts only if its description has a highlighted image for the look in use,
    // own or other.
    return !(own ? desc.m_ownLook : desc.m_look).m_activeHighlightedImage.isEmpty();
}

} // namespace Poker::gui

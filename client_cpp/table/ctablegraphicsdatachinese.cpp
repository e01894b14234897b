// The client's Chinese-poker arrangement in the poker drawing data: the rows and unplaced cards
// kept against the server's card set, the hit tests of rows and cards, placing by click, drag,
// drop and double-click, clearing rows and sorting the unplaced cards.
#include "table/ctablegraphicsdata.h"

#include "table/cgamedatahelperbase.h"

#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "logic/cgameparameters.h"

#include <algorithm>

namespace Poker::gui
{

namespace
{

constexpr uint32_t kSeatDealt = 0x2;
constexpr uint32_t kSeatFolded = 0x8;
// Bits 22 to 24 tested as one mask: with one or more of them set, clickClientCard applies the
// selection limit of a later deal.
constexpr uint32_t kSeatLevelBits = 0x1C00000;
constexpr uint64_t kNoSeat = 255;

bool contains(const std::vector<int>& list, int card)
{
    return std::find(list.begin(), list.end(), card) != list.end();
}

// Erases the first match and keeps the order of the rest. The result tells unplaceCard in which
// row the card lay, so it can stop searching; placeCard ignores it, since a missing card is no
// error there.
bool removeFrom(std::vector<int>& list, int card)
{
    const auto it = std::find(list.begin(), list.end(), card);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

void sortFalling(std::vector<int>& row)
{
    // The comparison has to be strict: std::sort has undefined behaviour with a predicate that
    // returns true for equal elements, as >= would.
    std::sort(row.begin(), row.end(), [](int a, int b) { return a > b; });
}

} // namespace

// at() throws when m_clientIdx is no seat index, for instance kNoSeat at a table with fewer seats.
// Methods that may run without an own seat therefore compare the index with the seat count before
// they call this.
const CClientSeat& CTableGraphicsData::clientSeat() const
{
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    return state.m_seats.at(state.m_clientIdx);
}

uint64_t CTableGraphicsData::rowCapacity(int row) const
{
    const CGameParameters& params = m_dataHelper.gameParams();
    switch (row)
    {
    case 0:
        return params.m_topRowCards;
    case 1:
        return params.m_middleRowCards;
    case 2:
        return params.m_bottomRowCards;
    // An unknown row has room for nothing, so a test of size against capacity refuses it.
    default:
        return 0;
    }
}

// Looks through the rows alone, so -1 covers both an unplaced card and a card that isn't in the
// hand.
int CTableGraphicsData::rowOf(int card) const
{
    for (int row = 0; row < 3; ++row)
        if (contains(m_chineseRows[static_cast<size_t>(row)], card))
            return row;
    return -1;
}

// Lists the codes row by row from the top, then the unplaced ones, and passes the row sizes
// separately. The order matters because the sizes carry no codes: rows of 1, 2 and 2 cards with 3
// unplaced give 8 codes and the sizes 1, 2, 2.
CCardsSet CTableGraphicsData::makeCardsSet() const
{
    std::vector<int> codes;
    for (const std::vector<int>& row : m_chineseRows)
        codes.insert(codes.end(), row.begin(), row.end());
    codes.insert(codes.end(), m_unplacedCards.begin(), m_unplacedCards.end());
    CCardsSet set;
    set.setCards(codes);
    for (int row = 0; row < 3; ++row)
        set.setChineseHandSize(row, m_chineseRows[static_cast<size_t>(row)].size());
    return set;
}

// Keeps the player's own placing as long as it agrees with the set: equal card counts, all row
// cards known to the set, all unplaced cards outside its hands, and all its hand cards in the same
// row here. If the set has card 12 outside the hands and the player put it in row 0, nothing
// changes; if the set then groups 12 into row 1, the arrangement is replaced. Returns true when it
// was replaced.
bool CTableGraphicsData::applyCardsSet(const CCardsSet& set)
{
    const std::vector<int> ungrouped = set.cardsOutsideHands();
    bool keep = placedCount() + m_unplacedCards.size() == set.cardsCount();
    for (size_t row = 0; keep && row < 3; ++row)
        for (const int card : m_chineseRows[row])
            keep = keep && set.contains(card);
    for (const int card : m_unplacedCards)
        keep = keep && contains(ungrouped, card);
    // The reverse check: a card the set has already grouped may not lie in another row or among
    // the unplaced cards here.
    for (int row = 0; keep && row < 3; ++row)
        for (const int card : set.chineseHandCards(row))
            keep = keep && contains(m_chineseRows[static_cast<size_t>(row)], card);
    if (keep)
        return false;
    for (int row = 0; row < 3; ++row)
        m_chineseRows[static_cast<size_t>(row)] = set.chineseHandCards(row);
    m_unplacedCards = ungrouped;
    return true;
}

bool CTableGraphicsData::onClientCardsChanged()
{
    const CCardsSet& set = clientSeat().m_cards;
    if (!applyCardsSet(set))
        return false;
    // Runs after the arrangement was replaced, so a selection made on the former cards can't
    // outlive them.
    clearSelectedCards();
    m_fullHandDealt = false;
    m_dealtCardsOrder = set.cardsOutsideHands();
    // Order 0 needs no sorting here, as both lists have just been taken from cardsOutsideHands in
    // the dealt order.
    if (m_pocketCardsSortOrder != 0)
        sortCards();
    return true;
}

// Describes the placed but not yet grouped cards as positions in the card set, with -1 between
// rows, so two separators appear even for empty rows. It relies on the set listing its grouped
// cards first. With 5 grouped cards and the rest 40, 12, 7, a 12 in the top row and a 40 in the
// bottom row give 6, -1, -1, 5.
std::vector<int64_t> CTableGraphicsData::arrangementIndexes() const
{
    const CCardsSet& set = clientSeat().m_cards;
    const std::vector<int> rest = set.cardsOutsideHands();
    const int64_t grouped = static_cast<int64_t>(set.cardsCount() - rest.size());
    std::vector<int64_t> indexes;
    for (size_t row = 0; row < 3; ++row)
    {
        for (const int card : m_chineseRows[row])
        {
            const auto it = std::find(rest.begin(), rest.end(), card);
            if (it != rest.end())
                indexes.push_back(grouped + (it - rest.begin()));
        }
        if (row < 2)
            indexes.push_back(-1);
    }
    return indexes;
}

void CTableGraphicsData::clearArrangement()
{
    for (std::vector<int>& row : m_chineseRows)
        row.clear();
    m_unplacedCards.clear();
}

// The flag chooses the list that unplacedCardAtPoint lays out: the dealt order, where a placed
// card still occupies its slot, or the unplaced cards alone. Turning it off cuts the dealt order
// down to the unplaced cards, so the slots of placed cards are given up.
void CTableGraphicsData::setFullHandDealt(bool flag)
{
    if (m_dealtCardsOrder.empty() && !m_unplacedCards.empty())
        m_dealtCardsOrder = m_unplacedCards;
    if (flag == m_fullHandDealt)
        return;
    m_fullHandDealt = flag;
    if (!flag)
        m_dealtCardsOrder = m_unplacedCards;
}

uint64_t CTableGraphicsData::placedCount() const
{
    return m_chineseRows[0].size() + m_chineseRows[1].size() + m_chineseRows[2].size();
}

// Committed means that the set already counts the card to one of its hands. Those cards stand
// first in the code list, so the position decides: with 8 cards and 3 outside the hands, positions
// 0 to 4 are committed. A card unknown to the set is not.
bool CTableGraphicsData::isCardCommitted(int card) const
{
    const CCardsSet& set = clientSeat().m_cards;
    const std::vector<int>& codes = set.cards();
    const auto it = std::find(codes.begin(), codes.end(), card);
    if (it == codes.end())
        return false;
    return static_cast<uint64_t>(it - codes.begin()) < set.cardsCount() - set.cardsOutsideHands().size();
}

bool CTableGraphicsData::rowHasUncommittedCards(int row) const
{
    if (row < 0 || row > 2)
        return false;
    const std::vector<int>& cards = m_chineseRows[static_cast<size_t>(row)];
    return std::any_of(cards.begin(), cards.end(), [this](int card) { return !isCardCommitted(card); });
}

// Takes the card out of the unplaced list but not out of another row, so a card that changes rows
// has to go through unplaceCard first. A full or invalid row returns false before anything is
// changed, which autoPlaceCard uses to try the next row.
bool CTableGraphicsData::placeCard(int card, int row)
{
    if (row < 0 || row > 2)
        return false;
    std::vector<int>& target = m_chineseRows[static_cast<size_t>(row)];
    if (target.size() >= rowCapacity(row))
        return false;
    removeFrom(m_unplacedCards, card);
    target.push_back(card);
    sortFalling(target);
    clearSelectedCards();
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    // Without an own seat clientSeat() would throw, so the count falls back to 0.
    const uint64_t ungrouped =
        state.m_clientIdx < state.m_seats.size() ? clientSeat().m_cards.cardsOutsideHands().size() : 0;
    // Counts the cards outside the set's hands, which local placing doesn't alter. With a hand of
    // 13, 13 ungrouped cards keep the dealt-order display, while 3 cards of a later deal switch it
    // off.
    m_fullHandDealt = ungrouped >= m_dataHelper.gameParams().m_handCards;
    return true;
}

// Meant for a card that lies in a row: it is appended without a check, so one that is already
// unplaced would be listed twice. A card missing from the dealt order is added there, and the
// display falls back to the unplaced list.
void CTableGraphicsData::unplaceCard(int card)
{
    if (!contains(m_dealtCardsOrder, card))
    {
        m_dealtCardsOrder.push_back(card);
        m_fullHandDealt = false;
    }
    for (std::vector<int>& row : m_chineseRows)
        if (removeFrom(row, card))
            break;
    m_unplacedCards.push_back(card);
    clearSelectedCards();
    // Sorting comes last so that the returned card moves from the end of the list to its place in
    // the chosen order.
    sortCards();
}

// Fills from the bottom row upwards and stops at the first row with room. If all three are full,
// the card stays unplaced.
void CTableGraphicsData::autoPlaceCard(int card)
{
    for (int row = 2; row >= 0; --row)
        if (placeCard(card, row))
            return;
}

void CTableGraphicsData::clearRow(int row)
{
    if (row < 0 || row > 2)
        return;
    // A copy, because unplaceCard erases from the row itself and would invalidate the loop's
    // iterators.
    const std::vector<int> cards = m_chineseRows[static_cast<size_t>(row)];
    for (const int card : cards)
        if (!isCardCommitted(card))
            unplaceCard(card);
}

// Gives the corner from which both row hit tests measure. The grid is as wide as the bottom row,
// and narrower rows are centred within it. Without an own seat it returns false and leaves origin
// untouched.
bool CTableGraphicsData::ownRowsOrigin(scl::CPoint& origin) const
{
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    if (state.m_clientIdx == kNoSeat || state.m_clientIdx >= state.m_seats.size())
        return false;
    scl::CPosition grid = seatAt(state.m_clientIdx).m_ownLook.m_shownCardsPos;
    grid.width = m_ownSecondSetImage.cellWidth() * static_cast<int>(rowCapacity(2));
    grid.height = m_ownSecondSetImage.cellHeight() * static_cast<int>(rowCapacity(0));
    origin = grid.topLeft();
    return true;
}

int CTableGraphicsData::rowAtPoint(const scl::CPoint& point) const
{
    scl::CPoint origin;
    if (!ownRowsOrigin(origin))
        return -1;
    const int cellW = m_ownSecondSetImage.cellWidth(), cellH = m_ownSecondSetImage.cellHeight();
    const int back = static_cast<int>(rowCapacity(2));
    for (int row = 2; row >= 0; --row)
    {
        const int capacity = static_cast<int>(rowCapacity(row));
        // The shift is in whole cells: capacities 5 and 3 move the row by (5 - 3) / 2 = 1 cell,
        // while an odd difference is rounded down. The whole capacity counts as a hit, so an empty
        // row can take a drop.
        const scl::CPosition rect(origin.x + (back - capacity) / 2 * cellW, origin.y + row * cellH,
                                  cellW * capacity, cellH);
        if (rect.contains(point))
            return row;
    }
    return -1;
}

int CTableGraphicsData::placedCardAtPoint(const scl::CPoint& point, scl::CPosition& rect) const
{
    scl::CPoint origin;
    if (!ownRowsOrigin(origin))
        return -1;
    const int cellW = m_ownSecondSetImage.cellWidth(), cellH = m_ownSecondSetImage.cellHeight();
    const int back = static_cast<int>(rowCapacity(2));
    for (int row = 0; row < 3; ++row)
    {
        const std::vector<int>& cards = m_chineseRows[static_cast<size_t>(row)];
        // Has to match the shift in rowAtPoint, or a card would be hit outside its own row.
        const int shift = (back - static_cast<int>(rowCapacity(row))) / 2 * cellW;
        for (size_t j = 0; j < cards.size(); ++j)
        {
            const scl::CPosition r(origin.x + shift + static_cast<int>(j) * cellW, origin.y + row * cellH,
                                   cellW, cellH);
            if (r.contains(point))
            {
                rect = r;
                return cards[j];
            }
        }
    }
    return -1;
}

int CTableGraphicsData::placedCardAtPoint(const scl::CPoint& point) const
{
    scl::CPosition rect;
    return placedCardAtPoint(point, rect);
}

// Places n cards side by side and overlaps them when they exceed the maximum width. For 13 cards
// of width 40 and a maximum of 280, 520 is too wide, so the step becomes (280 - 40) / 12 = 20 and
// the last card ends at 280. The test n >= 2 also prevents a division by zero.
CTableGraphicsData::CExpandLayout CTableGraphicsData::expandLayout(size_t n) const
{
    const int cellW = m_ownSecondSetImage.cellWidth();
    CExpandLayout layout{m_cardsExpandChinesePos, cellW};
    scl::CPosition& area = layout.area;
    if (!area.fixedWidth)
    {
        area.width = cellW * static_cast<int>(n);
        if (n >= 2 && m_cardsExpandChineseMaxWidth > 0 && area.width > m_cardsExpandChineseMaxWidth)
        {
            area.width = m_cardsExpandChineseMaxWidth;
            // A maximum below one card would step backwards: the cards then lie one pixel apart.
            layout.step = std::max(1, (m_cardsExpandChineseMaxWidth - cellW) / static_cast<int>(n - 1));
        }
    }
    if (!area.fixedHeight)
        area.height = m_ownSecondSetImage.cellHeight();
    // expandSlot divides by the step, so it may not be 0 even when the cell width is.
    layout.step = std::max(layout.step, 1);
    return layout;
}

scl::CPoint CTableGraphicsData::expandSlot(const CExpandLayout& layout, size_t k) const
{
    const scl::CPosition& area = layout.area;
    const scl::CPoint origin = area.topLeft();
    const int index = static_cast<int>(k);
    scl::CPoint at(origin.x + index * layout.step, origin.y);
    if (!area.fixedWidth)
        return at;
    const int cellH = m_ownSecondSetImage.cellHeight();
    const int perLine = std::max(1, area.width / layout.step);
    const int line = index / perLine;
    if (at.x + layout.step > origin.x + area.width)
        at.x = origin.x + (index - line * perLine) * layout.step;
    if (area.fixedHeight && area.vAlign == 2)
        at.y = origin.y + area.height - (line + 1) * cellH;
    else
        at.y = origin.y + line * cellH;
    return at;
}

int CTableGraphicsData::unplacedCardAtPoint(const scl::CPoint& point, scl::CPosition& rect) const
{
    const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
    if (state.m_clientIdx == kNoSeat || state.m_clientIdx >= state.m_seats.size())
        return -1;
    const std::vector<int>& list = m_fullHandDealt ? m_dealtCardsOrder : m_unplacedCards;
    const CExpandLayout layout = expandLayout(list.size());
    const int cellW = m_ownSecondSetImage.cellWidth();
    const int cellH = m_ownSecondSetImage.cellHeight();
    for (size_t k = 0; k < list.size(); ++k)
    {
        const int card = list[k];
        const bool unplaced = contains(m_unplacedCards, card);
        scl::CPoint at = expandSlot(layout, k);
        // The hit area rises together with a selected card.
        if (unplaced && isCardSelected(card))
            at.y -= m_cardsParams.selectedCardsLedge;
        // Overlapped cards can be hit just on the strip their right neighbour leaves free; the
        // last one counts in full width. At step 20 and cell width 40 the strips are 20 wide and
        // the last is 40.
        const scl::CPosition r(at.x, at.y, k + 1 == list.size() ? cellW : layout.step, cellH);
        if (!r.contains(point))
            continue;
        rect = r;
        // In the dealt-order display the slot of a placed card yields -1, although rect has been
        // set.
        return unplaced ? card : -1;
    }
    return -1;
}

int CTableGraphicsData::unplacedCardAtPoint(const scl::CPoint& point) const
{
    scl::CPosition rect;
    return unplacedCardAtPoint(point, rect);
}

bool CTableGraphicsData::clickClientCard(const scl::CPoint& point, uint64_t maxSelected)
{
    const CClientSeat& seat = clientSeat();
    if ((seat.m_stateFlags & kSeatDealt) == 0 || (seat.m_stateFlags & kSeatFolded) != 0 ||
        seat.m_cards.empty())
        return false;
    const CGameParameters& params = m_dataHelper.gameParams();
    if (!params.isChineseFamilyGame())
        return CTableGraphicsDataBase::clickClientCard(point, maxSelected);
    const int card = unplacedCardAtPoint(point);
    if (card == -1)
        return false;
    if (isCardSelected(card))
        return unselectCard(card);
    if (maxSelected == 1)
        clearSelectedCards();
    // Cards already grouped, or a level bit in the seat flags, mark a deal after the first one.
    const bool laterDeal = seat.m_cards.cardsOutsideHands().size() < seat.m_cards.cardsCount() ||
                           (seat.m_stateFlags & kSeatLevelBits) != 0;
    if (laterDeal)
    {
        // Leaves the discards unselected: with 8 cards, 5 placed and 1 discard, a second card can
        // still be selected (5 + 1 + 1 < 8), a third cannot (5 + 2 + 1 = 8).
        if (placedCount() + selectedCardsCount() + params.m_discardCards >= seat.m_cards.cardsCount())
            return false;
    }
    else if (selectedCardsCount() >= params.m_handCards)
        return false;
    selectCard(card);
    return true;
}

void CTableGraphicsData::dropDraggedCard(const scl::CPoint& point)
{
    const int card = m_draggedCard;
    if (card == -1)
        return;
    const int row = rowAtPoint(point);
    const int current = rowOf(card);
    if (row == -1)
    {
        if (current != -1)
            unplaceCard(card);
    }
    else if (m_chineseRows[static_cast<size_t>(row)].size() < rowCapacity(row) && current != row)
    {
        // Needed before placeCard, which would otherwise leave the card in its former row as well.
        if (current != -1)
            unplaceCard(card);
        placeCard(card, row);
    }
    endCardDrag();
}

// Orders the unplaced list and the dealt order by the same rule, so switching between them keeps
// the sequence. With no unplaced cards both lists stay as they are.
void CTableGraphicsData::sortCards()
{
    if (m_unplacedCards.empty())
        return;
    switch (m_pocketCardsSortOrder)
    {
    case 2:
        sortFalling(m_unplacedCards);
        sortFalling(m_dealtCardsOrder);
        return;
    case 1:
    {
        // The low two bits are the suit and the rest is the rank; suits rise and ranks fall. Codes
        // 50, 5 and 9 become 9, 5, 50: suit 1 with ranks 2 and 1, then suit 2.
        auto bySuit = [](int a, int b)
        {
            if ((a & 3) != (b & 3))
                return (a & 3) < (b & 3);
            return (a >> 2) > (b >> 2);
        };
        std::sort(m_unplacedCards.begin(), m_unplacedCards.end(), bySuit);
        std::sort(m_dealtCardsOrder.begin(), m_dealtCardsOrder.end(), bySuit);
        return;
    }
    default:
    {
        const CClientGameStateBase& state = m_dataHelper.drawingStateBase();
        if (state.m_clientIdx >= state.m_seats.size())
            return;
        const std::vector<int> dealt = clientSeat().m_cards.cardsOutsideHands();
        auto asDealt = [&dealt](const std::vector<int>& list)
        {
            std::vector<int> ordered;
            for (const int card : dealt)
                if (contains(list, card))
                    ordered.push_back(card);
            // Cards the set doesn't list outside its hands, such as committed ones, follow in
            // their former order, so none is lost.
            for (const int card : list)
                if (!contains(ordered, card))
                    ordered.push_back(card);
            return ordered;
        };
        m_unplacedCards = asDealt(m_unplacedCards);
        m_dealtCardsOrder = asDealt(m_dealtCardsOrder);
        return;
    }
    }
}

} // namespace Poker::gui

/*
 * Keeps the rummy hand as one list in display order, where each card carries its group number and
 * m_groupSizes holds the matching counts. The two have to change together, and the cards of a
 * group have to stay adjacent, because the layout and the reported order depend on it. A card set
 * from the game state is rebuilt or merged into the list, after which sorting, grouping and
 * dragging rearrange it. layoutClientCards then writes the rectangles that the card hit test
 * reads, so it has to run after a change before points are tested. The arrangement is read back as
 * indexes into the card set.
 */
#include "table/ctablegraphicsdatarummy.h"

#include "table/cgamedatahelperbase.h"

#include "logic/cardsset.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Poker::gui
{

using scl::CPoint;
using scl::CPosition;

namespace
{

// Codes 52 to 55 have the remainders 0 to 3 by 4, so sortCards has to test this range first or the
// jokers would scatter over the suits.
constexpr int kRummyFirstJoker = 52;
constexpr int kRummyLastJoker = 55;

bool rummyPictureContains(const scl::CImageWithPoint& picture, const CPoint& point)
{
    return CPosition(picture.x, picture.y, picture.width(), picture.height()).contains(point);
}

} // namespace

CTableGraphicsDataRummy::CTableGraphicsDataRummy(CGameDataHelperBase& dataHelper, bool isReplay)
    : CTableGraphicsDataBase(dataHelper, isReplay)
{
}

CTableGraphicsDataRummy::~CTableGraphicsDataRummy() = default;

void CTableGraphicsDataRummy::copyStateFrom(const CTableGraphicsDataBase* previous)
{
    CTableGraphicsDataBase::copyStateFrom(previous);
    // The cast yields null for a null pointer and for drawing data of another game, and then just
    // the base state is taken over. Selection flags and rectangles travel with the copied cards.
    const auto* rummy = dynamic_cast<const CTableGraphicsDataRummy*>(previous);
    if (rummy == nullptr || rummy == this)
        return;
    m_clientCards = rummy->m_clientCards;
    m_groupSizes = rummy->m_groupSizes;
}

bool CTableGraphicsDataRummy::hasSelectedCards() const
{
    return std::any_of(m_clientCards.begin(), m_clientCards.end(),
                       [](const CRummyClientCard& c) { return c.selected; });
}

uint64_t CTableGraphicsDataRummy::selectedCardsCount() const
{
    return static_cast<uint64_t>(std::count_if(m_clientCards.begin(), m_clientCards.end(),
                                               [](const CRummyClientCard& c) { return c.selected; }));
}

// Selection is kept twice, in the base class and as a flag on each card here, so both are reset.
// The flags can tell apart two cards of equal code.
void CTableGraphicsDataRummy::clearSelectedCards()
{
    CTableGraphicsDataBase::clearSelectedCards();
    for (CRummyClientCard& card : m_clientCards)
        card.selected = false;
}

// The base holds the dragged card's code and this class its place in the hand; both have to end
// together.
void CTableGraphicsDataRummy::endCardDrag()
{
    CTableGraphicsDataBase::endCardDrag();
    m_draggedClientCard = -1;
}

// Closes gaps in the group numbers: sizes 3, 0, 2 become 3, 2, and the cards of group 2 move to
// group 1. Going from the back, an erase doesn't shift the groups still to be visited.
void CTableGraphicsDataRummy::removeEmptyGroups()
{
    for (size_t g = m_groupSizes.size(); g-- > 0;)
    {
        if (m_groupSizes[g] != 0)
            continue;
        m_groupSizes.erase(m_groupSizes.begin() + static_cast<std::ptrdiff_t>(g));
        for (CRummyClientCard& card : m_clientCards)
        {
            if (card.group > g)
                --card.group;
        }
    }
}

// With a grouping in the set, the hand is built anew and the selection is lost. Otherwise the
// cards still present keep their place, group and selection, vanished ones are dropped and new
// ones are appended.
void CTableGraphicsDataRummy::updateClientCards(const CCardsSet& cards)
{
    const std::vector<int>& codes = cards.cards();
    if (!cards.groups().empty())
    {
        m_clientCards.clear();
        m_groupSizes.clear();
        const std::vector<uint64_t>& sizes = cards.groups();
        size_t group = 0;
        uint64_t inGroup = 0;
        for (size_t i = 0; i < codes.size(); ++i)
        {
            // A loop rather than a single test, so that groups of size 0 are skipped. With sizes
            // 3, 0, 2 and six cards, the fourth card goes straight to group 2, which as the last
            // group also takes the surplus sixth card.
            while (group + 1 < sizes.size() && inGroup >= sizes[group])
            {
                ++group;
                inGroup = 0;
            }
            CRummyClientCard card;
            card.index = i;
            card.card = codes[i];
            card.group = group;
            m_clientCards.push_back(card);
            ++inGroup;
        }
        // The sizes as the cards were placed: a set whose sizes do not add up loses no card.
        m_groupSizes.assign(sizes.size(), 0);
        for (const CRummyClientCard& card : m_clientCards)
            ++m_groupSizes[card.group];
        removeEmptyGroups();
        return;
    }

    // Marks codes already claimed, so that equal codes pair off one to one. If the set is 7, 20, 7
    // and the hand 7, 7, 31, the sevens get the indexes 0 and 2, 31 is dropped and 20 counts as
    // new.
    std::vector<bool> matched(codes.size(), false);
    for (size_t i = 0; i < m_clientCards.size();)
    {
        CRummyClientCard& card = m_clientCards[i];
        size_t hit = codes.size();
        for (size_t j = 0; j < codes.size(); ++j)
        {
            if (!matched[j] && codes[j] == card.card)
            {
                hit = j;
                break;
            }
        }
        if (hit < codes.size())
        {
            matched[hit] = true;
            // The card may have moved within the set, so its index is renewed even though its
            // place on screen stays.
            card.index = hit;
            ++i;
        }
        else
        {
            // Has to precede the erase, after which the reference no longer denotes this card.
            if (card.group < m_groupSizes.size() && m_groupSizes[card.group] > 0)
                --m_groupSizes[card.group];
            m_clientCards.erase(m_clientCards.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Done before new cards are added, as the number of their group follows from the count of
    // groups left.
    removeEmptyGroups();

    std::vector<CRummyClientCard> fresh;
    for (size_t j = 0; j < codes.size(); ++j)
    {
        if (matched[j])
            continue;
        CRummyClientCard card;
        card.index = j;
        card.card = codes[j];
        fresh.push_back(card);
    }
    if (fresh.empty())
        return;
    const uint64_t dealt = m_dataHelper.gameParams().m_initialCards;
    uint64_t group = 0;
    // More cards than the initial deal means a card was drawn: with 13 dealt and 14 in the set,
    // the new one gets a group of its own while fewer than kMaxGroups exist.
    if (codes.size() > dealt && m_groupSizes.size() < kMaxGroups)
    {
        group = m_groupSizes.size();
        m_groupSizes.push_back(0);
    }
    else if (m_groupSizes.empty())
    {
        m_groupSizes.push_back(0);
    }
    else
    {
        // New cards join the last group (the group they are counted in).
        group = m_groupSizes.size() - 1;
    }
    for (CRummyClientCard& card : fresh)
    {
        card.group = group;
        m_clientCards.push_back(card);
    }
    m_groupSizes[group] += fresh.size();
}

void CTableGraphicsDataRummy::clearClientCards()
{
    m_clientCards.clear();
    m_groupSizes.clear();
}

// Deals the cards into five lists and numbers the non-empty ones in sequence. Selection and index
// are kept, but the rectangles remain the old ones until the next layout.
void CTableGraphicsDataRummy::sortCards()
{
    std::array<std::vector<CRummyClientCard>, 5> lists;
    for (const CRummyClientCard& card : m_clientCards)
    {
        const bool joker = card.card >= kRummyFirstJoker && card.card <= kRummyLastJoker;
        // The double remainder keeps a negative code within 0 to 3: -1 % 4 is -1 in C++, and (-1 +
        // 4) % 4 is 3.
        lists[joker ? 4 : static_cast<size_t>(((card.card % 4) + 4) % 4)].push_back(card);
    }
    m_clientCards.clear();
    m_groupSizes.clear();
    for (auto& list : lists)
    {
        if (list.empty())
            continue;
        std::stable_sort(list.begin(), list.end(),
                         [](const CRummyClientCard& a, const CRummyClientCard& b)
                         { return a.card < b.card; });
        for (CRummyClientCard& card : list)
        {
            card.group = m_groupSizes.size();
            m_clientCards.push_back(card);
        }
        m_groupSizes.push_back(list.size());
    }
}

// Removes the selected cards and returns them in display order. The copies still carry their
// selected flag and their former group number, which may no longer be valid once empty groups are
// gone.
std::vector<CRummyClientCard> CTableGraphicsDataRummy::takeSelectedCards()
{
    std::vector<CRummyClientCard> taken;
    for (size_t i = 0; i < m_clientCards.size();)
    {
        if (!m_clientCards[i].selected)
        {
            ++i;
            continue;
        }
        taken.push_back(m_clientCards[i]);
        const uint64_t group = m_clientCards[i].group;
        if (group < m_groupSizes.size() && m_groupSizes[group] > 0)
            --m_groupSizes[group];
        // The next card slides into place i, so i isn't advanced.
        m_clientCards.erase(m_clientCards.begin() + static_cast<std::ptrdiff_t>(i));
    }
    removeEmptyGroups();
    return taken;
}

// Changes the local hand alone: a card that is still in the set comes back as a new one at the
// next updateClientCards.
void CTableGraphicsDataRummy::removeSelectedCards()
{
    takeSelectedCards();
}

void CTableGraphicsDataRummy::groupSelectedCards()
{
    std::vector<CRummyClientCard> taken = takeSelectedCards();
    if (taken.empty())
        return;
    std::stable_sort(taken.begin(), taken.end(),
                     [](const CRummyClientCard& a, const CRummyClientCard& b) { return a.card < b.card; });
    // Read after takeSelectedCards, which may have removed emptied groups. Selecting both cards of
    // the first group in sizes 2, 3 leaves 3, so the new group is number 1 and the sizes become 3,
    // 2.
    const uint64_t group = m_groupSizes.size();
    for (CRummyClientCard& card : taken)
    {
        card.group = group;
        card.selected = false;
        m_clientCards.push_back(card);
    }
    m_groupSizes.push_back(taken.size());
}

bool CTableGraphicsDataRummy::isClientCardSelected(size_t i) const
{
    return i < m_clientCards.size() && m_clientCards[i].selected;
}

void CTableGraphicsDataRummy::selectClientCard(size_t i)
{
    if (i < m_clientCards.size())
        m_clientCards[i].selected = true;
}

bool CTableGraphicsDataRummy::unselectClientCard(size_t i)
{
    if (i >= m_clientCards.size())
        return false;
    const bool was = m_clientCards[i].selected;
    m_clientCards[i].selected = false;
    return was;
}

// During a drag the answer is the dragged card alone, whatever is selected. The values are indexes
// into the card set and not places in the hand.
std::set<uint64_t> CTableGraphicsDataRummy::selectedCardIndexes() const
{
    std::set<uint64_t> out;
    if (m_draggedCard == -1)
    {
        for (const CRummyClientCard& card : m_clientCards)
        {
            if (card.selected)
                out.insert(card.index);
        }
    }
    else if (m_draggedClientCard >= 0 && static_cast<size_t>(m_draggedClientCard) < m_clientCards.size())
    {
        out.insert(m_clientCards[static_cast<size_t>(m_draggedClientCard)].index);
    }
    return out;
}

// Compares neighbours, so it depends on groups being adjacent. Indexes 4, 1 in group 0 and 3 in
// group 1 give 4, 1, kGroupBreak, 3.
std::vector<uint64_t> CTableGraphicsDataRummy::clientCardsOrder() const
{
    std::vector<uint64_t> order;
    for (size_t i = 0; i < m_clientCards.size(); ++i)
    {
        if (i > 0 && m_clientCards[i].group != m_clientCards[i - 1].group)
            order.push_back(kGroupBreak);
        order.push_back(m_clientCards[i].index);
    }
    return order;
}

void CTableGraphicsDataRummy::startClientCardDrag(size_t i, const CPoint& point)
{
    if (i >= m_clientCards.size())
        return;
    startCardDrag(m_clientCards[i].card, point);
    m_draggedClientCard = static_cast<int64_t>(i);
}

// A card under the point takes precedence over the new-group slot. Dropped anywhere else, or with
// the group limit reached, the card keeps its place and the drag just ends.
void CTableGraphicsDataRummy::dropDraggedCard(const CPoint& point)
{
    if (m_draggedClientCard < 0)
        return;
    size_t hit = 0;
    if (clientCardAt(point, hit))
        moveDraggedCardTo(hit);
    else if (canAddGroup() && isInNewGroupSlot(point))
        moveDraggedCardToNewGroup();
    endCardDrag();
}

// Puts the dragged card in front of card k and into its group, which keeps that group adjacent.
void CTableGraphicsDataRummy::moveDraggedCardTo(size_t k)
{
    if (m_draggedClientCard < 0 || static_cast<size_t>(m_draggedClientCard) >= m_clientCards.size() ||
        k >= m_clientCards.size())
        return;
    const size_t d = static_cast<size_t>(m_draggedClientCard);
    if (k == d)
        return;
    // A copy, since the insert below shifts or reallocates the elements.
    CRummyClientCard card = m_clientCards[d];
    --m_groupSizes[card.group];
    card.group = m_clientCards[k].group;
    ++m_groupSizes[card.group];
    m_clientCards.insert(m_clientCards.begin() + static_cast<std::ptrdiff_t>(k), card);
    // An insert in front of the old place moves it up by one. Dragging place 0 of A B C D to 2
    // gives A B A C D, and erasing 0 leaves B A C D with the card at k - 1 = 1. Dragging 3 to 1
    // erases place 4 and leaves the card at 1.
    const size_t old = d < k ? d : d + 1;
    m_clientCards.erase(m_clientCards.begin() + static_cast<std::ptrdiff_t>(old));
    m_draggedClientCard = static_cast<int64_t>(d < k ? k - 1 : k);
    removeEmptyGroups();
}

// Appends the card as a last group. Taking the single card of group 1 from sizes 4, 1, 3 gives 4,
// 0, 3, 1, and after the cleanup 4, 3, 1. The group limit is tested by dropDraggedCard, not here.
void CTableGraphicsDataRummy::moveDraggedCardToNewGroup()
{
    if (m_draggedClientCard < 0 || static_cast<size_t>(m_draggedClientCard) >= m_clientCards.size())
        return;
    const size_t d = static_cast<size_t>(m_draggedClientCard);
    CRummyClientCard card = m_clientCards[d];
    --m_groupSizes[card.group];
    m_clientCards.erase(m_clientCards.begin() + static_cast<std::ptrdiff_t>(d));
    card.group = m_groupSizes.size();
    m_groupSizes.push_back(1);
    m_clientCards.push_back(card);
    m_draggedClientCard = static_cast<int64_t>(m_clientCards.size() - 1);
    removeEmptyGroups();
}

// Neighbouring cards overlap, so the search runs from the back and the later card wins. The index
// and the position are written just on a hit.
bool CTableGraphicsDataRummy::clientCardAt(const CPoint& point, size_t& index, CPosition* position) const
{
    for (size_t i = m_clientCards.size(); i-- > 0;)
    {
        if (m_clientCards[i].position.contains(point))
        {
            index = i;
            if (position != nullptr)
                *position = m_clientCards[i].position;
            return true;
        }
    }
    return false;
}

bool CTableGraphicsDataRummy::isInOpenedDeck(const CPoint& point) const
{
    return rummyPictureContains(m_openedDeckImage, point);
}

bool CTableGraphicsDataRummy::isInFinishSlot(const CPoint& point) const
{
    return rummyPictureContains(m_finishSlotImage, point);
}

int CTableGraphicsDataRummy::layoutClientCards()
{
    const int w = m_ownSecondSetImage.cellWidth();
    const int h = m_ownSecondSetImage.cellHeight();
    const int half = w / 2;
    const int quarter = w / 4;
    // Added to the half-width step between neighbours, it opens a gap of a quarter card between
    // groups: at width 80 cards follow at 40, and a new group starts 40 + 60 = 100 after the last
    // card.
    const int groupStep = w + quarter - half;
    CPosition area = m_cardsExpandPos;
    if (!area.fixedWidth)
        area.width =
            groupStep * static_cast<int>(m_groupSizes.size()) + half * static_cast<int>(m_clientCards.size());
    if (!area.fixedHeight)
        area.height = h;
    // A hand wider than a fixed area (14 cards in several groups) closes up to fit it.
    double squeeze = 1.0;
    if (area.fixedWidth && !m_clientCards.empty())
    {
        const int spread = groupStep * static_cast<int>(m_clientCards.back().group) +
                           half * static_cast<int>(m_clientCards.size() - 1);
        // Scales the offsets so that the last card ends at the right edge. 14 cards of width 80 in
        // 4 groups spread over 60 * 3 + 40 * 13 = 700; in an area of 600 the factor is 520 / 700.
        // If the area is narrower than one card, the factor is 0 and all cards share the left
        // edge.
        if (spread > 0 && spread + w > area.width)
            squeeze = std::max(0.0, static_cast<double>(area.width - w) / spread);
    }
    for (size_t i = 0; i < m_clientCards.size(); ++i)
    {
        CRummyClientCard& card = m_clientCards[i];
        // The raised position is also the one clientCardAt tests, so a selected card is hit where
        // it is placed.
        const int y = area.top() - (card.selected ? m_cardsParams.selectedCardsLedge : 0);
        const int offset = groupStep * static_cast<int>(card.group) + half * static_cast<int>(i);
        card.position = CPosition(area.left() + static_cast<int>(std::floor(offset * squeeze)), y, w, h);
    }
    // Lies a quarter card beyond the area's right edge and depends on the area alone, so squeezing
    // the cards doesn't move it.
    m_newGroupSlotPos = CPosition(area.right() + quarter, area.top(), w, h);
    return h;
}

} // namespace Poker::gui

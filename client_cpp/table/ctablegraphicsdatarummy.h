#pragma once

#include "table/ctablegraphicsdatabase.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker::gui
{

// One card of the client's rummy hand.
struct CRummyClientCard
{
    // Position in the game state's card set.
    uint64_t index = 0;
    int32_t card = 0;
    uint64_t group = 0;
    bool selected = false;
    scl::CPosition position;
};

// The drawing data of rummy tables: the client's hand as the player arranges it, in display
// order and split into groups (at most 6 made here), selectable and draggable, and the table's
// places (decks, finish slot, new-group slot).
class CTableGraphicsDataRummy : public CTableGraphicsDataBase
{
public:
    static constexpr size_t kMaxGroups = 6;
    static constexpr uint64_t kGroupBreak = ~uint64_t(0);

    CTableGraphicsDataRummy(CGameDataHelperBase& dataHelper, bool isReplay);
    ~CTableGraphicsDataRummy() override;

    void copyStateFrom(const CTableGraphicsDataBase* previous) override;
    bool hasSelectedCards() const override;
    uint64_t selectedCardsCount() const override;
    void clearSelectedCards() override;
    void endCardDrag() override;
    void dropDraggedCard(const scl::CPoint& point) override;
    // By suit (clubs, diamonds, hearts, spades, then jokers), one group per suit present.
    void sortCards() override;

    // A set with a grouping rebuilds the hand; without one it is merged into the arrangement.
    void updateClientCards(const CCardsSet& cards);
    void clearClientCards();
    // The selected cards become a new last group, sorted by code.
    void groupSelectedCards();
    void removeSelectedCards();
    std::vector<CRummyClientCard> takeSelectedCards();
    bool isClientCardSelected(size_t i) const;
    void selectClientCard(size_t i);
    bool unselectClientCard(size_t i);
    std::set<uint64_t> selectedCardIndexes() const;
    // Card-set indexes in display order, kGroupBreak where the group changes.
    std::vector<uint64_t> clientCardsOrder() const;
    void startClientCardDrag(size_t i, const scl::CPoint& point);
    void moveDraggedCardTo(size_t k);
    void moveDraggedCardToNewGroup();
    bool clientCardAt(const scl::CPoint& point, size_t& index, scl::CPosition* position = nullptr) const;
    bool isInClosedDeck(const scl::CPoint& point) const { return m_closedDeckPos.contains(point); }
    bool isInOpenedDeck(const scl::CPoint& point) const;
    bool isInFinishSlot(const scl::CPoint& point) const;
    bool isInNewGroupSlot(const scl::CPoint& point) const { return m_newGroupSlotPos.contains(point); }
    bool hasSeveralGroups() const { return m_groupSizes.size() >= 2; }
    bool canAddGroup() const { return m_groupSizes.size() < kMaxGroups; }
    // Places the cards in the expand area; returns the card height.
    int layoutClientCards();

    scl::CPosition m_wildJokerPos, m_closedDeckPos, m_cardsExpandPos;
    scl::CImageWithPoint m_finishSlotImage, m_openedDeckImage;
    scl::CImage m_newGroupSlotImage, m_jokerCardImage, m_jokerMaskImage;
    scl::CGraphicsText m_finishSlotLabel, m_newGroupSlotLabel;
    std::vector<CRummyClientCard> m_clientCards;
    std::vector<uint64_t> m_groupSizes;
    int64_t m_draggedClientCard = -1;
    scl::CPosition m_newGroupSlotPos;

private:
    void removeEmptyGroups();
};

} // namespace Poker::gui

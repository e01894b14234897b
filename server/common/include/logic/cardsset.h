#pragma once

#include "lum/base/cstringutf8.h"
#include "serializer/iserializable.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// A list of card codes with an optional partition into consecutive groups: the three rows
// (front, middle, back) of a Chinese-poker hand, or general groups built from an index list.
// Invariant: the group sizes together never exceed the number of cards.
//
// Wire form: uint8 card count, int8 per card, uint8 group count, uint8 per group size.
// The grouping kind does not travel.
class CCardsSet : public ISerializable
{
public:
    enum EGroupsKind
    {
        GroupsNone = 0,
        GroupsChineseHands = 1,
        GroupsGeneral = 2
    };

    CCardsSet() = default;
    CCardsSet(const std::vector<int>& cards);

    // ISerializable. write refuses (lum::base::ELogicError) what the wire cannot carry:
    // more than 255 cards or groups, a group above 255 cards, a code outside -128..127.
    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    const std::vector<int>& cards() const { return m_cards; }
    const std::vector<uint64_t>& groups() const { return m_groups; }
    int groupsKind() const { return m_groupsKind; }
    size_t cardsCount() const { return m_cards.size(); }
    bool empty() const { return m_cards.empty(); }
    int operator[](size_t position) const { return m_cards[position]; }

    // --- cards ---
    void setCards(const std::vector<int>& cards);
    void clear();
    bool operator==(const CCardsSet& other) const;
    bool operator!=(const CCardsSet& other) const { return !(*this == other); }
    void resize(size_t count, int code = -1);
    void popBack();
    void appendCards(const std::vector<int>& cards);
    void insertCards(size_t position, size_t count, int code);
    std::vector<int> knownCards() const;
    std::vector<int> unknownCards() const;
    bool contains(int code) const;
    size_t indexOf(int code) const;
    std::vector<int> cardsIn(const std::vector<int>& list) const;

    // --- groups ---
    size_t groupsCount() const { return m_groups.size(); }
    // Throws std::out_of_range for a group at or beyond groupsCount().
    uint64_t groupSize(size_t group) const;
    uint64_t cardsInGroupsTotalCount() const;
    std::vector<int> groupCards(size_t group) const;
    void setGroups(const std::vector<uint64_t>& sizes);
    void setGroupSize(size_t group, uint64_t size);
    void addGroup(uint64_t size);
    void setGroupsKind(int kind);
    // Rebuilds cards and groups from card positions; a negative entry starts a new group.
    void regroupByIndexes(const std::vector<int>& indexes);

    // --- Chinese hands (0 front, 1 middle, 2 back) ---
    bool hasChineseHands() const;
    uint64_t chineseHandCardsTotalCnt() const;
    uint64_t chineseHandSize(int hand) const;
    std::vector<int> chineseHandCards(int hand) const;
    std::vector<int> cardsOutsideHands() const;
    void setChineseHandSize(int hand, uint64_t size);
    void moveCardToChineseHand(size_t position, int hand);
    void moveCardOutOfHands(size_t position);
    void moveHandCardOutOfHands(size_t position, int hand);
    // Places the cards at the given positions into the three hands, each hand sorted by
    // descending code. Throws lum::base::ELogicError and leaves the set unchanged when the
    // positions do not make a partition of the cards.
    void splitCardsToChineseHands(const std::vector<size_t>& front, const std::vector<size_t>& middle,
                                  const std::vector<size_t>& back);

private:
    void makeChineseHands();
    // Shrinks the first group whose running total of sizes exceeds position.
    void shrinkGroupAt(size_t position);

    std::vector<int> m_cards;
    int m_groupsKind = GroupsNone;
    std::vector<uint64_t> m_groups;
};

} // namespace Poker

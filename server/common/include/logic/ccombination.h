#pragma once

#include "logic/handcore.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Poker
{

class CCardsSet;
class CGameParameters;

// An evaluated poker hand of one game type: up to five cards, their kind and the rules they
// were evaluated under. Kinds: 9 royal flush .. 1 one pair, 0 nothing (or no qualifying low),
// -1..-4 lows of the high-low games, -79 the Razz wheel, -89..-86 badugis, -111..-93 named
// 2-7 hands. Cards stand in descending code order (Badugi: in group order); -1 fills the rest.
//
// The combination keeps the game type rather than a whole CGameParameters: the evaluation
// needs only the type's predicates, and a combination is copied often.
class CCombination
{
public:
    static constexpr int kSize = 5;
    using Cards = std::array<int, kSize>;

    explicit CCombination(int gameType = 'H');
    CCombination(int gameType, int lowerCard);
    // Evaluates the cards (at most five, four for a Badugi half) for the given half; throws
    // lum::base::ELogicError "Combination size must be not more than ..." for a longer list.
    CCombination(int gameType, int lowerCard, const std::vector<int>& cards, bool high);
    // An evaluated hand: its kind and five cards as they are (as assignEvaluated).
    CCombination(int gameType, int lowerCard, int kind, const Cards& cards, bool low)
        : m_gameType(gameType), m_kind(kind), m_cards(cards), m_lowPart(low),
          m_evaluateRules(handcore::evaluateRulesOf(gameType)),
          m_suitsBreakTies(handcore::suitsBreakTiesOf(gameType)),
          m_lowerCard(lowerCard == 0 ? handcore::defaultLowerCard(gameType) : lowerCard)
    {
        reportUnknownGameType(gameType);
    }
    // other's cards evaluated anew under the rules of gameType, same half and lower card.
    CCombination(const CCombination& other, int gameType);

    void applyGameTypeRules();
    void evaluateForHigh(int targetKind, bool allowShortCombinations);
    void evaluateForLow();

    // The cards as a list: five (four for a Badugi half), -1 included; empty for the low half
    // of a game type without one.
    std::vector<int> combinationCards() const;

    // --- queries on the cards ---
    bool hasStraightsAndFlushes() const;
    bool hasPairs() const;
    bool isStraight(bool allowShort) const;
    bool isFlush(bool allowShort) const;
    bool isStraightFlush(bool allowShort) const;
    bool isRoyalFlush(bool allowShort) const;
    bool isAceHighStraight(bool allowShort) const;
    bool isFourOfAKind() const;
    bool isFullHouse() const;
    bool isThreeOfAKind() const;
    bool isTwoPairs() const;
    bool isPair() const;
    int firstPairIndex() const;
    int secondPairIndex() const;
    int firstPairRank() const;
    int secondPairRank() const;
    int tripsRank() const;
    int kickerRank(int n) const;
    int countOfRank(int rank) const;
    Cards rankValues() const;
    bool containsCard(int code) const;
    int countCardsIn(const std::vector<int>& cards) const;
    bool isPairOfKingsOrBetter() const;

    // --- state ---
    int gameType() const { return m_gameType; }
    int kind() const { return m_kind; }
    const Cards& cards() const { return m_cards; }
    bool isLow() const { return m_lowPart; }
    bool isHigh() const { return !m_lowPart; }
    int evaluateRules() const { return m_evaluateRules; }
    bool suitsBreakTies() const { return m_suitsBreakTies; }
    int lowerCard() const { return m_lowerCard; }
    // Kind 0 and no first card.
    bool isEmpty() const { return m_kind == 0 && m_cards[0] == -1; }
    // The evaluation type of the combination's half.
    int evaluationType() const { return handcore::partGameType(m_gameType, m_lowPart ? 1 : 0); }
    handcore::SHalfRules rules() const;

    void setKind(int kind) { m_kind = kind; }
    void setLowPart(bool low) { m_lowPart = low; }
    // Stores up to five cards in descending order, -1 after them; same size check as the
    // evaluating constructor; the kind is not touched.
    void setSortedCards(const std::vector<int>& cards);
    // Stores five cards as they are (an evaluated hand).
    void assignEvaluated(int kind, const Cards& cards, bool low);

    // Sign: above 0 when a stands above b (better in the high half; in the low half smaller is
    // better), 0 when equal. Throws lum::base::ELogicError for different game types or rules.
    static int compare(const CCombination& a, const CCombination& b);
    // The Turkish suit tie-break of two combinations of one kind.
    static int compareSuits(const CCombination& a, const CCombination& b);
    // 1, -1 or 0 by the best suit weight (hearts, spades, diamonds, clubs) of each list;
    // an empty list has no suit and loses to any other.
    static int compareBestSuits(const std::vector<int>& cardsA, const std::vector<int>& cardsB);

    // An integer that orders as compare within one game type, half and lower card.
    int64_t orderKey() const;

    bool operator==(const CCombination& other) const;
    bool operator!=(const CCombination& other) const { return !(*this == other); }

private:
    friend class CHandEvaluator;
    struct SPlainType
    {
    };
    // As the evaluated hand's constructor, for a game type CGameParameters knows with the plain
    // rules: handcore's evaluateRulesOf 0, no suit tie-break, no default lower card.
    CCombination(SPlainType, int gameType, int lowerCard, int kind, const Cards& cards, bool low)
        : m_gameType(gameType), m_kind(kind), m_cards(cards), m_lowPart(low), m_lowerCard(lowerCard)
    {
    }
    // The same set in place, every field written.
    void assignPlain(int gameType, int lowerCard, int kind, const Cards& cards, bool low)
    {
        m_gameType = gameType;
        m_kind = kind;
        m_cards = cards;
        m_lowPart = low;
        m_evaluateRules = 0;
        m_suitsBreakTies = false;
        m_lowerCard = lowerCard;
    }

    // Logs a game type the game parameters do not know.
    static void reportUnknownGameType(int gameType);
    int maxCards(bool high) const;

    int m_gameType;
    int m_kind = 0;
    Cards m_cards{{-1, -1, -1, -1, -1}};
    bool m_lowPart = false;
    int m_evaluateRules = 0;
    bool m_suitsBreakTies = false;
    int m_lowerCard = 0;
};

// Whether the three rows of a Chinese-poker hand stand in the required order.
bool isChineseHandsOrderValid(const CGameParameters& gameParams, const std::vector<int>& boardCards,
                              const CCardsSet& cardsSet);

} // namespace Poker

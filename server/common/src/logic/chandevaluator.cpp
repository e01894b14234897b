#include "logic/chandevaluator.h"

#include "logic/cardutils.h"
#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker
{

CHandEvaluator::CHandEvaluator(int gameType, const std::vector<int>& pocketCards,
                               const std::vector<int>& boardCards, uint64_t maxPocketCardsUsed,
                               uint64_t maxBoardCardsUsed, int lowerCard)
    : m_gameType(gameType), m_maxPocketCardsUsed(maxPocketCardsUsed), m_maxBoardCardsUsed(maxBoardCardsUsed),
      m_lowerCard(lowerCard)
{
    if (pocketCards.size() + boardCards.size() > kMaxCards)
    {
        throw lum::base::EInvalidArgument("Invalid cards sets for evaluate.");
    }
    m_pocketCardsCount = pocketCards.size();
    m_boardCardsCount = boardCards.size();
    m_cardsCount = m_pocketCardsCount + m_boardCardsCount;
    size_t slot = 0;
    for (int card : pocketCards)
    {
        m_slots[slot++] = SSlot{card, 1};
    }
    for (int card : boardCards)
    {
        m_slots[slot++] = SSlot{card, 2};
    }
}

CCombination CHandEvaluator::bestHighCombination()
{
    walk(EWalk::High);
    CCombination result(m_gameType, m_lowerCard);
    if (!m_firstCombination)
    {
        result.assignEvaluated(m_bestKind, m_best, false);
    }
    return result;
}

CCombination CHandEvaluator::bestLowCombination()
{
    walk(EWalk::Low);
    CCombination result(m_gameType, m_lowerCard);
    if (!m_firstCombination)
    {
        result.assignEvaluated(m_bestKind, m_best, true);
    }
    return result;
}

std::vector<CCombination> CHandEvaluator::combinationsOfKind(int kind, bool allowShortCombinations)
{
    m_targetKind = kind;
    m_allowShortCombinations = allowShortCombinations;
    std::vector<CCombination> found;
    m_found = &found;
    walk(EWalk::Kind);
    m_found = nullptr;
    return found;
}

void CHandEvaluator::walk(EWalk mode)
{
    m_mode = mode;
    const CCombination working(m_gameType, m_lowerCard);
    const bool low = mode == EWalk::Low;
    m_rules = handcore::makeRules(m_gameType, working.lowerCard(), low);
    if (low)
    {
        m_size = handcore::hasLowHalf(m_gameType) ? 5 : 0;
    }
    else
    {
        m_size = m_rules.evalType == 'B' ? 4 : 5;
    }
    // Stable insertion sort, highest card first: no allocation for at most 18 slots.
    for (size_t i = 1; i < m_cardsCount; ++i)
    {
        const SSlot slot = m_slots[i];
        size_t j = i;
        for (; j > 0 && m_slots[j - 1].card < slot.card; --j)
        {
            m_slots[j] = m_slots[j - 1];
        }
        m_slots[j] = slot;
    }
    m_pocketLeft[m_cardsCount] = 0;
    m_boardLeft[m_cardsCount] = 0;
    for (size_t i = m_cardsCount; i > 0; --i)
    {
        const bool pocket = m_slots[i - 1].source == 1;
        m_pocketLeft[i - 1] = static_cast<uint8_t>(m_pocketLeft[i] + (pocket ? 1 : 0));
        m_boardLeft[i - 1] = static_cast<uint8_t>(m_boardLeft[i] + (pocket ? 0 : 1));
    }
    m_working.fill(kUnknownCard);
    m_best.fill(kUnknownCard);
    m_bestKind = 0;
    m_bestKey = 0;
    m_firstCombination = true;
    choose(0, 0, 0, 0);
}

void CHandEvaluator::choose(uint64_t pocketUsed, uint64_t boardUsed, uint64_t start, int depth)
{
    if (depth == m_size)
    {
        visit();
        return;
    }
    const bool morePocket = pocketUsed < m_maxPocketCardsUsed && pocketUsed < m_pocketCardsCount;
    const bool moreBoard = boardUsed < m_maxBoardCardsUsed && boardUsed < m_boardCardsCount;
    if (!morePocket && !moreBoard)
    {
        visit();
        return;
    }
    // A subset ends at the full size or when both limits are used up; skip a subtree whose
    // remaining slots reach neither (it would visit nothing).
    if (start < m_cardsCount)
    {
        const uint64_t pocketTarget = std::min(m_maxPocketCardsUsed, m_pocketCardsCount);
        const uint64_t boardTarget = std::min(m_maxBoardCardsUsed, m_boardCardsCount);
        const uint64_t pocketMore =
            std::min<uint64_t>(m_maxPocketCardsUsed - pocketUsed, m_pocketLeft[start]);
        const uint64_t boardMore = std::min<uint64_t>(m_maxBoardCardsUsed - boardUsed, m_boardLeft[start]);
        const bool fillsSize = pocketMore + boardMore >= static_cast<uint64_t>(m_size - depth);
        const bool usesLimits =
            pocketUsed + pocketMore >= pocketTarget && boardUsed + boardMore >= boardTarget;
        if (!fillsSize && !usesLimits)
        {
            return;
        }
    }
    for (uint64_t i = start; i < m_cardsCount; ++i)
    {
        const SSlot& slot = m_slots[i];
        const bool pocket = slot.source == 1;
        if ((pocket && pocketUsed == m_maxPocketCardsUsed) || (!pocket && boardUsed == m_maxBoardCardsUsed))
        {
            continue;
        }
        m_working[static_cast<size_t>(depth)] = slot.card;
        choose(pocketUsed + (pocket ? 1 : 0), boardUsed + (pocket ? 0 : 1), i + 1, depth + 1);
        m_working[static_cast<size_t>(depth)] = kUnknownCard;
    }
}

void CHandEvaluator::visit()
{
    CCombination::Cards cards = m_working;
    switch (m_mode)
    {
    case EWalk::High:
    {
        const int kind =
            handcore::evaluateHigh(m_rules, cards.data(), m_targetKind, m_allowShortCombinations);
        const int64_t key = handcore::keyOf(m_rules, kind, cards.data());
        if (m_firstCombination || key > m_bestKey)
        {
            m_best = cards;
            m_bestKind = kind;
            m_bestKey = key;
        }
        break;
    }
    case EWalk::Low:
    {
        const int kind = handcore::evaluateLow(m_rules, cards.data());
        const int64_t key = handcore::keyOf(m_rules, kind, cards.data());
        if (m_firstCombination || key < m_bestKey)
        {
            m_best = cards;
            m_bestKind = kind;
            m_bestKey = key;
        }
        break;
    }
    case EWalk::Kind:
    {
        const int kind =
            handcore::evaluateHigh(m_rules, cards.data(), m_targetKind, m_allowShortCombinations);
        if (kind == m_targetKind)
        {
            CCombination combination(m_gameType, m_lowerCard);
            combination.assignEvaluated(kind, cards, false);
            m_found->push_back(combination);
        }
        break;
    }
    }
    m_firstCombination = false;
}

} // namespace Poker

/*
 * Gives the evaluation tests card parsing, small conversions and a brute-force search to hold the
 * evaluator against. The search picks subsets of the pocket and board cards recursively within
 * both limits and passes each finished one to keep, which retains the best so far or collects
 * those of one kind. The public calls set the mode and then go through run, which resets the
 * working state, so one object can serve several calls in turn. Evaluating and comparing are left
 * to CCombination, so the walk checks the search and not the ranking rules.
 */
#pragma once

#include "logic/cardutils.h"
#include "logic/ccombination.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace evaltest
{

// "Ah Kd 10c ##" -> card codes.
inline std::vector<int> cards(const std::string& text)
{
    std::istringstream in(text);
    std::string token;
    std::vector<int> result;
    while (in >> token)
    {
        // Tested before the parsing because "##" has no suit or rank to look up. Its code -1 is
        // also what an unfilled place in a combination holds.
        if (token == "##")
        {
            result.push_back(-1);
            continue;
        }
        // The last character is the suit and the rest is the rank, which lets a ten take two
        // characters: "10h" has rank 8 and suit 2, so its code is 8 * 4 + 2 = 34.
        const int suit = Poker::suitFromLetter(lum::base::CStringUtf8(token.substr(token.size() - 1)));
        const int rank = Poker::rankFromShortName(lum::base::CStringUtf8(token.substr(0, token.size() - 1)));
        if (suit < 0 || rank < 0)
        {
            throw std::invalid_argument("bad card " + token);
        }
        result.push_back(rank * 4 + suit);
    }
    return result;
}

// Copies the whole fixed-size array, so a short hand keeps its -1 entries and an expected list has
// to contain them too.
inline std::vector<int> comboCards(const Poker::CCombination& c)
{
    return std::vector<int>(c.cards().begin(), c.cards().end());
}

// "51 50 -1" for failure messages.
inline std::string cardsText(const std::vector<int>& cards)
{
    std::string text;
    for (int c : cards)
    {
        text += (text.empty() ? "" : " ") + std::to_string(c);
    }
    return text;
}

inline int sign(long long v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// A plain walk over the card subsets, as simple as it can be: every subset becomes a
// CCombination copy that is evaluated and compared with CCombination::compare.
class CReferenceWalk
{
public:
    CReferenceWalk(int gameType, const std::vector<int>& pocket, const std::vector<int>& board,
                   uint64_t maxPocket, uint64_t maxBoard, int lowerCard)
        : m_gameType(gameType), m_maxPocket(maxPocket), m_maxBoard(maxBoard), m_pocketCount(pocket.size()),
          m_boardCount(board.size()), m_lowerCard(lowerCard)
    {
        for (int c : pocket)
        {
            m_slots.emplace_back(c, 1);
        }
        for (int c : board)
        {
            m_slots.emplace_back(c, 2);
        }
        // Puts the highest card first, which also settles which of several equal hands is met
        // first. The stable sort keeps a pocket card ahead of a board card with the same code.
        std::stable_sort(m_slots.begin(), m_slots.end(),
                         [](const std::pair<int, int>& a, const std::pair<int, int>& b)
                         { return a.first > b.first; });
    }

    Poker::CCombination bestHigh(int targetKind = 0, bool allowShort = false)
    {
        m_mode = 0;
        m_target = targetKind;
        m_allowShort = allowShort;
        return run(Poker::handcore::partGameType(m_gameType, 0) == 'B' ? 4 : 5);
    }

    Poker::CCombination bestLow()
    {
        m_mode = 1;
        // Size 0 makes choose keep an empty hand at once, so a game without a low half still
        // returns a hand evaluated for low.
        return run(Poker::handcore::hasLowHalf(m_gameType) ? 5 : 0);
    }

    std::vector<Poker::CCombination> ofKind(int kind, bool allowShort)
    {
        m_mode = 2;
        m_target = kind;
        m_allowShort = allowShort;
        m_list.clear();
        run(Poker::handcore::partGameType(m_gameType, 0) == 'B' ? 4 : 5);
        return m_list;
    }

private:
    Poker::CCombination run(int size)
    {
        m_size = size;
        m_working.fill(-1);
        m_result = Poker::CCombination(m_gameType, m_lowerCard);
        m_first = true;
        choose(0, 0, 0, 0);
        return m_result;
    }

    void choose(uint64_t pocketUsed, uint64_t boardUsed, size_t start, int depth)
    {
        if (depth == m_size)
        {
            keep();
            return;
        }
        // Holds while another card may be taken. Once it fails, both sources are used up to their
        // limits, so the hands kept in one walk have the same size: thirteen pocket cards with a
        // limit of 2 and no board give two-card hands.
        if ((pocketUsed < m_maxPocket && pocketUsed < m_pocketCount) ||
            (boardUsed < m_maxBoard && boardUsed < m_boardCount))
        {
            // This branch passed over a card it had room for and has none left to take. It is
            // dropped, as other branches reach the fuller hands.
            if (start >= m_slots.size())
            {
                return;
            }
            for (size_t i = start; i < m_slots.size(); ++i)
            {
                const bool pocket = m_slots[i].second == 1;
                if ((pocket && pocketUsed == m_maxPocket) || (!pocket && boardUsed == m_maxBoard))
                {
                    continue;
                }
                m_working[static_cast<size_t>(depth)] = m_slots[i].first;
                // Going on from i + 1 keeps the cards in descending order and stops a subset from
                // coming up again in another order.
                choose(pocketUsed + (pocket ? 1 : 0), boardUsed + (pocket ? 0 : 1), i + 1, depth + 1);
                m_working[static_cast<size_t>(depth)] = -1;
            }
            return;
        }
        keep();
    }

    void keep()
    {
        Poker::CCombination w(m_gameType, m_lowerCard);
        w.assignEvaluated(0, m_working, false);
        Poker::CCombination c = w;
        if (m_mode == 0)
        {
            c.evaluateForHigh(m_target, m_allowShort);
            // The first hand is taken without a comparison, because m_result is still blank and
            // evaluated for neither half. After that the strict test lets the earlier of two equal
            // hands stay.
            if (m_first || Poker::CCombination::compare(c, m_result) > 0)
            {
                m_result = c;
            }
        }
        else if (m_mode == 1)
        {
            c.evaluateForLow();
            if (m_first || Poker::CCombination::compare(c, m_result) < 0)
            {
                m_result = c;
            }
        }
        else
        {
            c.evaluateForHigh(m_target, m_allowShort);
            if (c.kind() == m_target)
            {
                m_list.push_back(c);
            }
        }
        m_first = false;
    }

    int m_gameType;
    uint64_t m_maxPocket;
    uint64_t m_maxBoard;
    uint64_t m_pocketCount;
    uint64_t m_boardCount;
    int m_lowerCard;
    std::vector<std::pair<int, int>> m_slots;
    int m_mode = 0;
    int m_target = 0;
    bool m_allowShort = false;
    int m_size = 5;
    Poker::CCombination::Cards m_working{};
    Poker::CCombination m_result{'H'};
    bool m_first = true;
    std::vector<Poker::CCombination> m_list;
};

} // namespace evaltest

#include "cchinesescoring.h"

#include "logic/cardutils.h"
#include "logic/ccombination.h"

#include <algorithm>
#include <map>

namespace localroom
{

namespace
{

// Combination kinds of the evaluator.
constexpr int kTrips = 3;
constexpr int kStraight = 4;
constexpr int kSixRank = 4; // rank of a six (a two is 0)

Poker::CCombination combinationOf(const std::vector<int>& cards)
{
    return Poker::CCombination('H', 0, cards, true);
}

} // namespace

int CChinesePairScore::total() const
{
    int sum = scoop;
    for (int i = 0; i < 3; ++i)
        sum += rows[static_cast<std::size_t>(i)] + royalties[static_cast<std::size_t>(i)];
    return sum;
}

namespace chinesescoring
{

int compareRows(const std::vector<int>& a, const std::vector<int>& b)
{
    return Poker::CCombination::compare(combinationOf(a), combinationOf(b));
}

bool fouled(const CChineseRows& rows)
{
    for (std::size_t r = 0; r < 3; ++r)
        if (rows[r].size() != kChineseRowSize[r])
            return true;
    return compareRows(rows[0], rows[1]) > 0 || compareRows(rows[1], rows[2]) > 0;
}

int royalty(int row, const std::vector<int>& cards)
{
    if (row < 0 || row > 2 || cards.size() != kChineseRowSize[row])
        return 0;
    if (row == 0)
    {
        std::map<int, int> counts;
        for (const int c : cards)
            ++counts[Poker::cardRank(c)];
        for (const auto& [rank, n] : counts)
        {
            if (n == 3)
                return 10 + rank;
            if (n == 2 && rank >= kSixRank)
                return rank - kSixRank + 1;
        }
        return 0;
    }
    static const int kBack[] = {0, 0, 0, 0, 2, 4, 6, 10, 15, 25};
    static const int kMiddle[] = {0, 0, 0, 2, 4, 8, 12, 20, 30, 50};
    const int kind = combinationOf(cards).kind();
    if (kind < (row == 1 ? kTrips : kStraight) || kind > 9)
        return 0;
    return row == 1 ? kMiddle[kind] : kBack[kind];
}

CChinesePairScore scorePair(const CChineseRows& player, const CChineseRows& opponent)
{
    CChinesePairScore score;
    const bool playerFouled = fouled(player);
    const bool opponentFouled = fouled(opponent);
    if (playerFouled && opponentFouled)
        return score;
    int won = 0;
    for (int r = 0; r < 3; ++r)
    {
        const auto i = static_cast<std::size_t>(r);
        int result = 0;
        if (playerFouled)
            result = -1;
        else if (opponentFouled)
            result = 1;
        else
        {
            const int c = compareRows(player[i], opponent[i]);
            result = c > 0 ? 1 : c < 0 ? -1 : 0;
        }
        score.rows[i] = result;
        won += result;
        score.royalties[i] =
            (playerFouled ? 0 : royalty(r, player[i])) - (opponentFouled ? 0 : royalty(r, opponent[i]));
    }
    score.scoop = won == 3 ? 3 : won == -3 ? -3 : 0;
    return score;
}

} // namespace chinesescoring

} // namespace localroom

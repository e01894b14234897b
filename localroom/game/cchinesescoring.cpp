/*
 * Compares the rows of two open-face hands and turns them into points, and tells how many fantasy
 * cards a hand earns. scorePair asks fouled about both hands first, then ranks row by row through
 * compareRows and adds the royalties. All functions are free of state and work on card lists
 * alone.
 */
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

// Rows are ranked with the 'H' evaluator whatever the Chinese game is, so three-card and five-card
// rows share one scale.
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

bool fouled(const CChineseRows& rows, int gameType)
{
    for (std::size_t r = 0; r < 3; ++r)
        if (rows[r].size() != kChineseRowSize[r])
            return true;
    if (gameType == 'L')
    {
        constexpr int kTenRank = 8;
        int highest = 0;
        for (const int c : rows[1])
            highest = std::max(highest, Poker::cardRank(c));
        // Here a back equal to the front fouls too, while in the other games equal neighbouring
        // rows pass.
        return compareRows(rows[2], rows[0]) <= 0 || combinationOf(rows[1]).kind() != 0 || highest > kTenRank;
    }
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
        // Three cards hold at most one pair or triple, so the first hit decides. A pair of sixes
        // earns 4 - 4 + 1 = 1, a pair of aces 9, three twos 10; a smaller pair falls through to 0.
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
    // The upper bound keeps kind inside the ten table entries.
    if (kind < (row == 1 ? kTrips : kStraight) || kind > 9)
        return 0;
    return row == 1 ? kMiddle[kind] : kBack[kind];
}

CChinesePairScore scorePair(const CChineseRows& player, const CChineseRows& opponent, int gameType)
{
    CChinesePairScore score;
    const bool playerFouled = fouled(player, gameType);
    const bool opponentFouled = fouled(opponent, gameType);
    const bool lowMiddle = gameType == 'L';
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
            // The operands are swapped for the low middle, so a positive result still means that
            // the player won the row.
            const int c = lowMiddle && r == 1 ? compareRows(opponent[i], player[i])
                                              : compareRows(player[i], opponent[i]);
            result = c > 0 ? 1 : c < 0 ? -1 : 0;
        }
        score.rows[i] = result;
        won += result;
        auto earned = [&](bool foul, const std::vector<int>& cards)
        { return foul || (lowMiddle && r == 1) ? 0 : royalty(r, cards); };
        score.royalties[i] = earned(playerFouled, player[i]) - earned(opponentFouled, opponent[i]);
    }
    // Two rows won and one tied make 2, which is no scoop.
    score.scoop = won == 3 ? 3 : won == -3 ? -3 : 0;
    return score;
}

std::size_t fantasyCards(int gameType, const CChineseRows& rows)
{
    if ((gameType != 'I' && gameType != 'L' && gameType != 'M') || fouled(rows, gameType))
        return 0;
    // The front royalties: queens 7, kings 8, aces 9, trips 10 and up.
    constexpr int kQueens = 7;
    constexpr int kFrontTrips = 10;
    const int front = royalty(0, rows[0]);
    if (front < kQueens)
        return 0;
    if (gameType == 'I')
        return 14;
    if (gameType == 'L')
        return 15;
    // Front trips need the cap: three aces earn 22, and the formula alone would give 14 + 22 - 7 =
    // 29 cards.
    return front >= kFrontTrips ? 17 : static_cast<std::size_t>(14 + front - kQueens);
}

} // namespace chinesescoring

} // namespace localroom

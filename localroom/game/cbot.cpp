/*
 * Turns the actions offered to a seat into one move: a draw is settled from the cards alone, a
 * betting turn from one percentage roll that the raise and call tests share.
 */
#include "cbot.h"

#include "logic/cardutils.h"

#include <algorithm>

namespace localroom
{

CBotMove chooseBotMove(const CActionOptions& options, long long /*seatBet*/, long long seatCash,
                       IRandomSource& random, const std::vector<int>& cards)
{
    CBotMove move;
    const auto can = [&options](int action) { return options.actions.count(action) != 0; };
    if (can(paDrawCards))
    {
        // Lowball: a card of ten or more, or a rank already held, goes.
        constexpr int kTen = 8;
        std::vector<int> ranks;
        // The first card of a repeated rank stays and the later ones go: ranks 5, 5, 9 give
        // positions 1 and 2, if maxDraw allows two.
        for (std::size_t p = 0; p < cards.size() && move.discards.size() < options.maxDraw; ++p)
        {
            const int rank = Poker::cardRank(cards[p]);
            if (rank >= kTen || std::find(ranks.begin(), ranks.end(), rank) != ranks.end())
                move.discards.push_back(static_cast<int>(p));
            else
                ranks.push_back(rank);
        }
        move.action = move.discards.empty() ? paStandPat : paDrawCards;
        return move;
    }
    const std::uint32_t roll = random.below(100);
    const bool aggressive = can(paBet) || can(paRaise);
    if (aggressive && roll < 15)
    {
        move.action = can(paBet) ? paBet : paRaise;
        // Somewhere between the smallest and the largest amount, small amounts more often.
        const long long span = options.maxRaise - options.minRaise;
        // With a span of 100, a draw of 80 and a divisor of 3 add 26 to the minimum. The cap of
        // 1000000 keeps the value within 32 bits.
        const long long extra =
            span > 0 ? static_cast<long long>(
                           random.below(static_cast<std::uint32_t>(std::min<long long>(span, 1000000) + 1))) /
                           (1 + random.below(4))
                     : 0;
        move.amount = options.minRaise + extra;
        return move;
    }
    if (can(paCheck))
    {
        move.action = paCheck;
        return move;
    }
    // A call of 40 from a stack of 100 is costly (120 > 100). Where a raise was possible, rolls
    // under 15 are already spent, so calls take 15 to 34 or 15 to 79.
    const bool costly = options.call * 3 > seatCash;
    if (can(paCall) && roll < (costly ? 35u : 80u))
    {
        move.action = paCall;
        return move;
    }
    move.action = paFold;
    return move;
}

} // namespace localroom

#include "crummyrules.h"

#include <algorithm>
#include <set>

namespace localroom::rummyrules
{

namespace
{

constexpr int kRanks = 13;
constexpr int kAceRank = 12;

int rankOf(int card)
{
    return card / 4;
}

int suitOf(int card)
{
    return card % 4;
}

bool isPrintedJoker(int card)
{
    return card >= kFirstJoker && card < kCardCodes;
}

// Ranks in a row (ace high or, as -1, low) covering the naturals, gaps filled by `wilds`.
bool fitsRow(std::vector<int> ranks, std::size_t wilds)
{
    // Sorting puts equal ranks side by side for adjacent_find and the lowest and highest rank at
    // the ends. The list must not be empty, as front and back are read below.
    std::sort(ranks.begin(), ranks.end());
    if (std::adjacent_find(ranks.begin(), ranks.end()) != ranks.end())
        return false;
    const int span = ranks.back() - ranks.front() + 1;
    const std::size_t total = ranks.size() + wilds;
    // Ranks 3 and 5 with one wild card span 3 places with 3 cards and fit; 3 and 6 span 4 and do
    // not. Wild cards beyond the gaps lengthen the row at its ends, so a span below the total
    // passes too.
    return static_cast<std::size_t>(span) <= total && total <= static_cast<std::size_t>(kRanks);
}

bool isRow(const std::vector<int>& naturals, std::size_t wilds)
{
    // Wild cards alone count as a row; this return also keeps front() off an empty list.
    if (naturals.empty())
        return true;
    const int suit = suitOf(naturals.front());
    std::vector<int> high;
    for (int c : naturals)
    {
        if (isPrintedJoker(c) || suitOf(c) != suit)
            return false;
        high.push_back(rankOf(c));
    }
    if (fitsRow(high, wilds))
        return true;
    // Second try with the ace below the two: A 2 3 becomes -1, 0, 1 and fits, while K A 2 spans 13
    // places either way and does not.
    std::vector<int> low = high;
    for (int& r : low)
        r = r == kAceRank ? -1 : r;
    return fitsRow(low, wilds);
}

} // namespace

bool isWild(int card, int wildJoker)
{
    if (isPrintedJoker(card))
        return true;
    // A negative wild joker leaves the printed jokers as the only wild cards.
    if (card < 0 || wildJoker < 0)
        return false;
    if (isPrintedJoker(wildJoker))
        return rankOf(card) == kAceRank;
    // With wild joker 25, rank 6, the codes 24 to 27 are wild.
    return rankOf(card) == rankOf(wildJoker);
}

int cardPoints(int card, int wildJoker)
{
    if (card < 0 || isWild(card, wildJoker))
        return 0;
    const int rank = rankOf(card);
    // Rank 0 gives 2 and rank 8 gives 10; ranks 9 to 12 stay at 10.
    return rank <= 8 ? rank + 2 : 10;
}

EGroup judgeGroup(const std::vector<int>& cards, int wildJoker)
{
    if (cards.size() < 3)
        return EGroup::Invalid;
    for (int c : cards)
    {
        if (c < 0 || c >= kCardCodes)
            return EGroup::Invalid;
    }
    // Pure: the cards as they are, wild ranks included, make a row.
    std::vector<int> all(cards.begin(), cards.end());
    if (isRow(all, 0))
        return EGroup::PureSequence;
    std::vector<int> naturals;
    for (int c : cards)
    {
        if (!isWild(c, wildJoker))
            naturals.push_back(c);
    }
    const std::size_t wilds = cards.size() - naturals.size();
    // One natural card with two wild cards ends here as a sequence, as do three wild cards, so the
    // set test below meets at least two naturals.
    if (isRow(naturals, wilds))
        return EGroup::Sequence;
    if (cards.size() <= 4)
    {
        std::set<int> suits;
        bool oneRank = true;
        for (int c : naturals)
        {
            oneRank = oneRank && rankOf(c) == rankOf(naturals.front());
            suits.insert(suitOf(c));
        }
        // A repeated suit leaves fewer suits than naturals, so two copies of one card cannot share
        // a set.
        if (oneRank && suits.size() == naturals.size())
            return EGroup::Set;
    }
    return EGroup::Invalid;
}

bool isValidDeclaration(const std::vector<std::vector<int>>& groups, int wildJoker)
{
    std::size_t sequences = 0;
    std::size_t pure = 0;
    for (const auto& group : groups)
    {
        const EGroup kind = judgeGroup(group, wildJoker);
        if (kind == EGroup::Invalid)
            return false;
        sequences += kind == EGroup::Set ? 0 : 1;
        pure += kind == EGroup::PureSequence ? 1 : 0;
    }
    // A pure sequence counts in both totals, so one pure and one other sequence are enough. A hand
    // without groups fails here.
    return pure >= 1 && sequences >= 2;
}

int handPoints(const std::vector<std::vector<int>>& groups, int wildJoker)
{
    std::size_t sequences = 0;
    std::size_t pure = 0;
    for (const auto& group : groups)
    {
        const EGroup kind = judgeGroup(group, wildJoker);
        sequences += kind == EGroup::Sequence || kind == EGroup::PureSequence ? 1 : 0;
        pure += kind == EGroup::PureSequence ? 1 : 0;
    }
    const bool melds = pure >= 1 && sequences >= 2;
    int points = 0;
    bool invalid = false;
    for (const auto& group : groups)
    {
        // Without the two sequences even valid sets are scored; with them, valid groups cost
        // nothing.
        const bool counts = !melds || judgeGroup(group, wildJoker) == EGroup::Invalid;
        invalid = invalid || judgeGroup(group, wildJoker) == EGroup::Invalid;
        if (counts)
        {
            for (int c : group)
                points += cardPoints(c, wildJoker);
        }
    }
    if (melds && !invalid)
        return 0;
    return std::min(points, kMaxPoints);
}

std::vector<std::vector<int>> findDeclaration(const std::vector<int>& cards, int wildJoker)
{
    std::vector<int> wilds;
    std::vector<int> rest;
    for (int c : cards)
        (isWild(c, wildJoker) ? wilds : rest).push_back(c);
    std::vector<std::vector<int>> groups;

    // Pure rows first: the longest run of each suit, again while runs of three remain.
    bool found = true;
    // The scan restarts at the first suit after each row taken. Every row removes at least three
    // cards, so the loop ends.
    while (found)
    {
        found = false;
        for (int suit = 0; suit < 4 && !found; ++suit)
        {
            std::set<int> ranks;
            for (int c : rest)
                if (suitOf(c) == suit)
                    ranks.insert(rankOf(c));
            std::vector<int> best;
            std::vector<int> run;
            // A start below -1 keeps rank 0 from looking like the next card of a run.
            int previous = -5;
            for (int r : ranks)
            {
                if (r != previous + 1)
                    run.clear();
                run.push_back(r);
                previous = r;
                // A tie keeps the lower run. The set holds each rank once, so a second copy of a
                // card stays in rest for a later pass.
                if (run.size() > best.size())
                    best = run;
            }
            if (best.size() < 3)
                continue;
            std::vector<int> group;
            for (int r : best)
            {
                const auto it = std::find_if(rest.begin(), rest.end(),
                                             [&](int c) { return rankOf(c) == r && suitOf(c) == suit; });
                group.push_back(*it);
                rest.erase(it);
            }
            groups.push_back(group);
            found = true;
        }
    }
    // Sets of three or four suits.
    for (int rank = 0; rank < kRanks; ++rank)
    {
        std::vector<int> group;
        std::set<int> suits;
        // Takes the first card of each suit in hand order; a duplicate stays in rest for the wild
        // cards.
        for (int c : rest)
            if (rankOf(c) == rank && suits.insert(suitOf(c)).second)
                group.push_back(c);
        if (group.size() < 3)
            continue;
        for (int c : group)
            rest.erase(std::find(rest.begin(), rest.end(), c));
        groups.push_back(group);
    }
    // The wild cards complete pairs and single cards, into rows of a suit or sets.
    while (!rest.empty() && !wilds.empty())
    {
        const int c = rest.front();
        std::vector<int> group{c};
        rest.erase(rest.begin());
        // Two ranks apart is the widest gap one wild card bridges: 5 and 7 of a suit take one for
        // the 6. The first card has already left rest, so it cannot partner itself.
        const auto partner =
            std::find_if(rest.begin(), rest.end(),
                         [&](int o)
                         {
                             return (suitOf(o) == suitOf(c) && std::abs(rankOf(o) - rankOf(c)) <= 2 &&
                                     rankOf(o) != rankOf(c)) ||
                                    (rankOf(o) == rankOf(c) && suitOf(o) != suitOf(c));
                         });
        if (partner != rest.end())
        {
            group.push_back(*partner);
            rest.erase(partner);
        }
        // A pair takes one wild card and a lone card two. When they run out, the short group is
        // judged invalid and the search gives up.
        while (group.size() < 3 && !wilds.empty())
        {
            group.push_back(wilds.back());
            wilds.pop_back();
        }
        if (judgeGroup(group, wildJoker) == EGroup::Invalid)
            return {};
        groups.push_back(group);
    }
    if (!rest.empty())
        return {};
    // Wild cards left over join a group they keep valid.
    for (int w : wilds)
    {
        bool placed = false;
        for (auto& group : groups)
        {
            group.push_back(w);
            // The whole layout is tested, since a wild card added to the one pure sequence can
            // cost the hand its pure part; pop_back then undoes the try.
            if (isValidDeclaration(groups, wildJoker))
            {
                placed = true;
                break;
            }
            group.pop_back();
        }
        if (!placed)
            return {};
    }
    if (!isValidDeclaration(groups, wildJoker))
        return {};
    return groups;
}

// Compares each non-wild card with the others and keeps the best candidate so far; chosen equal to
// cards.size() means none yet. On equal neighbours and points the earlier position stays. An empty
// hand, or one of wild cards alone, gives 0.
std::size_t botDiscard(const std::vector<int>& cards, int wildJoker)
{
    std::size_t chosen = cards.size();
    int fewest = 0;
    int points = 0;
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        const int c = cards[i];
        if (isWild(c, wildJoker))
            continue;
        int neighbours = 0;
        for (std::size_t j = 0; j < cards.size(); ++j)
        {
            const int o = cards[j];
            if (j == i || isWild(o, wildJoker))
                continue;
            if (rankOf(o) == rankOf(c) || (suitOf(o) == suitOf(c) && std::abs(rankOf(o) - rankOf(c)) <= 2))
                ++neighbours;
        }
        const int p = cardPoints(c, wildJoker);
        if (chosen == cards.size() || neighbours < fewest || (neighbours == fewest && p > points))
        {
            chosen = i;
            fewest = neighbours;
            points = p;
        }
    }
    return chosen == cards.size() ? 0 : chosen;
}

} // namespace localroom::rummyrules

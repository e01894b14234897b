// The open-face Chinese part of the dealer: five cards to each seat in turn, then one card a
// turn until every row is full; the placements checked; the hands scored pairwise and the
// points paid in chips at the showdown.
#include "cdealer.h"

#include "logic/cardutils.h"

#include <algorithm>
#include <set>

namespace localroom
{

using Poker::CAnimationEvent;

namespace
{

constexpr std::size_t kFirstDeal = 5;
constexpr int kTurns = 9; // the first five cards, then eight single cards

std::size_t placedCount(const CChineseRows& rows)
{
    return rows[0].size() + rows[1].size() + rows[2].size();
}

} // namespace

void CDealer::syncChineseCards(CSeat& s) const
{
    s.cards.clear();
    for (const std::vector<int>& row : s.rows)
        s.cards.insert(s.cards.end(), row.begin(), row.end());
    s.cards.insert(s.cards.end(), s.pending.begin(), s.pending.end());
}

void CDealer::nextChineseTurn()
{
    const std::size_t n = m_seats.size();
    for (;;)
    {
        const std::size_t target = kFirstDeal + static_cast<std::size_t>(m_round);
        const std::size_t from = m_lastActor == kNoSeat ? m_button : m_lastActor;
        for (std::size_t k = 1; k <= n; ++k)
        {
            const std::size_t i = (from + k) % n;
            CSeat& s = m_seats[i];
            if (!contender(i) || placedCount(s.rows) >= target)
                continue;
            while (placedCount(s.rows) + s.pending.size() < target)
            {
                s.pending.push_back(drawCard());
                syncChineseCards(s);
                emit(CAnimationEvent::cardToPlayer(i));
            }
            m_active = i;
            emit(CAnimationEvent::changeActive(i));
            return;
        }
        ++m_round;
        m_lastActor = m_button;
        if (m_round >= kTurns)
        {
            m_round = kTurns - 1;
            finishHand();
            return;
        }
    }
}

bool CDealer::placeChinese(std::size_t seat, const std::vector<int>& positions, std::string& reason,
                           bool byClock)
{
    CSeat& s = m_seats[seat];
    const std::size_t placed = placedCount(s.rows);
    CChineseRows rows = s.rows;
    std::set<int> used;
    std::size_t row = 0;
    for (const int p : positions)
    {
        if (p == -1)
        {
            if (++row > 2)
            {
                reason = "more than three rows";
                return false;
            }
            continue;
        }
        if (p < static_cast<int>(placed) || p >= static_cast<int>(s.cards.size()) || !used.insert(p).second)
        {
            reason = "not a card to place";
            return false;
        }
        rows[row].push_back(s.cards[static_cast<std::size_t>(p)]);
        if (rows[row].size() > kChineseRowSize[row])
        {
            reason = "the row is full";
            return false;
        }
    }
    if (used.size() != s.pending.size())
    {
        reason = "place every card dealt";
        return false;
    }
    for (std::vector<int>& r : rows)
        std::sort(r.begin(), r.end(), [](int a, int b) { return a > b; });
    s.rows = rows;
    s.pending.clear();
    syncChineseCards(s);
    s.acted = true;
    emit(CAnimationEvent::playerAction(seat, paChinesePlay, 0, byClock));
    m_lastActor = seat;
    m_active = kNoSeat;
    advance();
    return true;
}

std::vector<int> CDealer::chinesePlacementFor(std::size_t seat) const
{
    // A card joins a row that holds its rank; else high cards go to the back, low ones to the
    // front and the rest to the middle, each into the next row with room when that one is full.
    const CSeat& s = m_seats.at(seat);
    CChineseRows rows = s.rows;
    std::vector<int> order(s.pending.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int>(k);
    std::sort(order.begin(), order.end(),
              [&s](int a, int b)
              { return s.pending[static_cast<std::size_t>(a)] > s.pending[static_cast<std::size_t>(b)]; });
    const std::size_t placed = placedCount(s.rows);
    std::array<std::vector<int>, 3> chosen;
    for (const int k : order)
    {
        const int card = s.pending[static_cast<std::size_t>(k)];
        const int rank = Poker::cardRank(card);
        std::vector<int> prefer;
        for (int r = 2; r >= 0; --r)
            for (const int c : rows[static_cast<std::size_t>(r)])
                if (Poker::cardRank(c) == rank && std::find(prefer.begin(), prefer.end(), r) == prefer.end())
                    prefer.push_back(r);
        const std::vector<int> byRank = rank >= 10  ? std::vector<int>{2, 1, 0}
                                        : rank <= 5 ? std::vector<int>{0, 1, 2}
                                                    : std::vector<int>{1, 2, 0};
        prefer.insert(prefer.end(), byRank.begin(), byRank.end());
        for (const int r : prefer)
        {
            const auto i = static_cast<std::size_t>(r);
            if (rows[i].size() < kChineseRowSize[i])
            {
                rows[i].push_back(card);
                chosen[i].push_back(static_cast<int>(placed) + k);
                break;
            }
        }
    }
    std::vector<int> positions;
    for (std::size_t r = 0; r < 3; ++r)
    {
        positions.insert(positions.end(), chosen[r].begin(), chosen[r].end());
        if (r < 2)
            positions.push_back(-1);
    }
    return positions;
}

void CDealer::scoreChinese()
{
    const std::size_t n = m_seats.size();
    m_chinesePoints.assign(n, 0);
    m_chineseP2P.clear();
    m_chinesePlayerResults.clear();
    std::vector<std::size_t> players;
    for (std::size_t k = 1; k <= n; ++k)
    {
        const std::size_t i = (m_button + k) % n;
        if (contender(i))
            players.push_back(i);
    }
    std::vector<Poker::CChinesePlayerHandResults> results;
    for (const std::size_t i : players)
        results.emplace_back(m_seats[i].playerId);
    for (std::size_t a = 0; a < players.size(); ++a)
    {
        for (std::size_t b = a + 1; b < players.size(); ++b)
        {
            const CChinesePairScore score =
                chinesescoring::scorePair(m_seats[players[a]].rows, m_seats[players[b]].rows);
            const int points = score.total();
            m_chineseP2P.emplace_back(m_seats[players[a]].playerId, m_seats[players[b]].playerId, points);
            m_chinesePoints[players[a]] += points;
            m_chinesePoints[players[b]] -= points;
            for (std::size_t r = 0; r < 3; ++r)
            {
                results[a].m_handResults[r].m_points += score.rows[r];
                results[a].m_handResults[r].m_bonusPoints += score.royalties[r];
                results[b].m_handResults[r].m_points -= score.rows[r];
                results[b].m_handResults[r].m_bonusPoints -= score.royalties[r];
            }
            results[a].m_extraPoints += score.scoop;
            results[b].m_extraPoints -= score.scoop;
        }
    }
    m_chinesePlayerResults = results;

    // The losers pay their points at the table's point value, at most their stacks; the winners
    // share what was paid by their points.
    const long long unit = std::max(1LL, m_rules.smallBlind);
    std::vector<long long> paid(n, 0);
    long long total = 0;
    long long claimed = 0;
    for (const std::size_t i : players)
    {
        const long long points = m_chinesePoints[i];
        if (points < 0)
        {
            paid[i] = std::min(-points * unit, m_seats[i].cash);
            total += paid[i];
        }
        else
            claimed += points * unit;
    }
    for (const std::size_t i : players)
        if (paid[i] > 0)
            putChips(i, paid[i]);
    if (total > 0)
    {
        emit(CAnimationEvent::betsToPot());
        m_deskPot += total;
        for (CSeat& s : m_seats)
            s.bet = 0;
        m_pots = {m_deskPot};
    }
    std::vector<long long> share(n, 0);
    long long left = total;
    for (const std::size_t i : players)
    {
        const long long claim = m_chinesePoints[i] > 0 ? m_chinesePoints[i] * unit : 0;
        share[i] = claimed > 0 && total < claimed ? claim * total / claimed : claim;
        left -= share[i];
    }
    for (const std::size_t i : players)
    {
        if (left <= 0)
            break;
        if (m_chinesePoints[i] > 0)
        {
            ++share[i];
            --left;
        }
    }
    m_lastAwards.clear();
    for (const std::size_t i : players)
    {
        if (share[i] == 0)
            continue;
        m_lastAwards.push_back({0, i, share[i]});
        emit(CAnimationEvent::potToPlayer(i, share[i], 0));
        emit(CAnimationEvent::potToCash(i, share[i], 0));
        m_seats[i].cash += share[i];
        m_deskPot -= share[i];
    }
    for (const std::size_t i : players)
        if (share[i] > 0)
            emit(CAnimationEvent::playerWin(i, share[i]));
    if (!m_pots.empty())
        m_pots.assign(m_pots.size(), 0);
    m_lastHandPot = total;
    m_lastHandRake = 0;
    for (std::size_t i = 0; i < n; ++i)
        m_lastWinnings[i] = share[i] - paid[i];
}

} // namespace localroom

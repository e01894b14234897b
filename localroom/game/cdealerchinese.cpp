// The Chinese part of the dealer: each kind's cards dealt seat by seat in its turns, the
// placements checked, the Pineapple discards set aside, the hands scored pairwise and the points
// paid in chips at the showdown; a Pineapple hand that qualifies earns a fantasy hand next.
#include "cdealer.h"

#include "gamestate/cbaseseat.h"
#include "logic/cardutils.h"
#include "logic/cgameparameters.h"

#include <algorithm>
#include <set>

namespace localroom
{

using Poker::CAnimationEvent;

namespace
{

// The turns of a hand by game type: the first deal, then a number of equal later deals.
struct CChineseSchedule
{
    // Matched against m_rules.gameType by chineseTurnsOf, which takes the first match, so a type
    // should stand in the table once.
    int gameType;
    CChineseTurn first;
    CChineseTurn later;
    // May be zero, in which case later is left empty and the hand is a single deal.
    std::size_t laterTurns;
};

// Each pair is cards dealt, then cards placed, and the placed counts of a type must add up to the
// thirteen places of a hand: 5 + 8 × 1 for 'F', 5 + 2 × 4 for 'U', 5 + 4 × 2 for 'I', 'L' and 'M'.
// The last three deal 5 + 4 × 3 = 17 cards, so four end as discards.
constexpr CChineseSchedule kSchedules[] = {
    {'N', {13, 13}, {}, 0},   {'F', {5, 5}, {1, 1}, 8}, {'U', {5, 5}, {4, 4}, 2},
    {'I', {5, 5}, {3, 2}, 4}, {'L', {5, 5}, {3, 2}, 4}, {'M', {5, 5}, {3, 2}, 4},
};

// A hand's rows hold thirteen cards.
constexpr std::size_t kHandCards = kChineseRowSize[0] + kChineseRowSize[1] + kChineseRowSize[2];

// Counts entries whatever they mean: cards when given a seat's rows, positions when given a
// placement that was read.
std::size_t placedCount(const CChineseRows& rows)
{
    return rows[0].size() + rows[1].size() + rows[2].size();
}

// Reads a seat's placement (card positions, -1 between rows) into positions per row, refusing
// more than three rows, a card that is placed already, dealt to no one or named twice, and a
// row the placed cards and the new ones overfill.
bool readChinesePositions(const CChineseRows& rows, std::size_t cardCount, const std::vector<int>& positions,
                          CChineseRows& held, std::string& reason)
{
    // Positions index a seat's cards in the order syncChineseCards builds: placed cards first,
    // then the pending ones. With 5 placed and 8 cards in all, the positions open to a move are 5,
    // 6 and 7.
    const std::size_t placed = placedCount(rows);
    std::set<int> used;
    std::size_t row = 0;
    held = CChineseRows();
    for (const int p : positions)
    {
        if (p == -1)
        {
            // Two separators are enough for three rows, so a third one is refused even when
            // nothing follows it. Fewer separators, or an empty list, pass and leave the remaining
            // rows empty.
            if (++row > 2)
            {
                reason = "more than three rows";
                return false;
            }
            continue;
        }
        // The insert runs last, so a position enters the set after its range is checked; a failed
        // insert means it was named before.
        if (p < static_cast<int>(placed) || p >= static_cast<int>(cardCount) || !used.insert(p).second)
        {
            reason = "not a card to place";
            return false;
        }
        held[row].push_back(p);
        // Counts the cards already in the row together with the new ones: a middle row holding 4
        // of its 5 takes one more card, and the second is refused.
        if (rows[row].size() + held[row].size() > kChineseRowSize[row])
        {
            reason = "the row is full";
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<CChineseTurn> CDealer::chineseTurnsOf(const CSeat& s) const
{
    // A fantasy hand overrides the table: one turn with all its cards, thirteen of them placed and
    // any surplus discarded.
    if (s.fantasyCards > 0)
        return {CChineseTurn{s.fantasyCards, kHandCards}};
    for (const CChineseSchedule& k : kSchedules)
    {
        if (k.gameType != m_rules.gameType)
            continue;
        std::vector<CChineseTurn> turns{k.first};
        turns.insert(turns.end(), k.laterTurns, k.later);
        return turns;
    }
    // A game type outside the table has no turns, so nextChineseTurn finds no seat to deal to and
    // finishes the hand.
    return {};
}

// Game type 'N' and fantasy hands are hidden during play; other hands lie open as they are built.
// Once play is over, such a hand stays hidden until its seat is marked shown.
bool CDealer::chineseHandHidden(const CSeat& s) const
{
    // Scored hands turn up at the end; a hand folded as its player left stays down.
    return (m_phase == tpPlaying || !s.shown) && (m_rules.gameType == 'N' || s.fantasyCards > 0);
}

// One unit of time for every three pending cards, rounded up and at least 1: 13 cards give 5, 5
// give 2, 3 give 1. The pending cards must be dealt before this is asked, or the answer is 1.
std::uint32_t CDealer::moveTimeFactor(std::size_t seat) const
{
    if (m_family != EFamily::Chinese || seat >= m_seats.size())
        return 1;
    constexpr std::size_t kCardsPerMove = 3;
    const std::size_t dealt = m_seats[seat].pending.size();
    return static_cast<std::uint32_t>(std::max<std::size_t>(1, (dealt + kCardsPerMove - 1) / kCardsPerMove));
}

// During play this is the size of the fantasy hand being played; afterwards it is what
// scoreChinese granted for the next one.
std::size_t CDealer::fantasyCardsAt(std::size_t seat) const
{
    const CSeat& s = m_seats.at(seat);
    return m_phase == tpPlaying ? s.fantasyCards : s.fantasyEarned;
}

// Rebuilds the flat card list from rows, then pending cards. Placement positions index this list,
// so it has to run after any change to either; discards are left out.
void CDealer::syncChineseCards(CSeat& s) const
{
    s.cards.clear();
    for (const std::vector<int>& row : s.rows)
        s.cards.insert(s.cards.end(), row.begin(), row.end());
    s.cards.insert(s.cards.end(), s.pending.begin(), s.pending.end());
}

void CDealer::nextChineseTurn()
{
    // Round r deals every seat its turn r in order from the button; a fantasy hand has one turn.
    const std::size_t n = m_seats.size();
    // The longest schedule among the contenders sets the number of rounds. A fantasy seat has one
    // turn, yet the others still play theirs to the end.
    std::size_t rounds = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (contender(i))
            rounds = std::max(rounds, chineseTurnsOf(m_seats[i]).size());
    for (;;)
    {
        const auto round = static_cast<std::size_t>(m_round);
        // The search starts after the last actor, or after the button at the start, and the
        // starting seat itself comes last. With three seats and the button at 0 the order is 1, 2,
        // 0.
        const std::size_t from = m_lastActor == kNoSeat ? m_button : m_lastActor;
        for (std::size_t k = 1; k <= n; ++k)
        {
            const std::size_t i = (from + k) % n;
            CSeat& s = m_seats[i];
            const std::vector<CChineseTurn> turns = chineseTurnsOf(s);
            // A seat that has placed its cards has moved chineseTurn past the round, so wrapping
            // around the table doesn't deal to it twice. A fantasy seat drops out here from the
            // second round on.
            if (!contender(i) || s.chineseTurn != round || round >= turns.size())
                continue;
            // Tops the pending cards up to the turn's count, so a seat that already holds them
            // draws nothing more. The list is synced before each event so that the new card is in
            // it when the event goes out.
            while (s.pending.size() < turns[round].dealt)
            {
                s.pending.push_back(drawCard());
                syncChineseCards(s);
                emit(CAnimationEvent::cardToPlayer(i));
            }
            m_active = i;
            emit(CAnimationEvent::changeActive(i));
            return;
        }
        // No seat is left to act in this round, so the next one starts again from the button.
        ++m_round;
        m_lastActor = m_button;
        if (static_cast<std::size_t>(m_round) >= rounds)
        {
            // Steps back to the last round actually played before finishing, with zero as the
            // floor when there were no rounds.
            m_round = std::max(0, static_cast<int>(rounds) - 1);
            finishHand();
            return;
        }
    }
}

// Commits a seat's turn. Both checks come before any change to the seat, so a refused move leaves
// the cards, rows and turn as they were and the player can try again.
bool CDealer::placeChinese(std::size_t seat, const std::vector<int>& positions, std::string& reason,
                           bool byClock)
{
    CSeat& s = m_seats[seat];
    const std::size_t placed = placedCount(s.rows);
    CChineseRows held;
    if (!readChinesePositions(s.rows, s.cards.size(), positions, held, reason))
        return false;
    // Works on a copy, turning positions into cards while s.cards still has the order the
    // positions were given in.
    CChineseRows rows = s.rows;
    std::set<int> used;
    for (std::size_t r = 0; r < 3; ++r)
        for (const int p : held[r])
        {
            rows[r].push_back(s.cards[static_cast<std::size_t>(p)]);
            used.insert(p);
        }
    const std::vector<CChineseTurn> turns = chineseTurnsOf(s);
    const std::size_t wanted = s.chineseTurn < turns.size() ? turns[s.chineseTurn].placed : s.pending.size();
    // The count must be exact, unlike in holdChinesePlacement. For a turn of {3, 2}, two cards are
    // named and the third is discarded by being left out.
    if (used.size() != wanted)
    {
        reason = wanted == s.pending.size()
                     ? std::string("place every card dealt")
                     : "place " + std::to_string(wanted) + " of the " + std::to_string(s.pending.size()) +
                           " cards dealt and discard the rest";
        return false;
    }
    // Runs before pending is cleared; placed + k is the position of pending card k.
    for (std::size_t k = 0; k < s.pending.size(); ++k)
        if (used.count(static_cast<int>(placed + k)) == 0)
            s.discards.push_back(s.pending[k]);
    for (std::vector<int>& r : rows)
        std::sort(r.begin(), r.end(), [](int a, int b) { return a > b; });
    s.rows = rows;
    s.pending.clear();
    // Held positions refer to the old card list and would point at the wrong cards in the next
    // turn.
    s.heldPositions = CChineseRows();
    syncChineseCards(s);
    ++s.chineseTurn;
    s.acted = true;
    emit(CAnimationEvent::playerAction(seat, paChinesePlay, 0, byClock));
    // nextChineseTurn continues the search from this seat, so it is recorded before advance() is
    // called.
    m_lastActor = seat;
    m_active = kNoSeat;
    advance();
    return true;
}

std::vector<int> CDealer::chinesePlacementFor(std::size_t seat) const
{
    // The discards first: the lowest cards that pair nothing held. Then a card joins a row that
    // holds its rank; else high cards go to the back, low ones to the front and the rest to the
    // middle, each into the next row with room when that one is full. In 2-7 the middle takes
    // the low cards and never a pair.
    // The cards the seat arranged itself this turn keep their rows.
    const CSeat& s = m_seats.at(seat);
    // In game type 'L' the middle row wants low unpaired cards, which changes both the pairing and
    // the rank preferences below.
    const bool lowMiddle = m_rules.gameType == 'L';
    CChineseRows rows = s.rows;
    const std::vector<CChineseTurn> turns = chineseTurnsOf(s);
    const std::size_t placed = placedCount(s.rows);
    std::array<std::vector<int>, 3> chosen = s.heldPositions;
    std::set<int> arranged;
    for (std::size_t r = 0; r < 3; ++r)
        for (const int p : chosen[r])
        {
            rows[r].push_back(s.cards.at(static_cast<std::size_t>(p)));
            // The chosen rows keep positions in the full card list, while arranged and order count
            // from the first pending card; placed is the difference between the two.
            arranged.insert(p - static_cast<int>(placed));
        }
    // The unsigned subtraction relies on holdChinesePlacement having refused more cards than the
    // turn places.
    const std::size_t wanted =
        (s.chineseTurn < turns.size() ? turns[s.chineseTurn].placed : s.pending.size()) - arranged.size();
    std::vector<int> order;
    for (std::size_t k = 0; k < s.pending.size(); ++k)
        if (arranged.count(static_cast<int>(k)) == 0)
            order.push_back(static_cast<int>(k));
    auto held = [&s](int card)
    {
        int same = 0;
        // The card itself is in s.cards, so a count of one means no partner. Placed and pending
        // cards both count as partners.
        for (const int c : s.cards)
            same += Poker::cardRank(c) == Poker::cardRank(card) ? 1 : 0;
        return same > 1;
    };
    // Lowest first, the cards that pair something behind the others.
    std::sort(order.begin(), order.end(),
              [&](int a, int b)
              {
                  const int x = s.pending[static_cast<std::size_t>(a)];
                  const int y = s.pending[static_cast<std::size_t>(b)];
                  return held(x) != held(y) ? !held(x) : x < y;
              });
    // Drops the surplus from the front and keeps the last wanted cards: with three cards and two
    // to place, the first in order goes.
    order.erase(order.begin(),
                order.begin() + static_cast<std::ptrdiff_t>(order.size() - std::min(wanted, order.size())));
    // Highest first, so the high cards get their pick of the places before the rows fill.
    std::sort(order.begin(), order.end(),
              [&s](int a, int b)
              { return s.pending[static_cast<std::size_t>(a)] > s.pending[static_cast<std::size_t>(b)]; });
    for (const int k : order)
    {
        const int card = s.pending[static_cast<std::size_t>(k)];
        const int rank = Poker::cardRank(card);
        std::vector<int> prefer;
        // Looks from the back row to the front, so a rank held in both joins the back first; the
        // find keeps a row that holds a pair from being listed twice.
        for (int r = 2; r >= 0; --r)
            for (const int c : rows[static_cast<std::size_t>(r)])
                if (Poker::cardRank(c) == rank && !(lowMiddle && r == 1) &&
                    std::find(prefer.begin(), prefer.end(), r) == prefer.end())
                    prefer.push_back(r);
        // Ranks rise by one per step, so with the ten at 8 the limits below are the queen (10) and
        // the seven (5).
        constexpr int kTen = 8;
        std::vector<int> byRank;
        if (lowMiddle)
            byRank = rank <= kTen ? std::vector<int>{1, 0, 2} : std::vector<int>{2, 0, 1};
        else
            byRank = rank >= 10  ? std::vector<int>{2, 1, 0}
                     : rank <= 5 ? std::vector<int>{0, 1, 2}
                                 : std::vector<int>{1, 2, 0};
        if (lowMiddle)
        {
            // A rank the middle holds goes elsewhere first.
            for (const int c : rows[1])
                if (Poker::cardRank(c) == rank)
                    byRank = {2, 0, 1};
        }
        // A row may now appear twice, which does no harm: a full row is just passed over again.
        // Since byRank names all three rows, any free place is found.
        prefer.insert(prefer.end(), byRank.begin(), byRank.end());
        for (const int r : prefer)
        {
            const auto i = static_cast<std::size_t>(r);
            if (rows[i].size() < kChineseRowSize[i])
            {
                // The row is updated at once so that a later card of the same rank sees this one
                // and follows it.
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
        // Writes both separators even around empty rows, the form readChinesePositions expects.
        // With 5 cards placed, pending card 2 to the front and card 0 to the back give 7, -1, -1,
        // 5.
        if (r < 2)
            positions.push_back(-1);
    }
    return positions;
}

// Remembers an arrangement without playing it. It may be partial or empty and replaces the
// previous one whole; chinesePlacementFor later builds on it.
bool CDealer::holdChinesePlacement(std::size_t seat, const std::vector<int>& positions, std::string& reason)
{
    if (m_phase != tpPlaying || m_family != EFamily::Chinese || seat >= m_seats.size() ||
        m_seats[seat].pending.empty())
    {
        reason = "no cards to place";
        return false;
    }
    CSeat& s = m_seats[seat];
    const std::vector<CChineseTurn> turns = chineseTurnsOf(s);
    const std::size_t wanted = s.chineseTurn < turns.size() ? turns[s.chineseTurn].placed : s.pending.size();
    CChineseRows held;
    if (!readChinesePositions(s.rows, s.cards.size(), positions, held, reason))
        return false;
    if (placedCount(held) > wanted)
    {
        reason = "more cards than the turn places";
        return false;
    }
    s.heldPositions = held;
    return true;
}

void CDealer::scoreChinese()
{
    const std::size_t n = m_seats.size();
    m_chinesePoints.assign(n, 0);
    m_chineseP2P.clear();
    m_chinesePlayerResults.clear();
    std::vector<std::size_t> players;
    // Players are listed from the seat after the button, which also decides who gets the odd chips
    // below.
    for (std::size_t k = 1; k <= n; ++k)
    {
        const std::size_t i = (m_button + k) % n;
        if (contender(i))
            players.push_back(i);
    }
    // Runs parallel to players, so it is indexed by a and b, while m_chinesePoints is indexed by
    // seat.
    std::vector<Poker::CChinesePlayerHandResults> results;
    for (const std::size_t i : players)
        results.emplace_back(m_seats[i].playerId);
    for (std::size_t a = 0; a < players.size(); ++a)
    {
        for (std::size_t b = a + 1; b < players.size(); ++b)
        {
            const CChinesePairScore score = chinesescoring::scorePair(
                m_seats[players[a]].rows, m_seats[players[b]].rows, m_rules.gameType);
            const int points = score.total();
            m_chineseP2P.emplace_back(m_seats[players[a]].playerId, m_seats[players[b]].playerId, points);
            // What one side gains the other loses, so the points of the hand sum to zero; the
            // payment below depends on that.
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
    for (const std::size_t i : players)
        m_seats[i].fantasyEarned = chinesescoring::fantasyCards(m_rules.gameType, m_seats[i].rows);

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
            // A seat at -12 points and a unit of 5 owes 60, but pays 40 if that is its whole
            // stack.
            paid[i] = std::min(-points * unit, m_seats[i].cash);
            total += paid[i];
        }
        else
            claimed += points * unit;
    }
    // Chips move after all payments are worked out, since each amount is capped by the stack
    // before the move.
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
        // If a loser fell short, the winners are cut in proportion, multiplying before dividing to
        // keep precision. Claims of 60 and 30 against 50 paid give 33 and 16, with 1 left over.
        share[i] = claimed > 0 && total < claimed ? claim * total / claimed : claim;
        left -= share[i];
    }
    for (const std::size_t i : players)
    {
        // Each division loses less than one chip, so fewer chips remain than there are winners and
        // one pass hands them out. In the example the first winner from the button gets the odd
        // chip: 34 and 16.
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
        // The shares add up to total, so the pot returns to what it held before the losers paid
        // in.
        m_deskPot -= share[i];
    }
    // A separate pass, so the win events follow all the chip movements.
    for (const std::size_t i : players)
        if (share[i] > 0)
            emit(CAnimationEvent::playerWin(i, share[i]));
    // Empties the pots but keeps their number.
    if (!m_pots.empty())
        m_pots.assign(m_pots.size(), 0);
    m_lastHandPot = total;
    m_lastHandRake = 0;
    // Net result per seat, zero for seats that took no part; m_lastWinnings must already have an
    // entry for each seat.
    for (std::size_t i = 0; i < n; ++i)
        m_lastWinnings[i] = share[i] - paid[i];
}

} // namespace localroom

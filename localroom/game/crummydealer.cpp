/*
 * Runs the deals of a 13-card rummy table, from entries and dealing to the scoring and the state
 * each viewer gets. A deal starts with beginDeal and then dealCards; from there players, time-outs
 * and bots all move through act, which asks available what the phase and the turn permit. winDeal
 * opens the round in which the other seats lay down their hands, and endDeal scores them and
 * settles a match. Moves are announced as events in the order they happen, which takeEvents hands
 * over and which must lead a client from one state to the next.
 */
#include "crummydealer.h"

#include "crummyrules.h"

#include "gamestate/cbaseseat.h"

#include <algorithm>
#include <map>

namespace localroom
{

namespace
{

constexpr std::size_t kHandSize = 13;
// endDeal drops the oldest result once there are more than this.
constexpr std::size_t kMaxResultsSent = 20;

} // namespace

CRummyDealer::CRummyDealer(const CRummyRules& rules, std::size_t seatCount, IRandomSource& random)
    : m_rules(rules), m_random(random), m_seats(seatCount)
{
}

void CRummyDealer::seatPlayer(std::size_t seat, std::uint32_t playerId, const std::string& nick,
                              long long cash)
{
    // The seat is reset whoever held it, so the caller has to pick a free one. An index outside
    // the table throws std::out_of_range.
    CSeat& s = m_seats.at(seat);
    s = CSeat();
    s.playerId = playerId;
    s.nick = nick;
    s.cash = cash;
    // A seat taken while a pool asks is asked too.
    s.confirmAsked = m_phase == rpConfirming && cash >= m_rules.poolEntry;
}

// Returns the chips to pay out, 0 for an empty seat, or -1 when the player was dealt into the
// running deal. In that last case the seat stays, marked as leaving, because its cards and points
// still count; a call after the deal empties it and returns what is left.
long long CRummyDealer::removePlayer(std::size_t seat)
{
    CSeat& s = m_seats.at(seat);
    if (s.playerId == 0)
        return 0;
    if (dealRunning() && s.dealt)
    {
        // A seat that is out or has laid down is scored already and only needs the leaving mark.
        if (!s.out && !s.done)
        {
            if (m_active == seat && m_phase == rpPlaying)
            {
                // On the seat's own turn the leave goes through act, so an accepted drop is
                // scored, announced and passed on like a player's own.
                std::string unused;
                act(seat, raDrop, {}, unused);
            }
            else
            {
                s.out = true;
                s.done = true;
                // Leaving out of turn costs the middle drop during play, but the full points once
                // the others are laying down.
                s.points = m_phase == rpPlaying ? rummyrules::kMiddleDropPoints : rummyrules::kMaxPoints;
                s.result = 2;
                // The one seat left in the deal has won it: the leaver is seen to drop as on a turn
                // of his own.
                if (m_phase == rpPlaying && seatsInDeal() <= 1)
                {
                    // The turn is moved to the leaver first because the drop is announced as his
                    // move while another seat was active.
                    emit(Poker::CAnimationEvent::changeActive(seat));
                    emit(Poker::CAnimationEvent::playerAction(seat, raDrop, 0));
                    m_active = kNoSeat;
                    winDeal(nextInDeal(seat));
                }
                // A leave on the turn to lay down is seen as a drop on it: the turn goes to the
                // next seat that lays down, or the deal ends when none is left.
                else if (m_phase == rpDeclaring && m_active == seat)
                {
                    emit(Poker::CAnimationEvent::playerAction(seat, raDrop, 0));
                    // The leaver is marked done by now, so the list no longer holds him.
                    const std::vector<std::size_t> rest = seatsToLayDown();
                    if (rest.empty())
                        endDeal();
                    else
                        giveTurn(rest.front());
                }
            }
        }
        s.leaving = true;
        return -1;
    }
    const long long cash = s.cash;
    s = CSeat();
    return cash;
}

// Hands back at once the chips that a leaver cannot lose any more, so that they need not wait for
// the end of the deal. Match games give nothing here, as their points are not paid from the stack.
long long CRummyDealer::takeLeaverSpareChips(std::size_t seat)
{
    CSeat& s = m_seats.at(seat);
    if (!s.leaving || matchGame())
        return 0;
    // A deal the leave ended is scored already: all that is left goes.
    long long owed = 0;
    if (dealRunning())
    {
        // While the seat is still in the deal its points are not final, so nothing can be
        // released.
        if (!s.out || !s.dealt)
            return 0;
        // With 1000 chips, 40 points and a point value of 5, 200 stay and 800 are released.
        // endDeal uses the same formula and so finds exactly the 200 it takes.
        owed = std::min(s.cash, static_cast<long long>(s.points) * m_rules.pointValue);
    }
    const long long spare = s.cash - owed;
    s.cash = owed;
    return spare;
}

std::size_t CRummyDealer::seatOf(std::uint32_t playerId) const
{
    // Id 0 marks an empty seat, so asking for player 0 must not find one.
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].playerId == playerId && playerId != 0)
            return i;
    return kNoSeat;
}

std::size_t CRummyDealer::freeSeat() const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].playerId == 0)
            return i;
    return kNoSeat;
}

bool CRummyDealer::canStartDeal() const
{
    std::size_t ready = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        ready += playsNextDeal(i) ? 1 : 0;
    return ready >= 2;
}

bool CRummyDealer::playsNextDeal(std::size_t seat) const
{
    const CSeat& s = m_seats.at(seat);
    if (s.playerId == 0 || s.away || s.leaving)
        return false;
    // Outside a match a seat needs enough chips for the worst loss, the maximum points at the
    // table's point value.
    return matchGame() ? inMatch(s) : s.cash >= rummyrules::kMaxPoints * m_rules.pointValue;
}

bool CRummyDealer::inMatch(const CSeat& s) const
{
    // Reaching the limit is enough to go out: with a limit of 101, a score of 100 plays on and 101
    // does not. For the other match type the score never ends a seat's match early.
    return s.inPool && (m_rules.gameType != 'W' || s.score < m_rules.poolLimit);
}

// Opens the round in which seats pay into a new match. Scores and memberships of the last match
// are wiped, and each present seat that can afford the entry is asked.
void CRummyDealer::startConfirming()
{
    m_phase = rpConfirming;
    m_poolRunning = false;
    m_matchDeals = 0;
    markPhase();
    for (CSeat& s : m_seats)
    {
        // Entries paid for a match that was not settled go back to seats without points. After
        // settleMatch the prize is 0, so a winner with no points gets nothing twice.
        if (s.inPool && s.score == 0 && m_poolPrize >= m_rules.poolEntry)
        {
            s.cash += m_rules.poolEntry;
            m_poolPrize -= m_rules.poolEntry;
        }
        s.inPool = false;
        s.score = 0;
        s.confirmLate = false;
        s.confirmAsked = s.playerId != 0 && !s.away && !s.leaving && s.cash >= m_rules.poolEntry;
    }
}

bool CRummyDealer::confirm(std::size_t seat, std::string& reason)
{
    CSeat& s = m_seats.at(seat);
    // There are two chances to answer: while the table confirms, and during the following pause
    // for seats that had not replied.
    const bool asked = m_phase == rpConfirming ? s.confirmAsked : m_phase == rpPaused && s.confirmLate;
    if (!asked)
    {
        reason = "nothing to confirm";
        return false;
    }
    if (s.cash < m_rules.poolEntry)
    {
        reason = "not enough chips for the entry";
        return false;
    }
    // Both marks are cleared so that a second confirm cannot take the entry again.
    s.confirmAsked = false;
    s.confirmLate = false;
    s.inPool = true;
    s.cash -= m_rules.poolEntry;
    m_poolPrize += m_rules.poolEntry;
    return true;
}

bool CRummyDealer::awaitsConfirmation() const
{
    // Seats that were asked and have not paid keep this true; the caller decides how long to wait,
    // and startPause ends it.
    return m_phase == rpConfirming &&
           std::any_of(m_seats.begin(), m_seats.end(), [](const CSeat& s) { return s.confirmAsked; });
}

void CRummyDealer::markPhase()
{
    // A state after a deal carries an event, so that a table window steps on to it (the first state
    // of a game id carries none).
    if (m_gameId != 0)
        emit(Poker::CAnimationEvent::pause(0));
}

void CRummyDealer::startPause()
{
    // This has to be read before the phase changes, since only a pause that follows confirming
    // lets late seats in.
    const bool fromConfirming = m_phase == rpConfirming;
    m_phase = rpPaused;
    markPhase();
    for (CSeat& s : m_seats)
    {
        s.confirmLate = fromConfirming && s.confirmAsked;
        s.confirmAsked = false;
    }
    if (matchGame())
        m_poolRunning = true;
}

// Resets the table for a new deal and picks the players and the dealer, but deals no card;
// dealCards must follow. Events not yet taken are thrown away, so the caller should have fetched
// them.
void CRummyDealer::beginDeal(std::uint32_t gameId)
{
    m_gameId = gameId;
    m_events.clear();
    m_phase = rpPlaying;
    m_handsOpen = false;
    m_wildJoker = -1;
    m_finishSlot = -1;
    m_finishSeat = kNoSeat;
    m_winner = kNoSeat;
    m_openDeck.clear();
    m_active = kNoSeat;
    ++m_deals;
    if (m_rules.gameType == 'V')
        ++m_matchDeals;
    // startConfirming zeroes m_matchDeals, while this copy keeps the finished match's number on
    // show until the next deal.
    m_shownMatchDeals = m_matchDeals;
    for (CSeat& s : m_seats)
    {
        // This is the test of playsNextDeal, so the seats counted by canStartDeal are the ones
        // dealt in.
        const bool plays = s.playerId != 0 && !s.away && !s.leaving &&
                           (matchGame() ? inMatch(s) : s.cash >= rummyrules::kMaxPoints * m_rules.pointValue);
        s.cards.clear();
        s.declared.clear();
        s.dealt = plays;
        s.done = false;
        s.out = false;
        s.drawn = false;
        s.confirmAsked = false;
        s.confirmLate = false;
        // The shown score is a copy too, so the scores of a finished match stay visible after
        // startConfirming has reset the real ones.
        s.shownScore = s.score;
        s.points = 0;
        // Result 3 means not decided yet. A win sets 0, laying down or a wrong declaration 1, and
        // a drop or leave 2.
        s.result = 3;
    }
    std::size_t next = m_dealer;
    for (std::size_t k = 0; k < m_seats.size(); ++k)
    {
        // The button moves to the next seat that plays, round the table. With 6 seats, the dealer
        // at 4 and seat 5 sitting out, seat 0 deals; without a former dealer the search starts at
        // seat 0.
        next = next == kNoSeat ? 0 : (next + 1) % m_seats.size();
        if (m_seats[next].dealt)
            break;
    }
    m_dealer = next;
}

// Takes the top card, which is the last element of the deck. Returns -1 when the closed deck is
// empty and the open deck has no card below its top to refill it.
int CRummyDealer::drawCard()
{
    if (m_deck.empty())
    {
        // The open deck but its top card is shuffled into a new closed deck.
        if (m_openDeck.size() > 1)
        {
            // Only the card is carried over; who threw it no longer matters once it is face down.
            for (std::size_t i = 0; i + 1 < m_openDeck.size(); ++i)
                m_deck.push_back(m_openDeck[i].first);
            m_openDeck.erase(m_openDeck.begin(), m_openDeck.end() - 1);
            // Each place from the end swaps with a random place at or below it, which makes every
            // order equally likely.
            for (std::size_t i = m_deck.size(); i > 1; --i)
                std::swap(m_deck[i - 1], m_deck[m_random.below(static_cast<std::uint32_t>(i))]);
        }
        if (m_deck.empty())
            return -1;
    }
    const int card = m_deck.back();
    m_deck.pop_back();
    return card;
}

void CRummyDealer::dealCards()
{
    m_deck.clear();
    for (int deck = 0; deck < 2; ++deck)
    {
        for (int c = 0; c < rummyrules::kFirstJoker; ++c)
            m_deck.push_back(c);
        // The plain cards have the same numbers in both decks, so each occurs twice, while the
        // four jokers get numbers of their own, from kFirstJoker to kFirstJoker + 3.
        m_deck.push_back(rummyrules::kFirstJoker + 2 * deck);
        m_deck.push_back(rummyrules::kFirstJoker + 2 * deck + 1);
    }
    for (std::size_t i = m_deck.size(); i > 1; --i)
        std::swap(m_deck[i - 1], m_deck[m_random.below(static_cast<std::uint32_t>(i))]);
    // Stacked cards come first: they go to the top, in order.
    for (auto it = m_stacked.rbegin(); it != m_stacked.rend(); ++it)
    {
        // Only one copy is taken out, as its twin from the other deck has to stay. Walking the
        // stacked cards backwards leaves the first of them at the end, where drawCard takes it
        // first.
        const auto found = std::find(m_deck.begin(), m_deck.end(), *it);
        if (found != m_deck.end())
            m_deck.erase(found);
        m_deck.push_back(*it);
    }
    // A stacked order holds for one deal.
    m_stacked.clear();

    for (std::size_t round = 0; round < kHandSize; ++round)
    {
        for (std::size_t k = 1; k <= m_seats.size(); ++k)
        {
            // One card at a time goes round, starting after the dealer; the last step, k equal to
            // the seat count, is the dealer himself.
            const std::size_t seat = (m_dealer + k) % m_seats.size();
            if (!m_seats[seat].dealt)
                continue;
            m_seats[seat].cards.push_back(drawCard());
            emit(Poker::CAnimationEvent::cardToPlayer(seat));
        }
    }
    // The wild joker is drawn after the hands and before the first open card, which matters for
    // anyone who stacks the deck.
    m_wildJoker = drawCard();
    emit(Poker::CAnimationEvent::rummyCardToWildJoker());
    // The first open card has no thrower, so act lets it be picked up even when it is wild.
    m_openDeck.emplace_back(drawCard(), kNoSeat);
    emit(Poker::CAnimationEvent::rummyCardToOpenDeck(kNoSeat));
    giveTurn(nextInDeal(m_dealer));
}

std::size_t CRummyDealer::nextInDeal(std::size_t after) const
{
    // The search ends with the starting seat itself, so a lone seat still in play finds itself.
    // When nobody is left to act the answer is kNoSeat.
    for (std::size_t k = 1; k <= m_seats.size(); ++k)
    {
        const std::size_t seat = (after + k) % m_seats.size();
        const CSeat& s = m_seats[seat];
        if (s.dealt && !s.out && !s.done)
            return seat;
    }
    return kNoSeat;
}

std::size_t CRummyDealer::seatsInDeal() const
{
    std::size_t n = 0;
    // Seats that are done but not out still count here, unlike in nextInDeal.
    for (const CSeat& s : m_seats)
        n += s.dealt && !s.out ? 1 : 0;
    return n;
}

void CRummyDealer::giveTurn(std::size_t seat)
{
    m_active = seat;
    // kNoSeat just ends the turn, with no event.
    if (seat != kNoSeat)
        emit(Poker::CAnimationEvent::changeActive(seat));
}

// The one place that says which moves are open. act refuses by it, timeOut and botMove choose from
// it, and stateFor sends it to the viewer.
std::set<int> CRummyDealer::available(std::size_t seat) const
{
    // Without a turn m_active is kNoSeat, so the range check has to stop a viewer without a seat
    // from matching it.
    if (seat != m_active || seat >= m_seats.size())
        return {};
    const CSeat& s = m_seats[seat];
    if (m_phase == rpDeclaring)
        return {raDeclare};
    if (m_phase != rpPlaying)
        return {};
    // A seat that has put a card in the finish slot can only declare.
    if (m_finishSeat == seat)
        return {raDeclare};
    if (!s.drawn)
    {
        std::set<int> actions{raDrawClosed, raDrop};
        if (!m_openDeck.empty())
            actions.insert(raDrawOpen);
        return actions;
    }
    return {raDiscard, raFinish, raDrop};
}

void CRummyDealer::drawTo(std::size_t seat, bool open)
{
    CSeat& s = m_seats[seat];
    int card = -1;
    if (open)
    {
        // The open deck must hold a card here; available offers this draw only when it does.
        card = m_openDeck.back().first;
        m_openDeck.pop_back();
        emit(Poker::CAnimationEvent::rummyCardFromOpenDeck(seat));
    }
    else
        card = drawCard();
    s.cards.push_back(card);
    emit(Poker::CAnimationEvent::cardToPlayer(seat));
    // This switches available from the draw moves to discard and finish.
    s.drawn = true;
}

// Takes a card out of the hand, to the finish slot or on to the open deck. The position must be
// valid; act checks it before calling.
void CRummyDealer::putAway(std::size_t seat, std::size_t position, bool toFinishSlot)
{
    CSeat& s = m_seats[seat];
    const int card = s.cards[position];
    s.cards.erase(s.cards.begin() + static_cast<std::ptrdiff_t>(position));
    emit(Poker::CAnimationEvent::cardToWidow(seat, static_cast<std::int32_t>(position)));
    if (toFinishSlot)
    {
        m_finishSlot = card;
        m_finishSeat = seat;
        emit(Poker::CAnimationEvent::rummyCardToFinishSlot(seat));
    }
    else
    {
        // The thrower is kept with the card because a wild card thrown by a player may not be
        // picked up.
        m_openDeck.emplace_back(card, seat);
        emit(Poker::CAnimationEvent::rummyCardToOpenDeck(seat));
    }
}

void CRummyDealer::dropSeat(std::size_t seat)
{
    CSeat& s = m_seats[seat];
    s.points = s.drawn ? rummyrules::kMiddleDropPoints : rummyrules::kFirstDropPoints;
    // Out takes the seat from the count in seatsInDeal, which act reads right after this to see
    // whether the deal is over.
    s.out = true;
    s.done = true;
    s.result = 2;
    // A seat that drew lets a card go as it leaves, so that it holds 13 like the others.
    if (s.cards.size() > kHandSize)
        putAway(seat, s.cards.size() - 1, false);
}

// Turns the flat list of hand positions, in which -1 separates groups, into groups of cards. For a
// hand of 5, 6, 7, 20, 33 the list 0, 1, 2, -1, 3, 4 gives 5, 6, 7 and 20, 33. Each held card must
// be named exactly once; an empty result means that the list was refused.
std::vector<std::vector<int>> CRummyDealer::groupsOf(std::size_t seat, const std::vector<int>& cardIndexes,
                                                     std::string& reason) const
{
    const std::vector<int>& cards = m_seats[seat].cards;
    std::vector<std::vector<int>> groups(1);
    std::vector<bool> used(cards.size(), false);
    for (int index : cardIndexes)
    {
        if (index == -1)
        {
            // A separator at the start or straight after another one adds no empty group.
            if (!groups.back().empty())
                groups.emplace_back();
            continue;
        }
        if (index < 0 || static_cast<std::size_t>(index) >= cards.size() ||
            used[static_cast<std::size_t>(index)])
        {
            reason = "the declaration names a card twice or one the seat does not hold";
            return {};
        }
        used[static_cast<std::size_t>(index)] = true;
        groups.back().push_back(cards[static_cast<std::size_t>(index)]);
    }
    // The same goes for a separator at the end.
    if (groups.back().empty())
        groups.pop_back();
    if (std::find(used.begin(), used.end(), false) != used.end())
    {
        reason = "the declaration leaves cards out";
        return {};
    }
    return groups;
}

// Serves both the seat that finished, which must prove its hand, and the seats that lay down after
// a win, whose groups are merely scored. A list that groupsOf refuses changes nothing and emits
// nothing, so the seat can try again.
bool CRummyDealer::declare(std::size_t seat, const std::vector<int>& cardIndexes, std::string& reason)
{
    const std::vector<std::vector<int>> groups = groupsOf(seat, cardIndexes, reason);
    if (groups.empty())
        return false;
    CSeat& s = m_seats[seat];
    s.declared = groups;
    emit(Poker::CAnimationEvent::playerAction(seat, raDeclare, 0));
    // The deal is already won, so the groups need not form a valid declaration.
    if (m_phase == rpDeclaring)
    {
        layDown(seat, groups);
        return true;
    }
    if (rummyrules::isValidDeclaration(groups, m_wildJoker))
    {
        winDeal(seat);
        return true;
    }
    // A wrong declaration: the seat is out with the most points; the finish card goes to the pile.
    s.points = rummyrules::kMaxPoints;
    s.out = true;
    s.done = true;
    s.result = 1;
    // The finish card counts as thrown by this seat, so the rule on thrown wild cards applies to
    // it.
    m_openDeck.emplace_back(m_finishSlot, seat);
    emit(Poker::CAnimationEvent::rummyDiscardFinishSlot(seat));
    m_finishSlot = -1;
    m_finishSeat = kNoSeat;
    if (seatsInDeal() <= 1)
    {
        // The last seat left wins without declaring.
        winDeal(nextInDeal(seat));
        return true;
    }
    giveTurn(nextInDeal(seat));
    return true;
}

// Records the winner and starts the laying down, or ends the deal at once when everyone else is
// out. kNoSeat is accepted and ends the deal without a winner.
void CRummyDealer::winDeal(std::size_t seat)
{
    m_winner = seat;
    if (seat != kNoSeat)
    {
        CSeat& w = m_seats[seat];
        w.points = 0;
        // Done keeps the winner out of the seats that still have to lay down.
        w.done = true;
        w.result = 0;
    }
    if (seatsToLayDown().empty())
    {
        endDeal();
        return;
    }
    m_phase = rpDeclaring;
    giveTurn(seatsToLayDown().front());
}

// Lists the seats that still owe a hand, in turn order after the winner. With 4 seats, winner 2
// and seat 0 out, the order is 3, 1. It is worked out afresh after each move, so a seat leaves the
// list as soon as it is done.
std::vector<std::size_t> CRummyDealer::seatsToLayDown() const
{
    std::vector<std::size_t> seats;
    if (m_winner == kNoSeat)
        return seats;
    for (std::size_t k = 1; k <= m_seats.size(); ++k)
    {
        const std::size_t seat = (m_winner + k) % m_seats.size();
        const CSeat& s = m_seats[seat];
        if (s.dealt && !s.out && !s.done)
            seats.push_back(seat);
    }
    return seats;
}

void CRummyDealer::layDown(std::size_t seat, const std::vector<std::vector<int>>& groups)
{
    CSeat& s = m_seats[seat];
    s.points = rummyrules::handPoints(groups, m_wildJoker);
    // This must come before seatsToLayDown, or the seat would be given the turn again.
    s.done = true;
    s.result = 1;
    const std::vector<std::size_t> rest = seatsToLayDown();
    if (rest.empty())
        endDeal();
    else
        giveTurn(rest.front());
}

void CRummyDealer::endDeal()
{
    m_active = kNoSeat;
    Poker::CRummyHandResults results;
    results.m_handNumber = m_deals;
    const bool match = matchGame();
    long long won = 0;
    int pointsWon = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        CSeat& s = m_seats[i];
        // The winner is paid after the loop, once the sum of the losses is known.
        if (!s.dealt || i == m_winner)
            continue;
        // A seat still undecided when the deal ends counts as an ordinary loser.
        if (s.result == 3)
            s.result = 1;
        pointsWon += s.points;
        long long funds = 0;
        if (match)
            s.score += s.points;
        else
        {
            // A seat cannot pay more than it has: 80 points at 5 cost 400, but a stack of 300 pays
            // 300, and the winner gets just that. The points are still reported in full.
            funds = std::min(s.cash, static_cast<long long>(s.points) * m_rules.pointValue);
            s.cash -= funds;
            won += funds;
        }
        results.setSeatResult(i, s.points, 0, -funds, s.result);
    }
    if (m_winner != kNoSeat)
    {
        CSeat& w = m_seats[m_winner];
        w.cash += won;
        results.setSeatResult(m_winner, 0, pointsWon, won, 0);
    }
    for (CSeat& s : m_seats)
        s.shownScore = s.score;
    // This comes before the results are stored, because settling rewrites the funds in them.
    if (match)
        settleMatch(results);
    // From now until the next beginDeal, stateFor shows the dealt hands to everybody.
    m_handsOpen = true;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].dealt && !m_seats[i].cards.empty())
            emit(Poker::CAnimationEvent::playerShowCards(i));
    m_results.push_back(results);
    if (m_results.size() > kMaxResultsSent)
        m_results.erase(m_results.begin());
    // Seats that leave stay until the table takes them away with their chips.
    m_phase = rpWaiting;
}

void CRummyDealer::settleMatch(Poker::CRummyHandResults& results)
{
    // Pool: the last seat under the limit takes the entries. Deals: after the last deal (or when
    // one seat is left) the fewest points take them, shared on a tie.
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        const CSeat& s = m_seats[i];
        // A leaver has no claim on the prize, even with the best score.
        if (s.playerId != 0 && !s.leaving && inMatch(s))
            left.push_back(i);
    }
    if (m_rules.gameType == 'V')
    {
        // The match goes on while deals remain and at least two seats are still in it.
        if (left.size() > 1 && m_matchDeals < m_rules.dealsPerMatch)
            return;
        int fewest = 0;
        for (std::size_t k = 0; k < left.size(); ++k)
            fewest = k == 0 ? m_seats[left[k]].score : std::min(fewest, m_seats[left[k]].score);
        // Only the seats that share the lowest score stay in the list.
        left.erase(std::remove_if(left.begin(), left.end(),
                                  [&](std::size_t i) { return m_seats[i].score != fewest; }),
                   left.end());
    }
    else if (left.size() > 1)
        return;
    std::map<std::size_t, long long> paid;
    if (!left.empty())
    {
        // The remainder goes to the first seat, so no chip is lost: a prize of 1000 for three
        // seats pays 334, 333 and 333.
        const long long share = m_poolPrize / static_cast<long long>(left.size());
        for (std::size_t k = 0; k < left.size(); ++k)
        {
            paid[left[k]] = share + (k == 0 ? m_poolPrize % static_cast<long long>(left.size()) : 0);
            m_seats[left[k]].cash += paid[left[k]];
        }
    }
    // A deals match's last deal reads the chips each seat of the match came out with.
    if (m_rules.gameType == 'V')
        for (auto& [seat, result] : results.m_seats)
            if (seat < m_seats.size() && m_seats[seat].inPool)
                result.m_funds = paid[seat] - m_rules.poolEntry;
    // An empty prize tells startConfirming that there are no entries to give back.
    m_poolPrize = 0;
    m_poolRunning = false;
    // inPool is cleared last because the funds above are worked out from it. Without it inMatch
    // fails, so no seat is dealt in until it has paid a new entry.
    if (m_rules.gameType == 'V')
        for (CSeat& s : m_seats)
            s.inPool = false;
}

// Carries out one move of the active seat. All checks run before the first event or change, so a
// refusal with its reason leaves the deal as it was.
bool CRummyDealer::act(std::size_t seat, int action, const std::vector<int>& cardIndexes, std::string& reason)
{
    if (seat >= m_seats.size() || seat != m_active)
    {
        reason = "not the seat to act";
        return false;
    }
    const std::set<int> allowed = available(seat);
    if (allowed.count(action) == 0)
    {
        reason = "the move is not allowed now";
        return false;
    }
    CSeat& s = m_seats[seat];
    switch (action)
    {
    case raDrawOpen:
        // available offers the open deck whenever it holds a card, so this refusal can meet a move
        // that was on offer.
        if (rummyrules::isWild(m_openDeck.back().first, m_wildJoker) && m_openDeck.back().second != kNoSeat)
        {
            reason = "a wild joker thrown by a player stays on the open deck";
            return false;
        }
        emit(Poker::CAnimationEvent::playerAction(seat, action, 0));
        drawTo(seat, true);
        // The same seat is made active again, as it still has to discard, finish or drop.
        giveTurn(seat);
        return true;
    case raDrawClosed:
        emit(Poker::CAnimationEvent::playerAction(seat, action, 0));
        drawTo(seat, false);
        giveTurn(seat);
        return true;
    case raDiscard:
    case raFinish:
        if (cardIndexes.size() != 1 || cardIndexes[0] < 0 ||
            static_cast<std::size_t>(cardIndexes[0]) >= s.cards.size())
        {
            reason = "name one card of the hand";
            return false;
        }
        emit(Poker::CAnimationEvent::playerAction(seat, action, 0));
        putAway(seat, static_cast<std::size_t>(cardIndexes[0]), action == raFinish);
        if (action == raFinish)
        {
            // The turn stays with the finisher, who must now declare.
            giveTurn(seat);
            return true;
        }
        // The seat's next turn has to begin with a draw again.
        s.drawn = false;
        giveTurn(nextInDeal(seat));
        return true;
    case raDrop:
        // The move is announced before dropSeat, which may emit the discard that follows from it.
        emit(Poker::CAnimationEvent::playerAction(seat, action, 0));
        dropSeat(seat);
        if (seatsInDeal() <= 1)
            winDeal(nextInDeal(seat));
        else
            giveTurn(nextInDeal(seat));
        return true;
    case raDeclare:
        return declare(seat, cardIndexes, reason);
    default:
        reason = "the move is not allowed now";
        return false;
    }
}

// Makes one default move for a seat that let its time run out. A seat that has yet to draw only
// draws here, and a further time-out then throws its last card, the one drawn. A due declaration
// lays the whole hand down as one group.
void CRummyDealer::timeOut(std::size_t seat)
{
    if (seat != m_active || seat >= m_seats.size())
        return;
    const std::vector<int>& cards = m_seats[seat].cards;
    std::vector<int> all;
    for (std::size_t i = 0; i < cards.size(); ++i)
        all.push_back(static_cast<int>(i));
    std::string unused;
    const std::set<int> allowed = available(seat);
    if (allowed.count(raDeclare) != 0)
        act(seat, raDeclare, all, unused);
    else if (allowed.count(raDrawClosed) != 0)
        act(seat, raDrawClosed, {}, unused);
    else if (allowed.count(raDiscard) != 0)
        act(seat, raDiscard, {static_cast<int>(cards.size()) - 1}, unused);
}

bool CRummyDealer::botMove(std::size_t seat)
{
    if (seat != m_active || seat >= m_seats.size())
        return false;
    const std::set<int> allowed = available(seat);
    std::string unused;
    // A copy of the hand serves for the search, apart from the seat's own cards that act changes.
    const std::vector<int> cards = m_seats[seat].cards;
    const auto declaration = [&](const std::vector<int>& held)
    {
        std::vector<int> indexes;
        const std::vector<std::vector<int>> groups = rummyrules::findDeclaration(held, m_wildJoker);
        if (groups.empty())
            return indexes;
        // Cards may occur twice, so each position is used once: for held cards 7, 7, 8 the groups
        // 7, 8 and 7 become 0, 2, -1, 1.
        std::vector<bool> used(held.size(), false);
        for (const auto& group : groups)
        {
            if (!indexes.empty())
                indexes.push_back(-1);
            for (int c : group)
            {
                for (std::size_t i = 0; i < held.size(); ++i)
                {
                    if (!used[i] && held[i] == c)
                    {
                        used[i] = true;
                        indexes.push_back(static_cast<int>(i));
                        break;
                    }
                }
            }
        }
        return indexes;
    };
    if (allowed.count(raDeclare) != 0)
    {
        std::vector<int> indexes = declaration(cards);
        // Without a valid grouping the hand goes down as one group, since the seat has to declare
        // something.
        if (indexes.empty())
        {
            for (std::size_t i = 0; i < cards.size(); ++i)
                indexes.push_back(static_cast<int>(i));
        }
        return act(seat, raDeclare, indexes, unused);
    }
    if (allowed.count(raDrawClosed) != 0)
    {
        // A bot draws from the closed deck only and never drops.
        return act(seat, raDrawClosed, {}, unused);
    }
    if (allowed.count(raDiscard) == 0)
        return false;
    // A card whose going leaves a winning hand is finished with; else the loneliest card goes.
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        // Each card is left out in turn; the first whose absence completes the hand goes to the
        // finish slot, and the next call declares the rest.
        std::vector<int> rest = cards;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        if (!rummyrules::findDeclaration(rest, m_wildJoker).empty())
        {
            return act(seat, raFinish, {static_cast<int>(i)}, unused);
        }
    }
    return act(seat, raDiscard, {static_cast<int>(rummyrules::botDiscard(cards, m_wildJoker))}, unused);
}

// Builds the table as one viewer may see it, without changing the dealer. A viewer who is not a
// seated player gets no client seat, and the other hands stay hidden until the deal is over.
Poker::CRummyClientGameState CRummyDealer::stateFor(std::size_t viewer) const
{
    Poker::CRummyClientGameState s(m_seats.size());
    s.m_rummyTableState = m_phase;
    s.m_tableState = dealRunning() ? 1 : 0;
    s.m_gameType = m_rules.gameType;
    s.m_potType = 'F';
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        const CSeat& x = m_seats[i];
        Poker::CClientSeat& c = s.m_seats[i];
        if (x.playerId == 0)
            continue;
        c.m_playerId = x.playerId;
        c.m_nick = lum::base::CStringUtf8(x.nick);
        c.m_displayName = c.m_nick;
        c.m_cash = x.cash;
        c.m_entryCnt = 1;
        c.m_points = matchGame() ? x.shownScore : 0;
        c.m_stateFlags = Poker::CBaseSeat::kChanged;
        if (x.away)
            c.m_stateFlags |= kSeatAway;
        if (x.dealt && dealRunning())
            c.m_stateFlags |= kSeatDealt;
        if (x.done && dealRunning())
            c.m_stateFlags |= kSeatDone;
        if (x.out && dealRunning())
            c.m_stateFlags |= kSeatOut;
        if (x.confirmAsked && m_phase == rpConfirming)
            c.m_stateFlags |= kSeatConfirm;
        if (!x.cards.empty())
        {
            const bool open = i == viewer || (m_handsOpen && x.dealt);
            // Hidden cards are sent as -1 each, so the viewer still sees how many there are.
            c.m_cards = Poker::CCardsSet(open ? x.cards : std::vector<int>(x.cards.size(), -1));
            if (m_handsOpen && x.dealt)
                c.m_cards = openHand(x);
        }
    }
    // Before the first deal there is no dealer to show.
    s.m_dealerIdx = m_gameId == 0 ? kNoSeat : m_dealer;
    s.m_activeIdx = m_active;
    s.m_clientIdx = viewer < m_seats.size() && m_seats[viewer].playerId != 0 ? viewer : kNoSeat;
    s.m_gameId = m_gameId != 0 ? m_gameId : m_waitingGameId;
    s.m_tableId = m_tableId;
    s.m_roundN = static_cast<std::uint32_t>(m_deals);
    if (m_phase == rpPaused)
        s.m_pausedSec = static_cast<std::int32_t>(m_rules.pauseSec);
    if (m_active != kNoSeat)
    {
        s.m_secPerMove = m_secPerMove;
        s.m_secRemains = m_secPerMove;
    }
    // For anyone but the active seat this set is empty.
    const std::set<int> actions = available(viewer);
    s.m_availableActions = std::set<int32_t>(actions.begin(), actions.end());
    s.m_wildJoker = m_wildJoker;
    s.m_finishSlot = m_finishSlot;
    s.m_finishSeat = m_finishSeat;
    s.m_openDeck.assign(m_openDeck.begin(), m_openDeck.end());
    s.m_batchNumber = static_cast<std::uint64_t>(m_rules.gameType == 'V' ? m_shownMatchDeals : m_deals);
    if (m_rules.gameType == 'V')
        s.m_batchCount = static_cast<std::uint64_t>(m_rules.dealsPerMatch);
    s.m_handResults = m_results;
    return s;
}

// Arranges a shown hand in the groups its player declared. Declared groups 1, 2, 3 and 9, 9 for a
// hand held as 9, 1, 9, 3, 2 give the cards in group order with sizes 3 and 2.
Poker::CCardsSet CRummyDealer::openHand(const CSeat& s)
{
    std::vector<int> cards;
    std::vector<uint64_t> sizes;
    for (const std::vector<int>& group : s.declared)
    {
        cards.insert(cards.end(), group.begin(), group.end());
        sizes.push_back(group.size());
    }
    std::vector<int> held = s.cards;
    std::vector<int> laid = cards;
    // Sorted copies compare the cards whatever their order, with duplicates counted.
    std::sort(held.begin(), held.end());
    std::sort(laid.begin(), laid.end());
    // A hand not declared, changed since, or laid down in one piece (a time-out's, a bot's) is laid
    // open as held: its cards stand apart, not as one group.
    if (laid != held || sizes.size() < 2)
        return Poker::CCardsSet(s.cards);
    Poker::CCardsSet set(cards);
    set.setGroups(sizes);
    return set;
}

std::vector<Poker::CAnimationEvent> CRummyDealer::takeEvents()
{
    std::vector<Poker::CAnimationEvent> events;
    // The swap leaves the queue empty, so each event is handed out once.
    events.swap(m_events);
    return events;
}

} // namespace localroom

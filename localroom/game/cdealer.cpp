/*
 * Runs the hands of one table as a state machine. beginHand resets the seats and decides who
 * plays; dealHand must follow, and goes through antes and blinds to the first cards. From then on
 * act, timeOut and removePlayer change a seat and advance picks the next one, closes the round or
 * ends the hand. Chips pass from a seat's cash to its bet, at endRound into m_deskPot, and from
 * there awardPots pays them out by what each seat committed. m_active is the seat that owes a
 * move. emit queues what happens for takeEvents, and stateFor builds the view of one seat.
 */
#include "cdealer.h"

#include "logic/cardutils.h"
#include "logic/ccombination.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"

#include <algorithm>
#include <stdexcept>

namespace localroom
{

using Poker::CAnimationEvent;

namespace
{

constexpr int kDeckSize = 52;
constexpr int kFixedLimitBets = 4;      // a bet and three raises per round
constexpr int kShortDeckLowestRank = 4; // the six

} // namespace

CDealer::CDealer(const CDealerRules& rules, std::size_t seatCount, IRandomSource& random)
    : m_rules(rules), m_random(random), m_seats(seatCount), m_lastWinnings(seatCount, 0)
{
    if (seatCount < 2 || seatCount > 10)
        throw std::invalid_argument("a table has 2 to 10 seats");
    // Derives the game family, the stakes and the pattern of open cards, which dealing and betting
    // read, so it has to run before any hand.
    applyRules();
}

// Id 0 marks a seat without a player and therefore matches nothing. A seat whose player left in
// mid-hand also has id 0 and is found by leftSeatOf instead.
std::size_t CDealer::seatOf(std::uint32_t playerId) const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (playerId != 0 && m_seats[i].playerId == playerId)
            return i;
    }
    return kNoSeat;
}

// A seat left in mid-hand has no player either, but it still holds cards and a share of the pot,
// so leftBy keeps it from being given away.
std::size_t CDealer::freeSeat() const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (m_seats[i].playerId == 0 && m_seats[i].leftBy == 0 && !m_seats[i].reserved)
            return i;
    }
    return kNoSeat;
}

std::size_t CDealer::leftSeatOf(std::uint32_t playerId) const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (playerId != 0 && m_seats[i].leftBy == playerId)
            return i;
    }
    return kNoSeat;
}

bool CDealer::hasLeftSeats() const
{
    return std::any_of(m_seats.begin(), m_seats.end(), [](const CSeat& s) { return s.leftBy != 0; });
}

void CDealer::freeLeftSeats()
{
    // During a hand the left seats still count in the pots through their committed chips, so they
    // are cleared only between hands.
    if (m_phase == tpPlaying)
        return;
    for (CSeat& s : m_seats)
    {
        if (s.leftBy != 0)
            s = CSeat();
    }
}

void CDealer::seatPlayer(std::size_t seat, std::uint32_t playerId, const std::string& nick, long long cash)
{
    CSeat& s = m_seats.at(seat);
    if (s.playerId != 0 || s.leftBy != 0)
        throw std::logic_error("the seat is taken");
    s = CSeat();
    s.playerId = playerId;
    s.nick = nick;
    s.cash = cash;
}

// Empties the seat and returns its cash, or returns -1 when the seat has to stay until the hand
// ends. An empty seat gives 0. Folding here can finish the hand, so the phase is tested again
// after each step that may do so.
long long CDealer::removePlayer(std::size_t seat)
{
    CSeat& s = m_seats.at(seat);
    if (s.playerId == 0)
        return 0;
    if (m_phase == tpPlaying && s.inHand && m_blindStage < 2 && !s.folded)
    {
        dropBeforeCards(seat);
        // After the drop the seat is still in the hand only if it had posted a blind. Without a
        // posted blind, or with the hand over, the cash below is final and can be paid out.
        if (m_phase == tpPlaying && s.inHand)
            return -1;
    }
    else if (m_phase == tpPlaying && s.inHand)
    {
        // The chips in front of the seat belong to the pot: the seat leaves when the hand ends.
        if (!s.folded)
        {
            s.folded = true;
            emit(CAnimationEvent::playerAction(seat, paFold, 0));
            // The seat whose turn it was passes the turn on: m_lastActor is set first because
            // advance searches from the seat after it.
            if (m_active == seat)
            {
                m_lastActor = seat;
                m_active = kNoSeat;
                advance();
            }
            else if (m_phase == tpPlaying)
            {
                // Folding out of turn may leave one player in the hand.
                std::size_t left = 0;
                for (std::size_t i = 0; i < m_seats.size(); ++i)
                    left += contender(i) ? 1 : 0;
                // With two or more contenders left the seat in turn simply keeps its turn. With
                // fewer, that turn is withdrawn before advance ends the hand.
                if (left < 2)
                {
                    takeTurnAway();
                    advance();
                }
            }
        }
        // If the fold ended the hand, its chips are settled by now and the seat can go.
        if (m_phase == tpPlaying)
            return -1;
    }
    const long long cash = s.cash;
    s = CSeat();
    return cash;
}

// Lets a player go at once where removePlayer would keep him until the hand's end. Any result
// other than -1 is passed on as it is, and so is the -1 of a Chinese game, where the seat stays
// with its player.
long long CDealer::leaveNow(std::size_t seat)
{
    const long long cash = removePlayer(seat);
    CSeat& s = m_seats.at(seat);
    if (cash >= 0 || m_family == EFamily::Chinese || !s.inHand || !s.folded)
        return cash;
    // Folded out of a hand that goes on: the seat keeps his cards, bets and share of the pot
    // for the hand's end, not his stack, nor him.
    const long long stack = s.cash;
    // From here seatOf no longer finds the player, while inHand and committed stay and feed the
    // pots. A player who put in 40 and has 500 behind takes the 500, and the 40 remain to be won.
    // The stack is zeroed so that it does not exist twice.
    s.leftBy = s.playerId;
    s.playerId = 0;
    s.cash = 0;
    s.sittingOut = false;
    s.reserved = false;
    return stack;
}

void CDealer::setSittingOut(std::size_t seat, bool out)
{
    m_seats.at(seat).sittingOut = out;
}

void CDealer::setReserved(std::size_t seat, bool reserved)
{
    m_seats.at(seat).reserved = reserved;
}

void CDealer::addCash(std::size_t seat, long long amount)
{
    if (amount > 0)
        m_seats.at(seat).cash += amount;
}

// Takes the whole amount or nothing: more than the stack, or an amount of zero or less, is refused
// and leaves the cash as it was.
bool CDealer::takeCash(std::size_t seat, long long amount)
{
    CSeat& s = m_seats.at(seat);
    if (amount <= 0 || amount > s.cash)
        return false;
    s.cash -= amount;
    return true;
}

bool CDealer::eligibleForHand(std::size_t seat) const
{
    const CSeat& s = m_seats[seat];
    // A seat with no chips is not dealt in. One sitting out is dealt in only when
    // m_dealsSittingOut is set.
    return s.playerId != 0 && s.cash > 0 && (!s.sittingOut || m_dealsSittingOut);
}

bool CDealer::canStartHand() const
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        n += eligibleForHand(i) ? 1 : 0;
    return n >= 2;
}

// Still able to win the pot, which includes a player who is all in. Use canAct for seats that can
// still bet: it also asks for chips behind.
bool CDealer::contender(std::size_t seat) const
{
    const CSeat& s = m_seats[seat];
    return s.inHand && !s.folded;
}

bool CDealer::canAct(std::size_t seat) const
{
    return contender(seat) && m_seats[seat].cash > 0;
}

// Walks clockwise from the seat after from and tries from itself last: with six seats and from 4
// the order is 5, 0, 1, 2, 3, 4. kNoSeat starts the walk at seat 0. Returns kNoSeat when no seat
// passes the test.
std::size_t CDealer::nextSeat(std::size_t from, bool (CDealer::*test)(std::size_t) const) const
{
    const std::size_t n = m_seats.size();
    const std::size_t start = from == kNoSeat ? n - 1 : from;
    for (std::size_t k = 1; k <= n; ++k)
    {
        const std::size_t i = (start + k) % n;
        if ((this->*test)(i))
            return i;
    }
    return kNoSeat;
}

int CDealer::handCards() const
{
    const Poker::CGameParameters params(m_rules.gameType);
    return params.m_handCards > 0 ? static_cast<int>(params.m_handCards) : 2;
}

void CDealer::applyRules()
{
    // The table's stakes as the game parameters read them: a fixed-limit table's stakes are its
    // two bet sizes, the blinds half of them.
    m_family = Poker::CGameParameters::isStudFamilyGame(m_rules.gameType) ? EFamily::Stud
               : Poker::CGameParameters::isDrawGameType(m_rules.gameType) ? EFamily::Draw
                                                                          : EFamily::Board;
    // Chinese games override the choice above, whatever the other two tests said.
    if (Poker::CGameParameters::isChineseFamilyGame(m_rules.gameType))
        m_family = EFamily::Chinese;
    Poker::CGameParameters params(m_rules.gameType, m_rules.potType, m_rules.smallBlind, m_rules.bigBlind,
                                  m_rules.ante);
    // Stud has no blinds: its stakes are the bets, the ante and the bring-in.
    const bool stud = m_family == EFamily::Stud;
    if (params.isValid() && (stud || params.m_bigBlind > 0) && params.m_smallBet > 0)
    {
        m_stakes = CStakes{params.m_smallBlind, params.m_bigBlind, params.m_ante,
                           params.m_smallBet,   params.m_bigBet,   params.m_bringIn};
    }
    else
    {
        // When the parameters do not give usable stakes, the table's own numbers serve: both bet
        // sizes equal the big blind and the bring-in is half of it.
        m_stakes = CStakes{m_rules.smallBlind, m_rules.bigBlind, m_rules.ante,
                           m_rules.bigBlind,   m_rules.bigBlind, m_rules.bigBlind / 2};
    }
    // The floors keep betUnit above zero, so the smallest raise is at least one chip. Their order
    // matters: smallBet has to be 1 or more before it serves as the upper bound of the clamp, and
    // bigBet must not fall below it.
    m_stakes.bigBlind = std::max<long long>(m_stakes.bigBlind, 1);
    m_stakes.smallBet = std::max<long long>(m_stakes.smallBet, 1);
    m_stakes.bigBet = std::max(m_stakes.bigBet, m_stakes.smallBet);
    m_stakes.bringIn = std::clamp<long long>(m_stakes.bringIn, 1, m_stakes.smallBet);
    if (stud)
        m_stakes.ante = std::max<long long>(m_stakes.ante, 1);
    m_openCards.assign(params.m_openCards.begin(), params.m_openCards.end());
}

// The pattern of open cards by position in the hand, for any game family; the Chinese view uses
// it. cardOpen answers the same question for stud alone, so pocket cards of other games stay
// closed there.
bool CDealer::cardOpenFace(std::size_t position) const
{
    return position < m_openCards.size() && m_openCards[position];
}

bool CDealer::cardOpen(std::size_t position) const
{
    return m_family == EFamily::Stud && position < m_openCards.size() && m_openCards[position];
}

int CDealer::reportedRound() const
{
    // The round numbers of the game's round names: stud starts with the ante, a draw game's
    // betting rounds and draws alternate after the blinds.
    switch (m_family)
    {
    case EFamily::Stud:
        return m_round + 1;
    case EFamily::Draw:
        // The blinds' betting round is 1, the first draw (m_round 1) is 2 and the betting after
        // it, still in m_round 1, is 3.
        return m_drawing ? 2 * m_round : 2 * m_round + 1;
    default:
        return m_round;
    }
}

long long CDealer::betUnit() const
{
    // The larger bet starts with the third betting round: the turn, fifth street, or after the
    // second draw. Outside fixed limit the unit is also the floor of a minimum raise.
    return m_round >= 2 ? m_stakes.bigBet : m_stakes.smallBet;
}

// Deals from the back of m_deck, which is why dealHand puts stacked cards there. When the deck
// runs out, the discards become the new deck; with both empty it throws.
int CDealer::drawCard()
{
    if (m_deck.empty() && !m_muck.empty())
    {
        // A draw game ran through the deck: the discards are shuffled and dealt on.
        m_deck.swap(m_muck);
        // A Fisher-Yates shuffle: each step fixes the card at i - 1 by swapping it with one of the
        // first i cards, so below(i) has to yield an index under i.
        for (std::size_t i = m_deck.size(); i > 1; --i)
            std::swap(m_deck[i - 1], m_deck[m_random.below(static_cast<std::uint32_t>(i))]);
    }
    if (m_deck.empty())
        throw std::logic_error("the deck is empty");
    const int card = m_deck.back();
    m_deck.pop_back();
    return card;
}

// Clears everything that belongs to one hand and marks who plays, but deals nothing. m_rakeTotal
// is left alone because it runs on over the hands, while m_deskRake starts again at zero.
void CDealer::beginHand(std::uint32_t gameId)
{
    if (m_phase == tpPlaying)
        throw std::logic_error("a hand is running");
    m_events.clear();
    m_handMoves.clear();
    // Has to come before the phase changes below, as freeLeftSeats does nothing while a hand is
    // running.
    freeLeftSeats();
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        CSeat& s = m_seats[i];
        s.bet = s.ante = s.committed = 0;
        s.cards.clear();
        s.folded = s.acted = s.shown = false;
        s.voluntary = s.raisedPreflop = false;
        s.drawn = false;
        s.rows = CChineseRows();
        s.pending.clear();
        s.discards.clear();
        s.chineseTurn = 0;
        s.heldPositions = CChineseRows();
        s.inHand = eligibleForHand(i);
        // A fantasy hand earned is dealt to the seat that plays the next hand.
        s.fantasyCards =
            s.inHand && Poker::CGameParameters::isChineseFamilyGame(m_rules.gameType) ? s.fantasyEarned : 0;
        // Cleared for every seat, so an earned fantasy hand serves once.
        s.fantasyEarned = 0;
    }
    m_board.clear();
    m_muck.clear();
    m_drawing = false;
    m_pots.clear();
    m_deskPot = m_deskRake = 0;
    m_currentBet = m_lastRaise = 0;
    m_raises = 0;
    m_round = 0;
    m_awaitingBlind = 0;
    m_blindStage = 2;
    m_flopSeen = false;
    m_runOutHeld = false;
    m_active = kNoSeat;
    m_gameId = gameId;
    m_phase = tpPlaying;
    std::fill(m_lastWinnings.begin(), m_lastWinnings.end(), 0);
    m_lastPots.clear();
    m_lastAwards.clear();
    // awardPots adds each seat's contribution to m_lastHandPot, so the sum must start from zero.
    m_lastHandPot = m_lastHandRake = 0;
    m_chineseP2P.clear();
    m_chinesePlayerResults.clear();
    m_chinesePoints.assign(m_seats.size(), 0);
}

// Queues an event and also records betting moves in m_handMoves, under the round in force at that
// moment. Draws, Chinese placements and the paNone of a withdrawn turn fall to the default and are
// not recorded.
void CDealer::emit(const Poker::CAnimationEvent& event)
{
    m_events.push_back(event);
    if (event.m_type != Poker::atPlayerAction || event.m_seatIdx >= m_seats.size())
        return;
    switch (event.m_action)
    {
    case paFold:
    case paCheck:
    case paCall:
    case paAnte:
    case paBringIn:
    case paSmallBlind:
    case paBigBlind:
    case paBet:
    case paRaise:
    case paAllIn:
        m_handMoves.push_back({m_round, m_seats[event.m_seatIdx].nick, event.m_action, event.m_funds});
        break;
    default:
        break;
    }
}

std::string CDealer::roundName(int round) const
{
    static const char* const kBoard[] = {"Preflop", "Flop", "Turn", "River"};
    static const char* const kStud[] = {"Third street", "Fourth street", "Fifth street", "Sixth street",
                                        "Seventh street"};
    if (m_family == EFamily::Board && round >= 0 && round < 4)
        return kBoard[round];
    if (m_family == EFamily::Stud && round >= 0 && round < 5)
        return kStud[round];
    if (m_family == EFamily::Chinese)
        return "Turn " + std::to_string(round + 1);
    if (m_family == EFamily::Draw)
        return round == 0 ? std::string("Before the draw") : "After draw " + std::to_string(round);
    return "Round " + std::to_string(round + 1);
}

// Moves chips from the stack into the bet. An amount above the stack is cut to it: 50 asked of a
// stack of 30 puts in 30 and leaves the player all in. endRound empties bet after each round,
// while committed grows through the whole hand and later sizes the side pots.
void CDealer::putChips(std::size_t seat, long long amount)
{
    CSeat& s = m_seats[seat];
    amount = std::min(amount, s.cash);
    s.cash -= amount;
    s.bet += amount;
    s.committed += amount;
    emit(CAnimationEvent::changeBet(seat, amount));
}

// Shuffles, moves the button, assigns the blinds and collects the antes. It relies on the inHand
// flags that beginHand has set, and ends either in the first Chinese turn or in continueBlinds.
void CDealer::dealHand()
{
    // Shuffle: the stacked cards (a test seam) go on top, in order.
    // A short deck (six-plus) has no twos to fives.
    const bool shortDeck = Poker::CGameParameters(m_rules.gameType).shortDeckKind() == 1;
    m_deck.clear();
    for (int c = 0; c < kDeckSize; ++c)
    {
        // Dropping ranks 0 to 3 in four suits leaves 36 of the 52 cards.
        if (shortDeck && Poker::cardRank(c) < kShortDeckLowestRank)
            continue;
        // Stacked cards are kept out of the shuffled part, otherwise they would be in the deck
        // twice.
        if (std::find(m_stacked.begin(), m_stacked.end(), c) == m_stacked.end())
            m_deck.push_back(c);
    }
    for (std::size_t i = m_deck.size(); i > 1; --i)
        std::swap(m_deck[i - 1], m_deck[m_random.below(static_cast<std::uint32_t>(i))]);
    // Pushed in reverse because drawCard takes from the back: with 5 and 9 stacked, 9 goes in
    // first and 5 is dealt first.
    for (auto it = m_stacked.rbegin(); it != m_stacked.rend(); ++it)
        m_deck.push_back(*it);
    m_stacked.clear();

    auto inHand = [this](std::size_t i) { return m_seats[i].inHand; };
    std::size_t players = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        players += inHand(i) ? 1 : 0;
    auto next = [&](std::size_t from)
    {
        for (std::size_t k = 1; k <= m_seats.size(); ++k)
        {
            const std::size_t i = ((from == kNoSeat ? m_seats.size() - 1 : from) + k) % m_seats.size();
            if (inHand(i))
                return i;
        }
        return kNoSeat;
    };
    // The button passes over seats that are not in this hand. With m_button still kNoSeat the
    // search starts at seat 0.
    m_button = next(m_button);
    if (m_family == EFamily::Stud)
    {
        // No button and no blinds: the button only turns for the order of the deal and odd chips.
        m_sb = m_bb = kNoSeat;
    }
    else if (players == 2)
    {
        // Heads-up the button itself posts the small blind and the other player the big one.
        m_sb = m_button;
        m_bb = next(m_sb);
    }
    else
    {
        m_sb = next(m_button);
        m_bb = next(m_sb);
    }
    if (m_family != EFamily::Stud)
        emit(CAnimationEvent::changeDealer(m_button));
    if (m_family == EFamily::Chinese)
    {
        // No blinds and no antes: the seat left of the button is dealt first.
        m_sb = m_bb = kNoSeat;
        m_blindStage = 2;
        // The search for a turn starts after m_lastActor, so naming the button makes the seat on
        // its left the first.
        m_lastActor = m_button;
        nextChineseTurn();
        return;
    }

    // Antes go straight into the pot and into committed but not into bet, so they do not count
    // towards a call. A stack smaller than the ante goes in whole.
    if (m_stakes.ante > 0)
    {
        long long antes = 0;
        for (std::size_t i = 0; i < m_seats.size(); ++i)
        {
            CSeat& s = m_seats[i];
            if (!s.inHand)
                continue;
            const long long a = std::min(m_stakes.ante, s.cash);
            s.cash -= a;
            s.committed += a;
            antes += a;
            emit(CAnimationEvent::changeAnte(i, a));
        }
        emit(CAnimationEvent::anteToPot());
        m_deskPot += antes;
        m_pots = {m_deskPot};
    }

    // The stage counts the blinds dealt with: 0 the small one is due, 1 the big one, 2 none. Stud
    // starts at 2, so continueBlinds goes straight on to the cards.
    m_blindStage = m_family == EFamily::Stud ? 2 : 0;
    continueBlinds();
}

void CDealer::postBlind(std::size_t seat, bool small)
{
    const long long amount = std::min(small ? m_stakes.smallBlind : m_stakes.bigBlind, m_seats[seat].cash);
    emit(CAnimationEvent::playerAction(seat, small ? paSmallBlind : paBigBlind, amount));
    putChips(seat, amount);
}

// Works through the blinds still due and can be entered again: it stops at a seat that posts by
// hand, and act or dropBeforeCards calls it once that seat has answered. The cards are dealt only
// after both stages are done.
void CDealer::continueBlinds()
{
    m_awaitingBlind = 0;
    while (m_blindStage < 2)
    {
        const bool small = m_blindStage == 0;
        const std::size_t seat = small ? m_sb : m_bb;
        if (seat == kNoSeat)
        {
            // A blind with no seat to post it is skipped, as happens after the small blind has
            // left.
            ++m_blindStage;
            continue;
        }
        if (!m_seats[seat].autoBlinds)
        {
            m_awaitingBlind = small ? paSmallBlind : paBigBlind;
            m_active = seat;
            emit(CAnimationEvent::changeActive(seat));
            return;
        }
        postBlind(seat, small);
        ++m_blindStage;
    }
    dealCards();
}

// Takes a seat out of the hand before any card is dealt, when it declines its blind, runs out of
// time or leaves. The blinds are then reassigned, and the hand goes on only if two players remain.
void CDealer::dropBeforeCards(std::size_t seat)
{
    CSeat& s = m_seats[seat];
    const bool awaited = m_awaitingBlind != 0 && m_active == seat;
    // The seat folds: a blind it posted stays in the pot.
    emit(CAnimationEvent::playerAction(seat, paFold, 0));
    // A seat that posted stays in the hand as folded; one that did not is treated as not dealt in.
    if (s.bet > 0)
        s.folded = true;
    else
        s.inHand = false;
    std::size_t left = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        left += contender(i) ? 1 : 0;
    if (left < 2)
    {
        // Nobody to play against: what was posted goes back.
        m_awaitingBlind = 0;
        m_blindStage = 2;
        // The turn of another seat is withdrawn with an event. If it was this seat's own turn, the
        // fold above has already ended it.
        if (m_active != seat)
            takeTurnAway();
        m_active = kNoSeat;
        advance();
        return;
    }
    // An unposted small blind is not passed on; its stage is skipped.
    if (seat == m_sb && m_blindStage == 0)
        m_sb = kNoSeat;
    if (seat == m_bb && m_blindStage <= 1)
    {
        // The big blind passes to the next seat in the hand.
        std::size_t next = kNoSeat;
        for (std::size_t k = 1; k <= m_seats.size(); ++k)
        {
            const std::size_t i = (seat + k) % m_seats.size();
            // The small blind's seat is passed over so that one player does not owe both blinds.
            // Two contenders are left at this point, so another seat is found.
            if (contender(i) && i != m_sb)
            {
                next = i;
                break;
            }
        }
        m_bb = next;
    }
    // Only the seat that was being waited for holds up the blinds. If another seat dropped out,
    // the awaited one still has its turn and nothing may move on.
    if (awaited)
    {
        m_active = kNoSeat;
        continueBlinds();
    }
}

void CDealer::takeTurnAway()
{
    // The paNone event withdraws an open turn without making it look like a fold or a check.
    if (m_active != kNoSeat)
        emit(CAnimationEvent::playerAction(m_active, paNone, 0));
    m_active = kNoSeat;
}

// Sets the bet to call from the blinds, deals the starting cards one at a time round the table,
// and opens the first betting round or the stud bring-in.
void CDealer::dealCards()
{
    m_awaitingBlind = 0;
    m_currentBet = 0;
    for (const CSeat& s : m_seats)
        m_currentBet = std::max(m_currentBet, s.bet);
    // A big blind all in for less than the blind leaves the full blind to call while two players
    // can still bet against each other.
    std::size_t able = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        able += canAct(i) ? 1 : 0;
    // With a big blind of 20 and only 5 chips in that seat, the others still have to call 20. If
    // fewer than two seats can bet, the highest bet posted stands.
    if (m_family != EFamily::Stud && m_bb != kNoSeat && contender(m_bb) && m_seats[m_bb].bet > 0 && able >= 2)
        m_currentBet = std::max(m_currentBet, m_stakes.bigBlind);
    m_lastRaise = betUnit();
    // The big blind counts as the first of the four fixed-limit bets, which leaves three raises.
    // Later rounds start at 0.
    m_raises = 1;

    std::size_t players = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        players += contender(i) ? 1 : 0;
    auto next = [this](std::size_t from)
    {
        for (std::size_t k = 1; k <= m_seats.size(); ++k)
        {
            const std::size_t i = ((from == kNoSeat ? m_seats.size() - 1 : from) + k) % m_seats.size();
            if (contender(i))
                return i;
        }
        return kNoSeat;
    };
    // Without a small blind the deal starts at the first contender left of the button. Players who
    // are all in from the blinds or antes are contenders and get cards too.
    const std::size_t first = m_sb != kNoSeat && contender(m_sb) ? m_sb : next(m_button);
    const int count = m_family == EFamily::Stud ? 3 : handCards();
    for (int card = 0; card < count; ++card)
    {
        std::size_t seat = first;
        for (std::size_t k = 0; k < players; ++k)
        {
            m_seats[seat].cards.push_back(drawCard());
            emit(CAnimationEvent::cardToPlayer(seat));
            seat = next(seat);
        }
    }

    if (m_family == EFamily::Stud)
    {
        postBringIn();
        return;
    }
    m_lastActor = m_bb;
    // The first move belongs to the seat after the big blind. Posting a blind does not set acted,
    // so roundComplete still waits for the big blind when everyone just calls.
    m_active = nextSeat(m_bb, &CDealer::canAct);
    // All-ins from the antes and blinds can leave no decision open, and advance then takes the
    // hand onward.
    if (m_active == kNoSeat || roundComplete())
    {
        m_active = kNoSeat;
        advance();
        return;
    }
    emit(CAnimationEvent::changeActive(m_active));
}

// Works out what the active seat may do from the current state and changes nothing. act uses the
// same result to check a move, so what stateFor shows and what is accepted agree. Without an
// active seat the set is empty.
CActionOptions CDealer::options() const
{
    CActionOptions o;
    if (m_phase != tpPlaying || m_active == kNoSeat)
        return o;
    const CSeat& s = m_seats[m_active];
    if (m_family == EFamily::Chinese)
    {
        o.actions = {paChinesePlay};
        return o;
    }
    if (m_awaitingBlind != 0)
    {
        o.actions.insert(m_awaitingBlind);
        o.call = std::min(m_awaitingBlind == paSmallBlind ? m_stakes.smallBlind : m_stakes.bigBlind, s.cash);
        return o;
    }
    if (m_drawing)
    {
        o.actions = {paDrawCards, paStandPat};
        o.maxDraw = s.cards.size();
        return o;
    }
    const long long toCall = std::max(0LL, m_currentBet - s.bet);
    // A short stack calls for what it has.
    o.call = std::min(toCall, s.cash);
    o.step = betUnit();
    o.actions.insert(paFold);
    if (toCall == 0)
        o.actions.insert(paCheck);
    else
        o.actions.insert(paCall);
    // A player who cannot put in more than the call has no raise to make.
    if (s.cash <= toCall)
        return o;
    long long minAdd = 0;
    long long maxAdd = 0;
    if (m_rules.potType == 'F')
    {
        // The cap applies to each betting round: m_raises counts the opening bet as well.
        if (m_raises >= kFixedLimitBets)
            return o;
        // A stud bring-in is completed to the full bet first.
        const long long target =
            m_family == EFamily::Stud && m_currentBet < betUnit() ? betUnit() : m_currentBet + betUnit();
        minAdd = maxAdd = target - s.bet;
    }
    else
    {
        // The raise must at least match the last one: with 40 to call, a last raise of 40 and a
        // unit of 20, the seat has to add 80.
        minAdd = toCall + std::max(m_lastRaise, betUnit());
        if (m_rules.potType == 'P')
        {
            long long pot = m_deskPot;
            for (const CSeat& x : m_seats)
                pot += x.bet;
            // The largest raise is the pot as it stands after the call. With 100 in the middle, a
            // bet of 50 and 50 to call, pot is 150 and the seat may add 50 + 150 + 50 = 250.
            maxAdd = toCall + pot + toCall;
        }
        else
        {
            maxAdd = s.cash;
        }
    }
    // Both limits are cut to the stack, so a player may go all in for less than a full raise.
    o.minRaise = std::min(minAdd, s.cash);
    o.maxRaise = std::min(std::max(maxAdd, minAdd), s.cash);
    o.actions.insert(m_currentBet == 0 ? paBet : paRaise);
    if (m_rules.potType == 'U')
        o.actions.insert(paAllIn);
    return o;
}

// Checks a move against the turn and the current part of the hand, then carries it out. A Chinese
// turn, a draw and an awaited blind each have their own moves and return early; the rest is
// ordinary betting checked through options. A refused move returns false with a reason.
bool CDealer::act(std::size_t seat, int action, long long amount, std::string& reason,
                  const std::vector<int>& cardIndexes)
{
    if (m_phase != tpPlaying || seat != m_active || m_runOutHeld)
    {
        reason = "not your turn";
        return false;
    }
    if (m_family == EFamily::Chinese)
    {
        if (action == paChinesePlay)
            return placeChinese(seat, cardIndexes, reason);
        reason = "place the cards dealt";
        return false;
    }
    if (m_drawing)
    {
        if (action == paStandPat)
            return draw(seat, {}, reason);
        if (action == paDrawCards)
            return draw(seat, cardIndexes, reason);
        reason = "draw or stand pat";
        return false;
    }
    if (m_awaitingBlind != 0)
    {
        if (action == m_awaitingBlind)
        {
            postBlind(seat, action == paSmallBlind);
            // The stage must move on before continueBlinds runs, or the same blind would be asked
            // for again.
            ++m_blindStage;
            m_active = kNoSeat;
            continueBlinds();
            return true;
        }
        if (action == paFold)
        {
            // Declining a blind also sits the player out, which keeps him from being dealt in
            // again unless the table deals to absent players.
            m_seats[seat].sittingOut = true;
            dropBeforeCards(seat);
            return true;
        }
        reason = "post the blind or decline it";
        return false;
    }
    const CActionOptions o = options();
    if (o.actions.count(action) == 0)
    {
        reason = "action not allowed now";
        return false;
    }
    CSeat& s = m_seats[seat];
    // Posted blinds have returned above and so do not count as voluntary. A call sets only the
    // first flag; a bet, raise or all-in sets both.
    if (m_round == 0 && action != paFold && action != paCheck)
    {
        s.voluntary = true;
        s.raisedPreflop = s.raisedPreflop || action != paCall;
    }
    switch (action)
    {
    case paFold:
        s.folded = true;
        emit(CAnimationEvent::playerAction(seat, paFold, 0));
        break;
    case paCheck:
        emit(CAnimationEvent::playerAction(seat, paCheck, 0));
        break;
    case paCall:
        emit(CAnimationEvent::playerAction(seat, paCall, o.call));
        putChips(seat, o.call);
        break;
    default: // bet, raise, all-in
    {
        // The amount is what the seat adds, not its new total, and zero or less means the smallest
        // raise. Other amounts are pulled into the allowed range rather than refused.
        long long add = action == paAllIn ? s.cash : (amount <= 0 ? o.minRaise : amount);
        if (action != paAllIn)
            add = std::clamp(add, o.minRaise, o.maxRaise);
        const long long newBet = s.bet + add;
        if (newBet > m_currentBet)
        {
            // A seat with 20 in front that adds 100 against a bet of 60 makes it 120, a raise of
            // 60. An all-in that raises by less than m_lastRaise leaves that minimum as it was.
            const long long raise = newBet - m_currentBet;
            if (raise >= m_lastRaise)
                m_lastRaise = raise;
            m_currentBet = newBet;
            ++m_raises;
            // Everyone else has to answer the new bet, so their earlier moves no longer count for
            // the round.
            for (std::size_t i = 0; i < m_seats.size(); ++i)
            {
                if (i != seat)
                    m_seats[i].acted = false;
            }
        }
        emit(CAnimationEvent::playerAction(seat, action, add));
        putChips(seat, add);
        break;
    }
    }
    s.acted = true;
    // advance looks for the next move from m_lastActor, so the seat is noted before the call.
    m_lastActor = seat;
    m_active = kNoSeat;
    advance();
    return true;
}

// Makes the move for a seat whose time is up: it places its Chinese cards for it, declines a
// blind, stands pat in a draw, and otherwise checks when that is free or folds. Calls for a seat
// not in turn, or while a run-out is held, are ignored.
void CDealer::timeOut(std::size_t seat)
{
    if (m_phase != tpPlaying || seat != m_active || m_runOutHeld)
        return;
    if (m_family == EFamily::Chinese)
    {
        std::string unused;
        placeChinese(seat, chinesePlacementFor(seat), unused, true);
        return;
    }
    if (m_awaitingBlind != 0)
    {
        m_seats[seat].sittingOut = true;
        dropBeforeCards(seat);
        return;
    }
    if (m_drawing)
    {
        std::string unused;
        draw(seat, {}, unused);
        return;
    }
    const bool check = options().actions.count(paCheck) != 0;
    CSeat& s = m_seats[seat];
    if (!check)
        s.folded = true;
    emit(CAnimationEvent::playerAction(seat, check ? paCheck : paFold, 0, true));
    s.acted = true;
    m_lastActor = seat;
    m_active = kNoSeat;
    advance();
}

// Tells whether betting is over: each seat that can still act has moved and matches the bet.
// All-in seats are not asked, so with nobody able to act the answer is true.
bool CDealer::roundComplete() const
{
    std::size_t able = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (!canAct(i))
            continue;
        ++able;
    }
    if (able == 1)
    {
        // The last player with chips need not act once the others are all in and his bet matches
        // theirs (the bet to call may be a full blind nobody put in).
        for (std::size_t i = 0; i < m_seats.size(); ++i)
        {
            if (!canAct(i))
                continue;
            long long others = 0;
            for (std::size_t j = 0; j < m_seats.size(); ++j)
                others = j == i ? others : std::max(others, m_seats[j].bet);
            // Against an all-in of 50 a player with 20 in front still has to decide; with 50 or
            // more in front he is done.
            return m_seats[i].bet >= others;
        }
    }
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (canAct(i) && (!m_seats[i].acted || m_seats[i].bet != m_currentBet))
            return false;
    }
    return true;
}

// The step after a move: ends the hand when fewer than two contenders remain, hands the turn to
// the next seat, or closes the round and goes to the next stage. Callers set m_lastActor and clear
// m_active first where a seat has just moved.
void CDealer::advance()
{
    std::size_t contenders = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        contenders += contender(i) ? 1 : 0;
    if (contenders <= 1)
    {
        // The bets have to be gathered before the hand is settled, since awardPots pays out of
        // m_deskPot. This also gives the last player his uncalled chips back.
        endRound();
        finishHand();
        return;
    }
    if (m_family == EFamily::Chinese)
    {
        nextChineseTurn();
        return;
    }
    if (m_drawing)
    {
        nextDrawer(m_lastActor == kNoSeat ? m_button : m_lastActor);
        return;
    }
    if (!roundComplete())
    {
        // The next seat after the last actor that still owes a move.
        const std::size_t from = m_lastActor == kNoSeat ? m_button : m_lastActor;
        for (std::size_t k = 1; k <= m_seats.size(); ++k)
        {
            const std::size_t i = (from + k) % m_seats.size();
            if (canAct(i) && (!m_seats[i].acted || m_seats[i].bet < m_currentBet))
            {
                m_active = i;
                break;
            }
        }
        emit(CAnimationEvent::changeActive(m_active));
        return;
    }
    endRound();
    nextStage();
}

// Deals the next street or starts the next draw, then opens the betting. When nobody can bet it
// calls itself until the last round is done and the hand is settled.
void CDealer::nextStage(bool resumed)
{
    if (m_round >= lastRound())
    {
        finishHand();
        return;
    }
    std::size_t able = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        able += canAct(i) ? 1 : 0;
    // Nobody left to bet against: the cards come out to the showdown. A heads-up all-in with
    // insurance offered stops once the flop is out before each card still to come (the turn and
    // the river), however late the all-in was called.
    if (able <= 1 && !resumed && m_holdRunOut && m_family == EFamily::Board && m_round >= 1 &&
        contenders().size() == 2)
    {
        // After an all-in before the flop, the flop is dealt from round 0 and the hold comes in
        // round 1. continueRunOut then lets one card through, as the nested call is no longer
        // marked resumed, and the hand stops again before the river.
        m_runOutHeld = true;
        return;
    }
    ++m_round;
    switch (m_family)
    {
    case EFamily::Draw:
        // Everyone still in draws, also a player who is all in.
        startDraw();
        return;
    case EFamily::Stud:
        dealStreet();
        break;
    default:
        dealBoard(m_round == 1 ? 3 : 1);
        break;
    }
    if (able <= 1)
    {
        // No betting is possible, so the next card or the showdown follows at once.
        nextStage();
        return;
    }
    // In stud the best open hand speaks first, otherwise the first able seat left of the button.
    // At least two seats can act here, so one is found.
    startBetting(m_family == EFamily::Stud ? bestShowing() : nextSeat(m_button, &CDealer::canAct));
}

void CDealer::continueRunOut()
{
    if (!runOutHeld())
        return;
    // Cleared first because nextStage may set it again for the following card.
    m_runOutHeld = false;
    nextStage(true);
}

std::vector<std::size_t> CDealer::contenders() const
{
    std::vector<std::size_t> seats;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (contender(i))
            seats.push_back(i);
    }
    return seats;
}

// Opens a betting round with no bet to call. It must run after endRound has gathered the old bets,
// as m_currentBet is set to 0 here.
void CDealer::startBetting(std::size_t firstToAct)
{
    for (CSeat& s : m_seats)
        s.acted = false;
    m_currentBet = 0;
    m_lastRaise = betUnit();
    m_raises = 0;
    // The seat before the first to act counts as the last actor. Adding the table size first
    // avoids going below zero: with six seats and seat 0 first, the result is 5.
    m_lastActor = (firstToAct + m_seats.size() - 1) % m_seats.size();
    m_active = firstToAct;
    emit(CAnimationEvent::changeActive(m_active));
}

// Finds the seat that has to open a stud hand, puts its forced bet in and gives the turn to the
// next seat able to act. Seats all in from the ante are passed over.
void CDealer::postBringIn()
{
    // The lowest up card brings in; in razz the highest (the ace is low). Equal ranks go by suit.
    const bool razz = m_rules.gameType == 'R';
    std::size_t seat = kNoSeat;
    int bestKey = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (!canAct(i) || m_seats[i].cards.size() < 3)
            continue;
        const int card = m_seats[i].cards[2];
        const int rank = Poker::cardRank(card);
        const int value = razz ? (rank == Poker::kAceRank ? -1 : rank) : rank;
        // Four suits fit between two ranks, so suit decides only among equal ranks: rank 0 with
        // suit 2 gives 2, rank 1 with suit 0 gives 4. In razz the ace counts as -1 and sorts below
        // the two.
        const int key = value * 4 + Poker::cardSuit(card);
        if (seat == kNoSeat || (razz ? key > bestKey : key < bestKey))
        {
            seat = i;
            bestKey = key;
        }
    }
    // Replaces the 1 that dealCards set for a big blind: the bring-in does not use up one of the
    // fixed-limit bets.
    m_raises = 0;
    m_lastRaise = betUnit();
    if (seat == kNoSeat)
    {
        // Everyone is all in from the antes.
        m_active = kNoSeat;
        advance();
        return;
    }
    const long long amount = std::min(m_stakes.bringIn, m_seats[seat].cash);
    emit(CAnimationEvent::playerAction(seat, paBringIn, amount));
    putChips(seat, amount);
    m_currentBet = m_seats[seat].bet;
    // Unlike a blind, the bring-in counts as a move. If the others only call it, the round ends
    // without asking this seat again.
    m_seats[seat].acted = true;
    m_lastActor = seat;
    m_active = nextSeat(seat, &CDealer::canAct);
    if (m_active == kNoSeat || roundComplete())
    {
        m_active = kNoSeat;
        advance();
        return;
    }
    emit(CAnimationEvent::changeActive(m_active));
}

// Compares just the face-up cards of the seats that can still bet. The search starts left of the
// button and replaces the leader only by a better hand, so the first of equal hands opens.
std::size_t CDealer::bestShowing() const
{
    const std::size_t n = m_seats.size();
    std::size_t best = kNoSeat;
    Poker::CCombination bestCombination(m_rules.gameType);
    for (std::size_t k = 1; k <= n; ++k)
    {
        const std::size_t i = (m_button + k) % n;
        if (!canAct(i))
            continue;
        std::vector<int> up;
        for (std::size_t p = 0; p < m_seats[i].cards.size(); ++p)
        {
            if (cardOpen(p))
                up.push_back(m_seats[i].cards[p]);
        }
        Poker::CHandEvaluator evaluator(m_rules.gameType, up, {}, up.size(), 0);
        const Poker::CCombination c = evaluator.bestHighCombination();
        if (best == kNoSeat || Poker::CCombination::compare(c, bestCombination) > 0)
        {
            best = i;
            bestCombination = c;
        }
    }
    return best;
}

void CDealer::dealStreet()
{
    m_flopSeen = true;
    std::size_t contenders = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        contenders += contender(i) ? 1 : 0;
    // With eight players still in, six streets use 48 cards and leave 4 for the last one, so a
    // single shared card is dealt. awardPots lets stud hands use the board for this reason.
    if (m_deck.size() < contenders)
    {
        // Too few cards for everyone: one card on the table serves them all.
        m_board.push_back(drawCard());
        emit(CAnimationEvent::cardToTable(0));
        return;
    }
    for (std::size_t k = 1; k <= m_seats.size(); ++k)
    {
        const std::size_t i = (m_button + k) % m_seats.size();
        if (!contender(i))
            continue;
        m_seats[i].cards.push_back(drawCard());
        emit(CAnimationEvent::cardToPlayer(i));
    }
}

// Starts a draw from the seat left of the button; the button, if still in, comes last. All-in
// players take part, since only contender is asked and not canAct.
void CDealer::startDraw()
{
    m_drawing = true;
    m_currentBet = 0;
    for (CSeat& s : m_seats)
        s.drawn = s.acted = false;
    nextDrawer(m_button);
}

// Gives the turn to the next contender who has not drawn yet. Once all have, the draw closes and
// betting follows, or the next stage if fewer than two seats can bet.
void CDealer::nextDrawer(std::size_t after)
{
    const std::size_t n = m_seats.size();
    for (std::size_t k = 1; k <= n; ++k)
    {
        const std::size_t i = (after + k) % n;
        if (contender(i) && !m_seats[i].drawn)
        {
            m_active = i;
            emit(CAnimationEvent::changeActive(i));
            return;
        }
    }
    // Must be off before the betting opens, because options and act offer only draw moves while it
    // is set.
    m_drawing = false;
    m_active = kNoSeat;
    std::size_t able = 0;
    for (std::size_t i = 0; i < n; ++i)
        able += canAct(i) ? 1 : 0;
    if (able <= 1)
    {
        nextStage();
        return;
    }
    startBetting(nextSeat(m_button, &CDealer::canAct));
}

// Exchanges the cards at the given positions; an empty list means standing pat. All positions are
// checked before anything changes, so a refused draw leaves the hand as it was.
bool CDealer::draw(std::size_t seat, const std::vector<int>& positions, std::string& reason)
{
    CSeat& s = m_seats[seat];
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    {
        reason = "a card is named twice";
        return false;
    }
    for (int p : sorted)
    {
        if (p < 0 || static_cast<std::size_t>(p) >= s.cards.size())
        {
            reason = "no card at position " + std::to_string(p);
            return false;
        }
    }
    emit(CAnimationEvent::playerAction(seat, sorted.empty() ? paStandPat : paDrawCards, 0));
    // The discards leave from the back so that the positions stay valid, then the new cards
    // come in at the end of the hand.
    std::vector<int> discards;
    // For positions 1 and 3, card 3 goes first. Were 1 removed first, position 3 would name the
    // card that used to be at 4.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    {
        discards.push_back(s.cards[static_cast<std::size_t>(*it)]);
        s.cards.erase(s.cards.begin() + *it);
        emit(CAnimationEvent::cardToWidow(seat, *it));
    }
    for (std::size_t k = 0; k < discards.size(); ++k)
    {
        s.cards.push_back(drawCard());
        emit(CAnimationEvent::cardToPlayer(seat));
    }
    // The discards join the muck only after the new cards are drawn, so a reshuffle in drawCard
    // cannot hand a player back what he has just thrown away.
    m_muck.insert(m_muck.end(), discards.begin(), discards.end());
    s.drawn = s.acted = true;
    m_lastActor = seat;
    m_active = kNoSeat;
    nextDrawer(seat);
    return true;
}

// Moves the bets in front of the seats into the pot and returns what nobody matched. It finds the
// highest and second highest bet in one pass; a tie at the top makes both equal, so nothing is
// returned.
void CDealer::endRound()
{
    long long gathered = 0;
    std::size_t top = kNoSeat;
    long long topBet = 0;
    long long second = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        const long long b = m_seats[i].bet;
        gathered += b;
        if (b > topBet)
        {
            second = topBet;
            topBet = b;
            top = i;
        }
        else if (b > second)
        {
            second = b;
        }
    }
    if (gathered > 0)
    {
        emit(CAnimationEvent::betsToPot());
        m_deskPot += gathered;
        for (CSeat& s : m_seats)
            s.bet = 0;
        if (topBet > second)
        {
            // The part of the highest bet that nobody called goes back.
            const long long back = topBet - second;
            emit(CAnimationEvent::potToPlayer(top, back, 0, true));
            emit(CAnimationEvent::potToCash(top, back, 0, true));
            m_deskPot -= back;
            m_seats[top].cash += back;
            // committed has to shrink as well, or the returned chips would still be counted when
            // the pots are sized below.
            m_seats[top].committed -= back;
        }
    }
    m_currentBet = 0;
    m_pots = potAmounts();
}

void CDealer::dealBoard(std::size_t count)
{
    // Marks the hand as one that pays rake; a hand that ends before this pays none.
    if (m_round >= 1)
        m_flopSeen = true;
    for (std::size_t k = 0; k < count; ++k)
    {
        m_board.push_back(drawCard());
        emit(CAnimationEvent::cardToTable(0));
    }
}

// Splits the contributions into a main pot and side pots, one for each different total among the
// contenders. With 50 all in, two players at 100 and a folded 30, the levels are 50 and 100: the
// main pot is 50 + 50 + 50 + 30 = 180 and the side pot 100.
std::vector<long long> CDealer::potAmounts() const
{
    std::vector<long long> levels;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (contender(i) && m_seats[i].committed > 0)
            levels.push_back(m_seats[i].committed);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<long long> pots;
    long long previous = 0;
    for (std::size_t l = 0; l < levels.size(); ++l)
    {
        long long amount = 0;
        for (const CSeat& s : m_seats)
        {
            // The last level takes each seat's contribution uncapped, so chips a folded player put
            // in above the highest contender are not lost.
            const long long upper = l + 1 == levels.size() ? s.committed : std::min(s.committed, levels[l]);
            amount += std::max(0LL, upper - std::min(s.committed, previous));
        }
        pots.push_back(amount);
        previous = levels[l];
    }
    return pots;
}

// Shows the hands that have to be seen, settles the hand and marks it finished. A Chinese hand is
// scored in points and has no pots. A player left alone wins without showing.
void CDealer::finishHand()
{
    if (m_family == EFamily::Chinese)
    {
        // Every hand scored is a shown one; the hands placed face down turn up.
        for (std::size_t i = 0; i < m_seats.size(); ++i)
        {
            if (contender(i) && chineseHandHidden(m_seats[i]))
                emit(CAnimationEvent::playerShowCards(i));
            m_seats[i].shown = contender(i);
        }
        scoreChinese();
        m_active = kNoSeat;
        m_phase = tpFinished;
        return;
    }
    std::size_t contenders = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        contenders += contender(i) ? 1 : 0;
    if (contenders > 1)
    {
        // Hands are shown in order from the seat left of the button.
        for (std::size_t k = 1; k <= m_seats.size(); ++k)
        {
            const std::size_t i = (m_button + k) % m_seats.size();
            if (contender(i))
            {
                m_seats[i].shown = true;
                emit(CAnimationEvent::playerShowCards(i));
            }
        }
    }
    awardPots();
    m_active = kNoSeat;
    m_drawing = false;
    m_phase = tpFinished;
}

// Settles the hand: builds the pots, takes the rake, ranks the hands and pays each pot to its
// winners. endRound must have run, since the shares come out of m_deskPot and the uncalled chips
// must already be back.
void CDealer::awardPots()
{
    // Pots with their eligible seats, from the contributions of the hand.
    std::vector<long long> levels;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (contender(i) && m_seats[i].committed > 0)
            levels.push_back(m_seats[i].committed);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    m_lastPots.clear();
    m_lastAwards.clear();
    long long previous = 0;
    for (std::size_t l = 0; l < levels.size(); ++l)
    {
        CPotResult pot;
        for (std::size_t i = 0; i < m_seats.size(); ++i)
        {
            const CSeat& s = m_seats[i];
            // The same slices as in potAmounts, and the two must agree, because pot numbers index
            // both m_lastPots and m_pots. Folded seats add chips to a pot but are not eligible for
            // it.
            const long long upper = l + 1 == levels.size() ? s.committed : std::min(s.committed, levels[l]);
            pot.amount += std::max(0LL, upper - std::min(s.committed, previous));
            if (contender(i) && s.committed >= levels[l])
                pot.eligible.push_back(i);
        }
        previous = levels[l];
        m_lastPots.push_back(pot);
    }

    // Rake comes off the main pot first.
    if (m_flopSeen && m_rules.rakePerMille > 0 && m_deskPot > 0)
    {
        // At 50 per mille a pot of 1000 owes 50, and a cap of 30 cuts that to 30. The division
        // rounds down, so a pot of 19 owes nothing. A cap of 0 means no cap.
        long long rake = m_deskPot * m_rules.rakePerMille / 1000;
        if (m_rules.rakeCap > 0)
            rake = std::min(rake, m_rules.rakeCap);
        if (rake > 0)
        {
            long long left = rake;
            for (CPotResult& pot : m_lastPots)
            {
                // What the main pot cannot cover is taken from the side pots in turn.
                const long long part = std::min(left, pot.amount);
                pot.amount -= part;
                left -= part;
            }
            m_deskPot -= rake;
            m_deskRake += rake;
            m_rakeTotal += rake;
            m_pots.clear();
            for (const CPotResult& pot : m_lastPots)
                m_pots.push_back(pot.amount);
            emit(CAnimationEvent::potToRake(rake, 0));
        }
    }

    Poker::CGameParameters params(m_rules.gameType, m_rules.potType);
    const bool hiLo = m_rules.gameType == 'P';
    std::vector<long long> before(m_seats.size());
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        before[i] = m_seats[i].committed;
        // Counts all contributions, so the recorded pot is the amount before rake.
        m_lastHandPot += before[i];
    }
    m_lastHandRake = m_deskRake;

    // Best combinations of every contender, for the showdown.
    std::vector<Poker::CCombination> high(m_seats.size(), Poker::CCombination(m_rules.gameType));
    std::vector<Poker::CCombination> low(m_seats.size(), Poker::CCombination(m_rules.gameType));
    std::size_t contenders = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        contenders += contender(i) ? 1 : 0;
    // A lone contender takes the pots without his cards being evaluated.
    if (contenders > 1)
    {
        for (std::size_t i = 0; i < m_seats.size(); ++i)
        {
            if (!contender(i))
                continue;
            // A stud table short of cards dealt its last card to the table.
            const std::uint64_t boardUsed =
                m_family == EFamily::Stud ? m_board.size() : params.m_maxBoardCardsUsed;
            Poker::CHandEvaluator evaluator(m_rules.gameType, m_seats[i].cards, m_board,
                                            params.m_maxPocketCardsUsed, boardUsed);
            high[i] = evaluator.bestHighCombination();
            if (hiLo)
                low[i] = evaluator.bestLowCombination();
        }
    }

    // Odd chips go to the first winners left of the button.
    auto ordered = [this](std::vector<std::size_t> seats)
    {
        std::sort(seats.begin(), seats.end(),
                  [this](std::size_t a, std::size_t b)
                  {
                      const std::size_t n = m_seats.size();
                      // The distance from the seat left of the button: with six seats and the
                      // button at 2, seat 3 gives 0 and seat 2 gives 5.
                      return (a + n - m_button - 1) % n < (b + n - m_button - 1) % n;
                  });
        return seats;
    };
    auto best = [&](const std::vector<std::size_t>& eligible, const std::vector<Poker::CCombination>& combos,
                    bool isLow)
    {
        std::vector<std::size_t> winners;
        for (std::size_t i : eligible)
        {
            // An empty low combination cannot win the low half. If nobody has one, the winners'
            // list stays empty and the high hand takes the whole pot.
            if (isLow && combos[i].isEmpty())
                continue;
            if (winners.empty())
            {
                winners.push_back(i);
                continue;
            }
            int c = Poker::CCombination::compare(combos[i], combos[winners.front()]);
            // The sign is turned for the low half, where the lower hand is the better one.
            if (isLow)
                c = -c;
            if (c > 0)
                winners = {i};
            else if (c == 0)
                winners.push_back(i);
        }
        return ordered(winners);
    };

    std::vector<long long> won(m_seats.size(), 0);
    for (std::size_t p = 0; p < m_lastPots.size(); ++p)
    {
        CPotResult& pot = m_lastPots[p];
        // A pot used up by the rake has nothing to share out.
        if (pot.amount == 0)
            continue;
        if (pot.eligible.size() == 1)
        {
            pot.highWinners = pot.eligible;
        }
        else
        {
            pot.highWinners = best(pot.eligible, high, false);
            if (hiLo)
                pot.lowWinners = best(pot.eligible, low, true);
        }
        // The odd chip stays with the high half: 101 splits into 50 low and 51 high.
        const long long lowShare = pot.lowWinners.empty() ? 0 : pot.amount / 2;
        const long long highShare = pot.amount - lowShare;
        std::vector<long long> share(m_seats.size(), 0);
        auto split = [&](const std::vector<std::size_t>& winners, long long amount)
        {
            // 101 chips for three winners make 33 each with 2 left over, so the first two in order
            // get 34.
            const long long each = amount / static_cast<long long>(winners.size());
            long long odd = amount - each * static_cast<long long>(winners.size());
            for (std::size_t w : winners)
            {
                share[w] += each + (odd > 0 ? 1 : 0);
                if (odd > 0)
                    --odd;
            }
        };
        split(pot.highWinners, highShare);
        if (lowShare > 0)
            split(pot.lowWinners, lowShare);
        for (std::size_t i = 0; i < m_seats.size(); ++i)
        {
            if (share[i] == 0)
                continue;
            // The high and low shares of one pot have been added up by now, so a seat that wins
            // both gets a single award for it.
            m_lastAwards.push_back({p, i, share[i]});
            emit(CAnimationEvent::potToPlayer(i, share[i], static_cast<int32_t>(p)));
            emit(CAnimationEvent::potToCash(i, share[i], static_cast<int32_t>(p)));
            m_seats[i].cash += share[i];
            m_deskPot -= share[i];
            won[i] += share[i];
        }
        // The list is lengthened if needed before the paid pot is set to zero.
        m_pots.resize(std::max(m_pots.size(), p + 1), 0);
        m_pots[p] = 0;
    }
    // Each seat that took a share of a pot is announced as a winner of the hand, with all it took.
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        if (won[i] > 0)
            emit(CAnimationEvent::playerWin(i, won[i]));
    }
    // The net result of the hand: a seat that put in 100 and took 250 shows 150, a loser the
    // negative of what he put in. Rake makes the sum over all seats negative.
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        m_lastWinnings[i] = won[i] - before[i];
}

// Builds the table as one viewer may see it: his own cards, the cards shown or open, and -1 for
// each closed one. The available actions go only to the seat whose turn it is.
Poker::CClientGameState CDealer::stateFor(std::size_t viewer) const
{
    Poker::CClientGameState s(m_seats.size());
    s.m_tableState = m_phase;
    s.m_gameType = m_rules.gameType;
    s.m_potType = m_rules.potType;
    long long maxBet = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
    {
        const CSeat& x = m_seats[i];
        Poker::CClientSeat& c = s.m_seats[i];
        if (x.playerId == 0)
        {
            if (x.reserved || x.leftBy != 0)
                c.m_stateFlags = Poker::CBaseSeat::kReserved | Poker::CBaseSeat::kChanged;
            // A seat left in the hand: no player, the chips he put in front of it until gathered.
            c.m_bet = x.bet;
            c.m_ante = x.ante;
            maxBet = std::max(maxBet, x.bet);
            continue;
        }
        c.m_playerId = x.playerId;
        c.m_nick = lum::base::CStringUtf8(x.nick);
        c.m_displayName = c.m_nick;
        c.m_cash = x.cash;
        c.m_bet = x.bet;
        c.m_ante = x.ante;
        c.m_entryCnt = 1;
        c.m_stateFlags = Poker::CBaseSeat::kChanged;
        if (x.inHand && m_phase != tpWaiting)
            c.m_stateFlags |= Poker::CBaseSeat::kDealt;
        if (x.folded)
            c.m_stateFlags |= Poker::CBaseSeat::kFolded;
        if (x.sittingOut)
            c.m_stateFlags |= Poker::CBaseSeat::kSittingOut;
        // In a draw, a seat that has drawn is marked as one that has bet.
        if (x.bet > 0 || (m_drawing && x.drawn && x.inHand))
            c.m_stateFlags |= Poker::CBaseSeat::kHasBet;
        // A fantasy hand: the level bits tell the seat's client to arrange the whole hand at once.
        if (m_family == EFamily::Chinese && x.fantasyCards > 0 && m_phase == tpPlaying)
            c.m_stateFlags |= Poker::CBaseSeat::kLevelMask & (~Poker::CBaseSeat::kLevelMask + 1);
        if (m_family == EFamily::Chinese && !x.cards.empty())
        {
            // The rows, then the cards dealt and not yet placed: open face up as the game's
            // open cards say; a hand placed face down shows nothing to the others.
            const bool hidden = i != viewer && chineseHandHidden(x);
            std::vector<int> seen;
            for (const std::vector<int>& row : x.rows)
                for (const int card : row)
                    seen.push_back(hidden ? -1 : card);
            // The size of seen is the position of the next card in the whole hand, placed cards
            // included, and so the index into the pattern of open cards.
            for (const int card : x.pending)
                seen.push_back(i == viewer || (!hidden && cardOpenFace(seen.size())) ? card : -1);
            c.m_cards = Poker::CCardsSet(seen);
            // The cards travel as one flat list; the row sizes tell where each row ends.
            for (int r = 0; r < 3; ++r)
                c.m_cards.setChineseHandSize(r, x.rows[static_cast<std::size_t>(r)].size());
        }
        else if (!x.cards.empty())
        {
            if (i == viewer || x.shown)
                c.m_cards = Poker::CCardsSet(x.cards);
            else
            {
                // Closed cards keep their places as -1, so the number of cards stays visible.
                std::vector<int> seen(x.cards.size(), -1);
                for (std::size_t p = 0; p < seen.size(); ++p)
                {
                    if (cardOpen(p))
                        seen[p] = x.cards[p];
                }
                c.m_cards = Poker::CCardsSet(seen);
            }
        }
        maxBet = std::max(maxBet, x.bet);
    }
    s.m_desk.m_board = std::vector<int32_t>(m_board.begin(), m_board.end());
    s.m_desk.m_pot = m_deskPot;
    s.m_desk.m_rake = m_deskRake;
    // The list holds at least one entry, a pot of 0 when there is none.
    s.m_pots = m_pots.empty() ? std::vector<long long>{0} : m_pots;
    s.m_dealerIdx = m_family == EFamily::Stud ? kNoSeat : m_button;
    s.m_activeIdx = m_active;
    if (runOutHeld())
    {
        s.m_tablePauseType = 'I';
        s.m_pausedSec = static_cast<std::int32_t>(m_holdSeconds);
    }
    // A viewer who is not seated gets kNoSeat here.
    s.m_clientIdx = viewer < m_seats.size() && m_seats[viewer].playerId != 0 ? viewer : kNoSeat;
    s.m_SBIdx = m_phase == tpWaiting ? kNoSeat : m_sb;
    s.m_BBIdx = m_phase == tpWaiting ? kNoSeat : m_bb;
    s.m_maxBet = maxBet;
    s.m_gameId = m_gameId != 0 ? m_gameId : m_waitingGameId;
    s.m_tableId = m_tableId;
    s.m_tournId = m_tournId;
    s.m_tournLevel = m_level;
    s.m_roundN = static_cast<std::uint32_t>(reportedRound());
    if (m_family == EFamily::Chinese && m_phase == tpFinished)
    {
        s.m_chineseP2PResults = m_chineseP2P;
        s.m_chinesePlayerHandResults = m_chinesePlayerResults;
        Poker::CChineseHandResults hand(0);
        for (const Poker::CChinesePlayerHandResults& r : m_chinesePlayerResults)
            hand.setPlayerPoints(r.m_playerId, m_chinesePoints[seatOf(r.m_playerId)]);
        s.m_chineseHandResults = {hand};
    }
    if (m_active != kNoSeat)
    {
        // The time for a move and the time remaining are scaled by the same factor for the active
        // seat, so their proportion holds.
        s.m_secPerMove = m_secPerMove * moveTimeFactor(m_active);
        s.m_secRemains = m_secRemains * moveTimeFactor(m_active);
    }
    if (viewer == m_active && m_active != kNoSeat)
    {
        const CActionOptions o = options();
        s.m_availableActions = std::set<int32_t>(o.actions.begin(), o.actions.end());
        s.m_callFunds = o.call;
        s.m_minRaiseFunds = o.minRaise;
        s.m_maxRaiseFunds = o.maxRaise;
        s.m_stepFunds = o.step;
    }
    return s;
}

// Hands over the queued events and leaves the queue empty, so each is delivered once. beginHand
// clears the queue too; events of the last hand have to be fetched before it.
std::vector<Poker::CAnimationEvent> CDealer::takeEvents()
{
    std::vector<Poker::CAnimationEvent> events;
    events.swap(m_events);
    return events;
}

// Adds up every chip the table accounts for, including the rake taken so far. Bets, pots and
// payouts only move chips between these places, so the sum should change only when cash enters or
// leaves a seat from outside.
long long CDealer::chipsInPlay() const
{
    long long total = m_deskPot + m_rakeTotal;
    for (const CSeat& s : m_seats)
        total += s.cash + s.bet + s.ante;
    return total;
}

} // namespace localroom

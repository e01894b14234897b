// Applying animation events to the game states, in two halves: the first half gives the picture
// while an event is shown, the second the picture after it. Card values come from the target,
// the state the events lead to.

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientgamestatebase.h"

#include "../records/tournament/prizemath.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Poker
{

namespace
{

// Highest pot number an event may name: the pot list travels with a one-byte count.
constexpr uint64_t kMaxPotIndex = 254;
// As the action of atPlayerAction, it makes the second half copy the seat's cards from the target.
constexpr int32_t kActionShowCards = 10;
// As the action of atPlayerAction, it makes the first half arrange the seat's hands as in the
// target.
constexpr int32_t kActionChinesePlay = 21;

void markChanged(CBaseSeat& seat)
{
    seat.m_stateFlags |= CBaseSeat::kChanged;
}

// Event args are unsigned while the money methods take signed amounts; every amount read from args
// passes through here.
long long amountOf(uint64_t value)
{
    return static_cast<long long>(value);
}

// The event's seat: its index when that is a seat, else seat 0. A state without seats throws
// the vector's range error.
size_t eventSeat(const CClientGameStateBase& state, const CAnimationEvent& event)
{
    (void)state.m_seats.at(0);
    return event.m_seatIdx < state.m_seats.size() ? static_cast<size_t>(event.m_seatIdx) : 0;
}

// Calls apply for every complete group of `width` entries of the event's args.
template <class F> void forArgGroups(const CAnimationEvent& event, size_t width, F apply)
{
    // With width 3 and 7 args, the groups start at 0 and 3 and the seventh arg is ignored. Adding
    // width to i, instead of subtracting it from the size, keeps a list shorter than one group
    // from wrapping around. Width must not be 0, or the loop would not advance.
    const auto& args = event.m_args;
    for (size_t i = 0; i + width <= args.size(); i += width)
    {
        apply(&args[i]);
    }
}

// Seats named by args or by the action are not clamped: a bad index throws the range error.
CClientSeat& seatAt(CClientGameStateBase& state, uint64_t index)
{
    return state.m_seats.at(index);
}

const CClientSeat& targetSeatAt(const CClientGameStateBase& target, uint64_t index)
{
    return target.m_seats.at(index);
}

// The card of `from` at the position just past the end of `to`, or -1 (hidden).
template <class L, class T> int nextCard(const L& to, const T& from)
{
    // If `to` holds 2 cards and `from` 5, the result is from[2]; once both hold 5 it is -1.
    return from.size() > to.size() ? static_cast<int>(from[to.size()]) : -1;
}

// The number of cards already held selects the card, so naming a seat twice in one event deals it
// two successive cards. A hidden card is appended too, which keeps the count right for the next
// deal.
void dealNextCard(CClientGameStateBase& state, const CClientGameStateBase& target, uint64_t index)
{
    auto& seat = seatAt(state, index);
    const auto& source = targetSeatAt(target, index);
    seat.m_cards.appendCards({nextCard(seat.m_cards.cards(), source.m_cards.cards())});
    markChanged(seat);
}

void dealNextBoardCard(CClientGameStateBase& state, const CClientGameStateBase& target, uint64_t board)
{
    // Any board number other than 0 means the second board.
    const int which = board == 0 ? 0 : 1;
    auto& cards = state.m_desk.cards(which);
    cards.push_back(nextCard(cards, target.m_desk.cards(which)));
}

// Removes the card at a position of the seat's list; the first group that holds the position
// shrinks by one. A position past the cards is refused before anything changes.
void removeCardAt(CClientSeat& seat, uint64_t position)
{
    CCardsSet& set = seat.m_cards;
    if (position >= set.cardsCount())
    {
        throw lum::base::ELogicError("CClientGameStateBase: card position out of the seat's cards");
    }
    // Cards, groups and kind are taken as copies before the set is rewritten, so the old division
    // is still known when it is put back.
    auto cards = set.cards();
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(position));
    auto groups = set.groups();
    uint64_t total = 0;
    for (auto& group : groups)
    {
        total += group;
        // The comparison is strict because positions start at 0. With groups 3, 5, 5 and position
        // 4 the totals run 3, 8, so the second group shrinks and 3, 4, 5 remain; position 2 would
        // shrink the first. The group that carries the total past the position holds at least one
        // card, so it cannot drop below zero.
        if (total > position)
        {
            --group;
            break;
        }
    }
    const int kind = set.groupsKind();
    set.setCards(cards);
    if (!groups.empty())
    {
        set.setGroups(groups);
        // The kind is set after the groups, and only for Chinese hands; other kinds are left as
        // setGroups makes them.
        if (kind == CCardsSet::GroupsChineseHands)
        {
            set.setGroupsKind(kind);
        }
    }
    markChanged(seat);
}

// The seat takes the target seat's three hands when the target has more cards in its hands and
// the seat holds at least as many cards.
void arrangeFromTarget(CClientGameStateBase& state, const CClientGameStateBase& target, uint64_t index)
{
    auto& seat = seatAt(state, index);
    const CCardsSet& source = targetSeatAt(target, index).m_cards;
    const uint64_t own = seat.m_cards.chineseHandCardsTotalCnt();
    const uint64_t wanted = source.chineseHandCardsTotalCnt();
    // With 5 cards arranged, 8 wanted and 8 held, the hands are taken; with only 7 held nothing
    // changes, as the seat has not yet been dealt all the cards it would show.
    if (own >= wanted || seat.m_cards.cardsCount() < wanted)
    {
        return;
    }
    // The cards are laid out hand after hand, in the order in which the sizes set below divide the
    // list again; sizes 3, 5, 5 split 13 cards at 3 and 8.
    std::vector<int> cards;
    for (int hand = 0; hand < 3; ++hand)
    {
        const auto handCards = source.chineseHandCards(hand);
        cards.insert(cards.end(), handCards.begin(), handCards.end());
    }
    CCardsSet arranged(cards);
    for (int hand = 0; hand < 3; ++hand)
    {
        arranged.setChineseHandSize(hand, source.chineseHandSize(hand));
    }
    // The new set replaces the old one whole, so it holds just the cards of the target's hands.
    seat.m_cards = arranged;
    markChanged(seat);
}

// Copies the whole card set, grouping included, so hidden cards become whatever the target knows.
void showCardsFromTarget(CClientGameStateBase& state, const CClientGameStateBase& target, size_t index)
{
    auto& seat = seatAt(state, index);
    seat.m_cards = targetSeatAt(target, index).m_cards;
    markChanged(seat);
}

// Pot p of the list, grown with zeros up to it, takes the target's value (0 when the target
// has no such pot). A negative or too high pot number is refused before anything changes.
void takeTargetPot(CClientGameState& state, const CClientGameState& target, long long pot)
{
    // The sign is tested before the cast to unsigned, and the upper limit bounds the resize below.
    if (pot < 0 || static_cast<uint64_t>(pot) > kMaxPotIndex)
    {
        throw lum::base::ELogicError("CClientGameState: pot number out of range");
    }
    const auto index = static_cast<size_t>(pot);
    // With one pot of 100, naming pot 2 first gives 100, 0, 0; then the last entry takes the
    // target's value.
    if (state.m_pots.size() <= index)
    {
        state.m_pots.resize(index + 1, 0);
    }
    state.m_pots[index] = index < target.m_pots.size() ? target.m_pots[index] : 0;
}

} // namespace

// The first half for the fields common to all forms. The target here supplies only the timers; the
// derived form calls this before its own part.
void CClientGameStateBase::applyAnimationEventPre(const CAnimationEvent& event,
                                                  const CClientGameStateBase& target,
                                                  bool /*removeRakeFromPot*/)
{
    const size_t i = eventSeat(*this, event);
    switch (event.m_type)
    {
    case atChangeDealer:
        // No seat has the dealer mark while it moves; the second half sets the new one.
        m_dealerIdx = kNoSeat;
        break;
    case atChangeActive:
        m_activeIdx = kNoSeat;
        break;
    case atPlayerAction:
        // Compares the event's own index, not the clamped one, so an index past the seats is not
        // taken for a move by seat 0.
        if (event.m_seatIdx == m_activeIdx)
        {
            m_activeIdx = kNoSeat;
            // A zero here also makes the test after the switch fail, so the finished move does not
            // get the target's timers.
            m_secPerMove = 0;
            m_secTimeBank = 0;
        }
        break;
    case atTableMessage:
        m_tableMessage = event.m_tableMessage;
        break;
    case atCardToWidow:
        // A negative position has to be refused before the cast, which would turn it into a huge
        // unsigned number.
        if (event.m_action < 0)
        {
            throw lum::base::ELogicError("CClientGameStateBase: card position out of the seat's cards");
        }
        removeCardAt(m_seats[i], static_cast<uint64_t>(event.m_action));
        // Groups are (seat, position) and apply one after another, each to the already shortened
        // list: removing position 0 and then 1 of one seat takes its original first and third
        // cards.
        forArgGroups(event, 2,
                     [this](const uint64_t* group) { removeCardAt(seatAt(*this, group[0]), group[1]); });
        break;
    default:
        break;
    }
    // Only a running move timer is brought up to the target's values; one that stands at zero
    // stays stopped.
    if (m_secPerMove != 0 && m_secRemains != 0)
    {
        m_secPerMove = target.m_secPerMove;
        m_secRemains = target.m_secRemains;
        m_secTimeBank = target.m_secTimeBank;
    }
}

// The second half for the common fields. It expects the first half of the same event to have run,
// since money taken off there is put in its new place here.
void CClientGameStateBase::applyAnimationEvent(const CAnimationEvent& event,
                                               const CClientGameStateBase& target)
{
    const size_t i = eventSeat(*this, event);
    switch (event.m_type)
    {
    case atCardToPlayer:
        dealNextCard(*this, target, i);
        forArgGroups(event, 1, [&](const uint64_t* seat) { dealNextCard(*this, target, seat[0]); });
        break;
    case atCardToTable:
        // The action names the board of the first card, and each arg names the board of one more.
        dealNextBoardCard(*this, target, event.m_action == 0 ? 0 : 1);
        forArgGroups(event, 1, [&](const uint64_t* board) { dealNextBoardCard(*this, target, board[0]); });
        break;
    case atChangeDealer:
        // kNoSeat is tested apart because the clamped index would turn "no dealer" into seat 0.
        m_dealerIdx = event.m_seatIdx == kNoSeat ? kNoSeat : i;
        break;
    case atChangeActive:
        m_activeIdx = i;
        break;
    case atPlayerAction:
        if (event.m_action == kActionShowCards)
        {
            showCardsFromTarget(*this, target, i);
        }
        break;
    case atTableMessage:
        m_tableMessage = lum::base::CStringUtf8();
        break;
    case atBetToWinner:
        // The action is the winner's seat, while the event's seat is the one that pays in the
        // first half. Sign extension turns -1 into the largest unsigned value, which the range
        // check rejects.
        seatAt(*this, static_cast<uint64_t>(static_cast<int64_t>(event.m_action))).addBet(event.m_funds);
        // Groups are (paying seat, amount, winning seat); the paying side was handled in the first
        // half.
        forArgGroups(event, 3,
                     [this](const uint64_t* group) { seatAt(*this, group[2]).addBet(amountOf(group[1])); });
        break;
    case atBetToRake:
        m_desk.addFundsToRake(event.m_funds);
        forArgGroups(event, 2, [this](const uint64_t* group) { m_desk.addFundsToRake(amountOf(group[1])); });
        break;
    case atPlayerShowCards:
        showCardsFromTarget(*this, target, i);
        break;
    default:
        break;
    }
}

void CClientGameState::applyAnimationEventPre(const CAnimationEvent& event,
                                              const CClientGameStateBase& target, bool removeRakeFromPot)
{
    CClientGameStateBase::applyAnimationEventPre(event, target, removeRakeFromPot);
    // A target of another form throws std::bad_cast, so both states must be of the
    // CClientGameState kind.
    const auto& poker = dynamic_cast<const CClientGameState&>(target);
    const size_t i = eventSeat(*this, event);
    switch (event.m_type)
    {
    case atCardToPlayer:
        // Hands are arranged in the first half, so the card dealt in the second half lands after
        // them.
        arrangeFromTarget(*this, target, i);
        forArgGroups(event, 1, [&](const uint64_t* seat) { arrangeFromTarget(*this, target, seat[0]); });
        break;
    case atCardToTable:
    {
        // Takes over just the two-board bit and keeps the other flags.
        m_flags = (m_flags & ~kTwoBoards) | (poker.m_flags & kTwoBoards);
        auto& first = m_desk.m_board;
        auto& second = m_desk.m_secondBoard;
        const auto& targetSecond = poker.m_desk.m_secondBoard;
        if ((m_flags & kTwoBoards) != 0 && second.empty() && !first.empty())
        {
            // The second board starts with the cards both boards share. With A K Q on the first
            // and A K 5 2 in the target's second, it gets A K, and the second half then adds the
            // 5.
            for (size_t k = 0; k < first.size() && k < targetSecond.size() && first[k] == targetSecond[k];
                 ++k)
            {
                second.push_back(first[k]);
            }
        }
        break;
    }
    case atBetsToPot:
        // Carries the money between the halves: bets of 50, 100 and 100 leave the seats here as
        // 250, which the second half adds to the pot.
        m_collectedFunds = 0;
        for (auto& seat : m_seats)
        {
            m_collectedFunds = prizemath::add(m_collectedFunds, seat.m_bet);
            seat.clearBet();
        }
        m_maxBet = 0;
        break;
    case atChangeBet:
    case atChangeAnte:
        // Cash goes down in the first half and the bet or ante goes up in the second. Groups are
        // (amount, seat), the reverse of most other events.
        m_seats[i].subtractCash(event.m_funds);
        forArgGroups(event, 2,
                     [this](const uint64_t* group)
                     { seatAt(*this, group[1]).subtractCash(amountOf(group[0])); });
        break;
    case atPotToPlayer:
    case atPotToRake:
        // The action is the pot number. The single pot takes the target's value, whereas the desk
        // total goes down by the amount paid.
        takeTargetPot(*this, poker, event.m_action);
        m_desk.moveFundsFromPot(event.m_funds);
        // When just the rake is left, the pot is shown empty: from 1000 with a rake of 50, paying
        // 950 leaves 50, which is then removed as well.
        if (removeRakeFromPot && m_desk.m_pot == m_desk.m_rake)
        {
            m_desk.moveFundsFromPot(m_desk.m_pot);
        }
        // Groups of (seat, amount, pot, one more value) for a player, (one value, amount, pot) for the rake.
        forArgGroups(event, event.m_type == atPotToPlayer ? 4 : 3,
                     [&](const uint64_t* group)
                     {
                         takeTargetPot(*this, poker, static_cast<long long>(group[2]));
                         m_desk.moveFundsFromPot(amountOf(group[1]));
                     });
        break;
    case atPlayerAction:
        if (event.m_action == kActionChinesePlay)
        {
            arrangeFromTarget(*this, target, i);
        }
        break;
    case atSingleBetToPot:
        m_collectedFunds = m_seats[i].m_bet;
        m_seats[i].clearBet();
        // Other seats may still have bets, so the highest bet comes from the target instead of
        // becoming 0.
        m_maxBet = poker.m_maxBet;
        break;
    case atBetToWinner:
        m_seats[i].reduceBet(event.m_funds);
        forArgGroups(event, 3,
                     [this](const uint64_t* group)
                     { seatAt(*this, group[0]).reduceBet(amountOf(group[1])); });
        break;
    case atBetToRake:
        m_tableState = poker.m_tableState;
        m_seats[i].reduceBet(event.m_funds);
        forArgGroups(event, 2,
                     [this](const uint64_t* group)
                     { seatAt(*this, group[0]).reduceBet(amountOf(group[1])); });
        break;
    case atAnteToPot:
        // Works like the collection of bets, but the highest bet stays, as antes do not count
        // toward it.
        m_collectedFunds = 0;
        for (auto& seat : m_seats)
        {
            m_collectedFunds = prizemath::add(m_collectedFunds, seat.m_ante);
            seat.clearAnte();
        }
        break;
    default:
        break;
    }
    // Cleared by every event, including types that have no case above.
    m_flags &= ~kFlagA;
}

void CClientGameState::applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target)
{
    CClientGameStateBase::applyAnimationEvent(event, target);
    const auto& poker = dynamic_cast<const CClientGameState&>(target);
    const size_t i = eventSeat(*this, event);
    switch (event.m_type)
    {
    case atBetsToPot:
    case atSingleBetToPot:
    case atAnteToPot:
        // Pot 0 must exist, because all collected money goes there first.
        if (m_pots.empty())
        {
            m_pots.push_back(0);
        }
        m_desk.addFundsToPot(m_collectedFunds);
        m_pots[0] = prizemath::add(m_pots[0], m_collectedFunds);
        // Emptied after use, so the same money is not added again.
        m_collectedFunds = 0;
        break;
    case atChangeBet:
        m_seats[i].addBet(event.m_funds);
        // The highest bet is never below the target's, nor below any bet placed by this event.
        m_maxBet = std::max(poker.m_maxBet, m_seats[i].m_bet);
        forArgGroups(event, 2,
                     [this](const uint64_t* group)
                     {
                         auto& seat = seatAt(*this, group[1]);
                         seat.addBet(amountOf(group[0]));
                         m_maxBet = std::max(m_maxBet, seat.m_bet);
                     });
        break;
    case atPotToPlayer:
        // Winnings appear first as the seat's bet; atPotToCash later moves them to its cash.
        m_seats[i].addBet(event.m_funds);
        forArgGroups(event, 4,
                     [this](const uint64_t* group) { seatAt(*this, group[0]).addBet(amountOf(group[1])); });
        break;
    case atPotToRake:
        m_desk.addFundsToRake(event.m_funds);
        forArgGroups(event, 3, [this](const uint64_t* group) { m_desk.addFundsToRake(amountOf(group[1])); });
        // Once the first board has as many cards as the target's, it takes the target's cards and
        // the second board is dropped.
        if (m_desk.m_board.size() == poker.m_desk.m_board.size())
        {
            m_desk.m_board = poker.m_desk.m_board;
            m_desk.m_secondBoard.clear();
        }
        break;
    case atPotToCash:
        // The same amount leaves the bet and enters the cash, so the seat's total stays equal.
        m_seats[i].reduceBet(event.m_funds);
        m_seats[i].addCash(event.m_funds);
        forArgGroups(event, 3,
                     [this](const uint64_t* group)
                     {
                         auto& seat = seatAt(*this, group[0]);
                         seat.reduceBet(amountOf(group[1]));
                         seat.addCash(amountOf(group[1]));
                     });
        break;
    case atChangeAnte:
        m_seats[i].addAnte(event.m_funds);
        forArgGroups(event, 2,
                     [this](const uint64_t* group) { seatAt(*this, group[1]).addAnte(amountOf(group[0])); });
        break;
    default:
        break;
    }
}

} // namespace Poker

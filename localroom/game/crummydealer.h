#pragma once

#include "crandomsource.h"

#include "gamestate/canimationevent.h"
#include "gamestate/crummyclientgamestate.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace localroom
{

// Rummy action codes the dealer takes.
enum ERummyAction : int
{
    raDeclare = 30,
    raDiscard = 31,
    raDrop = 32,
    raDrawOpen = 33,
    raDrawClosed = 34,
    raFinish = 35,
};

// Rummy table phases as the states carry them ("tableState" of the rummy state).
enum ERummyPhase : int
{
    rpWaiting = 0,
    rpPlaying = 2,    // draw and discard; the finisher declares
    rpDeclaring = 3,  // a valid declaration was made: the others lay their hands down
    rpConfirming = 4, // pool: the seats confirm taking part (seat bit 25, command 14)
    rpPaused = 5,     // the pause before the next deal
};

struct CRummyRules
{
    int gameType = 'A';       // 'A' points, 'V' deals, 'W' pool
    long long pointValue = 1; // points: money per point
    long long poolEntry = 0;  // pool and deals: what a seat pays to take part
    int poolLimit = 101;      // pool: a seat with this many points is out
    int dealsPerMatch = 2;    // deals: the deals a match lasts
    std::uint32_t pauseSec = 10;
};

// Deals rummy at one table: two decks with their printed jokers, 13 cards each, a card cut as the
// wild joker and one turned onto the open deck. The seat to act draws from the closed (34) or the
// open deck (33), then discards (31) or finishes (35) and declares (30) its hand in groups; a valid
// declaration (a pure sequence, two sequences, the rest in sets or sequences) wins, and the others
// then lay their hands down for their points. A seat may drop (32). Points tables pay the points
// at the point value to the winner; pool tables add the points up until a seat reaches the limit,
// and the last seat left takes the entries; deals tables add the points up over a fixed number of
// deals, and the seat with the fewest points then takes the entries (shared on a tie). Every step appends the
// animation events that lead from the last state handed out to the next; states are built from the dealer's
// own model.
class CRummyDealer
{
public:
    static constexpr std::size_t kNoSeat = 255;
    static constexpr std::uint32_t kSeatAway = 1u;
    static constexpr std::uint32_t kSeatDealt = 2u;
    static constexpr std::uint32_t kSeatDone = 4u; // dropped, declared or laid down
    static constexpr std::uint32_t kSeatOut = 8u;  // out of the deal (dropped, wrong declaration)
    static constexpr std::uint32_t kSeatConfirm = 1u << 25;

    CRummyDealer(const CRummyRules& rules, std::size_t seatCount, IRandomSource& random);

    void seatPlayer(std::size_t seat, std::uint32_t playerId, const std::string& nick, long long cash);
    // The stack leaves with the player; -1 while the seat plays a deal (it drops first and is
    // removed again once the deal is over).
    long long removePlayer(std::size_t seat);
    // The chips of a seat leaving a points deal it dropped out of beyond what the drop loses, or all
    // of them once the deal is scored, taken from the seat (0 for any other seat): the drop's
    // points stay for the deal's winner.
    long long takeLeaverSpareChips(std::size_t seat);
    void setSittingOut(std::size_t seat, bool out) { m_seats.at(seat).away = out; }
    void addCash(std::size_t seat, long long amount) { m_seats.at(seat).cash += amount; }
    bool isOccupied(std::size_t seat) const { return m_seats.at(seat).playerId != 0; }
    // The player left during a deal: the seat plays on as dropped until the deal is scored.
    bool isLeaving(std::size_t seat) const { return m_seats.at(seat).leaving; }
    // The seat holds cards of the deal being played.
    bool dealtIn(std::size_t seat) const { return dealRunning() && m_seats.at(seat).dealt; }
    std::uint32_t playerAt(std::size_t seat) const { return m_seats.at(seat).playerId; }
    long long cashAt(std::size_t seat) const { return m_seats.at(seat).cash; }
    int scoreAt(std::size_t seat) const { return m_seats.at(seat).score; }
    std::size_t seatCount() const { return m_seats.size(); }
    std::size_t seatOf(std::uint32_t playerId) const;
    std::size_t freeSeat() const;
    const CRummyRules& rules() const { return m_rules; }
    void setTableIds(std::uint32_t tableId) { m_tableId = tableId; }
    void setMoveTimer(std::uint32_t secPerMove) { m_secPerMove = secPerMove; }

    // Points: two seats that are not away. Pool and deals: a running match with two seats, or two
    // seats that confirmed (the confirmation is asked first: startConfirming).
    bool canStartDeal() const;
    // Whether the seat would be dealt in if the next deal started now.
    bool playsNextDeal(std::size_t seat) const;
    bool poolRunning() const { return m_poolRunning; }
    // Pool and deals: a match of several deals that the seats confirm taking part in.
    bool matchGame() const { return m_rules.gameType == 'W' || m_rules.gameType == 'V'; }
    // Deals: the deal of the running match (1 for its first), 0 before the first.
    int matchDeal() const { return m_matchDeals; }
    // Pool and deals: the seats are asked to confirm (state 4); the entries of an earlier asking that did not
    // start a pool go back.
    void startConfirming();
    bool confirm(std::size_t seat, std::string& reason);
    // Pool: some seat has still to answer the asking.
    bool awaitsConfirmation() const;
    // In the pause before a match's first deal: the seat was asked and may still answer.
    bool mayConfirmLate(std::size_t seat) const
    {
        return m_phase == rpPaused && m_seats.at(seat).confirmLate;
    }
    // The pause before the next deal (state 5).
    void startPause();
    // Clears the seats for deal gameId (a state of its own, without events), then deals.
    void beginDeal(std::uint32_t gameId);
    void dealCards();
    int phase() const { return m_phase; }
    bool dealRunning() const { return m_phase == rpPlaying || m_phase == rpDeclaring; }
    std::uint32_t gameId() const { return m_gameId; }
    // The game id the states carry before the first deal (0: none yet): a player seated alone at
    // a new table is a game the client keeps and draws. The first deal takes an id of its own.
    std::uint32_t waitingGameId() const { return m_waitingGameId; }
    void setWaitingGameId(std::uint32_t gameId) { m_waitingGameId = gameId; }
    std::size_t activeSeat() const { return m_active; }
    std::set<int> available(std::size_t seat) const;

    // cardIndexes: positions in the seat's hand; a declaration names every card, -1 between groups.
    bool act(std::size_t seat, int action, const std::vector<int>& cardIndexes, std::string& reason);
    // The move timer ran out: a seat that has not drawn draws closed, one holding 14 cards lets the
    // drawn card go, a finisher's declaration and a laying down take the hand as it is.
    void timeOut(std::size_t seat);
    // A bot's move at its turn (a bot that could win finishes and declares); false when it made none.
    bool botMove(std::size_t seat);
    // Seats still to lay down their hands while declaring (any seat may act then).
    std::vector<std::size_t> seatsToLayDown() const;

    Poker::CRummyClientGameState stateFor(std::size_t viewer) const;
    std::vector<Poker::CAnimationEvent> takeEvents();

    const std::vector<int>& cardsAt(std::size_t seat) const { return m_seats.at(seat).cards; }
    int wildJoker() const { return m_wildJoker; }
    const std::vector<Poker::CRummyHandResults>& handResults() const { return m_results; }
    // Test seam: the next deal gives these cards from the top of the deck first.
    void stackDeck(const std::vector<int>& topCards) { m_stacked = topCards; }

private:
    struct CSeat
    {
        std::uint32_t playerId = 0;
        std::string nick;
        long long cash = 0;
        std::vector<int> cards;
        // The groups the seat declared its hand in (none before its declaration): the hand is
        // laid open in them at the deal's end.
        std::vector<std::vector<int>> declared;
        bool away = false;
        bool dealt = false;
        bool done = false;
        bool out = false; // dropped or declared wrongly: out of this deal
        bool drawn = false;
        bool confirmAsked = false;
        // Asked and not answered when the time to confirm ran out: a Yes in the pause before the
        // match's first deal still takes the seat in.
        bool confirmLate = false;
        bool inPool = false;
        bool leaving = false;
        int score = 0; // pool: the points so far
        // The points the seat shows: a finished match's until the next match deals.
        int shownScore = 0;
        int points = 0; // of the last deal
        int result = 3; // of the last deal: 0 won, 1 lost, 2 dropped, 3 playing
    };

    int drawCard();
    void giveTurn(std::size_t seat);
    std::size_t nextInDeal(std::size_t after) const;
    std::size_t seatsInDeal() const;
    void drawTo(std::size_t seat, bool open);
    void putAway(std::size_t seat, std::size_t position, bool toFinishSlot);
    void dropSeat(std::size_t seat);
    bool declare(std::size_t seat, const std::vector<int>& cardIndexes, std::string& reason);
    void layDown(std::size_t seat, const std::vector<std::vector<int>>& groups);
    void winDeal(std::size_t seat);
    void endDeal();
    std::vector<std::vector<int>> groupsOf(std::size_t seat, const std::vector<int>& cardIndexes,
                                           std::string& reason) const;
    // The seat's hand as the deal's end lays it open: in its declared groups.
    static Poker::CCardsSet openHand(const CSeat& s);
    void emit(const Poker::CAnimationEvent& event) { m_events.push_back(event); }
    // An event for the state of a new phase between deals.
    void markPhase();
    // Pool and deals: the seat plays the running match's deals.
    bool inMatch(const CSeat& s) const;
    // Pool and deals: after a deal, whether the match is over; it pays the entries out then.
    void settleMatch(Poker::CRummyHandResults& results);

    CRummyRules m_rules;
    IRandomSource& m_random;
    std::vector<CSeat> m_seats;
    std::vector<int> m_deck;
    std::vector<int> m_stacked;
    std::vector<Poker::CRummyClientGameState::COpenDeckEntry> m_openDeck;
    std::vector<Poker::CAnimationEvent> m_events;
    std::vector<Poker::CRummyHandResults> m_results;
    int m_wildJoker = -1;
    int m_finishSlot = -1;
    std::size_t m_finishSeat = kNoSeat;
    std::size_t m_winner = kNoSeat;
    int m_phase = rpWaiting;
    // From a deal's end until the next deal every seat's hand is open to all viewers.
    bool m_handsOpen = false;
    bool m_poolRunning = false;
    long long m_poolPrize = 0;
    std::size_t m_dealer = kNoSeat;
    std::size_t m_active = kNoSeat;
    std::uint32_t m_gameId = 0;
    std::uint32_t m_waitingGameId = 0;
    std::uint32_t m_tableId = 0;
    std::uint32_t m_secPerMove = 0;
    int m_deals = 0;
    int m_matchDeals = 0;
    int m_shownMatchDeals = 0; // the deal of the match the states show, as the seats' points
};

} // namespace localroom

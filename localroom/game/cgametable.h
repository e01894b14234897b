#pragma once

#include "cdealer.h"
#include "chandstore.h"
#include "cinsurance.h"
#include "cmixedrotation.h"
#include "crandomsource.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "records/table/cinsuranceoffer.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace localroom
{

class CGameTable;

// Where a table's news goes: the game server turns it into messages.
class ITableSink
{
public:
    virtual ~ITableSink() = default;
    virtual void gameState(CGameTable& table, int subscriber, const Poker::CClientGameState& state,
                           const std::vector<Poker::CAnimationEvent>& events) = 0;
    // A state that does not replay from the one before: it is not sent.
    virtual void replayFailed(CGameTable& table, int subscriber, const std::string& what) = 0;
    virtual void seatReserved(CGameTable& table, std::uint32_t playerId, int seat, int timeoutSec) = 0;
    // A player's chips leave the table (stood up, left, or the table closed).
    virtual void chipsReturned(CGameTable& table, std::uint32_t playerId, long long amount) = 0;
    // A person (not a bot) took a seat.
    virtual void personSeated(CGameTable& /*table*/, std::uint32_t /*playerId*/) {}
    // Between two hands, before the next one is dealt (tournaments move levels, drop busted players).
    virtual void betweenHands(CGameTable& table) = 0;
    // A hand ended: what was dealt, and what each person dealt in saw.
    virtual void handFinished(CGameTable& /*table*/, CHandRecord&& /*hand*/) {}
    // A held all-in run-out offers the favourite insurance; an out that came pays the insured (the
    // payout reaches his table chips with the hand's settlement).
    virtual void insuranceOffered(CGameTable& /*table*/, std::uint32_t /*playerId*/,
                                  const Poker::CInsuranceOffer& /*offer*/)
    {
    }
    virtual void insurancePaid(CGameTable& /*table*/, std::uint32_t /*playerId*/, long long /*amount*/) {}
};

struct CGameTableSettings
{
    Poker::CTableInfo info;
    CDealerRules rules;
    std::int64_t botDelayUs = 0;
    std::uint32_t secPerMove = 20;
    // The room's timer acts this long after a person's announced move time has run out.
    std::int64_t moveGraceUs = 0;
    std::int64_t handPauseUs = 0;
    // After a Chinese hand's scoring the next hand waits at least this long, so that the players
    // read the rows' points, the fouls and the winner before the table is cleared.
    std::int64_t scoringPauseUs = 0;
    std::uint32_t reserveSec = 30; // a seat the player reserved
    std::uint32_t offerSec = 30;   // a seat offered to a waiting player
    bool tournament = false;       // no bot rebuys, no wait list
    // Cash tables deal while a person sits or watches; bots alone wait, unless this is set.
    bool dealWithoutPeople = false;
    // After a cash-table hand that dealt in no person the next one waits at least this long, so that
    // bots playing among themselves for watchers do not flood them with states.
    std::int64_t botHandPauseUs = 250000;
    // A mixed table's games in turn (empty: the rules' game only); its states count the run.
    CMixedRotation rotation;
};

// One table of a game server: its dealer, the clients that watch it, the wait list and seat
// reservations, the bots in the other seats and the timer of the seat to act. Time comes from
// the clock; nothing happens between calls of tick().
class CGameTable
{
public:
    static constexpr std::uint32_t kFirstBotId = 900000000;

    CGameTable(const CGameTableSettings& settings, IRandomSource& random, const lum::base::IClock& clock,
               ITableSink& sink, std::uint32_t& gameCounter);

    std::uint32_t id() const { return m_settings.info.m_tableId; }
    // The lobby record with the current player count.
    Poker::CTableInfo info() const;
    // The same, written over the record (a list's element, filled in place).
    void infoInto(Poker::CTableInfo& info) const;
    // The seats taken.
    std::size_t playerCount() const;
    CDealer& dealer() { return m_dealer; }
    const CDealer& dealer() const { return m_dealer; }
    const CGameTableSettings& settings() const { return m_settings; }

    // The avatar id of a seated player (0: none); the seats' states carry it.
    void setAvatarSource(std::function<std::uint32_t(std::uint32_t playerId)> avatarOf);
    // The player's avatar changed: when he sits here, every watcher gets the state again.
    void avatarChanged(std::uint32_t playerId);

    // A watcher (subscriber: the server's key for a connection) gets the current state at once.
    void subscribe(int subscriber, std::uint32_t playerId);
    void unsubscribe(int subscriber);
    bool isSubscribed(int subscriber) const { return m_subscribers.count(subscriber) != 0; }
    std::vector<int> subscribers() const;

    // seat < 0: any free seat. A seat already held by the player takes the cash as a top-up,
    // added before the next hand.
    bool sitDown(std::uint32_t playerId, const std::string& nick, int seat, long long cash,
                 std::string& reason);
    void addBots(std::size_t count, long long cash);
    bool isBot(std::uint32_t playerId) const { return playerId >= kFirstBotId; }
    // Stands the player up; the chips go back. A person at a cash table leaves at once, his stack
    // with him, and what he put into the running hand stays in it; others stand up after the hand.
    void standUp(std::uint32_t playerId);
    bool setAway(std::uint32_t playerId, bool away);
    // A Chinese seat's arrangement so far; the clock's placement keeps it (see CDealer).
    bool holdChinesePlacement(std::uint32_t playerId, const std::vector<int>& positions, std::string& reason);
    bool joinWaitList(std::uint32_t playerId, const std::string& nick, std::string& reason);
    void leaveWaitList(std::uint32_t playerId);
    bool reserveSeat(std::uint32_t playerId, int seat, std::string& reason);
    // Gives up the player's reservation; the seat goes to the next waiting player.
    bool unreserveSeat(std::uint32_t playerId);
    // The seat held for the player (offered from the wait list or reserved), or -1.
    int reservedSeatOf(std::uint32_t playerId) const;
    // A person's blinds are offered as moves unless the person asked to post them automatically.
    void setAutoBlinds(std::uint32_t playerId, bool automatic);
    // Chips bought in a tournament (rebuy, add-on): on the seat before the next hand.
    bool addChips(std::uint32_t playerId, long long amount);
    // A cash-table player takes chips off the seat back to the account: at most the chips on the
    // seat above the minimum buy-in (the bets of a running hand stay).
    bool returnCash(std::uint32_t playerId, long long amount, std::string& reason);
    // The stack of a seated player and the chips waiting to be added; -1 when not seated.
    long long stackOf(std::uint32_t playerId) const;
    std::vector<Poker::CTablePlayerInfo> seatedPlayers() const;
    std::vector<Poker::CTablePlayerInfo> waitListPlayers() const;
    long long minBuyIn() const;
    long long maxBuyIn() const;

    bool act(std::uint32_t playerId, int action, long long total, std::string& reason,
             const std::vector<int>& cardIndexes = {});

    // All-in insurance (null: none): a heads-up all-in of a board game stops before the turn and
    // the river, and a person who is ahead is offered insurance against the other hand's outs.
    void setInsurance(const CInsuranceOddsTable* odds);
    bool insuranceOn() const { return m_odds != nullptr; }
    // The offer open to the player, or null.
    const Poker::CInsuranceOffer* openOffer(std::uint32_t playerId) const;
    // Bought time: the player's open offer runs the seconds longer and goes out again with the time
    // now left. False when the player has no open offer.
    bool prolongOffer(std::uint32_t playerId, std::uint32_t seconds);
    // The player's answer to the open offer: amount 0 passes; the outs insured (empty: every
    // offered out). The run-out goes on at once. False with the reason when there is no such
    // offer or the amount is above its largest; the payout an out brings, when bought. The
    // premium is the hand's: it comes off the player's table chips once the hand is over, after
    // what the outs paid him (never more than the seat then holds).
    bool insure(std::uint32_t playerId, long long amount, const std::vector<int>& outs, std::string& reason,
                long long& payout);

    // Runs what is due: bot moves, time-outs, expired reservations, the next hand; at most
    // maxSteps of them, so that a server polls its connections between steps.
    void tick(int maxSteps = 10000);
    // Microseconds of the clock when something is due; the largest value when nothing is.
    std::int64_t nextDueUs() const;
    std::size_t mismatches() const { return m_mismatches; }
    std::size_t handsDealt() const { return m_hands; }
    // Stops dealing; the chips of every player go back.
    void close();
    bool closed() const { return m_closed; }

private:
    struct CSubscriber
    {
        std::uint32_t playerId = 0;
        std::unique_ptr<Poker::CClientGameState> last;
    };
    struct CReservation
    {
        std::uint32_t playerId = 0;
        std::int64_t untilUs = 0;
    };
    enum EDue
    {
        dueNothing,
        dueMove,
        dueNextHand,
        dueRunOut, // a held run-out goes on
    };
    struct CInsured
    {
        std::uint32_t playerId = 0;
        std::vector<int> outs;
        long long payout = 0;
    };
    void continueRunOut();
    // Works out the offer of a stopped run-out (none when nobody in the pot may be offered).
    void prepareOffer();
    bool offerOpen() const;
    // The dealer's state for the seat as the table shows it.
    Poker::CClientGameState stateFor(std::size_t seat) const;

    std::int64_t now() const { return m_clock.nowMicroseconds(); }
    void publish();
    // Stands up the people who left the hand just over.
    void releaseLeavers();
    void record(const std::vector<Poker::CAnimationEvent>& events);
    void finishRecording();
    void sendTo(int subscriber, CSubscriber& s, const std::vector<Poker::CAnimationEvent>& events);
    void fillAvatars(Poker::CClientGameState& state) const;
    void schedule();
    void startNextHand();
    // A mixed table deals the next hand in its rotation's game.
    void followRotation();
    bool wantsHands() const;
    void seatWaiters();
    std::string nickOf(std::uint32_t playerId) const;

    CGameTableSettings m_settings;
    IRandomSource& m_random;
    const lum::base::IClock& m_clock;
    ITableSink& m_sink;
    std::uint32_t& m_gameCounter;
    CDealer m_dealer;
    std::map<int, CSubscriber> m_subscribers;
    std::function<std::uint32_t(std::uint32_t playerId)> m_avatarOf;
    std::vector<std::pair<std::uint32_t, std::string>> m_waitList;
    std::map<std::size_t, CReservation> m_reservations;
    std::vector<std::uint32_t> m_leaving;
    std::map<std::uint32_t, long long> m_topUps; // added before the next hand
    std::map<std::uint32_t, std::string> m_nicks;
    std::set<std::uint32_t> m_autoBlinds; // persons who post their blinds automatically
    std::uint32_t m_nextBot = kFirstBotId;
    EDue m_due = dueNothing;
    std::int64_t m_dueUs = std::numeric_limits<std::int64_t>::max();
    std::uint64_t m_step = 0; // counts the dealer's moves
    std::uint64_t m_scheduled = ~0ULL;
    std::size_t m_mismatches = 0;
    std::size_t m_hands = 0;
    bool m_personDealtIn = false; // in the current or last hand
    bool m_closed = false;
    bool m_recording = false;
    CHandRecord m_record;
    const CInsuranceOddsTable* m_odds = nullptr;
    // The offer of the held street (m_offer.m_favSeatIdx 255: none) and what was bought on it.
    Poker::CInsuranceOffer m_offer;
    std::uint32_t m_offeredTo = 0;
    CInsured m_insured;
    // The hand's insurance per player, settled on his seat before the next hand or as he leaves
    // after the hand: the premiums bought and the payouts of the outs that came.
    struct CSettlement
    {
        long long premium = 0;
        long long payout = 0;
    };
    std::map<std::uint32_t, CSettlement> m_settlements;
    std::vector<long long> m_insuredAmounts; // the premiums of the hand, as its states show them
    // The seat's chips once the player's settlement is applied to the cash given.
    long long settledCash(std::uint32_t playerId, long long cash) const;
    void settleInsurance(std::uint32_t playerId);
};

} // namespace localroom

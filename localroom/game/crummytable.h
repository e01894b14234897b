#pragma once

#include "crandomsource.h"
#include "crummydealer.h"

#include "gamestate/canimationevent.h"
#include "gamestate/crummyclientgamestate.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace localroom
{

class CRummyTable;

// Where a rummy table's news goes: the game server turns it into messages.
class IRummyTableSink
{
public:
    virtual ~IRummyTableSink() = default;
    virtual void rummyGameState(CRummyTable& table, int subscriber, const Poker::CRummyClientGameState& state,
                                const std::vector<Poker::CAnimationEvent>& events) = 0;
    // A state that does not replay from the one before: it is not sent.
    virtual void rummyReplayFailed(CRummyTable& table, int subscriber, const std::string& what) = 0;
    virtual void rummyChipsReturned(CRummyTable& table, std::uint32_t playerId, long long amount) = 0;
    // The watchers are about to get a state: a seat may have been taken or left, or its chips
    // changed (a buy-in, an entry, a deal's or a match's payout).
    virtual void rummySeatsMayHaveChanged(CRummyTable& table) = 0;
};

struct CRummyTableSettings
{
    Poker::CTableInfo info;
    CRummyRules rules;
    std::int64_t botDelayUs = 0;
    std::uint32_t secPerMove = 20;
    // Pool and deals: how long the seats have to confirm taking part.
    std::uint32_t confirmSec = 15;
    // Quick bots: a pool or deals match whose seated players are all bots starts without waiting
    // out the confirmation time (they answer at once), and a deal of bots alone follows the one
    // before without the pause.
    bool quickBots = false;
};

// One rummy table of a game server: its dealer, its watchers, the bots in the other seats, the
// timer of the seat to act, the pool confirmation and the pause between deals. Time comes from
// the clock; nothing happens between calls of tick(). Deals run while a person sits or watches.
class CRummyTable
{
public:
    static constexpr std::uint32_t kFirstBotId = 950000000;

    CRummyTable(const CRummyTableSettings& settings, IRandomSource& random, const lum::base::IClock& clock,
                IRummyTableSink& sink, std::uint32_t& gameCounter);

    std::uint32_t id() const { return m_settings.info.m_tableId; }
    Poker::CTableInfo info() const;
    // The same, written over the record (a list's element, filled in place).
    void infoInto(Poker::CTableInfo& info) const;
    // The seats taken, but for those left during the deal.
    std::size_t playerCount() const;
    CRummyDealer& dealer() { return m_dealer; }
    const CRummyDealer& dealer() const { return m_dealer; }
    const CRummyTableSettings& settings() const { return m_settings; }

    void subscribe(int subscriber, std::uint32_t playerId);
    void unsubscribe(int subscriber);
    bool isSubscribed(int subscriber) const { return m_subscribers.count(subscriber) != 0; }
    std::vector<int> subscribers() const;

    // seat < 0: any free seat.
    bool sitDown(std::uint32_t playerId, const std::string& nick, int seat, long long cash,
                 std::string& reason);
    // More chips for a seated player, up to the table's largest buy-in, on the seat at once: a seat
    // dealt in covers the deal's full loss already, so they change nothing in the deal.
    bool addChips(std::uint32_t playerId, long long cash, std::string& reason);
    // The person's chips at the table.
    long long chipsOf(std::uint32_t playerId) const;
    void addBots(std::size_t count, long long cash);
    bool isBot(std::uint32_t playerId) const { return playerId >= kFirstBotId; }
    // The chips go back (after the deal when the player is in it).
    void standUp(std::uint32_t playerId);
    bool setAway(std::uint32_t playerId, bool away);
    bool act(std::uint32_t playerId, int action, const std::vector<int>& cardIndexes, std::string& reason);
    // Pool and deals: the player takes part in the next match (player command 14).
    bool confirmParticipation(std::uint32_t playerId, std::string& reason);
    // The players the table lists (those left during the deal are not).
    std::vector<Poker::CTablePlayerInfo> seatedPlayers() const;
    // The avatar id the seats show for a player (0: none).
    void setAvatarSource(std::function<std::uint32_t(std::uint32_t playerId)> avatarOf);
    // A seated player's picture changed: the watchers get the table again.
    void avatarChanged(std::uint32_t playerId);
    long long minBuyIn() const;
    long long maxBuyIn() const;

    void tick(int maxSteps = 10000);
    std::int64_t nextDueUs() const { return m_dueUs; }
    std::size_t mismatches() const { return m_mismatches; }
    std::size_t dealsStarted() const { return m_deals; }

private:
    struct CSubscriber
    {
        std::uint32_t playerId = 0;
        std::unique_ptr<Poker::CRummyClientGameState> last;
    };
    enum EDue
    {
        dueNothing,
        dueMove,
        dueConfirmEnd,
        dueDeal,
    };

    std::int64_t now() const { return m_clock.nowMicroseconds(); }
    void publish();
    void sendTo(int subscriber, CSubscriber& s, const std::vector<Poker::CAnimationEvent>& events);
    void schedule();
    bool wantsDeals() const;
    void startDeal();
    // Points bots short of a seat's least buy-in buy in again between deals, pool and deals bots
    // between matches.
    void rebuyBots();
    // Pool and deals: the seats are asked to take part in the next match; the bots say yes.
    void askForMatch();

    CRummyTableSettings m_settings;
    const lum::base::IClock& m_clock;
    IRummyTableSink& m_sink;
    std::uint32_t& m_gameCounter;
    CRummyDealer m_dealer;
    std::map<int, CSubscriber> m_subscribers;
    std::map<std::uint32_t, std::string> m_nicks;
    std::function<std::uint32_t(std::uint32_t playerId)> m_avatarOf;
    std::vector<std::uint32_t> m_leaving;
    std::uint32_t m_nextBot = kFirstBotId;
    EDue m_due = dueNothing;
    std::int64_t m_dueUs = std::numeric_limits<std::int64_t>::max();
    std::size_t m_mismatches = 0;
    std::size_t m_deals = 0;
};

} // namespace localroom

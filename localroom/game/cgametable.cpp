/*
 * Runs one poker table on top of m_dealer, which plays the hands, and adds seating, wait list,
 * top-ups, insurance, hand records and clocks. Requests from players change the dealer and mostly
 * end in publish(), which takes the dealer's events, records them, sends states to the subscribers
 * and has schedule() set the next deadline. That single deadline, m_due with m_dueUs, is acted on
 * by tick(), which starts hands, moves for bots or late seats and continues held run-outs. m_step
 * counts turns, so a publish() that changes no turn leaves the acting seat's clock alone. Chips
 * that leave the table are reported through m_sink.
 */
#include "cgametable.h"

#include "cbot.h"
#include "creplaycheck.h"
#include "logic/cgameparameters.h"

#include <algorithm>

namespace localroom
{

namespace
{

// Converts the settings given in seconds to the microseconds in which now() and the deadlines
// count.
constexpr std::int64_t kMicro = 1000000;

} // namespace

CGameTable::CGameTable(const CGameTableSettings& settings, IRandomSource& random,
                       const lum::base::IClock& clock, ITableSink& sink, std::uint32_t& gameCounter)
    : m_settings(settings), m_random(random), m_clock(clock), m_sink(sink), m_gameCounter(gameCounter),
      m_dealer(settings.rules, static_cast<std::size_t>(settings.info.m_seats), random)
{
    m_dealer.setTableIds(id(), settings.info.m_tour);
    m_dealer.setMoveTimer(settings.secPerMove, settings.secPerMove);
    // In a tournament a seat that sits out still gets cards; schedule() then has it move at the
    // bots' pace instead of waiting out the full move time.
    m_dealer.setDealsSittingOut(settings.tournament);
}

Poker::CTableInfo CGameTable::info() const
{
    Poker::CTableInfo info;
    infoInto(info);
    return info;
}

// Bots count as well, since addBots() seats them through the same seatPlayer() call as people.
std::size_t CGameTable::playerCount() const
{
    std::size_t players = 0;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
        players += m_dealer.isOccupied(i) ? 1 : 0;
    return players;
}

// Starts from the configured info and overwrites what changes while the table runs. At a cash
// table the stack figures stay as the settings have them.
void CGameTable::infoInto(Poker::CTableInfo& info) const
{
    info = m_settings.info;
    const std::size_t players = playerCount();
    info.m_plrs = players;
    info.m_numAwaitingPlrs = static_cast<std::uint32_t>(m_waitList.size());
    if (m_settings.tournament)
    {
        // A tournament table's stacks: the smallest, the largest and their average.
        long long total = 0;
        // The first occupied seat sets both limits. Without this flag the starting 0 would stay
        // the minimum whatever the stacks are.
        bool first = true;
        info.m_minCash = 0;
        info.m_maxCash = 0;
        for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
        {
            if (!m_dealer.isOccupied(i))
                continue;
            const long long cash = m_dealer.cashAt(i);
            info.m_minCash = first ? cash : std::min(info.m_minCash, cash);
            info.m_maxCash = first ? cash : std::max(info.m_maxCash, cash);
            first = false;
            total += cash;
        }
        // Whole chips, rounded down: stacks of 1000, 1500 and 2001 give 4501 / 3 = 1500. An empty
        // table gives 0 instead of dividing by zero.
        info.m_avgCash = players == 0 ? 0 : total / static_cast<long long>(players);
    }
}

// A configured amount above zero wins, else 20 big blinds: a big blind of 50 gives 1000.
long long CGameTable::minBuyIn() const
{
    return m_settings.info.m_minBuyinAmount > 0 ? m_settings.info.m_minBuyinAmount
                                                : 20 * m_settings.rules.bigBlind;
}

// Falls back to 100 big blinds in the same way: 5000 for a big blind of 50. Bots that go broke buy
// in again for half of this.
long long CGameTable::maxBuyIn() const
{
    return m_settings.info.m_maxBuyinAmount > 0 ? m_settings.info.m_maxBuyinAmount
                                                : 100 * m_settings.rules.bigBlind;
}

// Returns a copy of the keys, so the caller can go through it while subscribers come and go.
std::vector<int> CGameTable::subscribers() const
{
    std::vector<int> keys;
    for (const auto& [key, s] : m_subscribers)
        keys.push_back(key);
    return keys;
}

void CGameTable::setAvatarSource(std::function<std::uint32_t(std::uint32_t playerId)> avatarOf)
{
    m_avatarOf = std::move(avatarOf);
}

// Sends the current state again without events, as nothing happened in the hand. It goes neither
// into the hand's record nor through schedule(), so no clock moves.
void CGameTable::avatarChanged(std::uint32_t playerId)
{
    if (playerId == 0 || m_dealer.seatOf(playerId) == CDealer::kNoSeat)
        return;
    for (auto& [key, s] : m_subscribers)
        sendTo(key, s, {});
}

// Without a source the ids stay as the dealer filled them. A player id of 0 marks an empty seat
// and is skipped.
void CGameTable::fillAvatars(Poker::CClientGameState& state) const
{
    if (!m_avatarOf)
        return;
    for (Poker::CClientSeat& seat : state.m_seats)
        if (seat.m_playerId != 0)
            seat.m_avatarId = m_avatarOf(seat.m_playerId);
}

// Subscribing again with the same key replaces the player it watches for. Dropping the last state
// makes the next one a fresh start, sent without events, and the call to schedule() is needed
// because a first watcher can be what makes wantsHands() true.
void CGameTable::subscribe(int subscriber, std::uint32_t playerId)
{
    CSubscriber& s = m_subscribers[subscriber];
    s.playerId = playerId;
    s.last.reset();
    sendTo(subscriber, s, {});
    schedule();
}

// When the last watcher goes and only bots are seated, wantsHands() can turn false and schedule()
// then drops the pending next hand. A hand already running is played on.
void CGameTable::unsubscribe(int subscriber)
{
    m_subscribers.erase(subscriber);
    schedule();
}

std::string CGameTable::nickOf(std::uint32_t playerId) const
{
    const auto it = m_nicks.find(playerId);
    return it == m_nicks.end() ? std::string() : it->second;
}

// Serves two requests: for a player who already sits here it is a top-up and the seat argument is
// ignored, for others it takes a seat, where a negative seat means one of the table's choosing. On
// refusal it returns false with the reason set and nothing changed.
bool CGameTable::sitDown(std::uint32_t playerId, const std::string& nick, int seat, long long cash,
                         std::string& reason)
{
    if (m_closed)
    {
        reason = "the table is closed";
        return false;
    }
    const std::size_t own = m_dealer.seatOf(playerId);
    if (own != CDealer::kNoSeat)
    {
        // A top-up, up to the largest buy-in; the chips arrive before the next hand.
        const long long onTheWay = m_topUps.count(playerId) != 0 ? m_topUps.at(playerId) : 0;
        // Chips already waiting count towards the limit. With a maximum of 5000, a stack of 3000
        // and 1500 on the way, another 500 is accepted and 501 refused.
        std::string refusal;
        if (m_settings.tournament)
            refusal = "tournament seats are given by the tournament";
        else if (cash <= 0)
            refusal = "add an amount above zero";
        else if (m_dealer.cashAt(own) + onTheWay + cash > maxBuyIn())
            refusal =
                (onTheWay > 0 ? "with the chips added for the next hand (" + std::to_string(onTheWay) + ") "
                              : std::string()) +
                "the seat would pass the table's maximum of " + std::to_string(maxBuyIn());
        if (!refusal.empty())
        {
            reason = refusal;
            return false;
        }
        // The chips wait in m_topUps until startNextHand() moves them to the seat, so a stack does
        // not grow in the middle of a hand. The call to schedule() wakes a table that had stopped
        // for lack of players with chips.
        m_topUps[playerId] += cash;
        schedule();
        return true;
    }
    std::size_t target = CDealer::kNoSeat;
    if (seat >= 0 && static_cast<std::size_t>(seat) >= m_dealer.seatCount())
    {
        reason = "no such seat";
        return false;
    }
    if (seat >= 0)
    {
        target = static_cast<std::size_t>(seat);
    }
    else
    {
        // A seat reserved for the player, else any free seat.
        for (const auto& [s, r] : m_reservations)
        {
            if (r.playerId == playerId)
                target = s;
        }
        if (target == CDealer::kNoSeat)
            target = m_dealer.freeSeat();
    }
    // Covers a full table too, where freeSeat() found nothing. The kNoSeat test has to come first,
    // as the others use target as a seat index.
    if (target == CDealer::kNoSeat || m_dealer.isOccupied(target) || m_dealer.isHeld(target))
    {
        reason = "the seat is taken";
        return false;
    }
    const auto reserved = m_reservations.find(target);
    if (reserved != m_reservations.end() && reserved->second.playerId != playerId)
    {
        reason = "the seat is reserved";
        return false;
    }
    // Both limits are themselves allowed. Tournament stacks are set by the tournament and are not
    // checked here.
    if (!m_settings.tournament && (cash < minBuyIn() || cash > maxBuyIn()))
    {
        reason = "buy-in between " + std::to_string(minBuyIn()) + " and " + std::to_string(maxBuyIn());
        return false;
    }
    // The holder takes up his reservation. The entry in m_reservations and the dealer's reserved
    // flag have to change together, or the seat would stay blocked or lapse later under a seated
    // player.
    if (reserved != m_reservations.end())
    {
        m_reservations.erase(reserved);
        m_dealer.setReserved(target, false);
    }
    // Otherwise seatWaiters() would go on offering seats to someone who already has one.
    leaveWaitList(playerId);
    m_nicks[playerId] = nick;
    m_dealer.seatPlayer(target, playerId, nick, cash);
    if (!isBot(playerId))
        m_sink.personSeated(*this, playerId);
    // Tournament blinds are forced; at a cash table a person decides.
    m_dealer.setAutoBlinds(target, m_settings.tournament || m_autoBlinds.count(playerId) != 0);
    publish();
    return true;
}

// The choice is kept by player id, not by seat, so one made before sitting down is applied by
// sitDown(). In a tournament the seat's blinds stay automatic whatever is asked here.
void CGameTable::setAutoBlinds(std::uint32_t playerId, bool automatic)
{
    if (automatic)
        m_autoBlinds.insert(playerId);
    else
        m_autoBlinds.erase(playerId);
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CDealer::kNoSeat)
        return;
    m_dealer.setAutoBlinds(seat, m_settings.tournament || automatic);
    // Asked for a blind as the automatic posting is turned on (the client turns it on just after
    // sitting down, and the hand may have started meanwhile): the blind is posted at once.
    std::string unused;
    // The value is the action code of the blind the dealer is waiting for, or 0 for none, which is
    // why it can be handed straight to act().
    const int blind = m_dealer.awaitingBlind();
    if (automatic && blind != 0 && m_dealer.activeSeat() == seat && m_dealer.act(seat, blind, 0, unused))
    {
        // The turn has moved on, so the next seat must get a new deadline.
        ++m_step;
        publish();
    }
}

// Queues chips for the next hand like the top-up in sitDown(), but without its maximum and without
// its refusal at tournament tables.
bool CGameTable::addChips(std::uint32_t playerId, long long amount)
{
    if (amount <= 0 || m_closed || m_dealer.seatOf(playerId) == CDealer::kNoSeat)
        return false;
    m_topUps[playerId] += amount;
    schedule();
    return true;
}

// Lets a seated cash player take back chips while he stays, as long as the minimum buy-in remains
// on the seat.
bool CGameTable::returnCash(std::uint32_t playerId, long long amount, std::string& reason)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (m_settings.tournament || m_closed || seat == CDealer::kNoSeat)
    {
        reason = "no cash seat at this table";
        return false;
    }
    // With a minimum of 1000, a stack of 1800 can give back up to 800. A stack of 700 makes this
    // -300, so every amount is refused and the message shows 0.
    const long long above = m_dealer.cashAt(seat) - minBuyIn();
    if (amount <= 0 || amount > above)
    {
        reason = "only the chips above the minimum buy-in (" + std::to_string(std::max(above, 0LL)) +
                 ") can go back";
        return false;
    }
    if (!m_dealer.takeCash(seat, amount))
    {
        reason = "not that many chips on the seat";
        return false;
    }
    publish();
    return true;
}

// The player's whole worth at the table: the stack after insurance, the bet in front of him and
// the chips waiting for the next hand. With 1100 settled, a bet of 50 and 200 waiting it is 1350.
// The -1 tells "not seated" from a seat with no chips.
long long CGameTable::stackOf(std::uint32_t playerId) const
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CDealer::kNoSeat)
        return -1;
    const auto it = m_topUps.find(playerId);
    return settledCash(playerId, m_dealer.cashAt(seat)) + m_dealer.betAt(seat) +
           (it == m_topUps.end() ? 0 : it->second);
}

// Works out the stack after insurance without changing anything, so stackOf() can show it before
// settleInsurance() books it.
long long CGameTable::settledCash(std::uint32_t playerId, long long cash) const
{
    const auto it = m_settlements.find(playerId);
    if (it == m_settlements.end())
        return cash;
    const long long paid = cash + it->second.payout;
    // The premium takes at most what is there. A stack of 900 with a payout of 300 and a premium
    // of 100 becomes 1100; a stack of 100 with no payout and a premium of 150 becomes 0, not -50.
    return paid - std::min(it->second.premium, paid);
}

// Books the player's insurance of the hand, once: the entry is erased at the end and a second call
// does nothing. The loops that run until m_settlements is empty rely on that. The id is passed by
// value because they take it from the very entry erased here.
void CGameTable::settleInsurance(std::uint32_t playerId)
{
    const auto it = m_settlements.find(playerId);
    if (it == m_settlements.end())
        return;
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat != CDealer::kNoSeat)
    {
        // The dealer has separate calls for adding and taking chips, so the difference between the
        // old and the settled stack decides which one is used.
        const long long cash = m_dealer.cashAt(seat);
        const long long settled = settledCash(playerId, cash);
        if (settled > cash)
            m_dealer.addCash(seat, settled - cash);
        else if (settled < cash)
            m_dealer.takeCash(seat, cash - settled);
    }
    else if (it->second.payout > it->second.premium)
        m_sink.chipsReturned(*this, playerId, it->second.payout - it->second.premium);
    m_settlements.erase(it);
}

// Gives -1 when nothing is reserved for the player.
int CGameTable::reservedSeatOf(std::uint32_t playerId) const
{
    for (const auto& [seat, r] : m_reservations)
        if (r.playerId == playerId)
            return static_cast<int>(seat);
    return -1;
}

// Gives up whatever seats are reserved for the player and offers them to the next in line. Returns
// false, without sending anything, when he held none.
bool CGameTable::unreserveSeat(std::uint32_t playerId)
{
    bool found = false;
    for (auto it = m_reservations.begin(); it != m_reservations.end();)
    {
        if (it->second.playerId == playerId)
        {
            m_dealer.setReserved(it->first, false);
            it = m_reservations.erase(it);
            found = true;
        }
        else
            ++it;
    }
    if (!found)
        return false;
    // Has to come before seatWaiters(), which would otherwise offer the freed seat to the same
    // player again.
    leaveWaitList(playerId);
    if (!m_settings.tournament)
        seatWaiters();
    publish();
    return true;
}

// Seats fewer bots than asked, without an error, when the free seats run out.
void CGameTable::addBots(std::size_t count, long long cash)
{
    for (std::size_t k = 0; k < count; ++k)
    {
        const std::size_t seat = m_dealer.freeSeat();
        if (seat == CDealer::kNoSeat)
            break;
        const std::uint32_t bot = m_nextBot++;
        // Numbered from the first bot id, so kFirstBotId itself becomes "Bot1" and the next one
        // "Bot2".
        const std::string nick = "Bot" + std::to_string(bot - kFirstBotId + 1);
        m_nicks[bot] = nick;
        m_dealer.seatPlayer(seat, bot, nick, cash);
    }
    publish();
}

// Frees the seat now if the dealer can, else notes the player in m_leaving for when the hand is
// over.
void CGameTable::standUp(std::uint32_t playerId)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CDealer::kNoSeat)
        return;
    // Remembered from before the seat is given up, since leaving can itself end the player's turn.
    const std::size_t activeBefore = m_dealer.activeSeat();
    // Between hands the insurance is booked first, so that its result goes out with the stack.
    // During a hand the entry stays, as it may still change, and is settled later.
    if (!m_dealer.handRunning())
        settleInsurance(playerId);
    // A person leaves a cash table at once, his stack with him; what he put into the hand stays.
    const bool cashOut = !m_settings.tournament && !isBot(playerId);
    const long long cash = cashOut ? m_dealer.leaveNow(seat) : m_dealer.removePlayer(seat);
    // The leaver's fold moved the turn on: the next seat gets its own time, not what was left of
    // the leaver's.
    if (m_dealer.activeSeat() != activeBefore)
        ++m_step;
    // A negative amount is the dealer's sign that the seat cannot be freed yet; 0 is a real, empty
    // stack.
    if (cash < 0)
    {
        // In the hand: the seat is freed once the hand is over.
        if (std::find(m_leaving.begin(), m_leaving.end(), playerId) == m_leaving.end())
            m_leaving.push_back(playerId);
    }
    else
    {
        m_sink.chipsReturned(*this, playerId, cash);
        // Chips bought for the next hand go back with him.
        const auto topUp = m_topUps.find(playerId);
        // Otherwise the waiting chips stay in m_topUps, where startNextHand() returns them once it
        // finds the player without a seat.
        if (cashOut && topUp != m_topUps.end())
        {
            m_sink.chipsReturned(*this, playerId, topUp->second);
            m_topUps.erase(topUp);
        }
    }
    publish();
}

// Marks a seat as sitting out or back. Returns false when the player has no seat.
bool CGameTable::setAway(std::uint32_t playerId, bool away)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CDealer::kNoSeat)
        return false;
    std::string unused;
    if (away && m_dealer.awaitingBlind() != 0 && m_dealer.activeSeat() == seat &&
        m_dealer.act(seat, paFold, 0, unused))
        ++m_step; // an awaited blind is declined
    // A tournament seat that goes away on its turn has the turn taken for it at once; back on its
    // turn, it gets its whole time.
    if (m_settings.tournament && m_dealer.activeSeat() == seat && m_dealer.sittingOut(seat) != away)
        ++m_step;
    // Has to follow the test above, which compares the old flag with the new one. That comparison
    // keeps a player on his turn from winning fresh time by saying again that he is back.
    m_dealer.setSittingOut(seat, away);
    publish();
    return true;
}

// Hands the placement to the dealer to keep. Nothing is published and m_step stays, so the turn
// and its clock go on as before.
bool CGameTable::holdChinesePlacement(std::uint32_t playerId, const std::vector<int>& positions,
                                      std::string& reason)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CDealer::kNoSeat)
    {
        reason = "not seated";
        return false;
    }
    return m_dealer.holdChinesePlacement(seat, positions, reason);
}

// Asking again is a success and keeps the old place in the line. A free seat is offered at once
// through seatWaiters(), so the player may already hold a reservation on return.
bool CGameTable::joinWaitList(std::uint32_t playerId, const std::string& nick, std::string& reason)
{
    if (m_settings.tournament)
    {
        reason = "a tournament table has no wait list";
        return false;
    }
    if (m_dealer.seatOf(playerId) != CDealer::kNoSeat)
    {
        reason = "already seated";
        return false;
    }
    for (const auto& w : m_waitList)
    {
        if (w.first == playerId)
            return true;
    }
    m_waitList.emplace_back(playerId, nick);
    m_nicks[playerId] = nick;
    seatWaiters();
    publish();
    return true;
}

// Leaves the order of the others as it is. It sends nothing; its callers publish after it.
void CGameTable::leaveWaitList(std::uint32_t playerId)
{
    m_waitList.erase(std::remove_if(m_waitList.begin(), m_waitList.end(),
                                    [playerId](const auto& w) { return w.first == playerId; }),
                     m_waitList.end());
}

// Asking again for a seat the player already has reserved is accepted and starts its time anew.
bool CGameTable::reserveSeat(std::uint32_t playerId, int seat, std::string& reason)
{
    if (seat < 0 || static_cast<std::size_t>(seat) >= m_dealer.seatCount())
    {
        reason = "no such seat";
        return false;
    }
    if (m_dealer.seatOf(playerId) != CDealer::kNoSeat)
    {
        reason = "already seated";
        return false;
    }
    const std::size_t s = static_cast<std::size_t>(seat);
    const auto it = m_reservations.find(s);
    if (m_dealer.isOccupied(s) || m_dealer.isHeld(s) ||
        (it != m_reservations.end() && it->second.playerId != playerId))
    {
        reason = "the seat is taken";
        return false;
    }
    // Deadline in microseconds: with reserveSec at 30 it lies 30000000 after now. tick() drops the
    // entry once that time is reached.
    m_reservations[s] = CReservation{playerId, now() + m_settings.reserveSec * kMicro};
    m_dealer.setReserved(s, true);
    publish();
    return true;
}

// Works in two passes: first bots are sent away until enough seats are free or about to be, then
// free seats are offered in the order of the list. It does not publish, which its callers do
// afterwards.
void CGameTable::seatWaiters()
{
    // Bots give their seats to people: one leaves after its hand for every waiting player.
    std::size_t freeSeats = 0;
    // Held and reserved seats are left out: nobody sits on them, yet they cannot be offered.
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
        freeSeats += !m_dealer.isOccupied(i) && !m_dealer.isHeld(i) && !m_dealer.isReserved(i) ? 1 : 0;
    // People who already have a seat reserved stay on the list but need no further seat, so they
    // are not counted.
    std::size_t waiting = 0;
    for (const auto& w : m_waitList)
    {
        bool holds = false;
        for (const auto& [s, r] : m_reservations)
            holds = holds || r.playerId == w.first;
        waiting += holds ? 0 : 1;
    }
    // Those in m_leaving count as seats to come. With three waiting and one seat free in a running
    // hand, two bots are added to m_leaving and 1 + 2 is no longer below 3, so the loop stops and
    // later calls send no more away.
    for (std::size_t i = 0; i < m_dealer.seatCount() && freeSeats + m_leaving.size() < waiting; ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        if (isBot(p) && std::find(m_leaving.begin(), m_leaving.end(), p) == m_leaving.end())
        {
            // A bot in a running hand plays it to the end and leaves in startNextHand(); between
            // hands its seat is free at once.
            if (m_dealer.handRunning())
                m_leaving.push_back(p);
            else
            {
                m_dealer.removePlayer(i);
                ++freeSeats;
            }
        }
    }
    for (auto it = m_waitList.begin(); it != m_waitList.end();)
    {
        bool holds = false;
        for (const auto& [s, r] : m_reservations)
            holds = holds || r.playerId == it->first;
        if (holds)
        {
            ++it;
            continue;
        }
        // With no seat left the rest keep their places in the list for the next call.
        const std::size_t seat = m_dealer.freeSeat();
        if (seat == CDealer::kNoSeat)
            break;
        m_reservations[seat] = CReservation{it->first, now() + m_settings.offerSec * kMicro};
        m_dealer.setReserved(seat, true);
        // The waiter stays on the list while he holds the offer. He comes off it by sitting down,
        // by giving the seat up, or when the offer lapses in tick().
        m_sink.seatReserved(*this, it->first, static_cast<int>(seat), static_cast<int>(m_settings.offerSec));
        ++it;
    }
}

std::vector<Poker::CTablePlayerInfo> CGameTable::seatedPlayers() const
{
    std::vector<Poker::CTablePlayerInfo> players;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        if (p == 0)
            continue;
        Poker::CTablePlayerInfo info;
        info.m_playerId = p;
        info.m_playerNick = lum::base::CStringUtf8(nickOf(p));
        info.m_displayName = info.m_playerNick;
        info.m_playerCity = "Local";
        info.m_cash = m_dealer.cashAt(i);
        info.m_seatIdx = i;
        players.push_back(info);
    }
    return players;
}

// Keeps the order in which the players joined.
std::vector<Poker::CTablePlayerInfo> CGameTable::waitListPlayers() const
{
    std::vector<Poker::CTablePlayerInfo> players;
    for (const auto& [p, nick] : m_waitList)
    {
        // A player offered a seat is off the list as clients see it (they drop it on the offer).
        bool offered = false;
        for (const auto& [seat, r] : m_reservations)
            offered = offered || r.playerId == p;
        if (offered)
            continue;
        Poker::CTablePlayerInfo info;
        info.m_playerId = p;
        info.m_playerNick = lum::base::CStringUtf8(nick);
        info.m_displayName = info.m_playerNick;
        players.push_back(info);
    }
    return players;
}

bool CGameTable::act(std::uint32_t playerId, int action, long long total, std::string& reason,
                     const std::vector<int>& cardIndexes)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CDealer::kNoSeat)
    {
        reason = "not seated";
        return false;
    }
    if (!m_dealer.act(seat, action, total, reason, cardIndexes))
        return false;
    // Counted after an accepted action, so that a refused one does not give the seat new time to
    // think.
    ++m_step;
    publish();
    return true;
}

// Turns insurance on with a table of odds, or off with a null pointer. The pointer is kept, not
// the odds, so they must outlive their use here.
void CGameTable::setInsurance(const CInsuranceOddsTable* odds)
{
    m_odds = odds;
    m_dealer.setHoldRunOut(odds != nullptr, m_settings.offerSec);
    if (odds == nullptr)
    {
        // An open offer goes with the odds; a held run-out goes on when its time is up.
        m_offeredTo = 0;
        m_insured = CInsured();
    }
}

// Decides whether the held run-out comes with an offer. It needs odds, exactly two contenders with
// one of them ahead, a person as the favourite and at least one out with odds above zero.
// m_offeredTo is cleared first and set last, so each early return leaves no offer open.
void CGameTable::prepareOffer()
{
    m_offer = Poker::CInsuranceOffer();
    m_offeredTo = 0;
    m_insured = CInsured();
    const std::vector<std::size_t> seats = m_dealer.contenders();
    if (m_odds == nullptr || seats.size() != 2)
        return;
    const int gameType = m_dealer.rules().gameType;
    // Positive when the first contender is ahead, negative when the second is. Level hands have no
    // favourite to insure.
    const int ahead =
        handAhead(gameType, m_dealer.cardsAt(seats[0]), m_dealer.cardsAt(seats[1]), m_dealer.board());
    if (ahead == 0)
        return;
    const std::size_t favourite = ahead > 0 ? seats[0] : seats[1];
    const std::size_t other = ahead > 0 ? seats[1] : seats[0];
    const std::uint32_t player = m_dealer.playerAt(favourite);
    if (isBot(player))
        return;
    const std::vector<int> outs =
        insuranceOuts(gameType, m_dealer.cardsAt(favourite), m_dealer.cardsAt(other), m_dealer.board());
    const double odds = m_odds->odds(gameType, outs.size());
    if (outs.empty() || odds <= 0.0)
        return;
    // The pot the two contest: what the shorter stack matched from each seat (an uncalled rest
    // goes back).
    const long long matched = std::min(m_dealer.committedAt(favourite), m_dealer.committedAt(other));
    // Folded seats add what they put in, up to the matched amount. With 500 from the favourite,
    // 300 from the other and 50 from a folded seat, 300 is matched and the pot is 300 + 300 + 50 =
    // 650.
    long long pot = 0;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
        pot += std::min(m_dealer.committedAt(i), matched);
    // The cards that can still come, as seen with both hands open: with four on the board and two
    // in each hand, 52 - 4 - 2 - 2 = 44. Eleven outs then show a chance of 11 / 44 = 0.25.
    std::size_t unseen =
        52 - m_dealer.board().size() - m_dealer.cardsAt(favourite).size() - m_dealer.cardsAt(other).size();
    m_offer.m_favSeatIdx = favourite;
    m_offer.m_potIdx = 0;
    m_offer.m_pot = pot;
    m_offer.m_timeout = m_settings.offerSec;
    m_offer.m_mandatory = 0;
    // Insuring the favourite's own stake, or at most the whole pot.
    m_offer.m_secure = static_cast<long long>(static_cast<double>(matched) / odds);
    // Dividing by the odds gives the premium whose payout is the pot. At odds of 4.0 a pot of 650
    // gives 162, the fraction cut off, and a stake of 300 gives 75, which pays 300 if an out
    // comes.
    m_offer.m_max = static_cast<long long>(static_cast<double>(pot) / odds);
    m_offer.m_outs = outs;
    m_offer.m_seats.emplace_back(static_cast<unsigned>(other),
                                 static_cast<float>(outs.size()) /
                                     static_cast<float>(std::max<std::size_t>(unseen, 1)),
                                 static_cast<unsigned>(outs.size()));
    // From here on the offer counts as open; publish() has yet to send the states and schedule()
    // the offer itself.
    m_offeredTo = player;
}

// An offer is open from prepareOffer() until it is bought or the run-out goes on.
bool CGameTable::offerOpen() const
{
    return m_offeredTo != 0 && m_insured.playerId == 0;
}

// The state the dealer shows to a seat, completed with the premiums bought in this hand.
Poker::CClientGameState CGameTable::stateFor(std::size_t seat) const
{
    Poker::CClientGameState state = m_dealer.stateFor(seat);
    state.m_insurances = m_insuredAmounts;
    // A held run-out without an open offer is no pause for insurance: its cards come at once.
    if (state.m_tablePauseType == 'I' && !offerOpen())
    {
        state.m_tablePauseType = Poker::CClientGameState().m_tablePauseType;
        state.m_pausedSec = Poker::CClientGameState().m_pausedSec;
    }
    return state;
}

// The one test of whether a player may answer an offer. The pointer leads into m_offer, which the
// next prepareOffer() overwrites, so it must not be kept.
const Poker::CInsuranceOffer* CGameTable::openOffer(std::uint32_t playerId) const
{
    return m_odds != nullptr && m_dealer.runOutHeld() && offerOpen() && m_offeredTo == playerId ? &m_offer
                                                                                                : nullptr;
}

// Gives the player more time for his open offer and sends it again with the new time. The check of
// m_due matters because m_dueUs may otherwise belong to something else or hold the largest value,
// where adding would overflow.
bool CGameTable::prolongOffer(std::uint32_t playerId, std::uint32_t seconds)
{
    if (openOffer(playerId) == nullptr || m_due != dueRunOut || seconds == 0)
        return false;
    m_dueUs += static_cast<std::int64_t>(seconds) * kMicro;
    // Whole seconds from now to the new deadline, not the seconds added: with 3.5 left and 10 more
    // the client is told 13.
    m_offer.m_timeout = static_cast<unsigned>(std::max<std::int64_t>(0, (m_dueUs - now()) / kMicro));
    m_sink.insuranceOffered(*this, playerId, m_offer);
    return true;
}

// Answers the open offer; an amount of 0 declines it. The checks use reason as their flag, so it
// has to be empty when passed in. An empty list of outs means the outs of the offer.
bool CGameTable::insure(std::uint32_t playerId, long long amount, const std::vector<int>& outs,
                        std::string& reason, long long& payout)
{
    payout = 0;
    const Poker::CInsuranceOffer* offer = openOffer(playerId);
    if (offer == nullptr)
        reason = "no insurance offer is open for this player";
    else if (amount < 0 || amount > offer->m_max)
        reason = "the amount is outside the offer";
    // The test of reason comes first in the condition: without an open offer it is already set,
    // and the null offer is not followed.
    for (int card : outs)
    {
        if (reason.empty() &&
            std::find(offer->m_outs.begin(), offer->m_outs.end(), card) == offer->m_outs.end())
            reason = "a card that is not an out of the offer";
    }
    if (!reason.empty())
        return false;
    if (amount > 0)
    {
        m_insured.playerId = playerId;
        m_insured.outs = outs.empty() ? offer->m_outs : outs;
        m_insured.payout = static_cast<long long>(
            static_cast<double>(amount) * m_odds->odds(m_dealer.rules().gameType, offer->m_outs.size()));
        payout = m_insured.payout;
        // The premium is noted, not taken from the seat, and adds up when the player insures again
        // on a later street of the same hand. settleInsurance() books the sum.
        m_settlements[playerId].premium += amount;
        m_insuredAmounts.push_back(amount);
    }
    // Has to be the last step. It publishes, and that can prepare the next street's offer in
    // m_offer, to which the local pointer still leads.
    continueRunOut();
    return true;
}

// Lets the dealer go on after a held run-out, whether the offer was answered or timed out, and
// works out whether the insurance pays.
void CGameTable::continueRunOut()
{
    // Cleared before publishing, because publish() and schedule() take dueRunOut to mean that the
    // pause is already handled. Left set, the next street would get neither its own offer nor its
    // own deadline.
    m_due = dueNothing;
    m_dueUs = std::numeric_limits<std::int64_t>::max();
    // The old board size is the index of the first card to come: with four cards out, the river
    // will be board()[4].
    const std::size_t dealt = m_dealer.board().size();
    m_dealer.continueRunOut();
    // The insured are paid when the card that came is one of their outs.
    const CInsured insured = m_insured;
    // Reset before publish(), so the states that follow do not show the old offer. The copy taken
    // above still serves the check of the outs.
    m_insured = CInsured();
    m_offeredTo = 0;
    if (insured.playerId != 0 && m_dealer.board().size() > dealt &&
        std::find(insured.outs.begin(), insured.outs.end(), m_dealer.board()[dealt]) != insured.outs.end())
    {
        // Only noted here; the chips reach the seat with settleInsurance(), after the premium is
        // taken into account.
        m_settlements[insured.playerId].payout += insured.payout;
        m_sink.insurancePaid(*this, insured.playerId, insured.payout);
    }
    ++m_step;
    publish();
}

// The common end of a change to the table. The order matters: the record and the subscribers get
// the same events, the deadline is set after the states are out, and seats are given up last, when
// the end of the hand has been recorded.
void CGameTable::publish()
{
    // Taken once and passed on from here, so that the record and the subscribers see the same
    // list.
    const std::vector<Poker::CAnimationEvent> events = m_dealer.takeEvents();
    // A run-out that just stopped knows its offer before its states go out: they show the pause
    // only when there is one.
    if (m_dealer.runOutHeld() && m_due != dueRunOut)
        prepareOffer();
    record(events);
    for (auto& [key, s] : m_subscribers)
        sendTo(key, s, events);
    // Also sends a new insurance offer, which the client should get after the state it belongs to.
    schedule();
    if ((!m_leaving.empty() || m_dealer.hasLeftSeats()) && !m_dealer.handRunning())
        releaseLeavers();
}

void CGameTable::releaseLeavers()
{
    // People who left a hand stand up as soon as it is over, its states sent and recorded: their
    // chips go back then, not with the next hand. Bots giving up their seats wait for it.
    if (m_settings.tournament || m_closed)
        return;
    // The seats of those who left during the hand, its states sent and recorded, are free.
    bool released = m_dealer.hasLeftSeats();
    m_dealer.freeLeftSeats();
    for (auto it = m_leaving.begin(); it != m_leaving.end();)
    {
        const std::uint32_t p = *it;
        if (isBot(p))
        {
            ++it;
            continue;
        }
        // Taken off the list before anything else is done, so that the publish() below does not
        // come across the same player again.
        it = m_leaving.erase(it);
        const std::size_t seat = m_dealer.seatOf(p);
        if (seat == CDealer::kNoSeat)
            continue;
        // Before the seat is cleared, so that the insurance changes the stack that is then paid
        // out.
        settleInsurance(p);
        m_sink.chipsReturned(*this, p, m_dealer.removePlayer(seat));
        const auto topUp = m_topUps.find(p);
        if (topUp != m_topUps.end())
        {
            m_sink.chipsReturned(*this, p, topUp->second);
            m_topUps.erase(topUp);
        }
        released = true;
    }
    // publish() can lead back here. That ends, because the second time no person is left in
    // m_leaving and the left seats are freed, so nothing is released.
    if (released)
        publish();
}

// Adds a snapshot to the replay of each person dealt into the hand, seen from his own seat, and
// closes the record when the hand is over.
void CGameTable::record(const std::vector<Poker::CAnimationEvent>& events)
{
    if (!m_recording)
        return;
    for (auto& [player, replay] : m_record.replays)
    {
        // One who left the hand sees the rest of it as a watcher of his empty seat.
        std::size_t seat = m_dealer.seatOf(player);
        if (seat == CDealer::kNoSeat || !m_dealer.dealtIn(seat))
            seat = m_dealer.leftSeatOf(player) != CDealer::kNoSeat ? m_dealer.leftSeatOf(player) : seat;
        // A replay opens with a plain state. After that a publish() without events, such as one
        // for a new reservation, adds no snapshot.
        if (seat == CDealer::kNoSeat || (!replay.m_snapshots.empty() && events.empty()))
            continue;
        Poker::CGameReplayInfo::CSnapshot snapshot;
        snapshot.m_state = stateFor(seat);
        fillAvatars(snapshot.m_state);
        // The first snapshot is the starting point; later ones carry the events that lead to them.
        if (!replay.m_snapshots.empty())
            snapshot.m_events = events;
        replay.m_snapshots.push_back(std::move(snapshot));
    }
    if (!m_dealer.handRunning())
        finishRecording();
}

// Fills the record from the dealer's results and hands it to the sink. It has to run before the
// next hand begins and before releaseLeavers() gives up the seats, as it still reads who sat or
// left where.
void CGameTable::finishRecording()
{
    m_recording = false;
    m_record.end = lum::base::utcNowString(m_clock).c_str();
    m_record.board = m_dealer.board();
    m_record.pot = m_dealer.lastHandPot();
    m_record.rake = m_dealer.lastHandRake();
    for (const CDealer::CMove& move : m_dealer.handMoves())
    {
        // Fills the names up to the round of the move: a first move in round 2 adds the names of
        // rounds 0, 1 and 2, so the round number works as an index even when a round had no moves.
        while (m_record.roundNames.size() <= static_cast<std::size_t>(std::max(move.round, 0)))
            m_record.roundNames.push_back(m_dealer.roundName(static_cast<int>(m_record.roundNames.size())));
        m_record.moves.push_back({move.round, move.nick, move.action, move.amount});
    }
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        // An empty seat may belong to someone who left during the hand; he still goes into the
        // record with his cards and result.
        const std::uint32_t player = m_dealer.isOccupied(i) ? m_dealer.playerAt(i) : m_dealer.leaverAt(i);
        if (player == 0 || !m_dealer.dealtIn(i))
            continue;
        CHandRecord::CPlayer p;
        p.playerId = player;
        p.nick = nickOf(p.playerId);
        p.seat = i;
        p.cards = m_dealer.cardsAt(i);
        p.shown = m_dealer.shownAt(i);
        p.net = i < m_dealer.lastWinnings().size() ? m_dealer.lastWinnings()[i] : 0;
        p.voluntary = m_dealer.voluntaryAt(i);
        p.raisedPreflop = m_dealer.raisedPreflopAt(i);
        m_record.players.push_back(std::move(p));
    }
    for (const CDealer::CAward& award : m_dealer.lastAwards())
        m_record.awards.push_back({award.pot, nickOf(m_dealer.playerAt(award.seat)), award.amount});
    m_sink.handFinished(*this, std::move(m_record));
    // The old record was moved from and its content is not to be relied on, so it is replaced by
    // an empty one.
    m_record = CHandRecord();
}

// Builds the state as the subscriber may see it, checks it against the last one he got plus the
// events, and sends it when they agree. A mismatch is counted and reported to the sink instead.
void CGameTable::sendTo(int subscriber, CSubscriber& s, const std::vector<Poker::CAnimationEvent>& events)
{
    const std::size_t seat = m_dealer.seatOf(s.playerId);
    // Before the first hand the table needs an id of its own for its states. It comes from the
    // counter that also numbers the hands, so the two cannot clash.
    if (m_dealer.gameId() == 0 && m_dealer.waitingGameId() == 0)
        m_dealer.setWaitingGameId(++m_gameCounter);
    auto state = std::make_unique<Poker::CClientGameState>(stateFor(seat));
    fillAvatars(*state);
    if (!m_settings.rotation.empty())
    {
        // The hand being played (or the last one) in its game's run; before the first, the first.
        state->m_mixedBatchSize = m_settings.rotation.handsPerGame();
        // m_hands already includes the hand being played, so its index is one less: during the
        // first hand m_hands is 1 and the index 0.
        state->m_mixedBatchIdx = m_settings.rotation.numberInRun(m_hands == 0 ? 0 : m_hands - 1);
    }
    // A watcher who came in meanwhile starts from this state; the others follow the events.
    const std::vector<Poker::CAnimationEvent> none;
    const std::vector<Poker::CAnimationEvent>& sent = s.last ? events : none;
    const std::string mismatch = replayMismatch(s.last.get(), *state, sent);
    if (!mismatch.empty())
    {
        ++m_mismatches;
        m_sink.replayFailed(*this, subscriber, mismatch);
        return;
    }
    m_sink.gameState(*this, subscriber, *state, sent);
    // The base for checking the next state; with it set, the subscriber gets events from now on.
    s.last = std::move(state);
}

// Sets the one deadline from the table's situation: closed, run-out held, hand running or between
// hands, in that order. It may be called as often as wanted, since a clock that already runs for
// the same thing is left alone.
void CGameTable::schedule()
{
    if (m_closed)
    {
        m_due = dueNothing;
        m_dueUs = std::numeric_limits<std::int64_t>::max();
        return;
    }
    if (m_dealer.runOutHeld())
    {
        if (m_due == dueRunOut)
            return;
        m_due = dueRunOut;
        // The offer goes out after the state of its street; without one the cards come at once.
        if (m_offeredTo != 0)
            m_sink.insuranceOffered(*this, m_offeredTo, m_offer);
        // Without an offer the deadline is now, so the next round of tick() deals on.
        m_dueUs = now() + (m_offeredTo != 0 ? static_cast<std::int64_t>(m_settings.offerSec) * kMicro : 0);
        return;
    }
    if (m_dealer.handRunning())
    {
        const std::size_t active = m_dealer.activeSeat();
        if (active == CDealer::kNoSeat)
            return;
        // Both tests are needed. When m_step went from 7 to 8 the turn is a new one and gets its
        // time; when somebody merely reserves a seat the step is unchanged and the old deadline
        // holds.
        if (m_scheduled == m_step && m_due == dueMove)
            return; // the seat's clock keeps running
        m_scheduled = m_step;
        m_due = dueMove;
        // Bots, leavers and the tournament seats that sit out move at the bots' pace; a person
        // who plays has the move time.
        const bool bot =
            isBot(m_dealer.playerAt(active)) ||
            std::find(m_leaving.begin(), m_leaving.end(), m_dealer.playerAt(active)) != m_leaving.end() ||
            (m_settings.tournament && m_dealer.sittingOut(active));
        const std::int64_t moveUs =
            static_cast<std::int64_t>(m_settings.secPerMove) * m_dealer.moveTimeFactor(active) * kMicro;
        // The grace comes on top of the move time given to the dealer. With 20 seconds, a factor
        // of 2 and a grace of 500000 the seat is timed out after 40.5 seconds.
        m_dueUs = now() + (bot ? m_settings.botDelayUs : moveUs + m_settings.moveGraceUs);
        return;
    }
    if (!wantsHands())
    {
        m_due = dueNothing;
        m_dueUs = std::numeric_limits<std::int64_t>::max();
        return;
    }
    if (m_due == dueNextHand)
        return;
    m_due = dueNextHand;
    // The longest pause that applies is used, they are not added up: with 3 seconds normally, 10
    // after a hand of bots and 15 for scoring, a Chinese hand among bots waits 15.
    std::int64_t pause = m_settings.handPauseUs;
    if (!m_settings.tournament && m_hands > 0 && !m_personDealtIn)
        pause = std::max(pause, m_settings.botHandPauseUs);
    // A scored Chinese hand stays on the table long enough to be read.
    if (m_hands > 0 && Poker::CGameParameters::isChineseFamilyGame(m_dealer.rules().gameType))
        pause = std::max(pause, m_settings.scoringPauseUs);
    m_dueUs = now() + pause;
}

// Keeps a cash table of bots alone from dealing to nobody: it needs a watcher or a seated person,
// unless the settings say otherwise.
bool CGameTable::wantsHands() const
{
    if (m_settings.tournament || m_settings.dealWithoutPeople)
        return true;
    if (!m_subscribers.empty())
        return true;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        if (p != 0 && !isBot(p))
            return true;
    }
    return false;
}

// Does the work between two hands and then deals, if it can. Insurance comes first, then leavers,
// top-ups and the sink's own changes, so that the check for empty stacks and the offers to waiters
// see the final seats.
void CGameTable::startNextHand()
{
    m_due = dueNothing;
    m_dueUs = std::numeric_limits<std::int64_t>::max();
    // The last hand's insurance reaches the seats, also those of the players who left during it.
    while (!m_settlements.empty())
        settleInsurance(m_settlements.begin()->first);
    m_insuredAmounts.clear();
    // Players who left during the hand stand up now.
    for (std::uint32_t p : m_leaving)
    {
        const std::size_t seat = m_dealer.seatOf(p);
        if (seat == CDealer::kNoSeat)
            continue;
        // The insurance is already booked above, so the stack paid out here includes it. Bots are
        // removed without a report to the sink.
        const long long cash = m_dealer.removePlayer(seat);
        if (!isBot(p))
            m_sink.chipsReturned(*this, p, cash);
    }
    m_leaving.clear();
    for (const auto& [p, cash] : m_topUps)
    {
        const std::size_t seat = m_dealer.seatOf(p);
        if (seat == CDealer::kNoSeat)
        {
            // The buyer has left his seat meanwhile, so the chips go back to him.
            m_sink.chipsReturned(*this, p, cash);
            continue;
        }
        // Looked at before the chips are added: a seat that was set to sit out for lack of chips
        // plays again. Someone who sits out with chips in front of him stays out.
        if (m_dealer.cashAt(seat) == 0)
            m_dealer.setSittingOut(seat, false);
        m_dealer.addCash(seat, cash);
    }
    m_topUps.clear();
    // The sink may change the table here and even close it, hence the check right after.
    m_sink.betweenHands(*this);
    if (m_closed)
        return;
    if (!m_settings.tournament)
    {
        for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
        {
            const std::uint32_t p = m_dealer.playerAt(i);
            if (p == 0 || m_dealer.cashAt(i) > 0)
                continue;
            // With a largest buy-in of 5000 a broke bot gets 2500.
            if (isBot(p))
                m_dealer.addCash(i, maxBuyIn() / 2); // bots buy in again
            else
                m_dealer.setSittingOut(i, true);
        }
        seatWaiters();
    }
    if (!m_dealer.canStartHand() || !wantsHands())
    {
        publish();
        // Nothing to deal: the table waits for a change of its seats, which schedules the next
        // hand again, instead of sending the same state over and over.
        m_due = dueNothing;
        m_dueUs = std::numeric_limits<std::int64_t>::max();
        return;
    }
    // Before beginHand() and before m_hands goes up, since the rotation counts hands from 0 and
    // the new rules have to be in place when the hand begins.
    followRotation();
    m_dealer.beginHand(++m_gameCounter);
    ++m_hands;
    m_personDealtIn = false;
    m_record = CHandRecord();
    m_record.gameId = m_dealer.gameId();
    m_record.tableId = id();
    m_record.tournamentId = m_settings.info.m_tour;
    m_record.moneyType = m_settings.info.m_moneyType;
    m_record.tableName = m_settings.info.m_name.c_str();
    m_record.gameType = m_dealer.rules().gameType;
    m_record.start = lum::base::utcNowString(m_clock).c_str();
    // Replays are made for the people in the hand; record() goes through these entries, so bots
    // get none. m_personDealtIn later decides how long schedule() waits after the hand.
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        if (m_dealer.inHand(i) && !isBot(m_dealer.playerAt(i)))
        {
            m_personDealtIn = true;
            Poker::CGameReplayInfo& replay = m_record.replays[m_dealer.playerAt(i)];
            replay.m_gameId = m_dealer.gameId();
            replay.m_tableInfo = info();
        }
    }
    // Switched on before the first publish(), so that the replays open with the state before the
    // cards are dealt.
    m_recording = true;
    publish();
    // Dealt after that state went out, so that the cards reach the clients and the replays as
    // events following it.
    m_dealer.dealHand();
    ++m_step;
    publish();
}

// Switches the dealer to the game that the rotation has for the coming hand. The other rules are
// kept, and the dealer is left alone when neither game nor pot type changes.
void CGameTable::followRotation()
{
    if (m_settings.rotation.empty())
        return;
    const CMixedGame& game = m_settings.rotation.gameOf(m_hands);
    CDealerRules rules = m_dealer.rules();
    if (rules.gameType == game.gameType && rules.potType == game.potType)
        return;
    rules.gameType = game.gameType;
    rules.potType = game.potType;
    m_dealer.setRules(rules);
}

// Does what has come due, one thing a round. The limit keeps a chain of short deadlines, such as
// bots without a delay, from holding the caller; what is left is still due on the next call.
void CGameTable::tick(int maxSteps)
{
    if (m_closed)
        return;
    for (int round = 0; round < maxSteps; ++round)
    {
        // Read anew each round, because the step before may have taken time and set new deadlines.
        const std::int64_t t = now();
        // Reservations that were not taken in time lapse; the seat goes to the next waiter.
        bool lapsed = false;
        for (auto it = m_reservations.begin(); it != m_reservations.end();)
        {
            if (it->second.untilUs <= t)
            {
                m_dealer.setReserved(it->first, false);
                leaveWaitList(it->second.playerId);
                it = m_reservations.erase(it);
                lapsed = true;
            }
            else
                ++it;
        }
        if (lapsed)
        {
            // The lapsed player is off the list by now, so the seat is offered to the next one. In
            // a tournament there is no list to serve.
            if (!m_settings.tournament)
                seatWaiters();
            publish();
        }
        if (m_due == dueNothing || m_dueUs > t)
            return;
        if (m_due == dueNextHand)
        {
            startNextHand();
            continue;
        }
        if (m_due == dueRunOut)
        {
            // Nobody answered the offer in time: it lapses.
            continueRunOut();
            continue;
        }
        const std::size_t active = m_dealer.activeSeat();
        // Marks the deadline as used, so that schedule() sets a new one when publish() runs below.
        m_due = dueNothing;
        m_dueUs = std::numeric_limits<std::int64_t>::max();
        if (active == CDealer::kNoSeat)
            continue;
        const std::uint32_t p = m_dealer.playerAt(active);
        if (isBot(p))
        {
            CBotMove move = chooseBotMove(m_dealer.options(), m_dealer.betAt(active), m_dealer.cashAt(active),
                                          m_random, m_dealer.cardsAt(active));
            if (m_dealer.options().actions.count(paChinesePlay) != 0)
            {
                // Replaces the move chosen above: in a Chinese game the bot lays out its cards as
                // the dealer proposes for the seat.
                move.action = paChinesePlay;
                move.discards = m_dealer.chinesePlacementFor(active);
            }
            std::string reason;
            // A move the dealer refuses is replaced by the time-out, so a bot cannot hold up the
            // hand.
            if (!m_dealer.act(active, move.action, move.amount, reason, move.discards))
                m_dealer.timeOut(active);
        }
        else
        {
            // The timer the state showed ran out, or the seat sits out: it checks when it may,
            // else it folds.
            m_dealer.timeOut(active);
        }
        ++m_step;
        publish();
    }
}

// Tells the caller how long it may wait before tick() has work: the earliest of the deadline and
// the reservations, or the largest value when nothing is due. Once closed, reservations no longer
// count, as tick() does nothing then.
std::int64_t CGameTable::nextDueUs() const
{
    std::int64_t due = m_dueUs;
    if (!m_closed)
    {
        for (const auto& [seat, r] : m_reservations)
            due = std::min(due, r.untilUs);
    }
    return due;
}

// Ends the table and sends back the chips people have on it. The check of m_closed makes a second
// call harmless, so nobody is paid twice.
void CGameTable::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_recording = false; // a hand cut short by the close is not kept
    // Since the stakes of a hand cut short go back in full, its premiums and payouts have to go
    // too. Between hands the insurance is instead booked into the stacks before they are paid out.
    if (m_dealer.handRunning())
        m_settlements.clear(); // with the hand its insurance goes
    while (!m_settlements.empty())
        settleInsurance(m_settlements.begin()->first);
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        // With 900 behind and 100 in the pot, 1000 goes back. Tournament chips are not returned.
        if (p != 0 && !isBot(p) && !m_settings.tournament)
            // A hand cut short gives back what each put into it.
            m_sink.chipsReturned(*this, p, m_dealer.cashAt(i) + m_dealer.committedAt(i));
        // Also to those who left it: their stacks went with them.
        const std::uint32_t left = m_dealer.leaverAt(i);
        if (left != 0 && !isBot(left) && !m_settings.tournament)
            m_sink.chipsReturned(*this, left, m_dealer.committedAt(i));
    }
    for (const auto& [p, cash] : m_topUps)
        m_sink.chipsReturned(*this, p, cash);
    m_topUps.clear();
    // With m_closed set this just clears the deadline, so nextDueUs() reports nothing more to do.
    schedule();
}

} // namespace localroom

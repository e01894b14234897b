/*
 * Runs one rummy table around its dealer and turns the dealer's state into what each watcher is
 * sent. Calls that change seats, chips or the deal change the dealer first and then go through
 * publish, which tells the sink, sends the subscribers their states and ends in schedule. schedule
 * arms a single timer, held in m_due and m_dueUs, for the current phase, and tick acts on it once
 * the clock has reached it. A timer already armed for the phase is left running, so code that
 * wants fresh time sets m_due to dueNothing before it publishes.
 */
#include "crummytable.h"

#include "creplaycheck.h"
#include "crummyrules.h"

#include <algorithm>

namespace localroom
{

namespace
{

constexpr std::int64_t kRummyMicro = 1000000;

} // namespace

CRummyTable::CRummyTable(const CRummyTableSettings& settings, IRandomSource& random,
                         const lum::base::IClock& clock, IRummyTableSink& sink, std::uint32_t& gameCounter)
    : m_settings(settings), m_clock(clock), m_sink(sink), m_gameCounter(gameCounter),
      m_dealer(settings.rules, static_cast<std::size_t>(settings.info.m_seats), random)
{
    m_dealer.setTableIds(id());
    m_dealer.setMoveTimer(settings.secPerMove);
}

Poker::CTableInfo CRummyTable::info() const
{
    Poker::CTableInfo info;
    infoInto(info);
    return info;
}

std::size_t CRummyTable::playerCount() const
{
    std::size_t players = 0;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
        players += m_dealer.isOccupied(i) && !m_dealer.isLeaving(i) ? 1 : 0;
    return players;
}

void CRummyTable::infoInto(Poker::CTableInfo& info) const
{
    // The configured record overwrites the whole target, so the live count and limits have to be
    // written after it.
    info = m_settings.info;
    const std::size_t players = playerCount();
    info.m_plrs = players;
    // The range the seats are taken and dealt by, not a lower one the table was described with:
    // the client tells a player below it why the deals go on without them.
    info.m_minBuyinAmount = info.m_minCash = minBuyIn();
    info.m_maxBuyinAmount = info.m_maxCash = maxBuyIn();
}

long long CRummyTable::minBuyIn() const
{
    // A points seat covers a full loss; a pool or deals seat its entry.
    const long long least = m_dealer.matchGame() ? m_settings.rules.poolEntry
                                                 : rummyrules::kMaxPoints * m_settings.rules.pointValue;
    // With a point value of 5 a full loss is 80 * 5 = 400: a configured minimum of 300 is raised
    // to 400, one of 500 stands.
    return std::max(m_settings.info.m_minBuyinAmount, least);
}

long long CRummyTable::maxBuyIn() const
{
    // A configured maximum of 0 or less means ten times the minimum. A set one below the minimum
    // is lifted to it, so the range is not empty.
    return m_settings.info.m_maxBuyinAmount > 0 ? std::max(m_settings.info.m_maxBuyinAmount, minBuyIn())
                                                : 10 * minBuyIn();
}

std::vector<int> CRummyTable::subscribers() const
{
    std::vector<int> keys;
    for (const auto& [key, s] : m_subscribers)
        keys.push_back(key);
    return keys;
}

void CRummyTable::subscribe(int subscriber, std::uint32_t playerId)
{
    CSubscriber& s = m_subscribers[subscriber];
    s.playerId = playerId;
    // Dropping the kept state makes sendTo treat the watcher as new, also when the same key
    // subscribes again. schedule follows because a first watcher can set a waiting table of bots
    // going.
    s.last.reset();
    sendTo(subscriber, s, {});
    schedule();
}

void CRummyTable::unsubscribe(int subscriber)
{
    m_subscribers.erase(subscriber);
    // Once no watcher and no person is left, a waiting table stops arranging deals; a deal under
    // way goes on.
    schedule();
}

bool CRummyTable::sitDown(std::uint32_t playerId, const std::string& nick, int seat, long long cash,
                          std::string& reason)
{
    if (m_dealer.seatOf(playerId) != CRummyDealer::kNoSeat)
    {
        reason = "already seated";
        return false;
    }
    if (seat >= 0 && static_cast<std::size_t>(seat) >= m_dealer.seatCount())
    {
        reason = "no such seat";
        return false;
    }
    const std::size_t target = seat >= 0 ? static_cast<std::size_t>(seat) : m_dealer.freeSeat();
    // The kNoSeat test has to come first, so that isOccupied is asked about a real seat.
    if (target == CRummyDealer::kNoSeat || m_dealer.isOccupied(target))
    {
        reason = "the seat is taken";
        return false;
    }
    if (cash < minBuyIn() || cash > maxBuyIn())
    {
        reason = "buy-in between " + std::to_string(minBuyIn()) + " and " + std::to_string(maxBuyIn());
        return false;
    }
    m_nicks[playerId] = nick;
    m_dealer.seatPlayer(target, playerId, nick, cash);
    publish();
    return true;
}

bool CRummyTable::addChips(std::uint32_t playerId, long long cash, std::string& reason)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CRummyDealer::kNoSeat)
    {
        reason = "not seated";
        return false;
    }
    if (m_dealer.isLeaving(seat))
    {
        reason = "the seat was left: it is free again once the deal is over";
        return false;
    }
    // With a maximum of 4000, a stack of 3500 leaves room for 500 more. A stack won past the
    // maximum leaves 0, not a negative number.
    const long long room = std::max(0LL, maxBuyIn() - m_dealer.cashAt(seat));
    if (cash <= 0 || cash > room)
    {
        reason = room > 0 ? "at most " + std::to_string(room) + " more chips: the table's maximum is " +
                                std::to_string(maxBuyIn())
                          : "the chips are at the table's maximum of " + std::to_string(maxBuyIn());
        return false;
    }
    m_dealer.addCash(seat, cash);
    publish();
    return true;
}

long long CRummyTable::chipsOf(std::uint32_t playerId) const
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    return seat == CRummyDealer::kNoSeat ? 0 : m_dealer.cashAt(seat);
}

void CRummyTable::addBots(std::size_t count, long long cash)
{
    for (std::size_t k = 0; k < count; ++k)
    {
        const std::size_t seat = m_dealer.freeSeat();
        if (seat == CRummyDealer::kNoSeat)
            break;
        // Bot ids count up and are not handed out twice at a table. isBot relies on people's ids
        // lying below kFirstBotId.
        const std::uint32_t bot = m_nextBot++;
        const std::string nick = "Bot" + std::to_string(bot - kFirstBotId + 1);
        m_nicks[bot] = nick;
        m_dealer.seatPlayer(seat, bot, nick, cash);
    }
    publish();
}

void CRummyTable::standUp(std::uint32_t playerId)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CRummyDealer::kNoSeat)
        return;
    // Noted before the removal, to tell afterwards whether the turn moved on.
    const std::size_t active = m_dealer.activeSeat();
    const long long cash = m_dealer.removePlayer(seat);
    // A drop on the turn hands it on, and a deal left to one seat ends: the clock of the seat that
    // left stops.
    if (m_dealer.activeSeat() != active || !m_dealer.dealRunning())
        m_due = dueNothing;
    // A negative result means the seat is still bound to the deal. The player waits in m_leaving
    // until startDeal frees the seat and gives back what remains.
    if (cash < 0)
    {
        m_leaving.push_back(playerId);
        // A drop's loss is known as it is made: the rest goes back at once.
        const long long spare = m_dealer.takeLeaverSpareChips(seat);
        if (spare > 0 && !isBot(playerId))
            m_sink.rummyChipsReturned(*this, playerId, spare);
    }
    else if (!isBot(playerId))
        m_sink.rummyChipsReturned(*this, playerId, cash);
    publish();
}

bool CRummyTable::setAway(std::uint32_t playerId, bool away)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CRummyDealer::kNoSeat)
        return false;
    m_dealer.setSittingOut(seat, away);
    publish();
    return true;
}

bool CRummyTable::act(std::uint32_t playerId, int action, const std::vector<int>& cardIndexes,
                      std::string& reason)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CRummyDealer::kNoSeat)
    {
        reason = "not seated";
        return false;
    }
    if (!m_dealer.act(seat, action, cardIndexes, reason))
        return false;
    // Each accepted action brings a fresh clock, even if the same seat is still to act. A refused
    // one has returned above and leaves the clock running.
    m_due = dueNothing;
    publish();
    return true;
}

bool CRummyTable::confirmParticipation(std::uint32_t playerId, std::string& reason)
{
    const std::size_t seat = m_dealer.seatOf(playerId);
    if (seat == CRummyDealer::kNoSeat)
    {
        reason = "not seated";
        return false;
    }
    if (!m_dealer.confirm(seat, reason))
        return false;
    // Everybody answered: the pause before the deal starts at once (a late Yes keeps the pause
    // running).
    if (m_dealer.phase() == rpConfirming && !m_dealer.awaitsConfirmation() && m_dealer.canStartDeal())
    {
        // Done before publish, so that the watchers see the new phase and schedule arms the timer
        // for it.
        m_dealer.startPause();
        m_due = dueNothing;
    }
    publish();
    return true;
}

std::vector<Poker::CTablePlayerInfo> CRummyTable::seatedPlayers() const
{
    std::vector<Poker::CTablePlayerInfo> players;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        // Player id 0 marks an empty seat.
        if (p == 0 || m_dealer.isLeaving(i))
            continue;
        Poker::CTablePlayerInfo info;
        info.m_playerId = p;
        const auto nick = m_nicks.find(p);
        info.m_playerNick = lum::base::CStringUtf8(nick == m_nicks.end() ? std::string() : nick->second);
        info.m_displayName = info.m_playerNick;
        info.m_playerCity = "Local";
        info.m_cash = m_dealer.cashAt(i);
        info.m_seatIdx = i;
        players.push_back(info);
    }
    return players;
}

void CRummyTable::setAvatarSource(std::function<std::uint32_t(std::uint32_t playerId)> avatarOf)
{
    m_avatarOf = std::move(avatarOf);
}

void CRummyTable::avatarChanged(std::uint32_t playerId)
{
    if (playerId == 0 || m_dealer.seatOf(playerId) == CRummyDealer::kNoSeat)
        return;
    // No events go along and the timer is left alone, since nothing moved in the dealer.
    for (auto& [key, s] : m_subscribers)
        sendTo(key, s, {});
}

// The sink hears about the seats before any state goes out. The events are taken from the dealer
// once, ahead of the loop, and shared by every watcher. schedule comes last because it can change
// the phase and publish again; by then each watcher has been served the current state.
void CRummyTable::publish()
{
    m_sink.rummySeatsMayHaveChanged(*this);
    const std::vector<Poker::CAnimationEvent> events = m_dealer.takeEvents();
    for (auto& [key, s] : m_subscribers)
        sendTo(key, s, events);
    schedule();
}

void CRummyTable::sendTo(int subscriber, CSubscriber& s, const std::vector<Poker::CAnimationEvent>& events)
{
    // The state is built for the watcher's own seat; somebody who merely watches has kNoSeat here.
    const std::size_t seat = m_dealer.seatOf(s.playerId);
    // A table with neither a current nor a waiting game number takes the next one from the
    // counter, which it holds by reference.
    if (m_dealer.gameId() == 0 && m_dealer.waitingGameId() == 0)
        m_dealer.setWaitingGameId(++m_gameCounter);
    auto state = std::make_unique<Poker::CRummyClientGameState>(m_dealer.stateFor(seat));
    if (m_avatarOf)
        for (Poker::CClientSeat& place : state->m_seats)
            if (place.m_playerId != 0)
                place.m_avatarId = m_avatarOf(place.m_playerId);
    const std::vector<Poker::CAnimationEvent> none;
    // A first state has no earlier one to replay from, so its events are held back.
    const std::vector<Poker::CAnimationEvent>& sent = s.last ? events : none;
    // Checks that the last state and the events lead to the new state. On a mismatch s.last stays
    // as it was, so the next check again starts from the state last handed to the sink.
    const std::string mismatch = rummyReplayMismatch(s.last.get(), *state, sent);
    if (!mismatch.empty())
    {
        ++m_mismatches;
        m_sink.rummyReplayFailed(*this, subscriber, mismatch);
        return;
    }
    m_sink.rummyGameState(*this, subscriber, *state, sent);
    // Moved after the sink has read it, as the move leaves state null.
    s.last = std::move(state);
}

bool CRummyTable::wantsDeals() const
{
    if (!m_subscribers.empty())
        return true;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        // An empty seat has id 0, which isBot would not rule out, so it is tested separately.
        if (p != 0 && !isBot(p))
            return true;
    }
    return false;
}

void CRummyTable::schedule()
{
    if (m_dealer.dealRunning())
    {
        if (m_due == dueMove)
            return; // the seat's clock keeps running
        const std::size_t active = m_dealer.activeSeat();
        if (active == CRummyDealer::kNoSeat)
            return;
        m_due = dueMove;
        // With 20 seconds per move the due time is now plus 20000000 microseconds; a bot's delay
        // is already in microseconds.
        m_dueUs = now() + (isBot(m_dealer.playerAt(active))
                               ? m_settings.botDelayUs
                               : static_cast<std::int64_t>(m_settings.secPerMove) * kRummyMicro);
        return;
    }
    if (m_dealer.phase() == rpConfirming)
    {
        // Armed once for the phase: the publish after each single answer must not push the end
        // back.
        if (m_due != dueConfirmEnd)
        {
            m_due = dueConfirmEnd;
            m_dueUs = now() + static_cast<std::int64_t>(m_settings.confirmSec) * kRummyMicro;
        }
        return;
    }
    if (m_dealer.phase() == rpPaused)
    {
        if (m_due != dueDeal)
        {
            // Quick bots deal a deal of bots alone without the pause meant for people; a person
            // still able to say Yes has the pause too.
            bool people = !m_settings.quickBots;
            // Without quick bots people is true from the start and the loop does not run.
            for (std::size_t i = 0; i < m_dealer.seatCount() && !people; ++i)
                people =
                    !isBot(m_dealer.playerAt(i)) && (m_dealer.playsNextDeal(i) || m_dealer.mayConfirmLate(i));
            m_due = dueDeal;
            m_dueUs =
                now() + (people ? static_cast<std::int64_t>(m_settings.rules.pauseSec) * kRummyMicro : 0);
        }
        return;
    }
    // Waiting: a pool or deals match asks for confirmations, a points table pauses before its deal.
    m_due = dueNothing;
    // The largest value tells a caller of nextDueUs that nothing is planned.
    m_dueUs = std::numeric_limits<std::int64_t>::max();
    if (!wantsDeals())
        return;
    if (m_dealer.matchGame() && !m_dealer.poolRunning())
    {
        std::size_t seated = 0;
        for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
            seated += m_dealer.isOccupied(i) ? 1 : 0;
        // A match is not offered to fewer than two taken seats; the publish in sitDown or addBots
        // leads back here when another is filled.
        if (seated < 2)
            return;
        askForMatch();
        // Bots alone answered at once: with quick bots the pause before the deal starts now.
        if (m_settings.quickBots && !m_dealer.awaitsConfirmation() && m_dealer.canStartDeal())
            m_dealer.startPause();
        // This enters schedule once more, which arms the timer for the phase just begun.
        publish();
        return;
    }
    // Bots are refilled before the dealer is asked, so that it judges their new stacks.
    rebuyBots();
    if (!m_dealer.canStartDeal())
        return;
    m_dealer.startPause();
    publish();
}

void CRummyTable::askForMatch()
{
    // Refilling comes before the question, so a bot's Yes is backed by the entry, which minBuyIn
    // covers.
    rebuyBots();
    m_dealer.startConfirming();
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        std::string unused;
        if (isBot(m_dealer.playerAt(i)))
            m_dealer.confirm(i, unused);
    }
}

// Tops bots up to the maximum: with limits of 400 and 4000 a bot holding 250 receives 3750, while
// one holding 400 is left as it is. Stacks stay untouched during a deal and between the deals of a
// running match.
void CRummyTable::rebuyBots()
{
    if (m_dealer.dealRunning() || (m_dealer.matchGame() && m_dealer.poolRunning()))
        return;
    for (std::size_t i = 0; i < m_dealer.seatCount(); ++i)
    {
        const std::uint32_t p = m_dealer.playerAt(i);
        if (isBot(p) && m_dealer.cashAt(i) < minBuyIn())
            m_dealer.addCash(i, maxBuyIn() - m_dealer.cashAt(i));
    }
}

void CRummyTable::startDeal()
{
    m_due = dueNothing;
    m_dueUs = std::numeric_limits<std::int64_t>::max();
    // Those who left during the last deal give up their seats first, so that the refill and the
    // check below see the seats that remain. A player whose seat is already gone is passed over.
    for (std::uint32_t p : m_leaving)
    {
        const std::size_t seat = m_dealer.seatOf(p);
        if (seat != CRummyDealer::kNoSeat)
        {
            const long long cash = m_dealer.removePlayer(seat);
            // A drop that cost the whole stack leaves nothing to give back.
            if (!isBot(p) && cash > 0)
                m_sink.rummyChipsReturned(*this, p, cash);
        }
    }
    m_leaving.clear();
    rebuyBots();
    if (!m_dealer.canStartDeal())
    {
        m_dealer.startPause();
        publish();
        return;
    }
    m_dealer.beginDeal(++m_gameCounter);
    ++m_deals;
    // Published twice, so the watchers get the new game first and the dealt cards as a second
    // state with its own events.
    publish();
    m_dealer.dealCards();
    publish();
}

// Works off due timers until none is due or maxSteps rounds are done, a limit that keeps bots
// without a delay from holding the caller for ever. The clock is read anew each round, so one call
// can play several moves.
void CRummyTable::tick(int maxSteps)
{
    for (int round = 0; round < maxSteps; ++round)
    {
        if (m_due == dueNothing || m_dueUs > now())
            return;
        const EDue due = m_due;
        // Cleared before acting; otherwise schedule would find dueMove still set and leave the
        // next seat with the expired time.
        m_due = dueNothing;
        m_dueUs = std::numeric_limits<std::int64_t>::max();
        if (due == dueConfirmEnd)
        {
            if (m_dealer.canStartDeal())
                m_dealer.startPause();
            else
                askForMatch(); // asked again
            publish();
            continue;
        }
        if (due == dueDeal)
        {
            startDeal();
            continue;
        }
        const std::size_t active = m_dealer.activeSeat();
        if (active == CRummyDealer::kNoSeat)
            continue;
        // A bot moves once its delay is over and falls back on timeOut when botMove returns false.
        // For a person, reaching this point means the move time has run out.
        if (!isBot(m_dealer.playerAt(active)) || !m_dealer.botMove(active))
            m_dealer.timeOut(active);
        publish();
    }
}

} // namespace localroom

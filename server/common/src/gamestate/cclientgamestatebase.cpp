/*
 * Keeps the state of one table (seats, desk, turn indexes, timers and seat rakes), answers
 * questions about it and changes it in place. Incoming data is decoded into a copy, stamped with
 * the time received from a process-wide clock, and moved over the object only when complete. Seats
 * that arrive marked unchanged hold no new data until mergeUnchangedSeats fills them from the
 * previous state, so figures taken over the seats belong after that call. An index equal to
 * kNoSeat stands for no seat, and the clearing methods set it.
 */
#include "gamestate/cclientgamestatebase.h"

#include "../records/base/lobbywire.h"
#include "config/valueconverters.h"
#include "gamestatefields.h"
#include "logic/fundsformat.h"
#include "records/base/recordtext.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Poker
{

using namespace lobbywire;
using namespace gamestatefields;

namespace
{

// Shared by all threads, hence atomic. The clock is not owned: it must outlive its use here, and
// null selects the system clock.
std::atomic<const lum::base::IClock*> g_receivedTimeClock{nullptr};

} // namespace

CClientGameStateBase::CClientGameStateBase(size_t seatCount) : m_gameType(0), m_seats(seatCount) {}

// Because read works on a copy of the current state, a read that throws leaves the object as it
// was, and seats sent as unchanged start from the old ones.
KAV_GAMESTATE_FROM_FIELDS(CClientGameStateBase, gamestatefields::kBaseFields)

void CClientGameStateBase::setReceivedTimeClock(const lum::base::IClock* clock)
{
    g_receivedTimeClock.store(clock);
}

void CClientGameStateBase::stampReceivedTime()
{
    const lum::base::IClock* set = g_receivedTimeClock.load();
    const lum::base::IClock& clock = set != nullptr ? *set : lum::base::systemClock();
    // The text changes once a second: formatted again only then, per thread.
    struct SStamp
    {
        // The clock is part of the cache key, so after a switch of clocks a text made from the
        // former one is not reused within the same second.
        const lum::base::IClock* clock = nullptr;
        int64_t second = 0;
        lum::base::CStringUtf8 text;
    };
    thread_local SStamp last;
    // Division truncates toward zero, so a negative remainder takes one more second off: -1
    // microsecond gives 0 - 1 = -1, while -1000000 gives -1 - 0 = -1.
    const int64_t micros = clock.nowMicroseconds();
    // Whole seconds, rounded down also before 1970, as utcNowAsString takes them.
    const int64_t second = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
    if (last.clock != &clock || last.second != second || last.text.empty())
    {
        last.text = lum::base::utcStringFromSeconds(second);
        last.clock = &clock;
        last.second = second;
    }
    m_receivedTime = last.text;
}

lum::base::CStringUtf8 CClientGameStateBase::toString() const
{
    lum::base::CStringUtf8 text(kRecordTextReserve);
    gamestatewire::appendHeader(text, "CClientGameStateBase( tableState=", m_tableState, *this);
    text += m_desk.toString();
    text += "\n";
    gamestatewire::appendActions(text, m_availableActions);
    text += "\n";
    text += "dealerIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_dealerIdx));
    appendTurnIndexes(text, *this);
    appendIds(text, *this);
    text += "\n";
    appendTimersAndFlags(text, *this, {{kFlagA, 'A'}, {kShowNames, 'F'}});
    text += "\n";
    if (!m_seatRakes.empty())
    {
        text += "\n";
        gamestatewire::appendAmounts(text, "Seat rakes [ ", m_seatRakes);
        text += "\n";
    }
    return text;
}

// Copies exactly this class; a derived form overrides it so that its own fields are copied too.
std::unique_ptr<CClientGameStateBase> CClientGameStateBase::clone() const
{
    return std::make_unique<CClientGameStateBase>(*this);
}

void CClientGameStateBase::clearPots()
{
    m_desk.m_pot = 0;
}

// The range-checked access throws std::out_of_range when m_clientIdx is past the seats, so test
// for kNoSeat first.
CClientSeat& CClientGameStateBase::ClientSeat()
{
    return m_seats.at(m_clientIdx);
}

const CClientSeat& CClientGameStateBase::ClientSeat() const
{
    return m_seats.at(m_clientIdx);
}

// The condition is fixed: it counts the occupied seats, dealt in or not.
size_t CClientGameStateBase::countSeatsMatching() const
{
    return static_cast<size_t>(std::count_if(m_seats.begin(), m_seats.end(),
                                             [](const CClientSeat& seat) { return seat.isOccupied(); }));
}

// Starts from 0, so a table with no occupied seat gives 0 and a negative amount is never returned.
long long CClientGameStateBase::maxSeatCash() const
{
    long long best = 0;
    for (const auto& seat : m_seats)
    {
        if (seat.isOccupied())
        {
            best = std::max(best, seat.m_cash);
        }
    }
    return best;
}

long long CClientGameStateBase::minSeatCash() const
{
    // Tells "nothing seen yet" from a real 0. Without it the starting 0 would beat every positive
    // amount; with 500 and 300 the result is 300.
    bool found = false;
    long long best = 0;
    for (const auto& seat : m_seats)
    {
        if (seat.isOccupied() && (!found || seat.m_cash < best))
        {
            best = seat.m_cash;
            found = true;
        }
    }
    return best;
}

// Looks for a dealt seat that breaks the rule, so the answer is also true when no seat is dealt
// in.
bool CClientGameStateBase::allFlaggedSeatsHaveOneCard() const
{
    return std::none_of(m_seats.begin(), m_seats.end(),
                        [](const CClientSeat& seat)
                        { return seat.isDealt() && seat.m_cards.cardsCount() != 1; });
}

size_t CClientGameStateBase::countAllInSeats() const
{
    return static_cast<size_t>(std::count_if(m_seats.begin(), m_seats.end(),
                                             [](const CClientSeat& seat)
                                             { return seat.isDealt() && seat.m_cash <= 0; }));
}

size_t CClientGameStateBase::minCardsInHand() const
{
    // Serves as the "no hand found" mark as well as the upper limit, so the result lies between 0
    // and 13; 0 also covers a table where no unfolded seat is dealt in.
    constexpr size_t kStart = 14;
    size_t fewest = kStart;
    for (const auto& seat : m_seats)
    {
        if (seat.isDealt() && (seat.m_stateFlags & CBaseSeat::kFolded) == 0)
        {
            fewest = std::min(fewest, seat.m_cards.cardsCount());
        }
    }
    return fewest == kStart ? 0 : fewest;
}

// The first match wins if an id occurs twice. The result may be kNoSeat, so check it before using
// it as an index.
uint64_t CClientGameStateBase::findSeatByPlayerId(uint32_t playerId) const
{
    for (size_t i = 0; i < m_seats.size(); ++i)
    {
        if (m_seats[i].m_playerId == playerId)
        {
            return i;
        }
    }
    return kNoSeat;
}

size_t CClientGameStateBase::countSeatsWithFlag() const
{
    return static_cast<size_t>(std::count_if(m_seats.begin(), m_seats.end(),
                                             [](const CClientSeat& seat) { return seat.isDealt(); }));
}

// The rake list may be shorter than the seat list or empty; a seat without an entry counts as 0.
long long CClientGameStateBase::seatRake(uint64_t seatIdx) const
{
    if (seatIdx == kNoSeat || seatIdx >= m_seatRakes.size())
    {
        return 0;
    }
    return m_seatRakes[seatIdx];
}

// Goes by player id rather than by address, so a copy of a seat works too.
long long CClientGameStateBase::seatRakeOf(const CClientSeat& seat) const
{
    return seatRake(findSeatByPlayerId(seat.m_playerId));
}

void CClientGameStateBase::clearActiveSeat()
{
    m_activeIdx = kNoSeat;
    m_secPerMove = 0;
    m_secRemains = 0;
    m_secTimeBank = 0;
    m_availableActions.clear();
}

void CClientGameStateBase::clearClientSeat()
{
    // Leaves early because two indexes that are both kNoSeat would compare equal below and clear
    // the timers and actions.
    if (m_clientIdx == kNoSeat)
    {
        return;
    }
    // Compared before m_clientIdx is erased, since the turn ends only if it belonged to this seat.
    if (m_clientIdx == m_activeIdx)
    {
        clearActiveSeat();
    }
    m_clientIdx = kNoSeat;
}

void CClientGameStateBase::clearSeatCards()
{
    for (auto& seat : m_seats)
    {
        seat.m_cards = CCardsSet();
        seat.m_stateFlags |= CBaseSeat::kChanged;
    }
}

void CClientGameStateBase::resetTableState()
{
    m_tableState = 0;
}

// Turns the whole bank into the current move time: a bank of 30 gives 30 per move, 30 remaining
// and a bank of 0. A second call therefore does nothing.
void CClientGameStateBase::startTimeBank()
{
    if (m_secTimeBank == 0 || m_activeIdx == kNoSeat)
    {
        return;
    }
    m_secPerMove = m_secTimeBank;
    m_secRemains = m_secTimeBank;
    m_secTimeBank = 0;
}

// Returns how many seats were copied from the previous state. A previous state with game id 0
// supplies nothing, and seats past the shorter of the two lists stay as they are.
size_t CClientGameStateBase::mergeUnchangedSeats(const CClientGameStateBase& previous)
{
    if (previous.m_gameId == 0)
    {
        return 0;
    }
    size_t replaced = 0;
    for (size_t i = 0; i < m_seats.size() && i < previous.m_seats.size(); ++i)
    {
        if (m_seats[i].unchanged())
        {
            m_seats[i] = previous.m_seats[i];
            ++replaced;
        }
    }
    return replaced;
}

// One shared, constant instance, built on the first call; later calls return a reference to the
// same pointer.
const std::shared_ptr<const CClientGameStateBase>& emptyGameState()
{
    static const std::shared_ptr<const CClientGameStateBase> state =
        std::make_shared<const CClientGameStateBase>();
    return state;
}

} // namespace Poker

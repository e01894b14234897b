#include "gamestate/cclientgamestatebase.h"

#include "../records/lobbywire.h"
#include "config/valueconverters.h"
#include "gamestatewire.h"
#include "logic/fundsformat.h"
#include "records/recordtext.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Poker
{

using namespace lobbywire;

namespace
{

std::atomic<const lum::base::IClock*> g_receivedTimeClock{nullptr};

} // namespace

CClientGameStateBase::CClientGameStateBase(size_t seatCount) : m_gameType(0), m_seats(seatCount) {}

void CClientGameStateBase::write(std::ostream& os) const
{
    writeBaseFields(os);
}

void CClientGameStateBase::read(std::istream& is)
{
    CClientGameStateBase state(*this);
    state.readBaseFields(is);
    state.stampReceivedTime();
    *this = std::move(state);
}

std::uint64_t CClientGameStateBase::size() const
{
    return baseFieldsSize();
}

void CClientGameStateBase::writeBaseFields(std::ostream& os) const
{
    gamestatewire::checkCount(m_seats.size());
    gamestatewire::checkCount(m_availableActions.size());
    gamestatewire::checkCount(m_seatRakes.size());
    writeU32(os, m_flags);
    writeI8(os, m_tableState);
    writeI8(os, m_gameType);
    writeI8(os, m_potType);
    writeU8(os, m_seats.size());
    for (const auto& seat : m_seats)
    {
        seat.write(os);
    }
    m_desk.write(os);
    writeU8(os, m_availableActions.size());
    for (int32_t action : m_availableActions)
    {
        writeI8(os, action);
    }
    writeU8(os, m_dealerIdx);
    writeU8(os, m_activeIdx);
    writeU8(os, m_clientIdx);
    writeU8(os, m_playerEntryIdx);
    writeU32(os, m_gameId);
    writeU32(os, m_tableId);
    writeU32(os, m_tournId);
    writeU8(os, m_tournLevel);
    writeU8(os, m_roundN);
    writeI8(os, m_tablePauseType);
    writeI16(os, m_pausedSec);
    writeU16(os, m_secPerMove);
    writeU16(os, m_secRemains);
    writeU16(os, m_secTimeBank);
    gamestatewire::writeAmounts(os, m_seatRakes);
}

void CClientGameStateBase::readBaseFields(std::istream& is)
{
    m_flags = readU32(is);
    m_tableState = readI8(is);
    m_gameType = readI8(is);
    m_potType = readI8(is);
    // Seats below the new count stay in place: a seat read as unchanged keeps them. New seats are
    // added as they are read, so a count the data cannot back never sizes the list.
    const std::size_t seatCount = readU8(is);
    if (m_seats.size() > seatCount)
    {
        m_seats.resize(seatCount);
    }
    for (std::size_t i = 0; i < seatCount; ++i)
    {
        if (i == m_seats.size())
        {
            m_seats.emplace_back();
        }
        m_seats[i].read(is);
    }
    m_desk.read(is);
    m_availableActions.clear();
    for (unsigned count = readU8(is); count > 0; --count)
    {
        m_availableActions.insert(readI8(is));
    }
    m_dealerIdx = readU8(is);
    m_activeIdx = readU8(is);
    m_clientIdx = readU8(is);
    m_playerEntryIdx = readU8(is);
    m_gameId = readU32(is);
    m_tableId = readU32(is);
    m_tournId = readU32(is);
    m_tournLevel = readU8(is);
    m_roundN = readU8(is);
    m_tablePauseType = readI8(is);
    m_pausedSec = readI16(is);
    m_secPerMove = readU16(is);
    m_secRemains = readU16(is);
    m_secTimeBank = readU16(is);
    gamestatewire::readAmounts(is, m_seatRakes);
}

std::uint64_t CClientGameStateBase::baseFieldsSize() const
{
    std::uint64_t total = 4 + 3 + 1;
    for (const auto& seat : m_seats)
    {
        total += seat.size();
    }
    total += m_desk.size();
    total += 1 + m_availableActions.size();
    total += 4 + 12 + 2 + 1 + 2 + 6;
    total += gamestatewire::amountsSize(m_seatRakes);
    return total;
}

void CClientGameStateBase::setReceivedTimeClock(const lum::base::IClock* clock)
{
    g_receivedTimeClock.store(clock);
}

void CClientGameStateBase::stampReceivedTime()
{
    const lum::base::IClock* clock = g_receivedTimeClock.load();
    m_receivedTime = lum::base::utcNowAsString(clock != nullptr ? *clock : lum::base::systemClock());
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
    gamestatewire::appendTurnIndexes(text, *this);
    gamestatewire::appendIds(text, *this);
    text += "\n";
    gamestatewire::appendTimers(text, *this);
    text += "\n";
    text += "Flags=[";
    text += (m_flags & kFlagA) != 0 ? "A" : "_";
    text += (m_flags & kShowNames) != 0 ? "F" : "_";
    text += "]";
    text += "\n";
    if (!m_seatRakes.empty())
    {
        text += "\n";
        gamestatewire::appendAmounts(text, "Seat rakes [ ", m_seatRakes);
        text += "\n";
    }
    return text;
}

std::unique_ptr<CClientGameStateBase> CClientGameStateBase::clone() const
{
    return std::make_unique<CClientGameStateBase>(*this);
}

void CClientGameStateBase::clearPots()
{
    m_desk.m_pot = 0;
}

CClientSeat& CClientGameStateBase::ClientSeat()
{
    return m_seats.at(m_clientIdx);
}

const CClientSeat& CClientGameStateBase::ClientSeat() const
{
    return m_seats.at(m_clientIdx);
}

size_t CClientGameStateBase::countSeatsMatching() const
{
    return static_cast<size_t>(std::count_if(m_seats.begin(), m_seats.end(),
                                             [](const CClientSeat& seat) { return seat.isOccupied(); }));
}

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

long long CClientGameStateBase::seatRake(uint64_t seatIdx) const
{
    if (seatIdx == kNoSeat || seatIdx >= m_seatRakes.size())
    {
        return 0;
    }
    return m_seatRakes[seatIdx];
}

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
    if (m_clientIdx == kNoSeat)
    {
        return;
    }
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

bool CClientGameStateBase::baseEquals(const CClientGameStateBase& other) const
{
    return m_tableState == other.m_tableState && m_gameType == other.m_gameType &&
           m_potType == other.m_potType && m_availableActions == other.m_availableActions &&
           m_dealerIdx == other.m_dealerIdx && m_activeIdx == other.m_activeIdx &&
           m_clientIdx == other.m_clientIdx && m_playerEntryIdx == other.m_playerEntryIdx &&
           m_gameId == other.m_gameId && m_tableId == other.m_tableId && m_tournId == other.m_tournId &&
           m_tournLevel == other.m_tournLevel && m_roundN == other.m_roundN &&
           m_tablePauseType == other.m_tablePauseType && m_pausedSec == other.m_pausedSec &&
           m_secPerMove == other.m_secPerMove && m_secRemains == other.m_secRemains &&
           m_secTimeBank == other.m_secTimeBank && m_collectedFunds == other.m_collectedFunds &&
           m_tableMessage == other.m_tableMessage && m_flags == other.m_flags &&
           m_seatRakes == other.m_seatRakes && m_desk == other.m_desk && m_seats == other.m_seats;
}

bool CClientGameStateBase::operator==(const CClientGameStateBase& other) const
{
    return baseEquals(other);
}

const std::shared_ptr<const CClientGameStateBase>& emptyGameState()
{
    static const std::shared_ptr<const CClientGameStateBase> state =
        std::make_shared<const CClientGameStateBase>();
    return state;
}

} // namespace Poker

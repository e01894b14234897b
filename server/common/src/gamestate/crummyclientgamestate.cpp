#include "gamestate/crummyclientgamestate.h"

#include "gamestatewire.h"
#include "logic/cardutils.h"

namespace Poker
{

using namespace lobbywire;

void CRummyClientGameState::write(std::ostream& os) const
{
    gamestatewire::checkCount(m_openDeck.size());
    gamestatewire::checkCount(m_handResults.size());
    gamestatewire::checkCount(m_sharedPrizes.size());
    writeBaseFields(os);
    writeI8(os, m_rummyTableState);
    writeI8(os, m_wildJoker);
    writeI8(os, m_finishSlot);
    writeU8(os, m_openDeck.size());
    for (const auto& [card, seat] : m_openDeck)
    {
        writeI8(os, card);
        writeU8(os, seat);
    }
    writeU8(os, m_batchCount);
    writeU8(os, m_batchNumber);
    gamestatewire::writeRecords(os, m_handResults);
    writeU8(os, m_finishSeat);
    gamestatewire::writeAmounts(os, m_sharedPrizes);
}

void CRummyClientGameState::read(std::istream& is)
{
    CRummyClientGameState state(*this);
    state.readBaseFields(is);
    state.readRummyFields(is);
    state.stampReceivedTime();
    *this = std::move(state);
}

void CRummyClientGameState::readRummyFields(std::istream& is)
{
    m_rummyTableState = readI8(is);
    m_wildJoker = readI8(is);
    m_finishSlot = readI8(is);
    m_openDeck.resize(readU8(is));
    for (auto& [card, seat] : m_openDeck)
    {
        card = readI8(is);
        seat = readU8(is);
    }
    m_batchCount = readU8(is);
    m_batchNumber = readU8(is);
    gamestatewire::readRecords(is, m_handResults, [] { return CRummyHandResults(); });
    m_finishSeat = readU8(is);
    gamestatewire::readAmounts(is, m_sharedPrizes);
}

std::uint64_t CRummyClientGameState::size() const
{
    return baseFieldsSize() + 3 + 1 + 2 * m_openDeck.size() + 2 + gamestatewire::recordsSize(m_handResults) +
           1 + gamestatewire::amountsSize(m_sharedPrizes);
}

lum::base::CStringUtf8 CRummyClientGameState::toString() const
{
    lum::base::CStringUtf8 text(kRecordTextReserve);
    gamestatewire::appendHeader(text, "CRummyClientGameState( tableState=", m_rummyTableState, *this);
    gamestatewire::appendActions(text, m_availableActions);
    text += "\n";
    text += "dealerIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_dealerIdx));
    gamestatewire::appendTurnIndexes(text, *this);
    text += "wildJoker=";
    text += cardToString(m_wildJoker);
    text += "   finishSlot=";
    text += cardToString(m_finishSlot);
    text += "   finishSeat=";
    appendDecimal(text, static_cast<unsigned long long>(m_finishSeat));
    text += "   openDeck=[";
    for (const auto& [card, seat] : m_openDeck)
    {
        text += "( ";
        appendDecimal(text, static_cast<unsigned long long>(seat));
        text += " : ";
        text += cardToString(card);
        text += " )";
    }
    text += "]\n";
    gamestatewire::appendIds(text, *this);
    text += "   batch=";
    appendDecimal(text, static_cast<unsigned long long>(m_batchNumber));
    text += "/";
    appendDecimal(text, static_cast<unsigned long long>(m_batchCount));
    text += "\n";
    gamestatewire::appendTimers(text, *this);
    text += "\n";
    text += "Flags=[";
    text += (m_flags & kFlagA) != 0 ? "A" : "_";
    text += (m_flags & kShowNames) != 0 ? "F" : "_";
    text += "]\n";
    if (!m_seatRakes.empty())
    {
        gamestatewire::appendAmounts(text, "Seat rakes [ ", m_seatRakes);
        text += "\n";
    }
    if (!m_sharedPrizes.empty())
    {
        text += "Shared prizes [";
        for (long long prize : m_sharedPrizes)
        {
            appendDecimal(text, prize);
            text += " ";
        }
        text += "]\n";
    }
    if (!m_handResults.empty())
    {
        text += "Hand results [\n";
        for (const auto& result : m_handResults)
        {
            text += "    ";
            text += result.toString();
            text += "\n";
        }
        text += "]\n";
    }
    return text;
}

std::unique_ptr<CClientGameStateBase> CRummyClientGameState::clone() const
{
    return std::make_unique<CRummyClientGameState>(*this);
}

bool CRummyClientGameState::isWildCard(int card, int wildJoker)
{
    // Every negative code is no card: by rank alone, -2 and -3 would pass for twos.
    if (wildJoker < 0 || card < 0)
    {
        return false;
    }
    const int rank = cardRank(card);
    const int wildRank = cardRank(wildJoker);
    return rank == wildRank || (rank == kAceRank && wildRank == kJokerRank);
}

bool CRummyClientGameState::operator==(const CRummyClientGameState& other) const
{
    return baseEquals(other) && m_rummyTableState == other.m_rummyTableState &&
           m_wildJoker == other.m_wildJoker && m_finishSlot == other.m_finishSlot &&
           m_finishSeat == other.m_finishSeat && m_openDeck == other.m_openDeck &&
           m_batchNumber == other.m_batchNumber && m_batchCount == other.m_batchCount &&
           m_handResults == other.m_handResults && m_sharedPrizes == other.m_sharedPrizes;
}

} // namespace Poker

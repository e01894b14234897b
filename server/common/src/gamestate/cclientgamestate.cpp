/*
 * Holds one table's state for a client, with its byte form, its text dump and the lookups made on
 * it. High combinations are packed as text, with one line per seat and optionally three
 * tab-separated parts in a line; seatLine and splitText take it apart for both the names and the
 * parsed combinations. The lookups come in families with one worker each: the other members of a
 * family only turn their argument into the seat or index that the worker needs.
 */
#include "gamestate/cclientgamestate.h"

#include "gamestatefields.h"
#include "logic/combinationtexts.h"

#include <algorithm>
#include <stdexcept>

namespace Poker
{

using namespace lobbywire;
using namespace gamestatefields;

namespace
{

constexpr int kEmptyCombinationGameType = 'H';

// The text split at every separator (an empty text gives one empty piece).
std::vector<std::string> splitText(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;)
    {
        const size_t end = text.find(separator, start);
        // The rest after the last separator is a piece too, even when empty: A, newline, B,
        // newline gives three pieces. seatLine relies on this count.
        if (end == std::string::npos)
        {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The line of the seat in a per-seat text; false when the text is one text for the
// whole table (its line count is not the seat count) or has no line for the seat.
bool seatLine(const lum::base::CStringUtf8& text, size_t seatCount, uint64_t seatIdx, std::string& line)
{
    // On a table of two seats, two lines give seat 1 the second line, while a single line is taken
    // as a text for the whole table. line is written only when the result is true.
    const auto lines = splitText(text.c_str(), '\n');
    if (lines.size() != seatCount || seatIdx >= lines.size())
    {
        return false;
    }
    line = lines[seatIdx];
    return true;
}

void appendMoney(lum::base::CStringUtf8& text, const char* label, long long amount)
{
    text += label;
    text += gamestatewire::moneyText(amount);
}

} // namespace

// The parentheses make one pot with amount 0, so setPot works for index 0 on a new state.
CClientGameState::CClientGameState(size_t seatCount) : CClientGameStateBase(seatCount), m_pots(1, 0) {}

namespace
{

using P = CClientGameState;

// The base fields go first and the order below is the byte order, so both ends have to change
// together when an entry is added or moved.
constexpr auto kClientGameStateFields =
    std::tuple_cat(kBaseFields, std::tuple{
                                    wire<Amounts>(&P::m_pots),
                                    wire<U8>(&P::m_SBIdx),
                                    wire<U8>(&P::m_BBIdx),
                                    wire<P64>(&P::m_callFunds),
                                    wire<P64>(&P::m_minRaiseFunds),
                                    wire<P64>(&P::m_maxRaiseFunds),
                                    wire<P64>(&P::m_stepFunds),
                                    wire<P64>(&P::m_maxBet),
                                    wire<Str>(&P::m_highCName),
                                    wire<Str>(&P::m_lowCName),
                                    wire<Str>(&P::m_highCMnemo),
                                    wire<Str>(&P::m_lowCMnemo),
                                    wire<List<Rec>>(&P::m_chineseP2PResults),
                                    wire<List<RecWith<0>>>(&P::m_chinesePlayerHandResults),
                                    wire<List<RecWith<-1>>>(&P::m_chineseHandResults),
                                    wire<U8>(&P::m_chineseBatchSize),
                                    wire<U8>(&P::m_chineseBatchIdx),
                                    wire<U8>(&P::m_mixedBatchSize),
                                    wire<U8>(&P::m_mixedBatchIdx),
                                    wire<Amounts>(&P::m_insurances),
                                    wire<I8>(&P::m_lowerCard),
                                });

} // namespace

KAV_GAMESTATE_FROM_FIELDS(CClientGameState, kClientGameStateFields)

void CClientGameState::readBytes(CByteReader& in)
{
    ::Poker::recordfields::readInto(in, *this, kClientGameStateFields);
    // Comes last, so a read that throws leaves no new stamp.
    stampReceivedTime();
}

lum::base::CStringUtf8 CClientGameState::toString() const
{
    lum::base::CStringUtf8 text(kRecordTextReserve);
    gamestatewire::appendHeader(text, "CClientGameState( tableState=", m_tableState, *this);
    text += m_desk.toString();
    text += "\n";
    gamestatewire::appendAmounts(text, "Side pots [ ", m_pots);
    text += "\n";
    gamestatewire::appendActions(text, m_availableActions);
    text += "\n";
    text += "dealerIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_dealerIdx));
    text += " SBIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_SBIdx));
    text += " BBIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_BBIdx));
    appendTurnIndexes(text, *this);
    appendIds(text, *this);
    text += "\n";
    appendMoney(text, "callFunds=", m_callFunds);
    appendMoney(text, "   minRaiseFunds=", m_minRaiseFunds);
    appendMoney(text, "   maxRaiseFunds=", m_maxRaiseFunds);
    appendMoney(text, "   stepFunds=", m_stepFunds);
    appendMoney(text, "   maxBet=", m_maxBet);
    text += "\n";
    appendTimersAndFlags(text, *this,
                         {{kShowCardsOffer, 'L'}, {kTwoBoards, 'T'}, {kFlagA, 'A'}, {kShowNames, 'F'}});
    text += "\nhighCName=";
    text += m_highCName;
    text += "\nlowCName=";
    text += m_lowCName;
    text += "\nhighCMnemo=";
    text += m_highCMnemo;
    text += "\nlowCMnemo=";
    text += m_lowCMnemo;
    // With a batch size of 0 there is no batch to print; otherwise the line ends like 2/5, index
    // before size.
    if (m_chineseBatchSize != 0)
    {
        text += "\nchineseBatch=";
        appendDecimal(text, static_cast<unsigned long long>(m_chineseBatchIdx));
        text += "/";
        appendDecimal(text, static_cast<unsigned long long>(m_chineseBatchSize));
    }
    if (m_mixedBatchSize != 0)
    {
        text += "\nmixedBatch=";
        appendDecimal(text, static_cast<unsigned long long>(m_mixedBatchIdx));
        text += "/";
        appendDecimal(text, static_cast<unsigned long long>(m_mixedBatchSize));
    }
    if (!m_chineseP2PResults.empty())
    {
        text += "\n";
        gamestatewire::appendNumberedLines(text, m_chineseP2PResults);
    }
    if (!m_chinesePlayerHandResults.empty())
    {
        text += "\n";
        gamestatewire::appendNumberedLines(text, m_chinesePlayerHandResults);
    }
    if (!m_chineseHandResults.empty())
    {
        text += "\n";
        gamestatewire::appendNumberedLines(text, m_chineseHandResults);
    }
    if (!m_seatRakes.empty())
    {
        text += "\n";
        gamestatewire::appendAmounts(text, "Seat rakes [ ", m_seatRakes);
        text += "\n";
    }
    if (!m_insurances.empty())
    {
        text += "\n";
        gamestatewire::appendAmounts(text, "Insurances [", m_insurances);
        text += "\n";
    }
    if (m_lowerCard > 0)
    {
        text += "\nLowerCard=";
        appendDecimal(text, m_lowerCard);
    }
    return text;
}

std::unique_ptr<CClientGameStateBase> CClientGameState::clone() const
{
    return std::make_unique<CClientGameState>(*this);
}

void CClientGameState::clearPots()
{
    CClientGameStateBase::clearPots();
    // Filled with zeros, not emptied: the number of pots stays, so indexes given to setPot remain
    // valid.
    std::fill(m_pots.begin(), m_pots.end(), 0);
}

void CClientGameState::clearBets()
{
    for (auto& seat : m_seats)
    {
        seat.clearBet();
    }
}

// An index past the end is ignored; the list does not grow to fit it.
void CClientGameState::setPot(size_t index, long long amount)
{
    if (index < m_pots.size())
    {
        m_pots[index] = amount;
    }
}

long long CClientGameState::maxSeatAmount() const
{
    long long best = 0;
    for (const auto& seat : m_seats)
    {
        if (seat.isOccupied())
        {
            best = std::max(best, seat.m_bet);
        }
    }
    return best;
}

// Adds what is still to call to what the active seat has already bet: a bet of 200 with 300 to
// call gives 500. An active index that names no seat gives 0.
long long CClientGameState::activeSeatCallTotal() const
{
    if (m_activeIdx >= m_seats.size())
    {
        return 0;
    }
    return m_callFunds + m_seats[m_activeIdx].m_bet;
}

// Falls back step by step: the whole text when there is no line for the seat, the whole line when
// it is not made of three parts or part is outside 0 to 2. For a line of Pair, Flush and Straight
// joined by tabs, part 1 gives Flush and part -1 the full line.
lum::base::CStringUtf8 CClientGameState::highCombinationName(uint64_t seatIdx, int part) const
{
    std::string line;
    if (!seatLine(m_highCName, m_seats.size(), seatIdx, line))
    {
        return m_highCName;
    }
    const auto parts = splitText(line, '\t');
    if (parts.size() == 3 && part >= 0 && part < 3)
    {
        return lum::base::CStringUtf8(parts[part].c_str());
    }
    return lum::base::CStringUtf8(line.c_str());
}

lum::base::CStringUtf8 CClientGameState::clientHighCombinationName(int part) const
{
    return highCombinationName(m_clientIdx, part);
}

lum::base::CStringUtf8 CClientGameState::highCombinationNameOf(const CClientSeat& seat, int part) const
{
    return highCombinationName(findSeatByPlayerId(seat.m_playerId), part);
}

// Splits m_highCMnemo by the same rules as highCombinationName, but text for the whole table gives
// the empty combination, since it belongs to no single seat.
CCombination CClientGameState::highCombination(uint64_t seatIdx, int part) const
{
    std::string line;
    if (!seatLine(m_highCMnemo, m_seats.size(), seatIdx, line))
    {
        return CCombination(kEmptyCombinationGameType);
    }
    const auto parts = splitText(line, '\t');
    if (parts.size() == 3 && part >= 0 && part < 3)
    {
        return combinationFromText(lum::base::CStringUtf8(parts[part].c_str()));
    }
    // The whole line may be text that does not parse as a combination; that is answered with the
    // empty combination and not passed on to the caller.
    try
    {
        return combinationFromText(lum::base::CStringUtf8(line.c_str()));
    }
    catch (const std::exception&)
    {
        return CCombination(kEmptyCombinationGameType);
    }
}

CCombination CClientGameState::clientHighCombination(int part) const
{
    return highCombination(m_clientIdx, part);
}

CCombination CClientGameState::highCombinationOf(const CClientSeat& seat, int part) const
{
    return highCombination(findSeatByPlayerId(seat.m_playerId), part);
}

// A pair may be stored in either direction, so the result is turned round when needed: a stored 5
// points for player 7 against 9 is returned as -5 when 9 is asked about against 7. A pair with no
// entry gives a default result.
CChineseP2PResult CClientGameState::chineseP2PResult(const CClientSeat& seatA, const CClientSeat& seatB) const
{
    const uint32_t a = seatA.m_playerId;
    const uint32_t b = seatB.m_playerId;
    for (const auto& result : m_chineseP2PResults)
    {
        if (result.m_playerId == a && result.m_opponentId == b)
        {
            return result;
        }
        if (result.m_playerId == b && result.m_opponentId == a)
        {
            return CChineseP2PResult(a, b, -result.m_points);
        }
    }
    return CChineseP2PResult();
}

// at throws on an index outside the table, so callers have to pass a real seat.
CChineseP2PResult CClientGameState::chineseP2PResultAt(uint64_t seatIdxA, uint64_t seatIdxB) const
{
    return chineseP2PResult(m_seats.at(seatIdxA), m_seats.at(seatIdxB));
}

// Adds the entries where the player comes first and subtracts those where he is the opponent: 7
// against 9 with 5 points and 8 against 7 with 3 give player 7 a total of 2. Both ids of the
// result are 0, as it belongs to no pair.
CChineseP2PResult CClientGameState::chineseP2PTotal(const CClientSeat& seat) const
{
    long long total = 0;
    for (const auto& result : m_chineseP2PResults)
    {
        if (result.m_playerId == seat.m_playerId)
        {
            total += result.m_points;
        }
        if (result.m_opponentId == seat.m_playerId)
        {
            total -= result.m_points;
        }
    }
    return CChineseP2PResult(0, 0, static_cast<int32_t>(total));
}

CChineseP2PResult CClientGameState::chineseP2PTotalAt(uint64_t seatIdx) const
{
    return chineseP2PTotal(m_seats.at(seatIdx));
}

// A player without results gets a new record that still bears his id.
CChinesePlayerHandResults CClientGameState::chinesePlayerHandResultsOf(const CClientSeat& seat) const
{
    for (const auto& results : m_chinesePlayerHandResults)
    {
        if (results.m_playerId == seat.m_playerId)
        {
            return results;
        }
    }
    return CChinesePlayerHandResults(seat.m_playerId);
}

CChinesePlayerHandResults CClientGameState::chinesePlayerHandResultsAt(uint64_t seatIdx) const
{
    return chinesePlayerHandResultsOf(m_seats.at(seatIdx));
}

// A negative hand number asks for the sum over all stored hands; 0 and up ask for that one hand.
// With no match the result is a new record with the number asked for.
CChineseHandResults CClientGameState::chineseHandResultsFor(int32_t handNumber) const
{
    if (handNumber >= 0)
    {
        for (const auto& results : m_chineseHandResults)
        {
            if (results.m_handNumber == handNumber)
            {
                return results;
            }
        }
        return CChineseHandResults(handNumber);
    }
    CChineseHandResults sum(handNumber);
    for (const auto& results : m_chineseHandResults)
    {
        sum += results;
    }
    return sum;
}

uint64_t CClientGameState::chineseBatchPosition() const
{
    // Takes the larger of the two, so 3 stored hands with a batch index of 2 give 3. The explicit
    // type lets std::max compare arguments of different types.
    return std::max<uint64_t>(m_chineseBatchIdx, m_chineseHandResults.size());
}

} // namespace Poker

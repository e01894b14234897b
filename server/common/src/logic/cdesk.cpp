/*
 * Models the money and shared cards on a table: two boards, a pot, a rake and the flag m_rh. The
 * funds methods check an amount before they change anything, so a refused call leaves the balances
 * as they were. write(), read() and size() describe one binary layout and have to change together.
 */
#include "logic/cdesk.h"

#include "logic/cardutils.h"
#include "logic/fundsformat.h"
#include "records/base/recordtext.h"
#include "serializer/casserializer.h"
#include "serializer/cserializer.h"

#include "lum/base/eexception.h"

#include <limits>

namespace Poker
{

namespace
{

const CSerializer<unsigned char>& uint8Wire = sharedSerializer<CSerializer<unsigned char>>;
const CAsSerializer<int, char>& int8Wire = sharedSerializer<CAsSerializer<int, char>>;
const CSerializer<long long>& packed64Wire = sharedSerializer<CSerializer<long long>>;
const CSerializer<bool>& boolWire = sharedSerializer<CSerializer<bool>>;

// The card count travels as a single unsigned byte, so 255 is the largest list that can be
// written.
constexpr size_t kMaxBoardCards = 255;

void writeCards(std::ostream& os, const std::vector<int32_t>& cards)
{
    if (cards.size() > kMaxBoardCards)
    {
        throw lum::base::ELogicError("vector size too long");
    }
    uint8Wire.write(os, static_cast<unsigned char>(cards.size()));
    for (int32_t card : cards)
    {
        int8Wire.write(os, card);
    }
}

void readCards(std::istream& is, std::vector<int32_t>& cards)
{
    unsigned char count = 0;
    uint8Wire.read(is, count);
    cards.resize(count);
    for (int32_t& card : cards)
    {
        int8Wire.read(is, card);
    }
}

// a + b, refusing a sum beyond the 64-bit range.
long long checkedSum(long long a, long long b, const char* operation)
{
    long long sum = 0;
    // The builtin reports overflow instead of relying on signed wraparound, which is undefined in
    // C++.
    if (__builtin_add_overflow(a, b, &sum))
    {
        throw lum::base::ELogicError(lum::base::CStringUtf8(operation) + " amount out of range");
    }
    return sum;
}

} // namespace

CDesk::CDesk()
{
    m_board.reserve(5);
    m_secondBoard.reserve(5);
}

void CDesk::write(std::ostream& os) const
{
    // Both counts are checked first, so a refused desk writes nothing.
    if (m_board.size() > kMaxBoardCards || m_secondBoard.size() > kMaxBoardCards)
    {
        throw lum::base::ELogicError("vector size too long");
    }
    writeCards(os, m_board);
    writeCards(os, m_secondBoard);
    packed64Wire.write(os, m_pot);
    packed64Wire.write(os, m_rake);
    boolWire.write(os, m_rh);
}

void CDesk::read(std::istream& is)
{
    // Reads into a temporary, so an exception halfway through leaves this desk as it was. The
    // fields must be read in the order write() emits them.
    CDesk desk;
    readCards(is, desk.m_board);
    readCards(is, desk.m_secondBoard);
    packed64Wire.read(is, desk.m_pot);
    packed64Wire.read(is, desk.m_rake);
    boolWire.read(is, desk.m_rh);
    *this = desk;
}

std::uint64_t CDesk::size() const
{
    // Each board takes one count byte plus one byte per card, and the last 1 is the flag. Pot and
    // rake are asked for their sizes because these depend on the value.
    return 1 + m_board.size() + 1 + m_secondBoard.size() + packed64Wire.size(m_pot) +
           packed64Wire.size(m_rake) + 1;
}

lum::base::CStringUtf8 CDesk::toString() const
{
    lum::base::CStringUtf8 text(kRecordTextReserve);
    text += "CDesk(";
    text += cardsAsStringNoNLS(m_board);
    text += ", ";
    text += cardsAsStringNoNLS(m_secondBoard);
    text += " pot = ";
    text += formatFundsWithCurrency(m_pot, kMoneyTypeNone, true, true, false);
    text += ", rake = ";
    text += formatFundsWithCurrency(m_rake, kMoneyTypeNone, true, true, false);
    text += ", rh = ";
    text += m_rh ? "1" : "0";
    text += ")";
    return text;
}

void CDesk::addFundsToPot(long long funds)
{
    if (funds < 0)
    {
        throw lum::base::ELogicError("CDesk::addFundsToPot funds < 0");
    }
    m_pot = checkedSum(m_pot, funds, "CDesk::addFundsToPot");
}

void CDesk::moveFundsFromPot(long long funds)
{
    if (funds < 0)
    {
        throw lum::base::ELogicError("CDesk::moveFundsFromPot funds < 0");
    }
    if (funds > m_pot)
    {
        throw lum::base::ELogicError("CDesk::moveFundsFromPot funds > m_pot");
    }
    m_pot -= funds;
}

// Negative funds are allowed and move money back: with pot 100 and rake 50, -30 leaves 130 and 20.
void CDesk::moveFundsFromPotToRake(long long funds)
{
    if (funds > m_pot)
    {
        throw lum::base::ELogicError("CDesk::moveFundsFromPotToRake funds > m_pot");
    }
    const long long rake = checkedSum(m_rake, funds, "CDesk::moveFundsFromPotToRake");
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (funds == std::numeric_limits<long long>::min())
    {
        throw lum::base::ELogicError("CDesk::moveFundsFromPotToRake amount out of range");
    }
    const long long pot = checkedSum(m_pot, -funds, "CDesk::moveFundsFromPotToRake");
    // Both sums are known to fit before either field is assigned, so the two balances change
    // together or not at all.
    m_pot = pot;
    m_rake = rake;
}

void CDesk::addFundsToRake(long long funds)
{
    m_rake = checkedSum(m_rake, funds, "CDesk::addFundsToRake");
}

// Empties boards and balances but keeps m_rh; the vectors also keep their reserved capacity.
void CDesk::clear()
{
    m_board.clear();
    m_secondBoard.clear();
    m_pot = 0;
    m_rake = 0;
}

// Index 1 selects the second board and any other value the first; nothing is rejected.
const std::vector<int32_t>& CDesk::cards(int index) const
{
    return index == 1 ? m_secondBoard : m_board;
}

std::vector<int32_t>& CDesk::cards(int index)
{
    return index == 1 ? m_secondBoard : m_board;
}

bool CDesk::operator==(const CDesk& other) const
{
    return m_board == other.m_board && m_secondBoard == other.m_secondBoard && m_pot == other.m_pot &&
           m_rake == other.m_rake && m_rh == other.m_rh;
}

} // namespace Poker

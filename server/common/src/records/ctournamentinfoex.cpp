/*
 * Extends the tournament record with further settings and computes prize pools, ticket places,
 * cash shares and rebuy or add-on prices from them. The extra fields follow the base fields on the
 * stream and are listed by hand in the writer, the reader, the size and the comparison, so a new
 * field has to be added to each. The prize methods build on one another: collectedAmount feeds
 * prizePool, which feeds numberOfTicketPlaces, on which the cash shares rest. They calculate
 * afresh from the current fields at each call. A server cache record adds four texts at the end.
 */
#include "records/ctournamentinfoex.h"

#include "lobbywire.h"
#include "prizemath.h"
#include "records/recordtext.h"

#include <cmath>
#include <cstring>

namespace Poker
{

using namespace lobbywire;

// Besides copying the base, this sets two members: the change state becomes 1 whatever info
// carried, and the second prize starts in the tournament's own money type.
CTournamentInfoEx::CTournamentInfoEx(const CTournamentInfo& info) : CTournamentInfo(info)
{
    m_changeState = 1;
    m_secondPrizeMoneyType = m_moneyType;
}

// Must match readExFields line by line. The stream has no field names or lengths to check against,
// so swapping two neighbours of the same width in one method alone would go unnoticed and put each
// value into the other's member.
void CTournamentInfoEx::writeExFields(std::ostream& os) const
{
    writeU8(os, m_lvl);
    writeStr(os, m_le);
    writeU32(os, m_seatTime);
    writeU32(os, m_playTime);
    writeU32(os, m_brTime);
    writeU32(os, m_regPeriod);
    writeU32(os, m_minPlrs);
    writeP64(os, m_startFunds);
    writeStr(os, m_regDate);
    writeU16(os, m_timedTournamentDuration);
    writeI32(os, m_extraValue1);
    writeU16(os, m_ticketDistributionValue);
    writeI32(os, m_extraValue2);
    writeVU32(os, m_extraValue3);
    writeI8(os, m_secondPrizeMoneyType);
    writeP64(os, m_secondPrizePool);
    writeI32(os, m_secondPrizePlaces);
    writeStr(os, m_extraText);
    writeI8(os, m_secondPrizeDistribution);
    writeBool(os, m_requirePlayerTag);
    writeStr(os, m_tag);
    writeP64(os, m_levelGrowthBase);
    writeU32(os, m_levelGrowthFactor);
    writeU32(os, m_numRebuyAllowed);
    writeU32(os, m_rebuyTimeLimit);
    writeP64(os, m_rebuyHiChipsAmountThreshold);
    writeP64(os, m_rebuyChipsAmount);
    writeP64(os, m_rebuyChipsCost);
    writeU32(os, m_addonTimeLimit);
    writeP64(os, m_addonChipsAmount);
    writeP64(os, m_addonChipsCost);
    writeP64(os, m_extraBuyIn);
    writeP64(os, m_virtualPrizePool);
    writeU32(os, m_numberOfRebuyMade);
    writeU32(os, m_numberOfAddonMade);
    writeU32(os, m_lateRegistrationTimeLimit);
    writeI8(os, m_ticketDistribution);
    writeP64(os, m_ticketPrice);
    writeStr(os, m_prizeTableName);
    writeStr(os, m_specialPrizeDescription);
    writeI8(os, m_sharedPrizeType);
    writeI8(os, m_playingTimeoutPrizeType);
    writeU32(os, m_ownerId);
    writeU32(os, m_ownerGuaranteedPrizeTransactionId);
    writeU32(os, m_ownerPrize2TransactionId);
    writeBool(os, m_finishLRAfterFPLT);
    writeBool(os, m_finishLRAfterBubble);
    writeU32(os, m_templateTournamentId);
    writeStr(os, m_lstBegDate);
    writeI32(os, m_lstEndDuration);
    writeI32(os, m_lstCancelDuration);
    writeP64(os, m_shadowCopyPrizePool);
    writeP64(os, m_spinTotalPrizeAmount);
    writeI32(os, m_spinSelectedPrizeItemIndex);
    writeP64(os, m_rebuyFee);
    writeP64(os, m_addonFee);
    writeStr(os, m_levelTableName);
    writeP64(os, m_bountyPrizePool);
}

// Works directly on this object, and a wrong width at one line shifts everything read after it.
// The read methods call it on a copy, so a failed read doesn't leave a mixture behind.
void CTournamentInfoEx::readExFields(std::istream& is)
{
    m_lvl = readU8(is);
    readStr(is, m_le);
    m_seatTime = readU32(is);
    m_playTime = readU32(is);
    m_brTime = readU32(is);
    m_regPeriod = readU32(is);
    m_minPlrs = readU32(is);
    m_startFunds = readP64(is);
    readStr(is, m_regDate);
    m_timedTournamentDuration = readU16(is);
    m_extraValue1 = readI32(is);
    m_ticketDistributionValue = readU16(is);
    m_extraValue2 = readI32(is);
    m_extraValue3 = readVU32(is);
    m_secondPrizeMoneyType = readI8(is);
    m_secondPrizePool = readP64(is);
    m_secondPrizePlaces = readI32(is);
    readStr(is, m_extraText);
    m_secondPrizeDistribution = readI8(is);
    m_requirePlayerTag = readBool(is);
    readStr(is, m_tag);
    m_levelGrowthBase = readP64(is);
    m_levelGrowthFactor = readU32(is);
    m_numRebuyAllowed = readU32(is);
    m_rebuyTimeLimit = readU32(is);
    m_rebuyHiChipsAmountThreshold = readP64(is);
    m_rebuyChipsAmount = readP64(is);
    m_rebuyChipsCost = readP64(is);
    m_addonTimeLimit = readU32(is);
    m_addonChipsAmount = readP64(is);
    m_addonChipsCost = readP64(is);
    m_extraBuyIn = readP64(is);
    m_virtualPrizePool = readP64(is);
    m_numberOfRebuyMade = readU32(is);
    m_numberOfAddonMade = readU32(is);
    m_lateRegistrationTimeLimit = readU32(is);
    m_ticketDistribution = readI8(is);
    m_ticketPrice = readP64(is);
    readStr(is, m_prizeTableName);
    readStr(is, m_specialPrizeDescription);
    m_sharedPrizeType = readI8(is);
    m_playingTimeoutPrizeType = readI8(is);
    m_ownerId = readU32(is);
    m_ownerGuaranteedPrizeTransactionId = readU32(is);
    m_ownerPrize2TransactionId = readU32(is);
    m_finishLRAfterFPLT = readBool(is);
    m_finishLRAfterBubble = readBool(is);
    m_templateTournamentId = readU32(is);
    readStr(is, m_lstBegDate);
    m_lstEndDuration = readI32(is);
    m_lstCancelDuration = readI32(is);
    m_shadowCopyPrizePool = readP64(is);
    m_spinTotalPrizeAmount = readP64(is);
    m_spinSelectedPrizeItemIndex = readI32(is);
    m_rebuyFee = readP64(is);
    m_addonFee = readP64(is);
    readStr(is, m_levelTableName);
    m_bountyPrizePool = readP64(is);
}

// The constant is made of 22 four-byte fields (88), 2 two-byte fields (4) and 9 one-byte fields
// (9). It has to be raised by hand when a fixed-width field is added, while strings, P64 and VU32
// values are measured one by one.
std::uint64_t CTournamentInfoEx::exFieldsSize() const
{
    // The 33 fixed-width fields take 101 bytes.
    return 101 + sizeStr(m_le) + sizeP64(m_startFunds) + sizeStr(m_regDate) + sizeVU32(m_extraValue3) +
           sizeP64(m_secondPrizePool) + sizeStr(m_extraText) + sizeStr(m_tag) + sizeP64(m_levelGrowthBase) +
           sizeP64(m_rebuyHiChipsAmountThreshold) + sizeP64(m_rebuyChipsAmount) + sizeP64(m_rebuyChipsCost) +
           sizeP64(m_addonChipsAmount) + sizeP64(m_addonChipsCost) + sizeP64(m_extraBuyIn) +
           sizeP64(m_virtualPrizePool) + sizeP64(m_ticketPrice) + sizeStr(m_prizeTableName) +
           sizeStr(m_specialPrizeDescription) + sizeStr(m_lstBegDate) + sizeP64(m_shadowCopyPrizePool) +
           sizeP64(m_spinTotalPrizeAmount) + sizeP64(m_rebuyFee) + sizeP64(m_addonFee) +
           sizeStr(m_levelTableName) + sizeP64(m_bountyPrizePool);
}

void CTournamentInfoEx::write(std::ostream& os) const
{
    CTournamentInfo::write(os);
    // The base class has already written the id, the state and, under this same test, its own
    // fields, so the extra ones go out exactly when the base ones did.
    if (!isUnchanged())
    {
        writeExFields(os);
    }
}

void CTournamentInfoEx::read(std::istream& is)
{
    // Reads the id and the state here and doesn't call the base read, so that both groups of
    // fields land in one copy. Running the base read on this object would commit its half before
    // the extra fields had arrived.
    CTournamentInfoEx r(*this);
    r.m_id = readU32(is);
    r.m_changeState = readI8(is);
    if (!r.isUnchanged())
    {
        r.readFields(is);
        r.readExFields(is);
    }
    *this = r;
}

std::uint64_t CTournamentInfoEx::size() const
{
    // Repeats the test because an unchanged record carries neither group of fields.
    return isUnchanged() ? 5 : 5 + fieldsSize() + exFieldsSize();
}

CString CTournamentInfoEx::toStringFields() const
{
    CString text = CTournamentInfo::toStringFields();
    // For an unchanged record the base text already ends in its marker, and the extra values would
    // be ones that were not sent.
    if (!isUnchanged())
    {
        appendExFields(text);
    }
    return text;
}

// The order differs from the stream: the three lst values come right after regDate. The second
// prize, the extra values, the extra text and the timed duration are not printed, so equal texts
// don't prove equal records.
void CTournamentInfoEx::appendExFields(CString& text) const
{
    text += " lvl=";
    appendDecimal(text, m_lvl);
    text += " le=";
    text += m_le;
    text += " seatTime=";
    appendDecimal(text, m_seatTime);
    text += " playTime=";
    appendDecimal(text, m_playTime);
    text += " brTime=";
    appendDecimal(text, m_brTime);
    text += " regPeriod=";
    appendDecimal(text, m_regPeriod);
    text += " minPlrs=";
    appendDecimal(text, m_minPlrs);
    text += " startFunds=";
    appendDecimal(text, m_startFunds);
    text += " regDate=";
    text += m_regDate;
    text += " lstBegDate=";
    text += m_lstBegDate;
    text += " lstEndDuration=";
    appendDecimal(text, m_lstEndDuration);
    text += " lstCancelDuration=";
    appendDecimal(text, m_lstCancelDuration);
    text += " tag=";
    text += m_tag;
    text += " requirePlayerTag=";
    appendDigit(text, m_requirePlayerTag);
    text += " levelChange=";
    // Derived, not stored: 'C' if either growth value is set, otherwise 'T'. It goes through
    // appendDecimal, so the log shows the character's number, 67 or 84.
    appendDecimal(text, (m_levelGrowthBase != 0 || m_levelGrowthFactor != 0) ? 'C' : 'T');
    text += " numRebuyAllowed=";
    appendDecimal(text, m_numRebuyAllowed);
    text += " rebuyTimeLimit=";
    appendDecimal(text, m_rebuyTimeLimit);
    text += " rebuyHiChipsAmountThreshold=";
    appendDecimal(text, m_rebuyHiChipsAmountThreshold);
    text += " rebuyChipsAmount=";
    appendDecimal(text, m_rebuyChipsAmount);
    text += " rebuyChipsCost=";
    appendDecimal(text, m_rebuyChipsCost);
    text += " addonTimeLimit=";
    appendDecimal(text, m_addonTimeLimit);
    text += " addonChipsAmount=";
    appendDecimal(text, m_addonChipsAmount);
    text += " addonChipsCost=";
    appendDecimal(text, m_addonChipsCost);
    text += " extraBuyIn=";
    appendDecimal(text, m_extraBuyIn);
    text += " virtualPrizePool=";
    appendDecimal(text, m_virtualPrizePool);
    text += " numberOfRebuyMade=";
    appendDecimal(text, m_numberOfRebuyMade);
    text += " numberOfAddonMade=";
    appendDecimal(text, m_numberOfAddonMade);
    text += " lateRegistrationTimeLimit=";
    appendDecimal(text, m_lateRegistrationTimeLimit);
    text += " ticketDistribution=";
    // Also printed as a number, so 'T' reads 84, while the two prize types below go through
    // appendCodeChar.
    appendDecimal(text, m_ticketDistribution);
    text += " ticketPrice=";
    appendDecimal(text, m_ticketPrice);
    text += " prizeTableName=";
    text += m_prizeTableName;
    text += " levelTableName=";
    text += m_levelTableName;
    text += " specialPrizeDescription=";
    text += m_specialPrizeDescription;
    text += " sharedPrizeType=";
    appendCodeChar(text, m_sharedPrizeType);
    text += " playingTimeoutPrizeType=";
    appendCodeChar(text, m_playingTimeoutPrizeType);
    text += " ownerId=";
    appendDecimal(text, m_ownerId);
    text += " ownerGuaranteedPrizeTransactionId=";
    appendDecimal(text, m_ownerGuaranteedPrizeTransactionId);
    text += " ownerPrize2TransactionId=";
    appendDecimal(text, m_ownerPrize2TransactionId);
    text += " finishLRAfterFPLT=";
    appendDigit(text, m_finishLRAfterFPLT);
    text += " finishLRAfterBubble=";
    appendDigit(text, m_finishLRAfterBubble);
    text += " templateTournamentId=";
    appendDecimal(text, m_templateTournamentId);
    text += " shadowCopyPrizePool=";
    appendDecimal(text, m_shadowCopyPrizePool);
    text += " spinTotalPrizeAmount=";
    appendDecimal(text, m_spinTotalPrizeAmount);
    text += " spinSelectedPrizeItemIndex=";
    appendDecimal(text, m_spinSelectedPrizeItemIndex);
    text += " rebuyFee=";
    appendDecimal(text, m_rebuyFee);
    text += " addonFee=";
    appendDecimal(text, m_addonFee);
    text += " bountyPrizePool=";
    appendDecimal(text, m_bountyPrizePool);
}

// Covers each field that writeExFields sends. One left out here would let two records that differ
// in it pass as equal, with nothing else to show it.
bool CTournamentInfoEx::exFieldsEqual(const CTournamentInfoEx& o) const
{
    return m_lvl == o.m_lvl && sameText(m_le, o.m_le) && m_seatTime == o.m_seatTime &&
           m_playTime == o.m_playTime && m_brTime == o.m_brTime && m_regPeriod == o.m_regPeriod &&
           m_minPlrs == o.m_minPlrs && m_startFunds == o.m_startFunds && sameText(m_regDate, o.m_regDate) &&
           m_timedTournamentDuration == o.m_timedTournamentDuration && m_extraValue1 == o.m_extraValue1 &&
           m_ticketDistributionValue == o.m_ticketDistributionValue && m_extraValue2 == o.m_extraValue2 &&
           m_extraValue3 == o.m_extraValue3 && m_secondPrizeMoneyType == o.m_secondPrizeMoneyType &&
           m_secondPrizePool == o.m_secondPrizePool && m_secondPrizePlaces == o.m_secondPrizePlaces &&
           sameText(m_extraText, o.m_extraText) && m_secondPrizeDistribution == o.m_secondPrizeDistribution &&
           m_requirePlayerTag == o.m_requirePlayerTag && sameText(m_tag, o.m_tag) &&
           m_levelGrowthBase == o.m_levelGrowthBase && m_levelGrowthFactor == o.m_levelGrowthFactor &&
           m_numRebuyAllowed == o.m_numRebuyAllowed && m_rebuyTimeLimit == o.m_rebuyTimeLimit &&
           m_rebuyHiChipsAmountThreshold == o.m_rebuyHiChipsAmountThreshold &&
           m_rebuyChipsAmount == o.m_rebuyChipsAmount && m_rebuyChipsCost == o.m_rebuyChipsCost &&
           m_addonTimeLimit == o.m_addonTimeLimit && m_addonChipsAmount == o.m_addonChipsAmount &&
           m_addonChipsCost == o.m_addonChipsCost && m_extraBuyIn == o.m_extraBuyIn &&
           m_virtualPrizePool == o.m_virtualPrizePool && m_numberOfRebuyMade == o.m_numberOfRebuyMade &&
           m_numberOfAddonMade == o.m_numberOfAddonMade &&
           m_lateRegistrationTimeLimit == o.m_lateRegistrationTimeLimit &&
           m_ticketDistribution == o.m_ticketDistribution && m_ticketPrice == o.m_ticketPrice &&
           sameText(m_prizeTableName, o.m_prizeTableName) &&
           sameText(m_specialPrizeDescription, o.m_specialPrizeDescription) &&
           m_sharedPrizeType == o.m_sharedPrizeType &&
           m_playingTimeoutPrizeType == o.m_playingTimeoutPrizeType && m_ownerId == o.m_ownerId &&
           m_ownerGuaranteedPrizeTransactionId == o.m_ownerGuaranteedPrizeTransactionId &&
           m_ownerPrize2TransactionId == o.m_ownerPrize2TransactionId &&
           m_finishLRAfterFPLT == o.m_finishLRAfterFPLT && m_finishLRAfterBubble == o.m_finishLRAfterBubble &&
           m_templateTournamentId == o.m_templateTournamentId && sameText(m_lstBegDate, o.m_lstBegDate) &&
           m_lstEndDuration == o.m_lstEndDuration && m_lstCancelDuration == o.m_lstCancelDuration &&
           m_shadowCopyPrizePool == o.m_shadowCopyPrizePool &&
           m_spinTotalPrizeAmount == o.m_spinTotalPrizeAmount &&
           m_spinSelectedPrizeItemIndex == o.m_spinSelectedPrizeItemIndex && m_rebuyFee == o.m_rebuyFee &&
           m_addonFee == o.m_addonFee && sameText(m_levelTableName, o.m_levelTableName) &&
           m_bountyPrizePool == o.m_bountyPrizePool;
}

// The base comparison covers the id and the base fields but not the change state, so that is
// ignored here as well.
bool CTournamentInfoEx::operator==(const CTournamentInfoEx& other) const
{
    return CTournamentInfo::operator==(other) && exFieldsEqual(other);
}

// --- derived values -------------------------------------------------------------------

uint32_t CTournamentInfoEx::payingEntries() const
{
    // Entrants whose buy-in counts towards the pool: 100 entrants with 3 absent, 2 kicked and 15
    // on tickets leave 80.
    return prizemath::countLess(entrants(), m_numPlayersNotParticipated, m_numPlayersKicked,
                                m_numPlayersWithTickets);
}

long long CTournamentInfoEx::entryPrice() const
{
    // In a club tournament the commission doesn't reach the pool: a buy-in of 1000 with a
    // commission of 50 counts as 950. Club id 0 means no club.
    return m_club != 0 ? prizemath::sub(m_buyIn, m_clubBuyinCommission) : m_buyIn;
}

long long CTournamentInfoEx::collectedAmount() const
{
    // With ticket distribution 'G' the stored amount is used in place of a count. A type 'G'
    // tournament is the exception until it is full, and is counted from its entries up to then.
    if (m_ticketDistribution == 'G' && (m_tournamentType != 'G' || m_numPlayersRegistered >= m_maxPl))
    {
        return m_shadowCopyPrizePool;
    }
    return prizemath::mul(payingEntries(), entryPrice());
}

// Unlike the base version, this adds the extra buy-in and pays out the stored spin total for 'P'.
long long CTournamentInfoEx::prizePool() const
{
    if (m_prizeDistribution == 'P')
    {
        return m_spinTotalPrizeAmount;
    }
    const long long collected = collectedAmount();
    // A negative collection, possible when the commission exceeds the buy-in, counts as 0 so that
    // it doesn't eat into the extra buy-in. 40000 collected plus 5000 extra makes 45000, and a
    // guarantee of 50000 would still win.
    const long long pool = prizemath::add(collected < 0 ? 0 : collected, m_extraBuyIn);
    return pool > m_guaranteedPrizePool ? pool : m_guaranteedPrizePool;
}

// Strict: a pool that just equals the guarantee doesn't exceed it.
bool CTournamentInfoEx::exceedsGuarantee() const
{
    return m_guaranteedPrizePool < prizePool();
}

// The order of the tests sets the priority. A virtual pool overrides everything, and after it any
// extra buy-in makes the result 0. Past these two the extra buy-in is known to be zero, so the
// rest gives the same value as prizePool().
long long CTournamentInfoEx::distributablePrizePool() const
{
    if (m_virtualPrizePool != 0)
    {
        return m_virtualPrizePool;
    }
    if (m_extraBuyIn != 0)
    {
        return 0;
    }
    if (m_prizeDistribution == 'P')
    {
        return m_spinTotalPrizeAmount;
    }
    long long collected = collectedAmount();
    if (collected < 0)
    {
        collected = 0;
    }
    return collected > m_guaranteedPrizePool ? collected : m_guaranteedPrizePool;
}

// Starting stacks only; chips from rebuys and add-ons are not included.
long long CTournamentInfoEx::totalChips() const
{
    return prizemath::mul(entrants(), m_startFunds);
}

// Scales the price of one rebuy to the chips asked for: if 5000 chips cost 1000, then 7500 cost
// 1500. The product is taken in double, which keeps it from overflowing an integer but is exact
// only up to 2^53; fractions are cut.
long long CTournamentInfoEx::rebuyCost(long long chips) const
{
    if (m_rebuyChipsAmount == 0)
    {
        return 0;
    }
    return prizemath::truncToInt64(static_cast<double>(m_rebuyChipsCost) * static_cast<double>(chips) /
                                   static_cast<double>(m_rebuyChipsAmount));
}

long long CTournamentInfoEx::addonCost(long long chips) const
{
    // A package of zero chips has no price per chip, and dividing by it is avoided.
    if (m_addonChipsAmount == 0)
    {
        return 0;
    }
    return prizemath::truncToInt64(static_cast<double>(m_addonChipsCost) * static_cast<double>(chips) /
                                   static_cast<double>(m_addonChipsAmount));
}

// The kind is a character code: 'R' for one rebuy, '2' for two at once, 'A' for an add-on. An
// unknown kind gives 0 here, as it does for cost and fee.
long long CTournamentInfoEx::extraChipsAmount(int32_t kind) const
{
    switch (kind)
    {
    case 'R':
        return m_rebuyChipsAmount;
    case '2':
        return prizemath::mul(2, m_rebuyChipsAmount);
    case 'A':
        return m_addonChipsAmount;
    default:
        return 0;
    }
}

long long CTournamentInfoEx::extraChipsCost(int32_t kind) const
{
    // Without chips to divide by, the price of the kind itself.
    switch (kind)
    {
    case 'R':
        // The zero test has to come before the call: rebuyCost returns 0 for an empty package,
        // which would hide the price that is set.
        return m_rebuyChipsAmount != 0 ? rebuyCost(extraChipsAmount(kind)) : m_rebuyChipsCost;
    case '2':
        // With 5000 chips at 1000, kind '2' prices 10000 chips at 2000. With no chips set, twice
        // 1000 gives the same.
        return m_rebuyChipsAmount != 0 ? rebuyCost(extraChipsAmount(kind))
                                       : prizemath::mul(2, m_rebuyChipsCost);
    case 'A':
        return m_addonChipsAmount != 0 ? addonCost(extraChipsAmount(kind)) : m_addonChipsCost;
    default:
        return 0;
    }
}

// The fee is a fixed sum for each purchase and isn't scaled by chips, so a double rebuy pays it
// twice.
long long CTournamentInfoEx::extraChipsFee(int32_t kind) const
{
    switch (kind)
    {
    case 'R':
        return m_rebuyFee;
    case '2':
        return prizemath::mul(2, m_rebuyFee);
    case 'A':
        return m_addonFee;
    default:
        return 0;
    }
}

// The result is a count, and places count from 0, so with 5 ticket places the places 0 to 4 win a
// ticket and place 5 is the first without one. The cash share methods rely on this.
uint32_t CTournamentInfoEx::numberOfTicketPlaces() const
{
    switch (m_ticketDistribution)
    {
    case 'F':
        return m_ticketDistributionValue;
    case 'G':
    case 'T':
        if (m_ticketPrice == 0)
        {
            return 0;
        }
        // Rounded down, as only tickets the pool covers in full are given: 52000 at a price of
        // 10000 makes 5, and the 2000 left over is what the cash share methods hand out.
        return prizemath::toUInt32Count(
            std::floor(static_cast<double>(prizePool()) / static_cast<double>(m_ticketPrice)));
    case 'P':
        // A percentage of the registered players, rounded up: 15 percent of 33 is 4.95 and gives 5
        // places. Absent and kicked players are not taken off here.
        return prizemath::toUInt32Count(std::ceil(static_cast<double>(m_ticketDistributionValue) *
                                                  static_cast<double>(m_numPlayersRegistered) / 100.0));
    default:
        return 0;
    }
}

// Splits what the tickets leave over among the places of one span, as an amount for each place and
// an indivisible rest. With a pool of 52000, tickets at 10000 and the span 4 to 10, the four
// places ahead use up 40000; the remaining 12000 over 7 places give 1714 each and a rest of 2.
CTournamentInfoEx::CCashShare CTournamentInfoEx::cashShareOfSpan(uint32_t firstPlace,
                                                                 uint32_t lastPlace) const
{
    const uint32_t n = numberOfTicketPlaces();
    // Only the span that contains the first place without a ticket shares the money. Spans wholly
    // before or after it get an empty share, so the leftover isn't paid twice.
    if (n < firstPlace || n > lastPlace)
    {
        return {};
    }
    // Counted in 64 bits: the span 0 to 0xFFFFFFFF has 2^32 places, not 0.
    const long long places = static_cast<long long>(lastPlace) - firstPlace + 1;
    // Each place ahead of the span is charged one ticket. Ticket places inside the span are not,
    // so their value is shared by the whole span.
    const long long cash = prizemath::sub(prizePool(), prizemath::mul(firstPlace, m_ticketPrice));
    return {cash / places, cash % places};
}

// Restricted to distribution 'T'; guaranteedTicketCashShare is the counterpart for 'G', and each
// returns an empty share for the other's kind.
CTournamentInfoEx::CCashShare CTournamentInfoEx::ticketCashShare(uint32_t firstPlace,
                                                                 uint32_t lastPlace) const
{
    if (m_ticketDistribution != 'T')
    {
        return {};
    }
    return cashShareOfSpan(firstPlace, lastPlace);
}

CTournamentInfoEx::CCashShare CTournamentInfoEx::guaranteedTicketCashShare(uint32_t firstPlace,
                                                                           uint32_t lastPlace) const
{
    if (m_ticketDistribution != 'G')
    {
        return {};
    }
    // A single place takes the whole leftover, with no rest to divide: for place 5 in a pool of
    // 52000 at 10000 a ticket, that is 2000.
    if (firstPlace == lastPlace && lastPlace == numberOfTicketPlaces())
    {
        return {prizemath::sub(prizePool(), prizemath::mul(lastPlace, m_ticketPrice)), 0};
    }
    return cashShareOfSpan(firstPlace, lastPlace);
}

bool CTournamentInfoEx::placesWinTickets(uint32_t firstPlace, uint32_t lastPlace) const
{
    if (!hasFlag(flagSatellite))
    {
        return false;
    }
    const uint32_t n = numberOfTicketPlaces();
    // For 'T' the entire span must lie within the ticket places, since a span that straddles the
    // limit is paid through ticketCashShare. Otherwise it is enough that the first place does.
    // With 5 ticket places the span 4 to 6 fails for 'T' and passes for the others.
    return m_ticketDistribution == 'T' ? n > lastPlace : n > firstPlace;
}

// Needs no satellite flag, unlike placesWinTickets, and looks at the last place, so a span only
// partly covered by tickets doesn't pass.
bool CTournamentInfoEx::placesWinGuaranteedTickets(uint32_t lastPlace) const
{
    return m_ticketDistribution == 'G' && numberOfTicketPlaces() > lastPlace;
}

// Half of the pool is spread over the chips of a full table field. With 10 players at 1500 chips
// there are 15000 chips, and a pool of 10000 gives 5000 * 10000 / 15000, cut to 3333. It uses the
// maximum number of players, not those registered.
long long CTournamentInfoEx::fiftyFiftyPrizePer100Chips(uint32_t place) const
{
    const __int128 chips = static_cast<__int128>(m_maxPl) * m_startFunds;
    // The lower half of the places gets nothing: with 10 players places 0 to 4 are paid, with 9
    // only 0 to 3. The test for zero chips protects the division below.
    if (m_prizeDistribution != 'F' || place >= m_maxPl / 2 || chips == 0)
    {
        return 0;
    }
    return prizemath::clampToInt64(static_cast<__int128>(distributablePrizePool() / 2) * 10000 / chips);
}

// --- the servers' cache record ----------------------------------------------------------

void CInterserverTournamentsCacheTournamentInfoEx::write(std::ostream& os) const
{
    // Brings out everything up to the extended fields; the four texts follow under the same state
    // test, so a reader can tell from the state alone where the record ends.
    CTournamentInfoEx::write(os);
    if (!isUnchanged())
    {
        writeStr(os, m_originalStartDate);
        writeStr(os, m_originalCreatedStamp);
        writeStr(os, m_originalStartedStamp);
        writeStr(os, m_originalEndedStamp);
    }
}

void CInterserverTournamentsCacheTournamentInfoEx::read(std::istream& is)
{
    // One copy takes all three layers of the record, and this object is replaced only when the
    // last text has been read.
    CInterserverTournamentsCacheTournamentInfoEx r(*this);
    r.m_id = readU32(is);
    r.m_changeState = readI8(is);
    if (!r.isUnchanged())
    {
        r.readFields(is);
        r.readExFields(is);
        readStr(is, r.m_originalStartDate);
        readStr(is, r.m_originalCreatedStamp);
        readStr(is, r.m_originalStartedStamp);
        readStr(is, r.m_originalEndedStamp);
    }
    *this = r;
}

std::uint64_t CInterserverTournamentsCacheTournamentInfoEx::size() const
{
    // The extended size is also 5 for an unchanged record, but without this test the text lengths
    // would be added although write sends none of them.
    if (isUnchanged())
    {
        return 5;
    }
    return CTournamentInfoEx::size() + sizeStr(m_originalStartDate) + sizeStr(m_originalCreatedStamp) +
           sizeStr(m_originalStartedStamp) + sizeStr(m_originalEndedStamp);
}

CString CInterserverTournamentsCacheTournamentInfoEx::toStringFields() const
{
    CString text = CTournamentInfoEx::toStringFields();
    if (!isUnchanged())
    {
        text += " originalStartDate =";
        text += m_originalStartDate;
        text += " originalCreatedStamp =";
        text += m_originalCreatedStamp;
        text += " originalStartedStamp =";
        text += m_originalStartedStamp;
        text += " originalEndedStamp =";
        text += m_originalEndedStamp;
    }
    return text;
}

// Adds the four texts to the extended comparison, so records that agree in everything else still
// differ if one of these does.
bool CInterserverTournamentsCacheTournamentInfoEx::operator==(
    const CInterserverTournamentsCacheTournamentInfoEx& o) const
{
    return CTournamentInfoEx::operator==(o) && sameText(m_originalStartDate, o.m_originalStartDate) &&
           sameText(m_originalCreatedStamp, o.m_originalCreatedStamp) &&
           sameText(m_originalStartedStamp, o.m_originalStartedStamp) &&
           sameText(m_originalEndedStamp, o.m_originalEndedStamp);
}

} // namespace Poker

/*
 * Extends the plain tournament record with rebuys, add-ons, tickets and special pools, and derives
 * the prize figures from them. The collected amount feeds the prize pool, the pool and the ticket
 * price give the number of ticket places, and that number decides which places win a ticket and
 * which share the remaining cash. Places count from 0, so the number of ticket places is also the
 * first place without a ticket. The wire form is the plain fields followed by the extension, and
 * the servers' cache record adds its own fields after both.
 */
#include "records/tournament/ctournamentinfoex.h"

#include "prizemath.h"
#include "tournamentfields.h"

#include <cmath>

namespace Poker
{

using namespace tournamentfields;

// Starts from a plain record and gives the second prize the same money type as the first until it
// is set otherwise.
CTournamentInfoEx::CTournamentInfoEx(const CTournamentInfo& info) : CTournamentInfo(info)
{
    m_changeState = 1;
    m_secondPrizeMoneyType = m_moneyType;
}

namespace
{

// The extension's fields, after those of the plain record.
constexpr std::tuple kTournamentExFields{
    wire<U8>(&CTournamentInfoEx::m_lvl),
    wire<Str>(&CTournamentInfoEx::m_le),
    wire<U32>(&CTournamentInfoEx::m_seatTime),
    wire<U32>(&CTournamentInfoEx::m_playTime),
    wire<U32>(&CTournamentInfoEx::m_brTime),
    wire<U32>(&CTournamentInfoEx::m_regPeriod),
    wire<U32>(&CTournamentInfoEx::m_minPlrs),
    wire<P64>(&CTournamentInfoEx::m_startFunds),
    wire<Str>(&CTournamentInfoEx::m_regDate),
    wire<U16>(&CTournamentInfoEx::m_timedTournamentDuration),
    wire<I32>(&CTournamentInfoEx::m_extraValue1),
    wire<U16>(&CTournamentInfoEx::m_ticketDistributionValue),
    wire<I32>(&CTournamentInfoEx::m_extraValue2),
    wire<VU32>(&CTournamentInfoEx::m_extraValue3),
    wire<I8>(&CTournamentInfoEx::m_secondPrizeMoneyType),
    wire<P64>(&CTournamentInfoEx::m_secondPrizePool),
    wire<I32>(&CTournamentInfoEx::m_secondPrizePlaces),
    wire<Str>(&CTournamentInfoEx::m_extraText),
    wire<I8>(&CTournamentInfoEx::m_secondPrizeDistribution),
    wire<Bool>(&CTournamentInfoEx::m_requirePlayerTag),
    wire<Str>(&CTournamentInfoEx::m_tag),
    wire<P64>(&CTournamentInfoEx::m_levelGrowthBase),
    wire<U32>(&CTournamentInfoEx::m_levelGrowthFactor),
    wire<U32>(&CTournamentInfoEx::m_numRebuyAllowed),
    wire<U32>(&CTournamentInfoEx::m_rebuyTimeLimit),
    wire<P64>(&CTournamentInfoEx::m_rebuyHiChipsAmountThreshold),
    wire<P64>(&CTournamentInfoEx::m_rebuyChipsAmount),
    wire<P64>(&CTournamentInfoEx::m_rebuyChipsCost),
    wire<U32>(&CTournamentInfoEx::m_addonTimeLimit),
    wire<P64>(&CTournamentInfoEx::m_addonChipsAmount),
    wire<P64>(&CTournamentInfoEx::m_addonChipsCost),
    wire<P64>(&CTournamentInfoEx::m_extraBuyIn),
    wire<P64>(&CTournamentInfoEx::m_virtualPrizePool),
    wire<U32>(&CTournamentInfoEx::m_numberOfRebuyMade),
    wire<U32>(&CTournamentInfoEx::m_numberOfAddonMade),
    wire<U32>(&CTournamentInfoEx::m_lateRegistrationTimeLimit),
    wire<I8>(&CTournamentInfoEx::m_ticketDistribution),
    wire<P64>(&CTournamentInfoEx::m_ticketPrice),
    wire<Str>(&CTournamentInfoEx::m_prizeTableName),
    wire<Str>(&CTournamentInfoEx::m_specialPrizeDescription),
    wire<I8>(&CTournamentInfoEx::m_sharedPrizeType),
    wire<I8>(&CTournamentInfoEx::m_playingTimeoutPrizeType),
    wire<U32>(&CTournamentInfoEx::m_ownerId),
    wire<U32>(&CTournamentInfoEx::m_ownerGuaranteedPrizeTransactionId),
    wire<U32>(&CTournamentInfoEx::m_ownerPrize2TransactionId),
    wire<Bool>(&CTournamentInfoEx::m_finishLRAfterFPLT),
    wire<Bool>(&CTournamentInfoEx::m_finishLRAfterBubble),
    wire<U32>(&CTournamentInfoEx::m_templateTournamentId),
    wire<Str>(&CTournamentInfoEx::m_lstBegDate),
    wire<I32>(&CTournamentInfoEx::m_lstEndDuration),
    wire<I32>(&CTournamentInfoEx::m_lstCancelDuration),
    wire<P64>(&CTournamentInfoEx::m_shadowCopyPrizePool),
    wire<P64>(&CTournamentInfoEx::m_spinTotalPrizeAmount),
    wire<I32>(&CTournamentInfoEx::m_spinSelectedPrizeItemIndex),
    wire<P64>(&CTournamentInfoEx::m_rebuyFee),
    wire<P64>(&CTournamentInfoEx::m_addonFee),
    wire<Str>(&CTournamentInfoEx::m_levelTableName),
    wire<P64>(&CTournamentInfoEx::m_bountyPrizePool),
};

// The letter is derived while the text is built: 'C' if either growth field is set, 'T' if both
// are 0. The growth fields themselves are not in the list below.
void appendLevelChange(CString& text, const CTournamentInfoEx& r)
{
    appendDecimal(text, (r.m_levelGrowthBase != 0 || r.m_levelGrowthFactor != 0) ? 'C' : 'T');
}

// Separate from the wire list: the order differs, as with lstBegDate right after regDate, and some
// wire fields such as m_extraText are left out. A new field therefore has to be considered for
// both lists.
constexpr std::tuple kExTextItems{
    textOnly<Dec>("lvl", &CTournamentInfoEx::m_lvl),
    textOnly<Text>("le", &CTournamentInfoEx::m_le),
    textOnly<Dec>("seatTime", &CTournamentInfoEx::m_seatTime),
    textOnly<Dec>("playTime", &CTournamentInfoEx::m_playTime),
    textOnly<Dec>("brTime", &CTournamentInfoEx::m_brTime),
    textOnly<Dec>("regPeriod", &CTournamentInfoEx::m_regPeriod),
    textOnly<Dec>("minPlrs", &CTournamentInfoEx::m_minPlrs),
    textOnly<Dec>("startFunds", &CTournamentInfoEx::m_startFunds),
    textOnly<Text>("regDate", &CTournamentInfoEx::m_regDate),
    textOnly<Text>("lstBegDate", &CTournamentInfoEx::m_lstBegDate),
    textOnly<Dec>("lstEndDuration", &CTournamentInfoEx::m_lstEndDuration),
    textOnly<Dec>("lstCancelDuration", &CTournamentInfoEx::m_lstCancelDuration),
    textOnly<Text>("tag", &CTournamentInfoEx::m_tag),
    textOnly<Digit>("requirePlayerTag", &CTournamentInfoEx::m_requirePlayerTag),
    textItem<CTournamentInfoEx>("levelChange", appendLevelChange),
    textOnly<Dec>("numRebuyAllowed", &CTournamentInfoEx::m_numRebuyAllowed),
    textOnly<Dec>("rebuyTimeLimit", &CTournamentInfoEx::m_rebuyTimeLimit),
    textOnly<Dec>("rebuyHiChipsAmountThreshold", &CTournamentInfoEx::m_rebuyHiChipsAmountThreshold),
    textOnly<Dec>("rebuyChipsAmount", &CTournamentInfoEx::m_rebuyChipsAmount),
    textOnly<Dec>("rebuyChipsCost", &CTournamentInfoEx::m_rebuyChipsCost),
    textOnly<Dec>("addonTimeLimit", &CTournamentInfoEx::m_addonTimeLimit),
    textOnly<Dec>("addonChipsAmount", &CTournamentInfoEx::m_addonChipsAmount),
    textOnly<Dec>("addonChipsCost", &CTournamentInfoEx::m_addonChipsCost),
    textOnly<Dec>("extraBuyIn", &CTournamentInfoEx::m_extraBuyIn),
    textOnly<Dec>("virtualPrizePool", &CTournamentInfoEx::m_virtualPrizePool),
    textOnly<Dec>("numberOfRebuyMade", &CTournamentInfoEx::m_numberOfRebuyMade),
    textOnly<Dec>("numberOfAddonMade", &CTournamentInfoEx::m_numberOfAddonMade),
    textOnly<Dec>("lateRegistrationTimeLimit", &CTournamentInfoEx::m_lateRegistrationTimeLimit),
    textOnly<Dec>("ticketDistribution", &CTournamentInfoEx::m_ticketDistribution),
    textOnly<Dec>("ticketPrice", &CTournamentInfoEx::m_ticketPrice),
    textOnly<Text>("prizeTableName", &CTournamentInfoEx::m_prizeTableName),
    textOnly<Text>("levelTableName", &CTournamentInfoEx::m_levelTableName),
    textOnly<Text>("specialPrizeDescription", &CTournamentInfoEx::m_specialPrizeDescription),
    textOnly<Code>("sharedPrizeType", &CTournamentInfoEx::m_sharedPrizeType),
    textOnly<Code>("playingTimeoutPrizeType", &CTournamentInfoEx::m_playingTimeoutPrizeType),
    textOnly<Dec>("ownerId", &CTournamentInfoEx::m_ownerId),
    textOnly<Dec>("ownerGuaranteedPrizeTransactionId",
                  &CTournamentInfoEx::m_ownerGuaranteedPrizeTransactionId),
    textOnly<Dec>("ownerPrize2TransactionId", &CTournamentInfoEx::m_ownerPrize2TransactionId),
    textOnly<Digit>("finishLRAfterFPLT", &CTournamentInfoEx::m_finishLRAfterFPLT),
    textOnly<Digit>("finishLRAfterBubble", &CTournamentInfoEx::m_finishLRAfterBubble),
    textOnly<Dec>("templateTournamentId", &CTournamentInfoEx::m_templateTournamentId),
    textOnly<Dec>("shadowCopyPrizePool", &CTournamentInfoEx::m_shadowCopyPrizePool),
    textOnly<Dec>("spinTotalPrizeAmount", &CTournamentInfoEx::m_spinTotalPrizeAmount),
    textOnly<Dec>("spinSelectedPrizeItemIndex", &CTournamentInfoEx::m_spinSelectedPrizeItemIndex),
    textOnly<Dec>("rebuyFee", &CTournamentInfoEx::m_rebuyFee),
    textOnly<Dec>("addonFee", &CTournamentInfoEx::m_addonFee),
    textOnly<Dec>("bountyPrizePool", &CTournamentInfoEx::m_bountyPrizePool),
};

// Serves both as the tail of the cache record's wire form and as the items that its
// toStringFields() appends.
constexpr std::tuple kCacheFields{
    field<Str>("originalStartDate", &CInterserverTournamentsCacheTournamentInfoEx::m_originalStartDate),
    field<Str>("originalCreatedStamp", &CInterserverTournamentsCacheTournamentInfoEx::m_originalCreatedStamp),
    field<Str>("originalStartedStamp", &CInterserverTournamentsCacheTournamentInfoEx::m_originalStartedStamp),
    field<Str>("originalEndedStamp", &CInterserverTournamentsCacheTournamentInfoEx::m_originalEndedStamp),
};

// The order of concatenation is the order of the fields, so the plain fields must come first here
// and in kCacheWire for the forms to share their beginning.
constexpr auto kExWire = changedForm(std::tuple_cat(kTournamentFields, kTournamentExFields));
constexpr auto kExText = changedText(std::tuple_cat(kTournamentTextItems, kExTextItems));
constexpr auto kCacheWire = changedForm(std::tuple_cat(kTournamentFields, kTournamentExFields, kCacheFields));

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTournamentInfoEx, kExWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTournamentInfoEx, kExWire)

CString CTournamentInfoEx::toStringFields() const
{
    return text("", *this, kExText, "", kTextStyle);
}

// --- derived values -------------------------------------------------------------------

uint32_t CTournamentInfoEx::payingEntries() const
{
    // Players who entered with a ticket are left out as well, which CPrizeConfig::prizeEntrants()
    // doesn't do. This count is for money paid in, the other for places in the prize table.
    return prizemath::countLess(entrants(), m_numPlayersNotParticipated, m_numPlayersKicked,
                                m_numPlayersWithTickets);
}

// For a club tournament the commission is taken out of the buy-in before it counts towards the
// pool.
long long CTournamentInfoEx::entryPrice() const
{
    return m_club != 0 ? prizemath::sub(m_buyIn, m_clubBuyinCommission) : m_buyIn;
}

long long CTournamentInfoEx::collectedAmount() const
{
    // With guaranteed tickets the stored pool is used instead of a calculation, except for a
    // tournament of type 'G' that hasn't filled up; that one is calculated from its entries so
    // far.
    if (m_ticketDistribution == 'G' && (m_tournamentType != 'G' || m_numPlayersRegistered >= m_maxPl))
    {
        return m_shadowCopyPrizePool;
    }
    return prizemath::mul(payingEntries(), entryPrice());
}

long long CTournamentInfoEx::prizePool() const
{
    if (m_prizeDistribution == 'P')
    {
        return m_spinTotalPrizeAmount;
    }
    const long long collected = collectedAmount();
    // A negative collected amount is raised to 0 first, so it can't eat into the extra buy-in.
    // With 800 collected, 300 extra and 1000 guaranteed, the pool is 1100.
    const long long pool = prizemath::add(collected < 0 ? 0 : collected, m_extraBuyIn);
    return pool > m_guaranteedPrizePool ? pool : m_guaranteedPrizePool;
}

// Strictly greater: a pool that only just matches the guarantee, or was raised to it, gives false.
bool CTournamentInfoEx::exceedsGuarantee() const
{
    return m_guaranteedPrizePool < prizePool();
}

// The order of the checks sets the priority. A virtual pool overrides everything, then any extra
// buy-in makes the result 0, and only after that do the 'P' amount or the collected money count.
// Unlike prizePool(), the extra buy-in is never added in.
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

long long CTournamentInfoEx::totalChips() const
{
    return prizemath::mul(entrants(), m_startFunds);
}

// Price for part or a multiple of a rebuy, in proportion to the chips. If 1500 chips cost 1000,
// then 500 chips cost 333, as the fraction is cut off. The check for 0 keeps the division defined.
long long CTournamentInfoEx::rebuyCost(long long chips) const
{
    if (m_rebuyChipsAmount == 0)
    {
        return 0;
    }
    // Multiplied in floating point, so a large product doesn't overflow an integer, though very
    // large amounts lose their last digits.
    return prizemath::truncToInt64(static_cast<double>(m_rebuyChipsCost) * static_cast<double>(chips) /
                                   static_cast<double>(m_rebuyChipsAmount));
}

long long CTournamentInfoEx::addonCost(long long chips) const
{
    if (m_addonChipsAmount == 0)
    {
        return 0;
    }
    return prizemath::truncToInt64(static_cast<double>(m_addonChipsCost) * static_cast<double>(chips) /
                                   static_cast<double>(m_addonChipsAmount));
}

// The kind is a letter code: 'R' is one rebuy, '2' a double rebuy and 'A' an add-on. An unknown
// kind gives 0, as it does for the cost and the fee below.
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
        return m_rebuyChipsAmount != 0 ? rebuyCost(extraChipsAmount(kind)) : m_rebuyChipsCost;
    case '2':
        // The doubled chips go through the same proportion, so the cost comes out at twice the
        // single price; without a chip amount the price is doubled directly.
        return m_rebuyChipsAmount != 0 ? rebuyCost(extraChipsAmount(kind))
                                       : prizemath::mul(2, m_rebuyChipsCost);
    case 'A':
        return m_addonChipsAmount != 0 ? addonCost(extraChipsAmount(kind)) : m_addonChipsCost;
    default:
        return 0;
    }
}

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

// Counts the places that win a ticket, by distribution: 'F' is a fixed number, 'G' and 'T' are as
// many tickets as the pool can buy, and 'P' is a percentage of the registered players.
uint32_t CTournamentInfoEx::numberOfTicketPlaces() const
{
    switch (m_ticketDistribution)
    {
    case 'F':
        return m_ticketDistributionValue;
    case 'G':
    case 'T':
        // Without a ticket price there is nothing to divide by, so no tickets are given.
        if (m_ticketPrice == 0)
        {
            return 0;
        }
        // Rounded down, because a ticket must be fully covered: a pool of 1050 at 200 each buys 5,
        // and the 50 left over is paid as cash.
        return prizemath::toUInt32Count(
            std::floor(static_cast<double>(prizePool()) / static_cast<double>(m_ticketPrice)));
    case 'P':
        // Rounded up, so a started place counts in full: 15 percent of 11 players is 1.65 and
        // gives 2.
        return prizemath::toUInt32Count(std::ceil(static_cast<double>(m_ticketDistributionValue) *
                                                  static_cast<double>(m_numPlayersRegistered) / 100.0));
    default:
        return 0;
    }
}

// Splits the cash left after the tickets over a span of places and returns the amount for each
// place along with the indivisible rest. Only the span that holds the first place without a ticket
// gets any; every other span returns an empty share.
CTournamentInfoEx::CCashShare CTournamentInfoEx::cashShareOfSpan(uint32_t firstPlace,
                                                                 uint32_t lastPlace) const
{
    const uint32_t n = numberOfTicketPlaces();
    if (n < firstPlace || n > lastPlace)
    {
        return {};
    }
    // Counted in 64 bits: the span 0 to 0xFFFFFFFF has 2^32 places, not 0.
    const long long places = static_cast<long long>(lastPlace) - firstPlace + 1;
    // Only the tickets above the span are deducted, so tickets that would fall inside it are
    // shared out as cash. With a pool of 1050, tickets at 200 and places 4 to 6, 1050 - 800 = 250
    // remains, which is 83 each with a rest of 1.
    const long long cash = prizemath::sub(prizePool(), prizemath::mul(firstPlace, m_ticketPrice));
    return {cash / places, cash % places};
}

CTournamentInfoEx::CCashShare CTournamentInfoEx::ticketCashShare(uint32_t firstPlace,
                                                                 uint32_t lastPlace) const
{
    if (m_ticketDistribution != 'T')
    {
        return {};
    }
    return cashShareOfSpan(firstPlace, lastPlace);
}

// The counterpart of ticketCashShare() for the 'G' distribution. The two check different letters,
// so at most one of them returns cash for a given tournament.
CTournamentInfoEx::CCashShare CTournamentInfoEx::guaranteedTicketCashShare(uint32_t firstPlace,
                                                                           uint32_t lastPlace) const
{
    if (m_ticketDistribution != 'G')
    {
        return {};
    }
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
    // With 'T' every place of the span must be within the tickets, since a span that crosses the
    // limit shares cash instead. With the other distributions it's enough that the first place is.
    // For 5 ticket places and the span 4 to 6, 'T' gives false and 'G' gives true.
    return m_ticketDistribution == 'T' ? n > lastPlace : n > firstPlace;
}

// Stricter than placesWinTickets() for 'G': the last place must be within the tickets too. The
// satellite flag plays no part here.
bool CTournamentInfoEx::placesWinGuaranteedTickets(uint32_t lastPlace) const
{
    return m_ticketDistribution == 'G' && numberOfTicketPlaces() > lastPlace;
}

long long CTournamentInfoEx::fiftyFiftyPrizePer100Chips(uint32_t place) const
{
    // All chips in play at a full table, multiplied in 128 bits so that the product can't
    // overflow.
    const __int128 chips = static_cast<__int128>(m_maxPl) * m_startFunds;
    // Only the upper half of the places is paid: with 10 seats those are places 0 to 4, and with 9
    // seats 0 to 3. The check for 0 chips also protects the division below.
    if (m_prizeDistribution != 'F' || place >= m_maxPl / 2 || chips == 0)
    {
        return 0;
    }
    // Multiplying before dividing keeps the precision. For a pool of 10000, 10 seats and 1500
    // starting chips, this is 5000 * 10000 / 15000 = 3333.
    return prizemath::clampToInt64(static_cast<__int128>(distributablePrizePool() / 2) * 10000 / chips);
}

// --- the servers' cache record ----------------------------------------------------------

KAV_RECORD_BYTES_FROM_FIELDS(CInterserverTournamentsCacheTournamentInfoEx, kCacheWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CInterserverTournamentsCacheTournamentInfoEx, kCacheWire)

CString CInterserverTournamentsCacheTournamentInfoEx::toStringFields() const
{
    CString text = CTournamentInfoEx::toStringFields();
    // The extra fields follow the inherited text only if the record isn't marked as unchanged;
    // otherwise the inherited text is returned as it is.
    if (!isUnchanged())
    {
        appendItems(text, *this, kCacheFields, {" ", " ="}, false);
    }
    return text;
}

} // namespace Poker

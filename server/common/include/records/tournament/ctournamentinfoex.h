#pragma once

#include "records/tournament/ctournamentinfo.h"

namespace Poker
{

// The full record of a tournament: the lobby record with its schedule, chips, rebuy and
// add-on rules, ticket and prize settings, spin and owner data, and the derived pools
// and costs that the lobby and the prize rules compute from it.
class CTournamentInfoEx : public CTournamentInfo
{
public:
    // The cash of each place of a span beside tickets, and the remainder of its division.
    struct CCashShare
    {
        long long amount = 0;
        long long remainder = 0;
    };

    CTournamentInfoEx() = default;
    // The plain part copied with m_changeState 1; the extension at its defaults, the second
    // prize in the plain record's money type.
    explicit CTournamentInfoEx(const CTournamentInfo& info);
    CTournamentInfoEx(const CTournamentInfoEx&) = default;
    CTournamentInfoEx& operator=(const CTournamentInfoEx&) = default;
    CTournamentInfoEx(CTournamentInfoEx&&) = default;
    CTournamentInfoEx& operator=(CTournamentInfoEx&&) = default;
    ~CTournamentInfoEx() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toStringFields() const override;

    bool operator==(const CTournamentInfoEx& other) const;
    bool operator!=(const CTournamentInfoEx& other) const { return !(*this == other); }

    // Entries that paid: entrants() less those that did not take part, were kicked or came
    // with a ticket; never below 0.
    uint32_t payingEntries() const;
    // The buy-in less the club's commission for a club tournament.
    long long entryPrice() const;
    // The pool the lobby shows (hides the plain record's prizePool).
    long long prizePool() const;
    bool exceedsGuarantee() const;
    // The pool that the prize distribution shares out.
    long long distributablePrizePool() const;
    long long totalChips() const;
    // Price of an amount of chips at the rebuy or add-on rate; 0 when those chips are 0.
    long long rebuyCost(long long chips) const;
    long long addonCost(long long chips) const;
    // Kinds: 'R' one rebuy, '2' a double rebuy, 'A' the add-on; 0 for any other kind.
    long long extraChipsAmount(int32_t kind) const;
    long long extraChipsCost(int32_t kind) const;
    long long extraChipsFee(int32_t kind) const;

    uint32_t numberOfTicketPlaces() const;
    CCashShare ticketCashShare(uint32_t firstPlace, uint32_t lastPlace) const;
    CCashShare guaranteedTicketCashShare(uint32_t firstPlace, uint32_t lastPlace) const;
    bool placesWinTickets(uint32_t firstPlace, uint32_t lastPlace) const;
    bool placesWinGuaranteedTickets(uint32_t lastPlace) const;
    long long fiftyFiftyPrizePer100Chips(uint32_t place) const;

    uint32_t m_lvl = 0;
    lum::base::CStringUtf8 m_le;
    uint32_t m_seatTime = 90;
    uint32_t m_playTime = 1800;
    uint32_t m_brTime = 240;
    uint32_t m_regPeriod = 0;
    uint32_t m_minPlrs = 2;
    long long m_startFunds = 100000;
    lum::base::CStringUtf8 m_regDate;
    uint32_t m_timedTournamentDuration = 0;
    int32_t m_extraValue1 = 0;
    uint32_t m_ticketDistributionValue = 1;
    int32_t m_extraValue2 = 0;
    uint32_t m_extraValue3 = 0;
    int32_t m_secondPrizeMoneyType = m_moneyType;
    long long m_secondPrizePool = 0;
    int32_t m_secondPrizePlaces = 0;
    lum::base::CStringUtf8 m_extraText;
    int32_t m_secondPrizeDistribution = 'S';
    bool m_requirePlayerTag = false;
    lum::base::CStringUtf8 m_tag;
    long long m_levelGrowthBase = 0;
    uint32_t m_levelGrowthFactor = 0;
    uint32_t m_numRebuyAllowed = 0;
    uint32_t m_rebuyTimeLimit = 0;
    long long m_rebuyHiChipsAmountThreshold = 0;
    long long m_rebuyChipsAmount = 0;
    long long m_rebuyChipsCost = 0;
    uint32_t m_addonTimeLimit = 0;
    long long m_addonChipsAmount = 0;
    long long m_addonChipsCost = 0;
    long long m_extraBuyIn = 0;
    long long m_virtualPrizePool = 0;
    uint32_t m_numberOfRebuyMade = 0;
    uint32_t m_numberOfAddonMade = 0;
    uint32_t m_lateRegistrationTimeLimit = 0;
    int32_t m_ticketDistribution = ' ';
    long long m_ticketPrice = 0;
    lum::base::CStringUtf8 m_prizeTableName = "Default";
    lum::base::CStringUtf8 m_specialPrizeDescription;
    int32_t m_sharedPrizeType = '_';
    int32_t m_playingTimeoutPrizeType = '_';
    uint32_t m_ownerId = 0;
    uint32_t m_ownerGuaranteedPrizeTransactionId = 0;
    uint32_t m_ownerPrize2TransactionId = 0;
    bool m_finishLRAfterFPLT = true;
    bool m_finishLRAfterBubble = false;
    uint32_t m_templateTournamentId = 0;
    lum::base::CStringUtf8 m_lstBegDate;
    int32_t m_lstEndDuration = 0;
    int32_t m_lstCancelDuration = 0;
    long long m_shadowCopyPrizePool = 0;
    long long m_spinTotalPrizeAmount = 0;
    int32_t m_spinSelectedPrizeItemIndex = -1;
    long long m_rebuyFee = 0;
    long long m_addonFee = 0;
    lum::base::CStringUtf8 m_levelTableName = "Default";
    long long m_bountyPrizePool = 0;

protected:
    const char* className() const override { return "CTournamentInfoEx"; }

private:
    // The collected amount of steps 2 to 5 of the pool rule (may be negative).
    long long collectedAmount() const;
    CCashShare cashShareOfSpan(uint32_t firstPlace, uint32_t lastPlace) const;
};

// The extended record with the time stamps of the servers' tournament cache.
class CInterserverTournamentsCacheTournamentInfoEx : public CTournamentInfoEx
{
public:
    CInterserverTournamentsCacheTournamentInfoEx() = default;
    ~CInterserverTournamentsCacheTournamentInfoEx() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toStringFields() const override;

    bool operator==(const CInterserverTournamentsCacheTournamentInfoEx& other) const;
    bool operator!=(const CInterserverTournamentsCacheTournamentInfoEx& other) const
    {
        return !(*this == other);
    }

    lum::base::CStringUtf8 m_originalStartDate;
    lum::base::CStringUtf8 m_originalCreatedStamp;
    lum::base::CStringUtf8 m_originalStartedStamp;
    lum::base::CStringUtf8 m_originalEndedStamp;

protected:
    const char* className() const override { return "CInterserverTournamentsCacheTournamentInfoEx"; }
};

} // namespace Poker

/*
 * Extends the table player record with club data and keeps one amount per money type in a balance
 * list. Serialising, reading, sizing and field printing are overridden together, so a field added
 * to the wire has to be handled in write, read and size alike. The data members are public and can
 * be changed without going through a method.
 */
#pragma once

#include "records/club/balancelist.h"
#include "records/table/ctableplayerinfo.h"

namespace Poker
{

// A club member as the club's member list shows him: role, agent, sums and balances.
class CClubTablePlayerInfoEx : public CTablePlayerInfoEx
{
public:
    CClubTablePlayerInfoEx() = default;
    CClubTablePlayerInfoEx(const CClubTablePlayerInfoEx&) = default;
    // Delegates to the copy constructor, so a moved-from record keeps its values. No move
    // assignment is declared either, so assigning from a temporary copies too.
    CClubTablePlayerInfoEx(CClubTablePlayerInfoEx&& other)
        : CClubTablePlayerInfoEx(static_cast<const CClubTablePlayerInfoEx&>(other))
    {
    }
    CClubTablePlayerInfoEx& operator=(const CClubTablePlayerInfoEx&) = default;
    ~CClubTablePlayerInfoEx() override = default;

    void write(std::ostream& os) const override;
    // Replaces the balances by those read (a later entry of a money type wins).
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toStringFields() const override;

    bool operator==(const CClubTablePlayerInfoEx& other) const;
    bool operator!=(const CClubTablePlayerInfoEx& other) const { return !(*this == other); }

    void clearBalances() { m_balanceList.clear(); }
    // Overwrites an amount already held for the money type: (1, 50) followed by (1, 70) leaves 70.
    void setBalance(int32_t moneyType, long long amount) { m_balanceList[moneyType] = amount; }

    uint8_t m_clubPlayerRole = 'X';
    uint32_t m_clubAgentPlayerId = 0;
    lum::base::CStringUtf8 m_clubAgentPlayerNick;
    bool m_clubCanApproveMemberRequests = false;
    long long m_clubSumToTable = 0;
    long long m_clubSumCommission = 0;
    long long m_clubSumFromTable = 0;
    long long m_clubSumRake = 0;
    // Starts as the all-zero stamp, so a test for an empty string does not detect an unset login.
    lum::base::CStringUtf8 m_clubLastLogin = "0000-00-00 00:00:00";
    uint32_t m_clubSumGames = 0;
    uint32_t m_clubSumHands = 0;
    CBalanceList m_balanceList;

protected:
    const char* className() const override { return "CClubTablePlayerInfoEx"; }
};

} // namespace Poker

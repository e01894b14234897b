#pragma once

#include "records/club/balancelist.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One club as the server describes it to one player: the club's settings and counts, the
// union sums for the whole time, this week and last week, and three balance lists (the
// club's, the club's in its union and the member's in the club).
class CClubInfo : public ISerializable
{
public:
    CClubInfo() = default;
    CClubInfo(const CClubInfo&) = default;
    CClubInfo& operator=(const CClubInfo&) = default;
    ~CClubInfo() override = default;

    void write(std::ostream& os) const override;
    // Replaces all three balance lists. On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    void clearBalanceList() { m_balanceList.clear(); }
    void clearPlayerBalanceList() { m_playerBalanceList.clear(); }
    void clearUnionBalanceList() { m_unionBalanceList.clear(); }
    void setBalance(int32_t moneyType, long long amount) { m_balanceList[moneyType] = amount; }
    void setPlayerBalance(int32_t moneyType, long long amount) { m_playerBalanceList[moneyType] = amount; }
    void setUnionBalance(int32_t moneyType, long long amount) { m_unionBalanceList[moneyType] = amount; }

    bool operator==(const CClubInfo& other) const;
    bool operator!=(const CClubInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_name;
    uint32_t m_groupActivityId = 0;
    uint32_t m_ownerPlayerId = 0;
    uint32_t m_clubPlayerId = 0;
    double m_tableBuyinCommission = 0.0;
    double m_tournamentBuyinCommission = 0.0;
    double m_transferCommission = 0.0;
    bool m_archived = false;
    uint32_t m_searchId = 0;
    uint64_t m_numberOfClubMembers = 0;
    uint64_t m_numberOfClubTables = 0;
    uint64_t m_numberOfClubTournaments = 0;
    uint32_t m_avatarId = 0;
    lum::base::CStringUtf8 m_ownerNick;
    uint64_t m_maxTablesPerClub = 0;
    uint64_t m_maxTournamentsPerClub = 0;
    lum::base::CStringUtf8 m_lastPlayerActivity;
    int8_t m_playerRole = 'X';
    uint32_t m_unionId = 0;
    bool m_levelIsOn = false;
    uint64_t m_level = 0;
    lum::base::CStringUtf8 m_levelExpirationDate;
    long long m_unionSumToTable = 0;
    long long m_unionSumCommission = 0;
    long long m_unionSumFromTable = 0;
    long long m_unionSumRake = 0;
    uint64_t m_unionSumGames = 0;
    uint64_t m_unionSumHands = 0;
    long long m_unionSumInsurance = 0;
    long long m_unionWeekSumToTable = 0;
    long long m_unionWeekSumCommission = 0;
    long long m_unionWeekSumFromTable = 0;
    long long m_unionWeekSumRake = 0;
    uint64_t m_unionWeekSumGames = 0;
    uint64_t m_unionWeekSumHands = 0;
    long long m_unionWeekSumInsurance = 0;
    long long m_unionLastWeekSumToTable = 0;
    long long m_unionLastWeekSumCommission = 0;
    long long m_unionLastWeekSumFromTable = 0;
    long long m_unionLastWeekSumRake = 0;
    uint64_t m_unionLastWeekSumGames = 0;
    uint64_t m_unionLastWeekSumHands = 0;
    long long m_unionLastWeekSumInsurance = 0;
    CBalanceList m_balanceList;
    CBalanceList m_unionBalanceList;
    CBalanceList m_playerBalanceList;
};

} // namespace Poker

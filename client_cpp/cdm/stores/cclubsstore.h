#pragma once

#include "cdm/stores/cstorecap.h"
#include "records/club/cclubinfo.h"
#include "records/club/cclubmembershiprequestinfo.h"
#include "records/club/cclubtableparticipationrequestinfo.h"
#include "records/club/cclubtableplayerinfoex.h"
#include "records/club/cclubtournamentregistrationrequestinfo.h"
#include "records/club/cclubunioninfo.h"
#include "records/club/cclubunionmembershiprequestinfo.h"

#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::cdm
{

class INotificationQueue;

// The player's clubs with their members, requests, table and tournament ids and balances,
// and the club unions. Lists about a club or union the store does not hold are refused
// (the setters answer false) rather than creating a club that carries nothing but an id.
// Every operation runs under the store's recursive mutex; readers return copies.
class CClubsStore
{
public:
    struct CClubEntry
    {
        Poker::CClubInfo info;
        bool hidden = false;
        std::unordered_map<uint32_t, Poker::CClubTablePlayerInfoEx> members;
        std::unordered_map<uint32_t, Poker::CClubMembershipRequestInfo> membershipRequests;
        std::vector<uint32_t> tableIds;
        std::vector<uint32_t> tournamentIds;
        std::unordered_map<uint32_t, std::unordered_map<uint32_t, Poker::CClubTableParticipationRequestInfo>>
            tableParticipationRequests;
        std::unordered_map<uint32_t,
                           std::unordered_map<uint32_t, Poker::CClubTournamentRegistrationRequestInfo>>
            tournamentRegistrationRequests;
    };

    struct CUnionEntry
    {
        Poker::CClubUnionInfo info;
        bool hidden = false;
        std::unordered_map<uint32_t, Poker::CClubUnionMembershipRequestInfo> membershipRequests;
        std::unordered_map<uint32_t, Poker::CClubInfo> memberClubs;
    };

    explicit CClubsStore(INotificationQueue* queue);
    ~CClubsStore();
    CClubsStore(const CClubsStore&) = delete;
    CClubsStore& operator=(const CClubsStore&) = delete;

    // Forgets every club (with the club notifications for each club that held data, then
    // the clubs-list kind), every union and the payment clubs: nothing of one account
    // shows to the next.
    void clear();

    // --- clubs ---
    void updateClub(const Poker::CClubInfo& info);
    // Applies a received club list: every record is stored, then the clubs of the list's
    // scope it leaves out are hidden (owned clubs for the owner list, the others for the
    // member lists). Posts the clubs-list kind.
    void applyClubsList(const std::vector<Poker::CClubInfo>& clubs, bool ownerList, uint32_t playerId);
    std::vector<Poker::CClubInfo> getClubs(bool includeAllRoles) const;
    Poker::CClubInfo getClubInfo(uint32_t clubId) const;
    bool hasClub(uint32_t clubId) const;
    void hideClub(uint32_t clubId);
    bool unhideClub(uint32_t clubId);

    // --- table and tournament ids ---
    std::vector<uint32_t> getClubTableIds(uint32_t clubId, bool wholeUnion) const;
    std::vector<uint32_t> getClubTournamentIds(uint32_t clubId, bool wholeUnion) const;
    bool setClubTableIds(uint32_t clubId, const std::vector<uint32_t>& ids);
    bool setClubTournamentIds(uint32_t clubId, const std::vector<uint32_t>& ids);
    void addClubTableId(uint32_t clubId, uint32_t tableId);
    void addClubTournamentId(uint32_t clubId, uint32_t tournamentId);
    uint32_t removeTableId(uint32_t tableId);
    uint32_t removeTournamentId(uint32_t tournamentId);

    // --- balances ---
    // The setters change the amount of a money type the club (or member) lists already; with
    // addMissing they add the money type too. They never create a club or a member.
    int64_t getClubBalance(uint32_t clubId, uint32_t moneyType) const;
    void setClubBalance(uint32_t clubId, uint32_t moneyType, int64_t amount, bool addMissing = false);
    int64_t getClubUnionBalance(uint32_t clubId, uint32_t moneyType) const;
    void setClubUnionBalance(uint32_t clubId, uint32_t moneyType, int64_t amount, bool addMissing = false);
    int64_t getPlayerBalance(uint32_t clubId, uint32_t moneyType) const;
    void setPlayerBalance(uint32_t clubId, uint32_t moneyType, int64_t amount, bool addMissing = false);
    int64_t getPlayerBalanceInUnion(uint32_t clubId, uint32_t moneyType) const;

    // --- payment clubs ---
    void setTablePaymentClub(uint32_t tableId, int32_t clubId);
    void setTournamentPaymentClub(uint32_t tournamentId, int32_t clubId);
    int32_t getTablePaymentClub(uint32_t tableId) const;
    int32_t getTournamentPaymentClub(uint32_t tournamentId) const;

    // --- members ---
    std::vector<Poker::CClubTablePlayerInfoEx> getClubMembers(uint32_t clubId) const;
    bool setClubMembers(uint32_t clubId, const std::vector<Poker::CClubTablePlayerInfoEx>& members);
    void updateClubMember(uint32_t clubId, const Poker::CClubTablePlayerInfoEx& member);
    Poker::CClubTablePlayerInfoEx takeClubMember(uint32_t clubId, uint32_t playerId);
    char getMemberRole(uint32_t clubId, uint32_t playerId) const;
    void setMemberRole(uint32_t clubId, uint32_t playerId, char role);
    bool canMemberApproveRequests(uint32_t clubId, uint32_t playerId) const;
    void setMemberCanApproveRequests(uint32_t clubId, uint32_t playerId, bool value);
    uint32_t getMemberAgentId(uint32_t clubId, uint32_t playerId) const;
    void setMemberAgent(uint32_t clubId, uint32_t playerId, uint32_t agentId,
                        const lum::base::CStringUtf8& agentNick);
    int64_t getMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType) const;
    void setMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType, int64_t amount,
                          bool addMissing = false);

    // --- membership requests ---
    uint32_t countMembershipRequests(uint32_t clubId, bool includeReviewed) const;
    std::vector<Poker::CClubMembershipRequestInfo> getMembershipRequests(uint32_t clubId,
                                                                         bool includeReviewed) const;
    bool setMembershipRequests(uint32_t clubId,
                               const std::vector<Poker::CClubMembershipRequestInfo>& requests);
    void updateMembershipRequest(const Poker::CClubMembershipRequestInfo& request);
    Poker::CClubMembershipRequestInfo takeMembershipRequest(uint32_t clubId, uint32_t playerId);

    // --- table participation and tournament registration requests ---
    std::vector<Poker::CClubTableParticipationRequestInfo>
    getTableParticipationRequests(uint32_t clubId, uint32_t tableId, bool includeReviewed) const;
    bool hasPendingTableParticipationRequests(uint32_t clubId, uint32_t tableId) const;
    bool
    setTableParticipationRequests(uint32_t clubId, uint32_t tableId,
                                  const std::vector<Poker::CClubTableParticipationRequestInfo>& requests);
    void updateTableParticipationRequest(const Poker::CClubTableParticipationRequestInfo& request);
    Poker::CClubTableParticipationRequestInfo takeTableParticipationRequest(uint32_t clubId, uint32_t tableId,
                                                                            uint32_t playerId);
    std::vector<Poker::CClubTournamentRegistrationRequestInfo>
    getTournamentRegistrationRequests(uint32_t clubId, uint32_t tournamentId, bool includeReviewed) const;
    bool setTournamentRegistrationRequests(
        uint32_t clubId, uint32_t tournamentId,
        const std::vector<Poker::CClubTournamentRegistrationRequestInfo>& requests);
    void updateTournamentRegistrationRequest(const Poker::CClubTournamentRegistrationRequestInfo& request);
    Poker::CClubTournamentRegistrationRequestInfo
    takeTournamentRegistrationRequest(uint32_t clubId, uint32_t tournamentId, uint32_t playerId);

    // --- unions ---
    std::vector<Poker::CClubUnionInfo> getUnions() const;
    Poker::CClubUnionInfo getUnionInfo(uint32_t unionId) const;
    void updateUnion(const Poker::CClubUnionInfo& info);
    // Applies a union list in order up to the first record with id 0; false when it stopped
    // there (the handler then posts nothing).
    bool applyUnionsList(const std::vector<Poker::CClubUnionInfo>& unions);
    void hideUnion(uint32_t unionId);
    bool unhideUnion(uint32_t unionId);
    uint32_t countUnionMembershipRequests(uint32_t unionId, bool includeReviewed) const;
    std::vector<Poker::CClubUnionMembershipRequestInfo>
    getUnionMembershipRequests(uint32_t unionId, bool includeReviewed) const;
    bool setUnionMembershipRequests(uint32_t unionId,
                                    const std::vector<Poker::CClubUnionMembershipRequestInfo>& requests);
    void updateUnionMembershipRequest(const Poker::CClubUnionMembershipRequestInfo& request);
    Poker::CClubUnionMembershipRequestInfo takeUnionMembershipRequest(uint32_t unionId, uint32_t clubId);
    std::vector<Poker::CClubInfo> getUnionMembers(uint32_t unionId) const;
    bool setUnionMembers(uint32_t unionId, const std::vector<Poker::CClubInfo>& clubs);
    void updateUnionMember(uint32_t unionId, const Poker::CClubInfo& club);
    Poker::CClubInfo takeUnionMember(uint32_t unionId, uint32_t clubId);
    void getUnionRoles(uint32_t unionId, char& ownerClubRole, char& maxRole) const;
    void getUnionRolesForClub(uint32_t clubId, char& ownerClubRole, char& maxRole) const;

    // At most this many clubs and as many unions are kept; further ones are refused and logged.
    static constexpr size_t kMaxClubs = 10000;
    void setCapacity(size_t maxClubs);

private:
    CClubEntry* findClub(uint32_t clubId) const;
    // A store at its cap returns a scratch entry that no reader sees.
    CClubEntry& getOrCreateClub(uint32_t clubId);
    CUnionEntry* findUnion(uint32_t unionId) const;
    CUnionEntry& getOrCreateUnion(uint32_t unionId);
    Poker::CClubTablePlayerInfoEx* memberOrDefault(uint32_t clubId, uint32_t playerId);
    std::vector<uint32_t> collectIds(uint32_t clubId, bool wholeUnion,
                                     std::vector<uint32_t> CClubEntry::*list) const;
    uint32_t removeId(uint32_t id, std::vector<uint32_t> CClubEntry::*list);

    mutable lum::base::system::CRecursiveMutex m_mutex;
    INotificationQueue* m_queue;
    std::unordered_map<uint32_t, std::unique_ptr<CClubEntry>> m_clubs;
    std::unordered_map<uint32_t, std::unique_ptr<CUnionEntry>> m_unions;
    CStoreCap m_clubCap{"Clubs", kMaxClubs};
    CStoreCap m_unionCap{"Club unions", kMaxClubs};
    CClubEntry m_refusedClub;
    CUnionEntry m_refusedUnion;
    std::unordered_map<uint32_t, int32_t> m_tablePaymentClubs;
    std::unordered_map<uint32_t, int32_t> m_tournamentPaymentClubs;
};

} // namespace Poker::cdm

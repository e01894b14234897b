/*
 * Pins down how the clubs store keeps clubs, members, balances, requests and unions, and which
 * notifications it posts. Each test fills a fresh store through its setters and reads it back
 * through its getters, and some also inspect the capturing queue that the store pushes to. Several
 * rules recur: a read that finds nothing yields a default record or 0, a write for an unknown club
 * or union doesn't create it, and a take call returns a record and removes it. Hidden clubs and
 * unions drop out of the listings but can still be read by id.
 */
#include "cdm/stores/cclubsstore.h"

#include "capturingqueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

using Poker::CClubInfo;
using Poker::CClubTablePlayerInfoEx;
using Poker::cdm::CClubsStore;
using Poker::cdm::CNotification;
using Poker::cdm::test::CCapturingQueue;
using Kinds = std::vector<std::pair<int, uint32_t>>;

// The defaults give a club owned by player 1, with role 'M' and no union. Union id 0 stands for
// none, so tests of union behaviour must pass a nonzero id.
CClubInfo club(uint32_t id, uint32_t owner = 1, char role = 'M', uint32_t unionId = 0)
{
    CClubInfo info;
    info.m_id = id;
    info.m_ownerPlayerId = owner;
    info.m_playerRole = role;
    info.m_unionId = unionId;
    info.m_name = "Club";
    return info;
}

CClubTablePlayerInfoEx member(uint32_t playerId, char role = 'X', uint32_t agent = 0)
{
    CClubTablePlayerInfoEx m;
    m.m_playerId = playerId;
    m.m_clubPlayerRole = role;
    m.m_clubAgentPlayerId = agent;
    // The nick is filled only along with an agent id, so a test can tell a cleared link (id 0,
    // empty nick) from one that was merely renumbered.
    if (agent != 0)
        m.m_clubAgentPlayerNick = "agent";
    return m;
}

// Reduces clubs to their ids in a sorted set, so comparisons don't depend on the order in which
// the store lists them.
std::set<uint32_t> clubIds(const std::vector<CClubInfo>& clubs)
{
    std::set<uint32_t> ids;
    for (const CClubInfo& c : clubs)
        ids.insert(c.m_id);
    return ids;
}

// A multiset ignores order but keeps repeats, which matters where two clubs list the same table
// and its id must appear twice.
std::multiset<uint32_t> asSet(const std::vector<uint32_t>& ids)
{
    return std::multiset<uint32_t>(ids.begin(), ids.end());
}

class ClubsStoreTest : public ::testing::Test
{
protected:
    // The queue must be declared before the store: members are built in order and destroyed in
    // reverse, so the pointer given to the store stays valid for the store's whole life.
    CCapturingQueue m_queue;
    CClubsStore m_store{&m_queue};
};

TEST_F(ClubsStoreTest, UnknownClubReadsAsDefaultAndIsNotCreated)
{
    const CClubInfo info = m_store.getClubInfo(5);
    EXPECT_EQ(info.m_id, 0u);
    EXPECT_EQ(info.m_playerRole, 'X');
    // The writes from here on all name club 5, which was never added. Those that return a bool
    // must report false, and none may leave a club behind, as the last two checks confirm.
    m_store.addClubTableId(5, 1);
    m_store.updateClubMember(5, member(1));
    m_store.setMemberRole(5, 1, 'M');
    EXPECT_FALSE(m_store.setClubTableIds(5, {1}));
    EXPECT_FALSE(m_store.setClubTournamentIds(5, {1}));
    EXPECT_FALSE(m_store.setClubMembers(5, {member(1)}));
    EXPECT_FALSE(m_store.setMembershipRequests(5, {}));
    EXPECT_FALSE(m_store.setTableParticipationRequests(5, 1, {}));
    EXPECT_FALSE(m_store.setTournamentRegistrationRequests(5, 1, {}));
    EXPECT_FALSE(m_store.hasClub(5));
    EXPECT_TRUE(m_store.getClubs(true).empty());
}

TEST_F(ClubsStoreTest, ListsHideOwnedAndMemberClubsIndependently)
{
    const uint32_t me = 1;
    // The flag says which half the list covers: true for clubs the player owns, false for clubs
    // where the player is a member. A list hides absent clubs of its own half only, so the owned
    // list {10} further down hides 11 but leaves 20 and 21 visible.
    m_store.applyClubsList({club(10, me), club(11, me)}, true, me);
    m_store.applyClubsList({club(20, 99), club(21, 99)}, false, me);
    EXPECT_EQ(clubIds(m_store.getClubs(true)), (std::set<uint32_t>{10, 11, 20, 21}));

    m_store.applyClubsList({club(10, me)}, true, me);
    EXPECT_EQ(clubIds(m_store.getClubs(true)), (std::set<uint32_t>{10, 20, 21}));
    m_store.applyClubsList({club(21, 99)}, false, me);
    EXPECT_EQ(clubIds(m_store.getClubs(true)), (std::set<uint32_t>{10, 21}));

    // Hidden clubs keep their data and come back with a list naming them.
    EXPECT_EQ(m_store.getClubInfo(11).m_id, 11u);
    m_store.applyClubsList({club(10, me), club(11, me)}, true, me);
    EXPECT_EQ(clubIds(m_store.getClubs(true)), (std::set<uint32_t>{10, 11, 21}));
    // Five lists were applied and five notifications arrived: one per call, and none from the
    // reads in between.
    EXPECT_EQ(m_queue.size(), 5u);
    EXPECT_EQ(m_queue.kinds().back().first, CNotification::ntClubsListUpdated);
}

TEST_F(ClubsStoreTest, RoleUOnlyWhenAskedFor)
{
    // Club 1 differs from club 2 only in its role 'U', so the flag passed to getClubs alone
    // decides whether it is listed.
    m_store.updateClub(club(1, 1, 'U'));
    m_store.updateClub(club(2));
    EXPECT_EQ(clubIds(m_store.getClubs(false)), (std::set<uint32_t>{2}));
    EXPECT_EQ(clubIds(m_store.getClubs(true)), (std::set<uint32_t>{1, 2}));
}

TEST_F(ClubsStoreTest, IdListsOfAClubAllClubsAndAWholeUnion)
{
    // Clubs 1, 2 and 4 share union 7 and club 3 has none. Table 11 belongs to both club 1 and club
    // 2, and club 4 is hidden after it gets its table, so the checks cover shared, separate and
    // hidden data at once.
    m_store.updateClub(club(1, 1, 'M', 7));
    m_store.updateClub(club(2, 1, 'M', 7));
    m_store.updateClub(club(3, 1, 'M', 0));
    m_store.updateClub(club(4, 1, 'M', 7));
    m_store.setClubTableIds(1, {10, 11});
    m_store.setClubTableIds(2, {20, 11});
    m_store.setClubTableIds(3, {30});
    m_store.setClubTableIds(4, {40});
    m_store.hideClub(4);

    EXPECT_EQ(m_store.getClubTableIds(1, false), (std::vector<uint32_t>{10, 11}));
    // With the flag set, the query widens from club 1 to the visible clubs of its union: 10 and 11
    // from club 1, 20 and 11 from club 2. Table 40 is left out because club 4 is hidden.
    EXPECT_EQ(asSet(m_store.getClubTableIds(1, true)), (std::multiset<uint32_t>{10, 11, 20, 11}));
    // Club id 0 asks for all visible clubs, so table 30 of the club without a union joins the
    // result.
    EXPECT_EQ(asSet(m_store.getClubTableIds(0, false)), (std::multiset<uint32_t>{10, 11, 20, 11, 30}));
    // Union id 0 doesn't group clubs: asking for the whole union of club 3 gives just its own
    // tables.
    EXPECT_EQ(m_store.getClubTableIds(3, true), (std::vector<uint32_t>{30}));
    EXPECT_EQ(m_store.getClubTableIds(4, false), (std::vector<uint32_t>{40})); // hidden, asked by id
    EXPECT_TRUE(m_store.getClubTableIds(9, false).empty());

    // Table 30 is already listed, so adding it again changes nothing, while 31 is appended after
    // it.
    m_store.addClubTableId(3, 30);
    m_store.addClubTableId(3, 31);
    EXPECT_EQ(m_store.getClubTableIds(3, false), (std::vector<uint32_t>{30, 31}));
    EXPECT_EQ(m_store.removeTableId(40), 4u); // hidden clubs are searched too
    // Each call removes the table from one club and returns that club's id. Which of the two
    // holders comes first is left open, so the second call must return the other one and the third
    // returns 0.
    const uint32_t first = m_store.removeTableId(11);
    EXPECT_TRUE(first == 1 || first == 2);
    EXPECT_EQ(m_store.removeTableId(11), first == 1 ? 2u : 1u);
    EXPECT_EQ(m_store.removeTableId(11), 0u);
}

TEST_F(ClubsStoreTest, BalancesChangeOnlyKnownMoneyTypes)
{
    // Each of the three balance lists starts with a single money type. A setter may change an
    // amount that is there but not add a type: 'P' goes from 100 to 150, while 'R' on the club
    // balance still reads 0 after 999 is set.
    CClubInfo info = club(1);
    info.m_balanceList['P'] = 100;
    info.m_unionBalanceList['P'] = 50;
    info.m_playerBalanceList['R'] = 7;
    m_store.updateClub(info);

    m_store.setClubBalance(1, 'P', 150);
    m_store.setClubBalance(1, 'R', 999);
    m_store.setClubUnionBalance(1, 'P', 60);
    m_store.setPlayerBalance(1, 'R', 8);
    m_store.setPlayerBalance(1, 'P', 8);
    EXPECT_EQ(m_store.getClubBalance(1, 'P'), 150);
    EXPECT_EQ(m_store.getClubBalance(1, 'R'), 0);
    EXPECT_EQ(m_store.getClubUnionBalance(1, 'P'), 60);
    EXPECT_EQ(m_store.getPlayerBalance(1, 'R'), 8);
    EXPECT_EQ(m_store.getPlayerBalance(1, 'P'), 0);
    EXPECT_EQ(m_store.getClubBalance(2, 'P'), 0);
}

// One row holds the player's balances in two clubs of the same union, whether the store knows that
// union, and the amount expected for the union as a whole.
struct UnionBalanceCase
{
    const char* name;
    int64_t first;
    int64_t second;
    bool unionKnown;
    int64_t expected;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const UnionBalanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerBalanceInUnion : public ClubsStoreTest, public ::testing::WithParamInterface<UnionBalanceCase>
{
};

TEST_P(PlayerBalanceInUnion, LargestAmountNeverBelowZero)
{
    // Both clubs name union 7, but its record is stored only when the case asks for it. The result
    // is the larger balance with a floor of 0: -50 and -20 give 0, -30 and 10 give 10. Without the
    // union record, even 30 and 70 give 0.
    CClubInfo a = club(1, 1, 'M', 7);
    a.m_playerBalanceList['P'] = GetParam().first;
    CClubInfo b = club(2, 1, 'M', 7);
    b.m_playerBalanceList['P'] = GetParam().second;
    m_store.updateClub(a);
    m_store.updateClub(b);
    if (GetParam().unionKnown)
    {
        Poker::CClubUnionInfo u;
        u.m_id = 7;
        m_store.updateUnion(u);
    }
    EXPECT_EQ(m_store.getPlayerBalanceInUnion(1, 'P'), GetParam().expected);
}

// The lambda turns each case name into part of the test name, so names must be unique within the
// suite and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Amounts, PlayerBalanceInUnion,
                         ::testing::Values(UnionBalanceCase{"Negatives", -50, -20, true, 0},
                                           UnionBalanceCase{"Positives", 30, 70, true, 70},
                                           UnionBalanceCase{"Mixed", -30, 10, true, 10},
                                           UnionBalanceCase{"UnknownUnion", 30, 70, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubsStoreTest, PlayerBalanceWithoutUnionIsTheClubsOwn)
{
    // The floor of 0 belongs to the union path: a club without a union returns its own balance
    // unchanged, here -5. Club 2 isn't stored and reads as 0.
    CClubInfo a = club(1);
    a.m_playerBalanceList['P'] = -5;
    m_store.updateClub(a);
    EXPECT_EQ(m_store.getPlayerBalanceInUnion(1, 'P'), -5);
    EXPECT_EQ(m_store.getPlayerBalanceInUnion(2, 'P'), 0);
}

TEST_F(ClubsStoreTest, ClearPostsSevenKindsPerClubWithDataThenTheListAndForgetsUnionsAndPayments)
{
    m_store.updateClub(club(1));
    m_store.setClubMembers(1, {member(5)});
    m_store.updateClub(club(2));
    m_store.setClubTournamentIds(2, {9}); // tournaments only: no per-club kinds
    Poker::CClubUnionInfo u;
    u.m_id = 3;
    m_store.updateUnion(u);
    m_store.setTablePaymentClub(100, 1);
    m_store.setTournamentPaymentClub(200, 2);
    // Empties the queue after the setup, so the comparison below sees only what clear() itself
    // posts.
    m_queue.clear();

    m_store.clear();

    // The order counts, as the vectors are compared element by element. Club 1 has members and so
    // gets all seven kinds, even for data it never had. The two list kinds follow once each, with
    // object id 0.
    const Kinds expected{{CNotification::ntClubUpdated, 1},
                         {CNotification::ntClubMembersUpdated, 1},
                         {CNotification::ntClubMembershipRequestsUpdated, 1},
                         {CNotification::ntClubTablesUpdated, 1},
                         {CNotification::ntClubTableParticipationRequestsUpdated, 1},
                         {CNotification::ntClubTournamentsUpdated, 1},
                         {CNotification::ntClubTournamentRegistrationRequestsUpdated, 1},
                         {CNotification::ntClubsListUpdated, 0},
                         {CNotification::ntClubUnionsListUpdated, 0}};
    EXPECT_EQ(m_queue.kinds(), expected);
    EXPECT_TRUE(m_store.getClubs(true).empty());
    EXPECT_TRUE(m_store.getUnions().empty());
    EXPECT_EQ(m_store.getUnionInfo(3).m_id, 0u);
    EXPECT_EQ(m_store.getTablePaymentClub(100), 0);
    EXPECT_EQ(m_store.getTournamentPaymentClub(200), 0);

    m_queue.clear();
    // A second clear on the emptied store still posts the clubs list, but no longer the unions
    // list, since no union is left to forget.
    m_store.clear();
    EXPECT_EQ(m_queue.kinds(), (Kinds{{CNotification::ntClubsListUpdated, 0}}));
}

TEST_F(ClubsStoreTest, PaymentClubs)
{
    EXPECT_EQ(m_store.getTablePaymentClub(1), 0);
    // A later payment club replaces the earlier one, and 0 means none is set. Tables and
    // tournaments are kept apart: id 1 gives 6 as a table and 7 as a tournament.
    m_store.setTablePaymentClub(1, 5);
    m_store.setTablePaymentClub(1, 6);
    m_store.setTournamentPaymentClub(1, 7);
    EXPECT_EQ(m_store.getTablePaymentClub(1), 6);
    EXPECT_EQ(m_store.getTournamentPaymentClub(1), 7);
}

TEST_F(ClubsStoreTest, MembersAndAgentLinks)
{
    m_store.updateClub(club(1));
    // Five records make four members, because player 13 appears twice. Player 11 links to agent
    // 10, who is in the list, and player 12 to agent 99, who isn't.
    m_store.setClubMembers(
        1, {member(10, 'A'), member(11, 'X', 10), member(12, 'X', 99), member(13, 'X'), member(13, 'M')});
    EXPECT_EQ(m_store.getClubMembers(1).size(), 4u);
    EXPECT_EQ(m_store.getMemberRole(1, 13), 'M'); // later record won
    EXPECT_EQ(m_store.getMemberRole(1, 50), 'X');

    // Taking role 'A' away from player 10 also clears the agent id and nick of those linked to
    // that player, so 11 loses its agent. The link from 12 to 99 is untouched.
    m_store.setMemberRole(1, 10, 'M');
    EXPECT_EQ(m_store.getMemberAgentId(1, 11), 0u);
    EXPECT_EQ(m_store.getMemberAgentId(1, 12), 99u);
    const auto members = m_store.getClubMembers(1);
    for (const auto& m : members)
    {
        if (m.m_playerId == 11)
        {
            EXPECT_EQ(m.m_clubAgentPlayerNick, "");
        }
    }

    // A setter for a non-member files a default record under the player.
    m_store.setMemberRole(1, 60, 'A');
    EXPECT_EQ(m_store.getMemberRole(1, 60), 'A');
    m_store.setMemberAgent(1, 61, 60, "agent60");
    EXPECT_EQ(m_store.getMemberAgentId(1, 61), 60u);
    m_store.setMemberCanApproveRequests(1, 62, true);
    EXPECT_TRUE(m_store.canMemberApproveRequests(1, 62));
    // Taking returns the record and removes it, so the same call just below yields a default
    // record with player id 0.
    const CClubTablePlayerInfoEx taken = m_store.takeClubMember(1, 62);
    EXPECT_EQ(taken.m_playerId, 62u);
    EXPECT_EQ(m_store.takeClubMember(1, 62).m_playerId, 0u);
}

TEST_F(ClubsStoreTest, MemberBalancesChangeOnlyKnownMembersAndTypes)
{
    m_store.updateClub(club(1));
    CClubTablePlayerInfoEx m = member(5);
    m.m_balanceList['P'] = 10;
    m_store.setClubMembers(1, {m});
    // Only the first of these three calls takes effect. The second names a money type the member
    // lacks, and the third a player who isn't a member; unlike the role and agent setters,
    // setMemberBalance doesn't file a new record, so the count stays 1.
    m_store.setMemberBalance(1, 5, 'P', 20);
    m_store.setMemberBalance(1, 5, 'R', 30);
    m_store.setMemberBalance(1, 6, 'P', 40);
    EXPECT_EQ(m_store.getMemberBalance(1, 5, 'P'), 20);
    EXPECT_EQ(m_store.getMemberBalance(1, 5, 'R'), 0);
    EXPECT_EQ(m_store.getClubMembers(1).size(), 1u);
}

TEST_F(ClubsStoreTest, MembershipRequestsCountAndTake)
{
    m_store.updateClub(club(1));
    Poker::CClubMembershipRequestInfo open;
    open.m_clubId = 1;
    open.m_playerId = 5;
    Poker::CClubMembershipRequestInfo reviewed = open;
    reviewed.m_playerId = 6;
    reviewed.m_reviewed = true;
    m_store.setMembershipRequests(1, {open, reviewed});
    // The flag includes reviewed requests: false counts just player 5's open one, true counts
    // both.
    EXPECT_EQ(m_store.countMembershipRequests(1, false), 1u);
    EXPECT_EQ(m_store.countMembershipRequests(1, true), 2u);
    EXPECT_EQ(m_store.getMembershipRequests(1, false).size(), 1u);

    // A request naming club 9, which isn't stored, is dropped rather than creating that club.
    Poker::CClubMembershipRequestInfo stray = open;
    stray.m_clubId = 9;
    m_store.updateMembershipRequest(stray);
    EXPECT_FALSE(m_store.hasClub(9));

    EXPECT_EQ(m_store.takeMembershipRequest(1, 5).m_playerId, 5u);
    EXPECT_EQ(m_store.takeMembershipRequest(1, 5).m_playerId, 0u);
}

TEST_F(ClubsStoreTest, TableParticipationRequestsListsAndNotifies)
{
    m_store.updateClub(club(1));
    Poker::CClubTableParticipationRequestInfo a;
    a.m_clubId = 1;
    a.m_tableId = 50;
    a.m_playerId = 5;
    Poker::CClubTableParticipationRequestInfo b = a;
    b.m_playerId = 6;
    b.m_reviewed = true;
    // Player 5's request is open and player 6's is reviewed. Only open requests count as pending,
    // and they are tracked per table, so table 51 has none.
    m_store.setTableParticipationRequests(1, 50, {a, b});
    EXPECT_TRUE(m_store.hasPendingTableParticipationRequests(1, 50));
    EXPECT_FALSE(m_store.hasPendingTableParticipationRequests(1, 51));

    a.m_buyIn = 777; // a notify replaces the player's request
    m_store.updateTableParticipationRequest(a);
    auto all = m_store.getTableParticipationRequests(1, 50, true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(m_store.getTableParticipationRequests(1, 50, false).at(0).m_buyIn, 777);

    // The same player may have a request at another table: this one is filed under table 51 and
    // leaves the one at table 50 in place.
    Poker::CClubTableParticipationRequestInfo elsewhere = a;
    elsewhere.m_tableId = 51;
    m_store.updateTableParticipationRequest(elsewhere);
    EXPECT_EQ(m_store.getTableParticipationRequests(1, 51, true).size(), 1u);

    // The returned buy-in of 777 shows that the updated request was the one kept. With it gone,
    // only the reviewed request of player 6 remains, so nothing is pending although the list still
    // has one entry.
    EXPECT_EQ(m_store.takeTableParticipationRequest(1, 50, 5).m_buyIn, 777);
    EXPECT_FALSE(m_store.hasPendingTableParticipationRequests(1, 50));
    EXPECT_EQ(m_store.getTableParticipationRequests(1, 50, true).size(), 1u);

    m_store.setTableParticipationRequests(1, 50, {});
    EXPECT_TRUE(m_store.getTableParticipationRequests(1, 50, true).empty());

    Poker::CClubTableParticipationRequestInfo stray = a;
    stray.m_clubId = 9;
    m_store.updateTableParticipationRequest(stray);
    EXPECT_FALSE(m_store.hasClub(9));
}

TEST_F(ClubsStoreTest, RegistrationRequestsKeepOnePerPlayer)
{
    m_store.updateClub(club(1));
    Poker::CClubTournamentRegistrationRequestInfo first;
    first.m_clubId = 1;
    first.m_tournamentId = 70;
    first.m_playerId = 5;
    first.m_playerEntryIdx = 0;
    // Differs from the first request only in its entry index. Requests are keyed by player within
    // a tournament, so the second replaces the first and index 1 is what remains.
    Poker::CClubTournamentRegistrationRequestInfo later = first;
    later.m_playerEntryIdx = 1;
    m_store.setTournamentRegistrationRequests(1, 70, {first, later});
    const auto requests = m_store.getTournamentRegistrationRequests(1, 70, true);
    // ASSERT rather than EXPECT: the test must stop here if the size is wrong, because the next
    // check indexes the vector.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_playerEntryIdx, 1u);
    EXPECT_EQ(m_store.takeTournamentRegistrationRequest(1, 70, 5).m_playerEntryIdx, 1u);
    EXPECT_EQ(m_store.takeTournamentRegistrationRequest(1, 70, 5).m_playerId, 0u);
}

// The three flags choose which links of the chain from club to union to owner club exist. The two
// characters are the roles expected at the end of it.
struct RolesCase
{
    const char* name;
    bool clubInUnion;
    bool unionKnown;
    bool ownerClubKnown;
    char ownerRole;
    char maxRole;
};

void PrintTo(const RolesCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnionRoles : public ClubsStoreTest, public ::testing::WithParamInterface<RolesCase>
{
};

TEST_P(UnionRoles, ForAClub)
{
    const RolesCase& c = GetParam();
    // Club 1 carries role 'X' and the owner club 2 carries 'O', so an owner role of 'O' can only
    // have been read from club 2.
    m_store.updateClub(club(1, 1, 'X', c.clubInUnion ? 7 : 0));
    if (c.ownerClubKnown)
        m_store.updateClub(club(2, 1, 'O', 7));
    if (c.unionKnown)
    {
        Poker::CClubUnionInfo u;
        u.m_id = 7;
        u.m_unionOwnerClubId = 2;
        u.m_maxRoleForUnionMembers = 'M';
        m_store.updateUnion(u);
    }
    // Neither '?' is an expected result, so the checks also prove that the call writes both
    // outputs, even when it finds no union.
    char owner = '?';
    char max = '?';
    m_store.getUnionRolesForClub(1, owner, max);
    EXPECT_EQ(owner, c.ownerRole);
    EXPECT_EQ(max, c.maxRole);
}

// The maximum role needs only the union record, while the owner role also needs the owner club.
// UnknownOwnerClub therefore gives 'X' and 'M'. In NoUnion, union 7 is stored, but club 1 doesn't
// name it, so both stay 'X'.
INSTANTIATE_TEST_SUITE_P(Cases, UnionRoles,
                         ::testing::Values(RolesCase{"NoUnion", false, true, true, 'X', 'X'},
                                           RolesCase{"UnknownUnion", true, false, true, 'X', 'X'},
                                           RolesCase{"UnknownOwnerClub", true, true, false, 'X', 'M'},
                                           RolesCase{"Known", true, true, true, 'O', 'M'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubsStoreTest, UnionListsStopAtIdZeroAndKeepHiddenFlags)
{
    Poker::CClubUnionInfo a;
    a.m_id = 1;
    // Left with its default id of 0, this record ends the list: union 1 before it is stored, and
    // union 3 after it is ignored.
    Poker::CClubUnionInfo zero;
    Poker::CClubUnionInfo c;
    c.m_id = 3;
    EXPECT_FALSE(m_store.applyUnionsList({a, zero, c}));
    EXPECT_EQ(m_store.getUnions().size(), 1u);
    EXPECT_EQ(m_store.getUnionInfo(3).m_id, 0u);

    // Applying a list that names a hidden union refreshes its data but doesn't show it again. The
    // new name can be read by id while getUnions stays empty, until unhideUnion is called.
    m_store.hideUnion(1);
    a.m_name = "renamed";
    EXPECT_TRUE(m_store.applyUnionsList({a}));
    EXPECT_TRUE(m_store.getUnions().empty());
    EXPECT_EQ(m_store.getUnionInfo(1).m_name, "renamed");
    EXPECT_TRUE(m_store.unhideUnion(1));
    EXPECT_FALSE(m_store.unhideUnion(2));
}

TEST_F(ClubsStoreTest, UnionMembersAndRequests)
{
    // Union 7 isn't stored yet, so its members are refused and the request is dropped without
    // creating it. The same request is used again below, once the union exists.
    EXPECT_FALSE(m_store.setUnionMembers(7, {club(1)}));
    Poker::CClubUnionMembershipRequestInfo stray;
    stray.m_unionId = 7;
    stray.m_clubId = 1;
    m_store.updateUnionMembershipRequest(stray);
    EXPECT_EQ(m_store.getUnionInfo(7).m_id, 0u);

    Poker::CClubUnionInfo u;
    u.m_id = 7;
    m_store.updateUnion(u);
    // Members are keyed by club id, so the repeated club 1 counts once and the size is 2.
    EXPECT_TRUE(m_store.setUnionMembers(7, {club(1), club(2), club(1)}));
    EXPECT_EQ(m_store.getUnionMembers(7).size(), 2u);
    m_store.updateUnionMember(7, club(3));
    EXPECT_EQ(m_store.takeUnionMember(7, 3).m_id, 3u);
    // An empty list is a valid replacement: it returns true and removes the members but leaves the
    // union itself in place.
    EXPECT_TRUE(m_store.setUnionMembers(7, {}));
    EXPECT_TRUE(m_store.getUnionMembers(7).empty());
    EXPECT_EQ(m_store.getUnions().size(), 1u);

    // Requests to a union are keyed by the asking club, so the copy needs its own club id to stand
    // beside the open one. Taking club 1's request then leaves only this reviewed one.
    Poker::CClubUnionMembershipRequestInfo reviewed = stray;
    reviewed.m_clubId = 2;
    reviewed.m_reviewed = true;
    m_store.setUnionMembershipRequests(7, {stray, reviewed});
    EXPECT_EQ(m_store.countUnionMembershipRequests(7, false), 1u);
    EXPECT_EQ(m_store.countUnionMembershipRequests(7, true), 2u);
    EXPECT_EQ(m_store.takeUnionMembershipRequest(7, 1).m_clubId, 1u);
    EXPECT_EQ(m_store.getUnionMembershipRequests(7, true).size(), 1u);
}

} // namespace

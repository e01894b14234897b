// Club and union requests and handlers fed by hand: the lists and their scopes, balances,
// ignored messages and the fields the requests carry.
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "records/club/cclubinfo.h"
#include "records/club/cclubownerhistoryinfofortournament.h"
#include "records/club/cclubtableplayerinfoex.h"
#include "records/club/cclubunioninfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/xml/cxmlparser.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <functional>

namespace clubhandlerstest
{

using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;
using Message = std::unique_ptr<Poker::CMessage>;

// The player id the fixture gives the account. Clubs owned by 42 are the account's own, and the
// list scopes depend on that.
constexpr uint32_t kMe = 42;

// The numbers passed to it are message type ids. Type 1 is the plain result, whose resultCode the
// tests set to 0 for accepted and another value for refused.
constexpr auto* make = &cdmtest::newMessage;

// The role follows from the owner, 'O' for the account's own club and 'P' otherwise, so the two
// fields cannot disagree in a test.
Poker::CClubInfo club(uint32_t id, uint32_t owner)
{
    Poker::CClubInfo c;
    c.m_id = id;
    c.m_ownerPlayerId = owner;
    c.m_name = CStringUtf8("club " + std::to_string(id));
    c.m_playerRole = owner == kMe ? 'O' : 'P';
    return c;
}

// Holds a model without its thread and feeds it messages directly, so a test can look at the
// stores and the queue right after a dispatch, without waiting. The usual order is to set up,
// drain what that posted, act, and then check the stores and the new notes.
class ClubHandlers : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    ClubHandlers() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        make(1); // the catalogue
        // Set before a club message is handled, since handlers tell the account's own clubs and
        // balances from those of others.
        model.account().setPlayerId(kMe);
    }

    // Copies of the two values the tests compare, so a note outlives the notification it was taken
    // from.
    struct Note
    {
        int kind;
        uint32_t objectId;
    };
    // What was posted, without the request bookkeeping.
    std::vector<Note> drain()
    {
        // Empties the queue, so a second call returns just what was posted since the first. Tests
        // also call it for that effect alone and drop the result.
        std::vector<Note> seen;
        while (auto n = model.notificationQueue().takeFront())
        {
            if (n->kind() != CNotification::ntBeginRequest && n->kind() != CNotification::ntEndRequest &&
                n->kind() != CNotification::ntResponse && n->kind() != CNotification::ntMessage)
                seen.push_back({n->kind(), n->getObjectId()});
        }
        return seen;
    }
    static std::vector<int> kindsOf(const std::vector<Note>& seen)
    {
        std::vector<int> kinds;
        for (const Note& n : seen)
            kinds.push_back(n.kind);
        return kinds;
    }
    void dispatch(const Poker::CMessage& m) { model.lobbyDispatcher().dispatch(model.lobbyServer(), m); }
    // A request as if sent, then its reply.
    void answer(const Poker::CMessage& request, Message reply)
    {
        // The request has to be registered before its reply arrives; the reply is then matched to
        // it through srcMsgId. The last argument is null because no test here follows the
        // request's outcome.
        model.lobbyDispatcher().sendRequest(model.lobbyServer(), request, nullptr);
        reply->set<unsigned int>("srcMsgId", request.messageId());
        dispatch(*reply);
    }
    void clubsReply(int requestType, const std::vector<Poker::CClubInfo>& clubs, uint32_t clubId = 0)
    {
        // The requests differ in type, but the reply is 491 each time, so the effect on the store
        // depends on the request it answers. A clubId of 0 leaves the field unset.
        auto request = make(requestType);
        if (clubId != 0)
            request->set<unsigned int>("clubId", clubId);
        auto reply = make(491);
        for (const auto& c : clubs)
            reply->append("clubs", c);
        answer(*request, std::move(reply));
    }
    std::vector<uint32_t> visibleClubs() const
    {
        // Sorted so that the expected lists do not depend on the store's order. The cast is needed
        // because this method is const and the model's accessor is not.
        std::vector<uint32_t> ids;
        for (const auto& c : const_cast<CClientDataModel&>(model).clubsStore().getClubs(true))
            ids.push_back(c.m_id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Switches on the property that lets a balance message change the player's balance inside a
    // club. A test that does not call it runs with the property off.
    void enableClubBalances()
    {
        TiXmlDocument document;
        lum::base::xml::CXmlParser::parse(
            document, "<mini-config><custom-options/><rate-table/><spin-prize-table/>"
                      "<table-cash-table><table-cash-item name='Default' default-min-rate='4' "
                      "default-max-rate='8'/></table-cash-table><property-bool "
                      "name='UseBalancePartitioningBetweenClubs' value='true'/></mini-config>");
        model.miniConfig().load(lum::base::xml::CXmlElem::root(document));
    }

    CClientDataModel model;
};

// Each list hides only the clubs of its own scope; the answer about one club hides nothing.
TEST_F(ClubHandlers, ClubListsHideOnlyTheClubsOfTheirScope)
{
    // The first list fills the store with two own clubs (1 and 2) and two of other owners (3 and
    // 4).
    clubsReply(490, {club(1, kMe), club(2, kMe), club(3, 7), club(4, 8)});
    ASSERT_EQ(visibleClubs(), (std::vector<uint32_t>{1, 2, 3, 4}));
    drain();

    // A reply to 489 speaks for the account's own clubs: 2 is missing from it and gets hidden,
    // while 3 and 4 stay although they are missing too.
    clubsReply(489, {club(1, kMe)});
    EXPECT_EQ(visibleClubs(), (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_EQ(kindsOf(drain()), (std::vector<int>{CNotification::ntClubsListUpdated}));

    // A reply to 490 speaks for the clubs of other owners: 4 is hidden, and the account's own club
    // 1 stays without being listed.
    clubsReply(490, {club(3, 7)});
    EXPECT_EQ(visibleClubs(), (std::vector<uint32_t>{1, 3}));

    // One club's record: stored (and shown again), the others stay as they were.
    Poker::CClubInfo renamed = club(4, 8);
    // Club 4 is hidden at this point, so its return in the next check shows that the single record
    // made it visible again.
    renamed.m_name = "renamed";
    drain();
    clubsReply(597, {renamed}, 4);
    EXPECT_EQ(visibleClubs(), (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_EQ(model.clubsStore().getClubInfo(4).m_name, "renamed");
    EXPECT_EQ(kindsOf(drain()), (std::vector<int>{CNotification::ntClubsListUpdated}));

    // Any other answer changes nothing.
    auto request = make(490);
    auto failure = make(1);
    // A refusal carries no clubs and must not be taken for an empty list, which would hide clubs.
    failure->set<int>("resultCode", 1);
    answer(*request, std::move(failure));
    EXPECT_EQ(visibleClubs(), (std::vector<uint32_t>{1, 3, 4}));
}

// Messages that need a club, table, union or tournament id and carry 0 are ignored: nothing
// stored, nothing posted.
struct ZeroIdCase
{
    // The fill function sets the other fields a case needs and leaves out the id under test, which
    // then reads as 0.
    const char* name;
    int typeId;
    std::function<void(Poker::CMessage&)> fill;
};

// Uses WithParamInterface because ClubHandlers already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class ClubZeroIds : public ClubHandlers, public ::testing::WithParamInterface<ZeroIdCase>
{
};

TEST_P(ClubZeroIds, AreIgnored)
{
    // Club 1 and union 3 are stored first, so a message that names one of them is ignored for its
    // missing id and not for an unknown club or union. All the checks below run for each case,
    // whichever store its message would touch.
    clubsReply(490, {club(1, kMe)});
    Poker::CClubUnionInfo u;
    u.m_id = 3;
    auto unions = make(598);
    unions->append("unions", u);
    dispatch(*unions);
    drain();
    auto m = make(GetParam().typeId);
    GetParam().fill(*m);
    dispatch(*m);
    EXPECT_TRUE(kindsOf(drain()).empty());
    EXPECT_TRUE(model.clubsStore().getClubMembers(1).empty());
    EXPECT_TRUE(model.clubsStore().getClubTableIds(1, false).empty());
    EXPECT_TRUE(model.clubsStore().getUnionMembers(3).empty());
    EXPECT_TRUE(model.clubsStore().getTableParticipationRequests(1, 5, true).empty());
}

Poker::CClubTablePlayerInfoEx memberRecord(uint32_t id)
{
    Poker::CClubTablePlayerInfoEx m;
    m.m_playerId = id;
    return m;
}

// A server id of 0 makes a record without a game server, which the tables list must refuse.
Poker::CTableInfo tableRecord(uint32_t id, uint32_t server)
{
    Poker::CTableInfo t;
    t.m_tableId = id;
    t.m_gameServerId = server;
    t.m_gameType = 'H';
    return t;
}

Poker::CClubTableParticipationRequestInfo participation(uint32_t player)
{
    Poker::CClubTableParticipationRequestInfo r;
    r.m_clubId = 1;
    r.m_playerId = player;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClubZeroIds,
    ::testing::Values(
        ZeroIdCase{"Members", 504, [](Poker::CMessage& m) { m.append("members", memberRecord(5)); }},
        ZeroIdCase{"Tables", 509, [](Poker::CMessage& m) { m.append("tables", tableRecord(5, 2)); }},
        ZeroIdCase{"ParticipationList", 521,
                   [](Poker::CMessage& m)
                   {
                       // The club is given here, so the missing id is the table's.
                       m.set<unsigned int>("clubId", 1);
                       m.append("participationRequests", participation(5));
                   }},
        ZeroIdCase{"ParticipationNotify", 522,
                   [](Poker::CMessage& m)
                   {
                       // As in the list case, the club is known and the table id is what is
                       // missing.
                       m.set<unsigned int>("clubId", 1);
                       m.append("participationRequests", participation(5));
                   }},
        ZeroIdCase{"UnionMembers", 594, [](Poker::CMessage& m) { m.append("members", club(1, kMe)); }},
        ZeroIdCase{"UnionDecision", 608, [](Poker::CMessage& m) { m.set<unsigned int>("clubId", 1); }},
        ZeroIdCase{"RegistrationRequests", 569,
                   [](Poker::CMessage& m) { m.set<unsigned int>("clubId", 1); }}),
    [](const ::testing::TestParamInfo<ZeroIdCase>& info) { return std::string(info.param.name); });

// Records without a game server that are not marked unchanged are neither stored nor listed
// for the club; the tables list is told before the club.
TEST_F(ClubHandlers, ClubTablesListKeepsServedTablesAndPostsInOrder)
{
    clubsReply(490, {club(1, kMe)});
    drain();
    auto m = make(509);
    m->set<unsigned int>("clubId", 1);
    m->append("tables", tableRecord(11, 2));
    // Server 0 lies between two served tables, which shows that this record is skipped and that
    // reading goes on to table 13.
    m->append("tables", tableRecord(12, 0));
    m->append("tables", tableRecord(13, 2));
    dispatch(*m);
    EXPECT_EQ(model.clubsStore().getClubTableIds(1, false), (std::vector<uint32_t>{11, 13}));
    EXPECT_TRUE(model.tablesStore()->hasTable(11));
    EXPECT_FALSE(model.tablesStore()->hasTable(12));
    const std::vector<Note> seen = drain();
    // The exact sequence is compared, since a listener told about the club's tables must already
    // have been told about the tables list.
    ASSERT_EQ(kindsOf(seen),
              (std::vector<int>{CNotification::ntTablesListUpdated, CNotification::ntClubTablesUpdated,
                                CNotification::ntClubUpdated}));
    EXPECT_EQ(seen.back().objectId, 1u);
}

// One message carries two amounts: 500 for the account and 77 for the club. A row says which of
// the three balances they reach.
struct PlayerBalanceCase
{
    const char* name;
    bool partitioned;
    uint32_t playerId;
    int32_t clubMoney;
    int64_t account;    // the account's 'C' balance after
    int64_t myClub;     // the player's balance in the club after
    int64_t memberClub; // player 7's balance as a member after
};

class ClubPlayerBalance : public ClubHandlers, public ::testing::WithParamInterface<PlayerBalanceCase>
{
};

TEST_P(ClubPlayerBalance, ChangesWhatTheMessageAndTheFlagAllow)
{
    // Starting values are 10 for the account's player in club 1, 20 for member 7 and 0 for the
    // account. With the flag on and the own id, they become 77, 20 and 500; with the flag off, the
    // club balance stays 10 while the account still gets 500.
    const PlayerBalanceCase& c = GetParam();
    if (c.partitioned)
        enableClubBalances();
    Poker::CClubInfo mine = club(1, kMe);
    mine.setPlayerBalance('C', 10);
    clubsReply(490, {mine});
    auto members = make(504);
    members->set<unsigned int>("clubId", 1);
    Poker::CClubTablePlayerInfoEx seven = memberRecord(7);
    seven.setBalance('C', 20);
    members->append("members", seven);
    Poker::CClubTablePlayerInfoEx me = memberRecord(kMe);
    me.setBalance('C', 10);
    members->append("members", me);
    dispatch(*members);
    drain();

    auto m = make(577);
    m->set<unsigned int>("clubId", 1);
    m->set<unsigned int>("playerId", c.playerId);
    m->set<int>("mt", 'C');
    m->set<long long>("mtAmount", 500);
    // With '_' as the club money type the 77 is not applied: player 7 keeps 20.
    m->set<int>("cmt", c.clubMoney);
    m->set<long long>("cmtAmount", 77);
    dispatch(*m);
    EXPECT_EQ(model.account().money('C'), c.account);
    EXPECT_EQ(model.clubsStore().getPlayerBalance(1, 'C'), c.myClub);
    EXPECT_EQ(model.clubsStore().getMemberBalance(1, 7, 'C'), c.memberClub);
    // The note is posted in all four cases, even in the one where none of the three balances
    // changes.
    EXPECT_EQ(kindsOf(drain()), (std::vector<int>{CNotification::ntClubPlayerBalanceUpdated}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClubPlayerBalance,
                         ::testing::Values(PlayerBalanceCase{"OwnWithClubMoney", true, kMe, 'C', 500, 77, 20},
                                           PlayerBalanceCase{"OwnFlagOff", false, kMe, 'C', 500, 10, 20},
                                           PlayerBalanceCase{"OtherWithClubMoney", true, 7, 'C', 0, 10, 77},
                                           PlayerBalanceCase{"OtherWithoutClubMoney", true, 7, '_', 0, 10,
                                                             20}),
                         [](const ::testing::TestParamInfo<PlayerBalanceCase>& info)
                         { return std::string(info.param.name); });

// A balance of a money type the club did not list yet is kept; a club the store does not hold
// is not made up for it.
TEST_F(ClubHandlers, ClubBalanceAddsAMissingMoneyTypeButNoClub)
{
    // The club starts with an 'R' balance alone, so the 'C' message has to add an entry and leave
    // the 5 as it is.
    Poker::CClubInfo c = club(1, kMe);
    c.setBalance('R', 5);
    clubsReply(490, {c});
    drain();
    // Club 1 is stored and club 9 is not. Both messages post a note, which is why two are expected
    // at the end, but just club 1 gets the 300 and 40.
    for (uint32_t clubId : {1u, 9u})
    {
        auto m = make(576);
        m->set<unsigned int>("clubId", clubId);
        m->set<int>("mt", 'C');
        m->set<long long>("mtAmount", 300);
        m->set<long long>("mtUnionAmount", 40);
        dispatch(*m);
    }
    EXPECT_EQ(model.clubsStore().getClubBalance(1, 'C'), 300);
    EXPECT_EQ(model.clubsStore().getClubUnionBalance(1, 'C'), 40);
    EXPECT_EQ(model.clubsStore().getClubBalance(1, 'R'), 5);
    EXPECT_FALSE(model.clubsStore().hasClub(9));
    EXPECT_EQ(visibleClubs(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(kindsOf(drain()),
              (std::vector<int>{CNotification::ntClubBalanceUpdated, CNotification::ntClubBalanceUpdated}));
}

TEST_F(ClubHandlers, UnionListStopsAtARecordWithoutAnId)
{
    Poker::CClubUnionInfo first;
    first.m_id = 3;
    first.m_name = "first";
    // Left at its defaults, so its id is 0.
    Poker::CClubUnionInfo broken;
    Poker::CClubUnionInfo third;
    third.m_id = 4;
    auto m = make(598);
    m->append("unions", first);
    m->append("unions", broken);
    m->append("unions", third);
    dispatch(*m);
    // Reading stops at the second record: union 3 is already stored by then, union 4 is not
    // reached, and the note that the list changed is not posted. An unknown union is answered with
    // id 0.
    EXPECT_EQ(model.clubsStore().getUnionInfo(3).m_name, "first");
    EXPECT_EQ(model.clubsStore().getUnionInfo(4).m_id, 0u);
    EXPECT_TRUE(kindsOf(drain()).empty());

    // The same record in a list without a gap is accepted and posted, so it was the broken record
    // that held it back.
    auto whole = make(598);
    whole->append("unions", third);
    dispatch(*whole);
    EXPECT_EQ(kindsOf(drain()), (std::vector<int>{CNotification::ntClubUnionsListUpdated}));
}

TEST_F(ClubHandlers, OwnerHistoryAddsOnlyUnknownTournaments)
{
    Poker::CTournamentInfoEx known;
    known.m_id = 70;
    known.m_name = "known";
    known.m_gameType = 'O';
    // Stored with 'O' and its own name, while the history below says 'H' and another name, so an
    // overwrite would show in either field.
    model.tournamentsStore()->setTournamentInfo(known);
    drain();
    auto m = make(539);
    for (uint32_t id : {70u, 71u})
    {
        Poker::CClubOwnerHistoryInfoForTournament r;
        r.m_tournamentId = id;
        r.m_tournamentName = "from history";
        r.m_clubId = 1;
        r.m_gameType = 'H';
        r.m_moneyType = 'C';
        r.m_tourType = 'G';
        m->append("tournaments", r);
    }
    dispatch(*m);
    EXPECT_EQ(model.tournamentsStore()->getTournamentInfo(70).m_name, "known");
    EXPECT_EQ(model.tournamentsStore()->getTournamentInfo(70).m_gameType, 'O');
    const Poker::CTournamentInfoEx added = model.tournamentsStore()->getTournamentInfo(71);
    // The new tournament is built from the history record, with m_clubId going to m_club and
    // m_tourType to m_tournamentType.
    EXPECT_EQ(added.m_name, "from history");
    EXPECT_EQ(added.m_club, 1u);
    EXPECT_EQ(added.m_moneyType, 'C');
    EXPECT_EQ(added.m_tournamentType, 'G');
    EXPECT_TRUE(kindsOf(drain()).empty());
}

// Only an accepted update stores the table's settings.
TEST_F(ClubHandlers, AcceptedTableUpdateStoresTheSettings)
{
    // The table must exist first, as the update is meant to change a stored record.
    model.applyTables({tableRecord(5, 2)}, 'H', false);
    // The refused update is judged by posting nothing, the accepted one by posting something and
    // by the name left in the store at the end.
    for (int code : {1, 0})
    {
        Poker::CTableInfo update = tableRecord(5, 2);
        update.m_club = 1;
        update.m_name = CStringUtf8("code " + std::to_string(code));
        model.requestUpdateTableForClub(update, nullptr);
        drain();
        // The request waits in the lobby's queue; answer it by its id.
        auto request = make(507);
        // The result message carries just a code, so the settings to store have to come from this
        // field of the request it answers.
        request->set("info", update);
        auto result = make(1);
        result->set<int>("resultCode", code);
        answer(*request, std::move(result));
        const std::vector<int> kinds = kindsOf(drain());
        EXPECT_EQ(kinds.empty(), code != 0);
    }
    EXPECT_EQ(model.tablesStore()->getTableInfo(5).m_name, "code 0");
}

// Logging out forgets the account's clubs with their tables and tournaments, and its
// registrations: the next account sees none of them, and its own lists fill the store again.
TEST_F(ClubHandlers, LogoutForgetsTheClubsTheirTablesAndTournaments)
{
    clubsReply(490, {club(1, kMe), club(2, 7)});
    auto tables = make(509);
    tables->set<unsigned int>("clubId", 1);
    Poker::CTableInfo clubTable = tableRecord(11, 2);
    // The mark on the record ties the table to the club; table 20 below goes without it and must
    // survive the logout.
    clubTable.m_club = 1;
    tables->append("tables", clubTable);
    dispatch(*tables);
    model.applyTables({tableRecord(20, 2)}, 'H', false);
    auto tournaments = make(561);
    tournaments->set<unsigned int>("clubId", 1);
    Poker::CTournamentInfo clubTournament;
    clubTournament.m_id = 301;
    clubTournament.m_club = 1;
    clubTournament.m_state = 'G';
    tournaments->append("tournaments", clubTournament);
    dispatch(*tournaments);
    // Takes the player before the tournament, while isPlayerRegistered takes the tournament first;
    // both are plain numbers, so a swap would compile.
    model.tournamentsStore()->addRegistration(kMe, 301);
    // Checked beforehand so that the empty lists after the logout prove a removal and not a failed
    // setup.
    ASSERT_EQ(model.clubsStore().getClubTableIds(1, false), std::vector<uint32_t>{11});
    ASSERT_EQ(model.clubsStore().getClubTournamentIds(1, false), std::vector<uint32_t>{301});
    ASSERT_TRUE(model.tournamentsStore()->isPlayerRegistered(301, kMe));
    drain();

    model.logout(nullptr);
    EXPECT_TRUE(visibleClubs().empty());
    EXPECT_TRUE(model.clubsStore().getClubTableIds(1, false).empty());
    EXPECT_FALSE(model.tablesStore()->hasTable(11));
    EXPECT_TRUE(model.tablesStore()->hasTable(20));
    EXPECT_FALSE(model.tournamentsStore()->isPlayerRegistered(301, kMe));
    // A tournament the store no longer holds is answered with a record whose id is 0.
    EXPECT_EQ(model.tournamentsStore()->getTournamentInfo(301).m_id, 0u);
    const std::vector<int> kinds = kindsOf(drain());
    // Looks for the two kinds anywhere among the notes, because logging out may post others and
    // their order is not part of this test.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CNotification::ntClubsListUpdated), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CNotification::ntTournamentsListUpdated), kinds.end());

    // Clubs 1 and 2 must not come back with the next list: just the club it names is visible.
    clubsReply(490, {club(3, 9)});
    EXPECT_EQ(visibleClubs(), std::vector<uint32_t>{3});
}

TEST_F(ClubHandlers, RequestsCarryTheirFields)
{
    // The checks give each value before its field name: removing agent 7 is sent as operation 1
    // with agentPlayerId 0, assignAgentPlayerId 42 (the account) and playerId 7.
    model.requestClubRemoveAgent(1, 7, nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(543, 1, "operation", 0, "agentPlayerId", 1));
    EXPECT_TRUE(model.hasPendingRequestWithFields(543, kMe, "assignAgentPlayerId", 7, "playerId", 1));

    // With true as the last flag, the 100 is sent as -100: the direction of the transfer lies in
    // the sign of the amount.
    model.requestUnionToClubTransfer(3, 1, 'C', 100, true, nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithField(602, -100, "amount", 1));

    // A union the store does not know: nothing to change, nothing sent.
    model.requestRenameClubUnion(3, "new name", nullptr);
    // Has to be checked before the union is stored, because the permission request below uses the
    // same type 586 and would satisfy it.
    EXPECT_FALSE(model.hasPendingRequest(586, 1));
    Poker::CClubUnionInfo u;
    u.m_id = 3;
    auto unions = make(598);
    unions->append("unions", u);
    dispatch(*unions);
    model.requestSetClubUnionGamePermissionSchema(3, 'A', nullptr);
    EXPECT_TRUE(model.hasPendingRequest(586, 1));

    // A second list while the first waits: nothing more unless forced.
    const size_t before = model.lobbyDispatcher().pendingCount();
    model.requestPlayerClubsList(false, nullptr);
    model.requestPlayerClubsList(false, nullptr);
    EXPECT_EQ(model.lobbyDispatcher().pendingCount(), before + 1);
    model.requestPlayerClubsList(true, nullptr);
    EXPECT_EQ(model.lobbyDispatcher().pendingCount(), before + 2);
}

} // namespace clubhandlerstest

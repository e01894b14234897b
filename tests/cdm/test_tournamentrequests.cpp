// Tournament requests without a room: where each goes, what it carries and the subscribers.
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

#include <limits>

namespace tournamentrequeststest
{

using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;
using Message = std::unique_ptr<Poker::CMessage>;

constexpr uint32_t kMe = 42;
constexpr int tSubscribeTournament = 184;
constexpr int tUnsubscribeTournament = 185;

using cdmtest::newMessage;

// Fixture for one model and one game server. A test calls `dispatch` itself to play the server's
// part, then reads the stores, the pending requests and the notification queue directly
// afterwards.
class TournamentRequests : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        // No thread is started, so the tests drive the model themselves. The expectations rely on
        // this, since they read results straight after `dispatch` without waiting.
        s.startThread = false;
        return s;
    }
    TournamentRequests() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        newMessage(1);
        // Must match the id the tests look for later: `kMe` is expected as the creator of a club
        // tournament and as the owner of the entry that gets confirmed.
        model.account().setPlayerId(kMe);
        // The tournaments' game server, known but not connected: requests wait in its queue.
        server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 201, false, false);
    }
    // The server's answer to a subscription of the subscriber.
    void answerSubscription(uint32_t tournamentId, const void* subscriber, int code)
    {
        auto request = newMessage(tSubscribeTournament);
        request->set<unsigned int>("tournamentId", tournamentId);
        // The request is sent first, so that the answer built below can name a request the
        // dispatcher has pending. `subscriber` travels with the request, not with the answer.
        model.gameDispatcher().sendRequest(*server, *request, subscriber);
        auto result = newMessage(1);
        result->set<unsigned int>("srcMsgId", request->messageId());
        // Code 0 leaves the tournament subscribed; the first test passes 7 to show an answer that
        // does not.
        result->set<int>("resultCode", code);
        model.gameDispatcher().dispatch(*server, *result);
    }
    // Yields 0 or 1, not a true count: two waiting requests of the same type still give 1. The
    // cast is there because the helper is const while the member it calls is used on a non-const
    // model.
    size_t pending(int typeId) const
    {
        return const_cast<CClientDataModel&>(model).hasPendingRequest(typeId, 2) ? 1 : 0;
    }

    // Declared before `server`, so it is built first and the constructor body can ask it for the
    // server. On destruction the order is reversed: the fixture's server pointer is released
    // before the model goes.
    CClientDataModel model;
    std::shared_ptr<Poker::cdm::CServerCB> server;
    // Only the addresses of these two matter: they are distinct identities to pass as subscriber
    // or requester. Their values are not read.
    const int first = 1;
    const int second = 2;
};

TEST_F(TournamentRequests, SubscribersShareOneSubscriptionOnceAccepted)
{
    // Before any answer each subscriber asks for itself.
    model.requestSubscribeTournament(201, &first, false);
    // Nothing has been accepted yet, so this call cannot join the first one and two requests end
    // up waiting.
    model.requestSubscribeTournament(201, &second, false);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), 2u);
    EXPECT_FALSE(model.isTournamentSubscribed(201));
    // Drops both unanswered requests, so that from here on only the requests made by
    // `answerSubscription` receive an answer.
    model.gameDispatcher().clearPendingRequests();

    // Refused: not subscribed, and the next subscription asks again.
    answerSubscription(201, &first, 7);
    EXPECT_FALSE(model.isTournamentSubscribed(201));
    answerSubscription(201, &first, 0);
    EXPECT_TRUE(model.isTournamentSubscribed(201));

    // Accepted once: a second subscriber joins without a message, unless forced.
    const size_t before = model.gameDispatcher().pendingCount();
    model.requestSubscribeTournament(201, &second, false);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), before);
    // The last argument forces a message even though the tournament is already subscribed, hence
    // exactly one more pending request than before.
    model.requestSubscribeTournament(201, &second, true);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), before + 1);

    // `first` became a subscriber through the accepted answer and `second` by joining. With one of
    // them gone the other still holds the subscription, so the tournament stays subscribed.
    model.requestUnsubscribeTournament(201, &first);
    EXPECT_TRUE(model.isTournamentSubscribed(201));
    EXPECT_EQ(pending(tUnsubscribeTournament), 0u);
    // `second` asked twice, once plainly and once forced, yet a single call releases it.
    // Subscribers are held once each, not counted per request.
    model.requestUnsubscribeTournament(201, &second);
    EXPECT_FALSE(model.isTournamentSubscribed(201));
    // The server is not connected: nothing to tell it.
    EXPECT_EQ(pending(tUnsubscribeTournament), 0u);
}

// Methods bound to a tournament's server do nothing while it is unknown.
TEST_F(TournamentRequests, UnknownTournamentServerSendsNothing)
{
    // Both dispatchers are measured, so a request that went to the lobby for lack of a game server
    // would be noticed too.
    const size_t game = model.gameDispatcher().pendingCount();
    const size_t lobby = model.lobbyDispatcher().pendingCount();
    // The fixture ties its server to tournament 201 only, so 999 has none and each of the four
    // calls must return without queuing anything.
    model.requestTournamentConfirm(999, 0, nullptr);
    model.requestRebuy(999, 0, 'R', nullptr);
    model.requestSubscribeTournament(999, &first, false);
    model.requestServerTournamentInfo(999, nullptr);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), game);
    EXPECT_EQ(model.lobbyDispatcher().pendingCount(), lobby);
}

TEST_F(TournamentRequests, RequestsCarryTheirFields)
{
    // In `hasPendingRequestWithFields` each value stands before the name of its field. The one
    // buy-in of 500 is therefore expected in both `buyInFrom` and `buyInTo`, a range holding a
    // single amount.
    model.requestRegisterInSpinTournaments(500, 3, 'R', nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(364, 500, "buyInFrom", 500, "buyInTo", 1));

    // Entry index 1 must arrive as `playerEntryIdx` 1, and `chipsAmount` is sent as 0 because the
    // call names no amount.
    model.requestRebuy(201, 1, 'R', nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(176, 0, "chipsAmount", 1, "playerEntryIdx", 2));

    Poker::CTournamentInfoEx clubTournament;
    clubTournament.m_id = 0;
    clubTournament.m_club = 7;
    // The club decides the message type. With `m_club` 7 the request goes out as type 559 with the
    // club and the creator, while the default-constructed record below goes out as type 101.
    model.requestCreateTournament(clubTournament, "secret", nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(559, 7, "clubId", kMe, "creatorPlayerId", 1));
    model.requestCreateTournament(Poker::CTournamentInfoEx(), "secret", nullptr);
    EXPECT_TRUE(model.hasPendingRequest(101, 1));

    // A second prize distribution of the same tournament while the first waits: nothing more.
    const size_t before = model.lobbyDispatcher().pendingCount();
    // Three calls but two tournaments: the repeat for 201 is swallowed while the first is pending,
    // and 202 is independent of it, so the count grows by 2.
    model.requestTournamentPrizeDistribution(201, nullptr);
    model.requestTournamentPrizeDistribution(201, nullptr);
    model.requestTournamentPrizeDistribution(202, nullptr);
    EXPECT_EQ(model.lobbyDispatcher().pendingCount(), before + 2);
}

// Without a connected application server or lobby the list is not asked for: it would come
// stale.
TEST_F(TournamentRequests, TournamentsListIsDroppedWhileNothingIsConnected)
{
    model.requestTournamentsList('G', nullptr);
    EXPECT_FALSE(model.hasPendingRequest(44, 0));
}

// The message carries small blinds only and the store derives the big ones: 50 becomes 100 and 75
// becomes 150. The small blind and the ante are kept as received.
TEST_F(TournamentRequests, TournamentStateDoublesTheBlindsIntoBigBlinds)
{
    auto m = newMessage(132);
    m->set<unsigned int>("tournamentId", 201);
    m->set<int>("level", 3);
    m->set<long long>("currentBlind", 50);
    m->set<long long>("nextBlind", 75);
    m->set<long long>("currentAnte", 5);
    model.gameDispatcher().dispatch(*server, *m);
    const Poker::cdm::CTournamentLevelInfo level = model.tournamentsStore()->getLevel(201);
    EXPECT_EQ(level.level, 3);
    EXPECT_EQ(level.currentBlind, 50);
    EXPECT_EQ(level.currentBigBlind, 100);
    EXPECT_EQ(level.nextBigBlind, 150);
    EXPECT_EQ(level.currentAnte, 5);
}

// A blind that cannot be doubled refuses the state; the level kept before stays.
TEST_F(TournamentRequests, TournamentStateWithABlindBeyondDoublingIsRefused)
{
    // A valid state comes first, so that there is something to preserve: level 3 with a next big
    // blind of 2 * 75 = 150.
    auto m = newMessage(132);
    m->set<unsigned int>("tournamentId", 201);
    m->set<int>("level", 3);
    m->set<long long>("currentBlind", 50);
    m->set<long long>("nextBlind", 75);
    model.gameDispatcher().dispatch(*server, *m);
    // The first value is 4611686018427387904; doubled it is 2^63, one more than a `long long` can
    // hold. The second is the lowest `long long`, whose double falls below the range. They cover
    // both ends of the overflow.
    for (long long blind :
         {std::numeric_limits<long long>::max() / 2 + 1, std::numeric_limits<long long>::min()})
    {
        auto bad = newMessage(132);
        bad->set<unsigned int>("tournamentId", 201);
        bad->set<int>("level", 4);
        // This blind could be doubled, so the refusal hangs on `nextBlind` alone. It must cover
        // the whole message: applying the good half would already show as level 4.
        bad->set<long long>("currentBlind", 100);
        bad->set<long long>("nextBlind", blind);
        model.gameDispatcher().dispatch(*server, *bad);
        const Poker::cdm::CTournamentLevelInfo level = model.tournamentsStore()->getLevel(201);
        EXPECT_EQ(level.level, 3) << blind;
        EXPECT_EQ(level.nextBigBlind, 150) << blind;
    }
}

// One rebuy outcome as the server reports it, with the notification it must lead to.
struct RebuyCase
{
    const char* name;
    // 0 means that the message answers no request. Any other value names one, and then no outcome
    // is posted from here.
    unsigned int srcMsgId;
    bool success;
    // Tells the failures apart: without success, 'N' is expected to give `ntRebuyFailed` and 'L'
    // `ntRebuyRejected`.
    int cause;
    int kind; // 0: nothing posted
};

class RebuyOutcome : public TournamentRequests, public ::testing::WithParamInterface<RebuyCase>
{
};

TEST_P(RebuyOutcome, PostsItsKindAndAsksForTheStatus)
{
    // Empties the queue, so that only what the message below posts is examined.
    while (model.notificationQueue().takeFront())
        ;
    auto m = newMessage(177);
    m->set<unsigned int>("srcMsgId", GetParam().srcMsgId);
    m->set<unsigned int>("tournamentId", 201);
    m->set<unsigned int>("playerEntryIdx", 1);
    m->set<bool>("success", GetParam().success);
    m->set<int>("cause", GetParam().cause);
    m->set<int>("type", 'R');
    m->set("text", "rebuy");
    model.gameDispatcher().dispatch(*server, *m);
    // Stays 0 when no rebuy notification turns up, which is what the case naming a request
    // expects. Other kinds in the queue are passed over.
    int kind = 0;
    while (auto n = model.notificationQueue().takeFront())
    {
        if (n->kind() == Poker::cdm::CNotification::ntRebuySucceeded ||
            n->kind() == Poker::cdm::CNotification::ntRebuyFailed ||
            n->kind() == Poker::cdm::CNotification::ntRebuyRejected)
        {
            kind = n->kind();
            EXPECT_EQ(n->getObjectId(), 201u);
            EXPECT_EQ(n->getUIntParam(), 1u);
            EXPECT_EQ(n->getTag(), "rebuy");
        }
    }
    EXPECT_EQ(kind, GetParam().kind);
    // The entry's status is asked for again after an outcome.
    EXPECT_EQ(model.hasPendingRequestWithFields(181, 201, "tournamentId", 1, "playerEntryIdx", 2), kind != 0);
}

// The last case differs from the first only in `srcMsgId`, so it shows that the named request
// alone suppresses the notification. The lambda turns `name` into the test's name, which
// GoogleTest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RebuyOutcome,
    ::testing::Values(RebuyCase{"Succeeded", 0, true, 'N', Poker::cdm::CNotification::ntRebuySucceeded},
                      RebuyCase{"NoMoney", 0, false, 'N', Poker::cdm::CNotification::ntRebuyFailed},
                      RebuyCase{"Refused", 0, false, 'L', Poker::cdm::CNotification::ntRebuyRejected},
                      RebuyCase{"AnswerToARequest", 77, true, 'N', 0}),
    [](const ::testing::TestParamInfo<RebuyCase>& info) { return std::string(info.param.name); });

// `m_tour` is what ties the table to its tournament; the other fields are the same for every table
// built here.
Poker::CTableInfo tournamentTable(uint32_t id, uint32_t tournamentId)
{
    Poker::CTableInfo t;
    t.m_tableId = id;
    t.m_gameType = 'H';
    t.m_gameServerId = 5;
    t.m_tour = tournamentId;
    return t;
}

// Entry indexes start at 0, so the number of entries is the index plus one: index 1 means two
// entries. A `tableId` of 0 stands for a player without a table, and the nick follows from the id,
// as in "p7".
Poker::CPlayerInTournamentInfo entrant(uint32_t id, uint32_t tableId, long long cash, uint64_t entryIdx = 0)
{
    Poker::CPlayerInTournamentInfo p;
    p.m_id = id;
    p.m_plEntryIdx = entryIdx;
    p.m_entryCnt = entryIdx + 1;
    p.m_tableId = tableId;
    p.m_cash = cash;
    p.m_nick = CStringUtf8(("p" + std::to_string(id)).c_str());
    return p;
}

// Empties the queue and returns the kinds in the order they were posted. Tests call it for its
// side effect, to forget what the setup posted, and later for the result.
std::vector<int> drainKinds(CClientDataModel& model)
{
    std::vector<int> kinds;
    while (auto n = model.notificationQueue().takeFront())
        kinds.push_back(n->kind());
    return kinds;
}

// The seated lists of the tournament's tables follow its players list: players keep a seat
// they hold, players moved away leave the table, players without a table sit nowhere, and the
// player's own seated entry counts as confirmed.
TEST_F(TournamentRequests, TournamentPlayersRebuildTheSeatedListsOfItsTables)
{
    model.applyTables({tournamentTable(501, 201), tournamentTable(502, 201)}, 0, true);
    Poker::CTablePlayerInfo seated;
    seated.m_playerId = 7;
    seated.m_seatIdx = 3;
    Poker::CTablePlayerInfo movedAway;
    movedAway.m_playerId = 8;
    movedAway.m_seatIdx = 1;
    // The starting position at table 501: player 7 on seat 3 and player 8 on seat 1. The message
    // below leaves 7 there, moves 8 to 502, adds 9, gives 10 no table and puts `kMe` at 502.
    model.tablesStore()->setSeatedPlayers(501, {seated, movedAway});
    drainKinds(model);

    auto m = newMessage(28);
    m->set<unsigned int>("tournamentId", 201);
    for (const auto& p : {entrant(7, 501, 900), entrant(9, 501, 400), entrant(8, 502, 700), entrant(10, 0, 0),
                          entrant(kMe, 502, 1500, 1)})
        m->append("players", p);
    model.lobbyDispatcher().dispatch(model.lobbyServer(), *m);

    const auto at501 = model.tablesStore()->getSeatedPlayers(501);
    ASSERT_EQ(at501.size(), 2u);
    // The rebuilt list follows the order of the message. The seat comes from the old list, because
    // the entrants built here carry none, while cash and nick come from the message.
    EXPECT_EQ(at501[0].m_playerId, 7u);
    EXPECT_EQ(at501[0].m_seatIdx, 3u);
    EXPECT_EQ(at501[0].m_cash, 900);
    EXPECT_EQ(at501[0].m_playerNick, "p7");
    EXPECT_EQ(at501[1].m_playerId, 9u);
    EXPECT_EQ(at501[1].m_seatIdx, Poker::CTablePlayerInfo::kNoSeat);
    const auto at502 = model.tablesStore()->getSeatedPlayers(502);
    ASSERT_EQ(at502.size(), 2u);
    EXPECT_EQ(at502[0].m_playerId, 8u);
    // A seat held at another table is not carried over.
    EXPECT_EQ(at502[0].m_seatIdx, Poker::CTablePlayerInfo::kNoSeat);
    EXPECT_EQ(at502[1].m_playerId, kMe);
    EXPECT_EQ(at502[1].m_playerEntryIdx, 1u);
    EXPECT_TRUE(at502[1].hasEntriesLeft());
    EXPECT_TRUE(model.tournamentsStore()->isEntryConfirmed(201, 1));
    // All five entrants stay in the tournament's own list, including player 10, who appears in
    // neither table's seated list.
    EXPECT_EQ(model.tournamentsStore()->getList(201).size(), 5u);
    // Compares the complete list, so an extra notification or a swapped order fails the test.
    EXPECT_EQ(drainKinds(model), (std::vector<int>{Poker::cdm::CNotification::ntTournamentPlayersUpdated,
                                                   Poker::cdm::CNotification::ntTournamentUpdated}));
}

// One way for a tournament's information to arrive: the route it takes, what the store held before
// and whether the record is marked unchanged.
struct LobbyInfoCase
{
    const char* name;
    bool fromLobby;
    int storedState; // 0: the store does not know the tournament
    bool unchanged;
    bool stored; // the record of the message replaces the stored one
};

class LobbyTournamentInfo : public TournamentRequests, public ::testing::WithParamInterface<LobbyInfoCase>
{
};

// Without a connected game server for the tournament, every copy of its information applies:
// the record (unless marked unchanged), its tables and its players.
TEST_P(LobbyTournamentInfo, AppliesTheRecordTablesAndPlayers)
{
    const LobbyInfoCase& c = GetParam();
    if (c.storedState != 0)
    {
        Poker::CTournamentInfoEx known;
        known.m_id = 201;
        // The names "before" and "after" reveal which of the two records the store holds at the
        // end.
        known.m_name = "before";
        known.m_state = c.storedState;
        model.tournamentsStore()->setTournamentInfo(known);
    }
    drainKinds(model);
    Poker::CTournamentInfoEx info;
    info.m_id = 201;
    info.m_name = "after";
    info.m_state = 'R';
    // The mark concerns the record only. Tables and players of the same message are still expected
    // to be applied.
    if (c.unchanged)
        info.m_changeState = Poker::CTournamentInfo::kUnchanged;
    auto m = newMessage(57);
    m->set("info", info);
    m->append("tables", tournamentTable(501, 201));
    m->append("players", entrant(7, 501, 900));
    if (c.fromLobby)
        model.lobbyDispatcher().dispatch(model.lobbyServer(), *m);
    else
        model.gameDispatcher().dispatch(*server, *m);

    const Poker::CTournamentInfoEx now = model.tournamentsStore()->getTournamentInfo(201);
    // Three results are possible: "after" when the record was stored, "before" when the known one
    // stayed, and an empty name when the tournament was unknown and the record was marked
    // unchanged.
    EXPECT_EQ(now.m_name, c.stored ? "after" : (c.storedState != 0 ? "before" : ""));
    EXPECT_EQ(model.tournamentsStore()->getIntList(201), std::vector<uint32_t>{501});
    ASSERT_EQ(model.tablesStore()->getSeatedPlayers(501).size(), 1u);
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(501)[0].m_playerId, 7u);
    const std::vector<int> kinds = drainKinds(model);
    // Must stop the test when fewer than two kinds came, because `kinds.size() - 2` is unsigned
    // and would wrap around to a huge index. Earlier notifications may vary; only the last two and
    // their order are fixed.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[kinds.size() - 2], Poker::cdm::CNotification::ntTablesListUpdated);
    EXPECT_EQ(kinds.back(), Poker::cdm::CNotification::ntTournamentUpdated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyTournamentInfo,
    ::testing::Values(LobbyInfoCase{"FromTheGameServer", false, 'R', false, true},
                      LobbyInfoCase{"FromTheLobbyWithoutAConnectedServer", true, 'R', false, true},
                      LobbyInfoCase{"UnknownFromTheLobby", true, 0, false, true},
                      LobbyInfoCase{"UnchangedUnknown", false, 0, true, false},
                      LobbyInfoCase{"UnchangedKnownUnderWayFromTheLobby", true, 'S', true, false}),
    [](const ::testing::TestParamInfo<LobbyInfoCase>& info) { return std::string(info.param.name); });

struct StatusCase
{
    const char* name;
    // Used only when `asReply` is false. 0 marks an unasked message, and 99 names a request that
    // the test never sent.
    unsigned int srcMsgId;
    bool asReply;
    bool applied;
};

class PlayerInTournamentStatus : public TournamentRequests, public ::testing::WithParamInterface<StatusCase>
{
};

// The entry's status comes unasked or as the answer to the status request (then it carries
// the requester); a notice naming a request without being its answer is left alone.
TEST_P(PlayerInTournamentStatus, StoresTheEntryStatusAndTellsIt)
{
    const StatusCase& c = GetParam();
    drainKinds(model);
    auto m = newMessage(182);
    m->set<unsigned int>("tournamentId", 201);
    m->set<unsigned int>("playerEntryIdx", 2);
    m->set<bool>("isRebuyPeriodActive", true);
    m->set<bool>("addonAllowedPersonal", true);
    m->set<unsigned int>("numberOfRebuyAllowed", 3);
    m->set<int>("secondsToRebuyPeriodEnd", 120);
    m->set<int>("secondsToReEntryPeriodEnd", 45);
    m->set<bool>("sharedPrizeAvaliable", true);
    // Needs more than 32 bits, so an amount narrowed on its way from the message to the store
    // would not compare equal.
    m->set<long long>("sharedPrizeAmount", 123456789012LL);
    m->set<unsigned int>("finalTournamentTableId", 777);
    m->set<bool>("awaitingPlayerRebuyAddonDecision", true);
    if (c.asReply)
    {
        auto request = newMessage(181);
        request->set<unsigned int>("tournamentId", 201);
        request->set<unsigned int>("playerEntryIdx", 2);
        // Sends a real status request with `&first` as requester. The message then carries that
        // request's id, and the notification must hand the same pointer back.
        model.gameDispatcher().sendRequest(*server, *request, &first);
        m->set<unsigned int>("srcMsgId", request->messageId());
    }
    else
    {
        m->set<unsigned int>("srcMsgId", c.srcMsgId);
    }
    model.gameDispatcher().dispatch(*server, *m);

    const Poker::cdm::CTournamentEntryStatus status = model.tournamentsStore()->getEntryStatus(201, 2);
    // `receivedAt` tells a stored status from none: it stays 0 for an entry whose status was not
    // applied.
    EXPECT_EQ(status.receivedAt != 0, c.applied);
    int posted = 0;
    while (auto n = model.notificationQueue().takeFront())
    {
        if (n->kind() != Poker::cdm::CNotification::ntPlayerInTournamentStatus)
            continue;
        ++posted;
        EXPECT_EQ(n->getObjectId(), 201u);
        EXPECT_EQ(n->getUIntParam(), 2u);
        EXPECT_EQ(n->requester(), c.asReply ? static_cast<const void*>(&first) : nullptr);
    }
    EXPECT_EQ(posted, c.applied ? 1 : 0);
    if (!c.applied)
        return;
    EXPECT_TRUE(status.isRebuyPeriodActive);
    // The message leaves this field out, so an absent flag must read as false and not take over
    // the value of the neighbouring rebuy flag.
    EXPECT_FALSE(status.isAddonPeriodActive);
    EXPECT_TRUE(status.addonAllowedPersonal);
    EXPECT_EQ(status.numberOfRebuyAllowed, 3u);
    EXPECT_EQ(status.secondsToRebuyPeriodEnd, 120);
    EXPECT_EQ(status.secondsToReEntryPeriodEnd, 45);
    EXPECT_TRUE(status.sharedPrizeAvaliable);
    EXPECT_EQ(status.sharedPrizeAmount, 123456789012LL);
    EXPECT_EQ(status.finalTournamentTableId, 777u);
    EXPECT_TRUE(status.awaitingPlayerRebuyAddonDecision);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerInTournamentStatus,
                         ::testing::Values(StatusCase{"Unasked", 0, false, true},
                                           StatusCase{"AnswerToTheRequest", 0, true, true},
                                           StatusCase{"NamesAnUnknownRequest", 99, false, false}),
                         [](const ::testing::TestParamInfo<StatusCase>& info)
                         { return std::string(info.param.name); });

struct InUseCase
{
    const char* name;
    // Makes tournament 301 in use (or not) before a list without it arrives.
    void (*prepare)(TournamentRequests& fixture, CClientDataModel& model);
    // True when the prepared use must keep tournament 301 in the store as hidden; false when it
    // must be dropped.
    bool kept;
};

// The using-declaration makes the protected helper public, so that a case's lambda can call it.
// `prepare` receives the base type, and the cast back in the "Subscribed" case holds because the
// test passes its own `TournamentInUse` object.
class TournamentInUse : public TournamentRequests, public ::testing::WithParamInterface<InUseCase>
{
public:
    using TournamentRequests::answerSubscription;
};

// A tournament that a list no longer names is dropped unless it is still in use; then it stays,
// out of the lobby's lists, until a list names it again.
TEST_P(TournamentInUse, ListWithoutItDropsOrHidesIt)
{
    const auto list = [&](std::vector<uint32_t> ids)
    {
        auto m = newMessage(54);
        for (uint32_t id : ids)
        {
            Poker::CTournamentInfo record;
            record.m_id = id;
            record.m_state = 'G';
            record.m_name = "listed";
            m->append("tournaments", record);
        }
        model.lobbyDispatcher().dispatch(model.lobbyServer(), *m);
    };
    // The first list makes 301 known and the later one leaves it out. What `prepare` does in
    // between is the only difference between the cases.
    list({300, 301});
    GetParam().prepare(*this, model);
    list({300});

    const std::vector<uint32_t> ids = model.tournamentsStore()->getTournamentIds();
    // 301 is gone from the ids in both outcomes. Hidden and dropped differ in the record: a kept
    // one still returns id 301, a dropped one gives an empty record with id 0.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 301u), 0);
    EXPECT_EQ(model.tournamentsStore()->isHidden(301), GetParam().kept);
    EXPECT_EQ(model.tournamentsStore()->getTournamentInfo(301).m_id, GetParam().kept ? 301u : 0u);
    list({300, 301});
    EXPECT_FALSE(model.tournamentsStore()->isHidden(301));
    EXPECT_EQ(model.tournamentsStore()->getTournamentInfo(301).m_name, "listed");
}

// Apart from "Unused", each case sets up exactly one kind of use, so each is shown to be enough by
// itself. Even a default status or a table id without a table record keeps the tournament.
INSTANTIATE_TEST_SUITE_P(
    Cases, TournamentInUse,
    ::testing::Values(InUseCase{"Unused", [](TournamentRequests&, CClientDataModel&) {}, false},
                      InUseCase{"Subscribed",
                                [](TournamentRequests& f, CClientDataModel&)
                                { static_cast<TournamentInUse&>(f).answerSubscription(301, &f, 0); },
                                true},
                      InUseCase{
                          "ServedByAGameServer",
                          [](TournamentRequests&, CClientDataModel& model) {
                              // Port 10 sets this address apart from the fixture's server on port
                              // 9, which belongs to tournament 201.
                              model.gameServers().findOrCreateByAddress({"127.0.0.1", 10}, 301, false, false);
                          },
                          true},
                      InUseCase{"RegisteredIn",
                                [](TournamentRequests&, CClientDataModel& model)
                                { model.tournamentsStore()->addRegistration(kMe, 301); },
                                true},
                      InUseCase{"WithTables",
                                [](TournamentRequests&, CClientDataModel& model)
                                { model.tournamentsStore()->setTableIds(301, {501}); },
                                true},
                      InUseCase{"WithTheEntrysStatus",
                                [](TournamentRequests&, CClientDataModel& model)
                                { model.tournamentsStore()->setEntryStatus(301, 0, {}); },
                                true}),
    [](const ::testing::TestParamInfo<InUseCase>& info) { return std::string(info.param.name); });

} // namespace tournamentrequeststest

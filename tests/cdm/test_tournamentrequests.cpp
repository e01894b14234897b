// Tournament requests without a room: where each goes, what it carries and the subscribers.
#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "records/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

namespace tournamentrequeststest
{

using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;
using Message = std::unique_ptr<Poker::CMessage>;

constexpr uint32_t kMe = 42;
constexpr int tSubscribeTournament = 184;
constexpr int tUnsubscribeTournament = 185;

Message newMessage(int typeId)
{
    try
    {
        return CProtocol::instance().createMessage(nullptr, typeId);
    }
    catch (const std::exception&)
    {
        Poker::catalogue::registerCatalogue(CProtocol::instance());
        return CProtocol::instance().createMessage(nullptr, typeId);
    }
}

class TournamentRequests : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    TournamentRequests() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        newMessage(1);
        model.account().setPlayerId(kMe);
        // The tournaments' game server, known but not connected: requests wait in its queue.
        server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 201, false, false);
    }
    // The server's answer to a subscription of the subscriber.
    void answerSubscription(uint32_t tournamentId, const void* subscriber, int code)
    {
        auto request = newMessage(tSubscribeTournament);
        request->set<unsigned int>("tournamentId", tournamentId);
        model.gameDispatcher().sendRequest(*server, *request, subscriber);
        auto result = newMessage(1);
        result->set<unsigned int>("srcMsgId", request->messageId());
        result->set<int>("resultCode", code);
        model.gameDispatcher().dispatch(*server, *result);
    }
    size_t pending(int typeId) const
    {
        return const_cast<CClientDataModel&>(model).hasPendingRequest(typeId, 2) ? 1 : 0;
    }

    CClientDataModel model;
    std::shared_ptr<Poker::cdm::CServerCB> server;
    const int first = 1;
    const int second = 2;
};

TEST_F(TournamentRequests, SubscribersShareOneSubscriptionOnceAccepted)
{
    // Before any answer each subscriber asks for itself.
    model.requestSubscribeTournament(201, &first, false);
    model.requestSubscribeTournament(201, &second, false);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), 2u);
    EXPECT_FALSE(model.isTournamentSubscribed(201));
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
    model.requestSubscribeTournament(201, &second, true);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), before + 1);

    model.requestUnsubscribeTournament(201, &first);
    EXPECT_TRUE(model.isTournamentSubscribed(201));
    EXPECT_EQ(pending(tUnsubscribeTournament), 0u);
    model.requestUnsubscribeTournament(201, &second);
    EXPECT_FALSE(model.isTournamentSubscribed(201));
    // The server is not connected: nothing to tell it.
    EXPECT_EQ(pending(tUnsubscribeTournament), 0u);
}

// Methods bound to a tournament's server do nothing while it is unknown.
TEST_F(TournamentRequests, UnknownTournamentServerSendsNothing)
{
    const size_t game = model.gameDispatcher().pendingCount();
    const size_t lobby = model.lobbyDispatcher().pendingCount();
    model.requestTournamentConfirm(999, 0, nullptr);
    model.requestRebuy(999, 0, 'R', nullptr);
    model.requestSubscribeTournament(999, &first, false);
    model.requestServerTournamentInfo(999, nullptr);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), game);
    EXPECT_EQ(model.lobbyDispatcher().pendingCount(), lobby);
}

TEST_F(TournamentRequests, RequestsCarryTheirFields)
{
    model.requestRegisterInSpinTournaments(500, 3, 'R', nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(364, 500, "buyInFrom", 500, "buyInTo", 1));

    model.requestRebuy(201, 1, 'R', nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(176, 0, "chipsAmount", 1, "playerEntryIdx", 2));

    Poker::CTournamentInfoEx clubTournament;
    clubTournament.m_id = 0;
    clubTournament.m_club = 7;
    model.requestCreateTournament(clubTournament, "secret", nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(559, 7, "clubId", kMe, "creatorPlayerId", 1));
    model.requestCreateTournament(Poker::CTournamentInfoEx(), "secret", nullptr);
    EXPECT_TRUE(model.hasPendingRequest(101, 1));

    // A second prize distribution of the same tournament while the first waits: nothing more.
    const size_t before = model.lobbyDispatcher().pendingCount();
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

TEST_F(TournamentRequests, TournamentStateDoublesTheBlindsIntoBigBlinds)
{
    auto m = newMessage(132);
    m->set<unsigned int>("tournamentId", 201);
    m->set<int>("level", 3);
    m->set<long long>("currentBlind", 50);
    m->set<long long>("nextBlind", 75);
    m->set<long long>("currentAnte", 5);
    model.gameDispatcher().dispatch(*server, *m);
    const Poker::cdm::CTournamentLevelState level = model.tournamentsStore()->getSubRecord(201);
    EXPECT_EQ(level.level, 3);
    EXPECT_EQ(level.currentBlind, 50);
    EXPECT_EQ(level.currentBigBlind, 100);
    EXPECT_EQ(level.nextBigBlind, 150);
    EXPECT_EQ(level.currentAnte, 5);
}

struct RebuyCase
{
    const char* name;
    unsigned int srcMsgId;
    bool success;
    int cause;
    int kind; // 0: nothing posted
};

class RebuyOutcome : public TournamentRequests, public ::testing::WithParamInterface<RebuyCase>
{
};

TEST_P(RebuyOutcome, PostsItsKindAndAsksForTheStatus)
{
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

INSTANTIATE_TEST_SUITE_P(
    Cases, RebuyOutcome,
    ::testing::Values(RebuyCase{"Succeeded", 0, true, 'N', Poker::cdm::CNotification::ntRebuySucceeded},
                      RebuyCase{"NoMoney", 0, false, 'N', Poker::cdm::CNotification::ntRebuyFailed},
                      RebuyCase{"Refused", 0, false, 'L', Poker::cdm::CNotification::ntRebuyRejected},
                      RebuyCase{"AnswerToARequest", 77, true, 'N', 0}),
    [](const ::testing::TestParamInfo<RebuyCase>& info) { return std::string(info.param.name); });

} // namespace tournamentrequeststest

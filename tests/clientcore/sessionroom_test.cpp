// The manager's login and seating against the local room: the data model is real, the windows
// are fakes.

#include "../cdm/datamodelharness.h"
#include "../room/roomtestsupport.h"
#include "appmanagertestsupport.h"
#include "sessionfakes.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappsessionmodel.h"

#include "cdm/cnotification.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sessionroomtest
{

using cdmtest::Harness;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;
using sessiontest::Log;

namespace
{

// The messages of the login that arrived at the room's lobby, in their order.
std::vector<std::string> loginRequestsAtLobby(const roomtest::Room& room)
{
    static const std::vector<std::string> kLoginRequests = {
        "GetLobbyState", "GetFullPlayerOptionsList",  "GetPlayerLimits",
        "GetBalance",    "GetPlayerTablesByPlayerId", "GetPlayerTournaments"};
    std::vector<std::string> seen;
    for (const cdmtest::ConversationLine& line : cdmtest::parseConversation(room.conversation()))
        if (line.role == "lobby" && line.dir == "in" &&
            std::find(kLoginRequests.begin(), kLoginRequests.end(), line.type) != kLoginRequests.end())
            seen.push_back(line.type);
    return seen;
}

} // namespace

class SessionWithRoom : public ::testing::Test
{
protected:
    SessionWithRoom()
    {
        roomtest::registerCatalogueOnce();
        manager.setSessionUi(&ui);
    }

    void logIn()
    {
        h.create(room.lobbyPort(), room.caPem());
        model = std::make_unique<Poker::cc::CAppSessionModel>(h.model());
        manager.setSessionModel(model.get());
        h.onNotification = [this](const CNotification& n) { manager.queueNotification(&n); };
        ASSERT_TRUE(h.until([&] { return cdmtest::startedUp(h); }));
        h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
        ASSERT_TRUE(h.until([&] { return loginRequestsAtLobby(room).size() >= 6; })) << room.conversation();
    }

    appmanagertest::CManagerHome home;
    roomtest::Room room{{}, {{"player", "pa55word", "", ""}}};
    Harness h;
    Log log;
    sessiontest::CFakeSessionUi ui{log};
    std::unique_ptr<Poker::cc::CAppSessionModel> model;
    Poker::cc::CAppManager manager{nullptr};
};

TEST_F(SessionWithRoom, ALoginSendsItsRequestsInOrder)
{
    logIn();
    EXPECT_EQ(loginRequestsAtLobby(room),
              (std::vector<std::string>{"GetLobbyState", "GetFullPlayerOptionsList", "GetPlayerLimits",
                                        "GetBalance", "GetPlayerTablesByPlayerId", "GetPlayerTournaments"}));
    EXPECT_NE(manager.playerTablesRequestId(), 0u);
    // The session key comes with the login's answer, which the client may still be handling when
    // the room has seen the requests.
    EXPECT_TRUE(h.until([&] { return !manager.getLastSessionAuth().empty(); }));
}

TEST_F(SessionWithRoom, AnAnsweredSelectTableOpensAWindow)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    from = h.mark();
    // The window layer subscribes; the room's answer sends the player to the table.
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from,
                          [](const cdmtest::Seen& s) { return s.param("objectId") == "1"; }));
    ASSERT_NE(ui.find(1, 0), nullptr) << ::testing::PrintToString(log);
    EXPECT_EQ(std::count(log.begin(), log.end(), "open 1/0 seat 255"), 1);
}

} // namespace sessionroomtest

// The request frame: duplicate tests on the fake clock, and the server a request goes to.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

using namespace cdmtest;

namespace
{

constexpr int tGetTablesList = 15;

struct DuplicateCase
{
    const char* name;
    int64_t ageSeconds; // how old the pending list is when the second is asked for
    bool force;
    size_t begins; // ntBeginRequest of the two requests together
};

class TablesListDuplicate : public ::testing::TestWithParam<DuplicateCase>
{
};

// A pending list of the same game type younger than the interval (seconds, as configured)
// suppresses the next; an older one or the force flag does not.
TEST_P(TablesListDuplicate, FollowsTheIntervalInSeconds)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    // The room configures 10 s; each test draws up to 5 s more.

    const size_t from = h.mark();
    h.model().requestTablesList(1, false, nullptr);
    h.clock().advanceSeconds(GetParam().ageSeconds);
    h.model().requestTablesList(1, GetParam().force, nullptr);
    // Another game type is never a duplicate.
    h.model().requestTablesList(2, false, nullptr);
    h.collect();
    EXPECT_EQ(h.count(CNotification::ntBeginRequest, from), GetParam().begins + 1);
    EXPECT_TRUE(h.model().hasPendingRequestWithField(tGetTablesList, 2, "gameType", 2));
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(0); }));
}

INSTANTIATE_TEST_SUITE_P(Ages, TablesListDuplicate,
                         ::testing::Values(DuplicateCase{"Fresh", 0, false, 1},
                                           DuplicateCase{"Young", 9, false, 1},
                                           DuplicateCase{"Old", 16, false, 2},
                                           DuplicateCase{"Forced", 0, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without an application server the tables list and a raw game message send nothing and
// register nothing; a raw tournament message without a server is dropped.
TEST(DataModelRequestFrame, NoServerMeansNothingSent)
{
    Harness h;
    h.createWithoutLobby(std::string());
    const size_t from = h.mark();
    h.model().requestTablesList(1, false, nullptr);
    h.model().sendRawGameMessage(CProtocol::instance().createMessage(nullptr, tGetTablesList), nullptr);
    h.model().sendRawTournamentMessage(CProtocol::instance().createMessage(nullptr, tGetTablesList), 77,
                                       nullptr);
    h.cycles(2);
    EXPECT_EQ(h.count(CNotification::ntBeginRequest, from), 0u);
    EXPECT_FALSE(h.model().hasPendingRequests(0));
}

// A lobby request made before the lobby is open waits and goes out after the opening.
TEST(DataModelRequestFrame, EarlyLobbyRequestGoesOutAfterTheVersion)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    h.model().requestBalanceWithTableStacks('R', nullptr);
    ASSERT_TRUE(h.until(
        [&] { return room.conversation().find("GetPlayerBalanceWithTableStacks") != std::string::npos; }));
    const auto lines = parseConversation(room.conversation());
    const auto types = typesIn(lines, 1);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), "ClientVersion");
}

} // namespace

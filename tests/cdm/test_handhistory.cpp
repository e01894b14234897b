// Hand-history settings and the rules configuration.
#include "cdm/cclientdatamodel.h"
#include "cdmtestmessages.h"

#include "catalogue/catalogue.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

namespace handhistorytest
{

using lum::base::CStringUtf8;

// With startThread false, the tests below call the model, its dispatchers and its queue directly
// from the test body.
Poker::cdm::CDataModelSeams noThread()
{
    Poker::cdm::CDataModelSeams s;
    s.startThread = false;
    return s;
}

TEST(HandHistoryFolder, IsTheBaseFolderAndTheLogin)
{
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), noThread());
    model.credentials().setCredentials("bob", "pw");
    // A login without a configured base folder gives an empty path, not "/bob/".
    EXPECT_EQ(model.getHandHistoryFolder(), "");
    model.setHandHistorySettings(true, "/hh", 3);
    EXPECT_EQ(model.getHandHistoryFolder(), "/hh/bob/");
    // A base that already ends in a slash must not get a second one.
    model.setHandHistorySettings(true, "/hh/", 3);
    EXPECT_EQ(model.getHandHistoryFolder(), "/hh/bob/");
    EXPECT_EQ(model.getHandHistoryBaseFolder(), "/hh/");
    // The login stays one folder below the base.
    model.credentials().setCredentials("../x/..", "pw");
    // Slashes in the login become underscores, so "../x/.." turns into the single folder name
    // ".._x_..".
    EXPECT_EQ(model.getHandHistoryFolder(), "/hh/.._x_../");
    model.credentials().setCredentials("..", "pw");
    // A login of just ".." would name the parent folder, so here the dots are replaced as well.
    EXPECT_EQ(model.getHandHistoryFolder(), "/hh/__/");
}

// The rules come only from the lobby or the application server.
TEST(RulesConfig, TakenFromTheLobbyOnly)
{
    std::unique_ptr<Poker::CMessage> message = cdmtest::newMessage(154);
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), noThread());
    Poker::CLevelsConfig levels;
    Poker::CLevelTable table;
    table.m_name = "turbo";
    table.m_levels.push_back(Poker::CLevelStakes{10, 1});
    levels.m_levelTables.push_back(table);
    message->set("levelsConfig", levels);

    auto game = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    const Poker::CLevelsConfig before = model.miniConfig().levelsConfig();
    // If the default already equalled the sent levels, the checks after both dispatches would
    // prove nothing.
    ASSERT_FALSE(before == levels);
    // The game server goes first, while the configuration still holds its default and a wrong
    // change would show.
    model.gameDispatcher().dispatch(*game, *message);
    EXPECT_EQ(model.miniConfig().levelsConfig(), before);
    model.lobbyDispatcher().dispatch(model.lobbyServer(), *message);
    EXPECT_EQ(model.miniConfig().levelsConfig(), levels);
    bool updated = false;
    // Draining the queue finds the notification wherever it stands among others.
    while (auto n = model.notificationQueue().takeFront())
        updated = updated || n->kind() == Poker::cdm::CNotification::ntConfigUpdated;
    EXPECT_TRUE(updated);
}

} // namespace handhistorytest

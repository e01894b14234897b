/*
 * Checks a list of active servers that is fed one record at a time through update or as a whole
 * through applyList, then read back by id, address, kind, game type or app-server flag. A lookup
 * that finds nothing returns an entry with default fields, so a miss shows as id 0 or an empty
 * kind. Each test builds its own list, and no state passes between them.
 */
#include "cdm/stores/cactiveservers.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

namespace
{

using Poker::CServerInfo;
using Poker::cdm::CActiveServers;
using Poker::cdm::CServerAddress;
using Poker::cdm::test::CFakeClock;

CServerInfo server(uint32_t id, const char* host, uint32_t port, std::vector<int32_t> gameTypes = {},
                   bool app = false)
{
    CServerInfo info;
    info.m_id = id;
    info.m_host = host;
    info.m_port = port;
    info.m_gameTypes = std::move(gameTypes);
    info.m_isAppServer = app;
    return info;
}

TEST(ActiveServers, OneEntryPerIdKeepingTheReportedState)
{
    CFakeClock clock;
    CActiveServers list(clock);
    const CServerAddress address{"a", 1};
    list.update(server(3, "a", 1), "game", address);
    list.setConnectionState(address, 4);
    // The clock moves between the two updates to show that the second one restamps the entry,
    // while connection state 4 survives it.
    clock.advanceSeconds(5);
    list.update(server(3, "a", 1, {'H'}), "game", address);
    EXPECT_EQ(list.size(), 1u);
    const auto entry = list.findById(3);
    EXPECT_EQ(entry.connectionState, 4);
    EXPECT_EQ(entry.receivedAt, "2026-01-01 00:00:05");
    EXPECT_EQ(entry.info.m_gameTypes, (std::vector<int32_t>{'H'}));
    list.setConnectionState(CServerAddress{"b", 2}, 6); // no entry: nothing
    EXPECT_EQ(list.findByAddress(address).connectionState, 4);
    EXPECT_EQ(list.findById(99).info.m_id, 0u);
    EXPECT_EQ(list.findById(99).receivedAt, "0000-00-00 00:00:00");
}

TEST(ActiveServers, GameTypeAndAppServerLookupsSkipTheLobby)
{
    CActiveServers list;
    // The lobby offers 'H' and carries the app-server flag, so the misses below come from its
    // being the lobby, not from missing data.
    list.update(server(0, "lobby", 1, {'H'}, true), "lobby", CServerAddress{"lobby", 1});
    EXPECT_EQ(list.findGameServerForGameType('H').kind, "");
    EXPECT_EQ(list.findAppServerInfo().kind, "");
    EXPECT_EQ(list.findByKind("lobby").address.host, "lobby");

    EXPECT_TRUE(list.applyList({server(5, "g", 2, {'H'}, true), server(6, "g", 3, {'O'})}));
    EXPECT_EQ(list.findGameServerForGameType('H').info.m_id, 5u);
    EXPECT_EQ(list.findAppServerInfo().info.m_id, 5u);

    EXPECT_FALSE(list.applyList({server(6, "g", 3, {'O'})}));
    EXPECT_EQ(list.findAppServerInfo().info.m_id, 0u);
    EXPECT_EQ(list.findById(5).info.m_id, 5u); // entries stay
}

TEST(ActiveServers, GameRecordWithIdZeroTakesTheLobbysEntry)
{
    CActiveServers list;
    list.update(server(0, "lobby", 1), "lobby", CServerAddress{"lobby", 1});
    // Both records have id 0, so the count stays 1 and the kind changes from lobby to game.
    list.applyList({server(0, "g", 9)});
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.findById(0).kind, "game");
}

} // namespace

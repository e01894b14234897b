// GUI-side reference churn against the data-model cycle: one thread makes, copies and drops
// server references (windows and wait lists) while another runs the cycle that steps,
// binds, merges, times out and drops servers. Meant for the thread sanitizer; under the
// address sanitizer it catches a server freed while referenced.
#include "fakeserverworld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

using Poker::cdm::CServerAddress;
using Poker::cdm::CServerRef;
using Poker::cdm::test::CFakeWorld;

TEST(ServerChurn, ReferencesFromAnotherThreadWhileTheCycleRuns)
{
    CFakeWorld w;
    for (uint32_t server = 1; server <= 4; ++server)
        w.announce(server, "10.0.0.9", 7000 + server);
    for (uint32_t table = 1; table <= 40; ++table)
    {
        Poker::CTableInfo info;
        info.m_tableId = table;
        // Tables 31..40 name a server the list does not know yet: provisional servers.
        info.m_gameServerId = table <= 30 ? 1 + table % 4 : 5;
        w.tables.applyTableInfo(info);
    }
    Poker::CTournamentInfoEx tournament;
    tournament.m_id = 500;
    w.tournaments.setTournamentInfo(tournament);

    std::atomic<bool> stop{false};
    std::thread cycle(
        [&]
        {
            for (int step = 0; !stop.load(); ++step)
            {
                w.registry.processAll();
                w.registry.processIncomingAll();
                w.lobbyDispatcher.checkRequests();
                w.gameDispatcher().checkRequests();
                w.registry.killIdleConnections();
                if (step % 7 == 0)
                {
                    w.announce(5, "10.0.0.9", 7005);
                    w.registry.bindProvisionalServers();
                    w.registry.bindTournament(500, 1 + step % 4, true, false);
                }
                w.clock.advanceSeconds(1);
            }
        });

    std::vector<CServerRef> windows;
    for (int i = 0; i < 3000; ++i)
    {
        const uint32_t table = 1 + i % 40;
        CServerRef ref = w.registry.referenceFor(table, 0);
        CServerRef copy = ref;
        if (auto server = copy.server())
            (void)server->isConnected();
        windows.push_back(copy);
        if (windows.size() > 12)
            windows.erase(windows.begin());
        CServerRef tournamentRef = w.registry.referenceFor(500, 1);
        if (i % 3 == 0)
            w.tables.holdServerRef(table);
        else
            w.tables.releaseServerRef(table, i % 5);
        (void)w.registry.isTableServerConnected(table);
    }
    windows.clear();
    w.tables.releaseAllServerRefs();
    stop = true;
    cycle.join();

    // With every reference gone, the servers go one per cycle after the idle time.
    w.clock.advanceSeconds(20);
    for (int i = 0; i < 100 && !w.registry.servers().empty(); ++i)
        w.registry.killIdleConnections();
    EXPECT_TRUE(w.registry.servers().empty());
}

} // namespace

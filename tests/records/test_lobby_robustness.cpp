// Damaged wire forms never crash a lobby record's read: it fails with an exception and
// keeps the record, or gives a record that writes, sizes and prints itself consistently.

#include "lobbytesthelpers.h"
#include "records/club/cclubtableplayerinfoex.h"
#include "records/game/cpersonaljackpot.h"
#include "records/player/cplayerinfo.h"
#include "records/room/cserverinfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/clevelsconfig.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <random>

using namespace Poker;
using namespace Poker::test;

namespace
{

// Each run damages the seed's wire form, reads it into a copy of the seed and checks whichever
// outcome follows. EException is the one failure accepted; any other exception escapes and fails
// the test. The function returns void because the ASSERT macros need that.
template <class R> void checkDamagedInput(const R& seed, unsigned runs)
{
    // A fixed seed lets a failing run number be repeated with the same build.
    std::mt19937 random(20261214);
    const std::string valid = bytesOf(seed);
    for (unsigned run = 0; run < runs; ++run)
    {
        std::string bytes = valid;
        const unsigned edits = 1 + random() % 4;
        // An earlier cut can leave nothing, and the remainders below must not divide by a size of
        // 0.
        for (unsigned e = 0; e < edits && !bytes.empty(); ++e)
        {
            switch (random() % 3)
            {
            case 0:
                bytes[random() % bytes.size()] = static_cast<char>(random());
                break;
            case 1:
                bytes.resize(random() % bytes.size());
                break;
            default:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(random() % bytes.size()),
                             static_cast<char>(random()));
                break;
            }
        }
        // Starting from the seed's contents makes a half-finished read visible: after a failure
        // the record must still write the valid bytes.
        R record = seed;
        std::istringstream in(bytes);
        try
        {
            record.read(in);
        }
        catch (const lum::base::EException&)
        {
            ASSERT_EQ(bytesOf(record), valid) << "a failed read changed the record, run " << run;
            continue;
        }
        // The result is compared with its own rewrite, not with the damaged input, because a read
        // may normalise what it accepts, as when repeated group activities collapse into a set.
        const std::string written = bytesOf(record);
        ASSERT_EQ(record.size(), written.size()) << "run " << run;
        ASSERT_EQ(bytesOf(readFrom<R>(written)), written) << "run " << run;
        EXPECT_NO_THROW(record.toString()) << "run " << run;
    }
}

} // namespace

TEST(LobbyRobustness, TableRecords)
{
    CTableInfo table;
    table.m_name = "Table";
    // A text and a counted list give the damage length prefixes and counts to hit.
    table.m_gactivities = {1, 2};
    checkDamagedInput(table, 400);
    CClubTablePlayerInfoEx member;
    member.setBalance('R', 100);
    member.setBalance('P', 2);
    checkDamagedInput(member, 300);
    CServerInfo server;
    server.m_gameTypes = {'H', 'O'};
    checkDamagedInput(server, 200);
}

TEST(LobbyRobustness, TournamentAndPlayerRecords)
{
    CInterserverTournamentsCacheTournamentInfoEx tournament;
    tournament.m_groupActivities = {3, 300};
    checkDamagedInput(tournament, 400);
    checkDamagedInput(CPlayerInTournamentInfo(), 300);
    checkDamagedInput(CPlayerInfo(), 200);
    checkDamagedInput(CPersonalJackpot(), 100);
    checkDamagedInput(CTournamentPrizeDistribution(), 100);
}

TEST(LobbyRobustness, Configurations)
{
    // A default CPrizeConfig already holds a payout table, so this seed isn't an empty record.
    checkDamagedInput(CPrizeConfig(), 300);
    checkDamagedInput(CLevelsConfig(), 300);
}

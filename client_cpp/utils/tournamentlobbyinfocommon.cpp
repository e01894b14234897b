/*
 * Works out the figures and texts that tournament information displays need: a player's place,
 * stack sizes over the held tables, date-time differences and countdown strings. Nothing is cached
 * between calls. The stores are looked up through lobbyDataSources() on each call, and a missing
 * source or store gives -1 or false instead of an exception.
 */
#include "utils/tournamentlobbyinfocommon.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "gui/base/cskinls.h"
#include "logic/cgameparameters.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/periodformat.h"

#include <algorithm>

namespace Poker::utils::tournamentinfo
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_logger("Utils.TournamentInfo");
}

int playerPosition(uint32_t tournamentId)
{
    const ILobbyDataSources* sources = lobbyDataSources();
    if (sources == nullptr || sources->tournamentsStore() == nullptr)
        return -1;
    const cdm::CTournamentsStore& store = *sources->tournamentsStore();
    // The list is a local copy, so sorting it leaves the store's order alone. Players that compare
    // equal on rank keep their list order.
    std::vector<CPlayerInTournamentInfo> players = store.getList(tournamentId);
    std::stable_sort(players.begin(), players.end(),
                     CTournamentPlayersComparator(store.getTournamentInfo(tournamentId), "rank", true));
    const uint32_t me = sources->playerId();
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].m_id == me)
            return static_cast<int>(i + 1);
    return -1;
}

// The stacks argument is written only on success, so a caller must not read new values from it
// after false.
bool tournamentStacks(uint32_t tournamentId, CStacks& stacks)
{
    const ILobbyDataSources* sources = lobbyDataSources();
    if (sources == nullptr || sources->tournamentsStore() == nullptr || sources->tablesStore() == nullptr)
        return false;
    int64_t smallest = 100000000000000000LL;
    int64_t largest = 0;
    uint64_t sum = 0;
    uint64_t count = 0;
    for (uint32_t id : sources->tournamentsStore()->getIntList(tournamentId))
    {
        const CTableInfo table = sources->tablesStore()->getTableInfo(id);
        // A record whose id differs from the requested one means the table is not held, so it must
        // not count.
        if (table.m_tableId != id)
            continue;
        smallest = std::min<int64_t>(smallest, table.m_minCash);
        largest = std::max<int64_t>(largest, table.m_maxCash);
        sum += static_cast<uint64_t>(table.m_avgCash);
        ++count;
    }
    // Also keeps the division below from dividing by zero.
    if (count == 0)
        return false;
    stacks.largest = largest;
    stacks.smallest = smallest;
    // Each table counts once whatever its number of players: averages of 1000 and 2000 give 1500.
    // Fractions are cut off.
    stacks.average = static_cast<int64_t>(sum / count);
    return true;
}

bool isSetDateTime(const CStringUtf8& dateTime)
{
    return !dateTime.empty() && dateTime != lum::base::emptyDateTime();
}

bool secondsUntil(const CStringUtf8& dateTime, const CStringUtf8& serverNow, int64_t& seconds)
{
    try
    {
        seconds = lum::base::timeDiff(dateTime, serverNow);
        return true;
    }
    catch (const std::exception&)
    {
        LUM_LOG_WARN(s_logger, "Unreadable tournament date-time: " + dateTime);
        return false;
    }
}

int64_t nowSeconds()
{
    return clock().nowMicroseconds() / 1000000;
}

CStringUtf8 countdownText(const gui::CSkinLS& skin, int64_t seconds)
{
    // A moment already past shows as zero. 93784 seconds gives 1, 2, 3, 4, which the fallback
    // pattern prints as 1:02:03:04.
    const int64_t s = std::max<int64_t>(seconds, 0);
    return formatIntegerPatternOr(skin.getText("common-format.date-time-period"), "%d:%02d:%02d:%02d",
                                  {s / 86400, s / 3600 % 24, s / 60 % 60, s % 60});
}

bool isChinesePokerGame(int32_t gameType)
{
    // The letters are compared with the type CGameParameters derives, not with the raw argument.
    const int32_t type = CGameParameters(gameType).m_gameType;
    return type == 'N' || type == 'F' || type == 'U' || type == 'I' || type == 'L' || type == 'M';
}

} // namespace Poker::utils::tournamentinfo

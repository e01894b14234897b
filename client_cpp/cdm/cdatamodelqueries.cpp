// Queries that combine the stores with the logged-in player: tournament registration and
// entries, game positions, personal statistics and a tournament table's summary.
#include "cdm/cclientdatamodel.h"

#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfo.h"

#include "lum/base/datetime.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Poker::cdm
{

namespace
{

// Game types whose tournaments play blind levels on a board or with draws, and stud types.
bool isBlindsKind(int32_t gameType)
{
    // The range test comes before the cast, which would otherwise fold larger numbers onto
    // letters: 322 would become 'B'. Taking one off the end leaves the string's closing zero out
    // of the search.
    static const char kinds[] = "12346BCDEGHJKOPQXY";
    return gameType > 0 && gameType < 128 &&
           std::find(std::begin(kinds), std::end(kinds) - 1, static_cast<char>(gameType)) !=
               std::end(kinds) - 1;
}

// The same search as in isBlindsKind over a list that shares no letter with it, so a game type
// matches at most one of the two.
bool isStudKind(int32_t gameType)
{
    static const char kinds[] = "FILMNU";
    return gameType > 0 && gameType < 128 &&
           std::find(std::begin(kinds), std::end(kinds) - 1, static_cast<char>(gameType)) !=
               std::end(kinds) - 1;
}

// The order of the tournament players list by rank: players still in first, the bigger stack
// ahead; then the finished ones by place; ties by nick and player id.
bool rankedBefore(const Poker::CPlayerInTournamentInfo& a, const Poker::CPlayerInTournamentInfo& b)
{
    // A place of -1 means still playing. Stacks 500 and 800 among those still in, with places 3
    // and 1 among the finished, sort as 800, 500, place 1, place 3.
    const bool aIn = a.m_place == -1;
    const bool bIn = b.m_place == -1;
    if (aIn != bIn)
        return aIn;
    if (aIn && a.m_cash != b.m_cash)
        return a.m_cash > b.m_cash;
    if (!aIn && a.m_place != b.m_place)
        return a.m_place < b.m_place;
    // The entry index comes last and separates two entries of one player, whose nick and id are
    // equal.
    return std::tie(a.m_nick, a.m_id, a.m_plEntryIdx) < std::tie(b.m_nick, b.m_id, b.m_plEntryIdx);
}

} // namespace

bool CClientDataModel::isRegisteredInTournament(uint32_t tournamentId) const
{
    return m_tournamentsStore.isPlayerRegistered(tournamentId, m_account.playerId());
}

bool CClientDataModel::isReEntryPossible(uint32_t tournamentId) const
{
    return m_tournamentsStore.isReEntryPossible(tournamentId);
}

bool CClientDataModel::areAllEntriesConfirmed(uint32_t tournamentId) const
{
    return m_tournamentsStore.areAllEntriesConfirmed(tournamentId);
}

size_t CClientDataModel::countMyTournamentEntries(uint32_t tournamentId) const
{
    return m_tournamentsStore.countPlayerEntries(tournamentId, m_account.playerId());
}

// Takes two steps: the tables store gives the game id for this table and entry, and the games
// store gives that game's last position.
CGamePosition CClientDataModel::getGamePosition(uint32_t tableId, uint32_t playerEntryIdx) const
{
    return m_games.getLastPosition(m_tablesStore.getGameIdForEntry(tableId, playerEntryIdx));
}

namespace
{
// The table's games in ascending order, each once.
std::vector<uint32_t> tableGameIds(const CTablesStore& tables, uint32_t tableId)
{
    // Only neighbouring duplicates are dropped, so this relies on getTableGames returning its
    // references ordered by game id: 11, 11, 12 becomes 11, 12.
    std::vector<uint32_t> games;
    for (const CTableGameRef& ref : tables.getTableGames(tableId))
    {
        if (games.empty() || games.back() != ref.gameId)
            games.push_back(ref.gameId);
    }
    return games;
}
} // namespace

// Each game id is handed over once, so a game that several references name is not added twice to
// the sum.
CGameStatistics CClientDataModel::getTableStatistics(uint32_t tableId, uint32_t fromGameId,
                                                     int32_t dealtGameType) const
{
    return m_games.sumStatistics(tableGameIds(m_tablesStore, tableId), fromGameId, dealtGameType);
}

// There is no index from tournament to tables here: it walks every stored table and adds those
// whose m_tour matches, so the cost grows with the number of tables in the store.
CGameStatistics CClientDataModel::getTournamentStatistics(uint32_t tournamentId, uint32_t fromGameId) const
{
    CGameStatistics sum;
    for (uint32_t tableId : m_tablesStore.getAllTableIds())
    {
        if (tableId != 0 && m_tablesStore.getTableInfoPermanent(tableId).m_tour == tournamentId)
            sum += getTableStatistics(tableId, fromGameId);
    }
    return sum;
}

// Table by table there are three cases: a mixed table adds only the hands dealt as this game type,
// a plain table of this type adds all its hands, and a plain table of another type adds nothing.
CGameStatistics CClientDataModel::getGameTypeStatistics(int32_t gameType) const
{
    CGameStatistics sum;
    for (uint32_t tableId : m_tablesStore.getAllTableIds())
    {
        if (tableId == 0)
            continue;
        const Poker::CTableInfoPermanent table = m_tablesStore.getTableInfoPermanent(tableId);
        // A mixed table's hands count under the game each was dealt as.
        if (table.m_gameType == '#' || !table.m_mixedGameTypeName.empty())
            sum += getTableStatistics(tableId, 0, gameType);
        else if (table.m_gameType == gameType)
            sum += getTableStatistics(tableId, 0);
    }
    return sum;
}

// Fills the summary in stages: kind and state from the tournament record, blinds and time from the
// level, the table count from the id list, and stacks and the player's own place from the players
// list.
CTournamentTableSummary CClientDataModel::getTournamentTableSummary(uint32_t tournamentId) const
{
    CTournamentTableSummary summary;
    const Poker::CTournamentInfoEx info = m_tournamentsStore.getTournamentInfo(tournamentId);
    // If the store's record has a different id, or the id asked for is 0, the caller gets the
    // summary with its initial values.
    if (info.m_id != tournamentId || tournamentId == 0)
        return summary;
    constexpr uint32_t kNoBlindLevels = 0x2000000;
    // 'K' is in the list of isBlindsKind but is taken out here, so such a tournament does not get
    // blindsKind.
    summary.blindsKind =
        isBlindsKind(info.m_gameType) && !info.hasFlag(kNoBlindLevels) && info.m_gameType != 'K';
    summary.studKind = isStudKind(info.m_gameType);
    summary.running = info.m_state == 'R' || info.m_state == 'S';
    summary.participating = info.m_playerRegistered;
    // Outside state 'R' the count is registered minus kicked. Comparing first keeps it from going
    // below zero: 5 and 2 give 3, while 1 and 2 give 0.
    summary.players = info.m_state == 'R' ? info.m_numPlayersLeft
                                          : (info.m_numPlayersRegistered >= info.m_numPlayersKicked
                                                 ? info.m_numPlayersRegistered - info.m_numPlayersKicked
                                                 : 0);
    if (summary.running)
    {
        const CTournamentLevelInfo level = m_tournamentsStore.getLevel(tournamentId);
        summary.level = level.level;
        summary.blind = level.currentBlind;
        summary.bigBlind = level.currentBigBlind;
        summary.ante = level.currentAnte;
        summary.nextBlind = level.nextBlind;
        summary.nextBigBlind = level.nextBigBlind;
        summary.nextAnte = level.nextAnte;
        if (level.levelTime > 0)
        {
            summary.secondsLeft = level.levelTime;
            // With flagBr the full level time stays as it is. Otherwise it counts down from the
            // moment the level was received: receivedAt 1000 and levelTime 600 leave 150 seconds
            // at 1450 and 0 from 1600 on. receivedAt must be in seconds of the same clock.
            if (!info.hasFlag(Poker::CTournamentInfo::flagBr))
            {
                const int64_t now = lum::base::systemClock().nowMicroseconds() / 1000000;
                summary.secondsLeft =
                    static_cast<int32_t>(std::max<int64_t>(0, level.receivedAt + level.levelTime - now));
            }
        }
    }
    if (summary.running || info.m_state == 'D')
        summary.tables = m_tournamentsStore.getIntList(tournamentId).size();

    // A local copy, so sorting does not disturb the order in the store.
    std::vector<Poker::CPlayerInTournamentInfo> players = m_tournamentsStore.getList(tournamentId);
    std::stable_sort(players.begin(), players.end(), rankedBefore);
    const uint32_t me = m_account.playerId();
    int64_t minStack = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < players.size(); ++i)
    {
        const Poker::CPlayerInTournamentInfo& player = players[i];
        if (player.m_place == -1)
        {
            ++summary.activePlayers;
            summary.totalStack += player.m_cash;
            minStack = std::min<int64_t>(minStack, player.m_cash);
            summary.maxStack = std::max<int64_t>(summary.maxStack, player.m_cash);
        }
        // The first match wins, so a player with several entries is shown by the best ranked one.
        // The place is the position in the sorted list counted from 1, not m_place.
        if (me != 0 && player.m_id == me && summary.place == -1)
        {
            summary.participating = true;
            summary.eliminated = player.m_outLevel != -1;
            summary.place = static_cast<int64_t>(i) + 1;
        }
    }
    // With nobody left in, minStack still holds its huge starting value. It then takes over
    // maxStack, so the starting value does not reach the caller.
    summary.minStack = minStack > summary.maxStack ? summary.maxStack : minStack;
    // Avoids dividing by zero and drops the fraction: a total of 1000 over 3 players gives 333.
    summary.averageStack =
        summary.activePlayers == 0 ? 0 : summary.totalStack / static_cast<int64_t>(summary.activePlayers);
    return summary;
}

} // namespace Poker::cdm

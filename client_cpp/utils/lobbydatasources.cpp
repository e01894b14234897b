#include "utils/lobbydatasources.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"

#include <atomic>

namespace Poker::utils
{

namespace
{
std::atomic<const ILobbyDataSources*> s_sources{nullptr};
}

void setLobbyDataSources(const ILobbyDataSources* sources)
{
    s_sources = sources;
}

const ILobbyDataSources* lobbyDataSources()
{
    return s_sources;
}

const cdm::CTablesStore* CDataModelLobbySources::tablesStore() const
{
    return m_model.tablesStore();
}

const cdm::CTournamentsStore* CDataModelLobbySources::tournamentsStore() const
{
    return m_model.tournamentsStore();
}

uint32_t CDataModelLobbySources::playerId() const
{
    return m_model.playerId();
}

bool CDataModelLobbySources::isRegisteredInTournament(uint32_t tournamentId) const
{
    const uint32_t player = playerId();
    return player != 0 && m_model.tournamentsStore()->isPlayerRegistered(tournamentId, player);
}

uint32_t CDataModelLobbySources::countMyTournamentEntries(uint32_t tournamentId) const
{
    const uint32_t player = playerId();
    return player == 0
               ? 0
               : static_cast<uint32_t>(m_model.tournamentsStore()->countPlayerEntries(tournamentId, player));
}

int64_t CDataModelLobbySources::synchronizedBreakInSeconds() const
{
    return m_model.miniConfig().synchronizedBreakInSeconds();
}

Poker::CLevelsConfig CDataModelLobbySources::levelsConfig() const
{
    return m_model.miniConfig().levelsConfig();
}

cdm::CGames* CDataModelLobbySources::gamesStore() const
{
    return &m_model.games();
}

const cdm::CClubsStore* CDataModelLobbySources::clubsStore() const
{
    return &m_model.clubsStore();
}

bool CDataModelLobbySources::hasPendingRequestWithField(int typeId, const char* field, int64_t value) const
{
    return m_model.hasPendingRequestWithField(typeId, value, field, 0);
}

} // namespace Poker::utils

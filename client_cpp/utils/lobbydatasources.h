#pragma once

#include "records/tournament/clevelsconfig.h"

#include <cstdint>

namespace Poker::cdm
{
class CClientDataModel;
class CClubsStore;
class CGames;
class CTablesStore;
class CTournamentsStore;
} // namespace Poker::cdm

namespace Poker::utils
{

// The lobby stores and session facts that the list cells and the tournament information
// read. The application installs the data model's; tests install their own over real stores.
class ILobbyDataSources
{
public:
    virtual ~ILobbyDataSources() = default;
    virtual const cdm::CTablesStore* tablesStore() const = 0;
    virtual const cdm::CTournamentsStore* tournamentsStore() const = 0;
    // The logged-in player's id; 0 when nobody is logged in.
    virtual uint32_t playerId() const = 0;
    virtual bool isRegisteredInTournament(uint32_t tournamentId) const = 0;
    virtual uint32_t countMyTournamentEntries(uint32_t tournamentId) const = 0;
    // The mini configuration's "SynchronizedBreakInSeconds", read under its lock.
    virtual int64_t synchronizedBreakInSeconds() const = 0;
    // A copy of the levels configuration taken under the mini configuration's lock.
    virtual Poker::CLevelsConfig levelsConfig() const = 0;
    // What the table windows read besides: the games store and the clubs store (none by
    // default), and whether a request of the type whose field holds the value awaits its reply.
    virtual cdm::CGames* gamesStore() const { return nullptr; }
    virtual const cdm::CClubsStore* clubsStore() const { return nullptr; }
    virtual bool hasPendingRequestWithField(int /*typeId*/, const char* /*field*/, int64_t /*value*/) const
    {
        return false;
    }
};

// The installed sources (not owned); nullptr removes them.
void setLobbyDataSources(const ILobbyDataSources* sources);
const ILobbyDataSources* lobbyDataSources();

// The running data model's sources.
class CDataModelLobbySources : public ILobbyDataSources
{
public:
    explicit CDataModelLobbySources(cdm::CClientDataModel& model) : m_model(model) {}

    const cdm::CTablesStore* tablesStore() const override;
    const cdm::CTournamentsStore* tournamentsStore() const override;
    uint32_t playerId() const override;
    bool isRegisteredInTournament(uint32_t tournamentId) const override;
    uint32_t countMyTournamentEntries(uint32_t tournamentId) const override;
    int64_t synchronizedBreakInSeconds() const override;
    Poker::CLevelsConfig levelsConfig() const override;
    cdm::CGames* gamesStore() const override;
    const cdm::CClubsStore* clubsStore() const override;
    bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const override;

private:
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::utils

#include "recordingdatamodel.h"

namespace Poker::testsupport
{

CRecordingDataModel::CRecordingDataModel(CSupportClock& clock)
    : m_clock(clock), m_tournaments(nullptr, clock), m_games(*this, clock)
{
}

CRecordingDataModel::~CRecordingDataModel()
{
    uninstall();
}

void CRecordingDataModel::install()
{
    utils::setLobbyDataSources(this);
    utils::setModelServices(this);
    utils::setClock(&m_clock);
    m_installed = true;
}

void CRecordingDataModel::uninstall()
{
    if (!m_installed)
        return;
    if (utils::lobbyDataSources() == this)
        utils::setLobbyDataSources(nullptr);
    if (utils::modelServices() == this)
        utils::setModelServices(nullptr);
    if (&utils::clock() == &m_clock)
        utils::setClock(nullptr);
    m_installed = false;
}

bool CRecordingDataModel::isRegisteredInTournament(uint32_t tournamentId) const
{
    return m_registeredTournaments.count(tournamentId) != 0;
}

uint32_t CRecordingDataModel::countMyTournamentEntries(uint32_t tournamentId) const
{
    return isRegisteredInTournament(tournamentId) ? 1 : 0;
}

bool CRecordingDataModel::hasPendingRequestWithField(int typeId, const char* field, int64_t value) const
{
    const std::string name = field != nullptr ? field : "";
    m_questions.push_back(std::to_string(typeId) + " " + name + "=" + std::to_string(value));
    return m_pending.count({typeId, name, value}) != 0;
}

void CRecordingDataModel::addPendingRequest(int typeId, const std::string& field, int64_t value)
{
    m_pending.insert({typeId, field, value});
}

CTableInfoPermanent CRecordingDataModel::tableInfoPermanent(uint32_t tableId) const
{
    return m_tables.getTableInfoPermanent(tableId);
}

uint32_t CRecordingDataModel::previousGameIdForEntry(uint32_t tableId, uint64_t playerEntryIdx,
                                                     uint32_t gameId) const
{
    return m_tables.getPreviousGameIdForEntry(tableId, uint32_t(playerEntryIdx), gameId);
}

cdm::CTournamentLevelInfo CRecordingDataModel::tournamentLevel(uint32_t tournamentId) const
{
    return m_tournaments.getLevel(tournamentId);
}

} // namespace Poker::testsupport

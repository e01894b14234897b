/*
 * Stands in for the lobby data, the model services, the clock and the chat services behind the
 * process-wide accessors in utils. Tests fill its maps and sets beforehand, the code under test
 * asks through the accessors, and the questions, chats and notifications are kept for checking
 * afterwards. Nothing is redirected until install() is called; the destructor undoes it.
 */
#include "recordingdatamodel.h"

#include "cdm/cnotification.h"

namespace Poker::testsupport
{

CRecordingDataModel::CRecordingDataModel(CSupportClock& clock)
    : m_clock(clock), m_tournaments(nullptr, clock), m_games(*this, clock),
      m_lobbyChat([this]() { return m_playerId; }, clock)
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
    utils::setChatServices(this);
    m_installed = true;
}

// Each accessor is cleared only if it still points at this model, so another one installed later
// keeps its place. A second call does nothing, which lets the destructor run after an explicit
// uninstall.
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
    if (utils::chatServices() == this)
        utils::setChatServices(nullptr);
    m_installed = false;
}

bool CRecordingDataModel::isRegisteredInTournament(uint32_t tournamentId) const
{
    return m_registeredTournaments.count(tournamentId) != 0;
}

// The double knows only whether the player is registered, so the count is 1 or 0.
uint32_t CRecordingDataModel::countMyTournamentEntries(uint32_t tournamentId) const
{
    return isRegisteredInTournament(tournamentId) ? 1 : 0;
}

// The question is recorded whether or not a match is found. Type 12 with field "table" and value 7
// is noted as "12 table=7", and only a pending request equal in all three parts answers true. A
// null field counts as an empty name.
bool CRecordingDataModel::hasPendingRequestWithField(int typeId, const char* field, int64_t value) const
{
    const std::string name = field != nullptr ? field : "";
    m_questions.push_back(std::to_string(typeId) + " " + name + "=" + std::to_string(value));
    return m_pending.count({typeId, name, value}) != 0;
}

bool CRecordingDataModel::configFlag(const char* key) const
{
    const auto it = m_configFlags.find(key != nullptr ? key : "");
    return it != m_configFlags.end() && it->second;
}

// Matches on the type alone: after addPendingRequest(12, "table", 7) this is true for 12, while
// hasPendingRequestWithField(12, "table", 8) is still false. The question is noted as the bare
// type number.
bool CRecordingDataModel::hasPendingRequest(int typeId) const
{
    m_questions.push_back(std::to_string(typeId));
    for (const auto& pending : m_pending)
        if (std::get<0>(pending) == typeId)
            return true;
    return false;
}

void CRecordingDataModel::requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx,
                                               const lum::base::CStringUtf8& text,
                                               const lum::base::CStringUtf8& color, const void* requester)
{
    m_sentChats.push_back({tableId, playerEntryIdx, text.toStdString(), color.toStdString(), requester});
}

// The real chat store decides whether a message may go out, and a refused one leaves no record. A
// message that passes is recorded with table 0 and entry 0, then reported to the store so that its
// next canSendMessage takes it into account.
void CRecordingDataModel::requestPostLobbyChat(const lum::base::CStringUtf8& text,
                                               const lum::base::CStringUtf8& color, const void* requester)
{
    if (!m_lobbyChat.canSendMessage())
        return;
    m_sentChats.push_back({0, 0, text.toStdString(), color.toStdString(), requester});
    m_lobbyChat.noteMessageSent();
}

// The answer depends on the table only; the starting game and the game type are recorded for the
// test but don't select the counters. A table without an entry gets default counters.
utils::CTableStatisticsCounters CRecordingDataModel::tableStatistics(uint32_t tableId, uint32_t fromGameId,
                                                                     int32_t dealtGameType) const
{
    m_statisticsFromGames.push_back(fromGameId);
    m_statisticsGameTypes.push_back(dealtGameType);
    const auto it = m_tableStatistics.find(tableId);
    return it != m_tableStatistics.end() ? it->second : utils::CTableStatisticsCounters();
}

utils::CTournamentStatisticsValues CRecordingDataModel::tournamentStatistics(uint32_t tournamentId) const
{
    const auto it = m_tournamentStatistics.find(tournamentId);
    return it != m_tournamentStatistics.end() ? it->second : utils::CTournamentStatisticsValues();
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

// Answered by the model's own tournament store, so the level follows from the records a test has
// put there.
cdm::CTournamentLevelInfo CRecordingDataModel::tournamentLevel(uint32_t tournamentId) const
{
    return m_tournaments.getLevel(tournamentId);
}

// The kind and object are noted separately because the queue takes ownership of the notification
// itself.
void CRecordingDataModel::pushNotification(int kind, uint32_t objectId)
{
    m_pushedNotifications.emplace_back(kind, objectId);
    auto notification = std::make_unique<cdm::CNotification>(kind);
    notification->setObjectId(objectId);
    m_queue.push(std::move(notification));
}

} // namespace Poker::testsupport

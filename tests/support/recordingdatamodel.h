#pragma once
// The data model as the table windows and lobby lists read it, over real stores: tables,
// tournaments, clubs and games (the games store hosted here), the logged-in player, the
// requests awaiting their reply and the configuration's values. It records every pending-request
// question. install() makes it the lobby utilities' sources, services and clock until it goes.

#include "supportclock.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/config/cmixedgamesconfig.h"
#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/igameshost.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Poker::testsupport
{

class CRecordingDataModel : public utils::ILobbyDataSources,
                            public utils::IModelServices,
                            public cdm::IGamesHost
{
public:
    explicit CRecordingDataModel(CSupportClock& clock);
    ~CRecordingDataModel() override;
    CRecordingDataModel(const CRecordingDataModel&) = delete;
    CRecordingDataModel& operator=(const CRecordingDataModel&) = delete;

    // The lobby utilities read this model and its clock until uninstall or destruction.
    void install();
    void uninstall();

    // utils::ILobbyDataSources
    const cdm::CTablesStore* tablesStore() const override { return &m_tables; }
    const cdm::CTournamentsStore* tournamentsStore() const override { return &m_tournaments; }
    uint32_t playerId() const override { return m_playerId; }
    bool isRegisteredInTournament(uint32_t tournamentId) const override;
    uint32_t countMyTournamentEntries(uint32_t tournamentId) const override;
    int64_t synchronizedBreakInSeconds() const override { return 0; }
    Poker::CLevelsConfig levelsConfig() const override { return Poker::CLevelsConfig(); }
    cdm::CGames* gamesStore() const override { return &m_games; }
    const cdm::CClubsStore* clubsStore() const override { return &m_clubs; }
    bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const override;

    // utils::IModelServices
    int32_t defaultMoneyType() const override { return m_defaultMoneyType; }
    Poker::CTableCashTableConfig tableCashTable() const override { return Poker::CTableCashTableConfig(); }
    int64_t clockDifference() const override { return 0; }
    int64_t entryCountdown(uint32_t) const override { return 0; }
    bool useDisplayName() const override { return false; }
    Poker::CMixedGamesConfig mixedGamesConfig() const override { return m_mixedGames; }
    bool clubsEnabled() const override { return m_clubsEnabled; }

    // cdm::IGamesHost
    CTableInfoPermanent tableInfoPermanent(uint32_t tableId) const override;
    uint32_t previousGameIdForEntry(uint32_t tableId, uint64_t playerEntryIdx,
                                    uint32_t gameId) const override;
    cdm::CTournamentLevelInfo tournamentLevel(uint32_t tournamentId) const override;
    bool hideRakeAtTable() const override { return false; }
    bool useDisplayNames() const override { return false; }
    cdm::INotificationQueue& notificationQueue() override { return m_queue; }

    // A request of the type whose field holds the value now awaits its reply.
    void addPendingRequest(int typeId, const std::string& field, int64_t value);
    // The pending-request questions asked, as "type field=value".
    const std::vector<std::string>& pendingQuestions() const { return m_questions; }

    CSupportClock& m_clock;
    cdm::CNotificationQueue m_queue;
    mutable cdm::CTablesStore m_tables{nullptr};
    mutable cdm::CTournamentsStore m_tournaments;
    mutable cdm::CClubsStore m_clubs{nullptr};
    mutable cdm::CGames m_games;
    uint32_t m_playerId = 0;
    int32_t m_defaultMoneyType = 'R';
    bool m_clubsEnabled = true;
    Poker::CMixedGamesConfig m_mixedGames;
    std::set<uint32_t> m_registeredTournaments;

private:
    std::set<std::tuple<int, std::string, int64_t>> m_pending;
    mutable std::vector<std::string> m_questions;
    bool m_installed = false;
};

} // namespace Poker::testsupport

#pragma once
// The data model as the table windows and lobby lists read it, over real stores: tables,
// tournaments, clubs and games (the games store hosted here), the logged-in player, the
// requests awaiting their reply and the configuration's values. It records every pending-request
// question. install() makes it the lobby utilities' sources, services and clock until it goes.
// For the chats it keeps a real lobby chat list (its flood guard on the model's clock), the
// configuration's chat flags, the level permissions and statistics counters, and records every
// chat line sent.

#include "supportclock.h"

#include "cdm/clobbychatlist.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/config/cmixedgamesconfig.h"
#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/igameshost.h"
#include "utils/ichatservices.h"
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
                            public cdm::IGamesHost,
                            public utils::IChatServices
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
    int64_t synchronizedBreakInSeconds() const override { return m_synchronizedBreak; }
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

    // utils::IChatServices
    bool isLoggedIn() const override { return m_loggedIn && m_playerId != 0; }
    uint32_t loggedInPlayerId() const override { return isLoggedIn() ? m_playerId : 0; }
    bool configFlag(const char* key) const override;
    uint32_t tmpDisconnectTimeout() const override { return m_tmpDisconnectTimeout; }
    bool hasPendingRequest(int typeId) const override;
    void requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx, const lum::base::CStringUtf8& text,
                              const lum::base::CStringUtf8& color, const void* requester) override;
    void requestPostLobbyChat(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& color,
                              const void* requester) override;
    size_t lobbyChatCount() const override { return m_lobbyChat.count(); }
    std::vector<Poker::CChatMessageInfo> lobbyChatMessagesFrom(size_t index) const override
    {
        return m_lobbyChat.messagesFrom(index);
    }
    bool lobbyChatFloodGuardAllows() const override { return m_lobbyChat.canSendMessage(); }
    uint32_t playerLevelFlags() const override { return m_levelPermissions; }
    utils::CTableStatisticsCounters tableStatistics(uint32_t tableId, uint32_t fromGameId,
                                                    int32_t dealtGameType) const override;
    utils::CTournamentStatisticsValues tournamentStatistics(uint32_t tournamentId) const override;
    cc::CAppGameOptions* gameOptions() const override { return m_gameOptions; }
    uint32_t unreadLobbyChatCount() const override { return m_lobbyChat.unreadCount(); }
    void resetUnreadLobbyChatCount() override { m_lobbyChat.resetUnread(); }
    int lobbyChatSecondsUntilSendAllowed() const override
    {
        return static_cast<int>(m_lobbyChat.blockSecondsLeft());
    }
    // Queued on m_queue and recorded in m_pushedNotifications.
    void pushNotification(int kind, uint32_t objectId) override;

    // One chat line sent: the table (0 for the lobby), entry, text and colour.
    struct CSentChat
    {
        uint32_t tableId = 0;
        uint32_t playerEntryIdx = 0;
        std::string text;
        std::string color;
        const void* requester = nullptr;
    };

    // A request of the type whose field holds the value now awaits its reply.
    void addPendingRequest(int typeId, const std::string& field, int64_t value);
    void clearPendingRequests() { m_pending.clear(); }
    // The pending-request questions asked, as "type field=value".
    const std::vector<std::string>& pendingQuestions() const { return m_questions; }

    CSupportClock& m_clock;
    cdm::CNotificationQueue m_queue;
    mutable cdm::CTablesStore m_tables{nullptr};
    mutable cdm::CTournamentsStore m_tournaments;
    mutable cdm::CClubsStore m_clubs{nullptr};
    mutable cdm::CGames m_games;
    uint32_t m_playerId = 0;
    // The mini configuration's "SynchronizedBreakInSeconds".
    int64_t m_synchronizedBreak = 0;
    int32_t m_defaultMoneyType = 'R';
    bool m_clubsEnabled = true;
    Poker::CMixedGamesConfig m_mixedGames;
    std::set<uint32_t> m_registeredTournaments;
    // Chats.
    bool m_loggedIn = true;
    std::map<std::string, bool> m_configFlags;
    uint32_t m_tmpDisconnectTimeout = 30;
    uint32_t m_levelPermissions = 1;
    cdm::CLobbyChatList m_lobbyChat;
    std::vector<CSentChat> m_sentChats;
    std::map<uint32_t, utils::CTableStatisticsCounters> m_tableStatistics;
    std::map<uint32_t, utils::CTournamentStatisticsValues> m_tournamentStatistics;
    // The game ids the table statistics were asked from, in order.
    mutable std::vector<uint32_t> m_statisticsFromGames;
    mutable std::vector<int32_t> m_statisticsGameTypes;
    cc::CAppGameOptions* m_gameOptions = nullptr;
    // The (kind, object id) of every notification pushed through the chat services.
    std::vector<std::pair<int, uint32_t>> m_pushedNotifications;

private:
    std::set<std::tuple<int, std::string, int64_t>> m_pending;
    mutable std::vector<std::string> m_questions;
    bool m_installed = false;
};

} // namespace Poker::testsupport

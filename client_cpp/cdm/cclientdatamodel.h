#pragma once

#include "cdm/cconnection.h"
#include "cdm/cconnectionindicator.h"
#include "cdm/cexternalworkerslot.h"
#include "cdm/clobbychatlist.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/cplayeraccount.h"
#include "cdm/cplayertablesrequests.h"
#include "cdm/ctournamenttablesummary.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/stores/cactiveservers.h"
#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/ccurrencies.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/cgameservers.h"
#include "cdm/stores/cloginstate.h"
#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/igameshost.h"
#include "cdm/stores/iservercontext.h"

#include "logic/icurrencyinfosource.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/player/cplayeroptioninfo.h"
#include "records/room/ccountryinfo.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"

#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"
#include "lum/system/cthread.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker
{
class CTournamentInfo;
class CTournamentInfoEx;
class CPlayerInTournamentInfo;
} // namespace Poker

namespace Poker::cdm
{

class IRandomSource;
class CClientDataModel;

// The currency records the money formatting of the whole process takes, answered from the
// data model's currency store. Installed while its data model lives.
class CCClientDataModelCurrencySource : public Poker::ICurrencyInfoSource
{
public:
    explicit CCClientDataModelCurrencySource(CClientDataModel& model);
    // 'T' (tournament chips) is always known; any other money type when the store has it.
    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8& first,
                         const lum::base::CStringUtf8& second) override;

private:
    CClientDataModel& m_model;
};

// The currency-conversion choice of a sit-down; the rate is scaled by 10^acceptedPrecision.
struct CSitDownConversion
{
    bool useCurrencyConversion = false;
    uint32_t srcCurrencyId = 0;
    int64_t acceptedExchangeRate = 100000;
    uint32_t acceptedPrecision = 5;
};

// Where the data model takes time and chance from, and whether it runs its own thread.
struct CDataModelSeams
{
    // Monotonic microseconds for every time limit; null: the steady clock.
    const lum::base::IClock* clock = nullptr;
    // Jitter of the timers; null: the C library's generator, seeded with the time.
    IRandomSource* random = nullptr;
    // False: no thread; the owner calls runCycle() itself.
    bool startThread = true;
    // Pause between two cycles of the thread while something has work.
    std::chrono::milliseconds cycleSleep{20};
    // Longest wait of the thread when nothing has work; news on a socket, a queued message or
    // the next keep-alive ends it sooner.
    std::chrono::milliseconds restWaitLimit{1000};
    // The time of day (the games' times, hand-history dates and names); null: the system clock.
    const lum::base::IClock* wallClock = nullptr;
};

// The headless client: the lobby connection and the registry of game-server connections,
// the two dispatchers, the stores, the notification queue and the connection indicator.
// Its own thread steps every connection every 20 ms, dispatches what arrived, times out
// requests, pings idle connections, drops idle game servers and runs the external worker.
// When none of that has work (every connection connected and drained, no request pending,
// nothing queued) the thread waits for news on the sockets, a wake-up or the next keep-alive.
class CClientDataModel : public lum::base::system::IRunnable,
                         public IServerContext,
                         public IConnectionOwner,
                         public INotificationSource,
                         public IClientSessionState,
                         public IGamesHost
{
public:
    static const char* const kClientVersion; // "ZudUzivo"
    static constexpr uint32_t kProtocolVersion = 135;

    // With the lobby's address: the lobby connects in the first cycle.
    CClientDataModel(const CServerAddress& lobby, const lum::base::CStringUtf8& clientCertificate,
                     const lum::base::CStringUtf8& caCertificate,
                     const CDataModelSeams& seams = CDataModelSeams());
    // Without one: nothing happens on the network until the lobby is given an address.
    CClientDataModel(const lum::base::CStringUtf8& clientCertificate,
                     const lum::base::CStringUtf8& caCertificate,
                     const CDataModelSeams& seams = CDataModelSeams());
    // Stops the thread, which disconnects every server, then drops what is left.
    ~CClientDataModel() override;
    CClientDataModel(const CClientDataModel&) = delete;
    CClientDataModel& operator=(const CClientDataModel&) = delete;

    // The thread body.
    void run() override;
    // One whole cycle without the pause (for an owner without the thread).
    void runCycle();
    // Ends the thread's wait for work (any thread; nothing on the thread itself).
    void wakeUp() override;
    // Whether the thread waits for work at this moment.
    bool isResting() const { return m_resting; }
    // The first half of a cycle: keep-alive, lobby step, game-server steps.
    void processConnections();
    // The lobby dispatch followed by the game dispatch.
    void processMessages();

    void setKeepAliveEnabled(bool enabled) { m_keepAliveEnabled = enabled; }
    bool isKeepAliveEnabled() const { return m_keepAliveEnabled; }
    int keepAliveInterval() override { return m_keepAliveInterval; }
    void setLastSessionAuth(const lum::base::CStringUtf8& auth);
    // Registers the lobby under "lobby" and connects to it; taken by the next cycle (any thread).
    void setLobbyAddress(const CServerAddress& lobby);
    lum::base::CStringUtf8 lastSessionAuth() const;

    // --- accessors ---
    CServerCB& lobbyServer() { return *m_lobbyServer; }
    std::shared_ptr<CServerCB> lobbyServerPtr() { return m_lobbyServer; }
    CGameServers& gameServers() { return m_gameServers; }
    CMessageDispatcher& lobbyDispatcher() { return *m_lobbyDispatcher; }
    CMessageDispatcher& gameDispatcher() override { return *m_gameDispatcher; }
    CNotificationQueue& notificationQueue() override { return m_notificationQueue; }
    CActiveServers& activeServers() override { return m_activeServers; }
    CTablesStore* tablesStore() override { return &m_tablesStore; }
    CTournamentsStore* tournamentsStore() override { return &m_tournamentsStore; }
    CClubsStore& clubsStore() { return m_clubsStore; }
    CPlayerTablesRequests& playerTablesRequests() { return m_playerTablesRequests; }
    CMiniConfig& miniConfig() { return m_miniConfig; }
    CConnectionIndicator& connectionIndicator() override { return m_connectionIndicator; }
    CLobbyChatList& lobbyChat() { return m_lobbyChat; }
    CCurrencies& currencies() { return m_currencies; }
    CCurrencyExchangeRates& exchangeRates() { return m_exchangeRates; }
    CGames& games() { return m_games; }

    // --- IGamesHost ---
    CTableInfoPermanent tableInfoPermanent(uint32_t tableId) const override;
    uint32_t previousGameIdForEntry(uint32_t tableId, uint64_t playerEntryIdx,
                                    uint32_t gameId) const override;
    CTournamentLevelInfo tournamentLevel(uint32_t tournamentId) const override;
    uint32_t playerId() const override;
    bool hideRakeAtTable() const override;
    bool useDisplayNames() const override;

    // A received game state: stored with its events, the table's players brought in line,
    // then ntGameUpdated, ntTableUpdated (when the table changed) and ntPlayerSeated (when
    // the own seat is first taken).
    void applyGameState(const Poker::CClientGameStateBase& state,
                        const std::vector<Poker::CAnimationEvent>& events);

    // --- money ---
    // The player's real-money balances above 0, each with its currency's format.
    lum::base::CStringUtf8 getRealMoneyBalanceAsStr() const;
    // The same balances as amounts and money types (the preferred currency's, else a zero
    // real-money amount, when none is above 0), for the program's own money formatter.
    std::vector<std::pair<int64_t, int32_t>> getRealMoneyBalances() const;
    // The name of the player's currency (playerCurrency) or of the one real-money currency
    // holding a balance, followed by the suffix; the fallback when there is none.
    lum::base::CStringUtf8 getRealMoneyTypeGroupName(bool fullName, bool playerCurrency,
                                                     const lum::base::CStringUtf8& suffix,
                                                     const lum::base::CStringUtf8& fallback) const;
    uint32_t getPlayerCurrencyId() const;
    lum::base::CStringUtf8 getPlayerCurrencyCode() const;
    // True, with the rate from the player's currency, when the buy-in plus fee is more than
    // the player holds in the tournament's money type.
    bool needsCurrencyConversion(const Poker::CTournamentInfo& tournament,
                                 CCurrencyExchangeRateInfoEx& rate) const;
    bool needsCurrencyConversionForAmount(int32_t moneyType, int64_t amount,
                                          CCurrencyExchangeRateInfoEx& rate) const;
    bool convertAmount(int64_t amount, uint32_t fromCurrency, uint32_t toCurrency, int32_t fromPrecision,
                       int32_t toPrecision, int64_t& result) const;
    bool convertAmountByMoneyType(int64_t amount, int32_t fromMoneyType, int32_t toMoneyType,
                                  int64_t& result) const;
    // The strategy texts of a play-now request.
    lum::base::CStringUtf8 getPlayNowDescription(int32_t moneyType, int64_t fixedBuyIn, int64_t baseStakes,
                                                 int32_t potType, int32_t allowedSeats, int32_t minPlayers,
                                                 int32_t numberOfTables, int32_t bigBlindMultiplier,
                                                 const std::vector<int32_t>& gameTypes,
                                                 const lum::base::CStringUtf8& sortBy) const;
    lum::base::CStringUtf8 getTemplateTableDescription(uint32_t templateTableId, int32_t moneyType,
                                                       const lum::base::CStringUtf8& sortBy) const;

    // --- notification source ---
    void setExternalWorker(IExternalWorker* worker) override
    {
        m_externalWorker.set(worker);
        wakeUp();
    }
    void removeExternalWorker(IExternalWorker* worker) override { m_externalWorker.remove(worker); }

    // --- pending requests over both dispatchers; selector 0 both, 1 lobby, 2 game ---
    bool hasPendingRequests(int selector) const;
    bool hasPendingRequest(int typeId, int selector) const;
    bool hasPendingRequestWithField(int typeId, int64_t value, const char* field, int selector) const;
    bool hasPendingRequestWithFields(int typeId, int64_t value1, const char* field1, int64_t value2,
                                     const char* field2, int selector) const;
    bool hasPendingRequestWithFlexibleField(int typeId, int64_t value, const char* field, int selector) const;

    // --- session state ---
    CLoginState& credentials() { return m_credentials; }
    CPlayerAccount& account() { return m_account; }
    lum::base::CStringUtf8 getLogin() const { return m_credentials.login(); }
    lum::base::CStringUtf8 getPassword() const { return m_credentials.password(); }
    bool isConfigurationApplied() const { return m_configurationApplied; }
    // Local minus server UTC time, in seconds, from the last "ConfigureClient".
    int64_t serverClockOffset() const { return m_serverClockOffset; }
    // Forgets the authorization: drops what waits behind an unanswered login, resets the
    // account and tells the user interface (only when the player was authorized).
    void resetAuthorization();
    // The lobby connection is lost: the authorization, the configured flag, the lobby
    // figures and the live data of tables and tournaments go.
    void resetLobbyData();

    // --- IClientSessionState ---
    bool hasPendingRequests(int selector) override;
    bool markAuthorizationRequired() override;
    bool isAuthorized() override { return m_credentials.isAuthorized(); }
    lum::base::CStringUtf8 loggedInNick() override { return m_account.info().nickName; }

    // --- hand-history settings ---
    void setHandHistorySettings(bool save, const lum::base::CStringUtf8& folder, int days);
    lum::base::CStringUtf8 getHandHistoryBaseFolder() const;
    // The base folder followed by the login (made safe as a file name) and "/"; empty when the
    // base folder is.
    lum::base::CStringUtf8 getHandHistoryFolder() const;
    bool saveHandHistories() const;
    int handHistoryDays() const;
    const lum::base::IClock& wallClock() const { return *m_wallClock; }
    // The game's hand-history file was begun in folder; cleared again when its opening block failed.
    void setHandHistoryFile(uint32_t gameId, const lum::base::CStringUtf8& folder);
    void clearHandHistoryFile(uint32_t gameId);
    // The game's closing block is written: marks it finished and removes old files.
    void finishHandHistory(uint32_t gameId);

    // --- requests: session and account (lobby) ---
    void login(const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password,
               const lum::base::CStringUtf8& tfaAuth, int32_t tfaType, const void* requester);
    void logout(const void* requester);
    void announceClientVersion();
    // The lobby connection is up and the room has accepted this client's version on it: a login
    // sent now is heard (before that the room refuses it).
    bool isLobbyVersionAccepted() const { return m_lobbyVersionAccepted; }
    void requestCountries();
    void requestChangePassword(const lum::base::CStringUtf8& oldPassword,
                               const lum::base::CStringUtf8& newPassword, const void* requester);
    void requestChangeEMail(const lum::base::CStringUtf8& eMail, const void* requester);
    void requestChangeNotificationDetails(const lum::base::CStringUtf8& language, bool infoNotifications,
                                          bool systemNotifications, const void* requester);
    void requestAppWillBeClosed(const void* requester);
    void requestRegister(const CAccountInfo& account, const lum::base::CStringUtf8& password,
                         const void* requester);
    void requestActivateAccountByNick(const lum::base::CStringUtf8& nick, const lum::base::CStringUtf8& code,
                                      const void* requester);
    void requestResendActivationCode(const lum::base::CStringUtf8& nick,
                                     const lum::base::CStringUtf8& password, const void* requester);
    void requestSetPassword(uint32_t playerId, const lum::base::CStringUtf8& newPassword,
                            const void* requester);
    void
    requestChangeMailingAddress(const lum::base::CStringUtf8& firstName,
                                const lum::base::CStringUtf8& lastName, const lum::base::CStringUtf8& address,
                                const lum::base::CStringUtf8& city, const lum::base::CStringUtf8& zipCode,
                                const lum::base::CStringUtf8& country, const lum::base::CStringUtf8& state,
                                const lum::base::CStringUtf8& phoneNumber, const void* requester);
    void requestUpdateRegistrationInfo(const lum::base::CStringUtf8& country,
                                       const lum::base::CStringUtf8& city, const lum::base::CStringUtf8& dob,
                                       int32_t gender, const lum::base::CStringUtf8& firstName,
                                       const lum::base::CStringUtf8& familyName, const void* requester);
    void requestSetPersonalGroupActivity(const lum::base::CStringUtf8& name, const void* requester);
    // --- device coordinates: sent only once known, to servers whose table or tournament asks ---
    void setLocation(double latitude, double longitude);
    void sendDeviceCoordinates(CServerCB* server);
    void sendDeviceCoordinatesToLobby();
    void sendDeviceCoordinatesForTournament(uint32_t tournamentId);
    void sendDeviceCoordinatesForTable(uint32_t tableId);
    // --- requests: money and lists ---
    void requestBalanceWithTableStacks(int32_t moneyType, const void* requester);
    void requestCurrencyList(const void* requester);
    void requestCurrencyExchangeRateList(const void* requester);
    void requestBalance(const void* requester);
    void requestAddPlayMoney(const void* requester);
    void requestTransactions(const std::vector<int32_t>& moneyTypes, const lum::base::CStringUtf8& fromStamp,
                             const lum::base::CStringUtf8& toStamp, const void* requester);
    void requestMoneyTransferToPlayer(int64_t amount, const lum::base::CStringUtf8& nick, int32_t moneyType,
                                      const lum::base::CStringUtf8& notes, const void* requester);
    void requestPlayersByPartOfNick(const lum::base::CStringUtf8& pattern, const void* requester);
    // --- the player's server-side options and limits ---
    void requestPlayerOptions(const std::vector<lum::base::CStringUtf8>& keys, const void* requester);
    void requestFullPlayerOptionsList(const void* requester);
    void setPlayerOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value,
                         const void* requester);
    void setPlayerOption(const lum::base::CStringUtf8& key, bool value, const void* requester);
    void setPlayerOption(const lum::base::CStringUtf8& key, int32_t value, const void* requester);
    void setPlayerOption(const lum::base::CStringUtf8& key, uint32_t value, const void* requester);
    void setPlayerOption(const lum::base::CStringUtf8& key, int64_t value, const void* requester);
    // As "%0.13g".
    void setPlayerOption(const lum::base::CStringUtf8& key, double value, const void* requester);
    void setPlayerOptions(const std::vector<Poker::CPlayerOptionInfo>& options, const void* requester);
    void removePlayerOption(const lum::base::CStringUtf8& key, const void* requester);
    void removePlayerOptions(const std::vector<lum::base::CStringUtf8>& keys, const void* requester);
    void requestPlayerLimits(const void* requester);
    void requestChangePlayerLimits(int32_t operation, bool active, int64_t value, const void* requester);
    void requestGameServer(int32_t gameType, const void* requester);
    // Skipped while a list of the game type is pending and younger than the configured
    // interval, unless forced. Goes to the application server.
    void requestTablesList(int32_t gameType, bool force, const void* requester);
    // --- requests: tables (the table's game server unless said otherwise) ---
    // Creates the table's server entry when none is known yet.
    void requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                               const lum::base::CStringUtf8& password, const void* requester);
    // Sent only while the table's server is connected.
    void requestUnsubscribeTable(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    // The fast-fold entry a table window opened last, until its seat asks for the buy-in: take
    // answers whether it is that table's entry and then forgets it.
    void setPendingExtraEntry(uint32_t tableId, uint32_t playerEntryIdx);
    bool takePendingExtraEntry(uint32_t tableId, uint32_t playerEntryIdx);
    // One pending per table; a table without a known server is asked of the application server.
    void requestTableState(uint32_t tableId, const void* requester);
    // "TableSitDownBuyInRangeRequest": the buy-in range of a reserved seat.
    void requestTableSitDownBuyInRange(uint32_t tableId, const void* requester);
    void requestJoinWaitList(uint32_t tableId, const lum::base::CStringUtf8& password, const void* requester);
    void requestLeaveWaitList(uint32_t tableId, const void* requester);
    // With two entries or more the conversion choice is kept for the seat re-takes.
    void requestSitDown(uint32_t tableId, uint32_t entryCount, int32_t seatIdx, int64_t cash,
                        const lum::base::CStringUtf8& password, const void* requester,
                        const CSitDownConversion& conversion = CSitDownConversion(),
                        uint32_t paymentClubId = 0);
    // Re-takes a seat with the conversion choice kept for the table (fast-fold tables).
    void requestSeatReconnect(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                              const lum::base::CStringUtf8& password, const void* requester);
    // Re-takes a seat without conversion (every other table).
    void requestSeatReconnectWithoutConversion(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                                               const lum::base::CStringUtf8& password, const void* requester);
    void requestAddSeatCash(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx, int64_t cash,
                            const void* requester,
                            const CSitDownConversion& conversion = CSitDownConversion());
    void requestReserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester);
    void requestUnreserve(uint32_t tableId, const void* requester);
    void requestStandUpFromTable(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    // "TableMoneyReturn": the logged-in player takes the amount off the seat back to the account; sent
    // to the table's game server without waiting for a reply (nothing without that server).
    void requestTableMoneyReturn(uint32_t tableId, int64_t amount, const void* requester);
    void requestGotoAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    void requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    // "RequestAction" on the lobby: the seated player at a table with a free seat asks for play.
    void requestAction(uint32_t tableId, const void* requester);
    // --- requests: play ---
    void requestPlayAction(uint32_t tableId, uint32_t playerEntryIdx, int32_t action, int64_t funds,
                           const std::vector<int32_t>& cardIndexes, const void* requester);
    void requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                  const std::vector<int32_t>& cardIndexes, const void* requester);
    void requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                  const void* requester);
    void requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t insuranceAmount,
                                  const std::vector<uint32_t>& outs, const void* requester);
    void requestTablePlayerStatistic(uint32_t tableId, uint32_t playerEntryIdx, const void* requester);
    // "CreateTable" at the lobby, or "createTableForClub" for a record with a club id.
    void requestCreateTable(const Poker::CTableInfo& table, const lum::base::CStringUtf8& password,
                            const void* requester);
    // A quick seat from the application server; nothing when none is registered.
    void requestPlayNow(int32_t gameType, int32_t moneyType, const lum::base::CStringUtf8& strategy,
                        bool withSitdown, const void* requester);
    // Not registered: nothing waits for its answer.
    void requestPlayerStatistic(uint32_t playerId);
    // --- requests: histories and replays (lobby) ---
    void requestHandsHistory(uint32_t tableId, const void* requester);
    void requestTournamentHistory(const void* requester);
    void requestGameReport(uint32_t gameId, const void* requester);
    void requestGameReplay(uint32_t gameId, const void* requester);
    // --- requests: where a player sits; each answers the request's message id, under which
    // playerTablesRequests() keeps the answer ---
    // 0 (nothing sent) when the tournament has no known server.
    uint32_t requestPlayerTablesInTournament(uint32_t tournamentId, uint32_t playerId, const void* requester);
    uint32_t requestPlayerTablesByNick(const lum::base::CStringUtf8& nick, const void* requester);
    uint32_t requestPlayerTablesByPlayerId(uint32_t playerId, bool synchronous, const void* requester);
    // --- requests: chat ---
    void requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx, const lum::base::CStringUtf8& text,
                              const lum::base::CStringUtf8& color, const void* requester);
    // Sends nothing while the lobby chat throttle blocks the player.
    void requestPostLobbyChat(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& color,
                              const void* requester);
    void requestTableBroadcastChat(const lum::base::CStringUtf8& text, const void* requester);
    // --- requests: tournaments ---
    // To the application server while it is connected, else to the lobby; the interval test
    // of the tournament type unless the list is older.
    void requestTournamentsList(int32_t tournamentType, const void* requester);
    void requestRegisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                     const lum::base::CStringUtf8& password, uint32_t grantTicketId,
                                     const void* requester,
                                     const CSitDownConversion& conversion = CSitDownConversion(),
                                     uint32_t paymentClubId = 0);
    void requestUnregisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx, const void* requester);
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester);
    // The methods that go to the tournament's game server do nothing while it is unknown.
    void requestServerTournamentInfo(uint32_t tournamentId, const void* requester);
    void requestTournamentPlayers(uint32_t tournamentId, const void* requester);
    void requestTournamentServer(uint32_t tournamentId, const void* requester);
    // One exact buy-in.
    void requestRegisterInSpinTournaments(int64_t buyIn, uint32_t numberOfTournaments, int32_t moneyType,
                                          const void* requester);
    void requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx, const void* requester);
    void requestLeaveTournament(uint32_t tournamentId, uint32_t playerEntryIdx, const void* requester);
    void requestPlayerInTournamentStatus(uint32_t tournamentId, uint32_t playerEntryIdx,
                                         const void* requester);
    void requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx, uint32_t command,
                                        const void* requester);
    void requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t rebuyType,
                      const void* requester);
    // Sends only for the first subscriber (or when forced); the subscriber joins when the
    // server accepts.
    void requestSubscribeTournament(uint32_t tournamentId, const void* subscriber, bool force);
    // Sends when the last subscriber leaves.
    void requestUnsubscribeTournament(uint32_t tournamentId, const void* subscriber);
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester);
    void requestServerTournamentPrizeDistribution(uint32_t tournamentId, const void* requester);
    void requestPlayerTournaments(uint32_t playerId, const void* requester);
    void requestTournamentPrizeSchemeList(const void* requester);
    // A record with a club id goes as the club's tournament.
    void requestCreateTournament(const Poker::CTournamentInfoEx& tournament,
                                 const lum::base::CStringUtf8& password, const void* requester);
    void requestUpdateTournament(const Poker::CTournamentInfoEx& tournament,
                                 const lum::base::CStringUtf8& password, const void* requester);
    void requestGrantTicketList(const void* requester);
    void requestConvertGrantTicketToMoney(uint32_t grantTicketId, const void* requester);
    void requestTournamentsListForGrantTicket(uint32_t grantTicketId, const void* requester);
    void requestGrantTicketListForTournament(uint32_t tournamentId, const void* requester);
    void requestGrantTicketTournamentSatellite(uint32_t tournamentId, const void* requester);

    // --- requests: clubs and unions (lobby; the lists test for a pending duplicate) ---
    void requestOwnerClubsList(bool force, const void* requester);
    void requestPlayerClubsList(bool force, const void* requester);
    void requestPlayerClubInfo(uint32_t clubId, const void* requester);
    void requestClubTablesList(uint32_t clubId, bool force, const void* requester);
    // Sent only while the lobby is connected.
    void requestClubTournamentsList(uint32_t clubId, const void* requester);
    void requestClubMembersList(uint32_t clubId, const void* requester);
    void requestCreateClub(const lum::base::CStringUtf8& name, const void* requester);
    void requestUpdateClub(uint32_t clubId, const lum::base::CStringUtf8& name, const void* requester);
    void requestDestroyClub(uint32_t clubId, const void* requester);
    void requestSearchClub(uint32_t searchId, const void* requester);
    void requestClubMembership(uint32_t clubId, const lum::base::CStringUtf8& requestText,
                               const void* requester);
    void requestClubMembershipRequestList(uint32_t clubId, const void* requester);
    void requestDecisionForClubMembership(uint32_t clubId, uint32_t playerId, bool decision,
                                          const lum::base::CStringUtf8& comment, const void* requester);
    void requestDeleteClubMember(uint32_t clubId, uint32_t playerId, const void* requester);
    void requestClubInvitationText(uint32_t clubId, const void* requester);
    void requestUpdateTableForClub(const Poker::CTableInfo& table, const void* requester);
    void requestDestroyTableForClub(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestExtendClubTableDuration(uint32_t clubId, uint32_t tableId, uint32_t extraTime,
                                        const void* requester);
    void requestClubTableParticipationRequestList(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestDecisionForClubTableParticipation(uint32_t clubId, uint32_t tableId, uint32_t playerId,
                                                  bool decision, const void* requester);
    void requestClubKickOutPlayerFromTable(uint32_t clubId, uint32_t tableId, uint32_t playerId,
                                           const void* requester);
    void requestClubTournamentRegistrationRequestList(uint32_t clubId, uint32_t tournamentId,
                                                      const void* requester);
    void requestDecisionForClubTournamentRegistration(uint32_t clubId, uint32_t tournamentId,
                                                      uint32_t playerId, bool decision,
                                                      const void* requester);
    void requestClubAssignRole(uint32_t clubId, uint32_t playerId, uint32_t role, const void* requester);
    void requestClubAssignAgent(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                                const void* requester);
    void requestClubRemoveAgent(uint32_t clubId, uint32_t playerId, const void* requester);
    void requestClubSetAgentOptions(uint32_t clubId, uint32_t playerId, bool canApproveMemberRequests,
                                    const void* requester);
    void requestClubOwnerToPlayerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                          int64_t amount, bool toAgent, const lum::base::CStringUtf8& notes,
                                          const void* requester);
    void requestClubPlayerToOwnerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                          int64_t amount, bool fromAgent, const lum::base::CStringUtf8& notes,
                                          const void* requester);
    void requestClubPlayerHistory(const lum::base::CStringUtf8& dateFrom,
                                  const lum::base::CStringUtf8& dateTo, const void* requester);
    void requestClubOwnerHistory(uint32_t clubId, const lum::base::CStringUtf8& dateFrom,
                                 const lum::base::CStringUtf8& dateTo, const void* requester);
    void requestClubOwnerTableHistory(uint32_t clubId, uint32_t tableId, const void* requester);
    void requestClubFinancialHistory(uint32_t clubId, const lum::base::CStringUtf8& dateFrom,
                                     const lum::base::CStringUtf8& dateTo, bool onlyAgentsCredits,
                                     const void* requester);
    void requestClubUnionFinancialHistory(uint32_t unionId, const lum::base::CStringUtf8& dateFrom,
                                          const lum::base::CStringUtf8& dateTo, const void* requester);
    void requestCreateClubGameValidation(uint32_t clubId, uint32_t creatorPlayerId, const void* requester);
    void requestClubUnionCreate(uint32_t ownerClubId, const lum::base::CStringUtf8& name,
                                const void* requester);
    void requestClubUnionCreateValidation(uint32_t ownerClubId, const void* requester);
    void requestClubUnionDestroy(uint32_t unionId, const void* requester);
    // Both send the union's stored record with the one change; nothing for a union not stored.
    void requestRenameClubUnion(uint32_t unionId, const lum::base::CStringUtf8& name, const void* requester);
    void requestSetClubUnionGamePermissionSchema(uint32_t unionId, int8_t schema, const void* requester);
    void requestSearchClubUnion(uint32_t searchId, const void* requester);
    void requestClubUnionInfo(uint32_t unionId, const void* requester);
    void requestClubUnionMembership(uint32_t unionId, uint32_t clubId,
                                    const lum::base::CStringUtf8& requestText, const void* requester);
    void requestClubUnionMembershipValidation(uint32_t clubId, const void* requester);
    void requestClubUnionMembershipRequestList(uint32_t unionId, const void* requester);
    void requestDecisionForClubUnionMembership(uint32_t unionId, uint32_t clubId, bool decision,
                                               const lum::base::CStringUtf8& comment, const void* requester);
    void requestClubUnionMembersList(uint32_t unionId, const void* requester);
    void requestDeleteClubUnionMember(uint32_t unionId, uint32_t clubId, const void* requester);
    // reverse: the amount goes from the club to the union (sent negated).
    void requestUnionToClubTransfer(uint32_t unionId, uint32_t clubId, int32_t moneyType, int64_t amount,
                                    bool reverse, const void* requester);

    // A club's tables list filtered as applyTables filters; the ids kept, in order, when asked.
    void applyTablesOfClub(const std::vector<Poker::CTableInfo>& tables, int32_t gameType, uint32_t clubId,
                           bool isTournament, std::vector<uint32_t>* keptIds = nullptr);

    // A received tables list without the records that name no game server; such a record
    // leaves the stored table as it was.
    void applyTables(const std::vector<Poker::CTableInfo>& tables, int32_t gameType, bool isTournament);

    // --- raw messages ---
    void sendRawLobbyMessage(std::unique_ptr<Poker::CMessage> message, const void* requester);
    void sendRawGameMessage(std::unique_ptr<Poker::CMessage> message, const void* requester);
    void sendRawTournamentMessage(std::unique_ptr<Poker::CMessage> message, uint32_t tournamentId,
                                  const void* requester);

    // "ClientPing" on the server, registered with no requester.
    void requestClientPing(CMessageDispatcher& dispatcher, CServerCB& server);
    // The device text sent as "deviceLabel".
    lum::base::CStringUtf8 getDeviceDescription() const;

    // The subscribers that follow each tournament (added when the server accepts a
    // subscription); a tournament is subscribed while it has one.
    void addTournamentSubscriber(uint32_t tournamentId, const void* subscriber);
    // True when subscribers remain.
    bool removeTournamentSubscriber(uint32_t tournamentId, const void* subscriber);
    bool isTournamentSubscribed(uint32_t tournamentId) const;
    std::vector<uint32_t> subscribedTournaments() const;
    // The list received with "Countries".
    void setCountries(std::vector<std::shared_ptr<Poker::CCountryInfo>> countries);
    std::vector<std::shared_ptr<Poker::CCountryInfo>> countries() const;
    // The levels received with "PlayerLevels", by level id.
    std::map<uint32_t, Poker::CPlayerLevelInfo> playerLevels() const;

    // --- queries over the stores for the logged-in player ---
    bool isRegisteredInTournament(uint32_t tournamentId) const;
    bool isReEntryPossible(uint32_t tournamentId) const;
    bool areAllEntriesConfirmed(uint32_t tournamentId) const;
    size_t countMyTournamentEntries(uint32_t tournamentId) const;
    // The last position of the table's game for the entry; the game need not be active.
    CGamePosition getGamePosition(uint32_t tableId, uint32_t playerEntryIdx) const;
    // The player's statistics over the table's games, from the given game on (0: all), only those
    // dealt as dealtGameType unless it is 0.
    CGameStatistics getTableStatistics(uint32_t tableId, uint32_t fromGameId,
                                       int32_t dealtGameType = 0) const;
    // The sum over the tournament's tables.
    CGameStatistics getTournamentStatistics(uint32_t tournamentId, uint32_t fromGameId) const;
    // The sum over the known tables of the game type (all their games) and over the games dealt
    // as that type at the known mixed tables.
    CGameStatistics getGameTypeStatistics(int32_t gameType) const;
    CTournamentTableSummary getTournamentTableSummary(uint32_t tournamentId) const;
    // The entry status of a status notification or its reply, stamped with the local time.
    static void readTournamentEntryStatus(const Poker::CMessage& message, CTournamentEntryStatus& status);

    // The table record posted with a ntTournamentSitDown, until the receiver takes it.
    void putPendingTableInfo(const void* notification, const Poker::CTableInfo& info);
    bool takePendingTableInfo(const void* notification, Poker::CTableInfo& info);

    // --- IServerContext ---
    const lum::base::IClock& monotonicClock() override { return *m_clock; }
    CProtocol& protocol() override;
    std::unique_ptr<IServerConnection> createConnection(const lum::base::CStringUtf8& tag,
                                                        const CServerAddress& address,
                                                        const std::vector<int32_t>& gameTypes,
                                                        bool delayFirstAttempt) override;
    void onMessageDropped(CServerCB& server, uint32_t messageId) override;
    bool hasPendingLobbyRequest(int typeId) override;
    void requestActiveServers() override;
    void processIncomingMessages(CServerCB& server, CMessageDispatcher& dispatcher) override;
    lum::base::CStringUtf8 previousAuthText() override;

    // --- IConnectionOwner ---
    IRandomSource& randomSource() override { return *m_random; }
    const lum::base::CStringUtf8& clientCertificate() override { return m_clientCertificate; }
    const lum::base::CStringUtf8& caCertificate() override { return m_caCertificate; }
    void onConnectionEvent(CConnectionEvent event) override;
    void onMessageNotWritten(uint32_t messageId) override;

private:
    void construct(const CDataModelSeams& seams);
    void registerHandlers();
    void startThread();
    void keepAlive(CServerCB& server, CMessageDispatcher& dispatcher);
    // Connection events and dropped messages, handled outside every server's lock.
    void handleConnectionEvents();
    void postConnectionNotification(const CConnectionEvent& event);
    void serverStateChanged(const CServerAddress& address, int32_t state);
    void handleDroppedMessages();
    // After a cycle: milliseconds the thread may wait for news (below 0: something has work, the
    // usual pause follows), and the descriptors to watch meanwhile.
    int64_t restingWaitMs(std::vector<int>& handles);
    void waitForWork();
    void sendRegistered(CServerCB& server, CMessageDispatcher& dispatcher,
                        std::unique_ptr<Poker::CMessage> message, const void* requester, bool direct);
    std::vector<CMessageDispatcher*> dispatchers(int selector) const;
    bool isLobbyAddress(const CServerAddress& address) const;
    // True when a pending request of the type (with the key field's value, when a field is
    // given) was sent fewer than the interval's seconds ago.
    bool isRecentDuplicate(CMessageDispatcher& dispatcher, int typeId, const char* field, int64_t value,
                           const lum::base::CStringUtf8& intervalKey) const;
    void sendLobbyLogin(const void* requester, bool direct);
    void loginGameServer(CServerCB& server);
    void sendOptionsQuery(int32_t operation, const std::vector<Poker::CPlayerOptionInfo>& options,
                          const void* requester);

    // --- handlers ---
    void onConnectionOpened(CServerCB& server, const Poker::CMessage& message);
    void onLobbyConnectionClosed(CServerCB& server, const Poker::CMessage& message);
    void onGameConnectionClosed(CServerCB& server, const Poker::CMessage& message);
    void onLobbyResult(CServerCB& server, const Poker::CMessage& message);
    void onGameResult(CServerCB& server, const Poker::CMessage& message);
    void onNotifyFromServer(CServerCB& server, const Poker::CMessage& message);
    void onAuthState(CServerCB& server, const Poker::CMessage& message);
    void onUserDetails(CServerCB& server, const Poker::CMessage& message);
    void onPlayerBalanceReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                              const void* requester);
    void onChangePasswordReply(CServerCB& server, const Poker::CMessage& request,
                               const Poker::CMessage& reply, const void* requester);
    void onConfigureClient(CServerCB& server, const Poker::CMessage& message);
    void onLobbyState(CServerCB& server, const Poker::CMessage& message);
    void onGameServer(CServerCB& server, const Poker::CMessage& message);
    void onActiveServersList(CServerCB& server, const Poker::CMessage& message);
    void onServerDown(CServerCB& server, const Poker::CMessage& message);
    void onLobbyCustomTextMessage(CServerCB& server, const Poker::CMessage& message);
    void registerListHandlers();
    void onCustomTextMessage(CServerCB& server, const Poker::CMessage& message);
    void onJackpotAwarded(CServerCB& server, const Poker::CMessage& message);
    void onClientSeatsForReplay(CServerCB& server, const Poker::CMessage& message);
    void onGameReplay(CServerCB& server, const Poker::CMessage& message);
    void onHandsHistory(CServerCB& server, const Poker::CMessage& message);
    void onCountries(CServerCB& server, const Poker::CMessage& message);
    void onPlayerLevels(CServerCB& server, const Poker::CMessage& message);
    void onCurrencyList(CServerCB& server, const Poker::CMessage& message);
    void onRulesConfig(CServerCB& server, const Poker::CMessage& message);
    void registerTableHandlers();
    void registerGameHandlers();
    void registerTournamentHandlers();
    void registerChatHandlers();
    void onChat(CServerCB& server, const Poker::CMessage& message);
    void onTournamentsList(CServerCB& server, const Poker::CMessage& message);
    void onTournamentStarted(CServerCB& server, const Poker::CMessage& message);
    void onTournamentClosed(CServerCB& server, const Poker::CMessage& message);
    void onTournamentSeatedDown(CServerCB& server, const Poker::CMessage& message);
    void onTournamentStateChanged(CServerCB& server, const Poker::CMessage& message);
    // Sends the message registered on the tournament's game server; false when it is unknown.
    bool sendToTournament(uint32_t tournamentId, std::unique_ptr<Poker::CMessage> message,
                          const void* requester);
    void onSubscribeTournamentReply(CServerCB& server, const Poker::CMessage& request,
                                    const Poker::CMessage& reply, const void* requester);
    void onPrizeDistributionReply(CServerCB& server, const Poker::CMessage& request,
                                  const Poker::CMessage& reply, const void* requester);
    void onGrantTicketReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                            const void* requester);
    void onTournamentPlayerCommandReply(CServerCB& server, const Poker::CMessage& request,
                                        const Poker::CMessage& reply, const void* requester);
    void setTournamentTables(uint32_t tournamentId, const std::vector<Poker::CTableInfo>& tables);
    void applyTournamentPlayers(uint32_t tournamentId,
                                const std::vector<Poker::CPlayerInTournamentInfo>& players);
    void onTournamentTables(CServerCB& server, const Poker::CMessage& message);
    void onTournamentPlayers(CServerCB& server, const Poker::CMessage& message);
    void updateTournamentTablePlayers(uint32_t tournamentId);
    void onLobbyTournamentInfo(CServerCB& server, const Poker::CMessage& message);
    void onPlayerInTournamentStatus(CServerCB& server, const Poker::CMessage& message);
    // Stores the entry's status from the notification or the reply and posts it.
    void applyPlayerInTournamentStatus(const Poker::CMessage& message, const void* requester);
    void onTournamentInvite(CServerCB& server, const Poker::CMessage& message);
    void onTournamentState(CServerCB& server, const Poker::CMessage& message);
    void onRebuyNotification(CServerCB& server, const Poker::CMessage& message);
    // The rebuy's outcome, then the entry's status asked for again.
    void postRebuyResult(const Poker::CMessage& message, const void* requester);
    void onGameState(CServerCB& server, const Poker::CMessage& message);
    void onRummyGameState(CServerCB& server, const Poker::CMessage& message);
    void registerClubHandlers();
    // At logout: the clubs store emptied, with the clubs' tables and tournaments.
    void forgetClubs();
    void registerPlayerTablesHandlers();
    void onPlayerTables(CServerCB& server, const Poker::CMessage& message);
    void onPlayerTournaments(CServerCB& server, const Poker::CMessage& message);
    void onRegistrationReply(const Poker::CMessage& request, const Poker::CMessage& reply, bool registered);
    void onTournamentResultAfterLateRegistrationFinished(CServerCB& server, const Poker::CMessage& message);
    void onPlayersAwaitingRebuy(CServerCB& server, const Poker::CMessage& message);
    void sendToLobby(std::unique_ptr<Poker::CMessage> message, const void* requester);
    void sendClubMessage(int typeId, uint32_t clubId, const void* requester);
    void sendClubTableMessage(int typeId, uint32_t clubId, uint32_t tableId, const void* requester);
    void sendUnionUpdate(uint32_t unionId, const std::function<void(Poker::CClubUnionInfo&)>& change,
                         const void* requester);
    void onClubsListReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                          const void* requester);
    void onUpdateTableForClubReply(CServerCB& server, const Poker::CMessage& request,
                                   const Poker::CMessage& reply, const void* requester);
    void onClubMembersList(CServerCB& server, const Poker::CMessage& message);
    void onClubMembershipRequestList(CServerCB& server, const Poker::CMessage& message);
    void onClubTablesList(CServerCB& server, const Poker::CMessage& message);
    void onClubTableParticipationRequestList(CServerCB& server, const Poker::CMessage& message);
    void onClubTableParticipationRequestNotify(CServerCB& server, const Poker::CMessage& message);
    void onClubUnionMembershipRequestDecisionNotify(CServerCB& server, const Poker::CMessage& message);
    void onClubTournamentRegistrationRequestList(CServerCB& server, const Poker::CMessage& message);
    void onClubBalance(CServerCB& server, const Poker::CMessage& message);
    void onClubPlayerBalance(CServerCB& server, const Poker::CMessage& message);
    void onClubOwnerHistory(CServerCB& server, const Poker::CMessage& message);
    void onClubUnionMembershipRequestList(CServerCB& server, const Poker::CMessage& message);
    void onClubUnionMembersList(CServerCB& server, const Poker::CMessage& message);
    void onClubUnionList(CServerCB& server, const Poker::CMessage& message);
    void onClubTournamentsList(CServerCB& server, const Poker::CMessage& message);
    template <class Body> void guarded(const char* method, uint32_t tableId, Body body);
    void sendToTable(uint32_t tableId, std::unique_ptr<Poker::CMessage> message, const void* requester);
    std::unique_ptr<Poker::CMessage> sitDownMessage(uint32_t tableId, int32_t seatIdx, int64_t cash,
                                                    const lum::base::CStringUtf8& password,
                                                    uint32_t entryCount, uint32_t playerEntryIdx,
                                                    const CSitDownConversion& conversion,
                                                    uint32_t paymentClubId);
    void onClientPlayNowReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                              const void* requester);
    void onGetTablesListReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                              const void* requester);
    void onGetTableStateReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                              const void* requester);
    void onSelectTableReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                            const void* requester);
    void onJoinWaitListReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                             const void* requester);
    void onReserveSeatReply(CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
                            const void* requester);
    void onTableState(CServerCB& server, const Poker::CMessage& message);
    void onTableClosed(CServerCB& server, const Poker::CMessage& message);
    void onTableEvent(CServerCB& server, const Poker::CMessage& message);
    void onGoToTable(CServerCB& server, const Poker::CMessage& message);
    void onSeatReserved(CServerCB& server, const Poker::CMessage& message);
    void closeTable(uint32_t tableId);
    void checkPlayerRate(const Poker::CTablePlayerInfo& player);
    void onCurrencyExchangeRateList(CServerCB& server, const Poker::CMessage& message);
    void applyServerInfo(const Poker::CServerInfo& info);
    bool isLobbyOrAppServer(const CServerCB& server) const;
    void endSession(bool forgetCredentials);

    // Seams first: everything below may use them.
    std::unique_ptr<lum::base::IClock> m_ownClock;
    const lum::base::IClock* m_clock = nullptr;
    const lum::base::IClock* m_wallClock = nullptr;
    IRandomSource* m_random = nullptr;
    std::chrono::milliseconds m_cycleSleep{20};
    std::chrono::milliseconds m_restWaitLimit{1000};
    // An event counter the thread's wait at rest watches beside the sockets.
    std::atomic<int> m_wakeFd{-1};
    std::atomic<bool> m_threadStarted{false};
    std::atomic<bool> m_resting{false};

    lum::base::system::CThread m_thread;
    std::atomic<bool> m_stopRequested{false};
    mutable lum::base::system::CRecursiveMutex m_mutex;
    lum::base::CStringUtf8 m_lastSessionAuth;
    bool m_saveHandHistories = false;
    lum::base::CStringUtf8 m_handHistoryFolder;
    int m_handHistoryDays = -1;
    bool m_hasLocation = false;
    double m_latitude = 0;
    double m_longitude = 0;

    CNotificationQueue m_notificationQueue;
    CActiveServers m_activeServers;
    CTablesStore m_tablesStore;
    CTournamentsStore m_tournamentsStore;
    CClubsStore m_clubsStore{&m_notificationQueue};
    CPlayerTablesRequests m_playerTablesRequests;
    CMiniConfig m_miniConfig;
    CConnectionIndicator m_connectionIndicator;
    CLobbyChatList m_lobbyChat;
    CLoginState m_credentials;
    CPlayerAccount m_account;
    CCurrencies m_currencies;
    CCurrencyExchangeRates m_exchangeRates;
    CCClientDataModelCurrencySource m_currencySource{*this};
    // The games' start and end times are times of day, as the room's hand records.
    CGames m_games{*this, *m_wallClock};
    // applyGameState's list of the players a state seats, reused.
    std::vector<Poker::CTablePlayerInfo> m_seatedScratch;
    std::atomic<bool> m_configurationApplied{false};
    // The "ClientVersion" sent on the lobby's connection (0: none) and whether the room accepted it.
    std::atomic<uint32_t> m_lobbyVersionMessageId{0};
    std::atomic<bool> m_lobbyVersionAccepted{false};
    std::atomic<int64_t> m_serverClockOffset{0};
    std::atomic<bool> m_authorizationRequiredHandled{false};
    lum::base::CStringUtf8 m_clientCertificate;
    lum::base::CStringUtf8 m_caCertificate;

    std::unique_ptr<CMessageDispatcher> m_lobbyDispatcher;
    std::unique_ptr<CMessageDispatcher> m_gameDispatcher;
    std::shared_ptr<CServerCB> m_lobbyServer;
    CGameServers m_gameServers;
    CServerRef m_appServerRef;

    std::atomic<bool> m_keepAliveEnabled{false};
    std::mutex m_newLobbyMutex;
    std::unique_ptr<CServerAddress> m_newLobby;
    int m_keepAliveInterval = 60;
    CExternalWorkerSlot m_externalWorker;

    std::mutex m_eventsMutex;
    std::vector<CConnectionEvent> m_events;
    std::vector<std::pair<std::weak_ptr<CServerCB>, uint32_t>> m_droppedMessages;
    std::vector<uint32_t> m_unwrittenMessages;

    // Shared with the GUI thread: each under its own lock.
    // Tables (and entries) left while their "SelectTable" waited for its answer: that answer's
    // "GoToTable" opens no window.
    std::mutex m_selectsLeftMutex;
    std::set<std::pair<uint32_t, uint32_t>> m_selectsLeft;
    mutable std::mutex m_subscribedTournamentsMutex;
    std::map<uint32_t, std::set<const void*>> m_subscribedTournaments;
    mutable std::mutex m_countriesMutex;
    std::vector<std::shared_ptr<Poker::CCountryInfo>> m_countries;
    // Under m_mutex.
    std::map<uint32_t, Poker::CPlayerLevelInfo> m_playerLevels;
    std::mutex m_pendingTableInfosMutex;
    std::unordered_map<const void*, Poker::CTableInfo> m_pendingTableInfos;
    // Under m_mutex: the extra entry being opened (both 0: none).
    uint32_t m_pendingExtraEntryTable = 0;
    uint32_t m_pendingExtraEntryIdx = 0;
};

} // namespace Poker::cdm

#pragma once

// What the login, seating, tournament-entry and server-message handlers of the manager ask of
// the data model (IAppSessionModel) and of the user interface (IAppSessionUi). The manager
// builds the data-model side over its own model; tests and the forms give their own.

#include "clientcore/appmanager/iapplobbyfilter.h"

#include "records/table/ctableinfopermanent.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Poker
{
class CMessage;
}
namespace Poker::cdm
{
class CNotification;
}

namespace Poker::cc
{

// One "RegisterInTournament" as the manager sends it.
struct CTournamentRegistration
{
    uint32_t tournamentId = 0;
    lum::base::CStringUtf8 password;
    uint32_t grantTicketId = 0;
    uint32_t playerEntryIdx = 0;
    bool useCurrencyConversion = false;
    uint32_t srcCurrencyId = 0;
    int64_t acceptedExchangeRate = 100000;
    uint32_t acceptedPrecision = 5;
    uint32_t paymentClubId = 0;
};

// The currency conversion the data model works out for a tournament's buy-in.
struct CTournamentConversion
{
    uint32_t srcCurrencyId = 0;
    int64_t exchangeRate = 100000;
    uint32_t precision = 5;
};

// The player's own seat in a table's game, as the seating handlers read it.
struct CSessionSeat
{
    bool found = false;
    int32_t seatIdx = -1;
    bool temporarilyDisconnected = false;
    bool away = false;
};

class IAppSessionModel
{
public:
    // Tournament requests: the message and the dispatcher they are sent on.
    enum TournamentRequest
    {
        lobbyTournamentInfo = 48,
        tournamentPrizeDistribution = 195
    };

    virtual ~IAppSessionModel() = default;

    // --- state ---
    virtual bool isAuthorized() = 0;
    virtual uint32_t playerId() = 0;
    virtual lum::base::CStringUtf8 accountTag() = 0;
    // "ConfigureClient" has been handled.
    virtual bool isConfigurationApplied() = 0;
    virtual lum::base::CStringUtf8 sessionAuth() = 0;
    // The login name of the last login request.
    virtual lum::base::CStringUtf8 lastLogin() = 0;
    virtual uint32_t configUInt(const char* key, uint32_t defaultValue) = 0;
    virtual int32_t updateInterval(const char* key, int32_t defaultValue) = 0;
    virtual lum::base::CStringUtf8 endpointUrl(const char* key) = 0;
    // Seconds between the server's time sent with the configuration and the computer's clock.
    virtual int64_t serverClockOffset() = 0;
    virtual void markAuthorizationRequired() = 0;

    // --- tables ---
    // False when the tables store does not know the table.
    virtual bool tableInfo(uint32_t tableId, Poker::CTableInfoPermanent& table) = 0;
    // The table record the notification's own message carries.
    virtual bool tableFromNotification(const cdm::CNotification* notification, uint32_t tableId,
                                       Poker::CTableInfoPermanent& table) = 0;
    virtual bool isInPlayerTables(uint32_t tableId) = 0;
    virtual lum::base::CStringUtf8 tablePassword(uint32_t tableId) = 0;
    // The answer of a "GetPlayerTablesByPlayerId": table id -> entry indexes.
    virtual std::vector<std::pair<uint32_t, std::vector<uint32_t>>> playerFoundTables(uint32_t requestId) = 0;
    virtual bool hasPendingSelectTable(uint32_t tableId) = 0;
    virtual CSessionSeat ownSeat(uint32_t tableId, uint32_t playerEntryIdx) = 0;

    // --- tournaments ---
    // A default record (id 0) for an unknown tournament.
    virtual Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) = 0;
    virtual uint32_t countPlayerEntries(uint32_t tournamentId, uint32_t playerId) = 0;
    // The club chosen to pay for the tournament, 0 when none.
    virtual uint32_t payingClub(uint32_t tournamentId) = 0;
    virtual bool isTournamentServerConnected(uint32_t tournamentId) = 0;
    virtual bool hasPendingTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game) = 0;
    virtual bool needsCurrencyConversion(const Poker::CTournamentInfoEx& tournament,
                                         CTournamentConversion& conversion) = 0;

    // --- currencies: money type -> currency flags ---
    virtual std::map<int32_t, uint32_t> currencyFlags() = 0;
    virtual int32_t defaultMoneyType(uint32_t familyFlag) = 0;

    // --- requests ---
    virtual void sendTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game,
                                       const void* requester) = 0;
    virtual void registerInTournament(const CTournamentRegistration& registration, const void* requester) = 0;
    virtual void requestLobbyState(const void* requester) = 0;
    virtual void setPlayerOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value,
                                 const void* requester) = 0;
    virtual void requestFullPlayerOptionsList(const void* requester) = 0;
    virtual void requestPlayerLimits(const void* requester) = 0;
    virtual void requestBalance(const void* requester) = 0;
    virtual uint32_t requestPlayerTablesByPlayerId(uint32_t playerId, bool synchronous,
                                                   const void* requester) = 0;
    virtual void requestPlayerTournaments(uint32_t playerId, const void* requester) = 0;
    virtual void requestTablesList(int32_t gameType, const void* requester) = 0;
    virtual void requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx,
                                          const void* requester) = 0;
    virtual void requestLeaveWaitList(uint32_t tableId, const void* requester) = 0;
    virtual void requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                                       const lum::base::CStringUtf8& password, const void* requester) = 0;
    virtual void requestSitDown(uint32_t tableId, int32_t seatIdx, const lum::base::CStringUtf8& password,
                                const void* requester) = 0;
    virtual void requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester) = 0;
    virtual void requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                          const void* requester) = 0;
    // Kinds 63, 64, 65 and the like, queued for the other sinks.
    virtual void postNotification(int kind) = 0;
    // The update addresses, each as "address\ncheck address|" (or "address|"); empty when none.
    virtual lum::base::CStringUtf8 updateAddresses() = 0;
};

// A table window as the seating handlers use it.
class IAppSessionTableWindow
{
public:
    struct CRect
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };
    virtual ~IAppSessionTableWindow() = default;
    virtual uint32_t tableId() const = 0;
    virtual uint32_t playerEntryIdx() const = 0;
    virtual void takeSeat(int32_t seatIdx, bool ask) = 0;
    virtual void closeDialog(int result) = 0;
    virtual CRect windowRect() const = 0;
    virtual lum::base::CStringUtf8 autoActionOptions() const = 0;
    // The option bytes of the window this one replaces.
    virtual void setAutoActionOptions(const lum::base::CStringUtf8& /*options*/) {}
    // A moved tournament entry: whether the closing window must not send its leave command.
    virtual void setSkipLeaveCommand(bool skip) = 0;
    // A re-entry at the same table: the window plays the new entry.
    virtual void switchEntry(uint32_t playerEntryIdx) = 0;
    virtual void setSpinPrizes(int64_t total, const std::vector<int64_t>& prizePools) = 0;
    // A late tournament result: the prize panel, or the elimination panel without a prize.
    virtual void showTournamentResult(const lum::base::CStringUtf8& text, bool withPrize) = 0;
    virtual bool muckLosingHand() const = 0;
    virtual bool runItTwice() const = 0;
};

// What a new table window starts with.
struct CTableWindowOpening
{
    uint32_t playerEntryIdx = 0;
    bool activate = false;
    int32_t seatIdx = 255;
    bool hasRect = false;
    IAppSessionTableWindow::CRect rect;
    lum::base::CStringUtf8 autoActionOptions;
    bool spinStart = false;
};

class IAppSessionUi
{
public:
    enum BoxKind
    {
        boxError,
        boxWarning,
        boxInformation,
        boxQuestion
    };
    virtual ~IAppSessionUi() = default;

    // --- table windows (the window layer: counting, opening, registration) ---
    virtual IAppSessionTableWindow* findTableWindow(uint32_t tableId, uint32_t playerEntryIdx,
                                                    bool activate) = 0;
    // Any window of the table, whatever its entry.
    virtual IAppSessionTableWindow* findAnyTableWindow(uint32_t tableId, bool activate) = 0;
    virtual IAppSessionTableWindow* openTableDialog(const Poker::CTableInfoPermanent& table,
                                                    const CTableWindowOpening& opening) = 0;
    virtual int countCashTableDialogs() = 0;
    // The poker and rummy windows of the tournament's tables, in registration order.
    virtual std::vector<IAppSessionTableWindow*> tournamentTableWindows(uint32_t tournamentId) = 0;
    // Asks for the window through the table's subscription; true when it opened.
    virtual bool requestTableDlgShow(uint32_t tableId, uint32_t playerEntryIdx, bool withMainOwner,
                                     bool activate) = 0;
    // The window is registered again under its new entry.
    virtual void rekeyTableWindow(IAppSessionTableWindow* window, uint32_t playerEntryIdx) = 0;
    virtual void bringTournamentDialogForward(uint32_t tournamentId) = 0;

    // --- boxes; done gets the answer code (1, 5, 6) when the box closes ---
    virtual bool hasMainWindow() = 0;
    virtual bool isMainWindowVisible() = 0;
    virtual bool isMainWindowActive() = 0;
    virtual void requestUserAttention() = 0;
    virtual void showBox(BoxKind kind, const lum::base::CStringUtf8& caption,
                         const lum::base::CStringUtf8& text, std::function<void(int)> done) = 0;
    // The same box drawn from the client skin where the window layer has one.
    virtual void showSkinnedBox(BoxKind kind, const lum::base::CStringUtf8& caption,
                                const lum::base::CStringUtf8& text, std::function<void(int)> done)
    {
        showBox(kind, caption, text, std::move(done));
    }
    virtual void closeMainWindow(int result) = 0;
    // The skinned tournament box over the tournament's dialog (brought forward) or the main window.
    virtual void showTournamentMessageBox(uint32_t tournamentId, const lum::base::CStringUtf8& caption,
                                          const lum::base::CStringUtf8& text) = 0;
    virtual void quitApplication() = 0;
    virtual void openExternalUrl(const lum::base::CStringUtf8& url) = 0;

    // --- form factory ---
    virtual bool confirmTournamentRegistration(const Poker::CTournamentInfoEx& tournament) = 0;
    // False when the player cancels (or the prompt went away).
    virtual bool askTournamentPassword(const Poker::CTournamentInfoEx& tournament,
                                       lum::base::CStringUtf8& password) = 0;
    virtual void showActivateAccountDialog() = 0;
    virtual void showRestorePasswordDialog(const lum::base::CStringUtf8& nick, bool mode) = 0;
    virtual void showLoginTfaCodeDialog() = 0;
    virtual bool lacksLoginTfaCodeDialog() = 0;
    // Opens the tournament's lobby; false when none was created.
    virtual bool createTournamentLobby(uint32_t tournamentId, bool playerRegistered) = 0;
    virtual bool hasTournamentLobby(uint32_t tournamentId) = 0;
    virtual void showWaitListConfirmation(uint32_t tableId, int32_t seatIdx, int32_t timeout) = 0;
    // The registration dialog over the owner (else the main window); false when there is none.
    virtual bool showNewAccountDialog(const void* owner, const lum::base::CStringUtf8& a,
                                      const lum::base::CStringUtf8& b) = 0;
    // The report window of a "GameReport" message (one window per report); none by default.
    virtual void showGameReport(const Poker::CMessage& /*report*/) {}

    // --- analytics ---
    // The player's analytics name; empty when not known.
    virtual lum::base::CStringUtf8 analyticsName() = 0;
    virtual void sendAnalyticsException(const lum::base::CStringUtf8& text) = 0;
    virtual void sendAnalyticsEvent(const lum::base::CStringUtf8& category,
                                    const lum::base::CStringUtf8& action) = 0;
    virtual void sendAnalyticsScreenView(const lum::base::CStringUtf8& screen) = 0;
};

// The text with every "%1" replaced; "%" before another character is dropped (the character
// kept), a "%" at the very end is dropped.
lum::base::CStringUtf8 replacePercentOne(const lum::base::CStringUtf8& text,
                                         const lum::base::CStringUtf8& replacement);

} // namespace Poker::cc

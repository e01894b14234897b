/*
 * Declares the adapter through which handlers reach the client data model by way of
 * IAppSessionModel, so they can be written against the interface alone. Questions and requests go
 * to the one model given at construction, while the seat source is static and therefore common to
 * all instances. The overrides are not const, so even plain questions need a mutable object.
 */
#pragma once

#include "clientcore/appmanager/iappsession.h"

#include <functional>

namespace Poker::cdm
{
// A forward declaration is enough for the reference below and keeps the data model's header out of
// every includer.
class CClientDataModel;
}

namespace Poker::cc
{

// The handlers' view of the client data model.
class CAppSessionModel : public IAppSessionModel
{
public:
    // Stores a reference and takes no ownership, so the model must outlive this object.
    explicit CAppSessionModel(cdm::CClientDataModel& model) : m_model(model) {}
    // Seam: the own seat of a table and entry as its open table window shows it (none: no seat).
    static void
    setOwnSeatSource(std::function<CSessionSeat(uint32_t tableId, uint32_t playerEntryIdx)> source);

    bool isAuthorized() override;
    uint32_t playerId() override;
    lum::base::CStringUtf8 accountTag() override;
    bool isConfigurationApplied() override;
    lum::base::CStringUtf8 sessionAuth() override;
    lum::base::CStringUtf8 lastLogin() override;
    // Returns defaultValue when the option's text is empty, is not a plain number or does not fit
    // in 32 bits.
    uint32_t configUInt(const char* key, uint32_t defaultValue) override;
    int32_t updateInterval(const char* key, int32_t defaultValue) override;
    lum::base::CStringUtf8 endpointUrl(const char* key) override;
    int64_t serverClockOffset() override;
    void markAuthorizationRequired() override;

    // False means the tables store does not have the table, and then the argument is left as it
    // was.
    bool tableInfo(uint32_t tableId, Poker::CTableInfoPermanent& table) override;
    // Succeeds only if the notification's pending info is for this very tableId; otherwise the
    // argument is unchanged.
    bool tableFromNotification(const cdm::CNotification* notification, uint32_t tableId,
                               Poker::CTableInfoPermanent& table) override;
    bool isInPlayerTables(uint32_t tableId) override;
    lum::base::CStringUtf8 tablePassword(uint32_t tableId) override;
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> playerFoundTables(uint32_t requestId) override;
    bool hasPendingSelectTable(uint32_t tableId) override;
    // Gives a default CSessionSeat until setOwnSeatSource() has been called with a function.
    CSessionSeat ownSeat(uint32_t tableId, uint32_t playerEntryIdx) override;

    Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) override;
    uint32_t countPlayerEntries(uint32_t tournamentId, uint32_t playerId) override;
    // 0 stands for no paying club.
    uint32_t payingClub(uint32_t tournamentId) override;
    bool isTournamentServerConnected(uint32_t tournamentId) override;
    bool hasPendingTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game) override;
    // Writes conversion on both outcomes; only the returned value tells if it applies.
    bool needsCurrencyConversion(const Poker::CTournamentInfoEx& tournament,
                                 CTournamentConversion& conversion) override;

    std::map<int32_t, uint32_t> currencyFlags() override;
    int32_t defaultMoneyType(uint32_t familyFlag) override;

    // The game flag picks the game server's call over the lobby's; requester is an opaque tag
    // handed on to the model.
    void sendTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game,
                               const void* requester) override;
    void registerInTournament(const CTournamentRegistration& registration, const void* requester) override;
    void requestLobbyState(const void* requester) override;
    void setPlayerOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value,
                         const void* requester) override;
    void requestFullPlayerOptionsList(const void* requester) override;
    void requestPlayerLimits(const void* requester) override;
    void requestBalance(const void* requester) override;
    uint32_t requestPlayerTablesByPlayerId(uint32_t playerId, bool synchronous,
                                           const void* requester) override;
    void requestPlayerTournaments(uint32_t playerId, const void* requester) override;
    void requestTablesList(int32_t gameType, const void* requester) override;
    void requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx,
                                  const void* requester) override;
    void requestLeaveWaitList(uint32_t tableId, const void* requester) override;
    void requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                               const lum::base::CStringUtf8& password, const void* requester) override;
    void requestSitDown(uint32_t tableId, int32_t seatIdx, const lum::base::CStringUtf8& password,
                        const void* requester) override;
    void requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester) override;
    void requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                  const void* requester) override;
    void postNotification(int kind) override;
    // Empty when neither the "UpdateURL" list nor the update endpoints give an address.
    lum::base::CStringUtf8 updateAddresses() override;

private:
    // Not owned; as a reference member it also rules out assignment between objects of the class.
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::cc

#pragma once
// What a table window asks of the data model when it opens (the game server that hosts the
// table, the tournament subscription and the requests of the first show), and the kinds of
// child panel a table window keeps over skin loads and resizes.

#include "cdm/stores/cserverref.h"
#include "lum/base/cstringutf8.h"
#include "records/player/cplayerlimitsinfo.h"

#include <cstdint>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
struct CSitDownConversion;
} // namespace Poker::cdm

namespace Poker::forms
{

class ITableWindowServices
{
public:
    virtual ~ITableWindowServices() = default;

    // The data model behind the session (null: the window's requests go nowhere).
    static ITableWindowServices* forSession(cdm::IClientSessionState* session);

    virtual bool isLoggedIn() = 0;
    // The player's responsible-gaming limits as the program last had them from the room; false
    // when it has none.
    virtual bool playerLimits(Poker::CPlayerLimitsInfo& /*limits*/) { return false; }
    // The logged-in player's name as the account button shows it (translated name or nickname).
    virtual lum::base::CStringUtf8 playerName() = 0;
    // The game server of a table (kind 0) or a tournament (kind 1).
    virtual cdm::CServerRef gameServer(uint32_t objectId, int kind) = 0;
    // "SubscribeTournament".
    virtual void subscribeTournament(uint32_t tournamentId, const void* requester) = 0;
    // "PlayerInTournamentStatusRequest".
    virtual void playerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                          const void* requester) = 0;
    // "getClubTableParticipationRequestList".
    virtual void clubTableParticipationRequests(uint32_t clubId, uint32_t tableId, const void* requester) = 0;
    // "GetHandsHistory".
    virtual void handsHistory(uint32_t tableId, const void* requester) = 0;

    // --- what the window's notifications, reconnection and rebuys ask ---
    // "TableSitDownBuyInRangeRequest".
    virtual void sitDownBuyInRange(uint32_t tableId, const void* requester) = 0;
    // "GetTableState".
    virtual void tableState(uint32_t tableId, const void* requester) = 0;
    // "SelectTable" with the password.
    virtual void subscribeTable(uint32_t tableId, uint32_t entryIdx, const lum::base::CStringUtf8& password,
                                const void* requester) = 0;
    // The password the tables store keeps for the table (empty: none).
    virtual lum::base::CStringUtf8 tablePassword(uint32_t tableId) = 0;
    // "GetTournamentsList" of every type and the player's "GetPlayerTournaments" (the manager asks).
    virtual void refreshTournamentLists() = 0;
    // The manager's "GetLobbyTournamentInfo" for the requester.
    virtual void lobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    // "GetPlayerBalanceWithTableStacks".
    virtual void balanceWithTableStacks(int32_t moneyType, const void* requester) = 0;
    // The manager's registration of the logged-in player in the tournament once more.
    virtual void registerAgain(uint32_t tournamentId, const void* requester) = 0;
    // "AddSeatCash" for the entry's seat.
    virtual void addSeatCash(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, int64_t amount,
                             const void* requester) = 0;
    // A request of the type with both field values awaits its reply (game server: the table's
    // dispatcher only; else the lobby connection); no field2: the first field alone.
    virtual bool hasPendingRequest(int typeId, const char* field1, int64_t value1, const char* field2,
                                   int64_t value2, bool gameServer) = 0;
    // The player's balance in the money type.
    virtual int64_t balance(int32_t moneyType) = 0;
    // The anti-bot check: the data model's switch, and the application's passed flag.
    virtual bool antiBotSwitchOn() = 0;
    virtual bool antiBotPassed() = 0;
    // The room's pace of the check: the seconds in play before a table asks, whether the run may
    // show one more prompt, and the count of one shown.
    virtual int64_t antiBotWaitSeconds() { return 60; }
    virtual bool antiBotPromptLeft() { return true; }
    virtual void antiBotPromptShown() {}
    // The room's bad-beat jackpot from the last lobby state, and the money type it is shown in.
    virtual int64_t jackpotAmount() = 0;
    virtual int32_t jackpotMoneyType() = 0;
    // The favourite own-seat position the manager keeps for the seat count (-1: none).
    virtual int favouriteSeatPosition(uint64_t seats) = 0;
    // A notification of the kind about the object on the data model's queue.
    virtual void postNotification(int kind, uint32_t objectId) = 0;

    // --- player actions and seat options ---
    // "PlayEx"; the requester hears the reply.
    virtual void playAction(uint32_t tableId, uint32_t entryIdx, int32_t action, int64_t funds,
                            const std::vector<int32_t>& cardIndexes, const void* requester) = 0;
    // "PlayerCommand" (card indexes only with the Chinese-poker placement).
    virtual void playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command,
                               const std::vector<int32_t>& cardIndexes, const void* requester) = 0;
    // A flag of the server-sent configuration ("WaitBBActionEnabled").
    virtual bool configFlag(const char* key) = 0;
    // The sit-out-next-big-blind box ticked at every seated poker table, and whether one has it.
    virtual void sitOutNextBigBlindAtAllTables() = 0;
    virtual bool hasTableWithSitOutNextBigBlind() = 0;
    // --- taking a seat ---
    // "ReserveSeat" and "UnreserveSeat".
    virtual void reserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester) = 0;
    virtual void unreserveSeat(uint32_t tableId, const void* requester) = 0;
    // "SitDown" for a new seat.
    virtual void sitDown(uint32_t tableId, uint32_t entryCount, int32_t seatIdx, int64_t cash,
                         const lum::base::CStringUtf8& password, const cdm::CSitDownConversion& conversion,
                         uint32_t paymentClubId, const void* requester) = 0;
    // "SitDown" taking a held seat back (cash 0); withConversion: the choice kept for the table.
    virtual void seatReconnect(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx,
                               const lum::base::CStringUtf8& password, bool withConversion,
                               const void* requester) = 0;
    // "SitDown" adding chips to the entry's seat with the conversion choice.
    virtual void addSeatCashConverted(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, int64_t amount,
                                      const cdm::CSitDownConversion& conversion, const void* requester) = 0;
    // The conversion from the account's currency that paying the amount in the money type needs
    // (false: none).
    virtual bool sitDownConversion(int32_t moneyType, int64_t amount,
                                   cdm::CSitDownConversion& conversion) = 0;
    // The club the clubs store records as paying at the table (0: none).
    virtual uint32_t tablePaymentClub(uint32_t tableId) = 0;
    // The player's quick seating: on, with the amount in big blinds.
    virtual bool quickSeating(int64_t& amountInBb) = 0;
    // A request of the type awaits its reply on any server.
    virtual bool hasPendingRequestOfType(int typeId) = 0;
    // --- extra entries of a fast-fold pool ---
    // The data model's record of the entry being opened, and its one-time take by the entry's seat.
    virtual void setPendingExtraEntry(uint32_t /*tableId*/, uint32_t /*entryIdx*/) {}
    virtual bool takePendingExtraEntry(uint32_t /*tableId*/, uint32_t /*entryIdx*/) { return false; }
};

// How a child panel of a table window lives through skin loads and resizes; a panel that is
// none of these is closed by both.
enum class ETablePanelKind
{
    other,
    customTextMessage, // kept over skin loads (placed again) and resizes
    goldHand,          // kept over resizes (the poker window also over skin loads)
    insuranceMini,     // kept over resizes (the poker window also over skin loads)
    slotMachine,       // kept over a finished resize
    welcome            // the welcome panel of a cash table
};

// Implemented by the child panels that tell their kind.
class ITablePanelKind
{
public:
    virtual ~ITablePanelKind() = default;
    virtual ETablePanelKind tablePanelKind() const = 0;
};

// A custom text message panel: placed again at its own skin path after every skin load.
class ICustomTextMessagePanel : public ITablePanelKind
{
public:
    ETablePanelKind tablePanelKind() const override { return ETablePanelKind::customTextMessage; }
    virtual lum::base::CStringUtf8 panelSkinPath() const = 0;
};

} // namespace Poker::forms

#pragma once
// The table host: a poker table window (forms::CTableDialog) as the program opens it, on the
// support doubles and the content's table skin. The host owns the lobby data (recording data model
// and its table fixtures), a session, the window's recorded requests (ITableWindowServices) and
// the application's game options the window copies at start-up. The table-window factory is reset
// when the host goes, so stand-in panel creators set by a test never leak into the next one.
//
//     kavtest::CTableHost host;
//     forms::CTableDialog& window = host.open(host.cashTable(6));
//     EXPECT_EQ(window.actionButtons().size(), 8u);
//     host.requests();   // "SubscribeTournament 7", ...
//
// GUI thread; the skins of the content folder must be loaded (runGuiTests with the content folder).

#include "messageboxresponder.h"
#include "recordingdatamodel.h"
#include "recordingoptionsmodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tablefixtures.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "config/clocalizedstringbundle.h"
#include "forms/table/window/ctabledialog.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kavtest
{

// The window's requests as "SubscribeTournament <id>", "PlayerInTournamentStatusRequest <id> <entry>",
// "getClubTableParticipationRequestList <club> <table>", "GetHandsHistory <table>", and the game
// server asked for as "server <kind> <id>".
// The table skin's and the program's strings in a language for a test's scope, English again
// when it ends.
class CTableLanguage
{
public:
    explicit CTableLanguage(const char* suffix = "") { set(suffix); }
    ~CTableLanguage() { set(""); }
    CTableLanguage(const CTableLanguage&) = delete;
    CTableLanguage& operator=(const CTableLanguage&) = delete;
    static void set(const char* suffix)
    {
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings.setSuffix(suffix);
        Poker::CLocalizedStringBundle::instance().setSuffix(suffix);
    }
};

class CRecordingTableServices : public Poker::forms::ITableWindowServices
{
public:
    bool isLoggedIn() override { return m_loggedIn; }
    lum::base::CStringUtf8 playerName() override { return m_playerName; }
    Poker::cdm::CServerRef gameServer(uint32_t objectId, int kind) override;
    void subscribeTournament(uint32_t tournamentId, const void* requester) override;
    void playerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx, const void* requester) override;
    void clubTableParticipationRequests(uint32_t clubId, uint32_t tableId, const void* requester) override;
    void handsHistory(uint32_t tableId, const void* requester) override;
    // The notifications', reconnection's and rebuys' requests, recorded the same way
    // ("TableSitDownBuyInRangeRequest <table>", "GetTableState <table>", "SelectTable <table> <entry>
    // <password>", "GetTournamentsList", "GetLobbyTournamentInfo <id>", "GetPlayerBalanceWithTableStacks
    // <money>", "RegisterAgain <id>", "AddSeatCash <table> <entry> <seat> <amount>", "notification
    // <kind> <object>").
    void sitDownBuyInRange(uint32_t tableId, const void* requester) override;
    void tableState(uint32_t tableId, const void* requester) override;
    void subscribeTable(uint32_t tableId, uint32_t entryIdx, const lum::base::CStringUtf8& password,
                        const void* requester) override;
    lum::base::CStringUtf8 tablePassword(uint32_t tableId) override;
    void refreshTournamentLists() override;
    void lobbyTournamentInfo(uint32_t tournamentId, const void* requester) override;
    void balanceWithTableStacks(int32_t moneyType, const void* requester) override;
    void registerAgain(uint32_t tournamentId, const void* requester) override;
    void addSeatCash(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, int64_t amount,
                     const void* requester) override;
    // Pending while m_pending holds "<type> <value1>[ <value2>]".
    bool hasPendingRequest(int typeId, const char* field1, int64_t value1, const char* field2, int64_t value2,
                           bool gameServer) override;
    int64_t balance(int32_t /*moneyType*/) override { return m_balance; }
    bool antiBotSwitchOn() override { return m_antiBotSwitch; }
    bool antiBotPassed() override { return m_antiBotPassed; }
    int64_t jackpotAmount() override { return m_jackpotAmount; }
    int32_t jackpotMoneyType() override { return m_jackpotMoneyType; }
    int favouriteSeatPosition(uint64_t /*seats*/) override { return m_favouriteSeat; }
    void postNotification(int kind, uint32_t objectId) override;
    // --- player actions and seat options: "PlayEx <table> <entry> <action> <funds>[ <card index>...]",
    // "PlayerCommand <table> <entry> <command>[ <card index>...]", "sit out next BB at all tables" ---
    void playAction(uint32_t tableId, uint32_t entryIdx, int32_t action, int64_t funds,
                    const std::vector<int32_t>& cardIndexes, const void* requester) override;
    void playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command,
                       const std::vector<int32_t>& cardIndexes, const void* requester) override;
    bool configFlag(const char* key) override { return m_configFlags.count(key) != 0 && m_configFlags[key]; }
    void sitOutNextBigBlindAtAllTables() override;
    bool hasTableWithSitOutNextBigBlind() override { return m_tableWithSitOutNextBigBlind; }
    std::map<std::string, bool> m_configFlags;
    bool m_tableWithSitOutNextBigBlind = false;

    std::map<uint32_t, lum::base::CStringUtf8> m_passwords;
    std::set<std::string> m_pending;
    int64_t m_balance = 0;
    bool m_antiBotSwitch = true;
    bool m_antiBotPassed = false;
    int64_t m_jackpotAmount = 0;
    int32_t m_jackpotMoneyType = 'R';
    int m_favouriteSeat = -1;
    // The game server gameServer() answers with (none: an empty reference).
    std::shared_ptr<Poker::cdm::CServerCB> m_gameServer;

    bool m_loggedIn = true;
    lum::base::CStringUtf8 m_playerName = "Kira";
    std::vector<std::string> m_requests;

    // --- taking a seat: "ReserveSeat <table> <seat>", "UnreserveSeat <table>", "SitDown <table> <seat>
    // <cash> <password> entries <n> club <id>[ conversion <currency> <rate> <precision>]",
    // "SeatReconnect <table> <entry> <seat> <password>[ converted]", "AddSeatCash <table> <entry> <seat>
    // <amount>[ conversion ...]" ---
    void reserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester) override;
    void unreserveSeat(uint32_t tableId, const void* requester) override;
    void sitDown(uint32_t tableId, uint32_t entryCount, int32_t seatIdx, int64_t cash,
                 const lum::base::CStringUtf8& password, const Poker::cdm::CSitDownConversion& conversion,
                 uint32_t paymentClubId, const void* requester) override;
    void seatReconnect(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx,
                       const lum::base::CStringUtf8& password, bool withConversion,
                       const void* requester) override;
    void addSeatCashConverted(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, int64_t amount,
                              const Poker::cdm::CSitDownConversion& conversion,
                              const void* requester) override;
    bool sitDownConversion(int32_t moneyType, int64_t amount,
                           Poker::cdm::CSitDownConversion& conversion) override;
    uint32_t tablePaymentClub(uint32_t tableId) override;
    bool quickSeating(int64_t& amountInBb) override
    {
        amountInBb = m_quickSeatingAmountInBb;
        return m_quickSeating;
    }
    // Pending while m_pendingTypes holds the type.
    bool hasPendingRequestOfType(int typeId) override { return m_pendingTypes.count(typeId) != 0; }

    bool m_quickSeating = false;
    int64_t m_quickSeatingAmountInBb = 0;
    std::set<int> m_pendingTypes;
    std::map<uint32_t, uint32_t> m_paymentClubs;
    // The conversion sitDownConversion answers with, when the balance is below the amount.
    bool m_conversionKnown = false;
    uint32_t m_conversionCurrency = 0;

    // --- extra entries: "PendingExtraEntry <table> <entry>"; the record is taken once ---
    void setPendingExtraEntry(uint32_t tableId, uint32_t entryIdx) override
    {
        m_requests.push_back("PendingExtraEntry " + std::to_string(tableId) + " " + std::to_string(entryIdx));
        m_pendingExtraEntry = {tableId, entryIdx};
    }
    bool takePendingExtraEntry(uint32_t tableId, uint32_t entryIdx) override
    {
        if (tableId == 0 || m_pendingExtraEntry != std::make_pair(tableId, entryIdx))
            return false;
        m_pendingExtraEntry = {0, 0};
        return true;
    }
    std::pair<uint32_t, uint32_t> m_pendingExtraEntry{0, 0};
};

class CTableHost
{
public:
    static constexpr uint32_t kTableId = Poker::testsupport::CTableFixtures::kCashTableId;

    CTableHost();
    ~CTableHost();
    CTableHost(const CTableHost&) = delete;
    CTableHost& operator=(const CTableHost&) = delete;

    // A Hold'em cash table of the fixtures (blinds 5/10) with the seats, game and pot type.
    Poker::CTableInfoPermanent cashTable(uint64_t seats = 6, int32_t gameType = 'H', int32_t potType = 'U');
    // The same table in the tournament (its record is put in the tournaments store).
    Poker::CTableInfoPermanent tournamentTable(uint32_t tournamentId, uint64_t seats = 9);

    // The window made, set up for the table (entry 0) and its native window created and shown; it
    // stays until the host goes or close() is called. Null when the window did not load (the boxes
    // answered say why).
    Poker::forms::CTableDialog* open(const Poker::CTableInfoPermanent& table, bool replay = false);
    // The same with a window class of the test (made from the session and the table).
    // (The rummy window too: any window of the common table window.)
    template <class TWindow> TWindow* openAs(const Poker::CTableInfoPermanent& table)
    {
        auto window = std::make_unique<TWindow>(&m_session, nullptr, nullptr, table);
        TWindow* made = window.get();
        return show(std::move(window), table, false) != nullptr ? made : nullptr;
    }
    // The window made and set up for the table, without its native window.
    Poker::forms::CTableDialog& make(const Poker::CTableInfoPermanent& table);
    void closeAll();

    const std::vector<std::string>& requests() const { return m_services.m_requests; }

    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    Poker::testsupport::CTableFixtures m_fixtures{m_model};
    Poker::testsupport::CTestCurrencies m_currencies;
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_appOptions{m_optionsModel};
    Poker::testsupport::CSessionDouble m_session;
    Poker::testsupport::CMessageBoxResponder m_boxes;
    CRecordingTableServices m_services;
    // The application's game options the windows copy at start-up.
    Poker::cc::CGameOptionValues m_options;

private:
    Poker::forms::CTableDialogCommon* show(std::unique_ptr<Poker::forms::CTableDialogCommon> window,
                                           const Poker::CTableInfoPermanent& table, bool replay);

    std::vector<std::unique_ptr<Poker::forms::CTableDialogCommon>> m_windows;
};

} // namespace kavtest

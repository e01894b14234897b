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

#include "clientcore/cappgameoptions.h"
#include "forms/table/ctabledialog.h"

#include <memory>
#include <string>
#include <vector>

namespace kavtest
{

// The window's requests as "SubscribeTournament <id>", "PlayerInTournamentStatusRequest <id> <entry>",
// "getClubTableParticipationRequestList <club> <table>", "GetHandsHistory <table>", and the game
// server asked for as "server <kind> <id>".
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

    bool m_loggedIn = true;
    lum::base::CStringUtf8 m_playerName = "Kira";
    std::vector<std::string> m_requests;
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
    Poker::forms::CTableDialog* show(std::unique_ptr<Poker::forms::CTableDialog> window,
                                     const Poker::CTableInfoPermanent& table, bool replay);

    std::vector<std::unique_ptr<Poker::forms::CTableDialog>> m_windows;
};

} // namespace kavtest

/*
 * Gives the tournament lobby tests a window whose surroundings they fully control. The window's
 * questions are answered from plain fields, and what it asks for is kept as short texts that a
 * test can compare. A test fills the stores, calls open(), plays an answer by setting a result and
 * sending a notification, and then reads labels, buttons and cells through the fixture's helpers.
 * The services are installed through a global pointer, so they must be set before a window opens
 * and stay until it is deleted.
 */
#pragma once
// What the tournament lobby tests share: the recording lobby services (session state, requests
// and windows asked for), the registration services of the registration tests, seeded stores of
// the recording data model, and the window under test on the content folder's client skin.

#include "registrationfixture.h"

#include "../editedskin.h"

#include "clientcore/media/ccountrieslist.h"
#include "forms/tournamentlobby/ctournamentlobby.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/cpokerdialogsholder.h"
#include "records/room/ccountryinfo.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "scl/ui/istatic.h"
#include "timerdriver.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tournamentlobbytest
{

using lum::base::CStringUtf8;
using Poker::forms::CTournamentLobby;

// Nothing here answers a request by itself: a request only leaves a text in m_requests, and the
// test supplies the result and the notification. State is public so that tests can change it while
// the window is open.
class CRecordingLobbyServices : public Poker::forms::ITournamentLobbyServices
{
public:
    // Keeps a reference and two pointers without owning them, so the model, the session and the
    // pump must outlive this object.
    CRecordingLobbyServices(Poker::testsupport::CRecordingDataModel& model,
                            Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump)
        : m_model(model), m_session(session), m_pump(pump)
    {
    }
    Poker::cdm::IClientSessionState* session() override { return m_session; }
    Poker::cc::CNotificationPump* pump() override { return m_pump; }
    bool isConnected() const override { return m_connected; }
    bool isLoggedIn() const override { return m_loggedIn; }
    uint32_t playerId() const override { return m_loggedIn ? m_model.m_playerId : 0; }
    CStringUtf8 playerName() const override { return "Vega"; }
    // Looks only for the key: an id stored with a count of 0 would be registered here and still
    // have 0 entries in countMyTournamentEntries.
    bool isRegisteredInTournament(uint32_t id) const override { return m_entries.count(id) != 0; }
    uint32_t countMyTournamentEntries(uint32_t id) const override
    {
        const auto it = m_entries.find(id);
        return it != m_entries.end() ? it->second : 0;
    }
    bool areAllMyEntriesConfirmed(uint32_t) const override { return m_allConfirmed; }
    bool hasPendingRequest(int typeId) const override { return m_pending.count(typeId) != 0; }
    // The field name and value are ignored; only the request type counts. It has its own set, so a
    // type put into m_pending is not reported here.
    bool hasPendingRequestWithField(int typeId, const char*, int64_t) const override
    {
        return m_pendingWithField.count(typeId) != 0;
    }
    // One flag answers for both the known and the connected server, whatever the tournament id, so
    // setting it to false takes both away together.
    bool knowsTournamentServer(uint32_t) const override { return m_serverConnected; }
    bool isTournamentServerConnected(uint32_t) const override { return m_serverConnected; }
    void holdTournamentServer(uint32_t id, const void*) override { log("Hold", id); }
    void releaseTournamentServer(const void*) override { m_requests.push_back("Release"); }
    int64_t serverClockOffset() const override { return 0; }
    // Ignores the setting's name and turns the caller's default into milliseconds, for example 5
    // into 5000.
    int updateIntervalMs(const char*, int defaultSeconds) const override { return defaultSeconds * 1000; }
    void requestLobbyTournamentInfo(uint32_t id, const void*) override { log("LobbyTournamentInfo", id); }
    void requestTournamentPrizeDistribution(uint32_t id, const void*) override
    {
        log("PrizeDistribution", id);
    }
    void requestSubscribeTournament(uint32_t id, const void*) override { log("Subscribe", id); }
    void requestUnsubscribeTournament(uint32_t id, const void*) override { log("Unsubscribe", id); }
    void requestPlayerInTournamentStatus(uint32_t id, uint32_t entry, const void*) override
    {
        log("PlayerStatus", id, entry);
    }
    void requestGrantTicketTournamentSatellites(uint32_t id, const void*) override { log("Satellites", id); }
    void requestUnregisterInTournament(uint32_t id, uint32_t entry, const void*) override
    {
        log("Unregister", id, entry);
    }
    void requestTournamentConfirm(uint32_t id, uint32_t entry, const void*) override
    {
        log("Confirm", id, entry);
    }
    void requestTableState(uint32_t tableId, const void*) override { log("TableState", tableId); }
    uint32_t requestPlayerTables(uint32_t id, uint32_t playerId, const void*) override
    {
        log("PlayerTables", id, playerId);
        // Raised before returning, so m_lastRequestId is the id of the newest request and the
        // first one is 101. Tests use it as the notification's parameter.
        return ++m_lastRequestId;
    }
    // Returns the same list for any request id, so telling an outdated answer from a current one
    // is left to the window.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> playerTablesResult(uint32_t) const override
    {
        return m_playerTables;
    }
    void registerInTournamentById(uint32_t id, uint32_t playerId, const void*) override
    {
        log("RegisterById", id, playerId);
    }
    // The output parameters stay untouched, as no conversion is reported.
    bool needsCurrencyConversion(uint32_t, uint32_t&, int64_t&, uint32_t&) const override { return false; }
    // Counts the call and returns the prepared answer, but does not change m_loggedIn; a test that
    // needs a login to take effect has to set that itself.
    bool showLoginDialog(Poker::gui::IPokerDialog*) override
    {
        ++m_loginShown;
        return m_loginAccepted;
    }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entry,
                             Poker::gui::IPokerDialog*) override
    {
        log("OpenTable", table.m_tableId, entry);
    }
    bool activateTableWindow(uint32_t tableId) override { return m_openTables.count(tableId) != 0; }
    unsigned countTournamentTableWindows(uint32_t) const override { return m_tableWindows; }
    void bringMainLobbyForward() override { m_requests.push_back("MainLobby"); }
    std::map<uint32_t, uint32_t> playerLabelColors() const override { return m_labelColors; }
    const Poker::cc::CCountriesList* countries() const override { return &m_countries; }
    void addCountry(const char* code, const char* name)
    {
        auto country = std::make_shared<Poker::CCountryInfo>();
        country->m_isoCode = code;
        country->m_name = name;
        m_countries.addCountry(country, CStringUtf8());
    }
    bool isTableWindowOpen(uint32_t tableId) const override { return m_openTables.count(tableId) != 0; }
    void showTournamentLobby(uint32_t id) override { log("ShowLobby", id); }
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tablesOfPlayer(uint32_t) const override
    {
        return m_playerTables;
    }
    void openCashier() override { m_requests.push_back("Cashier"); }

    // A negative b means there is no second number. log("TableState", 31) gives "TableState 31",
    // while an entry index of 0 is still written, as in "OpenTable 32 0".
    void log(const char* what, uint64_t a, int64_t b = -1)
    {
        std::string text = std::string(what) + " " + std::to_string(a);
        if (b >= 0)
            text += " " + std::to_string(b);
        m_requests.push_back(text);
    }
    // The requests whose text starts with the prefix, in order.
    std::vector<std::string> sent(const std::string& prefix) const
    {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start of the text, so "Subscribe" does not
        // find "Unsubscribe 500". A prefix may end inside a number: "PlayerTables 500 10" also
        // finds player 103.
        for (const std::string& r : m_requests)
            if (r.rfind(prefix, 0) == 0)
                out.push_back(r);
        return out;
    }

    Poker::testsupport::CRecordingDataModel& m_model;
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
    bool m_connected = true;
    bool m_loggedIn = true;
    bool m_allConfirmed = false;
    bool m_serverConnected = true;
    bool m_loginAccepted = true;
    int m_loginShown = 0;
    unsigned m_tableWindows = 0;
    uint32_t m_lastRequestId = 100;
    // Tournament id to the number of the player's own entries.
    std::map<uint32_t, uint32_t> m_entries;
    std::set<int> m_pending;
    std::set<int> m_pendingWithField;
    std::map<uint32_t, uint32_t> m_labelColors;
    Poker::cc::CCountriesList m_countries;
    std::set<uint32_t> m_openTables;
    // Pairs of a table id and entry indices, shared by playerTablesResult and tablesOfPlayer.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> m_playerTables;
    std::vector<std::string> m_requests;
};

constexpr uint32_t kTournament = 500;

// Each result carries the id kTournament, so a second tournament in the same store needs its own
// m_id before it is saved.
inline Poker::CTournamentInfoEx tournament(int32_t state, int32_t type = 'S')
{
    Poker::CTournamentInfoEx t;
    t.m_id = kTournament;
    t.m_name = "Night Owl";
    t.m_state = state;
    t.m_tournamentType = type;
    t.m_gameType = 'H';
    t.m_potType = 'U';
    t.m_moneyType = 'R';
    t.m_buyIn = 1000;
    t.m_fee = 100;
    t.m_numPlayersRegistered = 12;
    t.m_numPlayersLeft = 9;
    return t;
}

inline Poker::CPlayerInTournamentInfo player(uint32_t id, const char* nick, uint64_t entry = 0,
                                             uint64_t entries = 1, int32_t outLevel = -1,
                                             long long cash = 1500)
{
    Poker::CPlayerInTournamentInfo p;
    // Keeps the records of several entries of one player apart: player 103 with entry 2 becomes
    // 1032. This stays unique while the entry index is below 10.
    p.m_recordId = id * 10 + static_cast<uint32_t>(entry);
    p.m_id = id;
    p.m_tournamentId = kTournament;
    p.m_nick = nick;
    p.m_plEntryIdx = entry;
    p.m_entryCnt = entries;
    p.m_outLevel = outLevel;
    p.m_cash = cash;
    return p;
}

class TournamentLobbyFixture : public registrationtest::RegistrationFixture
{
protected:
    // The base comes first, and the services are installed before any test body can open a window
    // that asks for them.
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        Poker::forms::setTournamentLobbyServices(&m_lobbyServices);
        m_services.m_fast = true;
    }
    // Undoes SetUp in reverse. The window is deleted while its services are still installed, and
    // the pointer is cleared before m_lobbyServices is destroyed with the fixture, so it is not
    // left dangling.
    void TearDown() override
    {
        closeWindow();
        Poker::forms::setTournamentLobbyServices(nullptr);
        RegistrationFixture::TearDown();
    }

    // Writes only to the store. For a window that is already open, refresh() makes it read the new
    // data.
    void setTournament(const Poker::CTournamentInfoEx& t) { m_model.m_tournaments.setTournamentInfo(t); }

    // The window of the tournament, created as the factory does; answers no question box.
    CTournamentLobby& open()
    {
        // The cast gives null if the dialog returned is not the classic lobby, for example because
        // the skin led to another window.
        m_window = dynamic_cast<CTournamentLobby*>(CTournamentLobby::open(kTournament, m_holder));
        EXPECT_NE(m_window, nullptr);
        // Replaces the question box, which would otherwise wait for a user. The lambda captures
        // the fixture, so changing m_answerYes after open() still affects later questions.
        m_window->m_askQuestion = [this](const CStringUtf8& text, const CStringUtf8&)
        {
            m_questions.push_back(text.toStdString());
            return m_answerYes;
        };
        settle();
        return *m_window;
    }
    void closeWindow()
    {
        if (m_window)
            delete m_window;
        // Clearing the pointer lets TearDown call this again after a test has closed the window
        // itself, without a second delete.
        m_window = nullptr;
    }
    void refresh()
    {
        // The tournament is read first, because the controls are then enabled according to it.
        m_window->refreshTournament();
        m_window->EnableControls();
    }
    std::string label(const char* path) const
    {
        Poker::scl::IStatic* l = m_window->label(path);
        return l ? Poker::scl::WIN(l)->text().toStdString() : std::string("<none>");
    }
    bool visible(const char* path) const
    {
        Poker::scl::IStatic* l = m_window->label(path);
        // A missing label counts as not visible, so a false result does not show that the label
        // exists.
        return l && !Poker::scl::WIN(l)->isHidden();
    }
    // The shown button of the registration group with its enabled state ("-" when none is shown).
    std::string group() const
    {
        const std::pair<int, const char*> buttons[] = {{CTournamentLobby::idRegister, "Register"},
                                                       {CTournamentLobby::idUnregister, "Unregister"},
                                                       {CTournamentLobby::idTakeSeat, "TakeSeat"},
                                                       {CTournamentLobby::idReentry, "Reentry"}};
        // Names of several shown buttons are joined with commas, as in "Register,Unregister(off)".
        // Comparing with a single name therefore also checks that no other button of the group is
        // shown.
        std::string shownButtons;
        for (const auto& b : buttons)
            if (Poker::scl::IButton* button = m_window->button(b.first);
                button && !Poker::scl::WIN(button)->isHidden())
                shownButtons += std::string(shownButtons.empty() ? "" : ",") + b.second +
                                (Poker::scl::WIN(button)->isEnabled() ? "" : "(off)");
        return shownButtons.empty() ? "-" : shownButtons;
    }
    std::string cell(int gridId, int row, const char* column)
    {
        Poker::scl::CGrid* grid = m_window->grid(gridId);
        // Asks the window for the cell's data directly, so no painting is needed and the grid may
        // be a hidden one.
        return grid ? m_window->gridRowColData(grid, row, column).toStdString() : std::string("<no grid>");
    }

    // The classic window is the one a skin without the combined lobby's node gets.
    CEditedSkin m_classicSkin{CEditedLayout::without("tournamentlobbydialog")};
    // The model, session and pump are members of the base fixture, so they are built before this
    // object and destroyed after it.
    CRecordingLobbyServices m_lobbyServices{m_model, &m_session, &m_pump};
    Poker::gui::CPokerDialogsHolder m_holder;
    CTournamentLobby* m_window = nullptr;
    std::vector<std::string> m_questions;
    bool m_answerYes = true;
};

} // namespace tournamentlobbytest

// The combined tournament lobby's header: which registration button shows and when it is enabled,
// and what register, unregister, take seat, re-entry, cashier and main lobby do.

#include "combinedlobbyfixture.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "scl/ui/ibutton.h"

#include <algorithm>

namespace combinedlobbytest
{

namespace
{

using Poker::CTournamentInfo;
using Panel = ITournamentLobbyCombinedPanel;

// One row of the header table: the tournament state, the player's entry count, an optional pending
// request and four flags, with the text that group() must return. In expected, "(off)" marks a
// button that is shown but disabled and "-" means no button.
struct CHeaderCase
{
    const char* name;
    int32_t state;
    uint32_t entries;
    // Put into m_pending as it stands, with 0 for none; the rows use 67 for a pending register, 69
    // for unregister and 77 for confirm.
    int pending;
    bool lateRegistration;
    bool allConfirmed;
    bool inPlay;
    bool reEntry;
    const char* expected;
};

} // namespace

TEST_F(CombinedLobbyFixture, OneRegistrationButtonFollowsStateEntriesAndPendingRequests)
{
    // Where several buttons could apply, the rows fix the precedence: in state R with one entry,
    // late registration open and re-entry allowed, Reentry wins over TakeSeat, and the pending 77
    // then disables it to give "Reentry(off)".
    const CHeaderCase cases[] = {
        {"registering", 'G', 0, 0, false, false, false, false, "Register"},
        {"registering, register pending", 'G', 0, 67, false, false, false, false, "Register(off)"},
        {"registered", 'G', 1, 0, false, false, false, false, "Unregister"},
        {"registered, unregister pending", 'G', 1, 69, false, false, false, false, "Unregister(off)"},
        {"announced", 'A', 0, 0, false, false, false, false, "-"},
        {"cancelled", 'C', 1, 0, false, false, false, false, "-"},
        {"completed", 'D', 1, 0, false, false, false, false, "-"},
        {"running, late registration", 'R', 0, 0, true, false, false, false, "Register"},
        {"running, late registration, register pending", 'R', 0, 67, true, false, false, false,
         "Register(off)"},
        {"running, not registered", 'R', 0, 0, false, false, false, false, "-"},
        {"running, unconfirmed", 'R', 1, 0, false, false, false, false, "TakeSeat"},
        {"running, confirmed and out", 'R', 1, 0, false, true, false, false, "TakeSeat(off)"},
        {"running, confirmed and in play", 'R', 1, 0, false, true, true, false, "TakeSeat"},
        {"running, personal re-entry", 'R', 1, 0, false, true, false, true, "Reentry"},
        {"running, late registration, re-entry, confirm pending", 'R', 1, 77, true, false, false, true,
         "Reentry(off)"},
        {"running, late registration, confirm pending", 'R', 1, 77, true, false, false, false,
         "TakeSeat(off)"},
        {"seating a scheduled one", 'S', 1, 77, false, false, false, false, "TakeSeat(off)"},
        {"seating a scheduled one, not registered", 'S', 0, 0, false, false, false, false, "Register"},
    };
    for (const CHeaderCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(c.state);
        if (c.lateRegistration)
        {
            t.m_flags |= CTournamentInfo::flagLateRegistration;
            t.m_lateRegistrationTimeLimit = 600;
        }
        if (c.reEntry)
            t.m_flags |= CTournamentInfo::flagReEntry;
        setTournament(t);
        m_model.m_tournaments.setPlayers(kTournament, {player(77, "Vega", 0, 1, c.inPlay ? -1 : 3)});
        Poker::cdm::CTournamentEntryStatus status;
        status.reEntryAllowedPersonal = c.reEntry;
        status.secondsToLateRegistrationPeriodEnd = 300;
        // The status says 300 seconds remain as of receivedAt, which is in whole seconds, hence
        // the division of the clock's microseconds by 1000000.
        status.receivedAt = m_clock.nowMicroseconds() / 1000000;
        m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
        // The services object outlives a row, so entries and pending requests of the previous row
        // are cleared first, and zero counts are left out of the map instead of being stored.
        m_lobbyServices.m_entries.clear();
        if (c.entries)
            m_lobbyServices.m_entries[kTournament] = c.entries;
        m_lobbyServices.m_pending.clear();
        if (c.pending)
            m_lobbyServices.m_pending.insert(c.pending);
        m_lobbyServices.m_allConfirmed = c.allConfirmed;
        open();
        refresh();
        EXPECT_EQ(group(), c.expected) << c.name;
        const bool tablesOn = Poker::scl::WIN(panel().tabs().findButton(Panel::idTablesTab))->isEnabled();
        EXPECT_EQ(tablesOn, c.state == 'R' || c.state == 'S') << c.name;
        // Without this the next row's open would meet a window for the same tournament and would
        // not start from a new panel.
        closeWindow();
    }
}

TEST_F(CombinedLobbyFixture, LateRegistrationWithEntriesOnlyWhileAWindowIsOpen)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_flags |= CTournamentInfo::flagLateRegistration;
    t.m_lateRegistrationTimeLimit = 600;
    setTournament(t);
    Poker::cdm::CTournamentEntryStatus status;
    status.secondsToLateRegistrationPeriodEnd = 30;
    status.receivedAt = m_clock.nowMicroseconds() / 1000000;
    m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
    m_lobbyServices.m_entries[kTournament] = 1;
    open();
    EXPECT_TRUE(panel().canRegister());
    // Nothing is notified between the two checks; 31 seconds on a window of 30 is enough, so
    // canRegister works from the current clock and not from a stored answer.
    m_clock.advanceSeconds(31);
    EXPECT_FALSE(panel().canRegister());
}

TEST_F(CombinedLobbyFixture, AFreeTournamentShowsTheRegisterForFreeButtonWhichRegistersAlike)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_buyIn = 0;
    t.m_fee = 0;
    setTournament(t);
    open();
    EXPECT_EQ(group(), "RegisterFree");
    // Stands in for the registration dialog: a result of 1 makes the panel send the registration,
    // while 0, used in TheDialogRegistersItsEntries, sends nothing.
    panel().m_runRegistration = [](Poker::forms::CRegisterForTournamentDialog&) { return 1; };
    panelDialog().dialogWindow();
    dynamic_cast<Poker::scl::IButtonEvents*>(m_dialog->lobbyPanel())
        ->buttonClicked(panel().registerForFreeButton());
    settle();
    EXPECT_EQ(m_services.m_registrations.size(), 1u);
    closeWindow();
    // Price zero alone does not make the button free: with entry method T the same zero buy-in and
    // fee give the plain Register button.
    t.m_entryMethod = 'T';
    setTournament(t);
    open();
    EXPECT_EQ(group(), "Register");
}

TEST_F(CombinedLobbyFixture, RegisterWhileLoggedOutLogsInThenRegistersOnce)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_loggedIn = false;
    open();
    panel().m_runRegistration = [](Poker::forms::CRegisterForTournamentDialog&) { return 1; };
    panel().registerForTournament();
    EXPECT_EQ(m_lobbyServices.m_loginShown, 1);
    EXPECT_TRUE(m_services.m_registrations.empty());
    m_lobbyServices.m_loggedIn = true;
    // Logging in does not register by itself; the postponed action does it when run. Running it
    // twice shows that the first run uses it up, which keeps one press from registering two times.
    panelDialog().runDeferredAction();
    panelDialog().runDeferredAction();
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    EXPECT_EQ(m_services.m_registrations[0].entry, 0u);
}

TEST_F(CombinedLobbyFixture, ADeclinedLoginSendsNothing)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_loggedIn = false;
    m_lobbyServices.m_loginAccepted = false;
    open();
    panel().registerForTournament();
    // The refused login must leave nothing postponed, so running the deferred action afterwards
    // sends neither a registration nor a ticket request.
    panelDialog().runDeferredAction();
    EXPECT_TRUE(m_services.m_registrations.empty());
    EXPECT_TRUE(m_services.m_requests.empty());
}

TEST_F(CombinedLobbyFixture, RegisteringTwiceShowsTheAlreadyRegisteredBox)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_entries[kTournament] = 1;
    open();
    panel().registerForTournament();
    settle();
    EXPECT_TRUE(m_services.m_registrations.empty());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].contains("Night Owl")) << m_boxes.texts()[0].toStdString();
}

TEST_F(CombinedLobbyFixture, FastRegistrationWithMoneySendsOneRequest)
{
    m_services.m_fast = true;
    setTournament(tournament('G'));
    open();
    panel().registerForTournament();
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    // Fast mode registers without running the dialog; ticket id 0 marks an entry paid with money,
    // and so no ticket list is asked for.
    EXPECT_EQ(m_services.m_registrations[0].ticketId, 0u);
    EXPECT_TRUE(m_services.m_requests.empty());
}

TEST_F(CombinedLobbyFixture, FastRegistrationWithTicketsTakesTheFirstOfTheOrder)
{
    m_services.m_fast = true;
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'B';
    setTournament(t);
    open();
    panel().registerForTournament();
    EXPECT_EQ(m_services.m_requests, (std::vector<std::string>{"GrantTicketListForTournament 500"}));
    EXPECT_TRUE(m_services.m_registrations.empty());
    // The entry waits here until the ticket list arrives, as the panel cannot register before it
    // knows which ticket to use.
    EXPECT_EQ(panel().pendingFastEntries(), 1);
    auto request = message(341);
    request->set<unsigned int>("tournamentId", kTournament);
    // Amounts 10, 5 and 5; the two fives in the order of their second text.
    respond(panelDialog(),
            ticketsReply(342, {registrationtest::ticket(1, "Ten", 10, "2027-01-01 00:00:00"),
                               registrationtest::ticket(2, "Five later", 5, "2027-03-01 00:00:00"),
                               registrationtest::ticket(3, "Five first", 5, "2027-02-01 00:00:00")}),
            std::move(request));
    // Ticket 3 comes last in the reply but is used: 5 goes before 10, and of the two fives
    // 2027-02-01 sorts before 2027-03-01. Taking the first of the list would give 1, and ordering
    // by amount alone could give 2.
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    EXPECT_EQ(m_services.m_registrations[0].ticketId, 3u);
    // A second answer finds nothing waiting.
    auto again = message(341);
    again->set<unsigned int>("tournamentId", kTournament);
    // At 2 this ticket is cheaper than the others, so the unchanged count means that the waiting
    // entry was used up and not that the ticket was passed over.
    respond(panelDialog(), ticketsReply(342, {registrationtest::ticket(4, "Two", 2, "2027-01-01 00:00:00")}),
            std::move(again));
    EXPECT_EQ(m_services.m_registrations.size(), 1u);
}

TEST_F(CombinedLobbyFixture, ATicketAnswerForAnotherTournamentIsIgnored)
{
    m_services.m_fast = true;
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'T';
    setTournament(t);
    open();
    panel().registerForTournament();
    auto request = message(341);
    // The reply is matched by the tournament id in the request it answers. 999 is not kTournament,
    // so the ticket is not used and the entry goes on waiting.
    request->set<unsigned int>("tournamentId", 999);
    respond(panelDialog(), ticketsReply(342, {registrationtest::ticket(1, "One", 1, "2027-01-01 00:00:00")}),
            std::move(request));
    EXPECT_TRUE(m_services.m_registrations.empty());
    EXPECT_EQ(panel().pendingFastEntries(), 1);
}

TEST_F(CombinedLobbyFixture, TheDialogRegistersItsEntries)
{
    setTournament(tournament('G'));
    open();
    int runs = 0;
    panel().m_runRegistration = [&runs](Poker::forms::CRegisterForTournamentDialog&)
    {
        ++runs;
        return 0;
    };
    panel().registerForTournament();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(m_services.m_registrations.empty());
}

TEST_F(CombinedLobbyFixture, UnregisterSendsTheEntriesFromTheLastOnlyWhileRegistering)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_entries[kTournament] = 3;
    open();
    panel().unregisterFromTournament();
    // Three entries have the indices 0 to 2, and one request goes out for each, highest index
    // first; the comparison fixes that order.
    EXPECT_EQ(m_lobbyServices.sent("Unregister"),
              (std::vector<std::string>{"Unregister 500 2", "Unregister 500 1", "Unregister 500 0"}));
    m_lobbyServices.m_requests.clear();
    // The store changes while the panel stays open and no refresh follows, so
    // unregisterFromTournament must read the state itself when called.
    setTournament(tournament('R'));
    panel().unregisterFromTournament();
    EXPECT_TRUE(m_lobbyServices.sent("Unregister").empty());
}

TEST_F(CombinedLobbyFixture, TakeSeatBringsTheOpenTableOpensAKnownOneAndConfirmsTheRest)
{
    setTournament(tournament('R'));
    m_lobbyServices.m_entries[kTournament] = 4;
    auto entry = [](uint64_t index, uint32_t table, int32_t out)
    {
        Poker::CPlayerInTournamentInfo p = player(77, "Vega", index, 4, out);
        p.m_tableId = table;
        return p;
    };
    // Entry 0 sits at table 31, whose window is open, so no request is sent. Entry 1 is at 32,
    // known to the table store, and opens it. Entry 2 has no table and entry 4 sits at 34, which
    // the store does not know, so both are confirmed. Entry 3 is out (5 instead of -1) and is
    // skipped.
    m_model.m_tournaments.setPlayers(kTournament, {entry(0, 31, -1), entry(1, 32, -1), entry(2, 0, -1),
                                                   entry(3, 33, 5), entry(4, 34, -1)});
    Poker::CTableInfo known;
    known.m_tableId = 32;
    m_model.m_tables.applyTableInfo(known);
    m_lobbyServices.m_openTables = {31};
    open();
    m_lobbyServices.m_requests.clear();
    panel().askTournamentPlay();
    std::vector<std::string> sent = m_lobbyServices.m_requests;
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"Confirm 500 2", "Confirm 500 4", "OpenTable 32 1"}));
    m_lobbyServices.m_requests.clear();
    setTournament(tournament('G'));
    panel().askTournamentPlay();
    EXPECT_TRUE(m_lobbyServices.m_requests.empty());
}

TEST_F(CombinedLobbyFixture, TheCashierNeedsALoginAndIsOffUntilReady)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_connected = false;
    open();
    EXPECT_FALSE(Poker::scl::WIN(panel().headerButton(Panel::idCashier))->isEnabled());
    m_lobbyServices.m_connected = true;
    panelDialog().EnableControls();
    EXPECT_TRUE(Poker::scl::WIN(panel().headerButton(Panel::idCashier))->isEnabled());
    m_lobbyServices.m_loggedIn = false;
    // Works like registering while logged out: the login is shown first, and the cashier is asked
    // for when the deferred action runs.
    panel().openCashier();
    EXPECT_EQ(m_lobbyServices.m_loginShown, 1);
    m_lobbyServices.m_loggedIn = true;
    panelDialog().runDeferredAction();
    EXPECT_EQ(m_lobbyServices.sent("Cashier").size(), 1u);
}

TEST_F(CombinedLobbyFixture, HeaderClicksReachTheirActions)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_flags |= CTournamentInfo::flagReEntry;
    setTournament(t);
    m_lobbyServices.m_entries[kTournament] = 1;
    Poker::cdm::CTournamentEntryStatus status;
    status.reEntryAllowedPersonal = true;
    m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
    open();
    auto* events = dynamic_cast<Poker::scl::IButtonEvents*>(m_dialog->lobbyPanel());
    m_lobbyServices.m_requests.clear();
    events->buttonClicked(panel().headerButton(Panel::idMainLobby));
    events->buttonClicked(panel().headerButton(Panel::idReentry));
    // The list is compared unsorted, so each click must send one request at once, in click order;
    // 500 is kTournament.
    EXPECT_EQ(m_lobbyServices.m_requests, (std::vector<std::string>{"MainLobby", "RegisterById 500 77"}));
}

} // namespace combinedlobbytest

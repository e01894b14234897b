// The classic tournament lobby window on recording services and seeded stores: one window per
// tournament, the registration group, the caption, the details, the lists and the actions.

#include "tournamentlobbyfixture.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "utils/pokerformatter.h"

#include "lum/base/datetime.h"

#include <QTableView>

namespace tournamentlobbytest
{

namespace
{

using Poker::CTournamentInfo;

// Builds a plain money line for a range of places, both ends counted from zero and both included.
// The percent text is "0.0", which leaves the amount as the prize; special prizes and tickets are
// marked by the test that needs them.
Poker::CTournamentPrizeDistribution line(uint32_t from, uint32_t to, long long amount)
{
    Poker::CTournamentPrizeDistribution l;
    l.m_placeFrom = from;
    l.m_placeTo = to;
    l.m_mainPrizeAmount = amount;
    l.m_mainPrizePercent = "0.0";
    return l;
}

} // namespace

TEST_F(TournamentLobbyFixture, OneWindowPerTournament)
{
    setTournament(tournament('G'));
    CTournamentLobby& first = open();
    // A second call for the same tournament and holder must return the window already there; the
    // single requests below show that it did not ask again either.
    EXPECT_EQ(CTournamentLobby::open(kTournament, m_holder), &first);
    EXPECT_EQ(m_holder.pokerDialogs().size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("PrizeDistribution").size(), 1u);
}

// One row of the registration table. pending is a message number, with 0 for none; entries and
// allConfirmed go to the recording services, inPlay to the player's place in the store,
// lateRegistration to the record's flag and time limit, and reEntry to both the record's flag and
// the entry status. expected uses the notation of group(): the button shown, "(off)" when it is
// disabled, "-" when there is none.
struct CGroupCase
{
    const char* name;
    int32_t state;
    uint32_t entries;
    int pending;
    bool lateRegistration;
    bool allConfirmed;
    bool inPlay;
    bool reEntry;
    const char* expected;
};

TEST_F(TournamentLobbyFixture, TheRegistrationGroupFollowsStateEntriesAndPendingRequests)
{
    // The numbers 67, 69 and 77 are pending requests, and each turns the button of its row off:
    // Register, Unregister, TakeSeat. While running, an unconfirmed entry can take its seat, a
    // confirmed one only while it is still in play, and a personal re-entry replaces TakeSeat by
    // Reentry.
    const CGroupCase cases[] = {
        {"registering", 'G', 0, 0, false, false, false, false, "Register"},
        {"registering, register pending", 'G', 0, 67, false, false, false, false, "Register(off)"},
        {"registered", 'G', 1, 0, false, false, false, false, "Unregister"},
        {"registered, unregister pending", 'G', 1, 69, false, false, false, false, "Unregister(off)"},
        {"announced", 'A', 0, 0, false, false, false, false, "Register(off)"},
        {"cancelled", 'C', 1, 0, false, false, false, false, "-"},
        {"completed", 'D', 0, 0, false, false, false, false, "-"},
        {"running, late registration", 'R', 0, 0, true, false, false, false, "Register"},
        {"running, not registered", 'R', 0, 0, false, false, false, false, "-"},
        {"running, unconfirmed", 'R', 1, 0, false, false, false, false, "TakeSeat"},
        {"running, confirmed and out", 'R', 1, 0, false, true, false, false, "TakeSeat(off)"},
        {"running, confirmed and in play", 'R', 1, 0, false, true, true, false, "TakeSeat"},
        {"running, personal re-entry", 'R', 1, 0, false, true, false, true, "Reentry"},
        {"seating a scheduled one", 'S', 1, 77, false, false, false, false, "TakeSeat(off)"},
    };
    for (const CGroupCase& c : cases)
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
        // Place -1 marks an entry still playing; 3 is a place already taken, so that entry is out.
        m_model.m_tournaments.setPlayers(kTournament, {player(77, "Vega", 0, 1, c.inPlay ? -1 : 3)});
        Poker::cdm::CTournamentEntryStatus status;
        status.reEntryAllowedPersonal = c.reEntry;
        m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
        // The services live through the whole loop, so entries and pending requests are emptied
        // before each row sets its own.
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
        const bool goToShown = !Poker::scl::WIN(m_window->button(CTournamentLobby::idGoTo))->isHidden();
        EXPECT_EQ(goToShown, c.state != 'C' && c.state != 'D') << c.name;
        // Without closing, the next row would find this tournament's window already there instead
        // of opening one for the new state.
        closeWindow();
    }
}

TEST_F(TournamentLobbyFixture, TheCaptionNamesTheLoggedInPlayerOnlyWhenLoggedIn)
{
    setTournament(tournament('G'));
    open();
    const std::string loggedIn = m_window->text().toStdString();
    EXPECT_EQ(loggedIn, "Night Owl (#500) – Scheduled tournament – logged in as Vega");
    m_lobbyServices.m_loggedIn = false;
    m_window->EnableControls();
    EXPECT_EQ(m_window->text().toStdString(), "Night Owl (#500) – Scheduled tournament");
}

TEST_F(TournamentLobbyFixture, TheDetailsShowBuyInFeeKnockoutTicketAndState)
{
    Poker::CTournamentInfoEx t = tournament('G');
    setTournament(t);
    open();
    const std::string fee = Poker::utils::formatFunds(1000, 'R').toStdString() + " + " +
                            Poker::utils::formatFunds(100, 'R').toStdString();
    EXPECT_EQ(label("/lblinfotournbuyin"), fee);
    EXPECT_EQ(label("/lblinfotournstate"), "Registering");
    EXPECT_EQ(label("/lblinfotournid"), "Tournament #500");

    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 500;
    t.m_bnty_MoneyType = 'R';
    setTournament(t);
    refresh();
    EXPECT_EQ(label("/lblinfotournbuyin"),
              fee + " + " + Poker::utils::formatFunds(500, 'R').toStdString() + " knockout");

    // The knockout of 500 is still in the record, yet a ticket entry shows the ticket text alone.
    t.m_entryMethod = 'T';
    setTournament(t);
    refresh();
    EXPECT_EQ(label("/lblinfotournbuyin"),
              m_window->Poker::gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-ticket")
                  .toStdString());

    // A fresh record drops the knockout and ticket set above. State 'R' with the late registration
    // flag must read as late registration, not as running.
    t = tournament('R');
    t.m_flags |= CTournamentInfo::flagLateRegistration;
    setTournament(t);
    refresh();
    EXPECT_EQ(label("/lblinfotournstate"), "Late registration");
}

TEST_F(TournamentLobbyFixture, TheGameTextCountsEntriesAndReEntries)
{
    Poker::CTournamentInfoEx t = tournament('G');
    // With a single entry the text must not mention entries at all; searching for "entr" catches
    // both wordings, "re-entries" and "entries".
    t.m_maxEntries = 1;
    setTournament(t);
    open();
    EXPECT_EQ(label("/lblinfotourngame").find("entr"), std::string::npos) << label("/lblinfotourngame");
    t.m_maxEntries = 3;
    t.m_flags |= CTournamentInfo::flagReEntry;
    setTournament(t);
    refresh();
    EXPECT_NE(label("/lblinfotourngame").find("(2 re-entries)"), std::string::npos)
        << label("/lblinfotourngame");
    // The limit stays 3 while the flag is taken away: re-entries leave out the first entry, 3 - 1
    // = 2, whereas plain entries count it, so the text changes from 2 to 3.
    t.m_flags &= ~CTournamentInfo::flagReEntry;
    setTournament(t);
    refresh();
    EXPECT_NE(label("/lblinfotourngame").find("(up to 3 entries)"), std::string::npos)
        << label("/lblinfotourngame");
}

TEST_F(TournamentLobbyFixture, ABountyPoolOfZeroHidesTheRegularAndBountyPools)
{
    Poker::CTournamentInfoEx t = tournament('R');
    setTournament(t);
    open();
    for (const char* path :
         {"/lblregprizepool", "/lblregprizepoolcap", "/lblbountyprizepool", "/lblbountyprizepoolcap"})
        EXPECT_FALSE(visible(path)) << path;
    t.m_bountyPrizePool = 5000;
    t.m_bnty_MoneyType = 'R';
    setTournament(t);
    refresh();
    for (const char* path :
         {"/lblregprizepool", "/lblregprizepoolcap", "/lblbountyprizepool", "/lblbountyprizepoolcap"})
        EXPECT_TRUE(visible(path)) << path;
    EXPECT_EQ(label("/lblbountyprizepool"), Poker::utils::formatFunds(5000, 'R').toStdString());
}

TEST_F(TournamentLobbyFixture, PrizePlacesCountOverlappingLinesOnceAndAnOpenEndToTheEntrants)
{
    Poker::CTournamentInfoEx t = tournament('R');
    // The entrant count is what closes an open-ended line: 100 entrants are the places 0 to 99.
    t.m_numPlayersRegistered = 100;
    setTournament(t);
    open();
    auto deliver = [this](const std::vector<Poker::CTournamentPrizeDistribution>& lines)
    {
        // The reply itself carries no lines; the window takes them from the store, so the store
        // has to be filled before respond() makes it look.
        m_model.m_tournaments.setPrizeDistribution(kTournament, lines, {});
        respond(*m_window, message(196), message(195));
    };
    // The lines cover places 0-2 and 1-3. Counted once, that is 0, 1, 2, 3 = 4 places; adding the
    // lengths would give 6.
    deliver({line(0, 2, 500), line(1, 3, 200)});
    EXPECT_EQ(label("/lblprizeplacesnum"), "4");
    // Places 4 to 99 of the 100 entrants: 100 - 4 = 96.
    deliver({line(4, 0xFFFFFFFFu, 10)});
    EXPECT_EQ(label("/lblprizeplacesnum"), "96");
    deliver({});
    EXPECT_EQ(label("/lblprizeplacesnum"),
              m_window->Poker::gui::CSkinLS::getText("common-string.none-value").toStdString());
}

TEST_F(TournamentLobbyFixture, ATimedTournamentWithEqualPrizesShowsTheInfoTextInsteadOfTheList)
{
    Poker::CTournamentInfoEx t = tournament('R');
    // The playing time and type 'E' together select the info text; the grid and the number of
    // places then go out of sight.
    t.m_timedTournamentDuration = 3600;
    t.m_playingTimeoutPrizeType = 'E';
    setTournament(t);
    open();
    EXPECT_TRUE(visible("/lblprizedistributioninfo"));
    EXPECT_EQ(
        label("/lblprizedistributioninfo"),
        m_window->Poker::gui::CSkinLS::getText("dlg.tournament-lobby.lbl-equal-prizes-distribution-info")
            .toStdString());
    EXPECT_TRUE(m_window->grid(CTournamentLobby::idPrizeDistribution)->isHidden());
    EXPECT_FALSE(visible("/lblprizeplacesnum"));
}

TEST_F(TournamentLobbyFixture, TablePlayersAreTheEntriesStillInWithTheirTournamentChips)
{
    setTournament(tournament('R'));
    m_model.m_tournaments.setTableIds(kTournament, {11, 12});
    Poker::CTableInfo table;
    table.m_tableId = 11;
    table.m_seats = 6;
    table.m_plrs = 3;
    m_model.m_tables.applyTableInfo(table);
    auto seated = [](uint32_t id, const char* nick, uint64_t entry, long long cash)
    {
        Poker::CTablePlayerInfo p;
        p.m_playerId = id;
        p.m_playerNick = nick;
        p.m_playerEntryIdx = entry;
        p.m_cash = cash;
        return p;
    };
    m_model.m_tables.setSeatedPlayers(11, std::vector<Poker::CTablePlayerInfo>{seated(1, "Altair", 0, 10),
                                                                               seated(2, "Bellatrix", 0, 10),
                                                                               seated(3, "Capella", 0, 10)});
    // Altair is still in (-1), Bellatrix finished with place 4, and Capella has no tournament
    // entry at all, so one of three seated players is left. Altair's 2500 comes from here and
    // replaces the 10 from the table.
    m_model.m_tournaments.setPlayers(kTournament,
                                     {player(1, "Altair", 0, 1, -1, 2500), player(2, "Bellatrix", 0, 1, 4)});
    open();
    // The first table is selected without a click, which is why the details can be checked right
    // after opening.
    EXPECT_EQ(m_window->grid(CTournamentLobby::idTables)->selectedRow(), 0);
    ASSERT_EQ(m_window->tablePlayers().size(), 1u);
    EXPECT_EQ(cell(CTournamentLobby::idDetails, 0, "player"), "Altair");
    EXPECT_EQ(cell(CTournamentLobby::idDetails, 0, "cash"),
              Poker::utils::formatFunds(2500, 'T').toStdString());
    // The players cell goes by the table info, m_plrs of m_seats, and not by the filtered list of
    // one.
    EXPECT_EQ(cell(CTournamentLobby::idTables, 0, "players"), "3/6");
}

TEST_F(TournamentLobbyFixture, ThePlayersGridFollowsTheStateAndPrizes)
{
    struct CCase
    {
        int32_t state;
        bool knockout;
        bool prize;
        int grid;
    };
    // 'G' and 'A' keep the plain list, whatever knockout and prizes say. 'R' and 'D' show prizes,
    // with the bounty grid for a knockout. 'C' depends on the prizes: with one it acts like a
    // finished tournament, without one it falls back to the plain list.
    const CCase cases[] = {
        {'G', false, false, CTournamentLobby::idPlayers}, {'A', true, true, CTournamentLobby::idPlayers},
        {'R', false, false, CTournamentLobby::idPrize},   {'D', true, false, CTournamentLobby::idPrizeBounty},
        {'C', false, true, CTournamentLobby::idPrize},    {'C', true, true, CTournamentLobby::idPrizeBounty},
        {'C', true, false, CTournamentLobby::idPlayers},
    };
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(c.state);
        t.m_bnty_useKnockout = c.knockout;
        setTournament(t);
        // Entry index 1 of 3 entries; the index counts from zero, so the name cell reads "(2 of
        // 3)".
        Poker::CPlayerInTournamentInfo p = player(5, "Rigel", 1, 3);
        p.m_mainPrizeAmount = c.prize ? 100 : 0;
        m_model.m_tournaments.setPlayers(kTournament, {p});
        open();
        EXPECT_EQ(m_window->visiblePlayersGrid()->ctrlID(), c.grid) << char(c.state) << c.knockout << c.prize;
        EXPECT_FALSE(m_window->visiblePlayersGrid()->isHidden());
        EXPECT_EQ(cell(c.grid, 0, "player"), "Rigel (2 of 3)");
        closeWindow();
    }
}

TEST_F(TournamentLobbyFixture, SatellitesLeaveOutThisTournamentReBaAndFinishedOnes)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'T';
    setTournament(t);
    std::vector<uint32_t> ids;
    // Each satellite is the fixture's record under another id, so a left-out one can only owe it
    // to its state or flags.
    auto satellite = [&](uint32_t id, int32_t state, uint32_t flags)
    {
        Poker::CTournamentInfoEx s = tournament(state);
        s.m_id = id;
        s.m_flags = flags;
        m_model.m_tournaments.setTournamentInfo(s);
        ids.push_back(id);
    };
    satellite(601, 'G', 0);
    satellite(602, 'R', 0);
    // This one and the next differ from 601 only by their flag, and the three after them only by
    // their state, so each exclusion is tested alone.
    satellite(603, 'G', CTournamentInfo::flagRe);
    satellite(604, 'G', CTournamentInfo::flagBa);
    satellite(605, 'C', 0);
    satellite(606, 'D', 0);
    satellite(607, 'N', 0);
    // This tournament's own id is in the list too. Its state 'G' would let it through like 601, so
    // it has to be left out by its id.
    ids.push_back(kTournament);
    m_model.m_tournaments.setSatelliteIds(kTournament, ids);
    open();
    notify(*m_window, Poker::cdm::CNotification::ntTournamentTicketGranted, kTournament);
    std::vector<uint32_t> listed;
    for (const Poker::CTournamentInfo& s : m_window->listedSatellites())
        listed.push_back(s.m_id);
    EXPECT_EQ(listed, (std::vector<uint32_t>{601, 602}));
    EXPECT_FALSE(m_window->grid(CTournamentLobby::idSatellites)->isHidden());
    EXPECT_TRUE(m_window->grid(CTournamentLobby::idTables)->isHidden());
    EXPECT_EQ(label("/lblcapsatelliteslist"), "Satellites (2)");
}

TEST_F(TournamentLobbyFixture, PrizeLinesShowPlacesAndPrizes)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_prizeDistribution = 'S';
    t.m_ticketPrice = 1100;
    setTournament(t);
    open();
    Poker::CTournamentPrizeDistribution special = line(3, 3, 50);
    special.m_specialPrize = true;
    // An open end starting at 4 is "5 - last". The ticket is shown with the price from the record,
    // 1100, and the money is added even though it is 0.
    Poker::CTournamentPrizeDistribution ticket = line(4, 0xFFFFFFFFu, 0);
    ticket.m_satteliteTicket = true;
    m_model.m_tournaments.setPrizeDistribution(kTournament, {line(0, 2, 500), special, ticket}, {});
    respond(*m_window, message(196), message(195));
    ASSERT_EQ(m_window->prizes().size(), 3u);
    const std::string money = Poker::utils::formatFunds(500, 'R').toStdString();
    // Keyed by the place text, so the check does not depend on the row order. A missing place
    // gives an empty string and fails.
    std::map<std::string, std::string> shown;
    for (int row = 0; row < 3; ++row)
        shown[cell(CTournamentLobby::idPrizeDistribution, row, "place")] =
            cell(CTournamentLobby::idPrizeDistribution, row, "prize");
    EXPECT_EQ(shown["1 - 3"], money);
    EXPECT_EQ(shown["4"], Poker::utils::formatFunds(50, 'R').toStdString() + " + special prize");
    EXPECT_EQ(shown["5 - last"], "Ticket (" + Poker::utils::formatFunds(1100, 'R').toStdString() + ") + " +
                                     Poker::utils::formatFunds(0, 'R').toStdString());
}

TEST_F(TournamentLobbyFixture, RegisterWhileLoggedOutLogsInThenRegistersOnce)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_loggedIn = false;
    open();
    // Logged out, the click only shows the login; the registration is put off until
    // runDeferredAction().
    m_window->buttonClicked(m_window->button(CTournamentLobby::idRegister));
    EXPECT_EQ(m_lobbyServices.m_loginShown, 1);
    EXPECT_TRUE(m_services.m_registrations.empty());
    m_lobbyServices.m_loggedIn = true;
    // The second run must find nothing left: the deferred action is used up by the first,
    // otherwise a second registration would be recorded.
    m_window->runDeferredAction();
    m_window->runDeferredAction();
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    EXPECT_EQ(m_services.m_registrations[0].entry, 0u);
    EXPECT_EQ(m_services.m_registrations[0].ticketId, 0u);
}

TEST_F(TournamentLobbyFixture, FastRegistrationWithTicketsUsesTheCheapestFirst)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'B';
    setTournament(t);
    open();
    m_window->onRegisterClicked();
    EXPECT_EQ(m_services.m_requests.back(), "GrantTicketListForTournament 500");
    auto request = message(341);
    request->set<unsigned int>("tournamentId", kTournament);
    respond(*m_window,
            ticketsReply(342, {registrationtest::ticket(1, "Five", 5, "2027-01-01 00:00:00"),
                               registrationtest::ticket(2, "Three", 3, "2027-01-01 00:00:00")}),
            std::move(request));
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    EXPECT_EQ(m_services.m_registrations[0].ticketId, 2u);
}

TEST_F(TournamentLobbyFixture, RegisteringTwiceShowsTheAlreadyRegisteredBox)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_entries[kTournament] = 1;
    open();
    m_window->onRegisterClicked();
    settle();
    EXPECT_TRUE(m_services.m_registrations.empty());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].contains("Night Owl")) << m_boxes.texts()[0].toStdString();
}

TEST_F(TournamentLobbyFixture, UnregisterSendsTheEntriesFromTheLast)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_entries[kTournament] = 3;
    open();
    m_window->onUnregisterClicked();
    EXPECT_EQ(m_lobbyServices.sent("Unregister"),
              (std::vector<std::string>{"Unregister 500 2", "Unregister 500 1", "Unregister 500 0"}));
    // The recorder is emptied so that the check below sees only the second click; in state 'R' the
    // same three entries send nothing.
    m_lobbyServices.m_requests.clear();
    setTournament(tournament('R'));
    m_window->onUnregisterClicked();
    EXPECT_TRUE(m_lobbyServices.sent("Unregister").empty());
}

TEST_F(TournamentLobbyFixture, TakeSeatAsksFirstWhileEntriesAreUnconfirmed)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_fee = 0;
    setTournament(t);
    m_lobbyServices.m_entries[kTournament] = 2;
    open();
    m_window->onTakeSeatClicked();
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0],
              "Play in Night Owl (#500) for " + Poker::utils::formatFunds(1000, 'R').toStdString() + "?");
    EXPECT_EQ(m_lobbyServices.sent("Confirm"), (std::vector<std::string>{"Confirm 500 0", "Confirm 500 1"}));
}

TEST_F(TournamentLobbyFixture, TakeSeatWithConfirmedEntriesOpensOrAsksForTheirTables)
{
    setTournament(tournament('R'));
    m_lobbyServices.m_entries[kTournament] = 3;
    m_lobbyServices.m_allConfirmed = true;
    // The three entries of player 77 differ in what TakeSeat has to do: the first sits at table
    // 11, the second is in play without a table, the third is out with place 4.
    Poker::CPlayerInTournamentInfo seated = player(77, "Vega", 0, 3);
    seated.m_tableId = 11;
    Poker::CPlayerInTournamentInfo waiting = player(77, "Vega", 1, 3);
    Poker::CPlayerInTournamentInfo out = player(77, "Vega", 2, 3, 4);
    out.m_tableId = 12;
    m_model.m_tournaments.setPlayers(kTournament, {seated, waiting, out});
    Poker::CTableInfo table;
    table.m_tableId = 11;
    m_model.m_tables.applyTableInfo(table);
    open();
    m_window->onTakeSeatClicked();
    EXPECT_TRUE(m_questions.empty());
    // Entry 0 opens its table, entry 1 has none and sends a Confirm although all are confirmed,
    // and entry 2 sends nothing despite its table id.
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"), (std::vector<std::string>{"OpenTable 11 0"}));
    EXPECT_EQ(m_lobbyServices.sent("Confirm"), (std::vector<std::string>{"Confirm 500 1"}));
}

TEST_F(TournamentLobbyFixture, ThreeTableSelectionsWithinTheDelaySendOneTableState)
{
    setTournament(tournament('R'));
    m_model.m_tournaments.setTableIds(kTournament, {11, 12, 13});
    open();
    Poker::scl::CGrid* tables = m_window->grid(CTournamentLobby::idTables);
    auto* view = tables->tableView();
    ASSERT_NE(view, nullptr);
    // A player's clicks on the second, first and third rows.
    for (int row : {1, 0, 2})
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, 0)).center());
    // The last click wins. The id is read from tables()[2], so the test does not rely on how the
    // grid orders 11, 12 and 13.
    EXPECT_EQ(m_window->selectedTableId(), m_window->tables()[2].m_tableId);
    // The timer fires once for all three clicks; the second call returns false because no such
    // timer is running any more.
    EXPECT_TRUE(Poker::testsupport::fireTimer(*m_window, CTournamentLobby::timerTableState));
    EXPECT_FALSE(Poker::testsupport::fireTimer(*m_window, CTournamentLobby::timerTableState));
    EXPECT_EQ(m_lobbyServices.sent("TableState"),
              (std::vector<std::string>{"TableState " + std::to_string(m_window->tables()[2].m_tableId)}));
}

TEST_F(TournamentLobbyFixture, TheStartWatchAsksEverySecondJustAfterTheScheduledStart)
{
    // Seconds from now to the scheduled start. A start 10 or 1 seconds ago makes the clock tick
    // ask for the tournament; 11 seconds ago is too late, and a start right now, 0, is not yet
    // past.
    for (int offset : {-11, -10, -1, 0})
    {
        Poker::CTournamentInfoEx t = tournament('G');
        t.m_start = lum::base::addSecondsToDateTime(m_clock.utcText(), offset);
        setTournament(t);
        open();
        // Opening sends a LobbyTournamentInfo of its own, which would be counted as the tick's.
        m_lobbyServices.m_requests.clear();
        Poker::testsupport::fireTimer(*m_window, CTournamentLobby::timerClock);
        EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), offset >= -10 && offset <= -1 ? 1u : 0u)
            << offset;
        closeWindow();
    }
}

TEST_F(TournamentLobbyFixture, ABurstOfReconnectionsRefreshesOnceAfterTheRandomDelay)
{
    setTournament(tournament('R'));
    open();
    // A fixed delay replaces the random one; it has to be in place before the first notification,
    // which starts the timer.
    m_window->m_reconnectDelaySeconds = [] { return 4; };
    m_lobbyServices.m_requests.clear();
    // Two kinds of notification share one timer, so three of them still end in a single request.
    notify(*m_window, Poker::cdm::CNotification::ntConnected, kTournament);
    notify(*m_window, Poker::cdm::CNotification::ntTournamentServerReceived, kTournament);
    notify(*m_window, Poker::cdm::CNotification::ntConnected, kTournament);
    ASSERT_NE(m_window->findTimer(CTournamentLobby::timerReconnected), nullptr);
    EXPECT_TRUE(Poker::testsupport::fireTimer(*m_window, CTournamentLobby::timerReconnected));
    EXPECT_FALSE(Poker::testsupport::fireTimer(*m_window, CTournamentLobby::timerReconnected));
    EXPECT_EQ(m_lobbyServices.sent("LobbyTournamentInfo").size(), 1u);
}

TEST_F(TournamentLobbyFixture, ClosingUnsubscribesUnlessTablesOfTheTournamentAreOpen)
{
    setTournament(tournament('R'));
    // One open table window of the tournament keeps the subscription, so closing the lobby sends
    // nothing.
    m_lobbyServices.m_tableWindows = 1;
    open();
    m_window->closeForm(0);
    settle();
    EXPECT_TRUE(m_lobbyServices.sent("Unsubscribe").empty());
    // closeForm() is called directly here, so the test itself clears the fixture's pointer to the
    // closed window before opening the next one.
    m_window = nullptr;
    m_lobbyServices.m_tableWindows = 0;
    open();
    m_window->closeForm(0);
    settle();
    m_window = nullptr;
    // The requests are not emptied between the two closings, so this one Unsubscribe is the total
    // of both.
    EXPECT_EQ(m_lobbyServices.sent("Unsubscribe").size(), 1u);
    EXPECT_TRUE(m_holder.pokerDialogs().empty());
}

} // namespace tournamentlobbytest

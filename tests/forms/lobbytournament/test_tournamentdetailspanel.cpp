// The lobby's tournament details: the summary, game type and paid places texts, and the details
// panel on recording services and a seeded store (its rows by state and time, its buttons, its
// prize table, take seat and the clicks it forwards).

#include "tournamentlobbyfixture.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "forms/formskin.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/mainlobby/tournamentdetailstexts.h"
#include "hostwindow.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"

#include "lum/base/conversions.h"

namespace lobbytournamenttest
{

namespace
{

using Poker::forms::CMainLobbyTournamentDetailsPanel;
using tournamentlobbytest::kTournament;
using tournamentlobbytest::tournament;

// The fixed present of these tests: every period expected below is the distance from this moment.
constexpr const char* kNow = "2026-03-10 12:00:00";

// Stands for the window that owns the panel and notes the control id of each click passed on to
// it.
class COwnerButtons : public Poker::scl::IButtonEvents
{
public:
    void buttonClicked(Poker::scl::IButton* button) override
    {
        ids.push_back(Poker::scl::WIN(button)->ctrlID());
    }
    std::vector<int> ids;
};

// The percentage is fixed at "0.0", so whether a row pays is decided by the amount alone.
Poker::CTournamentPrizeDistribution prizeRow(uint32_t from, uint32_t to, long long amount)
{
    Poker::CTournamentPrizeDistribution row;
    row.m_placeFrom = from;
    row.m_placeTo = to;
    row.m_mainPrizeAmount = amount;
    row.m_mainPrizePercent = "0.0";
    return row;
}

// Each test puts a record into the store, points the panel at its id and reads the labels and
// buttons back.
class TournamentDetailsPanel : public tournamentlobbytest::TournamentLobbyFixture
{
protected:
    void SetUp() override
    {
        TournamentLobbyFixture::SetUp();
        // The clock is set before the panel exists, so no text can be worked out from another
        // time.
        ASSERT_TRUE(m_model.m_clock.setUtc(kNow));
        m_host = std::make_unique<kavtest::CHostWindow>(0, &m_session, &m_pump, "/mainlobby");
        // The host returns the general panel type, hence the cast. The owner's address goes in as
        // the receiver of the clicks the panel does not handle itself.
        m_panel = dynamic_cast<CMainLobbyTournamentDetailsPanel*>(m_host->addPanel(
            [this] { return new CMainLobbyTournamentDetailsPanel(&m_session, &m_pump, &m_owner, ""); }));
        ASSERT_NE(m_panel, nullptr);
    }
    void TearDown() override
    {
        // The panel is null when SetUp stopped early. The order matters: the panel leaves the
        // host, then the host goes, then the base class takes down the session both were built on.
        if (m_panel)
            m_host->removePanel(m_panel);
        m_host.reset();
        TournamentLobbyFixture::TearDown();
    }
    void show(const Poker::CTournamentInfoEx& t)
    {
        // The record has to be in the store before the panel is given the id, as the panel looks
        // it up from there. The tests call show again with the same id to bring a changed record
        // on screen.
        setTournament(t);
        m_panel->setTournamentId(t.m_id);
    }
    std::string text(const char* path) const
    {
        Poker::scl::IStatic* s = m_panel->label(path);
        return s ? Poker::scl::WIN(s)->text().toStdString() : std::string("<none>");
    }
    bool shown(const char* path) const
    {
        Poker::scl::IStatic* s = m_panel->label(path);
        // A missing label counts as not shown, so a false result does not prove that the label
        // exists.
        return s && !Poker::scl::WIN(s)->isHidden();
    }
    // Expected texts are read through the panel itself, so the tests follow the skin's wording and
    // check which text is chosen and with what values.
    std::string skin(const char* id) const { return m_panel->getText(id).toStdString(); }
    std::string skin(const char* id, const lum::base::CStringUtf8& a) const
    {
        return lum::base::formatPlaceholders(m_panel->getText(id), a).toStdString();
    }
    lum::base::CStringUtf8 period(int seconds) const
    {
        // Uses the formatter with the panel as its source of texts, so an expected period is given
        // in seconds and not as a fixed string.
        return Poker::utils::formatTimePeriod(*m_panel, seconds, false);
    }
    // The shown buttons, each with "(off)" when disabled ("-" for none).
    std::string buttons() const
    {
        // The list's order is the order of the result: two visible buttons would read
        // "Register,Unregister", whatever their place in the skin.
        const std::pair<const char*, const char*> all[] = {{"/btn_register_for_tournament", "Register"},
                                                           {"/btn_unregister_from_tournament", "Unregister"},
                                                           {"/btn_take_seat", "TakeSeat"},
                                                           {"/btn_reentry", "Reentry"}};
        std::string out;
        for (const auto& [path, name] : all)
            if (Poker::scl::IButton* b = m_panel->button(path); b && !Poker::scl::WIN(b)->isHidden())
                out += std::string(out.empty() ? "" : ",") + name +
                       (Poker::scl::WIN(b)->isEnabled() ? "" : "(off)");
        return out.empty() ? "-" : out;
    }

    std::unique_ptr<kavtest::CHostWindow> m_host;
    CMainLobbyTournamentDetailsPanel* m_panel = nullptr;
    // The panel gets the address of this object, so it has to outlive the panel; TearDown removes
    // the panel before the members are destroyed.
    COwnerButtons m_owner;
};

} // namespace

// The number of places in the pattern decides the form: with three, buy-in and fee stand apart,
// with two they are added up. A bounty is appended to the money part in both.
TEST_F(TournamentDetailsPanel, TheSummaryFollowsThePatternTheKnockoutFlagAndTheGame)
{
    lum::base::CStringUtf8 pattern = "%1 + %2 %3";
    // The pattern is captured by reference, so assigning a new one below changes what later calls
    // of summary use.
    const auto summary = [this, &pattern](const Poker::CTournamentInfo& t)
    { return Poker::forms::tournamentSummaryText(t, *m_panel, pattern).toStdString(); };
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_buyIn = 1000;
    t.m_fee = 100;
    const std::string buyIn = Poker::utils::formatFunds(1000, 'R').toStdString();
    const std::string fee = Poker::utils::formatFunds(100, 'R').toStdString();
    // 1000 + 100, the single amount a pattern with two places shows.
    const std::string sum = Poker::utils::formatFunds(1100, 'R').toStdString();
    const std::string bounty = Poker::utils::formatFunds(500, 'R').toStdString();
    const std::string pot =
        skin("dlg.mainlobby.selected-tourn-pot-text", Poker::utils::lobbylist::potTypeText('U'));

    EXPECT_EQ(summary(t), buyIn + " + " + fee + " " + pot);
    // Amount and currency alone must not bring the bounty into the text; it takes the knockout
    // flag two lines below.
    t.m_bnty_knockoutValue = 500;
    t.m_bnty_MoneyType = 'R';
    EXPECT_EQ(summary(t), buyIn + " + " + fee + " " + pot) << "no bounty without the knockout flag";
    t.m_bnty_useKnockout = true;
    EXPECT_EQ(summary(t), buyIn + " + " + fee + " + " + bounty + " " + pot);
    // Here %1 is the sum with the bounty behind it and %2 the pot type, so the fee is no longer
    // seen by itself.
    pattern = "%1 (%2)";
    EXPECT_EQ(summary(t), sum + " + " + bounty + " (" + pot + ")");
    t.m_bnty_useKnockout = false;
    // These two games have no pot type, so its place stays empty while the pattern's own brackets
    // remain: " ()". Their game type text is the bare game name for the same reason.
    for (int32_t game : {'#', 'L'})
    {
        t.m_gameType = game;
        EXPECT_EQ(summary(t), sum + " ()") << char(game);
        EXPECT_EQ(Poker::forms::tournamentGameTypeText(t, *m_panel),
                  Poker::utils::lobbylist::gameTypeText(game));
    }
}

TEST_F(TournamentDetailsPanel, MultiEntryAndReEntryNotesAndPaidPlacesOfPayingRowsOnly)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_maxEntries = 3;
    // Taken from the same tournament without extra entries, so the two checks below see only the
    // note that is added.
    const std::string base = Poker::forms::tournamentGameTypeText(tournament('G'), *m_panel).toStdString();
    EXPECT_EQ(Poker::forms::tournamentGameTypeText(t, *m_panel).toStdString(),
              base + skin("dlg.mainlobby.selected-tournament-info.multi-entry", "3"));
    // The flag changes the wording and the count: three entries in all are one entry and 3 - 1 = 2
    // re-entries.
    t.m_flags |= Poker::CTournamentInfo::flagReEntry;
    EXPECT_EQ(Poker::forms::tournamentGameTypeText(t, *m_panel).toStdString(),
              base + skin("dlg.mainlobby.selected-tournament-info.re-entry", "2"));
    // Places 1, 2 and 3 to 9 pay, which makes 9. The row for 10 to 20 has the amount 0 and must
    // not raise the number to 20.
    EXPECT_EQ(Poker::forms::tournamentPaidPlaces(
                  {prizeRow(1, 1, 500), prizeRow(2, 2, 300), prizeRow(3, 9, 100), prizeRow(10, 20, 0)}),
              9u);
}

struct CRowsCase
{
    const char* name;
    int32_t state;
    int32_t type;
    const char* regDate;
    const char* start;
    const char* end;
};

// One panel is taken through the states in turn, so every step also checks that rows of the state
// before are hidden again.
TEST_F(TournamentDetailsPanel, TheRowsFollowTheStateAndTheTimes)
{
    // Announced with its registration ahead: the name moves to the registration-date label.
    Poker::CTournamentInfoEx t = tournament('A');
    // Half an hour ahead of the clock gives the 30 * 60 seconds expected below, and the start at
    // 12:45 gives 45 * 60, near enough for the in-hour wording.
    t.m_regDate = "2026-03-10 12:30:00";
    t.m_start = "2026-03-10 12:45:00";
    show(t);
    EXPECT_EQ(text("/lbltournamentname_reg_date"), "Night Owl");
    EXPECT_TRUE(shown("/lbltournamentname_reg_date"));
    EXPECT_FALSE(shown("/lbltournamentname"));
    EXPECT_TRUE(shown("/st_registration_start_utc"));
    EXPECT_EQ(text("/st_registration_start"), period(30 * 60).toStdString());
    EXPECT_EQ(text("/st_start"),
              skin("dlg.mainlobby.selected-tournament-info.start-time.in-hour", period(45 * 60)));
    EXPECT_TRUE(shown("/st_start"));

    // Registering: the registration row goes, the name comes back; three hours ahead today.
    t.m_state = 'G';
    // Three hours ahead but on the same date: too far for a countdown, so the time of day is
    // shown.
    t.m_start = "2026-03-10 15:00:00";
    show(t);
    EXPECT_FALSE(shown("/st_registration_start_caption"));
    EXPECT_EQ(text("/lbltournamentname"), "Night Owl");
    EXPECT_TRUE(shown("/lbltournamentname"));
    EXPECT_EQ(text("/st_start"), skin("dlg.mainlobby.selected-tournament-info.start-time.today",
                                      m_panel->formatTimeSpecial(t.m_start)));
    EXPECT_EQ(text("/st_players_registered"),
              skin("dlg.mainlobby.selected-tournament-info.players-registered.registered", "12"));

    // Another day: the date in the UTC static, the same-day one hidden.
    t.m_start = "2026-03-11 09:00:00";
    show(t);
    EXPECT_FALSE(shown("/st_start"));
    EXPECT_TRUE(shown("/st_start_utc"));
    EXPECT_EQ(text("/st_start_utc"), m_panel->formatDateTimeSpecial(t.m_start).toStdString());

    // A sit-and-go starts when it fills.
    show(tournament('G', 'G'));
    EXPECT_EQ(text("/st_start_utc"), skin("dlg.mainlobby.selected-tournament-info.sit-and-go"));

    // Running for ten minutes: the period and the players still in.
    t = tournament('R');
    // Ten minutes before the clock, hence period(600).
    t.m_start = "2026-03-10 11:50:00";
    show(t);
    EXPECT_FALSE(shown("/st_start_caption"));
    EXPECT_TRUE(shown("/st_running"));
    EXPECT_EQ(text("/st_running"),
              skin("dlg.mainlobby.selected-tournament-info.running-period", period(600)));
    EXPECT_EQ(
        text("/st_players_registered"),
        lum::base::formatPlaceholders(
            m_panel->getText("dlg.mainlobby.selected-tournament-info.players-registered.active"), "9", "12")
            .toStdString());

    // Finished and cancelled.
    t.m_state = 'D';
    t.m_le = "2026-03-10 11:58:00";
    show(t);
    EXPECT_FALSE(shown("/st_running"));
    EXPECT_EQ(text("/st_finished_utc"), m_panel->formatDateTimeSpecial(t.m_le).toStdString());
    // A cancelled tournament has no meaningful count, and the none text replaces the number
    // although the record still carries one.
    t.m_state = 'C';
    show(t);
    EXPECT_EQ(text("/st_players_registered"), skin("common-string.none-value"));
}

// The late registration text depends on the flag first and on the time left second.
TEST_F(TournamentDetailsPanel, LateRegistrationEndsOrIsClosedAndBadTimesAreNoError)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_start = "2026-03-10 11:50:00"; // 600 s ago
    // 1800 seconds from a start 600 seconds ago, with a seat time of 0, leave 1800 - 600 = 1200.
    t.m_lateRegistrationTimeLimit = 1800;
    t.m_seatTime = 0;
    t.m_flags |= Poker::CTournamentInfo::flagLateRegistration;
    show(t);
    EXPECT_EQ(text("/st_late_reg"),
              skin("dlg.mainlobby.selected-tournament-info.late-reg.ends", period(1200)));
    // The period would still have 1200 seconds to run; clearing the flag alone is enough for the
    // ended text.
    t.m_flags = 0;
    show(t);
    EXPECT_EQ(text("/st_late_reg"), skin("dlg.mainlobby.selected-tournament-info.late-reg.ended"));
    // A start that is no date-time leaves the texts empty and the panel working.
    t.m_start = "soon";
    t.m_state = 'G';
    show(t);
    EXPECT_EQ(text("/st_start"), "");
    EXPECT_EQ(text("/lbltournamentname"), "Night Owl");
    EXPECT_EQ(buttons(), "Register");
}

// One row of the button matrix; the expected text has the form buttons() returns.
struct CButtonsCase
{
    const char* name;
    int32_t state;
    uint32_t entries;
    bool reEntry;
    // The number of a request still waiting for its answer, 45 for a registration and 46 for an
    // unregistration; 0 for none. A waiting request leaves its button visible but disabled.
    int pending;
    const char* expected;
};

// State, entries, permission to re-enter and waiting requests together choose the button, and no
// row expects more than one.
TEST_F(TournamentDetailsPanel, TheButtonMatrix)
{
    const CButtonsCase cases[] = {
        {"registering", 'G', 0, false, 0, "Register"},
        {"registering, a registration pending", 'G', 0, false, 45, "Register(off)"},
        {"registered while registering", 'G', 1, false, 0, "Unregister"},
        {"an unregistration pending", 'G', 1, false, 46, "Unregister(off)"},
        {"seating", 'S', 0, false, 0, "Register"},
        {"registered and running", 'R', 1, false, 0, "TakeSeat"},
        {"out, re-entry allowed", 'R', 2, true, 0, "Reentry"},
        {"running, not registered, no late registration", 'R', 0, false, 0, "-"},
        {"announced", 'A', 0, false, 0, "-"},
        {"registered and done", 'D', 1, false, 0, "-"},
    };
    for (const CButtonsCase& c : cases)
    {
        // The services belong to the fixture, so what the row before entered has to go first.
        m_lobbyServices.m_entries.clear();
        m_lobbyServices.m_pending.clear();
        // A row without entries leaves the map empty instead of storing a 0.
        if (c.entries)
            m_lobbyServices.m_entries[kTournament] = c.entries;
        if (c.pending)
            m_lobbyServices.m_pending.insert(c.pending);
        Poker::CTournamentInfoEx t = tournament(c.state);
        if (c.reEntry)
        {
            t.m_flags |= Poker::CTournamentInfo::flagReEntry;
            Poker::cdm::CTournamentEntryStatus status;
            status.reEntryAllowedPersonal = true;
            // The status is kept per entry and counted from 0: with two entries the permission
            // goes to number 1, the last one.
            m_model.m_tournaments.setEntryStatus(kTournament, c.entries - 1, status);
        }
        show(t);
        EXPECT_EQ(buttons(), c.expected) << c.name;
    }
    // The re-entry button re-enters at once through the manager.
    m_panel->buttonClicked(m_panel->button("/btn_reentry"));
    EXPECT_EQ(m_lobbyServices.sent("RegisterById"), std::vector<std::string>{"RegisterById 500 77"});
    // A tournament the store does not hold offers nothing.
    m_lobbyServices.m_entries.clear();
    // This id has no record in the store. The entries are cleared beforehand, so nothing but the
    // unknown tournament is being tested.
    m_panel->setTournamentId(kTournament + 1);
    EXPECT_EQ(buttons(), "-");
}

TEST_F(TournamentDetailsPanel, OnlyTheShownTournamentsPrizeTableCounts)
{
    show(tournament('G'));
    // The prize rows in the reply name no tournament. The id is in the request, which travels as
    // the second message, so the panel has to compare that one with the tournament it shows.
    const auto answer = [this](uint32_t tournamentId)
    {
        auto reply = message(196);
        reply->append<Poker::CTournamentPrizeDistribution>("distributionTable", prizeRow(1, 3, 100));
        auto request = message(195);
        request->set<unsigned int>("tournamentId", tournamentId);
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(std::move(reply));
        n.setSecondMessage(std::move(request));
        m_panel->queueNotification(&n);
    };
    // An answer for a tournament selected earlier may come late; taking it would show foreign
    // prizes under the current name.
    answer(kTournament + 1);
    EXPECT_TRUE(m_panel->prizeDistribution().empty());
    EXPECT_EQ(text("/st_prize_positions"), "0");
    // One row for the places 1 to 3 with a non-zero amount gives "3".
    answer(kTournament);
    EXPECT_EQ(text("/st_prize_positions"), "3");
    // An id of 0 empties the table along with the texts, so the old prizes cannot reappear with
    // the next tournament.
    m_panel->setTournamentId(0);
    EXPECT_TRUE(m_panel->prizeDistribution().empty());
    EXPECT_EQ(text("/lbltournamentname"), "");
}

TEST_F(TournamentDetailsPanel,
       TakeSeatLeavesAnOpenWindowAloneAndConfirmsATablelessEntryRegisterGoesToTheOwner)
{
    // Two entries of the same player, one at table 900 and one without a table, so a single click
    // has to treat them differently.
    m_lobbyServices.m_entries[kTournament] = 2;
    show(tournament('R'));
    Poker::CPlayerInTournamentInfo atTable = tournamentlobbytest::player(77, "Vega", 0, 2);
    atTable.m_tableId = 900;
    Poker::CPlayerInTournamentInfo waiting = tournamentlobbytest::player(77, "Vega", 1, 2);
    waiting.m_tableId = 0;
    m_model.m_tournaments.setPlayers(kTournament, {atTable, waiting});
    // Marks the table of entry 0 as open already, which is why no OpenTable request may follow.
    m_lobbyServices.m_openTables.insert(900);
    ASSERT_EQ(buttons(), "TakeSeat");
    m_panel->buttonClicked(m_panel->button("/btn_take_seat"));
    // Tournament 500, entry 1: the entry whose table id is 0 is confirmed to the server.
    EXPECT_EQ(m_lobbyServices.sent("Confirm"), std::vector<std::string>{"Confirm 500 1"});
    EXPECT_TRUE(m_lobbyServices.sent("OpenTable").empty());

    // With no entries left and the state back to 'G', the panel offers Register in place of the
    // seat.
    m_lobbyServices.m_entries.clear();
    show(tournament('G'));
    m_panel->buttonClicked(m_panel->button("/btn_register_for_tournament"));
    m_panel->buttonClicked(m_panel->button("/btn_goto_tournament_lobby"));
    // Both clicks arrive at the owner in the order they were made; the panel passes them on and
    // sends nothing for them here.
    EXPECT_EQ(m_owner.ids, (std::vector<int>{10963, 12869}));
}

// The countdown is worked out from the clock at every firing, so it follows the clock and does not
// count ticks.
TEST_F(TournamentDetailsPanel, TheOneSecondTimerRedrawsTheCountdown)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_start = "2026-03-10 12:30:00";
    show(t);
    EXPECT_EQ(text("/st_start"),
              skin("dlg.mainlobby.selected-tournament-info.start-time.in-hour", period(1800)));
    // From 12:00 to 12:01 one firing takes the text from 1800 to 1740 seconds, although a single
    // tick stands for one second.
    m_model.m_clock.advanceSeconds(60);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_panel, CMainLobbyTournamentDetailsPanel::kTimerId));
    EXPECT_EQ(text("/st_start"),
              skin("dlg.mainlobby.selected-tournament-info.start-time.in-hour", period(1740)));
    // With no tournament there is nothing to count down, so the timer must be gone and fireTimer
    // finds none.
    m_panel->setTournamentId(0);
    EXPECT_FALSE(Poker::testsupport::fireTimer(*m_panel, CMainLobbyTournamentDetailsPanel::kTimerId));
}

} // namespace lobbytournamenttest

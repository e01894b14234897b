// The tabbed tournament lobby of the tiled lobby: its tabs, refresh, timers, closing, and which
// action button shows and what register, unregister, take seat and re-entry do.

#include "tabbedlobbyfixture.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelstabpanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/cviewstackcontroller.h"
#include "utils/ctournamentlobbyinfotablehelper.h"

#include "forms/formskin.h"

#include <QFile>
#include <QFontMetrics>
#include <QPointer>

#include <QTemporaryDir>
#include <algorithm>

namespace tabbedlobbytest
{

namespace
{

using Poker::CTournamentInfo;
using Panel = ITournamentLobbyPanel;

// The skin's tab bar with an authorize tab after the levels tab.
const std::pair<std::string, std::string> kAddAuthorize{
    "    </tabs>\n    <view-area>",
    "      <authorize><pos x=\"652\" y=\"150\" w=\"124\" h=\"32\"/><img src=\"button-secondary.png\"><pos "
    "x=\"0\" "
    "y=\"0\" w=\"120\" h=\"128\"/></img></authorize>\n    </tabs>\n    <view-area>"};
// Renames the opening levels tag, so the skin has no tab under that name. The closing tag needs
// kDropLevelsEnd as well, otherwise the two tags no longer match.
const std::pair<std::string, std::string> kDropLevels{"<levels><pos x=\"524\" y=\"150\"",
                                                      "<levels-gone><pos x=\"524\" y=\"150\""};
// The text this pair looks for ends with the authorize tag that kAddAuthorize brings in, so it has
// to stand after kAddAuthorize in the list of edits.
const std::pair<std::string, std::string> kDropLevelsEnd{"</levels>\n      <authorize>",
                                                         "</levels-gone>\n      <authorize>"};

// Reads the control ids in group order. The loop has no count to go by: it asks for index 0, 1, 2
// and so on until buttonAt throws std::out_of_range, which is its one normal way out. An empty
// group gives an empty vector.
std::vector<int> groupIds(const Poker::scl::CButtonsGroup& group)
{
    std::vector<int> ids;
    for (size_t i = 0;; ++i)
    {
        try
        {
            ids.push_back(Poker::scl::WIN(group.buttonAt(i))->ctrlID());
        }
        catch (const std::out_of_range&)
        {
            return ids;
        }
    }
}

} // namespace

// With the levels tab gone, the authorize button behind it still exists but is not in the group,
// because the group stops at the gap. With both tabs in the skin the group has six buttons.
TEST_P(TabbedLobbyFixture, TheTabGroupEndsAtTheFirstMissingTabButton)
{
    setTournament(tournament('G'));
    {
        // The inner block limits the life of this edited skin: it is destroyed before the second
        // one is made, and the panel built from it is closed first.
        CEditedSkin edited(SkinEdits{kAddAuthorize, kDropLevels, kDropLevelsEnd});
        open();
        EXPECT_EQ(groupIds(panel().tabsGroup()), (std::vector<int>{Panel::idStatusTab, Panel::idPrizesTab,
                                                                   Panel::idTablesTab, Panel::idPlayersTab}));
        // The button can be found by its id even though the group above does not list it, so a
        // missing group member does not mean a missing button.
        EXPECT_NE(panel().tabButton(Panel::idAuthorizeTab), nullptr);
        EXPECT_EQ(panel().tabButton(Panel::idLevelsTab), nullptr);
        closePanel();
    }
    CEditedSkin edited(SkinEdits{kAddAuthorize});
    open();
    // Six is the four ids listed above plus levels and authorize.
    EXPECT_EQ(groupIds(panel().tabsGroup()).size(), 6u);
}

// A click on the authorize tab must leave three things as they were: the current tab id, the
// pushed button of the group and the visible status panel. The pushed button is checked on its own
// because it is state of the group, separate from the panel's tab id.
TEST_P(TabbedLobbyFixture, TheAuthorizeTabChangesNothing)
{
    setTournament(tournament('G'));
    CEditedSkin edited(SkinEdits{kAddAuthorize});
    open();
    Poker::gui::IPokerPanel* status = panel().tabPanel(Panel::idStatusTab);
    ASSERT_TRUE(shown(status));
    click(Panel::idAuthorizeTab);
    EXPECT_EQ(panel().currentTabId(), Panel::idStatusTab);
    EXPECT_EQ(panel().tabsGroup().getPushedID(), Panel::idStatusTab);
    EXPECT_TRUE(shown(status));
}

// Compares panel addresses: clicking the status tab again, or coming back to it from the players
// tab, must give the very panel made at opening. Leaving a tab hides its panel and does not
// replace it.
TEST_P(TabbedLobbyFixture, ATabClickedTwiceHasOnePanelAndOtherTabsHideIt)
{
    setTournament(tournament('R'));
    open();
    EXPECT_EQ(panel().currentTabId(), Panel::idStatusTab);
    Poker::gui::IPokerPanel* status = panel().tabPanel(Panel::idStatusTab);
    ASSERT_NE(status, nullptr);
    click(Panel::idStatusTab);
    EXPECT_EQ(panel().tabPanel(Panel::idStatusTab), status);
    click(Panel::idPlayersTab);
    EXPECT_EQ(panel().currentTabId(), Panel::idPlayersTab);
    EXPECT_FALSE(shown(status));
    click(Panel::idStatusTab);
    EXPECT_EQ(panel().tabPanel(Panel::idStatusTab), status);
    EXPECT_TRUE(shown(status));
}

TEST_P(TabbedLobbyFixture, ASkinLoadRebuildsTheSelectedTabOnly)
{
    setTournament(tournament('R'));
    open();
    // A QPointer turns null when its object is deleted. Comparing plain addresses could mislead
    // here, as the new panel may be allocated where the old one was.
    QPointer<QObject> before(
        dynamic_cast<Poker::scl::IWindow*>(panel().tabPanel(Panel::idStatusTab))->qObject());
    ASSERT_FALSE(before.isNull());
    dialog().LoadSkin();
    settle();
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(shown(panel().tabPanel(Panel::idStatusTab)));
    // These four tabs were not opened in this test, so a null panel shows that the skin load did
    // not build them along with the selected one.
    for (int id : {Panel::idPrizesTab, Panel::idTablesTab, Panel::idPlayersTab, Panel::idLevelsTab})
        EXPECT_EQ(panel().tabPanel(id), nullptr) << id;
}

// Compares whole request lists, so an extra, missing or reordered request fails. The record allows
// rebuys and the player has two entries, which is why the status requests name entries 0 and 1.
TEST_P(TabbedLobbyFixture, OpeningRefreshesTheTournamentAndHoldsItsServer)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_entryMethod = 'B';
    t.m_flags |= CTournamentInfo::flagRebuy;
    setTournament(t);
    m_lobbyServices.m_entries[kTournament] = 2;
    open();
    EXPECT_EQ(sent("Hold"), (std::vector<std::string>{"Hold 500"}));
    EXPECT_EQ(sent("Subscribe"), (std::vector<std::string>{"Subscribe 500"}));
    // Entry 0 is asked for twice, before and after entry 1. The order counts, because the vectors
    // are compared element by element.
    EXPECT_EQ(sent("PlayerStatus"),
              (std::vector<std::string>{"PlayerStatus 500 0", "PlayerStatus 500 1", "PlayerStatus 500 0"}));
    EXPECT_EQ(sent("LobbyTournamentInfo"), (std::vector<std::string>{"LobbyTournamentInfo 500"}));
    EXPECT_EQ(m_services.m_requests,
              (std::vector<std::string>{"GrantTicketListForTournament 500", "Balance"}));
    EXPECT_NE(window().findTimer(Panel::timerRefresh), nullptr);
    EXPECT_EQ(panel().refreshInterval(), 30000);
}

// The first ntConnected starts the timerConnected timer and counts one delay. While it waits, a
// second ntConnected, an ntTournamentServerReceived and a notification for another tournament must
// leave the count at 1. The info request is sent when the timer fires.
TEST_P(TabbedLobbyFixture, AConnectionWhileTheOneShotWaitsStartsNoSecond)
{
    setTournament(tournament('R'));
    open();
    notify(Poker::cdm::CNotification::ntConnected);
    ASSERT_NE(window().findTimer(Panel::timerConnected), nullptr);
    notify(Poker::cdm::CNotification::ntConnected);
    notify(Poker::cdm::CNotification::ntTournamentServerReceived);
    EXPECT_EQ(m_delaysAsked, 1);
    notify(Poker::cdm::CNotification::ntConnected, kTournament + 1);
    EXPECT_EQ(m_delaysAsked, 1);
    // Opening has already sent a LobbyTournamentInfo for 500. Without this clear the check below
    // would count that one too.
    m_lobbyServices.m_requests.clear();
    // Fires the timer by hand through CTimersHolder, so the test does not have to wait for the
    // delay to pass.
    dynamic_cast<Poker::scl::CTimersHolder&>(window()).onTimerFired(
        window().findTimer(Panel::timerConnected));
    EXPECT_EQ(sent("LobbyTournamentInfo"), (std::vector<std::string>{"LobbyTournamentInfo 500"}));
}

// The key is the tournament id plus "_MY" when the panel is opened with true. Changing the id must
// move the dialog to the new key, so a search for the old one finds nothing.
TEST_P(TabbedLobbyFixture, ThePlacementKeyMarksTheOpenersOwnTournamentAndFollowsTheId)
{
    setTournament(tournament('G'));
    open(true);
    EXPECT_EQ(dialog().placementKey(), CStringUtf8("500_MY"));
    EXPECT_EQ(m_holder.findPokerDialog("500_MY", false), &dialog());
    Poker::CTournamentInfoEx other = tournament('G');
    other.m_id = 501;
    // The record of 501 is put into the model before the panel is switched to it, so the panel can
    // find the new tournament at once.
    setTournament(other);
    m_lobbyServices.m_requests.clear();
    panel().setTournamentId(501);
    EXPECT_EQ(m_holder.findPokerDialog("500_MY", false), nullptr);
    EXPECT_EQ(m_holder.findPokerDialog("501_MY", false), &dialog());
    EXPECT_EQ(sent("LobbyTournamentInfo"), (std::vector<std::string>{"LobbyTournamentInfo 501"}));
    m_lobbyServices.m_requests.clear();
    // Setting the id it already has is a no-op: no request may follow.
    panel().setTournamentId(501);
    EXPECT_TRUE(m_lobbyServices.m_requests.empty());
}

// Runs the same open and close with 0, 1 and 2 table windows. The server hold is released each
// time, but the unsubscribe is sent for 0 and 1 and left out for 2, so the two requests must not
// be tied together.
TEST_P(TabbedLobbyFixture, ClosingUnsubscribesUnlessTwoTableWindowsAreOpen)
{
    for (unsigned windows : {0u, 1u, 2u})
    {
        setTournament(tournament('R'));
        m_lobbyServices.m_tableWindows = windows;
        open();
        // Drops the requests made while opening, so the counts below cover closing alone.
        m_lobbyServices.m_requests.clear();
        closePanel();
        EXPECT_EQ(sent("Unsubscribe").size(), windows < 2 ? 1u : 0u) << windows;
        EXPECT_EQ(sent("Release").size(), 1u) << windows;
    }
}

// Presses at three points in turn. Five pixels inside the information block and five inside the
// view area must leave the panel open; a point just below the view area must start the closing.
TEST_P(TabbedLobbyFixture, APressOutsideTheViewAreaClosesButNotOnTheInformationBlock)
{
    setTournament(tournament('G'));
    open();
    auto& form = dynamic_cast<Poker::scl::IForm&>(window());
    const Poker::scl::CPosition info = dynamic_cast<Poker::scl::IWindow*>(panel().infoPanel())->windowRect();
    form.mousePressed(Poker::scl::CPoint(info.left() + 5, info.top() + 5), true, false);
    const Poker::scl::CPosition area = Poker::scl::WIN(panel().viewArea())->windowRect();
    form.mousePressed(Poker::scl::CPoint(area.left() + 5, area.top() + 5), true, false);
    // Checked before the third press, so it covers both earlier ones: once the panel is closing,
    // the flag could not tell which press did it.
    EXPECT_FALSE(panel().panel()->isClosing());
    // The x stays inside the view area and only the y leaves it, by going 4 past its bottom edge.
    form.mousePressed(Poker::scl::CPoint(area.left() + 5, area.bottom() + 4), true, false);
    EXPECT_TRUE(panel().panel()->isClosing());
}

// Given a view stack, the panel leaves by being popped. A press at (1, 1) pops nothing, and
// neither does a close request from the lower view; the top view's own request removes that one
// view and leaves the lower one.
TEST_P(TabbedLobbyFixture, InAViewStackThePanelPopsOnlyAsTheTopView)
{
    setTournament(tournament('G'));
    Poker::scl::CViewStackController stack;
    // Builds a panel that knows the stack but does not push it: the test does the pushing, and so
    // decides which one is on top.
    auto make = [&](uint32_t id)
    {
        Poker::gui::IPokerPanel* made = m_host->dialog().createPanel(
            &m_host->window(),
            [&]() -> Poker::gui::IPokerPanel* {
                return Panel::create(GetParam(), &m_session, &m_pump, nullptr, id, false, &stack, true)
                    ->panel();
            },
            true, true);
        // A cast across from the dialog panel interface to the lobby panel. It gives null if the
        // object is not both, which the assertion after the two calls catches before either
        // pointer is used.
        return dynamic_cast<Panel*>(made);
    };
    Panel* below = make(kTournament);
    Panel* top = make(kTournament + 1);
    ASSERT_TRUE(below && top);
    stack.pushView(dynamic_cast<Poker::scl::IWindow*>(below->panel()), nullptr, false);
    stack.pushView(dynamic_cast<Poker::scl::IWindow*>(top->panel()), nullptr, false);
    dynamic_cast<Poker::scl::IForm*>(top->panel())->mousePressed(Poker::scl::CPoint(1, 1), true, false);
    EXPECT_EQ(stack.views().size(), 2u);
    below->requestClose();
    EXPECT_EQ(stack.views().size(), 2u);
    top->requestClose();
    EXPECT_EQ(stack.views(),
              (std::vector<Poker::scl::IWindow*>{dynamic_cast<Poker::scl::IWindow*>(below->panel())}));
    settle();
}

// --- actions ---------------------------------------------------------------------------------

namespace
{

// One row of the action table. state and type hold the letter codes of the record, and pending is
// the number of a request under way, with 0 for none. inPlay picks the player's finishing place:
// -1 while playing, 3 when out. expected is the text action() must return: the button's name, with
// "(off)" when it is disabled, or "-" when no action button shows.
struct CActionCase
{
    const char* name;
    int32_t state;
    int32_t type;
    uint32_t entries;
    int pending;
    bool lateRegistrationLeft; // late registration open with time left (or no entries)
    bool allConfirmed;
    bool inPlay;
    bool reEntry;
    const char* expected;
};

} // namespace

TEST_P(TabbedLobbyFixture, OneActionButtonFollowsStateEntriesAndPendingRequests)
{
    // Several rows differ in one field to show what decides. "re-entry" and "confirmed and out" in
    // late registration differ in reEntry alone and give Reentry against TakeSeat(off). "running,
    // confirmed and in play" and "confirmed and out" differ in inPlay alone and give TakeSeat
    // against TakeSeat(off). A pending registration disables Register while registering but shows
    // no button in late registration.
    const CActionCase cases[] = {
        {"registering", 'G', 'S', 0, 0, false, false, false, false, "Register"},
        {"registering, register pending", 'G', 'S', 0, 45, false, false, false, false, "Register(off)"},
        {"registering, registered", 'G', 'S', 1, 0, false, false, false, false, "Unregister"},
        {"registering, unregister pending", 'G', 'S', 1, 46, false, false, false, false, "Unregister(off)"},
        {"late registration, not registered", 'R', 'S', 0, 0, true, false, false, false, "Register"},
        {"late registration, register pending", 'R', 'S', 0, 45, true, false, false, false, "-"},
        {"late registration, registered", 'R', 'S', 1, 0, true, false, false, false, "TakeSeat"},
        {"late registration, confirm pending", 'R', 'S', 1, 21, true, false, false, false, "TakeSeat(off)"},
        {"late registration, re-entry", 'R', 'S', 1, 0, true, true, false, true, "Reentry"},
        {"late registration, re-entry, confirm pending", 'R', 'S', 1, 21, true, false, false, true,
         "Reentry(off)"},
        {"late registration, confirmed and out", 'R', 'S', 1, 0, true, true, false, false, "TakeSeat(off)"},
        {"late registration closed, registered", 'R', 'S', 1, 0, false, false, false, false, "TakeSeat"},
        {"running, confirmed and in play", 'R', 'S', 1, 0, false, true, true, false, "TakeSeat"},
        {"running, confirmed and out", 'R', 'S', 1, 0, false, true, false, false, "TakeSeat(off)"},
        {"running, re-entry", 'R', 'S', 1, 0, false, true, false, true, "Reentry"},
        {"running, not registered", 'R', 'S', 0, 0, false, false, false, false, "-"},
        {"running sit-and-go, registered", 'R', 'G', 1, 0, false, false, false, false, "TakeSeat"},
        {"seating scheduled, not registered", 'S', 'S', 0, 0, false, false, false, false, "Register"},
        {"seating sit-and-go, registered", 'S', 'G', 1, 0, false, false, false, false, "-"},
        {"announced", 'A', 'S', 0, 0, false, false, false, false, "-"},
        {"cancelled, registered", 'C', 'S', 1, 0, false, false, false, false, "-"},
        {"done, registered", 'D', 'S', 1, 0, false, false, false, false, "-"},
    };
    for (const CActionCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(c.state, c.type);
        // A registered player also gets the late registration flag when no time is left. "late
        // registration closed, registered" thus has a limit of 600 but 0 seconds remaining, which
        // differs from a tournament that never had late registration.
        if (c.lateRegistrationLeft || c.entries > 0)
        {
            t.m_flags |= CTournamentInfo::flagLateRegistration;
            t.m_lateRegistrationTimeLimit = 600;
        }
        if (c.reEntry)
            t.m_flags |= CTournamentInfo::flagReEntry;
        setTournament(t);
        // The player's record is stored even for rows with no entries, so those rows show that the
        // entry count decides and not the presence of a player record.
        m_model.m_tournaments.setPlayers(kTournament, {player(77, "Vega", 0, 1, c.inPlay ? -1 : 3)});
        Poker::cdm::CTournamentEntryStatus status;
        status.reEntryAllowedPersonal = c.reEntry;
        status.secondsToLateRegistrationPeriodEnd = c.lateRegistrationLeft ? 300 : 0;
        // The fixture's clock counts microseconds and the status wants whole seconds. Stamping it
        // with the present moment means that the 300 seconds have not begun to run down.
        status.receivedAt = m_clock.nowMicroseconds() / 1000000;
        m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
        // The model and services outlive the loop's panels, so entries and pending requests are
        // cleared here; otherwise a row would inherit those of the row before it.
        m_lobbyServices.m_entries.clear();
        // With no entries the map has no key for the tournament at all, rather than a key with the
        // value 0.
        if (c.entries)
            m_lobbyServices.m_entries[kTournament] = c.entries;
        m_lobbyServices.m_pending.clear();
        if (c.pending)
            m_lobbyServices.m_pending.insert(c.pending);
        m_lobbyServices.m_allConfirmed = c.allConfirmed;
        open();
        refresh();
        EXPECT_EQ(action(), c.expected) << c.name;
        closePanel();
    }
}

// A password-protected tournament registers without the question, an open one after one question,
// and both send one registration with ticket id 0, meaning no ticket. The last part declines the
// question and expects no registration.
TEST_P(TabbedLobbyFixture, RegisteringAsksTheQuestionUnlessPrivate)
{
    for (bool isPrivate : {false, true})
    {
        Poker::CTournamentInfoEx t = tournament('G');
        if (isPrivate)
            t.m_flags |= CTournamentInfo::flagPasswordProtected;
        setTournament(t);
        open();
        // Cleared after opening, so boxes and registrations counted below come from the click.
        m_boxes.clear();
        m_services.m_registrations.clear();
        click(Panel::idRegister);
        settle();
        EXPECT_EQ(m_boxes.count(), isPrivate ? 0 : 1);
        ASSERT_EQ(m_services.m_registrations.size(), 1u);
        EXPECT_EQ(m_services.m_registrations[0].ticketId, 0u);
        closePanel();
    }
    // From here on the boxes answer no. This comes after the loop because the open tournament
    // there needs its question accepted.
    m_boxes.setAccept(false);
    setTournament(tournament('G'));
    open();
    m_services.m_registrations.clear();
    click(Panel::idRegister);
    settle();
    EXPECT_TRUE(m_services.m_registrations.empty());
}

// Entry method 'T' admits by ticket. The first click finds no ticket: it sends one ticket list
// request, shows two boxes and registers nothing. Once a ticket has arrived, the same click
// registers with its id.
TEST_P(TabbedLobbyFixture, ATicketOnlyTournamentWithoutATicketWarnsAndAsksForTicketsOnce)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'T';
    setTournament(t);
    open();
    // Opening may already have asked for tickets, so the list is emptied to prove that the click
    // itself asks exactly once.
    m_services.m_requests.clear();
    m_boxes.clear();
    click(Panel::idRegister);
    settle();
    EXPECT_EQ(m_services.m_requests, (std::vector<std::string>{"GrantTicketListForTournament 500"}));
    EXPECT_TRUE(m_services.m_registrations.empty());
    ASSERT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(m_boxes.texts()[1].toStdString(),
              dialog().getText("dlg.register-for-tournament.ticket-required").toStdString());

    // With the ticket known the registration uses it.
    auto request = message(341);
    // The reply is delivered together with the request it answers, and the request carries the
    // tournament id that ties the tickets to this panel.
    request->set<unsigned int>("tournamentId", kTournament);
    respond(dialog(), ticketsReply(342, {registrationtest::ticket(9, "Weekly", 10, "2027-01-01 00:00:00")}),
            std::move(request));
    EXPECT_EQ(panel().grantTicket().m_id, 9u);
    click(Panel::idRegister);
    settle();
    // The first click registered nothing, so a size of 1 belongs to this second click.
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    EXPECT_EQ(m_services.m_registrations[0].ticketId, 9u);
}

// Entries are numbered from 0, so a count of 3 gives the indexes 2, 1 and 0, in that order. The
// list is compared right after the click, without settle(), so the requests have to go out during
// the click itself.
TEST_P(TabbedLobbyFixture, UnregisteringSendsOneRequestPerEntryHighestFirst)
{
    setTournament(tournament('G'));
    m_lobbyServices.m_entries[kTournament] = 3;
    open();
    click(Panel::idUnregister);
    EXPECT_EQ(sent("Unregister"),
              (std::vector<std::string>{"Unregister 500 2", "Unregister 500 1", "Unregister 500 0"}));
}

// Five player rows cover the outcomes. Entry 0 sits at table 31, already open: nothing is sent.
// Entry 1 has table 0 and entry 2 has table 99, which the model does not know: both are confirmed
// again. Entry 3 has the known table 32: it is opened. Entry 4 finished in place 2: nothing is
// sent, although table 33 is known.
TEST_P(TabbedLobbyFixture, TakeSeatOpensTheTablesOfTheEntriesInPlay)
{
    setTournament(tournament('R'));
    m_lobbyServices.m_entries[kTournament] = 4;
    m_lobbyServices.m_allConfirmed = true;
    auto entry = [](uint64_t idx, uint32_t table, int32_t out = -1)
    {
        Poker::CPlayerInTournamentInfo p = player(77, "Vega", idx, 5, out);
        p.m_tableId = table;
        return p;
    };
    m_model.m_tournaments.setPlayers(
        kTournament, {entry(0, 31), entry(1, 0), entry(2, 99), entry(3, 32), entry(4, 33, 2)});
    // Table 99 is left out of this list on purpose: entry 2 needs a table id that has no record in
    // the model.
    for (uint32_t id : {31u, 32u, 33u})
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = kTournament;
        m_model.m_tables.applyTableInfo(table);
    }
    m_lobbyServices.m_openTables.insert(31);
    open();
    m_lobbyServices.m_requests.clear();
    click(Panel::idTakeSeat);
    std::vector<std::string> requests = m_lobbyServices.m_requests;
    // Sorted on a copy, since the order in which entries are handled is not part of this check.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<std::string>{"Confirm 500 1", "Confirm 500 2", "OpenTable 32 3"}));
}

// The question's text depends on which extras the price has: both fee and knockout use play1, just
// one of them play2, none play3. Each confirmed question must then send one Confirm per entry,
// lowest index first.
TEST_P(TabbedLobbyFixture, TakeSeatBeforeConfirmationAsksWithTheTournamentsTerms)
{
    struct CCase
    {
        bool knockout;
        long long fee;
        const char* textId;
        std::vector<std::string> parts;
    };
    // Worked sums, with a buy-in of $1000 throughout. Fee 100 and knockout 250: $1100 with the
    // fee, $1350 in total. Knockout alone: $250 and a total of $1250. Fee alone: $100 and a total
    // of $1100. Neither: $1000.
    const CCase cases[] = {
        {true, 100, "dlg.tournament-lobby.ask-tournament-play1", {"Night Owl", "500", "$1100", "$1350"}},
        {true, 0, "dlg.tournament-lobby.ask-tournament-play2", {"Night Owl", "500", "$250", "$1250"}},
        {false, 100, "dlg.tournament-lobby.ask-tournament-play2", {"Night Owl", "500", "$100", "$1100"}},
        {false, 0, "dlg.tournament-lobby.ask-tournament-play3", {"Night Owl", "500", "$1000"}},
    };
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament('S');
        t.m_buyIn = 100000;
        // Money in the record is in hundredths: 100000 shows as $1000 and 25000 as $250. The table
        // gives the fee in whole dollars, hence the factor of 100.
        t.m_fee = c.fee * 100;
        t.m_bnty_useKnockout = c.knockout;
        t.m_bnty_knockoutValue = c.knockout ? 25000 : 0;
        t.m_bnty_MoneyType = 'R';
        setTournament(t);
        m_lobbyServices.m_entries[kTournament] = 2;
        open();
        m_boxes.clear();
        m_lobbyServices.m_requests.clear();
        click(Panel::idTakeSeat);
        settle();
        ASSERT_EQ(m_boxes.count(), 1) << c.textId;
        const std::string text = m_boxes.texts()[0].toStdString();
        // Looks for each part anywhere in the text, so the wording and the order of the parts may
        // change without breaking the test.
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << c.textId << ": " << text << " lacks " << part;
        EXPECT_EQ(sent("Confirm"), (std::vector<std::string>{"Confirm 500 0", "Confirm 500 1"})) << c.textId;
        closePanel();
    }
}

// Calls reEntry() twice with different strings loaded. With the normal strings one question
// appears, without the texts none does, and in both runs the same registration for tournament 500
// and player 77 is sent: a missing text skips the question, not the re-entry.
TEST_P(TabbedLobbyFixture, ReEntryAsksOnlyWhenTheSkinHasBothTexts)
{
    Poker::CTournamentInfoEx t = tournament('R');
    setTournament(t);
    m_lobbyServices.m_entries[kTournament] = 1;
    open();
    m_boxes.clear();
    panel().reEntry();
    settle();
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(sent("RegisterById"), (std::vector<std::string>{"RegisterById 500 77"}));
    closePanel();

    // Strings without the question's texts: no question.
    const QString original = QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/client/base/strings.txt";
    QFile in(original);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    QFile out(dir.filePath("strings.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Copies the strings line by line and leaves out those whose key starts with the re-entry
    // prefix. The newline is added back because split() removes it.
    for (const QByteArray& line : in.readAll().split('\n'))
        if (!line.startsWith("dlg.tournament-lobby.make-reentry"))
            out.write(line + '\n');
    // Closing flushes the buffered text to disk. The load below opens the file by name and could
    // otherwise read it incomplete.
    out.close();
    Poker::forms::clientStrings().load(out.fileName().toUtf8().constData());
    m_lobbyServices.m_requests.clear();
    open();
    m_boxes.clear();
    panel().reEntry();
    settle();
    // The client strings are shared by the whole process, so the original file is loaded again
    // before the checks; later tests would otherwise run without the re-entry texts.
    Poker::forms::clientStrings().load(original.toUtf8().constData());
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_EQ(sent("RegisterById"), (std::vector<std::string>{"RegisterById 500 77"}));
}

// --- status tab --------------------------------------------------------------------------------

TEST(TabbedLobbyStatusTab, AValueTextBreaksTheLineOnlyAfterAFirstPart)
{
    using Poker::forms::ITournamentLobbyStatusTabPanel;
    // The four combinations of empty and filled parts. Only two filled parts are joined by a line
    // break: "12" alone gets no break after it, and "of 40" alone gets none before it.
    const struct
    {
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {{"", "", ""}, {"12", "", "12"}, {"", "of 40", "of 40"}, {"12", "of 40", "12\nof 40"}};
    for (const auto& c : cases)
        EXPECT_EQ(ITournamentLobbyStatusTabPanel::valueText({c.first, c.second}), CStringUtf8(c.expected))
            << c.first << "|" << c.second;
}

// The list is read through the same callbacks the view uses. Row 0 must show the name and joined
// values of the info table's row 0, and a clicked row must not stay selected.
TEST_P(TabbedLobbyFixture, TheStatusTabListsCaptionsAndValuesAndKeepsNoSelection)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_start = "2025-12-31 23:15:00";
    setTournament(t);
    open();
    auto* status =
        dynamic_cast<Poker::forms::ITournamentLobbyStatusTabPanel*>(panel().tabPanel(Panel::idStatusTab));
    ASSERT_NE(status, nullptr);
    Poker::scl::ITouchedListView* list = status->list();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(status->listViewRowCount(list), 0);
    Poker::scl::CTouchedListViewCellData cell;
    status->listViewCellData(list, 0, 0, false, cell);
    EXPECT_EQ(cell.leftText, status->infoTable().rowName(0));
    EXPECT_EQ(cell.rightText,
              Poker::forms::ITournamentLobbyStatusTabPanel::valueText(status->infoTable().rowValues(0)));
    // Without this, two empty strings would satisfy the comparison of names above.
    EXPECT_FALSE(cell.leftText.empty());
    // Selects the row first, as a touch would, so that the negative index below proves that the
    // click handler cleared the selection.
    list->setSelectedIndex(1);
    status->listViewCellClicked(list, 1, 0, Poker::scl::CPoint(4, 4));
    EXPECT_LT(list->selectedIndex(), 0);
}

// A two-line value (the time left over the start time) fits its row: both lines inside the value's
// place, the place inside the row.
TEST_P(TabbedLobbyFixture, TheStatusRowsHoldATwoLineValue)
{
    setTournament(tournament('R'));
    open();
    auto* status =
        dynamic_cast<Poker::forms::ITournamentLobbyStatusTabPanel*>(panel().tabPanel(Panel::idStatusTab));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->list(), nullptr);
    const Poker::scl::CTouchedListViewCellDesc& cell = status->list()->defaultCellDesc();
    const Poker::scl::CPosition& value = cell.rightText.position;
    const QFontMetrics metrics(cell.rightText.font.qFont());
    // Measures the text in the cell's own font. The 1000 is spare height, so the result is what
    // two lines really need; no word wrap flag is given, so the line break in the text is the only
    // one.
    const QRect needed = metrics.boundingRect(QRect(0, 0, value.width, 1000), Qt::AlignLeft | Qt::AlignTop,
                                              QStringLiteral("16 d 22:02:18\n3 Jan 18:00:00"));
    EXPECT_GE(value.height, needed.height());
    EXPECT_GE(value.top(), 0);
    // The value's position is relative to its row, so its bottom is compared directly with the
    // row's height.
    EXPECT_LE(value.bottom(), cell.size.height);
}

// The record is replaced in the model with no notification sent. The table must keep the old name
// until the panel's timer fires, which shows that the timer does the reading.
TEST_P(TabbedLobbyFixture, TheStatusRowsFollowTheRecordEverySecondWithoutNotifications)
{
    setTournament(tournament('G'));
    open();
    auto* status =
        dynamic_cast<Poker::forms::ITournamentLobbyStatusTabPanel*>(panel().tabPanel(Panel::idStatusTab));
    ASSERT_NE(status, nullptr);
    // The panel is needed under two more interfaces: IWindow to find the timer and CTimersHolder
    // to fire it.
    auto& tab = dynamic_cast<Poker::scl::IWindow&>(*panel().tabPanel(Panel::idStatusTab));
    Poker::scl::CTimer* timer = tab.findTimer(Poker::forms::ITournamentCommonInfoPanel::kTimerId);
    ASSERT_NE(timer, nullptr);
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_name = "Renamed Owl";
    setTournament(t);
    // Proves that the change has not reached the table yet; otherwise the check after the timer
    // would say nothing about the timer.
    EXPECT_NE(status->infoTable().record().m_name, CStringUtf8("Renamed Owl"));
    dynamic_cast<Poker::scl::CTimersHolder&>(tab).onTimerFired(timer);
    settle();
    EXPECT_EQ(status->infoTable().record().m_name, CStringUtf8("Renamed Owl"));
}

// --- levels tab --------------------------------------------------------------------------------

namespace
{

// A tournament record with a betting growth rule, starting funds and a level time filled in, which
// the levels tab tests use as input for the level list.
Poker::CTournamentInfoEx growingTournament(int32_t state, int32_t gameType)
{
    Poker::CTournamentInfoEx t = tournament(state);
    t.m_gameType = gameType;
    t.m_levelGrowthBase = 100;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 10000;
    t.m_lvlTime = 600;
    return t;
}

} // namespace

// Game type 'H' shows an ante and 'L' does not. States 'R' and 'S' mark the running level's row
// and 'G' marks none. No level is stored in the model here, so the mark is expected on the first
// row.
TEST_P(TabbedLobbyFixture, TheLevelsTabShowsAntesOnlyForAnteGamesAndMarksTheRunningLevel)
{
    const struct
    {
        int32_t state;
        int32_t gameType;
        bool ante;
        bool marked;
    } cases[] = {
        {'R', 'H', true, true}, {'R', 'L', false, true}, {'S', 'H', true, true}, {'G', 'H', true, false}};
    for (const auto& c : cases)
    {
        setTournament(growingTournament(c.state, c.gameType));
        open();
        click(Panel::idLevelsTab);
        settle();
        auto* levels =
            dynamic_cast<Poker::forms::ITournamentLobbyLevelsTabPanel*>(panel().tabPanel(Panel::idLevelsTab));
        ASSERT_NE(levels, nullptr);
        EXPECT_FALSE(shown(panel().tabPanel(Panel::idStatusTab)));
        ASSERT_GT(levels->levels().size(), 2u);
        // The mark is recognised by its background image. If the skin had none, a marked row would
        // look just like an unmarked one.
        ASSERT_FALSE(levels->currentLevelBackground().isEmpty());
        Poker::scl::ITouchedListView* list = levels->list();
        ASSERT_NE(list, nullptr);
        Poker::scl::CTouchedListViewCellData first, second;
        levels->listViewCellData(list, 0, 0, false, first);
        levels->listViewCellData(list, 1, 0, false, second);
        EXPECT_EQ(first.leftText, CStringUtf8("1"));
        EXPECT_EQ(first.rightSubText, CStringUtf8("10"));
        // Compares "has an ante text" with the expected flag, so it fails both for a missing ante
        // and for an unwanted one.
        EXPECT_EQ(!first.rightText.empty(), c.ante) << c.state << char(c.gameType);
        EXPECT_EQ(!first.backgroundImage.isEmpty(), c.marked) << char(c.state);
        EXPECT_TRUE(second.backgroundImage.isEmpty());
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(levels->header(i), nullptr) << i;
        list->setSelectedIndex(1);
        levels->listViewCellClicked(list, 1, 0, Poker::scl::CPoint(2, 2));
        EXPECT_LT(list->selectedIndex(), 0);
        closePanel();
    }
}

// First the level in the model moves and the mark must follow; then the panel changes tournament
// and the already open tab must take the new id and build new levels.
TEST_P(TabbedLobbyFixture, TheLevelsTabFollowsTheLevelStateAndTheTournamentId)
{
    setTournament(growingTournament('R', 'H'));
    open();
    click(Panel::idLevelsTab);
    auto* levels =
        dynamic_cast<Poker::forms::ITournamentLobbyLevelsTabPanel*>(panel().tabPanel(Panel::idLevelsTab));
    ASSERT_NE(levels, nullptr);
    Poker::cdm::CTournamentLevelInfo level;
    // The level number counts from 0: level 2 marks row 2, the third one, and row 0 loses its
    // mark. The cells are read straight after setLevel, without a notification or a timer.
    level.level = 2;
    m_model.m_tournaments.setLevel(kTournament, level);
    Poker::scl::CTouchedListViewCellData row0, row2;
    levels->listViewCellData(levels->list(), 0, 0, false, row0);
    levels->listViewCellData(levels->list(), 2, 0, false, row2);
    EXPECT_TRUE(row0.backgroundImage.isEmpty());
    EXPECT_FALSE(row2.backgroundImage.isEmpty());

    Poker::CTournamentInfoEx other = growingTournament('G', 'H');
    other.m_id = 501;
    other.m_levelGrowthBase = 1000;
    setTournament(other);
    // Taken before the id changes, as the levels are rebuilt then. The growth base goes from 100
    // to 1000, so the first level's bets must be ten times as high.
    const int64_t before = levels->levels().at(0).bets;
    panel().setTournamentId(501);
    EXPECT_EQ(levels->tournamentId(), 501u);
    ASSERT_FALSE(levels->levels().empty());
    EXPECT_EQ(levels->levels().at(0).bets, before * 10);
}

// Runs each TEST_P above once with 0 and once with 1, the value handed to Panel::create, and names
// the runs Widgets and Quick. The value text test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(BackEnds, TabbedLobbyFixture, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? std::string("Widgets") : std::string("Quick"); });

} // namespace tabbedlobbytest

// The tickets dialog: the active tickets only, expired and unconvertible ones, redeeming with its
// result dialog and a refusal, the ticket's tournament (the choice as a table and a property), the
// use buttons, the sort by tournament, a new list keeping the row, logging out and in; the
// redemption result dialog's texts.
#include "ticketsfixture.h"

#include "../editedskin.h"

#include "forms/tournamentregistration/ticketchoice.h"
#include "forms/web/cwebpagesui.h"

#include <QApplication>

#include <random>

namespace registrationtest
{

namespace
{

// ExpiredAndUnconvertibleTickets needs the dialog's current time to lie between these two: kPast
// must read as expired and kLater as still valid.
const char* const kLater = "2026-06-01 00:00:00";
const char* const kPast = "2025-12-31 00:00:00";

// A skin whose tickets grid marks the chosen row with a radio button in a first column of its own.
SkinEdits withRadioColumn()
{
    // The name column gives up the space for the radio column: 36 + 144 = 180, so the row keeps
    // its width.
    return {{"<col id=\"name\" width=\"180\" align=\"left\"/>",
             "<col id=\"radio-button\" width=\"36\" align=\"center\"/><col id=\"name\" width=\"144\" "
             "align=\"left\"/>"}};
}

} // namespace

// Tickets in state 'U' or '_' are dropped before the grid is filled, so the single active ticket
// takes row 0 and is selected without a click.
TEST_F(TournamentTicketsTest, OnlyActiveTicketsAreListed)
{
    open();
    EXPECT_EQ(requests("GrantTicketList"), 1u);
    answerList({ticket(1, "Used", 500, kLater, true, 'U'), ticket(2, "Active", 500, kLater),
                ticket(3, "Other", 500, kLater, true, '_')});
    ASSERT_EQ(m_dialog->tickets().size(), 1u);
    EXPECT_EQ(m_dialog->tickets()[0].m_id, 2u);
    EXPECT_EQ(text(m_dialog->listText()), "Active tickets: 1");
    EXPECT_EQ(m_dialog->grid()->selectedRow(), 0);
    // The skin lists each ticket's tournament: it is asked for the listed ticket only.
    EXPECT_EQ(requests("TournamentsListForGrantTicket 2"), 1u);
    EXPECT_EQ(requests("TournamentsListForGrantTicket 1"), 0u);
}

TEST_F(TournamentTicketsTest, AnEmptyAnswerLeavesNothingToRedeem)
{
    open();
    answerList({});
    EXPECT_EQ(m_dialog->grid()->rowCount(), 0);
    EXPECT_EQ(text(m_dialog->listText()), "Active tickets: 0");
    EXPECT_FALSE(redeemEnabled());
}

// Expiry blocks both using and redeeming, while an unconvertible ticket loses only redeeming.
// "Old" therefore has both buttons off, "Fixed" only Redeem off, and "Good" both on.
TEST_F(TournamentTicketsTest, ExpiredAndUnconvertibleTickets)
{
    open();
    answerList({ticket(1, "Old", 500, kPast), ticket(2, "Fixed", 700, kLater, false),
                ticket(3, "Good", 900, kLater)});
    // Each ticket gets an open tournament because a row without one has no use button at all. With
    // one, the disabled button in row 0 can only come from the expiry.
    answerTournaments(1, {tournament(11, 'G', "2026-01-02 10:00:00")});
    answerTournaments(2, {tournament(12, 'G', "2026-01-02 10:00:00")});
    answerTournaments(3, {tournament(13, 'G', "2026-01-02 10:00:00")});
    // Sorted by the expiration texts, then the names: Old, Fixed, Good.
    ASSERT_EQ(m_dialog->tickets().size(), 3u);
    ASSERT_EQ(m_dialog->tickets()[0].m_id, 1u);
    EXPECT_EQ(cell(0, "expiration-date"), "Expired");
    EXPECT_NE(cell(1, "expiration-date"), "Expired");
    EXPECT_EQ(cell(0, "price"), "$5");
    ASSERT_NE(useButton(0), nullptr);
    EXPECT_FALSE(Poker::scl::WIN(useButton(0))->isEnabled());
    selectRow(0);
    EXPECT_FALSE(redeemEnabled());
    // Whether Redeem should be on is read from the ticket in the row, so this check holds
    // whichever of the two valid tickets comes first.
    for (int row : {1, 2})
    {
        const bool convertible = m_dialog->tickets()[size_t(row)].m_isConvertible;
        ASSERT_NE(useButton(row), nullptr);
        EXPECT_TRUE(Poker::scl::WIN(useButton(row))->isEnabled());
        selectRow(row);
        EXPECT_EQ(redeemEnabled(), convertible) << row;
    }
}

// Control runs from the Redeem button to the conversion request, then through the accepted answer
// to the result dialog and a second list request. The old tickets are cleared at once, so the
// redeemed one cannot be picked again while the new list is on its way.
TEST_F(TournamentTicketsTest, RedeemShowsTheResultAndAsksForTheListAgain)
{
    open();
    answerList({ticket(5, "Weekly seat", 1250, kLater)});
    ASSERT_TRUE(redeemEnabled());
    click(Poker::scl::WIN(m_dialog->button(CTournamentTicketsDialog::kRedeemId)));
    EXPECT_EQ(requests("ConvertGrantTicketToMoney 5"), 1u);
    answerConversion(5, 0);
    ASSERT_EQ(m_results.size(), 1u);
    // The fixture joins the ticket's name, its details and the message with " | ", so the name is
    // what stands before the first separator. The value 1250 is shown as $12.50.
    EXPECT_EQ(m_results[0].substr(0, m_results[0].find(" | ")), "Weekly seat");
    EXPECT_NE(m_results[0].find("Value $12.50, valid until "), std::string::npos);
    EXPECT_NE(m_results[0].find("The ticket's value was added to your balance."), std::string::npos);
    EXPECT_EQ(requests("GrantTicketList"), 2u);
    EXPECT_TRUE(m_dialog->tickets().empty());
    EXPECT_EQ(m_boxes.count(), 0);
}

// A refusal changes nothing: the ticket stays in the list, no result dialog runs and no new list
// is requested. The reason's key is turned into its text, here "Expired".
TEST_F(TournamentTicketsTest, ARefusedConversionSaysWhyOnce)
{
    open();
    answerList({ticket(5, "Weekly seat", 1250, kLater)});
    click(Poker::scl::WIN(m_dialog->button(CTournamentTicketsDialog::kRedeemId)));
    answerConversion(5, 1, "dlg.tournament-tickets.expired");
    for (int i = 0; i < 5 && m_boxes.count() == 0; ++i)
        settle();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Expired");
    EXPECT_TRUE(m_results.empty());
    EXPECT_EQ(m_dialog->tickets().size(), 1u);
    EXPECT_EQ(requests("GrantTicketList"), 1u);
}

// Ticket 1 gets an empty answer, which differs from no answer yet: its cell says "None open", its
// start date is blank and it has no use button.
TEST_F(TournamentTicketsTest, TicketsWithoutATournamentHaveNoUseButtonAndSortLast)
{
    open();
    answerList({ticket(1, "Alpha", 500, "2026-02-01 00:00:00"), ticket(2, "Beta", 500, "2026-03-01 00:00:00"),
                ticket(3, "Gamma", 500, "2026-04-01 00:00:00")});
    answerTournaments(1, {});
    answerTournaments(2, {tournament(22, 'G', "2026-01-05 10:00:00")});
    answerTournaments(3, {tournament(33, 'A', "2026-01-06 10:00:00")});
    EXPECT_EQ(cell(0, "tournament-name"), "None open");
    EXPECT_EQ(cell(0, "start-date"), "");
    EXPECT_EQ(useButton(0), nullptr);
    EXPECT_NE(useButton(1), nullptr);
    m_dialog->grid()->setSortColumn("tournament-name", true);
    settle();
    ASSERT_EQ(m_dialog->tickets().size(), 3u);
    // Ascending order puts the ticket without a tournament in the last row. The order of the other
    // two is not checked.
    EXPECT_EQ(m_dialog->tickets()[2].m_id, 1u);
    EXPECT_NE(m_dialog->tickets()[0].m_id, 1u);
    m_dialog->grid()->setSortColumn("tournament-name", false);
    settle();
    // Descending order reverses this and ticket 1 moves to the top, leaving tickets 2 and 3 in
    // rows 1 and 2. The row of ticket 2 is looked up below for that reason.
    EXPECT_EQ(m_dialog->tickets()[0].m_id, 1u);
    // A use button opens its ticket's tournament.
    const int row = m_dialog->tickets()[1].m_id == 2 ? 1 : 2;
    ASSERT_NE(useButton(row), nullptr);
    click(Poker::scl::WIN(useButton(row)));
    ASSERT_EQ(m_services.m_lobbies.size(), 1u);
    // Lobby 22 belongs to ticket 2, which shows that the button still acts on its own ticket after
    // two sorts. The click also moves the selection to that row.
    EXPECT_EQ(m_services.m_lobbies[0], 22u);
    EXPECT_EQ(m_dialog->grid()->selectedRow(), row);
}

TEST_F(TournamentTicketsTest, TheTicketsTournamentIsChosenByOneTotalKey)
{
    struct Case
    {
        const char* name;
        Poker::CTournamentInfo a, b;
        uint32_t chosen;
    };
    // In the first four cases the expected winner has the later start, so they fail if the start
    // is compared before the state. For example, a registering tournament of 3 January beats an
    // announced one of 1 January. The later cases hold the state equal and test the start, then
    // the id.
    const Case cases[] = {
        {"late registration first", tournament(1, 'R', "2026-01-02 10:00:00", true),
         tournament(2, 'G', "2026-01-01 10:00:00"), 1},
        {"registering over announced", tournament(1, 'A', "2026-01-01 10:00:00"),
         tournament(2, 'G', "2026-01-03 10:00:00"), 2},
        {"announced over running", tournament(1, 'R', "2026-01-01 10:00:00"),
         tournament(2, 'A', "2026-01-03 10:00:00"), 2},
        {"running over cancelled", tournament(1, 'C', "2026-01-01 10:00:00"),
         tournament(2, 'R', "2026-01-03 10:00:00"), 2},
        {"earlier start", tournament(1, 'G', "2026-01-03 10:00:00"),
         tournament(2, 'G', "2026-01-02 10:00:00"), 2},
        {"no scheduled start counts last", tournament(1, 'G', "2026-01-01 10:00:00", false, 'G'),
         tournament(2, 'G', "2026-01-09 10:00:00"), 2},
        {"null start counts last", tournament(1, 'G', "0000-00-00 00:00:00"),
         tournament(2, 'G', "2026-01-09 10:00:00"), 2},
        {"ties go to the smaller id", tournament(7, 'G', "2026-01-02 10:00:00"),
         tournament(3, 'G', "2026-01-02 10:00:00"), 3},
    };
    for (const Case& k : cases)
    {
        // Each pair is tried in both orders, so a choice that merely keeps the first or the last
        // entry fails one of them.
        for (bool swapped : {false, true})
        {
            const std::vector<Poker::CTournamentInfo> list =
                swapped ? std::vector<Poker::CTournamentInfo>{k.b, k.a}
                        : std::vector<Poker::CTournamentInfo>{k.a, k.b};
            const Poker::CTournamentInfo* chosen = Poker::forms::chooseTicketTournament(list);
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->m_id, k.chosen) << k.name << (swapped ? " (swapped)" : "");
        }
    }
    EXPECT_EQ(Poker::forms::chooseTicketTournament({}), nullptr);
}

// Sorting and picking a minimum rely on these rules: nothing comes before itself, no two entries
// each come before the other, and both "before" and "equal" carry over from a to b to c.
TEST_F(TournamentTicketsTest, TheChoiceOrderIsAStrictWeakOrder)
{
    // The fixed seed gives the same list from run to run, so a failure can be repeated.
    std::mt19937 random(114);
    const char states[] = {'A', 'G', 'S', 'R', 'C', 'D', 'X'};
    const char* starts[] = {"2026-01-02 10:00:00", "2026-01-01 10:00:00", "", "0000-00-00 00:00:00"};
    std::vector<Poker::CTournamentInfo> all;
    // Sixty entries share eight possible ids, so repeated ids are certain and ties between
    // different entries get tested. Empty and null starts are mixed in because they follow a rule
    // of their own.
    for (int i = 0; i < 60; ++i)
        all.push_back(tournament(uint32_t(random() % 8), states[random() % 7], starts[random() % 4],
                                 random() % 2 == 0, random() % 3 == 0 ? 'G' : 'S'));
    const auto before = Poker::forms::ticketTournamentChosenBefore;
    for (const auto& a : all)
    {
        EXPECT_FALSE(before(a, a));
        for (const auto& b : all)
        {
            if (before(a, b))
            {
                EXPECT_FALSE(before(b, a));
            }
            for (const auto& c : all)
            {
                if (before(a, b) && before(b, c))
                {
                    EXPECT_TRUE(before(a, c));
                }
                // Two entries are equal when neither comes before the other. This relation must be
                // transitive too, which the check above does not prove.
                const bool abEqual = !before(a, b) && !before(b, a);
                const bool bcEqual = !before(b, c) && !before(c, b);
                if (abEqual && bcEqual)
                {
                    EXPECT_TRUE(!before(a, c) && !before(c, a));
                }
            }
        }
    }
}

// The row index is kept, not the ticket: row 2 holds ticket 3 first and ticket 6 after the new
// list. When the list shrinks to one ticket, index 2 no longer exists and the selection falls back
// to row 0.
TEST_F(TournamentTicketsTest, ANewListKeepsTheSelectedRowIndex)
{
    // The edited skin must be in place before open() builds the form, and it stays in force until
    // the test ends.
    const CEditedSkin skin(withRadioColumn());
    open();
    answerList({ticket(1, "A", 500, "2026-02-01 00:00:00"), ticket(2, "B", 500, "2026-03-01 00:00:00"),
                ticket(3, "C", 500, "2026-04-01 00:00:00")});
    selectRow(2);
    answerList({ticket(4, "D", 500, "2026-02-01 00:00:00"), ticket(5, "E", 500, "2026-03-01 00:00:00"),
                ticket(6, "F", 500, "2026-04-01 00:00:00")});
    EXPECT_EQ(m_dialog->grid()->selectedRow(), 2);
    answerList({ticket(7, "G", 500, "2026-02-01 00:00:00")});
    EXPECT_EQ(m_dialog->grid()->selectedRow(), 0);
    // The marks are rebuilt with the list: one ticket leaves one radio button, and it has to be
    // checked because its row is selected.
    ASSERT_EQ(m_dialog->radioButtons().size(), 1u);
    EXPECT_TRUE(m_dialog->radioButtons()[0]->checkState());
}

TEST_F(TournamentTicketsTest, RadioMarksFollowTheSelection)
{
    const CEditedSkin skin(withRadioColumn());
    open();
    answerList({ticket(1, "A", 500, "2026-02-01 00:00:00"), ticket(2, "B", 500, "2026-03-01 00:00:00")});
    ASSERT_EQ(m_dialog->radioButtons().size(), 2u);
    // The click goes to the radio button rather than to the grid, so the selection has to follow
    // the mark and the other mark has to be cleared.
    click(Poker::scl::WIN(m_dialog->radioButtons()[1].get()));
    EXPECT_EQ(m_dialog->grid()->selectedRow(), 1);
    EXPECT_FALSE(m_dialog->radioButtons()[0]->checkState());
    EXPECT_TRUE(m_dialog->radioButtons()[1]->checkState());
}

TEST_F(TournamentTicketsTest, LoggingOutEmptiesAndLoggingInAsksAgain)
{
    open();
    answerList({ticket(1, "A", 500, kLater)});
    m_services.m_loggedIn = false;
    notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_TRUE(m_dialog->tickets().empty());
    EXPECT_EQ(m_dialog->grid()->rowCount(), 0);
    m_services.m_loggedIn = true;
    // 335 is the type of the ticket list request. While one is pending, logging in must not send
    // another, so the count stays at one until the pending types are cleared.
    m_services.m_pendingTypes = {335};
    notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(requests("GrantTicketList"), 1u);
    m_services.m_pendingTypes.clear();
    notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(requests("GrantTicketList"), 2u);
}

TEST_F(TournamentTicketsTest, RedemptionResultTextsTheAmountAndTheLocalDate)
{
    // Local time is UTC+3 in these tests: 22:00 UTC is already the next day.
    Poker::forms::CTicketRedemptionResultDialog dialog(
        &m_session, &m_pump, ticket(9, "Seat & more", 250000, "2026-03-01 22:00:00"), "Done.");
    dialog.createTopLevelForm(nullptr);
    // The ampersand is doubled because a single one in a label's text would mark a shortcut key
    // and not be shown.
    EXPECT_EQ(text(dialog.ticketName()), "Seat && more");
    // A whole amount has no cents: 250000 gives $2500, where 1250 gives $12.50 in the redeeming
    // test.
    EXPECT_EQ(text(dialog.ticketInfo()).substr(0, 18), "Value $2500, valid");
    // 22:00 UTC on 1 March plus three hours is 01:00 on 2 March, so the date shown must be 3/2/26.
    EXPECT_NE(text(dialog.ticketInfo()).find("3/2/26"), std::string::npos) << text(dialog.ticketInfo());
    EXPECT_EQ(text(dialog.messageText()), "Done.");
    EXPECT_EQ(Poker::scl::WIN(dialog.okButton())->ctrlID(), 1);
    dialog.destroyWindow();
}

} // namespace registrationtest

namespace registrationtest
{

// A room page's "open-tickets" command: the page's handler opens the tickets dialog, which asks for
// the list; closing it lets it go.
TEST_F(TournamentTicketsTest, ThePagesCommandOpensTheTicketsDialog)
{
    // The dialog is created by the page's handler, not by the fixture's open(), so m_dialog stays
    // empty and the window has to be found by its title.
    Poker::forms::CWebPagesUi pages;
    pages.openTicketsDialog(nullptr);
    settle();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Tournament tickets")
            window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(requests("GrantTicketList"), 1u);
    // Closing may destroy the widget, so the pointer is not used after this. The final check goes
    // through the top-level widgets afresh.
    window->close();
    for (int i = 0; i < 5; ++i)
        settle();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Tournament tickets");
}

} // namespace registrationtest

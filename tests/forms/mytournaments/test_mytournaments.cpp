// The player's tournament windows and the unregister question: which tournaments each lists, the
// row and unregister-all buttons with their requests and replies, the cell styling, the details
// pause, one window of each kind, View, Yes waiting for the player's list, the two modes.
#include "mytournamentsfixture.h"
#include "recordingdatamodel.h"

#include "../editedskin.h"

#include "forms/formskin.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/base/scltimer.h"
#include "timerdriver.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

namespace mytournamentstest
{

using Poker::forms::CMySpinTournamentsDialog;
using Poker::forms::CMyTournamentsDialog;
using Poker::forms::CMyTournamentsDialogBase;
using Poker::forms::CUnregisterFromTournamentsDialog;

namespace
{

// Gives null for a null handle, for one whose window does not exist at the moment, and for one
// whose object is no QWidget, so callers need a single null check.
QWidget* widgetOf(Poker::scl::IWindow* w)
{
    return w && w->isWindow() ? qobject_cast<QWidget*>(w->qObject()) : nullptr;
}

// Sends a real mouse click to the widget's centre. A disabled button swallows a click silently, so
// that is a failure here instead of a missing request later. The ASSERTs leave only this function;
// the calling case runs on.
void click(Poker::scl::IWindow* w)
{
    QWidget* widget = widgetOf(w);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

// The two list windows are found again through their static instance(), while the confirmation
// belongs to the fixture. TearDown therefore cleans them up in two different ways.
class MyTournamentsTest : public MyTournamentsFixture
{
protected:
    // The details pause (the windows' detailsTimerId) runs only when a case fires it.
    Poker::testsupport::CHeldTimers m_heldTimers{{7394}};

    // The order matters: windows are destroyed first, then posted calls run while the dialog
    // objects still exist, then the objects go, and the base fixture comes last because the
    // confirmation holds pointers to its session and pump.
    void TearDown() override
    {
        // The casts bring both windows to one pointer type for the loop. A window that the case
        // did not open may be null here, and deleting a null instance further down does nothing.
        for (CMyTournamentsDialogBase* d :
             {static_cast<CMyTournamentsDialogBase*>(CMyTournamentsDialog::instance()),
              static_cast<CMyTournamentsDialogBase*>(CMySpinTournamentsDialog::instance())})
            if (d && d->isWindow())
                d->destroyWindow();
        if (m_confirmation && m_confirmation->isWindow())
            m_confirmation->destroyWindow();
        settle();
        delete CMyTournamentsDialog::instance();
        delete CMySpinTournamentsDialog::instance();
        m_confirmation.reset();
        MyTournamentsFixture::TearDown();
    }

    // Set the store's tournaments before calling this, as the cases read the filled list straight
    // after it. The null check is an EXPECT because ASSERT returns without a value, which a
    // function returning a reference cannot do.
    template <typename Dialog> Dialog& openWindow()
    {
        Dialog* dialog = Dialog::open();
        EXPECT_NE(dialog, nullptr);
        dialog->showWindowImmediately(true);
        settle();
        return *dialog;
    }
    // Mode 1 is the question on closing the program, mode 0 the one on logging out. A second call
    // builds the new dialog and then deletes the earlier one, so a reference from the first call
    // must not be used afterwards.
    CUnregisterFromTournamentsDialog& openConfirmation(int mode)
    {
        m_confirmation = std::make_unique<CUnregisterFromTournamentsDialog>(&m_session, &m_pump, mode);
        m_confirmation->createTopLevelForm(nullptr);
        m_confirmation->showWindowImmediately(true);
        settle();
        return *m_confirmation;
    }
    // Closing may need several turns of the event loop, so this runs up to ten rounds and stops at
    // the first one that finds the window gone or hidden. A window still visible after the tenth
    // counts as open.
    static bool closed(CMyTournamentsDialogBase& d)
    {
        for (int i = 0; i < 10 && d.isWindow() && d.isVisible(); ++i)
            settle();
        return !(d.isWindow() && d.isVisible());
    }
    void checkUnregisterAll(CMyTournamentsDialogBase& d)
    {
        d.unregisterAllCheckBox()->setCheckState(true, false);
    }

    // Owned here and replaced by each openConfirmation. TearDown resets it before the base fixture
    // goes down.
    std::unique_ptr<CUnregisterFromTournamentsDialog> m_confirmation;
};

// --- which tournaments are listed

TEST_F(MyTournamentsTest, EachFormListsItsOwnTournaments)
{
    struct Case
    {
        int32_t state;
        uint32_t flags;
        bool registered;
        int32_t prize;
        bool all, spin, confirmation;
    };
    // Registration and state G, R or S put a tournament in the full list; the spin list also needs
    // prize 'P', and the confirmation takes only state G. Flags 0x4 and 0x8 exclude while 0x10
    // does not: the row R, 0x8, 'P' is refused everywhere, yet the same row with flags 0 is in
    // both lists.
    const Case cases[] = {
        {'G', 0, true, 'T', true, false, true},     {'R', 0, true, 'T', true, false, false},
        {'S', 0, true, 'T', true, false, false},    {'A', 0, true, 'T', false, false, false},
        {'F', 0, true, 'T', false, false, false},   {'G', 0, false, 'T', false, false, false},
        {'G', 0x4, true, 'T', false, false, false}, {'R', 0x8, true, 'P', false, false, false},
        {'G', 0, true, 'P', true, true, true},      {'R', 0, true, 'P', true, true, false},
        {'G', 0x10, true, 'T', true, false, true},
    };
    CMyTournamentsDialog all(&m_session, &m_pump);
    CMySpinTournamentsDialog spin(&m_session, &m_pump);
    CUnregisterFromTournamentsDialog confirmation(&m_session, &m_pump, 1);
    for (const Case& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(1, c.state, c.registered);
        t.m_flags = c.flags;
        t.m_prizeDistribution = c.prize;
        // Names the table row in a failure message, for example "R flags 8 registered prize P".
        // The codes are stored as integers, so they are cast to char to be readable.
        const std::string what = std::string(1, char(c.state)) + " flags " + std::to_string(c.flags) +
                                 (c.registered ? " registered" : "") + " prize " + char(c.prize);
        EXPECT_EQ(all.acceptsTournament(t), c.all) << what;
        EXPECT_EQ(spin.acceptsTournament(t), c.spin) << what;
        EXPECT_EQ(confirmation.acceptsTournament(t), c.confirmation) << what;
    }
}

TEST_F(MyTournamentsTest, TheWindowListsTheStoreAndAsksForTheLists)
{
    m_services.m_tournaments = {tournament(1), tournament(2, 'A'), tournament(3, 'R')};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    // Tournament 2 is in state A, which the window does not list, so two of the three remain.
    ASSERT_EQ(d.tournaments().FltCount(), 2u);
    EXPECT_EQ(text(d.dialogWindow()), "My tournaments");
    // The player's own list is requested before the general one. The id 77 is also the one that
    // the confirmation case below accepts as the player's.
    EXPECT_EQ(m_services.m_requests[0], "PlayerTournaments 77");
    EXPECT_EQ(m_services.m_requests[1], "TournamentsList -1");
    // The row buttons stand in their cells; a logout empties the list.
    EXPECT_EQ(d.rowUnregisterButtons().size(), 2u);
    // The store still holds its three tournaments, so the list can only become empty because the
    // window looks at the login state again when the notification arrives.
    m_services.m_loggedIn = false;
    notify(d, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(d.tournaments().FltCount(), 0u);
    EXPECT_EQ(d.grid()->rowCount(), 0);
}

// --- unregistering

TEST_F(MyTournamentsTest, ARowButtonUnregistersEveryEntryLastFirst)
{
    m_services.m_tournaments = {tournament(4), tournament(5)};
    // Three entries are numbered 0 to 2, so the requests must come as 2, 1, 0.
    m_services.m_entries[5] = 3;
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    ASSERT_EQ(d.rowUnregisterButtons().size(), 2u);
    // The row is looked up by id because the display order is not assumed. The buttons are indexed
    // by the same row, and the check for a negative result has to come before the cast to size_t.
    int row = d.tournaments().GetIdxById(5);
    ASSERT_GE(row, 0);
    click(Poker::scl::WIN(d.rowUnregisterButtons()[size_t(row)].get()));
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{5, 2}, {5, 1}, {5, 0}};
    EXPECT_EQ(m_services.m_unregistrations, expected);
    // Pressing the button also selects its row.
    EXPECT_EQ(d.grid()->selectedRow(), row);
    // No question is asked and the window stays.
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_TRUE(shown(d.dialogWindow()));
}

TEST_F(MyTournamentsTest, CloseWithoutTheBoxOrWithAnEmptyListClosesAtOnce)
{
    // With a tournament listed but the box unticked, Close neither asks nor sends anything. The
    // second half turns this round: the box is ticked, but the list is empty.
    m_services.m_tournaments = {tournament(1)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    click(Poker::scl::WIN(d.closeButton()));
    EXPECT_TRUE(closed(d));
    EXPECT_EQ(d.closeResult(), 7);

    m_services.m_tournaments.clear();
    CMyTournamentsDialog& again = openWindow<CMyTournamentsDialog>();
    // Opening again after a close gives back the same object, so the first reference is still
    // valid.
    EXPECT_EQ(&again, &d);
    checkUnregisterAll(again);
    click(Poker::scl::WIN(again.closeButton()));
    EXPECT_TRUE(closed(again));
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_TRUE(m_services.m_unregistrations.empty());
}

TEST_F(MyTournamentsTest, NoToTheQuestionSendsNothingAndStays)
{
    m_services.m_tournaments = {tournament(1), tournament(2)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    checkUnregisterAll(d);
    // The answer has to be set before the click, since the click is what brings up the question.
    m_boxes.setAccept(false);
    click(Poker::scl::WIN(d.closeButton()));
    settle();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Unregister from every tournament in the list?");
    EXPECT_TRUE(m_services.m_unregistrations.empty());
    EXPECT_TRUE(shown(d.dialogWindow()));
}

TEST_F(MyTournamentsTest, UnregisterAllWaitsForEveryReplyAndKeepsAFailure)
{
    m_services.m_tournaments = {tournament(1), tournament(2), tournament(3)};
    // Tournament 2 has two entries, which makes 1 + 2 + 1 = 4 requests. The pending set counts
    // tournaments, not entries, and so holds 3.
    m_services.m_entries[2] = 2;
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    checkUnregisterAll(d);
    click(Poker::scl::WIN(d.closeButton()));
    settle();
    ASSERT_EQ(m_services.m_unregistrations.size(), 4u);
    EXPECT_EQ(d.pendingUnregistrations().size(), 3u);
    // A refusal first, then successes: the failure is not forgotten.
    answerUnregister(d, 2, 1, 5);
    // Tournament 1 is finished now, but 2 still waits for its other entry and 3 for its only one,
    // so the window has to stay.
    answerUnregister(d, 1, 0, 0);
    EXPECT_TRUE(shown(d.dialogWindow()));
    // The last open entry of tournament 2 is answered, which takes it out of the pending set
    // although its other entry was refused. Only tournament 3 is left.
    answerUnregister(d, 2, 0, 0);
    EXPECT_EQ(d.pendingUnregistrations().size(), 1u);
    EXPECT_TRUE(shown(d.dialogWindow()));
    // Counted just before the last reply, so the earlier question does not matter: the final reply
    // alone must add exactly one box.
    const size_t boxesBefore = size_t(m_boxes.count());
    answerUnregister(d, 3, 0, 0);
    settle();
    EXPECT_TRUE(d.pendingUnregistrations().empty());
    ASSERT_EQ(size_t(m_boxes.count()), boxesBefore + 1);
    EXPECT_EQ(m_boxes.texts().last().toStdString(),
              "Some registrations could not be cancelled. The list shows the tournaments you are still "
              "registered in.");
    EXPECT_TRUE(shown(d.dialogWindow()));
    // The lists are asked for again.
    EXPECT_EQ(m_services.m_requests.back(), "TournamentsList -1");
}

TEST_F(MyTournamentsTest, UnregisterAllAcceptedClosesWithTheCloseResult)
{
    m_services.m_tournaments = {tournament(1), tournament(2)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    checkUnregisterAll(d);
    click(Poker::scl::WIN(d.closeButton()));
    settle();
    ASSERT_EQ(m_services.m_unregistrations.size(), 2u);
    // The replies arrive in the opposite order to the tournaments in the store; the window closes
    // when none is pending, whichever comes last.
    answerUnregister(d, 2, 0, 0);
    EXPECT_TRUE(shown(d.dialogWindow()));
    answerUnregister(d, 1, 0, 0);
    EXPECT_TRUE(closed(d));
    EXPECT_EQ(d.closeResult(), 7);
    // The one box is the question itself. Success is not announced.
    EXPECT_EQ(m_boxes.count(), 1);
}

// --- the confirmation

TEST_F(MyTournamentsTest, TheConfirmationWaitsForThePlayersListAndSpeaksOfItsMode)
{
    m_services.m_tournaments = {tournament(1), tournament(2, 'R')};
    CUnregisterFromTournamentsDialog& quit = openConfirmation(1);
    // The tournament in state R does not count here, although the full window would list it.
    EXPECT_EQ(quit.tournaments().FltCount(), 1u);
    EXPECT_EQ(text(quit.dialogWindow()), "Close Kav Poker");
    EXPECT_FALSE(Poker::scl::WIN(quit.yesButton())->isEnabled());
    // An update for another player's id must not enable Yes; only the one for 77 does.
    notify(quit, Poker::cdm::CNotification::ntPlayerTournamentsUpdated, 12);
    EXPECT_FALSE(Poker::scl::WIN(quit.yesButton())->isEnabled());
    notify(quit, Poker::cdm::CNotification::ntPlayerTournamentsUpdated, 77);
    EXPECT_TRUE(Poker::scl::WIN(quit.yesButton())->isEnabled());
    // The box is not ticked, so Yes closes at once with result 1 and withdraws nothing.
    click(Poker::scl::WIN(quit.yesButton()));
    EXPECT_TRUE(closed(quit));
    EXPECT_EQ(quit.closeResult(), 1);
    EXPECT_TRUE(m_services.m_unregistrations.empty());

    // This deletes the dialog behind quit, which must not be touched from here on.
    CUnregisterFromTournamentsDialog& logout = openConfirmation(0);
    EXPECT_EQ(text(logout.dialogWindow()), "Log out");
    // No works without waiting for the player's list, unlike Yes, and gives result 0.
    click(Poker::scl::WIN(logout.noButton()));
    EXPECT_TRUE(closed(logout));
    EXPECT_EQ(logout.closeResult(), 0);
}

TEST_F(MyTournamentsTest, TheConfirmationUnregistersAllBeforeItLetsGo)
{
    m_services.m_tournaments = {tournament(1), tournament(2)};
    CUnregisterFromTournamentsDialog& d = openConfirmation(0);
    // Yes stays disabled until this arrives, and the click below fails on a disabled button.
    notify(d, Poker::cdm::CNotification::ntPlayerTournamentsUpdated, 77);
    checkUnregisterAll(d);
    click(Poker::scl::WIN(d.yesButton()));
    settle();
    ASSERT_EQ(m_services.m_unregistrations.size(), 2u);
    EXPECT_EQ(m_boxes.count(), 1);
    answerUnregister(d, 1, 0, 0);
    answerUnregister(d, 2, 0, 0);
    // The dialog closes only when both tournaments are answered, with the same result 1 as a Yes
    // that had nothing to withdraw.
    EXPECT_TRUE(closed(d));
    EXPECT_EQ(d.closeResult(), 1);
}

// --- cell styling

TEST_F(MyTournamentsTest, AColorMarkStylesTheTournamentCell)
{
    Poker::CTournamentInfoEx marked = tournament(1);
    marked.m_colorMark = "3#10C020";
    Poker::CTournamentInfoEx shortMark = tournament(2);
    shortMark.m_colorMark = "0#12345";
    shortMark.m_style = R"({"text-color":"#FF2040E0"})";
    m_services.m_tournaments = {marked, shortMark};
    CMySpinTournamentsDialog::open();
    // The spin window's grid has no "style" column: styles colour the rows.
    m_services.m_tournaments[0].m_prizeDistribution = 'P';
    // Both tournaments need prize 'P' to be in the spin list. They were changed after the first
    // open, so the list is filled again explicitly below.
    m_services.m_tournaments[1].m_prizeDistribution = 'P';
    CMySpinTournamentsDialog& d = openWindow<CMySpinTournamentsDialog>();
    d.fillList();
    ASSERT_EQ(d.tournaments().FltCount(), 2u);
    Poker::scl::CGrid& grid = *d.grid();
    const int col = grid.findColumn("tournament");
    // A column without a mark serves as the control: the mark may change only the tournament cell,
    // while a style changes the whole row.
    const int other = grid.findColumn("start");
    const int r1 = d.tournaments().GetIdxById(1);
    const int r2 = d.tournaments().GetIdxById(2);
    // The default colour is handed in and comes back unchanged when nothing styles the cell, so
    // comparing with it tells styled from unstyled.
    const Poker::scl::CColor def(0xFF000000u);
    // The mark's digits 10 C0 20 appear in the colour's value as 20 C0 10 below a full alpha: the
    // outer two bytes change places. The 3 before the # asks for bold and italic together.
    EXPECT_EQ(d.gridRowColTextColor(&grid, r1, col, def).value, Poker::scl::CColor(0xFF20C010u).value);
    const Poker::scl::CFont font = d.gridRowColFont(&grid, r1, col, Poker::scl::CFont());
    EXPECT_TRUE(font.isBold());
    EXPECT_TRUE(font.isItalic());
    EXPECT_EQ(d.gridRowColTextColor(&grid, r1, other, def).value, def.value);
    // Five digits are no colour: the style's colour instead.
    EXPECT_NE(d.gridRowColTextColor(&grid, r2, col, def).value, def.value);
    // Equal colours in both columns show that the row's style was used and not a colour read from
    // the short mark.
    EXPECT_EQ(d.gridRowColTextColor(&grid, r2, col, def).value,
              d.gridRowColTextColor(&grid, r2, other, def).value);
}

TEST_F(MyTournamentsTest, AStyleColumnDrawsTheTintedLabelInsteadOfColouringTheRow)
{
    Poker::CTournamentInfoEx styled = tournament(1);
    styled.m_style =
        R"({"background-color":"#FF2060D0","text-color":"#FFFFFFFF","is-bold":true,"label":"VIP"})";
    styled.m_moneyType = 'R';
    m_services.m_tournaments = {styled};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    Poker::scl::CGrid& grid = *d.grid();
    ASSERT_GE(grid.findColumn("style"), 0);
    // Zero is the default here, so any colour taken from the style shows up as a nonzero value.
    const Poker::scl::CColor def(0u);
    EXPECT_EQ(d.gridRowColBkColor(&grid, 0, 1, def).value, 0u);
    EXPECT_FALSE(d.gridRowColFont(&grid, 0, 1, Poker::scl::CFont()).isBold());
    const auto icons = d.gridRowColIcons(&grid, 0, "style");
    ASSERT_EQ(icons.size(), 1u);
    // The icon call takes its record by reference and the list is const, so it works on a copy.
    Poker::scl::CGridIconInfo info = icons[0];
    d.gridRowColIconInfo(&grid, 0, "style", info);
    ASSERT_TRUE(info.image);
    const QImage picture = info.image->qPixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // The label's gold became the style's blue somewhere on it.
    bool blue = false;
    for (int y = 0; y < picture.height() && !blue; ++y)
        for (int x = 0; x < picture.width() && !blue; ++x)
        {
            // The style's blue 2060D0 has red 32 and blue 208 and passes both limits, while a gold
            // has far too much red. The alpha limit leaves out half-transparent edge pixels. One
            // matching pixel is enough and ends both loops.
            const QColor c = picture.pixelColor(x, y);
            blue = c.alpha() > 200 && c.blue() > 150 && c.red() < 80;
        }
    EXPECT_TRUE(blue);
    ASSERT_EQ(d.gridRowColIcons(&grid, 0, "money").size(), 1u);
    EXPECT_EQ(d.gridRowColIcons(&grid, 0, "money")[0].id, "money-01");

    // The spin window without the column colours the row instead.
    m_services.m_tournaments[0].m_prizeDistribution = 'P';
    CMySpinTournamentsDialog& spin = openWindow<CMySpinTournamentsDialog>();
    // A negative index means that the grid has no such column.
    EXPECT_LT(spin.grid()->findColumn("style"), 0);
    EXPECT_NE(spin.gridRowColBkColor(spin.grid(), 0, 1, def).value, 0u);
    EXPECT_TRUE(spin.gridRowColFont(spin.grid(), 0, 1, Poker::scl::CFont()).isBold());
}

TEST_F(MyTournamentsTest, SortingByTheButtonColumnClearsTheSelection)
{
    m_services.m_tournaments = {tournament(1), tournament(2)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    // A row has to be selected beforehand, or the -1 below would prove nothing.
    ASSERT_GE(d.grid()->selectedRow(), 0);
    const uint32_t first = d.tournaments().FltAt(0).m_id;
    d.gridSortChanged(d.grid(), "unregister-button", false);
    EXPECT_EQ(d.grid()->selectedRow(), -1);
    // The column holds buttons and no sortable value, so the order of the rows must stay as it
    // was.
    EXPECT_EQ(d.tournaments().FltAt(0).m_id, first);
}

// --- details, single windows, View

TEST_F(MyTournamentsTest, ANewRowStartsTheDetailsPauseTheShownRowNone)
{
    m_services.m_tournaments = {tournament(1), tournament(2)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    // Opening the window selects a row, and that already starts the pause. The held timer cannot
    // run out by itself, so its presence can be checked without a race.
    ASSERT_NE(d.findTimer(7394), nullptr);
    const uint32_t shownId = d.detailsTournamentId();
    ASSERT_NE(shownId, 0u);
    ASSERT_TRUE(Poker::testsupport::fireTimer(d, 7394));
    // Guards the iterator arithmetic below: end() - 2 is valid only with at least two requests.
    ASSERT_GE(m_services.m_requests.size(), 2u);
    const std::vector<std::string> sent(m_services.m_requests.end() - 2, m_services.m_requests.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"LobbyTournamentInfo " + std::to_string(shownId),
                                              "PrizeDistribution " + std::to_string(shownId)}));
    // The timer is gone once it has fired, so one pause leads to one pair of requests.
    EXPECT_EQ(d.findTimer(7394), nullptr);
    // The row already shown starts nothing.
    d.gridSelChanged(d.grid(), d.grid()->selectedRow(), -1);
    EXPECT_EQ(d.findTimer(7394), nullptr);
    // With two rows this gives the one not selected: 0 becomes 1 and 1 becomes 0.
    const int other = 1 - d.grid()->selectedRow();
    d.grid()->selectRow(other);
    d.gridSelChanged(d.grid(), other, 1 - other);
    EXPECT_NE(d.findTimer(7394), nullptr);
    EXPECT_EQ(d.detailsTournamentId(), d.tournaments().FltAt(size_t(other)).m_id);
}

TEST_F(MyTournamentsTest, TheDetailsPanelStandsWhereTheSkinPlacesItAndFollowsTheSelection)
{
    m_services.m_tournaments = {tournament(1), tournament(2)};
    // Both tournaments get two entries because the case does not assume which of them is selected
    // first.
    m_services.m_entries[1] = 2;
    m_services.m_entries[2] = 2;
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    auto* panel = dynamic_cast<Poker::forms::CMainLobbyTournamentDetailsPanel*>(d.detailsPanel());
    ASSERT_NE(panel, nullptr);
    Poker::scl::CPosition place;
    // The expected place is read from the skin itself, so moving the panel there does not break
    // the case.
    ASSERT_TRUE(Poker::forms::clientResLoader().getPosition("/mytournaments/tournament-details-panel-pos",
                                                            place, "pos"));
    EXPECT_EQ(panel->windowRect().left(), place.left());
    EXPECT_EQ(panel->windowRect().top(), place.top());
    // The panel shows the selected row's tournament and follows the selection.
    EXPECT_TRUE(shown(panel));
    EXPECT_EQ(panel->tournamentId(), d.detailsTournamentId());
    const int other = 1 - d.grid()->selectedRow();
    const uint32_t otherId = d.tournaments().FltAt(size_t(other)).m_id;
    d.grid()->selectRow(other);
    d.gridSelChanged(d.grid(), other, 1 - other);
    EXPECT_EQ(panel->tournamentId(), otherId);
    // Its unregister button withdraws that tournament's entries, the last first.
    Poker::scl::IButton* unregister = panel->button("/btn_unregister_from_tournament");
    ASSERT_NE(unregister, nullptr);
    d.buttonClicked(unregister);
    // Two entries, numbered 0 and 1, of the newly selected tournament; the one selected at opening
    // gets no request.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{otherId, 1}, {otherId, 0}};
    EXPECT_EQ(m_services.m_unregistrations, expected);
    // No row: the panel hides and shows none.
    d.grid()->clearSelection();
    // A new row of -1 means that no row is selected.
    d.gridSelChanged(d.grid(), -1, other);
    EXPECT_FALSE(shown(panel));
    EXPECT_EQ(panel->tournamentId(), 0u);
    // The spin window places it too; the question has no place for it.
    m_services.m_tournaments[0].m_prizeDistribution = 'P';
    EXPECT_NE(openWindow<CMySpinTournamentsDialog>().detailsPanel(), nullptr);
    EXPECT_EQ(openConfirmation(1).detailsPanel(), nullptr);
}

TEST_F(MyTournamentsTest, TheDetailsPanelCountsThePaidPlacesOfTheRequestedPrizeTable)
{
    // A running sit-and-go in the store the details panel reads.
    Poker::testsupport::CSupportClock clock;
    Poker::testsupport::CRecordingDataModel recording{clock};
    const Poker::CTournamentInfoEx sitAndGo = tournament(7, 'R');
    // The tournament goes into two stores: this one is read by the panel, the one in m_services is
    // listed by the window.
    recording.m_tournaments.setTournamentInfo(sitAndGo);
    recording.install();
    m_services.m_tournaments = {sitAndGo};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    auto* panel = dynamic_cast<Poker::forms::CMainLobbyTournamentDetailsPanel*>(d.detailsPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->tournamentId(), 7u);
    const auto paidPlaces = [&] { return text(Poker::scl::WIN(panel->label("/st_prize_positions"))); };
    // Until a prize table arrives the label counts no paid places.
    EXPECT_EQ(paidPlaces(), "0");
    ASSERT_TRUE(Poker::testsupport::fireTimer(d, 7394));
    EXPECT_EQ(m_services.m_requests.back(), "PrizeDistribution 7");
    // The reply to the form's request reaches the panel as every sink hears it: three places pay,
    // the fourth row pays nothing.
    auto reply = message(196);
    // Places count from 0, and each row covers a single place. Rows 0 to 2 carry an amount and row
    // 3 has 0, so the label must read 3 and not the number of rows.
    for (const auto& [place, amount] : {std::pair{0u, 1800LL}, {1u, 1200LL}, {2u, 600LL}, {3u, 0LL}})
    {
        Poker::CTournamentPrizeDistribution row;
        row.m_placeFrom = row.m_placeTo = place;
        row.m_mainPrizeAmount = amount;
        row.m_mainPrizePercent = amount > 0 ? "33.3" : "0.0";
        reply->append<Poker::CTournamentPrizeDistribution>("distributionTable", row);
    }
    // The second message is the request being answered; it carries the id of the tournament that
    // the table belongs to.
    auto request = message(195);
    request->set<unsigned int>("tournamentId", 7);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
    n.setMessage(std::move(reply));
    n.setSecondMessage(std::move(request));
    n.setRequester(static_cast<const void*>(&d));
    panel->queueNotification(&n);
    EXPECT_EQ(paidPlaces(), "3");
    // The recording model is a local of this case and goes away before TearDown runs, so the
    // window and its panel have to be destroyed while the model still exists.
    d.destroyWindow();
}

TEST_F(MyTournamentsTest, EachWindowExistsOnceAndViewOpensTheSelectedLobby)
{
    m_services.m_tournaments = {tournament(1)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    EXPECT_EQ(CMyTournamentsDialog::open(), &d);
    // The spin window lists only prize 'P', so the tournament is changed before that window opens.
    m_services.m_tournaments[0].m_prizeDistribution = 'P';
    CMySpinTournamentsDialog& spin = openWindow<CMySpinTournamentsDialog>();
    // The two pointers have different types, so they are compared as plain addresses.
    EXPECT_NE(static_cast<void*>(&spin), static_cast<void*>(&d));
    EXPECT_EQ(CMySpinTournamentsDialog::open(), &spin);

    EXPECT_TRUE(Poker::scl::WIN(d.viewButton())->isEnabled());
    click(Poker::scl::WIN(d.viewButton()));
    ASSERT_EQ(m_services.m_lobbies.size(), 1u);
    EXPECT_EQ(m_services.m_lobbies[0], std::make_pair(1u, true));
    d.grid()->clearSelection();
    d.gridSelChanged(d.grid(), -1, 0);
    // View acts on the selected row, so it is disabled when there is none.
    EXPECT_FALSE(Poker::scl::WIN(d.viewButton())->isEnabled());
    EXPECT_EQ(text(Poker::scl::WIN(spin.viewButton())), "View");
    EXPECT_EQ(text(Poker::scl::WIN(spin.closeButton())), "Close");
}

TEST_F(MyTournamentsTest, WithoutTheViewNodeOnlyTheAllTournamentsWindowLacksView)
{
    // Each pattern includes the neighbouring tag, so that the match is tied to this window's node
    // and the spin window keeps its own View. The edit has to be in place before the windows are
    // built and lasts until the end of the case.
    const CEditedSkin skin({{"</chk_unregister_from_all_tournaments>\n    <btn_view>",
                             "</chk_unregister_from_all_tournaments>\n    <btn_view-gone>"},
                            {"</btn_view>\n    <btn_close>", "</btn_view-gone>\n    <btn_close>"}});
    m_services.m_tournaments = {tournament(1)};
    CMyTournamentsDialog& d = openWindow<CMyTournamentsDialog>();
    // The button object can still be asked for, but no window was created for it.
    EXPECT_FALSE(Poker::scl::WIN(d.viewButton())->isWindow());
    EXPECT_TRUE(shown(Poker::scl::WIN(d.closeButton())));
    CMySpinTournamentsDialog& spin = openWindow<CMySpinTournamentsDialog>();
    EXPECT_TRUE(shown(Poker::scl::WIN(spin.viewButton())));
}

} // namespace mytournamentstest

// The ticket's tournament choice: the rows, the 500 ms pause before the lobby information, a
// deferred Register resuming on it, the registration with the ticket, an entry already held, the
// room's answers, a double click, logging out.
#include "registrationfixture.h"

#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "forms/tournamentregistration/cselecttickettournamentdialog.h"
#include "timerdriver.h"

#include <QWidget>

namespace registrationtest
{

using Poker::forms::CSelectTicketTournamentDialog;

// Every test here works with ticket 8. The usual path is open(), answerList(), then select() or
// the selection the list makes itself, fireInfoTimer() to end the pause, and deliverLobbyInfo()
// with the answer. Requests, registrations and message boxes are recorded by the base fixture's
// doubles and checked afterwards.
class SelectTicketTournamentTest : public RegistrationFixture
{
protected:
    // The information pause ends when fireInfoTimer() is called, so no test has to wait for it in
    // real time.
    Poker::testsupport::CHeldTimers m_heldTimers{{CSelectTicketTournamentDialog::kInfoTimer}};

    // The window is destroyed first and the queue settled while the dialog object still exists.
    // The dialog was built with pointers to m_session and m_pump, so it has to be released before
    // the base fixture is torn down.
    void TearDown() override
    {
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        settle();
        m_dialog.reset();
        RegistrationFixture::TearDown();
    }

    // Amounts are in cents: a buy-in of 1000 appears as $10 in the texts. Buy-in and fee add up to
    // 1100, the value of the ticket that open() passes to the dialog.
    static Poker::CTournamentInfoEx tournament(uint32_t id, int32_t method = 'M')
    {
        Poker::CTournamentInfoEx t;
        t.m_id = id;
        t.m_name = CStringUtf8("Ticket Cup " + std::to_string(id));
        t.m_state = 'G';
        t.m_start = "2026-01-03 18:00:00";
        t.m_tournamentType = 'S';
        t.m_moneyType = 'R';
        t.m_buyIn = 1000;
        t.m_fee = 100;
        t.m_entryMethod = method;
        t.m_extraText = CStringUtf8("Description of " + std::to_string(id));
        return t;
    }

    CSelectTicketTournamentDialog& open()
    {
        m_dialog = std::make_unique<CSelectTicketTournamentDialog>(
            &m_session, &m_pump, ticket(8, "Cup seat", 1100, "2026-06-01 00:00:00"));
        // Stands in for running the confirmation dialog: it notes which tournament was offered,
        // checks that exactly one ticket was handed over, and returns m_registerAnswer at once. It
        // is set before the form is created, so no confirmation can run without it.
        m_dialog->m_runRegisterDialog = [this](Poker::forms::CRegisterForTournamentDialog& d)
        {
            m_registerDialogs.push_back(d.tournament().m_id);
            EXPECT_EQ(d.tickets().size(), 1u);
            return m_registerAnswer;
        };
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        settle();
        return *m_dialog;
    }
    // The ticket is named in the request, not in the reply, so both are handed over together. Each
    // tournament goes two ways: into the reply as a CTournamentInfo and into the model as the full
    // CTournamentInfoEx.
    void answerList(const std::vector<Poker::CTournamentInfoEx>& tournaments)
    {
        auto request = message(338);
        request->set<unsigned int>("grantTicketId", 8);
        auto reply = message(339);
        for (const Poker::CTournamentInfoEx& t : tournaments)
        {
            reply->append<Poker::CTournamentInfo>("tournaments", t);
            m_model.m_tournaments.setTournamentInfo(t);
        }
        respond(*m_dialog, std::move(reply), std::move(request));
        settle();
    }
    void deliverLobbyInfo(uint32_t id)
    {
        auto info = message(57);
        info->set<Poker::CTournamentInfoEx>("info", tournament(id));
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
        n.setMessage(std::move(info));
        // Only a pointer to the local notification is queued, so the queue is settled before n
        // goes out of scope.
        m_dialog->queueNotification(&n);
        settle();
    }
    void select(int row)
    {
        // The previous row has to be read before selectRow() changes it. Calling select(2) twice
        // therefore reports row 2 with previous row 2 the second time, which the dialog must treat
        // as no change.
        const int previous = m_dialog->grid()->selectedRow();
        m_dialog->grid()->selectRow(row);
        m_dialog->gridSelChanged(m_dialog->grid(), row, previous);
    }
    // True if the timer was running and has been fired, false if no pause was pending.
    bool fireInfoTimer()
    {
        return Poker::testsupport::fireTimer(*m_dialog, CSelectTicketTournamentDialog::kInfoTimer);
    }
    size_t requests(const std::string& what) const
    {
        // The whole string is compared, so a count for tournament 1 does not take in a request for
        // tournament 10.
        return size_t(std::count(m_services.m_requests.begin(), m_services.m_requests.end(), what));
    }
    // Tests take the id from the row as the dialog orders it, so they do not depend on the order
    // of the reply.
    uint32_t rowId(int row) const { return m_dialog->tournaments().FltAt(size_t(row)).m_id; }

    std::unique_ptr<CSelectTicketTournamentDialog> m_dialog;
    std::vector<uint32_t> m_registerDialogs;
    // What the confirmation dialog returns: 1 lets the registration go ahead, 0 cancels it.
    int m_registerAnswer = 1;
};

TEST_F(SelectTicketTournamentTest, AnEmptyListLeavesRegisterAndInfoOff)
{
    open();
    EXPECT_EQ(requests("TournamentsListForGrantTicket 8"), 1u);
    answerList({});
    EXPECT_EQ(m_dialog->grid()->rowCount(), 0);
    EXPECT_FALSE(Poker::scl::WIN(m_dialog->button(CSelectTicketTournamentDialog::kRegisterId))->isEnabled());
    EXPECT_FALSE(Poker::scl::WIN(m_dialog->button(CSelectTicketTournamentDialog::kInfoId))->isEnabled());
}

// Entry method 'T' makes the buy-in cell show the ticket's name instead of an amount. A tournament
// that awards a named ticket shows that name as its prize.
TEST_F(SelectTicketTournamentTest, TicketOnlyBuyInAndNamedPrizeCells)
{
    open();
    Poker::CTournamentInfoEx named = tournament(2);
    named.m_grantTicketTName = "Final seat";
    answerList({tournament(1, 'T'), named});
    ASSERT_EQ(m_dialog->grid()->rowCount(), 2);
    EXPECT_EQ(m_dialog->gridRowColData(m_dialog->grid(), 0, "buy-in").toStdString(), "Cup seat");
    EXPECT_EQ(m_dialog->gridRowColData(m_dialog->grid(), 1, "prize").toStdString(), "Final seat");
    EXPECT_TRUE(Poker::scl::WIN(m_dialog->button(CSelectTicketTournamentDialog::kRegisterId))->isEnabled());
}

TEST_F(SelectTicketTournamentTest, OnlyTheLastSelectionWithinThePauseAsksForInformation)
{
    open();
    answerList({tournament(1), tournament(2), tournament(3)});
    // The list selected its first row: a pause started for it.
    select(1);
    select(2);
    select(2); // the same row again changes nothing
    // Rows 0, 1 and 2 were selected in turn, but one firing asks for row 2 alone, because each new
    // selection replaces the one that was waiting.
    ASSERT_TRUE(fireInfoTimer());
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(rowId(2))), 1u);
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(rowId(0))), 0u);
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(rowId(1))), 0u);
    // The timer has to be gone after it fired, or the same information would be asked for again.
    EXPECT_FALSE(fireInfoTimer());
}

TEST_F(SelectTicketTournamentTest, ADeferredRegisterResumesOnTheInformation)
{
    open();
    answerList({tournament(1), tournament(2)});
    select(1);
    const uint32_t id = rowId(1);
    auto* grid = qobject_cast<QWidget*>(m_dialog->grid()->qObject());
    ASSERT_NE(grid, nullptr);
    // A double click registers: the information is asked at once, Register waits for it.
    m_dialog->gridRowDblClicked(m_dialog->grid(), 1, 1);
    // The second double click arrives while Register is still waiting. It must neither send
    // another request nor lead to a second confirmation, hence the counts of one before and after
    // the information arrives.
    m_dialog->gridRowDblClicked(m_dialog->grid(), 1, 1);
    EXPECT_EQ(requests("LobbyTournamentInfo " + std::to_string(id)), 1u);
    EXPECT_TRUE(m_registerDialogs.empty());
    deliverLobbyInfo(id);
    ASSERT_EQ(m_registerDialogs.size(), 1u);
    EXPECT_EQ(m_registerDialogs[0], id);
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    // The entry is paid with ticket 8 and no currency is converted, so the conversion fields must
    // hold these neutral values.
    const CRegistration& r = m_services.m_registrations[0];
    EXPECT_EQ(r.tournamentId, id);
    EXPECT_EQ(r.entry, 0u);
    EXPECT_EQ(r.ticketId, 8u);
    EXPECT_FALSE(r.convert);
    EXPECT_EQ(r.srcCurrencyId, 0u);
    EXPECT_EQ(r.rate, 100000);
    EXPECT_EQ(r.precision, 5u);
    EXPECT_EQ(r.owner, static_cast<const void*>(m_dialog.get()));
    EXPECT_EQ(Poker::scl::WIN(m_dialog->descriptionText())->text().toStdString(),
              "Description of " + std::to_string(id) + "\n");
}

TEST_F(SelectTicketTournamentTest, ACancelledConfirmationSendsNothing)
{
    open();
    answerList({tournament(1)});
    // With the information already there, Register has nothing to wait for and goes straight to
    // the confirmation.
    ASSERT_TRUE(fireInfoTimer());
    deliverLobbyInfo(1);
    m_registerAnswer = 0;
    m_dialog->buttonClicked(m_dialog->button(CSelectTicketTournamentDialog::kRegisterId));
    EXPECT_EQ(m_registerDialogs.size(), 1u);
    EXPECT_TRUE(m_services.m_registrations.empty());
}

TEST_F(SelectTicketTournamentTest, AnEntryAlreadyHeldIsToldAndNotSent)
{
    open();
    answerList({tournament(1)});
    ASSERT_TRUE(fireInfoTimer());
    deliverLobbyInfo(1);
    // The entry appears only after the list and the information have come, so the dialog has to
    // look it up when Register is pressed, not when the list is filled.
    m_services.m_registered = {1};
    m_dialog->buttonClicked(m_dialog->button(CSelectTicketTournamentDialog::kRegisterId));
    // The box may need more than one round of the queue to appear. The loop stops at the first box
    // and gives up after five rounds, so a missing box fails the assertion instead of hanging.
    for (int i = 0; i < 5 && m_boxes.count() == 0; ++i)
        settle();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(),
              "You are already registered in Ticket Cup 1 (#1, buy-in $10).");
    EXPECT_TRUE(m_services.m_registrations.empty());
}

// A refusal (code 1) shows the text of its key and leaves the dialog open for another try. Success
// (code 0) closes it without a further box, so the box count stays at one.
TEST_F(SelectTicketTournamentTest, TheRoomsAnswers)
{
    open();
    answerList({tournament(1)});
    auto request = []
    {
        auto m = message(45);
        m->set<unsigned int>("tournamentId", 1);
        return m;
    };
    respond(*m_dialog, result(1, "dlg.tournament-tickets.no-tournament"), request());
    for (int i = 0; i < 5 && m_boxes.count() == 0; ++i)
        settle();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "None open");
    EXPECT_TRUE(m_dialog->isVisible());
    respond(*m_dialog, result(0), request());
    // isWindow() is tested before isVisible() because the window may already be destroyed when the
    // dialog closes.
    for (int i = 0; i < 10 && m_dialog->isWindow() && m_dialog->isVisible(); ++i)
        settle();
    EXPECT_FALSE(m_dialog->isWindow() && m_dialog->isVisible());
    EXPECT_EQ(m_dialog->modalResult(), 0);
    EXPECT_EQ(m_boxes.count(), 1);
}

TEST_F(SelectTicketTournamentTest, LoggingOutEmptiesTheList)
{
    open();
    answerList({tournament(1), tournament(2)});
    m_services.m_loggedIn = false;
    notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(m_dialog->grid()->rowCount(), 0);
    m_services.m_loggedIn = true;
    notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    // One request came from open() and the second from logging in again; the logout itself must
    // not send one.
    EXPECT_EQ(requests("TournamentsListForGrantTicket 8"), 2u);
}

} // namespace registrationtest

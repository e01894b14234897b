// The tickets dialogs in real windows under Xvfb: "tournament-tickets.png" (three tickets, one
// expired, one without a tournament, every title and cell whole), "ticket-redemption-result.png" and
// "select-ticket-tournament.png" (three tournaments, the second's description loaded).
#include "ticketsfixture.h"

#include "../gridtexts.h"
#include "../windowshot.h"

#include <QImage>

namespace registrationtest
{

namespace
{

// ASSERT_FALSE returns from this helper alone, not from the calling test, so after a failed save
// the callers still go on to their remaining checks and destroyWindow calls. The settle at the
// start means callers may change or queue something and shoot at once.
void shoot(Poker::scl::IWindow* window, const char* name)
{
    RegistrationFixture::settle();
    const QString path = formstest::saveWindowShot(window, name);
    ASSERT_FALSE(path.isEmpty()) << name;
    EXPECT_FALSE(QImage(path).isNull()) << name;
}

} // namespace

TEST_F(TournamentTicketsTest, ScreenshotOfTheTickets)
{
    open();
    answerList({ticket(1, "Sunday Major seat", 2200, "2026-02-01 00:00:00"),
                ticket(2, "Old freeroll pass", 0, "2025-12-20 00:00:00", false),
                ticket(3, "Daily 5 seat", 500, "2026-03-15 00:00:00")});
    // The tournaments of each ticket are answered separately, by ticket id. Ticket 2 gets an empty
    // list, which gives the picture its ticket without a tournament.
    answerTournaments(1, {tournament(101, 'G', "2026-01-04 18:00:00")});
    answerTournaments(2, {});
    answerTournaments(3, {tournament(103, 'A', "2026-01-02 20:30:00")});
    selectRow(0);
    shoot(m_dialog->dialogWindow(), "tournament-tickets");
    // Every title and cell shows whole.
    EXPECT_EQ(formstest::cutGridTexts(*m_dialog->grid()), std::vector<std::string>());
}

TEST_F(TournamentTicketsTest, ScreenshotOfTheRedemptionResult)
{
    // The dialog is a local of the test, not the fixture's m_dialog, so the test itself creates,
    // shows and finally destroys the window before the object goes out of scope.
    Poker::forms::CTicketRedemptionResultDialog dialog(
        &m_session, &m_pump, ticket(9, "Sunday Major seat", 2200, "2026-02-01 00:00:00"),
        "The ticket's value was added to your balance.");
    dialog.createTopLevelForm(nullptr);
    dialog.showWindowImmediately(true);
    shoot(dialog.dialogWindow(), "ticket-redemption-result");
    dialog.destroyWindow();
}

TEST_F(TournamentTicketsTest, ScreenshotOfTheTicketsTournamentChoice)
{
    Poker::forms::CSelectTicketTournamentDialog dialog(&m_session, &m_pump,
                                                       ticket(8, "Cup seat", 1100, "2026-06-01 00:00:00"));
    dialog.createTopLevelForm(nullptr);
    dialog.showWindowImmediately(true);
    settle();
    // The request is handed over together with its reply; its grantTicketId 8 is the id of the
    // ticket the dialog was opened with.
    auto request = message(338);
    request->set<unsigned int>("grantTicketId", 8);
    auto reply = message(339);
    for (uint32_t id : {201u, 202u, 203u})
    {
        Poker::CTournamentInfoEx t;
        // Assigning through the base reference fills the CTournamentInfo part only. The extended
        // fields keep their defaults until the next lines set them.
        static_cast<Poker::CTournamentInfo&>(t) =
            tournament(id, id == 203 ? 'A' : 'G', "2026-01-03 18:00:00");
        t.m_extraText = "Three hours of deep stacks; the top ten win a Sunday Major seat.";
        if (id == 202)
            t.m_grantTicketTName = "Sunday Major seat";
        // The reply takes the tournament as the base type, while the store gets the extended
        // object with m_extraText. The info message further down reads that text back from the
        // store.
        reply->append<Poker::CTournamentInfo>("tournaments", t);
        m_model.m_tournaments.setTournamentInfo(t);
    }
    respond(dialog, std::move(reply), std::move(request));
    settle();
    dialog.grid()->selectRow(1);
    dialog.gridSelChanged(dialog.grid(), 1, 0);
    // The id is read from the dialog's own filtered row 1, the row just selected, so the
    // information matches the selection whatever order the rows were sorted into.
    auto info = message(57);
    info->set<Poker::CTournamentInfoEx>(
        "info", m_model.m_tournaments.getTournamentInfo(dialog.tournaments().FltAt(1).m_id));
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
    n.setMessage(std::move(info));
    // No settle of its own is needed between queueing the information and the picture, because
    // shoot begins with one.
    dialog.queueNotification(&n);
    shoot(dialog.dialogWindow(), "select-ticket-tournament");
    dialog.destroyWindow();
}

} // namespace registrationtest

// The registration dialog: price, funds through the rate, the ticket order, the Register rule, the
// texts of each case, fast registration, the log-out and the registrations the opener makes.
#include "registerfixture.h"

#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "utils/grantticketorder.h"

#include <QTimer>

#include <limits>

namespace registrationtest
{

// The price is (buy-in + fee + knockout value if used) times the spins, where zero spins count as
// one entry: (100 + 10) * 3 = 330, (100 + 10) with 0 spins = 110, 100 + 0 + 50 = 150. A sum or
// product too large for int64_t stops at the maximum instead of wrapping.
TEST_F(RegisterForTournamentTest, PriceCoversEveryEntryAndTheKnockout)
{
    struct Case
    {
        int64_t buyIn, fee;
        bool knockout;
        int64_t knockoutValue;
        unsigned spins;
        int64_t price;
    };
    const Case cases[] = {
        {100, 10, false, 0, 3, 330},
        {100, 10, false, 0, 0, 110},
        {100, 0, true, 50, 0, 150},
        {100, 10, false, 50, 0, 110}, // a knockout value without the knockout costs nothing
        {std::numeric_limits<int64_t>::max(), 10, false, 0, 3, std::numeric_limits<int64_t>::max()},
    };
    for (const Case& k : cases)
    {
        Poker::CTournamentInfoEx t = tournament('M', k.buyIn, k.fee);
        t.m_bnty_useKnockout = k.knockout;
        t.m_bnty_knockoutValue = k.knockoutValue;
        // The dialog is constructed but not opened: the price depends on the constructor's
        // arguments alone and needs no window or reply.
        CRegisterForTournamentDialog dialog(&m_session, &m_pump, t, Poker::CGrantTicketInfo(), k.spins);
        EXPECT_EQ(dialog.registrationPrice(), k.price) << k.buyIn << " " << k.spins;
    }
    // A ticket pays the whole price.
    CRegisterForTournamentDialog withTicket(&m_session, &m_pump, tournament(),
                                            ticket(9, "T", 5, "2027-01-01 00:00:00"), 0);
    // The ticket's value is 5 and one entry costs 110, yet the price is 0, so the value is not set
    // off against the price.
    EXPECT_EQ(withTicket.registrationPrice(), 0);
}

// A zero fee is still shown as a line of its own and must not hide the knockout beside it. Amounts
// are in cents: 100 + 0 + 50 = 150 gives "$1.50", while whole dollars drop the decimals, as in
// "$1".
TEST_F(RegisterForTournamentTest, FeeZeroAndKnockoutShowBothLines)
{
    Poker::CTournamentInfoEx t = tournament('M', 100, 0);
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 50;
    t.m_bnty_MoneyType = 'R';
    m_services.m_money['R'] = 100000;
    open(t);
    EXPECT_EQ(text(c("/st-entry-fee")), "Entry fee: $0");
    EXPECT_EQ(text(c("/st-knockout")), "Knockout bounty: $0.50");
    EXPECT_EQ(text(c("/st-buy-in")), "Buy-in: $1");
    EXPECT_EQ(text(c("/st-price")), "$1.50");
    EXPECT_TRUE(registerEnabled());
}

// Converted funds are own funds * rate / 10^precision, rounded down. At precision 5, 1000 * 150000
// / 100000 = 1500, which covers the price of 1100. At precision 10 the same product gives 0.015,
// so 0, and no conversion is offered. A product beyond int64_t stops at the maximum.
TEST_F(RegisterForTournamentTest, OwnMoneyConvertsThroughTheRate)
{
    struct Case
    {
        const char* name;
        uint32_t ownCurrency;
        int64_t rate;
        uint32_t precision;
        int64_t ownFunds;
        int64_t funds;
        bool conversion;
    };
    const Case cases[] = {
        {"rate 1.5", 2, 150000, 5, 1000, 1500, true},
        {"precision 10 converts to nothing", 2, 150000, 10, 1000, 0, false},
        {"own currency is the tournament's", 1, 150000, 5, 1000, 0, false},
        {"overflowing product saturates", 2, std::numeric_limits<int64_t>::max(), 5,
         std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(), true},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        currencies();
        m_services.m_accountCurrencyId = k.ownCurrency;
        // The 'R' balance is zero in every case, so money can come from the converted 'f' balance
        // or not at all.
        m_services.m_money = {{'R', 0}, {'f', k.ownCurrency == 2 ? k.ownFunds : 0}};
        rate(2, 1, k.rate, k.precision);
        // A rate from currency 1 to itself exists as well, so the case with the tournament's own
        // currency shows that equal currencies suppress the conversion, not a missing rate.
        rate(1, 1, k.rate, k.precision);
        open(tournament('M', 1000, 100));
        notify(*m_dialog, Poker::cdm::CNotification::ntCurrenciesUpdate);
        EXPECT_EQ(m_dialog->effectiveFunds(), k.funds);
        EXPECT_EQ(m_dialog->needsConversion(), k.conversion);
        EXPECT_EQ(shown(c("/st-exchange-rate")), k.conversion);
        // Register follows the conversion exactly, because without it there are no funds for the
        // 1100.
        EXPECT_EQ(registerEnabled(), k.conversion);
        // These texts belong to the first case. The case with the same currency has the same rate
        // and precision but is kept out by k.conversion.
        if (k.conversion && k.precision == 5 && k.rate == 150000)
        {
            EXPECT_EQ(text(c("/st-exchange-rate")), "1 EUR = 1.50000 USD");
            EXPECT_EQ(text(c("/st-available")), "$15");
        }
        if (!k.conversion)
        {
            EXPECT_TRUE(shown(c("/st-no-money")));
        }
        close();
    }
}

// The conversion is worked out anew at each update. It is needed while 'R' is 0; once 'R' holds
// 5000 against a price of 1100, its caption and rate must disappear and the available amount must
// be the plain balance again.
TEST_F(RegisterForTournamentTest, ConversionTextsGoWhenTheMoneySufficesAgain)
{
    currencies();
    m_services.m_accountCurrencyId = 2;
    m_services.m_money = {{'R', 0}, {'f', 100000}};
    rate(2, 1, 150000, 5);
    open(tournament('M', 1000, 100));
    notify(*m_dialog, Poker::cdm::CNotification::ntCurrenciesUpdate);
    ASSERT_TRUE(m_dialog->needsConversion());
    ASSERT_TRUE(shown(c("/st-conversion-caption")));
    m_services.m_money['R'] = 5000;
    notify(*m_dialog, Poker::cdm::CNotification::ntAccountUpdated);
    EXPECT_FALSE(m_dialog->needsConversion());
    EXPECT_FALSE(shown(c("/st-conversion-caption")));
    EXPECT_FALSE(shown(c("/st-exchange-rate")));
    EXPECT_EQ(text(c("/st-available")), "$50");
}

// The lower value comes first and, among equal values, the earlier expiry: 3 (value 3, February),
// 2 (value 3, March), 1 (value 5). Ticket 1 expires before both but comes last, since value
// outranks date. The sort is checked alone first, then through the dialog.
TEST_F(RegisterForTournamentTest, TicketsAreOfferedCheapestAndSoonestFirst)
{
    std::vector<Poker::CGrantTicketInfo> tickets = {ticket(1, "five", 5, "2026-01-01 00:00:00"),
                                                    ticket(2, "three-b", 3, "2026-03-01 00:00:00"),
                                                    ticket(3, "three-a", 3, "2026-02-01 00:00:00")};
    Poker::utils::sortGrantTicketsForUse(tickets);
    ASSERT_EQ(tickets.size(), 3u);
    EXPECT_EQ(tickets[0].m_id, 3u);
    EXPECT_EQ(tickets[1].m_id, 2u);
    EXPECT_EQ(tickets[2].m_id, 1u);

    open(tournament('B'));
    answerTickets({ticket(1, "five", 5, "2026-01-01 00:00:00"),
                   ticket(2, "three-b", 3, "2026-03-01 00:00:00"),
                   ticket(3, "three-a", 3, "2026-02-01 00:00:00")});
    ASSERT_EQ(m_dialog->tickets().size(), 3u);
    EXPECT_EQ(m_dialog->tickets()[0].m_id, 3u);
    EXPECT_EQ(m_dialog->tickets()[2].m_id, 1u);
    EXPECT_EQ(text(c("/st-ticket-price")), "three-a\n");
    EXPECT_EQ(text(c("/st-price")), "one ticket");
    // With a ticket in use, the available field counts tickets instead of money, and the buy-in
    // and fee texts are emptied.
    EXPECT_EQ(text(c("/st-available")), "3");
    EXPECT_EQ(text(c("/st-buy-in")), "");
    EXPECT_EQ(text(c("/st-entry-fee")), "");
    EXPECT_FALSE(shown(c("/st-exchange-rate")));
    EXPECT_TRUE(registerEnabled());
}

// Where money and tickets both pay, the player holding a ticket may pay with money instead.
TEST_F(RegisterForTournamentTest, MoneyOrTicketOffersTheMoneyBesideTheTicket)
{
    m_services.m_money['R'] = 5000;
    open(tournament('B'));
    Poker::scl::IWindow* payWithMoney = c("/chk-pay-with-money");
    ASSERT_NE(payWithMoney, nullptr);
    answerTickets({});
    EXPECT_FALSE(shown(payWithMoney)) << "no ticket: money is the one way";
    answerTickets({ticket(3, "Sunday ticket", 110, "2026-02-01 00:00:00")});
    ASSERT_TRUE(shown(payWithMoney));
    EXPECT_EQ(text(payWithMoney), "Pay $1.10 with money instead of the ticket");
    EXPECT_EQ(text(c("/st-price")), "one ticket");
    // The click is aimed near the left edge, where the check box is drawn; without a position
    // mouseClick would hit the middle of the widget.
    QTest::mouseClick(qobject_cast<QWidget*>(payWithMoney->qObject()), Qt::LeftButton,
                      Qt::KeyboardModifiers(), QPoint(8, 12));
    // Choosing money has to change everything that depends on the ticket: no ticket is left to
    // use, and price and available amount turn back into money.
    EXPECT_FALSE(m_dialog->usesTicket());
    EXPECT_TRUE(m_dialog->ticketsToUse().empty());
    EXPECT_EQ(text(c("/st-price")), "$1.10");
    EXPECT_EQ(text(c("/st-available")), "$50");
    EXPECT_EQ(text(c("/st-ticket-price")), "");
    EXPECT_TRUE(registerEnabled());
    // Back to the ticket.
    QTest::mouseClick(qobject_cast<QWidget*>(payWithMoney->qObject()), Qt::LeftButton,
                      Qt::KeyboardModifiers(), QPoint(8, 12));
    // The second click restores the same ticket without another answer from the room, so choosing
    // money must not discard the ticket list.
    ASSERT_EQ(m_dialog->ticketsToUse().size(), 1u);
    EXPECT_EQ(m_dialog->ticketsToUse()[0].m_id, 3u);
    EXPECT_EQ(text(c("/st-price")), "one ticket");
    // A ticket-only tournament offers no money.
    open(tournament('T'));
    answerTickets({ticket(3, "Sunday ticket", 110, "2026-02-01 00:00:00")});
    EXPECT_FALSE(shown(c("/chk-pay-with-money")));
}

// A ticket given for a tournament that sells its entry (the ticket selection's road) leaves the
// money to choose as well; only a ticket-only tournament refuses it. The ticket's name shows its "&".
TEST_F(RegisterForTournamentTest, AGivenTicketLeavesTheMoneyWhereTheTournamentSellsItsEntry)
{
    m_services.m_money['R'] = 5000;
    const std::pair<int32_t, bool> cases[] = {{'M', true}, {'B', true}, {'T', false}};
    for (const auto& [method, money] : cases)
    {
        SCOPED_TRACE(std::string(1, char(method)));
        // The given ticket is passed to the dialog directly. For 'M' no ticket list is answered at
        // all, and the ticket must be in use all the same.
        open(tournament(method), ticket(4, "Sit&Go seat", 110, "2026-02-01 00:00:00"));
        if (method != 'M')
            answerTickets({ticket(4, "Sit&Go seat", 110, "2026-02-01 00:00:00")});
        EXPECT_TRUE(m_dialog->usesTicket());
        EXPECT_EQ(text(c("/st-ticket-price")), "Sit&&Go seat\n") << "a lone & would mark a mnemonic";
        EXPECT_EQ(shown(c("/chk-pay-with-money")), money);
        EXPECT_TRUE(registerEnabled());
        close();
    }
}

TEST_F(RegisterForTournamentTest, TicketOnlyWithoutTicketShowsOnlyTheRequirement)
{
    // The balance is far above the price, so a disabled Register can come only from the missing
    // ticket.
    m_services.m_money['R'] = 1000000;
    open(tournament('T'));
    answerTickets({});
    EXPECT_TRUE(shown(c("/st-ticket-required")));
    EXPECT_EQ(text(c("/st-ticket-required")), "Tickets only: you hold none for this tournament.");
    EXPECT_FALSE(shown(c("/chk_fast_registration")));
    EXPECT_FALSE(shown(c("/st-fast-registration-info")));
    EXPECT_FALSE(shown(c("/st-no-money")));
    EXPECT_EQ(text(c("/st-price")), "");
    EXPECT_FALSE(registerEnabled());
    // No balance is asked for a ticket-only tournament.
    EXPECT_EQ(std::count(m_services.m_requests.begin(), m_services.m_requests.end(), "Balance"), 0);
}

TEST_F(RegisterForTournamentTest, MoneyOrTicketWaitsForTheTicketReply)
{
    m_services.m_money['R'] = 1000000;
    // The ticket list request for tournament 501 is marked as pending before the dialog opens, so
    // the dialog starts out waiting although the money would suffice.
    m_model.addPendingRequest(341, "tournamentId", 501);
    open(tournament('B'));
    EXPECT_EQ(m_services.m_requests.front(), "GrantTicketListForTournament 501");
    EXPECT_FALSE(registerEnabled());
    m_model.clearPendingRequests();
    // An empty list settles the question: there is no ticket, so the entry is paid with money, 100
    // + 10 = 110 cents.
    answerTickets({});
    EXPECT_TRUE(registerEnabled());
    EXPECT_EQ(text(c("/st-price")), "$1.10");
}

// The lobby connection counts a request answered before its answer reaches the dialog: in between,
// other news (the balance) must not make Register pay with money while the ticket list is on its way.
TEST_F(RegisterForTournamentTest, RegisterWaitsForTheTicketListThatIsOnItsWay)
{
    struct Case
    {
        int32_t method;
        bool ticket;
        bool failed;
        bool registerAfter;
    };
    // A failed list counts as holding no ticket, so 'B' falls back to money in the last case. 'T'
    // with an empty list is the one case where Register stays disabled.
    const Case cases[] = {{'B', true, false, true},
                          {'T', true, false, true},
                          {'B', false, false, true},
                          {'T', false, false, false},
                          {'B', false, true, true}};
    m_services.m_money['R'] = 1000000;
    for (const Case& k : cases)
    {
        SCOPED_TRACE(std::string(1, char(k.method)) + (k.ticket ? " ticket" : " none") +
                     (k.failed ? " failed" : ""));
        m_model.addPendingRequest(341, "tournamentId", 501);
        open(tournament(k.method));
        EXPECT_FALSE(registerEnabled());
        // The order makes the gap: the request no longer counts as pending, two unrelated updates
        // make the dialog recalculate, and the list has still not been delivered. A dialog that
        // looked at the pending requests alone would enable Register here.
        m_model.clearPendingRequests();
        notify(*m_dialog, Poker::cdm::CNotification::ntAccountUpdated);
        notify(*m_dialog, Poker::cdm::CNotification::ntCurrenciesUpdate);
        EXPECT_FALSE(registerEnabled()) << "Register usable before the ticket list reached the dialog";
        // The failure carries the request it answers, with its tournamentId, in place of a ticket
        // list.
        auto request = message(341);
        request->set<unsigned int>("tournamentId", 501);
        if (k.failed)
            respond(*m_dialog, result(1, "timed out"), std::move(request));
        else if (k.ticket)
            answerTickets({ticket(3, "Sunday ticket", 110, "2026-02-01 00:00:00")});
        else
            answerTickets({});
        EXPECT_EQ(m_dialog->usesTicket(), k.ticket);
        // Paying with money instead is a choice only when there is a ticket and the tournament
        // also takes money.
        EXPECT_EQ(shown(c("/chk-pay-with-money")), k.ticket && k.method == 'B');
        EXPECT_EQ(registerEnabled(), k.registerAfter);
        close();
    }
}

// The balance of 50 is below the entry price of 110. The dialog then shows the shortage and the
// cashier link, and hides fast registration, since there is nothing to register with.
TEST_F(RegisterForTournamentTest, ShortMoneyOffersTheCashier)
{
    m_services.m_money['R'] = 50;
    open(tournament());
    EXPECT_TRUE(shown(c("/st-no-money")));
    EXPECT_TRUE(shown(c("/lnk-cashier")));
    EXPECT_EQ(text(c("/st-available-no-money")), "$0.50");
    EXPECT_FALSE(registerEnabled());
    EXPECT_FALSE(shown(c("/chk_fast_registration")));
    QTest::mouseClick(qobject_cast<QWidget*>(c("/lnk-cashier")->qObject()), Qt::LeftButton);
    settle();
    EXPECT_EQ(m_services.m_cashierOpened, 1);
}

// Money type 'P' adds "(PM)" to the name, and type 'G' puts "Sit&&Go" in place of a start time;
// the doubled & displays as one. With spins, the tournament's name and number give way to "Spin &&
// Go" and the count, and the price is multiplied: 110 * 3 = 330.
TEST_F(RegisterForTournamentTest, TextsOfTheTournamentAndOfSpins)
{
    m_services.m_money['R'] = 100000;
    Poker::CTournamentInfoEx t = tournament();
    t.m_moneyType = 'P';
    open(t);
    EXPECT_EQ(text(c("/st-tournament-name")), "Sunday Major (PM)");
    EXPECT_NE(text(c("/st-tournament-info")).find("Tournament #501, start: "), std::string::npos);
    close();
    Poker::CTournamentInfoEx sng = tournament();
    sng.m_tournamentType = 'G';
    open(sng);
    EXPECT_EQ(text(c("/st-tournament-info")), "Tournament #501, start: Sit&&Go");
    close();
    open(tournament(), {}, 3);
    EXPECT_EQ(text(c("/st-tournament-name")), "Spin && Go");
    EXPECT_EQ(text(c("/st-tournament-info")), "Spins: 3");
    EXPECT_EQ(text(c("/st-price")), "$3.30");
}

// The setting is stored by the click itself, not on Register, so closing the dialog afterwards
// would not lose it. The click must not register the player either.
TEST_F(RegisterForTournamentTest, FastRegistrationIsStoredAtTheClick)
{
    m_services.m_money['R'] = 100000;
    open(tournament());
    auto* box = qobject_cast<QWidget*>(c("/chk_fast_registration")->qObject());
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    settle();
    ASSERT_EQ(m_services.m_fastSets.size(), 1u);
    EXPECT_TRUE(m_services.m_fastSets[0]);
    EXPECT_TRUE(m_services.m_registrations.empty());
}

TEST_F(RegisterForTournamentTest, LogoutClosesWithZero)
{
    m_services.m_money['R'] = 100000;
    open(tournament());
    m_services.m_loggedIn = false;
    m_services.m_money.clear();
    notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    // Closing may take several rounds of events. The limit of ten lets a dialog that stays open
    // fail the checks below instead of hanging the test.
    for (int i = 0; i < 10 && m_dialog->isWindow() && m_dialog->isVisible(); ++i)
        settle();
    EXPECT_EQ(m_dialog->modalResult(), 0);
    EXPECT_FALSE(m_dialog->isWindow() && m_dialog->isVisible());
}

TEST_F(RegisterForTournamentTest, ASessionEndedUnderTheDialogTellsThePlayerWhyItClosed)
{
    struct Case
    {
        bool lobbyConnected;
        const char* textId;
    };
    for (const Case c : {Case{false, "dlg.register-for-tournament.closed-connection-lost"},
                         Case{true, "dlg.register-for-tournament.closed-logged-out"}})
    {
        SCOPED_TRACE(c.textId);
        // The previous round ended logged out and left a message behind, so both are reset before
        // the dialog opens again.
        m_services.m_loggedIn = true;
        m_services.m_told.clear();
        m_services.m_money['R'] = 100000;
        open(tournament());
        // The caption is read while the dialog is still open, because it becomes the start of the
        // message told to the player after closing.
        const std::string caption = m_dialog->text().toStdString();
        m_services.m_loggedIn = false;
        // Both cases lose the login; the state of the lobby connection alone decides which reason
        // is told.
        m_services.m_lobbyConnected = c.lobbyConnected;
        notify(*m_dialog, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
        for (int i = 0; i < 10 && m_dialog->isWindow() && m_dialog->isVisible(); ++i)
            settle();
        EXPECT_FALSE(m_dialog->isWindow() && m_dialog->isVisible());
        // The expected text is built from the same string table the dialog uses, with the
        // tournament's name in place of %1, so a change of wording does not break the test.
        std::string expected = m_dialog->Poker::gui::CSkinLS::getText(c.textId).toStdString();
        // Without the placeholder, replace would get npos as its position and throw, so the test
        // stops here first.
        ASSERT_NE(expected.find("%1"), std::string::npos);
        expected.replace(expected.find("%1"), 2, tournament().m_name.toStdString());
        ASSERT_EQ(m_services.m_told.size(), 1u);
        EXPECT_EQ(m_services.m_told[0], caption + ": " + expected);
        EXPECT_TRUE(m_services.m_registrations.empty());
    }
}

TEST_F(RegisterForTournamentTest, RegisterMakesTheOpenersRegistration)
{
    currencies();
    m_services.m_accountCurrencyId = 2;
    m_services.m_money = {{'R', 0}, {'f', 100000}};
    rate(2, 1, 150000, 5);
    // -1 means the timer's function did not run, 0 that Register was disabled, and 1 that it could
    // be pressed.
    int seen = -1;
    // The opener builds the dialog and passes it to this callback, which decides how it is run.
    // The callback's result tells the opener whether to register: here it is the modal result, 1
    // after Register is pressed.
    const int result = Poker::forms::runTournamentRegistration(
        nullptr, tournament('M', 1000, 100), Poker::CGrantTicketInfo(), 0,
        [&](CRegisterForTournamentDialog& dialog)
        {
            // The player presses Register once the modal run shows the dialog.
            QTimer::singleShot(0,
                               [&]
                               {
                                   // The 'R' balance is zero, so the update must bring in the
                                   // conversion before the press: 100000 * 1.5 = 150000 against a
                                   // price of 1100. Mouse clicks on a disabled button have no
                                   // effect.
                                   notify(dialog, Poker::cdm::CNotification::ntCurrenciesUpdate);
                                   QWidget* ok = qobject_cast<QWidget*>(dialog.control("/btn_ok")->qObject());
                                   seen = ok->isEnabled() ? 1 : 0;
                                   QTest::mouseClick(ok, Qt::LeftButton);
                               });
            // doModal blocks until the dialog closes, and the timer fires inside its event loop.
            // This also keeps the references captured by the timer's function valid while it runs.
            return dialog.doModal(nullptr);
        });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(result, 1);
    // Exactly one registration is made, by the opener after the dialog has closed.
    ASSERT_EQ(m_services.m_registrations.size(), 1u);
    const CRegistration& r = m_services.m_registrations[0];
    EXPECT_EQ(r.tournamentId, 501u);
    EXPECT_EQ(r.entry, 0u);
    EXPECT_EQ(r.ticketId, 0u);
    // The registration carries the conversion the player saw: source currency 2 with rate 150000
    // at precision 5, which is 1.5. The ticket id of 0 goes with payment in money.
    EXPECT_TRUE(r.convert);
    EXPECT_EQ(r.srcCurrencyId, 2u);
    EXPECT_EQ(r.rate, 150000);
    EXPECT_EQ(r.precision, 5u);
}

} // namespace registrationtest

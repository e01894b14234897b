// The registration dialog in real windows under Xvfb: "register-money.png" (enough money, a knockout),
// "register-no-money.png" (short, with the cashier link), "register-ticket.png" (paid with a ticket),
// "register-conversion.png" (euros at the room's rate), "register-given-ticket.png" (a given ticket,
// the money beside it) and "register-spins.png" (three spins).
#include "registerfixture.h"

#include "../windowshot.h"

#include "gui/base/cskinsmanagers.h"

#include <QImage>

namespace registrationtest
{

namespace
{

// The Sit&Go Six as the room lists it: money only, $5 + $0.50.
Poker::CTournamentInfoEx sitAndGo()
{
    Poker::CTournamentInfoEx t;
    t.m_id = 202;
    t.m_name = "Sit&Go Six";
    t.m_moneyType = 'R';
    t.m_tournamentType = 'G';
    t.m_buyIn = 500;
    t.m_fee = 50;
    t.m_entryMethod = 'M';
    return t;
}

void shoot(CRegisterForTournamentDialog& dialog, const char* name)
{
    RegistrationFixture::settle();
    const QString path = formstest::saveWindowShot(dialog.dialogWindow(), name);
    ASSERT_FALSE(path.isEmpty()) << name;
    EXPECT_FALSE(QImage(path).isNull()) << name;
}

} // namespace

TEST_F(RegisterForTournamentTest, ScreenshotWithMoney)
{
    Poker::CTournamentInfoEx t = tournament('M', 2000, 200);
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 1000;
    t.m_bnty_MoneyType = 'R';
    m_services.m_money['R'] = 125000;
    open(t);
    ASSERT_TRUE(registerEnabled());
    shoot(*m_dialog, "register-money");
}

TEST_F(RegisterForTournamentTest, ScreenshotWithoutMoney)
{
    m_services.m_money['R'] = 350;
    open(tournament('M', 2000, 200));
    ASSERT_FALSE(registerEnabled());
    shoot(*m_dialog, "register-no-money");
}

TEST_F(RegisterForTournamentTest, ScreenshotWithATicket)
{
    open(tournament('B', 2000, 200));
    answerTickets({ticket(7, "Sunday Major seat", 2200, "2026-02-01 00:00:00")});
    ASSERT_TRUE(registerEnabled());
    shoot(*m_dialog, "register-ticket");
}

TEST_F(RegisterForTournamentTest, ScreenshotWithConversion)
{
    currencies();
    m_services.m_accountCurrencyId = 2;
    m_services.m_money = {{'R', 0}, {'f', 50000}};
    rate(2, 1, 108696, 5);
    open(tournament('M', 2000, 200));
    notify(*m_dialog, Poker::cdm::CNotification::ntCurrenciesUpdate);
    ASSERT_TRUE(m_dialog->needsConversion());
    shoot(*m_dialog, "register-conversion");
}

// A ticket given for a sit-and-go that sells its entry: the ticket, the money beside it
// ("register-given-ticket.png").
TEST_F(RegisterForTournamentTest, ScreenshotWithAGivenTicketAndTheMoney)
{
    m_services.m_money['R'] = 250000;
    open(sitAndGo(), ticket(8, "Sit&Go Six ticket", 550, "2026-03-01 00:00:00"));
    ASSERT_TRUE(registerEnabled());
    shoot(*m_dialog, "register-given-ticket");
}

TEST_F(RegisterForTournamentTest, ScreenshotOfSpins)
{
    m_services.m_money['R'] = 10000;
    open(tournament('M', 100, 10), {}, 3);
    ASSERT_TRUE(registerEnabled());
    shoot(*m_dialog, "register-spins");
}

} // namespace registrationtest

namespace registrationtest
{

// In German, the longer texts: a ticket-only tournament without a ticket ("register-de.png"), a
// conversion ("register-conversion-de.png") and money or a ticket ("register-ticket-de.png").
TEST_F(RegisterForTournamentTest, ScreenshotsInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    open(tournament('T', 2000, 200));
    answerTickets({});
    shoot(*m_dialog, "register-de");
    close();
    currencies();
    m_services.m_accountCurrencyId = 2;
    m_services.m_money = {{'R', 0}, {'f', 50000}};
    rate(2, 1, 108696, 5);
    open(tournament('M', 2000, 200));
    notify(*m_dialog, Poker::cdm::CNotification::ntCurrenciesUpdate);
    shoot(*m_dialog, "register-conversion-de");
    close();
    // Money or the ticket ("register-ticket-de.png").
    m_services.m_money = {{'R', 50000}};
    open(tournament('B', 2000, 200));
    answerTickets({ticket(7, "Sunday Major seat", 2200, "2026-02-01 00:00:00")});
    shoot(*m_dialog, "register-ticket-de");
    close();
    // A ticket given for a sit-and-go that sells its entry: the money beside it
    // ("register-given-ticket-de.png").
    open(sitAndGo(), ticket(8, "Sit&Go Six ticket", 550, "2026-03-01 00:00:00"));
    shoot(*m_dialog, "register-given-ticket-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

} // namespace registrationtest

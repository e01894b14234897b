/*
 * Tests prepare currencies, rates and money in the services, open the dialog on a tournament, and
 * may then answer its ticket request. Preparation comes before open(), which already runs the
 * event loop. The tournament's id and the id in the ticket request are both 501 and must stay
 * equal.
 */
#pragma once
// The registration dialog under test: a tournament of dollars ('R', id 1) with euros ('f', id 2)
// beside it, the dialog in a top-level window and the ticket reply.

#include "registrationfixture.h"

#include "forms/tournamentregistration/cregisterfortournamentdialog.h"

namespace registrationtest
{

using Poker::forms::CRegisterForTournamentDialog;

class RegisterForTournamentTest : public RegistrationFixture
{
protected:
    // Closes the dialog before the base takes away the services and the data model.
    void TearDown() override
    {
        close();
        RegistrationFixture::TearDown();
    }

    // The defaults cost 100 + 10 = 110, which is 1.10 at the two decimals set by currencies().
    static Poker::CTournamentInfoEx tournament(int32_t method = 'M', int64_t buyIn = 100, int64_t fee = 10)
    {
        Poker::CTournamentInfoEx t;
        t.m_id = 501;
        t.m_name = "Sunday Major";
        t.m_moneyType = 'R';
        t.m_tournamentType = 'S';
        t.m_start = "2026-01-04 18:00:00";
        t.m_buyIn = buyIn;
        t.m_fee = fee;
        t.m_entryMethod = method;
        return t;
    }
    // Dollars 'R' (id 1) and euros 'f' (id 2), two decimals each, into the services' store.
    void currencies()
    {
        m_services.m_currencies.applyCurrency(currency(1, 'R', "USD", 2));
        m_services.m_currencies.applyCurrency(currency(2, 'f', "EUR", 2));
    }
    // The arguments from and to are currency ids, such as 1 and 2, not the money type codes 'R'
    // and 'f'.
    void rate(uint32_t from, uint32_t to, int64_t value, uint32_t precision)
    {
        Poker::CCurrencyExchangeRateInfo r;
        r.m_cf = from;
        r.m_ct = to;
        r.m_er = value;
        r.m_prec = precision;
        m_services.m_rates.setRate(r);
    }

    // With no ticket given, the dialog gets a default-constructed one.
    CRegisterForTournamentDialog& open(const Poker::CTournamentInfoEx& t,
                                       const Poker::CGrantTicketInfo& given = {}, unsigned spins = 0)
    {
        m_dialog = std::make_unique<CRegisterForTournamentDialog>(&m_session, &m_pump, t, given, spins);
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        settle();
        return *m_dialog;
    }
    // Pending events run between destroying the window and deleting the object, so none of them
    // meets a deleted dialog.
    void close()
    {
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        settle();
        m_dialog.reset();
    }
    // Looks a control up by its node path, for example "/btn_ok".
    Poker::scl::IWindow* c(const char* node) const { return m_dialog->control(node); }
    bool registerEnabled() const { return c("/btn_ok")->isEnabled(); }
    // Pairs reply 342 with a request 341 for tournament 501, the id set by tournament(). It does
    // not call settle(), so the caller runs the event loop.
    void answerTickets(const std::vector<Poker::CGrantTicketInfo>& tickets)
    {
        auto request = message(341);
        request->set<unsigned int>("tournamentId", 501);
        respond(*m_dialog, ticketsReply(342, tickets), std::move(request));
    }

    std::unique_ptr<CRegisterForTournamentDialog> m_dialog;
};

} // namespace registrationtest

/*
 * Drives a real CTournamentTicketsDialog by posting replies to it and reading its grid and buttons
 * back. A test calls open(), which sends the list request, then answerList(), and after that
 * answerTournaments() or answerConversion() as needed. Every answer is delivered together with the
 * request it belongs to and followed by settle(), so the dialog has handled it when the helper
 * returns. The dialogs it would run are replaced by callbacks that fill m_results and
 * m_selections.
 */
#pragma once
// The tickets dialog under test in a top-level window, with the replies of its ticket list, of the
// tournaments of one ticket and of a conversion; the result and selection dialogs it runs are
// recorded and answered at once.

#include "registrationfixture.h"

#include "forms/tournamentregistration/cselecttickettournamentdialog.h"
#include "forms/tournamentregistration/cticketredemptionresultdialog.h"
#include "forms/tournamentregistration/ctournamentticketsdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <QWidget>

namespace registrationtest
{

using Poker::forms::CTournamentTicketsDialog;

class TournamentTicketsTest : public RegistrationFixture
{
protected:
    // The dialog holds pointers to the base fixture's session and pump, so it has to go before
    // they are torn down.
    void TearDown() override
    {
        close();
        RegistrationFixture::TearDown();
    }

    static Poker::CTournamentInfo tournament(uint32_t id, int32_t state, const char* start, bool late = false,
                                             int32_t type = 'S')
    {
        Poker::CTournamentInfo t;
        t.m_id = id;
        t.m_name = CStringUtf8("Tournament " + std::to_string(id));
        t.m_state = state;
        t.m_start = start;
        t.m_tournamentType = type;
        t.m_moneyType = 'R';
        t.m_buyIn = 1000;
        t.m_fee = 100;
        // The late registration flag is added to the others, so a running tournament ('R') can be
        // made one that still takes entries.
        if (late)
            t.m_flags |= Poker::CTournamentInfo::flagLateRegistration;
        return t;
    }

    CTournamentTicketsDialog& open()
    {
        m_dialog = std::make_unique<CTournamentTicketsDialog>(&m_session, &m_pump);
        // The texts are read between creating and destroying the form, because its controls exist
        // only then. The dialog is never shown or run, so no test blocks on it.
        m_dialog->m_runResultDialog = [this](Poker::forms::CTicketRedemptionResultDialog& d)
        {
            d.createTopLevelForm(nullptr);
            m_results.push_back(text(d.ticketName()) + " | " + text(d.ticketInfo()) + " | " +
                                text(d.messageText()));
            d.destroyWindow();
            return 1;
        };
        m_dialog->m_runSelectDialog = [this](Poker::forms::CSelectTicketTournamentDialog& d)
        {
            m_selections.push_back(d.ticket().m_id);
            // 0 tells the tickets dialog that no tournament was picked.
            return 0;
        };
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        settle();
        return *m_dialog;
    }
    // Can be called again or without an open dialog, so a test may close early and TearDown()
    // still works.
    void close()
    {
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        settle();
        m_dialog.reset();
    }
    void answerList(const std::vector<Poker::CGrantTicketInfo>& tickets)
    {
        respond(*m_dialog, ticketsReply(336, tickets), message(335));
        settle();
    }
    // The reply holds tournaments only. The ticket they belong to is found through the request, so
    // answers for several tickets can come in any order.
    void answerTournaments(uint32_t ticketId, const std::vector<Poker::CTournamentInfo>& tournaments)
    {
        auto request = message(338);
        request->set<unsigned int>("grantTicketId", ticketId);
        auto reply = message(339);
        for (const Poker::CTournamentInfo& t : tournaments)
            reply->append<Poker::CTournamentInfo>("tournaments", t);
        respond(*m_dialog, std::move(reply), std::move(request));
        settle();
    }
    // Code 0 means the ticket was converted; any other code is a refusal, with reason as the key
    // of its text.
    void answerConversion(uint32_t ticketId, int code, const char* reason = "")
    {
        auto request = message(337);
        request->set<unsigned int>("grantTicketId", ticketId);
        respond(*m_dialog, result(code, reason), std::move(request));
        settle();
    }
    std::string cell(int row, const char* column) const
    {
        return m_dialog->gridRowColData(m_dialog->grid(), row, column).toStdString();
    }
    bool redeemEnabled() const
    {
        return Poker::scl::WIN(m_dialog->button(CTournamentTicketsDialog::kRedeemId))->isEnabled();
    }
    // The use-ticket button shown for the row, or null.
    Poker::scl::IButton* useButton(int row) const
    {
        // Buttons carry their row number as a text tag. The position in the list is no guide,
        // since rows without a tournament have no button.
        for (const auto& b : m_dialog->useTicketButtons())
            if (Poker::scl::WIN(b.get())->ctrlTag() == CStringUtf8::fromUInt32(uint32_t(row)))
                return b.get();
        return nullptr;
    }
    // Sends a real mouse click to the middle of the widget, so a disabled control does not react.
    // A failed ASSERT_NE leaves only this helper; the test goes on.
    static void click(Poker::scl::IWindow* w)
    {
        auto* widget = qobject_cast<QWidget*>(w->qObject());
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
    // Reports the change to the dialog itself, with -1 as the previous row, so even choosing the
    // current row counts as a change.
    void selectRow(int row)
    {
        m_dialog->grid()->selectRow(row);
        m_dialog->gridSelChanged(m_dialog->grid(), row, -1);
    }
    size_t requests(const std::string& what) const
    {
        return size_t(std::count(m_services.m_requests.begin(), m_services.m_requests.end(), what));
    }

    std::unique_ptr<CTournamentTicketsDialog> m_dialog;
    std::vector<std::string> m_results;
    std::vector<uint32_t> m_selections;
};

} // namespace registrationtest

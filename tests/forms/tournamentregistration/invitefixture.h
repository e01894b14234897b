/*
 * Each test fills the store, opens the dialog and then acts on it through the helpers. store()
 * comes before open(), because open() announces the tournaments list only once. The helpers after
 * open() dereference m_dialog and need it to have run. What the dialog asked for is read back from
 * the recording services, and TearDown closes the dialog while those services are still installed.
 */
#pragma once
// The invitation dialog under test in a top-level window over the recording services: the lobby's
// tournaments in the recording data model's store, their lobby information delivered as the data
// model does.

#include "registrationfixture.h"

#include "forms/tournamentregistration/cinviteplayertotournamentdialog.h"
#include "scl/ui/ibutton.h"
#include "timerdriver.h"

namespace registrationtest
{

using Poker::forms::CInvitePlayerToTournamentDialog;

class InvitePlayerTest : public RegistrationFixture
{
protected:
    Poker::testsupport::CHeldTimers m_heldTimers{{CInvitePlayerToTournamentDialog::kInfoTimer}};

    // The dialog goes first: the base then clears the global services pointer and uninstalls the
    // data model.
    void TearDown() override
    {
        close();
        RegistrationFixture::TearDown();
    }

    // Only id, type and state vary. Id 31 gives the name "Friday Stack 31", so rows can be told
    // apart by text.
    static Poker::CTournamentInfoEx tournament(uint32_t id, int32_t type = 'S', int32_t state = 'G')
    {
        Poker::CTournamentInfoEx t;
        t.m_id = id;
        t.m_name = CStringUtf8("Friday Stack " + std::to_string(id));
        t.m_state = state;
        t.m_start = "2026-01-09 19:30:00";
        t.m_tournamentType = type;
        t.m_moneyType = 'R';
        t.m_buyIn = 500;
        t.m_fee = 50;
        t.m_extraText = "Deep stacks, slow levels.";
        return t;
    }
    void store(const std::vector<Poker::CTournamentInfoEx>& tournaments)
    {
        for (const Poker::CTournamentInfoEx& t : tournaments)
            m_model.m_tournaments.setTournamentInfo(t);
    }

    CInvitePlayerToTournamentDialog& open(uint32_t playerId = 4242, const char* nick = "Orion")
    {
        m_dialog = std::make_unique<CInvitePlayerToTournamentDialog>(&m_session, &m_pump, playerId, nick);
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        settle();
        notify(*m_dialog, Poker::cdm::CNotification::ntTournamentsListUpdated);
        settle();
        return *m_dialog;
    }
    // The events left by destroyWindow() run while the dialog object still exists; only then is it
    // deleted. Harmless when nothing was opened or when called twice.
    void close()
    {
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        settle();
        m_dialog.reset();
    }
    // Goes out as ntMessage, with no request or requester attached. The record is read from the
    // store, so the id must have been stored before.
    void deliverLobbyInfo(uint32_t id)
    {
        auto info = message(57);
        info->set<Poker::CTournamentInfoEx>("info", m_model.m_tournaments.getTournamentInfo(id));
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
        n.setMessage(std::move(info));
        m_dialog->queueNotification(&n);
        settle();
    }
    // The old row is read before selectRow() changes it, then the selection handler is called by
    // hand with both rows.
    void select(int row)
    {
        const int previous = m_dialog->grid()->selectedRow();
        m_dialog->grid()->selectRow(row);
        m_dialog->gridSelChanged(m_dialog->grid(), row, previous);
    }
    // The row counts within the filtered list, which need not follow the order given to store().
    uint32_t rowId(int row) const { return m_dialog->tournaments().FltAt(size_t(row)).m_id; }
    // Calls the click handler directly, so a disabled button does not stop it; inviteEnabled()
    // tests that state.
    void pressInvite()
    {
        m_dialog->buttonClicked(m_dialog->button(CInvitePlayerToTournamentDialog::kInviteId));
    }
    bool inviteEnabled() const
    {
        return Poker::scl::WIN(m_dialog->button(CInvitePlayerToTournamentDialog::kInviteId))->isEnabled();
    }
    // Counts exact matches of the whole text, id included, as in "LobbyTournamentInfo 31".
    size_t requests(const std::string& what) const
    {
        return size_t(std::count(m_services.m_requests.begin(), m_services.m_requests.end(), what));
    }
    // The count is the total since the fixture was built, not new boxes. After 20 rounds it gives
    // up silently, so the caller asserts the count itself.
    void waitForBoxes(int count)
    {
        for (int i = 0; i < 20 && m_boxes.count() < count; ++i)
            settle();
    }

    std::unique_ptr<CInvitePlayerToTournamentDialog> m_dialog;
};

} // namespace registrationtest

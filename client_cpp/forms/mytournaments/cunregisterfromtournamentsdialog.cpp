/*
 * Builds the tournament question on top of the shared dialog base, which supplies the grid and the
 * handling of the player's list. This class narrows the list through acceptsTournament, picks its
 * texts by mode and adds the confirmation line and the two buttons. LoadSkin leaves Yes disabled,
 * and onPlayerTournamentsReceived enables it once the base has handled the list. The entry point
 * at the end makes the dialog on the stack and blocks until it has a result.
 */
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"

#include "forms/mytournaments/imytournamentsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kUnregisterButtonStyle = 11;

} // namespace

// The buttons get the dialog as their event receiver, while the static gets none. The controls are
// only objects here; LoadSkin ties them to the skin.
CUnregisterFromTournamentsDialog::CUnregisterFromTournamentsDialog(cdm::IClientSessionState* session,
                                                                   cc::CNotificationPump* pump, int mode)
    : CMyTournamentsDialogBase(session, pump), m_mode(mode),
      m_stConfirmation(scl::IStatic::createInstance(0, nullptr)),
      m_btnYes(scl::IButton::createInstance(0, this)), m_btnNo(scl::IButton::createInstance(0, this))
{
    // runUnregisterFromTournaments holds the dialog as a local variable, so closing must not
    // delete it.
    m_deleteOnClose = false;
}

CUnregisterFromTournamentsDialog::~CUnregisterFromTournamentsDialog()
{
    // Runs while the three controls still exist, because the members are freed only after this
    // body.
    CUnregisterFromTournamentsDialog::destroyWindow();
}

bool CUnregisterFromTournamentsDialog::acceptsTournament(const Poker::CTournamentInfo& t) const
{
    // Either flag bit rules a tournament out: flags 0x5 leave 0x4 and fail, flags 0x3 leave 0 and
    // pass on to the other two tests.
    return (t.m_flags & (0x4u | 0x8u)) == 0 && t.m_state == 'G' && t.m_playerRegistered;
}

CStringUtf8 CUnregisterFromTournamentsDialog::unregisterAllCaption() const
{
    return gui::CSkinLS::getText(m_mode == kModeCloseApp ? "dlg.unregister-from-tournaments.close-app.caption"
                                                         : "dlg.unregister-from-tournaments.log-out.caption");
}

void CUnregisterFromTournamentsDialog::destroyWindow()
{
    // The window check lets this run more than once, for example on closing and again from the
    // destructor. The child windows go before the base takes down the dialog's own.
    for (scl::IWindow* w :
         {scl::WIN(m_stConfirmation.get()), scl::WIN(m_btnYes.get()), scl::WIN(m_btnNo.get())})
        if (w->isWindow())
            w->destroyWindow();
    CMyTournamentsDialogBase::destroyWindow();
}

void CUnregisterFromTournamentsDialog::LoadSkin()
{
    CMyTournamentsDialogBase::LoadSkin();
    setText(unregisterAllCaption());
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st-confirmation", 0,
                      gui::CSkinLS::getText(m_mode == kModeCloseApp
                                                ? "dlg.unregister-from-tournaments.st-close-app-confirmation"
                                                : "dlg.unregister-from-tournaments.st-log-out-confirmation") +
                          // A line end lets the static wrap the sentence.
                          "\n",
                      *m_stConfirmation);
    setGridColumnTitles(*grid(), "dlg.unregister-from-tournaments.tournaments-grid.hdr.");
    loader.loadButton(this, 1, path + "/button-ok", kUnregisterButtonStyle,
                      gui::CSkinLS::getText("common-string.button.yes"), *m_btnYes);
    // Keeps the player from answering Yes before the list of affected tournaments has come in.
    scl::WIN(m_btnYes.get())->setEnabled(false);
    loader.loadButton(this, 0, path + "/button-cancel", kUnregisterButtonStyle,
                      gui::CSkinLS::getText("common-string.button.no"), *m_btnNo);
    grid()->setSortColumn("tournament", true);
}

void CUnregisterFromTournamentsDialog::buttonClicked(scl::IButton* button)
{
    // A null button gets -1, which matches neither button. Only Yes (1) is settled here; No (0)
    // and the rest go to the base.
    const int id = button != nullptr ? scl::WIN(button)->ctrlID() : -1;
    if (id == 1)
    {
        closeDialog(1);
        return;
    }
    CMyTournamentsDialogBase::buttonClicked(button);
}

void CUnregisterFromTournamentsDialog::onPlayerTournamentsReceived()
{
    CMyTournamentsDialogBase::onPlayerTournamentsReceived();
    // The list may be reported while the button has no window, and then there is nothing to
    // enable.
    if (scl::WIN(m_btnYes.get())->isWindow())
        scl::WIN(m_btnYes.get())->setEnabled(true);
}

int runUnregisterFromTournaments(scl::IForm* parent, bool quitting)
{
    IMyTournamentsServices& services = myTournamentsServices();
    CUnregisterFromTournamentsDialog dialog(services.session(), services.pump(),
                                            quitting ? CUnregisterFromTournamentsDialog::kModeCloseApp
                                                     : CUnregisterFromTournamentsDialog::kModeLogOut);
    return dialog.doModal(parent);
}

} // namespace Poker::forms

#include "forms/mytournaments/cmytournamentsdialog.h"

#include "forms/mytournaments/imytournamentsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kMyWindowButtonStyle = 11;

CMyTournamentsDialog* s_myTournaments = nullptr;
CMySpinTournamentsDialog* s_mySpinTournaments = nullptr;

// Registering, seating or running; registered; neither flag 0x4 nor 0x8.
bool isListedTournament(const Poker::CTournamentInfo& t)
{
    return (t.m_flags & (0x4u | 0x8u)) == 0 && (t.m_state == 'G' || t.m_state == 'R' || t.m_state == 'S') &&
           t.m_playerRegistered;
}

template <typename TDialog> TDialog* openInstance(TDialog*& instance)
{
    if (instance == nullptr)
    {
        IMyTournamentsServices& services = myTournamentsServices();
        instance = new TDialog(services.session(), services.pump());
    }
    if (!instance->isWindow())
        instance->createTopLevelForm(nullptr);
    return instance->isWindow() ? instance : nullptr;
}

} // namespace

// --- all the player's tournaments ----------------------------------------------------------------

CMyTournamentsDialog::CMyTournamentsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump)
    : CMyTournamentsDialogBase(session, pump), m_btnView(scl::IButton::createInstance(0, this)),
      m_btnClose(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
    m_closeOnEscape = true;
}

CMyTournamentsDialog::~CMyTournamentsDialog()
{
    CMyTournamentsDialog::destroyWindow();
    if (s_myTournaments == this)
        s_myTournaments = nullptr;
}

CMyTournamentsDialog* CMyTournamentsDialog::open()
{
    return openInstance(s_myTournaments);
}

CMyTournamentsDialog* CMyTournamentsDialog::instance()
{
    return s_myTournaments;
}

void CMyTournamentsDialog::destroyInstances()
{
    // The destructors clear the pointers.
    delete s_mySpinTournaments;
    delete s_myTournaments;
}

bool CMyTournamentsDialog::acceptsTournament(const Poker::CTournamentInfo& tournament) const
{
    return isListedTournament(tournament);
}

CStringUtf8 CMyTournamentsDialog::unregisterAllCaption() const
{
    return gui::CSkinLS::getText("dlg.my-tournaments.unregister-from-all-tournaments-caption");
}

void CMyTournamentsDialog::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_btnView.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    CMyTournamentsDialogBase::destroyWindow();
}

void CMyTournamentsDialog::LoadSkin()
{
    CMyTournamentsDialogBase::LoadSkin();
    loadButtons(false);
}

void CMyTournamentsDialog::loadButtons(bool viewAlways)
{
    setText(gui::CSkinLS::getText("dlg.my-tournaments.caption"));
    setGridColumnTitles(*grid(), "dlg.mainlobby.tournaments-grid.hdr.");
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (viewAlways)
    {
        loader.loadButton(this, kViewId, path + "/btn_view", kMyWindowButtonStyle, CStringUtf8(), *m_btnView);
        scl::WIN(m_btnView.get())->setText(gui::CSkinLS::getText("common-string.button.view"));
        loader.loadButton(this, kCloseId, path + "/btn_close", kMyWindowButtonStyle, CStringUtf8(),
                          *m_btnClose);
        scl::WIN(m_btnClose.get())->setText(gui::CSkinLS::getText("common-string.button.close"));
    }
    else
    {
        if (checkControlNode("/btn_view", scl::WIN(m_btnView.get())))
            loader.loadButton(this, kViewId, path + "/btn_view", kMyWindowButtonStyle,
                              gui::CSkinLS::getText("common-string.button.view"), *m_btnView);
        loader.loadButton(this, kCloseId, path + "/btn_close", kMyWindowButtonStyle,
                          gui::CSkinLS::getText("common-string.button.close"), *m_btnClose);
    }
    grid()->setSortColumn("start", true);
}

void CMyTournamentsDialog::EnableControls()
{
    CMyTournamentsDialogBase::EnableControls();
    if (scl::WIN(m_btnView.get())->isWindow())
    {
        const Poker::CTournamentInfo* t = selectedTournament();
        scl::WIN(m_btnView.get())->setEnabled(t != nullptr && t->m_id != 0);
    }
}

void CMyTournamentsDialog::buttonClicked(scl::IButton* button)
{
    if (button != nullptr && scl::WIN(button)->ctrlID() == kViewId)
    {
        openSelectedLobby();
        return;
    }
    CMyTournamentsDialogBase::buttonClicked(button);
}

void CMyTournamentsDialog::gridRowDblClicked(scl::CGrid* grid, int row, int col)
{
    CMyTournamentsDialogBase::gridRowDblClicked(grid, row, col);
    openSelectedLobby();
}

// --- the spin-and-go tournaments -----------------------------------------------------------------

CMySpinTournamentsDialog::CMySpinTournamentsDialog(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump)
    : CMyTournamentsDialog(session, pump)
{
}

CMySpinTournamentsDialog::~CMySpinTournamentsDialog()
{
    CMyTournamentsDialog::destroyWindow();
    if (s_mySpinTournaments == this)
        s_mySpinTournaments = nullptr;
}

CMySpinTournamentsDialog* CMySpinTournamentsDialog::open()
{
    return openInstance(s_mySpinTournaments);
}

CMySpinTournamentsDialog* CMySpinTournamentsDialog::instance()
{
    return s_mySpinTournaments;
}

bool CMySpinTournamentsDialog::acceptsTournament(const Poker::CTournamentInfo& tournament) const
{
    return isListedTournament(tournament) && tournament.m_prizeDistribution == 'P';
}

void CMySpinTournamentsDialog::LoadSkin()
{
    CMyTournamentsDialogBase::LoadSkin();
    loadButtons(true);
}

void CMySpinTournamentsDialog::buttonClicked(scl::IButton* button)
{
    CMyTournamentsDialogBase::buttonClicked(button);
    if (button != nullptr && scl::WIN(button)->ctrlID() == kViewId)
        openSelectedLobby();
}

} // namespace Poker::forms

// The tiled lobby's desktop commands: the forms of the lobby factory and the manager's actions, a
// logged-in player first where the command needs one.

#include "forms/mainlobby/cmainlobbytiled.h"

#include "lum/logging/clogger.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledcommands
{
lum::base::logging::CLogger s_logger("Forms.TiledLobby");

bool exists(scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// A box that is null or has no window is passed over, so the filter dialog also works in a lobby
// that lacks some of the boxes.
void setBox(scl::ICheckBox* box, bool on)
{
    if (box && exists(scl::WIN(box)))
        box->setCheckState(on, false);
}
} // namespace tiledcommands
} // namespace

CMainLobbyTiled::CMainLobbyTiled(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CMainLobbyTiledBase(dataModel, pump)
{
}

// The close cannot be left to the base destructor: here virtual calls still reach this class's
// overrides, and the panel sets and banner stills still exist.
CMainLobbyTiled::~CMainLobbyTiled()
{
    if (isWindow())
        closeForm(-1);
    forgetSettlingPanels();
}

// A missing factory and a factory that returns false end the same way: a log entry with the form's
// enum number and nothing reported to the caller.
void CMainLobbyTiled::openForm(IMainLobbyFactory::ELobbyForm form)
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory || !factory->openLobbyForm(*this, form))
        LUM_LOG_INFO(tiledcommands::s_logger,
                     "The tiled lobby has no form " + CStringUtf8::fromInt64(int(form)));
}

// Runs the action now, stores it for after the login, or drops it when there is no manager to ask.
// A missing model counts as not logged in. The actions passed here capture this, so a stored one
// must not outlive the lobby.
void CMainLobbyTiled::loginFirstThen(const std::function<void()>& action)
{
    IMainLobbyModel* model = lobbyModel();
    if (model && model->isLoggedIn())
    {
        action();
        return;
    }
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return;
    // Stored before the dialog runs: the login may complete while it is open.
    setDeferredAction(action);
    // Without a login the stored action has to go, or it would stay behind and could run after a
    // later login made for another reason.
    if (!manager->askLogin(*this))
        dropDeferredAction();
}

int CMainLobbyTiled::runViewFilterDialog(IMainLobbyFactory::EFilterDialog kind, utils::TTFilter* filter,
                                         int gameType, bool myTournaments)
{
    return runLobbyFilterDialog(lobbySession(), notificationPump(), this, kind, filter, gameType,
                                myTournaments);
}

// Lets the player edit the current view's filter; a dialog result of 1 means accepted. Each way
// out calls EnableControls, even when there is no filter.
void CMainLobbyTiled::showViewFilterDialog()
{
    utils::TTFilter* filter = currentFilter();
    if (!filter)
    {
        EnableControls();
        return;
    }
    int result = 0;
    if (isTournamentsView())
    {
        // My tournaments, sit and go and spin and go views share one dialog kind, so mine is also
        // passed on to tell the first from the other two.
        const bool mine = isMyTournamentsView();
        const auto kind = mine || isSitAndGoView() || isSpinAndGoView()
                              ? IMainLobbyFactory::dialogSitAndGo
                              : IMainLobbyFactory::dialogTournaments;
        result = runViewFilterDialog(kind, filter, 0, mine);
        // The lobby's own boxes repeat some of the filter's options and are brought into line
        // after an accepted dialog. The cast is checked because the filter comes as its base type;
        // another type leaves the boxes as they were.
        if (result == 1)
            if (auto* tournaments = dynamic_cast<utils::TTFilterTournaments*>(filter))
            {
                tiledcommands::setBox(m_chkShowReg.get(), tournaments->m_showReg);
                tiledcommands::setBox(m_chkHidePlayMoney.get(), tournaments->m_hidePlayMoney);
            }
    }
    else
    {
        result =
            runViewFilterDialog(IMainLobbyFactory::dialogTables, filter, m_currentListView.gameCode, false);
        if (result == 1)
            if (auto* tables = dynamic_cast<utils::TTFilterTables*>(filter))
            {
                tiledcommands::setBox(m_chkHideFull.get(), tables->m_hideFull);
                tiledcommands::setBox(m_chkHideEmpty.get(), tables->m_hideEmpty);
                tiledcommands::setBox(m_chkHidePlayMoney.get(), tables->m_hidePlayMoney);
            }
    }
    if (result != 1)
    {
        EnableControls();
        return;
    }
    // Derived before save so that the flag is already set when the filter is stored. Accepting a
    // dialog that leaves no active option gives false, which also unchecks the use-filter box.
    filter->m_useAdvancedOptions = filter->hasActiveOptions();
    filter->save();
    tiledcommands::setBox(m_chkUseFilter.get(), filter->m_useAdvancedOptions);
    applyFilter();
    EnableControls();
}

// If the stored action falls back to this command, the login test is made again: a logged-in
// player gets the form, anyone else is asked once more.
void CMainLobbyTiled::showLuckySpin()
{
    IMainLobbyModel* model = lobbyModel();
    if (model && model->isLoggedIn())
    {
        openForm(IMainLobbyFactory::formLuckySpin);
        return;
    }
    // After the login the button's click again (or the command when the skin has no button).
    loginFirstThen(
        [this]
        {
            if (tiledcommands::exists(scl::WIN(m_btnLuckySpin.get())))
                buttonClicked(m_btnLuckySpin.get());
            else
                showLuckySpin();
        });
}

void CMainLobbyTiled::showCashier()
{
    IMainLobbyModel* model = lobbyModel();
    if (model && model->isLoggedIn())
    {
        // The cashier is opened by the manager, not as a factory form; without a manager nothing
        // happens and nothing is logged here.
        if (IMainLobbyManager* manager = mainLobbyManager())
            manager->openCashier();
        return;
    }
    loginFirstThen(
        [this]
        {
            if (tiledcommands::exists(scl::WIN(m_btnCashier.get())))
                buttonClicked(m_btnCashier.get());
            else
                showCashier();
        });
}

// Makes no login test of its own, like the other commands that call openForm directly; those that
// need a player go through loginFirstThen.
void CMainLobbyTiled::showChangeEmailDialog()
{
    openForm(IMainLobbyFactory::formChangeEmail);
}

void CMainLobbyTiled::showChangePasswordDialog()
{
    openForm(IMainLobbyFactory::formChangePassword);
}

void CMainLobbyTiled::showChangeAddressDialog()
{
    openForm(IMainLobbyFactory::formChangeAddress);
}

void CMainLobbyTiled::showHandByNumberDialog()
{
    loginFirstThen([this] { openForm(IMainLobbyFactory::formHandByNumber); });
}

void CMainLobbyTiled::showHandHistoryDialog()
{
    loginFirstThen([this] { openForm(IMainLobbyFactory::formHandHistory); });
}

void CMainLobbyTiled::showConnectionStateDialog()
{
    openForm(IMainLobbyFactory::formConnectionState);
}

void CMainLobbyTiled::showSupportDialog()
{
    openForm(IMainLobbyFactory::formSupport);
}

void CMainLobbyTiled::showAboutDialog()
{
    openForm(IMainLobbyFactory::formAbout);
}

void CMainLobbyTiled::showTournamentSearchDialog()
{
    openForm(IMainLobbyFactory::formTournamentSearch);
}

void CMainLobbyTiled::showMyTournamentsDialog()
{
    openForm(IMainLobbyFactory::formMyTournaments);
}

void CMainLobbyTiled::showHotKeysDialog()
{
    openForm(IMainLobbyFactory::formHotKeys);
}

void CMainLobbyTiled::showActivateAccountDialog()
{
    openForm(IMainLobbyFactory::formActivateAccount);
}

void CMainLobbyTiled::showNewAccountDialog()
{
    openForm(IMainLobbyFactory::formCreateAccount);
}

void CMainLobbyTiled::showAvatarDialog()
{
    openForm(IMainLobbyFactory::formAvatarManager);
}

void CMainLobbyTiled::showVerificationDialog()
{
    openForm(IMainLobbyFactory::formVerification);
}

void CMainLobbyTiled::showPlayerSearchDialog()
{
    loginFirstThen([this] { openForm(IMainLobbyFactory::formFindPlayer); });
}

// EnableControls runs even when no form was opened, since openForm reports nothing back.
void CMainLobbyTiled::showQuickSeatingDialog()
{
    openForm(IMainLobbyFactory::formQuickSeating);
    EnableControls();
}

// Closes with result 0 where the destructor passes -1, and does nothing without a window.
void CMainLobbyTiled::confirmApplicationClose()
{
    // The form's close rules ask what has to be asked.
    if (isWindow())
        closeForm(0);
}

bool CMainLobbyTiled::confirmApplicationClose(bool ask, bool logout)
{
    return confirmLobbyClose(*this, ask, logout);
}

void CMainLobbyTiled::showVipStatusDialog()
{
    openForm(IMainLobbyFactory::formVipStatus);
}

void CMainLobbyTiled::showOptionsDialog()
{
    openForm(IMainLobbyFactory::formOptions);
}

void CMainLobbyTiled::showHandsHistoryOptionsDialog()
{
    openForm(IMainLobbyFactory::formHandsHistoryOptions);
}

void CMainLobbyTiled::showPersonalStatisticsDialog()
{
    openForm(IMainLobbyFactory::formPersonalStatistics);
}

void CMainLobbyTiled::showTableThemesDialog()
{
    openForm(IMainLobbyFactory::formTableThemes);
}

// As with quick seating, EnableControls follows whether or not the form opened.
void CMainLobbyTiled::showRatesSliderDialog()
{
    openForm(IMainLobbyFactory::formRatesSlider);
    EnableControls();
}

void CMainLobbyTiled::showResponsibleGamingDialog()
{
    openForm(IMainLobbyFactory::formResponsibleGaming);
}

} // namespace Poker::forms

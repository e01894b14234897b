#include "forms/options/ctournamentssettingspanel.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CTournamentsSettingsPanel::CTournamentsSettingsPanel(cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_dontOpenLobby(scl::ICheckBox::createInstance(0, this)),
      m_fastRegistration(scl::ICheckBox::createInstance(0, this))
{
}

CTournamentsSettingsPanel::~CTournamentsSettingsPanel()
{
    destroyWindow();
}

void CTournamentsSettingsPanel::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_dontOpenLobby.get()), scl::WIN(m_fastRegistration.get())})
        if (w->isWindow())
            w->destroyWindow();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CTournamentsSettingsPanel::captionText() const
{
    return skinText("dlg.options.tournaments-settings.caption");
}

void CTournamentsSettingsPanel::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kDontOpenLobbyId, controlPath("/chk-dont-open-tournament-lobby-on-start"), 0,
                        skinText("dlg.mainlobby.menu.options.dont-open-tournament-lobby-on-start"),
                        *m_dontOpenLobby);
    loader.loadCheckBox(this, kFastRegistrationId, controlPath("/chk-fast-tournament-registration"), 0,
                        skinText("dlg.mainlobby.menu.options.fast-tournament-registration"),
                        *m_fastRegistration);
}

void CTournamentsSettingsPanel::readValues()
{
    const cc::CAppGameOptions* options = services().gameOptions();
    m_dontOpenLobby->setCheckState(options && options->values().dontOpenTournLobbyOnStart, false);
    m_fastRegistration->setCheckState(options && options->isFastTournamentRegistration(), false);
}

void CTournamentsSettingsPanel::EnableControls()
{
    COptionsDialogPage::EnableControls();
    if (live(m_fastRegistration))
        scl::WIN(m_fastRegistration.get())->setEnabled(services().isLoggedIn());
}

bool CTournamentsSettingsPanel::saveOptions()
{
    try
    {
        cc::CAppGameOptions* options = services().gameOptions();
        const bool dontOpen = m_dontOpenLobby->checkState();
        cc::CAppSettings().setBool("DontOpenTournLobbyOnStart", dontOpen);
        if (options)
        {
            options->setDontOpenTournLobbyOnStart(dontOpen);
            options->setFastTournamentRegistration(m_fastRegistration->checkState());
        }
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

CSecuritySettingsPanel::CSecuritySettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath)
{
}

CStringUtf8 CSecuritySettingsPanel::captionText() const
{
    return skinText("dlg.options.security-settings.caption");
}

bool CSecuritySettingsPanel::saveOptions()
{
    try
    {
        cc::CAppSettings settings;
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

} // namespace Poker::forms

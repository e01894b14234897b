// The tiled lobby's desktop commands: the forms of the lobby factory and the manager's actions.

#include "forms/mainlobby/cmainlobbytiled.h"

#include "lum/logging/clogger.h"

namespace Poker::forms
{

namespace
{
namespace tiledcommands
{
lum::base::logging::CLogger s_logger("Forms.TiledLobby");
} // namespace tiledcommands
} // namespace

CMainLobbyTiled::CMainLobbyTiled(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CMainLobbyTiledBase(dataModel, pump)
{
}

void CMainLobbyTiled::openForm(IMainLobbyFactory::ELobbyForm form)
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory || !factory->openLobbyForm(*this, form))
        LUM_LOG_INFO(tiledcommands::s_logger, "The tiled lobby has no such form yet");
}

void CMainLobbyTiled::openFormLoggedIn(IMainLobbyFactory::ELobbyForm form)
{
    IMainLobbyModel* model = lobbyModel();
    if (model && model->isLoggedIn())
    {
        openForm(form);
        return;
    }
    IMainLobbyManager* manager = mainLobbyManager();
    if (manager && manager->askLogin(*this))
        setDeferredAction([this, form] { openForm(form); });
}

void CMainLobbyTiled::showCashier()
{
    IMainLobbyModel* model = lobbyModel();
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return;
    if (model && model->isLoggedIn())
    {
        manager->openCashier();
        return;
    }
    if (manager->askLogin(*this))
        setDeferredAction([this] { showCashier(); });
}

void CMainLobbyTiled::showChangeEmailDialog()
{
    openFormLoggedIn(IMainLobbyFactory::formChangeEmail);
}

void CMainLobbyTiled::showChangePasswordDialog()
{
    openFormLoggedIn(IMainLobbyFactory::formChangePassword);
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

void CMainLobbyTiled::showNewAccountDialog()
{
    openForm(IMainLobbyFactory::formCreateAccount);
}

void CMainLobbyTiled::showAvatarDialog()
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (manager && !manager->allowChangeAvatar())
        return;
    openFormLoggedIn(IMainLobbyFactory::formAvatarManager);
}

void CMainLobbyTiled::showPlayerSearchDialog()
{
    openFormLoggedIn(IMainLobbyFactory::formFindPlayer);
}

void CMainLobbyTiled::showOptionsDialog()
{
    openForm(IMainLobbyFactory::formOptions);
}

void CMainLobbyTiled::showHandsHistoryOptionsDialog()
{
    openForm(IMainLobbyFactory::formHandsHistoryOptions);
}

void CMainLobbyTiled::confirmApplicationClose()
{
    // The form's close rules ask what has to be asked.
    if (isWindow())
        closeForm(0);
}

} // namespace Poker::forms

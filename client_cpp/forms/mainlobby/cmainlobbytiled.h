#pragma once

#include "forms/mainlobby/cmainlobbytiledbase.h"
#include "forms/mainlobby/imainlobbyservices.h"

namespace Poker::forms
{

// The tiled lobby as the program opens it: the base's desktop commands filled with the lobby
// factory's forms and the manager's actions (a logged-in player first where the form needs one).
class CMainLobbyTiled : public CMainLobbyTiledBase
{
public:
    CMainLobbyTiled(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);

    void showCashier() override;
    void showChangeEmailDialog() override;
    void showChangePasswordDialog() override;
    void showConnectionStateDialog() override;
    void showSupportDialog() override;
    void showAboutDialog() override;
    void showNewAccountDialog() override;
    void showAvatarDialog() override;
    void showPlayerSearchDialog() override;
    void showOptionsDialog() override;
    void showHandsHistoryOptionsDialog() override;
    void confirmApplicationClose() override;

private:
    // Opens the factory's form; the log says so when the factory has none.
    void openForm(IMainLobbyFactory::ELobbyForm form);
    // The form for a logged-in player: the login first when nobody is.
    void openFormLoggedIn(IMainLobbyFactory::ELobbyForm form);
};

} // namespace Poker::forms

#include "forms/mainlobby/lobbydispatch.h"

#include "forms/mainlobby/imainlobbymodel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iwindow.h"

namespace Poker::forms
{

CLobbyDispatchGuard::CLobbyDispatchGuard(const gui::IPokerDialog& dialog)
{
    scl::IWindow* window = dialog.dialogWindow();
    QObject* object = window && window->isWindow() ? window->qObject() : nullptr;
    m_hadWindow = object != nullptr;
    m_alive = object;
}

void requestLobbyTournaments(IMainLobbyModel& model, const void* requester, bool periodic, bool playerView)
{
    if (!periodic || model.isReady())
        model.requestTournamentsList(-1, requester);
    if (playerView && model.isLoggedIn())
        model.requestPlayerTournaments(model.playerId(), requester);
}

bool mayRequestTables(const IMainLobbyModel& model, bool periodic)
{
    return model.hasAppServer() && (!periodic || model.isAppServerConnected());
}

void offerLoginOnce(gui::IPokerDialog& dialog, const std::function<void()>& pressLogin)
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager || manager->isLoginOffered())
        return;
    manager->setLoginOffered();
    dialog.postCall(pressLogin, true);
}

} // namespace Poker::forms

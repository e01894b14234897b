#pragma once
// What the lobbies share in their notification dispatch and list requests.

#include <QPointer>

#include <cstdint>
#include <functional>

class QObject;

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class IMainLobbyModel;

// Taken before a lobby's handlers run: tells afterwards whether one of them destroyed the lobby's
// window, in which case the framework's handling of the notification is left out.
class CLobbyDispatchGuard
{
public:
    explicit CLobbyDispatchGuard(const gui::IPokerDialog& dialog);
    bool windowDestroyed() const { return m_hadWindow && m_alive.isNull(); }

private:
    bool m_hadWindow = false;
    QPointer<QObject> m_alive;
};

// The tournaments list (unless a periodic request finds the client not ready) and, for the player's
// tournaments view of a logged-in player, the player's tournaments.
void requestLobbyTournaments(IMainLobbyModel& model, const void* requester, bool periodic, bool playerView);

// Whether a tables list may be asked for: an application server is known and, for a periodic
// request, connected.
bool mayRequestTables(const IMainLobbyModel& model, bool periodic);

// Once per run the first ready client behaves as if the player pressed the login button: the
// manager's login-offered flag is set and the press is posted to the dialog.
void offerLoginOnce(gui::IPokerDialog& dialog, const std::function<void()>& pressLogin);

} // namespace Poker::forms

#pragma once
// What the account pages ask of the application: the versions, the hand-history saving flag, the
// room's account pages, the logout, the hand-history options dialog, whether a table window has the
// player sitting out, and the settings page they push. The data model and application manager answer
// unless a test installs its own.

#include "lum/base/cstringutf8.h"

#include <functional>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class CGameOptionsHolder;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class CViewStackController;
class IForm;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// What the settings page is made for: the back end, the data model and pump, the main menu's page
// (5, its settings page), the game options it edits (null: the application's), its skin node
// (empty: its own), and the stack and view area of the navigation panel it is pushed on.
struct CSettingsPageRequest
{
    int subsystem = 0;
    int page = 5;
    cdm::IClientSessionState* dataModel = nullptr;
    cc::CNotificationPump* pump = nullptr;
    gui::CGameOptionsHolder* options = nullptr;
    lum::base::CStringUtf8 skinPath;
    scl::CViewStackController* stack = nullptr;
    scl::IStatic* viewArea = nullptr;
};

// Makes the main menu on its settings page for the request, not yet loaded; null: none.
using SettingsPageFactory = std::function<gui::IPokerPanel*(const CSettingsPageRequest&)>;
// The program's maker of the settings page (none: the account pages push nothing).
void setSettingsPageFactory(SettingsPageFactory factory);

class IPlayerAccountServices
{
public:
    virtual ~IPlayerAccountServices() = default;

    virtual lum::base::CStringUtf8 clientVersion() = 0;
    virtual lum::base::CStringUtf8 shortVersion() = 0;
    // The data model's hand-history saving flag.
    virtual bool savesHandHistories() = 0;
    // The endpoint of the room's configuration; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) = 0;
    // Opens the page in the system browser.
    virtual void openWebPage(const lum::base::CStringUtf8& url) = 0;
    // Logs out after asking when a table is in play; false when nothing was done.
    virtual bool logout() = 0;
    // The hand-history options modally over the owner.
    virtual void runHandsHistoryOptions(scl::IForm* owner) = 0;
    // A table window has the player sitting out, or a sit-out box ticked.
    virtual bool hasSittingOutTable() = 0;
    // The settings page for the request (null: none).
    virtual gui::IPokerPanel* makeSettingsPage(const CSettingsPageRequest& request) = 0;
};

// The installed services (not owned); null restores the application's.
void setPlayerAccountServices(IPlayerAccountServices* services);
IPlayerAccountServices& playerAccountServices();

} // namespace Poker::forms

#pragma once
// What the main menu asks of the program: the player's options, level and logout, the open table
// windows, the account requests, the banners' pages and the modal dialogs it runs. The running
// application manager answers unless a test installs its own.

#include "lum/base/cstringutf8.h"

namespace Poker::cc
{
class CAppGameOptions;
}
namespace Poker::scl
{
class IBanner;
class IForm;
} // namespace Poker::scl

namespace Poker::forms
{

class IMainMenuServices
{
public:
    virtual ~IMainMenuServices() = default;

    // The master copy of the game options; null before the manager started.
    virtual cc::CAppGameOptions* gameOptions() = 0;
    // The logged-in player's level lets him change his avatar.
    virtual bool allowChangeAvatar() = 0;
    // Logs the player out (asking first while a table window is in play when confirm is set);
    // false when nothing was sent.
    virtual bool logout(bool confirm) = 0;
    // The table windows open now.
    virtual int tableWindowCount() = 0;
    // "ChangeEMail" to the lobby; the reply goes to the requester. The password dialog sends its
    // change itself.
    virtual void requestChangeEMail(const lum::base::CStringUtf8& email, const void* requester) = 0;
    // The banner gets its page.
    virtual void loadBannerPage(scl::IBanner* banner) = 0;
    // Runs the dialog modally over the owner; its result.
    virtual int runModal(scl::IForm& dialog, scl::IForm* owner) = 0;
};

// Null puts the running manager's answers back.
void setMainMenuServices(IMainMenuServices* services);
IMainMenuServices& mainMenuServices();

} // namespace Poker::forms

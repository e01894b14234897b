#pragma once
// A navigation panel whose root view is a main menu panel on a given page.

#include "forms_mobile/imainmenupanel.h"

namespace Poker::gui
{
class CPokerDialogsHolder;
}
namespace Poker::scl
{
class CViewStackItemInfo;
}

namespace Poker::forms
{

class INavigationControllerPanel;

class IMainMenuNavControllerPanel
{
public:
    virtual ~IMainMenuNavControllerPanel();

    // 0 widgets, 1 Quick, else null. The root item's record goes to the stack.
    static IMainMenuNavControllerPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, gui::CPokerDialogsHolder* owner,
                                               scl::CViewStackItemInfo* rootInfo,
                                               IMainMenuPanel::MenuPage page);

    virtual INavigationControllerPanel* navigation() = 0;
    virtual IMainMenuPanel* rootMenu() = 0;
};

} // namespace Poker::forms

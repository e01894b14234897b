/*
 * Builds a navigation panel for the toolkit the caller names, by instantiating one implementation
 * template over either the widget or the Quick panel base. Session, notification pump, dialog
 * owner, root item record and start page are passed through unchanged. An unknown subsystem yields
 * null, which callers have to check before using the result.
 */
#include "forms_mobile/imainmenunavcontrollerpanel.h"

#include "forms_mobile/cmainmenunavcontrollerpanelimpl.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"

namespace Poker::forms
{

IMainMenuNavControllerPanel::~IMainMenuNavControllerPanel() = default;

IMainMenuNavControllerPanel*
IMainMenuNavControllerPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                    cc::CNotificationPump* pump, gui::CPokerDialogsHolder* owner,
                                    scl::CViewStackItemInfo* rootInfo, IMainMenuPanel::MenuPage page)
{
    if (subsystem == 0)
        return new CMainMenuNavControllerPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, owner, rootInfo,
                                                                           page);
    if (subsystem == 1)
        return new CMainMenuNavControllerPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, owner, rootInfo,
                                                                          page);
    return nullptr;
}

} // namespace Poker::forms

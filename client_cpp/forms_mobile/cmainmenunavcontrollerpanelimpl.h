/*
 * Joins a navigation controller with a main menu that is the root of its stack. The constructor
 * makes the menu for the same back end and links both ways: the controller receives the menu's
 * panel, the menu the stack controller and the view area.
 */
#pragma once

#include "forms/navigation/cnavigationcontrollerpanelimpl.h"
#include "forms_mobile/imainmenunavcontrollerpanel.h"

namespace Poker::forms
{

// The navigation controller over one back end with a main menu panel as its root.
template <typename T>
class CMainMenuNavControllerPanelImpl : public CNavigationControllerPanelImpl<T>,
                                        public IMainMenuNavControllerPanel
{
public:
    CMainMenuNavControllerPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                    gui::CPokerDialogsHolder* owner, scl::CViewStackItemInfo* rootInfo,
                                    IMainMenuPanel::MenuPage page)
        : CNavigationControllerPanelImpl<T>(dataModel, pump, nullptr, nullptr, owner)
    {
        m_root =
            IMainMenuPanel::create(T::subsystem(), dataModel, pump, page, nullptr, lum::base::CStringUtf8());
        // Without a menu the controller stands with no root panel and rootMenu() returns null.
        if (m_root == nullptr)
            return;
        // The "this->" is required, as names from a base that depends on T are not found
        // otherwise.
        this->setRootPanel(m_root->menuPanel(), rootInfo);
        m_root->setStackController(this->stackController());
        m_root->setPanelsParent(scl::WIN(this->viewArea()));
    }

    lum::base::CStringUtf8 skinPath() const override
    {
        // A skin without the menu's own node falls back to the plain controller's.
        return this->resLoader().hasNode("/mainmenunavigationcontroller")
                   ? lum::base::CStringUtf8("/mainmenunavigationcontroller")
                   : CNavigationControllerPanelImpl<T>::skinPath();
    }

    INavigationControllerPanel* navigation() override { return this; }
    IMainMenuPanel* rootMenu() override { return m_root; }

private:
    // Not deleted by this class.
    IMainMenuPanel* m_root = nullptr;
};

} // namespace Poker::forms

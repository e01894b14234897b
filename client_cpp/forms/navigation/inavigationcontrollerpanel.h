#pragma once
// A stack of child panels shown one at a time under a navigation bar (title, back button,
// optional right button). The stack, its animation and the bar's texts belong to the control
// layer's view stack controller; this part wires the bar's buttons to it. Derived panels decide
// what to push. GUI thread only.

#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CPokerDialogsHolder;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms
{

class INavigationControllerPanel;

// Asked by the panel through the view on top of its stack, when that view implements it.
class INavigationControllerPanelEvents
{
public:
    // False keeps the view on top.
    virtual bool shouldGoBack(INavigationControllerPanel* panel, scl::CViewStackController* stack) = 0;
    virtual void rightButtonClicked(INavigationControllerPanel* panel, scl::CViewStackController* stack) = 0;

protected:
    ~INavigationControllerPanelEvents() = default;
};

class INavigationControllerPanel : public scl::IButtonEvents
{
public:
    static constexpr int kBackButtonId = 101;
    static constexpr int kRightButtonId = 1;

    // 0 the widgets instance, 1 the Quick instance, else null. The root (may be null) and its
    // record go to setRootPanel.
    static INavigationControllerPanel* createInstance(int subsystem, cdm::IClientSessionState* dataModel,
                                                      cc::CNotificationPump* pump,
                                                      gui::IPokerPanel* rootPanel,
                                                      scl::CViewStackItemInfo* rootInfo,
                                                      gui::CPokerDialogsHolder* owner);

    void buttonClicked(scl::IButton* button) override;
    ~INavigationControllerPanel() override;

    // Once, with a root: the stack takes the root (without a window until the skin loads) and
    // its record.
    void setRootPanel(gui::IPokerPanel* rootPanel, scl::CViewStackItemInfo* rootInfo);

    scl::CViewStackController* stackController() const { return m_stackController.get(); }
    scl::IButton* backButton() const { return m_backButton.get(); }
    scl::IButton* rightButton() const { return m_rightButton.get(); }
    scl::IStatic* viewArea() const { return m_viewArea.get(); }
    scl::IStatic* navigationBar() const { return m_navigationBar.get(); }
    // The panel's own poker-panel part.
    virtual gui::IPokerPanel* navigationPanel() = 0;

protected:
    // The window of the caption static the bar shows the title in.
    virtual scl::IWindow* titleWindow() = 0;

    std::unique_ptr<scl::IStatic> m_navigationBar;
    std::unique_ptr<scl::IButton> m_backButton;
    std::unique_ptr<scl::IButton> m_rightButton;
    std::unique_ptr<scl::IStatic> m_viewArea;
    std::unique_ptr<scl::CViewStackController> m_stackController;
    // The root record's title (the placement key's second half).
    lum::base::CStringUtf8 m_rootTitle;
};

} // namespace Poker::forms

/*
 * Creates the panel for the chosen back end and holds the navigation logic both share.
 * setRootPanel makes the stack controller, and until then button clicks do nothing. After that, a
 * click is first offered to the view on top of the stack, which can refuse to go back or handle
 * the right button itself.
 */
#include "forms/navigation/inavigationcontrollerpanel.h"

#include "forms/navigation/cnavigationcontrollerpanelimpl.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"

#include <cassert>

namespace Poker::forms
{

INavigationControllerPanel*
INavigationControllerPanel::createInstance(int subsystem, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump, gui::IPokerPanel* rootPanel,
                                           scl::CViewStackItemInfo* rootInfo, gui::CPokerDialogsHolder* owner)
{
    if (subsystem == 0)
        return new CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, rootPanel,
                                                                          rootInfo, owner);
    if (subsystem == 1)
        return new CNavigationControllerPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, rootPanel, rootInfo,
                                                                         owner);
    // Callers must be ready for null when the subsystem is neither of the two.
    return nullptr;
}

INavigationControllerPanel::~INavigationControllerPanel() = default;

void INavigationControllerPanel::setRootPanel(gui::IPokerPanel* rootPanel, scl::CViewStackItemInfo* rootInfo)
{
    assert(m_stackController == nullptr && rootPanel != nullptr &&
           "m_stackController == nullptr && rootPanel != nullptr");
    // Repeats the assertion's test for builds where assert is compiled out: a second root or a
    // null one then leaves the panel unchanged.
    if (m_stackController != nullptr || rootPanel == nullptr)
        return;
    m_rootTitle = rootInfo ? rootInfo->m_title : lum::base::CStringUtf8();
    // The root is cast across to its window interface, and the bar's controls are passed as plain
    // pointers that this panel keeps owning.
    m_stackController = std::make_unique<scl::CViewStackController>(
        dynamic_cast<scl::IWindow*>(rootPanel), rootInfo, scl::WIN(m_backButton.get()), titleWindow(),
        scl::WIN(m_rightButton.get()));
}

void INavigationControllerPanel::buttonClicked(scl::IButton* button)
{
    if (!m_stackController)
        return;
    const std::vector<scl::IWindow*> views = m_stackController->views();
    scl::IWindow* top = views.empty() ? nullptr : views.back();
    // Stays null when the stack is empty or the top view does not implement the events.
    auto* listener = dynamic_cast<INavigationControllerPanelEvents*>(top);
    if (button == m_backButton.get())
    {
        // A view without the events interface can't refuse, so the pop goes ahead.
        if (listener && !listener->shouldGoBack(this, m_stackController.get()))
            return;
        m_stackController->popView(true);
    }
    else if (button == m_rightButton.get())
    {
        // A view that knows the navigation events gets the panel and the stack. Otherwise a view
        // that handles ordinary button clicks receives this one as if the button were its own.
        if (listener)
            listener->rightButtonClicked(this, m_stackController.get());
        else if (auto* events = dynamic_cast<scl::IButtonEvents*>(top))
            events->buttonClicked(button);
    }
}

} // namespace Poker::forms

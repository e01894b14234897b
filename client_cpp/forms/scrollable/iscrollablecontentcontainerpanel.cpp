/*
 * Chooses the template instance for a back end and manages the change of content, leaving
 * placement and scrolling to the virtual makeScrollable.
 */
#include "forms/scrollable/iscrollablecontentcontainerpanel.h"

#include "forms/scrollable/cscrollablecontentcontainerpanel.h"

namespace Poker::forms
{

IScrollableContentContainerPanel::~IScrollableContentContainerPanel() = default;

// The caller receives a new object; an unknown kind yields null, so the result has to be checked.
IScrollableContentContainerPanel*
IScrollableContentContainerPanel::create(int kind, cdm::IClientSessionState* session,
                                         cc::CNotificationPump* pump, const lum::base::CStringUtf8& skinPath)
{
    switch (kind)
    {
    case kWidgets:
        return new CWidgetScrollableContentContainerPanel(kind, session, pump, skinPath);
    case kQuick:
        return new CQuickScrollableContentContainerPanel(kind, session, pump, skinPath);
    default:
        return nullptr;
    }
}

gui::IPokerPanel* IScrollableContentContainerPanel::createContentPanel(
    IScrollableContentContainerPanel& container, cdm::IClientSessionState* session,
    cc::CNotificationPump* pump, gui::IPokerPanel* containerPanel)
{
    switch (container.backendKind())
    {
    case kWidgets:
        return new CContentPanel<gui::CWidgetPokerPanel>(session, pump, containerPanel, container.m_skinPath);
    case kQuick:
        return new CContentPanel<gui::CQuickPokerPanel>(session, pump, containerPanel, container.m_skinPath);
    default:
        return nullptr;
    }
}

void IScrollableContentContainerPanel::dropContent()
{
    // Both formClosed and the destructor come here, so the second call has to find the member
    // null.
    gui::IPokerDialog::destroyPanel(m_contentPanel);
}

void IScrollableContentContainerPanel::setContentPanel(gui::IPokerPanel* panel)
{
    // Needed before the drop: setting the present content again would otherwise delete the very
    // panel being set.
    if (panel == m_contentPanel)
        return;
    dropContent();
    // Stored before it is placed, so a container without windows still remembers its content.
    m_contentPanel = panel;
    if (panel)
        makeScrollable(panel);
}

} // namespace Poker::forms

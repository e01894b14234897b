#pragma once

#include "lum/base/cstringutf8.h"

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
class IPokerPanel;
}

namespace Poker::forms
{

// A panel holding one other panel, its content, which scrolls when it is larger than the
// container. The container owns its content: replacing it, closing the container and
// destroying it close the content with -1 and delete it.
class IScrollableContentContainerPanel
{
public:
    static constexpr int kWidgets = 0;
    static constexpr int kQuick = 1;

    virtual ~IScrollableContentContainerPanel();

    // A container of the back end (0 widgets, 1 Qt Quick) at the skin node; null for another kind.
    static IScrollableContentContainerPanel* create(int kind, cdm::IClientSessionState* session,
                                                    cc::CNotificationPump* pump,
                                                    const lum::base::CStringUtf8& skinPath);
    // A plain content panel of the container's back end on its node (its "/content_panel" when
    // the skin has one); null for an unknown back end.
    static gui::IPokerPanel* createContentPanel(IScrollableContentContainerPanel& container,
                                                cdm::IClientSessionState* session,
                                                cc::CNotificationPump* pump,
                                                gui::IPokerPanel* containerPanel);

    // Replaces the content (null leaves the container empty); the previous one is closed with
    // -1 and deleted. A content from elsewhere is moved to the container's top-left corner.
    void setContentPanel(gui::IPokerPanel* panel);
    gui::IPokerPanel* contentPanel() const { return m_contentPanel; }
    const lum::base::CStringUtf8& containerSkinPath() const { return m_skinPath; }
    virtual int backendKind() const = 0;
    // The container as a panel of the framework.
    virtual gui::IPokerPanel* asPanel() = 0;

protected:
    explicit IScrollableContentContainerPanel(const lum::base::CStringUtf8& skinPath) : m_skinPath(skinPath)
    {
    }
    // Closes (-1) and deletes the content.
    void dropContent();
    // The content placed in the container's window and made scrollable; false without windows.
    virtual void makeScrollable(gui::IPokerPanel* content) = 0;

    lum::base::CStringUtf8 m_skinPath;
    gui::IPokerPanel* m_contentPanel = nullptr;
};

} // namespace Poker::forms

#pragma once

#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"

#include <memory>
#include <utility>
#include <vector>

namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The logic of a panel with a row of tab buttons over one child panel per tab: a tab's
// panel is made the first time it is shown and kept, the other tabs' panels are hidden,
// the buttons latch like radio buttons, and a skin reload keeps the shown tab.
class ITabbedLobbyPanelBase : public scl::IButtonEvents
{
public:
    using ChildPanels = std::vector<std::pair<int, gui::IPokerPanel*>>;

    // Switches to the tab of a button of m_buttons; other buttons are ignored.
    void buttonClicked(scl::IButton* button) override;
    ~ITabbedLobbyPanelBase() override;
    virtual void setOwnerPointer(gui::IPokerDialog* owner) { m_ownerPointer = owner; }
    virtual void setSecondOwnerPointer(gui::IPokerDialog* owner) { m_secondOwnerPointer = owner; }
    // Puts the tab buttons into m_buttons (events to this object) and loads them; at a reload
    // the same button objects are loaded again.
    virtual void loadButtons() = 0;
    // The tab shown when none has been chosen.
    virtual scl::IButton* defaultButton() = 0;
    virtual int tabIdForButton(int buttonId) { return buttonId; }
    // A new, not yet shown panel for the button's tab, or null when it has none.
    virtual gui::IPokerPanel* createTabPanel(int buttonId) = 0;
    // Pushes the button and shows its tab's panel, made on first use; hides nothing.
    virtual void selectTab(int buttonId);
    virtual void onChildPanelCreated(int /*buttonId*/, gui::IPokerPanel* /*panel*/) {}

    // Loads the panel into this one under the tab bar and keeps it for the tab; null when
    // the panel is null or could not be made.
    gui::IPokerPanel* createChildPanel(int tabId, gui::IPokerPanel* panel);
    gui::IPokerPanel* currentTabPanel();
    ChildPanels::iterator findChildPanel(int buttonId);
    scl::IButton* findButton(int ctrlId) const;
    void selectTabByIndex(int index);
    // The shown, enabled button of the group lying furthest left; null when there is none.
    scl::IButton* leftmostEnabledButton() const;

    const ChildPanels& childPanels() const { return m_childPanels; }
    const scl::CButtonsGroup& buttonsGroup() const { return m_buttonsGroup; }
    scl::IStatic* tabBarBackground() const { return m_tabBarBg.get(); }
    gui::IPokerDialog* ownerPointer() const { return m_ownerPointer; }
    gui::IPokerDialog* secondOwnerPointer() const { return m_secondOwnerPointer; }

protected:
    explicit ITabbedLobbyPanelBase(int subsystem);

    virtual gui::IPokerDialog& tabbedDialog() = 0;
    // LoadSkin after the base's: the child panels placed again, the tab bar, the buttons and
    // the tab to show.
    void loadTabbedSkin();
    // Closes every child panel with -1, then destroys them, last first.
    void closeChildPanels();
    void destroyTabbedControls();

    gui::IPokerDialog* m_ownerPointer = nullptr;
    gui::IPokerDialog* m_secondOwnerPointer = nullptr;
    std::unique_ptr<scl::IStatic> m_tabBarBg;
    scl::CButtonsGroup m_buttonsGroup;
    std::vector<std::unique_ptr<scl::IButton>> m_buttons;
    ChildPanels m_childPanels;
    // The group's pushed index as last pushed: a new window of this panel (a reload) takes
    // the buttons' windows, and their latch, with it.
    int m_pushedIndex = -1;
};

} // namespace Poker::forms

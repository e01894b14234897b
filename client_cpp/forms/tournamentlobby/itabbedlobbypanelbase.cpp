/*
 * Keeps one child panel per tab and switches between them as the tab buttons are clicked. A click
 * goes through buttonClicked, which hides the other tabs' panels, to selectTab, which latches the
 * button and shows the panel, first making it through createTabPanel and createChildPanel if the
 * tab has none. m_childPanels owns its panels by raw pointer, so whatever drops an entry must also
 * delete the panel. loadTabbedSkin may run again on the same object: it reloads the panels, then
 * the buttons, and then picks the tab to show.
 */
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"

#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <limits>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The cast goes sideways between two interfaces of one object. It gives null for a null panel and
// for a panel that is not a window, so most callers test the result.
scl::IWindow* windowOf(gui::IPokerPanel* panel)
{
    return dynamic_cast<scl::IWindow*>(panel);
}

// A button object can exist while its window does not, before loading or after
// destroyTabbedControls, so both are checked.
bool hasWindow(const scl::IButton* button)
{
    return button && scl::WIN(button)->isWindow();
}

} // namespace

ITabbedLobbyPanelBase::ITabbedLobbyPanelBase(int subsystem)
    : m_tabBarBg(scl::IStatic::createInstance(subsystem, nullptr))
{
}

ITabbedLobbyPanelBase::~ITabbedLobbyPanelBase()
{
    // Newest panels go first, so a panel is destroyed before those made earlier.
    for (auto it = m_childPanels.rbegin(); it != m_childPanels.rend(); ++it)
        delete it->second;
    m_childPanels.clear();
}

void ITabbedLobbyPanelBase::buttonClicked(scl::IButton* button)
{
    if (!button)
        return;
    const int id = scl::WIN(button)->ctrlID();
    if (!findButton(id))
        return;
    const int tab = tabIdForButton(id);
    for (const auto& [tabId, panel] : m_childPanels)
    {
        if (tabId == tab || !panel)
            continue;
        // Only a panel whose tab id belongs to some button is hidden. A panel added through
        // createChildPanel under an id without a button stays visible across tab changes.
        bool ownTab = false;
        for (const auto& b : m_buttons)
            if (tabIdForButton(scl::WIN(b.get())->ctrlID()) == tabId)
                ownTab = true;
        scl::IWindow* window = windowOf(panel);
        if (ownTab && window && window->isWindow())
            window->showWindowImmediately(false);
    }
    selectTab(id);
}

void ITabbedLobbyPanelBase::selectTab(int buttonId)
{
    m_buttonsGroup.push(buttonId);
    // Remembered outside the group so that loadTabbedSkin can restore the tab when the group no
    // longer reports a pushed button.
    m_pushedIndex = m_buttonsGroup.getPushedIdx();
    const int tab = tabIdForButton(buttonId);
    gui::IPokerPanel* panel = nullptr;
    bool found = false;
    for (const auto& entry : m_childPanels)
        if (entry.first == tab)
        {
            panel = entry.second;
            found = true;
            break;
        }
    // An entry without a panel ends the call here, so no second entry is added for the same tab.
    if (found && !panel)
        return;
    if (!found)
    {
        // A null from createTabPanel passes straight through createChildPanel, so a tab without a
        // panel leaves its button pushed and stores nothing.
        panel = createChildPanel(tab, createTabPanel(buttonId));
        if (!panel)
            return;
        onChildPanelCreated(buttonId, panel);
    }
    scl::IWindow* window = windowOf(panel);
    if (window && window->isWindow() && window->isHidden())
        window->showWindow(true);
}

gui::IPokerPanel* ITabbedLobbyPanelBase::createChildPanel(int tabId, gui::IPokerPanel* panel)
{
    if (!panel)
        return nullptr;
    gui::IPokerDialog& self = tabbedDialog();
    scl::IWindow* own = self.dialogWindow();
    gui::IPokerDialog* creator = nullptr;
    // When this dialog sits inside another window, the dialog at the root creates the child;
    // otherwise, or when the root is not a poker dialog, this dialog does it itself.
    if (own && own->isWindow() && own->parentWindow(true))
        creator = dynamic_cast<gui::IPokerDialog*>(own->rootWindow(false));
    if (!creator)
        creator = &self;
    // The panel already exists, so the factory just hands it over.
    gui::IPokerPanel* child = creator->createPanel(
        own, [panel] { return panel; }, true, true);
    if (!child)
        return nullptr;
    scl::IWindow* window = windowOf(child);
    // The child goes beneath the tab bar, or beneath the first button when the bar has no window,
    // so that it does not cover the tabs.
    if (scl::IWindow* bar = scl::WIN(m_tabBarBg.get()); bar->isWindow())
        window->stackUnder(bar);
    else if (!m_buttons.empty() && hasWindow(m_buttons.front().get()))
        window->stackUnder(scl::WIN(m_buttons.front().get()));
    m_childPanels.emplace_back(tabId, child);
    return child;
}

gui::IPokerPanel* ITabbedLobbyPanelBase::currentTabPanel()
{
    const int id = m_buttonsGroup.getPushedID();
    if (id < 0)
        return nullptr;
    const auto it = findChildPanel(id);
    return it != m_childPanels.end() ? it->second : nullptr;
}

ITabbedLobbyPanelBase::ChildPanels::iterator ITabbedLobbyPanelBase::findChildPanel(int buttonId)
{
    const int tab = tabIdForButton(buttonId);
    for (auto it = m_childPanels.begin(); it != m_childPanels.end(); ++it)
        if (it->first == tab)
            return it;
    return m_childPanels.end();
}

scl::IButton* ITabbedLobbyPanelBase::findButton(int ctrlId) const
{
    for (const auto& button : m_buttons)
        if (button && scl::WIN(button.get())->ctrlID() == ctrlId)
            return button.get();
    return nullptr;
}

void ITabbedLobbyPanelBase::selectTabByIndex(int index)
{
    scl::IWindow* own = tabbedDialog().dialogWindow();
    // The tab that is already pushed is left alone, as is an index outside the group, such as 3
    // with three buttons.
    if (!own || !own->isWindow() || index < 0 || static_cast<size_t>(index) >= m_buttonsGroup.size() ||
        index == m_buttonsGroup.getPushedIdx())
        return;
    buttonClicked(m_buttonsGroup.buttonAt(static_cast<size_t>(index)));
}

scl::IButton* ITabbedLobbyPanelBase::leftmostEnabledButton() const
{
    scl::IButton* best = nullptr;
    int bestLeft = std::numeric_limits<int>::max();
    for (size_t i = 0; i < m_buttonsGroup.size(); ++i)
    {
        scl::IButton* button = m_buttonsGroup.buttonAt(i);
        if (!hasWindow(button) || !scl::WIN(button)->isEnabled())
            continue;
        const int left = scl::CTRL(button)->position().left();
        // The strict comparison keeps the earlier button of the group when two share the same left
        // edge.
        if (left < bestLeft)
        {
            bestLeft = left;
            best = button;
        }
    }
    return best;
}

void ITabbedLobbyPanelBase::loadTabbedSkin()
{
    gui::IPokerDialog& self = tabbedDialog();
    gui::CResLoader& loader = self.resLoader();
    scl::IWindow* own = self.dialogWindow();
    for (auto it = m_childPanels.begin(); it != m_childPanels.end();)
    {
        if (it->second)
            loader.loadControl(own, -1, 0, it->second);
        scl::IWindow* window = windowOf(it->second);
        // A panel that has no window after the reload is dropped, and selectTab will make a new
        // one when its tab is next chosen. erase returns the next entry, so the iterator advances
        // only in the other branch.
        if (!window || !window->isWindow())
        {
            delete it->second;
            it = m_childPanels.erase(it);
        }
        else
            ++it;
    }
    // Read before loadButtons runs, because reloading the buttons can lose their latch;
    // m_pushedIndex stands in when the group reports none.
    const int pushed = m_buttonsGroup.getPushedIdx() >= 0 ? m_buttonsGroup.getPushedIdx() : m_pushedIndex;
    const CStringUtf8 bar = self.skinPath() + "/tabbar-bg";
    if (loader.hasNode(bar))
        loader.loadStatic(own, -1, bar, 0, CStringUtf8(), *m_tabBarBg);
    else if (scl::WIN(m_tabBarBg.get())->isWindow())
        scl::WIN(m_tabBarBg.get())->destroyWindow();
    loadButtons();
    // The group is filled on the first load only. Later loads reuse the same button objects, so
    // adding them again would duplicate them.
    if (m_buttonsGroup.isEmpty())
    {
        for (const auto& button : m_buttons)
            m_buttonsGroup.add({button.get()});
    }
    else if (pushed >= 0 && static_cast<size_t>(pushed) < m_childPanels.size())
    {
        // The panels' windows were made again with this panel's: the shown tab shows again.
        m_buttonsGroup.pushByIdx(static_cast<unsigned>(pushed));
        selectTab(scl::WIN(m_buttonsGroup.buttonAt(static_cast<size_t>(pushed)))->ctrlID());
        return;
    }
    if (scl::IButton* button = defaultButton())
        buttonClicked(button);
}

void ITabbedLobbyPanelBase::closeChildPanels()
{
    // Closing is a separate pass, so each form is closed while its sibling panels still exist.
    for (const auto& entry : m_childPanels)
    {
        scl::IWindow* window = windowOf(entry.second);
        if (window && window->isWindow())
            dynamic_cast<scl::IForm*>(entry.second)->closeForm(-1);
    }
    for (auto it = m_childPanels.rbegin(); it != m_childPanels.rend(); ++it)
        delete it->second;
    m_childPanels.clear();
}

void ITabbedLobbyPanelBase::destroyTabbedControls()
{
    // Only the windows go; the objects stay in m_buttons and m_tabBarBg and can be loaded again.
    if (scl::WIN(m_tabBarBg.get())->isWindow())
        scl::WIN(m_tabBarBg.get())->destroyWindow();
    for (const auto& button : m_buttons)
        if (hasWindow(button.get()))
            scl::WIN(button.get())->destroyWindow();
}

} // namespace Poker::forms

// The tabbed lobby panel: tab panels made on first use and reused, shared tabs, the tab
// kept over a skin reload, and closing.
#include "formsfixture.h"
#include "testpanels.h"

#include "gui/ui/ipokerdialog.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iwindow.h"

#include <QTemporaryDir>

using namespace Poker::forms;
using formstest::ITestTabs;

namespace tabbedtest
{

// Fixture for a host window on a skin made for these tests. A test calls add() to place a tabbed
// panel, then drives it through buttonClicked() and reads the current tab panel, the child panels
// and the log of created pages.
class TabbedPanel : public formstest::FormsTest
{
protected:
    // The base class has already made a host, so it is dropped before the tabs skin is loaded and
    // a new one is made afterwards. The new host thus starts on the tabs skin.
    void SetUp() override
    {
        formstest::FormsTest::SetUp();
        host.reset();
        ASSERT_TRUE(m_dir->isValid());
        ASSERT_TRUE(formstest::loadTabsSkin(m_dir->path()));
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
    }
    // The base class tears down first, while the skin folder still exists. Only then is the folder
    // deleted and the kit skin loaded again for whatever test comes next.
    void TearDown() override
    {
        formstest::FormsTest::TearDown();
        m_dir.reset();
        formstest::loadKitSkin();
    }
    // Adds a tabbed panel to the host and returns null if the host refuses it. The prepare
    // callback runs before addPanel(), because the first tab is already made while the panel
    // loads; shared tabs or a tab without a panel set later would miss that.
    ITestTabs* add(const std::function<void(ITestTabs&)>& prepare = nullptr)
    {
        ITestTabs* tabs = formstest::makeTabs(subsystem(), &session, &pump);
        if (prepare)
            prepare(*tabs);
        return host->addPanel([tabs] { return tabs->panel(); }) ? tabs : nullptr;
    }
    // Button ids are consecutive from kFirstId, so id(3) belongs to the fourth button.
    static int id(int index) { return formstest::CTestTabs<Poker::gui::CWidgetPokerPanel>::kFirstId + index; }
    // A null panel counts as not shown, because the cast of null gives null. A negative check with
    // this helper therefore also passes for a tab that has no panel.
    static bool shown(Poker::gui::IPokerPanel* panel)
    {
        auto* window = dynamic_cast<Poker::scl::IWindow*>(panel);
        return window && window->isWindow() && !window->isHidden();
    }
    // Looks the panel up without making one; a tab that was not opened yet gives null.
    static Poker::gui::IPokerPanel* panelOf(ITestTabs* tabs, int buttonId)
    {
        auto it = tabs->base().findChildPanel(buttonId);
        return it != tabs->base().childPanels().end() ? it->second : nullptr;
    }

    // Held by pointer so that TearDown() can delete the folder at a chosen moment, before the kit
    // skin is loaded.
    std::unique_ptr<formstest::CTestSkinFolder> m_dir = std::make_unique<formstest::CTestSkinFolder>();
};

TEST_P(TabbedPanel, TheFirstLoadShowsTheLeftmostTab)
{
    ITestTabs* tabs = add();
    ASSERT_NE(tabs, nullptr);
    // One creation proves that the other tabs wait for their first click.
    EXPECT_EQ(tabs->log.created, 1);
    EXPECT_EQ(tabs->base().buttonsGroup().getPushedIdx(), 0);
    ASSERT_NE(tabs->base().currentTabPanel(), nullptr);
    EXPECT_TRUE(shown(tabs->base().currentTabPanel()));
    EXPECT_TRUE(Poker::scl::WIN(tabs->base().tabBarBackground())->isWindow());
}

TEST_P(TabbedPanel, TheShownTabClickedAgainCreatesNothing)
{
    ITestTabs* tabs = add();
    ASSERT_NE(tabs, nullptr);
    Poker::gui::IPokerPanel* first = tabs->base().currentTabPanel();
    tabs->base().buttonClicked(tabs->button(0));
    EXPECT_EQ(tabs->log.created, 1);
    EXPECT_EQ(tabs->base().currentTabPanel(), first);
    EXPECT_TRUE(shown(first));
}

TEST_P(TabbedPanel, ATabIsMadeOnceAndReused)
{
    ITestTabs* tabs = add();
    ASSERT_NE(tabs, nullptr);
    Poker::gui::IPokerPanel* first = tabs->base().currentTabPanel();
    tabs->base().buttonClicked(tabs->button(1));
    Poker::gui::IPokerPanel* second = tabs->base().currentTabPanel();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(tabs->log.created, 2);
    EXPECT_TRUE(shown(second));
    EXPECT_FALSE(shown(first));
    // Going back to the first tab and again to the second must not add to the two panels already
    // created.
    tabs->base().buttonClicked(tabs->button(0));
    tabs->base().buttonClicked(tabs->button(1));
    EXPECT_EQ(tabs->log.created, 2);
    EXPECT_EQ(tabs->base().currentTabPanel(), second);
    EXPECT_TRUE(shown(second));
    EXPECT_FALSE(shown(first));
    EXPECT_EQ(tabs->base().buttonsGroup().getPushedID(), id(1));
}

TEST_P(TabbedPanel, TwoButtonsOfOneTabShareItsPanel)
{
    // The pair sends button id(4) to the tab of id(3). Clicking both gives two creations in all:
    // the first tab at loading and the one shared panel.
    ITestTabs* tabs = add([](ITestTabs& t) { t.sharedTabs = {{id(4), id(3)}}; });
    ASSERT_NE(tabs, nullptr);
    tabs->base().buttonClicked(tabs->button(3));
    Poker::gui::IPokerPanel* fourth = tabs->base().currentTabPanel();
    tabs->base().buttonClicked(tabs->button(4));
    EXPECT_EQ(tabs->base().currentTabPanel(), fourth);
    EXPECT_EQ(tabs->log.created, 2);
    EXPECT_TRUE(shown(fourth));
}

TEST_P(TabbedPanel, AReloadKeepsTheShownTabWhenEnoughPanelsExist)
{
    ITestTabs* tabs = add();
    ASSERT_NE(tabs, nullptr);
    tabs->base().buttonClicked(tabs->button(1));
    tabs->base().buttonClicked(tabs->button(2));
    Poker::gui::IPokerPanel* third = tabs->base().currentTabPanel();
    // The pushed index is 2, so three panels are enough for the reload to keep it. The same panel
    // object is shown again and nothing new is created.
    ASSERT_EQ(tabs->base().childPanels().size(), 3u);
    host->reloadSkin();
    EXPECT_EQ(tabs->base().buttonsGroup().getPushedIdx(), 2);
    EXPECT_EQ(tabs->base().currentTabPanel(), third);
    EXPECT_TRUE(shown(third));
    EXPECT_EQ(tabs->log.created, 3);
}

TEST_P(TabbedPanel, AReloadWithTooFewPanelsShowsTheDefaultTab)
{
    ITestTabs* tabs = add();
    ASSERT_NE(tabs, nullptr);
    tabs->base().buttonClicked(tabs->button(2));
    // The same index 2 is pushed here, but just two panels exist because the second tab was never
    // opened. The reload falls back to index 0.
    ASSERT_EQ(tabs->base().childPanels().size(), 2u);
    host->reloadSkin();
    EXPECT_EQ(tabs->base().buttonsGroup().getPushedIdx(), 0);
    EXPECT_TRUE(shown(panelOf(tabs, id(0))));
    EXPECT_FALSE(shown(panelOf(tabs, id(2))));
}

TEST_P(TabbedPanel, ClosingClosesEveryTabBeforeDestroyingThemLastFirst)
{
    ITestTabs* tabs = add();
    ASSERT_NE(tabs, nullptr);
    tabs->base().buttonClicked(tabs->button(1));
    formstest::CTabsLog* log = &tabs->log;
    std::vector<std::string> events;
    {
        // The log lives in the panel: copy it from the last page's destructor on.
        dynamic_cast<Poker::scl::IForm*>(tabs->panel())->closeForm(-1);
        events = log->events;
    }
    // Both pages are closed first, in the order they were made and with the form's own code -1.
    // Deletion starts afterwards and runs backwards, so no page is deleted while another is still
    // open.
    EXPECT_EQ(events,
              (std::vector<std::string>{"close Tab 1 -1", "close Tab 2 -1", "delete Tab 2", "delete Tab 1"}));
    EXPECT_TRUE(tabs->base().childPanels().empty());
}

TEST_P(TabbedPanel, LeftmostEnabledButtonAndATabWithoutPanel)
{
    ITestTabs* tabs = add([](ITestTabs& t) { t.tabWithoutPanel = id(4); });
    ASSERT_NE(tabs, nullptr);
    Poker::scl::WIN(tabs->button(0))->setEnabled(false);
    EXPECT_EQ(tabs->base().leftmostEnabledButton(), tabs->button(1));
    for (int i = 0; i < 5; ++i)
        Poker::scl::WIN(tabs->button(i))->setEnabled(false);
    EXPECT_EQ(tabs->base().leftmostEnabledButton(), nullptr);
    // Calling the handler directly bypasses the disabled state of the button. Its tab yields no
    // panel, so the current panel becomes null and the one shown before is hidden.
    tabs->base().buttonClicked(tabs->button(4));
    EXPECT_EQ(tabs->base().currentTabPanel(), nullptr);
    EXPECT_FALSE(shown(panelOf(tabs, id(0))));
    // Selecting by index works although button 0 is still disabled, and it brings back the
    // existing panel.
    tabs->base().selectTabByIndex(0);
    EXPECT_TRUE(shown(panelOf(tabs, id(0))));
    // A button that is not a tab button is ignored.
    std::unique_ptr<Poker::scl::IButton> stranger(
        Poker::scl::IButton::createInstance(subsystem(), &tabs->base()));
    // The stranger is a child of the panel but not a member of the button group, so the pushed
    // index stays at 0.
    tabs->base().buttonClicked(stranger.get());
    EXPECT_EQ(tabs->base().buttonsGroup().getPushedIdx(), 0);
}

// Each test runs twice, once for back end 0 and once for back end 1.
INSTANTIATE_TEST_SUITE_P(BackEnds, TabbedPanel, ::testing::Values(0, 1), formstest::backEndName);

} // namespace tabbedtest

// The table window's hot keys: tile and cascade, keys held by open panels, the game hook and the
// dialog's own key handling.
#include "closefixture.h"

#include "forms/table/ctableexitpanel.h"
#include "gui/ui/cwidgetactionbutton.h"

namespace closetest
{

class TableHotKeysTest : public TableCloseTest
{
protected:
    TableHotKeysTest()
    {
        Poker::cc::CTableHotKeys& keys = m_host.m_options.tableHotKeys;
        keys.useHotKeys = true;
        keys.tableTile = "T";
        keys.tableCascade = "Shift+Ctrl+F";
    }
    bool press(int key, int modifiers = 0, const char* text = "")
    {
        return m_window->handleKey(key, modifiers, text);
    }
};

TEST_F(TableHotKeysTest, TileAndCascadeMatchAsKeySequencesAndStopThere)
{
    ASSERT_NE(open(false), nullptr);
    EXPECT_TRUE(press(Qt::Key_T, 0, "t"));
    EXPECT_EQ(m_services.m_calls, (std::vector<std::string>{"tile"}));
    // Stored as "Shift+Ctrl+F", pressed in Qt's order.
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(m_services.m_calls, (std::vector<std::string>{"tile", "cascade"}));
    EXPECT_TRUE(m_window->m_gameKeys.empty()) << "a matched key goes no further";
    // Another key: the game hook, and no arrangement.
    EXPECT_FALSE(press(Qt::Key_G, 0, "g"));
    EXPECT_EQ(m_window->m_gameKeys, (std::vector<int>{Qt::Key_G}));
    EXPECT_EQ(m_services.m_calls.size(), 2u);
}

TEST_F(TableHotKeysTest, ANamelessKeyNeverMatchesAnUnsetHotKey)
{
    m_host.m_options.tableHotKeys.tableTile = "";
    m_host.m_options.tableHotKeys.tableCascade = "no+such+key";
    ASSERT_NE(open(false), nullptr);
    press(Qt::Key_VolumeUp);
    press(Qt::Key_Launch0);
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_EQ(m_window->m_gameKeys.size(), 2u);
}

TEST_F(TableHotKeysTest, WithHotKeysOffAKeyStillReachesTheGameHook)
{
    m_host.m_options.tableHotKeys.useHotKeys = false;
    ASSERT_NE(open(false), nullptr);
    EXPECT_FALSE(press(Qt::Key_T, 0, "t"));
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_EQ(m_window->m_gameKeys, (std::vector<int>{Qt::Key_T}));
}

TEST_F(TableHotKeysTest, AnOpenPanelSwallowsTheKeys)
{
    ASSERT_NE(open(false), nullptr);
    // A plain child panel (as a menu or the emoticons are).
    Poker::forms::CTableExitPanel panel(m_window);
    m_window->m_panels.push_back(&panel);
    EXPECT_FALSE(press(Qt::Key_T, 0, "t"));
    EXPECT_FALSE(press(Qt::Key_Escape));
    EXPECT_TRUE(m_window->isWindow()) << "Escape did not reach the dialog";
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_TRUE(m_window->m_gameKeys.empty());
    m_window->m_panels.clear();
    EXPECT_TRUE(press(Qt::Key_T, 0, "t"));
}

TEST_F(TableHotKeysTest, TheFirstActionButtonWithTheActionIsFound)
{
    ASSERT_NE(open(false), nullptr);
    const auto& buttons = m_window->actionButtons();
    ASSERT_GE(buttons.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        buttons[i]->addAction(5);
        ASSERT_TRUE(buttons[i]->setAction(5));
    }
    EXPECT_EQ(m_window->findActionButton(5), buttons[0].get());
    EXPECT_EQ(m_window->findActionButton(36), nullptr);
}

} // namespace closetest

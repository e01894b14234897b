// The stake controls in real windows: "stakes-inline.png" (a vertical table with the controls on
// it, four presets with money captions) and "stakes-popup.png" (the pop-up over a horizontal
// table, opened by Raise).
#include "stakesfixture.h"
#include "windowshot.h"

#include <QTest>

namespace stakestest
{

TEST_F(StakeControlsTest, InlineOnAVerticalTable)
{
    CEditedTableSkin skin(verticalLayout());
    usePortraitScreen();
    Poker::forms::CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVerticalWindow());
    CTableStakeControlsPanel* panel = panelOf(*window);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->kind(), ITableStakeControls::kindEmbedded);
    setState(*window, preFlop());
    decide(*panel, 20);
    panel->stakeControls().setAmountText("1.40");
    panel->stakeControls().raiseAll();
    EXPECT_FALSE(formstest::saveWindowShot(window, "stakes-inline").isEmpty());
}

TEST_F(StakeControlsTest, PopupOverAHorizontalTable)
{
    Poker::forms::CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    CTableStakeControlsPanel* panel = panelOf(*window);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->kind(), ITableStakeControls::kindSeparate);
    setState(*window, preFlop());
    decide(*panel, 20);
    panel->openForAction(CTableStakeControlsPanel::kRaise);
    QTest::qWait(400);
    EXPECT_FALSE(formstest::saveWindowShot(window, "stakes-popup").isEmpty());
}

} // namespace stakestest

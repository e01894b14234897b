// The table window's controls in a real window under Xvfb: "table-action-buttons.png" (the
// player's turn: fold, call and raise with their second line) and "table-away.png" (the player
// is away: the back buttons).
#include "controlsfixture.h"
#include "windowshot.h"

namespace tabletest
{

TEST_F(TableControlsTest, ScreenTheActionButtonsOnThePlayersTurn)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x02, 1, {1, 3, 9});
    m_window->enableControlsNow();
    m_window->SetActionControls(true);
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "table-action-buttons").isEmpty());
}

TEST_F(TableControlsTest, ScreenTheBackButtonsOfAnAwayPlayer)
{
    connectServer();
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x01);
    m_controls.m_sittingOut = 2;
    m_window->enableControlsNow();
    m_window->updateBackButton();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "table-away").isEmpty());
}

} // namespace tabletest

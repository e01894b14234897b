// The table menu and a player menu over a real table window under Xvfb: "table-menu.png" (the
// cash table's options and actions) and "table-player-menu.png" (another player's nick, stack,
// note, colour labels and switches).
#include "menupanelsfixture.h"
#include "windowshot.h"

namespace closetest
{

namespace
{

// Waits out the panel's slide-in: its place stays the same over three looks.
void waitUntilPlaced(Poker::scl::IWindow* panel)
{
    int still = 0;
    Poker::scl::CPosition last = panel->windowRect();
    const bool placed = QTest::qWaitFor(
        [&]
        {
            QTest::qWait(40);
            const Poker::scl::CPosition now = panel->windowRect();
            still = now.left() == last.left() && now.top() == last.top() ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        5000);
    EXPECT_TRUE(placed) << "the panel came to rest";
}

} // namespace

TEST_F(MenuPanelsTest, ScreenTheTableMenu)
{
    ASSERT_NE(open(true), nullptr);
    m_window->menuButtonClicked();
    ASSERT_NE(findPanel<Poker::forms::CTableMenuPanel>(), nullptr);
    waitUntilPlaced(findPanel<Poker::forms::CTableMenuPanel>());
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "table-menu").isEmpty());
}

TEST_F(MenuPanelsTest, ScreenAPlayerMenu)
{
    CNotesDouble notes;
    Poker::forms::setPlayerNotesService(&notes);
    ASSERT_NE(open(true), nullptr);
    notes.notes[state().m_seats.at(1).m_playerId] = "Raises every button; folds to 3-bets.";
    Poker::forms::CTablePlayerMenuPanel* menu = openPlayerMenu(1);
    ASSERT_NE(menu, nullptr);
    clickBox(*menu, 42102);
    waitUntilPlaced(menu);
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "table-player-menu").isEmpty());
    m_host.closeAll();
    Poker::forms::setPlayerNotesService(nullptr);
}

} // namespace closetest

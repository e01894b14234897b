// The table menu and a player menu over a real table window under Xvfb: "table-menu.png" (the
// cash table's options and actions) and "table-player-menu.png" (another player's nick, stack,
// note, colour labels and switches).
#include "menupanelsfixture.h"
#include "windowshot.h"

namespace closetest
{

TEST_F(MenuPanelsTest, ScreenTheTableMenu)
{
    ASSERT_NE(open(true), nullptr);
    m_window->menuButtonClicked();
    ASSERT_NE(findPanel<Poker::forms::CTableMenuPanel>(), nullptr);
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
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "table-player-menu").isEmpty());
    m_host.closeAll();
    Poker::forms::setPlayerNotesService(nullptr);
}

} // namespace closetest

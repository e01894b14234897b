// The game selector and the hand replay window in real windows under Xvfb: "game-selector-host.png"
// (three hands of a table, one chosen), "replay-host.png" (a hand at its end) and
// "replay-host-playing.png" (the same hand played back to its second stored state) and
// "game-selector-panel.png" (the panel form over a table window).
#include "../../windowshot.h"
#include "gamereplayfixture.h"

#include <QTest>

namespace replaytest
{

using GameReplayScreen = GameReplayTest;

TEST_F(GameReplayScreen, TheSelectorWithThreeHands)
{
    CGameMarks m;
    for (uint32_t id : {9001u, 9002u, 9003u})
    {
        m.begin = id == 9001   ? "2026-12-16 08:00:00"
                  : id == 9002 ? "2026-12-16 08:02:00"
                               : "2026-12-16 08:04:00";
        m.end = id == 9001   ? "2026-12-16 08:01:30"
                : id == 9002 ? "2026-12-16 08:03:10"
                             : "2026-12-16 08:05:45";
        addGame(id, m);
    }
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    pickRow(*selector, 1);
    EXPECT_FALSE(formstest::saveWindowShot(selector, "game-selector-host").isEmpty());
}

TEST_F(GameReplayScreen, AHandAtItsEndAndPlayedBack)
{
    addGame(9001);
    addGame(9002);
    CTableReplayDialog* replay = openReplay(9002);
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(replay, "replay-host").isEmpty());
    replay->startPlayback();
    Poker::testsupport::fireTimer(*replay, CTableReplayDialog::kPlaybackTimer);
    Poker::testsupport::fireTimer(*replay, CTableReplayDialog::kPlaybackTimer);
    EXPECT_FALSE(formstest::saveWindowShot(replay, "replay-host-playing").isEmpty());
}

using GameSelectorPanelScreen = GameSelectorPanelTest;

TEST_F(GameSelectorPanelScreen, ThreeHandsInThePanel)
{
    for (uint32_t id : {9001u, 9002u, 9003u})
        addGame(id);
    openPanel();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "game-selector-panel").isEmpty());
}

} // namespace replaytest

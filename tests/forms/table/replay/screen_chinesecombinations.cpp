// The combinations panel over a classic Chinese-poker table under Xvfb: "chinese-combinations.png"
// (thirteen cards to arrange, the pair of aces selected).
#include "../../windowshot.h"
#include "chinesecombinationsfixture.h"

namespace replaytest
{

using ChineseCombinationsScreen = ChineseCombinationsTest;

TEST_F(ChineseCombinationsScreen, ThirteenCardsToArrange)
{
    ASSERT_TRUE(m_graphics->onClientCardsChanged());
    auto* scene = dynamic_cast<Poker::gui::CTableGraphicsScene*>(m_window->graphicsScene());
    ASSERT_NE(scene, nullptr);
    panel()->updateCombinations();
    panel()->updateButtons();
    Poker::scl::WIN(panel())->showWindowImmediately(true);
    panel()->selectNextCombination(12100 + 1);
    scene->updateOwnChineseCards();
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "chinese-combinations").isEmpty());
}

} // namespace replaytest

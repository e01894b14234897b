// The Chinese-poker combinations panel: made by the Chinese table window, its buttons follow the
// unplaced cards, presses cycle through a kind strongest first, and it closes once nothing is
// left to arrange.
#include "chinesecombinationsfixture.h"

#include "scl/ui/iwindow.h"

#include <set>

namespace replaytest
{

namespace
{

// Turns the selection into a set, so the checks compare which cards are selected and ignore the
// order in which the panel picked them.
std::set<int> selected(const Poker::gui::CTableGraphicsData& graphics)
{
    return {graphics.selectedCards().begin(), graphics.selectedCards().end()};
}

// Answers false both for a missing button and for a disabled one. A test that must tell the two
// apart asks combinationButton() for null itself, as the test with another game does.
bool enabled(const CTableChineseCombinationsPanel& panel, int kind)
{
    Poker::scl::IButton* button = panel.combinationButton(kind);
    return button != nullptr && Poker::scl::WIN(button)->isEnabled();
}

} // namespace

TEST_F(ChineseCombinationsTest, TheChineseTableWindowMakesThePanelWithItsButtons)
{
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->skinPath(), "/table_chinese_combinations_panel");
    EXPECT_EQ(panel()->captionText(), "Combinations");
    // Kinds run from 1 to 9 and a button's control id is 12100 plus its kind, so kind 4 has id
    // 12104. Later tests hand that id straight to selectNextCombination(), so the two numberings
    // must stay in step.
    for (int kind = 1; kind <= 9; ++kind)
    {
        Poker::scl::IButton* button = panel()->combinationButton(kind);
        ASSERT_NE(button, nullptr) << kind;
        EXPECT_EQ(Poker::scl::WIN(button)->ctrlID(), 12100 + kind);
    }
    EXPECT_TRUE(Poker::scl::WIN(panel()->hideButton())->isWindow());
    // No cards to arrange when the window loaded: the panel waits hidden for the show button.
    EXPECT_TRUE(Poker::scl::WIN(panel())->isHidden());
}

TEST(ChineseCombinationsWindow, AHoldemTableWindowHasNoCombinationsPanel)
{
    // The Chinese panels are registered first, so the null pointer expected below comes from the
    // table's game and not from a factory that was never given the makers.
    Poker::forms::registerChinesePanels(Poker::forms::tableWindowFactory());
    // This is a plain TEST without the fixture: it brings its own host and has to close the host's
    // windows itself before the host goes out of scope.
    kavtest::CTableHost host;
    Poker::forms::CTableDialog* window = host.open(host.cashTable(6));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->chineseCombinationsPanel(), nullptr);
    host.closeAll();
}

TEST_F(ChineseCombinationsTest, KindsFoundFromTheUnplacedCardsEnableTheirButtons)
{
    // Three pairs and one odd card. No rank comes three times, no five ranks follow each other and
    // no suit has more than three cards, so only kind 1 (a pair) and kind 2 (two pairs) can be
    // made.
    holdCards({card(12, 0), card(12, 1), card(11, 0), card(11, 1), card(3, 0), card(3, 1), card(7, 2)});
    std::set<int> kinds;
    // found() is keyed by kind; only the keys are gathered here, so the check does not depend on
    // how many combinations a kind has.
    for (const auto& entry : panel()->found())
        kinds.insert(entry.first);
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
    // The array starts at 0 and kinds start at 1, hence the index kind - 1 in the loop.
    const bool expected[] = {true, true, false, false, false, false, false, false, false};
    for (int kind = 1; kind <= 9; ++kind)
        EXPECT_EQ(enabled(*panel(), kind), expected[kind - 1]) << kind;

    // One card left: nothing is found and every button is disabled.
    holdCards({card(12, 0)});
    // This also shows that the kinds found for the previous hand are dropped and not added to.
    EXPECT_TRUE(panel()->found().empty());
    for (int kind = 1; kind <= 9; ++kind)
        EXPECT_FALSE(enabled(*panel(), kind)) << kind;
}

TEST_F(ChineseCombinationsTest, PressesCycleStrongestFirstAndSelectOnlyTheCombinationsCards)
{
    const int aces[] = {card(12, 0), card(12, 1)};
    const int kings[] = {card(11, 0), card(11, 1)};
    const int fives[] = {card(3, 0), card(3, 1)};
    // The cards are held in mixed order, with a five first and the aces apart, so strongest first
    // has to come from the panel's own ranking and not from the order of the hand.
    holdCards({fives[0], kings[0], aces[0], card(7, 2), fives[1], aces[1], kings[1]});
    // Three pairs but four expected presses: the fourth entry repeats the aces, because after the
    // weakest pair the cycle starts again at the strongest.
    const std::set<int> pairs[] = {
        {aces[0], aces[1]}, {kings[0], kings[1]}, {fives[0], fives[1]}, {aces[0], aces[1]}};
    for (const std::set<int>& pair : pairs)
    {
        panel()->buttonClicked(panel()->combinationButton(1));
        EXPECT_EQ(selected(*m_graphics), pair);
    }
    // Two pairs: aces and kings first; a press of another kind replaces the selection.
    panel()->buttonClicked(panel()->combinationButton(2));
    // Kind 2 begins at its own strongest combination although kind 1 has just been pressed four
    // times. The second press keeps the aces and trades the kings for the fives.
    EXPECT_EQ(selected(*m_graphics), (std::set<int>{aces[0], aces[1], kings[0], kings[1]}));
    panel()->buttonClicked(panel()->combinationButton(2));
    EXPECT_EQ(selected(*m_graphics), (std::set<int>{aces[0], aces[1], fives[0], fives[1]}));

    // A kind without combinations only clears the selection.
    panel()->selectNextCombination(12100 + 5);
    EXPECT_TRUE(selected(*m_graphics).empty());
}

TEST_F(ChineseCombinationsTest, AStraightSelectsItsFiveCards)
{
    // Ranks 0 to 5 hold two straights, 1 to 5 and 0 to 4, and rank 9 belongs to neither. The
    // higher one is expected first. The suits are mixed, so five cards of one suit are not
    // available.
    holdCards({card(0, 0), card(1, 1), card(2, 2), card(3, 3), card(4, 0), card(5, 1), card(9, 2)});
    panel()->selectNextCombination(12100 + 4);
    EXPECT_EQ(selected(*m_graphics),
              (std::set<int>{card(1, 1), card(2, 2), card(3, 3), card(4, 0), card(5, 1)}));
    panel()->selectNextCombination(12100 + 4);
    EXPECT_EQ(selected(*m_graphics),
              (std::set<int>{card(0, 0), card(1, 1), card(2, 2), card(3, 3), card(4, 0)}));
}

TEST_F(ChineseCombinationsTest, NothingLeftToArrangeClosesThePanel)
{
    holdCards({card(12, 0), card(12, 1)});
    // The panel is put on screen first, so that the next check says something: with two cards
    // still unplaced, EnableControls() has to leave an open panel open.
    Poker::scl::WIN(panel())->showWindowImmediately(true);
    panel()->EnableControls();
    EXPECT_FALSE(panel()->isClosing());

    // The cards are removed directly in the graphics data; the EnableControls() call that follows
    // is what makes the panel look at them again and close.
    m_graphics->m_unplacedCards.clear();
    panel()->EnableControls();
    EXPECT_TRUE(panel()->isClosing());
}

TEST_F(ChineseCombinationsTest, TheHideButtonClosesAndShowPanelOpensAgain)
{
    holdCards({card(12, 0), card(12, 1)});
    Poker::scl::WIN(panel())->showWindowImmediately(true);
    panel()->buttonClicked(panel()->hideButton());
    EXPECT_TRUE(panel()->isClosing());
    // Hides the window at once after the closing has begun, so showPanel() starts from a hidden
    // panel. It has to clear the closing state as well, or isClosing() would stay true.
    Poker::scl::WIN(panel())->showWindowImmediately(false);
    panel()->showPanel();
    EXPECT_FALSE(panel()->isClosing());
}

TEST_F(ChineseCombinationsTest, APanelForAnotherGameHasNoCombinationButtons)
{
    // A copy of the fixture's table info: changing the game type here leaves the fixture's own
    // helper on the Chinese game.
    Poker::CTableInfoPermanent table = m_helper->tableInfo();
    table.m_gameType = 'H';
    Poker::gui::CGameDataHelper holdem(table, 0, false);
    // The panel is built by hand on the Chinese window but with game data of type 'H'. Since the
    // window is the same as in the other tests, the missing buttons have to follow from the game
    // data.
    Poker::gui::IPokerPanel* made = new CTableChineseCombinationsPanel(&m_host.m_session, nullptr, *m_window,
                                                                       holdem, *m_graphics, nullptr);
    auto* other = static_cast<CTableChineseCombinationsPanel*>(made);
    m_window->resLoader().loadControl(m_window, -1, 0, made);
    for (int kind = 1; kind <= 9; ++kind)
        EXPECT_EQ(other->combinationButton(kind), nullptr) << kind;
    // The hide button does not depend on the game: it is there even when none of the nine
    // combination buttons is made.
    EXPECT_TRUE(Poker::scl::WIN(other->hideButton())->isWindow());
    // The test made this panel, so the test destroys it, and does so while the local helper given
    // to the panel is still alive.
    Poker::gui::IPokerDialog::destroyPanel(made);
}

} // namespace replaytest

namespace replaytest
{

TEST_F(ChineseCombinationsTest, ASkinLoadWhileCardsWaitShowsTheNewPanelAtOnce)
{
    m_graphics->m_unplacedCards = {card(12, 0), card(12, 1), card(3, 0)};
    // The cards have to be in place before the reload, because the panel decides while loading
    // whether to show itself. Without cards it would stay hidden, as in the first test. panel() is
    // asked again afterwards instead of keeping a pointer across the reload.
    m_window->ReloadSkin(true);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(Poker::scl::WIN(panel())->isHidden());
}

} // namespace replaytest

namespace replaytest
{

namespace
{

// Counts a button as shown only if it exists, its window has been created and it is not hidden, so
// a button the skin lacks reads as not shown instead of crashing the check.
bool shown(Poker::scl::IButton* button)
{
    Poker::scl::IWindow* window = Poker::scl::WIN(button);
    return window != nullptr && window->isWindow() && !window->isHidden();
}

// A panel that is still closing may not be hidden yet, so isClosing() is checked too; otherwise
// the tests would call it open right after a press on hide.
bool open(const CTableChineseCombinationsPanel& panel)
{
    return panel.isWindow() && !panel.isHidden() && !panel.isClosing();
}

} // namespace

// The window's show and hide buttons open and close the panel and trade places with each other.
TEST_F(ChineseCombinationsTest, TheWindowsShowAndHideButtonsFollowThePanel)
{
    m_graphics->m_unplacedCards = {card(12, 0), card(12, 1), card(3, 0)};
    m_window->enableControlsNow();
    // Waiting cards alone do not open the panel here. They only bring up the show button, unlike a
    // skin load with cards waiting.
    ASSERT_FALSE(open(*panel()));
    EXPECT_TRUE(shown(m_window->showChineseCombinationsButton()));
    EXPECT_FALSE(shown(m_window->hideChineseCombinationsButton()));

    m_window->buttonClicked(m_window->showChineseCombinationsButton());
    EXPECT_TRUE(open(*panel()));
    // No EnableControls() call is made on the panel in this test: opening it through the window
    // must itself work out the kinds for the waiting cards.
    EXPECT_EQ(panel()->found().count(1), 1u) << "the pair is offered at once";
    EXPECT_FALSE(shown(m_window->showChineseCombinationsButton()));
    EXPECT_TRUE(shown(m_window->hideChineseCombinationsButton()));

    m_window->buttonClicked(m_window->hideChineseCombinationsButton());
    EXPECT_FALSE(open(*panel()));
    EXPECT_TRUE(shown(m_window->showChineseCombinationsButton()));
    EXPECT_FALSE(shown(m_window->hideChineseCombinationsButton()));
}

// With nothing to place the show button stays away; without a panel the buttons do nothing.
TEST_F(ChineseCombinationsTest, NoCardsToPlaceLeavesTheShowButtonHidden)
{
    m_graphics->m_unplacedCards.clear();
    m_window->enableControlsNow();
    EXPECT_FALSE(shown(m_window->showChineseCombinationsButton()));
    EXPECT_FALSE(shown(m_window->hideChineseCombinationsButton()));
}

// An open panel follows the cards left to place: after a move its kinds are those of the cards
// still in the hand, and with nothing left it closes.
TEST_F(ChineseCombinationsTest, AnOpenPanelFollowsTheCardsAfterAMove)
{
    m_graphics->m_unplacedCards = {card(12, 0), card(12, 1), card(3, 0), card(3, 1)};
    // Opens the panel through the window's own method and not through a button; the argument true
    // stands for show.
    m_window->showChineseCombinations(true);
    ASSERT_TRUE(open(*panel()));
    ASSERT_EQ(panel()->found().count(2), 1u) << "two pairs";

    // One card of rank 12 has left the hand, so the pair of rank 3 remains: kind 1 is still found
    // and kind 2 no longer is.
    m_graphics->m_unplacedCards = {card(12, 0), card(3, 0), card(3, 1)};
    // The end of a drag is one of three ways to refresh the panel that this test walks through;
    // the other two are a change of the drawing state and a direct call of
    // updateChineseCombinationsPanel().
    m_window->dropDraggedCard(true, Poker::scl::CPoint(-1, -1));
    EXPECT_EQ(panel()->found().count(2), 0u);
    EXPECT_EQ(panel()->found().count(1), 1u);
    EXPECT_FALSE(enabled(*panel(), 2));

    m_graphics->m_unplacedCards = {card(9, 2), card(9, 3)};
    m_window->onDrawingGameStateChanged(false);
    EXPECT_TRUE(open(*panel()));
    EXPECT_EQ(panel()->found().count(1), 1u);

    m_graphics->m_unplacedCards.clear();
    m_window->updateChineseCombinationsPanel();
    EXPECT_FALSE(open(*panel()));
}

} // namespace replaytest

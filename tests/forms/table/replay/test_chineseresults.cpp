// The Chinese-poker hand results panel: the rows of the batch's finished hands, their signs and
// colours, the headers and the expanded form.
#include "chineseresultsfixture.h"

namespace replaytest
{

namespace
{
// The text of a cell that has no result to show, spelled as UTF-8 bytes so that it does not depend
// on the encoding of the source file.
const char* const kNone = "\xE2\x80\x94";
}

TEST_F(ChineseResultsTest, TheTableWindowFactoryMakesThePanelOnTheWindowsGameData)
{
    const Poker::forms::CTableWindowFactory& factory = Poker::forms::tableWindowFactory();
    // ASSERT stops the test here, before the next line would call a maker that is not set.
    ASSERT_TRUE(bool(factory.chineseHandsResults));
    Poker::gui::IPokerPanel* made = factory.chineseHandsResults(*m_window);
    auto* panel = dynamic_cast<CTableChineseHandsResultsPanel*>(made);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->skinPath(), "/table_chinese_hands_results");
    // The panel was made for this test alone, so the test destroys it, through the interface
    // pointer the factory returned.
    Poker::gui::IPokerDialog::destroyPanel(made);
}

TEST_F(ChineseResultsTest, BeforeTheFirstHandTheRowIsEmptyUntilTheTableFinishes)
{
    // The arguments are the hand number, the table state and the points of the finished hands.
    // With state 3 the current hand counts as finished. That is why hand 1 shows no result in
    // state 2 and its points in state 3.
    setHands(0, 2, {});
    EXPECT_EQ(row(0), (std::vector<std::string>{kNone, kNone, kNone}));
    setHands(0, 3, {});
    EXPECT_EQ(row(0), (std::vector<std::string>{"+0", "+0", "+0"}));
    setHands(1, 2, {});
    EXPECT_EQ(row(0), (std::vector<std::string>{kNone, kNone, kNone}));
    setHands(1, 3, {{4, -12, 8}});
    EXPECT_EQ(row(0), (std::vector<std::string>{"+4", "-12", "+8"}));
    panel().toggleExpanded();
    setHands(0, 2, {});
    // The expanded form has one row for each finished hand, so before the first result it has no
    // cells, while the collapsed form keeps its one row of placeholders.
    EXPECT_EQ(panel().cellCount(), 0);
}

TEST_F(ChineseResultsTest, DuringTheThirdHandTheFinishedHandsShow)
{
    setHands(3, 2, {{1, -1, 0}, {6, 0, -6}});
    EXPECT_EQ(panel().cellCount(), 3);
    // Collapsed, the single row is the latest finished hand, here the second.
    EXPECT_EQ(row(0), (std::vector<std::string>{"+6", "+0", "-6"}));
    panel().toggleExpanded();
    EXPECT_TRUE(panel().isExpanded());
    EXPECT_EQ(panel().columnCount(), 4);
    // Two finished hands times four columns: the hand number and three players.
    EXPECT_EQ(panel().cellCount(), 8);
    EXPECT_EQ(row(0), (std::vector<std::string>{"1", "+1", "-1", "+0"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"2", "+6", "+0", "-6"}));
}

TEST_F(ChineseResultsTest, PointsTakeTheirColoursAndZeroKeepsTheCells)
{
    setHands(1, 3, {{5, -12, 0}});
    panel();
    const Poker::scl::CColor cellColor(1, 2, 3);
    const struct
    {
        int column;
        const char* text;
        Poker::scl::CColor color;
    } cases[] = {{0, "+5", Poker::scl::CColor(0x5B, 0xD6, 0x7A)},
                 {1, "-12", Poker::scl::CColor(0xFF, 0x6B, 0x6B)},
                 {2, "+0", cellColor}};
    for (const auto& c : cases)
    {
        // The colour starts as the caller's own in each case. Positive and negative points
        // overwrite it, and zero has to leave it untouched.
        Poker::scl::CColor color = cellColor;
        EXPECT_EQ(panel().cellText(0, c.column, &color), c.text);
        EXPECT_EQ(color.value, c.color.value) << c.text;
    }
}

TEST_F(ChineseResultsTest, HeadersNameTheDealtSeatsAndNumberTheMissingOnes)
{
    setHands(1, 3, {{1, 2, 3}});
    // Without state flags seat 1 no longer counts as dealt. Its column disappears, and its points
    // (2) are skipped: column 1 now belongs to seat 2 and shows +3.
    m_state.m_seats[1].m_stateFlags = 0;
    // The helper gets a fresh copy of the state; changing m_state alone would not reach it.
    m_helper->setDrawingState(std::make_shared<Poker::CClientGameState>(m_state));
    EXPECT_EQ(panel().columnCount(), 2);
    EXPECT_EQ(panel().headerText(0), "player0");
    EXPECT_EQ(panel().headerText(1), "player2");
    // An index past the dealt columns names the seat left out, counted from 1, so seat 1 becomes
    // "Seat 2".
    EXPECT_EQ(panel().headerText(2), "Seat 2");
    EXPECT_EQ(panel().cellText(0, 1, nullptr), "+3");
    panel().toggleExpanded();
    EXPECT_EQ(panel().headerText(0), "Hand");
    EXPECT_EQ(panel().headerText(1), "player0");
}

TEST_F(ChineseResultsTest, ExpandingLoadsTheExpandedNodeAndTheCollapseCaption)
{
    const auto buttonText = [this]
    {
        // The button is fetched from the panel on each call, because toggling loads another skin
        // node.
        lum::base::CStringUtf8 text;
        Poker::scl::WIN(panel().expandButton())->getText(text);
        return text.toStdString();
    };
    setHands(2, 2, {{1, 1, -2}});
    EXPECT_EQ(panel().skinPath(), "/table_chinese_hands_results");
    const int collapsedHeight = Poker::scl::WIN(&panel())->windowRect().height;
    panel().toggleExpanded();
    EXPECT_EQ(panel().skinPath(), "/table_chinese_hands_results_expanded");
    // The caption names the view that the next press leads to, not the one on screen.
    EXPECT_EQ(buttonText(), "Last hand \xE2\x96\xB4");
    EXPECT_GT(Poker::scl::WIN(&panel())->windowRect().height, collapsedHeight);
    panel().toggleExpanded();
    EXPECT_EQ(buttonText(), "All hands \xE2\x96\xBE");
}

TEST_F(ChineseResultsTest, AHiddenPanelHasNoCells)
{
    setHands(2, 3, {{1, 1, -2}, {2, 2, -4}});
    EXPECT_EQ(panel().cellCount(), 3);
    Poker::scl::WIN(&panel())->showWindowImmediately(false);
    // The hands are still there; the count is zero because the panel is hidden.
    EXPECT_EQ(panel().cellCount(), 0);
}

} // namespace replaytest

// The gold hand panel over a poker table window: the scenario handed to the page (trimmed,
// escaped, first after a second, then every half second until the page answers), the page's
// "hand-finished" command with and without a message, and the page closing its window.
#include "forms/tablehost.h"
#include "recordingbannerview.h"
#include "timerdriver.h"

#include "cdm/cnotification.h"
#include "forms/table/panels/cgoldhandtablepanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelper.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/base/scltimer.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using lum::base::CStringUtf8;
using Poker::forms::CGoldHandTablePanel;

// Drives the gold hand panel in two ways: built directly through open(), or made by the table
// window itself when customText() hands it a notification. The page behind the panel is a
// recording view whose answer the test sets and whose received scripts it reads back. The scenario
// timer is fired by hand, so no test waits a real second, and message boxes are collected by the
// table host. A panel from open() is owned through m_panel, while one the window made is looked up
// afresh with windowPanel() and leaves m_panel null.
class GoldHandPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = m_host.open(m_host.cashTable(6));
        ASSERT_NE(m_window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    }
    void TearDown() override
    {
        // The panel was built on a reference to the window, so it goes before closeAll() closes
        // that window. The member is cleared first, so nothing reaches the panel through it during
        // destruction.
        Poker::gui::IPokerPanel* panel = m_panel;
        m_panel = nullptr;
        Poker::gui::IPokerDialog::destroyPanel(panel);
        m_host.closeAll();
    }

    // The panel placed in the window as the window places it.
    CGoldHandTablePanel& open(const CStringUtf8& scenario)
    {
        m_panel = new CGoldHandTablePanel(*m_window, scenario);
        m_window->resLoader().loadControl(m_window, -1, 0, m_panel);
        return *m_panel;
    }
    // Needs a panel opened beforehand, as the newest recorded view is dereferenced unchecked.
    kavtest::CRecordingBannerView& view() { return *m_views.last(); }

    // The scenario timer's interval; 0 when it does not run.
    int scenarioInterval() const
    {
        // Needs m_panel set. A missing timer and a timer without a Qt timer both read as 0.
        Poker::scl::CTimer* timer = m_panel->findTimer(CGoldHandTablePanel::kScenarioTimerId);
        return timer != nullptr && timer->qtTimer() != nullptr ? timer->qtTimer()->interval() : 0;
    }
    bool fireScenarioTimer()
    {
        return Poker::testsupport::fireTimer(*m_panel, CGoldHandTablePanel::kScenarioTimerId);
    }

    // Declared before m_host, so it is constructed first and destroyed after the host and the
    // windows the host holds.
    kavtest::CRecordingBannerViews m_views;
    kavtest::CTableHost m_host;
    Poker::forms::CTableDialog* m_window = nullptr;
    CGoldHandTablePanel* m_panel = nullptr;
};

TEST_F(GoldHandPanelTest, TheTrimmedScenarioGoesToThePageUntilThePageAnswers)
{
    CGoldHandTablePanel& panel = open(" \t\r\nround 7: aces\n\v ");
    EXPECT_EQ(panel.scenario(), "round 7: aces");
    ASSERT_NE(m_views.last(), nullptr);
    EXPECT_EQ(scenarioInterval(), 1000);
    EXPECT_TRUE(view().scripts.empty());

    // An empty answer counts as no answer: the script has been sent once, and the timer goes on
    // with its interval cut from 1000 to 500.
    view().answer = "";
    ASSERT_TRUE(fireScenarioTimer());
    ASSERT_EQ(view().scripts.size(), 1u);
    EXPECT_EQ(view().scripts[0].toStdString(), "setScenario(\"round 7: aces\")");
    EXPECT_EQ(scenarioInterval(), 500);

    // The content of the answer does not matter, only that it is not empty: "busy" ends the
    // repeats just as "ok" would. The second script is still sent, since the answer comes from
    // running it.
    view().answer = "busy";
    ASSERT_TRUE(fireScenarioTimer());
    EXPECT_EQ(view().scripts.size(), 2u);
    EXPECT_EQ(scenarioInterval(), 0);
    EXPECT_FALSE(fireScenarioTimer());
}

TEST_F(GoldHandPanelTest, AnEmptyScenarioStartsNoHandOver)
{
    // Trimming leaves nothing of this text, so the timer is never started.
    open(" \n ");
    EXPECT_EQ(scenarioInterval(), 0);
}

TEST_F(GoldHandPanelTest, TheScenarioStaysOneScriptString)
{
    // Each text must stay inside one double-quoted script string: quotes and line breaks become
    // escapes, a backslash is doubled, and "</" is split so that it cannot end a script element.
    // The bytes E2 80 A8 are U+2028, a line separator that older script engines treat as a line
    // end. Its literal is broken before the "b" because a C++ hex escape takes in every hex digit
    // that follows, and "b" is one.
    const struct
    {
        const char* text;
        const char* script;
    } cases[] = {
        {"say \"hi\"", "setScenario(\"say \\x22hi\\x22\")"},
        {"it's", "setScenario(\"it\\x27s\")"},
        {"a\\b", "setScenario(\"a\\\\b\")"},
        {"one\ntwo", "setScenario(\"one\\x0Atwo\")"},
        {"a\xE2\x80\xA8"
         "b",
         "setScenario(\"a\\u2028b\")"},
        {"</script><script>x()", "setScenario(\"<\\/script><script>x()\")"},
    };
    for (const auto& c : cases)
    {
        CGoldHandTablePanel& panel = open(c.text);
        view().answer = "ok";
        ASSERT_TRUE(fireScenarioTimer()) << c.text;
        EXPECT_EQ(view().scripts.back().toStdString(), c.script) << c.text;
        EXPECT_EQ(panel.scenario(), c.text);
        // Each pass destroys its own panel and clears m_panel first, otherwise open() would
        // overwrite the pointer and TearDown would see only the last panel.
        Poker::gui::IPokerPanel* done = m_panel;
        m_panel = nullptr;
        Poker::gui::IPokerDialog::destroyPanel(done);
    }
}

TEST_F(GoldHandPanelTest, HandFinishedClosesThePanelAndLeavesItsMessageOnTheTable)
{
    // The message is what follows the command name, less one leading slash: "hand-finished/"
    // yields none, and "hand-finishedXYZ" yields "XYZ". Text with markup characters arrives
    // escaped inside a paragraph, while plain text arrives unchanged.
    const struct
    {
        const char* command;
        const char* box; // null: no box
    } cases[] = {
        {"hand-finished", nullptr},
        {"hand-finished/", nullptr},
        {"hand-finished/You won", "You won"},
        {"hand-finishedXYZ", "XYZ"},
        {"hand-finished/<b>all</b> in", "<p>&lt;b&gt;all&lt;/b&gt; in</p>"},
    };
    for (const auto& c : cases)
    {
        m_host.m_boxes.clear();
        CGoldHandTablePanel& panel = open("scenario");
        EXPECT_TRUE(panel.webViewCustomCommandIssued(panel.banner(), c.command)) << c.command;
        EXPECT_TRUE(panel.isClosing()) << c.command;
        if (c.box != nullptr)
        {
            // The box may appear only on a later turn of the event loop, so the count is polled.
            // An expected absence cannot be polled for, so the other branch runs the pending
            // events once and then counts.
            QTRY_COMPARE(m_host.m_boxes.count(), 1);
            EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(), c.box);
        }
        else
        {
            QCoreApplication::processEvents();
            EXPECT_EQ(m_host.m_boxes.count(), 0) << c.command;
        }
        Poker::gui::IPokerPanel* done = m_panel;
        m_panel = nullptr;
        Poker::gui::IPokerDialog::destroyPanel(done);
    }
    EXPECT_EQ(open("x").skinText("dlg.win-game.label-message"), "Gold hand");
}

TEST_F(GoldHandPanelTest, OtherCommandsGoToTheBaseAndThePageClosingClosesThePanel)
{
    CGoldHandTablePanel& panel = open("scenario");
    EXPECT_FALSE(panel.webViewCustomCommandIssued(panel.banner(), "finished"));
    // The command is valid here but the sender is not the panel's banner, so it is refused and the
    // panel stays open.
    EXPECT_FALSE(panel.webViewCustomCommandIssued(nullptr, "hand-finished"));
    EXPECT_FALSE(panel.isClosing());
    panel.webViewCloseRequested(panel.banner());
    EXPECT_TRUE(panel.isClosing());
}

TEST_F(GoldHandPanelTest, TheOnCloseCommandClosesThePanel)
{
    CGoldHandTablePanel& panel = open("scenario");
    EXPECT_TRUE(panel.webViewCustomCommandIssued(panel.banner(), "on-close"));
    EXPECT_TRUE(panel.isClosing());
}

// The window's gold-hand page: the panel the window keeps among its panels (null: none).
CGoldHandTablePanel* windowPanel(Poker::forms::CTableDialog& window)
{
    CGoldHandTablePanel* found = nullptr;
    int count = 0;
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* goldHand = dynamic_cast<CGoldHandTablePanel*>(panel))
        {
            found = goldHand;
            ++count;
        }
    // More than one gold hand panel fails the calling test, so each lookup also checks that a new
    // scenario replaced the old page instead of joining it.
    EXPECT_LE(count, 1);
    return found;
}

void customText(Poker::forms::CTableDialog& window, int type, uint32_t objectId, const char* text)
{
    // The notification lives on the stack and is passed straight to the handler, bypassing the
    // window's queue.
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntCustomTextMessage);
    n.setObjectId(objectId);
    n.setIntParam(type);
    n.setTag(text);
    window.onNTCustomTextMessage(&n);
}

constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;

TEST_F(GoldHandPanelTest, TheTablesScenarioOpensOnePageWhichASkinLoadRenews)
{
    customText(*m_window, 1601, kTableId + 1, "elsewhere");
    EXPECT_EQ(windowPanel(*m_window), nullptr);

    customText(*m_window, 1601, kTableId, " first ");
    ASSERT_NE(windowPanel(*m_window), nullptr);
    EXPECT_EQ(windowPanel(*m_window)->scenario(), "first");
    EXPECT_TRUE(windowPanel(*m_window)->isWindow());
    // The page fills the panel.
    const Poker::scl::CPosition page = Poker::scl::WIN(windowPanel(*m_window)->banner())->windowRect();
    EXPECT_EQ(std::vector<int>({page.left(), page.top(), page.width, page.height}),
              std::vector<int>({0, 0, 480, 360}));
    // The view count before the second scenario. One more afterwards shows that the new text got a
    // page of its own.
    const int pages = int(m_views.views.size());

    customText(*m_window, 1601, kTableId, "second");
    ASSERT_NE(windowPanel(*m_window), nullptr);
    EXPECT_EQ(windowPanel(*m_window)->scenario(), "second");
    EXPECT_EQ(int(m_views.views.size()), pages + 1);

    // The skin load passes no scenario, so "second" must be carried over by the window. The panel
    // is looked up again because the earlier one may be gone.
    m_window->ReloadSkin(true);
    ASSERT_NE(windowPanel(*m_window), nullptr);
    EXPECT_EQ(windowPanel(*m_window)->scenario(), "second");
    EXPECT_TRUE(windowPanel(*m_window)->isWindow());
}

TEST_F(GoldHandPanelTest, TheWinTextIsABoxUnlessThePageTellsIt)
{
    const std::string amount = Poker::utils::formatFunds(250, 'R', true, true, false).c_str();
    // The last bar splits name from amount and earlier bars are dropped from the name, so
    // "AB|CD|250" gives "ABCD" and 250. Object id 0 is accepted like the window's own table.
    // Another table's id, a missing bar, an amount that is no number and a zero amount give no
    // box.
    const struct
    {
        uint32_t objectId;
        const char* text;
        std::string box; // empty: no box
    } cases[] = {
        {0, "AB|CD|250", "ABCD won the gold hand: " + amount},
        {kTableId, "Ann|250", "Ann won the gold hand: " + amount},
        {kTableId + 1, "Ann|250", ""},
        {kTableId, "no amount", ""},
        {kTableId, "Ann|lots", ""},
        {kTableId, "Ann|0", ""},
    };
    for (const auto& c : cases)
    {
        m_host.m_boxes.clear();
        customText(*m_window, 1610, c.objectId, c.text);
        if (!c.box.empty())
        {
            QTRY_COMPARE(m_host.m_boxes.count(), 1);
            EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(), c.box);
        }
        else
        {
            QCoreApplication::processEvents();
            EXPECT_EQ(m_host.m_boxes.count(), 0) << c.text;
        }
    }
    customText(*m_window, 1601, kTableId, "scenario");
    m_host.m_boxes.clear();
    customText(*m_window, 1610, kTableId, "Ann|250");
    QCoreApplication::processEvents();
    EXPECT_EQ(m_host.m_boxes.count(), 0) << "the open page tells the win itself";
}

TEST_F(GoldHandPanelTest, TheNextHandPlayedWithoutPauseClosesThePage)
{
    auto* helper = dynamic_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper());
    ASSERT_NE(helper, nullptr);
    customText(*m_window, 1601, kTableId, "scenario");
    ASSERT_NE(windowPanel(*m_window), nullptr);
    // Each state is a copy of the one currently drawn with only the named fields changed, so the
    // game id stays the same until the last step raises it.
    auto state = std::make_shared<Poker::CClientGameState>(helper->drawingState());
    state->m_tablePauseType = 'b';
    helper->setDrawingState(state);
    m_window->onDrawingGameStateChanged(false);
    ASSERT_NE(windowPanel(*m_window), nullptr);
    EXPECT_FALSE(windowPanel(*m_window)->isClosing());

    // The same hand's state again, unpaused: the room repeats it to its watchers.
    state = std::make_shared<Poker::CClientGameState>(helper->drawingState());
    state->m_tablePauseType = 'N';
    helper->setDrawingState(state);
    m_window->onDrawingGameStateChanged(false);
    ASSERT_NE(windowPanel(*m_window), nullptr);
    EXPECT_FALSE(windowPanel(*m_window)->isClosing());

    // The next hand without a pause.
    state = std::make_shared<Poker::CClientGameState>(helper->drawingState());
    state->m_tablePauseType = 'N';
    // The changed game id together with the 'N' pause type closes the page; the step before had
    // 'N' with the old id and left it open.
    state->m_gameId += 1;
    helper->setDrawingState(state);
    m_window->onDrawingGameStateChanged(false);
    CGoldHandTablePanel* panel = windowPanel(*m_window);
    // Both outcomes count as closed: the window may have dropped the panel already, or still list
    // it while it is closing.
    EXPECT_TRUE(panel == nullptr || panel->isClosing());
}

// A jackpot won at this table is told in a box; one of another table is not this window's.
TEST_F(GoldHandPanelTest, AJackpotWonAtTheTableIsToldInABox)
{
    // The other table's notification goes first and both are sent before the count is checked, so
    // one box is expected for the pair.
    for (const uint32_t table : {kTableId + 1, kTableId})
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntJackpotAwarded);
        n.setObjectId(table);
        n.setTag("Bot1 wins the bad beat jackpot");
        m_window->handleNotification(&n);
    }
    QTRY_COMPARE(m_host.m_boxes.count(), 1);
    EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(), "Bot1 wins the bad beat jackpot");
}

} // namespace

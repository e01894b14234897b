// The queue that brings waiting tables forward, over fake table forms on a fake desktop.
#include "foregroundfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace foregroundqueue_test
{

using namespace tabletest;
using Log = std::vector<std::string>;

class ForegroundQueue : public ::testing::Test
{
protected:
    CFakeTable& table(const char* name)
    {
        m_tables.push_back(std::make_unique<CFakeTable>(m_desktop, name));
        m_tables.back()->createTopLevelForm(nullptr);
        return *m_tables.back();
    }
    Log takeLog()
    {
        Log log;
        log.swap(m_desktop.log);
        return log;
    }

    CFakeDesktop m_desktop;
    CDesktopQueue m_queue{m_desktop};
    std::vector<std::unique_ptr<CFakeTable>> m_tables;
};

TEST_F(ForegroundQueue, NoneActiveBringsForwardADoublePushKeepsOneEntry)
{
    CFakeTable& a = table("a");
    m_queue.push(&a);
    EXPECT_EQ(takeLog(), (Log{"front a"}));
    m_queue.push(&a);
    EXPECT_EQ(takeLog(), (Log{"front a"})) << "the active form pushed again comes in front again";
    EXPECT_EQ(m_queue.forms().size(), 1u);
}

// Another window raised over the active table leaves it the keyboard (a raise without activation):
// at the table's next turn it must come in front again, or the turn passes behind that window.
TEST_F(ForegroundQueue, TheActiveFormCoveredByAnotherWindowComesInFrontAtItsNextPush)
{
    CFakeTable& a = table("a");
    CFakeTable& b = table("b");
    m_queue.push(&a);
    m_queue.remove(&a);
    takeLog();
    ASSERT_EQ(m_desktop.active, &a);
    m_queue.push(&a);
    EXPECT_EQ(takeLog(), (Log{"front a"})) << "the table holding the keyboard was not raised";
    // Queued behind the active one, another table still only asks for attention.
    m_queue.push(&b);
    EXPECT_EQ(takeLog(), (Log{"attention b"}));
    EXPECT_EQ(m_desktop.active, &a);
}

// The table's own modal window (the anti-bot prompt, a box of the room) holds the keyboard: a push
// of the table brings it in front beneath that window (the form keeps it above and leaves it the
// keyboard, or the code the player types goes to the table), without asking for attention.
TEST_F(ForegroundQueue, TheActiveFormsModalWindowKeepsTheKeyboardAtItsPush)
{
    CFakeTable& a = table("a");
    m_queue.push(&a);
    takeLog();
    m_desktop.modalUp = true;
    m_queue.push(&a);
    EXPECT_EQ(takeLog(), (Log{"front a"})) << "the table stayed behind the windows over it";
    EXPECT_EQ(m_desktop.active, &a);
    CFakeTable& b = table("b");
    m_queue.push(&b);
    EXPECT_EQ(takeLog(), (Log{"attention b"}));
}

TEST_F(ForegroundQueue, AnotherActiveQueuedFormMeansAttentionOnly)
{
    CFakeTable& a = table("a");
    CFakeTable& b = table("b");
    m_queue.push(&a);
    takeLog();
    m_queue.push(&b);
    EXPECT_EQ(takeLog(), (Log{"attention b"}));
    EXPECT_EQ(m_desktop.active, &a) << "the table looked at stays in front";
    m_queue.push(&b);
    EXPECT_EQ(takeLog(), (Log{"attention b"}));
    EXPECT_EQ(m_queue.forms().size(), 2u);

    // An active window outside the queue (the lobby) does not hold tables back.
    CFakeTable& lobby = table("lobby");
    m_queue.remove(&a);
    m_queue.remove(&b);
    takeLog();
    m_desktop.active = &lobby;
    m_queue.push(&b);
    EXPECT_EQ(takeLog(), (Log{"front b"}));
}

TEST_F(ForegroundQueue, RemovingTheActiveFormRaisesTheNextWrapping)
{
    CFakeTable& a = table("a");
    CFakeTable& b = table("b");
    CFakeTable& c = table("c");
    for (CFakeTable* t : {&a, &b, &c})
        m_queue.push(t);
    takeLog();
    m_queue.remove(&b);
    EXPECT_EQ(takeLog(), Log{}) << "an inactive form leaves quietly";
    m_queue.push(&b);
    takeLog();
    // Queue a, c, b with a active: removing a raises c, removing the last one wraps to the front.
    m_queue.remove(&a);
    EXPECT_EQ(takeLog(), (Log{"front c"}));
    m_queue.remove(&a);
    EXPECT_EQ(takeLog(), Log{}) << "a form not in the queue is ignored";
    m_desktop.active = &b;
    m_queue.remove(&b);
    EXPECT_EQ(takeLog(), (Log{"front c"}));
    m_queue.remove(&c);
    EXPECT_EQ(takeLog(), Log{}) << "nothing left to raise";
    EXPECT_TRUE(m_queue.forms().empty());
}

TEST_F(ForegroundQueue, AttentionFollowsARefusedActivationOnlyWithAutoOpenTable)
{
    CFakeTable& a = table("a");
    m_desktop.grantsActivation = false;
    m_queue.push(&a);
    EXPECT_EQ(takeLog(), (Log{"front a", "attention a"}));
    m_queue.remove(&a);
    m_queue.setAutoOpenTable(false);
    EXPECT_FALSE(m_queue.autoOpenTable());
    m_queue.push(&a);
    EXPECT_EQ(takeLog(), (Log{"front a"})) << "still brought forward, no attention";
}

TEST_F(ForegroundQueue, NullAndWindowlessFormsIgnored)
{
    m_queue.push(nullptr);
    m_queue.remove(nullptr);
    CFakeTable windowless(m_desktop, "none");
    m_queue.push(&windowless);
    EXPECT_EQ(takeLog(), Log{});
    EXPECT_TRUE(m_queue.forms().empty());
}

TEST(ForegroundQueueInstance, OneQueuePerProcessWithAutoOpenTableOn)
{
    Poker::gui::CForegroundQueue& queue = Poker::gui::CForegroundQueue::instance();
    EXPECT_EQ(&queue, &Poker::gui::CForegroundQueue::instance());
    EXPECT_TRUE(queue.autoOpenTable());
    EXPECT_TRUE(queue.forms().empty());
}

} // namespace foregroundqueue_test

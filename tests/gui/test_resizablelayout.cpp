// The vertical stack of sections: packing, hidden sections, stretch shares, keys and the
// reported shift.
#include "controlskin.h"

#include "gui/base/cresizablelayout.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using guitest::CControlEvents;
using Section = CResizableLayout::Section;
using Item = CResizableLayout::Item;

namespace resizablelayouttest
{

// Used both to create controls and to build the rectangles that results are compared with, so both
// sides carry the same fixed flags.
CPosition fixedRect(int x, int y, int w, int h)
{
    CPosition r(x, y, w, h);
    r.fixedWidth = true;
    r.fixedHeight = true;
    return r;
}

// Controls are children of one shown 400 x 800 form, so whether a section's control is visible
// depends on the layout calls of the test and not on the parent. The raw IWindow pointers handed
// to sections are owned by m_statics. A test reads back the moved rectangles through rectOf and
// the reported shifts through m_shifts.
class ResizableLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_form = std::make_unique<CWidgetForm>();
        m_form->createTopLevelForm(nullptr);
        m_form->setWindowRect(CPosition(0, 0, 400, 800));
        m_form->showWindow(true);
    }
    void TearDown() override
    {
        // Child windows go before the form that contains them. An entry can be null because a test
        // may destroy and reset its control in the middle of the run.
        for (auto& s : m_statics)
            if (s)
                WIN(s.get())->destroyWindow();
        m_form->destroyWindow();
    }
    // A static placed at (x, y, w, h) in the form.
    IWindow* control(int x, int y, int w, int h)
    {
        // The vector owns the control before its window is created. Growing the vector later moves
        // the unique_ptr, not the control, so pointers returned earlier stay valid.
        m_statics.emplace_back(IStatic::createInstance(0, nullptr));
        m_statics.back()->create(m_form.get(), fixedRect(x, y, w, h), "", CFont(), 0, -1);
        return WIN(m_statics.back().get());
    }
    static CPosition rectOf(IWindow* w) { return CTRL(w)->position(); }
    // One section of a single item.
    static Section single(IWindow* w, bool stretch, bool movable)
    {
        Section s;
        // The two flags are independent: a section with neither set is also legal and has its own
        // rules, see SectionOfNeitherKindStaysButPushesTheNext.
        s.m_sectionItems.emplace_back(w, stretch, movable);
        return s;
    }
    CResizableLayout recording()
    {
        // The callback captures the fixture, so the layout must not outlive it; tests keep it as a
        // local. Reports are appended, so m_shifts holds the history of the layout calls and
        // back() is the latest.
        return CResizableLayout([this](CResizableLayout*, int shift) { m_shifts.push_back(shift); });
    }

    std::unique_ptr<CWidgetForm> m_form;
    std::vector<std::unique_ptr<IStatic>> m_statics;
    std::vector<int> m_shifts;
};

TEST_F(ResizableLayout, WithoutSectionsReportsZero)
{
    IWindow* loose = control(10, 10, 50, 50);
    CResizableLayout layout = recording();
    layout.layout();
    // Even with nothing to stack, a layout pass reports once, with shift 0. The control that was
    // never added keeps its place.
    EXPECT_EQ(m_shifts, std::vector<int>{0});
    EXPECT_EQ(rectOf(loose), fixedRect(10, 10, 50, 50));
}

TEST_F(ResizableLayout, HiddenSectionGivesItsRoomBelow)
{
    // The three controls touch: 100 + 30 = 130 and 130 + 40 = 170. The first pass therefore has
    // nothing to correct and reports 0.
    IWindow* a = control(0, 100, 200, 30);
    IWindow* b = control(0, 130, 200, 40);
    IWindow* c = control(0, 170, 200, 50);
    CResizableLayout layout = recording();
    layout.addSection(single(a, false, true));
    const uint64_t middle = layout.addSection(single(b, false, true));
    layout.addSection(single(c, false, true));
    layout.layout(); // already packed: nothing moves
    EXPECT_EQ(m_shifts, std::vector<int>{0});

    // Hiding takes effect on the control at once, but the neighbours keep their places until the
    // next layout call.
    layout.hideSection(middle);
    EXPECT_TRUE(b->isHidden());
    layout.layout();
    EXPECT_EQ(rectOf(a).y, 100);
    EXPECT_EQ(rectOf(c).y, 130);
    EXPECT_EQ(CTRL(c)->originalPosition().y, 130); // the skin position follows
    // The shift is signed: c went from 170 up to 130, the 40 of the hidden section.
    EXPECT_EQ(m_shifts.back(), -40);

    layout.showSection(middle);
    layout.layout();
    EXPECT_EQ(rectOf(b).y, 130);
    EXPECT_EQ(rectOf(c).y, 170);
    // The shift is measured from the previous pass, not from where the controls were created: c
    // goes from 130 back to 170, so 40 and not 0.
    EXPECT_EQ(m_shifts.back(), 40);
}

TEST_F(ResizableLayout, StretchSectionsShareTheFreeHeight)
{
    struct Case
    {
        int height; // of the whole area
        int share;
    };
    // With 500, (500 - 100) / 2 = 200 for each stretch section. With 501 the 401 left over is
    // still split into 200 and 200: the odd pixel is dropped, and the stack ends at 500.
    for (const Case& c : {Case{500, 200}, Case{501, 200}})
    {
        SCOPED_TRACE(c.height);
        // A fixed 100 on top; two stretch sections fill the rest of the area.
        IWindow* fixed = control(0, 0, 200, 100);
        IWindow* first = control(0, 100, 200, 50);
        // The last control reaches down to c.height, and that is what makes the area this tall: no
        // height is passed to the layout, so it comes from the places the controls have now.
        IWindow* second = control(0, 150, 200, c.height - 150);
        CResizableLayout layout;
        layout.addSection(single(fixed, false, true));
        layout.addSection(single(first, true, false));
        layout.addSection(single(second, true, false));
        EXPECT_EQ(layout.stretchSectionCount(), 2);
        EXPECT_EQ(layout.fixedSectionsHeight(), 100);
        layout.layout();
        EXPECT_EQ(rectOf(first), fixedRect(0, 100, 200, c.share));
        EXPECT_EQ(rectOf(second), fixedRect(0, 100 + c.share, 200, c.share));
    }
}

TEST_F(ResizableLayout, StretchItemsWithinASection)
{
    // Given 220 with a fixed 20: each stretch item gets 100; the movable item after the
    // first follows its growth, the plain one stays.
    IWindow* grow1 = control(0, 0, 200, 40);
    IWindow* mover = control(0, 40, 200, 20);
    IWindow* grow2 = control(0, 60, 200, 40);
    IWindow* plain = control(210, 0, 50, 10);
    Section s;
    s.m_sectionItems.emplace_back(grow1, true, false);
    s.m_sectionItems.emplace_back(mover, false, true);
    s.m_sectionItems.emplace_back(grow2, true, false);
    s.m_sectionItems.emplace_back(plain, false, false);
    EXPECT_EQ(s.stretchCount(), 2);
    // Only the items that do not stretch are summed: 20 for mover and 10 for plain.
    EXPECT_EQ(s.fixedHeight(), 30);
    plain->showWindow(false); // hidden: not in the fixed height
    EXPECT_EQ(s.fixedHeight(), 20);
    // (220 - 20) / 2 = 100 for each stretch item. The first grows from 40 to 100, so what follows
    // it moves by 60: mover from 40 to 100 and grow2 from 60 to 120. grow2 then ends at 120 + 100
    // = 220, the given height.
    EXPECT_EQ(s.layoutStretch(0, 220), 0);
    EXPECT_EQ(rectOf(grow1), fixedRect(0, 0, 200, 100));
    EXPECT_EQ(rectOf(mover).y, 100);
    EXPECT_EQ(rectOf(grow2), fixedRect(0, 120, 200, 100)); // moved by the first's growth
    EXPECT_EQ(rectOf(plain), fixedRect(210, 0, 50, 10));
}

// A section that neither stretches nor moves keeps its own y, yet its height still counts when the
// next one is stacked. The sum uses heights and ignores the gap: 50 + 30 + 60 = 140 for the last
// section, which lies above the still one at 200.
TEST_F(ResizableLayout, SectionOfNeitherKindStaysButPushesTheNext)
{
    IWindow* fixedTop = control(0, 50, 200, 30);
    IWindow* still = control(0, 200, 200, 60); // below a gap
    IWindow* last = control(0, 300, 200, 20);
    CResizableLayout layout = recording();
    layout.addSection(single(fixedTop, false, true));
    layout.addSection(single(still, false, false));
    layout.addSection(single(last, false, true));
    layout.layout();
    EXPECT_EQ(rectOf(still).y, 200);
    EXPECT_EQ(rectOf(last).y, 50 + 30 + 60);
    // The last control went from 300 to 140.
    EXPECT_EQ(m_shifts.back(), -160);
}

TEST_F(ResizableLayout, HiddenItemCountsForCurrentNotStoredBounds)
{
    IWindow* top = control(0, 10, 100, 20);
    IWindow* under = control(0, 30, 120, 40);
    Section s;
    s.m_sectionItems.emplace_back(top, false, true);
    s.m_sectionItems.emplace_back(under, false, true);
    under->showWindow(false);
    // The current bounds are the union of both items, hidden or not: the width is the larger of
    // 100 and 120, the height runs from 10 to 30 + 40 = 70, which is 60.
    EXPECT_EQ(s.currentBounds(), CPosition(0, 10, 120, 60));
    // The stored bounds leave out the hidden item, so just the top one remains.
    EXPECT_EQ(s.storedBounds(), CPosition(0, 10, 100, 20));

    // The remembered rectangle changes only on refresh.
    s.moveTo(50);
    EXPECT_EQ(s.m_sectionItems[0].rect().y, 10);
    // moveTo sets the top of the whole section and keeps the distances inside it: the top item
    // goes from 10 to 50, so the one under it goes by the same 40 from 30 to 70, although it is
    // hidden.
    EXPECT_EQ(s.m_sectionItems[1].currentRect().y, 70);
    s.refreshRects();
    EXPECT_EQ(s.m_sectionItems[0].rect().y, 50);
}

TEST_F(ResizableLayout, KeysAndSectionOrder)
{
    IWindow* a = control(0, 0, 100, 10);
    IWindow* b = control(0, 10, 100, 20);
    IWindow* c = control(0, 30, 100, 30);
    CResizableLayout layout;
    const uint64_t ka = layout.addSection(single(a, false, true));
    const uint64_t kb = layout.addSection(single(b, false, true));
    EXPECT_EQ(ka, 1u);
    EXPECT_EQ(kb, 2u);
    // An unknown key inserts at the top: c is then stacked first.
    const uint64_t kc = layout.insertSection(single(c, false, true), 99);
    EXPECT_EQ(kc, 3u);
    layout.layout();
    // c is first in the order, but the stack still starts at 0 and not at the 30 where c was
    // created. a follows at 30 and b at 30 + 10 = 40.
    EXPECT_EQ(rectOf(c).y, 0);
    EXPECT_EQ(rectOf(a).y, 30);
    EXPECT_EQ(rectOf(b).y, 40);
    // Inserted just above a known key.
    layout.removeSection(kc);
    // The returned key is not kept, but it uses up number 4. That is why the next section added
    // below gets 5, even after clear().
    layout.insertSection(single(c, false, true), kb);
    layout.layout();
    EXPECT_EQ(rectOf(a).y, 0);
    EXPECT_EQ(rectOf(c).y, 10);
    EXPECT_EQ(rectOf(b).y, 40);

    layout.removeSection(42); // absent: nothing
    // a, c and b are still there: removing an absent key neither throws nor drops another section.
    EXPECT_EQ(layout.visibleCount(), 3);
    layout.clear();
    EXPECT_TRUE(layout.isEmpty());
    EXPECT_EQ(layout.findSection(kb), nullptr);
    EXPECT_EQ(layout.addSection(Section()), 5u); // keys are never reused
    const uint64_t last = layout.addSection(Section());
    layout.removeSection(last);
    EXPECT_EQ(layout.addSection(Section()), last + 1);
}

// A grid needs a fixed order: it is hidden first and disabled afterwards, and when shown again it
// is enabled first. The subclass notes the enabled state at the moment of each visibility change,
// since the end state alone would not reveal the order.
TEST_F(ResizableLayout, GridEnabledBeforeShownDisabledAfterHidden)
{
    CControlEvents events;
    // Records the grid's enabled state whenever its visibility changes.
    class CWatchedGrid : public CGrid
    {
    public:
        using CGrid::CGrid;
        void showWindowImmediately(bool show) override
        {
            // The state is taken before the base call, so it shows what held when the change was
            // requested.
            enabledAtChange.push_back(isEnabled());
            CGrid::showWindowImmediately(show);
        }
        std::vector<bool> enabledAtChange;
    };
    CWatchedGrid grid(&events);
    grid.create(m_form.get(), fixedRect(0, 0, 200, 100), CFont(), CFont(), 0, -1);
    CResizableLayout layout;
    const uint64_t key = layout.addSection(single(&grid, true, false));
    layout.hideSection(key);
    EXPECT_TRUE(grid.isHidden());
    EXPECT_FALSE(grid.isEnabled());
    layout.showSection(key);
    EXPECT_FALSE(grid.isHidden());
    EXPECT_TRUE(grid.isEnabled());
    // Hidden while still enabled, shown once enabled again.
    ASSERT_GE(grid.enabledAtChange.size(), 2u);
    // Read from the end, because changes before hideSection may also have been recorded. The last
    // entry belongs to showSection and the one before it to hideSection. The size check above
    // keeps size() - 2 from wrapping below zero.
    EXPECT_TRUE(grid.enabledAtChange[grid.enabledAtChange.size() - 2]);
    EXPECT_TRUE(grid.enabledAtChange.back());
    // This grid is a local and not in m_statics, so TearDown would not destroy its window; it has
    // to go here, while the form still exists.
    grid.destroyWindow();
}

// The section outlives its control. It then has no height and no bounds, and the calls on it by
// key must do nothing instead of using the dead pointer.
TEST_F(ResizableLayout, ItemWhoseWindowDiedIsSkipped)
{
    IWindow* a = control(0, 100, 200, 30);
    IWindow* doomed = control(0, 130, 200, 40);
    IWindow* c = control(0, 170, 200, 50);
    CResizableLayout layout = recording();
    layout.addSection(single(a, false, true));
    layout.addSection(single(doomed, false, true));
    layout.addSection(single(c, false, true));
    // The control object and its window go; the item must not touch it again.
    for (auto& s : m_statics)
        if (s && WIN(s.get()) == doomed)
        {
            WIN(s.get())->destroyWindow();
            s.reset();
        }
    layout.layout();
    // The 40 of the dead control is given up as if its section were hidden, so c moves from 170 to
    // 130.
    EXPECT_EQ(rectOf(c).y, 130);
    EXPECT_EQ(m_shifts.back(), -40);
    // The doomed section was added second, and keys count from 1. Hide, show and refresh are all
    // tried because each of them goes through the items.
    layout.hideSection(2);
    layout.showSection(2);
    layout.refresh();
    EXPECT_EQ(layout.findSection(2)->storedBounds(), CPosition());
}

} // namespace resizablelayouttest

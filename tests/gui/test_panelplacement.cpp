// Panels placed inside another window from their own skin node.
#include "panelfixture.h"

#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <memory>
#include <string>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace panelplacementtest
{

// Most tests load one of these nodes by its path. The nodes with a "resize" child are the ones
// loaded under a scaling pair; those without give plain positions, so expected numbers can be read
// straight from "pos". "/scaled_img" has no size and "/scaled_half" has no height, which leaves
// the missing sides to the picture.
const char* const kPanelSkin = R"(<skin>
<frame><pos x='0' y='0' w='400' h='300'/></frame>
<holder><pos x='20' y='20' w='200' h='120'/></holder>
<a_center h-anchor='center'><pos x='5' y='6' w='50' h='40'/></a_center>
<a_bottom v-anchor='bottom'><pos x='5' y='6' w='50' h='40'/></a_bottom>
<a_right_middle h-anchor='right' v-anchor='middle'><pos x='5' y='6' w='50' h='40'/></a_right_middle>
<a_upper h-anchor='CENTER' v-anchor='up'><pos x='5' y='6' w='50' h='40'/></a_upper>
<placed tabStop='false'><pos x='15' y='25' w='120' h='80'/></placed>
<unsized><pos x='15' y='25'/></unsized>
<hidden visible='false'><pos x='15' y='25' w='120' h='80'/></hidden>
<scaled_pos><resize x='K' y='K' w='K' h='K'/><pos x='10' y='10' w='200' h='100'/></scaled_pos>
<scaled_img><resize x='K' y='K' w='K' h='K'/><pos x='10' y='10'/><img src='panel.png'/></scaled_img>
<scaled_half><resize x='K' y='K' w='K' h='K'/><pos x='10' y='10' w='150'/><img src='panel.png'/></scaled_half>
<outer><resize x='K' y='K' w='K' h='K'/><pos x='0' y='0' w='300' h='200'/></outer>
<inner><resize x='K' y='K' w='K' h='K'/><pos x='0' y='0' w='100' h='50'/></inner>
</skin>)";

class PanelPlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kPanelSkin);
        // The picture's height of 90 occurs in no "pos" above, so an expected 90 can only have
        // come from the picture.
        m_skin.m_tree.writePng("skin/panel.png", 160, 90);
        // The host stays unshown: a panel is then hidden only when the load hides it.
        m_skin.form();
    }
    CResLoader& loader() { return *m_skin.m_loader; }
    IWindow* host() { return &m_skin.form(); }
    // The panel keeps working with the fixture's loader, state and pump, so it must not outlive
    // the test body. Each call builds a new panel with no window yet; the first loadControl
    // creates that.
    std::unique_ptr<CLayoutPanel> panel(const char* path)
    {
        return std::make_unique<CLayoutPanel>(loader(), &m_state, &m_pump, path);
    }

    CControlSkin m_skin;
    CPanelSessionState m_state;
    // The pump is built from the address of m_state, so the state has to stay declared above it:
    // members are constructed in this order and destroyed in reverse.
    Poker::cc::CNotificationPump m_pump{&m_state, false};
};

// A valid anchor word replaces the panel's animation kind, while a missing or unknown word leaves
// it as it was.
TEST_F(PanelPlacement, AnchorsFromTheSkinWords)
{
    struct Case
    {
        const char* path;
        int before;
        int expected;
    };
    // A node with one word gets that word's value alone (3 or 8), and "/a_right_middle" gets a
    // combined 14. "/placed" has no anchor attribute, so its 9 must come out unchanged.
    const Case cases[] = {
        {"/a_center", 0, 3},        {"/a_bottom", 0, 8},
        {"/a_right_middle", 0, 14}, {"/a_upper", 5, 5}, // neither word valid (case counts): the set stays
        {"/placed", 9, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto p = panel(c.path);
        // Set before the load, because the non-zero starts are what tell "left alone" from "reset
        // to 0".
        p->setAnimationKind(c.before);
        loader().loadControl(host(), -1, 0, p.get());
        EXPECT_EQ(p->animationKind(), c.expected);
    }
}

TEST_F(PanelPlacement, PositionIdTabStopAndVisibility)
{
    auto p = panel("/placed");
    loader().loadControl(host(), 17, 0, p.get());
    ASSERT_TRUE(p->isWindow());
    EXPECT_EQ(p->ctrlID(), 17);
    EXPECT_EQ(p->position(), CPosition(15, 25, 120, 80));
    EXPECT_FALSE(p->isTabStop()); // "tabStop" "false"
    EXPECT_EQ(p->postLoads, 1);

    auto hidden = panel("/hidden");
    loader().loadControl(host(), -1, 0, hidden.get());
    auto flagged = panel("/a_center");
    // This node has neither "visible" nor "tabStop", so the hiding can only come from the flag,
    // and the tab stop stays on.
    loader().loadControl(host(), -1, 0x40, flagged.get());
    EXPECT_TRUE(flagged->isTabStop());
    EXPECT_EQ(flagged->postLoads, 1);
    EXPECT_EQ(p->hidesAfterSkin, 0);
    EXPECT_EQ(hidden->hidesAfterSkin, 1);  // "visible" "false"
    EXPECT_EQ(flagged->hidesAfterSkin, 1); // 0x40

    // Without "w" and "h" and without a background image the panel is 0 x 0.
    auto unsized = panel("/unsized");
    loader().loadControl(host(), -1, 0, unsized.get());
    EXPECT_EQ(unsized->position().size(), CSize(0, 0));
    EXPECT_EQ(unsized->position().point(), CPoint(15, 25));
}

// With a control as parent instead of the form, the node's 15, 25 is dropped and the panel fills
// from 0, 0. The flag 0x80000000 keeps the skin position; the size of 120 x 80 is the same either
// way.
TEST_F(PanelPlacement, InAControlTheOriginUnlessKept)
{
    std::unique_ptr<IStatic> holder(IStatic::createInstance(0, nullptr));
    loader().loadStatic(host(), 3, "/holder", 0, "", *holder);
    ASSERT_TRUE(WIN(holder.get())->isWindow());

    auto atOrigin = panel("/placed");
    loader().loadControl(WIN(holder.get()), -1, 0, atOrigin.get());
    EXPECT_EQ(atOrigin->position(), CPosition(0, 0, 120, 80));

    auto kept = panel("/placed");
    loader().loadControl(WIN(holder.get()), -1, 0x80000000u, kept.get());
    EXPECT_EQ(kept->position(), CPosition(15, 25, 120, 80));
    // Both panels have their windows inside the holder's, so they are destroyed before it.
    atOrigin->destroyWindow();
    kept->destroyWindow();
    WIN(holder.get())->destroyWindow();
}

// The pair 400 x 300 to 800 x 600 doubles both sides. On a reload the children no longer see the
// form's pair but the panel's own: 150 x 90 to 300 x 180 for "/scaled_half".
TEST_F(PanelPlacement, ReloadInAScaledFormScalesChildrenFromTheOriginalSize)
{
    struct Case
    {
        const char* path;
        CSize original; // from the unscaled "pos", else from "/img"
        CSize scaled;
    };
    const Case cases[] = {
        {"/scaled_pos", CSize(200, 100), CSize(400, 200)},
        {"/scaled_img", CSize(160, 90), CSize(320, 180)},
        // Only the width given: it is kept, the height comes from "/img".
        {"/scaled_half", CSize(150, 90), CSize(300, 180)},
    };
    // SetUp leaves the host unshown. It is shown here because the last checks ask whether a panel
    // inside it is visible.
    host()->showWindow(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto p = panel(c.path);
        const CSize none;
        // The panel takes a pointer to the size, so the local must live through both loads.
        p->presetOriginal = &none; // the stored original size comes from the load
        loader().setScaling(CSize(400, 300), CSize(800, 600));
        loader().loadControl(host(), -1, 0, p.get());
        EXPECT_EQ(p->originalSize(), c.original);
        // The first load creates the children with the form's pair.
        EXPECT_EQ(p->designSeen, CSize(400, 300));
        EXPECT_EQ(p->targetSeen, CSize(800, 600));

        p->showWindowImmediately(true);
        // The panel has a window now, so this second call is a reload. It must put the form's pair
        // back afterwards, which the two loader checks below confirm.
        loader().loadControl(host(), -1, 0, p.get());
        EXPECT_EQ(p->designSeen, c.original);
        EXPECT_EQ(p->targetSeen, c.scaled);
        EXPECT_EQ(loader().designSize(), CSize(400, 300));
        EXPECT_EQ(loader().targetSize(), CSize(800, 600));
        EXPECT_TRUE(p->isVisible()); // the reload keeps the visibility it had
        EXPECT_EQ(p->postLoads, 2);
        loader().resetScaling();
    }
}

// "visible" "false" counts when the panel is first created. Once the panel has been shown, loading
// the same node again must not hide it.
TEST_F(PanelPlacement, ReloadKeepsAHiddenPanelShown)
{
    auto p = panel("/hidden");
    loader().loadControl(host(), -1, 0, p.get());
    ASSERT_TRUE(p->isHidden());
    p->showWindowImmediately(true);
    loader().loadControl(host(), -1, 0, p.get());
    EXPECT_FALSE(p->isHidden());
}

// One side below one is enough to replace both: 300 x 0 becomes 120 x 80, not 300 x 80. A complete
// preset such as 77 x 66 wins over the node's size.
TEST_F(PanelPlacement, StoredOriginalSizeWrittenOnlyWhenBelowOne)
{
    struct Case
    {
        CSize preset;
        CSize expected;
    };
    const Case cases[] = {
        {CSize(0, 0), CSize(120, 80)},
        {CSize(300, 0), CSize(120, 80)},
        {CSize(77, 66), CSize(77, 66)},
    };
    for (const Case& c : cases)
    {
        auto p = panel("/placed");
        p->presetOriginal = &c.preset;
        loader().loadControl(host(), -1, 0, p.get());
        EXPECT_EQ(p->originalSize(), c.expected) << c.preset.width << "x" << c.preset.height;
    }
}

TEST_F(PanelPlacement, ScalingPairUnchangedAfterEveryLoad)
{
    // Both sides grow by 1.5, so an original of 300 x 200 has to appear as 450 x 300 further down.
    loader().setScaling(CSize(400, 300), CSize(600, 450));
    const auto expectPair = [this]
    {
        EXPECT_EQ(loader().designSize(), CSize(400, 300));
        EXPECT_EQ(loader().targetSize(), CSize(600, 450));
    };

    auto plain = panel("/scaled_pos");
    loader().loadControl(host(), -1, 0, plain.get());
    expectPair();
    // A reload sets the panel's own pair while it loads.
    loader().loadControl(host(), -1, 0, plain.get());
    expectPair();

    auto failing = panel("/scaled_pos");
    // This load has to succeed first: a reload is when the panel's own pair is in force, so a
    // failure there is the one that could leave the wrong pair behind.
    loader().loadControl(host(), -1, 0, failing.get());
    failing->failLoad = true;
    EXPECT_THROW(loader().loadControl(host(), -1, 0, failing.get()), std::runtime_error);
    expectPair();
    failing->destroyWindow();

    // A panel that loads another one inside itself (and reloads it), itself reloaded in
    // the scaled form: every load gives back the pair it found.
    auto outer = panel("/outer");
    auto inner = panel("/inner");
    int nestedChanges = 0;
    // The hook runs during the outer panel's load, so the inner panel is loaded while the outer
    // one's pair is in force. It captures by reference, so both panels and the counter must still
    // exist at each load of the outer one.
    outer->onLoadSkin = [&]
    {
        const CSize design = loader().designSize();
        const CSize target = loader().targetSize();
        // On the outer panel's first load, the first pass creates the inner window and the second
        // reloads it. The pair is compared after each, since a reload switches it and has to
        // switch it back.
        for (int i = 0; i < 2; ++i)
        {
            loader().loadControl(outer.get(), -1, 0, inner.get());
            nestedChanges += loader().designSize() != design || loader().targetSize() != target;
        }
    };
    loader().loadControl(host(), -1, 0, outer.get());
    expectPair();
    // On this reload the outer panel's pair is 300 x 200 to 450 x 300. The inner reload derives
    // its own from that: 100 x 50 to 150 x 75.
    loader().loadControl(host(), -1, 0, outer.get());
    expectPair();
    EXPECT_EQ(nestedChanges, 0);
    EXPECT_EQ(outer->designSeen, CSize(300, 200));
    EXPECT_EQ(outer->targetSeen, CSize(450, 300));
    EXPECT_EQ(inner->designSeen, CSize(100, 50));
    EXPECT_EQ(inner->targetSeen, CSize(150, 75));
    inner->failLoad = true;
    // The exception starts in the inner load and passes through the outer one, so both have to
    // restore their pair on the way out.
    EXPECT_THROW(loader().loadControl(host(), -1, 0, outer.get()), std::runtime_error);
    expectPair();
    // The inner window lies inside the outer one and goes first.
    inner->destroyWindow();
    outer->destroyWindow();
    loader().resetScaling();
}

} // namespace panelplacementtest

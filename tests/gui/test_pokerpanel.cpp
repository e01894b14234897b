// Child panels: size from their background, animation in and out, closing through the
// hide's end, toggling and loading again.
#include "controlskin.h"
#include "sessiondouble.h"
#include "skindialog.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/idialogservices.h"
#include "gui/ui/idisconnectpanel.h"
#include "scl/private/qtviewstackanimatorbase.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QCoreApplication>
#include <QWidget>

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace pokerpaneltest
{

// Stands in for the application behind IPokerDialog::setServices. Reported screen names are kept
// in call order so a test can compare the whole list, which also catches a name reported twice;
// the other hooks do nothing and the player level is fixed at 0.
class CScreenViews : public IDialogServices
{
public:
    void reportScreenView(const CStringUtf8& name) override { views.push_back(name); }
    void setActiveFormTag(int) override {}
    void formActivationHook() override {}
    void reloadSkinsAndResources() override {}
    int playerLevel() const override { return 0; }
    std::vector<CStringUtf8> views;
};

// The top-level form the panels live in; its menu bar height is set by the test.
class CHostDialog : public guitest::CSkinDialog
{
public:
    using CSkinDialog::CSkinDialog;
    // Stays 0 unless a test sets it, so panels elsewhere land exactly where their skin node puts
    // them. The toggle test sets 22 and expects a node at y 20 to open at 42.
    int menuBarHeight() const override { return menuBar; }

    int menuBar = 0;
};

// A panel built from any node of the test skin. It passes the sizing and closing calls on to
// CWidgetPokerPanel unchanged and only counts or records them on the way, so the behaviour under
// test stays that of the base class.
class CTestPanel : public CWidgetPokerPanel
{
public:
    CTestPanel(CResLoader& loader, Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump,
               const char* path, std::vector<int>* closes)
        : CWidgetPokerPanel(state, pump, nullptr, false), m_loader(loader), m_path(path), m_closes(closes)
    {
        // The tests read a panel after its close has ended and then delete it themselves, so the
        // close must not delete the object.
        m_deleteOnClose = false;
    }
    CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }
    bool getControlSize(CSize& size) override
    {
        // Counted before the base answers, so a question is noted even if the base finds no size.
        ++sizeQuestions;
        return CWidgetPokerPanel::getControlSize(size);
    }
    void formClosed(int result) override
    {
        // The list is optional: the cover tests pass null. The result is stored before the base
        // class runs its own closing, so it is on record whatever that does to the panel.
        if (m_closes)
            m_closes->push_back(result);
        CWidgetPokerPanel::formClosed(result);
    }
    QWidget* widget() const { return static_cast<QWidget*>(qObject()); }

    using IPokerDialog::m_panelAnimation;

    // Held by reference, so the loader has to outlive the panel.
    CResLoader& m_loader;
    CStringUtf8 m_path;
    std::vector<int>* m_closes;
    int sizeQuestions = 0;
};

// Each node sets up one case: side has no pos and must take the 160x90 of its image, sized gives
// its own 120x80 next to the same image, centred and low differ in valign to pick the animation,
// and broken has a width that is no number, so loading it throws.
const char* const kSkin = R"(<skin>
<host><pos w='400' h='300'/><img src='host.png'/></host>
<bar><pos x='0' y='0' w='400' h='30'/></bar>
<side><img src='side.png'/></side>
<sized><pos x='10' y='20' w='120' h='80'/><img src='side.png'/></sized>
<centred><pos x='10' y='20' valign='middle'/><img src='side.png'/></centred>
<low><pos x='10' y='200' valign='bottom'/><img src='side.png'/></low>
<broken><pos x='1' y='1' w='bad' h='10'/></broken>
</skin>)";

// Gives every test a 400x300 top-level host on a freshly loaded skin. Panels made through make()
// are the test's to destroy, either with destroyPanel or, once their close has ended, with a plain
// delete.
class PokerPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kSkin);
        // The image files have to be there before a form naming them is created, because a node
        // without a size is measured from its picture.
        m_skin.m_tree.writePng("skin/host.png", 400, 300);
        m_skin.m_tree.writePng("skin/side.png", 160, 90);
        // The services pointer is static and shared by all dialogs, so it is set before the host
        // exists and cleared again in TearDown, before m_views goes away.
        IPokerDialog::setServices(&m_views);
        m_host = std::make_unique<CHostDialog>(*m_skin.m_loader, &m_state, &m_pump, "/host");
        m_host->createTopLevelForm(nullptr);
    }
    void TearDown() override
    {
        // The host goes first, while the services and the session objects it was given are still
        // valid.
        m_host.reset();
        IPokerDialog::setServices(nullptr);
    }
    // The returned function captures the path as a bare pointer, so pass string literals or
    // something else that outlives the call. The function makes a new panel each time it runs, and
    // all of them report their closes to m_closes.
    std::function<IPokerPanel*()> factory(const char* path)
    {
        return [this, path] { return new CTestPanel(*m_skin.m_loader, &m_state, &m_pump, path, &m_closes); };
    }
    CTestPanel* make(const char* path)
    {
        // The downcast holds because the factory makes nothing but CTestPanel. A null result stays
        // null, which is why the tests assert on it first.
        return static_cast<CTestPanel*>(m_host->createPanel(m_host.get(), factory(path), true, false));
    }
    // Runs the panel's animation to its end.
    static void finish(CTestPanel* panel)
    {
        // A fatal assertion only leaves this function, not the calling test, and it needs a void
        // return type; that is why the helper returns nothing.
        ASSERT_NE(panel->m_panelAnimation, nullptr);
        QtViewStackAnimatorBase* animator = panel->m_panelAnimation->animator();
        ASSERT_NE(animator, nullptr);
        // Ends the animation now instead of waiting for it to play. The events handled next let
        // anything posted by that end run, so callers can check the outcome straight away.
        animator->stopAnimation();
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the skin and the session state come before what
    // uses them and the host stays last.
    CControlSkin m_skin;
    guitest::CFakeSessionState m_state;
    Poker::cc::CNotificationPump m_pump{&m_state, false};
    CScreenViews m_views;
    std::vector<int> m_closes;
    std::unique_ptr<CHostDialog> m_host;
};

// One row of the animation table. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct CAnimationCase
{
    const char* name;
    int kind;
    int vAlign;
    // The flag says fade; the number is the slide direction and is 0 for a fade.
    CPanelAnimation expected;
};

class PanelAnimationChoice : public ::testing::TestWithParam<CAnimationCase>
{
};

TEST_P(PanelAnimationChoice, FollowsKindThenAlignment)
{
    const CAnimationCase& c = GetParam();
    // Kind 0 leaves the choice to the alignment: 1 fades, 2 slides with 8, and others, even the
    // out-of-range 7, slide with 4. Another kind wins over the alignment: 5 with alignment 1 gives
    // {false, 5}, although kind 0 would fade there. Kinds 3, 12 and 15 fade.
    EXPECT_EQ(panelAnimation(c.kind, c.vAlign), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelAnimationChoice,
                         ::testing::Values(CAnimationCase{"AutoCentreFades", 0, 1, {true, 0}},
                                           CAnimationCase{"AutoBottomSlidesUp", 0, 2, {false, 8}},
                                           CAnimationCase{"AutoTopSlidesDown", 0, 0, {false, 4}},
                                           CAnimationCase{"AutoOtherSlidesDown", 0, 7, {false, 4}},
                                           CAnimationCase{"ThreeFades", 3, 2, {true, 0}},
                                           CAnimationCase{"TwelveFades", 12, 0, {true, 0}},
                                           CAnimationCase{"FifteenFades", 15, 0, {true, 0}},
                                           CAnimationCase{"FiveSlidesFive", 5, 1, {false, 5}},
                                           CAnimationCase{"RightSlidesRight", 2, 1, {false, 2}}),
                         [](const ::testing::TestParamInfo<CAnimationCase>& info)
                         { return std::string(info.param.name); });

// The slashes are dropped, not replaced, so the parts of a nested path touch: "/lobby/side_menu"
// becomes "dlg_lobbyside_menu".
TEST(PanelScreenName, SkinPathRunTogether)
{
    EXPECT_EQ(panelScreenName("/lobby/side_menu"), CStringUtf8("dlg_lobbyside_menu"));
    EXPECT_EQ(panelScreenName("/cashier"), CStringUtf8("dlg_cashier"));
}

TEST_F(PokerPanel, SizeComesFromTheBackgroundAndScalesInAResizedParent)
{
    CTestPanel* panel = make("/side");
    ASSERT_NE(panel, nullptr);
    // Host and skin sizes agree here, so the image's 160x90 arrives unscaled in the current, the
    // original and the window size alike.
    EXPECT_EQ(panel->position().size(), CSize(160, 90));
    EXPECT_EQ(panel->originalPosition().size(), CSize(160, 90));
    EXPECT_EQ(panel->windowRect().size(), CSize(160, 90));
    EXPECT_GT(panel->sizeQuestions, 0);

    // The parent shown at twice its stored size: the background's size scales with the
    // panel's rule, the original keeps the skin's.
    m_host->resize(800, 600);
    // Without a real difference between the two sizes the scaling would change nothing and the
    // checks below would prove nothing.
    ASSERT_NE(m_host->contentSize(), m_host->baseSize());
    CScaling proportional;
    proportional.widthMode = proportional.heightMode = CScaling::Proportional;
    proportional.xMode = proportional.yMode = CScaling::Proportional;
    panel->setScaling(proportional);
    CSize size;
    ASSERT_TRUE(panel->getControlSize(size));
    // Rebuilds the expected factor from the same two host sizes the panel has to use, rather than
    // assuming that the content area is exactly doubled.
    const CScalingContext context(m_host->baseSize(), m_host->contentSize(), proportional);
    EXPECT_EQ(size, CSize(context.scaleX(160), context.scaleY(90)));
    EXPECT_NE(size, CSize(160, 90));
    // Zero width and height mean "no size given", so setPosition must ask for one. The answer goes
    // into the current position only; the original keeps 0x0, so a later resize can ask again
    // instead of scaling an already scaled size.
    CPosition unsized(5, 5, 0, 0);
    panel->setPosition(unsized);
    EXPECT_EQ(panel->position().size(), size);
    EXPECT_EQ(panel->originalPosition().size(), CSize(0, 0));

    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
}

// A pos with both sizes settles the matter: the panel is 120x80 although its image is 160x90, and
// getControlSize is not called even once.
TEST_F(PokerPanel, GivenSizesNeverAsk)
{
    CTestPanel* panel = make("/sized");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sizeQuestions, 0);
    EXPECT_EQ(panel->windowRect(), CPosition(10, 20, 120, 80));
    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
}

// Walks a panel through its whole life for a centred, a bottom-aligned and an unaligned node:
// shown, animated in, closed, animated out. Only the centred one fades.
TEST_F(PokerPanel, ShownFadesOrSlidesAndTheHideEndClosesWithItsResult)
{
    struct Case
    {
        const char* path;
        bool fade;
    };
    for (const Case& c : {Case{"/centred", true}, Case{"/low", false}, Case{"/side", false}})
    {
        SCOPED_TRACE(c.path);
        // The lists are shared by the three rounds, so they are emptied to keep one round's
        // results out of the next.
        m_closes.clear();
        m_views.views.clear();
        CTestPanel* panel = make(c.path);
        ASSERT_NE(panel, nullptr);
        panel->PanelShown();
        EXPECT_FALSE(panel->isClosing());
        EXPECT_EQ(m_views.views, std::vector<CStringUtf8>{panelScreenName(c.path)});
        ASSERT_NE(panel->m_panelAnimation, nullptr);
        // A fade needs a graphics effect on the widget and a slide does not, so the effect tells
        // the two apart.
        EXPECT_EQ(panel->widget()->graphicsEffect() != nullptr, c.fade);
        finish(panel);
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(m_closes.empty());

        // Closing only starts the hide here. formClosed comes when that animation ends, and it
        // must carry the 7 from this call, not the 9 from the one after it.
        panel->ClosePanel(7);
        EXPECT_TRUE(panel->isClosing());
        panel->ClosePanel(9); // closed once
        finish(panel);
        EXPECT_EQ(m_closes, std::vector<int>{7});
        EXPECT_FALSE(panel->isWindow());
        // The close has taken the window away but left the object, so a plain delete is enough and
        // destroyPanel is not needed.
        delete panel;
    }
}

// A panel shown while it is closing must come back fully: the pending result 3 is lost, the window
// stays and the closing state is cleared.
TEST_F(PokerPanel, ShowingAgainDropsTheRunningHide)
{
    CTestPanel* panel = make("/centred");
    ASSERT_NE(panel, nullptr);
    panel->PanelShown();
    finish(panel);
    panel->ClosePanel(3);
    ASSERT_TRUE(panel->isClosing());
    // The new animation may take the dropped one's address: what shows the drop is that the
    // hide's end never comes.
    panel->PanelShown();
    EXPECT_FALSE(panel->isClosing());
    finish(panel);
    EXPECT_TRUE(m_closes.empty());
    EXPECT_TRUE(panel->isWindow());
    EXPECT_FALSE(panel->isHidden());
    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
    // destroyPanel closes the panel on the spot with -1. This being the sole entry also proves
    // that the dropped hide did not deliver its 3 late.
    EXPECT_EQ(m_closes, std::vector<int>{-1});
}

TEST_F(PokerPanel, ToggleOpensUnderTheMenuBarOnceAndClosesAnimatedOrAtOnce)
{
    // Set before any panel exists, so the offset applies to everything this test opens.
    m_host->menuBar = 22;
    CTestPanel* bar = make("/bar");
    ASSERT_NE(bar, nullptr);
    const int barY = bar->position().y;
    IPokerPanel* side = nullptr;

    // With a null pointer the toggle opens. The new panel becomes a child of the top-level host,
    // not of the bar that opened it, and is moved down by the menu bar once: 20 + 22 = 42. The bar
    // itself must not move.
    bar->togglePanel(false, side, factory("/sized"));
    ASSERT_NE(side, nullptr);
    auto* shown = static_cast<CTestPanel*>(side);
    EXPECT_EQ(WIN(shown)->parentWindow(true), static_cast<IWindow*>(m_host.get()));
    EXPECT_EQ(shown->position().y, 20 + 22);
    EXPECT_EQ(shown->windowRect().top(), 20 + 22);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(bar->position().y, barY);

    // Not animated: destroyed at once.
    bar->togglePanel(false, side, factory("/sized"));
    EXPECT_EQ(side, nullptr);
    EXPECT_EQ(m_closes, std::vector<int>{-1});

    // Animated: shown through the animation, then only its close starts.
    m_closes.clear();
    bar->togglePanel(true, side, factory("/sized"));
    ASSERT_NE(side, nullptr);
    shown = static_cast<CTestPanel*>(side);
    EXPECT_NE(shown->m_panelAnimation, nullptr);
    finish(shown);
    // An animated close leaves the pointer set, as the panel still lives while it hides. Its
    // result, 0, is recorded only after finish(), unlike the -1 of the immediate way.
    bar->togglePanel(true, side, factory("/sized"));
    EXPECT_EQ(side, shown);
    EXPECT_TRUE(shown->isClosing());
    EXPECT_TRUE(m_closes.empty());
    finish(shown);
    EXPECT_EQ(m_closes, std::vector<int>{0});
    // side still holds this address after the delete and must not be used again.
    delete shown;
    IPokerPanel* owned = bar;
    IPokerDialog::destroyPanel(owned);
}

TEST_F(PokerPanel, LoadingAgainKeepsOneWindow)
{
    CTestPanel* panel = make("/sized");
    ASSERT_NE(panel, nullptr);
    // Counts the host's children that are test panels; other child windows are skipped by the
    // failed cast. A second window for the same panel would show as 2.
    const auto count = [this]
    {
        int n = 0;
        for (IWindow* child : m_host->childWindows())
            n += dynamic_cast<CTestPanel*>(child) != nullptr;
        return n;
    };
    EXPECT_EQ(count(), 1);
    // Both ways of loading a panel that already has its window are tried, through the loader and
    // through the panel itself. Neither may add a second child entry.
    m_skin.m_loader->loadControl(m_host.get(), -1, 0, panel);
    EXPECT_EQ(count(), 1);
    panel->createPanel(m_host.get());
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(panel->isWindow());
    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
}

// A missing node is an XML error: caught, the panel dropped. Any other error leaves
// createPanel without the half-made panel (the leak check sees it).
TEST_F(PokerPanel, FactoryWithoutPanelOrFailedLoadLeavesNoPanelAndRestoresTheScaling)
{
    // The loader is shared by all forms of the skin, so sizes changed for one panel's load must be
    // put back on each way out, including a null result and an exception.
    const CSize design = m_skin.m_loader->designSize();
    const CSize target = m_skin.m_loader->targetSize();
    EXPECT_EQ(m_host->createPanel(
                  m_host.get(), [] { return nullptr; }, true, false),
              nullptr);
    EXPECT_EQ(m_host->createPanel(m_host.get(), factory("/missing"), true, false), nullptr);
    EXPECT_ANY_THROW(m_host->createPanel(m_host.get(), factory("/broken"), true, false));
    EXPECT_EQ(m_skin.m_loader->designSize(), design);
    EXPECT_EQ(m_skin.m_loader->targetSize(), target);
    // An empty std::function throws when called, before there is any panel, and the loader's
    // design size has to survive that too.
    EXPECT_THROW(m_host->createPanel(m_host.get(), std::function<IPokerPanel*()>(), true, false),
                 std::bad_function_call);
    EXPECT_EQ(m_skin.m_loader->designSize(), design);
}

// Covers the show and hide notifications dialogs send and the counts others keep from them. The
// tests take the messages off the queue and hand them to chosen dialogs themselves, so they
// control who hears what, how often and in which order.
class PanelAnnouncements : public PokerPanel
{
protected:
    // Empties the queue, so each call returns just what was announced since the last one. The
    // result owns the notifications: keep it alive while passing raw pointers from it to
    // queueNotification.
    std::vector<std::unique_ptr<Poker::cdm::CNotification>> drain()
    {
        std::vector<std::unique_ptr<Poker::cdm::CNotification>> out;
        while (auto n = m_state.notificationQueue().takeFront())
            out.push_back(std::move(n));
        return out;
    }
    // The tag is the announcer's address in upper-case hex without a prefix; 0x1a2b would read
    // "1A2B". The parameter type matters: the address of the IPokerDialog part may differ from
    // that of the whole panel.
    static CStringUtf8 hexOf(const IPokerDialog* dialog)
    {
        return CStringUtf8(QString::number(reinterpret_cast<quintptr>(dialog), 16).toUpper().toStdString());
    }
};

TEST_F(PanelAnnouncements, OneNotificationPerChangeOfState)
{
    CTestPanel* panel = make("/sized");
    ASSERT_NE(panel, nullptr);
    // Announcements follow changes of state, not calls: a hide before any show sends nothing, and
    // two shows in a row send one.
    panel->PostWillShowHide(false); // never shown: nothing to hide
    panel->PostWillShowHide(true);
    panel->PostWillShowHide(true);
    auto sent = drain();
    ASSERT_EQ(sent.size(), 1u);
    const IPokerDialog* asDialog = panel;
    // 68 announces a show and 69 a hide. The integer is 0 for a panel and 1 for a top-level
    // dialog, and a panel's message names its top-level host as requester.
    EXPECT_EQ(sent[0]->kind(), 68);
    EXPECT_EQ(sent[0]->getTag(), hexOf(asDialog));
    EXPECT_EQ(sent[0]->getIntParam(), 0);
    EXPECT_EQ(sent[0]->requester(), static_cast<const IPokerDialog*>(m_host.get()));
    panel->PostWillShowHide(false);
    sent = drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->kind(), 69);

    m_host->PostWillShowHide(true);
    sent = drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->getIntParam(), 1);
    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
}

// Counts are kept per announcer by the dialogs that share its top-level window, and an entry
// disappears when its count reaches zero.
TEST_F(PanelAnnouncements, CountsPerPanelOfTheSameWindowOnly)
{
    CTestPanel* panel = make("/sized");
    CTestPanel* other = make("/side");
    ASSERT_TRUE(panel && other);
    const IPokerDialog* announcer = panel;
    panel->PostWillShowHide(true);
    auto show = drain();
    panel->PostWillShowHide(false);
    auto hide = drain();
    ASSERT_EQ(show.size(), 1u);
    ASSERT_EQ(hide.size(), 1u);

    // The host and a sibling panel count; the announcer itself does not.
    for (int i = 0; i < 2; ++i)
        for (IPokerDialog* d : std::vector<IPokerDialog*>{m_host.get(), other, panel})
            d->queueNotification(show[0].get());
    EXPECT_EQ(m_host->shownPanelCount(announcer), 2);
    EXPECT_EQ(other->shownPanelCount(announcer), 2);
    EXPECT_FALSE(panel->hasShownPanelEntry(announcer));
    m_host->queueNotification(hide[0].get());
    EXPECT_EQ(m_host->shownPanelCount(announcer), 1);
    m_host->queueNotification(hide[0].get());
    EXPECT_FALSE(m_host->hasShownPanelEntry(announcer));
    m_host->queueNotification(hide[0].get()); // no entry: unchanged
    EXPECT_FALSE(m_host->hasShownPanelEntry(announcer));

    // Another top-level window keeps nothing; a top-level announcer is counted nowhere.
    CHostDialog elsewhere(*m_skin.m_loader, &m_state, &m_pump, "/host");
    elsewhere.createTopLevelForm(nullptr);
    elsewhere.queueNotification(show[0].get());
    EXPECT_FALSE(elsewhere.hasShownPanelEntry(announcer));
    elsewhere.PostWillShowHide(true);
    auto topLevel = drain();
    ASSERT_EQ(topLevel.size(), 1u);
    m_host->queueNotification(topLevel[0].get());
    other->queueNotification(topLevel[0].get());
    EXPECT_FALSE(m_host->hasShownPanelEntry(&elsewhere));
    EXPECT_FALSE(other->hasShownPanelEntry(&elsewhere));

    // A bad tag names no one.
    Poker::cdm::CNotification junk(68);
    junk.setTag("12G4");
    junk.setRequester(m_host.get());
    m_host->queueNotification(&junk);
    EXPECT_FALSE(m_host->hasShownPanelEntry(nullptr));

    IPokerPanel* owned = other;
    IPokerDialog::destroyPanel(owned);
    owned = panel;
    IPokerDialog::destroyPanel(owned);
}

TEST_F(PanelAnnouncements, DeadAnnouncerShowIgnoredItsHideStillCounts)
{
    CTestPanel* panel = make("/sized");
    ASSERT_NE(panel, nullptr);
    // After destroyPanel this is only an address to look up a count by; it must not be
    // dereferenced.
    const IPokerDialog* announcer = panel;
    panel->PanelShown();
    auto show = drain();
    ASSERT_EQ(show.size(), 1u);
    m_host->queueNotification(show[0].get());
    EXPECT_EQ(m_host->shownPanelCount(announcer), 1);

    // Destroyed without closing animation: its hide is still announced.
    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
    auto hide = drain();
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0]->kind(), 69);
    // The two kinds are treated differently on purpose: a show from a dialog that no longer exists
    // would add a count nobody takes back, while its hide must still be accepted to bring the
    // existing 1 down to nothing.
    m_host->queueNotification(show[0].get()); // from a dead dialog: ignored
    EXPECT_EQ(m_host->shownPanelCount(announcer), 1);
    m_host->queueNotification(hide[0].get());
    EXPECT_FALSE(m_host->hasShownPanelEntry(announcer));
}

TEST_F(PanelAnnouncements, ClosedThroughItsAnimationAnnouncesTheHide)
{
    CTestPanel* panel = make("/centred");
    ASSERT_NE(panel, nullptr);
    panel->PanelShown();
    finish(panel);
    panel->ClosePanel(2);
    // The one message here is the show from PanelShown. The hide is not announced when the close
    // starts, only when its animation has ended.
    EXPECT_EQ(drain().size(), 1u);
    finish(panel);
    auto hide = drain();
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0]->kind(), 69);
    delete panel;
}

// lobbywin has a cover with a label, bare a cover without one, plain no cover node, and the cover
// in brokenwin has resize values that make its loading fail.
const char* const kCoverSkin = R"(<skin>
<lobbywin><pos w='400' h='300'/><img src='host.png'/>
  <disconnect_panel><pos x='0' y='0' w='400' h='300'/><img src='cover.png'/>
    <label-connection-lost><pos x='20' y='130' w='360' h='40'/></label-connection-lost></disconnect_panel></lobbywin>
<bare><pos w='400' h='300'/><img src='host.png'/>
  <disconnect_panel><pos x='0' y='0' w='400' h='300'/><img src='cover.png'/></disconnect_panel></bare>
<plain><pos w='400' h='300'/><img src='host.png'/></plain>
<brokenwin><pos w='400' h='300'/><img src='host.png'/>
  <disconnect_panel><resize w='K' h='K'><scaling factor='2'/></resize><pos x='0' y='0' w='400' h='300'/>
  </disconnect_panel></brokenwin>
</skin>)";

// Dialogs of the client skin, as the covers read it.
class ConnectionCover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files must be in place before the skin is loaded. The loader belongs to the
        // process-wide client skins manager, so each test loads its own tree there again.
        m_tree.write("skin/res.xml", kCoverSkin);
        m_tree.writePng("skin/host.png", 400, 300);
        m_tree.writePng("skin/cover.png", 400, 300);
        CClientSkinsManager::instance().loadSkin(guitest::utf8(m_tree.path("skin/")));
    }
    std::unique_ptr<CHostDialog> top(const char* path)
    {
        auto d = std::make_unique<CHostDialog>(loader(), &m_state, &m_pump, path);
        d->createTopLevelForm(nullptr);
        return d;
    }
    static CResLoader& loader() { return CClientSkinsManager::instance().m_resLoader; }
    // Builds a connection notice: the tests use kind 3 for a loss and 2 for the return. A negative
    // first leaves "firstDisconnect" out altogether, which is a different case from sending it as
    // 0.
    static std::unique_ptr<Poker::cdm::CNotification> notice(int kind, const char* tag, int first)
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(kind);
        n->setTag(tag);
        if (first >= 0)
            n->setParamAsInt("firstDisconnect", first);
        return n;
    }

    guitest::CSkinTree m_tree;
    guitest::CFakeSessionState m_state;
    Poker::cc::CNotificationPump m_pump{&m_state, false};
};

TEST_F(ConnectionCover, FirstLobbyDisconnectCoversATopLevelDialogWithItsLabel)
{
    auto d = top("/lobbywin");
    // The notice is destroyed at the end of this statement, so the dialog has to act on it within
    // the call.
    d->queueNotification(notice(3, "lobby", 1).get());
    IPokerPanel* cover = d->disconnectPanel();
    ASSERT_NE(cover, nullptr);
    // The cover is reached through separate interfaces that do not derive from each other here, so
    // moving between them takes a dynamic_cast.
    auto* coverWindow = dynamic_cast<IWindow*>(cover);
    EXPECT_EQ(coverWindow->parentWindow(true), static_cast<IWindow*>(d.get()));
    EXPECT_EQ(cover->originalPosition(), CPosition(0, 0, 400, 300)); // now sliding in
    auto* logic = dynamic_cast<Poker::forms::IDisconnectPanel*>(cover);
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(WIN(logic->label())->isWindow());
    EXPECT_EQ(WIN(logic->label())->parentWindow(true), coverWindow);

    // A further first notice shows the same cover again.
    d->queueNotification(notice(3, "lobby", 1).get());
    EXPECT_EQ(d->disconnectPanel(), cover);

    // Back again: removed at once, no animation.
    d->queueNotification(notice(2, "lobby", -1).get());
    EXPECT_EQ(d->disconnectPanel(), nullptr);
}

TEST_F(ConnectionCover, NoCoverWhereNotAsked)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* tag;
        int first;
    };
    // Each row departs in one point from the combination that does give a cover: "/lobbywin",
    // "lobby" and 1. The tag is compared with regard to case.
    const Case cases[] = {
        {"game server", "/lobbywin", "table", 1},      {"repeated notice", "/lobbywin", "lobby", -1},
        {"first flag zero", "/lobbywin", "lobby", 0},  {"no node", "/plain", "lobby", 1},
        {"tag case differs", "/lobbywin", "Lobby", 1},
    };
    for (const Case& c : cases)
    {
        auto d = top(c.path);
        d->queueNotification(notice(3, c.tag, c.first).get());
        EXPECT_EQ(d->disconnectPanel(), nullptr) << c.name;
    }

    // A panel with the node is no top-level window.
    auto d = top("/plain");
    // The node exists for this panel, so only its not being top-level can keep the cover away.
    auto* panel = static_cast<CTestPanel*>(d->createPanel(
        d.get(), [this] { return new CTestPanel(loader(), &m_state, &m_pump, "/lobbywin", nullptr); }, true,
        false));
    ASSERT_NE(panel, nullptr);
    panel->queueNotification(notice(3, "lobby", 1).get());
    EXPECT_EQ(panel->disconnectPanel(), nullptr);
    IPokerPanel* owned = panel;
    IPokerDialog::destroyPanel(owned);
}

TEST_F(ConnectionCover, WithoutLabelNodeABareCover)
{
    auto d = top("/bare");
    d->queueNotification(notice(3, "lobby", 1).get());
    auto* logic = dynamic_cast<Poker::forms::IDisconnectPanel*>(d->disconnectPanel());
    ASSERT_NE(logic, nullptr);
    // The label object is there even without its node, but it never got a window. Callers have to
    // check isWindow() before treating it as shown.
    EXPECT_FALSE(WIN(logic->label())->isWindow());
}

TEST_F(ConnectionCover, ClosingTheDialogRemovesTheCoverAndItsCount)
{
    auto d = top("/lobbywin");
    d->queueNotification(notice(3, "lobby", 1).get());
    auto* cover = dynamic_cast<IPokerDialog*>(d->disconnectPanel());
    ASSERT_NE(cover, nullptr);
    d->closeForm(0);
    EXPECT_EQ(d->disconnectPanel(), nullptr);
    // The cover is gone by now; its old address serves only for lookups from here on.
    EXPECT_FALSE(IPokerDialog::isPokerDialog(cover));

    // Its show and its hide were both announced: nothing stays counted.
    auto host = top("/plain");
    std::vector<int> kinds;
    while (auto n = m_state.notificationQueue().takeFront())
    {
        kinds.push_back(n->kind());
        // The messages name the closed dialog as their window. Pointing them at the new host makes
        // it consider them, and it must still end with no entry for the dead cover.
        n->setRequester(host.get());
        host->queueNotification(n.get());
    }
    EXPECT_EQ(kinds, (std::vector<int>{68, 69}));
    EXPECT_FALSE(host->hasShownPanelEntry(cover));
}

TEST_F(ConnectionCover, BrokenNodeGivesOneErrorBoxAndIsTriedAgain)
{
    auto d = top("/brokenwin");
    d->queueNotification(notice(3, "lobby", 1).get());
    EXPECT_EQ(d->disconnectPanel(), nullptr);
    ASSERT_TRUE(d->hasNativeMessageBoxes());
    // The first box is closed so that the next check can only be met by a new one. A failed load
    // must leave no half-made cover behind, so the second notice tries again and reports again.
    d->closeNativeMessageBoxes();
    d->queueNotification(notice(3, "lobby", 1).get());
    EXPECT_EQ(d->disconnectPanel(), nullptr);
    EXPECT_TRUE(d->hasNativeMessageBoxes());
    d->closeNativeMessageBoxes();
}

} // namespace pokerpaneltest

// The view stack: the order of its notifications for push and pop, the navigation bar,
// the refusal rules, and the animator's durations, easings and end states.
#include "uitestutil.h"

#include "config/clocalizedstringbundle.h"
#include "scl/private/qtviewstackanimator.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QApplication>
#include <QEasingCurve>
#include <QMainWindow>
#include <QPropertyAnimation>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace viewstacktest
{

// A view that records its own deletion.
class CView : public scltest::CTestWindow
{
public:
    CView(QWidget* widget, std::vector<std::string>* deaths, std::string name)
        : scltest::CTestWindow(widget), m_deaths(deaths), m_name(std::move(name))
    {
    }
    // A null list makes the view die unrecorded. Otherwise the list must outlive the view, since
    // it is written to from the destructor.
    ~CView() override
    {
        if (m_deaths)
            m_deaths->push_back(m_name);
    }

private:
    std::vector<std::string>* m_deaths;
    std::string m_name;
};

class CRecorder : public IViewStackControllerEvents
{
public:
    std::map<IWindow*, std::string> names;
    std::vector<std::string> log;

    // Looks the address up before indexing, so an unregistered window gives "?" and adds no empty
    // entry to the map.
    std::string name(IWindow* v) { return names.count(v) ? names[v] : "?"; }
    void viewStackWillShowView(CViewStackController*, IWindow* v, const CViewStackItemInfo*, bool a) override
    {
        // The suffix " a" marks an animated transition, so one string comparison checks the event,
        // the view and the flag together.
        log.push_back("willShow " + name(v) + (a ? " a" : ""));
    }
    void viewStackWillHideView(CViewStackController*, IWindow* v, bool a) override
    {
        log.push_back("willHide " + name(v) + (a ? " a" : ""));
    }
    void viewStackDidShowView(CViewStackController*, IWindow* v, const CViewStackItemInfo*, bool a) override
    {
        log.push_back("didShow " + name(v) + (a ? " a" : ""));
    }
    void viewStackDidHideView(CViewStackController*, IWindow* v, bool a) override
    {
        log.push_back("didHide " + name(v) + (a ? " a" : ""));
    }
    void viewStackWillResizeView(CViewStackController*, IWindow* v, bool a) override
    {
        log.push_back("willResize " + name(v) + (a ? " a" : ""));
    }
    void viewStackDidResizeView(CViewStackController*, IWindow* v, bool a) override
    {
        log.push_back("didResize " + name(v) + (a ? " a" : ""));
    }
};

// Fixture with a host of 400 by 300, stand-alone windows for the navigation bar, and a controller
// that each test builds through makeStack. The controller disposes of the views it is given, while
// the bar windows stay with the fixture and are lent to it as plain pointers.
class ViewStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->setGeometry(100, 100, 400, 300);
        host->show();
        panel = bar(0);
        panel->setWindowRect(CPosition(0, 0, 400, 300));
        back = bar(10);
        title = bar(100);
        right = bar(300);
        // Both buttons start explicitly hidden, so a test that finds one visible knows that the
        // controller, or the test itself, showed it.
        back->showWindowImmediately(false);
        right->showWindowImmediately(false);
    }
    void TearDown() override
    {
        // The controller goes first: it refers to the bar windows, and the views it destroys write
        // to deaths. Left to the member destructors the order would be wrong, because deaths is
        // declared last and so is destroyed before stack.
        stack.reset();
        barWindows.clear();
        host.reset();
        // The bundle is one instance for the whole process; emptying it keeps the texts loaded by
        // one test out of the next.
        Poker::CLocalizedStringBundle::instance().loadLines({});
    }

    // The widget is a child of the host and its window is kept in barWindows, so the returned
    // pointer is good until TearDown.
    IWindow* bar(int x)
    {
        auto* w = new QWidget(host.get());
        w->setGeometry(x, 0, 80, 20);
        barWindows.push_back(std::make_unique<scltest::CTestWindow>(w));
        return barWindows.back().get();
    }

    // Returns a bare pointer that a controller is expected to take over. The name is stored under
    // the address, so if a later view gets the address of a deleted one, the new name simply
    // replaces the old.
    IWindow* view(const std::string& n)
    {
        auto* w = new QWidget(host.get());
        w->setGeometry(0, 30, 400, 270);
        auto* v = new CView(w, &deaths, n);
        rec.names[v] = n;
        return v;
    }

    // Builds a stack of the given depth, named from the bottom: depth 4 gives A, B, C, D. The name
    // table holds four entries besides the root, so depth may be at most 5.
    void makeStack(int depth)
    {
        IWindow* root = view("A");
        stack = std::make_unique<CViewStackController>(root, new CViewStackItemInfo("Lobby", "Lobby", ""),
                                                       back, title, right);
        const char* names[] = {"B", "C", "D", "E"};
        for (int i = 1; i < depth; ++i)
            stack->pushView(view(names[i - 1]), new CViewStackItemInfo(names[i - 1], names[i - 1], ""),
                            false);
        // The recorder joins after the pushes above, so the log starts empty and holds only what
        // the test itself causes.
        stack->addListener(&rec);
    }

    // Ends the running transition without waiting: the group's clock is set to its full duration,
    // and pending events are then handled. The ASSERT lines leave only this helper, not the
    // calling test, when no transition exists.
    void runToEnd()
    {
        QtViewStackAnimatorBase* a = stack->animator();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->group(), nullptr);
        a->group()->setCurrentTime(a->group()->totalDuration());
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> host;
    std::vector<std::unique_ptr<scltest::CTestWindow>> barWindows;
    IWindow* panel = nullptr;
    IWindow* back = nullptr;
    IWindow* title = nullptr;
    IWindow* right = nullptr;
    std::unique_ptr<CViewStackController> stack;
    CRecorder rec;
    std::vector<std::string> deaths;
};

// One row of the order test. For a transition without animation everything happens inside the
// call, so before holds the whole log and after is empty.
struct COrderCase
{
    const char* name;
    bool push;
    bool animated;
    std::vector<std::string> before; // up to the animation
    std::vector<std::string> after;  // when it ends
};

class ViewStackOrder : public ViewStack, public ::testing::WithParamInterface<COrderCase>
{
};

TEST_P(ViewStackOrder, NotificationsComeInTheirOrder)
{
    const COrderCase& c = GetParam();
    // A pop needs a view to go back to, so it starts from A, B; a push starts from A alone.
    makeStack(c.push ? 1 : 2);
    if (c.push)
        stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), c.animated);
    else
        stack->popView(c.animated);
    EXPECT_EQ(rec.log, c.before);
    if (c.animated)
    {
        EXPECT_TRUE(stack->isAnimating());
        runToEnd();
        // The log is never cleared between the two checks, so the final list is the early part
        // followed by the late part. This also proves that nothing was sent twice.
        std::vector<std::string> all = c.before;
        all.insert(all.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(rec.log, all);
    }
    EXPECT_FALSE(stack->isAnimating());
    EXPECT_EQ(stack->views().size(), c.push ? 2u : 1u);
    // A popped view is disposed; the leaving view of a push is hidden and stays.
    EXPECT_EQ(deaths, c.push ? std::vector<std::string>{} : std::vector<std::string>{"B"});
    IWindow* top = stack->views().back();
    EXPECT_FALSE(top->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewStackOrder,
    ::testing::Values(
        COrderCase{"Push", true, false, {"willHide A", "willShow B", "didHide A", "didShow B"}, {}},
        COrderCase{
            "PushAnimated", true, true, {"willHide A a", "willShow B a"}, {"didHide A a", "didShow B a"}},
        COrderCase{"Pop", false, false, {"willHide B", "willShow A", "didHide B", "didShow A"}, {}},
        COrderCase{
            "PopAnimated", false, true, {"willHide B a", "willShow A a"}, {"didHide B a", "didShow A a"}}),
    [](const ::testing::TestParamInfo<COrderCase>& info) { return std::string(info.param.name); });

TEST_F(ViewStack, LoneAmpersandInATitleShowsOnce)
{
    // Qt reads a single ampersand in a label or button text as a shortcut mark and shows a doubled
    // one as a plain character. The constructor and setTitle both double a lone ampersand, and
    // pairs that are already doubled stay as they are.
    CViewStackItemInfo info("Cash & Go", "", "");
    EXPECT_EQ(info.m_title, CStringUtf8("Cash && Go"));
    info.setTitle("A && B & C");
    EXPECT_EQ(info.m_title, CStringUtf8("A && B && C"));
}

TEST_F(ViewStack, BackButtonShowsTheBundleTextOrTheTextOfTheViewUnderTheTop)
{
    makeStack(1);
    stack->pushView(view("B"), new CViewStackItemInfo("Tables", "Tables", "Filter"), false);
    // With no bundle entry the button takes its text from the item below the top, here the root's.
    EXPECT_EQ(back->text(), CStringUtf8("Lobby"));
    EXPECT_FALSE(back->isHidden());
    EXPECT_EQ(title->text(), CStringUtf8("Tables"));

    Poker::CLocalizedStringBundle::instance().loadLines({"common-string.only.btn-back:=Go back"});
    ASSERT_TRUE(Poker::CLocalizedStringBundle::instance().hasKey("common-string.only.btn-back"));
    stack->pushView(view("C"), new CViewStackItemInfo("Table 7", "Table 7", ""), false);
    EXPECT_EQ(back->text(), CStringUtf8("Go back"));
    // With B on top again the text could have been "Lobby"; the bundle entry wins for as long as
    // it is loaded.
    stack->popView(false);
    EXPECT_EQ(back->text(), CStringUtf8("Go back"));

    // The bundle has to be emptied before the pop, so that the return to the root runs without the
    // override.
    Poker::CLocalizedStringBundle::instance().loadLines({});
    stack->popView(false);
    // Back at the root the button hides and the title returns to its saved place.
    EXPECT_TRUE(back->isHidden());
    EXPECT_EQ(title->windowRect().x, 100);
}

TEST_F(ViewStack, RootWithAVisibleBackButtonHidesItAndKeepsTheTitle)
{
    // The button is shown before the controller exists, so hiding it is the constructor's work.
    // The title must stay at 100, since no room is needed for a button that is not there.
    back->showWindowImmediately(true);
    makeStack(1);
    EXPECT_TRUE(back->isHidden());
    EXPECT_EQ(title->windowRect().topLeft(), CPoint(100, 0));
}

TEST_F(ViewStack, TitleMakesRoomForTheBackButton)
{
    makeStack(1);
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), false);
    // A left-aligned title moves right by the button's width and 10.
    EXPECT_EQ(title->windowRect().x, 100 + 80 + 10);
}

// A title anchored at its centre, as the skins' navigation bars place it.
class CCentredTitle : public scltest::CTestWindow
{
public:
    using CTestWindow::CTestWindow;
    // Reports the same rectangle with x at the middle and a horizontal alignment of 1. A widget at
    // left 112 with width 176 gives x = 112 + 88 = 200, so code that treats x as the left edge
    // would misplace this title.
    CPosition windowRect() const override
    {
        const CPosition r = CTestWindow::windowRect();
        return CPosition(r.left() + half(r.width), r.top(), r.width, r.height, 1, 0);
    }
};

TEST_F(ViewStack, ACentredTitleKeepsItsCentreAndNarrowsOnlyByWhatTheBackButtonCovers)
{
    struct Case
    {
        int centre, width, narrowed;
    };
    // The back button spans 10..90; the title keeps 10 clear of it.
    for (const Case c : {Case{200, 176, 176}, Case{150, 176, 100}, Case{200, 380, 200}})
    {
        auto* w = new QWidget(host.get());
        w->setGeometry(c.centre - c.width / 2, 0, c.width, 20);
        barWindows.push_back(std::make_unique<CCentredTitle>(w));
        title = barWindows.back().get();
        makeStack(1);
        stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), false);
        EXPECT_EQ(title->windowRect().width, c.narrowed) << c.centre << " " << c.width;
        EXPECT_EQ(title->windowRect().centerX(), c.centre) << c.centre << " " << c.width;
        // Needed before the next round: makeStack builds the new controller before the assignment
        // drops the old one, and for that moment two controllers would share the back button.
        stack.reset();
    }
}

TEST_F(ViewStack, EmptyRightButtonTextHidesTheButton)
{
    makeStack(1);
    // The third argument is the text of the right button; the button follows the item on top, so
    // pushing C with an empty text hides it again.
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", "Edit"), false);
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(right->text(), CStringUtf8("Edit"));
    stack->pushView(view("C"), new CViewStackItemInfo("C", "C", ""), false);
    EXPECT_TRUE(right->isHidden());
}

TEST_F(ViewStack, PopToRootAnimatedDropsTheMiddleViewsThenSlides)
{
    makeStack(4);
    // From A, B, C, D the views between root and top leave first, C before B, each hidden without
    // animation and disposed of at once. Only then does D slide out while A comes in, and D is
    // deleted when the slide ends.
    stack->popToRootView(true);
    const std::vector<std::string> start = {"willHide C", "didHide C",    "willHide B",
                                            "didHide B",  "willHide D a", "willShow A a"};
    EXPECT_EQ(rec.log, start);
    EXPECT_EQ(deaths, (std::vector<std::string>{"C", "B"}));
    ASSERT_TRUE(stack->isAnimating());
    runToEnd();
    EXPECT_EQ(deaths, (std::vector<std::string>{"C", "B", "D"}));
    ASSERT_EQ(stack->views().size(), 1u);
    EXPECT_EQ(rec.log.back(), "didShow A a");
}

TEST_F(ViewStack, ListenerAddedTwiceIsCalledOnce)
{
    makeStack(1);
    // makeStack has already added the recorder, so this is the second time.
    stack->addListener(&rec);
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), false);
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "didShow B"), 1);
}

TEST_F(ViewStack, AnimatedPushDuringATransitionDisposesTheView)
{
    makeStack(1);
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), true);
    ASSERT_TRUE(stack->isAnimating());
    // The refused view is deleted inside the call, since the caller has handed it over and nobody
    // else would free it. A caller must therefore not touch the pointer after such a push. The
    // running transition to B is left alone and ends normally.
    stack->pushView(view("C"), new CViewStackItemInfo("C", "C", ""), true);
    EXPECT_EQ(deaths, std::vector<std::string>{"C"});
    EXPECT_EQ(stack->views().size(), 2u);
    runToEnd();
    EXPECT_EQ(rec.log.back(), "didShow B a");
}

TEST_F(ViewStack, PushThatCannotBeAnimatedWhilePendingIsDoneAtOnce)
{
    makeStack(1);
    // A fade collected but not started keeps the group pending; a second slide cannot join.
    QtViewStackAnimatorBase* pending = nullptr;
    // A complete animated push comes first because it leaves an animator that the test can then
    // drive directly.
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), true);
    runToEnd();
    pending = stack->animator();
    ASSERT_NE(pending, nullptr);
    // Called on the animator itself, this collects a slide but does not start it. That is the
    // difference from a running transition, during which a pushed view is thrown away.
    pending->preparePush(stack->views().back(), stack->views().front());
    ASSERT_TRUE(pending->isPending());
    rec.log.clear();
    stack->pushView(view("C"), new CViewStackItemInfo("C", "C", ""), true);
    // The entries carry no " a": the push asked for animation and was carried out without it.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"willHide B", "willShow C", "didHide B", "didShow C"}));
    EXPECT_FALSE(stack->views().back()->isHidden());
    // Nothing would ever start the slide collected by hand, so it is ended here, while both of its
    // views still exist.
    pending->stopAnimation();
}

TEST_F(ViewStack, DestroyingTheControllerMidTransitionSendsNoDidNotification)
{
    makeStack(1);
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), true);
    ASSERT_TRUE(stack->isAnimating());
    // Only the two opening notifications may be in the log afterwards, although both views, the
    // leaving and the arriving one, are deleted with the controller.
    stack.reset();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"willHide A a", "willShow B a"}));
    EXPECT_EQ(deaths.size(), 2u);
}

TEST_F(ViewStack, InsertUnderAViewNotOnTheStackIsAPlainPush)
{
    makeStack(1);
    // A null pointer is never on the stack, so B goes on top, without animation.
    stack->insertView(view("B"), new CViewStackItemInfo("B", "B", ""), nullptr);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"willHide A", "willShow B", "didHide A", "didShow B"}));
    IWindow* c = view("C");
    // Inserting C under B turns A, B into A, C, B. C is not the top view and so must be hidden.
    stack->insertView(c, new CViewStackItemInfo("C", "C", ""), stack->views().back());
    ASSERT_EQ(stack->views().size(), 3u);
    EXPECT_EQ(stack->views()[1], c);
    EXPECT_TRUE(c->isHidden());
}

// The animator on its own: durations, easings and end states.
class Animator : public ViewStack
{
protected:
    // Gives null if the entry is not a property animation. It reads the group directly, so a
    // transition must exist when it is called.
    static QPropertyAnimation* anim(QtViewStackAnimatorBase* a, int i)
    {
        return qobject_cast<QPropertyAnimation*>(a->group()->animationAt(i));
    }
};

TEST_F(Animator, PushSlidesBothViewsAndPutsTheOldOneBack)
{
    makeStack(1);
    IWindow* a = stack->views().front();
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), true);
    QtViewStackAnimatorBase* animator = stack->animator();
    ASSERT_EQ(animator->group()->animationCount(), 2);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(anim(animator, i)->duration(), 200);
        EXPECT_EQ(anim(animator, i)->easingCurve().type(), QEasingCurve::OutCubic);
    }
    // Entry 0 is the leaving view and entry 1 the arriving one. The views are 400 wide, so the old
    // one ends one width to the left at -400 while the new one starts one width to the right at
    // 400; y stays 30.
    EXPECT_EQ(anim(animator, 0)->endValue().toPoint(), QPoint(-400, 30));
    EXPECT_EQ(anim(animator, 1)->startValue().toPoint(), QPoint(400, 30));
    EXPECT_EQ(anim(animator, 1)->endValue().toPoint(), QPoint(0, 30));
    runToEnd();
    // The slide left the old view at x -400. It has to be hidden and returned to 0, or a later pop
    // would find it in the wrong place.
    EXPECT_TRUE(a->isHidden());
    EXPECT_EQ(a->windowRect().topLeft(), CPoint(0, 30));
}

// One slide of a single view. Rows that share edges but differ in show, 300 against 200, prove
// that direction matters; the two panel rows with show set, 200 against 400, prove that the edges
// matter too.
struct CSlideCase
{
    const char* name;
    bool isStatic;
    bool show;
    int edges;
    int duration;
};

class AnimatorSlide : public Animator, public ::testing::WithParamInterface<CSlideCase>
{
};

TEST_P(AnimatorSlide, DurationFollowsDirectionAndKind)
{
    const CSlideCase& c = GetParam();
    // Built without root view or bar windows, a controller still serves to animate single views
    // that are on no stack.
    CViewStackController service;
    service.addListener(&rec);
    std::unique_ptr<IWindow> v;
    if (c.isStatic)
    {
        IStatic* s = IStatic::createInstance(0, nullptr);
        v.reset(WIN(s));
        CPosition pos(20, 40, 100, 50);
        // Both sizes are fixed so that the label keeps 100 by 50 and does not shrink to its text.
        pos.fixedWidth = pos.fixedHeight = true;
        s->create(panel, pos, "Hello", scltest::testFont(), 0, 5);
    }
    else
    {
        auto* w = new QWidget(static_cast<QWidget*>(panel->qObject()));
        w->setGeometry(20, 40, 100, 50);
        v = std::make_unique<scltest::CTestWindow>(w);
    }
    // A view that is to slide in has to start hidden; one that slides out is visible already.
    if (c.show)
        v->showWindowImmediately(false);
    if (c.show)
        service.slideInView(v.get(), c.edges);
    else
        service.slideOutView(v.get(), c.edges);
    QtViewStackAnimatorBase* a = service.animator();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->group()->animationCount(), 1);
    EXPECT_EQ(anim(a, 0)->duration(), c.duration);
    // Stopping takes the slide to its end state: the view is shown or hidden as asked, and stands
    // at 20, 40 again in both directions.
    a->stopAnimation();
    EXPECT_EQ(v->isHidden(), !c.show);
    EXPECT_EQ(v->windowRect().topLeft(), CPoint(20, 40));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorSlide,
                         ::testing::Values(CSlideCase{"StaticOutLeft", true, false, 1, 1200},
                                           CSlideCase{"PanelOutDown", false, false, 8, 300},
                                           CSlideCase{"PanelInDown", false, true, 8, 200},
                                           CSlideCase{"PanelInRight", false, true, 2, 400}),
                         [](const ::testing::TestParamInfo<CSlideCase>& info)
                         { return std::string(info.param.name); });

TEST_F(Animator, FadeLasts150MsInSineAndRemovesItsEffect)
{
    CViewStackController service;
    service.addListener(&rec);
    auto* w = new QWidget(host.get());
    w->setGeometry(0, 0, 50, 50);
    scltest::CTestWindow v(w);
    rec.names[&v] = "F";
    service.fadeView(&v, false);
    QtViewStackAnimatorBase* a = service.animator();
    ASSERT_EQ(a->group()->animationCount(), 1);
    EXPECT_EQ(anim(a, 0)->duration(), 150);
    EXPECT_EQ(anim(a, 0)->easingCurve().type(), QEasingCurve::InSine);
    // The graphics effect exists only for the length of the fade, so it is checked once before and
    // once after the clock is moved to the end.
    EXPECT_NE(w->graphicsEffect(), nullptr);
    a->group()->setCurrentTime(150);
    QApplication::processEvents();
    EXPECT_EQ(w->graphicsEffect(), nullptr);
    EXPECT_TRUE(v.isHidden());
    EXPECT_EQ(rec.log, (std::vector<std::string>{"willHide F a", "didHide F a"}));
}

TEST_F(Animator, CrossFadeOnAMainWindowLasts600Ms)
{
    CViewStackController service;
    CWidgetForm form;
    form.createTopLevelForm(nullptr);
    form.setClientSize(200, 150);
    // The cover has no parent and the same 200 by 150 size as the form's client area.
    auto* coverWidget = new QWidget;
    coverWidget->resize(200, 150);
    scltest::CTestWindow cover(coverWidget);
    coverWidget->show();
    service.crossFadeInView(&form, &cover);
    QtViewStackAnimatorBase* a = service.animator();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->group(), nullptr);
    ASSERT_EQ(a->group()->animationCount(), 1);
    EXPECT_EQ(anim(a, 0)->duration(), 600);
    EXPECT_EQ(anim(a, 0)->easingCurve().type(), QEasingCurve::InSine);
    a->stopAnimation();
    EXPECT_FALSE(form.isHidden());
    // The overlay belongs to the concrete animator, hence the cast. It must be gone after the
    // stop, or it would stay on top of the form.
    EXPECT_EQ(static_cast<QtViewStackAnimator*>(a)->overlay(), nullptr);
}

TEST_F(Animator, ResizeLasts100MsAndReportsDidResize)
{
    CViewStackController service;
    service.addListener(&rec);
    auto* w = new QWidget(host.get());
    w->setGeometry(10, 10, 100, 50);
    scltest::CTestWindow v(w);
    rec.names[&v] = "R";
    service.resizeView(&v, CPosition(30, 10, 150, 80));
    QtViewStackAnimatorBase* a = service.animator();
    // Two animations run side by side, and the second one carries the size, which ends at 150 by
    // 80. Position and size together make up the rectangle checked at the end.
    ASSERT_EQ(a->group()->animationCount(), 2);
    EXPECT_EQ(anim(a, 0)->duration(), 100);
    EXPECT_EQ(anim(a, 1)->endValue().toSize(), QSize(150, 80));
    a->group()->setCurrentTime(100);
    QApplication::processEvents();
    EXPECT_EQ(v.windowRect(), CPosition(30, 10, 150, 80));
    EXPECT_EQ(rec.log, (std::vector<std::string>{"willResize R a", "didResize R a"}));
}

TEST_F(Animator, StopAnimationCompletesAPushAtOnce)
{
    makeStack(1);
    IWindow* a = stack->views().front();
    stack->pushView(view("B"), new CViewStackItemInfo("B", "B", ""), true);
    // Unlike destroying the controller, stopping still sends the closing notifications, with the
    // animated mark, and afterwards the animator has no group left.
    stack->animator()->stopAnimation();
    EXPECT_FALSE(stack->isAnimating());
    EXPECT_TRUE(a->isHidden());
    // Both views end where the slide would have put them.
    EXPECT_EQ(stack->views().back()->windowRect().topLeft(), CPoint(0, 30));
    EXPECT_EQ(a->windowRect().topLeft(), CPoint(0, 30));
    EXPECT_EQ(rec.log.back(), "didShow B a");
    EXPECT_EQ(stack->animator()->group(), nullptr);
}

} // namespace viewstacktest

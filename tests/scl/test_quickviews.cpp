// The Quick view-stack animator.
#include "quicktestutil.h"

#include "scl/private/Quick/qtquickviewstackanimator.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/quick/cquickbanner.h"
#include "scl/ui/quick/cquickbutton.h"
#include "scl/ui/quick/cquickstatic.h"
#include "scl/ui/widgets/cbanneruidelegate.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QEasingCurve>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Poker::scl;
using quicktest::makeQuickForm;

namespace quickviews
{

struct CStackLog : IViewStackControllerEvents
{
    void viewStackDidShowView(CViewStackController*, IWindow*, const CViewStackItemInfo*,
                              bool animated) override
    {
        log.push_back(animated ? "didShow a" : "didShow");
    }
    void viewStackDidHideView(CViewStackController*, IWindow*, bool animated) override
    {
        log.push_back(animated ? "didHide a" : "didHide");
    }
    std::vector<std::string> log;
};

// Lists the direct children of the animator's group, so the size tells how many items the current
// move drives. An animator of another kind, or one without a group, gives an empty list and not a
// failure; the callers check the count themselves.
std::vector<QObject*> animatorsOf(QtViewStackAnimatorBase* a)
{
    auto* quick = dynamic_cast<QtQuickViewStackAnimator*>(a);
    if (!quick || !quick->quickGroup())
        return {};
    const QList<QObject*> children =
        quick->quickGroup()->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly);
    return std::vector<QObject*>(children.begin(), children.end());
}

CPosition fixedPos(int x, int y, int w, int h)
{
    CPosition pos(x, y, w, h);
    pos.fixedWidth = pos.fixedHeight = true;
    return pos;
}

} // namespace quickviews

using namespace quickviews;

TEST(QuickViewStack, FadeInLastsHalfTheDurationInSine)
{
    auto form = makeQuickForm();
    CQuickStatic view;
    view.create(form.get(), fixedPos(10, 10, 100, 40), "fade", CFont(), 0, 3);
    // The view is hidden without an animation first, so that the fade starts from a hidden view
    // and from opacity 0.
    view.showWindowImmediately(false);
    CViewStackController stack;
    stack.fadeView(&view, true);
    QtViewStackAnimatorBase* a = stack.animator();
    ASSERT_NE(dynamic_cast<QtQuickViewStackAnimator*>(a), nullptr);
    const auto animators = animatorsOf(a);
    ASSERT_EQ(animators.size(), 1u);
    QObject* fade = animators[0];
    // Half of 250 ms, the time a button's slide takes in the test further down.
    EXPECT_EQ(fade->property("duration").toInt(), 125);
    EXPECT_DOUBLE_EQ(fade->property("from").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(fade->property("to").toDouble(), 1.0);
    EXPECT_EQ(fade->property("easing").value<QEasingCurve>().type(), QEasingCurve::InSine);
    EXPECT_EQ(fade->property("target").value<QQuickItem*>(), view.qItem());
    EXPECT_DOUBLE_EQ(view.qItem()->opacity(), 0.0);
    EXPECT_TRUE(a->isAnimation());
    // Stopping does not undo the fade: the animator goes idle and the view stays shown.
    a->stopAnimation();
    EXPECT_FALSE(a->isAnimation());
    EXPECT_FALSE(view.isHidden());
}

TEST(QuickViewStack, SlideByNothingSettlesAtOnceAndTheNextIsTaken)
{
    auto form = makeQuickForm();
    // The stack owns the views pushed on it.
    CViewStackController stack;
    // Created with new because pushView hands them over; the references are for checks while the
    // stack lives.
    auto* firstView = new CQuickStatic;
    auto* secondView = new CQuickStatic;
    CQuickStatic& first = *firstView;
    CQuickStatic& second = *secondView;
    first.create(form.get(), fixedPos(0, 0, 100, 40), "first", CFont(), 0, 3);
    second.create(form.get(), fixedPos(0, 0, 100, 40), "second", CFont(), 0, 4);
    second.showWindowImmediately(false);
    CStackLog log;
    stack.addListener(&log);
    stack.pushView(&first, nullptr, true);
    QtViewStackAnimatorBase* a = stack.animator();
    ASSERT_NE(a, nullptr);
    // The first push has nothing to move, so no animator is made. The end must still be reported,
    // as animated, before pushView returns, and the animator must be ready for the second push.
    EXPECT_TRUE(animatorsOf(a).empty());
    EXPECT_FALSE(a->isAnimation());
    EXPECT_EQ(log.log, std::vector<std::string>{"didShow a"});
    EXPECT_TRUE(a->canPrepareSlide());
    stack.pushView(&second, nullptr, true);
    // Now one view leaves and the other enters, with two animators. Stopping puts both at their
    // end state: first hidden, second shown.
    EXPECT_EQ(animatorsOf(a).size(), 2u);
    EXPECT_TRUE(a->isAnimation());
    a->stopAnimation();
    EXPECT_TRUE(first.isHidden());
    EXPECT_FALSE(second.isHidden());
}

TEST(QuickViewStack, AStaticSlidesTwiceAsLongAsAButton)
{
    auto form = makeQuickForm();
    CQuickStatic label;
    label.create(form.get(), fixedPos(20, 40, 100, 30), "label", CFont(), 0, 3);
    struct CNoClicks : IButtonEvents
    {
        void buttonClicked(IButton*) override {}
    } noClicks;
    CQuickButton button(&noClicks, false, false);
    button.create(form.get(), fixedPos(20, 80, 100, 30), "button", CFont(), 0, 4);
    std::vector<int> durations;
    // Both go through an IWindow pointer and the same call, so the difference in duration comes
    // from the kind of window. A fresh stack for each keeps the animators of one slide out of the
    // other's count.
    for (IWindow* view : std::vector<IWindow*>{&label, &button})
    {
        CViewStackController stack;
        stack.slideOutView(view, 1);
        const auto animators = animatorsOf(stack.animator());
        ASSERT_EQ(animators.size(), 1u);
        EXPECT_EQ(animators[0]->property("easing").value<QEasingCurve>().type(), QEasingCurve::OutCubic);
        durations.push_back(animators[0]->property("duration").toInt());
        stack.animator()->stopAnimation();
        EXPECT_TRUE(view->isHidden());
    }
    EXPECT_EQ(durations, (std::vector<int>{500, 250}));
}

// ---- banner ----

namespace quickviews
{

// A Quick banner's web view that records what it is asked and lets the test navigate.
class CQuickRecordingView : public IBannerWebView
{
public:
    explicit CQuickRecordingView(QQuickItem* parent) : parentItem(parent) {}
    QWidget* widget() override { return nullptr; }
    void setDelegate(CBannerUiDelegate* d) override { delegate = d; }
    void setDrawsBackground(bool on) override { drawsBackground = on; }
    void setHtml(const QString& html, const QUrl&) override { htmls.push_back(html); }
    void load(const QUrl& url) override { loads.push_back(url.toString()); }
    // A fixed answer for whatever script comes, so the check for 42 shows that the banner passes
    // the view's answer on, not that anything was evaluated.
    lum::base::CStringUtf8 evaluateJavaScript(const QString&) override { return "42"; }
    void runJavaScript(const QString& script) override { scripts.push_back(script); }
    QUrl url() const override { return page; }
    QString title() const override { return QString(); }

    QQuickItem* parentItem;
    CBannerUiDelegate* delegate = nullptr;
    // Starts as true, so that a false seen later proves that the banner called setDrawsBackground.
    bool drawsBackground = true;
    std::vector<QString> htmls;
    std::vector<QString> loads;
    std::vector<QString> scripts;
    // The page the first command is said to come from; its host is the one the test puts on the
    // trusted list.
    QUrl page{"http://127.0.0.1:8080/lobby/banner.html"};
};

struct CCommandLog : IBannerEvents
{
    bool webViewCustomCommandIssued(IBanner*, const lum::base::CStringUtf8& command) override
    {
        commands.emplace_back(command.c_str());
        return true;
    }
    std::vector<std::string> commands;
};

} // namespace quickviews

TEST(QuickBanner, ItsWebViewNavigatesThroughTheBannersDecisions)
{
    CQuickRecordingView* view = nullptr;
    // Must be set before the banner is created, as the banner gets its web view from this factory.
    setQuickBannerWebViewFactory(
        [&view](QQuickItem* parent)
        {
            view = new CQuickRecordingView(parent);
            return view;
        });
    IBanner::setTrustedHosts({"127.0.0.1"});
    auto form = makeQuickForm();
    CCommandLog log;
    std::unique_ptr<IBanner> banner(IBanner::createInstance(1));
    // Makes the static_cast to CQuickBanner below a sound one.
    ASSERT_NE(dynamic_cast<CQuickBanner*>(banner.get()), nullptr);
    banner->setEventProcessor(&log);
    banner->create(form.get(), fixedPos(10, 10, 200, 100), 0, 9);
    ASSERT_NE(view, nullptr);
    auto* quick = static_cast<CQuickBanner*>(banner.get());
    EXPECT_EQ(view->parentItem, quick->qItem());
    EXPECT_EQ(quick->qItem()->parentItem(), form->contentItem());
    EXPECT_FALSE(view->drawsBackground);
    ASSERT_EQ(view->delegate, quick->delegate());

    // A command from the room's page reaches the listener and does not load.
    banner->m_currentUrl = "http://127.0.0.1:8080/lobby/banner.html";
    EXPECT_FALSE(view->delegate->decideNavigation(view, QUrl("poker://opencashier"),
                                                  CBannerUiDelegate::kLinkClicked, view->page));
    EXPECT_EQ(log.commands, std::vector<std::string>{"opencashier"});
    // The same command from a foreign page is ignored.
    EXPECT_FALSE(view->delegate->decideNavigation(
        view, QUrl("poker://opencashier"), CBannerUiDelegate::kLinkClicked, QUrl("http://127.0.0.2/")));
    // The banner's current address is still the trusted page here, so it is the page passed as the
    // last argument that decides.
    EXPECT_EQ(log.commands.size(), 1u);

    banner->setHtml("<p>hi</p>", "http://127.0.0.1:8080/");
    EXPECT_EQ(view->htmls, std::vector<QString>{"<p>hi</p>"});
    EXPECT_TRUE(view->delegate->wasSetHtmlTextRequested);
    banner->loadUrl("http://127.0.0.1:8080/lobby/banner.html");
    // One load after both calls: setHtml went to the view's own setHtml and caused no load.
    EXPECT_EQ(view->loads.size(), 1u);
    EXPECT_EQ(banner->evaluateJavaScript("1+1"), lum::base::CStringUtf8("42"));

    banner.reset();
    // The factory and the hosts are set for the whole program, not for this banner; left in place,
    // they would reach later tests, and the factory would write to a local that is gone.
    setQuickBannerWebViewFactory(nullptr);
    IBanner::setTrustedHosts({});
}

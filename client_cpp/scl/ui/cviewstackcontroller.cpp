/*
 * Keeps a stack of views with their item infos, both owned by the stack, and drives the navigation
 * bar and the transitions between views. Push and pop send the will notifications around the
 * change of m_views, update the bar, and then either start the animator or switch the views at
 * once and send the did notifications themselves. updateNavigationBar reads the size of m_views,
 * so it has to come after the stack has changed. The fades, slides and resizes work on views the
 * caller names and leave m_views alone; they share the one animator, which can collect several
 * steps before it starts.
 */
#include "scl/ui/cviewstackcontroller.h"

#include "config/clocalizedstringbundle.h"
#include "scl/private/Quick/qtquickviewstackanimator.h"
#include "scl/private/qtviewstackanimator.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <algorithm>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
const char* const kBackKey = "common-string.only.btn-back";
} // namespace

// Only the title is escaped; the two button texts are kept as given.
CViewStackItemInfo::CViewStackItemInfo(const CStringUtf8& title, const CStringUtf8& backButtonText,
                                       const CStringUtf8& rightButtonText)
    : m_title(IStatic::escapeAmpersands(title)), m_backButtonText(backButtonText),
      m_rightButtonText(rightButtonText)
{
}

void CViewStackItemInfo::setTitle(const CStringUtf8& title)
{
    m_title = IStatic::escapeAmpersands(title);
}

CViewStackController::CViewStackController() = default;

CViewStackController::CViewStackController(IWindow* root, CViewStackItemInfo* rootInfo, IWindow* backButton,
                                           IWindow* title, IWindow* rightButton)
    : m_backButton(backButton), m_titleLabel(title), m_rightButton(rightButton)
{
    // The root goes in without notifications; show() sends them. As the stack then holds one view,
    // the bar update also hides a back button that is visible.
    takeOwnership(root);
    m_views.emplace_back(root, rootInfo);
    updateNavigationBar(rootInfo ? rootInfo->m_title : CStringUtf8(), CStringUtf8(),
                        rootInfo ? rootInfo->m_rightButtonText : CStringUtf8());
}

CViewStackController::~CViewStackController()
{
    // Listeners go first, so tearing down the views calls none of them. The bar's controls are
    // only forgotten, not deleted, as the stack does not own them.
    m_listeners.clear();
    deleteAnimator();
    clear();
    m_backButton = nullptr;
    m_titleLabel = nullptr;
    m_rightButton = nullptr;
}

void CViewStackController::deleteAnimator()
{
    if (m_animator)
        delete m_animator.data();
    m_animator = nullptr;
}

void CViewStackController::clear()
{
    // The animator goes before the views, so that no transition is left working on a deleted one.
    deleteAnimator();
    while (!m_views.empty())
    {
        // The entry leaves the stack before its view is closed, so code that runs during the close
        // does not find it there. No hide notifications are sent on this path.
        CEntry e = m_views.back();
        m_views.pop_back();
        delete e.second;
        disposeView(e.first);
    }
}

void CViewStackController::addListener(IViewStackControllerEvents* listener)
{
    // Removing first keeps a listener in the list once; adding it again only moves it to the end.
    removeListener(listener);
    m_listeners.push_back(listener);
}

void CViewStackController::removeListener(IViewStackControllerEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

std::vector<IWindow*> CViewStackController::views() const
{
    std::vector<IWindow*> out;
    for (const CEntry& e : m_views)
        out.push_back(e.first);
    return out;
}

bool CViewStackController::isAnimating() const
{
    return m_animator && m_animator->isAnimation();
}

const CViewStackItemInfo* CViewStackController::topInfo() const
{
    return m_views.empty() ? nullptr : m_views.back().second;
}

// Calls go through a copy of the list, so a listener may add or remove listeners from inside a
// call without upsetting the loop. One removed meanwhile is still called in this round and must
// live until it ends.
#define SCL_NOTIFY(call)                                                                                     \
    do                                                                                                       \
    {                                                                                                        \
        const auto listeners = m_listeners;                                                                  \
        for (IViewStackControllerEvents * l : listeners)                                                     \
            l->call;                                                                                         \
    } while (0)

void CViewStackController::notifyWillShow(IWindow* view, const CViewStackItemInfo* info, bool animated)
{
    SCL_NOTIFY(viewStackWillShowView(this, view, info, animated));
}

void CViewStackController::notifyWillHide(IWindow* view, bool animated)
{
    SCL_NOTIFY(viewStackWillHideView(this, view, animated));
}

void CViewStackController::notifyDidShow(IWindow* view, const CViewStackItemInfo* info, bool animated)
{
    SCL_NOTIFY(viewStackDidShowView(this, view, info, animated));
}

void CViewStackController::notifyDidHide(IWindow* view, bool animated)
{
    SCL_NOTIFY(viewStackDidHideView(this, view, animated));
}

void CViewStackController::notifyWillResize(IWindow* view, bool animated)
{
    SCL_NOTIFY(viewStackWillResizeView(this, view, animated));
}

void CViewStackController::notifyDidResize(IWindow* view, bool animated)
{
    SCL_NOTIFY(viewStackDidResizeView(this, view, animated));
}

#undef SCL_NOTIFY

// Takes the window down before deleting the view; a view without a window is just deleted. The
// pointer is dead afterwards, so notifications that name the view have to come before this call.
void CViewStackController::disposeView(IWindow* view)
{
    if (!view)
        return;
    if (auto* form = dynamic_cast<IForm*>(view))
    {
        if (view->isWindow())
            form->closeForm(-1);
    }
    else if (view->isWindow())
        view->destroyWindow();
    delete view;
}

void CViewStackController::checkForScrollable(IWindow* view)
{
    if (auto* form = dynamic_cast<CWidgetForm*>(view))
        form->checkForScrollable(false);
}

void CViewStackController::takeOwnership(IWindow* view)
{
    // disposeView closes a form and then deletes it, so closing must not delete it first.
    if (auto* form = dynamic_cast<IForm*>(view))
        form->m_deleteOnClose = false;
}

QtViewStackAnimatorBase* CViewStackController::ensureAnimator(int subsystem)
{
    // One animator serves one subsystem; a call for another one drops it, along with whatever it
    // was doing.
    if (m_animator && m_animator->subsystem() != subsystem)
        deleteAnimator();
    // A subsystem other than 0 or 1 gets no animator, so callers have to check for null.
    if (!m_animator && subsystem == 0)
        m_animator = new QtViewStackAnimator(this);
    else if (!m_animator && subsystem == 1)
        m_animator = new QtQuickViewStackAnimator(this);
    // Set on each call, so a changed duration reaches the next transition; at 0 or below the
    // animator keeps its own.
    if (m_animator && m_animationDuration > 0)
        m_animator->setDuration(m_animationDuration);
    return m_animator;
}

bool CViewStackController::groupPending() const
{
    // Pending means steps were prepared but not started. Callers read this before they prepare
    // their own step, and leave the start to whoever opened the group.
    return m_animator && m_animator->isPending();
}

void CViewStackController::stopRunningTransition()
{
    if (isAnimating())
        m_animator->stopAnimation();
}

CStringUtf8 CViewStackController::backTextForTransition(const CViewStackItemInfo* fallback) const
{
    CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    // The bundle's text wins; the fallback's own back text counts only where the key is missing.
    if (bundle.hasKey(kBackKey))
        return bundle.getText(kBackKey);
    return fallback ? fallback->m_backButtonText : CStringUtf8();
}

CStringUtf8 CViewStackController::backTextUnderTop() const
{
    if (m_views.size() < 2)
        return CStringUtf8();
    const CViewStackItemInfo* under = m_views[m_views.size() - 2].second;
    return under ? under->m_backButtonText : CStringUtf8();
}

void CViewStackController::updateNavigationBar(const CStringUtf8& title, const CStringUtf8& backText,
                                               const CStringUtf8& rightText)
{
    if (m_isBackButtonEnabled && m_backButton && m_backButton->isWindow())
    {
        m_backButton->setText(backText);
        if (m_views.size() >= 2)
        {
            // Only a hidden button is brought in. With the button already shown the title has been
            // moved aside, and doing it again would save the moved place as the original.
            if (m_backButton->isHidden())
                adjustTitleForBackButton(true);
        }
        else if (!m_backButton->isHidden())
        {
            // The title goes back only to a place saved when the button was shown.
            IWindow* title = m_titlePosition.isEmpty() ? nullptr : m_titleLabel;
            if (QtViewStackAnimatorBase* a = ensureAnimator(m_backButton->subsystem()))
                a->showBackButton(m_backButton, false, title, m_titlePosition);
        }
    }
    if (m_titleLabel && m_titleLabel->isWindow())
    {
        m_titleLabel->setText(title);
        if (m_titleLabel->isHidden())
            m_titleLabel->showWindow(true);
    }
    if (m_rightButton && m_rightButton->isWindow())
    {
        m_rightButton->setText(rightText);
        // An empty text means there is no right button for this view, so it is hidden.
        if (!rightText.empty() && m_rightButton->isHidden())
            m_rightButton->showWindow(true);
        else if (rightText.empty() && !m_rightButton->isHidden())
            m_rightButton->showWindow(false);
    }
}

void CViewStackController::adjustTitleForBackButton(bool showButton)
{
    if (!m_isBackButtonEnabled || m_views.size() < 2)
        return;
    CPosition position;
    if (m_titleLabel && m_titleLabel->isWindow())
    {
        auto* control = dynamic_cast<IControl*>(m_titleLabel);
        // The place before the shift is saved, as updateNavigationBar hands it to the animator
        // when the back button goes away again.
        m_titlePosition = control ? control->position() : m_titleLabel->windowRect();
        position = m_titlePosition;
        // With a button 60 wide, a title at x 20 moves to 20 + 60 + 10 = 90.
        if (m_titlePosition.hAlign == 0)
            position.x += (m_backButton ? m_backButton->windowRect().width : 0) + 10;
        else if (m_titlePosition.hAlign == 1 && m_backButton)
        {
            // A centred title keeps its centre and narrows only by what the button, and 10 beside
            // it, would cover of it.
            const int reach = m_backButton->windowRect().right() + 10 - m_titlePosition.left();
            // Twice the reach comes off because both sides shrink alike. With the button's right
            // at 80 and a title 300 wide from 50, reach is 40 and the width becomes 220; from 100
            // on, reach is -10 and nothing changes.
            if (reach > 0)
                position.width -= 2 * reach;
        }
    }
    if (showButton)
    {
        if (QtViewStackAnimatorBase* a = ensureAnimator(m_backButton ? m_backButton->subsystem() : 0))
            a->showBackButton(m_backButton, true, m_titleLabel, position);
        return;
    }
    if (!m_titleLabel || !m_titleLabel->isWindow())
        return;
    if (auto* control = dynamic_cast<IControl*>(m_titleLabel))
        control->setPosition(position);
    else
        m_titleLabel->setWindowRect(position);
}

void CViewStackController::pushView(IWindow* view, CViewStackItemInfo* info, bool animated)
{
    // An animated push during a running transition is refused, and both arguments are destroyed:
    // the caller must not use view or info afterwards. A push without animation goes ahead.
    if (animated && isAnimating())
    {
        delete info;
        disposeView(view);
        return;
    }
    IWindow* oldTop = m_views.empty() ? nullptr : m_views.back().first;
    const CViewStackItemInfo* oldInfo = m_views.empty() ? nullptr : m_views.back().second;
    // Read before preparePush, so that it tells of a group opened earlier and not of this push.
    const bool pending = groupPending();
    QtViewStackAnimatorBase* animator = nullptr;
    if (animated)
    {
        // The bottom view's subsystem decides for the whole stack; the new view's own counts only
        // when the stack is empty.
        animator = ensureAnimator(m_views.empty() ? view->subsystem() : m_views.front().first->subsystem());
        // A push the animator cannot take (another one is collected) is done at once.
        if (!animator || !animator->canPrepareSlide())
            animated = false;
    }
    if (animated)
    {
        animator->preparePush(oldTop, view);
        if (oldTop)
            notifyWillHide(oldTop, true);
    }
    else
    {
        if (oldTop)
        {
            notifyWillHide(oldTop, false);
            oldTop->showWindowImmediately(false);
        }
        view->showWindowImmediately(true);
    }
    takeOwnership(view);
    m_views.emplace_back(view, info);
    notifyWillShow(view, info, animated);
    // The back text comes from the view being covered, since that is where the button leads.
    updateNavigationBar(info ? info->m_title : CStringUtf8(), backTextForTransition(oldInfo),
                        info ? info->m_rightButtonText : CStringUtf8());
    if (animated)
    {
        // If a group was already pending, its owner starts it and this push runs along with it.
        if (!pending)
            animator->start();
        // The did notifications and the scroll check below belong to the immediate path; an
        // animated push returns before them.
        return;
    }
    if (oldTop)
        notifyDidHide(oldTop, false);
    checkForScrollable(view);
    notifyDidShow(view, info, false);
}

void CViewStackController::popView(bool animated)
{
    // The root is never popped, so m_views.back() is still valid after the pop_back below.
    if (m_views.size() < 2)
        return;
    // A copy, because the entry leaves m_views before its view is last used.
    CEntry top = m_views.back();
    // Unlike a refused push, this changes nothing: the view stays on the stack and the caller may
    // try again.
    if (animated && isAnimating())
        return;
    IWindow* revealed = m_views[m_views.size() - 2].first;
    QtViewStackAnimatorBase* animator = nullptr;
    if (animated)
    {
        animator = ensureAnimator(m_views.front().first->subsystem());
        if (!animator || !animator->canPrepareSlide())
            animated = false;
        else
            animator->preparePop(top.first, revealed);
    }
    // Sent while the view is still on the stack; the will-show call for the revealed view comes
    // once it is the top.
    notifyWillHide(top.first, animated);
    m_views.pop_back();
    delete top.second;
    const CViewStackItemInfo* info = m_views.back().second;
    notifyWillShow(revealed, info, animated);
    updateNavigationBar(
        info ? info->m_title : CStringUtf8(),
        backTextForTransition(m_views.size() >= 2 ? m_views[m_views.size() - 2].second : nullptr),
        info ? info->m_rightButtonText : CStringUtf8());
    if (animated)
    {
        // The leaving view is off the stack but still taking part in the slide, so it is not
        // disposed of here.
        animator->start();
        return;
    }
    top.first->showWindowImmediately(false);
    revealed->showWindowImmediately(true);
    // Listeners get the leaving view a last time here; disposeView at the end deletes it.
    notifyDidHide(top.first, false);
    checkForScrollable(revealed);
    notifyDidShow(revealed, info, false);
    disposeView(top.first);
}

void CViewStackController::popToView(IWindow* view)
{
    stopRunningTransition();
    // Stops at the wanted view or at the root, so a view that is not on the stack leaves the root
    // alone. From A, B, C, asking for B removes only C.
    while (m_views.size() > 1 && m_views.back().first != view)
    {
        CEntry top = m_views.back();
        notifyWillHide(top.first, false);
        m_views.pop_back();
        delete top.second;
        // Views passed on the way down are never shown, so only the target gets a will-show call.
        if (m_views.back().first == view)
            notifyWillShow(view, m_views.back().second, false);
        notifyDidHide(top.first, false);
        disposeView(top.first);
    }
    if (m_views.empty())
        return;
    CEntry top = m_views.back();
    // Also reached when the view was the top already: it is then shown and reported again without
    // any pop.
    top.first->showWindow(true);
    updateNavigationBar(top.second ? top.second->m_title : CStringUtf8(), backTextUnderTop(),
                        top.second ? top.second->m_rightButtonText : CStringUtf8());
    checkForScrollable(top.first);
    notifyDidShow(top.first, top.second, false);
}

void CViewStackController::popToRootView(bool animated)
{
    if (m_views.size() < 2)
        return;
    stopRunningTransition();
    // An animated call keeps the top for the closing slide. With four views it removes indexes 2
    // and 1 and lets popView slide out the last; without animation it removes 3, 2 and 1.
    const size_t first = animated ? m_views.size() - 2 : m_views.size() - 1;
    // Going down from the top keeps the remaining indexes valid after each erase. With two views
    // and animation, first is 0 and the loop is skipped.
    for (size_t i = first; i >= 1; --i)
    {
        CEntry e = m_views[i];
        notifyWillHide(e.first, false);
        m_views.erase(m_views.begin() + static_cast<std::ptrdiff_t>(i));
        delete e.second;
        // True only without animation, once the root is alone; in the animated case popView
        // announces the root.
        if (m_views.size() == 1)
            notifyWillShow(m_views.front().first, m_views.front().second, false);
        notifyDidHide(e.first, false);
        disposeView(e.first);
    }
    if (animated)
    {
        popView(true);
        return;
    }
    CEntry root = m_views.front();
    root.first->showWindow(true);
    updateNavigationBar(root.second ? root.second->m_title : CStringUtf8(), CStringUtf8(),
                        root.second ? root.second->m_rightButtonText : CStringUtf8());
    checkForScrollable(root.first);
    notifyDidShow(root.first, root.second, false);
}

void CViewStackController::insertView(IWindow* view, CViewStackItemInfo* info, IWindow* beforeView)
{
    // An empty stack has no view to insert beneath: the insert is refused and both arguments are
    // destroyed.
    if (m_views.empty())
    {
        delete info;
        disposeView(view);
        return;
    }
    auto it = std::find_if(m_views.begin(), m_views.end(),
                           [beforeView](const CEntry& e) { return e.first == beforeView; });
    // An unknown beforeView turns the insert into a push on top, shown at once.
    if (it == m_views.end())
    {
        pushView(view, info, false);
        return;
    }
    takeOwnership(view);
    // The new view lies under beforeView and so is never the top. It goes in hidden and without
    // notifications until a pop reveals it.
    view->showWindowImmediately(false);
    m_views.insert(it, CEntry(view, info));
}

void CViewStackController::removeView(IWindow* view)
{
    // The last view cannot be removed this way; clear() empties the stack.
    if (m_views.size() < 2)
        return;
    if (m_views.back().first == view)
    {
        popView(false);
        return;
    }
    auto it =
        std::find_if(m_views.begin(), m_views.end(), [view](const CEntry& e) { return e.first == view; });
    if (it == m_views.end())
        return;
    // This view lies below the top, so it goes without notifications and the shown view does not
    // change.
    CEntry e = *it;
    m_views.erase(it);
    delete e.second;
    disposeView(e.first);
}

// Swaps the pointer in place and keeps the entry's info. The old view is neither hidden nor
// destroyed here, and nothing happens when it is not on the stack.
void CViewStackController::replaceView(IWindow* oldView, IWindow* newView)
{
    for (CEntry& e : m_views)
        if (e.first == oldView)
        {
            takeOwnership(newView);
            e.first = newView;
            return;
        }
}

void CViewStackController::show()
{
    SCL_ASSERT(!m_views.empty());
    CEntry top = m_views.back();
    IWindow* topView = top.first;
    SCL_ASSERT(topView->isWindow());
    // The notifications go out even if the view is visible already; only the showing itself is
    // skipped.
    notifyWillShow(topView, top.second, false);
    if (topView->isHidden())
        topView->showWindow(true);
    updateNavigationBar(top.second ? top.second->m_title : CStringUtf8(), backTextUnderTop(),
                        top.second ? top.second->m_rightButtonText : CStringUtf8());
    checkForScrollable(topView);
    notifyDidShow(topView, top.second, false);
}

// Hides the top view and the bar's controls but keeps the stack, so show() can bring the same view
// back.
void CViewStackController::hide()
{
    SCL_ASSERT(!m_views.empty());
    IWindow* topView = m_views.back().first;
    SCL_ASSERT(topView->isWindow());
    notifyWillHide(topView, false);
    if (!topView->isHidden())
        topView->showWindow(false);
    auto hideBar = [](IWindow* w)
    {
        if (w && w->isWindow() && !w->isHidden())
            w->showWindow(false);
    };
    if (m_isBackButtonEnabled)
        hideBar(m_backButton);
    hideBar(m_titleLabel);
    hideBar(m_rightButton);
    notifyDidHide(topView, false);
}

void CViewStackController::crossFadeInView(IWindow* view, IWindow* coveredView)
{
    const bool running = isAnimating();
    // The info is null because the view need not be on the stack. The flag already tells listeners
    // whether a fade will follow.
    notifyWillShow(view, nullptr, !running);
    // A fade does not break into a running transition: the views are switched at once and the did
    // call follows directly.
    if (running)
    {
        view->showWindowImmediately(true);
        if (coveredView)
            coveredView->showWindowImmediately(false);
        notifyDidShow(view, nullptr, false);
        return;
    }
    const bool pending = groupPending();
    if (QtViewStackAnimatorBase* a = ensureAnimator(view->subsystem()))
    {
        // The covered view goes to the animator with the new one, so both belong to one fade.
        a->prepareCrossFade(view, coveredView, true);
        if (!pending)
            a->start();
    }
}

void CViewStackController::crossFadeOutView(IWindow* view)
{
    const bool running = isAnimating();
    notifyWillHide(view, !running);
    if (running)
    {
        view->showWindowImmediately(false);
        notifyDidHide(view, false);
        return;
    }
    const bool pending = groupPending();
    if (QtViewStackAnimatorBase* a = ensureAnimator(view->subsystem()))
    {
        a->prepareCrossFade(view, nullptr, false);
        if (!pending)
            a->start();
    }
}

void CViewStackController::fadeView(IWindow* view, bool show)
{
    if (show)
        notifyWillShow(view, nullptr, true);
    else
        notifyWillHide(view, true);
    if (isAnimating())
    {
        view->showWindowImmediately(show);
        if (show)
            notifyDidShow(view, nullptr, false);
        else
            notifyDidHide(view, false);
        return;
    }
    const bool pending = groupPending();
    if (QtViewStackAnimatorBase* a = ensureAnimator(view->subsystem()))
    {
        a->prepareOpacityFade(view, show);
        if (!pending)
            a->start();
    }
}

void CViewStackController::singleSlide(IWindow* view, int edges, bool show)
{
    // Slides cut a running transition short, where the fades above give way to it.
    stopRunningTransition();
    if (show)
        notifyWillShow(view, nullptr, true);
    else
        notifyWillHide(view, true);
    const bool pending = groupPending();
    if (QtViewStackAnimatorBase* a = ensureAnimator(view->subsystem()))
    {
        a->prepareEdgeSlide(view, show, edges);
        if (!pending)
            a->start();
    }
}

void CViewStackController::slideInView(IWindow* view, int edges)
{
    singleSlide(view, edges, true);
}

void CViewStackController::slideOutView(IWindow* view, int edges)
{
    singleSlide(view, edges, false);
}

// Prepares one slide per view in the same animator, so that they run together. With start false
// they stay collected, and a later call that starts the animator sets them off.
void CViewStackController::multiSlide(const std::vector<IWindow*>& views, int edges, bool start, bool show)
{
    if (views.empty())
        return;
    stopRunningTransition();
    // The first view's subsystem picks the animator for all, so the views of one call should share
    // it.
    QtViewStackAnimatorBase* a = ensureAnimator(views.front()->subsystem());
    for (IWindow* view : views)
    {
        if (show)
            notifyWillShow(view, nullptr, true);
        else
            notifyWillHide(view, true);
        if (a)
            a->prepareEdgeSlide(view, show, edges);
    }
    if (a && start)
        a->start();
}

void CViewStackController::slideInViews(const std::vector<IWindow*>& views, int edges, bool start)
{
    multiSlide(views, edges, start, true);
}

void CViewStackController::slideOutViews(const std::vector<IWindow*>& views, int edges, bool start)
{
    multiSlide(views, edges, start, false);
}

void CViewStackController::resizeView(IWindow* view, const CPosition& rect)
{
    stopRunningTransition();
    // Sent before the resize is prepared, while the view still has its old place.
    notifyWillResize(view, true);
    const bool pending = groupPending();
    if (QtViewStackAnimatorBase* a = ensureAnimator(view->subsystem()))
    {
        a->prepareResize(view, rect);
        if (!pending)
            a->start();
    }
}

} // namespace Poker::scl

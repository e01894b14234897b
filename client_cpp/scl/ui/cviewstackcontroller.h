#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclposition.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace Poker::scl
{

class IWindow;
class CViewStackController;
class QtViewStackAnimatorBase;

// The navigation-bar texts of one view on a stack.
class CViewStackItemInfo
{
public:
    CViewStackItemInfo() = default;
    CViewStackItemInfo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& backButtonText,
                       const lum::base::CStringUtf8& rightButtonText);
    // Stored with every lone "&" doubled, so that Qt shows it.
    void setTitle(const lum::base::CStringUtf8& title);

    lum::base::CStringUtf8 m_title;
    // Shown on the back button while this view lies directly under the top.
    lum::base::CStringUtf8 m_backButtonText;
    // Empty hides the right button.
    lum::base::CStringUtf8 m_rightButtonText;
};

// Listeners hear every change before and after it happens; info is null for views
// that are not on the stack.
class IViewStackControllerEvents
{
public:
    virtual void viewStackWillShowView(CViewStackController* /*c*/, IWindow* /*view*/,
                                       const CViewStackItemInfo* /*info*/, bool /*animated*/)
    {
    }
    virtual void viewStackWillHideView(CViewStackController* /*c*/, IWindow* /*view*/, bool /*animated*/) {}
    virtual void viewStackDidShowView(CViewStackController* /*c*/, IWindow* /*view*/,
                                      const CViewStackItemInfo* /*info*/, bool /*animated*/)
    {
    }
    virtual void viewStackDidHideView(CViewStackController* /*c*/, IWindow* /*view*/, bool /*animated*/) {}
    virtual void viewStackWillResizeView(CViewStackController* /*c*/, IWindow* /*view*/, bool /*animated*/) {}
    virtual void viewStackDidResizeView(CViewStackController* /*c*/, IWindow* /*view*/, bool /*animated*/) {}

protected:
    ~IViewStackControllerEvents() = default;
};

// A stack of views shown in one place of a form, the top one visible, with an optional
// navigation bar (back button, title, right button) that follows the top view. Also the
// animation service for single views: cross-fades, fades, edge slides and resizes.
class CViewStackController
{
public:
    CViewStackController();
    CViewStackController(IWindow* root, CViewStackItemInfo* rootInfo, IWindow* backButton, IWindow* title,
                         IWindow* rightButton);
    ~CViewStackController();
    CViewStackController(const CViewStackController&) = delete;
    CViewStackController& operator=(const CViewStackController&) = delete;

    void clear();
    void addListener(IViewStackControllerEvents* listener);
    void removeListener(IViewStackControllerEvents* listener);
    std::vector<IWindow*> views() const;
    bool isAnimating() const;

    void pushView(IWindow* view, CViewStackItemInfo* info, bool animated);
    void popView(bool animated);
    void popToView(IWindow* view);
    void popToRootView(bool animated);
    void insertView(IWindow* view, CViewStackItemInfo* info, IWindow* beforeView);
    void removeView(IWindow* view);
    void replaceView(IWindow* oldView, IWindow* newView);
    void show();
    void hide();
    void adjustTitleForBackButton(bool showButton);

    void crossFadeInView(IWindow* view, IWindow* coveredView);
    void crossFadeOutView(IWindow* view);
    void fadeView(IWindow* view, bool show);
    // Edges: 1 left, 2 right, 4 top, 8 bottom.
    void slideInView(IWindow* view, int edges);
    void slideOutView(IWindow* view, int edges);
    void slideInViews(const std::vector<IWindow*>& views, int edges, bool start);
    void slideOutViews(const std::vector<IWindow*>& views, int edges, bool start);
    void resizeView(IWindow* view, const CPosition& rect);

    // The animator in use, or null.
    QtViewStackAnimatorBase* animator() const { return m_animator; }
    const CViewStackItemInfo* topInfo() const;

    // Notifications, also sent by the animator when a transition ends.
    void notifyWillShow(IWindow* view, const CViewStackItemInfo* info, bool animated);
    void notifyWillHide(IWindow* view, bool animated);
    void notifyDidShow(IWindow* view, const CViewStackItemInfo* info, bool animated);
    void notifyDidHide(IWindow* view, bool animated);
    void notifyWillResize(IWindow* view, bool animated);
    void notifyDidResize(IWindow* view, bool animated);

    // Closes a form (result -1) or destroys a window, then deletes it.
    static void disposeView(IWindow* view);
    static void checkForScrollable(IWindow* view);

    // When false the back button is never read, changed, shown or hidden.
    bool m_isBackButtonEnabled = true;
    // Above 0: the animators' duration in milliseconds.
    int m_animationDuration = -1;

private:
    using CEntry = std::pair<IWindow*, CViewStackItemInfo*>;

    QtViewStackAnimatorBase* ensureAnimator(int subsystem);
    void deleteAnimator();
    void updateNavigationBar(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& backText,
                             const lum::base::CStringUtf8& rightText);
    lum::base::CStringUtf8 backTextForTransition(const CViewStackItemInfo* fallback) const;
    lum::base::CStringUtf8 backTextUnderTop() const;
    void stopRunningTransition();
    bool groupPending() const;
    static void takeOwnership(IWindow* view);
    void singleSlide(IWindow* view, int edges, bool show);
    void multiSlide(const std::vector<IWindow*>& views, int edges, bool start, bool show);

    std::vector<CEntry> m_views;
    IWindow* m_backButton = nullptr;
    IWindow* m_titleLabel = nullptr;
    IWindow* m_rightButton = nullptr;
    CPosition m_titlePosition;
    QPointer<QtViewStackAnimatorBase> m_animator;
    std::vector<IViewStackControllerEvents*> m_listeners;
};

} // namespace Poker::scl

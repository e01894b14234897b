/*
 * Joins a back end's panel class T with the navigation logic that does not depend on the back end.
 * The constructor makes the bar's controls and may hand a root to the stack controller; LoadSkin
 * later places the controls and gives the stacked views their windows inside the view area.
 * Closing unwinds the stack to its root and closes that too. The stack controller works with plain
 * pointers to controls held here, so they must exist before it is made and outlive it.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iform.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

// The navigation controller over one back end's panel.
template <typename T> class CNavigationControllerPanelImpl : public T, public INavigationControllerPanel
{
public:
    CNavigationControllerPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   gui::IPokerPanel* rootPanel, scl::CViewStackItemInfo* rootInfo,
                                   gui::CPokerDialogsHolder* owner)
        : T(dataModel, pump, owner, true)
    {
        // These members belong to the navigation base, so they are filled in the body, where T is
        // already built and can name its subsystem. They must be set before setRootPanel, which
        // passes them to the stack controller.
        m_navigationBar.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_backButton.reset(scl::IButton::createInstance(T::subsystem(), this, false, true));
        m_rightButton.reset(scl::IButton::createInstance(T::subsystem(), this, false, false));
        m_viewArea.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        // setRootPanel calls the virtual titleWindow, which resolves to this class because both
        // bases are complete by now.
        if (rootPanel != nullptr)
            setRootPanel(rootPanel, rootInfo);
    }
    ~CNavigationControllerPanelImpl() override
    {
        // Unhooked first, so the teardown below can't call back into a panel that is partly gone.
        if (m_stackController)
            m_stackController->removeListener(this);
        // The window goes while the controls and the stack still exist. The stack controller is
        // then freed before the buttons it points to.
        T::destroyWindow();
        m_stackController.reset();
        m_viewArea.reset();
        m_rightButton.reset();
        m_backButton.reset();
        m_navigationBar.reset();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return "/navigationcontroller"; }
    lum::base::CStringUtf8 captionText() const override
    {
        // Follows the view on top, so the caption changes as views are pushed and popped. It is
        // empty without a stack or a top record.
        const scl::CViewStackItemInfo* top = m_stackController ? m_stackController->topInfo() : nullptr;
        return top ? top->m_title : lum::base::CStringUtf8();
    }
    // Uses the root's title rather than the top's, so the key stays the same while the player
    // moves through the stack. A root titled "Options" gives "/navigationcontroller", a tab and
    // "Options".
    lum::base::CStringUtf8 placementKey() const override { return this->skinPath() + "\t" + m_rootTitle; }

    void InitDialog() override
    {
        // A failed start is shown to the user and closes the panel with result 0 instead of
        // letting the exception reach the caller.
        try
        {
            T::InitDialog();
        }
        catch (const std::exception& e)
        {
            reportStartFailure(e);
        }
    }

    void LoadSkin() override
    {
        T::LoadSkin();
        gui::CResLoader& loader = this->resLoader();
        const lum::base::CStringUtf8 path = this->skinPath();
        loader.loadStatic(this, -1, path + "/view-area", 0, lum::base::CStringUtf8(), *m_viewArea);
        // The bar and the right button are optional in a skin. If a reload brings a skin without
        // one of them, the window left from the earlier skin is destroyed.
        if (loader.hasNode(path + "/navigation-bar"))
            loader.loadStatic(this, -1, path + "/navigation-bar", 0, lum::base::CStringUtf8(),
                              *m_navigationBar);
        else if (scl::WIN(m_navigationBar.get())->isWindow())
            scl::WIN(m_navigationBar.get())->destroyWindow();
        loader.loadButton(this, kBackButtonId, path + "/btn-back", 67, lum::base::CStringUtf8(),
                          *m_backButton);
        // Keeps a wide caption from covering the back button.
        if (scl::IStatic* caption = this->captionStatic(); caption && scl::WIN(caption)->isWindow())
            scl::WIN(caption)->stackUnder(scl::WIN(m_backButton.get()));
        if (loader.hasNode(path + "/btn-right"))
            loader.loadButton(this, kRightButtonId, path + "/btn-right", 67, lum::base::CStringUtf8(),
                              *m_rightButton);
        else if (scl::WIN(m_rightButton.get())->isWindow())
            scl::WIN(m_rightButton.get())->destroyWindow();
        if (!m_stackController)
            return;
        const std::vector<scl::IWindow*> views = m_stackController->views();
        // Must be read before the loop below, which loads the views into the view area. A root
        // that already has a window means the skin is being reloaded.
        const bool reload = !views.empty() && views.front()->isWindow();
        for (scl::IWindow* view : views)
            if (auto* panel = dynamic_cast<gui::IPokerPanel*>(view))
                loader.loadControl(scl::WIN(m_viewArea.get()), -1, 0, panel);
        if (!views.empty() && views.back()->isWindow() && views.back()->isHidden())
            views.back()->showWindowImmediately(true);
        // A reload keeps the stack as it stands and only refits the title: one view passes false,
        // two or more pass true. A first load starts the stack with show().
        if (reload)
            m_stackController->adjustTitleForBackButton(views.size() >= 2);
        else if (!views.empty() && views.back()->isWindow())
            m_stackController->show();
    }

    void queueNotification(const cdm::CNotification* notification) override
    {
        QPointer<QObject> guard(T::isWindow() ? T::qObject() : nullptr);
        // Drops the notification when the window is reported to exist but its QObject does not. A
        // panel with no window yet still passes it on to T.
        if (T::isWindow() && guard.isNull())
            return;
        T::queueNotification(notification);
    }

    void formClosed(int result) override
    {
        T::formClosed(result);
        if (!m_stackController)
            return;
        // Pushed views leave the stack first, so the list read next starts with the root, which is
        // then closed with -1.
        m_stackController->popToRootView(false);
        const std::vector<scl::IWindow*> views = m_stackController->views();
        if (!views.empty() && views.front()->isWindow())
            if (auto* root = dynamic_cast<scl::IForm*>(views.front()))
                root->closeForm(-1);
    }

    gui::IPokerPanel* navigationPanel() override { return this; }

protected:
    scl::IWindow* titleWindow() override { return scl::WIN(this->captionStatic()); }

private:
    void reportStartFailure(const std::exception& e)
    {
        this->showError(this->errorText(e), "Kav Poker");
        this->closeForm(0);
    }
};

} // namespace Poker::forms

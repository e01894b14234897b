/*
 * Puts the menu logic of IMainMenuPanel on top of a back end's panel class T. Window events arrive
 * through T's virtual methods, and several overrides pair T's handling with a menu call, in an
 * order that matters. The menu logic reaches the window through the protected accessors at the end
 * and so needs to know nothing of T. The controls are made in the constructor, and destroyWindow()
 * takes their windows down before the panel's own.
 */
#pragma once

#include "forms/formskin.h"
#include "forms_mobile/imainmenupanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

// The main menu over one back end's poker panel.
template <typename T> class CMainMenuPanelImpl : public T, public IMainMenuPanel
{
public:
    CMainMenuPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, MenuPage page,
                       void* context, const lum::base::CStringUtf8& skinPathOverride)
        : T(dataModel, pump, nullptr, true), IMainMenuPanel(dataModel, page, context, skinPathOverride)
    {
        // The view stack (or the host) owns the panel.
        T::m_deleteOnClose = false;
        m_infoBar.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_infoLabel.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_banner.reset(scl::IBanner::createInstance(T::subsystem()));
        m_list.reset(scl::ITouchedListView::createInstance(T::subsystem(), this, true));
        // Overshoot only when the rows do not fit.
        if (m_list)
            m_list->setBoundsMode(0);
    }
    ~CMainMenuPanelImpl() override
    {
        T::killTimer(m_timerId);
        // IMainMenuPanel, which holds the controls, is destroyed before T, because bases go in
        // reverse order. Here both parts are still whole, so the windows can be closed in the
        // right order.
        destroyWindow();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return menuSkinPath(); }
    // Same path as the skin, so menus with different skin paths also have different placement
    // keys.
    lum::base::CStringUtf8 placementKey() const override { return menuSkinPath(); }

    void InitDialog() override
    {
        // A standard exception thrown while the dialog is set up ends here: the user sees its text
        // and the form closes with 0, and the caller gets no exception.
        try
        {
            T::InitDialog();
        }
        catch (const std::exception& e)
        {
            this->showError(this->errorText(e), "Kav Poker");
            this->closeForm(0);
        }
    }

    void LoadSkin() override
    {
        // Read before T::LoadSkin() runs, so that it tells the state before this load. It is false
        // the first time, when the list has no window yet.
        const bool reload = T::isWindow() && m_list && scl::WIN(m_list.get())->isWindow();
        T::LoadSkin();
        loadMenuSkin(reload);
    }

    // T's own version is not called, so the menu alone decides which controls are enabled.
    void EnableControls() override { menuEnableControls(); }

    void showWindowImmediately(bool show) override
    {
        T::showWindowImmediately(show);
        // Called for hiding too and not told which, hence only after T has applied the new state.
        menuShown();
    }

    void formClosed(int result) override
    {
        menuFormClosed();
        T::formClosed(result);
    }

    void onTimerFired(scl::CTimer* timer) override
    {
        // Copied first, so that the timer is not read again after T has handled it; a null timer
        // gives -1.
        const int id = timer != nullptr ? timer->id() : -1;
        T::onTimerFired(timer);
        menuTimerFired(id);
    }

    void queueNotification(const cdm::CNotification* notification) override
    {
        // The menu may close or delete this panel while handling the notification. The guard turns
        // null when the object dies, and it is tested before T::isWindow(), so a deleted panel is
        // not touched. A panel without a window starts with a null guard, so T does not get the
        // notification then either.
        QPointer<QObject> guard(T::isWindow() ? T::qObject() : nullptr);
        handleMenuNotification(notification);
        if (guard.isNull() || !T::isWindow())
            return;
        T::queueNotification(notification);
    }

    void destroyWindow() override
    {
        // Children go before their parent. A control may be missing or have no window, and a
        // second call, such as the destructor's after a close, finds nothing left to do here.
        for (scl::IWindow* w : {scl::WIN(m_infoBar.get()), scl::WIN(m_infoLabel.get()),
                                scl::WIN(m_banner.get()), scl::WIN(m_list.get())})
            if (w != nullptr && w->isWindow())
                w->destroyWindow();
        T::destroyWindow();
    }

    gui::IPokerPanel* menuPanel() override { return this; }

protected:
    gui::IPokerDialog& menuDialog() override { return *this; }
    scl::IForm& menuForm() override { return *this; }
    int menuSubsystem() const override { return T::subsystem(); }
    void setMenuTimer(bool on) override
    {
        // Start and stop must use the same id, or a stopped menu would still get its tick.
        if (on)
            T::setTimer(m_timerId, kBannerDelayMs, false);
        else
            T::killTimer(m_timerId);
    }
};

} // namespace Poker::forms

#pragma once

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/base/scltimer.h"

#include <QPointer>

namespace Poker::forms
{

// One back end's panel under a tab of the combined tournament lobby. The tab's panel names its
// skin path and fills in the hooks it needs: what runs after the dialog and its skin are
// loaded, its timers, its part of a notification, and the controls and blocks it drops when
// the window goes away or the form closes.
template <typename T> class CTournamentLobbyTabPanelImpl : public T
{
public:
    CTournamentLobbyTabPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
        : T(dataModel, pump, nullptr, false)
    {
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 placementKey() const override { return this->skinPath(); }

    void InitDialog() override
    {
        T::InitDialog();
        initTab();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadTabSkin();
    }
    void onTimerFired(scl::CTimer* timer) override
    {
        if (timer && onTabTimer(timer->id()))
            return;
        T::onTimerFired(timer);
    }
    // The tab handles the notification first; the panel's own handling follows unless the
    // window is gone, or was destroyed while the tab handled it.
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        if (hadWindow)
            handleTabNotification(notification);
        if (!T::isWindow() || (hadWindow && guard.isNull()))
            return;
        T::queueNotification(notification);
    }
    void formClosed(int result) override
    {
        destroyTabBlocks();
        T::formClosed(result);
    }
    void destroyWindow() override
    {
        destroyTabControls();
        T::destroyWindow();
    }

protected:
    virtual void initTab() {}
    virtual void loadTabSkin() {}
    // True when the timer was the tab's.
    virtual bool onTabTimer(int /*timerId*/) { return false; }
    virtual void handleTabNotification(const cdm::CNotification* /*notification*/) {}
    virtual void destroyTabBlocks() {}
    virtual void destroyTabControls() {}
};

} // namespace Poker::forms

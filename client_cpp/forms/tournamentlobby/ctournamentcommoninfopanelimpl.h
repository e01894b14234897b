/*
 * Joins a back end's panel class T to the shared tournament information code by forwarding window
 * events to both. T goes first on skin loading, start and resizing, so the information code works
 * on a panel that is already set up. On timer ticks, notifications and teardown the information
 * code goes first.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"

#include <QPointer>

namespace Poker::forms
{

// The tournament information panel over one back end's panel.
template <typename T> class CTournamentCommonInfoPanelImpl : public T, public ITournamentCommonInfoPanel
{
public:
    CTournamentCommonInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   uint32_t tournamentId, const lum::base::CStringUtf8& skinNodePath)
        : T(dataModel, pump, nullptr, false),
          ITournamentCommonInfoPanel(T::subsystem(), tournamentId, skinNodePath)
    {
    }
    ~CTournamentCommonInfoPanelImpl() override { destroyInfoLabels(); }

    void onTimerFired(scl::CTimer* timer) override
    {
        if (timer && timer->id() == kTimerId)
            onInfoTimer();
        // The base gets the tick in either case, including one from the information timer.
        T::onTimerFired(timer);
    }
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        T::formResized(oldSize, newSize);
        alignStateLabel();
    }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return infoSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return infoSkinPath(); }
    void InitDialog() override
    {
        T::InitDialog();
        refresh();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadInfoLabels();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        // The guard is also null when there was no window to begin with, so hadWindow must be
        // tested with it. If handling the notification destroyed the object, returning early keeps
        // T from being used afterwards.
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handleInfoNotification(notification);
        if (hadWindow && guard.isNull())
            return;
        T::queueNotification(notification);
    }
    void destroyWindow() override
    {
        // The labels go while T's window still exists.
        destroyInfoLabels();
        T::destroyWindow();
    }

    gui::IPokerPanel* infoPanel() override { return this; }

protected:
    gui::IPokerDialog& infoDialog() override { return *this; }
};

} // namespace Poker::forms

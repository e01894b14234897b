/*
 * Joins a panel type given as TPanel with the shared information block, passing the panel's events
 * and resource questions on to the block. The rows follow the window: created in InitDialog,
 * loaded after the panel's skin, and destroyed before the window.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/tournamentlobby/itournamentlobbyinfopanelbase.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"

#include <QPointer>

namespace Poker::forms
{

// The information block over one back end's panel; the concrete block adds its rows, its
// prefix, its default node and its update.
template <typename TPanel>
class CTournamentLobbyInfoPanelBaseImpl : public TPanel, public ITournamentLobbyInfoPanelBase
{
public:
    CTournamentLobbyInfoPanelBaseImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                      uint32_t tournamentId, const lum::base::CStringUtf8& skinPath)
        : TPanel(dataModel, pump, nullptr, false), ITournamentLobbyInfoPanelBase(tournamentId, skinPath)
    {
    }
    // destroyWindow also calls destroyRows, so that method has to cope with running twice.
    ~CTournamentLobbyInfoPanelBaseImpl() override { destroyRows(); }

    void onTimerFired(scl::CTimer* timer) override
    {
        if (timer && timer->id() == kTimerId)
            updateInfo();
        TPanel::onTimerFired(timer);
    }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return blockSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return blockSkinPath(); }
    lum::base::CStringUtf8 captionText() const override { return blockCaption(); }
    void InitDialog() override
    {
        // The row statics must exist before the panel initialises, and updates start only once it
        // has finished.
        createRowStatics();
        TPanel::InitDialog();
        startUpdates();
    }
    void LoadSkin() override
    {
        TPanel::LoadSkin();
        loadRows();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = TPanel::isWindow();
        // Handling the notification may close the window, or close it and open another. The guard
        // turns null when the old QObject dies, which reveals the second case; in both, the panel
        // no longer gets the notification. Without a window beforehand, it is enough that one
        // exists now.
        QPointer<QObject> guard(hadWindow ? TPanel::qObject() : nullptr);
        handleBlockNotification(notification);
        if (!TPanel::isWindow() || (hadWindow && guard.isNull()))
            return;
        TPanel::queueNotification(notification);
    }
    void destroyWindow() override
    {
        destroyRows();
        TPanel::destroyWindow();
    }

protected:
    gui::IPokerDialog& blockDialog() override { return *this; }
    int blockSubsystem() const override { return TPanel::subsystem(); }
};

} // namespace Poker::forms

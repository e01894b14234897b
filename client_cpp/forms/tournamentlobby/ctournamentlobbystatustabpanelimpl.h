/*
 * Shows a list of status rows over the common information panel and keeps both in step. The rows
 * are updated after each refresh of the information and at each tick of that panel's timer. A
 * notification reaches the status part before the base.
 */
#pragma once

#include "forms/tournamentlobby/ctournamentcommoninfopanelimpl.h"
#include "forms/tournamentlobby/itournamentlobbystatustabpanel.h"

namespace Poker::forms
{

// The status tab over the information panel of one back end.
template <typename T>
class CTournamentLobbyStatusTabPanelImpl : public CTournamentCommonInfoPanelImpl<T>,
                                           public ITournamentLobbyStatusTabPanel
{
    using Base = CTournamentCommonInfoPanelImpl<T>;

public:
    // Base comes first in the list of bases, so it is already built when this is handed to the
    // status part.
    CTournamentLobbyStatusTabPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tournamentId)
        : Base(dataModel, pump, tournamentId, kSkinPath),
          ITournamentLobbyStatusTabPanel(T::subsystem(), this, tournamentId)
    {
    }
    ~CTournamentLobbyStatusTabPanelImpl() override { destroyStatusList(); }

    lum::base::CStringUtf8 skinPath() const override { return kSkinPath; }
    lum::base::CStringUtf8 placementKey() const override { return kSkinPath; }
    void LoadSkin() override
    {
        Base::LoadSkin();
        loadStatusList(*this);
    }
    void onTimerFired(scl::CTimer* timer) override
    {
        // Reuses the base's timer, which is still passed on below.
        if (timer && timer->id() == ITournamentCommonInfoPanel::kTimerId)
            updateStatusRows();
        Base::onTimerFired(timer);
    }
    void updateInfo() override
    {
        // The base goes first, so the rows follow its refresh.
        Base::updateInfo();
        updateStatusRows();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        handleStatusNotification(notification, this->tournamentId());
        Base::queueNotification(notification);
    }
    void destroyWindow() override
    {
        // The list goes before the window. The destructor calls destroyStatusList again, so it
        // must bear a second call.
        destroyStatusList();
        Base::destroyWindow();
    }

    gui::IPokerPanel* panel() override { return this; }
};

} // namespace Poker::forms

/*
 * Puts the tabbed lobby on top of a back end's panel T by pairing each dialog event with the
 * lobby's own step. Opening, skin loading, enabling and mouse presses go to T first, so the lobby
 * works on a dialog that is already set up. Notifications, timers and closing go to the lobby
 * first, and a notification reaches T only if the window is still there.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

// The tabbed tournament lobby panel over one back end's panel.
template <typename T> class CTournamentLobbyPanelImpl : public T, public ITournamentLobbyPanel
{
public:
    CTournamentLobbyPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                              gui::CPokerDialogsHolder* holder, uint32_t tournamentId, bool myTournament,
                              scl::CViewStackController* viewStack, bool showTablesInfoLabel)
        : T(dataModel, pump, holder, false),
          ITournamentLobbyPanel(T::subsystem(), dataModel, holder, tournamentId, myTournament, viewStack,
                                showTablesInfoLabel)
    {
    }
    ~CTournamentLobbyPanelImpl() override
    {
        // Closes the form while children are still open, then drops the controls. In a destructor
        // the call runs this class's formClosed, not an override further down.
        if (hasOpenChildren())
            formClosed(-1);
        destroyLobbyControls();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return lobbySkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return lobbyPlacementKey(); }
    int getSinkCode() override { return kSinkCode; }

    void InitDialog() override
    {
        // Covers T's part and the lobby's part alike: a failure in either is shown to the player
        // and closes the form, and a std::exception does not reach the caller.
        try
        {
            T::InitDialog();
            initLobby();
        }
        catch (const std::exception& e)
        {
            T::showError(T::errorText(e), "Kav Poker");
            T::closeForm(0);
        }
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadLobbySkin();
    }
    void EnableControls() override
    {
        T::EnableControls();
        enableLobbyControls();
    }
    void buttonClicked(scl::IButton* button) override { ITournamentLobbyPanel::buttonClicked(button); }
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        // Turns null if the window's object is deleted while the lobby handles the notification.
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handleLobbyNotification(notification);
        if (!T::isWindow() || (hadWindow && guard.isNull()))
            return;
        T::queueNotification(notification);
    }
    void onTimerFired(scl::CTimer* timer) override
    {
        // T receives the timer in any case, also one the lobby has acted on.
        if (timer)
            onLobbyTimer(timer->id());
        T::onTimerFired(timer);
    }
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override
    {
        T::mousePressed(pos, left, right);
        lobbyMousePressed(pos);
    }
    void formClosed(int result) override
    {
        // The lobby ends its part before T closes the form beneath it.
        closeLobby();
        T::formClosed(result);
    }

    gui::IPokerPanel* panel() override { return this; }

protected:
    gui::IPokerDialog& lobbyDialog() override { return *this; }
};

} // namespace Poker::forms

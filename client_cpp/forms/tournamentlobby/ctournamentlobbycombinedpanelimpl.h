/*
 * Joins a tabbed panel base, chosen by the template parameter, with the shared logic of
 * ITournamentLobbyCombinedPanel in one object. Virtual calls arrive here and are passed to both
 * sides in a fixed order: for skin, initialisation and enabling the tabbed base goes first and the
 * combined part builds on it, while for notifications, timers and closing the combined part goes
 * first.
 */
#pragma once

#include "forms/tournamentlobby/ctabbedlobbypanelbaseimpl.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "scl/base/scltimer.h"

#include <QPointer>

namespace Poker::forms
{

// The combined panel over the tabbed panel base of one back end.
template <typename TTabbedLobbyPanelBaseImpl>
class CTournamentLobbyCombinedPanelImpl : public TTabbedLobbyPanelBaseImpl,
                                          public ITournamentLobbyCombinedPanel
{
public:
    // The tabbed base has to be constructed first, because its subsystem() is an argument for the
    // second base. The order of the base classes in the declaration guarantees this, so it must
    // not be swapped.
    CTournamentLobbyCombinedPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                      uint32_t tournamentId, const lum::base::CStringUtf8& skinPath,
                                      gui::CPokerDialogsHolder* holder)
        : TTabbedLobbyPanelBaseImpl(dataModel, pump, holder),
          ITournamentLobbyCombinedPanel(TTabbedLobbyPanelBaseImpl::subsystem(), dataModel, holder,
                                        tournamentId, skinPath)
    {
    }
    // The controls are destroyed here, while both bases still exist, and not in a base destructor,
    // where the overrides of this class no longer apply.
    ~CTournamentLobbyCombinedPanelImpl() override { destroyCombinedControls(); }

    void LoadSkin() override
    {
        TTabbedLobbyPanelBaseImpl::LoadSkin();
        loadCombinedSkin();
    }
    // The qualified name calls the inherited version directly; an unqualified call would come back
    // to this override and recurse.
    void refreshInfoPanel() override { ITournamentLobbyCombinedPanel::refreshInfoPanel(); }
    // The buttons are created into the base's m_buttons with this panel as their handler, so their
    // clicks arrive in buttonClicked below.
    void loadButtons() override { loadTabButtons(this->m_buttons, this); }
    // The first tab button of the skin; none when the skin has no tab buttons (the buttonless
    // tabs are shown anyway).
    scl::IButton* defaultButton() override
    {
        return this->m_buttons.empty() ? nullptr : this->m_buttons.front().get();
    }
    gui::IPokerPanel* createTabPanel(int tabId) override { return makeTabPanel(tabId); }
    lum::base::CStringUtf8 skinPath() const override { return combinedSkinPath(); }
    lum::base::CStringUtf8 captionText() const override { return combinedCaption(); }
    void InitDialog() override
    {
        TTabbedLobbyPanelBaseImpl::InitDialog();
        initCombined();
    }
    void EnableControls() override
    {
        TTabbedLobbyPanelBaseImpl::EnableControls();
        enableCombinedControls();
    }
    int getSinkCode() override { return kSinkCode; }
    void buttonClicked(scl::IButton* button) override
    {
        // Header buttons get the first chance. A click that onHeaderButton does not claim is
        // treated as a tab button.
        if (!onHeaderButton(button))
            ITabbedLobbyPanelBase::buttonClicked(button);
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        // Handling a notification can close or delete the window. QPointer turns null when its
        // QObject is destroyed, so the code can tell afterwards whether the same window is still
        // there.
        const bool hadWindow = TTabbedLobbyPanelBaseImpl::isWindow();
        QPointer<QObject> guard(hadWindow ? TTabbedLobbyPanelBaseImpl::qObject() : nullptr);
        handleCombinedNotification(notification);
        // isWindow alone would miss a window that was destroyed and created anew during the call;
        // the null guard catches that case. A panel without a window also stops here, after the
        // combined handling.
        if (!TTabbedLobbyPanelBaseImpl::isWindow() || (hadWindow && guard.isNull()))
            return;
        TTabbedLobbyPanelBaseImpl::queueNotification(notification);
    }
    void onTimerFired(scl::CTimer* timer) override
    {
        // A null timer has no id to pass on, so only the base sees it.
        if (timer)
            onCombinedTimer(timer->id());
        TTabbedLobbyPanelBaseImpl::onTimerFired(timer);
    }
    void formClosed(int result) override
    {
        // The combined part closes before the base processes the result, while the form's base
        // state is still in place.
        closeCombined();
        TTabbedLobbyPanelBaseImpl::formClosed(result);
    }

    // These accessors hand the same object back under its different interfaces, which lets the
    // shared logic reach the panel, the tabs and the dialog without knowing the template
    // parameter.
    gui::IPokerPanel* panel() override { return this; }
    ITabbedLobbyPanelBase& tabs() override { return *this; }

protected:
    gui::IPokerDialog& combinedDialog() override { return *this; }
};

} // namespace Poker::forms

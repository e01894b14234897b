/*
 * Joins a back end's panel T, which brings the window, with ITournamentLobbyLevelsTabPanel, which
 * brings the levels. Opening and skin loading run T's step first and the tab's second. A
 * notification goes the other way: the tab sees it first, and T only if the window outlives that.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/tournamentlobby/itournamentlobbylevelstabpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <QPointer>

namespace Poker::forms
{

// The levels tab over one back end's panel.
template <typename T>
class CTournamentLobbyLevelsTabPanelImpl : public T, public ITournamentLobbyLevelsTabPanel
{
public:
    CTournamentLobbyLevelsTabPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tournamentId)
        : T(dataModel, pump, nullptr, false), ITournamentLobbyLevelsTabPanel(T::subsystem(), tournamentId)
    {
    }
    // Runs while both bases are still whole, so the controls go before T and its window do.
    ~CTournamentLobbyLevelsTabPanelImpl() override { destroyLevelsControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return kSkinPath; }
    lum::base::CStringUtf8 placementKey() const override { return kSkinPath; }
    void InitDialog() override
    {
        T::InitDialog();
        refreshLevels();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadLevelsSkin();
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        // The QPointer turns null once the window's object is deleted, so a window replaced by a
        // new one during the tab's handling also stops the forwarding to T.
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handleLevelsNotification(notification);
        if (!T::isWindow() || (hadWindow && guard.isNull()))
            return;
        T::queueNotification(notification);
    }

    gui::IPokerPanel* panel() override { return this; }

protected:
    gui::IPokerDialog& levelsDialog() override { return *this; }
};

} // namespace Poker::forms

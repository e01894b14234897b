#pragma once

#include "forms/formskin.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

// The tabbed panel over one back end's panel; the derived panel names its skin path and
// supplies the buttons and the tabs' panels.
template <typename T> class CTabbedLobbyPanelBaseImpl : public T, public ITabbedLobbyPanelBase
{
public:
    CTabbedLobbyPanelBaseImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                              gui::CPokerDialogsHolder* ownerHolder)
        : T(dataModel, pump, ownerHolder, false), ITabbedLobbyPanelBase(T::subsystem())
    {
    }
    ~CTabbedLobbyPanelBaseImpl() override
    {
        closeChildPanels();
        destroyTabbedControls();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 placementKey() const override { return this->skinPath(); }

    void LoadSkin() override
    {
        T::LoadSkin();
        loadTabbedSkin();
    }
    void formClosed(int result) override
    {
        closeChildPanels();
        T::formClosed(result);
    }

protected:
    gui::IPokerDialog& tabbedDialog() override { return *this; }
};

} // namespace Poker::forms

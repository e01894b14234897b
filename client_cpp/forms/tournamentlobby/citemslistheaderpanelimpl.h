/*
 * Joins the items list header's logic to a back end panel type T and runs both through one life
 * cycle. Sorting is restored before T initialises, header controls load after T's skin, and they
 * are destroyed before T's window.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/tournamentlobby/iitemslistheaderpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

// The items list header over one back end's panel.
template <typename T> class CItemsListHeaderPanelImpl : public T, public IItemsListHeaderPanel
{
public:
    // T must stay the first base: it is then fully constructed when T::subsystem() is read for the
    // second.
    CItemsListHeaderPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                              IItemsListHeaderPanelDataProcessor* processor,
                              const lum::base::CStringUtf8& skinNodePath)
        : T(dataModel, pump, nullptr, false), IItemsListHeaderPanel(T::subsystem(), processor, skinNodePath)
    {
    }
    // May follow destroyWindow, so destroyControls has to tolerate a second call.
    ~CItemsListHeaderPanelImpl() override { destroyControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return headerSkinPath(resLoader()); }
    // Headers with the same skin path also share a placement key.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }

    void InitDialog() override
    {
        restoreSorting();
        T::InitDialog();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadHeaderControls();
    }
    void EnableControls() override { T::EnableControls(); }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    // Compiles only if T derives from IPokerPanel.
    gui::IPokerPanel* headerPanel() override { return this; }

protected:
    gui::IPokerDialog& headerDialog() override { return *this; }
};

} // namespace Poker::forms

#pragma once

#include "forms/formskin.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <utility>

namespace Poker::gui
{
class CPokerDialogsHolder;
}

namespace Poker::forms
{

// A login panel's interface I over one back end's panel T: the client skin's layout and texts,
// I's node as skin path and placement key, I's controls loaded after the panel's skin and
// destroyed before its window.
template <typename T, typename I> class CLoginPanelImpl : public T, public I
{
public:
    template <typename... A>
    CLoginPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                    gui::CPokerDialogsHolder* owner, A&&... interfaceArgs)
        : T(dataModel, pump, owner, false), I(std::forward<A>(interfaceArgs)...)
    {
    }
    ~CLoginPanelImpl() override { I::destroyControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return I::ownSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return I::ownSkinPath(); }

    void LoadSkin() override
    {
        T::LoadSkin();
        I::loadControls();
    }
    void destroyWindow() override
    {
        I::destroyControls();
        T::destroyWindow();
    }

    gui::IPokerPanel* asPanel() override { return this; }

protected:
    gui::IPokerDialog& ownDialog() override { return *this; }
};

} // namespace Poker::forms

#pragma once

#include "forms/account/caccountdialog.h"
#include "forms/account/ichangepassworddialog.h"

namespace Poker::forms
{

// The change-password dialog over one back end's dialog.
template <typename T> class CChangePasswordDialogImpl : public T, public IChangePasswordDialog
{
public:
    CChangePasswordDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
        : T(dataModel, pump), IChangePasswordDialog(T::subsystem())
    {
    }
    ~CChangePasswordDialogImpl() override { destroyControls(); }

    lum::base::CStringUtf8 skinPath() const override { return ownSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return ownSkinPath(); }

    void InitDialog() override
    {
        if (!this->initGuarded())
            return;
        focusCurrent();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadControls();
    }
    bool updateData(bool save) override { return exchangeFields(save); }
    bool formMayClose() override { return this->modalResult() != 1 || checkFields(); }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerDialog& dialog() override { return *this; }
};

} // namespace Poker::forms

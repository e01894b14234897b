#pragma once

#include "forms/account/ichangepassworddialog.h"
#include "forms/formskin.h"

#include <exception>

namespace Poker::forms
{

// The change-password dialog over one back end's dialog.
template <typename T> class CChangePasswordDialogImpl : public T, public IChangePasswordDialog
{
public:
    CChangePasswordDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
        : T(dataModel, pump, nullptr, false), IChangePasswordDialog(T::subsystem())
    {
        // The opener deletes it.
        T::m_deleteOnClose = false;
    }
    ~CChangePasswordDialogImpl() override { destroyControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return ownSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return ownSkinPath(); }

    void InitDialog() override
    {
        try
        {
            T::InitDialog();
        }
        catch (const std::exception& e)
        {
            this->showError(this->gui::IPokerDialog::getText(e.what()), "Kav Poker");
            this->closeForm(0);
            return;
        }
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

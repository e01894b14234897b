#pragma once

#include "forms/account/caccountdialog.h"
#include "forms/account/iaboutdialog.h"

namespace Poker::forms
{

// The about dialog over one back end's dialog.
template <typename T> class CAboutDialogImpl : public T, public IAboutDialog
{
public:
    CAboutDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump) : T(dataModel, pump) {}
    ~CAboutDialogImpl() override { destroyControls(); }

    lum::base::CStringUtf8 skinPath() const override { return ownSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return ownSkinPath(); }
    // The borderless window shows its title in the skin's caption label.
    lum::base::CStringUtf8 captionText() const override
    {
        return this->gui::IPokerDialog::getText("dlg.about.title");
    }

    void InitDialog() override
    {
        this->setBorderless();
        if (!this->initGuarded())
            return;
        settleRichEdit();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadControls();
    }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerDialog& dialog() override { return *this; }
};

} // namespace Poker::forms

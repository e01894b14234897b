#pragma once

#include "forms/web/cwidgetbannereddialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The advertising page after login ("/login_advertising"): its "don't show again" box starts from
// the server-kept "HideLoginMessage" and writes it back at every close (sent only on a change).
// One at most; open() makes its window, window-modal over the owner, unless it has one.
class CLoginAdvertisingDialog : public CWidgetBanneredDialog,
                                public scl::ICheckBoxEvents,
                                public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCloseId = 0;

    CLoginAdvertisingDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CLoginAdvertisingDialog() override;

    static CLoginAdvertisingDialog* open(gui::IPokerDialog* owner);
    static CLoginAdvertisingDialog* instance();

    void LoadSkin() override;
    void destroyWindow() override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}
    void buttonClicked(scl::IButton* button) override;
    void formClosed(int result) override;

    scl::CWidgetCheckBox& dontShowCheckBox() { return m_chkDontShow; }
    scl::CWidgetButton& closeButton() { return m_btnClose; }

private:
    scl::CWidgetCheckBox m_chkDontShow;
    scl::CWidgetButton m_btnClose;
};

// The deposit freeroll's page ("/deposit_freeroll") with a close button; one at most.
class CDepositFreerollDialog : public CWidgetBanneredDialog, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCloseId = 0;

    CDepositFreerollDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CDepositFreerollDialog() override;

    static CDepositFreerollDialog* open(gui::IPokerDialog* owner);
    static CDepositFreerollDialog* instance();

    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    scl::CWidgetButton& closeButton() { return m_btnClose; }

private:
    scl::CWidgetButton m_btnClose;
};

} // namespace Poker::forms

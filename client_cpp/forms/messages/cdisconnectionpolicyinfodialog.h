#pragma once
// The room's disconnection policy as read-only rich text with Close: one window per program,
// reached through its accessor (nothing in the program opens it yet).

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetrichedit.h"

namespace Poker::forms
{

class CDisconnectionPolicyInfoDialog : public gui::CWidgetPokerDialog,
                                       public scl::IButtonEvents,
                                       public scl::IRichEditEvents
{
public:
    using gui::CSkinLS::getText;

    CDisconnectionPolicyInfoDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CDisconnectionPolicyInfoDialog() override;

    // The one dialog, made on first use with the given session (the application manager's when
    // null) and its window made as a top-level form without owner when it has none.
    static CDisconnectionPolicyInfoDialog* instance(cdm::IClientSessionState* dataModel = nullptr,
                                                    cc::CNotificationPump* pump = nullptr);
    // The dialog when one exists, else null.
    static CDisconnectionPolicyInfoDialog* existing() { return s_instance; }

    lum::base::CStringUtf8 skinPath() const override { return "/disconnection_policy_info"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void queueNotification(const cdm::CNotification* notification) override;

    scl::CWidgetRichEdit& richText() { return m_reText; }
    scl::CWidgetButton& closeButton() { return m_btnClose; }

    void destroyWindow() override;

private:
    static CDisconnectionPolicyInfoDialog* s_instance;
    scl::CWidgetRichEdit m_reText;
    scl::CWidgetButton m_btnClose;
};

} // namespace Poker::forms

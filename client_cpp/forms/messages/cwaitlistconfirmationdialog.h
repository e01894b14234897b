#pragma once
// The seat the wait list reserved, offered with a countdown: Yes takes it, No, closing the window,
// the end of the countdown or a failed start give it up. Every close sends one answer, client
// notification 62 with the table and seat ("tag" "OK" only for Yes), which the manager acts on.
// The countdown runs on a steady clock, so a clock set forward does not cut it short.

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <cstdint>

namespace Poker::forms
{

class CWaitListConfirmationDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kInfoId = 12525;
    static constexpr int kTimeoutId = 12526;
    static constexpr int kCountdownTimer = 1;
    static constexpr int kAnswerKind = 62;

    CWaitListConfirmationDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, int timeout,
                                uint32_t tableId, int seatIndex);
    ~CWaitListConfirmationDialog() override;

    // Made on the heap as a top-level form without owner and shown window-modal; it deletes
    // itself when it closes. Null when it could not start (the answer went already).
    static CWaitListConfirmationDialog* open(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             int timeout, uint32_t tableId, int seatIndex);

    lum::base::CStringUtf8 skinPath() const override { return "/wait_list_confirmation"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void onTimerFired(scl::CTimer* timer) override;
    void formClosed(int result) override;

    // One step of the countdown: the seconds left shown, or the form closed as No below 0.
    void updateCountdown();

    scl::CWidgetStatic& infoStatic() { return m_stInfo; }
    scl::CWidgetStatic& timeoutStatic() { return m_stTimeout; }
    scl::CWidgetButton& yesButton() { return m_btnYes; }
    scl::CWidgetButton& noButton() { return m_btnNo; }

    void destroyWindow() override;

private:
    cdm::IClientSessionState* m_session;
    int m_timeout;
    uint32_t m_tableId;
    int m_seatIndex;
    int64_t m_startTime;
    bool m_answered = false;
    scl::CWidgetStatic m_stCaption;
    scl::CWidgetStatic m_stInfo;
    scl::CWidgetStatic m_stTimeout;
    scl::CWidgetButton m_btnYes;
    scl::CWidgetButton m_btnNo;
};

} // namespace Poker::forms

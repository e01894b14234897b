/*
 * Completes the two-factor code panel for one back end: it creates the controls, moves the code
 * between edit and state, and turns session events into a close result. A login seen by the
 * session finishes the panel with 1, while the callback handed to the server error display
 * finishes it with 0. Either may end the panel's life, so both paths watch it through a QPointer.
 */
#pragma once

#include "cdm/cnotification.h"
#include "forms/login/cloginpanelimpl.h"
#include "forms/login/iloginservices.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/login/loginboxes.h"
#include "scl/ui/istatic.h"

#include <QPointer>

namespace Poker::forms
{

// The code panel over one back end's panel.
template <typename T> class CLoginTfaCodePanelImpl : public CLoginPanelImpl<T, ILoginTfaCodePanel>
{
    using Base = CLoginPanelImpl<T, ILoginTfaCodePanel>;

public:
    CLoginTfaCodePanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           bool tableVariant, const lum::base::CStringUtf8& skinPath)
        : Base(dataModel, pump, nullptr, tableVariant, skinPath)
    {
        // The controls are created here so that they exist when LoadSkin reaches loadControls. The
        // statics get no event receiver; the edit and the buttons report to this panel.
        ILoginTfaCodePanel::m_stType.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILoginTfaCodePanel::m_stInfo.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILoginTfaCodePanel::m_stCap.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        ILoginTfaCodePanel::m_edit.reset(scl::IEdit::createInstance(T::subsystem(), this));
        ILoginTfaCodePanel::m_btnLogin.reset(scl::IButton::createInstance(T::subsystem(), this));
        ILoginTfaCodePanel::m_btnCancel.reset(scl::IButton::createInstance(T::subsystem(), this));
    }

    lum::base::CStringUtf8 captionText() const override
    {
        return static_cast<const gui::IPokerDialog*>(this)->getText("dlg.login.tfa-caption");
    }

    void InitDialog() override
    {
        // Taken before the base initialisation, so whatever that calls on this panel already finds
        // the two-factor details.
        this->takeTfaState();
        T::InitDialog();
        this->exchangeCode(false);
        this->focusCode();
    }
    void EnableControls() override
    {
        T::EnableControls();
        this->enablePanelControls();
    }
    bool updateData(bool save) override { return this->exchangeCode(save); }
    void queueNotification(const cdm::CNotification* notification) override
    {
        // finish(1) may destroy this panel, so the guard is taken first and tested before any
        // member is touched again.
        QPointer<QObject> guard(this->qObject());
        if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
            loginServices().isLoggedIn() && this->isWindow())
            this->finish(1);
        if (!guard.isNull() && this->isWindow())
            T::queueNotification(notification);
    }
    // A refused login with the code shows the room's text; a second step locked by wrong codes
    // takes no code until the wait is over, so the panel's form closes with the box.
    int getSinkCode() override
    {
        return T::getSinkCode() | cc::IQueuedNotificationSink::scOnServerErrorMessage;
    }
    void onServerErrorMessage(const cdm::CNotification* notification) override
    {
        QPointer<QObject> guard(this->qObject());
        // The callback may run after the panel has gone; it holds its own copy of the guard and
        // does nothing then.
        showServerError(*this, notification,
                        [this, guard]
                        {
                            if (!guard.isNull() && this->isWindow())
                                this->finish(0);
                        });
    }
};

} // namespace Poker::forms

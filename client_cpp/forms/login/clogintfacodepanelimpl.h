#pragma once

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/login/iloginservices.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/login/loginboxes.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/istatic.h"

#include <QPointer>

namespace Poker::forms
{

// The code panel over one back end's panel.
template <typename T> class CLoginTfaCodePanelImpl : public T, public ILoginTfaCodePanel
{
public:
    CLoginTfaCodePanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           bool tableVariant, const lum::base::CStringUtf8& skinPath)
        : T(dataModel, pump, nullptr, false), ILoginTfaCodePanel(tableVariant, skinPath)
    {
        m_stType.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_stInfo.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_stCap.reset(scl::IStatic::createInstance(T::subsystem(), nullptr));
        m_edit.reset(scl::IEdit::createInstance(T::subsystem(), this));
        m_btnLogin.reset(scl::IButton::createInstance(T::subsystem(), this));
        m_btnCancel.reset(scl::IButton::createInstance(T::subsystem(), this));
    }
    ~CLoginTfaCodePanelImpl() override { destroyControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return panelSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return panelSkinPath(); }
    lum::base::CStringUtf8 captionText() const override
    {
        return static_cast<const gui::IPokerDialog*>(this)->getText("dlg.login.tfa-caption");
    }

    void InitDialog() override
    {
        takeTfaState();
        T::InitDialog();
        exchangeCode(false);
        focusCode();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadPanelControls();
    }
    void EnableControls() override
    {
        T::EnableControls();
        enablePanelControls();
    }
    bool updateData(bool save) override { return exchangeCode(save); }
    void queueNotification(const cdm::CNotification* notification) override
    {
        QPointer<QObject> guard(this->qObject());
        if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
            loginServices().isLoggedIn() && this->isWindow())
            finish(1);
        if (!guard.isNull() && this->isWindow())
            T::queueNotification(notification);
    }
    // A refused login with the code shows the room's text.
    int getSinkCode() override
    {
        return T::getSinkCode() | cc::IQueuedNotificationSink::scOnServerErrorMessage;
    }
    void onServerErrorMessage(const cdm::CNotification* notification) override
    {
        showServerError(*this, notification);
    }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerPanel* asPanel() override { return this; }

protected:
    gui::IPokerDialog& panelDialog() override { return *this; }
};

} // namespace Poker::forms

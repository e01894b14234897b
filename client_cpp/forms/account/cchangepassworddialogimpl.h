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
        loadCaption();
        T::LoadSkin();
        loadControls();
    }
    bool updateData(bool save) override { return exchangeFields(save); }
    // OK closes only on the room's answer.
    bool formMayClose() override
    {
        if (this->modalResult() != 1 || m_changed)
            return true;
        if (!m_waiting && checkFields())
            sendChange(requester());
        return false;
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        if (!takeAnswer(notification, requester()))
            T::queueNotification(notification);
    }
    void destroyWindow() override
    {
        destroyControls();
        T::destroyWindow();
    }

    gui::IPokerDialog& dialog() override { return *this; }

private:
    const void* requester() const { return static_cast<const cc::IQueuedNotificationSink*>(this); }
};

} // namespace Poker::forms

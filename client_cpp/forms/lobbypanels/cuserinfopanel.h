/*
 * Joins the shared user information logic of IUserInfoPanel to a back end's panel class T. Skin
 * loading, control updates, keys, notifications and closing come in through T's virtual methods
 * and go on to the shared part, which gets at the dialog through userInfoDialog. The key info
 * panel is closed before this panel closes or is destroyed.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/lobbypanels/iuserinfopanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <QPointer>

namespace Poker::forms
{

// The user information panel over one back end's panel.
template <typename T> class CUserInfoPanelImpl : public T, public IUserInfoPanel
{
public:
    // T is the first base and so is already constructed when its subsystem is asked for to set up
    // IUserInfoPanel.
    CUserInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       const lum::base::CStringUtf8& skinPath)
        : T(dataModel, pump, nullptr, true), IUserInfoPanel(T::subsystem(), skinPath)
    {
        T::m_deleteOnClose = false;
    }
    ~CUserInfoPanelImpl() override
    {
        // The key info panel goes first, while the window of this panel still exists.
        closeKeyInfoPanel();
        T::destroyWindow();
    }

    lum::base::CStringUtf8 skinPath() const override { return userInfoSkinPath(); }
    lum::base::CStringUtf8 placementKey() const override { return userInfoSkinPath(); }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }

    void InitDialog() override
    {
        T::InitDialog();
        // Sets the controls to their first state, once T's initialisation is done.
        EnableControls();
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        loadUserInfoControls();
    }
    void EnableControls() override
    {
        T::EnableControls();
        enableUserInfoControls();
    }
    void formClosed(int result) override
    {
        // Closing does not delete this object, so the key info panel cannot be left to the
        // destructor.
        closeKeyInfoPanel();
        T::formClosed(result);
    }
    // The shared handler's answer is final: T's own key handling is not called from here.
    bool keyPressed(int key, int modifiers) override { return handleUserInfoKey(key, modifiers); }
    void queueNotification(const cdm::CNotification* notification) override
    {
        handleUserInfoNotification(notification);
        QPointer<QObject> guard(T::isWindow() ? T::qObject() : nullptr);
        if (T::isWindow() && guard.isNull())
            return;
        T::queueNotification(notification);
    }
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override
    {
        // The qualified name picks the shared version; a plain call would come straight back to
        // this override.
        IUserInfoPanel::unregisterPokerDialog(dialog, id, result);
    }

    gui::IPokerPanel* userInfoPanel() override { return this; }

protected:
    gui::IPokerDialog& userInfoDialog() override { return *this; }
};

// What the hosts place: the panel of the back end (0 widgets, 1 Quick, else null).
class CUserInfoPanel
{
public:
    static gui::IPokerPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                    cc::CNotificationPump* pump, bool flag,
                                    const lum::base::CStringUtf8& skinPath);
};

} // namespace Poker::forms

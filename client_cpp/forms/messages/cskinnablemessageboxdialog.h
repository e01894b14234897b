#pragma once
// A message box drawn from a skin node the caller names ("/bounty-msgbox", "/tourskinmsgbox", ...)
// with an optional "don't show again" box kept in the settings store under the caller's key: once
// ticked and confirmed, later calls with that key answer OK at once and show nothing.

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iform.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <functional>

namespace Poker::forms
{

class CSkinnableMessageBoxDialog : public gui::CWidgetPokerDialog,
                                   public scl::IButtonEvents,
                                   public scl::ICheckBoxEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kMessageId = 12601;
    static constexpr int kCheckBoxId = 12602;

    // settingsKey empty: nothing is remembered. caption: a string id or a finished text.
    CSkinnableMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               const lum::base::CStringUtf8& skinPath,
                               const lum::base::CStringUtf8& settingsKey, const lum::base::CStringUtf8& text,
                               const lum::base::CStringUtf8& caption,
                               const lum::base::CStringUtf8& checkText);
    ~CSkinnableMessageBoxDialog() override;

    // Runs the box over the owner; true when OK closed it (or the stored choice skips it).
    static bool showModal(scl::IForm* owner, cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& text,
                          const lum::base::CStringUtf8& caption, bool showInactive,
                          const lum::base::CStringUtf8& settingsKey = lum::base::CStringUtf8(),
                          const lum::base::CStringUtf8& checkText = lum::base::CStringUtf8());
    // Shows the box without waiting; the callback (may be empty) hears (result, ticked) when it
    // closes, (1, true) at once when the stored choice skips it, (0, false) when no window came up.
    static void showAsync(scl::IForm* owner, cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& text,
                          const lum::base::CStringUtf8& caption, scl::CModalCallback callback,
                          bool showInactive,
                          const lum::base::CStringUtf8& settingsKey = lum::base::CStringUtf8(),
                          const lum::base::CStringUtf8& checkText = lum::base::CStringUtf8());

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool updateData(bool save) override;
    void formClosed(int result) override;
    void buttonClicked(scl::IButton*) override {}
    void checkBoxStateChanged(scl::ICheckBox*) override {}

    bool dontShow() const { return m_dontShow; }
    scl::CWidgetStatic& messageStatic() { return m_stMessage; }
    scl::CWidgetCheckBox& checkBox() { return m_chkDontShow; }
    scl::CWidgetButton& okButton() { return m_btnOk; }
    scl::CWidgetButton& cancelButton() { return m_btnCancel; }

    void destroyWindow() override;

private:
    scl::CWidgetStatic m_stMessage;
    scl::CWidgetCheckBox m_chkDontShow;
    scl::CWidgetButton m_btnOk;
    scl::CWidgetButton m_btnCancel;
    bool m_dontShow = false;
    lum::base::CStringUtf8 m_skinPath;
    lum::base::CStringUtf8 m_settingsKey;
    lum::base::CStringUtf8 m_text;
    lum::base::CStringUtf8 m_caption;
    lum::base::CStringUtf8 m_checkText;
};

} // namespace Poker::forms

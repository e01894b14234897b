#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

// The player's personal group activity: one radio box per activity of the skin, OK sends the
// chosen name to the lobby, and the dialog closes with 1 after the room accepted it and the
// player read the confirmation. At most one exists at a time.
class CPlayerGroupActivitySelectionDialog : public gui::CWidgetPokerDialog,
                                            public scl::IButtonEvents,
                                            public scl::ICheckBoxEvents
{
public:
    CPlayerGroupActivitySelectionDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CPlayerGroupActivitySelectionDialog() override;

    // Runs the dialog modally over the owner; false at once (the open one brought forward) while
    // one exists, else whether it ended with 1.
    static bool exec(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                     gui::IPokerDialog* owner);
    static CPlayerGroupActivitySelectionDialog* instance();

    lum::base::CStringUtf8 skinPath() const override { return "/playergroupactivityselection"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override { return formMayClose(modalResult()); }
    bool formMayClose(int result);
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}
    void queueNotification(const cdm::CNotification* notification) override;
    void formClosed(int result) override;
    void destroyWindow() override;

    const std::vector<std::unique_ptr<scl::ICheckBox>>& activityBoxes() const { return m_activityBoxes; }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    bool done() const { return m_done; }
    // The result the dialog closed with; -1 while open.
    int closedResult() const { return m_closedResult; }

private:
    void sendChoice();
    void onSetPersonalGroupActivityResponse(const cdm::CNotification* notification);

    bool m_done = false;
    int m_closedResult = -1;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_activityBoxes;
    std::unique_ptr<scl::IStatic> m_lblInfo;
    std::unique_ptr<scl::IStatic> m_lblGroupCaption;
    std::unique_ptr<scl::IStatic> m_lblNotes;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms

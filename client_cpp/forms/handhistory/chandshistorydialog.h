/*
 * Declares a dialog that edits a copy of the hand-history options in its controls and hands them
 * to the client data model on request. The button, edit and check box events arrive at the dialog
 * itself, which passes them to the save and folder methods or refreshes the enabled state. Closing
 * does no checking of its own, so storing depends on saveOptions being called first.
 */
#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::forms
{

// The skinned hand-history options: whether hands are saved, where, and for how many days.
class CHandsHistoryDialog : public gui::CWidgetPokerDialog,
                            public scl::IButtonEvents,
                            public scl::IEditEvents,
                            public scl::ICheckBoxEvents
{
public:
    // These ids tie the loaded controls to the dialog; buttonClicked tells the buttons apart by
    // them, so they must stay distinct.
    static constexpr int kPathEditId = 150001;
    static constexpr int kDaysEditId = 150002;
    static constexpr int kOkId = 150003;
    static constexpr int kCancelId = 150004;
    static constexpr int kChangeFolderId = 150005;
    static constexpr int kOpenFolderId = 150006;
    static constexpr int kSaveCheckId = 150007;

    CHandsHistoryDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                        const lum::base::CStringUtf8& skinPath = lum::base::CStringUtf8());
    ~CHandsHistoryDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void destroyWindow() override;
    using gui::CWidgetPokerDialog::formMayClose;
    // Closing is never refused: the input is checked in saveOptions, before the OK button asks the
    // form to close.
    bool formMayClose() override { return true; }

    void buttonClicked(scl::IButton* button) override;
    void editTextChanged(scl::IEdit* sender) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;

    // The path field trimmed, with '/' separators.
    lum::base::CStringUtf8 currentHistoryFolder() const;
    // Returns false after showing an error, with nothing stored; true means the model has the
    // values.
    bool saveOptions();
    void selectHistoryFolder();
    void openHistoryFolder();

    scl::ICheckBox* saveCheck() const { return m_chkSave.get(); }
    scl::IEdit* pathEdit() const { return m_edtPath.get(); }
    scl::IEdit* daysEdit() const { return m_edtDays.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    // Null when the skin has no "/button-cancel" node, and before LoadSkin has run.
    scl::IButton* cancelButton() const { return m_btnCancel ? m_btnCancel.get() : nullptr; }
    scl::IStatic* saveLabel() const { return m_lblSave ? m_lblSave.get() : nullptr; }

private:
    void fillHistoryFolder();
    void fail(const char* textId);

    // Not owned.
    cdm::CClientDataModel* m_model;
    lum::base::CStringUtf8 m_skinPath;
    // Created by LoadSkin when the skin has "/lbl-save"; test it for null before use.
    std::unique_ptr<scl::IStatic> m_lblSave;
    std::unique_ptr<scl::ICheckBox> m_chkSave;
    std::unique_ptr<scl::IStatic> m_lblWhere;
    std::unique_ptr<scl::IEdit> m_edtPath;
    std::unique_ptr<scl::IButton> m_btnChangeFolder;
    std::unique_ptr<scl::IButton> m_btnOpenFolder;
    std::unique_ptr<scl::IStatic> m_lblHandHistory;
    std::unique_ptr<scl::IEdit> m_edtDays;
    std::unique_ptr<scl::IStatic> m_lblDays;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms

#pragma once
// Asks whether a change of the table skin applies to the current table or to every table.

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <memory>

namespace Poker::forms
{

class CTableSkinSwitcherDialog : public gui::CWidgetPokerDialog,
                                 public scl::IButtonEvents,
                                 public scl::ICheckBoxEvents
{
public:
    static constexpr int kCurrentTableId = 48091;
    static constexpr int kAllTablesId = 48092;

    CTableSkinSwitcherDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CTableSkinSwitcherDialog() override;

    // The scope chosen, valid once the dialog has closed (whatever its result).
    bool applyToCurrentTable() const { return m_applyToCurrentTable; }
    scl::ICheckBox& currentTableBox() const { return *m_chkCurrentTable; }
    scl::ICheckBox& allTablesBox() const { return *m_chkAllTables; }
    scl::IButton& okButton() const { return *m_btnOk; }
    scl::IButton& cancelButton() const { return *m_btnCancel; }

    lum::base::CStringUtf8 skinPath() const override { return "/table-skin-switcher"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}

private:
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::ICheckBox> m_chkCurrentTable;
    std::unique_ptr<scl::ICheckBox> m_chkAllTables;
    bool m_applyToCurrentTable = false;
};

} // namespace Poker::forms

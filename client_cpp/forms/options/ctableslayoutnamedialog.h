#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

// Asks the name of a table layout: a new one to save (mode 0) or a saved one's new name (1).
class CTablesLayoutNameDialog : public gui::CWidgetPokerDialog,
                                public scl::IButtonEvents,
                                public scl::IEditEvents
{
public:
    static constexpr int kSaveMode = 0;
    static constexpr int kRenameMode = 1;
    static constexpr int kNameEditId = 10601;
    static constexpr int kMaxNameLength = 30;

    CTablesLayoutNameDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump, int mode);
    ~CTablesLayoutNameDialog() override;

    // Renaming: the layout's own name (taken again changes nothing) and the other saved names,
    // which a new name may not take.
    void setRenamed(const lum::base::CStringUtf8& oldName, std::vector<lum::base::CStringUtf8> otherNames);
    // The name without blanks, tabs and line breaks around it.
    lum::base::CStringUtf8 layoutName() const;
    int mode() const { return m_mode; }
    scl::IEdit* nameEdit() const { return m_edtName.get(); }

    lum::base::CStringUtf8 skinPath() const override { return "/tables_layout_name"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool updateData(bool save) override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose(int result);
    bool formMayClose() override { return formMayClose(modalResult()); }
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

private:
    lum::base::CStringUtf8 modeCaption() const;
    void refuse(const char* textId);

    int m_mode;
    lum::base::CStringUtf8 m_layoutName;
    lum::base::CStringUtf8 m_oldName;
    std::vector<lum::base::CStringUtf8> m_otherNames;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IStatic> m_lblEnterName;
    std::unique_ptr<scl::IEdit> m_edtName;
};

} // namespace Poker::forms

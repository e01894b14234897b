#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// One value to prompt for: its label and name (skin string ids), the value in and out, and what
// may be typed.
struct CInputField
{
    lum::base::CStringUtf8 labelId;
    lum::base::CStringUtf8 value;
    // 0 or below: no limit.
    int32_t maxLength = 0;
    // 0 none, 1 real number, 2 whole number, 3 e-mail address, 4 three digit groups joined by
    // dashes, 5 printable ASCII text; any other: none.
    int32_t validator = 0;
    // A limit at the end of the 32-bit range is none.
    int32_t minimum = std::numeric_limits<int32_t>::min();
    int32_t maximum = std::numeric_limits<int32_t>::max();
    // Below 0: 2.
    int32_t decimals = -1;
    bool allowEmpty = true;
    lum::base::CStringUtf8 nameId;
};

// The prompt: its panel's skin node, caption, button texts, the empty-value message ("%1": the
// field's name) and the fields (the panel uses the first).
struct CInputParams
{
    lum::base::CStringUtf8 skinPath;
    lum::base::CStringUtf8 captionId;
    lum::base::CStringUtf8 okTextId;
    lum::base::CStringUtf8 cancelTextId;
    lum::base::CStringUtf8 emptyValueMessageId;
    std::vector<CInputField> fields;
};

// A label and one edit (optionally OK and Cancel) for the first field of the parameters: the value
// goes into the edit at start and back on OK, where an empty required value is refused with a
// warning. The edit's notifications go on to the owner.
class CInputPanelBase : public gui::CWidgetPokerPanel, public scl::IEditEvents, public scl::IButtonEvents
{
public:
    static constexpr int kEditId = 10601;

    CInputPanelBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                    const CInputParams& params, bool withButtons, gui::CPokerDialogsHolder* ownerHolder);
    ~CInputPanelBase() override;

    bool updateData(bool save) override;
    virtual bool validateInput();
    virtual void setupEdit(scl::IEdit& edit, const CInputField& field);
    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return m_params.skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    using gui::CWidgetPokerPanel::formMayClose;
    bool formMayClose() override;
    // The check of a close with the result (1: OK saves and validates).
    bool mayCloseWith(int result);
    void destroyWindow() override;

    void editTextChanged(scl::IEdit* sender) override;
    void editFocusIn(scl::IEdit* sender) override;
    void editFocusOut(scl::IEdit* sender) override;
    void buttonClicked(scl::IButton* button) override;

    const CInputParams& params() const { return m_params; }
    scl::IEdit* edit() const { return m_edit.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }

private:
    void selectEdit();
    scl::IEditEvents* editListener() const;

    CInputParams m_params;
    bool m_withButtons;
    gui::CPokerDialogsHolder* m_owner;
    std::unique_ptr<scl::IStatic> m_label;
    std::unique_ptr<scl::IEdit> m_edit;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms

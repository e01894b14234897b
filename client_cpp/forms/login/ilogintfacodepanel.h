#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <cstdint>
#include <memory>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The two-factor code: how the code came, where it went, the code edit and its login button.
// The panel takes the manager's two-factor type and text when it opens (the manager then holds
// '_' again) and repeats the data model's last login with the code.
class ILoginTfaCodePanel : public scl::IButtonEvents, public scl::IEditEvents
{
public:
    static constexpr int kCodeEditId = 7001;
    static constexpr int kLoginId = 1;
    static constexpr int kCancelId = 0;

    ~ILoginTfaCodePanel() override;

    // Back end 0 widgets, 1 Quick; any other: null. An empty path takes the table variant's rule.
    static ILoginTfaCodePanel* create(int backEnd, cdm::IClientSessionState* dataModel,
                                      cc::CNotificationPump* pump, bool tableVariant,
                                      const lum::base::CStringUtf8& skinPath);
    static ILoginTfaCodePanel* openPanel() { return sm_tfaCodePanel; }
    // The open panel's form forward, its code selected.
    static void activateOpenPanel();
    // "/login_tfacode_table" for a table when the skin has it, else "/login_tfacode".
    static lum::base::CStringUtf8 defaultSkinPath(bool tableVariant);

    void buttonClicked(scl::IButton* button) override;
    void editTextChanged(scl::IEdit* edit) override;

    // The code checked and the login sent; false when the code is empty.
    bool sendLogin();
    // The text of the type letter.
    lum::base::CStringUtf8 typeText() const;

    int32_t tfaType() const { return m_tfaType; }
    const lum::base::CStringUtf8& deliveryMessage() const { return m_message; }
    const lum::base::CStringUtf8& code() const { return m_code; }
    scl::IEdit* codeEdit() const { return m_edit.get(); }
    scl::IButton* loginButton() const { return m_btnLogin.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }
    scl::IStatic* typeLabel() const { return m_stType.get(); }
    scl::IStatic* infoLabel() const { return m_stInfo.get(); }
    virtual gui::IPokerPanel* asPanel() = 0;

protected:
    ILoginTfaCodePanel(bool tableVariant, lum::base::CStringUtf8 skinPath);

    virtual gui::IPokerDialog& ownDialog() = 0;
    lum::base::CStringUtf8 ownSkinPath() const;
    // The manager's two-factor state taken over.
    void takeTfaState();
    void loadControls();
    void enablePanelControls();
    bool exchangeCode(bool save);
    void focusCode();
    // Ends the form the panel lies in with the result.
    void finish(int result);
    void destroyControls();

    bool m_tableVariant;
    lum::base::CStringUtf8 m_skinPath;
    int32_t m_tfaType = '_';
    lum::base::CStringUtf8 m_message;
    lum::base::CStringUtf8 m_code;
    std::unique_ptr<scl::IStatic> m_stType;
    std::unique_ptr<scl::IStatic> m_stInfo;
    std::unique_ptr<scl::IStatic> m_stCap;
    std::unique_ptr<scl::IEdit> m_edit;
    std::unique_ptr<scl::IButton> m_btnLogin;
    std::unique_ptr<scl::IButton> m_btnCancel;

private:
    static ILoginTfaCodePanel* sm_tfaCodePanel;
};

} // namespace Poker::forms

#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"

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

namespace Poker::forms
{

class ILoginTfaCodePanel;

// The modal two-factor code dialog: the code panel and a cancel button. It ends with 1 once the
// panel sees the player logged in; its accept (the panel's login button, Return) sends the
// login instead while the player is not.
class ILoginTfaCodeDialog : public scl::IButtonEvents
{
public:
    ~ILoginTfaCodeDialog() override;

    // The widgets dialog; the caller owns it.
    static ILoginTfaCodeDialog* create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       bool tableVariant);

    void buttonClicked(scl::IButton* button) override;

    ILoginTfaCodePanel* codePanel() const;
    virtual gui::IPokerDialog& codeDialog() = 0;

protected:
    explicit ILoginTfaCodeDialog(bool tableVariant);

    lum::base::CStringUtf8 dialogSkinPath() const;
    lum::base::CStringUtf8 dialogCaption() const;
    void loadDialogControls();
    void destroyCodePanel();
    bool acceptOrLogin(int result);
    void destroyControls();

    bool m_tableVariant;
    gui::IPokerPanel* m_panel = nullptr;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms

#pragma once

#include "gui/ui/cmessageboxdialog.h"

namespace Poker::forms
{

// The reality-check reminder: an application-modal box with the opener's text, a read
// confirmation and two buttons. Return to the game (5) needs the confirmation ticked; closing the
// session (6) is always possible.
class CRealityCheckDialog : public gui::CMessageBoxDialog
{
public:
    static constexpr int kReturnToGame = 5;
    static constexpr int kCloseSession = 6;

    CRealityCheckDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& captionId);

    void createButtons(scl::IButton& button) override;
    lum::base::CStringUtf8 skinPath() const override { return "/reality_check"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    using gui::CMessageBoxDialog::formMayClose;
    bool formMayClose() override { return formMayClose(modalResult()); }
    bool formMayClose(int result);
    void buttonClicked(scl::IButton* button) override;
};

} // namespace Poker::forms

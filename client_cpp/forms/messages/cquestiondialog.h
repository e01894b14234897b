#pragma once
// The add-on question at a tournament table when the player's money does not cover the add-on:
// OK asks for the add-on ("RebuyRequest" of type 'A'), Cancel or closing the window declines it
// (tournament player command 6). The table window opens it window-modal over itself and closes it
// with its own message boxes.

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <cstdint>

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class CQuestionDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCommentId = 100;
    static constexpr uint32_t kDeclineAddonCommand = 6;
    static constexpr int32_t kAddonType = 'A';

    // owner (may be null): the table window, which also hears the requests' replies.
    CQuestionDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, uint32_t tournamentId,
                    uint32_t playerEntryIdx, gui::IPokerDialog* owner);
    ~CQuestionDialog() override;

    // Made on the heap as a top-level form over the owner's window and shown window-modal.
    static CQuestionDialog* open(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                 uint32_t tournamentId, uint32_t playerEntryIdx, gui::IPokerDialog* owner);

    lum::base::CStringUtf8 skinPath() const override { return "/addon_with_not_enough_money"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void formClosed(int result) override;

    scl::CWidgetStatic& commentStatic() { return m_stComment; }
    scl::CWidgetButton& okButton() { return m_btnOk; }
    scl::CWidgetButton& cancelButton() { return m_btnCancel; }

    void destroyWindow() override;

private:
    cdm::IClientSessionState* m_session;
    uint32_t m_tournamentId;
    uint32_t m_playerEntryIdx;
    gui::IPokerDialog* m_owner;
    scl::CWidgetStatic m_stComment;
    scl::CWidgetButton m_btnOk;
    scl::CWidgetButton m_btnCancel;
    bool m_registered = false;
};

} // namespace Poker::forms

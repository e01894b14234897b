/*
 * Declares the small modal form that onConvertResult puts up after a successful redemption,
 * holding its own copies of what it displays.
 */
#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::scl
{
// A forward declaration is enough for the unique_ptr members because the constructor and
// destructor are defined in the .cpp, where IStatic is complete.
class IStatic;
}

namespace Poker::forms
{

// Tells the player that a ticket became money: its name, value and expiry, and the caller's
// message. OK (the default button) ends it with 1.
class CTicketRedemptionResultDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    CTicketRedemptionResultDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                  const Poker::CGrantTicketInfo& ticket,
                                  const lum::base::CStringUtf8& message);
    ~CTicketRedemptionResultDialog() override;

    // These accessors hand out non-owning pointers; the dialog keeps ownership through its
    // unique_ptr members.
    scl::IWindow* ticketName() const;
    scl::IWindow* ticketInfo() const;
    scl::IWindow* messageText() const;
    scl::IWindow* okButton() const;

    // Node names are appended to this path, so the OK button is looked up at
    // "/ticket-redemption-result/btn_ok".
    lum::base::CStringUtf8 skinPath() const override { return "/ticket-redemption-result"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

private:
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IStatic> m_stTicketName;
    std::unique_ptr<scl::IStatic> m_stTicketInfo;
    std::unique_ptr<scl::IStatic> m_stMessage;
    // A copy, so the dialog does not depend on the caller's ticket list, which may be refreshed
    // meanwhile.
    Poker::CGrantTicketInfo m_ticket;
    lum::base::CStringUtf8 m_message;
};

} // namespace Poker::forms

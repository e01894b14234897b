/*
 * Shows a redeemed ticket's name, value and expiry together with a message passed in by the
 * caller. The constructor copies the ticket and the message and creates the control objects;
 * LoadSkin later fills those controls from skin nodes and texts. destroyWindow takes the controls
 * down before the form, and the destructor goes through it too, so the teardown has one path.
 */
#include "forms/tournamentregistration/cticketredemptionresultdialog.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CTicketRedemptionResultDialog::CTicketRedemptionResultDialog(cdm::IClientSessionState* session,
                                                             cc::CNotificationPump* pump,
                                                             const Poker::CGrantTicketInfo& ticket,
                                                             const CStringUtf8& message)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_btnOk(scl::IButton::createInstance(0, this)),
      m_stTicketName(scl::IStatic::createInstance(0, nullptr)),
      m_stTicketInfo(scl::IStatic::createInstance(0, nullptr)),
      m_stMessage(scl::IStatic::createInstance(0, nullptr)), m_ticket(ticket), m_message(message)
{
    // onConvertResult keeps this dialog as a local variable, so the dialog must not delete itself
    // when it closes.
    m_deleteOnClose = false;
}

CTicketRedemptionResultDialog::~CTicketRedemptionResultDialog()
{
    // Inside a destructor the call resolves to this class's own version, and it runs while the
    // control members still exist.
    destroyWindow();
}

void CTicketRedemptionResultDialog::destroyWindow()
{
    // The isWindow test lets this run for controls that never got a window, and a second time from
    // the destructor after an earlier teardown.
    for (scl::IWindow* w : {scl::WIN(m_btnOk.get()), scl::WIN(m_stTicketName.get()),
                            scl::WIN(m_stTicketInfo.get()), scl::WIN(m_stMessage.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CTicketRedemptionResultDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTicketRedemptionResultDialog::stringBundle() const
{
    return clientStrings();
}

scl::IWindow* CTicketRedemptionResultDialog::ticketName() const
{
    return scl::WIN(m_stTicketName.get());
}
scl::IWindow* CTicketRedemptionResultDialog::ticketInfo() const
{
    return scl::WIN(m_stTicketInfo.get());
}
scl::IWindow* CTicketRedemptionResultDialog::messageText() const
{
    return scl::WIN(m_stMessage.get());
}
scl::IWindow* CTicketRedemptionResultDialog::okButton() const
{
    return scl::WIN(m_btnOk.get());
}

void CTicketRedemptionResultDialog::InitDialog()
{
    // Nothing follows the start here, so the result of startOrClose is not needed, unlike in the
    // tickets dialog.
    startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); });
}

void CTicketRedemptionResultDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.ticket-redemption-result.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The skin text takes two values in this order: the formatted amount, then the expiry date.
    const CStringUtf8 info = lum::base::formatPlaceholders(
        gui::CSkinLS::getText("dlg.ticket-redemption-result.ticket-info"),
        utils::formatFunds(m_ticket.m_amount, m_ticket.m_moneyType, true, true, false),
        formatDate(m_ticket.m_expirationDate, CStringUtf8()));
    loader.loadStatic(this, -1, path + "/st-ticket-name", 0, EscapeCaption(m_ticket.m_name), *m_stTicketName);
    loader.loadStatic(this, -1, path + "/st-ticket-info", 0, info, *m_stTicketInfo);
    loader.loadStatic(this, -1, path + "/st-message", 0, m_message, *m_stMessage);
    // Control id 1 is also the result that the dialog ends with on OK.
    loader.loadButton(this, 1, path + "/btn_ok", 3, gui::CSkinLS::getText("common-string.button.ok"),
                      *m_btnOk);
}

void CTicketRedemptionResultDialog::buttonClicked(scl::IButton* /*button*/)
{
    // OK accepts the dialog through the form itself.
}

} // namespace Poker::forms

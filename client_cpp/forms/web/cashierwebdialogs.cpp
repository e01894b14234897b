/*
 * Implements the cashier's web windows, which differ in skin path and in where the page address
 * comes from. Deposit and cash-out are handed their address at construction and pass it to the
 * base class, while the financial history looks its own up when the skin loads. The deposit window
 * also reacts to one command from its page, handing the player over from the cashier to support.
 */
#include "forms/web/cashierwebdialogs.h"

#include "scl/ui/iwindow.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
// The built-in page of an address the room does not give.
const char* const kNotFoundHead =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{background:#1a2633;color:#f2f4f7;"
    "font-family:'DejaVu Sans',sans-serif;text-align:center;margin-top:80px}h1{font-size:28px}"
    "p{font-size:14px;color:#9fb0c2}</style></head><body>";
// Closes the body and html elements that kNotFoundHead leaves open, so the two are used as a pair.
const char* const kNotFoundTail =
    "<h1>404 Not found.</h1><p>Press ESC to close this window</p></body></html>";
} // namespace

CRealMoneyWebDialog::CRealMoneyWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         const CStringUtf8& skinPath, const CStringUtf8& pageUrl)
    : CPageWebDialog(dataModel, pump, skinPath, pageUrl)
{
}

CRealMoneyWebDialog::~CRealMoneyWebDialog() = default;

CBuyRealMoneyWebDialog::CBuyRealMoneyWebDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, const CStringUtf8& pageUrl)
    : CRealMoneyWebDialog(dataModel, pump, "/cash-in", pageUrl)
{
}

bool CBuyRealMoneyWebDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    // Commands from another banner, and those with any other text, keep the base class's handling.
    if (banner != m_banner || command != "open-client-support")
        return CRealMoneyWebDialog::webViewCustomCommandIssued(banner, command);
    // Posted rather than called, because this window is about to close. The lambda captures
    // nothing, so it does not depend on the dialog still existing when it runs.
    postCall([] { webFormsServices().openSupportDialog(); }, false);
    webViewCloseRequested(banner);
    // The cashier under the deposit window closes too.
    if (auto* cashier = dynamic_cast<gui::IPokerDialog*>(parentWindow(true)))
        cashier->closeDialog(0);
    // Reports the command as handled, whether or not a cashier was found above.
    return true;
}

COutRealMoneyWebDialog::COutRealMoneyWebDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, const CStringUtf8& pageUrl)
    : CRealMoneyWebDialog(dataModel, pump, "/cash-out", pageUrl)
{
}

CFinancialHistoryWebDialog::CFinancialHistoryWebDialog(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/financial-history", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr)
{
}

void CFinancialHistoryWebDialog::LoadSkin()
{
    // The base goes first because the rest of the method fills the banner.
    CWidgetBanneredDialog::LoadSkin();
    IWebFormsServices& services = webFormsServices();
    const CStringUtf8 url = services.endpointUrl("CashierHistoryURL");
    if (url.empty())
    {
        // With no address there is nothing to request, so the page text is set directly and
        // loadBannerPage() is not reached.
        setBannerHtml(CStringUtf8(kNotFoundHead) + kNotFoundTail, CStringUtf8());
        return;
    }
    // The address is resolved by getWebUrl() first and the player id added to the result; m_url
    // must be complete before loadBannerPage() is called.
    m_banner->m_url = services.appendUrlQuery(services.getWebUrl(url), "iserID",
                                              CStringUtf8::fromUInt32(services.playerId()));
    services.loadBannerPage(m_banner);
}

} // namespace Poker::forms

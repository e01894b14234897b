#include "forms/cashier/ccashierhtmldialog.h"

#include "cdm/cnotification.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/web/webformsservices.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

CCashierHTMLDialog* s_cashier = nullptr;

constexpr int kCashierTransferPage = 4;

// The text as the body of a single-quoted JavaScript string: quotes, backslashes, controls and
// '<' escaped, so a nick cannot end the string or the page's script element.
CStringUtf8 cashierScriptString(const CStringUtf8& text)
{
    const CStringUtf8 escaped = scl::IBanner::escapeForScript(scl::toQString(text));
    std::string out;
    for (const char ch : std::string(escaped.c_str(), escaped.size()))
    {
        if (ch == '<')
            out += "\\x3C";
        else
            out += ch;
    }
    return CStringUtf8(out.c_str(), out.size());
}

// The skin's optional action buttons of the web cashier: node, control id, text.
struct CCashierActionButton
{
    const char* node;
    int id;
    const char* text;
};
const CCashierActionButton kCashierActionButtons[] = {
    {"/btn-transfer", CCashierButtonEventProcessor::kTransferId, "dlg.cashier.button.transfer"},
    {"/btn-vip-status", CCashierButtonEventProcessor::kVipStatusId, "dlg.cashier.button.vip-status"},
    {"/btn-financial-history", CCashierButtonEventProcessor::kFinancialHistoryId,
     "dlg.cashier.button.financial-history"},
    {"/btn-tournament-tickets", CCashierButtonEventProcessor::kTournamentTicketsId,
     "dlg.cashier.button.tournament-tickets"},
};

} // namespace

CCashierHTMLDialog::CCashierHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       int page, const CStringUtf8& nick)
    : CWidgetBanneredDialog(dataModel, pump, "/web-cashier", CStringUtf8(), nullptr, "cashier", nullptr),
      m_page(page), m_nick(nick), m_btnLeave(scl::IButton::createInstance(0, this)),
      m_btnRefresh(scl::IButton::createInstance(0, this))
{
    m_closeOnEscape = true;
}

CCashierHTMLDialog::~CCashierHTMLDialog()
{
    if (s_cashier == this)
        s_cashier = nullptr;
}

CCashierHTMLDialog* CCashierHTMLDialog::openCashier(int page, const CStringUtf8& nick)
{
    if (!s_cashier)
    {
        ICashierFormsServices& services = cashierFormsServices();
        s_cashier = new CCashierHTMLDialog(services.session(), services.pump(), page, nick);
    }
    CCashierHTMLDialog* cashier = s_cashier;
    if (cashier->isWindow())
    {
        if (page != 0)
            cashier->switchPage(page, nick);
    }
    else
    {
        cashier->createTopLevelForm(nullptr);
        if (cashier->isWindow())
            cashier->showWindow(true);
    }
    return cashier;
}

void CCashierHTMLDialog::closeCashier()
{
    CCashierHTMLDialog* cashier = s_cashier;
    if (!cashier)
        return;
    cashier->m_deleteOnClose = false;
    if (cashier->isWindow())
        cashier->closeForm(-1);
    delete cashier;
}

CCashierHTMLDialog* CCashierHTMLDialog::instance()
{
    return s_cashier;
}

CStringUtf8 CCashierHTMLDialog::cashierPageName(int page)
{
    static const char* const names[] = {"status",   "deposit", "cashout",     "transfer",
                                        "exchange", "history", "redeem-codes"};
    return page >= 1 && page <= 7 ? CStringUtf8(names[page - 1]) : CStringUtf8();
}

CStringUtf8 CCashierHTMLDialog::cashierNickParameter(int page)
{
    return page == kCashierTransferPage ? CStringUtf8("transferNick") : CStringUtf8();
}

CStringUtf8 CCashierHTMLDialog::cashierNickCommand(int page)
{
    return page == kCashierTransferPage ? CStringUtf8("change-transfer-nick") : CStringUtf8();
}

void CCashierHTMLDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    setText(skinText("dlg.cashier.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/btn-exit-cashier"))
        loader.loadButton(this, kLeaveId, path + "/btn-exit-cashier", kWebButtonStyle,
                          skinText("dlg.cashier.button.leave-cashier"), *m_btnLeave);
    if (loader.hasNode(path + "/btn-refresh-content"))
        loader.loadButton(this, kRefreshId, path + "/btn-refresh-content", kWebButtonStyle,
                          skinText("dlg.cashier.button.refresh"), *m_btnRefresh);
    m_actionButtons.clear();
    for (const CCashierActionButton& action : kCashierActionButtons)
    {
        if (!loader.hasNode(path + action.node))
            continue;
        m_actionButtons.emplace_back(scl::IButton::createInstance(0, this));
        loader.loadButton(this, action.id, path + action.node, kWebButtonStyle, skinText(action.text),
                          *m_actionButtons.back());
    }
}

void CCashierHTMLDialog::loadBanner()
{
    CWidgetBanneredDialog::loadBanner();
    if (m_page == 0 || !bannerWindowExists())
        return;
    IWebFormsServices& services = webFormsServices();
    CStringUtf8 url = services.appendUrlQuery(m_banner->m_url, "widget-cashier%5BdefaultPage%5D",
                                              encodeQueryValue(cashierPageName(m_page)));
    if (!m_nick.empty())
        url = services.appendUrlQuery(url, "widget-cashier%5B" + cashierNickParameter(m_page) + "%5D",
                                      encodeQueryValue(m_nick));
    m_banner->m_url = url;
    services.loadBannerPage(m_banner);
}

void CCashierHTMLDialog::switchPage(int page, const CStringUtf8& nick)
{
    if (!bannerWindowExists())
    {
        m_page = page;
        m_nick = nick;
        return;
    }
    if (page == 0)
        return;
    CStringUtf8 script = "pokerWidgets.send( 'change-page', {widgetType: 'cashier', data: {page: '" +
                         cashierScriptString(cashierPageName(page)) + "'}} );";
    if (!nick.empty())
        script += "pokerWidgets.send( '" + cashierScriptString(cashierNickCommand(page)) +
                  "', {widgetType: 'cashier', data: {nick: '" + cashierScriptString(nick) + "'}} );";
    m_banner->evaluateJavaScript(script);
}

void CCashierHTMLDialog::refreshContent()
{
    // The room tells the balance again ("UserDetails"); every place that shows it follows.
    ICashierFormsServices& services = cashierFormsServices();
    if (services.isLoggedIn())
        services.requestBalance(static_cast<const cc::IQueuedNotificationSink*>(this));
    runScriptTemplate("refreshContent", {});
}

void CCashierHTMLDialog::buttonClicked(scl::IButton* button)
{
    if (!button)
        return;
    const int id = scl::WIN(button)->ctrlID();
    if (id == kRefreshId)
        refreshContent();
    else if (id == kLeaveId)
        closeDialog(0);
    else
        CCashierButtonEventProcessor::buttonClicked(button);
}

bool CCashierHTMLDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (command.startsWith("show-verification"))
    {
        postCall([this] { cashierDialogs().runModal(ICashierDialogs::verificationDialog, *this); }, true);
        return true;
    }
    if (command.startsWith("show-confirm"))
    {
        const CStringUtf8 id = commandQueryItem(command, "id");
        const CStringUtf8 title = commandQueryItem(command, "title");
        const CStringUtf8 content = commandQueryItem(command, "content");
        if (id.empty())
            return true;
        postCall(
            [this, id, title, content]
            {
                scl::IForm* form = dialogForm();
                const bool yes = form && form->askQuestion(content, title);
                runScriptTemplate("confirmationDone", {"'" + cashierScriptString(id) + "'",
                                                       yes ? CStringUtf8("'1'") : CStringUtf8("'2'")});
            },
            true);
        return true;
    }
    if (command.startsWith("opendepositwindow"))
    {
        postCall([this] { openDepositWindow(); }, true);
        return true;
    }
    if (command.startsWith("opencashoutwindow"))
    {
        postCall([this] { openCashOutWindow(); }, true);
        return true;
    }
    return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
}

void CCashierHTMLDialog::queueNotification(const cdm::CNotification* notification)
{
    scl::IWindow* window = dialogWindow();
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        !webFormsServices().isAuthorized())
        closeDialog(0);
    // The page is not reloaded when the client is ready again: the web-view base is skipped.
    if (guard)
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms

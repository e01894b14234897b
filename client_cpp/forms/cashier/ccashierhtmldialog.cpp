/*
 * Hosts the cashier's web page and carries commands and answers between it and the client. The
 * page's commands arrive in webViewCustomCommandIssued, which defers the work with postCall;
 * answers go back as script calls. A transfer runs through sendTransfer, which checks it, has it
 * confirmed, sends the request and keeps its figures in members until queueNotification matches
 * the reply and tells the page the outcome. The start page goes into the URL in loadBanner, while
 * switchPage steers a page already on show. openCashier keeps one instance in s_cashier.
 */
#include "forms/cashier/ccashierhtmldialog.h"

#include "catalogue/transferrefusals.h"

#include "cdm/cnotification.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "forms/web/webformsservices.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"

#include <QChildEvent>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdlib>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Set by openCashier and cleared by the destructor, so it does not dangle whichever way the dialog
// is destroyed.
CCashierHTMLDialog* s_cashier = nullptr;

constexpr int kCashierTransferPage = 4;
// The page sends real money only.
constexpr int32_t kCashierTransferMoney = 'R';
// Amounts of more digits are no amount the page sends.
constexpr size_t kCashierAmountDigits = 12;

// The page's amount in minor units; 0 for a text that is not one.
int64_t cashierTransferAmount(const CStringUtf8& text)
{
    const std::string digits(text.c_str(), text.size());
    // Signs, spaces and decimal points are refused along with letters: "1500" gives 1500, while
    // "15.00", "-5" and an empty text give 0, which sendTransfer turns down as no valid amount.
    if (digits.empty() || digits.size() > kCashierAmountDigits ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // Twelve digits make at most 999999999999, which fits into 64 bits, so the conversion cannot
    // overflow.
    return std::strtoll(digits.c_str(), nullptr, 10);
}

// Folds A to Z and leaves other bytes as they are, so multi-byte UTF-8 characters stay whole.
// "Anna" and "ANNA" both become "anna"; letters outside ASCII that differ in case still count as
// different.
CStringUtf8 cashierLowerAscii(const CStringUtf8& text)
{
    std::string out(text.c_str(), text.size());
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return CStringUtf8(out.c_str(), out.size());
}

// The text as the body of a single-quoted JavaScript string: quotes, backslashes, controls and
// '<' escaped, so a nick cannot end the string or the page's script element.
CStringUtf8 cashierScriptString(const CStringUtf8& text)
{
    const CStringUtf8 escaped = scl::IBanner::escapeForScript(scl::toQString(text));
    std::string out;
    // '<' is replaced after the general escaping, so the backslash added here is not escaped a
    // second time. "</b>" has its first character turned into \x3C, which the script reads as '<'
    // again.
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

// Places each dialog of the cashier's window at the middle of that window when it shows: the
// dialogs centre themselves before they show, on a guess of the window frames that the window
// system has not drawn yet, which puts them off the middle. Client areas are centred on each
// other; the frames the window system puts around both then are centred as well.
class CCashierBoxPlacer : public QObject
{
public:
    explicit CCashierBoxPlacer(QWidget* cashier) : QObject(cashier), m_cashier(cashier)
    {
        // The filter on the cashier's widget lets the placer notice new child dialogs; each of
        // them then gets the same filter, so eventFilter serves both kinds of object and tells
        // them apart by comparing with m_cashier.
        cashier->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ChildPolished is used because the child is fully constructed by then; when ChildAdded is
        // sent, the cast to QDialog could still fail. The property marks a box that already has
        // the filter.
        if (watched == m_cashier && event->type() == QEvent::ChildPolished)
        {
            auto* box = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            if (box != nullptr && box->isWindow() && !box->property("kavCashierBox").toBool())
            {
                box->setProperty("kavCashierBox", true);
                box->installEventFilter(this);
            }
        }
        else if (watched != m_cashier && event->type() == QEvent::Show && !event->spontaneous())
        {
            auto* box = qobject_cast<QDialog*>(watched);
            if (box != nullptr && m_cashier && box->parentWidget() == m_cashier)
            {
                QRect rect = box->geometry();
                // With the cashier's client area at (100, 100) sized 800 x 600 and a box of 400 x
                // 200, the box lands at (300, 300). Its size does not change.
                rect.moveCenter(m_cashier->geometry().center());
                box->setGeometry(rect);
            }
        }
        // False lets every watched event go on to its receiver; the placer observes and swallows
        // nothing.
        return false;
    }

private:
    QPointer<QWidget> m_cashier;
};

} // namespace

// The two buttons are created empty here and get their id, skin and text in LoadSkin, if the skin
// has nodes for them. The page and nick are kept for loadBanner, which needs them when the web
// page is first loaded.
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
    // An open cashier is steered to the wanted page, and page 0 leaves it where it is. Otherwise
    // the window is created first, and shown only if it exists afterwards, since the start may end
    // without one.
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
    // Closing must not delete the object here, because it is deleted explicitly below; with the
    // flag left on, it could be destroyed twice. The local pointer stays usable while the
    // destructor clears s_cashier.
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
    // Pages count from 1, so 4 gives names[3], "transfer". Zero and numbers outside 1 to 7 give an
    // empty name.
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

void CCashierHTMLDialog::InitDialog()
{
    // The base start comes first because the placer needs the finished window, which may still be
    // absent afterwards.
    CWidgetBanneredDialog::InitDialog();
    scl::IWindow* window = dialogWindow();
    auto* widget =
        window != nullptr && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    if (widget != nullptr && !widget->property("kavCashierBoxPlacer").toBool())
    {
        widget->setProperty("kavCashierBoxPlacer", true);
        // The widget is the placer's parent and deletes it. The property set above keeps a
        // repeated start from adding a second placer to the same widget.
        new CCashierBoxPlacer(widget);
    }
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
    // The list is built anew on each skin load, so loading again does not leave doubled action
    // buttons.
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
    // The base has loaded the banner by now; its URL is extended and loaded again with the start
    // page. Page 4 with nick "anna" adds widget-cashier[defaultPage]=transfer and
    // widget-cashier[transferNick]=anna, the brackets written as %5B and %5D.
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
        // Without a banner window there is no page to run a script in, so the choice is stored and
        // loadBanner applies it later.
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
    // The balance is asked for only when logged in, but the page's own refresh script runs either
    // way.
    if (services.isLoggedIn())
        services.requestBalance(static_cast<const cc::IQueuedNotificationSink*>(this));
    runScriptTemplate("refreshContent", {});
}

void CCashierHTMLDialog::tellTransfer(const char* result, const CStringUtf8& text)
{
    // The arguments are script literals, so the quotes are added here. The result is one of this
    // file's fixed words and goes in as it is; the text may hold a nick or a message from the room
    // and is escaped.
    runScriptTemplate("transferDone",
                      {"'" + CStringUtf8(result) + "'", "'" + cashierScriptString(text) + "'"});
}

void CCashierHTMLDialog::sendTransfer(const CStringUtf8& nick, const CStringUtf8& amountText)
{
    // One transfer at a time: the page waits for the answer to the first.
    if (m_transferPending)
        return;
    ICashierFormsServices& services = cashierFormsServices();
    // Each check that fails from here on tells the page "refused" with a text before returning, so
    // the page is not left waiting for an answer.
    if (services.transferOnlyForVerifiedPlayer() && !services.isPlayerVerified())
    {
        tellTransfer("refused", skinText("error-message.transfer.player-not-verified"));
        return;
    }
    const int64_t amount = cashierTransferAmount(amountText);
    if (amount <= 0)
    {
        tellTransfer("refused", skinText("error-message.table.negative-cash"));
        return;
    }
    const int64_t balance = services.balance(kCashierTransferMoney);
    if (amount > balance)
    {
        tellTransfer("refused",
                     lum::base::formatPlaceholders(skinText("dlg.transfer-real-money.error.large-amount"),
                                                   utils::formatFunds(balance, kCashierTransferMoney)));
        return;
    }
    if (nick.empty())
    {
        tellTransfer("refused", skinText("error-message.player-search.no-nick"));
        return;
    }
    // Compared without regard to ASCII case, so writing one's own nick in other letters does not
    // get past the check.
    if (cashierLowerAscii(nick) == cashierLowerAscii(services.ownNick()))
    {
        tellTransfer("refused", skinText("dlg.transfer-real-money.error.self-nick"));
        return;
    }
    CPlayerInfoLight recipient;
    recipient.m_nick = nick;
    if (cashierDialogs().runTransferConfirmation(*this, recipient, amount, CStringUtf8()) != 1)
    {
        tellTransfer("cancelled", CStringUtf8());
        return;
    }
    // Set before the request goes out, so the reply finds it. The amount, fee and nick are kept
    // because the texts built in queueNotification need them; the balance is read afresh, as it
    // may have changed while the confirmation was open.
    m_transferPending = true;
    m_sent = amount;
    m_sentFee = CTransferRealMoneyDialog::transferFeeOf(amount, services.transferFee());
    m_balanceBefore = services.balance(kCashierTransferMoney);
    m_sentNick = nick;
    services.requestMoneyTransferToPlayer(amount, nick, kCashierTransferMoney, CStringUtf8(),
                                          static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CCashierHTMLDialog::buttonClicked(scl::IButton* button)
{
    if (!button)
        return;
    // Refresh and leave are handled here; other ids, among them those of the skin's action
    // buttons, go to the shared button processor.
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
    // Commands are matched by their beginning, as query items may follow the name. True means the
    // command is dealt with; one that matches nothing here goes to the base.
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
        // A question without an id could not be matched to its answer, so it is dropped, though
        // still counted as handled.
        if (id.empty())
            return true;
        postCall(
            [this, id, title, content]
            {
                scl::IForm* form = dialogForm();
                // The page gets '1' for yes and '2' for no; a dialog without a form also answers
                // '2'.
                const bool yes = form && form->askQuestion(content, title);
                runScriptTemplate("confirmationDone", {"'" + cashierScriptString(id) + "'",
                                                       yes ? CStringUtf8("'1'") : CStringUtf8("'2'")});
            },
            true);
        return true;
    }
    if (command.startsWith("transfer-money"))
    {
        const CStringUtf8 nick = commandQueryItem(command, "nick").trimmed();
        const CStringUtf8 amount = commandQueryItem(command, "amount");
        // The confirmation runs its own loop: after the web view's event has returned.
        postCall([this, nick, amount] { sendTransfer(nick, amount); }, true);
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
    // Watches the window's object, because handling a notification can close the dialog. The guard
    // is tested before members are used further down; it is also null when there was no window to
    // begin with, and then the base handler is skipped.
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    // The reply must belong to this dialog's own pending transfer. The requester is compared
    // through the same cast that was used for sending, since a base-class pointer may differ from
    // the object's own address.
    if (notification->kind() == cdm::CNotification::ntResponse && m_transferPending && reply && request &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this) &&
        request->type().name() == "RequestMoneyTransferToPlayer")
    {
        m_transferPending = false;
        const bool isResult = reply->type().name() == "Result";
        // A reply of another type than "Result" has no code to read and counts as a refusal with
        // an empty text.
        const int code = isResult ? reply->get<int>("resultCode") : Poker::trRefused;
        if (code == 0)
        {
            cashierFormsServices().requestBalance(static_cast<const cc::IQueuedNotificationSink*>(this));
            // The remaining balance is worked out from the stored figures, as the new one has only
            // just been requested: 10000 before, 2500 sent and a fee of 50 leave 7450.
            tellTransfer("done", CTransferRealMoneyDialog::doneText(*this, m_sent, m_sentNick, m_sentFee,
                                                                    m_balanceBefore - m_sent - m_sentFee));
        }
        else
            tellTransfer(
                "refused",
                CTransferRealMoneyDialog::refusalText(
                    *this, code, isResult ? reply->get<CStringUtf8>("text") : CStringUtf8(), m_sentNick));
    }
    // The room told the balance (after a buy-in, a cash-out, a transfer): the page shows it again,
    // as the lobby does, and keeps what the player typed.
    if (notification->kind() == cdm::CNotification::ntAccountUpdated && bannerWindowExists())
        runScriptTemplate("balanceUpdated", {});
    // Losing the authorization closes the cashier. This comes after the page updates, and the
    // guard is tested again below because closing may have destroyed the window.
    if (guard && notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        !webFormsServices().isAuthorized())
        closeDialog(0);
    // The page is not reloaded when the client is ready again: the web-view base is skipped.
    if (guard)
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms

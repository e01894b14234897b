/*
 * Shows the player's money per currency and a list of tickets in a panel that closes on a press
 * outside its text area. LoadSkin decides which rows and ticket controls exist, from the skin's
 * nodes and the store's currencies. InitDialog requests tickets, balance and currencies and
 * registers as a services listener; formClosed or else the destructor ends that registration.
 * Responses and account changes arrive in queueNotification, which refills the rows or hands
 * tickets to applyTickets. That method sets m_tickets and m_ticketCount together, and the list
 * view callbacks read them.
 */
#include "forms/wallet/cwalletpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/wallet/walletformsservices.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "serializer/cmessage.h"
#include "utils/imodelservices.h"
#include "utils/pokerformatter.h"

#include <QCursor>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_walletLogger("Forms.Wallet");

// The money type is a character code. A type of 'R' gives "R", which completes skin nodes such as
// money[type=R] and text ids such as dlg.wallet-panel.st-money-R-value.
CStringUtf8 walletTypeText(int32_t moneyType)
{
    return CStringUtf8(std::string(1, char(moneyType)).c_str());
}

// A control whose node the skin lacks is never loaded and has no window, so this is also the test
// for whether the current skin offers an optional control.
bool walletHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

CWalletPanel::CWalletPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           gui::CPokerDialogsHolder* parent)
    : CWalletPanel(dataModel, pump, parent, "/wallet_panel")
{
}

// The skin path is the root under which LoadSkin looks up its nodes, so another skin can be used
// as long as it keeps the same node names. The list view and the buttons report to this object;
// the statics have no listener.
CWalletPanel::CWalletPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           gui::CPokerDialogsHolder* parent, const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(dataModel, pump, parent, true), m_session(dataModel), m_skinPath(skinPath),
      m_stTextBg(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stNoTickets(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lstTickets(scl::ITouchedListView::createInstance(subsystem(), this, true)),
      m_btnTickets(scl::IButton::createInstance(subsystem(), this)),
      m_btnAccount(scl::IButton::createInstance(subsystem(), this)),
      m_btnClose(scl::IButton::createInstance(subsystem(), this))
{
}

CWalletPanel::~CWalletPanel()
{
    // Covers a panel that is destroyed without passing through formClosed: the services must not
    // be left with a pointer to a dead listener.
    if (m_listening)
        IWalletFormsServices::of(m_session).removeServicesListener(this);
    destroyWindow();
}

CStringUtf8 CWalletPanel::captionText() const
{
    return getText("dlg.wallet-panel.caption");
}

gui::CResLoader& CWalletPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CWalletPanel::stringBundle() const
{
    return clientStrings();
}

void CWalletPanel::destroyMoneyRows()
{
    // The windows are destroyed before clear() frees the controls they belong to. The three
    // in-play pointers are null in a row whose skin has no money-in-play node.
    for (const auto& row : m_moneyRows)
        for (scl::IStatic* s : {row->caption.get(), row->info.get(), row->value.get(), row->playCaption.get(),
                                row->playInfo.get(), row->playValue.get()})
            if (s != nullptr && walletHasWindow(scl::WIN(s)))
                scl::WIN(s)->destroyWindow();
    m_moneyRows.clear();
}

void CWalletPanel::destroyWindow()
{
    destroyMoneyRows();
    for (scl::IWindow* w :
         {scl::WIN(m_stTextBg.get()), scl::WIN(m_stNoTickets.get()), scl::WIN(m_lstTickets.get()),
          scl::WIN(m_btnTickets.get()), scl::WIN(m_btnAccount.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CWalletPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    updateMoneyRows();
    IWalletFormsServices& services = IWalletFormsServices::of(m_session);
    // Tickets are requested only if the skin has a list or a button to show them. The sink passed
    // here is what queueNotification later compares with the requester to recognise its own
    // response.
    if (walletHasWindow(scl::WIN(m_lstTickets.get())) || walletHasWindow(scl::WIN(m_btnTickets.get())))
        services.requestGrantTicketList(static_cast<const cc::IQueuedNotificationSink*>(this));
    services.requestBalance(static_cast<const cc::IQueuedNotificationSink*>(this));
    services.requestCurrencyList(static_cast<const cc::IQueuedNotificationSink*>(this));
    // The flag keeps a repeated InitDialog from registering twice, and it tells formClosed and the
    // destructor whether there is anything to remove.
    if (!m_listening)
    {
        services.addServicesListener(this);
        m_listening = true;
    }
}

void CWalletPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Skin loading may find windows of an earlier load, so they are dropped first. A control whose
    // node is missing from the new skin then stays without a window, which the later
    // walletHasWindow tests rely on.
    if (walletHasWindow(scl::WIN(m_stTextBg.get())))
        scl::WIN(m_stTextBg.get())->destroyWindow();
    if (loader.hasNode(path + "/st_text_bg"))
    {
        loader.loadStatic(this, -1, path + "/st_text_bg", 0, CStringUtf8(), *m_stTextBg);
        if (scl::IWindow* background = backgroundControl(); background && background->isWindow())
            background->stackUnder(scl::WIN(m_stTextBg.get()));
    }
    // The rows follow the currencies the store has now.
    destroyMoneyRows();
    for (const Poker::CCurrencyInfo& currency : IWalletFormsServices::of(m_session).currencies())
    {
        const int32_t type = currency.m_mt;
        // Type 'P' never gets a row, and neither does a currency the skin has no node for, so
        // there can be fewer rows than currencies.
        if (type == 'P')
            continue;
        const CStringUtf8 t = walletTypeText(type);
        const CStringUtf8 node = path + "/money[type=" + t + "]";
        if (!loader.hasNode(node))
            continue;
        auto row = std::make_unique<CMoneyRow>();
        row->moneyType = type;
        row->caption.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        row->info.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        row->value.reset(scl::IStatic::createInstance(subsystem(), nullptr));
        // Without a caption text of its own the row shows the currency's name. The info text is
        // looked up without such a fallback.
        const CStringUtf8 captionId = "dlg.wallet-panel.st-money-" + t + "-caption";
        loader.loadStatic(this, -1, node + "/caption", 0,
                          hasText(captionId) ? getText(captionId) : currency.m_name, *row->caption);
        loader.loadStatic(this, -1, node + "/info", 0, getText("dlg.wallet-panel.st-money-" + t + "-info"),
                          *row->info);
        // Stays empty until updateMoneyRows writes the sum.
        loader.loadStatic(this, -1, node + "/value", 0, CStringUtf8(), *row->value);
        const CStringUtf8 playNode = path + "/money-in-play[type=" + t + "]";
        // The in-play half of a row is optional. Without its node the three pointers stay null, so
        // each use of them elsewhere checks for that first.
        if (loader.hasNode(playNode))
        {
            row->hasInPlay = true;
            row->playCaption.reset(scl::IStatic::createInstance(subsystem(), nullptr));
            row->playInfo.reset(scl::IStatic::createInstance(subsystem(), nullptr));
            row->playValue.reset(scl::IStatic::createInstance(subsystem(), nullptr));
            const CStringUtf8 playCaptionId = "dlg.wallet-panel.st-money-in-play-" + t + "-caption";
            loader.loadStatic(this, -1, playNode + "/caption", 0,
                              hasText(playCaptionId) ? getText(playCaptionId)
                                                     : getText("dlg.cashier.label-in-play"),
                              *row->playCaption);
            loader.loadStatic(this, -1, playNode + "/info", 0,
                              getText("dlg.wallet-panel.st-money-in-play-" + t + "-info"), *row->playInfo);
            loader.loadStatic(this, -1, playNode + "/value", 0, CStringUtf8(), *row->playValue);
        }
        m_moneyRows.push_back(std::move(row));
    }
    const bool hasNoTickets = loader.hasNode(path + "/st_no_tickets");
    for (scl::IWindow* w :
         {scl::WIN(m_stNoTickets.get()), scl::WIN(m_lstTickets.get()), scl::WIN(m_btnTickets.get()),
          scl::WIN(m_btnAccount.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    if (hasNoTickets)
    {
        loader.loadStatic(this, -1, path + "/st_no_tickets", 0, getText("dlg.wallet-panel.st-no-tickets"),
                          *m_stNoTickets);
        // The ticket count outlives the controls, so a reloaded skin shows the right one of label
        // and list without a new request.
        if (m_ticketCount != 0)
            scl::WIN(m_stNoTickets.get())->showWindow(false);
    }
    m_ticketThumb = scl::CImage();
    if (loader.hasNode(path + "/lst_tickets"))
    {
        // A failed load leaves an empty image, which listViewCellData takes to mean that the row
        // has no picture.
        if (!loader.loadImage(path, m_ticketThumb, "ticket-thumb", CStringUtf8()))
            m_ticketThumb = scl::CImage();
        loader.loadTouchedListView(this, -1, path + "/lst_tickets", 0, *m_lstTickets);
        // An empty list is hidden only if the label can take its place; a skin without the label
        // keeps the empty list on view.
        if (m_ticketCount == 0 && hasNoTickets)
            scl::WIN(m_lstTickets.get())->showWindow(false);
    }
    if (loader.hasNode(path + "/btn_tickets"))
        loader.loadButton(this, -1, path + "/btn_tickets", 3,
                          lum::base::formatPlaceholders(getText("dlg.wallet-panel.btn-tickets"),
                                                        CStringUtf8::fromUInt64(m_ticketCount)),
                          *m_btnTickets);
    loader.loadButton(this, -1, path + "/btn_account", 3, getText("dlg.wallet-panel.btn-account"),
                      *m_btnAccount);
    loader.loadButton(this, -1, path + "/btn_close", 3, getText("common-string.button.close"), *m_btnClose);
}

// Refills the rows LoadSkin has built and creates none, so a currency that turns up later gets its
// row at the next skin load. It runs after InitDialog's base call and again on each account or
// currency notification.
void CWalletPanel::updateMoneyRows()
{
    IWalletFormsServices& services = IWalletFormsServices::of(m_session);
    const bool loggedIn = services.isLoggedIn();
    for (const auto& row : m_moneyRows)
    {
        for (scl::IStatic* s : {row->caption.get(), row->info.get(), row->value.get(), row->playCaption.get(),
                                row->playInfo.get(), row->playValue.get()})
            if (s != nullptr && walletHasWindow(scl::WIN(s)))
                scl::WIN(s)->showWindow(loggedIn);
        const CStringUtf8 t = walletTypeText(row->moneyType);
        if (!loggedIn)
        {
            // Hidden rows are emptied as well, so the sums of the last login do not stay behind in
            // the controls.
            scl::WIN(row->value.get())->setText(CStringUtf8());
            if (row->playValue && walletHasWindow(scl::WIN(row->playValue.get())))
                scl::WIN(row->playValue.get())->setText(CStringUtf8());
            continue;
        }
        scl::WIN(row->value.get())
            ->setText(lum::base::formatPlaceholders(
                getText("dlg.wallet-panel.st-money-" + t + "-value"),
                utils::formatFunds(services.money(row->moneyType), row->moneyType, true, true, false)));
        if (row->playValue && walletHasWindow(scl::WIN(row->playValue.get())))
            scl::WIN(row->playValue.get())
                ->setText(lum::base::formatPlaceholders(
                    getText("dlg.wallet-panel.st-money-in-play-" + t + "-value"),
                    utils::formatFunds(services.moneyInPlay(row->moneyType), row->moneyType, true, true,
                                       false)));
    }
}

void CWalletPanel::applyTickets(const std::vector<Poker::CGrantTicketInfo>& items)
{
    m_tickets.clear();
    // Only status 'A' is kept. Everything else stays out of the list, the count and the number on
    // the button.
    for (const Poker::CGrantTicketInfo& ticket : items)
        if (ticket.m_status == 'A')
            m_tickets.push_back(ticket);
    // Expiry dates are compared as text, which gives time order only while the strings have a
    // fixed width and run from the year down. On equal dates the smaller amount comes first, 500
    // before 1000, whatever the money types are. Full ties keep the order in which they were
    // received.
    std::stable_sort(m_tickets.begin(), m_tickets.end(),
                     [](const Poker::CGrantTicketInfo& a, const Poker::CGrantTicketInfo& b)
                     {
                         const int order =
                             std::string(a.m_expirationDate.c_str()).compare(b.m_expirationDate.c_str());
                         if (order != 0)
                             return order < 0;
                         return a.m_amount < b.m_amount;
                     });
    // listViewRowCount limits by this count while listViewCellData indexes the vector, so both
    // must be up to date before updateAllRows below.
    m_ticketCount = m_tickets.size();
    const bool hasNoTickets = walletHasWindow(scl::WIN(m_stNoTickets.get()));
    if (hasNoTickets)
        scl::WIN(m_stNoTickets.get())->showWindow(m_ticketCount == 0);
    if (walletHasWindow(scl::WIN(m_lstTickets.get())))
    {
        // With a label in the skin, label and list take turns: 0 tickets show the label, 1 or more
        // the list. Without a label the list is shown in both cases. A hidden list is not
        // refreshed, since the call that shows it again also updates its rows.
        const bool show = m_ticketCount != 0 || !hasNoTickets;
        scl::WIN(m_lstTickets.get())->showWindow(show);
        if (show)
            m_lstTickets->updateAllRows();
    }
    if (walletHasWindow(scl::WIN(m_btnTickets.get())))
        scl::WIN(m_btnTickets.get())
            ->setText(lum::base::formatPlaceholders(getText("dlg.wallet-panel.btn-tickets"),
                                                    CStringUtf8::fromUInt64(m_ticketCount)));
}

int CWalletPanel::listViewRowCount(scl::ITouchedListView* view)
{
    // The default cell description is read only after at least one is known to exist, and a height
    // of 0 is turned away before it could become a divisor.
    if (view != m_lstTickets.get() || !walletHasWindow(scl::WIN(view)) || view->cellDescCount() == 0)
        return 0;
    const int cellHeight = view->defaultCellDesc().size.height;
    if (cellHeight <= 0)
        return 0;
    // Only the rows that fit.
    const int fitting = int(std::lround(double(scl::WIN(view)->windowRect().height) / double(cellHeight)));
    return int(std::min<uint64_t>(m_ticketCount, uint64_t(std::max(fitting, 0))));
}

CStringUtf8 CWalletPanel::listViewCellDescName(scl::ITouchedListView* view, int /*row*/, int /*col*/)
{
    // Every ticket takes the list's first cell description.
    return view == m_lstTickets.get() && view->cellDescCount() != 0 ? view->defaultCellDesc().name
                                                                    : CStringUtf8();
}

void CWalletPanel::listViewCellData(scl::ITouchedListView* view, int row, int /*col*/, bool /*selected*/,
                                    scl::CTouchedListViewCellData& data)
{
    // A row outside the current tickets leaves the cell data untouched, so a request for a row
    // that no longer exists cannot read past the vector.
    if (view != m_lstTickets.get() || row < 0 || size_t(row) >= m_tickets.size())
        return;
    const Poker::CGrantTicketInfo& ticket = m_tickets[size_t(row)];
    if (!m_ticketThumb.isEmpty())
        data.leftImage = m_ticketThumb;
    // A name's "&" is shown as such, not as a mnemonic.
    const CStringUtf8 name(QString::fromUtf8(ticket.m_name.c_str()).replace('&', "&&").toUtf8().constData());
    data.leftText = lum::base::formatPlaceholders(getText("dlg.wallet-panel.lst.cell.ticket-info"), name,
                                                  utils::formatFunds(ticket.m_amount, ticket.m_moneyType));
    int64_t left = 0;
    try
    {
        // A date that cannot be read leaves the difference at 0, so the ticket still appears, with
        // a period of zero and a warning in the log. The clamp further down does the same for a
        // negative difference: -90 is shown as 0.
        left = lum::base::timeDiff(ticket.m_expirationDate, lum::base::utcNowAsString(utils::clock()));
    }
    catch (const std::exception&)
    {
        LUM_LOG_WARN(s_walletLogger, "A ticket's expiry is no date: " + ticket.m_expirationDate);
    }
    data.leftSubText =
        lum::base::formatPlaceholders(getText("dlg.wallet-panel.lst.cell.ticket-expires"),
                                      utils::formatTimePeriod(*this, int(std::max<int64_t>(left, 0)), true));
}

void CWalletPanel::listViewCellClicked(scl::ITouchedListView* view, int, int, const scl::CPoint&)
{
    // A click has no other effect on a row, and clearing the selection keeps it from staying
    // marked.
    if (view == m_lstTickets.get() && walletHasWindow(scl::WIN(view)))
        view->clearSelection();
}

void CWalletPanel::buttonClicked(scl::IButton* button)
{
    IWalletFormsServices& services = IWalletFormsServices::of(m_session);
    if (button == m_btnTickets.get())
    {
        // The panel closes whether or not the services could open the dialog; a refusal is only
        // logged. The account button, by contrast, does not close the panel here.
        if (!services.openTicketsDialog())
            LUM_LOG_INFO(s_walletLogger, "The tournament tickets dialog is not available");
        ClosePanel(0);
    }
    else if (button == m_btnAccount.get())
        services.openAccountPage();
    else if (button == m_btnClose.get())
        ClosePanel(0);
}

void CWalletPanel::mousePressed(const scl::CPoint& pos, bool, bool)
{
    // Presses on the text background are ignored. A skin without st_text_bg has no such area, so
    // there each press that arrives here closes the panel.
    if (walletHasWindow(scl::WIN(m_stTextBg.get())) && scl::WIN(m_stTextBg.get())->windowRect().contains(pos))
        return;
    ClosePanel(0);
}

void CWalletPanel::webServiceRequestStarted(cc::CWebServicesRequestor*, int type, int)
{
    // The requestor is not compared, so a balance request started elsewhere also turns the cursor
    // busy if the services report it to this listener.
    if (type == kBalanceRequestType && isWindow())
        setCursor(QCursor(Qt::BusyCursor));
}

void CWalletPanel::webServiceRequestComplete(cc::CWebServicesRequestor*, int type, int, bool,
                                             const cc::CWebServicesDataItem&)
{
    // Only the type is looked at, so the cursor returns to normal however the request ended. The
    // end of a request of another type must not reset it while a balance is still awaited.
    if (type == kBalanceRequestType && isWindow())
        unsetCursor();
}

void CWalletPanel::queueNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntResponse:
    {
        const Poker::CMessage* reply = notification->message();
        const Poker::CMessage* request = notification->secondMessage();
        // The null checks stand before typeId() and type() because && evaluates from left to
        // right. The cast gives the same base pointer that InitDialog passed as sink. A reply of
        // another type to the ticket request is skipped, which leaves the present tickets as they
        // are.
        if (notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this) && reply &&
            request && request->typeId() == kTicketListRequest &&
            reply->type().name() == "GrantTicketListResponse")
        {
            const auto& items = reply->elements<Poker::CGrantTicketInfo>("items");
            std::vector<Poker::CGrantTicketInfo> list;
            for (size_t i = 0; i < items.count(); ++i)
                list.push_back(items.at(i));
            applyTickets(list);
        }
        break;
    }
    case cdm::CNotification::ntAuthorizationStateUpdated:
        // A logout closes the panel and returns at once, without the base handler. An
        // authorization change that leaves the player logged in takes no action here and goes on
        // to the base.
        if (!IWalletFormsServices::of(m_session).isLoggedIn())
        {
            ClosePanel(0);
            return;
        }
        break;
    case cdm::CNotification::ntAccountUpdated:
    case cdm::CNotification::ntCurrenciesUpdate:
        updateMoneyRows();
        break;
    default:
        break;
    }
    // By now the panel may have no window, and then the base class does not get the notification.
    if (isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

void CWalletPanel::formClosed(int result)
{
    // Resetting the flag keeps the destructor from removing the listener a second time and lets a
    // later InitDialog register again.
    if (m_listening)
    {
        IWalletFormsServices::of(m_session).removeServicesListener(this);
        m_listening = false;
    }
    gui::CWidgetPokerPanel::formClosed(result);
}

} // namespace Poker::forms

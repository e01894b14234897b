/*
 * Runs a tabbed dialog that collects limit changes from its pages and sends them in one round. A
 * tab click makes the page on first use and shows it alone. send() lets the changed pages issue
 * their requests and adds up the number, queueNotification counts the replies down, and the last
 * one closes the dialog or brings up the first refusal. m_pendingRequests, m_requestFailed and
 * m_sending carry the round between the two methods, and EnableControls keeps Send locked while
 * replies are due.
 */
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/responsiblegaming/ccashtablelimitpanel.h"
#include "forms/responsiblegaming/cdepositlimitpanel.h"
#include "forms/responsiblegaming/cselfrestrictionpanel.h"
#include "forms/responsiblegaming/csessiondurationlimitpanel.h"
#include "forms/responsiblegaming/ctournamentbuyinlimitpanel.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"
#include "lum/logging/clogger.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_responsibleGamingLogger("Forms.ResponsibleGaming");
constexpr unsigned kLimitsTabStyle = 11;
constexpr unsigned kLimitsButtonStyle = 9;

} // namespace

// Row i belongs to m_tabButtons[i], so both must keep the same order. An id must also lie between
// kTabCashTableLimit and kTabSessionLimit, because buttonClicked ignores others.
const std::array<CResponsibleGamingDialog::CTab, CResponsibleGamingDialog::kTabCount>
    CResponsibleGamingDialog::s_tabs{{
        {kTabCashTableLimit, "/btn-cash-table-limit", "dlg.responsible-gaming.button.cash-table-limit",
         "/cash-table-limit-panel"},
        {kTabTournamentBuyInLimit, "/btn-tournament-buyin-limit",
         "dlg.responsible-gaming.button.tournament-buyin-limit", "/tournament-buy-in-limit-panel"},
        {kTabDepositLimit, "/btn-deposit-limit", "dlg.responsible-gaming.button.deposit-limit",
         "/deposit-limit-panel"},
        {kTabFreezeGaming, "/btn-freeze-gaming", "dlg.responsible-gaming.button.freeze-gaming",
         "/self-restriction-panel"},
        {kTabSessionLimit, "/btn-session-limit", "dlg.responsible-gaming.button.session-limit",
         "/session-duration-limit-panel"},
    }};

CResponsibleGamingDialog::CResponsibleGamingDialog(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false),
      m_tabBarBackground(scl::IStatic::createInstance(0, nullptr)),
      m_btnSend(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
    for (auto& button : m_tabButtons)
        button.reset(scl::IButton::createInstance(0, this));
    m_closeOnEscape = true;
    // The opener owns the dialog for its modal run.
    m_deleteOnClose = false;
}

CResponsibleGamingDialog::~CResponsibleGamingDialog()
{
    // Takes pages and controls down while the members still exist. In a destructor the call runs
    // this class's version, which then goes on to the base class.
    destroyWindow();
}

int CResponsibleGamingDialog::run(scl::IForm* owner)
{
    IResponsibleGamingServices& services = responsibleGamingServices();
    CResponsibleGamingDialog dialog(services.session(), services.pump());
    const int result = dialog.doModal(owner);
    // The player sees what the room set, on the window he opened the dialog from.
    const CStringUtf8 confirmation = result == kSentResult ? dialog.confirmationText() : CStringUtf8();
    // The box needs an owner that still has its window after the modal run, and at least one limit
    // line from a Send that ended with 7.
    if (!confirmation.empty() && owner != nullptr && scl::WIN(owner)->isWindow())
        owner->showInformation(confirmation, dialog.captionText());
    return result;
}

CStringUtf8 CResponsibleGamingDialog::confirmationText() const
{
    if (m_sentLimits.empty())
        return CStringUtf8();
    // Two sent limits give three lines: the heading and one line for each.
    CStringUtf8 text = gui::CSkinLS::getText("dlg.responsible-gaming.limits-set");
    for (const CStringUtf8& line : m_sentLimits)
        text = text + "\n" + line;
    return text;
}

gui::CResLoader& CResponsibleGamingDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CResponsibleGamingDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CResponsibleGamingDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.responsible-gaming.capion");
}

void CResponsibleGamingDialog::InitDialog()
{
    startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); });
}

void CResponsibleGamingDialog::ReloadSkin(bool updateScale)
{
    // The pushed tab is read before the base reload and pushed again afterwards, so the highlight
    // stays with the page in view. An index below 0 or past the end restores nothing.
    const int pushed = m_tabs.getPushedIdx();
    gui::CWidgetPokerDialog::ReloadSkin(updateScale);
    if (pushed >= 0 && static_cast<size_t>(pushed) < m_tabs.size())
        m_tabs.push(m_tabs.buttonAt(static_cast<size_t>(pushed)));
}

void CResponsibleGamingDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.responsible-gaming.capion"));
    gui::CResLoader& loader = resLoader();
    // Places the pages made so far in the new skin and drops those left without a window. The
    // index moves on only past a kept page: if the second of three is erased at i = 1, the third
    // slides to 1 and is handled next. A dropped page is made again when its tab is clicked.
    for (size_t i = 0; i < m_pages.size();)
    {
        CResponsibleGamingDialogPage* p = m_pages[i].second.get();
        try
        {
            loader.loadControl(this, -1, 0, p);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_responsibleGamingLogger, CStringUtf8("limits page not placed: ") + e.what());
        }
        if (p->isWindow())
            ++i;
        else
            m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const CStringUtf8 path = skinPath();
    try
    {
        loader.loadStatic(this, -1, path + "/tabbar-bg", 0, CStringUtf8(), *m_tabBarBackground);
    }
    catch (const std::exception&)
    {
        // The tab bar's ground is optional.
    }
    for (size_t i = 0; i < s_tabs.size(); ++i)
        loader.loadButton(this, s_tabs[i].id, path + s_tabs[i].buttonPath, kLimitsTabStyle,
                          gui::CSkinLS::getText(s_tabs[i].textId), *m_tabButtons[i]);
    // The group is filled on the first load only. Later loads find it filled, so no button is
    // added twice and the player is not thrown back to the first tab.
    const bool firstLoad = m_tabs.isEmpty();
    if (firstLoad)
        for (auto& button : m_tabButtons)
            m_tabs.add({button.get()});
    // Cancel gets control id 0, which buttonClicked turns into a close with result 0.
    loader.loadButton(this, 0, path + "/btn-cancel", kLimitsButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    loader.loadButton(this, kSendId, path + "/btn-send", kLimitsButtonStyle,
                      gui::CSkinLS::getText("common-string.button.send"), *m_btnSend);
    if (firstLoad)
        selectTab(kTabCashTableLimit);
}

scl::IButton* CResponsibleGamingDialog::tabButton(int tabId) const
{
    for (size_t i = 0; i < s_tabs.size(); ++i)
        if (s_tabs[i].id == tabId)
            return m_tabButtons[i].get();
    return nullptr;
}

// Null also means that the tab has not been chosen yet or that its page could not be made;
// buttonClicked takes it as the sign to create one.
CResponsibleGamingDialogPage* CResponsibleGamingDialog::page(int tabId) const
{
    for (const auto& entry : m_pages)
        if (entry.first == tabId)
            return entry.second.get();
    return nullptr;
}

// Goes the way of a real click, so the page is made, shown and the buttons updated in one place.
// An unknown id does nothing.
void CResponsibleGamingDialog::selectTab(int tabId)
{
    if (scl::IButton* button = tabButton(tabId))
        buttonClicked(button);
}

void CResponsibleGamingDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == kSendId)
    {
        send();
        return;
    }
    if (id == 0)
    {
        closeDialog(0);
        return;
    }
    if (id < kTabCashTableLimit || id > kTabSessionLimit || !scl::WIN(button)->isWindow())
        return;
    m_tabs.push(button);
    if (!page(id))
    {
        gui::CResLoader& loader = resLoader();
        const bool wasScaled = loader.isScaled();
        // The new page must be laid out at the dialog's scale, but a click can come when the
        // loader has none. The scale is then set just for the creation and reset afterwards, on
        // the exception path too. A loader that was already scaled is left as found.
        if (!wasScaled)
            updateResLoaderScale();
        try
        {
            addPage(id);
        }
        catch (...)
        {
            if (!wasScaled)
                loader.resetScaling();
            throw;
        }
        if (!wasScaled)
            loader.resetScaling();
    }
    // Shows the page of this tab and hides the others. If the page could not be made, no page is
    // left visible.
    for (auto& entry : m_pages)
        if (entry.second->isWindow())
            entry.second->showWindowImmediately(entry.first == id);
    EnableControls();
    // A page made after the buttons would lie above them where they overlap, so both are brought
    // to the front again.
    for (scl::IButton* b : {m_btnCancel.get(), m_btnSend.get()})
        if (scl::WIN(b)->isWindow())
            scl::WIN(b)->raise();
}

// A page enters m_pages only once it has its window and its start succeeded. Otherwise it is freed
// on return and page() stays null, so the next click tries again.
void CResponsibleGamingDialog::addPage(int tabId)
{
    const CTab* tab = nullptr;
    for (const CTab& t : s_tabs)
        if (t.id == tabId)
            tab = &t;
    if (!tab)
        return;
    cdm::IClientSessionState* session = notificationSink().dataModelPtr();
    cc::CNotificationPump* pump = m_notificationPump;
    const CStringUtf8 path = skinPath() + tab->pagePath;
    std::unique_ptr<CResponsibleGamingDialogPage> created;
    switch (tabId)
    {
    case kTabCashTableLimit:
        created = std::make_unique<CCashTableLimitPanel>(session, pump, path);
        break;
    case kTabTournamentBuyInLimit:
        created = std::make_unique<CTournamentBuyInLimitPanel>(session, pump, path);
        break;
    case kTabDepositLimit:
        created = std::make_unique<CDepositLimitPanel>(session, pump, path);
        break;
    case kTabFreezeGaming:
        created = std::make_unique<CSelfRestrictionPanel>(session, pump, path);
        break;
    // The id was found in the table above, so only kTabSessionLimit can arrive here.
    default:
        created = std::make_unique<CSessionDurationLimitPanel>(session, pump, path);
        break;
    }
    try
    {
        resLoader().loadControl(this, -1, 0, created.get());
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_responsibleGamingLogger, CStringUtf8("limits page not made: ") + e.what());
    }
    if (!created->isWindow() || created->initFailed())
        return;
    m_pages.emplace_back(tabId, std::move(created));
}

// Each round starts from zero, so no refusal or sent line of an earlier one remains. m_sending is
// true while the pages are being asked: a reply coming in meanwhile is counted but cannot close
// the dialog before the remaining pages had their turn.
void CResponsibleGamingDialog::send()
{
    m_pendingRequests = 0;
    m_requestFailed = false;
    m_refusalText = CStringUtf8();
    m_refusalPending = false;
    m_sentLimits.clear();
    m_sending = true;
    QPointer<QObject> guard(qObject());
    for (auto& entry : m_pages)
    {
        CResponsibleGamingDialogPage* p = entry.second.get();
        if (!p->hasChanges())
            continue;
        const int sent = p->applyChanges();
        // applyChanges may open a box and so run events in which this dialog is closed or deleted.
        // The guard turns null on deletion, and from then on no member may be touched, so this
        // test must directly follow the call.
        if (guard.isNull() || !isWindow())
            return;
        if (sent < 0)
        {
            // A negative answer ends the round and later pages are not asked. The -1 marks that no
            // round is open: queueNotification counts replies only above 0, and EnableControls
            // allows Send at 0 or below.
            m_pendingRequests = -1;
            m_sending = false;
            EnableControls();
            return;
        }
        m_pendingRequests += sent;
        m_sentLimits.insert(m_sentLimits.end(), p->sentLimits().begin(), p->sentLimits().end());
    }
    m_sending = false;
    if (m_pendingRequests != 0)
    {
        EnableControls();
        return;
    }
    // Replies that arrived while a page's box was open: a refusal keeps the dialog open.
    if (m_requestFailed)
    {
        showRefusal();
        EnableControls();
        return;
    }
    // Nothing is pending and nothing was refused. This also covers a round in which no page had a
    // request to send.
    closeDialog(kSentResult);
}

void CResponsibleGamingDialog::showRefusal()
{
    if (!m_refusalPending)
        return;
    // Cleared before the box opens, so a call that arrives while it is up returns at once and the
    // refusal is shown once.
    m_refusalPending = false;
    CStringUtf8 text = m_refusalText;
    if (text.empty())
        text = "dlg.responsible-gaming.request-refused";
    // The refusal text may itself be a text id. One that the skin knows is translated; other text
    // is shown as it came.
    showWarning(gui::CSkinLS::hasText(text) ? gui::CSkinLS::getText(text) : text,
                gui::CSkinLS::getText("dlg.responsible-gaming.capion"));
}

// Counts a reply only if it answers a limit change sent in this dialog's name while a round is
// open. The pages give the dialog as requester, so their replies meet here.
void CResponsibleGamingDialog::queueNotification(const cdm::CNotification* notification)
{
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse && reply && request &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this) &&
        reply->type().name() == "Result" && m_pendingRequests > 0 &&
        request->type().name() == "ClientChangePlayerLimits")
    {
        --m_pendingRequests;
        if (reply->get<int>("resultCode") != 0)
        {
            // Only the first refusal leaves its text: if the second and third of three replies
            // fail, the player reads that of the second.
            if (!m_requestFailed)
            {
                m_refusalText = reply->get<CStringUtf8>("text");
                m_refusalPending = true;
            }
            m_requestFailed = true;
        }
        // During send() the last reply decides nothing, because send() looks at the counters
        // itself when its loop is done.
        if (m_pendingRequests <= 0 && !m_sending)
        {
            if (!m_requestFailed)
            {
                closeDialog(kSentResult);
                return;
            }
            showRefusal();
        }
    }
    // The refusal box may have run events that removed the dialog, so the base class is reached
    // only if it still stands. Without a window on entry the guard is null from the start, hence
    // the hadWindow test.
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CWidgetPokerDialog::queueNotification(notification);
}

void CResponsibleGamingDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    if (!scl::WIN(m_btnSend.get())->isWindow())
        return;
    bool changed = false;
    for (const auto& entry : m_pages)
        if (entry.second->hasChanges())
            changed = true;
    scl::WIN(m_btnSend.get())->setEnabled(m_pendingRequests <= 0 && changed);
}

bool CResponsibleGamingDialog::formMayClose(int result)
{
    // The first page that objects keeps the dialog open and the rest are not asked. With no pages
    // the close may go.
    for (auto& entry : m_pages)
        if (!entry.second->mayClose(result))
            return false;
    return true;
}

void CResponsibleGamingDialog::formClosed(int result)
{
    m_closedResult = result;
    // Pages hear the same result as the dialog and are freed before the base class handles the
    // close.
    for (auto& entry : m_pages)
        if (entry.second->isWindow())
            entry.second->closeForm(result);
    destroyPages();
    gui::CWidgetPokerDialog::formClosed(result);
}

void CResponsibleGamingDialog::destroyPages()
{
    std::vector<std::pair<int, std::unique_ptr<CResponsibleGamingDialogPage>>> pages;
    // The swap empties m_pages before the first page dies, so code reached from a page's
    // destructor, such as EnableControls, walks an empty list and not a half-destroyed one.
    pages.swap(m_pages);
    pages.clear();
}

void CResponsibleGamingDialog::destroyWindow()
{
    // Pages and controls go before the dialog's own window. Each control is tested first, so a
    // second call, as from the destructor after a close, finds nothing left to do here.
    destroyPages();
    for (scl::IWindow* w :
         {scl::WIN(m_tabBarBackground.get()), scl::WIN(m_btnCancel.get()), scl::WIN(m_btnSend.get())})
        if (w->isWindow())
            w->destroyWindow();
    for (auto& button : m_tabButtons)
        if (scl::WIN(button.get())->isWindow())
            scl::WIN(button.get())->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

} // namespace Poker::forms

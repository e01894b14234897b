/*
 * Shows a treasure chest corner whose link counts the opened chests, and opens the chest's page
 * and the winners' page from it. CGiftPanel listens to the web services: InitDialog sends a first
 * request if their address is known, and a ready notification leads to one too. An answer of the
 * panel's request type sets a timer, and the timer sends the next request, so answers pace the
 * polling. The count is kept in m_openedCount and m_hasInfo, from which the link's text is built
 * again after an answer or a skin load. Closing the form ends the listening and destroys the
 * winners' panel.
 */
#include "forms/web/chestforms.h"

#include "cdm/cnotification.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <Qt>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_chestLogger("Forms.Chests");
}

// --- the chest's page ---------------------------------------------------------------------------

CChestDialog::CChestDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/chest_of_money", CStringUtf8(), nullptr, CStringUtf8(),
                            nullptr)
{
}

void CChestDialog::LoadSkin()
{
    // The base goes first because the steps below extend the banner's URL as it stands after that
    // call.
    CWidgetBanneredDialog::LoadSkin();
    // A page given by address or by endpoint name.
    if (!bannerHasAddress())
        return;
    IWebFormsServices& services = webFormsServices();
    const CStringUtf8 api = services.endpointUrl("ServicesURL");
    if (api.empty())
        return;
    // The service address is encoded because it is a URL inside a URL: a bare "&" in it would
    // start a new parameter of the outer one. The page is then loaded with the longer URL; without
    // a service address the method has already returned and the page stays as the base left it.
    m_banner->m_url = services.appendUrlQuery(m_banner->m_url, "chest-api-url", encodeQueryValue(api));
    services.loadBannerPage(m_banner);
}

// --- the winners' page --------------------------------------------------------------------------

CChestWinnersPanel::CChestWinnersPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder* holder)
    : CWidgetBanneredPanel(dataModel, pump, "/chest_winners_panel", true, holder, CStringUtf8(), nullptr,
                           CStringUtf8()),
      m_btnClose(scl::IButton::createInstance(0, this))
{
}

CChestWinnersPanel::~CChestWinnersPanel() = default;

void CChestWinnersPanel::LoadSkin()
{
    CWidgetBanneredPanel::LoadSkin();
    const CStringUtf8 path = skinPath() + "/btn-close";
    // The close button is optional in the skin. Without its node the button is never loaded here.
    if (resLoader().hasNode(path))
        resLoader().loadButton(this, kCloseButtonId, path, kWebButtonStyle,
                               skinText("common-string.button.close"), *m_btnClose);
}

void CChestWinnersPanel::buttonClicked(scl::IButton* button)
{
    // The control's ID becomes the panel's close result, so the close button, loaded with
    // kCloseButtonId, gives 7, while Escape in the gift panel closes with 0.
    if (button && WIN(button)->isWindow())
        ClosePanel(WIN(button)->ctrlID());
}

// --- the gift panel -----------------------------------------------------------------------------

CGiftPanel::CGiftPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true),
      m_stProgressBg(scl::IStatic::createInstance(0, nullptr)),
      m_pbOpen(scl::IProgressBar::createInstance(0, 1)), m_btnChest(scl::IButton::createInstance(0, this)),
      m_btnOpen(scl::IButton::createInstance(0, this)), m_stGift(scl::IStatic::createInstance(0, nullptr)),
      m_stPlayers(scl::IStatic::createInstance(0, nullptr)),
      m_lnkPlayers(scl::IHyperLink::createInstance(0, this))
{
    int seconds = webFormsServices().chestsRequestInterval();
    // The setting is in seconds, the limit in milliseconds. With 5, 5000 is below 10000, so a
    // warning is logged and the interval becomes 10000 ms; zero and negative values end there too.
    // With 30 the interval is 30000 ms.
    if (seconds * 1000 < kMinimumIntervalMs)
    {
        LUM_LOG_WARN(s_chestLogger, "ChestsRequestInterval " + CStringUtf8::fromInt32(seconds) +
                                        " s is too short; the chests are asked for every 10 s");
        seconds = kMinimumIntervalMs / 1000;
    }
    m_requestInterval = seconds * 1000;
}

CGiftPanel::~CGiftPanel()
{
    // Still true when the panel is destroyed without formClosed, which clears the flag. The
    // services hold a pointer to this object, so it has to be taken back here.
    if (m_listening)
        webFormsServices().removeServicesListener(this);
    // The winners' panel was given this object as its holder, so it goes while the holder is still
    // whole; the control members are released after this body.
    destroyPanel(m_winnersPanel);
    destroyWindow();
}

gui::CResLoader& CGiftPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CGiftPanel::stringBundle() const
{
    return clientStrings();
}

void CGiftPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    IWebFormsServices& services = webFormsServices();
    // The flag keeps a repeated InitDialog from registering the same listener twice.
    if (!m_listening)
    {
        services.addServicesListener(this);
        m_listening = true;
    }
    // Without a services address nothing is asked yet; the ntReady notification in
    // queueNotification then makes the first request.
    if (services.hasServicesUrl())
        requestChestInfo();
}

void CGiftPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st_progress_bar_open_bg", 0, CStringUtf8(), *m_stProgressBg);
    loader.loadProgressBar(this, -1, path + "/pb_open", 0, *m_pbOpen);
    m_pbOpen->setMinimum(0);
    m_pbOpen->setMaximum(100);
    m_pbOpen->setValue(0);
    loader.loadButton(this, kChestButtonId, path + "/btn_chest", kWebButtonStyle, CStringUtf8(), *m_btnChest);
    loader.loadButton(this, kOpenButtonId, path + "/btn_open", kWebButtonStyle,
                      gui::CSkinLS::getText("dlg.gift-panel.btn-open"), *m_btnOpen);
    loader.loadStatic(this, -1, path + "/st_gift", 0, gui::CSkinLS::getText("dlg.gift-panel.st-gift"),
                      *m_stGift);
    loader.loadStatic(this, -1, path + "/st_players", 0, gui::CSkinLS::getText("dlg.gift-panel.st-players"),
                      *m_stPlayers);
    loader.loadHyperLink(this, kPlayersLinkId, path + "/lnk_players", 0, CStringUtf8(), *m_lnkPlayers);
    // The link was just loaded with an empty text, so the known count, or "?", is put back from
    // the members.
    setPlayersText();
    if (m_winnersPanel)
    {
        destroyPanel(m_winnersPanel);
        // The winners' page is built anew to take the new skin. Its reopening goes through
        // postCall instead of running inside LoadSkin, and without animation, since the user did
        // not ask for it.
        postCall([this] { toggleChestWinnersPanel(false); }, true);
    }
}

CStringUtf8 CGiftPanel::playersText() const
{
    // The wording depends on the language and the number. The cast to int keeps the value, as the
    // count has at most nine digits; before the first answer the ending is chosen for 0 while "?"
    // is shown.
    const CStringUtf8 id = utils::languageEnding("dlg.gift-panel.lnk-players", stringBundle().suffix(),
                                                 static_cast<int>(m_openedCount));
    const CStringUtf8 count = m_hasInfo ? CStringUtf8::fromUInt32(m_openedCount) : CStringUtf8("?");
    return scl::IWindow::formatTemplate(gui::CSkinLS::getText(id).c_str(), count);
}

void CGiftPanel::setPlayersText()
{
    // The "#" is a mere placeholder target: the click is handled in hyperLinkClicked.
    m_lnkPlayers->setLink(playersText(), "#");
}

void CGiftPanel::setTooltips(const CStringUtf8& text)
{
    for (scl::IWindow* control : {WIN(m_stGift.get()), WIN(m_stPlayers.get()), WIN(m_lnkPlayers.get())})
        if (auto* ctrl = dynamic_cast<scl::IControl*>(control))
            ctrl->setToolTip(text);
}

void CGiftPanel::requestChestInfo()
{
    // A request that cannot be sent reports its reason as text, which goes to the tooltips. The
    // timer is not set here but when an answer arrives.
    const CStringUtf8 error = webFormsServices().executeServicesRequest(kRequestType);
    if (!error.empty())
        setTooltips(error);
}

void CGiftPanel::webServiceRequestComplete(cc::CWebServicesRequestor* /*requestor*/, int type,
                                           int /*requestId*/, bool succeeded,
                                           const cc::CWebServicesDataItem& result)
{
    if (type != kRequestType)
        return;
    // Set before the outcome is looked at, so a failed answer also leads to another attempt. The
    // interval runs from the answer: with 30 s and an answer that took 2 s, requests are about 32
    // s apart.
    setTimer(kTimerId, m_requestInterval, false);
    if (succeeded)
    {
        m_hasInfo = true;
        const CStringUtf8 data = result.itemValue("data").trimmed();
        // Nine digits at most keep the value within 999999999, which fits both unsigned and int.
        // The loop stops at the first character that is no digit: "1204" gives 1204, while "12a",
        // "-5" and an empty text give 0. Such an answer still counts as information, so the link
        // shows 0 and not "?".
        bool number = !data.empty() && data.size() <= 9;
        for (const char* c = data.c_str(); number && *c; ++c)
            number = *c >= '0' && *c <= '9';
        m_openedCount = number ? data.toUInt32() : 0;
        setTooltips(CStringUtf8());
        setPlayersText();
        return;
    }
    // An error is shown only while no count has been received. Later failures leave the last count
    // and the tooltips as they are.
    if (!m_hasInfo && !result.isEmpty())
        setTooltips(result.itemValue("error"));
}

void CGiftPanel::onTimerFired(scl::CTimer* timer)
{
    if (timer->id() == kTimerId)
    {
        // The timer is ended at each firing; webServiceRequestComplete sets it again, so no second
        // request is sent by the timer while one is awaited.
        killTimer(kTimerId);
        requestChestInfo();
        return;
    }
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

void CGiftPanel::queueNotification(const cdm::CNotification* notification)
{
    if (notification->kind() == cdm::CNotification::ntReady)
        postCall([this] { requestChestInfo(); }, true);
    if (gui::IPokerDialog::isPokerDialog(this))
        gui::CWidgetPokerPanel::queueNotification(notification);
}

void CGiftPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnChest.get() || button == m_btnOpen.get())
        openChest();
}

void CGiftPanel::openChest()
{
    IWebFormsServices& services = webFormsServices();
    if (services.isAuthorized())
    {
        // The session of the web services is preferred, with the panel's own data model as the
        // substitute. If no window comes of it, the dialog is deleted here; once shown, it is no
        // longer this method's to delete.
        auto* chest = new CChestDialog(
            services.session() ? services.session() : m_notificationSink.dataModelPtr(), m_notificationPump);
        chest->createTopLevelForm(this);
        if (chest->isWindow())
            chest->showWindowModal();
        else
            delete chest;
        return;
    }
    // The deferred call enters openChest from the top, so the authorization is checked again
    // before the page opens.
    if (services.showLoginDialog(this))
        setDeferredAction([this] { openChest(); });
}

bool CGiftPanel::hyperLinkClicked(scl::IHyperLink* sender)
{
    if (sender != m_lnkPlayers.get())
        return false;
    toggleChestWinnersPanel(true);
    return true;
}

void CGiftPanel::toggleChestWinnersPanel(bool animated)
{
    // The factory passes this panel as the holder, which is how unregisterPokerDialog hears of the
    // page's end.
    togglePanel(
        animated, m_winnersPanel,
        [this]() -> gui::IPokerPanel*
        { return new CChestWinnersPanel(m_notificationSink.dataModelPtr(), m_notificationPump, this); });
}

bool CGiftPanel::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    if (modifiers == 0 && (key == Qt::Key_Escape || key == Qt::Key_Back) && m_winnersPanel)
    {
        scl::IWindow* focus = scl::IWindow::focusWindow();
        auto* panelWindow = dynamic_cast<scl::IWindow*>(m_winnersPanel);
        // The key closes the winners' page only when the focus is on it or inside it; otherwise it
        // goes on to the base class.
        if (focus && panelWindow && (focus == panelWindow || panelWindow->isAncestorOf(focus)))
        {
            m_winnersPanel->ClosePanel(0);
            return true;
        }
    }
    return gui::CWidgetPokerPanel::handleKey(key, modifiers, text);
}

void CGiftPanel::formClosed(int result)
{
    // Clearing the flag keeps the destructor from removing the listener again and lets a later
    // InitDialog register anew.
    if (m_listening)
    {
        webFormsServices().removeServicesListener(this);
        m_listening = false;
    }
    destroyPanel(m_winnersPanel);
    gui::CWidgetPokerPanel::formClosed(result);
}

void CGiftPanel::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // Both sides are compared as IPokerDialog, since one object's interfaces can have different
    // addresses. The pointer is dropped so that handleKey and LoadSkin do not use a panel that has
    // ended.
    if (m_winnersPanel && dialog == dynamic_cast<gui::IPokerDialog*>(m_winnersPanel))
        m_winnersPanel = nullptr;
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
    if (scl::IWindow* parent = parentWindow(false); parent && parent->isVisible())
        parent->invalidate();
}

} // namespace Poker::forms

/*
 * Shows an insurance offer and turns a click into a decision request for the table. decide() marks
 * a request as pending and sends it; queueNotification() matches the answer to this panel and
 * either closes it or lets the player choose again. The time left is worked out from m_startTime
 * and m_offer.m_timeout, so the timer merely refreshes the label. The constructor creates the
 * labels and buttons, but they get their windows in LoadSkin() and some depend on the skin, so
 * later code asks isWindow() first. openInsurancePanel() replaces whichever insurance panel is
 * listed with a new mini or full one.
 */
#include "forms/table/panels/cinsuranceminipanel.h"

#include "forms/table/panels/cinsurancefullpanel.h"
#include "forms/table/panels/tablesidepanelservices.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/cnotification.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "serializer/cmessage.h"
#include "table/cgamedatahelperbase.h"
#include "utils/pokerformatter.h"

#include <QPointer>

#include <cmath>
#include <cstdio>
#include <exception>
#include <list>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_insuranceLogger("Client.InsuranceMiniPanel");
// Compared with typeId() in queueNotification: the reply must have this type and a resultCode of 0
// to count as an accepted decision.
constexpr int kResultMessage = 1;
constexpr int kInsuranceDecision = 605;
constexpr int64_t kMicrosPerSecond = 1000000;
} // namespace

// Keeps its own copy of the offer and starts the countdown at construction, not when the panel is
// shown. The hand and board size are taken from the state being drawn, because offersStreet()
// later compares against them; a board of 4 cards here makes an offer for 5 cards a different
// street. Without a data helper both stay 0.
CInsuranceMiniPanel::CInsuranceMiniPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         CTableDialogCommon* table, const Poker::CInsuranceOffer& offer)
    : gui::CWidgetPokerPanel(dataModel, pump, table, true), m_table(table), m_offer(offer),
      m_startTime(tableSidePanelServices().monotonicMicroseconds()),
      m_lblPot(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblOuts(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblOdds(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblTap(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblTimeout(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_btnPass(scl::IButton::createInstance(subsystem(), this)),
      m_btnSelect(scl::IButton::createInstance(subsystem(), this)),
      m_btnSecure(scl::IButton::createInstance(subsystem(), this)),
      m_btnMax(scl::IButton::createInstance(subsystem(), this)),
      m_btnProlong(scl::IButton::createInstance(subsystem(), this))
{
    m_lblTap->setEventProcessor(this);
    if (const gui::CGameDataHelperBase* helper = m_table->dataHelper())
    {
        const CClientGameStateBase& drawn = helper->drawingStateBase();
        m_gameId = drawn.m_gameId;
        m_boardCards = drawn.m_desk.cards(0).size();
    }
}

// Unregisters only if listenToPurchasing() registered, so that the service keeps no pointer to a
// destroyed panel. destroyWindow() runs in the body because the labels and buttons are members and
// still exist at that point.
CInsuranceMiniPanel::~CInsuranceMiniPanel()
{
    if (m_listening)
        tableSidePanelServices().listenToPurchases(this, false);
    destroyWindow();
}

gui::CResLoader& CInsuranceMiniPanel::resLoader() const
{
    return m_table->resLoader();
}

CLocalizedStringBundle& CInsuranceMiniPanel::stringBundle() const
{
    return m_table->stringBundle();
}

CStringUtf8 CInsuranceMiniPanel::captionText() const
{
    return getText("dlg.insurance.caption");
}

// The kind comes from the virtual panelKind(), so the mini panel reads "/insurance_mini_panel" and
// the full one "/insurance_full_panel". In portrait the "_vertical" node is used only if the skin
// has it; otherwise the plain path serves both orientations.
CStringUtf8 CInsuranceMiniPanel::skinPath() const
{
    const CStringUtf8 path = "/insurance_" + panelKind() + "_panel";
    if (m_table->layoutOrientation() == gui::CTableDialogBase::kPortrait &&
        resLoader().hasNode(path + "_vertical"))
        return path + "_vertical";
    return path;
}

uint32_t CInsuranceMiniPanel::tableId() const
{
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    return helper != nullptr ? helper->tableInfo().m_tableId : 0;
}

int32_t CInsuranceMiniPanel::gameType() const
{
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    return helper != nullptr ? helper->gameParams().m_gameType : 'H';
}

CStringUtf8 CInsuranceMiniPanel::money(int64_t amount) const
{
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    return utils::formatFunds(amount, helper != nullptr ? helper->tableInfo().m_moneyType : int32_t('R'),
                              true, true, false);
}

// With "%g" trailing zeros go and six digits stay: 2.50 gives "2.5" and 1.2345678 gives "1.23457".
// The longest such text is far below 32 characters.
CStringUtf8 CInsuranceMiniPanel::oddsText(double odds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", odds);
    return text;
}

// An id that matches no case gives the prolong button, so the result is a valid reference for any
// id, though that button may have no window.
scl::IButton& CInsuranceMiniPanel::button(int id) const
{
    switch (id)
    {
    case kPassId:
        return *m_btnPass;
    case kSelectId:
        return *m_btnSelect;
    case kSecureId:
        return *m_btnSecure;
    case kMaxId:
        return *m_btnMax;
    default:
        return *m_btnProlong;
    }
}

void CInsuranceMiniPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    setTimer(kCountdownTimer, 1000, true);
}

void CInsuranceMiniPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    const auto text = [this](const char* id, const CStringUtf8& value)
    { return lum::base::formatPlaceholders(getText(id), value); };
    loader.loadStatic(this, -1, path + "/st-pot", 0, text("dlg.insurance.lbl-pot", money(m_offer.m_pot)),
                      *m_lblPot);
    loader.loadStatic(this, -1, path + "/st-outs", 0,
                      text("dlg.insurance.lbl-outs", CStringUtf8::fromUInt64(m_offer.m_outs.size())),
                      *m_lblOuts);
    // The odds and tap labels are optional in a skin. When a node is absent its label exists
    // without a window, so check isWindow() before using it.
    if (loader.hasNode(path + "/st-odds"))
        loader.loadStatic(this, -1, path + "/st-odds", 0,
                          text("dlg.insurance.lbl-odds", oddsText(tableSidePanelServices().insuranceOdds(
                                                             gameType(), uint32_t(m_offer.m_outs.size())))),
                          *m_lblOdds);
    if (loader.hasNode(path + "/st-tap"))
        loader.loadStatic(this, -1, path + "/st-tap", 0, getText("dlg.insurance.lbl-tap"), *m_lblTap);
    loader.loadStatic(this, -1, path + "/st-timeout", 0,
                      text("dlg.insurance.lbl-timeout", utils::formatSeconds(int(m_offer.m_timeout), *this)),
                      *m_lblTimeout);
    loader.loadButton(this, kPassId, path + "/btn-pass", 0, getText("dlg.insurance.btn-pass"), *m_btnPass);
    loader.loadButton(this, kSelectId, path + "/btn-select", 0, text("dlg.insurance.btn-select", money(0)),
                      *m_btnSelect);
    loader.loadButton(this, kSecureId, path + "/btn-secure", 0,
                      text("dlg.insurance.btn-secure", money(m_offer.m_secure)), *m_btnSecure);
    loader.loadButton(this, kMaxId, path + "/btn-max", 0, text("dlg.insurance.btn-max", money(m_offer.m_max)),
                      *m_btnMax);
    loadProlongButton();
}

// May be called repeatedly: the service is told once, and m_listening records that the destructor
// has to undo it.
void CInsuranceMiniPanel::listenToPurchasing()
{
    if (!m_listening)
        tableSidePanelServices().listenToPurchases(this, true);
    m_listening = true;
}

// Runs from LoadSkin() and again from onClubProductsReceived(). With no products listed it leaves
// the button without a window, and the later call uses that to see that the button is still
// wanted. m_productsAsked is set before the request, so a second empty list does not lead to
// another request.
void CInsuranceMiniPanel::loadProlongButton()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (!loader.hasNode(path + "/btn-prolong-time"))
        return;
    const std::vector<cc::CClubPurchasingProduct> products = tableSidePanelServices().timeProducts();
    if (products.empty())
    {
        // The products are listed once: the button comes with the list (onClubProductsReceived).
        if (!m_productsAsked)
        {
            m_productsAsked = true;
            listenToPurchasing();
            tableSidePanelServices().requestTimeProducts(this);
        }
        return;
    }
    // Only the first listed product is offered. It is copied, so the later purchase does not
    // depend on the local list.
    m_prolongProduct = std::make_shared<cc::CClubPurchasingProduct>(products.front());
    int64_t price = 0;
    uint32_t seconds = 0;
    // Price and time are converted from the product's own fields, and a failed conversion throws.
    // The price is read first: if only the time fails, the price is kept and the seconds stay 0,
    // and the button is loaded with those values.
    try
    {
        price = m_prolongProduct->price.toInt64();
        seconds = m_prolongProduct->time.toUInt32();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_insuranceLogger,
                     "LoadSkin tableId=" + CStringUtf8::fromUInt64(tableId()) + ", error=" + e.what());
    }
    loader.loadButton(this, kProlongId, path + "/btn-prolong-time", 0,
                      lum::base::formatPlaceholders(getText("dlg.insurance.btn-prolong-time"),
                                                    utils::formatSeconds(int(seconds), *this), money(price)),
                      *m_btnProlong);
}

// Derived from the clock on each call, so late or missed timer ticks cause no drift. With a limit
// of 30 and 12,400,000 microseconds gone, the result is 30 - 12.4 = 17.6. The floor at 0 also
// matters to currentOffer(), which converts the result to unsigned.
double CInsuranceMiniPanel::secondsLeft() const
{
    const double left =
        double(m_offer.m_timeout) -
        double(tableSidePanelServices().monotonicMicroseconds() - m_startTime) / kMicrosPerSecond;
    return left > 0 ? left : 0.0;
}

void CInsuranceMiniPanel::updateTimeLabel()
{
    // The conversion to int drops the fraction, so 17.6 seconds left is shown as 17.
    if (WIN(m_lblTimeout.get())->isWindow())
        WIN(m_lblTimeout.get())
            ->setText(lum::base::formatPlaceholders(getText("dlg.insurance.lbl-timeout"),
                                                    utils::formatSeconds(int(secondsLeft()), *this)));
}

Poker::CInsuranceOffer CInsuranceMiniPanel::currentOffer() const
{
    Poker::CInsuranceOffer offer = m_offer;
    offer.m_timeout = unsigned(secondsLeft());
    return offer;
}

// The start time and the limit must change together, since secondsLeft() subtracts one from the
// other; a new limit with the old start would lose the time already spent. It also enables the
// prolong button, which a purchase click had disabled.
void CInsuranceMiniPanel::restartCountdown(unsigned seconds)
{
    m_startTime = tableSidePanelServices().monotonicMicroseconds();
    m_offer.m_timeout = seconds;
    updateTimeLabel();
    if (WIN(m_btnProlong.get())->isWindow())
        WIN(m_btnProlong.get())->setEnabled(true);
    // A countdown stopped at 0 runs again.
    if (isWindow() && findTimer(kCountdownTimer) == nullptr)
        setTimer(kCountdownTimer, 1000, true);
}

// The label is refreshed before the check, so it reads 0 when the timer stops. Running out stops
// the timer and nothing more: no decision is sent from here and the panel stays open. Other timers
// go on to the base class.
void CInsuranceMiniPanel::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kCountdownTimer)
    {
        updateTimeLabel();
        if (secondsLeft() <= 0)
        {
            killTimer(kCountdownTimer);
            return;
        }
    }
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

std::vector<uint32_t> CInsuranceMiniPanel::allOuts() const
{
    std::vector<uint32_t> outs;
    for (int card : m_offer.m_outs)
        outs.push_back(uint32_t(card));
    return outs;
}

// The flag is set before the request goes out, so a second click is dropped until
// queueNotification() clears it. The sink pointer passed here is what the answer's requester() is
// compared with, so both places must cast to the same base class.
void CInsuranceMiniPanel::decide(int64_t amount, const std::vector<uint32_t>& outs)
{
    if (m_decisionPending)
        return;
    m_decisionPending = true;
    tableSidePanelServices().requestInsuranceDecision(tableId(), uint32_t(m_offer.m_potIdx), amount, outs,
                                                      static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CInsuranceMiniPanel::buttonClicked(scl::IButton* button)
{
    if (button == nullptr)
        return;
    switch (WIN(button)->ctrlID())
    {
    case kPassId:
        decide(0, allOuts());
        break;
    case kSelectId:
    {
        // The offer and table are copied to locals before ClosePanel(), so nothing after it reads
        // this panel. currentOffer() carries the remaining time over: with 17.6 seconds left the
        // full panel starts its countdown at 17.
        const Poker::CInsuranceOffer offer = currentOffer();
        CTableDialogCommon* table = m_table;
        ClosePanel(0);
        openInsurancePanel(*table, offer, true);
        break;
    }
    case kSecureId:
        // A negative amount sends nothing, while 0 is sent as a decision.
        if (m_offer.m_secure >= 0)
            decide(m_offer.m_secure, allOuts());
        break;
    case kMaxId:
        if (m_offer.m_max >= 0)
            decide(m_offer.m_max, allOuts());
        break;
    case kProlongId:
        if (m_prolongProduct)
        {
            // Registered, so that the outcome reaches the panel (a failure shows, the button returns).
            listenToPurchasing();
            tableSidePanelServices().purchase(
                this, m_prolongProduct,
                lum::base::formatPlaceholders("{\"tableId\": %1}", CStringUtf8::fromUInt64(tableId())));
            WIN(m_btnProlong.get())->setEnabled(false);
        }
        break;
    default:
        break;
    }
}

// A tap on the label acts as a click on the select button, whose control id leads buttonClicked()
// to the full panel.
void CInsuranceMiniPanel::staticClicked(scl::IStatic* sender)
{
    if (sender == m_lblTap.get())
        buttonClicked(m_btnSelect.get());
}

void CInsuranceMiniPanel::onClubProductsReceived(cc::CClubPurchasingService* /*service*/, int kind,
                                                 bool succeeded, const CStringUtf8& /*error*/)
{
    // The time products listed: a panel still without its prolong button gets it now.
    if (kind != ITableSidePanelServices::kTimeProductsKind || !succeeded || !isWindow() ||
        WIN(m_btnProlong.get())->isWindow())
        return;
    loadProlongButton();
    if (WIN(m_btnProlong.get())->isWindow())
        WIN(m_btnProlong.get())->showWindow(true);
}

void CInsuranceMiniPanel::onClubPurchaseFinished(cc::CClubPurchasingService* /*service*/, int /*kind*/,
                                                 bool succeeded, const CStringUtf8& error,
                                                 const cc::CClubPurchasingProductPtr& /*product*/)
{
    // The button comes back whether the purchase succeeded or not, so the player can buy again or
    // retry.
    if (WIN(m_btnProlong.get())->isWindow())
        WIN(m_btnProlong.get())->setEnabled(true);
    if (!succeeded && isWindow())
        showError(error, "Kav Poker");
}

void CInsuranceMiniPanel::queueNotification(const cdm::CNotification* notification)
{
    // ClosePanel() below may end in this object's destruction. The QPointer then turns null, and
    // the call to the base class at the end is skipped instead of running on a dead panel.
    QPointer<QObject> guard(qObject());
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse && reply != nullptr && request != nullptr &&
        request->typeId() == kInsuranceDecision &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this))
    {
        if (reply->typeId() == kResultMessage && reply->get<int>("resultCode") == 0)
            ClosePanel(1);
        else
            m_decisionPending = false; // refused or timed out: the player may choose again
    }
    else if (notification->kind() == cdm::CNotification::ntGameUpdated &&
             notification->getObjectId() == tableId() && isWindow() && !isHidden())
    {
        const gui::CGameDataHelperBase* helper = m_table->dataHelper();
        if (helper != nullptr)
        {
            // The latest state is read into a clone, so the state the table is drawing from is
            // left as it is.
            std::unique_ptr<CClientGameStateBase> state = helper->drawingStateBase().clone();
            if (helper->latestGameState(*state) && state->m_tablePauseType != 'I')
                ClosePanel(0);
        }
    }
    if (!guard.isNull())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

// Full panels are found too, since they derive from the mini panel.
CInsuranceMiniPanel* findInsurancePanel(const CTableDialogCommon& window)
{
    for (gui::IPokerPanel* panel : window.panels())
        if (auto* insurance = dynamic_cast<CInsuranceMiniPanel*>(panel); insurance && !insurance->isClosing())
            return insurance;
    return nullptr;
}

gui::IPokerPanel* openInsurancePanel(CTableDialogCommon& window, const Poker::CInsuranceOffer& offer,
                                     bool full)
{
    // The list keeps one insurance panel: an open one or one on its way out leaves it.
    const std::list<gui::IPokerPanel*> panels = window.panels();
    // Walks its own copy of the list, because removePanel() changes the window's list during the
    // loop.
    for (gui::IPokerPanel* old : panels)
        if (dynamic_cast<CInsuranceMiniPanel*>(old) != nullptr)
            window.removePanel(old);
    // The factory captures the offer by value, so it does not rely on the caller's reference.
    CTableDialogCommon* table = &window;
    gui::IPokerPanel* panel = window.createPanel(
        &window,
        [table, offer, full]() -> gui::IPokerPanel*
        {
            cdm::IClientSessionState* model = table->notificationSink().dataModelPtr();
            if (full)
                return new CInsuranceFullPanel(model, table->notificationPump(), table, offer);
            return new CInsuranceMiniPanel(model, table->notificationPump(), table, offer);
        },
        true, true);
    if (panel == nullptr)
        return nullptr;
    window.addPanel(panel);
    panel->PanelShown();
    return panel;
}

} // namespace Poker::forms

/*
 * Shows the classic cashier: personal data, balances, rating, a grid of real-money currencies,
 * banners and an optional second tab. One table drives the controls: the constructor creates
 * objects from it and LoadSkin loads them in the same order. fill() copies the account into the
 * controls, first at start and again on account and VIP notifications. Table stacks are polled in
 * a loop of request, tagged notification and one-shot timer, which ends when the form closes or
 * the player logs out. openClassicCashier keeps a single instance, and button clicks not handled
 * here go on to CCashierButtonEventProcessor.
 */
#include "forms/cashier/ccashierclassicdialog.h"

#include "cdm/cnotification.h"
#include "config/valueconverters.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "forms/web/webformsservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QPointer>

#include <algorithm>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Set by openClassicCashier and cleared by the destructor, so it does not dangle whichever way the
// dialog is deleted.
CCashierClassicDialog* s_classicCashier = nullptr;

// Kind 75: the player's VIP data changed.
constexpr int kClassicVipStatusChanged = 75;
// Controls loaded hidden (the banners, shown when their tab is the main one).
constexpr unsigned kClassicHiddenControl = 0x40;
constexpr unsigned kClassicButtonStyle = 10;
constexpr unsigned kClassicRatingLinkStyle = 2;
// An interval longer than a day is taken as a day.
constexpr int32_t kClassicLongestInPlaySeconds = 24 * 60 * 60;
constexpr const char* kClassicGridHeaderPrefix = "dlg.cashier.grid-moneys.hdr.";

// The kind decides what the constructor creates and which loader call LoadSkin makes. Labels and
// buttons get one object per table row, values and information statics are found by slot, and the
// grid, the link and the rating images have one member each.
enum EClassicControlKind
{
    labelControl,
    valueControl,
    buttonControl,
    gridControl,
    linkControl,
    ratingImages,
    infoControl
};

// The dialog's controls in their loading order: node under "/cashier", kind, control id, skin
// text (a tool tip for the information statics; none for filled statics) and the slot of the
// value or information statics.
struct CClassicControlEntry
{
    const char* node;
    EClassicControlKind kind;
    int id;
    const char* textId;
    // An index into m_values for valueControl and into m_infos for infoControl, which are separate
    // lists; the other kinds do not read it.
    int slot;
    // Passed to the loader for buttons and the link only; the other kinds do not read it.
    unsigned style;
};

using CV = CCashierClassicDialog;

// Row order matters twice. Labels and buttons are matched by position, because the constructor and
// LoadSkin both walk this table. The rating label's row must also stay before
// "/player-rating-img", whose pictures are loaded only if that label already has a window. Value
// rows with a null text are filled by fill() or, for the real and custom labels, named in
// LoadSkin.
const CClassicControlEntry kClassicControls[] = {
    {"/st-cashier", labelControl, -1, "dlg.cashier.st-cashier", 0, 0},
    {"/st-personal-info", labelControl, -1, "dlg.cashier.st-personal-info", 0, 0},
    {"/st-account-status", labelControl, -1, "dlg.cashier.st-account-status", 0, 0},
    {"/st-play-money", labelControl, -1, "dlg.cashier.st-points", 0, 0},
    {"/st-real-money", labelControl, -1, "dlg.cashier.st-money", 0, 0},
    {"/st-rating-info", labelControl, -1, "dlg.cashier.st-rating-info", 0, 0},
    {"/info-notes", labelControl, 10401, "dlg.cashier.info-notes", 0, 0},
    {"/label-nick", labelControl, 10402, "dlg.cashier.label-nick", 0, 0},
    {"/info-nick", valueControl, 10403, nullptr, CV::nickValue, 0},
    {"/label-name", labelControl, 10404, "dlg.cashier.label-name", 0, 0},
    {"/info-name", valueControl, 10405, nullptr, CV::nameValue, 0},
    {"/label-address", labelControl, 10445, "dlg.cashier.label-address", 0, 0},
    {"/info-address", valueControl, 10446, nullptr, CV::addressValue, 0},
    {"/label-city", labelControl, 10408, "dlg.cashier.label-city", 0, 0},
    {"/info-city", valueControl, 10409, nullptr, CV::cityValue, 0},
    {"/label-email", labelControl, 10406, "dlg.cashier.label-email", 0, 0},
    {"/info-email", valueControl, 10407, nullptr, CV::emailValue, 0},
    {"/grid-moneys", gridControl, CV::kGridId, nullptr, 0, 0},
    {"/label-balance-available", labelControl, -1, "dlg.cashier.label-available", 0, 0},
    {"/info-balance-available", valueControl, 10441, nullptr, CV::availableValue, 0},
    {"/label-balance-in-play", labelControl, -1, "dlg.cashier.label-in-play", 0, 0},
    {"/info-balance-in-play", valueControl, 10442, nullptr, CV::inPlayValue, 0},
    {"/label-balance-total", labelControl, -1, "dlg.cashier.label-total", 0, 0},
    {"/info-balance-total", valueControl, 10443, nullptr, CV::totalValue, 0},
    {"/label-balance-tournament-money", labelControl, -1, "dlg.cashier.label-tournament-money", 0, 0},
    // Three statics share 10443: each is reached through its own member.
    {"/info-balance-tournament-money", valueControl, 10443, nullptr, CV::tournamentMoneyValue, 0},
    {"/label-balance-blocked", valueControl, -1, "dlg.cashier.label-blocked", CV::blockedLabel, 0},
    {"/info-balance-blocked", valueControl, 10443, nullptr, CV::blockedValue, 0},
    {"/label-balance-real", valueControl, 10411, nullptr, CV::realLabel, 0},
    {"/info-balance-real", valueControl, 10412, nullptr, CV::realValue, 0},
    {"/btn-buy-real-chips", buttonControl, CCashierButtonEventProcessor::kDepositId,
     "dlg.cashier.button.buy-real", 0, kClassicButtonStyle},
    {"/btn-out-real-chips", buttonControl, CCashierButtonEventProcessor::kCashOutId,
     "dlg.cashier.button.out-real", 0, kClassicButtonStyle},
    {"/btn-transfer-real-chips", buttonControl, CCashierButtonEventProcessor::kTransferId,
     "dlg.cashier.button.transfer", 0, kClassicButtonStyle},
    {"/label-balance-custom1", valueControl, 10421, nullptr, CV::custom1Label, 0},
    {"/info-balance-custom1", valueControl, 10424, nullptr, CV::custom1Value, 0},
    {"/label-balance-custom2", valueControl, 10422, nullptr, CV::custom2Label, 0},
    {"/info-balance-custom2", valueControl, 10425, nullptr, CV::custom2Value, 0},
    {"/label-balance-custom5", valueControl, 10450, nullptr, CV::custom5Label, 0},
    {"/info-balance-custom5", valueControl, 10451, nullptr, CV::custom5Value, 0},
    {"/label-player-level", labelControl, 10423, "dlg.cashier.label-player-level", 0, 0},
    {"/info-player-level", valueControl, 10426, nullptr, CV::levelValue, 0},
    {"/label-player-rating", valueControl, 10429, "dlg.cashier.label-player-rating", CV::ratingLabel, 0},
    {"/player-rating-img", ratingImages, -1, nullptr, 0, 0},
    {"/info-player-rating", valueControl, -1, nullptr, CV::ratingValue, 0},
    {"/label-rating-info", linkControl, CV::kRatingInfoLinkId, "dlg.cashier.label-rating-info", 0,
     kClassicRatingLinkStyle},
    {"/label-player-rating-txt", valueControl, 10430, nullptr, CV::ratingText, 0},
    {"/btn-financial-history", buttonControl, CCashierButtonEventProcessor::kFinancialHistoryId,
     "dlg.cashier.button.history", 0, 0},
    {"/btn-refresh", buttonControl, CV::kRefreshId, "dlg.cashier.button.refresh", 0, kClassicButtonStyle},
    {"/btn-tournament-tickets", buttonControl, CCashierButtonEventProcessor::kTournamentTicketsId,
     "dlg.cashier.button.tournament-tickets", 0, kClassicButtonStyle},
    {"/btn-exit-cashier", buttonControl, CV::kLeaveId, "dlg.cashier.button.leave-cashier", 0,
     kClassicButtonStyle},
    {"/btn-store", buttonControl, CCashierButtonEventProcessor::kStoreId, "dlg.cashier.button.store", 0, 0},
    {"/btn-bonuses", buttonControl, CCashierButtonEventProcessor::kBonusesId, "dlg.cashier.button.bonuses", 0,
     kClassicButtonStyle},
    {"/btn-withdrawal-requests", buttonControl, CCashierButtonEventProcessor::kWithdrawalRequestsId,
     "dlg.cashier.button.withdrawal-requests", 0, 0},
    {"/btn-vip-status", buttonControl, CCashierButtonEventProcessor::kVipStatusId,
     "dlg.cashier.button.vip-status", 0, 0},
    {"/st-tournament-money-info", infoControl, -1, "dlg.cashier.tournament-money-info",
     CV::tournamentMoneyInfo, 0},
    {"/st-blocked-info", infoControl, -1, "dlg.cashier.blocked-info", CV::blockedInfo, 0},
    {"/st-custom-money-1-info", infoControl, -1, "dlg.cashier.custom-money-1-info", CV::customMoney1Info, 0},
    {"/st-custom-money-2-info", infoControl, -1, "dlg.cashier.custom-money-2-info", CV::customMoney2Info, 0},
    {"/st-custom-money-5-info", infoControl, -1, "dlg.cashier.custom-money-5-info", CV::customMoney5Info, 0},
};

// The custom moneys 1, 2 and 5: money type, label and value slots.
struct CClassicCustomMoney
{
    // A character code held as a number: 'A' is 65 and 'E' is 69, the form in which the balance
    // and format calls below receive it.
    int32_t moneyType;
    // LoadSkin writes the currency's full name into the label slot, and fill() writes its balance
    // into the value slot.
    CV::EValue label;
    CV::EValue value;
};
const CClassicCustomMoney kClassicCustomMoneys[] = {{'A', CV::custom1Label, CV::custom1Value},
                                                    {'B', CV::custom2Label, CV::custom2Value},
                                                    {'E', CV::custom5Label, CV::custom5Value}};

// Keeps one set of format flags for the value statics and the grid cells, so an amount reads the
// same in both.
CStringUtf8 classicFunds(int64_t amount, int32_t moneyType)
{
    return utils::formatFunds(amount, moneyType, true, true, false);
}

// The static objects exist from the constructor on, but a window comes only with the skin, so a
// control without one is passed over. The pointer itself must not be null.
void setClassicText(scl::IStatic* control, const CStringUtf8& text)
{
    scl::IWindow* window = scl::WIN(control);
    if (window->isWindow())
        window->setText(text);
}

void showClassicStatic(scl::IStatic* control, bool show)
{
    scl::IWindow* window = scl::WIN(control);
    if (window->isWindow())
        window->showWindow(show);
}

} // namespace

// Only the control objects are made here; LoadSkin loads them later. The buttons, the link and the
// grid get this dialog as their event receiver, the statics get none. m_labels and m_buttons are
// filled in table order, which LoadSkin relies on when it counts through them.
CCashierClassicDialog::CCashierClassicDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CCashierDialog(dataModel, pump), m_session(dataModel), m_pump(pump),
      m_lnkRatingInfo(scl::IHyperLink::createInstance(0, this)), m_grid(std::make_unique<scl::CGrid>(this)),
      m_btnMainTab(scl::IButton::createInstance(0, this)),
      m_btnAdditionalTab(scl::IButton::createInstance(0, this))
{
    m_closeOnEscape = true;
    for (const CClassicControlEntry& entry : kClassicControls)
    {
        if (entry.kind == labelControl)
            m_labels.emplace_back(scl::IStatic::createInstance(0, nullptr));
        else if (entry.kind == buttonControl)
            m_buttons.emplace_back(entry.id, scl::IButton::createInstance(0, this));
    }
    for (auto& control : m_values)
        control.reset(scl::IStatic::createInstance(0, nullptr));
    for (auto& control : m_infos)
        control.reset(scl::IStatic::createInstance(0, nullptr));
}

// The panel and the window go here, while the members and this class's overrides still work. Once
// the body ends the members are destroyed, and virtual calls from the base destructor no longer
// reach this class.
CCashierClassicDialog::~CCashierClassicDialog()
{
    if (s_classicCashier == this)
        s_classicCashier = nullptr;
    destroyAdditionalPanel();
    destroyWindow();
}

// Creates the dialog on the first call and returns the same one while it lives. If its window
// could not be made, the object stays and the next call tries again to create the form.
CCashierClassicDialog* CCashierClassicDialog::openClassicCashier()
{
    if (!s_classicCashier)
    {
        ICashierFormsServices& services = cashierFormsServices();
        s_classicCashier = new CCashierClassicDialog(services.session(), services.pump());
        // A closed top-level cashier destroys itself, which clears the single instance.
        s_classicCashier->m_deleteOnClose = true;
    }
    CCashierClassicDialog* cashier = s_classicCashier;
    if (!cashier->isWindow())
    {
        cashier->createTopLevelForm(nullptr);
        if (cashier->isWindow())
            cashier->showWindow(true);
    }
    return cashier;
}

CCashierClassicDialog* CCashierClassicDialog::instance()
{
    return s_classicCashier;
}

void CCashierClassicDialog::closeClassicCashier()
{
    CCashierClassicDialog* cashier = s_classicCashier;
    if (!cashier)
        return;
    // Switched off before closing: with self-deletion still on, closeForm could destroy the
    // object, and the delete below would then hit it a second time.
    cashier->m_deleteOnClose = false;
    if (cashier->isWindow())
        cashier->closeForm(-1);
    delete cashier;
}

// Builds the text from its end: the country comes first, then each non-empty field is put in
// front, so the last field in the list is shown first. Country "Malta", zip code "1000", no state,
// city "Sliema" and address "Main 1" give "Main 1, Sliema, 1000, Malta" and a closing newline. An
// account with none of them gives the newline alone.
CStringUtf8 CCashierClassicDialog::addressText(const CClassicCashierAccount& account)
{
    CStringUtf8 text = "\n";
    if (!account.country.empty())
        text = account.country + text;
    for (const CStringUtf8* field : {&account.zipCode, &account.state, &account.city, &account.address})
        if (!field->empty())
            text = *field + ", " + text;
    return text;
}

// The two tab buttons live outside m_buttons and are tested first. An unknown id gives null, and
// the dialog keeps ownership of the returned button.
scl::IButton* CCashierClassicDialog::button(int id) const
{
    if (id == kMainTabId)
        return m_btnMainTab.get();
    if (id == kAdditionalTabId)
        return m_btnAdditionalTab.get();
    for (const auto& [buttonId, control] : m_buttons)
        if (buttonId == id)
            return control.get();
    return nullptr;
}

// May run again for a reloaded skin. The control objects are reused, and the two counters start
// from zero each time, in step with the constructor's loop.
void CCashierClassicDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText("dlg.cashier.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    size_t label = 0;
    size_t buttonIndex = 0;
    for (const CClassicControlEntry& entry : kClassicControls)
    {
        const CStringUtf8 node = path + entry.node;
        const CStringUtf8 text = entry.textId ? getText(entry.textId) : CStringUtf8();
        switch (entry.kind)
        {
        case labelControl:
            loader.loadStatic(this, entry.id, node, 0, text, *m_labels[label++]);
            break;
        case valueControl:
        {
            CStringUtf8 shown = text;
            // The real and custom money labels have no text in the table; they take the name of
            // their money type instead.
            if (entry.slot == realLabel)
                shown = utils::converterText(Poker::moneyTypeConverter(), kRealMoney);
            for (const CClassicCustomMoney& custom : kClassicCustomMoneys)
                if (entry.slot == custom.label)
                    shown = utils::currencyFullName(custom.moneyType);
            loader.loadStatic(this, entry.id, node, 0, shown, *m_values[size_t(entry.slot)]);
            break;
        }
        case buttonControl:
            loader.loadButton(this, entry.id, node, entry.style, text, *m_buttons[buttonIndex++].second);
            break;
        case gridControl:
            loader.loadGrid(this, entry.id, node, 0, *m_grid);
            setGridColumnTitles(*m_grid, kClassicGridHeaderPrefix);
            break;
        case linkControl:
            loader.loadHyperLink(this, entry.id, node, entry.style, text, *m_lnkRatingInfo);
            m_lnkRatingInfo->setLink(text, text);
            break;
        case ratingImages:
            // The pictures need both a windowed rating label and a skin node, but the texts are
            // loaded either way; fillRating reads the level names from the same object.
            if (scl::WIN(m_values[ratingLabel].get())->isWindow() && loader.hasNode(node))
                m_ratingImages.load(loader, node);
            m_ratingImages.loadTexts(*this);
            break;
        case infoControl:
        {
            scl::IStatic& control = *m_infos[size_t(entry.slot)];
            // Loaded without a text of its own: the message is shown only as the tool tip.
            loader.loadStatic(this, entry.id, node, 0, CStringUtf8(), control);
            scl::CTRL(&control)->setToolTip(text);
            break;
        }
        }
    }
    loadBanners();
    // The additional panel's node decides for both tab buttons: a skin without it gets neither.
    if (loader.hasNode(path + "/tabbar/additional_panel"))
    {
        loader.loadButton(this, kMainTabId, path + "/tabbar/btn-main", 0,
                          getText("dlg.cashier.button.main-tab"), *m_btnMainTab);
        loader.loadButton(this, kAdditionalTabId, path + "/tabbar/btn-additional", 0,
                          getText("dlg.cashier.button.additional-tab"), *m_btnAdditionalTab);
        // Filled once only, because a reload keeps the same button objects and adding them again
        // would list them twice.
        if (m_tabs.isEmpty())
        {
            m_tabs.add({m_btnMainTab.get(), m_btnAdditionalTab.get()});
            m_tabs.push(kMainTabId);
        }
        // A reloaded skin builds the additional panel anew.
        if (m_additionalPanel)
        {
            destroyAdditionalPanel();
            selectTab(kAdditionalTabId);
        }
    }
}

// Banners are numbered from 0 without gaps: with nodes 0, 1 and 3 the loop stops at 2 and banner 3
// is not loaded. The earlier banners are destroyed first, so a reload does not add to them, and a
// skin without the section ends up with none.
void CCashierClassicDialog::loadBanners()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    destroyBanners();
    if (!loader.hasNode(path + "/banners"))
        return;
    // With the additional panel in front, new banners stay hidden until selectTab goes back to the
    // main tab.
    const bool panelShown = m_additionalPanel && !scl::WIN(m_additionalPanel)->isHidden();
    for (uint32_t number = 0;; ++number)
    {
        const CStringUtf8 node = path + "/banners/banner[num=" + CStringUtf8::fromUInt32(number) + "]";
        if (!loader.hasNode(node))
            break;
        m_banners.emplace_back(scl::IBanner::createInstance(subsystem()));
        scl::IBanner& banner = *m_banners.back();
        loader.loadBanner(this, -1, node, kClassicHiddenControl, banner);
        webFormsServices().loadBannerPage(&banner);
        if (!panelShown)
            scl::WIN(&banner)->showWindow(true);
    }
}

// The windows are destroyed before clear() releases their objects. An empty list is fine, so
// callers need no check of their own.
void CCashierClassicDialog::destroyBanners()
{
    for (const auto& banner : m_banners)
        if (scl::WIN(banner.get())->isWindow())
            scl::WIN(banner.get())->destroyWindow();
    m_banners.clear();
}

void CCashierClassicDialog::destroyAdditionalPanel()
{
    gui::IPokerDialog::destroyPanel(m_additionalPanel);
}

// The banners and the additional panel take turns: the main tab hides the panel and shows the
// banners, the other tab does the reverse. An id other than kMainTabId is taken as the additional
// tab.
void CCashierClassicDialog::selectTab(int tabId)
{
    if (!m_tabs.isEmpty())
        m_tabs.push(tabId);
    if (tabId == kMainTabId)
    {
        if (m_additionalPanel)
            scl::WIN(m_additionalPanel)->showWindow(false);
        for (const auto& banner : m_banners)
            if (scl::WIN(banner.get())->isWindow())
                scl::WIN(banner.get())->showWindow(true);
        return;
    }
    // The panel is built on the first visit and afterwards only hidden and shown. The lambda
    // borrows section by reference, so it has to run before this block ends.
    if (!m_additionalPanel)
    {
        const CStringUtf8 section = skinPath() + "/tabbar/additional_panel";
        // An XML error shows its box and leaves the tab without a panel.
        m_additionalPanel = createPanel(
            dialogWindow(),
            [this, &section]() -> gui::IPokerPanel*
            {
                return new CWidgetBanneredPanel(m_session, m_pump, section, false, nullptr, CStringUtf8(),
                                                nullptr, CStringUtf8());
            },
            false, true);
    }
    for (const auto& banner : m_banners)
        if (scl::WIN(banner.get())->isWindow())
            scl::WIN(banner.get())->showWindow(false);
    if (m_additionalPanel)
        scl::WIN(m_additionalPanel)->showWindow(true);
}

// Shows the account data at hand before asking for new figures, so the controls are not left blank
// while the answers are on their way. When initGuarded() returns false, nothing is filled or
// requested.
void CCashierClassicDialog::InitDialog()
{
    if (!initGuarded())
        return;
    fill();
    requestBalances();
}

void CCashierClassicDialog::requestTableStacks()
{
    classicCashierServices().requestBalanceWithTableStacks(
        kRealMoney, static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CCashierClassicDialog::requestBalances()
{
    requestTableStacks();
    // The requester travels as a const void*, which keeps the address but not the type. In a class
    // with several bases the address can depend on the base it is cast to, so this call and
    // requestTableStacks cast to the same one.
    cashierFormsServices().requestBalance(static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CCashierClassicDialog::fill()
{
    if (!isWindow())
        return;
    // One local account serves the whole method, so the figures shown together come from the same
    // state.
    const CClassicCashierAccount account = classicCashierServices().account();
    setClassicText(m_values[nickValue].get(), utils::pickTranslatedName(account.nick, account.displayName));
    setClassicText(m_values[nameValue].get(), account.firstName + " " + account.familyName);
    setClassicText(m_values[addressValue].get(), addressText(account));
    setClassicText(m_values[cityValue].get(), account.city);
    setClassicText(m_values[emailValue].get(), account.eMail);

    // The balance includes the tournament money but not the money at the tables. In minor units, a
    // balance of 10000 with stacks of 2500 and tournament money of 1500 shows 8500 available, 2500
    // in play, 12500 in total and 10000 as the real balance. The blocked money enters none of
    // these sums.
    const int64_t balance = account.balance(kRealMoney);
    const int64_t stacks = account.tableStacks(kRealMoney);
    setClassicText(m_values[tournamentMoneyValue].get(), classicFunds(account.tournamentMoney, kRealMoney));
    setClassicText(m_values[availableValue].get(),
                   classicFunds(balance - account.tournamentMoney, kRealMoney));
    setClassicText(m_values[inPlayValue].get(), classicFunds(stacks, kRealMoney));
    setClassicText(m_values[totalValue].get(), classicFunds(balance + stacks, kRealMoney));
    setClassicText(m_values[blockedValue].get(), classicFunds(account.blockedMoney, kRealMoney));
    setClassicText(m_values[realValue].get(), classicFunds(balance, kRealMoney));
    // With nothing blocked, the label, the amount and the information static disappear together.
    const bool blocked = account.blockedMoney > 0;
    showClassicStatic(m_values[blockedLabel].get(), blocked);
    showClassicStatic(m_values[blockedValue].get(), blocked);
    showClassicStatic(m_infos[blockedInfo].get(), blocked);

    for (const CClassicCustomMoney& custom : kClassicCustomMoneys)
        setClassicText(m_values[custom.value].get(),
                       classicFunds(account.balance(custom.moneyType), custom.moneyType));
    setClassicText(m_values[levelValue].get(), account.playerLevel);
    if (scl::WIN(m_values[ratingLabel].get())->isWindow())
        fillRating(account.vipStatus);

    // The rows are rebuilt before the grid is touched, because gridRowCount and gridRowColData
    // read them. A currency with money only at the tables still gets a row; one with zero in both
    // places does not.
    m_rows.clear();
    for (const CClassicCashierAccount::CCurrency& currency : account.currencies)
    {
        if (!currency.realMoney)
            continue;
        const int64_t onHands = account.balance(currency.moneyType);
        const int64_t inPlay = account.tableStacks(currency.moneyType);
        if (onHands != 0 || inPlay != 0)
            m_rows.push_back({currency.moneyType, onHands, inPlay});
    }
    if (m_grid->isWindow())
        m_grid->applySortIndicator();
}

// The name and the rating cell follow different rules. With four names and valid images, level 2
// shows names[2] and the picture of level 2, while level 0 shows names[0] and the "none" text.
// Level -1 shows names[0] and the text "-1", and level 7 falls back to names[0] but still asks for
// picture 7. Without valid images a positive level leaves the cell empty.
void CCashierClassicDialog::fillRating(int32_t level)
{
    const std::vector<CStringUtf8>& names = m_ratingImages.names();
    CStringUtf8 name;
    if (level >= 0 && size_t(level) < names.size())
        name = names[size_t(level)];
    else if (!names.empty())
        name = names.front();
    setClassicText(m_values[ratingText].get(), name);

    scl::IStatic* rating = m_values[ratingValue].get();
    scl::CImage image;
    CStringUtf8 text;
    if (level == 0)
        text = getText("common-string.none-value");
    else if (level < 0)
        text = CStringUtf8(std::to_string(level).c_str());
    else if (m_ratingImages.isValid())
        image = m_ratingImages.getImage(level, -1);
    setClassicText(rating, text);
    if (scl::WIN(rating)->isWindow())
    {
        // An empty image would leave the last level's picture: the cells go instead.
        if (image.isEmpty())
            rating->images().clear();
        else
            rating->images().loadImage(image, 1, 1);
        rating->updateStateImage();
    }
}

// Takes the ids that concern this dialog itself and hands the others to the shared processor,
// which ignores the ones it does not know. Refresh does nothing while the player is logged out.
void CCashierClassicDialog::buttonClicked(scl::IButton* sender)
{
    if (!sender)
        return;
    const int id = scl::WIN(sender)->ctrlID();
    if (id == kMainTabId || id == kAdditionalTabId)
        selectTab(id);
    else if (id == kRefreshId)
    {
        if (cashierFormsServices().isLoggedIn())
            requestBalances();
    }
    else if (id == kLeaveId)
        closeDialog(0);
    else
        CCashierButtonEventProcessor::buttonClicked(sender);
}

// True means that the link is known here, even when the room has no page for it and nothing opens.
// A null sender becomes id -1, matches no link and gives false.
bool CCashierClassicDialog::hyperLinkClicked(scl::IHyperLink* sender)
{
    const int id = sender ? scl::WIN(sender)->ctrlID() : -1;
    const char* key = id == kRatingInfoLinkId         ? "RatingsInfoURL"
                      : id == kNeverendingMoneyLinkId ? "NeverendingMoneyURL"
                                                      : nullptr;
    if (!key)
        return false;
    // A room without the page opens nothing rather than a bare host.
    if (!webFormsServices().endpointUrl(key).empty())
        cashierFormsServices().openEndpointPage(key, {});
    return true;
}

int CCashierClassicDialog::gridRowCount(scl::CGrid* grid)
{
    return grid == m_grid.get() ? int(m_rows.size()) : 0;
}

// Cells are read by position in m_rows, so another grid, a row out of range or an unknown column
// gives an empty text rather than a read past the end.
CStringUtf8 CCashierClassicDialog::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    if (grid != m_grid.get() || scl::WIN(grid)->ctrlID() != kGridId || row < 0 ||
        size_t(row) >= m_rows.size())
        return CStringUtf8();
    const CMoneyRow& money = m_rows[size_t(row)];
    if (columnId == "name")
        return utils::converterText(Poker::moneyTypeConverter(), money.moneyType);
    if (columnId == "on-hands")
        return classicFunds(money.onHands, money.moneyType);
    if (columnId == "in-play")
        return classicFunds(money.inPlay, money.moneyType);
    return CStringUtf8();
}

void CCashierClassicDialog::startInPlayTimer()
{
    int32_t seconds = classicCashierServices().inPlayUpdateSeconds();
    // A missing or broken setting would ask the room without pause: the default then.
    if (seconds <= 0)
        seconds = IClassicCashierServices::kDefaultInPlaySeconds;
    // The cap also keeps the milliseconds below in range: 86400 seconds make 86400000, well within
    // 32 bits, while 3000000 seconds would overflow.
    seconds = std::min(seconds, kClassicLongestInPlaySeconds);
    setTimer(kInPlayTimerId, seconds * 1000, true);
}

void CCashierClassicDialog::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    scl::IWindow* window = dialogWindow();
    // The closing below can destroy this dialog, so the guard lives on the stack and watches the
    // window's QObject; a QPointer turns null when its object is destroyed. Without a window it is
    // null from the start, and the base class is then not called.
    QPointer<QObject> guard(window ? window->qObject() : nullptr);
    const int kind = notification->kind();
    if (kind == cdm::CNotification::ntAuthorizationStateUpdated)
    {
        // The running wait is dropped first: a logged-in player starts a new cycle with the
        // request below, a logged-out one has the cashier closed.
        killTimer(kInPlayTimerId);
        if (cashierFormsServices().isLoggedIn())
            requestTableStacks();
        else
            closeDialog(0);
    }
    else if (kind == cdm::CNotification::ntAccountUpdated || kind == kClassicVipStatusChanged)
    {
        fill();
        // Only the notification tagged with table stacks starts the next wait; other account
        // updates refresh the figures and leave the pace of the polling alone.
        if (notification->getTag() == "tableStacks" && isWindow())
            startInPlayTimer();
    }
    if (guard)
        CCashierDialog::queueNotification(notification);
}

void CCashierClassicDialog::onTimerFired(scl::CTimer* timer)
{
    if (!timer || timer->id() != kInPlayTimerId)
    {
        CCashierDialog::onTimerFired(timer);
        return;
    }
    // Stopping the timer makes it fire once per start. The next wait begins only after the table
    // stacks arrive, so slow answers do not let requests pile up. For a logged-out player the loop
    // ends here.
    killTimer(kInPlayTimerId);
    if (cashierFormsServices().isLoggedIn())
        requestTableStacks();
}

// The timer goes first, so a closing form sends no further request. The base class comes last,
// because a dialog with m_deleteOnClose set may be gone after that call and its members must not
// be touched again.
void CCashierClassicDialog::formClosed(int result)
{
    killTimer(kInPlayTimerId);
    destroyBanners();
    destroyAdditionalPanel();
    CCashierDialog::formClosed(result);
}

} // namespace Poker::forms

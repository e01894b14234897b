/*
 * Lets the player confirm entry to a tournament, or a number of spin-and-go entries, paid with a
 * ticket or with money. The constructor creates the control objects, LoadSkin() binds them to the
 * skin, and InitDialog() asks the services for tickets, balance, currencies and rates. Answers
 * arrive through queueNotification(), which refreshes the shared ticket, funds and rate members.
 * updateControls() turns those members into texts and visibility, while EnableControls() derives
 * from them whether Register can be pressed, so both have to use the same price and funds rules.
 */
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/ui/istatic.h"
#include "utils/convertedbalance.h"
#include "utils/grantticketorder.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Passed to the loader for controls that start out of sight; updateControls() decides later
// whether they are shown.
constexpr unsigned kRegLoadHidden = 0x40;
constexpr unsigned kRegButtonStyle = 3;
// Message type ids of the ticket list exchange: the request id recognises our own question in
// queueNotification(), the response id tells a real list from another answer in onTicketList().
constexpr int kRegTicketListRequest = 341;
constexpr int kRegTicketListResponse = 342;
constexpr uint32_t kRegMaxPrecision = 9;

// The rate as a decimal text with its precision's digits (the raw integer past 9 digits).
CStringUtf8 rateText(int64_t rate, uint32_t precision)
{
    // Zero precision also takes this way out: the steps below would turn 12 into "12." with a
    // trailing point.
    if (precision == 0 || precision > kRegMaxPrecision)
        return CStringUtf8(std::to_string(rate));
    std::string digits = std::to_string(rate);
    // The sign is taken off first so that the padding below counts digits only; -5 with precision
    // 3 becomes "-0.005".
    const bool negative = digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    // Pads until one digit is left for the front of the point: 5 with precision 3 becomes "0005",
    // and then "0.005".
    if (digits.size() <= precision)
        digits.insert(0, precision + 1 - digits.size(), '0');
    // The text is now longer than the precision, so the position cannot go below 1: 12345 with
    // precision 3 gives "12.345".
    digits.insert(digits.size() - precision, ".");
    return CStringUtf8((negative ? "-" : "") + digits);
}

} // namespace

CRegisterForTournamentDialog::CRegisterForTournamentDialog(cdm::IClientSessionState* session,
                                                           cc::CNotificationPump* pump,
                                                           const Poker::CTournamentInfoEx& tournament,
                                                           const Poker::CGrantTicketInfo& ticket,
                                                           unsigned spinCount)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_tournamentInfo(tournament),
      m_spinCount(spinCount)
{
    m_deleteOnClose = false;
    m_ownCurrencyId = tournamentRegistrationServices().accountCurrencyId();
    // An id of 0 means that no ticket was passed. The list then stays empty, which the rest of the
    // dialog reads as "no ticket held".
    if (ticket.m_id != 0)
        m_tickets.push_back(ticket);
    const int subsystem = 0;
    // The list holds addresses because a std::unique_ptr cannot be copied into an initializer
    // list. A static added to the class must be added here and in destroyWindow(), since both walk
    // the same set.
    for (std::unique_ptr<scl::IStatic>* s :
         {&m_stTournamentName, &m_stTournamentInfo, &m_stAvailableCaption, &m_stAvailable,
          &m_stConversionCaption, &m_stExchangeRateCaption, &m_stExchangeRate, &m_stPriceCaption, &m_stPrice,
          &m_stTicketPrice, &m_stBuyIn, &m_stEntryFee, &m_stKnockout, &m_stTicketRequired, &m_stNoMoney,
          &m_stAvailableNoMoneyCaption, &m_stAvailableNoMoney, &m_stFastRegistrationInfo})
        s->reset(scl::IStatic::createInstance(subsystem, nullptr));
    // The link, check boxes and buttons receive this dialog as their event receiver, while the
    // statics above get none.
    m_lnkCashier.reset(scl::IHyperLink::createInstance(subsystem, this));
    m_chkFastRegistration.reset(scl::ICheckBox::createInstance(subsystem, this));
    m_chkPayWithMoney.reset(scl::ICheckBox::createInstance(subsystem, this));
    m_btnOk.reset(scl::IButton::createInstance(subsystem, this));
    m_btnCancel.reset(scl::IButton::createInstance(subsystem, this));
}

CRegisterForTournamentDialog::~CRegisterForTournamentDialog()
{
    // Inside a destructor this call cannot reach an override in a derived class. It runs while the
    // control members still exist, as they are released only after this body.
    destroyWindow();
}

// Takes down the control windows first and the dialog's own window last. The control objects stay
// alive, and the isWindow() checks skip those that the skin never loaded or that are already gone.
void CRegisterForTournamentDialog::destroyWindow()
{
    for (scl::IWindow* w :
         {scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get()), scl::WIN(m_chkFastRegistration.get()),
          scl::WIN(m_chkPayWithMoney.get()), scl::WIN(m_lnkCashier.get())})
        if (w->isWindow())
            w->destroyWindow();
    for (std::unique_ptr<scl::IStatic>* s :
         {&m_stTournamentName, &m_stTournamentInfo, &m_stAvailableCaption, &m_stAvailable,
          &m_stConversionCaption, &m_stExchangeRateCaption, &m_stExchangeRate, &m_stPriceCaption, &m_stPrice,
          &m_stTicketPrice, &m_stBuyIn, &m_stEntryFee, &m_stKnockout, &m_stTicketRequired, &m_stNoMoney,
          &m_stAvailableNoMoneyCaption, &m_stAvailableNoMoney, &m_stFastRegistrationInfo})
        if (scl::WIN(s->get())->isWindow())
            scl::WIN(s->get())->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CRegisterForTournamentDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CRegisterForTournamentDialog::stringBundle() const
{
    return clientStrings();
}

// Finds a control by its skin node name, or returns null for an unknown name. A returned control
// may still have no window, because some nodes are optional in the skin, so pair it with exists().
scl::IWindow* CRegisterForTournamentDialog::control(const char* node) const
{
    const std::pair<const char*, scl::IWindow*> controls[] = {
        {"/st-tournament-name", scl::WIN(m_stTournamentName.get())},
        {"/st-tournament-info", scl::WIN(m_stTournamentInfo.get())},
        {"/st-available-caption", scl::WIN(m_stAvailableCaption.get())},
        {"/st-available", scl::WIN(m_stAvailable.get())},
        {"/st-conversion-caption", scl::WIN(m_stConversionCaption.get())},
        {"/st-exchange-rate-caption", scl::WIN(m_stExchangeRateCaption.get())},
        {"/st-exchange-rate", scl::WIN(m_stExchangeRate.get())},
        {"/st-price-caption", scl::WIN(m_stPriceCaption.get())},
        {"/st-price", scl::WIN(m_stPrice.get())},
        {"/st-ticket-price", scl::WIN(m_stTicketPrice.get())},
        {"/st-buy-in", scl::WIN(m_stBuyIn.get())},
        {"/st-entry-fee", scl::WIN(m_stEntryFee.get())},
        {"/st-knockout", scl::WIN(m_stKnockout.get())},
        {"/st-ticket-required", scl::WIN(m_stTicketRequired.get())},
        {"/st-no-money", scl::WIN(m_stNoMoney.get())},
        {"/lnk-cashier", scl::WIN(m_lnkCashier.get())},
        {"/st-available-no-money-caption", scl::WIN(m_stAvailableNoMoneyCaption.get())},
        {"/st-available-no-money", scl::WIN(m_stAvailableNoMoney.get())},
        {"/st-fast-registration-info", scl::WIN(m_stFastRegistrationInfo.get())},
        {"/chk_fast_registration", scl::WIN(m_chkFastRegistration.get())},
        {"/chk-pay-with-money", scl::WIN(m_chkPayWithMoney.get())},
        {"/btn_ok", scl::WIN(m_btnOk.get())},
        {"/btn_cancel", scl::WIN(m_btnCancel.get())}};
    // The std::string makes this a comparison of contents; comparing the two const char pointers
    // would only compare addresses.
    for (const auto& c : controls)
        if (std::string(c.first) == node)
            return c.second;
    return nullptr;
}

bool CRegisterForTournamentDialog::exists(scl::IWindow* control) const
{
    return control != nullptr && control->isWindow();
}

CStringUtf8 CRegisterForTournamentDialog::funds(int64_t amount, int32_t moneyType) const
{
    return utils::formatFunds(amount, moneyType);
}

// What this registration costs in money as things stand. It is 0 with a ticket, so the comparisons
// of funds against price do not hold back a ticket entry.
int64_t CRegisterForTournamentDialog::registrationPrice() const
{
    return usesTicket() ? 0 : moneyPrice();
}

// The full money price whether or not a ticket is in use. For example, buy-in 1000, fee 100 and
// knockout 500 make 1600 for one entry, and 4800 with a spin count of 3. A spin count of 0 marks
// an ordinary tournament and counts as one entry.
int64_t CRegisterForTournamentDialog::moneyPrice() const
{
    // The sum and the product are formed in 128 bits, so large 64-bit amounts cannot overflow
    // before the helper returns the 64-bit result.
    __int128 unit = static_cast<__int128>(m_tournamentInfo.m_buyIn) + m_tournamentInfo.m_fee;
    if (m_tournamentInfo.m_bnty_useKnockout)
        unit += m_tournamentInfo.m_bnty_knockoutValue;
    return utils::scaleByPowerOfTen(unit * (m_spinCount != 0 ? m_spinCount : 1), 0);
}

// The funds that count towards the price, in the tournament's currency. The tournament balance is
// used when it covers the price or when no rate is known; otherwise the converted balance of the
// player's own currency takes its place. The two are not added together.
int64_t CRegisterForTournamentDialog::effectiveFunds() const
{
    if (m_tournamentCurrencyFunds >= registrationPrice() || !m_hasExchangeRate)
        return m_tournamentCurrencyFunds;
    // Both currencies' decimals are passed because the two balances may be counted in units of
    // different size.
    return utils::convertedBalance(m_exchangeRate.m_er, m_exchangeRate.m_prec, m_ownCurrencyFunds,
                                   static_cast<int32_t>(m_ownCurrencyDecimals),
                                   static_cast<int32_t>(m_tournamentCurrencyDecimals));
}

// Moves the fast registration choice between member and check box: save reads the box, otherwise
// the box is set from the member. Returns false only when the dialog has no window.
bool CRegisterForTournamentDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    if (scl::WIN(m_chkFastRegistration.get())->isWindow())
    {
        if (save)
            m_fastRegistration = m_chkFastRegistration->checkState();
        else
            m_chkFastRegistration->setCheckState(m_fastRegistration, false);
    }
    return true;
}

void CRegisterForTournamentDialog::InitDialog()
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    // Read before the start so that updateData(false) below has the stored setting to put into the
    // check box.
    m_fastRegistration = services.fastTournamentRegistration();
    // When the start does not succeed, nothing below may run: the requests would name this dialog
    // as requester although it did not open.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    updateData(false);
    const void* requester = this;
    const int method = m_tournamentInfo.m_entryMethod;
    if (method == 'T' || method == 'B')
    {
        // Raised before the request goes out, so an answer that comes at once clears it. In the
        // other order the flag could be set after the answer and keep Register disabled.
        m_ticketListAwaited = true;
        services.requestGrantTicketListForTournament(m_tournamentInfo.m_id, requester);
    }
    // A ticket-only tournament ('T') cannot be paid with money, so its balance is not requested.
    if (method != 'T')
        services.requestBalance(requester);
    refreshFunds();
    updateControls();
    services.requestCurrencyList(requester);
    services.requestCurrencyExchangeRateList(requester);
    // Currencies and rates the data model already holds count at once.
    onCurrencies();
    // Comes last because it judges by the tickets, funds and rate gathered above.
    EnableControls();
}

void CRegisterForTournamentDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText(m_spinCount != 0 ? "dlg.register-for-tournament.spin-and-go-caption"
                                                   : "dlg.register-for-tournament.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();

    CStringUtf8 name;
    CStringUtf8 info;
    // A spin-and-go purchase shows the number of entries; an ordinary tournament shows its name,
    // id and start.
    if (m_spinCount != 0)
    {
        name = gui::CSkinLS::getText("dlg.register-for-tournament.spin-and-go");
        info = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.register-for-tournament.spin-and-go-info"),
            CStringUtf8::fromUInt32(m_spinCount));
    }
    else
    {
        name = m_tournamentInfo.m_name;
        if (m_tournamentInfo.m_moneyType == 'P')
            name += gui::CSkinLS::getText("common-string.play-money-shortcut");
        // Type 'G' shows its type name in place of a start time; other types show the formatted
        // start.
        const CStringUtf8 start =
            m_tournamentInfo.m_tournamentType == 'G'
                ? EscapeCaption(Poker::tournamentTypeConverter().findByValue('G').text)
                : formatDateTime(m_tournamentInfo.m_start, CStringUtf8(), CStringUtf8());
        info = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.register-for-tournament.tournament-info"),
            CStringUtf8::fromUInt32(m_tournamentInfo.m_id), start);
    }
    // A static reads "&" as a mnemonic mark: names show it doubled.
    loader.loadStatic(this, -1, path + "/st-tournament-name", 0, EscapeCaption(name), *m_stTournamentName);
    loader.loadStatic(this, -1, path + "/st-tournament-info", 0, info, *m_stTournamentInfo);
    // These are loaded with empty texts because their contents depend on tickets, funds and rate.
    // updateControls() fills them.
    const std::pair<const char*, scl::IStatic*> plain[] = {
        {"/st-available-caption", m_stAvailableCaption.get()},
        {"/st-available", m_stAvailable.get()},
        {"/st-conversion-caption", m_stConversionCaption.get()},
        {"/st-exchange-rate-caption", m_stExchangeRateCaption.get()},
        {"/st-exchange-rate", m_stExchangeRate.get()},
        {"/st-price-caption", m_stPriceCaption.get()},
        {"/st-price", m_stPrice.get()},
        {"/st-ticket-price", m_stTicketPrice.get()},
        {"/st-buy-in", m_stBuyIn.get()},
        {"/st-entry-fee", m_stEntryFee.get()},
        {"/st-knockout", m_stKnockout.get()}};
    for (const auto& p : plain)
        loader.loadStatic(this, -1, path + p.first, 0, CStringUtf8(), *p.second);
    loader.loadStatic(this, -1, path + "/st-ticket-required", kRegLoadHidden, CStringUtf8(),
                      *m_stTicketRequired);
    // The skin may leave out this whole group. Its controls then have no window, which is why
    // later access goes through setStatic() or the show helper, both of which test for one.
    if (loader.hasNode(path + "/st-no-money"))
    {
        loader.loadStatic(this, -1, path + "/st-no-money", kRegLoadHidden, CStringUtf8(), *m_stNoMoney);
        loader.loadHyperLink(this, -1, path + "/lnk-cashier", kRegLoadHidden,
                             gui::CSkinLS::getText("dlg.register-for-tournament.lnk-cashier"), *m_lnkCashier);
        loader.loadStatic(this, -1, path + "/st-available-no-money-caption", kRegLoadHidden,
                          gui::CSkinLS::getText("dlg.register-for-tournament.available-no-money-caption"),
                          *m_stAvailableNoMoneyCaption);
        loader.loadStatic(this, -1, path + "/st-available-no-money", kRegLoadHidden, CStringUtf8(),
                          *m_stAvailableNoMoney);
    }
    loader.loadStatic(this, -1, path + "/st-fast-registration-info", 0, CStringUtf8(),
                      *m_stFastRegistrationInfo);
    scl::CTRL(m_stFastRegistrationInfo.get())
        ->setToolTip(gui::CSkinLS::getText("common-string.tournament.fast-registration-info"));
    loader.loadCheckBox(this, kFastRegistrationId, path + "/chk_fast_registration", 0,
                        gui::CSkinLS::getText("dlg.register-for-tournament.chk-fast-registration"),
                        *m_chkFastRegistration);
    // Money or the ticket, where the tournament takes both: shown once a ticket is there.
    if (loader.hasNode(path + "/chk-pay-with-money"))
        loader.loadCheckBox(this, kPayWithMoneyId, path + "/chk-pay-with-money", kRegLoadHidden,
                            CStringUtf8(), *m_chkPayWithMoney);
    // The ids 1 and 0 are the results with which the form accepts or rejects, so they must not be
    // renumbered like ordinary control ids.
    loader.loadButton(this, 1, path + "/btn_ok", kRegButtonStyle,
                      gui::CSkinLS::getText("dlg.register-for-tournament.btn-register"), *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", kRegButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    // Register starts disabled and stays so until EnableControls() finds that the entry can be
    // paid.
    scl::WIN(m_btnOk.get())->setEnabled(false);
}

// Sets text and visibility together, and does nothing for a control without a window, so callers
// need not know which nodes the skin has.
void CRegisterForTournamentDialog::setStatic(scl::IStatic* control, const CStringUtf8& text, bool show)
{
    scl::IWindow* w = scl::WIN(control);
    if (!w->isWindow())
        return;
    w->setText(text);
    w->showWindow(show);
}

// Brings the controls in line with the current state, which is one of three: a ticket is required
// but missing, the money falls short, or the entry can be paid. The first two return early, so
// their order matters. Call it after each change to tickets, funds, rate or the way of paying.
void CRegisterForTournamentDialog::updateControls()
{
    if (!isWindow())
        return;
    const auto show = [this](scl::IWindow* w, bool on)
    {
        if (exists(w))
            w->showWindow(on);
    };
    const bool noTicket = !usesTicket();
    const int32_t moneyType = m_tournamentInfo.m_moneyType;
    const int64_t price = registrationPrice();
    scl::IWindow* payWithMoney = scl::WIN(m_chkPayWithMoney.get());
    if (exists(payWithMoney))
    {
        // Only a ticket-only tournament refuses money: a ticket held for one that also sells its
        // entry leaves the money to choose.
        const bool either = m_tournamentInfo.m_entryMethod != 'T' && !m_tickets.empty();
        // Uses moneyPrice() because registrationPrice() is 0 while a ticket is in use, and the box
        // has to name what paying with money would cost.
        payWithMoney->setText(lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.register-for-tournament.chk-pay-with-money"),
            funds(moneyPrice(), moneyType)));
        m_chkPayWithMoney->setCheckState(m_payWithMoney, false);
        payWithMoney->showWindow(either);
    }
    // Tested before the funds: no balance helps where only a ticket is accepted, so the cashier
    // link would mislead.
    if (m_tournamentInfo.m_entryMethod == 'T' && noTicket)
    {
        setStatic(m_stTicketRequired.get(),
                  gui::CSkinLS::getText("dlg.register-for-tournament.ticket-required"), true);
        show(scl::WIN(m_stFastRegistrationInfo.get()), false);
        show(scl::WIN(m_chkFastRegistration.get()), false);
        return;
    }
    // Conversion is already counted here. With a price of 1600, 500 in the tournament's currency
    // and 900 after conversion, the entry is short; with 2000 after conversion it goes on below.
    if (noTicket && effectiveFunds() < price)
    {
        setStatic(m_stNoMoney.get(), gui::CSkinLS::getText("dlg.register-for-tournament.no-money"), true);
        show(scl::WIN(m_lnkCashier.get()), true);
        show(scl::WIN(m_stAvailableNoMoneyCaption.get()), true);
        // Shows the plain balance in the tournament's currency, not the converted amount that was
        // compared with the price.
        setStatic(m_stAvailableNoMoney.get(), funds(m_tournamentCurrencyFunds, moneyType), true);
        show(scl::WIN(m_stFastRegistrationInfo.get()), false);
        show(scl::WIN(m_chkFastRegistration.get()), false);
        // Nothing is to be converted while the money falls short.
        m_needsConversion = false;
        for (scl::IStatic* s :
             {m_stConversionCaption.get(), m_stExchangeRateCaption.get(), m_stExchangeRate.get()})
            show(scl::WIN(s), false);
        return;
    }
    // The entry can be paid, so whatever an earlier pass showed about a missing ticket or missing
    // money has to go.
    for (scl::IWindow* w :
         {scl::WIN(m_stTicketRequired.get()), scl::WIN(m_stNoMoney.get()), scl::WIN(m_lnkCashier.get()),
          scl::WIN(m_stAvailableNoMoneyCaption.get()), scl::WIN(m_stAvailableNoMoney.get())})
        show(w, false);
    show(scl::WIN(m_stFastRegistrationInfo.get()), true);
    show(scl::WIN(m_chkFastRegistration.get()), true);

    // The shortage case has already returned, so a tournament balance below the price means here
    // that the converted balance covers it. A price of 1600 with 500 held and 2000 after
    // conversion ends up here.
    if (noTicket && m_tournamentCurrencyFunds < price && m_hasExchangeRate)
    {
        m_needsConversion = true;
        setStatic(m_stConversionCaption.get(),
                  gui::CSkinLS::getText("dlg.register-for-tournament.conversion-caption"), true);
        setStatic(m_stExchangeRateCaption.get(),
                  gui::CSkinLS::getText("dlg.register-for-tournament.exchange-rate-caption"), true);
        setStatic(
            m_stExchangeRate.get(),
            lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.register-for-tournament.exchange-rate"),
                                          m_ownCurrencyName, m_tournamentCurrencyName, CStringUtf8("1"),
                                          rateText(m_exchangeRate.m_er, m_exchangeRate.m_prec)),
            true);
    }
    else
    {
        // Texts of an earlier conversion would offer what no longer applies: they go.
        m_needsConversion = false;
        for (scl::IStatic* s :
             {m_stConversionCaption.get(), m_stExchangeRateCaption.get(), m_stExchangeRate.get()})
            show(scl::WIN(s), false);
    }
    setStatic(m_stAvailableCaption.get(),
              gui::CSkinLS::getText(noTicket ? "dlg.register-for-tournament.available-money-caption"
                                             : "dlg.register-for-tournament.available-tickets-caption"),
              true);
    // With money this is the amount that decided the case, so it is the converted balance when a
    // conversion is needed; with a ticket it is the number of tickets held.
    setStatic(m_stAvailable.get(),
              noTicket ? funds(effectiveFunds(), moneyType)
                       : CStringUtf8::fromUInt32(uint32_t(m_tickets.size())),
              true);
    setStatic(m_stPriceCaption.get(),
              gui::CSkinLS::getText(noTicket ? "dlg.register-for-tournament.price-money-caption"
                                             : "dlg.register-for-tournament.price-tickets-caption"),
              true);
    setStatic(m_stPrice.get(),
              noTicket ? funds(price, moneyType)
                       : gui::CSkinLS::getText("dlg.register-for-tournament.one-ticket"),
              true);
    // front() is reached only when usesTicket() is true, so usesTicket() must never be true with
    // an empty list. The ticket shown is the first in the order set by onTicketList().
    setStatic(m_stTicketPrice.get(),
              noTicket ? CStringUtf8() : EscapeCaption(m_tickets.front().m_name) + "\n", true);
    // Buy-in, fee and knockout are shown for one entry, while the price above covers them all:
    // with a spin count of 3 the price is 4800 beside a buy-in of 1000.
    setStatic(m_stBuyIn.get(),
              noTicket
                  ? lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.register-for-tournament.buy-in"),
                                                  funds(m_tournamentInfo.m_buyIn, moneyType))
                  : CStringUtf8(),
              true);
    // A knockout that is switched on but worth 0 is treated as none, so no line with a zero amount
    // appears.
    const bool knockout = m_tournamentInfo.m_bnty_useKnockout && m_tournamentInfo.m_bnty_knockoutValue != 0;
    // The fee line also appears with a fee of 0 when there is a knockout, so the parts of the
    // price are listed in full.
    setStatic(m_stEntryFee.get(),
              noTicket && (m_tournamentInfo.m_fee != 0 || knockout)
                  ? lum::base::formatPlaceholders(
                        gui::CSkinLS::getText("dlg.register-for-tournament.entry-fee"),
                        funds(m_tournamentInfo.m_fee, utils::entryFeeMoneyType(m_tournamentInfo)))
                  : CStringUtf8(),
              true);
    setStatic(m_stKnockout.get(),
              noTicket && knockout
                  ? lum::base::formatPlaceholders(
                        gui::CSkinLS::getText("dlg.register-for-tournament.knockout"),
                        funds(m_tournamentInfo.m_bnty_knockoutValue, m_tournamentInfo.m_bnty_MoneyType))
                  : CStringUtf8(),
              true);
}

// Enables Register only if the entry can be paid now, by the same ticket and funds tests as
// updateControls(). For 'B', which takes tickets or money, it also waits for the ticket list, so
// that the player does not pay with money while a ticket may still turn up.
void CRegisterForTournamentDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    scl::IWindow* ok = scl::WIN(m_btnOk.get());
    if (!isWindow() || !ok->isWindow())
        return;
    const bool noTicket = !usesTicket();
    const int method = m_tournamentInfo.m_entryMethod;
    bool enable = true;
    if (method == 'T' && noTicket)
        enable = false;
    else if (noTicket && effectiveFunds() < registrationPrice())
        enable = false;
    else if ((method == 'T' || method == 'B') && noTicket &&
             (m_ticketListAwaited || tournamentRegistrationServices().hasPendingRequestWithField(
                                         kRegTicketListRequest, "tournamentId", m_tournamentInfo.m_id)))
        enable = false;
    // Acts only on a change. Without this return, each later call would set the focus to Register
    // again and take it from the control in use.
    if (ok->isEnabled() == enable)
        return;
    ok->setEnabled(enable);
    if (enable)
        ok->setFocus();
}

void CRegisterForTournamentDialog::buttonClicked(scl::IButton* /*button*/)
{
    // Register (1) accepts and Cancel (0) rejects through the form itself.
}

void CRegisterForTournamentDialog::checkBoxStateChanged(scl::ICheckBox* checkBox)
{
    if (checkBox == m_chkPayWithMoney.get())
    {
        // Paying with money is a choice only while a ticket is held. Without tickets the flag
        // stays false, since money is then the only way to pay anyway.
        m_payWithMoney = m_chkPayWithMoney->checkState() && !m_tickets.empty();
        // The choice changes both the price and the texts, so the display and the state of
        // Register are both worked out again.
        updateControls();
        EnableControls();
        return;
    }
    if (checkBox != m_chkFastRegistration.get())
        return;
    // The new state is read into the member first and then handed to the services at once; it does
    // not wait for Register.
    updateData(true);
    tournamentRegistrationServices().setFastTournamentRegistration(m_fastRegistration);
}

// Returns true only for the cashier link, the one link this dialog handles.
bool CRegisterForTournamentDialog::hyperLinkClicked(scl::IHyperLink* link)
{
    if (link != m_lnkCashier.get())
        return false;
    tournamentRegistrationServices().openCashier();
    return true;
}

// Takes the answer to the ticket request made in InitDialog(). An answer of another type, or none,
// leaves the present tickets as they are, including one passed to the constructor.
void CRegisterForTournamentDialog::onTicketList(const cdm::CNotification* notification)
{
    const Poker::CMessage* reply = notification->message();
    // A failed request is answered as well: the money alone is offered then.
    m_ticketListAwaited = false;
    if (reply == nullptr || reply->typeId() != kRegTicketListResponse)
    {
        updateControls();
        return;
    }
    // The answer replaces the list, so a ticket passed to the constructor remains only if the
    // answer contains it. Sorting must follow, because the first ticket is the one shown.
    m_tickets = cdm::recordsOf<Poker::CGrantTicketInfo>(*reply, "items");
    utils::sortGrantTicketsForUse(m_tickets);
    updateControls();
}

// Fills in the names, decimals and money types of both currencies once they are known.
// InitDialog() calls it directly and each currency update calls it again, until the player's own
// currency has been found.
void CRegisterForTournamentDialog::onCurrencies()
{
    // '_' means that the own money type is still unknown. Once it is set, the work is done and
    // later updates change nothing.
    if (m_ownMoneyType != '_')
        return;
    const cdm::CCurrencies& currencies = tournamentRegistrationServices().currencies();
    if (currencies.isEmpty())
        return;
    const Poker::CCurrencyInfo tournamentCurrency =
        currencies.getCurrencyByMoneyType(m_tournamentInfo.m_moneyType);
    m_tournamentCurrencyId = tournamentCurrency.m_id;
    m_tournamentCurrencyName = tournamentCurrency.m_name;
    m_tournamentCurrencyDecimals = tournamentCurrency.m_prec;
    const Poker::CCurrencyInfo own = currencies.getCurrency(m_ownCurrencyId);
    // The own currency is not usable yet. The marker stays '_', so the next update tries again and
    // also reads the tournament's currency anew.
    if (own.m_id == 0 || own.m_mt == '_' || own.m_mt == 0)
        return;
    // Must be set before the two refresh calls below: both test it, and with '_' they would give
    // own funds of 0 and no rate.
    m_ownMoneyType = own.m_mt;
    m_ownCurrencyName = own.m_name;
    m_ownCurrencyDecimals = own.m_prec;
    refreshFunds();
    refreshExchangeRate();
    updateControls();
}

// Reads both balances anew. The own balance counts as 0 until onCurrencies() has found its money
// type.
void CRegisterForTournamentDialog::refreshFunds()
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    m_tournamentCurrencyFunds = services.money(m_tournamentInfo.m_moneyType);
    m_ownCurrencyFunds = m_ownMoneyType != '_' ? services.money(m_ownMoneyType) : 0;
}

// Looks up the rate from the player's own currency to the tournament's. There is none to look up
// while the own currency is unknown or when both are the same, and effectiveFunds() then relies on
// the tournament balance alone.
void CRegisterForTournamentDialog::refreshExchangeRate()
{
    if (m_ownMoneyType == '_' || m_ownMoneyType == m_tournamentInfo.m_moneyType)
    {
        m_hasExchangeRate = false;
        return;
    }
    m_hasExchangeRate = tournamentRegistrationServices().exchangeRate(m_ownCurrencyId, m_tournamentCurrencyId,
                                                                      m_exchangeRate);
}

// The session ended under the open dialog: it closes, and the player reads why and that nothing
// was registered.
void CRegisterForTournamentDialog::closeOnSessionEnd()
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    const CStringUtf8 name = m_spinCount != 0
                                 ? gui::CSkinLS::getText("dlg.register-for-tournament.spin-and-go")
                                 : m_tournamentInfo.m_name;
    // The lobby connection tells the two reasons apart: still connected means the player was
    // logged out, otherwise the connection was lost.
    const CStringUtf8 why = lum::base::formatPlaceholders(
        gui::CSkinLS::getText(services.isLobbyConnected()
                                  ? "dlg.register-for-tournament.closed-logged-out"
                                  : "dlg.register-for-tournament.closed-connection-lost"),
        name);
    // The caption is read while the window is still open. After closeDialog() only local values
    // and the services are used, so the message does not depend on the dialog.
    const CStringUtf8 caption = text();
    closeDialog(0);
    services.tellPlayer(caption, why);
}

// Entry point for answers and data updates. The dialog handles each one first and passes it to the
// base class only if its window is still there afterwards.
void CRegisterForTournamentDialog::queueNotification(const cdm::CNotification* notification)
{
    // A QPointer turns null when its object is destroyed. As it is also null when there was no
    // window to begin with, hadWindow is kept to tell the two cases apart.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* request = notification->secondMessage();
    switch (notification->kind())
    {
    case cdm::CNotification::ntResponse:
        // The same kind of answer may belong to another requester, so both the requester and the
        // type of the original request must match.
        if (notification->requester() == static_cast<const void*>(this) && request != nullptr &&
            request->typeId() == kRegTicketListRequest)
            onTicketList(notification);
        break;
    case cdm::CNotification::ntAuthorizationStateUpdated:
        // Other changes of the authorization state are ignored while the player remains logged in.
        if (!tournamentRegistrationServices().isLoggedIn() && isWindow())
            closeOnSessionEnd();
        break;
    case cdm::CNotification::ntAccountUpdated:
        refreshFunds();
        updateControls();
        break;
    case cdm::CNotification::ntCurrenciesUpdate:
        onCurrencies();
        break;
    case cdm::CNotification::ntCurrencyExchangeRatesUpdate:
        // A rate once found is kept, so the rate the player is reading does not change under the
        // open dialog.
        if (!m_hasExchangeRate)
        {
            refreshExchangeRate();
            updateControls();
        }
        break;
    default:
        break;
    }
    // The window went away during handling, possibly through closeOnSessionEnd(). This test uses
    // locals only and comes before isWindow(), which would need the dialog itself.
    if (hadWindow && guard.isNull())
        return;
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms

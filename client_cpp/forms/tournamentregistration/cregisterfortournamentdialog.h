#pragma once

#include "cdm/stores/ccurrencies.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/ihyperlink.h"

#include <memory>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The player confirms a tournament registration: the tournament, its price, what the player pays
// with (money of the tournament's type, own money converted at the room's rate, or the cheapest
// ticket), and fast registration. Ends with 1 (Register) or 0; the opener registers after 1
// (runTournamentRegistration).
class CRegisterForTournamentDialog : public gui::CWidgetPokerDialog,
                                     public scl::IButtonEvents,
                                     public scl::ICheckBoxEvents,
                                     public scl::IHyperLinkEvents
{
public:
    static constexpr int kFastRegistrationId = 10020;
    static constexpr int kPayWithMoneyId = 10021;

    CRegisterForTournamentDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                 const Poker::CTournamentInfoEx& tournament,
                                 const Poker::CGrantTicketInfo& ticket, unsigned spinCount);
    ~CRegisterForTournamentDialog() override;

    // --- what the opener reads after the result 1
    const std::vector<Poker::CGrantTicketInfo>& tickets() const { return m_tickets; }
    // The tickets the entries use: none when the player pays with money instead.
    std::vector<Poker::CGrantTicketInfo> ticketsToUse() const
    {
        return usesTicket() ? m_tickets : std::vector<Poker::CGrantTicketInfo>();
    }
    // A ticket pays the entry: the player holds one and did not choose money instead.
    bool usesTicket() const { return !m_tickets.empty() && !m_payWithMoney; }
    unsigned registrationCount() const { return m_registrationCount; }
    bool needsConversion() const { return m_needsConversion; }
    const cdm::CCurrencyExchangeRateInfoEx& exchangeRate() const { return m_exchangeRate; }
    const Poker::CTournamentInfoEx& tournament() const { return m_tournamentInfo; }

    // The whole price without a ticket (0 with one), and the funds it is measured against.
    int64_t registrationPrice() const;
    // The whole price in money, ticket or not.
    int64_t moneyPrice() const;
    int64_t effectiveFunds() const;

    // The controls by skin node (for the tests and the screenshots); null for an unknown node.
    scl::IWindow* control(const char* node) const;

    lum::base::CStringUtf8 skinPath() const override { return "/register-for-tournament"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    bool updateData(bool save) override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void closeOnSessionEnd();
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* checkBox) override;
    bool hyperLinkClicked(scl::IHyperLink* link) override;

private:
    struct CStaticNode;
    void updateControls();
    void refreshFunds();
    void refreshExchangeRate();
    void onTicketList(const cdm::CNotification* notification);
    void onCurrencies();
    void setStatic(scl::IStatic* control, const lum::base::CStringUtf8& text, bool show);
    bool exists(scl::IWindow* control) const;
    lum::base::CStringUtf8 funds(int64_t amount, int32_t moneyType) const;

    Poker::CTournamentInfoEx m_tournamentInfo;
    std::vector<Poker::CGrantTicketInfo> m_tickets;
    unsigned m_registrationCount = 1;
    int64_t m_tournamentCurrencyFunds = 0;
    uint32_t m_tournamentCurrencyId = 0;
    lum::base::CStringUtf8 m_tournamentCurrencyName;
    int64_t m_tournamentCurrencyDecimals = 0;
    int64_t m_ownCurrencyFunds = 0;
    uint32_t m_ownCurrencyId = 0;
    int m_ownMoneyType = '_';
    lum::base::CStringUtf8 m_ownCurrencyName;
    int64_t m_ownCurrencyDecimals = 0;
    cdm::CCurrencyExchangeRateInfoEx m_exchangeRate;
    bool m_hasExchangeRate = false;
    bool m_needsConversion = false;
    unsigned m_spinCount = 0;
    bool m_fastRegistration = false;
    bool m_payWithMoney = false;
    // The ticket list asked for and not yet answered to this dialog: the lobby connection forgets
    // the request before its answer has reached the dialog.
    bool m_ticketListAwaited = false;

    std::unique_ptr<scl::IStatic> m_stTournamentName;
    std::unique_ptr<scl::IStatic> m_stTournamentInfo;
    std::unique_ptr<scl::IStatic> m_stAvailableCaption;
    std::unique_ptr<scl::IStatic> m_stAvailable;
    std::unique_ptr<scl::IStatic> m_stConversionCaption;
    std::unique_ptr<scl::IStatic> m_stExchangeRateCaption;
    std::unique_ptr<scl::IStatic> m_stExchangeRate;
    std::unique_ptr<scl::IStatic> m_stPriceCaption;
    std::unique_ptr<scl::IStatic> m_stPrice;
    std::unique_ptr<scl::IStatic> m_stTicketPrice;
    std::unique_ptr<scl::IStatic> m_stBuyIn;
    std::unique_ptr<scl::IStatic> m_stEntryFee;
    std::unique_ptr<scl::IStatic> m_stKnockout;
    std::unique_ptr<scl::IStatic> m_stTicketRequired;
    std::unique_ptr<scl::IStatic> m_stNoMoney;
    std::unique_ptr<scl::IHyperLink> m_lnkCashier;
    std::unique_ptr<scl::IStatic> m_stAvailableNoMoneyCaption;
    std::unique_ptr<scl::IStatic> m_stAvailableNoMoney;
    std::unique_ptr<scl::IStatic> m_stFastRegistrationInfo;
    std::unique_ptr<scl::ICheckBox> m_chkFastRegistration;
    std::unique_ptr<scl::ICheckBox> m_chkPayWithMoney;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms

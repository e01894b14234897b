#pragma once
// The all-in insurance offer over a table paused for insurance: pot, outs, odds and the time left,
// with five choices (pass, secure, max, select the outs in the full panel, buy more time). The
// decision goes to the server; an accepted one closes the panel, as does the table's next game
// without the insurance pause or the offer of a later street.

#include "forms/table/window/itablewindowservices.h"

#include "clientcore/store/iclubpurchasingserviceevents.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "records/table/cinsuranceoffer.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Poker::forms
{

class CTableDialogCommon;

class CInsuranceMiniPanel : public gui::CWidgetPokerPanel,
                            public scl::IButtonEvents,
                            public scl::IStaticEvents,
                            public cc::IClubPurchasingServiceEvents,
                            public ITablePanelKind
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr int kCountdownTimer = 111;
    static constexpr int kPassId = 1001;
    static constexpr int kSelectId = 1002;
    static constexpr int kSecureId = 1003;
    static constexpr int kMaxId = 1004;
    static constexpr int kProlongId = 1005;

    CInsuranceMiniPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        CTableDialogCommon* table, const Poker::CInsuranceOffer& offer);
    ~CInsuranceMiniPanel() override;

    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    virtual lum::base::CStringUtf8 panelKind() const { return "mini"; }
    void InitDialog() override;
    void LoadSkin() override;
    void onTimerFired(scl::CTimer* timer) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton* button) override;
    void staticClicked(scl::IStatic* sender) override;
    void onClubProductsReceived(cc::CClubPurchasingService* service, int kind, bool succeeded,
                                const lum::base::CStringUtf8& error) override;
    void onClubPurchaseFinished(cc::CClubPurchasingService* service, int kind, bool succeeded,
                                const lum::base::CStringUtf8& error,
                                const cc::CClubPurchasingProductPtr& product) override;
    ETablePanelKind tablePanelKind() const override { return ETablePanelKind::insuranceMini; }

    // The offer with its time limit cut to the time left (whole seconds, never below 0).
    Poker::CInsuranceOffer currentOffer() const;
    // A further offer for the table: only its time limit counts; the countdown starts again.
    void restartCountdown(unsigned seconds);
    // Whether the offer is about the street of the hand and board size given (the table's as drawn
    // when the panel opened).
    bool offersStreet(uint32_t gameId, std::size_t boardCards) const
    {
        return gameId == m_gameId && boardCards == m_boardCards;
    }
    const Poker::CInsuranceOffer& offer() const { return m_offer; }
    bool decisionPending() const { return m_decisionPending; }

    scl::IStatic& potLabel() const { return *m_lblPot; }
    scl::IStatic& outsLabel() const { return *m_lblOuts; }
    scl::IStatic& oddsLabel() const { return *m_lblOdds; }
    scl::IStatic& timeLabel() const { return *m_lblTimeout; }
    scl::IButton& button(int id) const;

    // The odds as text: the shorter of plain and exponent notation, six significant digits.
    static lum::base::CStringUtf8 oddsText(double odds);

protected:
    uint32_t tableId() const;
    int32_t gameType() const;
    lum::base::CStringUtf8 money(int64_t amount) const;
    // Sends the decision unless one is waiting for its answer.
    void decide(int64_t amount, const std::vector<uint32_t>& outs);
    std::vector<uint32_t> allOuts() const;
    double secondsLeft() const;
    void updateTimeLabel();
    // The prolong button, when the skin has it and a time product is listed; without a list the
    // list is asked for once.
    void loadProlongButton();
    void listenToPurchasing();

    CTableDialogCommon* m_table;
    Poker::CInsuranceOffer m_offer;
    uint32_t m_gameId = 0;
    std::size_t m_boardCards = 0;
    int64_t m_startTime = 0;
    cc::CClubPurchasingProductPtr m_prolongProduct;
    std::unique_ptr<scl::IStatic> m_lblPot, m_lblOuts, m_lblOdds, m_lblTap, m_lblTimeout;
    std::unique_ptr<scl::IButton> m_btnPass, m_btnSelect, m_btnSecure, m_btnMax, m_btnProlong;
    bool m_decisionPending = false;
    bool m_listening = false;
    bool m_productsAsked = false;
};

// Opens the insurance panel of the kind over the table window (the first insurance panel among its
// panels leaves the list, without closing), lists it among the window's panels and shows it; null
// when it could not be made.
gui::IPokerPanel* openInsurancePanel(CTableDialogCommon& window, const Poker::CInsuranceOffer& offer,
                                     bool full);
// The first insurance panel among the window's open panels, not one on its way out (null: none).
CInsuranceMiniPanel* findInsurancePanel(const CTableDialogCommon& window);

} // namespace Poker::forms

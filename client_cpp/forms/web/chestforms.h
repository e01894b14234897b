#pragma once

#include "clientcore/web/iwebservicesrequestorevents.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "gui/cpokerdialogsholder.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"

#include <memory>

namespace Poker::scl
{
class IProgressBar;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The treasure chest's page ("/chest_of_money"), told the chest service's address.
class CChestDialog : public CWidgetBanneredDialog
{
public:
    CChestDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    void LoadSkin() override;
};

// The page of the chests' winners inside the gift panel, with a close button.
class CChestWinnersPanel : public CWidgetBanneredPanel, public scl::IButtonEvents
{
public:
    static constexpr int kCloseButtonId = 7;

    CChestWinnersPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* holder);
    ~CChestWinnersPanel() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;

private:
    std::unique_ptr<scl::IButton> m_btnClose;
};

// The treasure chest corner of the lobby: a chest and an "open" button that open the chest's
// page, and a link with the number of chests opened, which the room's web services report at
// the interval of "ChestsRequestInterval"; the link toggles the winners' page.
class CGiftPanel : public gui::CWidgetPokerPanel,
                   public gui::CPokerDialogsHolder,
                   public scl::IButtonEvents,
                   public scl::IHyperLinkEvents,
                   public cc::IWebServicesRequestorEvents
{
public:
    static constexpr int kTimerId = 777;
    static constexpr int kRequestType = 5;
    static constexpr int kChestButtonId = 10001;
    static constexpr int kOpenButtonId = 10002;
    static constexpr int kPlayersLinkId = 10003;
    // Polling faster than this is not taken.
    static constexpr int kMinimumIntervalMs = 10000;

    CGiftPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CGiftPanel() override;

    void requestChestInfo();
    void openChest();
    void toggleChestWinnersPanel(bool animated);

    int requestInterval() const { return m_requestInterval; }
    bool hasInfo() const { return m_hasInfo; }
    unsigned openedCount() const { return m_openedCount; }
    gui::IPokerPanel* winnersPanel() const { return m_winnersPanel; }
    scl::IHyperLink* playersLink() const { return m_lnkPlayers.get(); }
    scl::IStatic* giftStatic() const { return m_stGift.get(); }
    scl::IButton* chestButton() const { return m_btnChest.get(); }
    scl::IButton* openButton() const { return m_btnOpen.get(); }

    // --- the dialog framework
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/gift_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void onTimerFired(scl::CTimer* timer) override;
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    void formClosed(int result) override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    void buttonClicked(scl::IButton* button) override;
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    void webServiceRequestStarted(cc::CWebServicesRequestor*, int, int) override {}
    void webServiceRequestComplete(cc::CWebServicesRequestor* requestor, int type, int requestId,
                                   bool succeeded, const cc::CWebServicesDataItem& result) override;

    // The link's text for the count ("?" without an answer yet).
    lum::base::CStringUtf8 playersText() const;

private:
    void setPlayersText();
    void setTooltips(const lum::base::CStringUtf8& text);

    int m_requestInterval;
    bool m_hasInfo = false;
    unsigned m_openedCount = 0;
    bool m_listening = false;
    gui::IPokerPanel* m_winnersPanel = nullptr;
    std::unique_ptr<scl::IStatic> m_stProgressBg;
    std::unique_ptr<scl::IProgressBar> m_pbOpen;
    std::unique_ptr<scl::IButton> m_btnChest;
    std::unique_ptr<scl::IButton> m_btnOpen;
    std::unique_ptr<scl::IStatic> m_stGift;
    std::unique_ptr<scl::IStatic> m_stPlayers;
    std::unique_ptr<scl::IHyperLink> m_lnkPlayers;
};

} // namespace Poker::forms

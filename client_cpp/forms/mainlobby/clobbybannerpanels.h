#pragma once
// The main lobby's web banners: the game-type banner above the lists, whose page is told the panel
// type ("SetPanelType") and the jackpot ("SetJackPot"), and the promotions and rewards views, whose
// page waits for the first showing when their skin node draws an image of its own. GUI thread only.

#include "forms/web/cwidgetbannereddialog.h"

#include <memory>

namespace Poker::forms
{

class CGameTypeBannerPanel : public CWidgetBanneredPanel
{
public:
    static constexpr int kPanelTypeTimerId = 77777;
    static constexpr int kJackPotTimerId = 77778;
    static constexpr int kFirstPushMs = 1000;
    static constexpr int kRetryMs = 500;
    static constexpr int kSetMs = 10;

    CGameTypeBannerPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                         const lum::base::CStringUtf8& skinPath);
    ~CGameTypeBannerPanel() override;

    // The texts go to the page at once when the panel's window exists (a push already under way
    // sends the newest text), otherwise a second after the skin has loaded; a page that answers
    // with empty text is asked again every half second. A text the skin has no script for stays
    // with the panel.
    void setPanelType(const lum::base::CStringUtf8& type);
    void setJackPot(const lum::base::CStringUtf8& amount);
    const lum::base::CStringUtf8& panelType() const { return m_panelType; }
    // Whether a view of the type shows the poker jackpot: rummy's does not.
    static bool showsPokerJackpot(const lum::base::CStringUtf8& type) { return type != "rummy"; }
    const lum::base::CStringUtf8& jackPot() const { return m_jackPot; }

    void LoadSkin() override;
    void onTimerFired(scl::CTimer* timer) override;
    // The page's commands the panel does not take itself go to the lobby first ("openspins",
    // "opentables/holdem"), then to the application's pages.
    void forwardCommandsTo(scl::IBannerEvents* lobby) { m_commandsTo = lobby; }
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;

private:
    void setValue(lum::base::CStringUtf8& value, const lum::base::CStringUtf8& text, int timerId);
    void pushValue(int timerId);

    int m_panelTypeTimerId = kPanelTypeTimerId;
    lum::base::CStringUtf8 m_panelType;
    int m_jackPotTimerId = kJackPotTimerId;
    lum::base::CStringUtf8 m_jackPot;
    // A push waits for the page's answer in an event loop: meanwhile no other push starts, and the
    // push ends quietly should the panel go (a skin reload) before the answer.
    bool m_pushing = false;
    scl::IBannerEvents* m_commandsTo = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class CPromotionsBannerPanel : public CWidgetBanneredPanel
{
public:
    CPromotionsBannerPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           const lum::base::CStringUtf8& skinPath);
    ~CPromotionsBannerPanel() override;

    // False when the panel's skin node has an image ("img"): the page then loads at the first showing.
    bool hasBanner() override;
    void showWindowImmediately(bool show) override;
};

} // namespace Poker::forms

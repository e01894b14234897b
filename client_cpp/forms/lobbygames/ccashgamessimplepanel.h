#pragma once
// The one-button way into a cash game ("/cash_games_simple_panel"): Play asks the application
// server to seat the player at any table of the cash-games type ('H', 'O', 'I' or 'S') and money
// type; Watch is not offered yet; the settings button swaps in the detailed panel. The buttons
// follow every notification (login, the pending request, the table windows open).

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::forms
{

class CCashGamesSimplePanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kPlayId = 10001;
    static constexpr int kWatchId = 10002;
    static constexpr int kSettingsId = 10003;
    static constexpr int kPlayNowRequest = 267;

    CCashGamesSimplePanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          std::function<void()> toggleSettings);
    ~CCashGamesSimplePanel() override;

    // The game types Play names (a leading 0, then the family's), its pot type and the buy-in in
    // big blinds (units for Chinese poker).
    static std::vector<int32_t> gameTypesOf(int cashGamesType);
    static int32_t potTypeOf(int cashGamesType);
    static int32_t buyInMultiplierOf(int cashGamesType);

    lum::base::CStringUtf8 skinPath() const override { return "/cash_games_simple_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    void setCashGamesType(int type);
    void setMoneyType(int type) { m_moneyType = type; }
    int cashGamesType() const { return m_cashGamesType; }
    int moneyType() const { return m_moneyType; }
    void playButtonClicked();

    scl::IButton& playButton() const { return *m_btnPlay; }
    scl::IButton& watchButton() const { return *m_btnWatch; }
    scl::IButton& settingsButton() const { return *m_btnSettings; }

private:
    std::function<void()> m_toggleSettings;
    int m_cashGamesType = 0;
    int m_moneyType = '_';
    std::unique_ptr<scl::IButton> m_btnPlay;
    std::unique_ptr<scl::IButton> m_btnWatch;
    std::unique_ptr<scl::IButton> m_btnSettings;
};

} // namespace Poker::forms

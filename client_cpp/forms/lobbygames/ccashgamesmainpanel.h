#pragma once
// The cash-games area of the extended lobby ("/cash_games_main_panel"): the room's statistics
// (tables, players, countries) for the chosen family of cash games and money type, over the simple
// panel (shown first) or the full panel; their settings buttons swap one for the other.

#include "forms/lobbygames/ccashgamesfullpanel.h"
#include "forms/lobbygames/ccashgamessimplepanel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

class CCashGamesMainPanel : public gui::CWidgetPokerPanel,
                            public scl::IButtonEvents,
                            public ICashGamesMainPanel
{
public:
    using gui::CSkinLS::getText;

    CCashGamesMainPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CCashGamesMainPanel() override;

    // The statistics' detail type of a cash-games type: 1 'H', 2 'O', 3 'I', 4 'S'; 0 for others.
    static int detailTypeOf(int cashGamesType);

    lum::base::CStringUtf8 skinPath() const override { return "/cash_games_main_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton*) override {}

    void setCashGamesType(int type);
    void setMoneyType(int32_t type) override;
    // The extended lobby's cash-games tab: its game letter is the cash-games type.
    void setGameLetter(int32_t letter) override { setCashGamesType(letter); }
    // The node whose position places the panel in its host (empty: the panel's own position).
    void setPlacePath(const lum::base::CStringUtf8& path) { m_placePath = path; }
    void setPosition(const scl::CPosition& pos) override;
    // Shows the full panel when the simple one shows, else the simple one.
    void toggleSettings();
    void updateStatistics();

    CCashGamesFullPanel& fullPanel() const { return *m_fullPanel; }
    CCashGamesSimplePanel& simplePanel() const { return *m_simplePanel; }
    scl::IButton& tablesValue() const { return *m_btnTables; }
    scl::IButton& playersValue() const { return *m_btnPlayers; }
    scl::IButton& countriesValue() const { return *m_btnCountries; }

private:
    void clearStatistics();

    lum::base::CStringUtf8 m_placePath;
    bool m_placeOnce = false;
    int m_cashGamesType = 0;
    int m_moneyType = '_';
    std::unique_ptr<scl::IStatic> m_stStatistics, m_stTables, m_stPlayers, m_stCountries;
    std::unique_ptr<scl::IButton> m_btnTables, m_btnPlayers, m_btnCountries;
    std::unique_ptr<CCashGamesFullPanel> m_fullPanel;
    std::unique_ptr<CCashGamesSimplePanel> m_simplePanel;
};

} // namespace Poker::forms

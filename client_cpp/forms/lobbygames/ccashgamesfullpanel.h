#pragma once
// The detailed way into a cash game ("/cash_games_full_panel"): the variant and limit, the stake
// and table size (with the players at the lobby's live tables of each), the buy-in within the
// room's bounds, a minimum of players and the number of tables; Play sends one play-now request
// and the room seats the player. Watch is not offered yet; the hide button swaps in the simple panel.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::forms
{

class CCashGamesFullPanel : public gui::CWidgetPokerPanel,
                            public scl::IButtonEvents,
                            public scl::IComboBoxEvents,
                            public scl::IEditEvents
{
public:
    using gui::CSkinLS::getString;
    using gui::CSkinLS::getText;

    static constexpr int kPlayId = 10001;
    static constexpr int kWatchId = 10002;
    static constexpr int kHideSettingsId = 10003;
    static constexpr int kDecrementPlayersId = 10004;
    static constexpr int kIncrementPlayersId = 10005;
    static constexpr int kDecrementTablesId = 10006;
    static constexpr int kIncrementTablesId = 10007;
    static constexpr int kLimitsId = 10008;
    static constexpr int kGameTypeId = 10009;
    static constexpr int kBuyInId = 10010;
    static constexpr int kMinPlayersId = 10011;
    static constexpr int kTablesId = 10012;
    static constexpr int kPlayNowRequest = 267;
    static constexpr int64_t kUnlimited = 2147483647;

    // One entry of the limits list: the stake and the table size (0: the action tables).
    struct CLimit
    {
        int64_t stake = 0;
        uint64_t seats = 0;
    };

    CCashGamesFullPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        std::function<void()> toggleSettings);
    ~CCashGamesFullPanel() override;

    // The (game type, pot type) pairs the family offers, in the list's order.
    static std::vector<std::pair<int32_t, int32_t>> gameTypesOf(int cashGamesType);

    lum::base::CStringUtf8 skinPath() const override { return "/cash_games_full_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void editTextChanged(scl::IEdit* sender) override;

    void setCashGamesType(int type);
    void setMoneyType(int type);
    void playButtonClicked();

    int64_t minBuyIn() const { return m_minBuyIn; }
    int64_t maxBuyIn() const { return m_maxBuyIn; }
    const std::vector<CLimit>& limits() const { return m_limits; }
    const std::vector<std::pair<int32_t, int32_t>>& gameTypes() const { return m_gameTypes; }
    scl::IComboBox& limitsCombo() const { return *m_cmbLimits; }
    scl::IComboBox& gameTypeCombo() const { return *m_cmbGameType; }
    scl::IEdit& buyInEdit() const { return *m_edtBuyIn; }
    scl::IEdit& minPlayersEdit() const { return *m_edtMinPlayers; }
    scl::IEdit& tablesEdit() const { return *m_edtTables; }
    scl::IButton& button(int id) const;
    scl::IStatic& buyInRange() const { return *m_stBuyInRight; }

private:
    bool isChinese() const { return m_cashGamesType == 'I'; }
    std::pair<int32_t, int32_t> selectedGameType() const;
    CLimit selectedLimit() const;
    void fillGameTypes();
    void fillLimits();
    void updateBuyIn();
    int64_t defaultBuyIn(int64_t stake) const;
    // The empty edits get their defaults; the buy-in is clamped to its bounds. False when the
    // edit was empty.
    bool normaliseBuyIn();
    bool normaliseCount(scl::IEdit& edit, const char* empty);
    // The tables still allowed (T) and the lowest count (1, or 0 when none is).
    int tablesAllowed() const;
    int tablesLowest() const { return tablesAllowed() != 0 ? 1 : 0; }
    void updateSteps();
    void step(scl::IEdit& own, int delta);
    void tableWindowsChanged();

    std::function<void()> m_toggleSettings;
    int m_cashGamesType = 0;
    int m_moneyType = '_';
    double m_buyIn = 0;
    int m_minPlayers = 0;
    int m_numberOfTables = 0;
    int64_t m_minBuyIn = 0;
    int64_t m_maxBuyIn = 0;
    std::vector<std::pair<int32_t, int32_t>> m_gameTypes;
    std::vector<CLimit> m_limits;
    std::vector<std::unique_ptr<scl::IButton>> m_buttons;
    std::unique_ptr<scl::IComboBox> m_cmbLimits;
    std::unique_ptr<scl::IComboBox> m_cmbGameType;
    std::unique_ptr<scl::IEdit> m_edtBuyIn;
    std::unique_ptr<scl::IEdit> m_edtMinPlayers;
    std::unique_ptr<scl::IEdit> m_edtTables;
    std::unique_ptr<scl::IStatic> m_stLimits, m_stGameType, m_stBuyInLeft, m_stBuyInRight, m_stPlayersLeft,
        m_stPlayersRight, m_stTablesLeft, m_stTablesRight;
};

} // namespace Poker::forms

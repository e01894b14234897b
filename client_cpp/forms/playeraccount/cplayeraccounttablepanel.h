#pragma once

#include "forms/playeraccount/cplayeraccountpanel.h"
#include "scl/ui/icheckbox.h"

#include <memory>

namespace Poker::scl
{
class IMenu;
}

namespace Poker::forms
{

class CTableDialogCommon;

// The account page over a table window: besides the base, a second set of the table's own play
// controls (replay, back, add money, the sit-out boxes, muck, no straddle, and at tournament tables
// the rebuy and add-on boxes). Each control carries the id of the table's control or menu command it
// stands for, copies its state and passes its clicks on.
class CPlayerAccountTablePanel : public CPlayerAccountPanelBase, public scl::ICheckBoxEvents
{
public:
    static constexpr int kReplayId = 11652;
    static constexpr int kBackId = 11613;
    static constexpr int kBackAnywhereId = 41683;
    static constexpr int kSitOutNextBigBlindAnywhereId = 41711;
    static constexpr int kSitOutNextHandAnywhereId = 41682;
    static constexpr int kAddMoneyId = 41673;
    static constexpr int kSitOutNextBigBlindId = 11725;
    static constexpr int kSitOutId = 11602;
    static constexpr int kMuckId = 11620;
    static constexpr int kNoStraddleId = 11761;
    static constexpr int kAutoRebuyId = 11660;
    static constexpr int kAutoRebuy2xId = 11661;
    static constexpr int kAutoAddonId = 11662;

    CPlayerAccountTablePanel(INavigationControllerPanel* navigation, CTableDialogCommon* window,
                             scl::IMenu* menu);
    ~CPlayerAccountTablePanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/player_account_table_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 controlsPath() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void openTableSettings(gui::CGameOptionsHolder* options) override;
    void destroyWindow() override;

    bool isTournamentTable() const;
    // The panel's control standing for the id (null for none).
    scl::IWindow* control(int controlId) const;
    scl::IWindow* label(int controlId) const;

protected:
    lum::base::CStringUtf8 settingsPageSkinPath() const override;

private:
    struct CCheckRow
    {
        int id = 0;
        std::unique_ptr<scl::IStatic> label;
        std::unique_ptr<scl::ICheckBox> box;
    };
    CCheckRow* row(int controlId) const;
    void loadControls();
    void mirrorButton(scl::IButton* button, bool withVisibility);
    void mirrorCheck(CCheckRow& row, bool withVisibility);
    void followLabel(CCheckRow& row);
    void closeNavigation();

    CTableDialogCommon* m_window;
    scl::IMenu* m_menu;
    std::unique_ptr<scl::IButton> m_btnAddMoney;
    std::unique_ptr<scl::IButton> m_btnReplay;
    std::unique_ptr<scl::IButton> m_btnBack;
    std::unique_ptr<scl::IButton> m_btnBackAnywhere;
    std::unique_ptr<scl::IButton> m_btnSitOutNextBigBlindAnywhere;
    std::unique_ptr<scl::IButton> m_btnSitOutNextHandAnywhere;
    std::unique_ptr<CCheckRow> m_sitOutNextBigBlind;
    std::unique_ptr<CCheckRow> m_sitOut;
    std::unique_ptr<CCheckRow> m_muck;
    std::unique_ptr<CCheckRow> m_noStraddle;
    std::unique_ptr<CCheckRow> m_autoRebuy;
    std::unique_ptr<CCheckRow> m_autoRebuy2x;
    std::unique_ptr<CCheckRow> m_autoAddon;
};

} // namespace Poker::forms

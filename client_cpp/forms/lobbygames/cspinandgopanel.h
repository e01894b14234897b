#pragma once
// The lobby's spin-and-go buy-in panel ("/spin_and_go_panel"): one row per buy-in level of the
// room's configuration (its buy-in and largest prize), one checked; a number of games from 1 to
// 5; Register sends one registration for that many tournaments at the checked level, after the
// registration dialog unless fast registration is on. The room's answer shows in a box; after a
// success the registered callback runs (the lobby refreshes its lists).

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::forms
{

class CSpinAndGoPanel : public gui::CWidgetPokerPanel,
                        public scl::IButtonEvents,
                        public scl::IEditEvents,
                        public scl::ICheckBoxEvents,
                        public scl::IStaticEvents
{
public:
    using gui::CSkinLS::getString;
    using gui::CSkinLS::getText;

    static constexpr int kRegisterId = 10000;
    static constexpr int kIncrementId = 10001;
    static constexpr int kDecrementId = 10002;
    static constexpr int kNumberOfGamesId = 10003;
    static constexpr int kFirstCheckBoxId = 10011;
    static constexpr int kRegisterRequest = 364;
    static constexpr int kRegisterResponse = 365;

    // One buy-in level's controls.
    struct CRow
    {
        std::unique_ptr<scl::IStatic> background;
        std::unique_ptr<scl::ICheckBox> checkBox;
        std::unique_ptr<scl::IStatic> buyInCaption, buyIn, prizeCaption, prize;
    };

    CSpinAndGoPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                    std::function<void()> registered);
    ~CSpinAndGoPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/spin_and_go_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void staticClicked(scl::IStatic* sender) override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}

    // The number of games to register, 1 to 5; the edit is corrected to it.
    unsigned numberOfGames();
    // The money type the amounts show in and the registration pays with: the spin-and-go
    // filter's when it names one, else real money.
    int32_t currentMoneyType() const;

    const std::vector<std::unique_ptr<CRow>>& rows() const { return m_rows; }
    const std::vector<int64_t>& buyIns() const { return m_buyIns; }
    const std::vector<int64_t>& entryFees() const { return m_entryFees; }
    const std::vector<int64_t>& maxPrizes() const { return m_maxPrizes; }
    scl::IButton& registerButton() const { return *m_btnRegister; }
    scl::IButton& incrementButton() const { return *m_btnIncrement; }
    scl::IButton& decrementButton() const { return *m_btnDecrement; }
    scl::IEdit& numberOfGamesEdit() const { return *m_edtNumberOfGames; }

private:
    void buildRows();
    void destroyRows();
    void refreshAmounts();
    void updateStepButtons();
    void step(int delta);
    void registerClicked();
    void onRegisterResponse(const Poker::CMessage& reply);
    const void* requester() const;

    std::function<void()> m_registered;
    // The registration's box is open: it goes once a spin's table comes up (its news is old then).
    bool m_registrationBoxOpen = false;
    std::unique_ptr<scl::IButton> m_btnRegister;
    std::unique_ptr<scl::IButton> m_btnIncrement;
    std::unique_ptr<scl::IButton> m_btnDecrement;
    std::unique_ptr<scl::IStatic> m_stNumberOfGames;
    std::unique_ptr<scl::IEdit> m_edtNumberOfGames;
    std::vector<std::unique_ptr<CRow>> m_rows;
    std::vector<int64_t> m_buyIns;
    std::vector<int64_t> m_entryFees;
    std::vector<int64_t> m_maxPrizes;
    int m_numberOfGames = 1;
};

} // namespace Poker::forms

#pragma once
// Takes money off the player's cash-game seat back to the account: only what lies above the
// table's minimum buy-in, picked with the slider or typed, between 0 and that maximum. The dialog
// only chooses and checks the amount; the table window sends "TableMoneyReturn" after OK.

#include "gui/ui/cwidgetpokerdialog.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Poker::forms
{

class CSeatReturnCashDialog : public gui::CWidgetPokerDialog,
                              public scl::IButtonEvents,
                              public scl::IEditEvents,
                              public scl::ITrackBarEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kEditId = 11401;
    static constexpr int kGameTypeId = 11403;
    static constexpr int kBalanceCaptionId = 11404;
    static constexpr int kBalanceId = 11405;
    static constexpr int kNotEnoughId = 11406;
    static constexpr int kBlindsId = 11407;
    static constexpr int kSliderId = 11408;
    static constexpr int kCommentId = 11409;
    static constexpr int kSliderStep = 100;
    static constexpr uint32_t kBlindsAsMoneyOff = 0x2000;

    CSeatReturnCashDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          gui::CPokerDialogsHolder* parent, uint32_t tableId);
    ~CSeatReturnCashDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/seat_return_cash"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    bool updateData(bool save) override;
    void buttonClicked(scl::IButton* button) override;
    void trackBarValueChanged(scl::ITrackBar* sender, int value) override;
    void formClosed(int result) override;

    // Heard once when the dialog closes: its result and the amount to return.
    void setOnClosed(std::function<void(int result, int64_t amount)> onClosed)
    {
        m_onClosed = std::move(onClosed);
    }

    // The table's minimum buy-in, the player's cash on the seat and what may go back (minor units).
    int64_t minimumBuyIn() const;
    int64_t tableCash() const;
    int64_t returnable() const;
    // The amount OK accepted (minor units), read by the table window after the close.
    int64_t amountToReturn() const { return m_amountToReturn; }
    // The blinds text of the table (its game group decides).
    lum::base::CStringUtf8 blindsText() const;

    scl::IEdit& amountEdit() const { return *m_edtMoney; }
    scl::ITrackBar& slider() const { return *m_slider; }
    scl::IStatic& balanceValue() const { return *m_stBalance; }
    scl::IStatic& notEnough() const { return *m_stNotEnough; }
    scl::IStatic& blinds() const { return *m_stBlinds; }
    scl::IStatic& gameType() const { return *m_stGameType; }
    scl::IStatic& comment() const { return *m_stComment; }
    scl::IButton& okButton() const { return *m_btnOk; }
    scl::IButton& cancelButton() const { return *m_btnCancel; }

    void destroyWindow() override;

private:
    Poker::CTableInfo table() const;
    void refresh();
    void updateState();
    void showAmount(int64_t amount);
    void focusAmount();

    cdm::IClientSessionState* m_session;
    uint32_t m_tableId;
    double m_typedAmount = 0;
    int64_t m_amountToReturn = 0;
    std::unique_ptr<scl::IStatic> m_stGameType, m_stBalanceCaption, m_stBalance, m_stNotEnough, m_stBlinds,
        m_stComment;
    std::unique_ptr<scl::IEdit> m_edtMoney;
    std::unique_ptr<scl::IButton> m_btnOk, m_btnCancel;
    std::unique_ptr<scl::ITrackBar> m_slider;
    std::function<void(int, int64_t)> m_onClosed;
};

} // namespace Poker::forms

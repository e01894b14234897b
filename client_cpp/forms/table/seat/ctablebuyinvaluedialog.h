#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/itrackbar.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Poker
{
class CTableInfo;
}

namespace Poker::forms
{

class ISeatCashServices;

// The small modal dialog in which a buy-in amount is picked between a minimum and a maximum: typed,
// slid, or set with the minimum, two intermediate amounts and the maximum.
class CTableBuyInValueDialog : public gui::CWidgetPokerDialog,
                               public scl::IEditEvents,
                               public scl::ITrackBarEvents,
                               public scl::IButtonEvents
{
public:
    enum ControlId
    {
        kMoneyEditId = 2001,
        kMinButtonId = 2002,
        kIntermediate1Id = 2003,
        kIntermediate2Id = 2004,
        kMaxButtonId = 2005,
        kSliderId = 2006
    };
    static constexpr int kSliderStep = 100;

    // The table record is not owned; onAccepted hears the amount when OK is accepted.
    CTableBuyInValueDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                           const Poker::CTableInfo* table, int64_t amount,
                           std::function<void(int64_t)> onAccepted);
    ~CTableBuyInValueDialog() override;

    // The range and the intermediate amounts (big blinds in big-blind mode, else money).
    void setRange(int64_t minimum, int64_t maximum, int64_t intermediate1, int64_t intermediate2);
    void setAmount(int64_t amount);
    int64_t amount() const { return m_amount; }
    // Parses the edit into the amount; false (with a box) when it is no number or out of range.
    bool validateAmount();

    scl::IEdit* moneyEdit() const { return m_edtMoney.get(); }
    scl::ITrackBar* slider() const { return m_slider.get(); }
    scl::IButton* button(int id) const;

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/table_buyin_value"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton* sender) override;
    void trackBarValueChanged(scl::ITrackBar* sender, int value) override;

private:
    void updateButtons();
    int64_t bigBlind() const;
    lum::base::CStringUtf8 money(int64_t amount) const;

    ISeatCashServices* m_services;
    const Poker::CTableInfo* m_tableInfo;
    int64_t m_amount;
    int64_t m_min;
    int64_t m_max;
    int64_t m_intermediate1;
    int64_t m_intermediate2;
    std::function<void(int64_t)> m_onAccepted;
    std::unique_ptr<scl::IEdit> m_edtMoney;
    std::array<std::unique_ptr<scl::IButton>, 4> m_amountButtons;
    std::unique_ptr<scl::ITrackBar> m_slider;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    bool m_settingSlider = false;
};

} // namespace Poker::forms

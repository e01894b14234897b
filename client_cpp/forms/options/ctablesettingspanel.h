#pragma once

#include "forms/options/ctableframespage.h"

#include <array>
#include <memory>

namespace Poker::forms
{

// The table settings page (tab 10001): the play options of the table windows and the frame part
// of the table hot keys. Values are read when the page opens and written on OK (Sound at once).
class CTableSettingsPanel : public CTableFramesPage
{
public:
    // The option boxes in the order of the skin.
    enum EBox
    {
        kAutoMuck,
        kAutoBlinds,
        kAutoAnte,
        kBetOnEnter,
        kAutoOpenTable,
        kBetAmounts,
        kAnimation,
        kSound,
        kDealerChat,
        kChineseFullDeck,
        kTableFundsInBB,
        kRunItTwice,
        kDontConfirmFold,
        kBoxCount
    };

    CTableSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                        const lum::base::CStringUtf8& skinPath);
    ~CTableSettingsPanel() override;

    lum::base::CStringUtf8 captionText() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void destroyWindow() override;

    // The box, when the skin has it.
    scl::ICheckBox* box(EBox which) const;
    // Animation, dealer messages, run it twice and folding without confirmation stand on other
    // pages too: their boxes show this page's choice. Sound is stored at once, as on the system
    // page, and every open page's Sound box shows it.
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void showShared(ESharedOption option, bool on) override;

private:
    void readOptions(const cc::CGameOptionValues& values) override;
    void writeOptions(cc::CAppGameOptions& options) override;

    std::array<std::unique_ptr<scl::ICheckBox>, kBoxCount> m_boxes;
};

} // namespace Poker::forms

#pragma once

#include "clientcore/cappgameoptions.h"
#include "forms/options/coptionsdialogpage.h"
#include "forms/options/ctableframesgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

#include <array>
#include <memory>

namespace Poker::forms
{

// The table settings page (tab 10001): the play options of the table windows and the frame part
// of the table hot keys. Values are read when the page opens and written on OK.
class CTableSettingsPanel : public COptionsDialogPage,
                            public scl::ICheckBoxEvents,
                            public scl::IButtonEvents,
                            public scl::IStaticEvents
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
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void buttonClicked(scl::IButton* button) override;
    void staticClicked(scl::IStatic* control) override;
    bool updateData(bool save) override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool saveOptions() override;
    void destroyWindow() override;

    // The box, when the skin has it.
    scl::ICheckBox* box(EBox which) const;
    const CTableFramesGroup& frames() const { return m_frames; }
    const cc::CTableHotKeys& hotKeys() const { return m_hotKeys; }

private:
    std::array<std::unique_ptr<scl::ICheckBox>, kBoxCount> m_boxes;
    CTableFramesGroup m_frames;
    cc::CTableHotKeys m_hotKeys;
};

} // namespace Poker::forms

#pragma once

#include "clientcore/cappgameoptions.h"
#include "forms/options/coptionsdialogpage.h"
#include "forms/options/ctableframesgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

// The special capabilities page (tab 10005): run it twice, folding without confirmation and the
// table frames for players of many tables.
class CSpecialCapabilitiesPanel : public COptionsDialogPage,
                                  public scl::ICheckBoxEvents,
                                  public scl::IButtonEvents,
                                  public scl::IStaticEvents
{
public:
    static constexpr int kRunItTwiceId = 40152;
    static constexpr int kDontConfirmFoldId = 40179;

    CSpecialCapabilitiesPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                              const lum::base::CStringUtf8& skinPath);
    ~CSpecialCapabilitiesPanel() override;

    void formClosed(int result) override { COptionsDialogPage::formClosed(result); }
    bool saveOptions() override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    lum::base::CStringUtf8 captionText() const override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void buttonClicked(scl::IButton* button) override;
    void staticClicked(scl::IStatic* control) override;
    void destroyWindow() override;

    scl::ICheckBox* runItTwiceBox() const { return live(m_runItTwice) ? m_runItTwice.get() : nullptr; }
    scl::ICheckBox* dontConfirmFoldBox() const
    {
        return live(m_dontConfirmFold) ? m_dontConfirmFold.get() : nullptr;
    }
    const CTableFramesGroup& frames() const { return m_frames; }
    const cc::CTableHotKeys& hotKeys() const { return m_hotKeys; }

private:
    std::unique_ptr<scl::ICheckBox> m_runItTwice;
    std::unique_ptr<scl::ICheckBox> m_dontConfirmFold;
    CTableFramesGroup m_frames;
    cc::CTableHotKeys m_hotKeys;
};

} // namespace Poker::forms

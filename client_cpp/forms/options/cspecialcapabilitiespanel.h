#pragma once

#include "forms/options/ctableframespage.h"

#include <memory>

namespace Poker::forms
{

// The special capabilities page (tab 10005): run it twice, folding without confirmation and the
// table frames for players of many tables.
class CSpecialCapabilitiesPanel : public CTableFramesPage
{
public:
    static constexpr int kRunItTwiceId = 40152;
    static constexpr int kDontConfirmFoldId = 40179;

    CSpecialCapabilitiesPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                              const lum::base::CStringUtf8& skinPath);
    ~CSpecialCapabilitiesPanel() override;

    void formClosed(int result) override { COptionsDialogPage::formClosed(result); }
    void LoadSkin() override;
    void EnableControls() override;
    lum::base::CStringUtf8 captionText() const override;
    void destroyWindow() override;
    // Run it twice and folding without confirmation also stand on the table page.
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void showShared(ESharedOption option, bool on) override;

    scl::ICheckBox* runItTwiceBox() const { return live(m_runItTwice) ? m_runItTwice.get() : nullptr; }
    scl::ICheckBox* dontConfirmFoldBox() const
    {
        return live(m_dontConfirmFold) ? m_dontConfirmFold.get() : nullptr;
    }

private:
    void readOptions(const cc::CGameOptionValues& values) override;
    void writeOptions(cc::CAppGameOptions& options) override;

    std::unique_ptr<scl::ICheckBox> m_runItTwice;
    std::unique_ptr<scl::ICheckBox> m_dontConfirmFold;
};

} // namespace Poker::forms

#pragma once

#include "clientcore/media/csoundprovider.h"
#include "forms/options/coptionsdialogpage.h"
#include "gui/base/cressoundscheme.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

class CCustomSoundOptionsPanel;

// The sound page (tab 10011): all sounds on or off and the master volume, live while the
// dialog is open and put back when it closes without OK; one row per table sound, in a
// scrolling container; the reset to defaults.
class CSoundOptionsPanel : public COptionsDialogPage,
                           public scl::ICheckBoxEvents,
                           public scl::IButtonEvents,
                           public scl::ITrackBarEvents
{
public:
    static constexpr int kResetId = 10101;
    static constexpr int kEnabledId = 10102;
    static constexpr int kMasterVolumeId = 10103;
    static constexpr int kSoundsChangedKind = 76;

    CSoundOptionsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       const lum::base::CStringUtf8& skinPath);
    ~CSoundOptionsPanel() override;

    // The media players of the page's previews (tests record them); empty restores the default.
    static void setPlayerFactory(cc::SoundPlayerFactory factory);

    void formClosed(int result) override;
    bool saveOptions() override;
    void resetToDefaults(bool skipQuestion) override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    lum::base::CStringUtf8 captionText() const override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void trackBarValueChanged(scl::ITrackBar* bar, int value) override;
    void destroyWindow() override;

    const std::vector<CCustomSoundOptionsPanel*>& rows() const { return m_rows; }
    gui::IPokerPanel* rowsContainer() const { return m_container; }
    scl::ICheckBox* enabledBox() const { return m_enabled.get(); }
    // "Sound" stored elsewhere (another page's box, a menu): the box shows it, and a close without
    // OK keeps it.
    void showSound(bool on);
    scl::ITrackBar* masterVolumeSlider() const { return m_masterVolume.get(); }
    scl::IStatic* masterVolumeCaption() const { return m_masterVolumeCaption.get(); }
    scl::IStatic* customSoundsCaption() const { return m_customSoundsCaption.get(); }
    cc::CTableSoundProvider& provider() { return m_provider; }

private:
    void destroyRows();

    std::unique_ptr<gui::CResSoundScheme> m_tableScheme;
    gui::CResSoundScheme m_clientScheme;
    cc::CTableSoundProvider m_provider;
    bool m_savedMuted;
    int m_savedMasterVolume;
    std::unique_ptr<scl::ICheckBox> m_enabled;
    std::unique_ptr<scl::IStatic> m_masterVolumeCaption;
    std::unique_ptr<scl::ITrackBar> m_masterVolume;
    std::unique_ptr<scl::IStatic> m_customSoundsCaption;
    std::vector<CCustomSoundOptionsPanel*> m_rows;
    std::unique_ptr<scl::IButton> m_btnReset;
    gui::IPokerPanel* m_container = nullptr;
};

} // namespace Poker::forms

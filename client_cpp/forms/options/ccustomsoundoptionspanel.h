#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/itrackbar.h"

#include <memory>

namespace Poker::cc
{
class CCustomSound;
class CTableSoundProvider;
} // namespace Poker::cc

namespace Poker::forms
{

// One row of the sound page: a table sound on or off, its own volume, a preview, and a file of
// the player's own in place of the skin's. It edits the entry of the page's provider; the page
// saves.
class CCustomSoundOptionsPanel : public gui::CWidgetPokerPanel,
                                 public scl::ICheckBoxEvents,
                                 public scl::IButtonEvents,
                                 public scl::ITrackBarEvents
{
public:
    static constexpr int kEnabledId = 10001;
    static constexpr int kVolumeId = 10002;
    static constexpr int kPlayId = 10003;
    static constexpr int kBrowseId = 10004;
    static constexpr int kResetId = 10005;

    CCustomSoundOptionsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                             cc::CCustomSound* entry, cc::CTableSoundProvider* provider,
                             const lum::base::CStringUtf8& skinPath);
    ~CCustomSoundOptionsPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void trackBarValueChanged(scl::ITrackBar* bar, int value) override;

    // The page's reset: the controls from the entry (a new entry after the provider's rebuild).
    void refreshFromEntry(cc::CCustomSound* entry);
    cc::CCustomSound* entry() const { return m_entry; }
    scl::ICheckBox* enabledBox() const { return m_enabled.get(); }
    scl::ITrackBar* volumeSlider() const { return m_volume.get(); }
    scl::IButton* playButton() const { return m_play.get(); }
    scl::IButton* browseButton() const { return m_browse.get(); }
    scl::IButton* markedBrowseButton() const { return m_browseMarked.get(); }
    scl::IButton* resetButton() const { return m_reset.get(); }

private:
    void updateFileToolTip();
    void browseForFile();
    void resetCustomFile();

    cc::CCustomSound* m_entry;
    cc::CTableSoundProvider* m_provider;
    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::ICheckBox> m_enabled;
    std::unique_ptr<scl::ITrackBar> m_volume;
    std::unique_ptr<scl::IButton> m_play;
    std::unique_ptr<scl::IButton> m_browse;
    std::unique_ptr<scl::IButton> m_browseMarked;
    std::unique_ptr<scl::IButton> m_reset;
};

} // namespace Poker::forms

#pragma once

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/options/coptionsdialogpage.h"
#include "forms/options/ctableframesgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

// An options page with the table-frame group over the game options' hot keys: it reads the
// options when it opens, keeps the frame part of the hot keys while open and writes it on OK.
// A page adds its own boxes through readOptions and writeOptions.
class CTableFramesPage : public COptionsDialogPage,
                         public scl::ICheckBoxEvents,
                         public scl::IButtonEvents,
                         public scl::IStaticEvents
{
public:
    CTableFramesPage(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                     const lum::base::CStringUtf8& skinPath);
    ~CTableFramesPage() override;

    void InitDialog() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    bool saveOptions() override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void buttonClicked(scl::IButton* button) override;
    void staticClicked(scl::IStatic* control) override;
    void destroyWindow() override;
    void showFrames(const cc::CTableHotKeys& frames) override;

    const CTableFramesGroup& frames() const { return m_frames; }
    const cc::CTableHotKeys& hotKeys() const { return m_hotKeys; }

protected:
    // Loads the frame group under the page's node; the first missing control throws.
    void loadFrames();
    void readValues() override;
    // The page's own controls from the options read as it opens.
    virtual void readOptions(const cc::CGameOptionValues& values) = 0;
    // The page's own controls into the options (and settings) on OK.
    virtual void writeOptions(cc::CAppGameOptions& options) = 0;

private:
    CTableFramesGroup m_frames;
    cc::CTableHotKeys m_hotKeys;
};

} // namespace Poker::forms

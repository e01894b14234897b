#pragma once

#include "forms/options/coptionsdialogpage.h"
#include "scl/ui/icheckbox.h"

#include <memory>

namespace Poker::forms
{

// The tournaments settings page (tab 10006): the tournament lobby at start and fast
// registration, applied on OK.
class CTournamentsSettingsPanel : public COptionsDialogPage, public scl::ICheckBoxEvents
{
public:
    static constexpr int kDontOpenLobbyId = 40171;
    static constexpr int kFastRegistrationId = 40172;

    CTournamentsSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                              const lum::base::CStringUtf8& skinPath);
    ~CTournamentsSettingsPanel() override;

    bool saveOptions() override;
    void readValues() override;
    void LoadSkin() override;
    void EnableControls() override;
    lum::base::CStringUtf8 captionText() const override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}
    void destroyWindow() override;

    scl::ICheckBox* dontOpenLobbyBox() const { return m_dontOpenLobby.get(); }
    scl::ICheckBox* fastRegistrationBox() const { return m_fastRegistration.get(); }

private:
    std::unique_ptr<scl::ICheckBox> m_dontOpenLobby;
    std::unique_ptr<scl::ICheckBox> m_fastRegistration;
};

// An options page without options of its own; no tab makes it yet.
class CSecuritySettingsPanel : public COptionsDialogPage, public scl::ICheckBoxEvents
{
public:
    CSecuritySettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                           const lum::base::CStringUtf8& skinPath);
    lum::base::CStringUtf8 captionText() const override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}
    // Opens the settings store and writes nothing.
    bool saveOptions() override;
};

} // namespace Poker::forms

/*
 * Declares the options page that combines check boxes and a currency list, receiving the events of
 * both itself. The page owns its controls for its whole life, while their windows come and go with
 * LoadSkin and destroyWindow.
 */
#pragma once

#include "forms/options/coptionsdialogpage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/istatic.h"

#include <map>
#include <memory>

namespace Poker::forms
{

// The system settings page (tab 10003): animation and sound, the notifications the room sends
// and the currency of the room's page tooltips. Sound and the currency apply at once.
class CSystemSettingsPanel : public COptionsDialogPage,
                             public scl::ICheckBoxEvents,
                             public scl::IComboBoxEvents
{
public:
    // These ids are given to the controls as they load. Only the currency id is compared later, as
    // the check boxes are recognised by pointer.
    static constexpr int kAnimationId = 40103;
    static constexpr int kSoundId = 40104;
    static constexpr int kSystemNotificationsId = 40164;
    static constexpr int kInfoNotificationsId = 40165;
    static constexpr int kTooltipCurrencyId = 40212;

    CSystemSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                         const lum::base::CStringUtf8& skinPath);
    ~CSystemSettingsPanel() override;

    void formClosed(int result) override { COptionsDialogPage::formClosed(result); }
    bool saveOptions() override;
    void readValues() override;
    void LoadSkin() override;
    void EnableControls() override;
    lum::base::CStringUtf8 captionText() const override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void showShared(ESharedOption option, bool on) override;
    void comboBoxSelectionChanged(scl::IComboBox* combo, int index) override;
    void destroyWindow() override;

    // The accessors below hand out pointers that the page still owns. A control may have no window
    // yet, so check isWindow before using it as one.
    const std::map<int, lum::base::CStringUtf8>& currencies() const { return m_currencies; }
    scl::ICheckBox* animationBox() const { return m_animation.get(); }
    scl::ICheckBox* soundBox() const { return m_sound.get(); }
    scl::ICheckBox* systemNotificationsBox() const { return m_systemNotifications.get(); }
    scl::ICheckBox* infoNotificationsBox() const { return m_infoNotifications.get(); }
    scl::IComboBox* currencyCombo() const { return m_currency.get(); }

private:
    // Keys run from 0 without gaps, so a currency's key equals its position in the list. Keep it
    // so when adding one.
    std::map<int, lum::base::CStringUtf8> m_currencies;
    // Created in the constructor and kept until the page is destroyed; destroyWindow removes only
    // the windows.
    std::unique_ptr<scl::ICheckBox> m_animation;
    std::unique_ptr<scl::ICheckBox> m_sound;
    std::unique_ptr<scl::ICheckBox> m_systemNotifications;
    std::unique_ptr<scl::ICheckBox> m_infoNotifications;
    std::unique_ptr<scl::IStatic> m_tooltipLabel;
    std::unique_ptr<scl::IComboBox> m_currency;
};

} // namespace Poker::forms

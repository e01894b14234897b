#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker::utils
{
class TTFilterTournaments;
class TTFilterSitAngGoTournaments;
} // namespace Poker::utils

namespace Poker::forms
{

// The classic tournament filter panel: game type, speed, pot type, show registering and hide
// play money. Written into the filter only when its form closes with 1.
class CTournamentsViewFilterPanel : public gui::CWidgetPokerPanel,
                                    public scl::IComboBoxEvents,
                                    public scl::ICheckBoxEvents,
                                    public scl::IButtonEvents
{
public:
    static constexpr int kPotRadioCount = 4;

    CTournamentsViewFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                utils::TTFilterTournaments* filter, const lum::base::CStringUtf8& skinPath,
                                bool deleteOnClose);
    ~CTournamentsViewFilterPanel() override;

    virtual lum::base::CStringUtf8 captionTextId() const;
    // The controls into the filter, then kind 64 queued.
    virtual void applyToFilter();

    // The box's state while its window exists, else the filter's flag.
    bool isShowRegChecked() const;
    bool isHidePlayMoneyChecked() const;

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;

    void comboBoxSelectionChanged(scl::IComboBox* /*sender*/, int /*index*/) override {}
    void checkBoxStateChanged(scl::ICheckBox* /*sender*/) override {}
    void buttonClicked(scl::IButton* /*button*/) override {}

    scl::IComboBox* gameTypeCombo() const { return m_cmbGameType.get(); }
    scl::IComboBox* speedCombo() const { return m_cmbSpeed.get(); }
    // Any, fixed, unlimited, pot limit.
    scl::ICheckBox* potRadio(int index) const { return m_potRadios[static_cast<size_t>(index)].get(); }
    scl::ICheckBox* showRegBox() const { return m_chkShowReg.get(); }
    scl::ICheckBox* hidePlayMoneyBox() const { return m_chkHidePlayMoney.get(); }

protected:
    // Kept apart so that a derived panel's start runs only after a sound base start.
    bool m_started = false;
    utils::TTFilterTournaments* m_filter;

private:
    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IStatic> m_lblGameType;
    std::unique_ptr<scl::IComboBox> m_cmbGameType;
    std::unique_ptr<scl::IStatic> m_lblSpeed;
    std::unique_ptr<scl::IComboBox> m_cmbSpeed;
    std::unique_ptr<scl::IStatic> m_lblPotType;
    std::array<std::unique_ptr<scl::ICheckBox>, kPotRadioCount> m_potRadios;
    std::unique_ptr<scl::ICheckBox> m_chkShowReg;
    std::unique_ptr<scl::ICheckBox> m_chkHidePlayMoney;
};

// The sit-and-go twin: the players per table as a free number when the configuration lists no
// sizes, else as a list of the configured sizes.
class CSitAndGoViewFilterPanel : public CTournamentsViewFilterPanel, public scl::IEditEvents
{
public:
    CSitAndGoViewFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                             bool myTournaments, utils::TTFilterSitAngGoTournaments* filter,
                             const lum::base::CStringUtf8& skinPath, bool deleteOnClose);
    ~CSitAndGoViewFilterPanel() override;

    lum::base::CStringUtf8 captionTextId() const override;
    void applyToFilter() override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;

    scl::IEdit* maxPlayersEdit() const { return m_edMaxPlayers.get(); }
    scl::IComboBox* maxPlayersCombo() const { return m_cmbMaxPlayers.get(); }

private:
    bool m_myTournaments;
    std::unique_ptr<scl::IStatic> m_lblMaxPlayers;
    std::unique_ptr<scl::IEdit> m_edMaxPlayers;
    std::unique_ptr<scl::IComboBox> m_cmbMaxPlayers;
};

} // namespace Poker::forms

#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/istatic.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker::utils
{
class TTFilterTables;
}

namespace Poker::forms
{

// The general criteria of the classic cash-tables filter dialog: seats and speed combos and the
// hide boxes. Written into the filter only when its form closes with 1.
class CTablesViewFilterPanel : public gui::CWidgetPokerPanel,
                               public scl::IComboBoxEvents,
                               public scl::ICheckBoxEvents,
                               public scl::IButtonEvents
{
public:
    CTablesViewFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                           utils::TTFilterTables* filter, int gameType,
                           const lum::base::CStringUtf8& skinPath);
    ~CTablesViewFilterPanel() override;

    virtual lum::base::CStringUtf8 captionTextId() const;
    // The controls into the filter, then kind 63 queued.
    virtual void applyToFilter();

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

    // The game type of the list whose filter the dialog edits.
    int gameType() const { return m_gameType; }
    scl::IComboBox* maxPlayersCombo() const { return m_cmbMaxPlayers.get(); }
    scl::IComboBox* speedCombo() const { return m_cmbSpeed.get(); }
    scl::ICheckBox* hideFullBox() const { return m_chkHideFull.get(); }
    scl::ICheckBox* hidePlayMoneyBox() const { return m_chkHidePlayMoney.get(); }
    scl::ICheckBox* hideEmptyBox() const { return m_chkHideEmpty.get(); }

private:
    utils::TTFilterTables* m_filter;
    int m_gameType;
    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IComboBox> m_cmbSpeed;
    std::unique_ptr<scl::IComboBox> m_cmbMaxPlayers;
    std::unique_ptr<scl::ICheckBox> m_chkHideFull;
    std::unique_ptr<scl::ICheckBox> m_chkHidePlayMoney;
    std::unique_ptr<scl::ICheckBox> m_chkHideEmpty;
    std::unique_ptr<scl::IStatic> m_lblSpeed;
    std::unique_ptr<scl::IStatic> m_lblMaxPlayers;
};

// The pot-type choice of the classic cash-tables filter dialog; the scoring choice for the
// Chinese-poker game types. Only the shown set of radios is read and written.
class CTablesViewPotFilterPanel : public gui::CWidgetPokerPanel, public scl::ICheckBoxEvents
{
public:
    // The radios in their order: any, fixed, unlimited, pot limit, then scoring none, 16, 24, 26.
    static constexpr int kRadioCount = 8;

    CTablesViewPotFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                              utils::TTFilterTables* filter, int gameType,
                              const lum::base::CStringUtf8& skinPath);
    ~CTablesViewPotFilterPanel() override;

    static bool isChineseGameType(int gameType);

    virtual lum::base::CStringUtf8 captionTextId() const;
    // The checked radio of the shown set into `PotTypeAdvancedOption`; nothing while the panel
    // is folded away.
    virtual void applyToFilter();

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;

    void checkBoxStateChanged(scl::ICheckBox* /*sender*/) override {}

    // The dialog folded the panel away: the stored choice stays.
    void setFolded(bool folded) { m_folded = folded; }
    scl::ICheckBox* radio(int index) const { return m_radios[static_cast<size_t>(index)].get(); }
    // The value of the checked radio of the shown set (0 for none or the any/none radio).
    int32_t checkedValue() const;

private:
    utils::TTFilterTables* m_filter;
    int m_gameType;
    lum::base::CStringUtf8 m_skinPath;
    bool m_folded = false;
    std::unique_ptr<scl::IStatic> m_lblPotType;
    std::array<std::unique_ptr<scl::ICheckBox>, kRadioCount> m_radios;
};

} // namespace Poker::forms

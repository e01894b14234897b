#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::utils
{
class TTFilter;
class TTFilterTables;
class TTFilterTournaments;
} // namespace Poker::utils

namespace Poker::forms
{

// An option pop-up of a plain filter panel: a child panel of the lobby window with a background
// box, a close button that shows the opener's caption and check boxes that edit one criterion of
// the filter in place. It closes on its close button or a press outside its box; the opener
// applies the filter when the pop-up leaves the opener's holder.
class CFilterOptionPanel : public gui::CWidgetPokerPanel,
                           public scl::ICheckBoxEvents,
                           public scl::IButtonEvents
{
public:
    ~CFilterOptionPanel() override;

    using gui::IPokerDialog::getString;
    using gui::IPokerDialog::getText;
    using gui::IPokerDialog::hasText;

    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void LoadSkin() override;
    // A press outside the box closes the pop-up.
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    // The close button (the only button) closes the pop-up.
    void buttonClicked(scl::IButton* button) override;
    // Handled only while the pop-up's window lives on.
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    const lum::base::CStringUtf8& caption() const { return m_caption; }
    scl::IStatic* background() const { return m_stCheckboxesBg.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }
    // Whether the point (form coordinates) lies in the box.
    bool insideBox(const scl::CPoint& pos) const;

protected:
    CFilterOptionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* holder, lum::base::CStringUtf8 caption);

    // The boxes of the pop-up, after the background and the close button.
    virtual void loadOptions() = 0;
    virtual void destroyOptions() = 0;
    void loadBackground();
    void loadCloseButton();
    // A check box of the pop-up's node with the pop-up as listener.
    void loadBox(scl::ICheckBox& box, const lum::base::CStringUtf8& relativePath, int id, unsigned style,
                 const lum::base::CStringUtf8& text);
    static void destroyControl(scl::IWindow* window);

    lum::base::CStringUtf8 m_caption;
    std::unique_ptr<scl::IStatic> m_stCheckboxesBg;
    std::unique_ptr<scl::IButton> m_btnClose;
};

// One fixed box of a multiple-choice pop-up: its node, text id and value (0: the all box).
struct COptionBoxDef
{
    const char* path;
    const char* textId;
    int32_t value;
    bool optional;
};

// A pop-up with a fixed all box and value boxes over one set of the filter: ticking a value box
// adds or removes its value, the all box empties the set; the all box ends ticked exactly
// when the set is empty.
class CMultiChoiceFilterPanel : public CFilterOptionPanel
{
public:
    ~CMultiChoiceFilterPanel() override;

    void InitDialog() override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;

    // The box of a value (0: the all box); null when the skin has none.
    scl::ICheckBox* box(int32_t value) const;
    // The values of the loaded boxes, in skin order (0 first).
    std::vector<int32_t> loadedValues() const;
    // Unticks every loaded value box.
    void uncheckOtherBoxes();

    // The set the pop-up edits: has(0) exactly when empty, add(0) empties, remove(0) does nothing.
    virtual bool has(int32_t value) const = 0;
    virtual void add(int32_t value) = 0;
    virtual void remove(int32_t value) = 0;

protected:
    // statesAtInit: the states are set after the initialisation, else at each skin load.
    CMultiChoiceFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                            gui::CPokerDialogsHolder* holder, lum::base::CStringUtf8 caption,
                            std::vector<COptionBoxDef> defs, bool statesAtInit);

    void loadOptions() override;
    void destroyOptions() override;
    void applyStates();

    std::vector<COptionBoxDef> m_defs;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_boxes;
    bool m_statesAtInit;
};

// Blinds classes of the tables: all, low 4, medium 3, high 2, ultra 1.
class CTableBlindsFilterPanel : public CMultiChoiceFilterPanel
{
public:
    CTableBlindsFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                            gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                            const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/table_blinds_panel"; }
    bool has(int32_t value) const override;
    void add(int32_t value) override;
    void remove(int32_t value) override;

private:
    utils::TTFilter* m_filter;
};

// Minimum buy-in classes of the tables; the ultra box only when the skin has it.
class CTableBuyInFilterPanel : public CMultiChoiceFilterPanel
{
public:
    CTableBuyInFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                           gui::CPokerDialogsHolder* holder, utils::TTFilterTables* filter,
                           const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/table_buy_in_panel"; }
    bool has(int32_t value) const override;
    void add(int32_t value) override;
    void remove(int32_t value) override;

private:
    utils::TTFilterTables* m_filter;
};

// Tournament states; the sit-and-go box only when the skin has it. States are set once, after
// the initialisation.
class CTournamentStateFilterPanel : public CMultiChoiceFilterPanel
{
public:
    CTournamentStateFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                gui::CPokerDialogsHolder* holder, utils::TTFilterTournaments* filter,
                                const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/tournament_state_panel"; }
    bool has(int32_t value) const override;
    void add(int32_t value) override;
    void remove(int32_t value) override;

private:
    utils::TTFilterTournaments* m_filter;
};

// Tournament buy-in classes: freeroll 5, low 4, medium 3, high 2, ultra 1.
class CTournamentBuyInFilterPanel : public CMultiChoiceFilterPanel
{
public:
    CTournamentBuyInFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                gui::CPokerDialogsHolder* holder, utils::TTFilterTournaments* filter,
                                const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/tournament_buy_in_panel"; }
    bool has(int32_t value) const override;
    void add(int32_t value) override;
    void remove(int32_t value) override;

private:
    utils::TTFilterTournaments* m_filter;
};

// Tournament buy-in types: freeze-out 1, rebuy 2, add-on 3.
class CTournamentBuyInTypeFilterPanel : public CMultiChoiceFilterPanel
{
public:
    CTournamentBuyInTypeFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                    gui::CPokerDialogsHolder* holder, utils::TTFilterTournaments* filter,
                                    const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/tournament_buy_in_type_panel"; }
    bool has(int32_t value) const override;
    void add(int32_t value) override;
    void remove(int32_t value) override;

private:
    utils::TTFilterTournaments* m_filter;
};

// Satellites included (0), excluded (1) or only (2), as radio boxes; a choice closes the pop-up.
class CTournamentSatelliteFilterPanel : public CFilterOptionPanel
{
public:
    CTournamentSatelliteFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                    gui::CPokerDialogsHolder* holder, utils::TTFilterTournaments* filter,
                                    const lum::base::CStringUtf8& caption);
    ~CTournamentSatelliteFilterPanel() override;
    lum::base::CStringUtf8 skinPath() const override { return "/tournament_satellite_panel"; }
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    scl::ICheckBox* box(int32_t value) const;

protected:
    void loadOptions() override;
    void destroyOptions() override;

private:
    utils::TTFilterTournaments* m_filter;
    std::unique_ptr<scl::ICheckBox> m_chkInclude;
    std::unique_ptr<scl::ICheckBox> m_chkExclude;
    std::unique_ptr<scl::ICheckBox> m_chkOnly;
};

// Table sizes of a list from the configuration: an any box ("/chk_table_size1") and one box per
// size ("/chk_table_sizeN" for entry N-1). A box keeps the size of its node number. The box
// grows by one row static per box; its sliding fillet moves up by as much.
class CSizeFilterPanelBase : public CFilterOptionPanel
{
public:
    ~CSizeFilterPanelBase() override;

    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    const std::vector<std::unique_ptr<scl::ICheckBox>>& boxes() const { return m_checkBoxes; }
    // The node number of each box, in box order (1: the any box).
    const std::vector<int>& boxNumbers() const { return m_numbers; }
    scl::IStatic* slidingFillet() const { return m_stSlidingFillet.get(); }
    scl::IStatic* notSlidingFillet() const { return m_stNotSlidingFillet.get(); }
    // The sizes offered, read from the configuration.
    virtual std::vector<uint32_t> sizeList() const = 0;

protected:
    // stopAtGap: the first missing node ends the boxes, else it is skipped.
    CSizeFilterPanelBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                         gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                         lum::base::CStringUtf8 caption, bool stopAtGap);

    void loadOptions() override;
    void destroyOptions() override;
    void loadFillets();
    void growBackground();

    utils::TTFilter* m_filter;
    bool m_stopAtGap;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_checkBoxes;
    std::vector<int> m_numbers;
    std::unique_ptr<scl::IStatic> m_stSlidingFillet;
    std::unique_ptr<scl::IStatic> m_stNotSlidingFillet;
    std::unique_ptr<scl::IStatic> m_stRow;
};

// Cash-table sizes ("TableAllowedSeats").
class CTableSizeFilterPanel : public CSizeFilterPanelBase
{
public:
    CTableSizeFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                          gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                          const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/table_size_panel"; }
    std::vector<uint32_t> sizeList() const override;
};

// Sit-and-go sizes ("TournamentAllowedMaxPlayers").
class CSitAndGoTableSizeFilterPanel : public CSizeFilterPanelBase
{
public:
    CSitAndGoTableSizeFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                  gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                                  const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 skinPath() const override { return "/sit_and_go_table_size_panel"; }
    std::vector<uint32_t> sizeList() const override;
};

// Game types: one box per game type whose node "/chk_<code>" the skin has, control id
// 88000 + code, then the any box (88000). Edits the tournaments filter, else the tables
// filter, and saves it on every click.
class CGameTypeFilterPanel : public CFilterOptionPanel
{
public:
    static constexpr int kFirstId = 88000;

    CGameTypeFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                         gui::CPokerDialogsHolder* holder, utils::TTFilter* tournamentsFilter,
                         utils::TTFilter* tablesFilter, const lum::base::CStringUtf8& caption);
    ~CGameTypeFilterPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    void InitDialog() override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void applyGameTypeClick(utils::TTFilter& filter, scl::ICheckBox* sender, int32_t value);
    const std::vector<std::unique_ptr<scl::ICheckBox>>& boxes() const { return m_checkBoxes; }

protected:
    void loadOptions() override;
    void destroyOptions() override;

private:
    utils::TTFilter* m_tournamentsFilter;
    utils::TTFilter* m_tablesFilter;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_checkBoxes;
};

} // namespace Poker::forms

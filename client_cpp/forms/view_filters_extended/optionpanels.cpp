/*
 * Runs the lobby's filter pop-ups, small panels of check boxes that edit a bound filter in place.
 * The pop-up base loads the background, the close button and then the subclass's options, and
 * closes on a press outside the box. A click arrives in checkBoxStateChanged, which asks the
 * filter for its current choice, changes it and then sets the marks to match. The filters are raw
 * pointers that the panels do not delete, so each must stay alive while its pop-up can take
 * clicks. The game-type pop-up saves its filter after a click; the others change it in memory and
 * leave saving to other code.
 */
#include "forms/view_filters_extended/optionpanels.h"

#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "gui/base/cresloader.h"
#include "lum/logging/clogger.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/combolists.h"
#include "utils/formservices.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Shared by the size pop-ups, for a click on a stale entry, and the game-type pop-up, for a failed
// start.
lum::base::logging::CLogger s_optionLogger("Forms.FilterOption");

constexpr unsigned kBoxStyle = 3;
// The satellite choices exclude one another, so their boxes carry the radio flag on top of the
// plain box style.
constexpr unsigned kOptionRadioStyle = 3 | scl::kCheckBoxRadio;
constexpr unsigned kOptionButtonStyle = 11;

} // namespace

// ---- the pop-up base

CFilterOptionPanel::CFilterOptionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder* holder, CStringUtf8 caption)
    : gui::CWidgetPokerPanel(session, pump, holder, false), m_caption(std::move(caption)),
      m_stCheckboxesBg(scl::IStatic::createInstance(0, nullptr)),
      m_btnClose(scl::IButton::createInstance(0, this))
{
}

// A virtual call from here could no longer reach a subclass's destroyOptions, so the subclasses
// that own option controls call it in their own destructors.
CFilterOptionPanel::~CFilterOptionPanel() = default;

gui::CResLoader& CFilterOptionPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CFilterOptionPanel::stringBundle() const
{
    return clientStrings();
}

// The window check makes a repeated call harmless, so destroyWindow and a later destructor can
// both run the same clean-up. Only the window goes; the control object stays with its owner.
void CFilterOptionPanel::destroyControl(scl::IWindow* window)
{
    if (windowExists(window))
        window->destroyWindow();
}

void CFilterOptionPanel::loadBackground()
{
    resLoader().loadStatic(this, -1, skinPath() + "/st_checkboxes_bg", 0, CStringUtf8(), *m_stCheckboxesBg);
}

// The pop-up's caption is the text of its close button, so a click on the caption closes the panel
// through buttonClicked.
void CFilterOptionPanel::loadCloseButton()
{
    resLoader().loadButton(this, 0, skinPath() + "/btn_close", kOptionButtonStyle, m_caption, *m_btnClose);
}

// relativePath is appended to the panel's own skinPath(), so one call serves every subclass. The
// box passed in must already exist as an object; its window is what gets loaded here.
void CFilterOptionPanel::loadBox(scl::ICheckBox& box, const CStringUtf8& relativePath, int id, unsigned style,
                                 const CStringUtf8& text)
{
    resLoader().loadCheckBox(this, id, skinPath() + relativePath, style, text, box);
}

// The order matters: a size pop-up grows the background from inside loadOptions, so the background
// has to be loaded before the options are.
void CFilterOptionPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadBackground();
    loadCloseButton();
    loadOptions();
}

// False while the background has no window, in which case mousePressed treats every press as
// outside and closes the pop-up.
bool CFilterOptionPanel::insideBox(const scl::CPoint& pos) const
{
    const scl::IWindow* box = scl::WIN(m_stCheckboxesBg.get());
    return windowExists(box) && box->windowRect().contains(pos);
}

void CFilterOptionPanel::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    if (insideBox(pos))
    {
        gui::CWidgetPokerPanel::mousePressed(pos, left, right);
        return;
    }
    // A press outside the box dismisses the pop-up. Choices already made stay in the filter, since
    // each click edits it at once and there is nothing to confirm or roll back.
    ClosePanel(0);
}

// The sender is not looked at: the close button is the one button the pop-up base creates with
// this panel as its listener.
void CFilterOptionPanel::buttonClicked(scl::IButton* /*button*/)
{
    ClosePanel(0);
}

// Drops the notification when the panel has no window or no Qt object behind it, so the
// framework's handler does not run for a pop-up that is already torn down.
void CFilterOptionPanel::queueNotification(const cdm::CNotification* notification)
{
    if (!isWindow())
        return;
    QPointer<QObject> guard(qObject());
    if (guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

// Takes the controls down in the reverse of LoadSkin's order, options first and the panel's own
// window last, so that no child outlives its parent window.
void CFilterOptionPanel::destroyWindow()
{
    destroyOptions();
    destroyControl(scl::WIN(m_btnClose.get()));
    destroyControl(scl::WIN(m_stCheckboxesBg.get()));
    gui::CWidgetPokerPanel::destroyWindow();
}

// ---- multiple choice

CMultiChoiceFilterPanel::CMultiChoiceFilterPanel(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump,
                                                 gui::CPokerDialogsHolder* holder, CStringUtf8 caption,
                                                 std::vector<COptionBoxDef> defs, bool statesAtInit)
    : CFilterOptionPanel(session, pump, holder, std::move(caption)), m_defs(std::move(defs)),
      m_statesAtInit(statesAtInit)
{
    // Creates one box object per definition, so m_boxes[i] belongs to m_defs[i] for the panel's
    // whole life. An object may still lack a window, which is why the methods below test
    // windowExists before using a box.
    for (size_t i = 0; i < m_defs.size(); ++i)
        m_boxes.emplace_back(scl::ICheckBox::createInstance(0, this));
}

CMultiChoiceFilterPanel::~CMultiChoiceFilterPanel()
{
    destroyOptions();
}

void CMultiChoiceFilterPanel::loadOptions()
{
    for (size_t i = 0; i < m_defs.size(); ++i)
    {
        const COptionBoxDef& def = m_defs[i];
        scl::ICheckBox& box = *m_boxes[i];
        // An optional entry whose node the skin lacks stays without a window and is skipped from
        // then on. A required entry is loaded without this test.
        if (def.optional && !checkControlNode(def.path, scl::WIN(&box)))
            continue;
        loadBox(box, def.path, -1, kBoxStyle, getText(def.textId));
        // Marks are set here unless the panel asked for them at InitDialog. has() is the
        // subclass's, so this must not run from a constructor.
        if (!m_statesAtInit)
            box.setCheckState(has(def.value), false);
    }
}

// Destroys the windows but keeps the box objects, so the pairing with m_defs survives and
// loadOptions can fill the same boxes again.
void CMultiChoiceFilterPanel::destroyOptions()
{
    for (auto it = m_boxes.rbegin(); it != m_boxes.rend(); ++it)
        destroyControl(scl::WIN(it->get()));
}

// The marks come after the base's start because applyStates passes over boxes that have no window
// yet.
void CMultiChoiceFilterPanel::InitDialog()
{
    CFilterOptionPanel::InitDialog();
    if (m_statesAtInit)
        applyStates();
}

void CMultiChoiceFilterPanel::applyStates()
{
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (windowExists(scl::WIN(m_boxes[i].get())))
            m_boxes[i]->setCheckState(has(m_defs[i].value), false);
}

// Null means either that no entry has this value or that its box was not loaded from the skin;
// callers cannot tell the two apart.
scl::ICheckBox* CMultiChoiceFilterPanel::box(int32_t value) const
{
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].value == value)
            return windowExists(scl::WIN(m_boxes[i].get())) ? m_boxes[i].get() : nullptr;
    return nullptr;
}

std::vector<int32_t> CMultiChoiceFilterPanel::loadedValues() const
{
    std::vector<int32_t> values;
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (windowExists(scl::WIN(m_boxes[i].get())))
            values.push_back(m_defs[i].value);
    return values;
}

// Clears the marks only. The filter is not touched here; the caller has already told it through
// add(0).
void CMultiChoiceFilterPanel::uncheckOtherBoxes()
{
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].value != 0 && windowExists(scl::WIN(m_boxes[i].get())))
            m_boxes[i]->setCheckState(false, false);
}

// The filter, not the mark on the box, decides which way a click goes. With utils::stLow selected
// in the blinds pop-up, a click on its box finds has(stLow) true, removes it and clears the mark;
// the next click finds it false, adds it and sets the mark. A sender that is not one of the
// panel's boxes changes nothing.
void CMultiChoiceFilterPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    scl::ICheckBox* all = nullptr;
    int32_t value = 0;
    bool known = false;
    // The loop runs to the end without a break because it looks for two things at once: the
    // clicked box and the "all" box, the entry with value 0.
    for (size_t i = 0; i < m_defs.size(); ++i)
    {
        if (m_defs[i].value == 0)
            all = m_boxes[i].get();
        if (m_boxes[i].get() == sender)
        {
            value = m_defs[i].value;
            known = true;
        }
    }
    if (!known)
        return;
    if (value != 0)
    {
        if (has(value))
        {
            remove(value);
            sender->setCheckState(false, false);
        }
        else
        {
            add(value);
            sender->setCheckState(true, false);
        }
    }
    else
    {
        // The "all" box does not toggle: clicking it while it is checked selects 0 again and
        // leaves it checked.
        add(0);
        sender->setCheckState(true, false);
        uncheckOtherBoxes();
    }
    // Whether "all" holds after the click is the filter's answer, so its mark is read back rather
    // than worked out here. This covers removing the last single value as well as adding the
    // first.
    if (all && windowExists(scl::WIN(all)))
        all->setCheckState(has(0), false);
}

// ---- the fixed pop-ups

namespace
{

// Each entry gives the node path below the skin path, the text id, the value handed to the filter
// and whether the node may be missing. The value 0 marks the "all" box, which checkBoxStateChanged
// handles differently from the rest.
std::vector<COptionBoxDef> blindsBoxes()
{
    return {{"/chk_all", "dlg.table-blinds-panel.chk-all", 0, false},
            {"/chk_low", "dlg.table-blinds-panel.chk-low", utils::stLow, false},
            {"/chk_medium", "dlg.table-blinds-panel.chk-medium", utils::stMedium, false},
            {"/chk_high", "dlg.table-blinds-panel.chk-high", utils::stHigh, false},
            {"/chk_ultra", "dlg.table-blinds-panel.chk-ultra", utils::stUltra, false}};
}

// The values here run downwards, from 4 for low to 1 for ultra, and are not the utils::st
// constants of the blinds list. They go to the filter's minimum buy-in calls, so the two sets must
// not be swapped.
std::vector<COptionBoxDef> tableBuyInBoxes()
{
    return {{"/chk_all", "dlg.table-buy-in-panel.chk-all", 0, false},
            {"/chk_low", "dlg.table-buy-in-panel.chk-low", 4, false},
            {"/chk_medium", "dlg.table-buy-in-panel.chk-medium", 3, false},
            {"/chk_high", "dlg.table-buy-in-panel.chk-high", 2, false},
            {"/chk_ultra", "dlg.table-buy-in-panel.chk-ultra", 1, true}};
}

// The values are character codes and their case matters: 'd' is the box for starting in one day,
// 'D' the one for completed. The sit-and-go box appears only where the skin has it.
std::vector<COptionBoxDef> stateBoxes()
{
    return {{"/chk_all", "dlg.tournament-state-panel.chk-all", 0, false},
            {"/chk_late_registration", "dlg.tournament-state-panel.chk-late-registration", 'l', false},
            {"/chk_in_1_hour", "dlg.tournament-state-panel.chk-in-1-hour", 'h', false},
            {"/chk_in_1_day", "dlg.tournament-state-panel.chk-in-1-day", 'd', false},
            {"/chk_running", "dlg.tournament-state-panel.chk-running", 'R', false},
            {"/chk_completed", "dlg.tournament-state-panel.chk-completed", 'D', false},
            {"/chk_sng", "dlg.tournament-state-panel.chk-sng", 'N', true}};
}

std::vector<COptionBoxDef> tournamentBuyInBoxes()
{
    return {{"/chk_all", "dlg.tournament-buy-in-panel.chk-all", 0, false},
            {"/chk_freeroll", "dlg.tournament-buy-in-panel.chk-freeroll", utils::stFreeroll, false},
            {"/chk_low", "dlg.tournament-buy-in-panel.chk-low", utils::stLow, false},
            {"/chk_medium", "dlg.tournament-buy-in-panel.chk-medium", utils::stMedium, false},
            {"/chk_high", "dlg.tournament-buy-in-panel.chk-high", utils::stHigh, false},
            {"/chk_ultra", "dlg.tournament-buy-in-panel.chk-ultra", utils::stUltra, false}};
}

std::vector<COptionBoxDef> buyInTypeBoxes()
{
    return {{"/chk_all", "dlg.tournament-buy-in-type-panel.chk-all", 0, false},
            {"/chk_freeze_out", "dlg.tournament-buy-in-type-panel.chk-freeze-out", 1, false},
            {"/chk_rebuy", "dlg.tournament-buy-in-type-panel.chk-rebuy", 2, false},
            {"/chk_add_on", "dlg.tournament-buy-in-type-panel.chk-add-on", 3, false}};
}

} // namespace

CTableBlindsFilterPanel::CTableBlindsFilterPanel(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump,
                                                 gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                                                 const CStringUtf8& caption)
    : CMultiChoiceFilterPanel(session, pump, holder, caption, blindsBoxes(), false), m_filter(filter)
{
}

// Without a filter has() is false for every value, 0 included, so the boxes load unchecked, and
// add() and remove() do nothing. The other multiple-choice pop-ups treat a null filter the same
// way.
bool CTableBlindsFilterPanel::has(int32_t value) const
{
    return m_filter && m_filter->isStakesTypeSelected(value);
}

void CTableBlindsFilterPanel::add(int32_t value)
{
    if (m_filter)
        m_filter->addStakesType(value);
}

void CTableBlindsFilterPanel::remove(int32_t value)
{
    if (m_filter)
        m_filter->removeStakesType(value);
}

CTableBuyInFilterPanel::CTableBuyInFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               gui::CPokerDialogsHolder* holder,
                                               utils::TTFilterTables* filter, const CStringUtf8& caption)
    : CMultiChoiceFilterPanel(session, pump, holder, caption, tableBuyInBoxes(), false), m_filter(filter)
{
}

// Reads the minimum buy-in choice, which the filter reaches through calls separate from the stakes
// types, so this pop-up and the blinds one edit different criteria.
bool CTableBuyInFilterPanel::has(int32_t value) const
{
    return m_filter && m_filter->isMinBuyInTypeSelected(value);
}

void CTableBuyInFilterPanel::add(int32_t value)
{
    if (m_filter)
        m_filter->addMinBuyInType(value);
}

void CTableBuyInFilterPanel::remove(int32_t value)
{
    if (m_filter)
        m_filter->removeMinBuyInType(value);
}

CTournamentStateFilterPanel::CTournamentStateFilterPanel(cdm::IClientSessionState* session,
                                                         cc::CNotificationPump* pump,
                                                         gui::CPokerDialogsHolder* holder,
                                                         utils::TTFilterTournaments* filter,
                                                         const CStringUtf8& caption)
    : CMultiChoiceFilterPanel(session, pump, holder, caption, stateBoxes(), true), m_filter(filter)
{
}

// This panel passes true for statesAtInit, so its marks are first read from the filter in
// InitDialog and not while the boxes load.
bool CTournamentStateFilterPanel::has(int32_t value) const
{
    return m_filter && m_filter->isTournamentStateSelected(value);
}

void CTournamentStateFilterPanel::add(int32_t value)
{
    if (m_filter)
        m_filter->addTournamentState(value);
}

void CTournamentStateFilterPanel::remove(int32_t value)
{
    if (m_filter)
        m_filter->removeTournamentState(value);
}

CTournamentBuyInFilterPanel::CTournamentBuyInFilterPanel(cdm::IClientSessionState* session,
                                                         cc::CNotificationPump* pump,
                                                         gui::CPokerDialogsHolder* holder,
                                                         utils::TTFilterTournaments* filter,
                                                         const CStringUtf8& caption)
    : CMultiChoiceFilterPanel(session, pump, holder, caption, tournamentBuyInBoxes(), false), m_filter(filter)
{
}

// Tournament buy-in classes are held as the filter's stakes types, through the same calls as the
// table blinds, with utils::stFreeroll as an extra class.
bool CTournamentBuyInFilterPanel::has(int32_t value) const
{
    return m_filter && m_filter->isStakesTypeSelected(value);
}

void CTournamentBuyInFilterPanel::add(int32_t value)
{
    if (m_filter)
        m_filter->addStakesType(value);
}

void CTournamentBuyInFilterPanel::remove(int32_t value)
{
    if (m_filter)
        m_filter->removeStakesType(value);
}

CTournamentBuyInTypeFilterPanel::CTournamentBuyInTypeFilterPanel(cdm::IClientSessionState* session,
                                                                 cc::CNotificationPump* pump,
                                                                 gui::CPokerDialogsHolder* holder,
                                                                 utils::TTFilterTournaments* filter,
                                                                 const CStringUtf8& caption)
    : CMultiChoiceFilterPanel(session, pump, holder, caption, buyInTypeBoxes(), false), m_filter(filter)
{
}

// The buy-in type (freeze-out, rebuy, add-on) is a criterion of its own beside the buy-in class,
// so a choice here leaves the stakes types alone.
bool CTournamentBuyInTypeFilterPanel::has(int32_t value) const
{
    return m_filter && m_filter->isBuyInTypeSelected(value);
}

void CTournamentBuyInTypeFilterPanel::add(int32_t value)
{
    if (m_filter)
        m_filter->addBuyInType(value);
}

void CTournamentBuyInTypeFilterPanel::remove(int32_t value)
{
    if (m_filter)
        m_filter->removeBuyInType(value);
}

// ---- satellites

CTournamentSatelliteFilterPanel::CTournamentSatelliteFilterPanel(cdm::IClientSessionState* session,
                                                                 cc::CNotificationPump* pump,
                                                                 gui::CPokerDialogsHolder* holder,
                                                                 utils::TTFilterTournaments* filter,
                                                                 const CStringUtf8& caption)
    : CFilterOptionPanel(session, pump, holder, caption), m_filter(filter),
      m_chkInclude(scl::ICheckBox::createInstance(0, this)),
      m_chkExclude(scl::ICheckBox::createInstance(0, this)),
      m_chkOnly(scl::ICheckBox::createInstance(0, this))
{
}

CTournamentSatelliteFilterPanel::~CTournamentSatelliteFilterPanel()
{
    destroyOptions();
}

void CTournamentSatelliteFilterPanel::loadOptions()
{
    // 0 is include, 1 exclude and 2 only. Without a filter the include box is checked; a stored
    // value outside 0 to 2 would leave all three unchecked.
    const int value = m_filter ? m_filter->m_satelliteType : 0;
    loadBox(*m_chkInclude, "/chk_include", -1, kOptionRadioStyle,
            getText("dlg.tournament-satellite-panel.chk-include"));
    loadBox(*m_chkExclude, "/chk_exclude", -1, kOptionRadioStyle,
            getText("dlg.tournament-satellite-panel.chk-exclude"));
    loadBox(*m_chkOnly, "/chk_only", -1, kOptionRadioStyle,
            getText("dlg.tournament-satellite-panel.chk-only"));
    m_chkInclude->setCheckState(value == 0, false);
    m_chkExclude->setCheckState(value == 1, false);
    m_chkOnly->setCheckState(value == 2, false);
}

void CTournamentSatelliteFilterPanel::destroyOptions()
{
    destroyControl(scl::WIN(m_chkOnly.get()));
    destroyControl(scl::WIN(m_chkExclude.get()));
    destroyControl(scl::WIN(m_chkInclude.get()));
}

// Must map values to boxes exactly as loadOptions does, since checkBoxStateChanged finds the
// clicked value by trying 0, 1 and 2 here. Unlike the multiple-choice lookup, it returns a box
// even if it has no window.
scl::ICheckBox* CTournamentSatelliteFilterPanel::box(int32_t value) const
{
    switch (value)
    {
    case 0:
        return m_chkInclude.get();
    case 1:
        return m_chkExclude.get();
    case 2:
        return m_chkOnly.get();
    default:
        return nullptr;
    }
}

// One choice ends the pop-up, so the other marks need no update: they are read afresh from the
// filter at the next load. The panel closes even when the clicked choice was already set or there
// is no filter.
void CTournamentSatelliteFilterPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    for (int value = 0; value <= 2; ++value)
        if (sender == box(value))
        {
            if (m_filter)
                m_filter->m_satelliteType = value;
            ClosePanel(0);
            // Returns at once, so nothing of the panel is touched after it has been closed.
            return;
        }
}

// ---- table sizes

CSizeFilterPanelBase::CSizeFilterPanelBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                           gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                                           CStringUtf8 caption, bool stopAtGap)
    : CFilterOptionPanel(session, pump, holder, std::move(caption)), m_filter(filter), m_stopAtGap(stopAtGap),
      m_stSlidingFillet(scl::IStatic::createInstance(0, nullptr)),
      m_stNotSlidingFillet(scl::IStatic::createInstance(0, nullptr)),
      m_stRow(scl::IStatic::createInstance(0, nullptr))
{
}

CSizeFilterPanelBase::~CSizeFilterPanelBase()
{
    destroyOptions();
}

// All three statics are optional in the skin. The sliding fillet moves when the background grows,
// and the row static supplies the height of one row; without it the background keeps its size.
void CSizeFilterPanelBase::loadFillets()
{
    gui::CResLoader& loader = resLoader();
    if (checkControlNode("/st_checkboxes_bg_sliding_fillet", scl::WIN(m_stSlidingFillet.get())))
        loader.loadStatic(this, -1, skinPath() + "/st_checkboxes_bg_sliding_fillet", 0, CStringUtf8(),
                          *m_stSlidingFillet);
    if (checkControlNode("/st_checkboxes_bg_not_sliding_fillet", scl::WIN(m_stNotSlidingFillet.get())))
        loader.loadStatic(this, -1, skinPath() + "/st_checkboxes_bg_not_sliding_fillet", 0, CStringUtf8(),
                          *m_stNotSlidingFillet);
    if (checkControlNode("/st_row", scl::WIN(m_stRow.get())))
        loader.loadStatic(this, -1, skinPath() + "/st_row", 0x40, CStringUtf8(), *m_stRow);
}

void CSizeFilterPanelBase::destroyOptions()
{
    while (!m_checkBoxes.empty())
    {
        destroyControl(scl::WIN(m_checkBoxes.back().get()));
        m_checkBoxes.pop_back();
    }
    // m_numbers runs parallel to m_checkBoxes and must be emptied with it, or a later click would
    // look up the wrong entry.
    m_numbers.clear();
    destroyControl(scl::WIN(m_stRow.get()));
    destroyControl(scl::WIN(m_stNotSlidingFillet.get()));
    destroyControl(scl::WIN(m_stSlidingFillet.get()));
}

void CSizeFilterPanelBase::loadOptions()
{
    // Drops the boxes of an earlier load, so that loading the skin again does not double them.
    while (!m_checkBoxes.empty())
    {
        destroyControl(scl::WIN(m_checkBoxes.back().get()));
        m_checkBoxes.pop_back();
    }
    m_numbers.clear();
    loadFillets();
    const std::vector<uint32_t> sizes = sizeList();
    // One more than the list, because box 1 is the "any" box and the sizes start at box 2.
    const int count = static_cast<int>(sizes.size()) + 1;
    for (int n = 1; n <= count; ++n)
    {
        const CStringUtf8 path = "/chk_table_size" + CStringUtf8::fromInt32(n);
        // A missing node either ends the list or is skipped, as the subclass chose. With nodes 1,
        // 2 and 4 present and three sizes, stopping gives boxes 1 and 2, while skipping gives 1, 2
        // and 4.
        if (!resLoader().hasNode(skinPath() + path))
        {
            if (m_stopAtGap)
                break;
            continue;
        }
        std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(0, this));
        // Box n shows entry n - 2. With sizes 2, 6 and 9, box 1 is "any" with size 0, box 2 shows
        // 2 and box 4 shows 9.
        const uint32_t size = n == 1 ? 0 : sizes[static_cast<size_t>(n - 2)];
        const CStringUtf8 text =
            n == 1 ? getText("dlg.table-size-panel.chk-any") : CStringUtf8::fromUInt64(size);
        loadBox(*box, path, -1, kBoxStyle, text);
        box->setCheckState(m_filter && m_filter->isMaxPlayersSelected(size), false);
        m_checkBoxes.push_back(std::move(box));
        // Keeps the skin number, since a skipped node makes the position in m_checkBoxes differ
        // from it.
        m_numbers.push_back(n);
    }
    // Has to follow the loop, because the growth depends on how many boxes were really created,
    // the "any" box included.
    growBackground();
}

void CSizeFilterPanelBase::growBackground()
{
    growCheckListBackground(m_stCheckboxesBg.get(), m_stRow.get(), m_stSlidingFillet.get(),
                            static_cast<int>(m_checkBoxes.size()));
}

// Finds the box's position, turns it into its skin number and from that into an entry of the size
// list. The filter's own state then decides between adding and removing the size, and the "any"
// mark is read back last.
void CSizeFilterPanelBase::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (m_checkBoxes.empty() || !m_filter)
        return;
    size_t index = m_checkBoxes.size();
    for (size_t i = 0; i < m_checkBoxes.size(); ++i)
        if (m_checkBoxes[i].get() == sender)
            index = i;
    if (index == m_checkBoxes.size())
        return;
    const int number = m_numbers[index];
    if (number == 1)
    {
        // "Any" replaces the whole choice instead of joining it. Boxes are created in ascending
        // number, so box 1 is at the front and the loop can start at 1 to clear the rest.
        m_filter->setMaxPlayers(0);
        for (size_t i = 1; i < m_checkBoxes.size(); ++i)
            m_checkBoxes[i]->setCheckState(false, false);
    }
    else
    {
        // The list read again: a box whose entry is gone changes nothing.
        const std::vector<uint32_t> sizes = sizeList();
        // number is at least 2 here, because 1 was handled above, so the subtraction cannot wrap.
        const size_t entry = static_cast<size_t>(number - 2);
        if (entry >= sizes.size())
        {
            LUM_LOG_WARN(s_optionLogger, "The size list no longer has the box's entry: the click is ignored");
            sender->setCheckState(!sender->checkState(), false);
        }
        else
        {
            const uint64_t value = sizes[entry];
            if (value != 0 && m_filter->isMaxPlayersSelected(value))
            {
                m_filter->removeMaxPlayers(value);
                sender->setCheckState(false, false);
            }
            else
            {
                m_filter->addMaxPlayers(value);
                sender->setCheckState(true, false);
            }
        }
    }
    // The skin may lack the "any" box, in which case the front box is an ordinary size and must
    // not take this mark. front() is valid because the empty case returned at the top and both
    // vectors are filled together.
    if (m_numbers.front() == 1)
        m_checkBoxes.front()->setCheckState(m_filter->isMaxPlayersSelected(0), false);
}

CTableSizeFilterPanel::CTableSizeFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                             gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                                             const CStringUtf8& caption)
    : CSizeFilterPanelBase(session, pump, holder, filter, caption, false)
{
}

// Asks the service on each call and keeps no copy, so the list may differ between loading the
// boxes and a later click. checkBoxStateChanged checks the range for that reason.
std::vector<uint32_t> CTableSizeFilterPanel::sizeList() const
{
    return utils::formServices().allowedSeats(0);
}

CSitAndGoTableSizeFilterPanel::CSitAndGoTableSizeFilterPanel(cdm::IClientSessionState* session,
                                                             cc::CNotificationPump* pump,
                                                             gui::CPokerDialogsHolder* holder,
                                                             utils::TTFilter* filter,
                                                             const CStringUtf8& caption)
    : CSizeFilterPanelBase(session, pump, holder, filter, caption, true)
{
}

// Supplies the tournament list of player limits. This panel is built with stopAtGap true, so its
// boxes end at the first number the skin lacks.
std::vector<uint32_t> CSitAndGoTableSizeFilterPanel::sizeList() const
{
    return utils::formServices().tournamentAllowedMaxPlayers();
}

// ---- game types

CGameTypeFilterPanel::CGameTypeFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                           gui::CPokerDialogsHolder* holder,
                                           utils::TTFilter* tournamentsFilter, utils::TTFilter* tablesFilter,
                                           const CStringUtf8& caption)
    : CFilterOptionPanel(session, pump, holder, caption), m_tournamentsFilter(tournamentsFilter),
      m_tablesFilter(tablesFilter)
{
}

CGameTypeFilterPanel::~CGameTypeFilterPanel()
{
    destroyOptions();
}

// The tournaments filter takes precedence when both are given. With neither the path is empty, so
// the pop-up needs at least one filter to find its own skin nodes.
CStringUtf8 CGameTypeFilterPanel::skinPath() const
{
    if (m_tournamentsFilter)
        return "/tournament_game_type_panel";
    if (m_tablesFilter)
        return "/table_game_type_panel";
    return CStringUtf8();
}

void CGameTypeFilterPanel::destroyOptions()
{
    while (!m_checkBoxes.empty())
    {
        destroyControl(scl::WIN(m_checkBoxes.back().get()));
        m_checkBoxes.pop_back();
    }
}

void CGameTypeFilterPanel::loadOptions()
{
    destroyOptions();
    std::vector<int> values = utils::staticAllowedValues();
    // The "any" entry goes last on purpose: applyGameTypeClick expects its box at the back of
    // m_checkBoxes.
    values.push_back(0);
    for (const int value : values)
    {
        const CStringUtf8 path = "/chk_" + CStringUtf8::fromInt32(value);
        if (!resLoader().hasNode(skinPath() + path))
            continue;
        std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(0, this));
        const CStringUtf8 text = value == 0 ? getText("dlg.tournament-game-type-panel.chk-any")
                                            : gameTypeConverter().findByValue(value).text;
        // The control id carries the game type. Value 5 loads "/chk_5" with id kFirstId + 5, and a
        // click subtracts kFirstId to get 5 back, so no separate table of values is needed.
        loadBox(*box, path, kFirstId + value, kBoxStyle, text);
        m_checkBoxes.push_back(std::move(box));
    }
}

// The marks are set here and not in loadOptions. An exception during the start is caught, logged
// and shown to the user, and the form closes, so a half-started pop-up does not stay open.
void CGameTypeFilterPanel::InitDialog()
{
    try
    {
        CFilterOptionPanel::InitDialog();
        utils::TTFilter* filter = m_tournamentsFilter ? m_tournamentsFilter : m_tablesFilter;
        if (filter)
            for (const auto& box : m_checkBoxes)
                box->setCheckState(filter->isGameTypeSelected(scl::WIN(box.get())->ctrlID() - kFirstId),
                                   false);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_optionLogger, CStringUtf8("The game-type pop-up failed to start: ") + e.what());
        showError(errorText(e), "Kav Poker");
        closeForm(0);
    }
}

// Applies one click to one filter, then brings the "any" mark, the filter's advanced-options flag
// and its stored copy up to date. Value 0 resets the choice to "any"; other values toggle.
void CGameTypeFilterPanel::applyGameTypeClick(utils::TTFilter& filter, scl::ICheckBox* sender, int32_t value)
{
    if (value != 0)
    {
        // Confirms that the sender is one of the panel's boxes before the filter is toggled.
        for (const auto& box : m_checkBoxes)
            if (box.get() == sender)
            {
                if (filter.isGameTypeSelected(value))
                {
                    filter.removeGameType(value);
                    sender->setCheckState(false, false);
                }
                else
                {
                    filter.addGameType(value);
                    sender->setCheckState(true, false);
                }
                break;
            }
    }
    else
    {
        filter.setGameType(0);
        // Stops one short of the end to leave out the "any" box, which is set from the filter
        // below.
        for (size_t i = 0; i + 1 < m_checkBoxes.size(); ++i)
            m_checkBoxes[i]->setCheckState(false, false);
    }
    // An id equal to kFirstId means value 0, so the mark is set only if the last box really is the
    // "any" box; a skin without that node leaves another game type there.
    if (!m_checkBoxes.empty() && scl::WIN(m_checkBoxes.back().get())->ctrlID() == kFirstId)
        m_checkBoxes.back()->setCheckState(filter.isGameTypeSelected(0), false);
    // The flag is worked out after the edit and before save(), so the saved filter carries the
    // value that matches its new choices.
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    filter.save();
}

void CGameTypeFilterPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (!sender)
        return;
    const int32_t value = scl::WIN(sender)->ctrlID() - kFirstId;
    if (m_tournamentsFilter)
        applyGameTypeClick(*m_tournamentsFilter, sender, value);
    if (m_tablesFilter)
        applyGameTypeClick(*m_tablesFilter, sender, value);
}

} // namespace Poker::forms

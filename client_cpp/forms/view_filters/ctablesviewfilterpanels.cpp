/*
 * Two panels edit one shared TTFilterTables: the first its seats, speed and hide options, the
 * second its pot type or scoring. Both follow the same path: LoadSkin makes the controls from the
 * skin, InitDialog fills them from the filter, and formClosed writes them back when the result is
 * 1. The filter is a plain pointer that may be null and otherwise has to outlive the panel. Only
 * the first panel queues a notification of the change.
 */
#include "forms/view_filters/ctablesviewfilterpanels.h"

#include "cdm/cnotification.h"
#include "cdm/inotificationqueue.h"
#include "forms/formskin.h"
#include "forms/view_filters/filterdialogconfig.h"
#include "forms/view_filters/viewfiltercontrols.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "gui/base/cresloader.h"
#include "utils/combolists.h"
#include "utils/ttfilter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using namespace viewfilters;

namespace
{

// One radio button: the skin path below the panel's own, the id of its text, and the value the
// filter stores when it is checked. The order of the rows matters, because InitDialog and
// checkedValue address the two sets of four by index.
struct CRadio
{
    const char* path;
    const char* textId;
    int32_t value;
};

// The pot-type set (shown for every game but the Chinese-poker ones), then the scoring set.
constexpr CRadio kRadios[CTablesViewPotFilterPanel::kRadioCount] = {
    {"/rb-pot-type-any", "dlg.tables-view-filter.caption.pot.any", 0},
    {"/rb-pot-type-fixed", "dlg.tables-view-filter.caption.pot.fixed", 'F'},
    {"/rb-pot-type-unlimited", "dlg.tables-view-filter.caption.pot.unlimited", 'U'},
    {"/rb-pot-type-pot-limit", "dlg.tables-view-filter.caption.pot.pot-limit", 'P'},
    {"/rb-scoring-none", "dlg.tables-view-filter.caption.pot.scoring-none", 0},
    {"/rb-scoring-16", "dlg.tables-view-filter.caption.pot.scoring16", 'O'},
    {"/rb-scoring-24", "dlg.tables-view-filter.caption.pot.scoring24", 'T'},
    {"/rb-scoring-26", "dlg.tables-view-filter.caption.pot.scoring26", 'W'}};

// Does nothing when the dialog has no notification queue.
void queueKind(gui::IPokerDialog& dialog, int kind)
{
    if (cdm::INotificationQueue* queue = filterNotificationQueue(dialog))
        queue->pushKind(kind);
}

} // namespace

// ---- CTablesViewFilterPanel

CTablesViewFilterPanel::CTablesViewFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               utils::TTFilterTables* filter, int gameType,
                                               const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(session, pump, nullptr, true), m_filter(filter), m_gameType(gameType),
      m_skinPath(skinPath), m_cmbSpeed(scl::IComboBox::createInstance(0, this)),
      m_cmbMaxPlayers(scl::IComboBox::createInstance(0, this)),
      m_chkHideFull(scl::ICheckBox::createInstance(0, this)),
      m_chkHidePlayMoney(scl::ICheckBox::createInstance(0, this)),
      m_chkHideEmpty(scl::ICheckBox::createInstance(0, this)),
      m_lblSpeed(scl::IStatic::createInstance(0, nullptr)),
      m_lblMaxPlayers(scl::IStatic::createInstance(0, nullptr))
{
    // formClosed goes on reading the controls after the base class has handled the close, so the
    // panel must outlive it.
    m_deleteOnClose = false;
}

CTablesViewFilterPanel::~CTablesViewFilterPanel()
{
    // Called here because the base destructor runs when the control members are already gone, and
    // a virtual call from there would no longer reach this override.
    destroyWindow();
}

void CTablesViewFilterPanel::destroyWindow()
{
    // The controls go first, while the panel's window that holds them still exists.
    destroyControls({scl::WIN(m_cmbSpeed.get()), scl::WIN(m_cmbMaxPlayers.get()),
                     scl::WIN(m_chkHideFull.get()), scl::WIN(m_chkHidePlayMoney.get()),
                     scl::WIN(m_chkHideEmpty.get()), scl::WIN(m_lblSpeed.get()),
                     scl::WIN(m_lblMaxPlayers.get())});
    gui::CWidgetPokerPanel::destroyWindow();
}

gui::CResLoader& CTablesViewFilterPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTablesViewFilterPanel::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CTablesViewFilterPanel::captionTextId() const
{
    return "dlg.tournaments-view-filter.caption";
}

CStringUtf8 CTablesViewFilterPanel::captionText() const
{
    return gui::CSkinLS::getText(captionTextId());
}

void CTablesViewFilterPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8& path = m_skinPath;
    loader.loadStatic(this, -1, path + "/lbl-max-players", 0,
                      gui::CSkinLS::getText("dlg.tables-view-filter.caption.max-players"), *m_lblMaxPlayers);
    loader.loadComboBox(this, -1, path + "/cmb-max-players", 0, *m_cmbMaxPlayers);
    loader.loadStatic(this, -1, path + "/lbl-speed", 0,
                      gui::CSkinLS::getText("dlg.tables-view-filter.caption.speed"), *m_lblSpeed);
    loader.loadComboBox(this, -1, path + "/cmb-speed", 0, *m_cmbSpeed);
    // With m_useMoneyType set, the box gets an extra style bit here, is hidden in InitDialog and
    // is ignored in applyToFilter; the three places belong together. A null filter counts as not
    // set.
    const bool useMoneyType = m_filter && m_filter->m_useMoneyType;
    loader.loadCheckBox(this, -1, path + "/chk-hide-play-money", kCheckBoxStyle | (useMoneyType ? 0x40u : 0u),
                        gui::CSkinLS::getText("dlg.tournaments-view-filter.chk-hide-play-money"),
                        *m_chkHidePlayMoney);
    loader.loadCheckBox(this, -1, path + "/chk-hide-full-tables", kCheckBoxStyle,
                        gui::CSkinLS::getText("dlg.tables-view-filter.chkhidefull"), *m_chkHideFull);
    loader.loadCheckBox(this, -1, path + "/chk-hide-empty-tables", kCheckBoxStyle,
                        gui::CSkinLS::getText("dlg.tables-view-filter.chk-hide-empty"), *m_chkHideEmpty);
}

void CTablesViewFilterPanel::InitDialog()
{
    try
    {
        gui::CWidgetPokerPanel::InitDialog();
    }
    catch (const std::exception& e)
    {
        // The failure is reported and goes no further; the controls keep what LoadSkin gave them.
        reportInitFailure(*this, *this, e);
        return;
    }
    // Without a filter the combo boxes stay unfilled, and applyToFilter later writes nothing.
    if (!m_filter)
        return;
    // The list has to be filled before selectData looks for the stored value in it; the same holds
    // for the speeds below.
    if (QComboBox* q = qtCombo(m_cmbMaxPlayers.get()))
        utils::fillSeatsCombo(q, true, configuredTableSeats(), 'H');
    selectData(m_cmbMaxPlayers.get(), static_cast<int64_t>(m_filter->firstMaxPlayers()));
    if (QComboBox* q = qtCombo(m_cmbSpeed.get()))
        utils::fillGameSpeedCombo(q, true, configuredTableSpeeds());
    selectData(m_cmbSpeed.get(), m_filter->firstBaseTimeout());
    m_chkHideFull->setCheckState(m_filter->m_hideFull, false);
    m_chkHideEmpty->setCheckState(m_filter->m_hideEmpty, false);
    m_chkHidePlayMoney->setCheckState(m_filter->m_hidePlayMoney, false);
    if (m_filter->m_useMoneyType)
        scl::WIN(m_chkHidePlayMoney.get())->showWindowImmediately(false);
}

void CTablesViewFilterPanel::formClosed(int result)
{
    gui::CWidgetPokerPanel::formClosed(result);
    // Any other result leaves the filter as it was, since the controls do not write to it while
    // the panel is open.
    if (result == 1)
        applyToFilter();
}

void CTablesViewFilterPanel::applyToFilter()
{
    if (!m_filter)
        return;
    m_filter->setMaxPlayers(static_cast<uint64_t>(currentData(m_cmbMaxPlayers.get())));
    m_filter->setBaseTimeout(static_cast<uint32_t>(currentData(m_cmbSpeed.get())));
    m_filter->m_hideFull = m_chkHideFull->checkState();
    m_filter->m_hideEmpty = m_chkHideEmpty->checkState();
    // While the filter goes by money type the box is hidden, so its state must not count: a true
    // left from earlier becomes false here.
    m_filter->m_hidePlayMoney = m_filter->m_useMoneyType ? false : m_chkHidePlayMoney->checkState();
    // Queued after the fields above are written, so a reader of the filter finds the new values.
    // It is sent even when nothing changed.
    queueKind(*this, cdm::CNotification::ntTablesFilterChanged);
}

// ---- CTablesViewPotFilterPanel

CTablesViewPotFilterPanel::CTablesViewPotFilterPanel(cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump,
                                                     utils::TTFilterTables* filter, int gameType,
                                                     const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(session, pump, nullptr, true), m_filter(filter), m_gameType(gameType),
      m_skinPath(skinPath), m_lblPotType(scl::IStatic::createInstance(0, nullptr))
{
    for (auto& radio : m_radios)
        radio.reset(scl::ICheckBox::createInstance(0, this));
    // Owned by its dialog, which may end before the panel's form ever closes.
    m_deleteOnClose = false;
}

CTablesViewPotFilterPanel::~CTablesViewPotFilterPanel()
{
    destroyWindow();
}

void CTablesViewPotFilterPanel::destroyWindow()
{
    // As in the other panel, the controls are destroyed before the window that holds them.
    for (auto& radio : m_radios)
        destroyControls({scl::WIN(radio.get())});
    destroyControls({scl::WIN(m_lblPotType.get())});
    gui::CWidgetPokerPanel::destroyWindow();
}

// Decides which set of four buttons applies; InitDialog and checkedValue must both use it, or the
// value read would come from buttons that are not shown.
bool CTablesViewPotFilterPanel::isChineseGameType(int gameType)
{
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'N' ||
           gameType == 'U';
}

gui::CResLoader& CTablesViewPotFilterPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTablesViewPotFilterPanel::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CTablesViewPotFilterPanel::captionTextId() const
{
    return "dlg.tournaments-view-filter.caption";
}

CStringUtf8 CTablesViewPotFilterPanel::captionText() const
{
    return gui::CSkinLS::getText(captionTextId());
}

void CTablesViewPotFilterPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadStatic(this, -1, m_skinPath + "/lbl-pot-type", 0,
                      gui::CSkinLS::getText("dlg.tables-view-filter.caption.pot.type"), *m_lblPotType);
    // All eight buttons are made whatever the game, and InitDialog then hides the four that do not
    // apply.
    for (int i = 0; i < kRadioCount; ++i)
        loader.loadCheckBox(this, -1, m_skinPath + kRadios[i].path, kRadioStyle,
                            gui::CSkinLS::getText(kRadios[i].textId), *m_radios[static_cast<size_t>(i)]);
}

void CTablesViewPotFilterPanel::InitDialog()
{
    try
    {
        gui::CWidgetPokerPanel::InitDialog();
    }
    catch (const std::exception& e)
    {
        reportInitFailure(*this, *this, e);
        return;
    }
    const bool chinese = isChineseGameType(m_gameType);
    // Index 4 is the first scoring button, so a Chinese-poker game shows 4 to 7 and any other game
    // 0 to 3.
    const int shownFrom = chinese ? 4 : 0;
    for (int i = 0; i < kRadioCount; ++i)
        scl::WIN(radio(i))->showWindowImmediately(i >= shownFrom && i < shownFrom + 4);
    const int32_t stored = m_filter ? m_filter->m_potTypeAdvancedOption : 0;
    // Starts at the set's first button, whose value is 0, so a value from the other set falls back
    // to it. A stored 'P' checks button 3 in a pot-limit style game, but button 4 in a
    // Chinese-poker one, where no scoring button has that value.
    int checked = shownFrom;
    for (int i = shownFrom + 1; i < shownFrom + 4; ++i)
        if (kRadios[i].value == stored)
            checked = i;
    radio(checked)->setCheckState(true, false);
}

int32_t CTablesViewPotFilterPanel::checkedValue() const
{
    // Looks at the shown set alone, and the first checked button wins. With 'T' stored for a
    // Chinese-poker game, InitDialog checked button 6, and an unchanged panel gives 'T' back.
    const int shownFrom = isChineseGameType(m_gameType) ? 4 : 0;
    for (int i = shownFrom; i < shownFrom + 4; ++i)
        if (radio(i)->checkState())
            return kRadios[i].value;
    // No checked button counts the same as the first one of the set.
    return 0;
}

void CTablesViewPotFilterPanel::formClosed(int result)
{
    gui::CWidgetPokerPanel::formClosed(result);
    if (result == 1)
        applyToFilter();
}

void CTablesViewPotFilterPanel::applyToFilter()
{
    // While the panel is folded, the filter keeps the value it had, whatever the buttons show.
    if (!m_filter || m_folded)
        return;
    // No notification is queued here, so a panel used without CTablesViewFilterPanel does not
    // announce the change by itself.
    m_filter->m_potTypeAdvancedOption = checkedValue();
}

} // namespace Poker::forms

/*
 * Shows the classic tournament and sit-and-go filter panels and moves values between their
 * controls and a filter object the panels do not own. InitDialog seeds the controls from the
 * filter, and a close with result 1 sends them back through the virtual applyToFilter, so edits
 * stay in the controls until then. The sit-and-go panel extends each step by calling the base
 * version first, and adds the players-per-table value, taken from an edit or a combo depending on
 * the configuration. m_started links the two starts: the derived InitDialog goes on only if the
 * base one reached its end.
 */
#include "forms/view_filters/ctournamentsviewfilterpanels.h"

#include "cdm/cnotification.h"
#include "cdm/inotificationqueue.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/view_filters/filterdialogconfig.h"
#include "forms/view_filters/viewfiltercontrols.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "gui/base/cresloader.h"
#include "utils/combolists.h"
#include "utils/ttfiltertournaments.h"

#include <climits>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using namespace viewfilters;

namespace
{

// One pot-type radio: the skin path below the panel's own, the caption's text id and the value
// stored in the filter when it is checked.
struct CPotRadio
{
    const char* path;
    const char* textId;
    int32_t value;
};

// The order is the index taken by potRadio(), so it must match the order given in the header.
// Entry 0 has to stay the "any" entry: InitDialog falls back to it, and applyToFilter skips it.
constexpr CPotRadio kPotRadios[CTournamentsViewFilterPanel::kPotRadioCount] = {
    {"/rb-pot-type-any", "dlg.tables-view-filter.caption.pot.any", 0},
    {"/rb-pot-type-fixed", "dlg.tables-view-filter.caption.pot.fixed", 'F'},
    {"/rb-pot-type-unlimited", "dlg.tables-view-filter.caption.pot.unlimited", 'U'},
    {"/rb-pot-type-pot-limit", "dlg.tables-view-filter.caption.pot.pot-limit", 'P'}};

// An unsigned decimal number; 0 for a text that is none (or too large).
uint32_t parseCount(const CStringUtf8& text)
{
    const std::string s = text.toStdString();
    // UINT32_MAX, 4294967295, has ten digits, so a longer text is rejected before any arithmetic,
    // even if it is only leading zeros. Ten digits cannot overflow the 64-bit sum.
    if (s.empty() || s.size() > 10)
        return 0;
    uint64_t value = 0;
    for (const char c : s)
    {
        // One foreign character voids the whole text: "12a" and "-5" give 0, not 12 or 5.
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    // Catches ten-digit numbers above the 32-bit range: "4294967295" is kept, "4294967296" gives
    // 0.
    return value > UINT32_MAX ? 0 : static_cast<uint32_t>(value);
}

} // namespace

// ---- CTournamentsViewFilterPanel

CTournamentsViewFilterPanel::CTournamentsViewFilterPanel(cdm::IClientSessionState* session,
                                                         cc::CNotificationPump* pump,
                                                         utils::TTFilterTournaments* filter,
                                                         const CStringUtf8& skinPath, bool deleteOnClose)
    : gui::CWidgetPokerPanel(session, pump, nullptr, true), m_filter(filter), m_skinPath(skinPath),
      m_lblGameType(scl::IStatic::createInstance(0, nullptr)),
      m_cmbGameType(scl::IComboBox::createInstance(0, this)),
      m_lblSpeed(scl::IStatic::createInstance(0, nullptr)),
      m_cmbSpeed(scl::IComboBox::createInstance(0, this)),
      m_lblPotType(scl::IStatic::createInstance(0, nullptr)),
      m_chkShowReg(scl::ICheckBox::createInstance(0, this)),
      m_chkHidePlayMoney(scl::ICheckBox::createInstance(0, this))
{
    // The array starts out with null pointers; LoadSkin, InitDialog and applyToFilter dereference
    // the radios without a check, so all must exist from here on.
    for (auto& radio : m_potRadios)
        radio.reset(scl::ICheckBox::createInstance(0, this));
    // Must be false when another object owns the panel, as the skinnable dialogs do; otherwise the
    // panel would be deleted twice.
    m_deleteOnClose = deleteOnClose;
}

// Inside a destructor the call resolves to this class's destroyWindow, and it runs while the
// control members are still alive.
CTournamentsViewFilterPanel::~CTournamentsViewFilterPanel()
{
    destroyWindow();
}

// The child controls lose their windows before the panel loses its own. The control objects
// themselves stay until the members are destroyed, so the getters still return valid pointers
// afterwards.
void CTournamentsViewFilterPanel::destroyWindow()
{
    for (auto& radio : m_potRadios)
        destroyControls({scl::WIN(radio.get())});
    destroyControls({scl::WIN(m_lblGameType.get()), scl::WIN(m_cmbGameType.get()), scl::WIN(m_lblSpeed.get()),
                     scl::WIN(m_cmbSpeed.get()), scl::WIN(m_lblPotType.get()), scl::WIN(m_chkShowReg.get()),
                     scl::WIN(m_chkHidePlayMoney.get())});
    gui::CWidgetPokerPanel::destroyWindow();
}

gui::CResLoader& CTournamentsViewFilterPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTournamentsViewFilterPanel::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CTournamentsViewFilterPanel::captionTextId() const
{
    return "dlg.tournaments-view-filter.caption";
}

CStringUtf8 CTournamentsViewFilterPanel::captionText() const
{
    return gui::CSkinLS::getText(captionTextId());
}

void CTournamentsViewFilterPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8& path = m_skinPath;
    loader.loadStatic(this, -1, path + "/lbl-game-type", 0,
                      gui::CSkinLS::getText("dlg.tournaments-view-filter.caption.game-type"), *m_lblGameType);
    loader.loadComboBox(this, -1, path + "/cmb-game-type", 0, *m_cmbGameType);
    loader.loadStatic(this, -1, path + "/lbl-speed", 0,
                      gui::CSkinLS::getText("dlg.tables-view-filter.caption.speed"), *m_lblSpeed);
    loader.loadComboBox(this, -1, path + "/cmb-speed", 0, *m_cmbSpeed);
    loader.loadStatic(this, -1, path + "/lbl-pot-type", 0,
                      gui::CSkinLS::getText("dlg.tables-view-filter.caption.pot.type"), *m_lblPotType);
    // The same index picks the table row and the control, which ties each radio to its caption and
    // value.
    for (int i = 0; i < kPotRadioCount; ++i)
        loader.loadCheckBox(this, -1, path + kPotRadios[i].path, kRadioStyle,
                            gui::CSkinLS::getText(kPotRadios[i].textId),
                            *m_potRadios[static_cast<size_t>(i)]);
    loader.loadCheckBox(this, -1, path + "/chk-show-reg", kCheckBoxStyle,
                        gui::CSkinLS::getText("dlg.tournaments-view-filter.chkshowreg"), *m_chkShowReg);
    // LoadSkin can run with a null filter, so the pointer is tested before the flag. With money
    // types in use the box gets an extra style bit here, and InitDialog hides it.
    const bool useMoneyType = m_filter && m_filter->m_useMoneyType;
    loader.loadCheckBox(this, -1, path + "/chk-hide-play-money", kCheckBoxStyle | (useMoneyType ? 0x40u : 0u),
                        gui::CSkinLS::getText("dlg.tournaments-view-filter.chk-hide-play-money"),
                        *m_chkHidePlayMoney);
}

void CTournamentsViewFilterPanel::InitDialog()
{
    // Cleared first, so that every early return below leaves the panel marked as not started.
    m_started = false;
    try
    {
        gui::CWidgetPokerPanel::InitDialog();
    }
    catch (const std::exception& e)
    {
        reportInitFailure(*this, *this, e);
        return;
    }
    // Without a filter there is nothing to seed from, and the window may be gone after the base
    // start.
    if (!m_filter || !isWindow())
        return;
    // Each combo is filled before selectData, which needs the entries to be there to find the
    // stored value.
    if (QComboBox* q = qtCombo(m_cmbGameType.get()))
        utils::fillComboWithEnumValues(q, true);
    selectData(m_cmbGameType.get(), m_filter->firstGameType());
    if (QComboBox* q = qtCombo(m_cmbSpeed.get()))
        utils::fillGameSpeedCombo(q, true, configuredTableSpeeds());
    selectData(m_cmbSpeed.get(), m_filter->firstBaseTimeout());
    const int32_t potType = m_filter->firstPotType();
    // A stored value that matches no row leaves 0, the "any" radio. For example 'P' matches row 3
    // and checks the pot-limit radio.
    int checked = 0;
    for (int i = 1; i < kPotRadioCount; ++i)
        if (kPotRadios[i].value == potType)
            checked = i;
    potRadio(checked)->setCheckState(true, false);
    m_chkShowReg->setCheckState(m_filter->m_showReg, false);
    m_chkHidePlayMoney->setCheckState(m_filter->m_hidePlayMoney, false);
    if (m_filter->m_useMoneyType)
        scl::WIN(m_chkHidePlayMoney.get())->showWindowImmediately(false);
    m_started = true;
}

// Any result other than 1 leaves the filter untouched. The call is virtual, so a sit-and-go panel
// writes its player count as well.
void CTournamentsViewFilterPanel::formClosed(int result)
{
    gui::CWidgetPokerPanel::formClosed(result);
    if (result == 1)
        applyToFilter();
}

// Can be asked before the window exists or after it is gone; with no filter either, the answer is
// false.
bool CTournamentsViewFilterPanel::isShowRegChecked() const
{
    if (scl::WIN(m_chkShowReg.get())->isWindow())
        return m_chkShowReg->checkState();
    return m_filter && m_filter->m_showReg;
}

bool CTournamentsViewFilterPanel::isHidePlayMoneyChecked() const
{
    if (scl::WIN(m_chkHidePlayMoney.get())->isWindow())
        return m_chkHidePlayMoney->checkState();
    return m_filter && m_filter->m_hidePlayMoney;
}

void CTournamentsViewFilterPanel::applyToFilter()
{
    if (!m_filter)
        return;
    m_filter->setGameType(static_cast<int32_t>(currentData(m_cmbGameType.get())));
    m_filter->setBaseTimeout(static_cast<uint32_t>(currentData(m_cmbSpeed.get())));
    int32_t potType = 0;
    // The first checked radio of 1 to 3 wins. Radio 0 need not be read, because potType already
    // starts as its value: with radio 2 checked the result is 'U', with none of the three it stays
    // 0.
    for (const int i : {1, 2, 3})
        if (!potType && potRadio(i)->checkState())
            potType = kPotRadios[i].value;
    m_filter->setPotType(potType);
    m_filter->m_showReg = m_chkShowReg->checkState();
    // With money types in use the box is hidden, so its state is ignored and the flag is cleared.
    m_filter->m_hidePlayMoney = m_filter->m_useMoneyType ? false : m_chkHidePlayMoney->checkState();
    // The queue may be null; the filter is then changed without a notification.
    if (cdm::INotificationQueue* queue = filterNotificationQueue(*this))
        queue->pushKind(cdm::CNotification::ntTournamentsFilterChanged);
}

// ---- CSitAndGoViewFilterPanel

CSitAndGoViewFilterPanel::CSitAndGoViewFilterPanel(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump, bool myTournaments,
                                                   utils::TTFilterSitAngGoTournaments* filter,
                                                   const CStringUtf8& skinPath, bool deleteOnClose)
    : CTournamentsViewFilterPanel(session, pump, filter, skinPath, deleteOnClose),
      m_myTournaments(myTournaments), m_lblMaxPlayers(scl::IStatic::createInstance(0, nullptr)),
      m_edMaxPlayers(scl::IEdit::createInstance(0, this)),
      m_cmbMaxPlayers(scl::IComboBox::createInstance(0, this))
{
}

// Needed besides the base destructor's call: by the time that one runs, the members of this class
// are gone and it reaches only the base version.
CSitAndGoViewFilterPanel::~CSitAndGoViewFilterPanel()
{
    destroyWindow();
}

void CSitAndGoViewFilterPanel::destroyWindow()
{
    destroyControls(
        {scl::WIN(m_lblMaxPlayers.get()), scl::WIN(m_edMaxPlayers.get()), scl::WIN(m_cmbMaxPlayers.get())});
    CTournamentsViewFilterPanel::destroyWindow();
}

CStringUtf8 CSitAndGoViewFilterPanel::captionTextId() const
{
    return m_myTournaments ? "dlg.sit-and-go-view-filter.caption.my-tournaments"
                           : "dlg.sit-and-go-view-filter.caption";
}

void CSitAndGoViewFilterPanel::LoadSkin()
{
    CTournamentsViewFilterPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Exactly one of the edit and the combo is loaded with the extra style bit, and InitDialog
    // shows the other one. LoadSkin, InitDialog and applyToFilter each ask the configuration anew,
    // so the list must not change between empty and filled while the panel is open.
    const bool listed = !configuredTournamentMaxPlayers().empty();
    loader.loadStatic(this, -1, path + "/lbl-max-players", 0,
                      gui::CSkinLS::getText("dlg.sit-and-go-view-filter.caption.num-players"),
                      *m_lblMaxPlayers);
    loader.loadEdit(this, -1, path + "/e-max-players", listed ? 0x40u : 0u, CStringUtf8(), *m_edMaxPlayers);
    CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    if (language.empty())
        language = "en";
    // The upper bound, 2147483647, lies within what parseCount accepts, so a number the validator
    // allows is not turned into 0 for its size.
    m_edMaxPlayers->setIntValidator(true, language, 0, INT_MAX);
    loader.loadComboBox(this, -1, path + "/cmb-max-players", listed ? 0u : 0x40u, *m_cmbMaxPlayers);
}

void CSitAndGoViewFilterPanel::InitDialog()
{
    CTournamentsViewFilterPanel::InitDialog();
    // A started base also means that m_filter is not null, so it is used below without a check.
    if (!m_started)
        return;
    const std::vector<uint32_t> sizes = configuredTournamentMaxPlayers();
    const uint64_t value = m_filter->firstMaxPlayers();
    scl::WIN(m_edMaxPlayers.get())->showWindowImmediately(sizes.empty());
    scl::WIN(m_cmbMaxPlayers.get())->showWindowImmediately(!sizes.empty());
    if (sizes.empty())
    {
        // A stored 0 appears as "0" in the edit and is read back as 0.
        scl::WIN(m_edMaxPlayers.get())->setText(CStringUtf8::fromUInt64(value));
        return;
    }
    if (QComboBox* q = qtCombo(m_cmbMaxPlayers.get()))
        utils::fillNumbersCombo(q, true, std::vector<unsigned>(sizes.begin(), sizes.end()));
    // For a stored 0 the selection is left as the filling made it.
    if (value != 0)
        selectData(m_cmbMaxPlayers.get(), static_cast<int64_t>(value));
}

void CSitAndGoViewFilterPanel::applyToFilter()
{
    CTournamentsViewFilterPanel::applyToFilter();
    // The base version returns silently on a null filter, so the check is repeated before the
    // write below.
    if (!m_filter)
        return;
    uint32_t value = 0;
    // Must choose the same control that InitDialog made visible. Text that is not a plain number,
    // an empty one included, becomes 0 in parseCount.
    if (configuredTournamentMaxPlayers().empty())
        value = parseCount(scl::WIN(m_edMaxPlayers.get())->text());
    else
        value = static_cast<uint32_t>(currentData(m_cmbMaxPlayers.get()));
    m_filter->setMaxPlayers(value);
}

} // namespace Poker::forms

/*
 * Lets the player pick a self-restriction period, turns the choice into seconds and sends it after
 * a confirmation in words. The constructor copies the restriction in force into m_restrict and
 * m_period, LoadSkin fills the list with each period's length as item data, and the event handlers
 * copy the controls back into those two members. hasChanges compares the members with the kept
 * limits, and applyChanges sends them. Month entries have no fixed length, so they are worked out
 * from a base date on each skin load.
 */
#include "forms/responsiblegaming/cselfrestrictionpanel.h"

#include "clientcore/appmanager/cappplayerlimits.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"
#include "lum/base/datetime.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"

#include <cmath>
#include <ctime>
#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int64_t kRestrictionDay = 86400;
constexpr int64_t kRestrictionWeek = 604800;
// The index also picks the text "list.item" + i, so values and texts must keep the same order. The
// last two entries, 30 and 90 days, only stand for a number of months; LoadSkin replaces them with
// calendar lengths.
constexpr int64_t kRestrictionBaseValues[CSelfRestrictionPanel::kItemCount] = {
    0, kRestrictionDay, kRestrictionWeek, 2 * kRestrictionWeek, 2592000, 7776000};

} // namespace

CSelfRestrictionPanel::CSelfRestrictionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                             const CStringUtf8& skinPath)
    : CResponsibleGamingDialogPage(session, pump, skinPath),
      m_chkLimit(scl::ICheckBox::createInstance(0, this)),
      m_cmbLimit(scl::IComboBox::createInstance(0, this)),
      m_lblWarning(scl::IStatic::createInstance(0, nullptr))
{
    // Starting from the kept values keeps hasChanges false until the player edits something.
    m_restrict = keptActive();
    if (m_restrict)
        m_period = static_cast<int32_t>(keptPeriod());
}

CSelfRestrictionPanel::~CSelfRestrictionPanel()
{
    // Must run here, while the control members still exist; the base destructor can no longer
    // reach this override.
    destroyWindow();
}

void CSelfRestrictionPanel::destroyWindow()
{
    for (scl::IWindow* w :
         {scl::WIN(m_chkLimit.get()), scl::WIN(m_cmbLimit.get()), scl::WIN(m_lblWarning.get())})
        if (w->isWindow())
            w->destroyWindow();
    CResponsibleGamingDialogPage::destroyWindow();
}

bool CSelfRestrictionPanel::keptActive() const
{
    const cc::CAppPlayerLimits* l = limits();
    return l && l->playerLimits().m_selfExcludeActive;
}

int64_t CSelfRestrictionPanel::keptPeriod() const
{
    const cc::CAppPlayerLimits* l = limits();
    if (!l || !l->playerLimits().m_selfExcludeActive)
        return 0;
    try
    {
        return lum::base::timeDiff(l->playerLimits().m_selfExcludeEndDate,
                                   l->playerLimits().m_selfExcludeStartDate);
    }
    catch (const std::exception&)
    {
        // Dates that cannot be subtracted count as a period of 0.
        return 0;
    }
}

int64_t CSelfRestrictionPanel::monthsAheadSeconds(const CStringUtf8& base, int months)
{
    std::tm start{};
    try
    {
        start = lum::base::parseDateTime(base);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    if (start.tm_year == 0 && start.tm_mday == 0)
        return 0;
    std::tm later = start;
    // 31 January plus 1 month becomes 31 February, which timegm turns into 3 March in a common
    // year: 31 days, or 2678400 seconds.
    later.tm_mon += months;
    // tm_mon runs from 0 to 11, so November (10) plus 3 gives 13 and becomes month 1, February, of
    // the next year.
    while (later.tm_mon > 11)
    {
        later.tm_mon -= 12;
        ++later.tm_year;
    }
    // timegm normalises a day the month lacks into the next month.
    return static_cast<int64_t>(timegm(&later)) - static_cast<int64_t>(timegm(&start));
}

CStringUtf8 CSelfRestrictionPanel::periodTextId(int32_t period, const CStringUtf8& language, int& count)
{
    int months = 0;
    int weeks = 0;
    int days = 0;
    // Above three weeks the period is put into months by dividing by 28 days and rounding, which
    // absorbs uneven month lengths: 31 days gives 1.11, so 1, and 92 days gives 3.29, so 3.
    if (period > 1814400)
        months = static_cast<int>(std::lround(static_cast<double>(period) / 2419200.0));
    else
    {
        // Only whole weeks count, so 10 days read as 1 week; days are used below one week only.
        weeks = static_cast<int>(period / kRestrictionWeek);
        days = period < kRestrictionWeek ? static_cast<int>(period / kRestrictionDay) : 0;
    }
    const char* base = nullptr;
    if (months > 0)
    {
        base = "dlg.responsible-gaming.self-restriction.confirmation.number-of-months";
        count = months;
    }
    else if (weeks == 0)
    {
        base = "dlg.responsible-gaming.self-restriction.confirmation.number-of-days";
        count = days;
    }
    else
    {
        base = "dlg.responsible-gaming.self-restriction.confirmation.number-of-weeks";
        count = weeks;
    }
    return utils::languageEnding(base, language, count);
}

CStringUtf8 CSelfRestrictionPanel::periodWords(int32_t period) const
{
    int count = 0;
    const CStringUtf8 id = periodTextId(period, languageCode(), count);
    return replaced(gui::CSkinLS::getText(id), "%1", CStringUtf8::fromInt32(count));
}

void CSelfRestrictionPanel::LoadSkin()
{
    CResponsibleGamingDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kLimitBoxId, controlPath("/chk-limit"), 0, pageText("chk-limit"), *m_chkLimit);
    loader.loadComboBox(this, -1, controlPath("/cmb-limit"), 0, *m_cmbLimit);
    loader.loadStatic(this, -1, controlPath("/lbl-warning"), 0, pageText("lbl-warning"), *m_lblWarning);
    m_lblWarning->setWordWrap(true);
    m_cmbLimit->clear();
    const bool active = keptActive();
    CStringUtf8 base;
    // limits() is not null here because keptActive() was true. An active restriction is measured
    // from its own start date, so that the month entries can be compared with the kept period.
    if (active)
        base = limits()->playerLimits().m_selfExcludeStartDate;
    else
        base = lum::base::utcNowAsString(responsibleGamingServices().clock());
    int selected = 0;
    for (int i = 0; i < kItemCount; ++i)
    {
        int64_t data = kRestrictionBaseValues[i];
        if (i >= 4)
        {
            const int months =
                static_cast<int>(std::lround(static_cast<double>(kRestrictionBaseValues[i]) / 2592000.0));
            data = monthsAheadSeconds(base, months);
            // The week of tolerance lets a kept 30 days match a calendar month of 31, while one
            // and three months lie too far apart to match the same period.
            if (active && std::llabs(data - m_period) <= kRestrictionWeek)
                selected = i;
        }
        else if (active && data == m_period)
            selected = i;
        m_cmbLimit->addItem(gui::CSkinLS::getText(textIdPrefix() + "list.item" + CStringUtf8::fromInt32(i)),
                            data);
    }
    m_cmbLimit->setCurrentIndex(selected);
}

bool CSelfRestrictionPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    auto* box = dynamic_cast<scl::ICheckBox*>(findChildWindow(kLimitBoxId));
    if (!box)
        return true;
    if (save)
        m_restrict = box->checkState();
    else
        box->setCheckState(m_restrict, false);
    return true;
}

void CSelfRestrictionPanel::EnableControls()
{
    CResponsibleGamingDialogPage::EnableControls();
    if (live(m_cmbLimit))
        scl::WIN(m_cmbLimit.get())->setEnabled(m_restrict);
}

void CSelfRestrictionPanel::comboBoxSelectionChanged(scl::IComboBox* sender, int index)
{
    if (sender != m_cmbLimit.get())
        return;
    // No selection gives 0, which applyChanges refuses just like the first entry.
    m_period = index >= 0 ? static_cast<int32_t>(m_cmbLimit->itemData(index)) : 0;
    tellDialog();
}

void CSelfRestrictionPanel::checkBoxStateChanged(scl::ICheckBox*)
{
    // The tick must reach m_restrict first, because EnableControls and hasChanges work from the
    // member.
    updateData(true);
    EnableControls();
    tellDialog();
}

bool CSelfRestrictionPanel::hasChanges() const
{
    const bool active = keptActive();
    if (active != m_restrict)
        return true;
    return active && keptPeriod() != m_period;
}

int CSelfRestrictionPanel::applyChanges()
{
    if (CResponsibleGamingDialogPage::applyChanges() < 0)
        return -1;
    // An unticked box sends no request, so a restriction in force stays in force.
    if (!m_restrict)
        return 0;
    const CStringUtf8 caption = captionText();
    if (m_period <= 0)
    {
        showWarning(gui::CSkinLS::getText("dlg.responsible-gaming.self-restriction.not-selected"), caption);
        return -1;
    }
    const CStringUtf8 question =
        replaced(gui::CSkinLS::getText("dlg.responsible-gaming.self-restriction.confirmation"), "%1",
                 periodWords(m_period));
    if (!askQuestion(question, caption))
        return -1;
    cc::CAppPlayerLimits* l = limits();
    // Only a request that was accepted gets a line in m_sentLimits and counts as a reply to wait
    // for.
    if (!l || !l->setSelfExclusion(true, m_period, requester()))
        return 0;
    m_sentLimits.push_back(replaced(pageText("sent"), "%1", periodWords(m_period)));
    return 1;
}

} // namespace Poker::forms

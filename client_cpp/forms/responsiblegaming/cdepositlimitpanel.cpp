/*
 * Shows the player's weekly deposit limit and sends a new one: an amount, a ban on deposits, or no
 * limit. The constructor takes the present limit into m_ban and m_newLimit, and updateData moves
 * those two to and from the controls. A click on the box or a key in the edit reads them back, so
 * that hasChanges can compare them with the kept limit. applyChanges sends them and adds a line to
 * m_sentLimits. The edit works with doubles, the kept limit with minor units.
 */
#include "forms/responsiblegaming/cdepositlimitpanel.h"

#include "clientcore/appmanager/cappplayerlimits.h"
#include "gui/base/cresloader.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CDepositLimitPanel::CDepositLimitPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       const CStringUtf8& skinPath)
    : CResponsibleGamingDialogPage(session, pump, skinPath),
      m_lblCurrent(scl::IStatic::createInstance(0, nullptr)),
      m_lblCurrentValue(scl::IStatic::createInstance(0, nullptr)),
      m_lblNew(scl::IStatic::createInstance(0, nullptr)), m_edtNewLimit(scl::IEdit::createInstance(0, this)),
      m_chkLimit(scl::ICheckBox::createInstance(0, this))
{
    // An active limit of zero or less is a ban, an active positive one is an amount, and an
    // inactive one or null limits() means none. Only the positive case fills m_newLimit; the
    // others leave it at 0.
    const cc::CAppPlayerLimits* l = limits();
    const bool active = l && l->playerLimits().m_weeklyDepositLimitActive;
    const int64_t amount = l ? l->playerLimits().m_weeklyDepositLimitAmount : 0;
    if (active && amount <= 0)
    {
        m_ban = true;
        m_currentLimitText = pageText("lbl-current-limit-val-ban");
    }
    else if (active)
    {
        m_newLimit = fromMinor(amount);
        m_currentLimitText = utils::formatFunds(amount, 'R', true, true, false);
    }
    else
        m_currentLimitText = pageText("lbl-current-limit-val-none");
}

CDepositLimitPanel::~CDepositLimitPanel()
{
    destroyWindow();
}

void CDepositLimitPanel::destroyWindow()
{
    for (scl::IWindow* w :
         {scl::WIN(m_lblCurrent.get()), scl::WIN(m_lblCurrentValue.get()), scl::WIN(m_lblNew.get()),
          scl::WIN(m_edtNewLimit.get()), scl::WIN(m_chkLimit.get())})
        if (w->isWindow())
            w->destroyWindow();
    CResponsibleGamingDialogPage::destroyWindow();
}

void CDepositLimitPanel::LoadSkin()
{
    CResponsibleGamingDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadStatic(this, -1, controlPath("/lbl-current-limit"), 0, pageText("lbl-current-limit"),
                      *m_lblCurrent);
    loader.loadStatic(this, kCurrentLimitId, controlPath("/lbl-current-limit-value"), 0, CStringUtf8(),
                      *m_lblCurrentValue);
    loader.loadStatic(this, -1, controlPath("/lbl-new-limit"), 0, pageText("lbl-new-limit"), *m_lblNew);
    loader.loadEdit(this, kNewLimitId, controlPath("/edt-new-limit-value"), 0, CStringUtf8(), *m_edtNewLimit);
    loader.loadCheckBox(this, kBanBoxId, controlPath("/chk-limit"), 0, pageText("chk-limit"), *m_chkLimit);
    setAmountValidator(*m_edtNewLimit);
}

bool CDepositLimitPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    if (!save)
    {
        scl::WIN(m_lblCurrentValue.get())->setText(m_currentLimitText);
        m_chkLimit->setCheckState(m_ban, false);
        scl::WIN(m_edtNewLimit.get())->setText(scl::doubleToString(m_newLimit));
        return true;
    }
    // With the box ticked the edit is not read, so bad text in it cannot fail a ban, and
    // m_newLimit keeps its value.
    m_ban = m_chkLimit->checkState();
    if (m_ban)
        return true;
    double value = 0.0;
    if (!readAmount(scl::WIN(m_edtNewLimit.get()), value))
    {
        // A quiet read counts as success here, with m_newLimit left at the last good amount.
        if (!m_reportBadAmount)
            return true;
        reportIncorrectValue(kNewLimitId);
        return false;
    }
    m_newLimit = value;
    return true;
}

void CDepositLimitPanel::EnableControls()
{
    CResponsibleGamingDialogPage::EnableControls();
    if (live(m_edtNewLimit))
        scl::WIN(m_edtNewLimit.get())->setEnabled(!m_ban);
}

void CDepositLimitPanel::readQuietly()
{
    // While typing, an amount that is no number yet keeps the last one; Send reports it.
    m_reportBadAmount = false;
    static_cast<void>(updateData(true));
    m_reportBadAmount = true;
}

void CDepositLimitPanel::checkBoxStateChanged(scl::ICheckBox*)
{
    if (!live(m_chkLimit))
        return;
    // Reading comes first because EnableControls goes by the m_ban it sets.
    readQuietly();
    EnableControls();
    tellDialog();
}

void CDepositLimitPanel::editTextChanged(scl::IEdit*)
{
    // LoadSkin loads the edit before the box, and updateData reads both, so an event that comes
    // before the box is live is dropped.
    if (!live(m_chkLimit))
        return;
    readQuietly();
    EnableControls();
    tellDialog();
}

// Compares first whether a limit is in force, then its amount. With an active 5000 kept, a wanted
// 0 without a ban already differs in the first test; a ban passes that test and counts as a change
// because 5000 > 0. With a kept ban (active, 0) and the box still ticked, the result is false.
bool CDepositLimitPanel::hasChanges() const
{
    const cc::CAppPlayerLimits* l = limits();
    const bool active = l && l->playerLimits().m_weeklyDepositLimitActive;
    const int64_t kept = l ? l->playerLimits().m_weeklyDepositLimitAmount : 0;
    const int64_t wanted = toMinor(m_newLimit);
    const bool newActive = m_ban || wanted > 0;
    if (newActive != active)
        return true;
    if (!newActive)
        return false;
    return m_ban ? kept > 0 : wanted != kept;
}

int CDepositLimitPanel::applyChanges()
{
    if (CResponsibleGamingDialogPage::applyChanges() < 0)
        return -1;
    cc::CAppPlayerLimits* l = limits();
    const int64_t wanted = toMinor(m_newLimit);
    const bool active = m_ban || wanted > 0;
    // A ban goes out as active with 0, an amount as active with its minor units, no limit as
    // inactive with 0. Null limits or a refused call returns 0 and adds nothing to m_sentLimits.
    if (!l || !l->setWeeklyDepositLimit(active, active && !m_ban ? wanted : 0, requester()))
        return 0;
    if (m_ban)
        m_sentLimits.push_back(pageText("sent-ban"));
    else if (active)
        m_sentLimits.push_back(
            replaced(pageText("sent"), "%1", utils::formatFunds(wanted, 'R', true, true, false)));
    else
        m_sentLimits.push_back(pageText("sent-none"));
    return 1;
}

} // namespace Poker::forms

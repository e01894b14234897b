/*
 * Lets the player pick a cash-table stake limit and sends it when the dialog applies its pages.
 * The check box and the list both write one value, m_limit, and report each change to the dialog.
 * That value starts from the active limit of the player, fills the controls in LoadSkin, and is
 * compared with the stored limit again in hasChanges. applyChanges sends it and records a sentence
 * describing what was sent.
 */
#include "forms/responsiblegaming/ccashtablelimitpanel.h"

#include "clientcore/appmanager/cappplayerlimits.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"
#include "utils/pokerformatter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int32_t kRealMoney = 'R';

} // namespace

CCashTableLimitPanel::CCashTableLimitPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                           const CStringUtf8& skinPath)
    : CResponsibleGamingDialogPage(session, pump, skinPath),
      m_chkLimit(scl::ICheckBox::createInstance(0, this)),
      m_lblLimitCap(scl::IStatic::createInstance(0, nullptr)),
      m_cmbLimit(scl::IComboBox::createInstance(0, this))
{
    // The stored amount counts only while its flag is active; otherwise, or without a limits
    // object, m_limit stays 0.
    if (const cc::CAppPlayerLimits* l = limits(); l && l->playerLimits().m_lowBetLimitNLPLActive)
        m_limit = l->playerLimits().m_lowBetLimitNLPLAmount;
}

CCashTableLimitPanel::~CCashTableLimitPanel()
{
    destroyWindow();
}

void CCashTableLimitPanel::destroyWindow()
{
    // Child controls go before the page itself. The isWindow test lets this run again from the
    // destructor after an earlier close.
    for (scl::IWindow* w :
         {scl::WIN(m_chkLimit.get()), scl::WIN(m_lblLimitCap.get()), scl::WIN(m_cmbLimit.get())})
        if (w->isWindow())
            w->destroyWindow();
    CResponsibleGamingDialogPage::destroyWindow();
}

void CCashTableLimitPanel::LoadSkin()
{
    CResponsibleGamingDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, -1, controlPath("/chk-limit"), 0, pageText("chk-limit"), *m_chkLimit);
    loader.loadStatic(this, -1, controlPath("/lbl-limit-cap"), 0, pageText("lbl-limit-cap"), *m_lblLimitCap);
    loader.loadComboBox(this, -1, controlPath("/cmb-limit"), 0, *m_cmbLimit);
    m_cmbLimit->clear();
    m_cmbLimit->addItem(pageText("list.all"), 0);
    const CStringUtf8 pattern = pageText("list.item");
    int selected = 0;
    // Each entry shows the low bet and its double, and carries the low bet as data: a bet of 50
    // fills %1 and %3 with 50 and %2 with 100. The entry just added is count() - 1, which is how
    // the current limit is found again; entry 0, with data 0, stands for all stakes.
    for (int64_t bet : responsibleGamingServices().tableAllowedLowBets())
    {
        const CStringUtf8 low = utils::formatFunds(bet, kRealMoney, true, true, false);
        const CStringUtf8 high = utils::formatFunds(2 * bet, kRealMoney, true, true, false);
        m_cmbLimit->addItem(replaced(replaced(replaced(pattern, "%1", low), "%2", high), "%3", low), bet);
        if (m_limit > 0 && bet == m_limit)
            selected = m_cmbLimit->count() - 1;
    }
    m_cmbLimit->setCurrentIndex(selected);
    m_chkLimit->setCheckState(m_limit > 0, false);
}

void CCashTableLimitPanel::EnableControls()
{
    CResponsibleGamingDialogPage::EnableControls();
    const bool on = live(m_chkLimit) && m_chkLimit->checkState();
    for (scl::IWindow* w : {scl::WIN(m_lblLimitCap.get()), scl::WIN(m_cmbLimit.get())})
        if (w->isWindow())
            w->setEnabled(on);
}

void CCashTableLimitPanel::comboBoxSelectionChanged(scl::IComboBox* sender, int index)
{
    if (sender != m_cmbLimit.get())
        return;
    // No selection (a negative index) and the first entry both give 0, so m_limit never becomes
    // negative.
    const int64_t data = index >= 0 ? m_cmbLimit->itemData(index) : 0;
    m_limit = data > 0 ? data : 0;
    tellDialog();
}

void CCashTableLimitPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (sender != m_chkLimit.get())
        return;
    // Clearing the box drops the limit but leaves the list selection alone, so ticking it again
    // takes up the same entry. Ticking it on the first entry still gives 0.
    m_limit = 0;
    const int index = m_cmbLimit->currentIndex();
    if (m_chkLimit->checkState() && index >= 0)
        m_limit = std::max<int64_t>(m_cmbLimit->itemData(index), 0);
    EnableControls();
    tellDialog();
}

bool CCashTableLimitPanel::hasChanges() const
{
    const cc::CAppPlayerLimits* l = limits();
    const bool active = l && l->playerLimits().m_lowBetLimitNLPLActive;
    const int64_t current = active ? l->playerLimits().m_lowBetLimitNLPLAmount : 0;
    // The second test matters when a limit is active with amount 0: both amounts are then 0, yet
    // switching it off is still a change.
    return m_limit != current || active != (m_limit > 0);
}

// Returns -1 when the base page refuses, 0 when no request went out and 1 when one did. The
// sentence is stored only after a successful send, so m_sentLimits never lists an unsent limit.
int CCashTableLimitPanel::applyChanges()
{
    if (CResponsibleGamingDialogPage::applyChanges() < 0)
        return -1;
    cc::CAppPlayerLimits* l = limits();
    if (!l || !l->setCashTableLimit(m_limit > 0, m_limit, requester()))
        return 0;
    if (m_limit > 0)
        m_sentLimits.push_back(replaced(
            replaced(pageText("sent"), "%1", utils::formatFunds(m_limit, kRealMoney, true, true, false)),
            "%2", utils::formatFunds(2 * m_limit, kRealMoney, true, true, false)));
    else
        m_sentLimits.push_back(pageText("sent-none"));
    return 1;
}

} // namespace Poker::forms

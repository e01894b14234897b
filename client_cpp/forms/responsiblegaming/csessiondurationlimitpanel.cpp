/*
 * Offers a fixed list of session lengths and hands the chosen one to the player limits, then tells
 * the player how the change was received. m_limit holds the choice in seconds, with -1 for no
 * limit; the constructor takes it from the kept limit and both event handlers recompute it from
 * the controls. applyChanges gets its answer at once as a number, so it never asks the dialog to
 * wait for a reply.
 */
#include "forms/responsiblegaming/csessiondurationlimitpanel.h"

#include "clientcore/appmanager/cappplayerlimits.h"
#include "gui/base/cresloader.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Seconds for each entry; the index also picks the text "list.item" + i, so the order must match
// the texts.
constexpr int32_t kSessionItems[] = {0, 3600, 7200, 10800, 21600};

} // namespace

CSessionDurationLimitPanel::CSessionDurationLimitPanel(cdm::IClientSessionState* session,
                                                       cc::CNotificationPump* pump,
                                                       const CStringUtf8& skinPath)
    : CResponsibleGamingDialogPage(session, pump, skinPath),
      m_chkLimit(scl::ICheckBox::createInstance(0, this)), m_cmbLimit(scl::IComboBox::createInstance(0, this))
{
    m_limit = keptLimit();
}

CSessionDurationLimitPanel::~CSessionDurationLimitPanel()
{
    destroyWindow();
}

void CSessionDurationLimitPanel::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_chkLimit.get()), scl::WIN(m_cmbLimit.get())})
        if (w->isWindow())
            w->destroyWindow();
    CResponsibleGamingDialogPage::destroyWindow();
}

int32_t CSessionDurationLimitPanel::keptLimit() const
{
    const cc::CAppPlayerLimits* l = limits();
    const int64_t kept = l ? l->getSessionDurationLimit() : -1;
    // Both 0 and missing limits become -1, the same form the handlers store, so hasChanges can
    // compare with a plain inequality.
    return kept > 0 ? static_cast<int32_t>(kept) : -1;
}

void CSessionDurationLimitPanel::LoadSkin()
{
    CResponsibleGamingDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, -1, controlPath("/chk-limit"), 0, pageText("chk-limit"), *m_chkLimit);
    loader.loadComboBox(this, -1, controlPath("/cmb-limit"), 0, *m_cmbLimit);
    m_cmbLimit->clear();
    // With no limit m_limit is -1 and equals no entry, which leaves the first one selected.
    int selected = 0;
    for (int i = 0; i < static_cast<int>(std::size(kSessionItems)); ++i)
    {
        m_cmbLimit->addItem(gui::CSkinLS::getText(textIdPrefix() + "list.item" + CStringUtf8::fromInt32(i)),
                            kSessionItems[i]);
        if (kSessionItems[i] == m_limit)
            selected = i;
    }
    m_cmbLimit->setCurrentIndex(selected);
    m_chkLimit->setCheckState(m_limit > 0, false);
}

void CSessionDurationLimitPanel::EnableControls()
{
    CResponsibleGamingDialogPage::EnableControls();
    // The box is asked rather than m_limit: ticked with the first entry chosen, m_limit is still
    // -1, yet the list must stay open for a choice.
    if (live(m_cmbLimit))
        scl::WIN(m_cmbLimit.get())->setEnabled(live(m_chkLimit) && m_chkLimit->checkState());
}

void CSessionDurationLimitPanel::comboBoxSelectionChanged(scl::IComboBox* sender, int index)
{
    if (sender != m_cmbLimit.get())
        return;
    const int64_t data = index >= 0 ? m_cmbLimit->itemData(index) : 0;
    m_limit = data > 0 ? static_cast<int32_t>(data) : -1;
    tellDialog();
}

void CSessionDurationLimitPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (sender != m_chkLimit.get())
        return;
    // The list keeps its selection while the box is off, so with 7200 selected, unticking gives -1
    // and ticking again brings back 7200.
    m_limit = -1;
    const int index = m_cmbLimit->currentIndex();
    if (m_chkLimit->checkState() && index >= 0)
    {
        const int64_t data = m_cmbLimit->itemData(index);
        m_limit = data > 0 ? static_cast<int32_t>(data) : -1;
    }
    EnableControls();
    tellDialog();
}

bool CSessionDurationLimitPanel::hasChanges() const
{
    return m_limit != keptLimit();
}

int CSessionDurationLimitPanel::applyChanges()
{
    if (CResponsibleGamingDialogPage::applyChanges() < 0)
        return -1;
    cc::CAppPlayerLimits* l = limits();
    const int r = l ? l->setSessionDurationLimit(m_limit) : 0;
    const CStringUtf8 caption = captionText();
    const auto period = [this](int seconds) { return utils::formatTimePeriod(*this, seconds, false); };
    if (r == 0)
    {
        showInformation(gui::CSkinLS::getText("dlg.responsible-gaming.request-processed"), caption);
        return 0;
    }
    // A negative answer refuses the change and carries a period in seconds: -7200 is shown as 7200
    // seconds, and -1 keeps the dialog open.
    if (r < 0)
    {
        showWarning(replaced(pageText("cannot-change"), "%1", period(-r)), caption);
        return -1;
    }
    // Answers above the base carry an offset that marks a change already scheduled: 3280300 means
    // 3600 seconds. This test must come before the plain positive case, which would show the whole
    // number as the wait.
    if (r > kAlreadyScheduledBase)
    {
        showWarning(replaced(pageText("change-already-scheduled"), "%1", period(r - kAlreadyScheduledBase)),
                    caption);
        return 0;
    }
    showInformation(replaced(pageText("change-scheduled"), "%1", period(r)), caption);
    return 0;
}

} // namespace Poker::forms

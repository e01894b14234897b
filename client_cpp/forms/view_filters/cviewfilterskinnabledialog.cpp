/*
 * Wraps the filter panels in dialogs with an OK and a Cancel button. The base class holds the main
 * panel, which each derived constructor creates, embeds it while loading the skin and passes the
 * close result on to it; the panels then decide whether to write to the filter. The tables dialog
 * adds a second panel for the pot type, which it can fold away for some game types. The filter is
 * handed through as a raw pointer, so it must outlive the dialog.
 */
#include "forms/view_filters/cviewfilterskinnabledialog.h"

#include "forms/formskin.h"
#include "forms/view_filters/ctablesviewfilterpanels.h"
#include "forms/view_filters/ctournamentsviewfilterpanels.h"
#include "forms/view_filters/viewfiltercontrols.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using namespace viewfilters;

// ---- CViewFilterSkinnableDialogBase

CViewFilterSkinnableDialogBase::CViewFilterSkinnableDialogBase(cdm::IClientSessionState* session,
                                                               cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    // Lives on its caller's stack.
    m_deleteOnClose = false;
    m_closeOnEscape = true;
}

// The panel object is released after its window is destroyed and while the buttons and the dialog
// base still exist.
CViewFilterSkinnableDialogBase::~CViewFilterSkinnableDialogBase()
{
    destroyWindow();
    m_filtersPanel.reset();
}

// Runs on an explicit destroy and again from the destructor. The embedded panel goes first, then
// the buttons, then the dialog window that contains them.
void CViewFilterSkinnableDialogBase::destroyWindow()
{
    if (m_filtersPanel)
        destroyControls({scl::WIN(m_filtersPanel.get())});
    destroyControls({scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get())});
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CViewFilterSkinnableDialogBase::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CViewFilterSkinnableDialogBase::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CViewFilterSkinnableDialogBase::captionText() const
{
    return gui::CSkinLS::getText(captionTextId());
}

// A null panel is accepted, since the base class creates none itself. The panel is shown
// explicitly once it has been loaded into the dialog.
void CViewFilterSkinnableDialogBase::embedPanel(gui::IPokerPanel* panel)
{
    if (!panel)
        return;
    resLoader().loadControl(this, -1, 0, panel);
    scl::WIN(panel)->showWindowImmediately(true);
}

void CViewFilterSkinnableDialogBase::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText(captionTextId()));
    embedPanel(m_filtersPanel.get());
    gui::CResLoader& loader = resLoader();
    // The panels write to their filter only on a close result of 1, the same number given to the
    // OK button here; Cancel gets 0.
    loader.loadButton(this, 1, skinPath() + "/btn-ok", kButtonStyle,
                      gui::CSkinLS::getText("common-string.button.ok"), *m_btnOk);
    loader.loadButton(this, 0, skinPath() + "/btn-cancel", kButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
}

// A failure in the base start is reported instead of being thrown to the caller. Derived classes
// have to test started() after calling this, because it returns normally in both cases.
void CViewFilterSkinnableDialogBase::InitDialog()
{
    m_started = false;
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        reportInitFailure(*this, *this, e);
        return;
    }
    // The base start can return without a window; the dialog does not count as started then.
    m_started = isWindow();
}

// The panel is reached through a cast because it is held by its panel interface, while closing
// belongs to IForm. It is closed before the base class handles the dialog's own close, and skipped
// if it no longer has a window.
void CViewFilterSkinnableDialogBase::formClosed(int result)
{
    if (m_filtersPanel)
        if (auto* form = dynamic_cast<scl::IForm*>(m_filtersPanel.get()); form && scl::WIN(form)->isWindow())
            form->closeForm(result);
    gui::CWidgetPokerDialog::formClosed(result);
}

// ---- CTablesViewFilterSkinnableDialog

CTablesViewFilterSkinnableDialog::CTablesViewFilterSkinnableDialog(cdm::IClientSessionState* session,
                                                                   cc::CNotificationPump* pump,
                                                                   utils::TTFilterTables* filter,
                                                                   int gameType)
    : CViewFilterSkinnableDialogBase(session, pump), m_collapsePotPanel(collapsesPotPanel(gameType))
{
    // skinPath() resolves to this class's version in the constructor body, so both panels get
    // paths below this dialog's skin. Both also share one filter, each writing its own part of it.
    m_filtersPanel = std::make_unique<CTablesViewFilterPanel>(session, pump, filter, gameType,
                                                              skinPath() + "/filters_panel");
    m_potFiltersPanel = std::make_unique<CTablesViewPotFilterPanel>(session, pump, filter, gameType,
                                                                    skinPath() + "/pot_filters_panel");
}

// Destroys the windows while m_potFiltersPanel is still alive; the base destructor later reaches
// only the base version of destroyWindow, which does not know this panel.
CTablesViewFilterSkinnableDialog::~CTablesViewFilterSkinnableDialog()
{
    destroyWindow();
    m_potFiltersPanel.reset();
}

void CTablesViewFilterSkinnableDialog::destroyWindow()
{
    if (m_potFiltersPanel)
        destroyControls({scl::WIN(m_potFiltersPanel.get())});
    CViewFilterSkinnableDialogBase::destroyWindow();
}

// Decides whether the dialog opens with the pot panel folded: 'H' gives true, while a type not
// listed, such as 'O', gives false and leaves the panel open.
bool CTablesViewFilterSkinnableDialog::collapsesPotPanel(int gameType)
{
    return gameType == 'F' || gameType == 'H' || gameType == 'I' || gameType == 'L' || gameType == 'M' ||
           gameType == 'U';
}

CTablesViewFilterPanel* CTablesViewFilterSkinnableDialog::filtersPanel() const
{
    return dynamic_cast<CTablesViewFilterPanel*>(m_filtersPanel.get());
}

void CTablesViewFilterSkinnableDialog::LoadSkin()
{
    CViewFilterSkinnableDialogBase::LoadSkin();
    setText(gui::CSkinLS::getText(captionTextId()));
    embedPanel(m_potFiltersPanel.get());
}

void CTablesViewFilterSkinnableDialog::InitDialog()
{
    CViewFilterSkinnableDialogBase::InitDialog();
    // Stops if the base start failed or the pot panel has no window, as there is nothing to
    // register for folding then.
    if (!started() || !m_potFiltersPanel || !scl::WIN(m_potFiltersPanel.get())->isWindow())
        return;
    // The pot panel is the part that folds, and the OK button marks the boundary. Both are
    // registered before expandDelta() is read.
    AddExpandingControl(scl::WIN(m_potFiltersPanel.get()));
    SetExpandingBoundaryControl(scl::WIN(okButton()));
    if (m_collapsePotPanel && expandDelta() > 0)
    {
        ResizeControls();
        // Tells the panel that it is hidden, so that an OK keeps the stored pot choice instead of
        // overwriting it from radios the user cannot see.
        m_potFiltersPanel->setFolded(true);
    }
}

// When folding, the base version is bypassed and the background is left alone, but a watcher
// marked as suspended must still be resumed here, or it would stay suspended after the fold.
void CTablesViewFilterSkinnableDialog::StretchBackground(bool folded)
{
    if (!folded)
    {
        CViewFilterSkinnableDialogBase::StretchBackground(folded);
        return;
    }
    if (m_bandSuspendedWatcher)
    {
        // Cleared before the resume, so that a repeated call does not resume the watcher a second
        // time.
        m_bandSuspendedWatcher = false;
        if (scl::IForm* form = dialogForm())
            form->resumeEventWatcher();
    }
}

// Both panels receive the same result, the pot panel first, so OK applies both and Cancel neither.
// The base version then closes the general panel and the dialog.
void CTablesViewFilterSkinnableDialog::formClosed(int result)
{
    if (m_potFiltersPanel && scl::WIN(m_potFiltersPanel.get())->isWindow())
        m_potFiltersPanel->closeForm(result);
    CViewFilterSkinnableDialogBase::formClosed(result);
}

// ---- CTournamentsViewFilterSkinnableDialog

CTournamentsViewFilterSkinnableDialog::CTournamentsViewFilterSkinnableDialog(
    cdm::IClientSessionState* session, cc::CNotificationPump* pump, utils::TTFilterTournaments* filter)
    : CViewFilterSkinnableDialogBase(session, pump)
{
    // The last argument turns off the panel's deletion on close, because m_filtersPanel owns it.
    m_filtersPanel = std::make_unique<CTournamentsViewFilterPanel>(session, pump, filter,
                                                                   skinPath() + "/filters_panel", false);
}

CTournamentsViewFilterPanel* CTournamentsViewFilterSkinnableDialog::filtersPanel() const
{
    return dynamic_cast<CTournamentsViewFilterPanel*>(m_filtersPanel.get());
}

// ---- CSitAndGoViewFilterSkinnableDialog

CSitAndGoViewFilterSkinnableDialog::CSitAndGoViewFilterSkinnableDialog(
    cdm::IClientSessionState* session, cc::CNotificationPump* pump, bool myTournaments,
    utils::TTFilterSitAngGoTournaments* filter)
    : CViewFilterSkinnableDialogBase(session, pump)
{
    // In the panel, myTournaments only selects the caption text; the controls and the filtering
    // are the same for both values. As above, the panel must not delete itself.
    m_filtersPanel = std::make_unique<CSitAndGoViewFilterPanel>(session, pump, myTournaments, filter,
                                                                skinPath() + "/filters_panel", false);
}

CSitAndGoViewFilterPanel* CSitAndGoViewFilterSkinnableDialog::filtersPanel() const
{
    return dynamic_cast<CSitAndGoViewFilterPanel*>(m_filtersPanel.get());
}

} // namespace Poker::forms

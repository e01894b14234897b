/*
 * Gives the options pages their common start-up, resources and link to the dialog. Start-up runs
 * the panel's own initialisation, then readValues, then copies members into controls; a failure on
 * the way sets m_initFailed, which a derived InitDialog has to test before it goes on. Choices
 * shown on several pages go out through the single COptionsDialog.
 */
#include "forms/options/coptionsdialogpage.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/ioptionsservices.h"

namespace Poker::forms
{

COptionsDialogPage::COptionsDialogPage(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       const lum::base::CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(session, pump, nullptr, false), m_skinPath(skinPath)
{
    // The dialog owns its pages.
    m_deleteOnClose = false;
}

COptionsDialogPage::~COptionsDialogPage() = default;

bool COptionsDialogPage::formMayClose(int)
{
    return true;
}

gui::CResLoader& COptionsDialogPage::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& COptionsDialogPage::stringBundle() const
{
    return clientStrings();
}

void COptionsDialogPage::InitDialog()
{
    m_initFailed = !startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); });
    if (m_initFailed)
        return;
    // Reached only when the panel started. A throw here leaves the controls unfilled, since
    // updateData and EnableControls below are skipped.
    try
    {
        readValues();
    }
    catch (const std::exception& e)
    {
        m_initFailed = true;
        showFailure(e);
        return;
    }
    // Must follow readValues, because it copies the members into the controls.
    updateData(false);
    EnableControls();
}

IOptionsServices& COptionsDialogPage::services() const
{
    return optionsServices();
}

void COptionsDialogPage::shareChoice(ESharedOption option, bool on)
{
    // There may be no dialog at all, and then nobody is told.
    if (COptionsDialog* dialog = COptionsDialog::instance())
        dialog->shareChoice(*this, option, on);
}

void COptionsDialogPage::shareFrames(const cc::CTableHotKeys& frames)
{
    if (COptionsDialog* dialog = COptionsDialog::instance())
        dialog->shareFrames(*this, frames);
}

void COptionsDialogPage::showFailure(const std::exception& e)
{
    showError(gui::CSkinLS::errorText(e), "Kav Poker");
}

bool COptionsDialogPage::hasControlNode(const char* path) const
{
    return resLoader().hasNode(m_skinPath + path);
}

} // namespace Poker::forms

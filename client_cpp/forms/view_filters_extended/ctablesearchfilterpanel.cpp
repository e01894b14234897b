/*
 * Writes each change of the search text into the bound tables filter and hands that filter to the
 * host's callback. The edit box object lives as long as the panel, but its window is loaded in
 * LoadSkin() and taken down in destroyWindow() before the panel's own. Text typed while no filter
 * is bound is dropped.
 */
#include "forms/view_filters_extended/ctablesearchfilterpanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "utils/ttfilter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CTableSearchFilterPanel::CTableSearchFilterPanel(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump, FilterChanged onFilterChanged)
    : gui::CWidgetPokerPanel(session, pump, nullptr, true), m_onFilterChanged(std::move(onFilterChanged)),
      m_edTableName(scl::IEdit::createInstance(0, this))
{
    // A member of its host.
    m_deleteOnClose = false;
}

CTableSearchFilterPanel::~CTableSearchFilterPanel()
{
    // In a destructor this call resolves to this class's version, so the edit window goes while
    // its object still exists.
    destroyWindow();
}

void CTableSearchFilterPanel::destroyWindow()
{
    if (scl::WIN(m_edTableName.get())->isWindow())
        scl::WIN(m_edTableName.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

gui::CResLoader& CTableSearchFilterPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableSearchFilterPanel::stringBundle() const
{
    return clientStrings();
}

void CTableSearchFilterPanel::InitDialog()
{
    try
    {
        gui::CWidgetPokerPanel::InitDialog();
    }
    catch (const std::exception& e)
    {
        // A failed start ends here with a message and a closed form; a std::exception does not
        // reach the caller.
        showError(gui::CSkinLS::errorText(e), "Kav Poker");
        closeForm(0);
    }
}

void CTableSearchFilterPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    resLoader().loadEdit(this, -1, skinPath() + "/ed_table_name", 0, CStringUtf8(), *m_edTableName);
    m_edTableName->setPlaceholderText(
        gui::CSkinLS::getText("dlg.table-search-panel.ed-table-name-placeholder"));
}

void CTableSearchFilterPanel::editTextChanged(scl::IEdit* edit)
{
    if (edit != m_edTableName.get() || !m_filter)
        return;
    m_filter->m_nameFilter = scl::WIN(edit)->text();
    // Comes after the new name is stored, because hasActiveOptions() judges the filter as it now
    // stands.
    m_filter->m_useAdvancedOptions = m_filter->hasActiveOptions();
    if (m_onFilterChanged)
        m_onFilterChanged(m_filter);
}

} // namespace Poker::forms

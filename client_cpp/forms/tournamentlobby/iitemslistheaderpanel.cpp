/*
 * Connects a search edit and a sort combo to the list's owner, the data processor. What the player
 * types goes straight to searchItems, and a choice in the combo is stored, remembered under the
 * dialog's placement key and passed to sortItems. The combo is built from m_columns with two
 * entries per column, so the two must be rebuilt together in reloadColumns. The search text and
 * the sorting are members, not read back from the controls, and so stay known when the controls
 * are destroyed.
 */
#include "forms/tournamentlobby/iitemslistheaderpanel.h"

#include "forms/tournamentlobby/citemslistheaderpanelimpl.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <unordered_map>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

const char* const IItemsListHeaderPanel::kDefaultSkinPath = "/items_list_header_panel";

namespace
{

// Lets CStringUtf8 serve as a key of an unordered_map by hashing its bytes in place, without a
// copy.
struct CStringUtf8Hash
{
    size_t operator()(const CStringUtf8& text) const
    {
        return std::hash<std::string_view>()(std::string_view(text.c_str(), text.size()));
    }
};

// Placement key -> the player's last sort column and direction, for the run.
std::unordered_map<CStringUtf8, std::pair<CStringUtf8, bool>, CStringUtf8Hash>& sortMemory()
{
    // Built on first use and shared by all headers, so two headers with the same placement key
    // share one remembered sorting.
    static std::unordered_map<CStringUtf8, std::pair<CStringUtf8, bool>, CStringUtf8Hash> memory;
    return memory;
}

} // namespace

// The edit and the combo report their events to this object, while the label has none to report.
// The processor is only pointed to and must outlive the header's use of it.
IItemsListHeaderPanel::IItemsListHeaderPanel(int subsystem, IItemsListHeaderPanelDataProcessor* processor,
                                             const CStringUtf8& skinNodePath)
    : m_dataProcessor(processor), m_skinNodePath(skinNodePath),
      m_editSearch(scl::IEdit::createInstance(subsystem, this)),
      m_stSortBy(scl::IStatic::createInstance(subsystem, nullptr)),
      m_cmbColumns(scl::IComboBox::createInstance(subsystem, this))
{
}

// Defined here because the header file only declares IStatic, and unique_ptr needs the complete
// type to delete it.
IItemsListHeaderPanel::~IItemsListHeaderPanel() = default;

IItemsListHeaderPanel* IItemsListHeaderPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                                     cc::CNotificationPump* pump,
                                                     IItemsListHeaderPanelDataProcessor* processor,
                                                     const CStringUtf8& skinNodePath)
{
    if (subsystem == 0)
        return new CItemsListHeaderPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, processor,
                                                                     skinNodePath);
    if (subsystem == 1)
        return new CItemsListHeaderPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, processor, skinNodePath);
    return nullptr;
}

// Leaves column and ascending untouched when nothing is remembered; restoreSorting relies on this
// to keep the current values.
bool IItemsListHeaderPanel::rememberedSorting(const CStringUtf8& key, CStringUtf8& column, bool& ascending)
{
    const auto it = sortMemory().find(key);
    if (it == sortMemory().end())
        return false;
    column = it->second.first;
    ascending = it->second.second;
    return true;
}

void IItemsListHeaderPanel::clearSortMemory()
{
    sortMemory().clear();
}

CStringUtf8 IItemsListHeaderPanel::headerSkinPath(const gui::CResLoader& loader) const
{
    if (!m_skinNodePath.empty() && loader.hasNode(m_skinNodePath))
        return m_skinNodePath;
    return kDefaultSkinPath;
}

void IItemsListHeaderPanel::restoreSorting()
{
    rememberedSorting(headerDialog().placementKey(), m_sortColumn, m_sortAscending);
}

void IItemsListHeaderPanel::saveSorting()
{
    const CStringUtf8 key = headerDialog().placementKey();
    // Having no sorting is stored as a missing entry, not as an empty column.
    if (m_sortColumn.empty())
        sortMemory().erase(key);
    else
        sortMemory()[key] = std::make_pair(m_sortColumn, m_sortAscending);
}

bool IItemsListHeaderPanel::comboExists() const
{
    return m_cmbColumns && scl::WIN(m_cmbColumns.get())->isWindow();
}

void IItemsListHeaderPanel::loadHeaderControls()
{
    gui::IPokerDialog& dialog = headerDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* parent = dialog.dialogWindow();
    const CStringUtf8 path = dialog.skinPath();
    loader.loadEdit(parent, -1, path + "/e-search", 0, CStringUtf8(), *m_editSearch);
    // The label and the combo are loaded only if checkControlNode agrees; the search edit is
    // loaded without such a check.
    if (dialog.checkControlNode("/st-sort-by", scl::WIN(m_stSortBy.get())))
        loader.loadStatic(parent, -1, path + "/st-sort-by", 0,
                          dialog.getText("dlg.items-list-header.sort-by"), *m_stSortBy);
    if (dialog.checkControlNode("/cmb-columns", scl::WIN(m_cmbColumns.get())))
        loader.loadComboBox(parent, -1, path + "/cmb-columns", 0, *m_cmbColumns);
    // Comes after the combo is loaded, as reloadColumns fills it only when its window exists.
    reloadColumns();
    if (!m_searchText.empty())
        m_dataProcessor->searchItems(m_searchText);
}

// Destroys the windows but keeps the objects, so loadHeaderControls can load them again. Controls
// that were never created are skipped.
void IItemsListHeaderPanel::destroyControls()
{
    for (scl::IWindow* control :
         {scl::WIN(m_editSearch.get()), scl::WIN(m_stSortBy.get()), scl::WIN(m_cmbColumns.get())})
        if (control && control->isWindow())
            control->destroyWindow();
}

void IItemsListHeaderPanel::reloadColumns()
{
    m_columns.clear();
    m_dataProcessor->sortableColumns(m_columns);
    int position = -1;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == m_sortColumn)
        {
            position = static_cast<int>(i);
            break;
        }
    // The sorted column is no longer offered, so the header goes back to no sorting. The memory is
    // not changed, and the player's earlier choice stays there.
    if (!m_sortColumn.empty() && position < 0)
    {
        m_sortColumn.clear();
        m_sortAscending = true;
    }
    // The columns and the sorting are brought up to date even without a combo.
    if (!comboExists())
        return;
    gui::IPokerDialog& dialog = headerDialog();
    const CStringUtf8 ascending = dialog.getText("dlg.items-list-header.asc-sorting");
    const CStringUtf8 descending = dialog.getText("dlg.items-list-header.desc-sorting");
    m_cmbColumns->clear();
    for (const CStringUtf8& column : m_columns)
    {
        const CStringUtf8 title = m_dataProcessor->columnTitle(column);
        // The item data holds the direction, 1 for ascending and 0 for descending. The column at
        // index 2 gets entries 4 and 5, and comboBoxSelectionChanged finds it again by halving the
        // entry's index.
        m_cmbColumns->addItem(lum::base::formatPlaceholders(ascending, title), 1);
        m_cmbColumns->addItem(lum::base::formatPlaceholders(descending, title), 0);
    }
    // Without a sorting the combo shows no entry (a combo would take its first one).
    m_cmbColumns->setCurrentIndex(
        !m_sortColumn.empty() && position >= 0 ? 2 * position + (m_sortAscending ? 0 : 1) : -1);
    // Makes room for every entry at once: three columns give six.
    m_cmbColumns->setMaxVisibleItems(static_cast<int>(2 * m_columns.size()));
}

void IItemsListHeaderPanel::editTextChanged(scl::IEdit* edit)
{
    if (edit != m_editSearch.get())
        return;
    CStringUtf8 text;
    scl::WIN(edit)->getText(text);
    m_searchText = text;
    m_dataProcessor->searchItems(m_searchText);
}

void IItemsListHeaderPanel::comboBoxSelectionChanged(scl::IComboBox* combo, int index)
{
    if (combo != m_cmbColumns.get())
        return;
    // No entry chosen means no sorting: saveSorting then erases the remembered choice, and the
    // list keeps its present order because sortItems is not called.
    if (index < 0)
        m_sortColumn.clear();
    else
    {
        // Entry 5 gives 5 / 2 = 2, the third column, and its item data 0 makes it descending.
        const size_t position = static_cast<size_t>(index / 2);
        if (position >= m_columns.size())
            return; // the combo and the columns are rebuilt together: not reached
        m_sortColumn = m_columns[position];
        m_sortAscending = combo->itemData(index) > 0;
    }
    saveSorting();
    if (!m_sortColumn.empty())
        m_dataProcessor->sortItems(m_sortColumn, m_sortAscending);
}

void IItemsListHeaderPanel::setSorting(const CStringUtf8& column, bool ascending)
{
    m_sortColumn = column;
    m_sortAscending = ascending;
    m_dataProcessor->sortItems(m_sortColumn, m_sortAscending);
    if (!comboExists())
        return;
    // The processor sorts even by a column the combo does not offer; the index then stays -1 and
    // the combo shows no entry.
    int index = -1;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
        {
            index = static_cast<int>(2 * i) + (ascending ? 0 : 1);
            break;
        }
    m_cmbColumns->setCurrentIndex(index);
}

void IItemsListHeaderPanel::setSearchText(const CStringUtf8& text)
{
    if (text != m_searchText)
    {
        // Stored before the edit is changed, so a change event from the edit would find the same
        // text here.
        m_searchText = text;
        if (m_editSearch && scl::WIN(m_editSearch.get())->isWindow())
            scl::WIN(m_editSearch.get())->setText(text);
    }
    m_dataProcessor->searchItems(m_searchText);
}

} // namespace Poker::forms

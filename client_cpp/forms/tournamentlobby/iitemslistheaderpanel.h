#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"

#include <memory>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CResLoader;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

// What an items list header drives: the owner of the list under it. The header never
// deletes its processor.
class IItemsListHeaderPanelDataProcessor
{
public:
    // The text a column is shown under; empty for an unknown id.
    virtual lum::base::CStringUtf8 columnTitle(const lum::base::CStringUtf8& column) = 0;
    // Appends the ids of the sortable columns in the order the combo offers them.
    virtual void sortableColumns(std::vector<lum::base::CStringUtf8>& columns) = 0;
    virtual void sortItems(const lum::base::CStringUtf8& column, bool ascending) = 0;
    // Narrows the list to the text, exactly as the edit holds it.
    virtual void searchItems(const lum::base::CStringUtf8& text) = 0;

protected:
    ~IItemsListHeaderPanelDataProcessor() = default;
};

// A search edit and a sort combo over a list: the player's text goes to the processor at
// every change, and each sortable column is offered ascending and descending. The last
// choice of the player is remembered for the run under the header's skin path.
class IItemsListHeaderPanel : public scl::IEditEvents, public scl::IComboBoxEvents
{
public:
    ~IItemsListHeaderPanel() override;

    // Subsystem 0 widgets, 1 Quick; any other: null. The creator embeds the result as a
    // child panel (it is an IPokerPanel) and owns it.
    static IItemsListHeaderPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                         cc::CNotificationPump* pump,
                                         IItemsListHeaderPanelDataProcessor* processor,
                                         const lum::base::CStringUtf8& skinNodePath);

    // The owner's own sorting: always sorts, shows it in the combo, remembers nothing.
    void setSorting(const lum::base::CStringUtf8& column, bool ascending);
    // Stores a changed text (into the edit too) and searches with it in any case.
    void setSearchText(const lum::base::CStringUtf8& text);
    // Rebuilds the combo after the processor's columns changed.
    void reloadColumns();
    const lum::base::CStringUtf8& searchText() const { return m_searchText; }

    void editTextChanged(scl::IEdit* edit) override;
    void comboBoxSelectionChanged(scl::IComboBox* combo, int index) override;

    const lum::base::CStringUtf8& sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    const std::vector<lum::base::CStringUtf8>& columns() const { return m_columns; }
    scl::IEdit* searchEdit() const { return m_editSearch.get(); }
    scl::IStatic* sortByLabel() const { return m_stSortBy.get(); }
    scl::IComboBox* columnsCombo() const { return m_cmbColumns.get(); }
    // The panel this header is, as the dialog framework sees it.
    virtual gui::IPokerPanel* headerPanel() = 0;

    // The run's sort memory: the remembered choice of a placement key, and a reset (tests).
    static bool rememberedSorting(const lum::base::CStringUtf8& key, lum::base::CStringUtf8& column,
                                  bool& ascending);
    static void clearSortMemory();

    static const char* const kDefaultSkinPath; // "/items_list_header_panel"

protected:
    IItemsListHeaderPanel(int subsystem, IItemsListHeaderPanelDataProcessor* processor,
                          const lum::base::CStringUtf8& skinNodePath);

    // The node the creator asked for when the skin has it, else the default one.
    lum::base::CStringUtf8 headerSkinPath(const gui::CResLoader& loader) const;
    virtual gui::IPokerDialog& headerDialog() = 0;
    void restoreSorting();
    void saveSorting();
    // The header's part of LoadSkin, after the base's.
    void loadHeaderControls();
    void destroyControls();
    bool comboExists() const;

    IItemsListHeaderPanelDataProcessor* m_dataProcessor;
    lum::base::CStringUtf8 m_skinNodePath;
    std::vector<lum::base::CStringUtf8> m_columns;
    lum::base::CStringUtf8 m_sortColumn;
    bool m_sortAscending = true;
    lum::base::CStringUtf8 m_searchText;
    std::unique_ptr<scl::IEdit> m_editSearch;
    std::unique_ptr<scl::IStatic> m_stSortBy;
    std::unique_ptr<scl::IComboBox> m_cmbColumns;
};

} // namespace Poker::forms

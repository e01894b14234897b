#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

// The saved table layouts of the player in a sortable list: apply one (the dialog then ends
// with 11502), rename or delete it. The radio column marks the selected row, or the current
// layout while no row is selected.
class CTablesLayoutManagementDialog : public gui::CWidgetPokerDialog,
                                      public scl::IButtonEvents,
                                      public scl::IGridEvents
{
public:
    static constexpr int kGridId = 11501;
    static constexpr int kApplyId = 11502;
    static constexpr int kRenameId = 11503;
    static constexpr int kDeleteId = 11504;

    CTablesLayoutManagementDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CTablesLayoutManagementDialog() override;

    const std::vector<lum::base::CStringUtf8>& layoutNames() const { return m_layoutNames; }
    scl::CGrid* grid() const { return m_grid.get(); }
    scl::IButton* button(int controlId) const;
    // The row whose radio mark is set (-1 for none).
    int markedRow();
    // Renames the layout (after the name dialog): its entries move under the new name.
    void renameLayout(const lum::base::CStringUtf8& oldName, const lum::base::CStringUtf8& newName);
    // The name dialog of a rename, run modally; the test host may answer it instead.
    std::function<int(class CTablesLayoutNameDialog& dialog)> m_runNameDialog;

    lum::base::CStringUtf8 skinPath() const override { return "/tables_layout_management"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;

private:
    void reloadNames();
    void sortNames();
    lum::base::CStringUtf8 selectedName() const;
    void deleteSelected();
    void renameSelected();

    std::vector<lum::base::CStringUtf8> m_layoutNames;
    lum::base::CStringUtf8 m_currentLayout;
    lum::base::CStringUtf8 m_sortColumn = "name";
    bool m_sortAscending = true;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IButton> m_btnApply;
    std::unique_ptr<scl::IButton> m_btnRename;
    std::unique_ptr<scl::IButton> m_btnDelete;
    std::unique_ptr<scl::IButton> m_btnClose;
};

} // namespace Poker::forms

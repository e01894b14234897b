/*
 * Declares the history window, which is its own listener for its buttons, boxes, pickers and grid.
 * The grid holds no transactions of its own: it asks this class for the row count, texts, colours
 * and heights, and the answers come from one list of records. refreshHistory sends a request for
 * the current choice, and the reply reaches setRows later through queueNotification.
 */
#pragma once

#include "forms/cashier/ccashierdialog.h"
#include "records/money/ctranshistoryrec.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/idatetimepicker.h"
#include "scl/ui/widgets/cgrid.h"

#include <memory>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The player's money transactions of a period and of chosen money types, listed in a sortable grid
// and saved as a CSV file.
class CFinancialHistoryDialog : public CCashierDialog,
                                public scl::IButtonEvents,
                                public scl::ICheckBoxEvents,
                                public scl::IGridEvents,
                                public scl::IDateTimePickerEvents
{
public:
    // The money boxes take the ids 13703 to 13706, right up to kTodayId, so a fifth box would
    // collide with the period boxes.
    static constexpr int kFirstMoneyBoxId = 13703;
    static constexpr int kMoneyBoxes = 4;
    // The four period ids must stay consecutive and in this order, because the box index is
    // computed from them.
    static constexpr int kTodayId = 13707;
    static constexpr int kWeekId = 13708;
    static constexpr int kMonthId = 13709;
    static constexpr int kRangeId = 13710;
    static constexpr int kFromId = 13711;
    static constexpr int kToId = 13712;
    static constexpr int kUpdateId = 13713;
    static constexpr int kSaveId = 13714;
    static constexpr int kGridId = 13715;

    CFinancialHistoryDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    // Defined in the .cpp file, where IStatic is a complete type; the unique_ptr members need that
    // to delete their objects, and here it is only declared.
    ~CFinancialHistoryDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/financialhistory"; }
    // The placement is kept under the skin's path, so changing the path changes the key too.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void dateChanged(scl::IDateTimePicker* picker) override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CFont gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    // Each re-read of the rows fits the columns to their texts, the rows' heights to the wrapped ones.
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;
    bool gridHasRowHeights(scl::CGrid*) override { return true; }
    int gridRowHeight(scl::CGrid* grid, int row, int defaultHeight) override;

    // Returns before the new rows are there.
    void refreshHistory();
    std::vector<int32_t> selectedMoneyTypes() const;
    // Replaces the rows, even while the grid has no window.
    void setRows(const std::vector<CTransHistoryRec>& rows);
    lum::base::CStringUtf8 cellText(int row, const lum::base::CStringUtf8& columnId) const;
    static lum::base::CStringUtf8 moneyTypeText(int32_t moneyType);
    static lum::base::CStringUtf8 transactionTypeText(int32_t type);
    // The type column's text: the move in the player's language with what it refers to.
    lum::base::CStringUtf8 moveText(const CTransHistoryRec& r) const;
    // Writes the export; false (with its error box) when the file could not be written.
    bool exportCsv(const lum::base::CStringUtf8& path);

    const std::vector<CTransHistoryRec>& rows() const { return m_viewRows; }
    const lum::base::CStringUtf8& fromStamp() const { return m_fromStamp; }
    const lum::base::CStringUtf8& toStamp() const { return m_toStamp; }
    // The index isn't checked and must lie between 0 and kMoneyBoxes - 1.
    scl::ICheckBox* moneyBox(int index) const { return m_moneyBoxes[size_t(index)].get(); }
    // Takes a control id, not an index: kMonthId gives 13709 - 13707 = 2. An id outside kTodayId
    // to kRangeId reaches past the list.
    scl::ICheckBox* periodBox(int id) const { return m_periodBoxes[size_t(id - kTodayId)].get(); }
    scl::CGrid* grid() const { return m_grid.get(); }
    scl::IButton* saveButton() const { return m_btnSave.get(); }
    scl::IButton* updateButton() const { return m_btnUpdate.get(); }
    scl::IDateTimePicker* fromPicker() const { return m_dateFrom.get(); }
    scl::IStatic* title() const { return m_stTitle.get(); }
    scl::IStatic* showCurrency() const { return m_stShowCurrency.get(); }
    scl::IDateTimePicker* toPicker() const { return m_dateTo.get(); }
    scl::CColor negativeColor() const { return m_negativeColor; }

private:
    void closeUpMoneyRow();
    void takeDateFrom();
    void takeDateTo();
    void enableRange();
    void save();

    // The rows in the order shown; a grid row number is an index into this list, so it is sorted
    // in place.
    std::vector<CTransHistoryRec> m_viewRows;
    // One width per grid column, by column index; empty until the grid's first update.
    std::vector<int> m_columnWidths;
    std::vector<int32_t> m_boxMoneyTypes;
    // Start and end of the period as text, both sent with the request. They change with the period
    // boxes and pickers, so they can be newer than the rows shown.
    lum::base::CStringUtf8 m_fromStamp;
    lum::base::CStringUtf8 m_toStamp;
    scl::CColor m_negativeColor;
    scl::CColor m_positiveColor;
    std::unique_ptr<scl::IStatic> m_stTitle;
    std::unique_ptr<scl::IStatic> m_stShowCurrency;
    std::unique_ptr<scl::IStatic> m_stFrom;
    std::unique_ptr<scl::IStatic> m_stTo;
    // Position i belongs to the i-th of the services' money types.
    std::vector<std::unique_ptr<scl::ICheckBox>> m_moneyBoxes;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_periodBoxes;
    std::unique_ptr<scl::IDateTimePicker> m_dateFrom;
    std::unique_ptr<scl::IDateTimePicker> m_dateTo;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IButton> m_btnUpdate;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IButton> m_btnSave;
};

} // namespace Poker::forms

#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclgradient.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QFont;
class QHeaderView;
class QString;
class QTableView;

namespace Poker::scl
{

class CGrid;
class QtCustomHeaderView;
class QtTableDataModel;

// One column of a grid.
struct CGridColumnInfo
{
    lum::base::CStringUtf8 title;
    lum::base::CStringUtf8 id;
    int width = 50;
    int align = 0;
    int iconsAlign = 0;
    int headAlign = 0;
    CColor textColor;
    bool bold = false;
};

// An icon a cell can show, by id.
struct CGridIconInfo
{
    lum::base::CStringUtf8 id;
    std::shared_ptr<CImage> image;
    lum::base::CStringUtf8 toolTip;
};

// The data source and listener of a grid: the grid stores no rows.
class IGridEvents
{
public:
    virtual int gridRowCount(CGrid* grid) = 0;
    virtual lum::base::CStringUtf8 gridRowColData(CGrid* grid, int row,
                                                  const lum::base::CStringUtf8& columnId) = 0;
    virtual CColor gridRowColTextColor(CGrid* /*grid*/, int /*row*/, int /*col*/, CColor def) { return def; }
    // Alpha 0: no background.
    virtual CColor gridRowColBkColor(CGrid* /*grid*/, int /*row*/, int /*col*/, CColor def) { return def; }
    virtual CFont gridRowColFont(CGrid* /*grid*/, int /*row*/, int /*col*/, const CFont& def) { return def; }
    virtual bool gridIsSortable(CGrid* /*grid*/) { return false; }
    // The form reorders its rows here; asked again with the same arguments it gives the same order.
    virtual void gridSortChanged(CGrid* /*grid*/, const lum::base::CStringUtf8& /*columnId*/,
                                 bool /*ascending*/)
    {
    }
    virtual void gridSelChanged(CGrid* /*grid*/, int /*row*/, int /*previousRow*/) {}
    virtual void gridRowClicked(CGrid* /*grid*/, int /*row*/, int /*col*/) {}
    virtual void gridRowDblClicked(CGrid* /*grid*/, int /*row*/, int /*col*/) {}
    virtual std::vector<CGridIconInfo> gridRowColIcons(CGrid* /*grid*/, int /*row*/,
                                                       const lum::base::CStringUtf8& /*columnId*/)
    {
        return {};
    }
    virtual void gridRowColIconInfo(CGrid* /*grid*/, int /*row*/, const lum::base::CStringUtf8& /*columnId*/,
                                    CGridIconInfo& /*info*/)
    {
    }
    virtual void gridBeginUpdate(CGrid* /*grid*/) {}
    virtual void gridEndUpdate(CGrid* /*grid*/) {}
    // The row's lasting id. A listener that names every row updates the grid in place: rows come,
    // go and move by id, the selection and a press stay with their row, and only rows whose cells
    // changed are drawn again. Without ids every update re-reads the whole grid.
    virtual bool gridRowId(CGrid* /*grid*/, int /*row*/, uint64_t& /*id*/) { return false; }
    // Whether the column's cells count when telling a changed row (a column of placed widgets
    // does not).
    virtual bool gridColumnCompared(CGrid* /*grid*/, const lum::base::CStringUtf8& /*columnId*/)
    {
        return true;
    }
    // Just before the grid re-reads all its rows: the view lets go of every cell widget.
    virtual void gridResetting(CGrid* /*grid*/) {}
    virtual bool gridHasRowHeights(CGrid* /*grid*/) { return false; }
    // Below 0 keeps the default.
    virtual int gridRowHeight(CGrid* /*grid*/, int /*row*/, int /*defaultHeight*/) { return -1; }
    virtual lum::base::CStringUtf8 gridColumnToolTip(CGrid* grid, const lum::base::CStringUtf8& columnId);
    virtual lum::base::CStringUtf8 gridRowColToolTip(CGrid* grid, int row,
                                                     const lum::base::CStringUtf8& columnId)
    {
        return gridRowColData(grid, row, columnId);
    }

protected:
    ~IGridEvents() = default;
};

// A read-only table over a listener: header of named columns, per-cell text, colours,
// fonts and icons, one selected row, sorting done by the listener.
class CGrid : public CWidgetControl, public CControlBitmap
{
public:
    explicit CGrid(IGridEvents* events);
    ~CGrid() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, const CFont& headerFont,
                unsigned style, int ctrlId);

    // Columns.
    void addColumn(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& id, int width,
                   int align, int iconsAlign, int headAlign, CColor textColor, bool bold);
    int findColumn(const lum::base::CStringUtf8& id) const;
    std::vector<lum::base::CStringUtf8> columnIds() const;
    const std::vector<CGridColumnInfo>& columns() const { return m_columns; }
    void setColumnTitle(const lum::base::CStringUtf8& id, const lum::base::CStringUtf8& title);
    int columnWidth(int index) const;
    int columnWidth(const lum::base::CStringUtf8& id) const { return columnWidth(findColumn(id)); }
    // The skin's width; 0 for an unknown column.
    int designColumnWidth(int index) const;
    int designColumnWidth(const lum::base::CStringUtf8& id) const
    {
        return designColumnWidth(findColumn(id));
    }
    void setColumnWidth(int index, int width);
    void setColumnWidth(const lum::base::CStringUtf8& id, int width)
    {
        setColumnWidth(findColumn(id), width);
    }
    // The skin's width of the column replaced (the layout pass scales from it), and the column
    // resized to it.
    void setDesignColumnWidth(const lum::base::CStringUtf8& id, int width);
    int columnAlign(const lum::base::CStringUtf8& id) const;
    CColor columnTextColor(const lum::base::CStringUtf8& id) const;

    // Icons and images.
    void addEntry(const CGridIconInfo& icon) { m_icons.push_back(icon); }
    void clearIcons() { m_icons.clear(); }
    const std::vector<CGridIconInfo>& icons() const { return m_icons; }
    CGridIconInfo findIcon(const lum::base::CStringUtf8& id) const;
    void setColumnBkgndImage(int index, const std::shared_ptr<CImage>& image);
    std::shared_ptr<CImage> columnBkgndImage(int index) const;
    bool hasColumnBkgndImages() const { return !m_columnBkgndImages.empty(); }
    void setSpaceBetweenIcons(int space);
    int spaceBetweenIcons() const { return m_spaceBetweenIcons; }

    // Colours, paddings and header appearance.
    void setRowSelectionColor(CColor c);
    void setRowSelectionTextColor(CColor c);
    void setRowBorderLineColor(CColor c);
    void setCellTextPadding(int padding);
    int cellTextPadding() const { return m_cellTextPadding; }
    void setHeaderTextPadding(int padding);
    int headerTextPadding() const { return m_headerTextPadding; }
    void setHeaderFont(const CFont& font);
    const CFont& headerFont() const { return m_headerFont; }
    void setHeaderGradient(CGradient* gradient);
    bool applyHeaderStyle(bool apply = true);
    void setHeaderVisible(bool visible);
    bool isSortIndicatorShown() const;
    void setSortIndicatorShown(bool shown);

    // Heights.
    void setHeaderHeight(int h);
    void applyHeaderHeight(int h);
    int headerHeight() const;
    int designHeaderHeight() const { return m_headerHeight; }
    void setRowHeight(int h);
    void applyRowHeight(int h);
    int rowHeight() const;
    int designRowHeight() const { return m_rowHeight; }

    // Rows, selection, sorting, refresh.
    int rowCount();
    int selectedRow() const;
    void selectRow(int row);
    void clearSelection() { selectRow(-1); }
    void scrollToRow(int row);
    void setSortColumn(const lum::base::CStringUtf8& id, bool ascending);
    const lum::base::CStringUtf8& sortColumnId() const { return m_sortColumnId; }
    // Stores the sort without re-reading (the header's indicator changed).
    void storeSortColumn(const lum::base::CStringUtf8& id, bool ascending)
    {
        m_sortColumnId = id;
        m_sortAscending = ascending;
    }
    bool sortAscending() const { return m_sortAscending; }
    void applySortIndicator();
    void updateRow(int /*row*/) { applySortIndicator(); }
    CPosition cellTextRect(int row, const lum::base::CStringUtf8& columnId);

    // Cell texts wrap at word boundaries within their column (the listener gives the rows their
    // heights); off, a text wider than its column is cut with an ellipsis.
    void setWordWrap(bool wrap);
    // The width a cell's text has in a column of the given width: the cell's padding and the
    // painter's margins taken off.
    int cellTextRoom(int columnWidth) const;
    // The column width that shows the text whole on one line in the font.
    int cellWidthFor(const QString& text, const QFont& font) const;
    // The column width that shows the column's title whole with a sort indicator beside it.
    int headerWidthFor(int index) const;
    // The text and font the listener gives a cell, as the grid shows them.
    QString shownText(int row, int column);
    QFont shownFont(int row, int column);
    // Column widths that show every title and cell whole within the grid: a column not named as
    // wrapped takes its widest text; the wrapped ones share the rest by their skin widths (one
    // whose texts fit in less takes only that), none narrower than its title or its longest word,
    // and their texts wrap. Room for the vertical scroll bar is kept when the rows need it.
    std::vector<int> fittedColumnWidths(const std::vector<lum::base::CStringUtf8>& wrapped);
    // The height that shows the row's texts whole in columns of the given widths.
    int fittedRowHeight(int row, const std::vector<int>& widths, int defaultHeight);

    // The form's layout pass: header font and height, row height and column widths
    // follow the form's size from their design values.
    void rescale(const CSize& designSize, const CSize& fittedSize, bool alternative);

    // Control and window overrides.
    void setFont(const CFont& f) override;
    CSavedParams saveParams(unsigned style) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override;
    void destroyWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;
    void applyStyleSheet() override;

    QTableView* tableView() const;
    QtCustomHeaderView* header() const;
    QtTableDataModel* model() const { return m_model; }
    IGridEvents* eventProcessor() const { return m_eventProcessor; }
    // Styles that rebuild the header's sheet from the padding and the header image.
    lum::base::CStringUtf8 headerPaddingStyleSheet() const;

    // Skin settings the resource loader writes directly.
    CImage m_headerBkgndImage;
    CImageMatrix m_headerFaceImages;
    CImageMatrix m_headerSeparatorImages;
    CImageMatrix m_headerSortImages;
    bool m_sectionSeparator = true;
    lum::base::CStringUtf8 m_sortUpIndicator;
    lum::base::CStringUtf8 m_sortDownIndicator;
    CColor m_bkgndColor;
    bool m_hasBkgndColor = false;
    CColor m_oddRowColor;
    CColor m_evenRowColor;
    CColor m_rowSelectionColor;
    CColor m_rowSelectionTextColor;
    CColor m_rowBorderLineColor;
    bool m_hasOddRowColor = false;
    bool m_hasEvenRowColor = false;
    bool m_drawFocus = true;

private:
    void applyHeaderPaddingStyleSheet();
    // The room a cell's text keeps free on each side.
    int cellTextInset() const;
    void setHeaderStyleSheet(const lum::base::CStringUtf8& text);

    std::vector<CGridColumnInfo> m_columns;
    CFont m_headerFont;
    lum::base::CStringUtf8 m_sortColumnId;
    bool m_sortAscending = true;
    std::map<int, std::shared_ptr<CImage>> m_columnBkgndImages;
    std::vector<CGridIconInfo> m_icons;
    int m_spaceBetweenIcons = 0;
    int m_headerTextPadding = 5;
    int m_cellTextPadding = 5;
    std::unique_ptr<CGradient> m_headerGradient;
    IGridEvents* m_eventProcessor;
    int m_headerHeight = 0;
    int m_rowHeight = 0;
    QtTableDataModel* m_model = nullptr;
};

} // namespace Poker::scl

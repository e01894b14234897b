// The grid over a recording listener that makes its rows on the fly.
#include "listtestutil.h"
#include "uitestutil.h"

#include "scl/private/qtcustomheaderview.h"
#include "scl/private/qtcustomlabelforcolumnitemdelegate.h"
#include "scl/private/qttabledatamodel.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <string>
#include <vector>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{

// The grid's listener for these tests. It answers from public fields that a test sets beforehand,
// and records sort requests and selection changes in call order. Nothing is pushed to the grid:
// after changing the rows a test has to trigger a reload, for instance with applySortIndicator(),
// before the grid takes up the new count.
class CRecordingGridEvents : public IGridEvents
{
public:
    int gridRowCount(CGrid*) override { return rows; }
    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& id) override
    {
        // An empty function object tests false; the cell then reads as column id plus row, such as
        // "name 0".
        if (text)
            return text(row, id);
        return id + " " + CStringUtf8(std::to_string(row).c_str());
    }
    CColor gridRowColBkColor(CGrid*, int, int, CColor def) override
    {
        // A colour counts as set when its packed value is not 0. A transparent blue has alpha 0
        // but the value 0x00FF0000, so it is handed on instead of def.
        return background.value ? background : def;
    }
    bool gridIsSortable(CGrid*) override { return sortable; }
    void gridSortChanged(CGrid*, const CStringUtf8& id, bool ascending) override
    {
        sorts.emplace_back(id.c_str(), ascending);
    }
    void gridSelChanged(CGrid*, int row, int previous) override { selections.emplace_back(row, previous); }
    std::vector<CGridIconInfo> gridRowColIcons(CGrid*, int, const CStringUtf8&) override { return icons; }
    bool gridHasRowHeights(CGrid*) override { return !heights.empty(); }
    int gridRowHeight(CGrid*, int row, int def) override
    {
        return row < static_cast<int>(heights.size()) ? heights[static_cast<size_t>(row)] : def;
    }

    int rows = 0;
    bool sortable = true;
    CColor background;
    std::function<CStringUtf8(int, const CStringUtf8&)> text;
    std::vector<CGridIconInfo> icons;
    std::vector<int> heights;
    std::vector<std::pair<std::string, bool>> sorts;
    // Pairs of new row and previous row, -1 standing for no row.
    std::vector<std::pair<int, int>> selections;
};

// Holds the grid, its form and its listener. SetUp makes the grid object but leaves create() to
// createGrid(), so a test can set fields first.
class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        form = makeForm(420, 320);
        grid = std::make_unique<CGrid>(&events);
    }
    void createGrid()
    {
        grid->create(form.get(), fixedBox(10, 10, 300, 200), testFont(), testFont(), 0, 1);
        // Widths 100, 50 and 100 put the sections at 0, 100 and 150, the positions that the click
        // and rectangle tests count on.
        grid->addColumn("Name", "name", 100, 0, 0, 0, CColor(0, 0, 0), false);
        grid->addColumn("", "flag", 50, 1, 0, 1, CColor(0, 0, 0), false);
        grid->addColumn("Stakes", "stakes", 100, 2, 2, 2, CColor(0, 0, 0), false);
    }
    QtCustomHeaderView* header() const { return grid->header(); }
    void clickHeader(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        // A header view is a scroll area, so mouse events have to go to its viewport; x is counted
        // from there, at half the header's height.
        QTest::mouseClick(header()->viewport(), button, {}, QPoint(x, header()->height() / 2));
    }

    // Members are destroyed in reverse order: the grid goes first, while its form and the listener
    // it was given still exist.
    CRecordingGridEvents events;
    std::unique_ptr<CTestWindow> form;
    std::unique_ptr<CGrid> grid;
};

} // namespace

TEST_F(GridTest, RowsAre18PixelsWithTheDefaultFont)
{
    createGrid();
    EXPECT_EQ(grid->rowHeight(), 18);
    // 0 stands for the default height: the design value reads back as 0 while the effective height
    // stays 18.
    grid->setRowHeight(0);
    EXPECT_EQ(grid->designRowHeight(), 0);
    EXPECT_EQ(grid->rowHeight(), 18);
}

TEST_F(GridTest, EachReloadClampsTheReselectionAndReportsItOnce)
{
    createGrid();
    events.rows = 10;
    grid->applySortIndicator();
    grid->selectRow(8);
    events.selections.clear();

    // A reload drops the selection and puts it back, so the one report names -1 as the previous
    // row even though the row is unchanged.
    grid->applySortIndicator();
    EXPECT_EQ(events.selections, (std::vector<std::pair<int, int>>{{8, -1}}));
    EXPECT_EQ(grid->selectedRow(), 8);

    events.rows = 5;
    events.selections.clear();
    // updateRow() for one row takes up the new count as well. Row 8 is past the last of 5 rows, so
    // it is clamped to 4.
    grid->updateRow(2);
    EXPECT_EQ(grid->selectedRow(), 4);
    EXPECT_EQ(events.selections, (std::vector<std::pair<int, int>>{{4, -1}}));

    events.rows = 0;
    events.selections.clear();
    grid->applySortIndicator();
    EXPECT_EQ(grid->selectedRow(), -1);
    // With no rows there is nothing to select, yet the reload still reports once, as -1 after -1.
    EXPECT_EQ(events.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));
}

namespace
{

// Rows named by ids: the listener's list is a vector of (id, text).
class CIdGridEvents : public CRecordingGridEvents
{
public:
    CIdGridEvents()
    {
        // The function captures this, so the object must stay where it was built; a copy would
        // read the list of the original. The row must lie inside the list, as the index is not
        // checked.
        text = [this](int row, const CStringUtf8& column)
        {
            const auto& r = list[static_cast<size_t>(row)];
            return column == "name" ? CStringUtf8(r.second.c_str())
                                    : CStringUtf8(std::to_string(r.first).c_str());
        };
    }
    // Returning true tells the grid that its rows have ids, which lets it update row by row
    // instead of resetting the model.
    bool gridRowId(CGrid*, int row, uint64_t& id) override
    {
        id = list[static_cast<size_t>(row)].first;
        return true;
    }
    void set(std::vector<std::pair<uint64_t, std::string>> rows_)
    {
        list = std::move(rows_);
        // The count is taken from list, since rows_ has been moved from. Both change together so
        // that row lookups stay in range.
        rows = static_cast<int>(list.size());
    }
    std::vector<std::pair<uint64_t, std::string>> list;
};

// What the model tells its views during an update.
struct CModelSignals
{
    // Each handler captures this and is connected without a context object, so it lasts as long as
    // the model. The struct must not be copied or moved, and the model must not signal once it is
    // gone.
    explicit CModelSignals(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { ++moves; });
        QObject::connect(model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last)
                         { inserted.emplace_back(first, last); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last)
                         { removed.emplace_back(first, last); });
        QObject::connect(model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to)
                         { changed.emplace_back(from.row(), to.row()); });
    }
    int resets = 0;
    int moves = 0;
    // Row ranges as Qt gives them, both ends included: (1, 2) is two rows, (0, 0) is one.
    std::vector<std::pair<int, int>> inserted, removed, changed;
};

class GridByIdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        form = makeForm(420, 320);
        grid = std::make_unique<CGrid>(&events);
        grid->create(form.get(), fixedBox(10, 10, 300, 200), testFont(), testFont(), 0, 1);
        grid->addColumn("Name", "name", 100, 0, 0, 0, CColor(0, 0, 0), false);
        grid->addColumn("Id", "id", 100, 0, 0, 0, CColor(0, 0, 0), false);
        // The recorder does not sort, so the tests order the list themselves; with sorting off a
        // reload sends no sort request.
        events.sortable = false;
        events.set({{11, "Alderney"}, {12, "Inchcolm"}, {13, "Brecqhou"}});
        grid->applySortIndicator();
    }
    std::string nameAt(int row) const
    {
        QAbstractItemModel* model = grid->tableView()->model();
        return model->data(model->index(row, 0)).toString().toStdString();
    }

    CIdGridEvents events;
    std::unique_ptr<CTestWindow> form;
    std::unique_ptr<CGrid> grid;
};

} // namespace

// A re-sort moves the selected row: the selection goes with it, reported once at its new row.
TEST_F(GridByIdTest, TheSelectionFollowsItsRowThroughAReSort)
{
    grid->selectRow(1);
    events.selections.clear();
    // Created after the first load, so that it sees the update alone.
    CModelSignals seen(grid->tableView()->model());
    // The selected id 12 goes from row 1 to row 2. Being a pure reordering, the update must reach
    // the view as one layoutChanged and not as a reset.
    events.set({{13, "Brecqhou"}, {11, "Alderney"}, {12, "Inchcolm"}});
    grid->applySortIndicator();
    EXPECT_EQ(grid->selectedRow(), 2);
    EXPECT_EQ(nameAt(2), "Inchcolm");
    EXPECT_EQ(events.selections, (std::vector<std::pair<int, int>>{{2, -1}}));
    EXPECT_EQ(seen.resets, 0);
    EXPECT_EQ(seen.moves, 1);
}

// A header click on a grid that knows its rows by id keeps the selected row selected: the
// listener re-sorts and the selection follows the row to where it now stands.
TEST_F(GridByIdTest, AHeaderClickKeepsTheSelectedRowById)
{
    events.sortable = true;
    grid->selectRow(1);
    ASSERT_EQ(nameAt(1), "Inchcolm");
    QtCustomHeaderView* header = grid->header();
    // Sorted by name now, as the listener would order them.
    events.set({{11, "Alderney"}, {13, "Brecqhou"}, {12, "Inchcolm"}});
    // 50 pixels into a section 100 wide keeps well clear of the edges, where clicks do not sort.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 50, header->height() / 2));
    ASSERT_FALSE(events.sorts.empty());
    ASSERT_EQ(grid->selectedRow(), 2);
    EXPECT_EQ(nameAt(grid->selectedRow()), "Inchcolm");
}

// Rows come, go and change: only those are told; the selected row's removal leaves no selection.
TEST_F(GridByIdTest, OnlyRowsThatCameWentOrChangedAreTold)
{
    grid->selectRow(0);
    CModelSignals seen(grid->tableView()->model());
    events.set({{12, "Inchcolm"}, {13, "Brecqhou"}});
    grid->applySortIndicator();
    // Id 11 was row 0 and selected. Its row is removed, and the rows that move up are not reported
    // as changed; the selection is dropped rather than passed on to the next row.
    EXPECT_EQ(seen.removed, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(grid->selectedRow(), -1);
    EXPECT_EQ(events.selections.back(), std::make_pair(-1, -1));

    grid->selectRow(1);
    // Ids 14 and 15 come between 12 and 13, which gives one inserted range, rows 1 to 2. Id 13 is
    // still the same row under a new text: row 3 is reported as changed, and the selection goes
    // from row 1 to row 3.
    events.set({{12, "Inchcolm"}, {14, "Caldey"}, {15, "Tiree"}, {13, "Brecqhou (6)"}});
    grid->applySortIndicator();
    EXPECT_EQ(seen.inserted, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(seen.changed, (std::vector<std::pair<int, int>>{{3, 3}}));
    EXPECT_EQ(grid->selectedRow(), 3);
    EXPECT_EQ(nameAt(3), "Brecqhou (6)");
    EXPECT_EQ(seen.resets, 0);
    EXPECT_EQ(seen.moves, 0);

    // The same rows again: nothing to tell, nothing to draw.
    const CModelSignals again(grid->tableView()->model());
    grid->applySortIndicator();
    EXPECT_EQ(again.resets + again.moves, 0);
    EXPECT_TRUE(again.inserted.empty() && again.removed.empty() && again.changed.empty());
}

// Two rows with one id cannot be told apart: the grid re-reads all rows, keeping the row index.
TEST_F(GridByIdTest, RowsSharingAnIdAreReadAgainWhole)
{
    grid->selectRow(1);
    CModelSignals seen(grid->tableView()->model());
    // Id 12 was selected and now stands at row 2, but with id 13 there twice the rows are not
    // matched by id: the selection stays at index 1, on a different row.
    events.set({{13, "Brecqhou"}, {13, "Brecqhou"}, {12, "Inchcolm"}});
    grid->applySortIndicator();
    EXPECT_EQ(seen.resets, 1);
    EXPECT_EQ(grid->selectedRow(), 1);
}

TEST_F(GridTest, SelectRowIsSilent)
{
    createGrid();
    events.rows = 6;
    grid->applySortIndicator();
    // The reload has reported its own selection; from here on, selecting, selecting again and
    // clearing from code must add nothing.
    events.selections.clear();
    grid->selectRow(3);
    EXPECT_EQ(grid->selectedRow(), 3);
    grid->selectRow(3);
    grid->clearSelection();
    EXPECT_EQ(grid->selectedRow(), -1);
    EXPECT_TRUE(events.selections.empty());
}

TEST_F(GridTest, HeaderClicksSortOnlyTitledColumnsAwayFromEdgesWithTheLeftButton)
{
    createGrid();
    events.rows = 4;
    grid->setSortColumn("name", true);
    ASSERT_TRUE(grid->isSortIndicatorShown());
    ASSERT_EQ(header()->sectionPosition(2), 150);

    // Untitled column, near an edge, right button: the sort stays.
    const int rightEdge = header()->sectionPosition(2) + header()->sectionSize(2);
    // 125 lies in the middle of the flag column, 153 is 3 pixels after the border at 150, and 250
    // - 4 = 246 is 4 before the right edge; both of these are close enough to count as the edge.
    // 200 is mid-column, so there the button alone decides.
    for (auto [x, button] : {std::pair{125, Qt::LeftButton}, std::pair{153, Qt::LeftButton},
                             std::pair{rightEdge - 4, Qt::LeftButton}, std::pair{200, Qt::RightButton}})
    {
        events.sorts.clear();
        clickHeader(x, button);
        EXPECT_EQ(grid->sortColumnId(), CStringUtf8("name")) << x;
        EXPECT_TRUE(grid->sortAscending()) << x;
        EXPECT_EQ(header()->sortIndicatorSection(), 0) << x;
        // A report is not ruled out, but it has to repeat the sort already in place.
        for (const auto& s : events.sorts)
            EXPECT_EQ(s, (std::pair<std::string, bool>{"name", true})) << x;
    }

    events.sorts.clear();
    // Same spot as the right click. A new column starts ascending; the second click on it turns
    // the order round.
    clickHeader(200);
    EXPECT_EQ(grid->sortColumnId(), CStringUtf8("stakes"));
    EXPECT_TRUE(grid->sortAscending());
    ASSERT_FALSE(events.sorts.empty());
    EXPECT_EQ(events.sorts.back(), (std::pair<std::string, bool>{"stakes", true}));

    events.sorts.clear();
    clickHeader(200);
    EXPECT_FALSE(grid->sortAscending());
    ASSERT_FALSE(events.sorts.empty());
    for (const auto& s : events.sorts)
        EXPECT_EQ(s, (std::pair<std::string, bool>{"stakes", false}));
}

// A grid that never loaded rows (one shown only later) has its columns at their own widths.
TEST_F(GridTest, ColumnsTakeTheirWidthsBeforeAnyRows)
{
    // No reload follows: the widths have to be right from addColumn() on, and a later title must
    // not change them.
    createGrid();
    EXPECT_EQ(header()->count(), 3);
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_EQ(grid->columnWidth(1), 50);
    grid->setColumnTitle("flag", "Flag");
    EXPECT_EQ(grid->columnWidth(1), 50);
}

TEST_F(GridTest, TheFirstColumnAddedIsTheSortColumn)
{
    grid->addColumn("A", "a", 40, 0, 0, 0, CColor(), false);
    grid->addColumn("B", "b", 40, 0, 0, 0, CColor(), false);
    EXPECT_EQ(grid->sortColumnId(), CStringUtf8("a"));
}

TEST_F(GridTest, ANonSortableGridNeverAsksForASort)
{
    events.sortable = false;
    createGrid();
    events.rows = 3;
    grid->applySortIndicator();
    grid->setSortColumn("stakes", false);
    clickHeader(200);
    EXPECT_TRUE(events.sorts.empty());
    // The selection reports show that the reloads took place, so the missing sort requests are not
    // due to an idle grid.
    EXPECT_FALSE(events.selections.empty());
}

TEST_F(GridTest, AnUnknownSortColumnReReadsWithoutASortRequest)
{
    createGrid();
    events.rows = 3;
    grid->setSortColumn("nope", true);
    EXPECT_TRUE(events.sorts.empty());
    // One report means one reload: an unknown id is not passed on to the listener, but the rows
    // are still read.
    EXPECT_EQ(events.selections.size(), 1u);
}

TEST_F(GridTest, HeaderPaddingSheetTakesTheImageCentreColour)
{
    // Odd sides give a single centre pixel, at 21 / 2 = 10 and 11 / 2 = 5. It is the one red pixel
    // in a blue image, so the colour in the sheet shows which pixel was sampled.
    QPixmap pixmap(21, 11);
    pixmap.fill(Qt::blue);
    {
        QPainter p(&pixmap);
        p.fillRect(10, 5, 1, 1, Qt::red);
    }
    grid->m_headerBkgndImage.setPixmap(pixmap);
    createGrid();
    const QString name = header()->objectName();
    EXPECT_TRUE(name.startsWith("LUM"));
    EXPECT_EQ(header()->styleSheet(),
              QString("*#%1::section { border: default;padding-left: 5px;padding-right: 5px; }"
                      "*#%1 { background: #FFFF0000; }")
                  .arg(name));
    grid->setHeaderTextPadding(-1);
    EXPECT_TRUE(header()->styleSheet().isEmpty());
}

TEST_F(GridTest, BackgroundColourClosesTheStyleSheet)
{
    grid->m_bkgndColor = CColor(0, 0, 255, 255);
    grid->m_hasBkgndColor = true;
    createGrid();
    const std::string sheet = grid->buildStyleSheet().c_str();
    const std::string tail = "background-color: rgba( 0, 0, 255, 1 ); }";
    // Stops here if the sheet is shorter than the tail; the unsigned subtraction below would wrap
    // and substr would throw.
    ASSERT_GE(sheet.size(), tail.size());
    EXPECT_EQ(sheet.substr(sheet.size() - tail.size()), tail);
}

TEST_F(GridTest, IconRectanglesFollowTheColumnsIconAlignment)
{
    createGrid();
    events.rows = 1;
    grid->setSpaceBetweenIcons(2);
    grid->applySortIndicator();
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(grid->tableView()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    std::vector<CGridIconInfo> icons(3);
    icons[0].image = std::make_shared<CImage>(solidImage(10, 8, Qt::red));
    icons[1].image = std::make_shared<CImage>(solidImage(12, 8, Qt::green));
    // An icon without an image keeps its place in the list with a null rectangle.
    const QRect cell(100, 0, 100, 18);
    const auto left = delegate->iconRects(icons, cell, grid->model()->index(0, 0));
    const auto right = delegate->iconRects(icons, cell, grid->model()->index(0, 2));
    ASSERT_EQ(left.size(), 3u);
    // Left: 100 + 2 = 102, then 102 + 10 + 2 = 114. Right, counted from QRect's last pixel 199:
    // 199 - 2 - 10 = 187, then 187 - 2 - 12 = 173, so the first icon in the list is the outermost
    // on either side.
    EXPECT_EQ(left[0].x(), 102);
    EXPECT_EQ(left[1].x(), 114);
    EXPECT_TRUE(left[2].isNull());
    EXPECT_EQ(right[0].x(), 187);
    EXPECT_EQ(right[1].x(), 173);
}

TEST_F(GridTest, IconsAtAnEdgeTakeThatSideOfTheText)
{
    createGrid();
    events.rows = 1;
    grid->setSpaceBetweenIcons(2);
    grid->applySortIndicator();
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(grid->tableView()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QRect text(104, 0, 92, 18);
    const std::vector<QRect> icons = {QRect(102, 5, 10, 8), QRect(), QRect(114, 5, 12, 8)};
    // The text spans 104 to 195. The second icon starts at 114 and is 12 wide, so the text begins
    // at 114 + 12 + 2 = 128; the null rectangle is passed over. In the right-hand column the text
    // stops before 187 - 2 = 185, so its last pixel is 184.
    EXPECT_EQ(delegate->textRect(text, icons, grid->model()->index(0, 0)),
              QRect(QPoint(128, 0), QPoint(195, 17)));
    EXPECT_EQ(delegate->textRect(text, {QRect(187, 5, 10, 8)}, grid->model()->index(0, 2)),
              QRect(QPoint(104, 0), QPoint(184, 17)));
    EXPECT_EQ(delegate->textRect(text, {}, grid->model()->index(0, 0)), text);
}

TEST_F(GridTest, UnknownIconIdsKeepTheirPlaceWithoutAnImage)
{
    createGrid();
    events.rows = 1;
    CGridIconInfo known;
    known.id = "star";
    known.image = std::make_shared<CImage>(solidImage(10, 8, Qt::red));
    known.toolTip = "A star";
    // The listener hands out ids without images; image and tool tip come from the entry registered
    // under that id. An id without an entry leaves the image null.
    grid->addEntry(known);
    events.icons = {CGridIconInfo{"star", nullptr, ""}, CGridIconInfo{"missing", nullptr, "x"},
                    CGridIconInfo{"", nullptr, ""}};
    grid->applySortIndicator();
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(grid->tableView()->itemDelegate());
    const auto icons = delegate->cellIcons(grid->model()->index(0, 0));
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].toolTip, CStringUtf8("A star"));
    EXPECT_TRUE(icons[0].image != nullptr);
    EXPECT_EQ(icons[1].image, nullptr);
}

struct RichCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char* text;
    bool rich;
};

class GridRichText : public ::testing::TestWithParam<RichCase>
{
};

TEST_P(GridRichText, NeedsOpeningAndClosingMarks)
{
    EXPECT_EQ(QtCustomLabelForColumnItemDelegate::isRichText(GetParam().text), GetParam().rich);
}

// The comparison has both angle brackets but no "</", and "a </ b" has "</" but no ">" after it,
// so neither counts as rich text.
INSTANTIATE_TEST_SUITE_P(Texts, GridRichText,
                         ::testing::Values(RichCase{"tags", "<b>Bold</b>", true},
                                           RichCase{"comparison", "1 < 2 > 0", false},
                                           RichCase{"closingOnly", "a </ b", false},
                                           RichCase{"plain", "Table 7", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, LineFeedsShowAsBlanks)
{
    createGrid();
    events.rows = 1;
    events.text = [](int, const CStringUtf8&) { return CStringUtf8("two\nwords"); };
    grid->applySortIndicator();
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "two words");
}

namespace
{
int countNear(const QImage& img, const QRect& area, const QColor& colour, int tolerance = 40)
{
    int n = 0;
    // Clipping keeps pixelColor() inside the image; without an overlap the rectangle is empty and
    // the loops do not run.
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
        {
            const QColor c = img.pixelColor(x, y);
            // Each channel may differ by less than the tolerance, which lets slightly blended edge
            // pixels of smoothed text count too.
            if (std::abs(c.red() - colour.red()) < tolerance &&
                std::abs(c.green() - colour.green()) < tolerance &&
                std::abs(c.blue() - colour.blue()) < tolerance)
                ++n;
        }
    return n;
}
} // namespace

TEST_F(GridTest, SelectedRichTextIsDrawnPlain)
{
    createGrid();
    events.rows = 2;
    events.text = [](int, const CStringUtf8& id)
    { return id == "name" ? CStringUtf8("<font color='#ff0000'>REDREDRED</font>") : CStringUtf8(); };
    grid->setRowSelectionColor(CColor(0, 0, 128, 255));
    grid->setRowSelectionTextColor(CColor(255, 255, 255, 255));
    grid->applySortIndicator();
    grid->selectRow(1);
    QApplication::processEvents();
    QTableView* view = grid->tableView();
    const QImage img = grabWidget(view->viewport());
    const QRect row0 = view->visualRect(grid->model()->index(0, 0));
    const QRect row1 = view->visualRect(grid->model()->index(1, 0));
    EXPECT_GT(countNear(img, row0, Qt::red), 10);
    // Row 0 shows that the mark-up colours the text; the selected row has the same text but must
    // not show that colour.
    EXPECT_EQ(countNear(img, row1, Qt::red), 0);
    // Highlighted-text colour when the window is active, window text otherwise.
    EXPECT_GT(countNear(img, row1, Qt::white, 60) + countNear(img, row1, Qt::black, 60), 10);
}

TEST_F(GridTest, TheTextOfACellStaysClearOfItsEdgeIcons)
{
    createGrid();
    events.rows = 1;
    events.text = [](int, const CStringUtf8& id)
    { return id == "name" ? CStringUtf8("<font color='#ff0000'>MMMM</font>") : CStringUtf8(); };
    events.icons = {CGridIconInfo{"box", nullptr, ""}};
    CGridIconInfo box;
    box.id = "box";
    // Smaller than the text's letters: text under it would show above and below it.
    box.image = std::make_shared<CImage>(solidImage(12, 2, Qt::green));
    grid->addEntry(box);
    grid->applySortIndicator();
    QApplication::processEvents();
    QTableView* view = grid->tableView();
    const QImage img = grabWidget(view->viewport());
    const QRect cell = view->visualRect(grid->model()->index(0, 0));
    // The icon's 12 columns over the full height of the cell. The icon itself is 2 pixels high, 24
    // pixels in all, so red above or below it would betray text running underneath.
    const QRect iconArea(cell.left(), cell.top(), 12, cell.height());
    EXPECT_GT(countNear(img, iconArea, Qt::green), 10) << "the icon is drawn";
    EXPECT_EQ(countNear(img, iconArea, Qt::red), 0) << "no text under the icon";
    EXPECT_GT(countNear(img, cell, Qt::red), 10) << "the text is drawn beside it";
}

TEST_F(GridTest, TransparentListenerBackgroundKeepsRowColours)
{
    grid->m_oddRowColor = CColor(200, 0, 0, 255);
    grid->m_evenRowColor = CColor(0, 200, 0, 255);
    grid->m_hasOddRowColor = grid->m_hasEvenRowColor = true;
    createGrid();
    events.rows = 2;
    // Cells without text, so that the centre pixel read below is pure background.
    events.text = [](int, const CStringUtf8&) { return CStringUtf8(); };
    // With alpha 0 the row colour must stay visible, though the listener does answer with a colour
    // of its own.
    events.background = CColor(0, 0, 255, 0);
    grid->applySortIndicator();
    QTableView* view = grid->tableView();
    QImage img = grabWidget(view->viewport());
    const QPoint even = view->visualRect(grid->model()->index(0, 1)).center();
    const QPoint odd = view->visualRect(grid->model()->index(1, 1)).center();
    EXPECT_EQ(img.pixelColor(even), QColor(0, 200, 0));
    EXPECT_EQ(img.pixelColor(odd), QColor(200, 0, 0));

    events.background = CColor(0, 0, 255, 255);
    // No reload comes before this picture: the background is asked for while painting.
    img = grabWidget(view->viewport());
    EXPECT_EQ(img.pixelColor(odd), QColor(0, 0, 255));
}

TEST_F(GridTest, ReCreationKeepsHeaderHeightAndFont)
{
    CFont headerFont = testFont(12.0);
    headerFont.setBold(true);
    grid->create(form.get(), fixedBox(10, 10, 300, 200), testFont(), headerFont, 0, 1);
    grid->setHeaderHeight(30);
    ASSERT_EQ(grid->headerHeight(), 30);
    // Creating again drops the columns, which have to be added anew, but keeps the header height
    // set before.
    grid->create(form.get(), fixedBox(10, 10, 300, 200), testFont(), headerFont, 0, 1);
    EXPECT_EQ(grid->headerHeight(), 30);
    EXPECT_EQ(header()->font().pixelSize(), headerFont.pixelSize());
    EXPECT_TRUE(header()->font().bold());
    EXPECT_TRUE(grid->columns().empty());
}

TEST_F(GridTest, CellTextRectCountsRowsBelowTheHeader)
{
    createGrid();
    grid->setHeaderHeight(24);
    events.rows = 3;
    grid->applySortIndicator();
    const CPosition frame = grid->windowRect();
    CPosition r = grid->cellTextRect(2, "stakes");
    // Header 24 plus two rows of 18; the left offset is the width of the two columns before, 100 +
    // 50.
    EXPECT_EQ(r.top() - frame.top(), 24 + 36);
    EXPECT_EQ(r.height, 18);
    EXPECT_EQ(r.left() - frame.left(), 150);

    // No reload follows, so the rectangle is worked out from the listener's heights at the time of
    // the call: 20 + 30 = 50 above row 2.
    events.heights = {20, 30, 40};
    r = grid->cellTextRect(2, "stakes");
    EXPECT_EQ(r.top() - frame.top(), 24 + 50);
    EXPECT_EQ(r.height, 40);
}

TEST_F(GridTest, UnknownColumnsAnswerNeutralValues)
{
    createGrid();
    EXPECT_EQ(grid->findColumn("nope"), -1);
    EXPECT_EQ(grid->columnWidth("nope"), 0);
    EXPECT_EQ(grid->designColumnWidth("nope"), 0);
    EXPECT_EQ(grid->designColumnWidth(7), 0);
    EXPECT_EQ(grid->columnAlign("nope"), 2);
    EXPECT_EQ(grid->designColumnWidth("stakes"), 100);
    grid->setColumnWidth("nope", 30);
    grid->setColumnTitle("nope", "x");
}

TEST_F(GridTest, PerRowHeightsApplyOnReload)
{
    createGrid();
    events.rows = 3;
    events.heights = {20, 30, 40};
    grid->applySortIndicator();
    EXPECT_EQ(grid->tableView()->rowHeight(0), 20);
    EXPECT_EQ(grid->tableView()->rowHeight(2), 40);
}

namespace
{
// A real widget form, needed because its resize is what rescales the controls on it.
class CGridForm : public CWidgetForm
{
};
} // namespace

TEST(GridLayout, OneAndAHalfTimesRescalesHeaderRowsAndColumns)
{
    CFont::setInstalledFamilies({"DejaVu Sans"});
    CRecordingGridEvents events;
    CGridForm form;
    form.createTopLevelForm(nullptr);
    form.setDesignSize(CSize(400, 300));
    CGrid grid(&events);
    grid.setScaling(CScaling(2, 2, 2, 2));
    CFont headerFont = testFont(10.0);
    headerFont.setScaling(CScaling(0, 0, 0, 2));
    grid.create(&form, fixedBox(10, 10, 200, 100), testFont(), headerFont, 0, 1);
    grid.addColumn("A", "a", 60, 0, 0, 0, CColor(), false);
    grid.addColumn("B", "b", 80, 0, 0, 0, CColor(), false);
    grid.addColumn("C", "c", 20, 0, 0, 0, CColor(), false);
    grid.setHeaderHeight(20);
    grid.setRowHeight(16);
    events.rows = 2;
    grid.applySortIndicator();

    // The qualified name calls IForm's own version and bypasses overrides in derived classes. The
    // factor is 600 / 400 = 450 / 300 = 1.5 on both axes.
    form.IForm::formResized(CSize(400, 300), CSize(600, 450));
    EXPECT_EQ(grid.position(), CPosition(15, 15, 300, 150));
    EXPECT_NEAR(grid.headerFont().size(), 15.0, 0.01);
    EXPECT_EQ(grid.headerHeight(), 30);
    EXPECT_EQ(grid.rowHeight(), 24);
    EXPECT_EQ(grid.columnWidth(0), 90);
    EXPECT_EQ(grid.columnWidth(1), 120);
    // The design values stay as they were set, so a further resize can start from them instead of
    // from rounded results.
    EXPECT_EQ(grid.designHeaderHeight(), 20);
    EXPECT_EQ(grid.designRowHeight(), 16);
    EXPECT_EQ(grid.designColumnWidth(0), 60);
}

TEST_F(GridTest, GradientHeaderStyleNeedsAStop)
{
    createGrid();
    EXPECT_FALSE(grid->applyHeaderStyle());
    auto* gradient = new CLinearGradient(CPoint(0, 0), CPoint(0, 24));
    grid->setHeaderGradient(gradient);
    const QString before = header()->styleSheet();
    EXPECT_FALSE(grid->applyHeaderStyle());
    EXPECT_EQ(header()->styleSheet(), before);
    // The grid works with this very object, so stops added after setHeaderGradient() count.
    gradient->addStop(CColor(255, 255, 255, 255), 0.0);
    gradient->addStop(CColor(200, 200, 200, 255), 1.0);
    grid->m_sortUpIndicator = "/skin/up.png";
    ASSERT_TRUE(grid->applyHeaderStyle());
    const QString name = header()->objectName();
    const QString sheet = header()->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QString("*#%1::section { background-color: ").arg(name)))
        << sheet.toStdString();
    EXPECT_TRUE(
        sheet.contains("border: none;border-left: 1px solid #b9b9b9;padding-left: 5px;padding-right: 5px; }"))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.endsWith(QString("*#%1::up-arrow { image: url(/skin/up.png); }").arg(name)))
        << sheet.toStdString();
}

TEST_F(GridTest, IconToolTipsComeBeforeTheCellToolTip)
{
    createGrid();
    events.rows = 1;
    CGridIconInfo star{"star", std::make_shared<CImage>(solidImage(10, 8, Qt::red)), "A star"};
    grid->addEntry(star);
    events.icons = {CGridIconInfo{"star", nullptr, ""}};
    grid->setSpaceBetweenIcons(2);
    grid->applySortIndicator();
    QTableView* view = grid->tableView();
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(view->itemDelegate());
    const QModelIndex index = grid->model()->index(0, 0);
    QStyleOptionViewItem option;
    option.rect = view->visualRect(index);
    const QRect icon = delegate->iconRects(delegate->cellIcons(index), option.rect, index)[0];
    // Tool tip events carry the position twice: local to the viewport, to find the icon, and
    // global, to place the tip.
    QHelpEvent onIcon(QEvent::ToolTip, icon.center(), view->viewport()->mapToGlobal(icon.center()));
    EXPECT_TRUE(delegate->helpEvent(&onIcon, view, option, index));
    EXPECT_EQ(QToolTip::text(), "A star");
    QToolTip::hideText();
    // The cell has a tip of its own, so "A star" above shows that the icon was tried first.
    EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), "name 0");
}

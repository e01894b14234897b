// The Quick touched list: rows of cells from the listener, selection by press and click,
// the fading clear and the wheel.
#include "quicktestutil.h"

#include "scl/private/Quick/qtquicklistview.h"
#include "scl/ui/quick/cquicktouchedlistview.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;
using quicktest::makeQuickForm;

namespace quicklist
{

// Cells are numbered row by row: with 3 columns, row 1, column 2 is 1 * 3 + 2 = 5.
struct CListLog : ITouchedListViewEvents
{
    // Gives the number of cells, not of visual rows: the view divides it by the column count, so 7
    // cells in 3 columns become 3 rows.
    int listViewRowCount(ITouchedListView*) override { return cells; }
    int listViewColumnCount(ITouchedListView*) override { return columns; }
    void listViewCellData(ITouchedListView*, int row, int col, bool, CTouchedListViewCellData& data) override
    {
        ++prepared;
        if (row * columns + col >= cells)
            ++pastTheCells;
        data.leftText = CStringUtf8(("Cell " + std::to_string(row * columns + col)).c_str());
    }
    void listViewSelectionChanged(ITouchedListView*, int row, int col) override
    {
        log.push_back("selection " + std::to_string(row) + "," + std::to_string(col));
    }
    void listViewCellClicked(ITouchedListView*, int row, int col, const CPoint&) override
    {
        log.push_back("click " + std::to_string(row) + "," + std::to_string(col));
    }
    int cells = 7;
    int columns = 3;
    int prepared = 0;
    int pastTheCells = 0;
    std::vector<std::string> log;
};

// A list of 100 x 40 cells on a shown Quick form, with its rows loaded.
struct CListFixture
{
    explicit CListFixture(int cells, int columns = 3)
    {
        events.cells = cells;
        events.columns = columns;
        list.cellDesc(CStringUtf8()).size = CSize(100, 40);
        CPosition pos(10, 10, 300, 120);
        pos.fixedWidth = pos.fixedHeight = true;
        list.create(form.get(), pos, CFont(), 0, 7);
        list.updateRows(0);
        // ListView batches its answer to model changes until the next frame; forcing the layout
        // creates the row items now, so the tests need no event loop.
        QMetaObject::invokeMethod(quick()->listItem(), "forceLayout");
    }
    QtQuickListView* quick() const { return list.quickList(); }

    // The order of these members matters: the list gets the address of events when it is built
    // and, as members die in reverse order, goes before its listener and its form.
    std::unique_ptr<CQuickForm> form = makeQuickForm();
    CListLog events;
    CQuickTouchedListView list{&events, true};
};

} // namespace quicklist

using namespace quicklist;

TEST(QuickList, CellsFormRowsOfTheColumnCount)
{
    CListFixture f(7);
    QtQuickListView* q = f.quick();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(static_cast<QAbstractItemModel*>(q->model())->rowCount(), 3);
    EXPECT_EQ(q->rowSubCellsCount(0), 3);
    EXPECT_EQ(q->rowSubCellsCount(2), 1);
    EXPECT_EQ(q->colSubCellsCount(2), 1);
    EXPECT_GT(f.events.prepared, 0);
    // Row 2 holds just cell 6. Column 1 there would be cell 7, so prepareCell must return an empty
    // result without asking the listener; column 0 asks it exactly once more.
    const int prepared = f.events.prepared;
    QQuickItem cell;
    cell.setObjectName("cell");
    EXPECT_TRUE(q->prepareCell(&cell, 2, 1).isEmpty());
    EXPECT_EQ(f.events.prepared, prepared);
    q->prepareCell(&cell, 2, 0);
    EXPECT_EQ(f.events.prepared, prepared + 1);
    EXPECT_EQ(cell.width(), 100);
    EXPECT_EQ(QtQuickListView::cellImageKey("cell-li", 2, 0), CStringUtf8("cell-li-2-0"));

    CQuickTouchedListView none(&f.events, true);
    EXPECT_EQ(none.selectedIndex(), -1);
    none.updateRows(3);
}

TEST(QuickList, APressHeldSelectsSilentlyAndAClickReportsAtOnceThenLater)
{
    CListFixture f(7);
    QtQuickListView* q = f.quick();
    // The press arms the timer with 200 ms; the selection made when it fires goes unreported, so
    // the log stays empty.
    q->onCellPressed(nullptr, 5, 5, 1, 2);
    ASSERT_TRUE(q->timer().isActive());
    EXPECT_EQ(q->timer().interval(), QtQuickListView::kPressSelectMs);
    EXPECT_EQ(QtQuickListView::kPressSelectMs, 200);
    // Calling the handler by hand replaces the wait; a timer left running could fire the same step
    // again from the event loop.
    q->timer().stop();
    q->onTimerFired();
    EXPECT_EQ(f.list.selectedIndex(), 5);
    EXPECT_TRUE(f.events.log.empty());

    // A click reports in two steps: the selection change is logged before onCellClicked returns,
    // the click itself when the 20 ms timer fires. The index moves from 5 to 1.
    q->onCellClicked(nullptr, 7.9, 3.2, 0, 1);
    EXPECT_EQ(f.list.selectedIndex(), 1);
    EXPECT_EQ(f.events.log, std::vector<std::string>{"selection 0,1"});
    ASSERT_TRUE(q->timer().isActive());
    EXPECT_EQ(q->timer().interval(), 20);
    q->timer().stop();
    q->onTimerFired();
    EXPECT_EQ(f.events.log, (std::vector<std::string>{"selection 0,1", "click 0,1"}));

    // The selected cell again: only the click.
    q->onCellClicked(nullptr, 1, 1, 0, 1);
    q->timer().stop();
    q->onTimerFired();
    EXPECT_EQ(f.events.log.back(), "click 0,1");
    EXPECT_EQ(f.events.log.size(), 3u);

    // A move before the press fires cancels it and clears the selection.
    q->onCellPressed(nullptr, 5, 5, 2, 0);
    q->onScrollingStarted();
    EXPECT_FALSE(q->timer().isActive());
    // The pressed cell 6 is not selected, and the earlier selection, index 1, is dropped. Unlike
    // the selection by press, this clear is reported.
    EXPECT_EQ(f.list.selectedIndex(), -1);
    EXPECT_EQ(f.events.log.back(), "selection -1,-1");
}

TEST(QuickList, AnimatedClearFadesTheSelectedCellFor180Ms)
{
    CListFixture f(7);
    QtQuickListView* q = f.quick();
    f.list.setSelectedIndex(2);
    // Cell 2 stays selected while it fades; 5 is the index to take over when the fade has ended.
    f.list.clearSelectionAnimated(5);
    QQuickItem* current = qvariant_cast<QQuickItem*>(q->listItem()->property("currentItem"));
    ASSERT_NE(current, nullptr);
    // Cell 2 sits in row 0, column 2.
    auto itemAt = [](QObject* repeater, int i)
    {
        QQuickItem* item = nullptr;
        if (repeater)
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        return item;
    };
    QQuickItem* column = itemAt(current->findChild<QObject*>("colRepeater"), 2);
    ASSERT_NE(column, nullptr);
    QQuickItem* cell = itemAt(column->findChild<QObject*>("rowRepeater"), 0);
    ASSERT_NE(cell, nullptr);
    QObject* animator = cell->findChild<QObject*>("opacityAnimator");
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->property("running").toBool());
    EXPECT_EQ(animator->property("duration").toInt(), 180);
    EXPECT_EQ(animator->property("sclPostAniSelectedIndex").toInt(), 5);
    EXPECT_EQ(f.list.selectedIndex(), 2);
    QMetaObject::invokeMethod(animator, "complete");
    animator->setProperty("running", false);
    EXPECT_EQ(f.list.selectedIndex(), 5);

    // Nothing selected: the index after is taken at once.
    f.list.setSelectedIndex(-1);
    f.list.clearSelectionAnimated(4);
    EXPECT_EQ(f.list.selectedIndex(), 4);

    // The delayed clear shares the timer with presses and clicks, so onTimerFired acts on what was
    // armed before it: here index 4 gives way to -1.
    f.list.clearSelectionDelayed();
    EXPECT_EQ(q->timer().interval(), 500);
    q->timer().stop();
    q->onTimerFired();
    EXPECT_EQ(f.list.selectedIndex(), -1);
}

TEST(QuickList, AWheelStepOf120Scrolls30Pixels)
{
    CListFixture f(60);
    QQuickItem* list = f.quick()->listItem();
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height());
    EXPECT_EQ(list->property("boundsBehavior").toInt(), 3);
    const double top = list->property("contentY").toDouble();
    auto wheel = [&](int delta)
    {
        const QPointF at = list->mapToScene(QPointF(50, 50));
        QWheelEvent event(at, f.form->qWindow()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.form->qWindow(), &event);
    };
    // A positive step scrolls up, and the list is already at its top, so nothing may move. The
    // position is read right after the event: a step takes effect at once.
    wheel(120);
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), top);
    wheel(-120);
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), top + 30);
    f.list.scrollToTop();
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), 0);
}

// Offscreen the fade never ends by itself: rows reloaded in another count while it runs
// must neither crash nor keep a selection past the rows.
TEST(QuickList, RowsReloadedWhileTheClearFadesTakeTheIndexAfterAndShowTheNewCells)
{
    // The index after the fade, the selection once two cells are left.
    for (auto [after, selected] : {std::pair{-1, -1}, std::pair{1, 1}, std::pair{5, -1}})
    {
        CListFixture f(7);
        QtQuickListView* q = f.quick();
        q->onCellClicked(nullptr, 5, 5, 1, 1);
        // The pending click report is stopped, so that just the fade is running when the rows
        // change.
        q->timer().stop();
        f.list.clearSelectionAnimated(after);
        EXPECT_EQ(f.list.selectedIndex(), 4);
        f.events.cells = 2;
        // The reload settles the running fade: the index after is taken if it lies within the two
        // cells left, so 1 is kept, while 5 is past the end and becomes -1.
        f.list.updateRows(0);
        QMetaObject::invokeMethod(q->listItem(), "forceLayout");
        EXPECT_EQ(static_cast<QAbstractItemModel*>(q->model())->rowCount(), 1);
        EXPECT_EQ(f.list.selectedIndex(), selected);
        EXPECT_EQ(q->rowSubCellsCount(0), 2);
        // Cells asked for are the listener's, before and after the reload.
        EXPECT_EQ(f.events.pastTheCells, 0);
        // currentIndex of the ListView counts rows, not cells: selected cell 1 lies in row 0, and
        // no selection gives -1.
        EXPECT_EQ(q->listItem()->property("currentIndex").toInt(), selected < 0 ? -1 : 0);
    }
    // A list that goes while its cell fades (a page closed after a click) tells nobody.
    auto f = std::make_unique<CListFixture>(7);
    f->quick()->onCellClicked(nullptr, 5, 5, 0, 2);
    f->quick()->timer().stop();
    f->list.clearSelectionAnimated(-1);
    // Counted after the click's own selection report, so that anything destroyWindow logged on top
    // would show.
    const size_t logged = f->events.log.size();
    f->list.destroyWindow();
    EXPECT_EQ(f->events.log.size(), logged);
    f.reset();
}

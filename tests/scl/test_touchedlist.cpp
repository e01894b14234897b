// The touched list over a recording listener that makes its cells on the fly.
#include "listtestutil.h"
#include "uitestutil.h"

#include "scl/private/qttouchedlistview.h"
#include "scl/private/qttouchedlistviewcell.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneWheelEvent>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <string>
#include <vector>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{

// Stands in for the application side of the list: the list asks it for counts and cell contents,
// and its reports are stored for the tests to compare. Tests change the public fields first and
// then create or update the list, which reads them at that point.
class CRecordingListEvents : public ITouchedListViewEvents
{
public:
    // Despite the name, the list takes this as the number of cells: 4 cells in 2 columns make 2
    // rows.
    int listViewRowCount(ITouchedListView*) override { return cells; }
    int listViewColumnCount(ITouchedListView*) override { return columns; }
    // Fills a cell with its own coordinates, such as "Row 2/0". The control is handed out for
    // controlRow alone; its default of -1 matches no row.
    void listViewCellData(ITouchedListView*, int row, int col, bool, CTouchedListViewCellData& data) override
    {
        data.leftText = CStringUtf8(("Row " + std::to_string(row) + "/" + std::to_string(col)).c_str());
        if (row == controlRow)
            data.control = control;
        ++dataCalls;
    }
    // An emptied selection arrives here as (-1, -1).
    void listViewSelectionChanged(ITouchedListView*, int row, int col) override
    {
        selections.emplace_back(row, col);
    }
    void listViewCellClicked(ITouchedListView*, int row, int col, const CPoint&) override
    {
        clicks.emplace_back(row, col);
    }
    // Returning true consumes the hold, and the release that follows then gives no click.
    bool listViewCellTapAndHold(ITouchedListView*, int row, int col, const CPoint&) override
    {
        holds.emplace_back(row, col);
        return consumeHold;
    }
    bool listViewHasHeader(ITouchedListView*) override { return header; }

    int cells = 0;
    int columns = 1;
    bool header = false;
    bool consumeHold = true;
    int controlRow = -1;
    IWindow* control = nullptr;
    // Number of cell data requests, used to see how many cells an update refills.
    int dataCalls = 0;
    std::vector<std::pair<int, int>> selections;
    std::vector<std::pair<int, int>> clicks;
    std::vector<std::pair<int, int>> holds;
};

class TouchedListTest : public ::testing::Test
{
protected:
    // Rows are 200 by 40, so the default view of 200 by 100 shows two and a half of them. The
    // position arithmetic in the tests rests on these sizes. The header size of 24 matters only to
    // tests that set events.header.
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        form = makeForm(400, 400);
        list = std::make_unique<CWidgetTouchedListView>(&events, false);
        CTouchedListViewCellDesc& d = list->cellDesc("row");
        d.size = CSize(200, 40);
        d.normalColor = CColor(240, 240, 240, 255);
        d.selectedColor = CColor(0, 0, 160, 255);
        d.leftText.position = CPosition(8, 0, 180, 40, 0, 0);
        d.leftText.font = testFont();
        list->header().size = CSize(200, 24);
    }
    // Set the events before calling this, since the list reads its counts while it is created. It
    // may be called again on the same list to rebuild it with another size.
    void create(int w = 200, int h = 100)
    {
        list->create(form.get(), fixedBox(10, 10, w, h), testFont(), 0, 5);
        QApplication::processEvents();
    }
    // Fetched anew on each call, because the list can replace its view.
    QtTouchedListView* view() const { return list->view(); }
    QtTouchedListObject* object() const { return view()->listObject(); }
    // The port carries the rows: 0 is the top of the list, and scrolling down makes the value
    // negative.
    qreal portY() const { return object()->port()->y(); }
    // Searches by index, as a long list holds cells for a part of its rows and an index is then no
    // position in cells(). Returns null when no cell has the index.
    QtTouchedListViewCell* cell(int index) const
    {
        for (QtTouchedListViewCell* c : object()->cells())
            if (c->index() == index)
                return c;
        return nullptr;
    }
    // The cell must exist; there is no null check.
    QPointF centreOf(int index) const { return cell(index)->sceneBoundingRect().center(); }

    // Members are destroyed in reverse order, so the list goes first, before the window it lives
    // in and the events object it points to.
    CRecordingListEvents events;
    std::unique_ptr<CTestWindow> form;
    std::unique_ptr<CWidgetTouchedListView> list;
};

// Finds the running animations of one property among the children of target. Finished animations
// may still be children, so the state is checked too.
std::vector<QPropertyAnimation*> animationsOf(QObject* target, const char* property)
{
    std::vector<QPropertyAnimation*> out;
    for (QPropertyAnimation* a : target->findChildren<QPropertyAnimation*>())
        if (a->propertyName() == property && a->state() == QAbstractAnimation::Running)
            out.push_back(a);
    return out;
}

} // namespace

TEST(TouchedListDescriptions, TheFirstNamedDescriptionReplacesTheUnnamedOne)
{
    CRecordingListEvents events;
    CWidgetTouchedListView list(&events, false);
    // A new list starts with one unnamed description.
    EXPECT_EQ(list.cellDescNames(), std::vector<CStringUtf8>{CStringUtf8()});
    list.cellDesc("first").size = CSize(10, 11);
    EXPECT_EQ(list.cellDescNames(), std::vector<CStringUtf8>{CStringUtf8("first")});
    list.cellDesc("second").size = CSize(20, 21);
    EXPECT_EQ(list.cellDescCount(), 2u);
    // The const overload looks up without adding. An unknown name gets the first description, here
    // the one of 10 by 11.
    const CWidgetTouchedListView& ro = list;
    EXPECT_EQ(ro.cellDesc("second").size, CSize(20, 21));
    EXPECT_EQ(ro.cellDesc("unknown").size, CSize(10, 11));
    // Nothing happens before the window exists.
    list.updateAllRows();
    list.scrollToTop();
    EXPECT_EQ(ITouchedListView::createInstance(7, &events, false), nullptr);
}

TEST_F(TouchedListTest, ColumnsBelowOneCountOne)
{
    events.cells = 3;
    // A column count of 0 is treated as 1, so the three cells make three rows.
    events.columns = 0;
    create();
    EXPECT_EQ(view()->columns(), 1);
    EXPECT_EQ(view()->rowCount(), 3);
    events.cells = 0;
    list->updateAllRows();
    EXPECT_EQ(view()->contentHeight(), 0);
    EXPECT_TRUE(object()->cells().empty());
}

TEST_F(TouchedListTest, TwoColumnsShareTheWidthAndTheLastTakesTheRest)
{
    events.cells = 4;
    events.columns = 2;
    // 301 / 2 gives 150 for the first column, and the last one takes the remaining 151.
    for (auto [width, second] : {std::pair{300, 150}, std::pair{301, 151}})
    {
        create(width, 100);
        EXPECT_EQ(cell(0)->cellWidth(0), 150) << width;
        EXPECT_EQ(cell(1)->cellWidth(1), second) << width;
        EXPECT_EQ(view()->rowCount(), 2);
    }
}

// The wheel delta to send and the distance in pixels the port should move.
struct WheelCase
{
    const char* name;
    int delta;
    int moved;
};

class TouchedListWheel : public TouchedListTest, public ::testing::WithParamInterface<WheelCase>
{
};

// From 4 upwards the delta is divided by 4 and rounded down: 7 moves 1, 8 moves 2 and 120 moves
// 30. Deltas 1 and 3, whose quarter would be 0, move by their full value, so small steps of a fine
// wheel are not lost.
TEST_P(TouchedListWheel, MovesByAQuarterOfTheDelta)
{
    events.cells = 20;
    create();
    // Starts away from the top to leave room both ways: 20 rows are 800 high, so the port may go
    // from 0 down to -700.
    object()->port()->setY(-100);
    object()->wheelBy(-GetParam().delta);
    EXPECT_EQ(portY(), -100 - GetParam().moved);
    object()->wheelBy(GetParam().delta);
    EXPECT_EQ(portY(), -100);
}

INSTANTIATE_TEST_SUITE_P(Deltas, TouchedListWheel,
                         ::testing::Values(WheelCase{"one", 1, 1}, WheelCase{"three", 3, 3},
                                           WheelCase{"four", 4, 1}, WheelCase{"seven", 7, 1},
                                           WheelCase{"eight", 8, 2}, WheelCase{"notch", 120, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchedListTest, TheWheelStopsAtBothEnds)
{
    events.cells = 5;
    create();
    object()->wheelBy(120);
    EXPECT_EQ(portY(), 0);
    // 20 steps of 30 would be 600 pixels, but 5 rows are 200 high in a view of 100, so the port
    // stops at -100.
    for (int i = 0; i < 20; ++i)
        object()->wheelBy(-120);
    EXPECT_EQ(portY(), 100 - 200);
    // A list shorter than its view does not move.
    events.cells = 1;
    list->updateAllRows();
    object()->port()->setY(0);
    object()->wheelBy(-120);
    EXPECT_EQ(portY(), 0);
}

TEST_F(TouchedListTest, AWheelEventShowsTheBarThatThenFades)
{
    events.cells = 20;
    create();
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setDelta(-40);
    wheel.setScenePos(centreOf(1));
    wheel.setOrientation(Qt::Vertical);
    QApplication::sendEvent(view()->scene(), &wheel);
    // A delta of -40 moves the rows up by 10.
    EXPECT_EQ(portY(), -10);
    QPropertyAnimation* fade = object()->fadeAnimation(true);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), 500);
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(fade->endValue().toDouble(), 0.0);
    // Read before any time has passed for the fade, so the bar still shows in full.
    EXPECT_EQ(view()->verticalBar()->barOpacity(), 1.0);
}

TEST_F(TouchedListTest, DraggingTenPixelsEndsThePress)
{
    events.cells = 5;
    create();
    const QPointF at = centreOf(1);
    object()->pressAt(at);
    ASSERT_EQ(object()->pressedCell(), cell(1));
    // The limit is 10 pixels of vertical distance from the press point. 9.5 stays below it, 30
    // sideways does not count, and going back to the start height adds nothing to the distance.
    object()->dragTo(at + QPointF(0, 9.5));
    EXPECT_EQ(object()->pressedCell(), cell(1));
    object()->dragTo(at + QPointF(30, 0));
    EXPECT_EQ(object()->pressedCell(), cell(1));
    object()->dragTo(at + QPointF(0, 10));
    EXPECT_EQ(object()->pressedCell(), nullptr);
    object()->scrollEnded();
    EXPECT_TRUE(events.clicks.empty());
}

TEST_F(TouchedListTest, PressAndReleaseClickAndSelect)
{
    events.cells = 5;
    // A view of 400 shows all five rows, so each has a cell that can be pressed.
    create(200, 400);
    object()->pressAt(centreOf(2));
    // The press feedback fires through its slot.
    cell(2)->makeTouched();
    // The pressed cell looks selected before the release has reported anything.
    EXPECT_TRUE(cell(2)->isSelected());
    // Forgets what came before, so the checks below see the reports of the release alone.
    events.selections.clear();
    object()->scrollEnded();
    EXPECT_EQ(events.clicks, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(events.selections, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(list->selectedIndex(), 2);

    // A second click on the selected cell reports only the click.
    events.selections.clear();
    object()->pressAt(centreOf(2));
    object()->scrollEnded();
    EXPECT_EQ(events.clicks.size(), 2u);
    EXPECT_TRUE(events.selections.empty());
}

TEST_F(TouchedListTest, NoClickWhileACellSlidesOrAfterAConsumedHold)
{
    events.cells = 5;
    create(200, 400);
    // One sliding cell blocks presses on the whole list, not just on itself: the press goes to
    // cell 1.
    cell(4)->setMoving(true);
    object()->pressAt(centreOf(1));
    object()->scrollEnded();
    EXPECT_TRUE(events.clicks.empty());
    EXPECT_FALSE(cell(1)->isTouched());
    cell(4)->setMoving(false);

    object()->pressAt(centreOf(1));
    // The listener consumes this hold, which cancels the click of the release below.
    EXPECT_TRUE(object()->tapAndHoldAt(centreOf(1)));
    EXPECT_EQ(events.holds, (std::vector<std::pair<int, int>>{{1, 0}}));
    object()->scrollEnded();
    EXPECT_TRUE(events.clicks.empty());

    // An unconsumed hold leaves the press alive, and the release clicks as usual.
    events.consumeHold = false;
    object()->pressAt(centreOf(3));
    EXPECT_FALSE(object()->tapAndHoldAt(centreOf(3)));
    object()->scrollEnded();
    EXPECT_EQ(events.clicks, (std::vector<std::pair<int, int>>{{3, 0}}));
}

TEST_F(TouchedListTest, AnimatedClearFadesThenSelectsThePostIndex)
{
    events.cells = 8;
    create(200, 400);
    list->setSelectedIndex(3);
    ASSERT_TRUE(cell(3)->isSelected());
    // The argument is the index to select once the fade is over. Until then the list reports no
    // selection, while cell 3 still fades.
    list->clearSelectionAnimated(5);
    EXPECT_EQ(list->selectedIndex(), -1);
    const auto fades = animationsOf(cell(3), "selectionOpacity");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0]->duration(), 500);
    EXPECT_EQ(fades[0]->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(fades[0]->endValue().toDouble(), 0.0);
    events.selections.clear();
    // Jumping to the end of the animation finishes it at once, and the clean-up and the new
    // selection run from there.
    fades[0]->setCurrentTime(500);
    EXPECT_EQ(list->selectedIndex(), 5);
    EXPECT_TRUE(cell(5)->isSelected());
    EXPECT_FALSE(cell(3)->isSelected());
    // The opacity is put back to full, or cell 3 would be invisible as selected the next time.
    EXPECT_EQ(cell(3)->selectionOpacity(), 1.0);
    EXPECT_TRUE(events.selections.empty());

    // The post index is used once: the next clear reports an empty selection.
    view()->clearCellsSelection();
    EXPECT_EQ(events.selections, (std::vector<std::pair<int, int>>{{-1, -1}}));

    // Without an argument no post index is kept.
    list->clearSelectionAnimated();
    // The pending index is kept as a dynamic property of the view; an invalid value means that
    // none is set.
    EXPECT_FALSE(view()->property("postSelectedIndex").isValid());
}

TEST_F(TouchedListTest, InsertedRowsFadeInAndRowsBelowSlide)
{
    events.cells = 5;
    create(200, 400);
    QtTouchedListViewCell* oldThird = cell(2);
    events.cells = 7;
    // Updating row 1 after the count grew by two puts the new cells right behind it, at 2 and 3.
    // The old cell 2 moves to index 4 and is kept, not rebuilt.
    list->updateRow(1);
    ASSERT_EQ(object()->cells().size(), 7u);
    for (int i : {2, 3})
    {
        const auto fades = animationsOf(cell(i), "opacity");
        ASSERT_EQ(fades.size(), 1u) << i;
        EXPECT_EQ(fades[0]->duration(), 400);
        EXPECT_EQ(fades[0]->easingCurve().type(), QEasingCurve::OutCubic);
        EXPECT_EQ(fades[0]->endValue().toDouble(), 1.0);
    }
    EXPECT_EQ(oldThird->index(), 4);
    const auto slides = animationsOf(oldThird, "pos");
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0]->duration(), 450);
    EXPECT_EQ(slides[0]->easingCurve().type(), QEasingCurve::OutCubic);
    // Index 4 times the row height of 40.
    EXPECT_EQ(slides[0]->endValue().toPointF(), QPointF(0, 160));
    EXPECT_TRUE(oldThird->isMoving());
    // The end of the slide clears the moving state, which would otherwise go on blocking presses.
    slides[0]->setCurrentTime(450);
    EXPECT_FALSE(oldThird->isMoving());

    // A full update never animates.
    for (QtTouchedListViewCell* c : object()->cells())
        for (QPropertyAnimation* a : c->findChildren<QPropertyAnimation*>())
            a->setCurrentTime(a->duration());
    events.cells = 9;
    list->updateAllRows();
    events.cells = 3;
    list->updateAllRows();
    EXPECT_EQ(object()->cells().size(), 3u);
    for (QtTouchedListViewCell* c : object()->cells())
        EXPECT_TRUE(animationsOf(c, "pos").empty() && animationsOf(c, "opacity").empty()) << c->index();
}

TEST_F(TouchedListTest, RemovedRowsFadeOutAndAreDeleted)
{
    events.cells = 5;
    create(200, 400);
    QtTouchedListViewCell* removed = cell(2);
    events.cells = 4;
    // The count fell by one, so the cell behind row 1 goes. It was fetched beforehand, as its
    // index may no longer find it.
    list->updateRow(1);
    EXPECT_TRUE(removed->isRemoving());
    const auto fades = animationsOf(removed, "opacity");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0]->endValue().toDouble(), 0.0);
    QPointer<QtTouchedListViewCell> guard(removed);
    // The end of the fade only schedules the deletion; the deferred delete has to be delivered
    // before the pointer turns null.
    fades[0]->setCurrentTime(400);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(TouchedListTest, FewerRowsAtTheEndKeepTheLastRowAtTheTop)
{
    events.cells = 50;
    create();
    for (int i = 0; i < 100; ++i)
        object()->wheelBy(-400);
    // Each step moves 100, far more in total than needed. 50 rows are 2000 high, so the view of
    // 100 stops at -1900.
    ASSERT_EQ(portY(), 100 - 2000);
    events.cells = 10;
    list->updateAllRows();
    // The last of 10 rows begins at 9 * 40 = 360 and may stay at the top. This reaches further
    // than the wheel, which would stop at 100 - 400 = -300.
    EXPECT_EQ(portY(), -360);
    events.cells = 0;
    list->updateAllRows();
    EXPECT_EQ(portY(), 0);
}

// Row count and port position, with the thumb's expected start and length along a bar of 100
// pixels.
struct ThumbCase
{
    const char* name;
    int rows;
    int port;
    int start;
    int length;
};

class TouchedListThumb : public TouchedListTest, public ::testing::WithParamInterface<ThumbCase>
{
};

TEST_P(TouchedListThumb, FollowsThePort)
{
    events.cells = GetParam().rows;
    create(200, 100);
    // Sets the port directly, so it can also stand where the wheel would not take it, such as 40
    // or -1990.
    object()->port()->setY(GetParam().port);
    EXPECT_EQ(view()->verticalBar()->thumb(), std::make_pair(GetParam().start, GetParam().length));
}

// With 10 rows the content is 400 high, so the thumb is 100 * 100 / 400 = 25 long and at port -100
// starts at 25. Pulled 40 past the start it loses 10 and keeps 15. With 50 rows the length would
// be 5 and is raised to the minimum of 7, and near the end the start is held at 100 - 7 = 93 so
// the thumb stays on the bar.
INSTANTIATE_TEST_SUITE_P(Positions, TouchedListThumb,
                         ::testing::Values(ThumbCase{"quarter", 10, -100, 25, 25},
                                           ThumbCase{"minimum", 50, -100, 5, 7},
                                           ThumbCase{"pulledPastStart", 10, 40, 0, 15},
                                           ThumbCase{"minimumAtEnd", 50, -1990, 93, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchedListTest, AnEmbeddedControlPlacedTwiceKeepsOneProxy)
{
    auto* button = new QWidget;
    button->resize(40, 20);
    CTestWindow control(button);
    const CPosition before = control.windowRect();
    events.cells = 3;
    events.controlRow = 1;
    events.control = &control;
    create();
    QGraphicsProxyWidget* proxy = cell(1)->proxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->widget(), button);
    list->updateAllRows();
    // A second update must reuse the proxy.
    EXPECT_EQ(cell(1)->proxy(), proxy);
    // The size the widget had before it was embedded is stored on the widget itself.
    EXPECT_EQ(button->property("sclOriginalSize").toSize(), QSize(before.width, before.height));
    // Centred in the cell, whose middle is at 100.
    EXPECT_EQ(control.windowRect().left(), 100 - before.width / 2);

    // Handed back unparented when the cell no longer shows it.
    events.controlRow = -1;
    list->updateAllRows();
    EXPECT_EQ(cell(1)->proxy(), nullptr);
    EXPECT_EQ(button->parentWidget(), nullptr);
    // The list is a fixture member and would outlive the local control, so it is destroyed here
    // while the control still exists.
    list.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TouchedListTest, HeaderCellsDoNotScroll)
{
    events.cells = 20;
    events.columns = 1;
    events.header = true;
    // 24 for the header and 100 for the rows.
    create(200, 124);
    EXPECT_EQ(object()->pos(), QPointF(0, 24));
    // The bar is 7 wide at the right edge and starts below the header.
    EXPECT_EQ(view()->verticalBar()->pos(), QPointF(200 - 7, 24));
    std::vector<QGraphicsItem*> headers;
    // Header cells sit in the scene beside the rows, so they are picked out by their item type.
    for (QGraphicsItem* item : view()->scene()->items())
        if (item->type() == QtTouchedListViewHeaderCell::Type)
            headers.push_back(item);
    ASSERT_EQ(headers.size(), 1u);
    object()->wheelBy(-200);
    EXPECT_EQ(portY(), -50);
    // Scrolling moves the port alone, and the header stays at the top.
    EXPECT_EQ(headers[0]->scenePos(), QPointF(0, 0));
    // The bar runs along the rows only.
    EXPECT_EQ(view()->verticalBar()->boundingRect().height(), 100);
}

TEST_F(TouchedListTest, NewFontBecomesTheDefaultDescriptionsTextFont)
{
    CRecordingListEvents ev;
    CWidgetTouchedListView plain(&ev, false);
    plain.create(form.get(), fixedBox(0, 0, 100, 100), testFont(), 0, 9);
    CFont big = testFont(14.0);
    plain.setFont(big);
    // No description was named here, so the list still has its default one, and that one takes the
    // new font.
    EXPECT_EQ(plain.defaultCellDesc().leftText.font.size(), 14.0);
    EXPECT_EQ(plain.view()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST_F(TouchedListTest, ListsWithSeveralCellsPerRowRebuildWithoutAnimation)
{
    events.cells = 6;
    events.columns = 2;
    create(400, 400);
    events.cells = 8;
    list->updateRow(0);
    // With several cells per row the update makes all 8 cells without sliding or fading any.
    ASSERT_EQ(object()->cells().size(), 8u);
    for (QtTouchedListViewCell* c : object()->cells())
        EXPECT_TRUE(animationsOf(c, "pos").empty() && animationsOf(c, "opacity").empty()) << c->index();
    // Cell 7 is in row 3, column 1: 3 * 40 = 120 down and one column of 200 across.
    EXPECT_EQ(cell(7)->pos(), QPointF(200, 120));
}

TEST_F(TouchedListTest, NativeModeHasNoOverlayBarsAndShowsQtsBarOnlyWhenNeeded)
{
    CRecordingListEvents ev;
    // The second argument selects native mode, where Qt's scroll bar replaces the overlay bars.
    CWidgetTouchedListView native(&ev, true);
    native.cellDesc("row").size = CSize(200, 40);
    ev.cells = 2;
    native.create(form.get(), fixedBox(0, 0, 200, 100), testFont(), 0, 4);
    QtTouchedListView* v = native.view();
    EXPECT_EQ(v->verticalBar(), nullptr);
    EXPECT_EQ(v->horizontalBar(), nullptr);
    // Two rows take 80 of the 100 pixels, so no bar is needed. Ten rows take 400, and the bar's
    // range becomes the 300 that do not fit.
    EXPECT_EQ(v->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ev.cells = 10;
    native.updateAllRows();
    EXPECT_EQ(v->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(v->verticalScrollBar()->maximum(), 400 - 100);
    // Moving Qt's bar moves the port.
    v->verticalScrollBar()->setValue(120);
    // The bar counts downwards from 0, the port is its negative.
    EXPECT_EQ(v->listObject()->port()->y(), -120);
}

TEST_F(TouchedListTest, DelayedClearWithoutSelectionDoesNothing)
{
    events.cells = 3;
    create();
    // Nothing is selected yet, so there is nothing to clear.
    list->clearSelectionDelayed();
    EXPECT_EQ(list->selectedIndex(), -1);
    list->setSelectedIndex(1);
    list->clearSelectionDelayed();
    // The index is gone at once, while the look of the cell changes later.
    EXPECT_EQ(list->selectedIndex(), -1);
    // The cell keeps its look until the timer's slot runs.
    EXPECT_TRUE(cell(1)->isSelected());
    // Calls the slot directly instead of waiting for the timer.
    view()->clearCellsSelection();
    EXPECT_FALSE(cell(1)->isSelected());
}

TEST_F(TouchedListTest, LongListsMakeCellsOnlyAroundTheView)
{
    events.cells = 3000;
    create(200, 100);
    ASSERT_TRUE(object()->isVirtual());
    // 3000 rows exist, but cells are made just for those near the view; the content height still
    // counts all of them.
    EXPECT_LE(object()->cells().size(), 10u);
    EXPECT_EQ(view()->contentHeight(), 3000 * 40);
    // Row 1500 has no cell yet, so the list has to remember the selection and apply it when the
    // cell is made.
    list->setSelectedIndex(1500);

    // Scrolling far down makes the rows there, selected as the list says.
    object()->port()->setY(-1500 * 40);
    ASSERT_NE(cell(1500), nullptr);
    EXPECT_TRUE(cell(1500)->isSelected());
    EXPECT_EQ(cell(0), nullptr);
    EXPECT_LE(object()->cells().size(), 10u);

    // A press and release on a made row clicks it.
    object()->pressAt(QPointF(100, 10));
    // With the port at -60000 row 1500 is at the top of the view, so the point (100, 10) lies in
    // it.
    object()->scrollEnded();
    EXPECT_EQ(events.clicks, (std::vector<std::pair<int, int>>{{1500, 0}}));

    // Row updates of long lists never animate; fewer rows keep the made ones in range.
    const int before = events.dataCalls;
    list->updateRow(1500);
    // Only the made cells are refilled; a refill of the whole list would ask for 3000.
    EXPECT_LT(events.dataCalls - before, 40);
    for (QtTouchedListViewCell* c : object()->cells())
        EXPECT_TRUE(animationsOf(c, "pos").empty() && animationsOf(c, "opacity").empty()) << c->index();
    events.cells = 1200;
    list->updateAllRows();
    // The port stood at row 1500, which no longer exists, so it comes back to put the last row,
    // 1199, at the top.
    EXPECT_EQ(portY(), -(1199 * 40));
    EXPECT_NE(cell(1199), nullptr);
    for (QtTouchedListViewCell* c : object()->cells())
        EXPECT_LT(c->index(), 1200);
}

TEST_F(TouchedListTest, APressedCellRemovedByAnUpdateIsForgotten)
{
    events.cells = 5;
    create(200, 400);
    object()->pressAt(centreOf(4));
    events.cells = 2;
    list->updateAllRows();
    // The press must be dropped together with its cell, or the release would work on a cell that
    // is gone.
    EXPECT_EQ(object()->pressedCell(), nullptr);
    object()->scrollEnded();
    EXPECT_TRUE(events.clicks.empty());
}

TEST_F(TouchedListTest, TheBackgroundCellShowsBehindTheRows)
{
    QPixmap strip(400, 100);
    strip.fill(Qt::red);
    {
        // The painter lives in its own block so that it has finished before the pixmap is handed
        // on.
        QPainter p(&strip);
        p.fillRect(200, 0, 200, 100, Qt::blue);
    }
    CImage image;
    image.setPixmap(strip);
    // Cuts the strip into two columns and one row: cell 0 is the red half, cell 1 the blue one.
    list->images().loadImage(image, 2, 1);
    events.cells = 1;
    create(200, 100);
    QGraphicsPixmapItem* bg = view()->backgroundItem();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    list->setBackgroundImageCell(1, 0);
    // The item is fetched again after each change, as the view may have replaced it.
    EXPECT_EQ(view()->backgroundItem()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    list->unloadImages();
    EXPECT_EQ(view()->backgroundItem(), nullptr);
    list->reloadImages();
    EXPECT_NE(view()->backgroundItem(), nullptr);
}

TEST_F(TouchedListTest, TheQuickFlagFallsBackToTheGraphicsView)
{
    events.cells = 2;
    create(200, 100);
    // Turns null when the view is deleted, which shows whether the list kept or replaced it.
    QPointer<QtTouchedListView> first = view();
    list->setUseQuickListView(false);
    // Setting the value the flag already has keeps the view.
    EXPECT_EQ(view(), first.data());
    list->setUseQuickListView(true);
    // Asking for the quick view rebuilds at once: the old view is gone without any events being
    // run, and the new one is a graphics view again.
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(list->useQuickListView());
    // Position and control id must survive the rebuild; both still have the values given in
    // create.
    EXPECT_EQ(list->position(), fixedBox(10, 10, 200, 100));
    EXPECT_EQ(list->ctrlID(), 5);
}

// The list's pointer hold reporting a double click with the row its first press met, though the
// rows under the pointer changed between the presses (offscreen).
#include "utils/clistpointerhold.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace test_listpointerhold
{

namespace
{

// One synthetic mouse event; the time is the event's timestamp in milliseconds.
struct CClick
{
    QEvent::Type type;
    unsigned long time;
    Qt::MouseButton button;
};

struct CDoubleClickCase
{
    const char* what;
    // The rows' ids at the presses' point before and after the list changed (0: no row).
    uint64_t rowBefore, rowAfter;
    // The first events are sent while rowBefore is under the pointer, the second ones after
    // rowAfter has replaced it. The reported ids are compared in order, so a double report fails
    // as well as a missing one.
    std::vector<CClick> first, second;
    std::vector<uint64_t> reported;
};

// Every event goes to the same point, so only the row lookup can change between presses. sendEvent
// delivers synchronously, which lets the test read the hold's state right after each call.
void send(QWidget& viewport, const CClick& click)
{
    const QPoint at(20, 10);
    // Qt's buttons() tells what is held after the event: the pressed button for a press or double
    // click, nothing once it is released.
    const Qt::MouseButtons held =
        click.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(click.button);
    QMouseEvent event(click.type, at, viewport.mapToGlobal(at), click.button, held, Qt::NoModifier);
    // Set explicitly so that the gap between the presses, 200 ms in all the cases, does not depend
    // on how fast the test runs.
    event.setTimestamp(click.time);
    QCoreApplication::sendEvent(&viewport, &event);
}

} // namespace

TEST(ListPointerHold, ADoubleClickIsReportedWithTheRowItsFirstPressMet)
{
    const auto press = QEvent::MouseButtonPress, release = QEvent::MouseButtonRelease,
               dbl = QEvent::MouseButtonDblClick;
    // In the first two cases row 1 turns into row 2 between the clicks and 1 must be reported,
    // whether or not a plain press comes with the double click. A first press on no row reports
    // nothing, even though row 2 is there by the second press, and neither does the right button.
    const CDoubleClickCase cases[] = {
        {"the second press delivered as a press and a double click",
         1,
         2,
         {{press, 100, Qt::LeftButton}, {release, 180, Qt::LeftButton}},
         {{press, 300, Qt::LeftButton}, {dbl, 300, Qt::LeftButton}, {release, 360, Qt::LeftButton}},
         {1}},
        {"the second press delivered as a double click alone",
         1,
         2,
         {{press, 100, Qt::LeftButton}, {release, 180, Qt::LeftButton}},
         {{dbl, 300, Qt::LeftButton}, {release, 360, Qt::LeftButton}},
         {1}},
        {"the first press met no row",
         0,
         2,
         {{press, 100, Qt::LeftButton}, {release, 180, Qt::LeftButton}},
         {{press, 300, Qt::LeftButton}, {dbl, 300, Qt::LeftButton}, {release, 360, Qt::LeftButton}},
         {}},
        {"a double click of the right button",
         1,
         2,
         {{press, 100, Qt::RightButton}, {release, 180, Qt::RightButton}},
         {{press, 300, Qt::RightButton}, {dbl, 300, Qt::RightButton}, {release, 360, Qt::RightButton}},
         {}},
    };
    for (const CDoubleClickCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new list and hold for each case, so no press carries over. The size keeps the point
        // (20, 10) inside the viewport.
        QAbstractScrollArea list;
        list.resize(200, 100);
        uint64_t row = c.rowBefore;
        std::vector<uint64_t> reported;
        Poker::utils::CListPointerHold hold(nullptr);
        // Both callbacks capture locals by reference: changing row later changes what the hold
        // finds under the pointer. The locals are declared before the hold and so outlive it.
        hold.pickRows([&row](const QPoint&) { return row; },
                      [&reported](uint64_t id) { reported.push_back(id); });
        hold.watch(&list);
        for (const CClick& click : c.first)
            send(*list.viewport(), click);
        // A list update between the presses: another row stands under the pointer.
        row = c.rowAfter;
        bool reportedDuring = false;
        for (const CClick& click : c.second)
        {
            send(*list.viewport(), click);
            // Has to be read straight after the double click, because the flag must be down again
            // once the release has been handled.
            if (click.type == dbl)
                reportedDuring = hold.doubleClickReported();
        }
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(reportedDuring, !c.reported.empty());
        EXPECT_FALSE(hold.doubleClickReported()) << "still reported after the release";
    }
}

} // namespace test_listpointerhold

// A grid and a touched list in a real window; saves lists.png. Also one real drag
// through the touched list's scroller.
#include "listtestutil.h"
#include "uitestutil.h"

#include "scl/private/qtcustomheaderview.h"
#include "scl/private/qttouchedlistview.h"
#include "scl/private/qttouchedlistviewcell.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainterPath>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <string>
#include <vector>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{

// Both parts can be set from the environment. With neither variable set, "lists" gives
// screenshots/lists.png under the current directory; a suffix of "-2x" gives lists-2x.png. The
// directory is made if needed, so save() does not fail for want of it.
QString screenshotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

CImage fromPixmap(const QPixmap& p)
{
    CImage image;
    image.setPixmap(p);
    return image;
}

CImage verticalGradient(int w, int h, const QColor& top, const QColor& bottom)
{
    QPixmap p(w, h);
    QPainter painter(&p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // Covers every pixel, which matters because a new QPixmap starts with undefined contents.
    painter.fillRect(0, 0, w, h, g);
    return fromPixmap(p);
}

// Row 0 an upward arrow, row 1 a downward one.
CImage arrows()
{
    // Two cells of 9 by 6, cut apart later by loadImage(..., 1, 2). The upper arrow fills y 0 to 5
    // and the lower 7 to 12, so each stays in its own cell.
    QPixmap p(9, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPolygon(QPolygonF({QPointF(0, 5), QPointF(9, 5), QPointF(4.5, 0)}));
    painter.drawPolygon(QPolygonF({QPointF(0, 7), QPointF(9, 7), QPointF(4.5, 12)}));
    return fromPixmap(p);
}

CImage separator()
{
    QPixmap p(2, 16);
    QPainter painter(&p);
    // A dark column beside a light one reads as an engraved line.
    painter.fillRect(0, 0, 1, 16, QColor(150, 150, 150));
    painter.fillRect(1, 0, 1, 16, QColor(250, 250, 250));
    return fromPixmap(p);
}

std::shared_ptr<CImage> dot(const QColor& c)
{
    QPixmap p(10, 10);
    // The corners outside the circle stay transparent, so the row's colour, selected or not, shows
    // through.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(c);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(0, 0, 10, 10);
    return std::make_shared<CImage>(fromPixmap(p));
}

class CLobbyRows : public IGridEvents
{
public:
    // 12 rows of 22 pixels and a header of 26 make 290, which fits the grid's height of 300
    // without scrolling.
    int gridRowCount(CGrid*) override { return 12; }
    // Cells are asked for by the column id given to addColumn, not by position. An unknown id
    // gives an empty text, and so does "info", which shows icons only.
    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& id) override
    {
        if (id == "table")
            return CStringUtf8(("Table " + std::to_string(101 + row)).c_str());
        // Row 0 gives $1/$2 and row 3 gives $4/$8. Row 4 has the same amounts the formula would
        // give, $5/$10, but with bold markup, so the picture also shows a rich text cell.
        if (id == "stakes")
            return row == 4
                       ? CStringUtf8("<b>$5</b>/$10")
                       : CStringUtf8(
                             ("$" + std::to_string(row + 1) + "/$" + std::to_string(2 * row + 2)).c_str());
        // Runs from 1 to 9 and starts over: row 8 gives 9/9 and row 9 gives 1/9.
        if (id == "players")
            return CStringUtf8((std::to_string(row % 9 + 1) + "/9").c_str());
        return CStringUtf8();
    }
    // The icons carry a name and no picture. The names must equal those registered with addEntry,
    // which hold the dots. Rows 0, 3, 6 and 9 get the second icon.
    std::vector<CGridIconInfo> gridRowColIcons(CGrid*, int row, const CStringUtf8& id) override
    {
        if (id != "info")
            return {};
        std::vector<CGridIconInfo> icons{CGridIconInfo{"fast", nullptr, "Fast"}};
        if (row % 3 == 0)
            icons.push_back(CGridIconInfo{"hot", nullptr, "Hot"});
        return icons;
    }
    bool gridIsSortable(CGrid*) override { return true; }
};

class CMenuRows : public ITouchedListViewEvents
{
public:
    // 30 cells of 48 pixels make 1440, far more than the list's height of 300, so the drag below
    // has room to scroll.
    int listViewRowCount(ITouchedListView*) override { return 30; }
    void listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data) override
    {
        data.leftText = CStringUtf8(("Tournament " + std::to_string(row + 1)).c_str());
        data.leftSubText = CStringUtf8(("Starts in " + std::to_string(5 * row + 5) + " min").c_str());
        data.rightText = CStringUtf8(("$" + std::to_string(10 * (row + 1))).c_str());
    }
    // Only records the row; the drag test needs the record to stay empty.
    void listViewCellClicked(ITouchedListView*, int row, int, const CPoint&) override
    {
        clicks.push_back(row);
    }
    bool listViewHasHeader(ITouchedListView*) override { return true; }
    void listViewHeaderCellData(ITouchedListView*, int, CTouchedListViewHeaderCellData& data) override
    {
        data.text = "Upcoming tournaments";
    }
    std::vector<int> clicks;
};

} // namespace

TEST(ScreenLists, GridAndTouchedList)
{
    // The test sends input to a native window and grabs it from the screen, so it stops at once on
    // any other platform plugin.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/run-under-xvfb.sh";
    CFont::setInstalledFamilies({"DejaVu Sans"});
    auto form = makeForm(640, 340, false);
    form->qWidget()->setWindowTitle("lists");

    // Declared before the grid that holds a pointer to it, and so destroyed after it. The menu
    // rows and the touched list below keep the same order.
    CLobbyRows rows;
    CGrid grid(&rows);
    grid.m_headerBkgndImage = verticalGradient(20, 26, QColor(250, 250, 250), QColor(205, 210, 220));
    QPixmap faces(20, 52);
    {
        // The inner scope ends the painter before the pixmap is turned into an image.
        QPainter p(&faces);
        QLinearGradient pressed(0, 0, 0, 26);
        pressed.setColorAt(0, QColor(180, 190, 205));
        pressed.setColorAt(1, QColor(210, 215, 225));
        p.fillRect(0, 0, 20, 26, pressed);
        p.fillRect(0, 26, 20, 26, QColor(230, 236, 245));
    }
    // The picture is 52 high, so each of its two faces is 26, the header height set below.
    grid.m_headerFaceImages.loadImage(fromPixmap(faces), 1, 2);
    grid.m_headerSortImages.loadImage(arrows(), 1, 2);
    grid.m_headerSeparatorImages.loadImage(separator(), 1, 1);
    grid.m_oddRowColor = CColor(238, 242, 248, 255);
    grid.m_evenRowColor = CColor(255, 255, 255, 255);
    grid.m_hasOddRowColor = grid.m_hasEvenRowColor = true;
    CFont headerFont = testFont(10.0, CColor(30, 30, 60, 255));
    headerFont.setBold(true);
    grid.create(form.get(), fixedBox(10, 10, 360, 300), testFont(10.0, CColor(20, 20, 20, 255)), headerFont,
                0, 1);
    // The four columns take 110 + 100 + 70 + 60 = 340 of the grid's 360 pixels.
    grid.addColumn("Table", "table", 110, 0, 0, 0, CColor(20, 20, 20, 255), false);
    grid.addColumn("Stakes", "stakes", 100, 2, 0, 2, CColor(20, 90, 20, 255), false);
    grid.addColumn("Players", "players", 70, 1, 0, 1, CColor(20, 20, 20, 255), false);
    grid.addColumn("", "info", 60, 0, 1, 0, CColor(20, 20, 20, 255), false);
    grid.setRowSelectionColor(CColor(50, 100, 180, 255));
    grid.setRowSelectionTextColor(CColor(255, 255, 255, 255));
    grid.setSpaceBetweenIcons(3);
    // The names tie these pictures to the icons that CLobbyRows returns; a name missing here would
    // leave that icon without its dot.
    grid.addEntry(CGridIconInfo{"fast", dot(QColor(30, 160, 60)), "Fast table"});
    grid.addEntry(CGridIconInfo{"hot", dot(QColor(220, 70, 40)), "Hot table"});
    grid.setHeaderHeight(26);
    grid.setRowHeight(22);
    grid.setSortColumn("stakes", false);
    grid.selectRow(2);

    CMenuRows menu;
    CWidgetTouchedListView list(&menu, false);
    CTouchedListViewCellDesc& d = list.cellDesc("tournament");
    d.size = CSize(240, 48);
    d.normalColor = CColor(250, 250, 252, 255);
    d.selectedColor = CColor(50, 100, 180, 255);
    d.selectedTextColor = CColor(255, 255, 255, 255);
    d.leftText.position = CPosition(10, 15, 160, 22, 0, 1);
    d.leftText.font = testFont(10.5, CColor(20, 20, 40, 255));
    d.leftText.font.setBold(true);
    d.leftSubText.position = CPosition(10, 35, 160, 18, 0, 1);
    d.leftSubText.font = testFont(8.5, CColor(100, 100, 110, 255));
    d.rightText.position = CPosition(230, 24, 60, 48, 2, 1);
    d.rightText.font = testFont(10.0, CColor(20, 110, 40, 255));
    CTouchedListViewHeaderDesc& h = list.header();
    h.size = CSize(240, 28);
    h.backgroundColor = CColor(60, 70, 90, 255);
    h.textPosition = CPosition(10, 14, 220, 28, 0, 1);
    h.font = testFont(10.0, CColor(255, 255, 255, 255));
    h.font.setBold(true);
    list.create(form.get(), fixedBox(385, 10, 240, 300), testFont(), 0, 2);

    form->qWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->qWidget()));
    form->qWidget()->activateWindow();
    // Waits for the window to be active as well as exposed, so that the drag does not begin while
    // it is still being activated.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->qWidget()));
    QApplication::processEvents();

    // One real drag: the scroller moves the port and nothing is clicked.
    QtTouchedListView* view = list.view();
    QtTouchedListObject* object = view->listObject();
    // The scroller is attached to the object at some point after the list is shown, so it is
    // polled for and not expected at once.
    QTRY_VERIFY_WITH_TIMEOUT(QScroller::hasScroller(object), 2000);
    QWindow* window = form->qWidget()->windowHandle();
    // Events are sent to the window, so the point is translated from the view to the form.
    // Starting at y 250 in a view 300 high leaves room for the 144 pixels upward, which end at
    // 106.
    const QPoint start = view->mapTo(form->qWidget(), QPoint(120, 250));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Twelve steps of 12 pixels, 16 ms apart, like a steady hand. A scroller works with distance
    // and time, so one jump would not be the same gesture.
    for (int i = 1; i <= 12; ++i)
    {
        QTest::mouseMove(window, start - QPoint(0, 12 * i), 16);
        QApplication::processEvents();
    }
    // Released where the last move ended, 12 * 12 = 144, so the release adds no movement of its
    // own.
    QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(0, 144), 16);
    // The list may coast on after the release. Its place is read only when the scroller has come
    // to rest.
    QTRY_VERIFY_WITH_TIMEOUT(QScroller::scroller(object)->state() == QScroller::Inactive, 5000);
    // The port moves up as the list scrolls down, so its y is negative. The limit is well short of
    // the 144 pixels dragged, as part of the way may be spent before the scroller starts.
    EXPECT_LT(object->port()->y(), -60);
    // The press fell on a cell, so a drag wrongly taken for a click would show here.
    EXPECT_TRUE(menu.clicks.empty());

    // The picture: a selected cell and the overlay bar shown part way down.
    list.scrollToTop();
    list.setSelectedIndex(1);
    object->wheelBy(-40);
    // There may be no animation. A running one is stopped, or it would go on changing the opacity
    // that is set next and the picture would vary.
    if (QPropertyAnimation* fade = object->fadeAnimation(true))
        fade->stop();
    view->verticalBar()->setBarOpacity(1.0);
    QApplication::processEvents();
    // Paints at once; the events are then run so that the drawing reaches the screen before it is
    // grabbed.
    form->qWidget()->repaint();
    QApplication::processEvents();

    QScreen* screen = window->screen();
    const QImage shot =
        screen->grabWindow(form->qWidget()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(screenshotPath("lists")));

    // On a scaled screen the picture has more pixels than the form has units. If it is 1280 wide
    // for a form of 640, the ratio is 2 and at(12, 91) reads pixel (24, 182).
    const qreal ratio = static_cast<qreal>(shot.width()) / form->qWidget()->width();
    const auto at = [&](int x, int y)
    { return shot.pixelColor(QPoint(qRound(x * ratio), qRound(y * ratio))); };
    // The grid's selected row (row 2 under a 26 px header) in the selection colour.
    EXPECT_EQ(at(10 + 2, 10 + 26 + 2 * 22 + 11), QColor(50, 100, 180));
    // Odd rows tinted, even rows white.
    EXPECT_EQ(at(10 + 100, 10 + 26 + 1 * 22 + 2), QColor(238, 242, 248));
    // Rows count from zero, so row 4 is even. It starts at 10 + 26 + 88 = 124, and reading 2
    // pixels below its top keeps clear of the text.
    EXPECT_EQ(at(10 + 100, 10 + 26 + 4 * 22 + 2), QColor(255, 255, 255));
    // The touched list's header and its selected cell.
    EXPECT_EQ(at(385 + 235, 10 + 3), QColor(60, 70, 90));
}

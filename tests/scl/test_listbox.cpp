// The list box over a recording listener.
#include "listtestutil.h"
#include "uitestutil.h"

#include "scl/private/qtcustomlistbox.h"
#include "scl/ui/widgets/clistbox.h"

#include <QGuiApplication>
#include <QTest>

#include <vector>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{

// Stores reported rows in call order, with selection changes and clicks apart, so a test can check
// both how often and which row was reported.
class CRecordingListBoxEvents : public IListBoxEvents
{
public:
    void listBoxSelChanged(CListBox*, int row) override { selections.push_back(row); }
    void listBoxRowClicked(CListBox*, int row) override { clicks.push_back(row); }
    std::vector<int> selections;
    std::vector<int> clicks;
};

class ListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        form = makeForm(300, 300);
        list = std::make_unique<CListBox>(&events);
    }
    // Builds a background of two 120 x 40 states stacked vertically: light gray on top for normal
    // items, dark blue below for the selected one. Tests call it before adding items, because the
    // item height comes from it.
    void skin()
    {
        QPixmap pixmap(120, 80);
        pixmap.fill(Qt::lightGray);
        {
            // The inner scope ends the painter before the pixmap is handed to the image.
            QPainter p(&pixmap);
            p.fillRect(0, 40, 120, 40, Qt::darkBlue);
        }
        CImage image;
        image.setPixmap(pixmap);
        list->itemBackground().loadImage(image, 1, 2);
    }
    void create() { list->create(form.get(), fixedBox(10, 10, 200, 200), testFont(), 0, 3); }
    void fill(int n)
    {
        // Text and data both follow from the row: row 2 holds "Item 2" and 102.
        for (int i = 0; i < n; ++i)
            list->addItem(CStringUtf8(("Item " + std::to_string(i)).c_str()), 100 + i);
    }

    // Members are destroyed in reverse order, so the list goes first, then its parent form, and
    // the listener it was given goes last.
    CRecordingListBoxEvents events;
    std::unique_ptr<CTestWindow> form;
    std::unique_ptr<CListBox> list;
};

} // namespace

TEST_F(ListBoxTest, AddItemGivesTheItemItsRoles)
{
    skin();
    CFont itemFont;
    itemFont.setColor(CColor(10, 20, 30, 255));
    list->setItemFont(itemFont);
    create();
    list->addItem("Alpha", 7);
    QListWidgetItem* item = list->listWidget()->item(0);
    EXPECT_EQ(item->data(Qt::DisplayRole).toString(), "Alpha");
    EXPECT_EQ(item->data(Qt::UserRole).toLongLong(), 7);
    // The height is one background state, 80 / 2 = 40. The width of -1 sets no width for the item.
    EXPECT_EQ(item->data(Qt::SizeHintRole).toSize(), QSize(-1, 40));
    EXPECT_EQ(item->data(Qt::ForegroundRole).value<QBrush>().color(), QColor(10, 20, 30));
    EXPECT_FALSE(item->data(Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(list->itemData(0), 7);
    EXPECT_EQ(list->itemText(0), CStringUtf8("Alpha"));
}

TEST_F(ListBoxTest, ItemsWithoutASkinAre30High)
{
    create();
    list->addItem("Plain", 1);
    // Without a background to take a height from, items fall back to 30.
    EXPECT_EQ(list->listWidget()->item(0)->data(Qt::SizeHintRole).toSize(), QSize(-1, 30));
}

TEST_F(ListBoxTest, RightToLeftAlignsOnlyInALeftToRightApplication)
{
    create();
    list->setRightToLeft(true);
    list->addItem("ltr app", 1);
    EXPECT_EQ(list->listWidget()->item(0)->data(Qt::TextAlignmentRole).toInt(), 145);
    // The application direction is read when an item is added, so it is switched around this one
    // call and put back at once, since it is shared by the whole process.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    list->addItem("rtl app", 2);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_FALSE(list->listWidget()->item(1)->data(Qt::TextAlignmentRole).isValid());
}

TEST_F(ListBoxTest, FillingIsSilentAndSetCurrentRowReportsOnce)
{
    skin();
    create();
    fill(4);
    list->clear();
    EXPECT_EQ(list->currentRow(), -1);
    fill(4);
    EXPECT_TRUE(events.selections.empty());
    list->setCurrentRow(0);
    // Forgets the report for row 0, so that just the move to row 2 is counted; repeating that row
    // adds nothing.
    events.selections.clear();
    list->setCurrentRow(2);
    list->setCurrentRow(2);
    EXPECT_EQ(events.selections, std::vector<int>{2});
    // Rows outside the list change nothing.
    list->setCurrentRow(9);
    list->setItemImage(9, 0);
    // Row 1 exists, but the background has just two states, so image 5 is out of range.
    list->setItemImage(1, 5);
    EXPECT_EQ(list->currentRow(), 2);
}

TEST_F(ListBoxTest, ClickingTheCurrentItemReportsOnlyTheClick)
{
    skin();
    create();
    fill(3);
    list->setCurrentRow(1);
    events.selections.clear();
    QtCustomListBox* w = list->listWidget();
    const QRect r = w->visualItemRect(w->item(1));
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget.
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(events.clicks, std::vector<int>{1});
    EXPECT_TRUE(events.selections.empty());
}

TEST_F(ListBoxTest, TheCurrentItemGetsTheSelectedBackground)
{
    skin();
    create();
    fill(3);
    // Selecting row 0 first means that the move to row 1 must also give row 0 its normal
    // background back.
    list->setCurrentRow(0);
    list->setCurrentRow(1);
    QtCustomListBox* w = list->listWidget();
    const QImage selected = w->item(1)->data(Qt::BackgroundRole).value<QBrush>().texture().toImage();
    const QImage normal = w->item(0)->data(Qt::BackgroundRole).value<QBrush>().texture().toImage();
    EXPECT_EQ(selected.pixelColor(5, 5), QColor(Qt::darkBlue));
    EXPECT_EQ(normal.pixelColor(5, 5), QColor(Qt::lightGray));
    list->clearSelection();
    // Clearing the selection does not reset the current row.
    EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(ListBoxTest, WithoutItemBackgroundTheCurrentRowIsHighlighted)
{
    create();
    fill(3);
    QtCustomListBox* w = list->listWidget();
    form->showWindowImmediately(true);
    const QColor highlight = w->palette().color(QPalette::Active, QPalette::Highlight);
    // Samples 4 pixels in from the right edge at mid height, where the short item text does not
    // reach, so the colour read is the row's background.
    const auto rowPixel = [w](int row)
    {
        const QRect r = w->visualItemRect(w->item(row));
        return w->viewport()->grab().toImage().pixelColor(r.right() - 4, r.center().y());
    };
    list->setCurrentRow(1);
    EXPECT_EQ(rowPixel(1), highlight);
    EXPECT_NE(rowPixel(0), highlight);
    // Moving on checks that the highlight leaves the old row as well as reaching the new one.
    list->setCurrentRow(2);
    EXPECT_EQ(rowPixel(2), highlight);
    EXPECT_NE(rowPixel(1), highlight);
}

TEST_F(ListBoxTest, ReCreationKeepsItemsAndTheCurrentRow)
{
    skin();
    create();
    fill(3);
    list->setCurrentRow(1);
    events.selections.clear();
    // Creating the list a second time must carry over texts, data and the current row. Restoring
    // that row is reported to the listener once, although the row number is unchanged.
    create();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), CStringUtf8("Item 2"));
    EXPECT_EQ(list->itemData(2), 102);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(events.selections, std::vector<int>{1});
}

TEST_F(ListBoxTest, StyleSheetAddsBorderAndBackgroundRules)
{
    create();
    list->setNoBorder(true);
    const std::string sheet = list->buildStyleSheet().c_str();
    EXPECT_NE(sheet.find("border: none; }"), std::string::npos);
    // Removing the border must not bring in a transparent background rule, which was not asked
    // for.
    EXPECT_EQ(sheet.find("transparent"), std::string::npos);
}

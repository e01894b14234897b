// The program against the local room with two table windows open: the layout button of a table
// window opens its menu ("table-layout-menu.png"); Tile puts the two windows side by side; the
// arrangement saved under a name from the menu is listed there, and after Cascade moved the
// windows, the saved layout's item puts them back.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "forms/options/ctableslayoutnamedialog.h"
#include "forms/table/panels/ctablelayoutmenucontainer.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace screentablelayoutmenutest
{

namespace
{

using Poker::forms::CTableDialog;
using Poker::forms::CTablesLayoutNameDialog;
using programtest::waitUntil;

const char* const kPlayer = "arranger";
const char* const kPassword = "arr4nger";
const char* const kLayoutName = "Two side by side";

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Left" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
  <table id="2" name="Right" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)";

QRect frameOf(uint32_t tableId)
{
    QWidget* widget = programtest::widgetOf(programtest::tableWindow(tableId));
    return widget != nullptr ? widget->frameGeometry() : QRect();
}

// The layout button of the table's window clicked; the menu it pops up once on screen (none: null).
QMenu* openLayoutMenu(uint32_t tableId)
{
    CTableDialog* window = programtest::tableWindow(tableId);
    if (window == nullptr || window->layoutMenu() == nullptr)
        return nullptr;
    // The player's click lands on the window in front: it comes forward first.
    window->bringToFront();
    if (!programtest::click(Poker::scl::WIN(&window->layoutMenu()->layoutButton())))
        return nullptr;
    QMenu* menu = nullptr;
    waitUntil(
        [&]
        {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && programtest::menuOnScreen(*menu);
        },
        roomtest::kLimit);
    return menu;
}

// The menu's item with the text clicked; whether there was one.
bool clickItem(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text().startsWith(text))
        {
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
            return true;
        }
    return false;
}

std::string items(QMenu& menu)
{
    std::string out;
    for (QAction* action : menu.actions())
        out += "[" + action->text().toStdString() + "]";
    return out;
}

} // namespace

TEST(TableLayoutMenuFlow, TileAndASavedLayoutFromTheTablesLayoutMenuArrangeTheOpenTables)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "200", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    bool opened = false;
    bool shot = false;
    std::string menuItems;
    bool tiled = false;
    bool saved = false;
    std::string savedItems;
    bool cascaded = false;
    bool restored = false;
    QRect left, right, leftCascade, leftRestored, rightRestored;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            for (uint32_t id : {1u, 2u})
            {
                const Poker::CTableInfoPermanent table = programtest::waitForTable(
                    windows, 'H', [id](const Poker::CTableInfo& t) { return t.m_tableId == id; });
                if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                    return 5;
            }
            opened = true;
            // The menu of the first table's layout button.
            QMenu* menu = openLayoutMenu(1);
            if (menu == nullptr)
                return 6;
            menuItems = items(*menu);
            if (QWidget* table = programtest::widgetOf(programtest::tableWindow(1)))
            {
                // The screen where the table and its menu stand.
                const QRect area = QRect(table->mapToGlobal(QPoint(0, 0)), table->size())
                                       .united(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size()));
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .save(programtest::screenshotPath("table-layout-menu"));
            }
            // Tile: the two windows side by side, apart.
            clickItem(*menu, "Tile");
            tiled = waitUntil(
                [&]
                {
                    left = frameOf(1);
                    right = frameOf(2);
                    return left.isValid() && right.isValid() && !left.intersects(right);
                },
                roomtest::kLimit);
            // Saved under a name: the name dialog runs modally, met from a timer as the player meets it.
            QTimer typer;
            typer.setInterval(50);
            QObject::connect(&typer, &QTimer::timeout,
                             []
                             {
                                 CTablesLayoutNameDialog* dialog =
                                     programtest::topWindow<CTablesLayoutNameDialog>(true);
                                 if (dialog == nullptr)
                                     return;
                                 QLineEdit* edit =
                                     programtest::lineEditOf(Poker::scl::WIN(dialog->nameEdit()));
                                 if (edit == nullptr || !edit->isVisible())
                                     return;
                                 programtest::typeInto(Poker::scl::WIN(dialog->nameEdit()), kLayoutName);
                                 QTest::keyClick(edit, Qt::Key_Return);
                             });
            typer.start();
            if ((menu = openLayoutMenu(1)) != nullptr)
                clickItem(*menu, "Save");
            typer.stop();
            if ((menu = openLayoutMenu(1)) != nullptr)
            {
                savedItems = items(*menu);
                saved = savedItems.find(kLayoutName) != std::string::npos;
                // Cascade moves the windows from their tiled places.
                clickItem(*menu, "Cascade");
            }
            cascaded = waitUntil(
                [&]
                {
                    leftCascade = frameOf(1);
                    return leftCascade.isValid() && leftCascade != left;
                },
                roomtest::kLimit);
            // The saved layout's item puts them back.
            if ((menu = openLayoutMenu(2)) != nullptr)
                clickItem(*menu, kLayoutName);
            restored = waitUntil(
                [&]
                {
                    leftRestored = frameOf(1);
                    rightRestored = frameOf(2);
                    return leftRestored == left && rightRestored == right;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened);
    EXPECT_NE(menuItems.find("Tile"), std::string::npos) << menuItems;
    EXPECT_NE(menuItems.find("Cascade"), std::string::npos) << menuItems;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(tiled) << "the tables overlap after Tile";
    EXPECT_TRUE(saved) << "the saved layout is not in the menu: " << savedItems;
    EXPECT_TRUE(cascaded) << "Cascade did not move the first table";
    EXPECT_TRUE(restored) << "the saved layout did not put the tables back";
}

} // namespace screentablelayoutmenutest

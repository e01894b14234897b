// The program against the local room, the main lobby holding still under the player's hand: with
// the pointer over the cash list while players sit down at a table, the rows keep their order and
// only their figures change, and Play in a row opens that row's table; once the pointer leaves, the
// new order shows.

#include "lobbyflowsupport.h"
#include "realclicksupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/lobbygames/cspinandgopanel.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/mainlobby/cmainlobbymoremenupanel.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/options/coptionsdialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/cviewstackcontroller.h"
#include "table/cgamedatahelperbase.h"

#include <QAbstractButton>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace screenlobbyholdtest
{

namespace
{

using programtest::CTableWindows;
using programtest::realClick;
using programtest::sitDown;
using programtest::widgetOf;
using Row = Poker::forms::CTablesListItemBuiltInPanel;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
const roomtest::AccountSpec kSitters[] = {{"sitter1", "s1tter-pw", "", ""}, {"sitter2", "s2tter-pw", "", ""}};

// Most players first: Brecqhou, Inchcolm, Alderney; two more at Alderney put it second.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="5" bb="10" seats="9" players="2"/>
  <table id="2" name="Inchcolm" game="H" pot="U" money="R" sb="25" bb="50" seats="9" players="3"/>
  <table id="3" name="Brecqhou" game="H" pot="U" money="R" sb="10" bb="20" seats="9" players="5"/>
</room>
)";

std::vector<std::string> shownNames(Poker::forms::CMainLobby& lobby)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        names.push_back(lobby.tables().FltAt(i).m_name.c_str());
    return names;
}

QTableView* cashView(Poker::forms::CMainLobby& lobby)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    return grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
}

// The text the player reads in the row's cell of the column.
std::string cellText(Poker::forms::CMainLobby& lobby, int row, const char* column)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    QTableView* view = cashView(lobby);
    const int col = grid ? grid->findColumn(column) : -1;
    if (!view || !view->model() || col < 0 || row >= view->model()->rowCount())
        return std::string();
    return view->model()->data(view->model()->index(row, col)).toString().toStdString();
}

// The Play button drawn in the row (found under its place on screen, as the player's click finds
// it); none: nullptr.
QAbstractButton* playButtonInRow(Poker::forms::CMainLobby& lobby, int row)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    QTableView* view = cashView(lobby);
    const int col = grid ? grid->findColumn("control") : -1;
    if (!view || !view->model() || col < 0)
        return nullptr;
    const QRect cell = view->visualRect(view->model()->index(row, col));
    for (QAbstractButton* b : view->viewport()->findChildren<QAbstractButton*>())
    {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        const QRect place(b->mapTo(view->viewport(), QPoint(0, 0)), b->size());
        if (cell.contains(place.center()) && b->text().replace("&&", "&").trimmed() == "Play")
            return b;
    }
    return nullptr;
}

// A player's click on the shown, enabled button of the window with that caption; false when none.
bool clickCaptionIn(QWidget* window, const QString& caption)
{
    if (window == nullptr)
        return false;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().replace("&&", "&").trimmed() == caption)
        {
            return realClick(b);
        }
    return false;
}

// Whether the widget's branch comes after the other's under their nearest common parent (drawn
// over it).
bool laterSibling(QWidget* widget, QWidget* other)
{
    for (QWidget* a = widget; a != nullptr && a->parentWidget() != nullptr; a = a->parentWidget())
        for (QWidget* b = other; b != nullptr && b->parentWidget() != nullptr; b = b->parentWidget())
            if (a->parentWidget() == b->parentWidget())
            {
                const QObjectList& order = a->parentWidget()->children();
                return order.indexOf(a) > order.indexOf(b);
            }
    return false;
}

// The shown skinned box whose text holds the words (none: nullptr).
QWidget* boxSaying(const std::string& words)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box =
                dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            box != nullptr && top->isVisible() &&
            std::string(box->m_text.c_str()).find(words) != std::string::npos)
            return top;
    return nullptr;
}

// The lobby's spin-and-go buy-in panel (null while it has none).
Poker::forms::CSpinAndGoPanel* spinPanel(Poker::forms::CMainLobby& lobby)
{
    QWidget* top = widgetOf(&lobby);
    if (top == nullptr)
        return nullptr;
    for (QWidget* child : top->findChildren<QWidget*>())
        if (auto* panel =
                dynamic_cast<Poker::forms::CSpinAndGoPanel*>(Poker::scl::IWindow::windowFromQObject(child)))
            return panel;
    return nullptr;
}

// A table window of a tournament is open.
bool tournamentTableOpen()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            window != nullptr && window->isWindow() && top->isVisible() && window->dataHelper() != nullptr &&
            window->dataHelper()->tableInfo().m_tour != 0)
            return true;
    return false;
}

// The More menu's panel slides in or out.
bool moreMenuMoving(Poker::forms::CMainLobby& lobby)
{
    auto* sliding = dynamic_cast<Poker::gui::IPokerDialog*>(lobby.moreMenuPanel());
    return sliding != nullptr && sliding->panelAnimation() != nullptr &&
           sliding->panelAnimation()->isAnimating();
}

// The More menu stands open with its rows.
bool moreMenuShown(Poker::forms::CMainLobby& lobby)
{
    auto* panel = dynamic_cast<Poker::forms::CMainLobbyMoreMenuPanel*>(lobby.moreMenuPanel());
    QWidget* list = panel ? widgetOf(Poker::scl::WIN(&panel->menuList())) : nullptr;
    return list != nullptr && list->isVisible() && !panel->menuItemHandlers().empty() &&
           !moreMenuMoving(lobby);
}

} // namespace

TEST(LobbyHoldFlow, RowsKeepTheirOrderUnderThePointerAndPlayOpensThatRowsTable)
{
    programtest::CRoomWithContent setup({}, {kPlayer, kSitters[0], kSitters[1]}, kRoomXml);
    std::vector<std::string> before, whileHeld, afterLeaving;
    std::string figureBefore, figureHeld;
    bool seatedBoth = false, playInRow = false, alderneyOpened = false, otherOpened = true, buyIn = false;
    bool reordered = false;
    std::vector<std::unique_ptr<roomtest::Client>> seated;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            if (!programtest::logInToLobby(windows, kPlayer))
                return 3;
            programtest::waitUntil(
                [&] { return shownNames(lobby).size() == 3 && playButtonInRow(lobby, 2) != nullptr; },
                roomtest::kLimit);
            before = shownNames(lobby);
            figureBefore = cellText(lobby, 2, "players");

            // The pointer rests on the list's rows, as a player's before a click.
            QTableView* view = cashView(lobby);
            if (view == nullptr || view->model() == nullptr)
                return 4;
            QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
            programtest::waitUntil([&] { return QApplication::widgetAt(QCursor::pos()) != nullptr; },
                                   roomtest::kLimit);

            // Two players sit down at Alderney: it has more players now than Inchcolm.
            const uint32_t alderney = 1;
            seatedBoth = sitDown(setup.room(), kSitters[0], alderney, seated) &&
                         sitDown(setup.room(), kSitters[1], alderney, seated);
            programtest::waitUntil(
                [&]
                {
                    const int at = lobby.tables().IndexOfId(alderney);
                    return at >= 0 && lobby.tables().AllAt(size_t(at)).m_plrs >= 4 &&
                           cellText(lobby, before.size() > 2 && before[2] == "Alderney" ? 2 : 1, "players") !=
                               figureBefore;
                },
                roomtest::kLimit);
            whileHeld = shownNames(lobby);
            figureHeld = cellText(lobby, 2, "players");

            // Play in the third row, where Alderney stood: Alderney's table and its buy-in.
            if (QAbstractButton* play = playButtonInRow(lobby, 2))
            {
                playInRow = true;
                QTest::mouseClick(play, Qt::LeftButton);
            }
            buyIn = programtest::waitUntil(
                [&] { return programtest::topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr; },
                roomtest::kLimit);
            alderneyOpened = programtest::tableWindow(alderney) != nullptr;
            otherOpened = programtest::tableWindow(2) != nullptr || programtest::tableWindow(3) != nullptr;
            if (auto* dialog = programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
                dialog->closeForm(0);
            if (auto* table = programtest::tableWindow(alderney))
                table->closeForm(0);

            // The pointer leaves the list: the new order shows.
            lobby.activate();
            QTest::mouseMove(lobbyWidget, QPoint(2, 2));
            reordered = programtest::waitUntil(
                [&]
                {
                    const std::vector<std::string> names = shownNames(lobby);
                    return names.size() == 3 && names[1] == "Alderney";
                },
                roomtest::kLimit);
            afterLeaving = shownNames(lobby);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(before, (std::vector<std::string>{"Brecqhou", "Inchcolm", "Alderney"}));
    EXPECT_TRUE(seatedBoth);
    EXPECT_EQ(whileHeld, before) << "the rows moved under the pointer";
    EXPECT_NE(figureHeld, figureBefore) << "Alderney's players figure did not change";
    EXPECT_TRUE(playInRow);
    EXPECT_TRUE(buyIn);
    EXPECT_TRUE(alderneyOpened) << "Play in Alderney's row did not open Alderney";
    EXPECT_FALSE(otherOpened) << "Play in Alderney's row opened another table";
    EXPECT_TRUE(reordered) << ::testing::PrintToString(afterLeaving);
}

// The player clicks Inchcolm's row (its name cell) and takes the pointer off the list; two players
// sit down at Alderney, which moves up past Inchcolm: the highlight, the details and the players
// grid stay on Inchcolm in its new row, and the lobby's Go to table opens Inchcolm
// ("flow-lobby-selection-resorted.png").
TEST(LobbyHoldFlow, TheSelectionStaysOnItsTableWhenTheListResorts)
{
    programtest::CRoomWithContent setup({}, {kPlayer, kSitters[0], kSitters[1]}, kRoomXml);
    const uint32_t alderney = 1, inchcolm = 2;
    std::vector<std::string> before, after;
    std::string chosenBefore, chosenAfter, detailsAfter, chosenByName, detailsByName;
    std::vector<std::string> byName;
    bool headerSorted = false;
    int rowAfter = -1;
    bool clicked = false, seatedBoth = false, resorted = false, gotoClicked = false, inchcolmOpened = false;
    bool otherOpened = true, shot = false;
    std::vector<std::unique_ptr<roomtest::Client>> seated;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            if (!programtest::logInToLobby(windows, kPlayer))
                return 3;
            programtest::waitUntil([&]
                                   { return shownNames(lobby).size() == 3 && cashView(lobby) != nullptr; },
                                   roomtest::kLimit);
            before = shownNames(lobby);
            QTableView* view = cashView(lobby);
            Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
            if (view == nullptr || grid == nullptr || before.size() != 3 || before[1] != "Inchcolm")
                return 4;
            const auto selectedName = [&]
            {
                const int row = grid->selectedRow();
                return row >= 0 && size_t(row) < lobby.tables().FltCount()
                           ? std::string(lobby.tables().FltAt(size_t(row)).m_name.c_str())
                           : std::string();
            };
            // The player's click on Inchcolm's name, then the pointer off the list.
            const QRect nameCell = view->visualRect(view->model()->index(1, grid->findColumn("name")));
            clicked = programtest::realClickAt(view->viewport()->mapToGlobal(nameCell.center())) &&
                      programtest::waitUntil(
                          [&] {
                              return selectedName() == "Inchcolm" &&
                                     Poker::scl::WIN(&lobby.tableNameLabel())->text() == "Inchcolm";
                          },
                          roomtest::kLimit);
            chosenBefore = selectedName();
            programtest::realMoveTo(lobbyWidget->mapToGlobal(QPoint(4, 4)));

            // Two players sit down at Alderney: it has more players now than Inchcolm.
            seatedBoth = sitDown(setup.room(), kSitters[0], alderney, seated) &&
                         sitDown(setup.room(), kSitters[1], alderney, seated);
            resorted = programtest::waitUntil(
                [&]
                {
                    const std::vector<std::string> names = shownNames(lobby);
                    return names.size() == 3 && names[1] == "Alderney" &&
                           cellText(lobby, 1, "name") == "Alderney";
                },
                roomtest::kLimit);
            // One more list answer from the room: the selection holds through it too.
            const auto answers = [&]
            {
                const std::string said = setup.room().conversation();
                size_t n = 0;
                for (size_t at = said.find("\"type\":\"TablesList\""); at != std::string::npos;
                     at = said.find("\"type\":\"TablesList\"", at + 1))
                    ++n;
                return n;
            };
            const size_t seen = answers();
            programtest::waitUntil([&] { return answers() > seen; }, roomtest::kLimit);
            after = shownNames(lobby);
            chosenAfter = selectedName();
            rowAfter = grid->selectedRow();
            detailsAfter = Poker::scl::WIN(&lobby.tableNameLabel())->text().toStdString();

            // The player sorts the list by name with a click on its header: the order changes and
            // the selection stays on Inchcolm.
            QHeaderView* header = view->horizontalHeader();
            const int nameSection = grid->findColumn("name");
            const QPoint nameHeader(header->sectionViewportPosition(nameSection) +
                                        header->sectionSize(nameSection) / 2,
                                    header->height() / 2);
            headerSorted =
                programtest::realClickAt(header->viewport()->mapToGlobal(nameHeader)) &&
                programtest::waitUntil([&] { return shownNames(lobby) != after; }, roomtest::kLimit);
            byName = shownNames(lobby);
            chosenByName = selectedName();
            detailsByName = Poker::scl::WIN(&lobby.tableNameLabel())->text().toStdString();
            shot = programtest::saveShot(&dynamic_cast<Poker::scl::IWindow&>(lobby),
                                         "flow-lobby-selection-resorted");

            // Go to table: the table selected, Inchcolm.
            gotoClicked = realClick(widgetOf(Poker::scl::WIN(lobby.button(10808))));
            programtest::waitUntil(
                [&] {
                    return programtest::tableWindow(inchcolm) != nullptr ||
                           programtest::tableWindow(alderney) != nullptr;
                },
                roomtest::kLimit);
            inchcolmOpened = programtest::tableWindow(inchcolm) != nullptr;
            otherOpened =
                programtest::tableWindow(alderney) != nullptr || programtest::tableWindow(3) != nullptr;
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(before, (std::vector<std::string>{"Brecqhou", "Inchcolm", "Alderney"}));
    EXPECT_TRUE(clicked) << "the click on Inchcolm's row selected it";
    EXPECT_EQ(chosenBefore, "Inchcolm");
    EXPECT_TRUE(seatedBoth);
    EXPECT_TRUE(resorted) << ::testing::PrintToString(after);
    EXPECT_EQ(chosenAfter, "Inchcolm") << "the selection jumped to another table";
    EXPECT_EQ(rowAfter, 2);
    EXPECT_EQ(detailsAfter, "Inchcolm") << "the details left the selected table";
    EXPECT_TRUE(headerSorted) << "the click on the Name header sorted nothing: "
                              << ::testing::PrintToString(byName);
    EXPECT_EQ(chosenByName, "Inchcolm") << "the header's sort lost the selected table";
    EXPECT_EQ(detailsByName, "Inchcolm");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(gotoClicked);
    EXPECT_TRUE(inchcolmOpened) << "Go to table did not open the selected table";
    EXPECT_FALSE(otherOpened) << "Go to table opened another table";
}

// The player double-clicks Alderney's row (its name cell), and between the two clicks players sit
// down and the room's update changes the list: two at Alderney, which the list would put above
// Inchcolm (the rows under the pointer keep their place); or, Hide full tables on, one at Brecqhou,
// whose last free seat it was, so that Brecqhou leaves the list above Alderney, whose row moves up.
// Either way the double click opens Alderney, the table whose row the first click met, and no
// other.
const char* const kFillingRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="5" bb="10" seats="9" players="2"/>
  <table id="2" name="Inchcolm" game="H" pot="U" money="R" sb="25" bb="50" seats="9" players="3"/>
  <table id="3" name="Brecqhou" game="H" pot="U" money="R" sb="10" bb="20" seats="6" players="5"/>
  <table id="4" name="Scarp" game="H" pot="U" money="R" sb="10" bb="20" seats="9" players="1"/>
</room>
)";

struct CBetweenClicks
{
    const char* name;
    bool hideFull;
    uint32_t sitAt;
    int sitters;
    // The rows the player reads once the update is in.
    std::vector<std::string> after;
};

void PrintTo(const CBetweenClicks& c, std::ostream* os)
{
    *os << c.name;
}

class LobbyDoubleClickFlow : public ::testing::TestWithParam<CBetweenClicks>
{
};

TEST_P(LobbyDoubleClickFlow, ADoubleClickOpensTheTableOfItsFirstClickThoughTheListChangesBetweenTheClicks)
{
    const CBetweenClicks& c = GetParam();
    programtest::CRoomWithContent setup({}, {kPlayer, kSitters[0], kSitters[1]}, kFillingRoomXml);
    const uint32_t alderney = 1;
    std::vector<std::string> before, between;
    bool hideFull = false, firstClick = false, seated = true, updated = false, secondClick = false;
    bool opened = false, otherOpened = true;
    std::vector<std::unique_ptr<roomtest::Client>> sitters;
    int interval = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::logInToLobby(windows, kPlayer))
                return 3;
            programtest::waitUntil([&]
                                   { return shownNames(lobby).size() == 4 && cashView(lobby) != nullptr; },
                                   roomtest::kLimit);
            // Hide full tables, ticked with a click on its box.
            if (c.hideFull)
            {
                QWidget* box = widgetOf(lobby.findChildWindow(10820));
                hideFull = box != nullptr &&
                           programtest::realClickAt(box->mapToGlobal(QPoint(8, box->height() / 2))) &&
                           programtest::waitUntil([&] { return box->property("checked").toBool(); },
                                                  roomtest::kLimit);
            }
            before = shownNames(lobby);
            QTableView* view = cashView(lobby);
            Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
            if (view == nullptr || grid == nullptr || before.size() != 4 || before[2] != "Alderney")
                return 4;
            const int index = lobby.tables().IndexOfId(c.sitAt);
            const uint64_t players = index >= 0 ? lobby.tables().AllAt(size_t(index)).m_plrs : 0;
            // The two clicks make one double click however long the room's update takes between
            // them.
            interval = QApplication::doubleClickInterval();
            QApplication::setDoubleClickInterval(int(roomtest::kLimit.count()));
            const QRect nameCell = view->visualRect(view->model()->index(2, grid->findColumn("name")));
            const QPoint at = view->viewport()->mapToGlobal(nameCell.center());
            firstClick = programtest::realClickAt(at) &&
                         programtest::waitUntil([&] { return QApplication::mouseButtons() == Qt::NoButton; },
                                                roomtest::kLimit);

            // The players sit down; the room's update reaches the lobby before the second click.
            for (int i = 0; i < c.sitters; ++i)
                seated = sitDown(setup.room(), kSitters[i], c.sitAt, sitters) && seated;
            updated = programtest::waitUntil(
                [&]
                {
                    const int at = lobby.tables().IndexOfId(c.sitAt);
                    return at >= 0 &&
                           lobby.tables().AllAt(size_t(at)).m_plrs >= players + uint64_t(c.sitters) &&
                           shownNames(lobby) == c.after;
                },
                roomtest::kLimit);
            between = shownNames(lobby);
            secondClick = programtest::realClickAt(at);
            programtest::waitUntil(
                [&]
                {
                    for (uint32_t id : {1u, 2u, 3u, 4u})
                        if (programtest::tableWindow(id) != nullptr)
                            return true;
                    return false;
                },
                std::chrono::seconds(10));
            QApplication::setDoubleClickInterval(interval);
            opened = programtest::tableWindow(alderney) != nullptr;
            otherOpened = programtest::tableWindow(2) != nullptr || programtest::tableWindow(3) != nullptr ||
                          programtest::tableWindow(4) != nullptr;
            if (auto* dialog = programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
                dialog->closeForm(0);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(before, (std::vector<std::string>{"Brecqhou", "Inchcolm", "Alderney", "Scarp"}));
    EXPECT_EQ(hideFull, c.hideFull);
    EXPECT_TRUE(firstClick);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(updated) << "the list between the clicks: " << ::testing::PrintToString(between);
    EXPECT_TRUE(secondClick);
    EXPECT_TRUE(opened) << "the double click on Alderney's row did not open Alderney";
    EXPECT_FALSE(otherOpened) << "the double click on Alderney's row opened another table";
}

INSTANTIATE_TEST_SUITE_P(
    Updates, LobbyDoubleClickFlow,
    ::testing::Values(CBetweenClicks{"Resorted", false, 1, 2, {"Brecqhou", "Inchcolm", "Alderney", "Scarp"}},
                      CBetweenClicks{"RowAboveLeaves", true, 3, 1, {"Inchcolm", "Alderney", "Scarp"}}),
    [](const ::testing::TestParamInfo<CBetweenClicks>& info) { return std::string(info.param.name); });

// A dialog opened from the lobby and closed with its OK: the next single click on More opens the
// menu.
TEST(LobbyHoldFlow, MoreOpensOnTheFirstClickAfterADialogClosed)
{
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    bool optionsOpened = false, okClicked = false, optionsClosed = false, morePressed = false;
    bool moreOpened = false, lobbyActive = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            if (!programtest::logInToLobby(windows, kPlayer))
                return 3;
            programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);

            // The settings button's options window, closed with its OK.
            realClick(widgetOf(Poker::scl::WIN(lobby.button(12866))));
            optionsOpened = programtest::waitUntil(
                [] { return programtest::topWindow<Poker::forms::COptionsDialog>(true) != nullptr; },
                roomtest::kLimit);
            okClicked = programtest::waitUntil(
                [&]
                {
                    auto* options = programtest::topWindow<Poker::forms::COptionsDialog>(true);
                    return options != nullptr && clickCaptionIn(widgetOf(options), "OK");
                },
                roomtest::kLimit);
            // One click on More as soon as the dialog went, before the lobby's window is active
            // again.
            optionsClosed = programtest::waitUntilNow(
                [] { return programtest::topWindow<Poker::forms::COptionsDialog>(true) == nullptr; },
                roomtest::kLimit);
            // The click lands while another window is active, as after a dialog on a desktop whose
            // window manager gives the lobby the activation for that click: the lobby becomes active
            // after the press.
            QWidget other;
            other.setGeometry(lobbyWidget->geometry().right() + 10, 0, 80, 40);
            other.show();
            other.activateWindow();
            (void)QTest::qWaitForWindowActive(&other);
            morePressed = realClick(widgetOf(lobby.findChildWindow(12868)));
            programtest::waitUntil([&] { return moreMenuShown(lobby); }, std::chrono::seconds(5));
            lobbyWidget->activateWindow();
            lobbyActive = QTest::qWaitForWindowActive(lobbyWidget);
            // Once the menu came to rest after the activation it is still open.
            programtest::waitUntil([&] { return !moreMenuMoving(lobby); }, roomtest::kLimit);
            moreOpened = moreMenuShown(lobby);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(optionsOpened);
    EXPECT_TRUE(okClicked);
    EXPECT_TRUE(optionsClosed);
    EXPECT_TRUE(morePressed);
    EXPECT_TRUE(lobbyActive);
    EXPECT_TRUE(moreOpened) << "the first click on More after the dialog closed did not open the menu";
}

// The More menu opened as the lobby brings its banners in (the room's pages served): the banners
// that show meanwhile are drawn under the menu ("lobby-more-over-banner.png"), and the screen itself
// shows the menu's rows as the menu draws them, native windows included
// ("lobby-more-over-banner-screen.png").
TEST(LobbyHoldFlow, TheMoreMenuIsDrawnAboveTheBanner)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    const std::string room(LOCALROOM_EXECUTABLE);
    programtest::copyFolder(QString::fromStdString(room.substr(0, room.rfind('/')) + "/data/www/"),
                            QString::fromStdString(setup.docs()) + "/");
    bool bannerShown = false, opened = false, shot = false, screenShot = false;
    std::string covered;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            if (!programtest::logInWithFormClosed(windows, kPlayer))
                return 3;
            // The release notes the login brings are a window of their own: closed, as the player
            // closes them, so the screen shows the lobby alone.
            programtest::closeReleaseNotes();
            lobby.activate();
            (void)QTest::qWaitForWindowActive(form);
            const auto banners = [&]
            {
                std::vector<QWidget*> views;
                for (QWidget* view : form->findChildren<QWidget*>())
                    if (view->isVisible() && QByteArray(view->metaObject()->className()) == "QWebEngineView")
                        views.push_back(view);
                return views;
            };
            // The player opens More at once, while the lobby still brings its banners in.
            programtest::click(lobby.findChildWindow(12868));
            opened = programtest::waitUntil([&] { return moreMenuShown(lobby); }, roomtest::kLimit);
            bannerShown = programtest::waitUntil([&] { return !banners().empty(); }, roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return form; }, "the lobby's banners");
            opened = opened && moreMenuShown(lobby);
            auto* panel = dynamic_cast<Poker::forms::CMainLobbyMoreMenuPanel*>(lobby.moreMenuPanel());
            QWidget* menu = panel ? widgetOf(Poker::scl::WIN(panel)) : nullptr;
            if (menu != nullptr)
            {
                const QRect place(menu->mapTo(form, QPoint(0, 0)), menu->size());
                for (QWidget* view : banners())
                {
                    const QRect bannerPlace(view->mapTo(form, QPoint(0, 0)), view->size());
                    // A banner under the menu is drawn below it: a plain widget beneath the menu's
                    // branch, never a native window of its own.
                    if (!place.intersects(bannerPlace))
                        continue;
                    const bool below =
                        (view->internalWinId() == 0 || view->window() == view) && laterSibling(menu, view);
                    if (!below)
                        covered += "a banner over the menu; ";
                }
            }
            programtest::waitUntil([] { return false; }, std::chrono::milliseconds(300));
            // What the screen shows where the menu's rows are, native windows included, against the
            // rows the menu draws: a banner over them changes the picture.
            QWidget* rows = panel ? widgetOf(Poker::scl::WIN(&panel->menuList())) : nullptr;
            if (rows != nullptr)
            {
                const QPoint at = rows->mapToGlobal(QPoint(0, 0));
                const QImage seen = QGuiApplication::primaryScreen()
                                        ->grabWindow(0, at.x(), at.y(), rows->width(), rows->height())
                                        .toImage()
                                        .convertToFormat(QImage::Format_RGB32);
                const QImage drawn = rows->grab().toImage().convertToFormat(QImage::Format_RGB32);
                int differing = 0;
                for (int y = 0; y < seen.height() && y < drawn.height(); ++y)
                    for (int x = 0; x < seen.width() && x < drawn.width(); ++x)
                    {
                        const QRgb a = seen.pixel(x, y), b = drawn.pixel(x, y);
                        if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                std::abs(qBlue(a) - qBlue(b)) >
                            48)
                            ++differing;
                    }
                if (differing * 50 > seen.width() * seen.height())
                    covered += "the screen shows " + std::to_string(differing) + " of " +
                               std::to_string(seen.width() * seen.height()) +
                               " pixels of the menu's rows otherwise; ";
                screenShot = QGuiApplication::primaryScreen()->grabWindow(0).save(
                    programtest::screenshotPath("lobby-more-over-banner-screen"));
            }
            shot = form->window()->grab().save(programtest::screenshotPath("lobby-more-over-banner"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(bannerShown);
    EXPECT_TRUE(opened);
    EXPECT_EQ(covered, "");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(screenShot);
}

// The spin registration's box comes in front of the lobby with the keyboard, comes back in front
// when the lobby is activated under it, and goes once the spin's table opens; the lobby's menus
// answer after it.
TEST(LobbyHoldFlow, TheSpinRegistrationBoxIsInFrontAndTheLobbyAnswersAfterIt)
{
    // The spin fills and starts with its registration, and the program opens its table as soon as
    // the game server seats the player: the room holds its answers to each login four seconds, the
    // game server's among them, so that the box stays up long enough to be drawn, activated and
    // brought back in front also on a busy machine (else the table opens a second after the box).
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300", "--hand-pause-ms", "500", "--fault", "stall@Login:4"}, {kPlayer});
    const std::string words = "You are registered in 1 Spin & Go tournament(s).";
    bool boxShown = false, boxActive = false, boxBackInFront = false, tableOpened = false, boxGone = false;
    bool menuAnswers = false, boxOutlived = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            if (!programtest::logInWithFormClosed(windows, kPlayer))
                return 3;
            windows.m_manager->gameOptions()->setFastTournamentRegistration(true);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            if (!programtest::waitUntil(
                    [&]
                    {
                        Poker::scl::IButton* tab = lobby.button(10856);
                        return tab != nullptr && programtest::shown(Poker::scl::WIN(tab)) &&
                               programtest::click(Poker::scl::WIN(tab));
                    },
                    roomtest::kLimit))
                return 4;
            if (!programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CSpinAndGoPanel* panel = spinPanel(lobby);
                        return panel != nullptr && programtest::shown(panel) && !panel->rows().empty() &&
                               programtest::click(Poker::scl::WIN(&panel->registerButton()));
                    },
                    roomtest::kLimit))
                return 5;
            // The box is watched on a timer: before the fix it ran a loop of its own, where only
            // timers reach it. In front and active, the keyboard's answer goes to it; the lobby
            // activated under it (a click on the lobby), it comes back in front; once the spin's
            // table opened it goes (a box still there ten seconds later is closed here and noted).
            programtest::CEventWatch boxWatch(QEvent::Show,
                                              [&](QObject& shown)
                                              {
                                                  if (&shown == boxSaying(words))
                                                      boxShown = true;
                                              });
            QElapsedTimer sinceTable;
            bool lobbyActivated = false;
            QTimer watch;
            watch.setInterval(20);
            QObject::connect(&watch, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* box = boxSaying(words);
                                 if (box != nullptr)
                                     boxShown = true;
                                 const bool active = box != nullptr && QApplication::activeWindow() == box;
                                 if (active && !lobbyActivated)
                                 {
                                     boxActive = true;
                                     lobbyActivated = true;
                                     lobbyWidget->activateWindow();
                                 }
                                 else if (active && lobbyActivated)
                                     boxBackInFront = true;
                                 if (!tableOpened && tournamentTableOpen())
                                 {
                                     tableOpened = true;
                                     sinceTable.start();
                                 }
                                 if (box != nullptr && tableOpened && sinceTable.elapsed() > 10000)
                                     if (auto* form = dynamic_cast<Poker::scl::IForm*>(
                                             Poker::scl::IWindow::windowFromQObject(box)))
                                     {
                                         boxOutlived = true;
                                         form->closeForm(1);
                                     }
                             });
            watch.start();
            programtest::waitUntil(
                [&] {
                    return tableOpened && boxShown && boxSaying(words) == nullptr &&
                           sinceTable.elapsed() > 500;
                },
                roomtest::kLimit);
            watch.stop();
            boxGone = tableOpened && !boxOutlived && boxSaying(words) == nullptr;
            // The lobby's menu bar answers.
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
            QMenuBar* bar = window ? window->menuBar() : nullptr;
            if (bar != nullptr && !bar->actions().isEmpty())
            {
                QAction* title = bar->actions().front();
                menuAnswers = programtest::openBarMenu(*bar, *title, std::chrono::seconds(10));
                if (title->menu())
                    title->menu()->hide();
            }
            if (QWidget* box = boxSaying(words))
                if (auto* form =
                        dynamic_cast<Poker::scl::IForm*>(Poker::scl::IWindow::windowFromQObject(box)))
                    form->closeForm(1);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(boxActive) << "the box is not the active window";
    EXPECT_TRUE(boxBackInFront) << "the box stayed behind the lobby";
    EXPECT_TRUE(tableOpened);
    EXPECT_TRUE(boxGone) << "the box still says the table opens when the game starts";
    EXPECT_TRUE(menuAnswers) << "the lobby's menu bar did not open its menu";
}

// Play money turned on by the player stays on after a new login and after a restart.
TEST(LobbyHoldFlow, PlayMoneyLeftOnStaysOnAcrossLoginsAndRestarts)
{
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    bool offAtFirst = false, turnedOn = false, onAfterLogin = false, onAfterRestart = false;
    const auto loggedInLobby = [](CTableWindows& windows) -> Poker::forms::CMainLobby*
    {
        Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
        if (!programtest::logInWithFormClosed(windows, kPlayer))
            return nullptr;
        programtest::waitUntil(
            [&] {
                return lobby.tables().FltCount() > 0 &&
                       programtest::shown(Poker::scl::WIN(lobby.button(10957)));
            },
            roomtest::kLimit);
        // The room's currencies and the list requests of the login have come in.
        programtest::waitUntil([] { return false; }, std::chrono::milliseconds(500));
        return &lobby;
    };
    int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby* lobby = loggedInLobby(windows);
            if (lobby == nullptr)
                return 3;
            offAtFirst = !lobby->playMoneyShown();
            programtest::click(Poker::scl::WIN(lobby->button(10957)));
            turnedOn = programtest::waitUntil([&] { return lobby->playMoneyShown(); }, roomtest::kLimit);
            // Logged out and in again.
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            model->logout(windows.m_manager->requester());
            programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            lobby = loggedInLobby(windows);
            onAfterLogin = lobby != nullptr && lobby->playMoneyShown();
            return 0;
        });
    EXPECT_EQ(status, 0);
    status = programtest::runProgram(setup,
                                     [&](CTableWindows& windows) -> int
                                     {
                                         Poker::forms::CMainLobby* lobby = loggedInLobby(windows);
                                         if (lobby == nullptr)
                                             return 3;
                                         onAfterRestart = lobby->playMoneyShown();
                                         return 0;
                                     });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(offAtFirst) << "a real-money room starts with play money hidden";
    EXPECT_TRUE(turnedOn);
    EXPECT_TRUE(onAfterLogin) << "play money was off again after the next login";
    EXPECT_TRUE(onAfterRestart) << "play money was off again after a restart";
}

// The cashier corner opened out after the login shows the balance as money, whole and inside the
// corner, in English and in German ("lobby-cashier-corner.png", "lobby-cashier-corner-de.png"):
// where caption and amount do not fit, the amount with the whole line as its tooltip.
class LobbyCornerFlow : public ::testing::TestWithParam<const char*>
{
};

TEST_P(LobbyCornerFlow, TheCashierCornersBalanceFits)
{
    const std::string language = GetParam();
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    bool chosen = language == "en", expanded = false, inside = false, whole = false, shot = false;
    std::string shown, tip, where;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::logInWithFormClosed(windows, kPlayer))
                return 3;
            if (!chosen)
            {
                auto* button = dynamic_cast<Poker::forms::ILanguageButtonPanel*>(lobby.languageButtonPanel());
                if (button == nullptr || !programtest::click(Poker::scl::WIN(button->languageButton())))
                    return 4;
                chosen = programtest::waitUntil(
                    [&]
                    {
                        auto* list =
                            dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(button->selectionPanel());
                        if (list == nullptr)
                            return false;
                        for (const auto& box : list->languageBoxes())
                            if (Poker::scl::WIN(box.get())->ctrlTag() == language.c_str())
                                return programtest::click(Poker::scl::WIN(box.get()));
                        return false;
                    },
                    roomtest::kLimit);
            }
            const char* caption = language == "en" ? "Balance: $" : "Guthaben: $";
            const auto label = [&]() -> QWidget*
            {
                auto* corner = dynamic_cast<Poker::forms::CCashierButtonPanel*>(lobby.cashierButtonPanel());
                return corner != nullptr && corner->isExpanded()
                           ? widgetOf(Poker::scl::WIN(&corner->balanceLabel()))
                           : nullptr;
            };
            expanded = programtest::waitUntil(
                [&]
                {
                    // A corner made anew with the skin (another language) opens out with a click on
                    // its arrow, as the player's.
                    auto* corner =
                        dynamic_cast<Poker::forms::CCashierButtonPanel*>(lobby.cashierButtonPanel());
                    if (corner != nullptr && !corner->isExpanded() &&
                        programtest::shown(Poker::scl::WIN(&corner->expandButton())))
                        programtest::click(Poker::scl::WIN(&corner->expandButton()));
                    QWidget* line = label();
                    if (line == nullptr || !line->isVisible())
                        return false;
                    shown = line->property("text").toString().toStdString();
                    tip = line->toolTip().toStdString();
                    return shown.find('$') != std::string::npos &&
                           (shown.rfind(caption, 0) == 0 || tip.rfind(caption, 0) == 0);
                },
                roomtest::kLimit);
            if (QWidget* line = label())
            {
                QWidget* corner = line->parentWidget();
                inside = corner != nullptr && corner->rect().contains(line->geometry());
                where =
                    "line " + std::to_string(line->x()) + "," + std::to_string(line->y()) + " " +
                    std::to_string(line->width()) + "x" + std::to_string(line->height()) + " in " +
                    (corner ? corner->metaObject()->className() : "none") + " " +
                    (corner ? std::to_string(corner->width()) + "x" + std::to_string(corner->height()) : "");
                const int needed = line->fontMetrics().horizontalAdvance(QString::fromStdString(shown));
                whole =
                    needed <= line->width() && (shown.rfind(caption, 0) == 0 || tip.rfind(caption, 0) == 0);
                QWidget* form = widgetOf(&lobby);
                const QRect place(corner->mapTo(form, QPoint(0, 0)), corner->size());
                shot = form->grab(place.adjusted(-8, -8, 8, 8))
                           .save(programtest::screenshotPath(language == "en" ? "lobby-cashier-corner"
                                                                              : "lobby-cashier-corner-de"));
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(expanded) << shown << " | " << tip;
    EXPECT_TRUE(inside) << "the balance line leaves the corner: " << where;
    EXPECT_TRUE(whole) << "\"" << shown << "\" is cut";
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyCornerFlow, ::testing::Values("en", "de"));

} // namespace screenlobbyholdtest

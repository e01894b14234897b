// The program against the local room opens a poker table window: once the lobby is ready, the
// room's Hold'em tables are listed and one is opened as the lobby's double click does (through the
// manager's table windows); the answered "SelectTable" makes a registered CTableDialog
// ("flow-table-open.png").

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/window/ctabledialog.h"
#include "scl/ui/iform.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace screentableopentest
{

namespace
{

using programtest::CTableWindows;

} // namespace

TEST(TableOpenFlow, AnAnsweredSelectTableOpensARegisteredPokerTableWindow)
{
    programtest::CRoomWithContent setup;
    bool listed = false;
    bool opened = false;
    bool pokerWindow = false;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            programtest::CLoginFormCloser closer;
            programtest::waitUntil(
                [&] { return windows->m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                roomtest::kLimit);
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('H', true, manager.requester());
            listed = programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                            roomtest::kLimit);
            if (!listed)
                return 4;
            const Poker::CTableInfoPermanent table = model->tablesStore()->getTables('H').front();
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(
                table.hasFlag(Poker::CTableInfoPermanent::flagFastFold), table.m_tableId, false, 0);
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil(
                [&] { return manager.tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            pokerWindow = programtest::waitUntil(
                [] { return programtest::topWindow<Poker::forms::CTableDialog>() != nullptr; },
                roomtest::kLimit);
            if (pokerWindow && programtest::waitForTableDrawn(table.m_tableId, "the opened table"))
                shot = programtest::saveShot(programtest::tableWindow(table.m_tableId), "flow-table-open");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(pokerWindow);
    EXPECT_TRUE(shot);
}

} // namespace screentableopentest

namespace screentableopentest
{

// Seated at one table, the player opens a second from the lobby's row: it opens one cascade step
// beside the first, never over it, and the seated table's action area stays in sight
// ("flow-second-table-beside.png").
TEST(TableOpenFlow, ASecondTableOpenedWhileSeatedLandsBesideTheFirst)
{
    const roomtest::AccountSpec player{"player", "pa55word", "", ""};
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--move-seconds", "600"}, {player},
                                        R"(<room>
  <table id="1" name="First" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
  <table id="2" name="Second" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="2"/>
</room>)");
    QRect first, second;
    bool seated = false, shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, player.login.c_str(), player.password.c_str()))
                return 3;
            Poker::cc::CAppManager& manager = *windows.m_manager;
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == 1; });
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            manager.dataModel()->requestSitDown(1, 1, -1, table.m_minBuyinAmount, lum::base::CStringUtf8(),
                                                manager.requester());
            seated = programtest::waitUntil(
                [] {
                    return programtest::tableWindow(1) != nullptr &&
                           programtest::tableWindow(1)->isPlayerSeated();
                },
                roomtest::kLimit);
            if (!seated)
                return 5;
            // The lobby's Watch on the second table's row.
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            using Row = Poker::forms::CTablesListItemBuiltInPanel;
            if (!programtest::waitUntil(
                    [&]
                    {
                        lobby.selectTableRowById(2);
                        return programtest::clickTableRowButton(lobby, 2, Row::kWatch);
                    },
                    roomtest::kLimit))
                return 6;
            if (!programtest::waitUntil([] { return programtest::tableWindow(2) != nullptr; },
                                        roomtest::kLimit))
                return 7;
            QWidget* one = programtest::widgetOf(programtest::tableWindow(1));
            QWidget* two = programtest::widgetOf(programtest::tableWindow(2));
            programtest::waitUntil([&] { return two->isVisible(); }, roomtest::kLimit);
            first = one->window()->frameGeometry();
            second = two->window()->frameGeometry();
            shot = programtest::saveShot(programtest::tableWindow(2), "flow-second-table-beside");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_NE(second.topLeft(), first.topLeft()) << "the second table opened exactly over the first";
    EXPECT_EQ(second.topLeft() - first.topLeft(), QPoint(40, 40))
        << "first at " << first.x() << "," << first.y() << ", second at " << second.x() << "," << second.y();
    EXPECT_TRUE(shot);
}

} // namespace screentableopentest

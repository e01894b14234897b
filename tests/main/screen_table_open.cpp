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

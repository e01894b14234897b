// The table creation forms over a started application manager against the local room: each form
// creates "Friday Game" and the room lists it; a refusal keeps the panel open with its values.
#include "../../clientcore/appmanagertestsupport.h"
#include "../../clientcore/sessionfakes.h"
#include "../../room/roomtestsupport.h"
#include "../roomappstart.h"
#include "messageboxresponder.h"

#include "ui_ccreatetabledialog.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/ccreatetabledialog.h"
#include "forms/tablecreation/ctablecreationdesktoppanel.h"
#include "forms/tablecreation/itablecreationdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace roomtablecreationtest
{

using lum::base::CStringUtf8;
using Poker::scl::WIN;

// Runs each test against its own room, which knows the account alice, with an application manager
// that is started and logged in before the test body. Members are destroyed in reverse order of
// declaration, so the manager goes before the windows, home directory and room it was started
// with; keep the room first.
class RoomTableCreation : public ::testing::Test
{
protected:
    // The arguments go straight to the room, which is built with the fixture and so before SetUp.
    // A derived fixture uses them to make the room behave differently.
    explicit RoomTableCreation(std::vector<std::string> args = {})
        : m_room(args, {{"alice", "pw-Secret-91", "", ""}})
    {
    }
    void SetUp() override
    {
        // Set before the start, so that the fake is in place for whatever the start and the login
        // ask of it.
        m_manager.setSessionUi(&m_sessionUi);
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        // The login is answered later through the event loop, so a test body may begin once
        // isAuthorized() holds. On a timeout the room's conversation is printed.
        model().login("alice", "pw-Secret-91", CStringUtf8(), '_', m_manager.requester());
        ASSERT_TRUE(until([&] { return model().isAuthorized(); })) << m_room.conversation();
    }
    void TearDown() override
    {
        // Both pointers are cleared before the manager stops. The instance pointer is static and
        // would otherwise outlast m_manager, which dies with the fixture.
        m_manager.setSessionUi(nullptr);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    // Replies arrive through Qt's event loop, so waiting has to pump it; a plain sleep would never
    // see them. The condition is tested before any event is processed, and once more after the
    // loop, so a change in the last pass still counts. Returns false after roomtest::kLimit.
    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    Poker::cc::CNotificationPump* pump() { return m_manager.notificationPump(); }
    // Looks in the client's own table store and sends nothing, so a test that expects a new table
    // first calls requestTablesList and then polls this.
    bool listed(const char* name)
    {
        for (const uint32_t id : model().tablesStore()->getAllTableIds())
            if (model().tablesStore()->getTableInfo(id).m_name == name)
                return true;
        return false;
    }

    roomtest::Room m_room;
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    sessiontest::Log m_log;
    sessiontest::CFakeSessionUi m_sessionUi{m_log};
    Poker::cc::CAppManager m_manager{nullptr};
    Poker::testsupport::CMessageBoxResponder m_boxes;
};

TEST_F(RoomTableCreation, TheDesignerDialogCreatesATheRoomLists)
{
    Poker::forms::CCreateTableDialog dialog(&model(), pump(), 'H', nullptr);
    dialog.ui().m_edTableName->setText("Friday Game");
    dialog.ui().m_btnOk->click();
    // The click returns before the room has answered; Accepted comes with the reply.
    ASSERT_TRUE(until([&] { return dialog.result() == QDialog::Accepted; }))
        << m_boxes.texts().join("|").toStdString() << m_room.conversation();
    // This dialog announces success in a box. Exactly one also means that no warning came up on
    // the way.
    ASSERT_EQ(1, m_boxes.count());
    model().requestTablesList('H', true, m_manager.requester());
    EXPECT_TRUE(until([&] { return listed("Friday Game"); })) << m_room.conversation();
}

TEST_F(RoomTableCreation, TheDialogCreatesAndClosesWithSeven)
{
    std::unique_ptr<Poker::forms::ITableCreationDialog> dialog(
        Poker::forms::ITableCreationDialog::create(&model(), pump(), 'H', 0));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    // The panel exists once createDialog has run, so its edits can't be reached earlier.
    ASSERT_NE(nullptr, dialog->tableCreationPanel());
    WIN(dialog->tableCreationPanel()->nameEdit())->setText("Friday Game");
    form->setModalResult(1);
    // With the result set to 1 the form still refuses to close: it stays open while the room's
    // answer is outstanding, and the panel closes it later.
    EXPECT_FALSE(form->formMayClose());
    // Created: the panel closed its dialog with 7, which threw the panel away.
    ASSERT_TRUE(until([&] { return dialog->tableCreationPanel() == nullptr; }))
        << m_boxes.texts().join("|").toStdString() << m_room.conversation();
    EXPECT_EQ(7, dialog->closedResult());
    // Unlike the designer dialog, this one reports success without a box, so any text here is an
    // error message.
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join("|").toStdString();
    model().requestTablesList('H', true, m_manager.requester());
    EXPECT_TRUE(until([&] { return listed("Friday Game"); })) << m_room.conversation();
}

class RoomTableCreationRefused : public RoomTableCreation
{
protected:
    // Starts the room with a fault for table creation; the 3 is the code the test looks for in the
    // message box.
    RoomTableCreationRefused() : RoomTableCreation({"--fault", "create-table-code@3"}) {}
};

TEST_F(RoomTableCreationRefused, ARefusalKeepsThePanelWithItsValues)
{
    std::unique_ptr<Poker::forms::ITableCreationDialog> dialog(
        Poker::forms::ITableCreationDialog::create(&model(), pump(), 'H', 0));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    // Kept to compare later: the same address after the refusal shows that the panel was neither
    // closed nor rebuilt.
    Poker::forms::CTableCreationDesktopPanel* panel = dialog->tableCreationPanel();
    WIN(panel->nameEdit())->setText("Friday Game");
    form->setModalResult(1);
    form->formMayClose();
    // The box is the event to wait for, since nothing about the panel is expected to change.
    ASSERT_TRUE(until([&] { return m_boxes.count() == 1; })) << m_room.conversation();
    // Passes with the worded message that holds the code as well as with a text that holds the key
    // msg-failure.
    EXPECT_TRUE(m_boxes.texts().front().contains("(code 3)") ||
                m_boxes.texts().front().contains("msg-failure"))
        << m_boxes.texts().front().toStdString();
    EXPECT_EQ(panel, dialog->tableCreationPanel());
    EXPECT_EQ("Friday Game", std::string(WIN(panel->nameEdit())->text().c_str()));
    // No close was recorded; after a success this is 7.
    EXPECT_EQ(-1, dialog->closedResult());
    EXPECT_FALSE(listed("Friday Game"));
}

} // namespace roomtablecreationtest

// The program against the local room opens a private table that a second client made with a
// password, the way the lobby opens a table (through the manager's table windows): the password
// prompt shows ("password-table.png"), a wrong password gets the room's refusal in a box and opens
// nothing, the right one opens the table's window and is remembered for the table.

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/account/cpassworddialog.h"
#include "forms/login/clogindialog.h"
#include "forms/table/window/ctabledialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace screenpasswordtabletest
{

namespace
{

using programtest::CTableWindows;
using programtest::loginOpen;

using lum::base::CStringUtf8;

const roomtest::AccountSpec kCreator{"creator", "cr3ator-pw", "", ""};
const char* const kTableName = "Locked Oak";
const char* const kTablePassword = "oak-Pw-42";
const char* const kRefusal = "wrong password for this table";

QWidget* shownPrompt()
{
    Poker::forms::CPasswordDialog* prompt = Poker::forms::CPasswordDialog::openDialog();
    auto* widget = prompt ? qobject_cast<QWidget*>(Poker::scl::WIN(prompt)->qObject()) : nullptr;
    return widget && widget->isVisible() ? widget : nullptr;
}

// The private table as its creator makes it: "CreateTable" with the password; the table's id.
uint32_t createPrivateTable(roomtest::Room& room)
{
    auto creator = roomtest::loggedInClient(room, room.lobbyPort(), true, kCreator);
    auto m = creator->make("CreateTable");
    Poker::CTableInfo info;
    info.m_name = CStringUtf8(kTableName);
    info.m_gameType = 'H';
    info.m_potType = 'U';
    info.m_moneyType = 'R';
    info.m_smallBlind = 10;
    info.m_bigBlind = 20;
    info.m_seats = 6;
    m->set("info", info);
    m->set("password", CStringUtf8(kTablePassword));
    const roomtest::Message made = creator->waitForReply(creator->send(m));
    if (!made || made->type().name() != CStringUtf8("Result") || made->get<int>("resultCode") != 0)
        return 0;
    return static_cast<uint32_t>(std::stoul(made->get<CStringUtf8>("text").c_str()));
}

} // namespace

TEST(PasswordTableFlow, TheRoomChecksThePasswordTheLobbysPromptAsksFor)
{
    programtest::CRoomWithContent setup({}, {kCreator});
    roomtest::Room& room = setup.room();
    const uint32_t tableId = createPrivateTable(room);
    ASSERT_NE(tableId, 0u);
    bool listed = false;
    bool privateFlag = false;
    int prompts = 0;
    bool shot = false;
    std::string typed;
    bool firstAccepted = false;
    bool refused = false;
    bool refusalShown = false;
    bool openedAfterRefusal = true;
    bool secondAccepted = false;
    bool opened = false;
    bool pokerWindow = false;
    std::string remembered;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            // Closes the login form; answers a prompt as the player does, a few turns after it shows.
            int promptTurns = 0;
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    if (loginOpen())
                        Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                    QWidget* widget = shownPrompt();
                    // The room's refusal in the program's box, answered.
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                Poker::scl::IWindow::windowFromQObject(top));
                            box != nullptr && top->isVisible() && !box->m_yesNo)
                        {
                            // The box keeps a one-line text on a line of its own.
                            if (box->m_text == CStringUtf8(kRefusal) + "\n")
                                refusalShown = true;
                            programtest::click(Poker::scl::WIN(&box->okButton()));
                        }
                    if (widget == nullptr)
                    {
                        promptTurns = 0;
                        return;
                    }
                    if (++promptTurns < 5)
                        return;
                    promptTurns = 0;
                    if (++prompts == 1)
                        shot = widget->grab().save(programtest::screenshotPath("password-table"));
                    Poker::forms::CPasswordDialog* prompt = Poker::forms::CPasswordDialog::openDialog();
                    Poker::scl::WIN(prompt->passwordEdit())->setText(CStringUtf8(typed));
                    if (auto* ok =
                            qobject_cast<QAbstractButton*>(Poker::scl::WIN(prompt->okButton())->qObject()))
                        ok->click();
                });
            driver.start();
            // The answers the player had given when a table window first showed: a window that
            // shows before the second answer opened on the refused password.
            int promptsAtOpen = -1;
            programtest::CEventWatch opening(
                QEvent::Show,
                [&](QObject& object)
                {
                    auto* widget = qobject_cast<QWidget*>(&object);
                    if (promptsAtOpen < 0 && widget != nullptr && widget->isWindow() &&
                        dynamic_cast<Poker::forms::CTableDialog*>(
                            Poker::scl::IWindow::windowFromQObject(widget)) != nullptr)
                        promptsAtOpen = prompts;
                });
            programtest::waitUntil([&] { return windows->m_window->statusText() == "Ready" && !loginOpen(); },
                                   roomtest::kLimit);
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('H', true, manager.requester());
            Poker::CTableInfoPermanent table;
            listed = programtest::waitUntil(
                [&]
                {
                    for (const Poker::CTableInfoPermanent& t : model->tablesStore()->getTables('H'))
                        if (t.m_tableId == tableId)
                        {
                            table = t;
                            return true;
                        }
                    return false;
                },
                roomtest::kLimit);
            if (!listed)
                return 4;
            privateFlag = table.hasFlag(Poker::CTableInfoPermanent::flagPrivate);
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(false, tableId, false, 0);

            // The prompt's answer goes to the room, which refuses it; nothing opens.
            typed = "not-the-password";
            firstAccepted = manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            refused = programtest::waitUntil([&] { return refusalShown; }, roomtest::kLimit);
            openedAfterRefusal = manager.tableDialogs().findPokerDialog(id, false) != nullptr;

            // Asked again, the right password opens the table.
            typed = kTablePassword;
            secondAccepted = manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil(
                [&] { return manager.tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            openedAfterRefusal = openedAfterRefusal || (promptsAtOpen >= 0 && promptsAtOpen < 2);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* poker = dynamic_cast<Poker::forms::CTableDialog*>(
                        Poker::scl::IWindow::windowFromQObject(top));
                    poker && poker->isWindow())
                    pokerWindow = true;
            remembered = model->tablesStore()->getText(tableId).c_str();
            driver.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(privateFlag);
    EXPECT_EQ(prompts, 2);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(firstAccepted);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(openedAfterRefusal);
    EXPECT_TRUE(secondAccepted);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(pokerWindow);
    EXPECT_EQ(remembered, kTablePassword);
    // The password never reaches the room's log.
    EXPECT_EQ(room.conversation().find(kTablePassword), std::string::npos);
}

} // namespace screenpasswordtabletest

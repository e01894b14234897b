// The responsible-gaming dialog over a started application manager against the local room: a
// limit sent from the dialog is accepted, closes the dialog and returns in "PlayerLimits" with the
// next login.
#include "../clientcore/appmanagertestsupport.h"
#include "../room/roomtestsupport.h"
#include "roomappstart.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/responsiblegaming/cdepositlimitpanel.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace roomlimitstest
{

using Poker::forms::CDepositLimitPanel;
using Poker::forms::CResponsibleGamingDialog;

// A deposit ban is set through the dialog's own controls and followed from there into the
// manager's player limits, through a logout and a new login, and back into a newly built dialog.
// The fixture starts the manager for each test, and open() builds a dialog on that manager's model
// and notification pump, so the dialog must be gone before the manager stops. Answers from the
// room are awaited with until(), which processes Qt events on the test's thread.
class RoomResponsibleGaming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
    }
    void TearDown() override
    {
        // The dialog holds the manager's model and pump, so it is destroyed first, and deletes it
        // may have left queued are carried out before stopApp().
        m_dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is evaluated at least twice, here and for the return value, so it must not
        // change anything.
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    const Poker::CPlayerLimitsInfo& limits() { return m_manager.playerLimits()->playerLimits(); }
    void logIn()
    {
        model().login("alice", "pw-Secret-91", lum::base::CStringUtf8(), '_', m_manager.requester());
        ASSERT_TRUE(until([&] { return model().isAuthorized(); })) << m_room.conversation();
        // Being authorized is not enough: the tests read limits(), so the login also waits until
        // the limits have been mentioned in the conversation.
        ASSERT_TRUE(until([&] { return m_room.conversation().find("PlayerLimits") != std::string::npos; }));
    }
    // The reference stays valid until m_dialog is reset or open() is called again, as the fixture
    // owns the dialog.
    CResponsibleGamingDialog& open()
    {
        m_dialog = std::make_unique<CResponsibleGamingDialog>(&model(), m_manager.notificationPump());
        m_dialog->createTopLevelForm(nullptr);
        return *m_dialog;
    }

    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::cc::CAppManager m_manager{nullptr};
    // Declared last, so it is destroyed before the manager even if TearDown did not reset it.
    std::unique_ptr<CResponsibleGamingDialog> m_dialog;
};

TEST_F(RoomResponsibleGaming, DepositBanReturnsAfterLogoutAndLogin)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // The limit must be off at the start, or the check after sending would prove nothing.
    ASSERT_FALSE(limits().m_weeklyDepositLimitActive);
    CResponsibleGamingDialog& dialog = open();
    dialog.tabButton(CResponsibleGamingDialog::kTabDepositLimit)->fireClicked();
    auto* deposit =
        dynamic_cast<CDepositLimitPanel*>(dialog.page(CResponsibleGamingDialog::kTabDepositLimit));
    ASSERT_NE(deposit, nullptr);
    deposit->banBox()->click();
    dialog.sendButton()->fireClicked();
    // The dialog object outlives its closed window because m_dialog owns it, so its result can
    // still be read here.
    EXPECT_TRUE(until([&] { return dialog.closedResult() == CResponsibleGamingDialog::kSentResult; }))
        << m_room.conversation();
    EXPECT_TRUE(limits().m_weeklyDepositLimitActive);
    // From here on the references and pointers into the first dialog are dead; the page is looked
    // up again in the second one.
    m_dialog.reset();

    ASSERT_TRUE(m_manager.logout(nullptr, false));
    ASSERT_TRUE(until([&] { return !model().isAuthorized(); }));
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_TRUE(until([&] { return limits().m_weeklyDepositLimitActive; })) << m_room.conversation();
    // A ban is kept as an active weekly limit with the amount 0. The flag tells it apart from
    // having no limit, and the page must read the pair back as a ban.
    EXPECT_EQ(limits().m_weeklyDepositLimitAmount, 0);
    CResponsibleGamingDialog& again = open();
    again.tabButton(CResponsibleGamingDialog::kTabDepositLimit)->fireClicked();
    deposit = dynamic_cast<CDepositLimitPanel*>(again.page(CResponsibleGamingDialog::kTabDepositLimit));
    ASSERT_NE(deposit, nullptr);
    EXPECT_TRUE(deposit->ban());
    EXPECT_TRUE(deposit->banBox()->checkState());
}

} // namespace roomlimitstest

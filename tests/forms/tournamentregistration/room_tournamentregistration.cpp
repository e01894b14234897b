// The registration and tickets dialogs over a started application manager against the local room:
// an entry paid with money lowers the balance; a ticket redeemed raises it and leaves the list; an
// entry with a ticket uses it up; a refused entry says the room's reason once.
#include "../../clientcore/appmanagertestsupport.h"
#include "../../room/roomtestsupport.h"
#include "../roomappstart.h"
#include "messageboxresponder.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "forms/tournamentregistration/cselecttickettournamentdialog.h"
#include "forms/tournamentregistration/ctournamentticketsdialog.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/ui/ibutton.h"
#include "timerdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace roomregistrationtest
{

using Poker::forms::CRegisterForTournamentDialog;
using Poker::forms::CSelectTicketTournamentDialog;
using Poker::forms::CTournamentTicketsDialog;

class RoomRegistration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        // The lobby asks for the tournaments list; a new account enters no tournament that would bring it.
        model().requestTournamentsList(-1, m_manager.requester());
        ASSERT_TRUE(until([&] { return model().tournamentsStore()->getTournamentInfo(102).m_id == 102; }));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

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
    int64_t dollars()
    {
        model().requestBalance(nullptr);
        int64_t seen = -1;
        until([&] { return (seen = model().account().money('R')) > 0; });
        return seen;
    }
    // How many boxes or dialogs with the text (or title) were shown.
    int shown(const char* text) const { return m_boxes.texts().count(QString::fromUtf8(text)); }
    // Presses the registration dialog's Register once the modal run shows it enabled.
    static int pressRegister(CRegisterForTournamentDialog& dialog, bool& pressed)
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [&dialog, &pressed, poll] { press(dialog, pressed, poll); });
        poll->start();
        const int result = dialog.doModal(nullptr);
        delete poll;
        return result;
    }
    static void press(CRegisterForTournamentDialog& dialog, bool& pressed, QTimer* poll)
    {
        Poker::scl::IWindow* ok = dialog.control("/btn_ok");
        if (pressed || !ok || !ok->isWindow() || !ok->isEnabled())
            return;
        pressed = true;
        poll->stop();
        QTest::mouseClick(qobject_cast<QWidget*>(ok->qObject()), Qt::LeftButton);
    }

    nettest::TempDir m_dir;
    std::string m_control = [this]
    {
        const std::string path = m_dir.file("control");
        std::ofstream(path) << "# nothing yet\n";
        return path;
    }();
    roomtest::Room m_room{{"--control", m_control}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    Poker::cc::CAppManager m_manager{nullptr};
};

TEST_F(RoomRegistration, AnEntryPaidWithMoneyLowersTheBalance)
{
    const int64_t before = dollars();
    ASSERT_GE(before, 550);
    bool pressed = false;
    const int result = Poker::forms::runTournamentRegistration(
        nullptr, model().tournamentsStore()->getTournamentInfo(102), Poker::CGrantTicketInfo(), 0,
        [&pressed](CRegisterForTournamentDialog& d) { return pressRegister(d, pressed); });
    ASSERT_EQ(result, 1);
    ASSERT_TRUE(until([&] { return model().isRegisteredInTournament(102); })) << m_room.conversation();
    EXPECT_TRUE(until([&] { return dollars() == before - 550; })) << dollars();
}

TEST_F(RoomRegistration, ARedeemedTicketRaisesTheBalanceAndLeavesTheList)
{
    const int64_t before = dollars();
    CTournamentTicketsDialog dialog(&model(), m_manager.notificationPump());
    dialog.createTopLevelForm(nullptr);
    dialog.showWindowImmediately(true);
    // The room's active tickets: the Sunday Starter's (convertible) and the Sit&Go Six's.
    ASSERT_TRUE(until([&] { return dialog.tickets().size() == 2; })) << m_room.conversation();
    int row = -1;
    for (size_t i = 0; i < dialog.tickets().size(); ++i)
        if (dialog.tickets()[i].m_isConvertible)
            row = int(i);
    ASSERT_GE(row, 0);
    dialog.grid()->selectRow(row);
    dialog.gridSelChanged(dialog.grid(), row, -1);
    Poker::scl::IWindow* redeem = Poker::scl::WIN(dialog.button(CTournamentTicketsDialog::kRedeemId));
    ASSERT_TRUE(redeem->isEnabled());
    QTest::mouseClick(qobject_cast<QWidget*>(redeem->qObject()), Qt::LeftButton);
    // The result dialog shows (the responder closes it) and the list comes again without the ticket.
    ASSERT_TRUE(until([&] { return shown("Ticket converted") >= 1 && dialog.tickets().size() == 1; }))
        << m_boxes.texts().join("|").toStdString();
    EXPECT_FALSE(dialog.tickets()[0].m_isConvertible);
    EXPECT_TRUE(until([&] { return dollars() == before + 1100; })) << dollars();
    dialog.destroyWindow();
}

TEST_F(RoomRegistration, AnEntryWithATicketUsesItUpAndARefusalSaysWhy)
{
    Poker::CGrantTicketInfo ticket;
    {
        CTournamentTicketsDialog tickets(&model(), m_manager.notificationPump());
        tickets.createTopLevelForm(nullptr);
        // The list and its tickets' tournaments (a request still pending would take the next one's reply).
        ASSERT_TRUE(
            until([&] { return tickets.tickets().size() == 2 && tickets.ticketTournaments().size() == 2; }))
            << m_room.conversation();
        for (const Poker::CGrantTicketInfo& t : tickets.tickets())
            if (!t.m_isConvertible)
                ticket = t;
        tickets.destroyWindow();
    }
    ASSERT_NE(ticket.m_id, 0u);
    const int64_t before = dollars();
    CSelectTicketTournamentDialog dialog(&model(), m_manager.notificationPump(), ticket);
    bool pressed = false;
    dialog.m_runRegisterDialog = [&pressed](CRegisterForTournamentDialog& d)
    {
        pressed = false;
        return pressRegister(d, pressed);
    };
    dialog.createTopLevelForm(nullptr);
    dialog.showWindowImmediately(true);
    ASSERT_TRUE(until([&] { return dialog.grid()->rowCount() == 1; }))
        << dialog.tournaments().AllCount() << " " << dialog.tournaments().FltCount();
    ASSERT_EQ(dialog.tournaments().FltAt(0).m_id, 202u);
    // The room refuses the next entry: its reason shows once and the dialog stays.
    std::ofstream(m_control) << "refuse-entry@202\n";
    ASSERT_TRUE(until([&] { return m_room.conversation().find("refuse-entry@202") != std::string::npos; }));
    Poker::scl::IWindow* registerButton =
        Poker::scl::WIN(dialog.button(CSelectTicketTournamentDialog::kRegisterId));
    QTest::mouseClick(qobject_cast<QWidget*>(registerButton->qObject()), Qt::LeftButton);
    ASSERT_TRUE(until([&] { return shown("the room refused this entry") == 1; }))
        << m_boxes.texts().join("|").toStdString();
    EXPECT_TRUE(dialog.isWindow() && dialog.isVisible());
    // The next entry is taken: the dialog closes, the ticket is used and the money stays.
    QTest::mouseClick(qobject_cast<QWidget*>(registerButton->qObject()), Qt::LeftButton);
    ASSERT_TRUE(until([&] { return !(dialog.isWindow() && dialog.isVisible()); })) << m_room.conversation();
    EXPECT_EQ(shown("the room refused this entry"), 1);
    EXPECT_TRUE(until([&] { return model().isRegisteredInTournament(202); }));
    EXPECT_EQ(dollars(), before);
    CTournamentTicketsDialog tickets(&model(), m_manager.notificationPump());
    tickets.createTopLevelForm(nullptr);
    ASSERT_TRUE(until([&] { return tickets.tickets().size() == 1; })) << m_room.conversation();
    EXPECT_NE(tickets.tickets()[0].m_id, ticket.m_id);
    tickets.destroyWindow();
}

} // namespace roomregistrationtest

// Closing the table window: the leave question and the exit shared by the windows, the clean-up
// and leave requests, the cursor brought onto the window, and the boxes of failed requests.
#include "closefixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace closetest
{

namespace
{

// Closes table windows through closeForm and checks its return value, the boxes counted by
// m_host.m_boxes and the requests recorded by m_services, which called() looks up as text. A close
// is decided by the result passed in, by whether the player is seated and by the pending-exit flag
// that the windows share through the services. The remaining tests bring a window to the front and
// feed it failed requests, again reading the outcome from the same doubles.
constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
const std::string kLeave = "LeaveTable " + std::to_string(kTableId) + " 0";

} // namespace

TEST_F(TableCloseTest, AnUnseatedPlayerClosesWithoutAQuestionAndLeavesTheTable)
{
    ASSERT_NE(open(false), nullptr);
    EXPECT_TRUE(m_window->closeForm(0));
    EXPECT_FALSE(m_window->isWindow());
    EXPECT_EQ(m_host.m_boxes.count(), 0);
    EXPECT_TRUE(called(kLeave));
    // A cash table belongs to no tournament, so there is nothing to unsubscribe.
    EXPECT_FALSE(called("UnsubscribeTournament " + std::to_string(kTableId)));
}

TEST_F(TableCloseTest, ASeatedPlayersNoKeepsTheWindowAndGivesUpTheExit)
{
    ASSERT_NE(open(true), nullptr);
    // Without an own seat closeForm would ask nothing and the No below would never be used.
    ASSERT_NE(state().m_clientIdx, Poker::CClientGameStateBase::kNoSeat);
    m_host.m_boxes.setAccept(false);
    // The exit is asked for while the question is open.
    m_services.m_whileAsking = [this] { m_services.m_exitPending = true; };
    EXPECT_FALSE(m_window->closeForm(0));
    EXPECT_TRUE(m_window->isWindow());
    ASSERT_EQ(m_host.m_boxes.count(), 1);
    // One No cancels the exit for all windows, and the count of open questions is back at 0, so a
    // later close starts afresh.
    EXPECT_FALSE(m_services.m_exitPending);
    EXPECT_EQ(m_services.m_questions, 0);
    EXPECT_FALSE(called(kLeave));
}

TEST_F(TableCloseTest, TwoSeatedTablesOnExitCloseTheLobbyAtTheLastYes)
{
    ASSERT_NE(open(true), nullptr);
    // The first window's Yes while the other window's question is still open: the exit stays
    // pending and only this table closes.
    m_services.m_questions = 1;
    // Raised only while the box is open: a flag already set beforehand would make closeForm(0)
    // refuse without asking.
    m_services.m_whileAsking = [this] { m_services.m_exitPending = true; };
    EXPECT_TRUE(m_window->closeForm(0));
    EXPECT_FALSE(m_window->isWindow());
    EXPECT_TRUE(m_services.m_exitPending);
    EXPECT_FALSE(called("close lobby 7"));

    // The last open question answered Yes: the main lobby closes with 7.
    m_services.m_calls.clear();
    m_services.m_questions = 0;
    ASSERT_NE(open(true), nullptr);
    // The first window left the flag set, which would refuse this close at once. The hook
    // installed above sets it again during the question, and with no other question open the Yes
    // then closes the lobby.
    m_services.m_exitPending = false;
    EXPECT_TRUE(m_window->closeForm(0));
    EXPECT_TRUE(called("close lobby 7"));
    // The boxes are not cleared in between, so this is one question for each window.
    EXPECT_EQ(m_host.m_boxes.count(), 2);
}

TEST_F(TableCloseTest, AClosePendingAnExitIsRefusedAndResultSevenClosesAtOnce)
{
    ASSERT_NE(open(true), nullptr);
    m_services.m_exitPending = true;
    EXPECT_FALSE(m_window->closeForm(0));
    EXPECT_TRUE(m_window->isWindow());
    EXPECT_EQ(m_host.m_boxes.count(), 0);
    // Result 7 is the one the lobby closes with; it skips both the question and the pending-exit
    // check, yet the leave request still goes out.
    EXPECT_TRUE(m_window->closeForm(7));
    EXPECT_FALSE(m_window->isWindow());
    EXPECT_EQ(m_host.m_boxes.count(), 0);
    EXPECT_TRUE(called(kLeave));
}

TEST_F(TableCloseTest, AWindowMovedToAnotherTournamentTableSendsNoLeaveRequests)
{
    ASSERT_NE(open(false, m_host.tournamentTable(7)), nullptr);
    // Has to be set before the close, which consults it when it would send the requests.
    m_window->setPreventLeaveTable(true);
    m_window->closeForm(0);
    // Searches within every recorded call rather than for one exact text, so a request with other
    // ids would be caught too.
    for (const std::string& call : m_services.m_calls)
    {
        EXPECT_EQ(call.find("LeaveTable"), std::string::npos) << call;
        EXPECT_EQ(call.find("UnsubscribeTournament"), std::string::npos) << call;
    }
}

TEST_F(TableCloseTest, OnlyTheLastTableWindowOfATournamentUnsubscribesIt)
{
    const struct
    {
        unsigned open;
        // With 2 windows the subscription stays, with 1 it ends; LeaveTable is sent in both cases.
        bool unsubscribed;
    } cases[] = {{2, false}, {1, true}};
    for (const auto& c : cases)
    {
        m_services.m_calls.clear();
        m_services.m_tournamentWindows = c.open;
        ASSERT_NE(open(false, m_host.tournamentTable(7)), nullptr);
        m_window->closeForm(0);
        EXPECT_TRUE(called(kLeave)) << c.open;
        EXPECT_EQ(called("UnsubscribeTournament 7"), c.unsubscribed) << c.open;
        // The table's replay window goes with it.
        EXPECT_TRUE(called(
            "close " +
            Poker::gui::CTableDialogBase::makeTableDialogId(false, kTableId, true, 0).toStdString() + " -1"));
    }
}

TEST_F(TableCloseTest, BroughtToTheFrontTheCursorOnTheLeftEdgeMovesToTheCentre)
{
    // The cursor is moved only under this option.
    m_host.m_options.tableHotKeys.useMoveCursorOnActiveTable = true;
    ASSERT_NE(open(false), nullptr);
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    // The window has to be inactive first, or bringing it to the front would not be a change of
    // the active window.
    ASSERT_FALSE(m_window->isActiveForm(false));

    const Poker::scl::CPosition client = m_window->clientRect();
    const Poker::scl::CPoint corner = m_window->mapToGlobal(Poker::scl::CPoint(0, 0));
    const QPoint centre(corner.x + client.width / 2, corner.y + client.height / 2);
    // Inside the client area: the cursor stays.
    m_services.m_cursor = QPoint(corner.x + 5, corner.y + 5);
    static_cast<Poker::scl::IForm*>(m_window)->bringToFront();
    // Makes the other window active again, so the second attempt starts from the same state as the
    // first.
    QApplication::setActiveWindow(&other);
    EXPECT_EQ(m_services.m_cursor, QPoint(corner.x + 5, corner.y + 5));
    // Exactly on the left edge counts as outside.
    m_services.m_cursor = QPoint(corner.x, corner.y + 5);
    static_cast<Poker::scl::IForm*>(m_window)->bringToFront();
    // Only x differs from the first attempt, by 5 pixels, so the left edge alone decides.
    EXPECT_EQ(m_services.m_cursor, centre);
}

class TableRequestFailureTest : public TableCloseTest
{
protected:
    // This protocol belongs to the fixture and starts empty, so it is filled without asking first.
    TableRequestFailureTest() { Poker::catalogue::registerCatalogue(m_protocol); }

    // Builds the pair that a failed request delivers: the Result reply as the message and the
    // original request as the second message. A negative command leaves the field unset, for
    // requests that carry none.
    void fail(const char* requestType, int command = -1)
    {
        const CMessageType* requestTypeOf = m_protocol.messageType(requestType);
        auto request = m_protocol.createMessage(nullptr, requestTypeOf->id());
        if (command >= 0)
            request->set("command", command);
        auto reply = m_protocol.createMessage(nullptr, m_protocol.messageType("Result")->id());
        reply->set("resultCode", 2);
        reply->set("text", CStringUtf8("Not now"));
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(std::move(reply));
        n.setSecondMessage(std::move(request));
        m_window->onRequestFailed(&n);
        // Lets the event loop run for 20 ms before the caller counts boxes.
        QTest::qWait(20);
    }

    CProtocol m_protocol;
};

TEST_F(TableRequestFailureTest, SilentCommandsOnlyReachAnalyticsOthersShowTheServersText)
{
    ASSERT_NE(open(false), nullptr);
    const struct
    {
        const char* request;
        int command;
        bool box;
    } cases[] = {
        {"PlayerCommand", 26, false}, {"PlayerCommand", 3, false}, {"PlayerCommand", 5, true},
        {"GetTableState", -1, true},  {"SitDown", -1, false},
    };
    for (const auto& c : cases)
    {
        // Boxes and calls add up over the cases, so both are emptied to judge each request alone.
        m_host.m_boxes.clear();
        m_services.m_calls.clear();
        fail(c.request, c.command);
        EXPECT_EQ(m_host.m_boxes.count(), c.box ? 1 : 0) << c.request << " " << c.command;
        if (c.box)
        {
            EXPECT_EQ(m_host.m_boxes.texts().value(0).toStdString(), "Not now");
        }
        // SitDown is the exception: neither a box nor an analytics entry. PlayerCommand 26 and 3
        // show no box but are still reported.
        const bool reported = std::string(c.request) != "SitDown";
        EXPECT_EQ(called("analytics Not now, requestMessage->type - " + std::string(c.request)), reported)
            << c.request;
    }
}

} // namespace closetest

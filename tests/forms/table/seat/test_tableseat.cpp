// Taking a seat at the poker table window and the mouse over the table: the seat road to
// "SitDown" (reservation, buy-in range, quick seating, the seat-cash dialog, the password, a
// refused "SitDown"), taking a held seat back, the seat predicates, the club check, and the
// presses, releases, double clicks, context menu and players list of the table.
#include "tabledialogfixture.h"

#include "../../accountfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/cservercb.h"
#include "gamestate/cbaseseat.h"
#include "gamestate/cclientgamestate.h"
#include "lum/logging/cloggingmanager.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "serializer/cprotocol.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "timerdriver.h"

#include "../../../stores/fakeserverworld.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tableseattest
{

using lum::base::CStringUtf8;
using Poker::CClientGameState;
using Poker::cdm::CNotification;
using Poker::forms::CSeatCashRequest;
using Poker::forms::CSeatCashResult;
using Poker::forms::CTableBuyInRange;
using Poker::forms::CTableDialog;
using Poker::forms::CTableDialogCommon;
using Poker::scl::CPoint;
using Poker::testsupport::CTableFixtures;

namespace
{

// The expected request strings and the pending keys below spell this id out as 31 ("ReserveSeat 31
// 3", "162 31"), so another id in the fixture would break them even with the window unchanged.
constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
constexpr uint32_t kMe = CTableFixtures::kClientPlayerId;
// Tests that open a second state over the same table often give it kGameId + 1 or a counted id,
// which open() then links to the table as its current game.
constexpr uint32_t kGameId = 7301;

// Hands over what has been logged since the last call and empties the buffer. The buffer belongs
// to the process-wide logging manager, so a test that checks a log line first calls this to drop
// older text.
std::string takeLog()
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

// The window with the operations the seat road and the mouse post recorded.
class CSeatWindow : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;

    // The call is recorded before the base class runs, so " ask" shows the one-time wish for the
    // dialog as it stood when the click arrived. With passSeatClicks off the click ends here and
    // no request follows from it.
    void seatClicked(uint64_t seat) override
    {
        calls.push_back("seat " + std::to_string(seat) + (askBuyInOnce() ? " ask" : ""));
        if (passSeatClicks)
            CTableDialog::seatClicked(seat);
    }
    // This operation and the next two are swallowed: a test sees that the mouse led to them, while
    // no menu opens and nothing else changes under the rest of the test.
    void playerMenuButtonClicked(uint64_t seat) override { calls.push_back("menu " + std::to_string(seat)); }
    void popupContextMenu(const CPoint&) override { calls.push_back("context menu"); }
    void tableClicked(const CPoint&) override { calls.push_back("table"); }
    // With passRandomSeat off the search for a seat stops at this record, so a test can tell that
    // it was started without it reserving a seat or leaving a retry timer running.
    void takeRandomSeat(int attempt) override
    {
        calls.push_back("random " + std::to_string(attempt));
        if (passRandomSeat)
            CTableDialog::takeRandomSeat(attempt);
    }
    // Unlike the other overrides this one passes on without a switch, because the window has to
    // finish closing. The result code is kept, such as "closed 7" for the fast-fold window below.
    void formClosed(int result) override
    {
        calls.push_back("closed " + std::to_string(result));
        CTableDialog::formClosed(result);
    }

    // In order of arrival across the different operations, so a comparison with {"table", "seat
    // 0"} checks the order as well as the calls.
    std::vector<std::string> calls;
    bool passSeatClicks = false;
    bool passRandomSeat = false;
};

// A Hold'em state of the table: seat -> player id (0: free).
CClientGameState tableState(const std::vector<uint32_t>& players, uint64_t clientIdx = 255,
                            uint32_t gameId = kGameId)
{
    CClientGameState s;
    s.m_tableId = kTableId;
    s.m_gameId = gameId;
    s.m_gameType = 'H';
    s.m_potType = 'U';
    s.m_seats.resize(players.size());
    // An id of 0 leaves the seat free, with its default nick and cash. A seat with id 3 becomes
    // "p3" with 1000 in cash.
    for (size_t i = 0; i < players.size(); ++i)
    {
        // Written in full: the store keeps such a seat as it is.
        s.m_seats[i].m_stateFlags = Poker::CBaseSeat::kChanged;
        s.m_seats[i].m_playerId = players[i];
        if (players[i] != 0)
        {
            s.m_seats[i].m_nick = CStringUtf8(("p" + std::to_string(players[i])).c_str());
            s.m_seats[i].m_cash = 1000;
        }
    }
    // The own seat is given by index and not found from kMe. The default 255 lies outside the six
    // seats used here and means that the client has none, which is why the rename below checks the
    // range first. A state may hold kMe and still keep 255.
    s.m_clientIdx = clientIdx;
    if (clientIdx < players.size())
        s.m_seats[clientIdx].m_nick = "Kira";
    return s;
}

} // namespace

class TableSeatTest : public tabletest::TableDialogTest
{
protected:
    TableSeatTest()
    {
        // The messages built by message() are looked up by name in this protocol, so the catalogue
        // has to be registered before a reply can be made.
        Poker::catalogue::registerCatalogue(m_protocol);
        m_host.m_options.animation = false;
        Poker::forms::setAccountServices(&m_account);
        // No real dialog is shown. The request is kept for inspection and the completion callback
        // is held back, so the test decides when the dialog closes and with what result, and can
        // act on the window in between.
        Poker::forms::tableWindowFactory().seatCash = [this](Poker::forms::CTableDialogCommon&,
                                                             const CSeatCashRequest& request,
                                                             std::function<void(const CSeatCashResult&)> done)
        {
            m_seatCashRequests.push_back(request);
            m_closeSeatCash = std::move(done);
            return true;
        };
        takeLog();
    }
    ~TableSeatTest() override
    {
        // The order matters. The windows go first, while the services they use are still there.
        // Then both references to the server are dropped: the host belongs to the base class and
        // outlives m_world, so a reference left in it would keep the server longer than the world
        // it points to. The account services are unset last, before m_account is destroyed.
        m_host.closeAll();
        m_host.m_services.m_gameServer.reset();
        m_server.reset();
        Poker::forms::setAccountServices(nullptr);
    }

    // The state stored as the table's game, then the window opened over it.
    CSeatWindow* open(const CClientGameState& state, Poker::CTableInfoPermanent table = {})
    {
        // A table without an id means that the test has no wish for it, and it gets a cash table
        // with as many seats as the state has.
        if (table.m_tableId == 0)
            table = m_host.cashTable(state.m_seats.size());
        // The state is stored and linked to the table before the window is created, so that the
        // window finds a game when it opens. A window opened without this step has no state, which
        // the random seat test uses.
        m_host.m_model.m_games.addGameState({}, state);
        m_host.m_model.m_tables.addTableGame(kTableId, 0, state.m_gameId);
        m_window = m_host.openAs<CSeatWindow>(table);
        if (m_window == nullptr)
            return nullptr;
        // Drawn as stored (a state without events keeps no own seat in the drawing's walk).
        m_window->dataHelper()->setDrawingState(std::make_shared<CClientGameState>(state));
        // Requests made while the window opens are dropped, so a test compares just those that its
        // own steps cause. The recorded calls are not cleared here; a test that waits for events
        // after opening clears them itself.
        m_host.m_services.m_requests.clear();
        return m_window;
    }
    // Connects to the fake world and gives the host the same object, so the window sees a
    // connected game server. Tests about adding chips or taking back a held seat call this before
    // they open the window.
    void connectServer()
    {
        m_server = std::make_shared<Poker::cdm::CServerCB>(&m_world, "game-1");
        m_server->connect(Poker::cdm::CServerAddress{"10.0.0.1", 7001}, false);
        m_host.m_services.m_gameServer = m_server;
    }
    // What the window sent; looking up its game server (a periodic timer may do that while a
    // case waits) is not a request.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> sent;
        // Searching backwards from position 0 can match just at the start, so this is a test for
        // the prefix: "server ..." is left out, while a request that has the word further on
        // stays.
        for (const std::string& r : m_host.requests())
            if (r.rfind("server ", 0) != 0)
                sent.push_back(r);
        return sent;
    }
    static CTableBuyInRange range(int64_t minimum, int64_t maximum)
    {
        CTableBuyInRange r;
        r.minAmount = minimum;
        r.maxAmount = maximum;
        r.secondsRangeValid = 30;
        return r;
    }
    // Creates an empty message of the named type; the caller fills in its fields. A name that the
    // catalogue does not know is reported as a test failure along with the name.
    std::unique_ptr<Poker::CMessage> message(const char* type)
    {
        const CMessageType* t = m_protocol.messageType(type);
        EXPECT_NE(t, nullptr) << type;
        return m_protocol.createMessage(nullptr, t->id());
    }
    // A failed request of the window: the reply "Result" with the code and text.
    std::unique_ptr<CNotification> refused(const char* request, int code, const char* text)
    {
        auto n = std::make_unique<CNotification>(CNotification::ntResponse);
        // The pointer is first converted to CTableDialogCommon and then to void. With several base
        // classes the two addresses can differ, and a plain void pointer keeps no type by which a
        // later comparison could correct that.
        n->setRequester(static_cast<const void*>(static_cast<CTableDialogCommon*>(m_window)));
        auto reply = message("Result");
        reply->set<int>("resultCode", code);
        reply->set<CStringUtf8>("text", text);
        n->setMessage(std::move(reply));
        // The second message is the request that failed. The window needs it to tell a refused
        // "SitDown" from a refused "ReserveSeat" with the same code, since the reply itself is
        // "Result" in both cases.
        n->setSecondMessage(message(request));
        return n;
    }
    // The tests check that x is not negative before they click, so a seat for which no point was
    // found ends the test there and does not lead to a click elsewhere.
    CPoint pointOfSeat(uint64_t seat) const { return TableDialogTest::pointOfSeat(*m_window, seat); }
    // One flag chooses the button: true gives a left click, false a right click. Press and release
    // have their own points so that a test can drag from one seat to another. The events are
    // processed at the end because the seat operations are posted and would otherwise not be
    // recorded yet.
    void click(const CPoint& press, const CPoint& release, bool left)
    {
        m_window->mousePressed(press, left, !left);
        m_window->mouseReleased(release, left, !left);
        QApplication::processEvents();
    }

    CProtocol m_protocol;
    Poker::cdm::test::CFakeWorld m_world;
    std::shared_ptr<Poker::cdm::CServerCB> m_server;
    accounttest::CRecordingAccountServices m_account;
    std::vector<CSeatCashRequest> m_seatCashRequests;
    // The callback of the latest seat-cash dialog. It is empty until a dialog has been asked for,
    // and calling an empty std::function throws, so a test first makes the window open one. A
    // default result stands for Cancel, a result of 1 for OK.
    std::function<void(const CSeatCashResult&)> m_closeSeatCash;
    // The latest window opened through the host. After closeAll() a test opens another one before
    // it uses this pointer again.
    CSeatWindow* m_window = nullptr;
};

// --- takeSeat ----------------------------------------------------------------------------------

TEST_F(TableSeatTest, AnySeatIsLookedForOnlyWhenTheTableHasOneAndNoReservationWaits)
{
    const struct
    {
        const char* what;
        std::vector<uint32_t> players;
        uint64_t clientIdx;
        bool reserving;
        bool looks;
    } rows[] = {
        {"a full table", {1, 2, 3, 4, 5, 6}, 255, false, false},
        {"already seated", {0, kMe, 3, 0, 0, 0}, 1, false, false},
        {"a reservation pending", {0, 2, 3, 0, 0, 0}, 255, true, false},
        {"a free seat", {0, 2, 3, 0, 0, 0}, 255, false, true},
    };
    for (const auto& r : rows)
    {
        m_host.closeAll();
        m_host.m_services.m_pending.clear();
        // A pending request is named by its number and the table id, here "162 31". The test puts
        // it in by hand, as if the room had not answered yet.
        if (r.reserving)
            m_host.m_services.m_pending.insert("162 " + std::to_string(kTableId));
        ASSERT_NE(open(tableState(r.players, r.clientIdx)), nullptr) << r.what;
        // Opening may leave posted work behind. It is run and its calls are cleared first, so that
        // what is recorded afterwards comes from takeSeat().
        QApplication::processEvents();
        m_window->calls.clear();
        // Seat 255 asks for any free seat. The search is posted and, with passRandomSeat off,
        // stops at the record "random 0", so no request is expected even in the row that looks for
        // a seat.
        m_window->takeSeat(255, false);
        QApplication::processEvents();
        EXPECT_TRUE(requests().empty()) << r.what;
        EXPECT_EQ(m_window->calls,
                  r.looks ? std::vector<std::string>{"random 0"} : std::vector<std::string>{})
            << r.what;
    }
}

TEST_F(TableSeatTest, ASeatBeyondTheTableIsLoggedAndNothingIsSent)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    // Six seats have the indexes 0 to 5, so 6 is the first one outside. The message gives the
    // number of seats as its maximum, which is why index and maximum read the same.
    takeLog();
    m_window->takeSeat(6, false);
    EXPECT_NE(takeLog().find("takeSeat(): incorrect seat index 6, max: 6"), std::string::npos);
    EXPECT_TRUE(requests().empty());
}

TEST_F(TableSeatTest, AFreeSeatIsReservedByTheFirstEntryOnly)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    m_window->takeSeat(3, false);
    EXPECT_EQ(requests(), std::vector<std::string>{"ReserveSeat 31 3"});
    EXPECT_EQ(m_window->takingSeatIndex(), 3u);
    m_host.m_services.m_requests.clear();
    // Entry 0 is the player's first entry at the table. As entry 1 the same call on a free seat
    // sends no reservation.
    m_window->dataHelper()->setPlayerEntryIdx(1);
    m_window->takeSeat(4, false);
    EXPECT_TRUE(requests().empty());
}

// A click made again while the room has not answered the first (a slow room) would reserve once
// more, and the late range would open a second buy-in after the player sat down.
TEST_F(TableSeatTest, AClickOnAFreeSeatWhileTheRoomAnswersAnEarlierOneSendsNothing)
{
    const struct
    {
        const char* what;
        const char* pending;
        bool reserves;
    } rows[] = {
        {"nothing pending", nullptr, true},
        {"a reservation pending", "162 31", false},
        {"the buy-in range pending", "191 31", false},
        {"the sit-down pending", "11 31 0", false},
    };
    for (const auto& r : rows)
    {
        // The window, the pending keys and the recorded requests are all reset, because a key left
        // from the row before would block the first click of this one.
        m_host.closeAll();
        m_host.m_services.m_pending.clear();
        m_host.m_services.m_requests.clear();
        ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr) << r.what;
        m_window->takeSeat(3, false);
        ASSERT_EQ(requests(), std::vector<std::string>{"ReserveSeat 31 3"}) << r.what;
        m_host.m_services.m_requests.clear();
        // The recorded services do not mark a sent request as pending by themselves, as the first
        // row shows: its second click reserves again. The waiting answer therefore has to be put
        // in here.
        if (r.pending != nullptr)
            m_host.m_services.m_pending.insert(r.pending);
        // The second click, on another free seat.
        m_window->takeSeat(4, false);
        EXPECT_EQ(requests(),
                  r.reserves ? std::vector<std::string>{"ReserveSeat 31 4"} : std::vector<std::string>{})
            << r.what;
        // The seat in hand must stay the one that the room was asked for. With seat 3 reserved and
        // a click on seat 4 ignored, moving the index to 4 would send the later "SitDown" for a
        // seat that was not reserved.
        EXPECT_EQ(m_window->takingSeatIndex(), r.reserves ? 4u : 3u)
            << r.what << ": the seat the buy-in is for";
    }
}

TEST_F(TableSeatTest, TheOwnSeatAsksForTheRangeOnlyWhenItMustBuyInAgain)
{
    // The state has kMe on seat 1 but the default client index 255, so takeSeat() has to know the
    // own seat by the player id.
    CClientGameState state = tableState({0, kMe, 3, 0, 0, 0});
    ASSERT_NE(open(state), nullptr);
    m_window->takeSeat(1, false);
    EXPECT_TRUE(requests().empty());
    m_host.closeAll();
    // 0x80 marks an own seat that must buy in again. With it set, the same call that sent nothing
    // above asks for the buy-in range.
    state.m_seats[1].m_stateFlags |= 0x80;
    state.m_gameId = kGameId + 1;
    ASSERT_NE(open(state), nullptr);
    m_window->takeSeat(1, false);
    EXPECT_EQ(requests(), std::vector<std::string>{"TableSitDownBuyInRangeRequest 31"});
}

TEST_F(TableSeatTest, AReservedSeatAsksForTheRangeAndAnExtraEntryTakesItsSeatBack)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    // The second argument says that the seat is already reserved, so the reservation is skipped
    // and the buy-in range is asked for next.
    m_window->takeSeat(4, true);
    EXPECT_EQ(requests(), std::vector<std::string>{"TableSitDownBuyInRangeRequest 31"});
    m_host.m_services.m_requests.clear();
    m_host.m_services.m_passwords[kTableId] = "pw";
    // An extra entry takes its seat back and does not buy in. The request carries table 31, entry
    // 2, seat 5 and the password known for the table.
    m_window->dataHelper()->setPlayerEntryIdx(2);
    m_window->takeSeat(5, true);
    EXPECT_EQ(requests(), std::vector<std::string>{"SeatReconnect 31 2 5 pw"});
}

// --- buying in ---------------------------------------------------------------------------------

TEST_F(TableSeatTest, QuickSeatingTakesTheBigBlindsWithinTheRange)
{
    // The wish is 30 big blinds of 200, which is 6000, and the range then limits it: a minimum of
    // 8000 raises it to 8000, a maximum of 5000 lowers it to 5000. A negative maximum means no
    // upper limit, so 2000..-1 leaves 6000, while the minimum still counts and 7000..-5 gives
    // 7000.
    const struct
    {
        int64_t minimum, maximum, amount;
    } rows[] = {
        {2000, 10000, 6000}, {8000, 10000, 8000}, {2000, 5000, 5000}, {2000, -1, 6000}, {7000, -5, 7000}};
    for (const auto& r : rows)
        EXPECT_EQ(CTableDialogCommon::quickSeatingAmount(200, 30, range(r.minimum, r.maximum)), r.amount)
            << r.minimum << ".." << r.maximum;
    // An amount beyond 64 bits stops at the maximum.
    EXPECT_EQ(CTableDialogCommon::quickSeatingAmount(int64_t(1) << 40, int64_t(1) << 40, range(0, 9000)),
              9000);
}

TEST_F(TableSeatTest, QuickSeatingSitsDownAtOnceWithTheAmountAndTheConversion)
{
    m_host.m_services.m_quickSeating = true;
    m_host.m_services.m_quickSeatingAmountInBb = 30;
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    // Sets seat 4 as the one to buy in for, which the "SitDown" below names. The range request
    // that this call sends is cleared, and the test then plays the room's answer by calling
    // showSitDownDialog() itself.
    m_window->takeSeat(4, true);
    m_host.m_services.m_requests.clear();
    m_window->showSitDownDialog(range(100, 1000));
    // The amount is 30 big blinds of 10, which lies within 100..1000. The two spaces after 300
    // enclose an empty password, as the table is not private.
    EXPECT_EQ(requests(), std::vector<std::string>{"SitDown 31 4 300  entries 1 club 0"});
    EXPECT_TRUE(m_seatCashRequests.empty());
    EXPECT_FALSE(m_window->seatCashDialogOpen());
    EXPECT_FALSE(m_window->buyInForNewSeat());
    // Short of the amount in the table's money: the account's currency converts.
    m_host.m_services.m_requests.clear();
    m_host.m_services.m_conversionKnown = true;
    m_host.m_services.m_conversionCurrency = 978;
    // A balance of 10 does not cover the 300, so the request also names the currency to convert
    // from, followed by the rate and its precision.
    m_host.m_services.m_balance = 10;
    m_window->showSitDownDialog(range(100, 1000));
    EXPECT_EQ(requests(),
              std::vector<std::string>{"SitDown 31 4 300  entries 1 club 0 conversion 978 250000 5"});
}

TEST_F(TableSeatTest, TheDialogOpensWhenAskedAndASecondRangeIsIgnored)
{
    m_host.m_services.m_quickSeating = true;
    m_host.m_services.m_quickSeatingAmountInBb = 30;
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    // Quick seating off: the dialog.
    m_host.m_services.m_quickSeating = false;
    m_window->showSitDownDialog(range(100, 1000));
    ASSERT_EQ(m_seatCashRequests.size(), 1u);
    EXPECT_EQ(m_seatCashRequests[0].tableId, kTableId);
    EXPECT_FALSE(m_seatCashRequests[0].addChips);
    EXPECT_EQ(m_seatCashRequests[0].range.maxAmount, 1000);
    EXPECT_TRUE(m_window->seatCashDialogOpen());
    // The first dialog has not called back yet. A second range must neither open another dialog
    // nor buy in directly, or one seat would be paid for twice.
    m_window->showSitDownDialog(range(200, 2000));
    EXPECT_EQ(m_seatCashRequests.size(), 1u) << "a second range while the dialog is open";
    EXPECT_TRUE(requests().empty());
    m_closeSeatCash(CSeatCashResult());
    // Quick seating on, but the dialog forced by a refusal, or asked once by a right click.
    m_host.m_services.m_quickSeating = true;
    m_host.m_services.m_requests.clear();
    // The notification is a temporary that lives until this statement ends, so the handler just
    // borrows it. The refusal sets the force, which outranks quick seating for the next range and
    // is cleared once the dialog has been shown.
    m_window->handleSitDownRefused(refused("SitDown", 6, "Not enough money").get());
    EXPECT_TRUE(m_window->forceBuyInDialog());
    m_window->showSitDownDialog(range(100, 1000));
    EXPECT_EQ(m_seatCashRequests.size(), 2u);
    EXPECT_FALSE(m_window->forceBuyInDialog());
    m_closeSeatCash(CSeatCashResult());
    m_window->calls.clear();
    // From here the clicks reach the base class, because this part needs the real reservation and
    // the one-time wish for the dialog that the right click leaves behind.
    m_window->passSeatClicks = true;
    const CPoint free = pointOfSeat(4);
    ASSERT_GE(free.x, 0);
    click(free, free, false);
    ASSERT_EQ(m_window->calls, std::vector<std::string>{"seat 4 ask"});
    EXPECT_TRUE(m_host.m_services.m_requests.back() == "ReserveSeat 31 4");
    // Plays the room's answer to the reservation, so the range that follows belongs to the seat of
    // the right click.
    m_window->takeSeat(4, true);
    m_window->showSitDownDialog(range(100, 1000));
    EXPECT_EQ(m_seatCashRequests.size(), 3u);
    m_closeSeatCash(CSeatCashResult());
    // The wish held for one buy-in only.
    m_host.m_services.m_requests.clear();
    // Neither the force nor the wish is left, so quick seating works again: no fourth dialog, and
    // 30 times 10 is sent at once.
    m_window->showSitDownDialog(range(100, 1000));
    EXPECT_EQ(m_seatCashRequests.size(), 3u);
    EXPECT_EQ(requests(), std::vector<std::string>{"SitDown 31 4 300  entries 1 club 0"});
}

TEST_F(TableSeatTest, APrivateTableAsksForThePasswordAndARefusalReleasesTheSeat)
{
    m_host.m_services.m_quickSeating = true;
    m_host.m_services.m_quickSeatingAmountInBb = 30;
    Poker::CTableInfoPermanent table = m_host.cashTable(6);
    // The private flag makes the window get a password before it sits down. It looks for a
    // remembered one first and shows the prompt if there is none.
    table.m_flags |= Poker::CTableInfoPermanent::flagPrivate;
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0}), table), nullptr);
    m_window->takeSeat(4, true);
    m_host.m_services.m_requests.clear();
    // A remembered password completes at once.
    m_account.remembered[kTableId] = "secret";
    m_window->showSitDownDialog(range(100, 1000));
    EXPECT_EQ(requests(), std::vector<std::string>{"SitDown 31 4 300 secret entries 1 club 0"});
    // The prompt: cancelled, nothing is bought and the reservation goes.
    m_account.remembered.clear();
    m_host.m_services.m_requests.clear();
    m_window->showSitDownDialog(range(100, 1000));
    Poker::forms::CPasswordDialog* prompt = Poker::forms::CPasswordDialog::openDialog();
    ASSERT_NE(prompt, nullptr);
    // The prompt counts as a buy-in in progress, just as the seat-cash dialog does, although the
    // seat-cash dialog was never opened on this road.
    EXPECT_TRUE(m_window->seatCashDialogOpen());
    EXPECT_TRUE(requests().empty());
    prompt->closeForm(2);
    // The prompt's result reaches the window through the event loop, so the release of the seat
    // has to be waited for and cannot be checked right after closing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !requests().empty(); }, 5000));
    EXPECT_EQ(requests(), std::vector<std::string>{"UnreserveSeat 31"});
    EXPECT_FALSE(m_window->seatCashDialogOpen());
    // The dialog's road asks after OK in the same way.
    m_host.m_services.m_quickSeating = false;
    m_host.m_services.m_requests.clear();
    m_account.remembered[kTableId] = "secret";
    m_window->showSitDownDialog(range(100, 1000));
    CSeatCashResult ok;
    ok.result = 1;
    ok.amount = 700;
    // The amount now comes from the dialog and not from the quick seating setting, so 700 is sent
    // where the quick road sent 300. The password is added after OK.
    m_closeSeatCash(ok);
    EXPECT_EQ(requests(), std::vector<std::string>{"SitDown 31 4 700 secret entries 1 club 0"});
}

TEST_F(TableSeatTest, CancellingReleasesTheSeatAndClosesAFastFoldWindow)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    m_window->showSitDownDialog(range(100, 1000));
    m_closeSeatCash(CSeatCashResult());
    EXPECT_EQ(requests(), std::vector<std::string>{"UnreserveSeat 31"});
    EXPECT_FALSE(m_window->buyInForNewSeat());
    // Closing is posted, so a window that was going to close would still be open right after the
    // callback. The short wait gives it time to do so before the check.
    QTest::qWait(20);
    EXPECT_TRUE(m_window->isWindow());

    m_host.closeAll();
    Poker::CTableInfoPermanent table = m_host.cashTable(6);
    table.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    // At a fast-fold table the window has no use without a seat: Cancel releases the reservation
    // as before and then closes the window with result 7.
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0}, 255, kGameId + 1), table), nullptr);
    m_window->showSitDownDialog(range(100, 1000));
    m_closeSeatCash(CSeatCashResult());
    EXPECT_EQ(requests(), std::vector<std::string>{"UnreserveSeat 31"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_window->isWindow(); }, 5000));
    EXPECT_EQ(m_window->calls.back(), "closed 7");
}

TEST_F(TableSeatTest, TheDialogsChoicesAreKeptOnlyOnOk)
{
    Poker::CTableInfoPermanent table = m_host.cashTable(6);
    table.m_club = 12;
    // The table belongs to club 12 while the payment club set for it is 44. The two differ so that
    // the "SitDown" below shows which is sent: it must name 44.
    m_host.m_services.m_paymentClubs[kTableId] = 44;
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0}), table), nullptr);
    m_window->takeSeat(2, true);
    m_host.m_services.m_requests.clear();
    m_window->setAutoRebuy(true, 50);
    m_window->showSitDownDialog(range(100, 1000));
    ASSERT_EQ(m_seatCashRequests.size(), 1u);
    EXPECT_TRUE(m_seatCashRequests[0].tableAutoRebuyEnabled);
    EXPECT_EQ(m_seatCashRequests[0].autoRebuyAmountInBb, 50);
    CSeatCashResult cancel;
    cancel.autoRebuyEnabled = false;
    cancel.autoRebuyAmountInBb = 80;
    // The result is not 1, so the values in it are dropped: auto rebuy stays on with 50 and does
    // not become off with 80.
    m_closeSeatCash(cancel);
    EXPECT_TRUE(m_window->autoRebuyEnabled());
    EXPECT_EQ(m_window->autoRebuyAmount(), 50);
    EXPECT_FALSE(m_window->clubCheckDone()) << "no club check on cancel";

    m_host.m_services.m_requests.clear();
    // Cancel has kept the seat index, so this second dialog still buys in for seat 2.
    m_window->showSitDownDialog(range(100, 1000));
    CSeatCashResult ok;
    ok.result = 1;
    ok.amount = 900;
    ok.useCurrencyConversion = true;
    ok.srcCurrencyId = 840;
    ok.acceptedExchangeRate = 93000;
    ok.acceptedPrecision = 5;
    ok.autoRebuyEnabled = false;
    ok.autoRebuyMinLimitInBb = 20;
    ok.autoRebuyAmountInBb = 80;
    m_closeSeatCash(ok);
    // The last three numbers are the source currency, the accepted rate and its precision, passed
    // on as the dialog gave them. The auto rebuy choices are not part of the request; the window
    // keeps them itself.
    EXPECT_EQ(requests(),
              std::vector<std::string>{"SitDown 31 2 900  entries 1 club 44 conversion 840 93000 5"});
    EXPECT_FALSE(m_window->autoRebuyEnabled());
    EXPECT_EQ(m_window->autoRebuyMinLimit(), 20);
    EXPECT_EQ(m_window->autoRebuyAmount(), 80);
    EXPECT_TRUE(m_window->clubCheckDone());
    EXPECT_FALSE(m_window->seatCashDialogOpen());
}

TEST_F(TableSeatTest, ARefusedSitDownWithCode6Or1ShowsItsTextAndStartsOverCode2ChangesNothing)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    const struct
    {
        const char* request;
        int code;
        bool handled;
    } rows[] = {{"SitDown", 6, true}, {"SitDown", 1, true}, {"SitDown", 2, false}, {"ReserveSeat", 6, false}};
    for (const auto& r : rows)
    {
        m_host.m_services.m_requests.clear();
        m_host.m_boxes.clear();
        CTableDialogCommon& common = *m_window;
        common.onRequestFailed(refused(r.request, r.code, "Seat taken").get());
        // The follow-up request and the message box may come through the event loop. The wait is
        // also needed in the rows that expect nothing, or they would pass before anything could
        // appear.
        QTest::qWait(30);
        EXPECT_EQ(m_window->forceBuyInDialog(), r.handled) << r.request << " " << r.code;
        EXPECT_EQ(requests(), r.handled ? std::vector<std::string>{"TableSitDownBuyInRangeRequest 31"}
                                        : std::vector<std::string>{})
            << r.request << " " << r.code;
        // Other failed requests show the server's text through the general failure handling.
        if (std::string(r.request) == "SitDown")
        {
            EXPECT_EQ(m_host.m_boxes.texts().contains("Seat taken"), r.handled) << r.request << " " << r.code;
        }
        if (r.handled)
        {
            // The next buy-in shows the dialog, which clears the force.
            m_window->showSitDownDialog(range(100, 1000));
            m_closeSeatCash(CSeatCashResult());
        }
    }
}

TEST_F(TableSeatTest, AddingChipsSendsTheAmountOrWarnsWhenTheSeatMayNot)
{
    connectServer();
    CClientGameState state = tableState({0, kMe, 3, 0, 0, 0}, 1);
    ASSERT_NE(open(state), nullptr);
    // The range of an own seat at a fast-fold table would add chips; here the add-chips dialog's close.
    CSeatCashResult ok;
    ok.result = 1;
    ok.amount = 250;
    // No dialog was opened before this call. The client holds seat 1, so an OK adds chips to it
    // and does not sit down: table 31, entry 0, seat 1, amount 250.
    m_window->seatCashDialogClosed(ok);
    EXPECT_EQ(requests(), std::vector<std::string>{"AddSeatCash 31 0 1 250"});
    m_host.m_services.m_requests.clear();
    // While a sit-down waits for its answer the seat may not take chips, so the same OK sends
    // nothing and the player gets a warning.
    m_host.m_services.m_pending.insert("11 31 0");
    m_window->seatCashDialogClosed(ok);
    EXPECT_TRUE(requests().empty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_host.m_boxes.count() > 0; }, 5000));
    EXPECT_TRUE(m_host.m_boxes.texts().contains("You cannot add chips now."));
}

TEST_F(TableSeatTest, ThePredicatesFollowTheOwnSeat)
{
    // The three answers are independent. A full table takes away just the request for action, a
    // missing 0x400 on the table just the return of cash, and a pending sit-down the first two but
    // not the return. A seat that must buy in again loses all three.
    const struct
    {
        const char* what;
        std::vector<uint32_t> players;
        uint64_t clientIdx;
        uint32_t ownFlags;
        uint32_t tableFlags;
        bool pendingSitDown;
        bool requestAction, addChips, returnCash;
    } rows[] = {
        {"not seated", {0, 2, 3, 0, 0, 0}, 255, 0, 0x400, false, false, false, false},
        {"seated", {0, kMe, 3, 0, 0, 0}, 1, 0, 0x400, false, true, true, true},
        {"seated, no return flag", {0, kMe, 3, 0, 0, 0}, 1, 0, 0, false, true, true, false},
        {"a full table", {1, kMe, 3, 4, 5, 6}, 1, 0, 0, false, false, true, false},
        {"must buy in again", {0, kMe, 3, 0, 0, 0}, 1, 0x80, 0x400, false, false, false, false},
        {"a sit-down pending", {0, kMe, 3, 0, 0, 0}, 1, 0, 0x400, true, false, false, true},
    };
    uint32_t game = kGameId;
    for (const auto& r : rows)
    {
        m_host.closeAll();
        m_host.m_services.m_pending.clear();
        if (r.pendingSitDown)
            m_host.m_services.m_pending.insert("11 31 0");
        CClientGameState state = tableState(r.players, r.clientIdx, ++game);
        // The row without an own seat uses index 255, which is outside the seats and so gets no
        // flags.
        if (r.clientIdx < state.m_seats.size())
            state.m_seats[r.clientIdx].m_stateFlags |= r.ownFlags;
        Poker::CTableInfoPermanent table = m_host.cashTable(6);
        table.m_flags |= r.tableFlags;
        ASSERT_NE(open(state, table), nullptr) << r.what;
        EXPECT_EQ(m_window->canRequestAction(), r.requestAction) << r.what;
        EXPECT_EQ(m_window->canAddChips(), r.addChips) << r.what;
        EXPECT_EQ(m_window->canReturnSeatCash(), r.returnCash) << r.what;
        // The refresh shows the two buttons by the same rules.
        m_window->enableControlsNow();
        ASSERT_NE(at(*m_window, "/btn-request-action"), nullptr);
        ASSERT_NE(at(*m_window, "/btn-add-money"), nullptr);
        // isHidden() tells whether the button itself was hidden. isVisible() would also depend on
        // its parents being shown.
        EXPECT_EQ(!at(*m_window, "/btn-request-action")->isHidden(), r.requestAction) << r.what;
        EXPECT_EQ(!at(*m_window, "/btn-add-money")->isHidden(), r.addChips) << r.what;
    }
    // A seat-cash dialog in progress: no chips added meanwhile.
    m_host.closeAll();
    m_host.m_services.m_pending.clear();
    ASSERT_NE(open(tableState({0, kMe, 3, 0, 0, 0}, 1, ++game)), nullptr);
    // The dialog's callback is not called, so the buy-in stays open. Nothing else stands against
    // adding chips here: the seat is held and no request is pending.
    m_window->showSitDownDialog(range(100, 1000));
    EXPECT_FALSE(m_window->canAddChips());
}

TEST_F(TableSeatTest, TheClubCheckAllowsWithoutConfirmationOrForTheCreator)
{
    const struct
    {
        bool needConfirm;
        uint32_t creator;
        bool allowed;
    } rows[] = {{false, 0, true}, {true, kMe, true}, {true, 9, false}};
    uint32_t game = kGameId;
    for (const auto& r : rows)
    {
        m_host.closeAll();
        Poker::CTableInfoPermanent table = m_host.cashTable(6);
        table.m_club = 12;
        table.m_needClubOwnerConfirm = r.needConfirm;
        table.m_creatorId = r.creator;
        ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0}, 255, ++game), table), nullptr);
        // The check counts as done in all three rows; just the verdict differs. With confirmation
        // needed, creator kMe may go on, while creator 9 is another player and the client may not.
        m_window->checkClubResume();
        EXPECT_TRUE(m_window->clubCheckDone());
        EXPECT_EQ(m_window->clubResumeNotAllowed(), !r.allowed) << r.needConfirm << " " << r.creator;
    }
}

TEST_F(TableSeatTest, AHeldSeatIsTakenBackOnceWhileTheServerIsConnected)
{
    CClientGameState state = tableState({0, kMe, 3, 0, 0, 0});
    // 0x100 marks the seat as held for the player. The state keeps client index 255, so the seat
    // to take back is found by the player id.
    state.m_seats[1].m_stateFlags |= 0x100;
    // Without a connected game server: nothing.
    ASSERT_NE(open(state), nullptr);
    m_window->reclaimSeat();
    EXPECT_TRUE(requests().empty());
    m_host.closeAll();
    connectServer();
    m_host.m_services.m_passwords[kTableId] = "pw";
    state.m_gameId = kGameId + 1;
    ASSERT_NE(open(state), nullptr);
    // The request names table 31, entry 0, seat 1 and the known password. Nothing marks it as
    // pending in the recorded services, so the key for a sit-down is put in by hand below before
    // the second try.
    m_window->reclaimSeat();
    EXPECT_EQ(requests(), std::vector<std::string>{"SeatReconnect 31 0 1 pw"});
    m_host.m_services.m_requests.clear();
    m_host.m_services.m_pending.insert("11 31 0");
    m_window->reclaimSeat();
    EXPECT_TRUE(requests().empty()) << "a sit-down pending";
}

TEST_F(TableSeatTest, ARandomSeatRetriesOnItsTimerUntilTheStateComes)
{
    Poker::CTableInfoPermanent table = m_host.cashTable(6);
    // The window is opened without open(), so no state is stored for the table. The search finds
    // no seats to choose from and starts its timer to try again.
    m_window = m_host.openAs<CSeatWindow>(table);
    ASSERT_NE(m_window, nullptr);
    m_window->passRandomSeat = true;
    m_window->takeRandomSeat(0);
    EXPECT_EQ(m_window->calls, std::vector<std::string>{"random 0"});
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kRandomSeatTimer));
    EXPECT_EQ(m_window->calls.back(), "random 1");
    // The last try gives up.
    m_window->takeRandomSeat(CTableDialogCommon::kRandomSeatTries - 1);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kRandomSeatTimer));
    EXPECT_EQ(m_window->calls.back(), "random 100");
    EXPECT_FALSE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kRandomSeatTimer));
}

// --- the mouse ---------------------------------------------------------------------------------

TEST_F(TableSeatTest, PressAndReleaseOnDifferentSeatsDoNothing)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    const CPoint a = pointOfSeat(0);
    const CPoint b = pointOfSeat(4);
    ASSERT_GE(a.x, 0);
    ASSERT_GE(b.x, 0);
    // The press is on seat 0 and the release on seat 4. The click on the table itself is still
    // reported, but no seat is taken, so a drag cannot reserve one by accident.
    click(a, b, true);
    EXPECT_EQ(m_window->calls, std::vector<std::string>{"table"});
    click(a, a, true);
    EXPECT_EQ(m_window->calls, (std::vector<std::string>{"table", "table", "seat 0"}));
}

TEST_F(TableSeatTest, ARightClickTakesAFreeSeatWithoutAMenuALeftClickOpensAPlayersMenu)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    m_window->passSeatClicks = true;
    const CPoint free = pointOfSeat(4);
    const CPoint other = pointOfSeat(2);
    ASSERT_GE(free.x, 0);
    ASSERT_GE(other.x, 0);
    // The context menu comes with the press on some systems, after the release on others.
    m_window->mousePressed(free, false, true);
    m_window->contextMenuRequested(free, free);
    m_window->mouseReleased(free, false, true);
    m_window->contextMenuRequested(free, free);
    QApplication::processEvents();
    EXPECT_EQ(m_window->calls, std::vector<std::string>{"seat 4 ask"});
    EXPECT_EQ(requests(), std::vector<std::string>{"ReserveSeat 31 4"});
    m_window->calls.clear();
    // Seat 2 is occupied, so the release opens that player's menu in place of taking the seat. The
    // table click is reported first, as for a free seat.
    click(other, other, true);
    EXPECT_EQ(m_window->calls, (std::vector<std::string>{"table", "menu 2"}));
    m_window->calls.clear();
    // A right click on another player: no seat, the context menu.
    click(other, other, false);
    m_window->contextMenuRequested(other, other);
    EXPECT_EQ(m_window->calls, std::vector<std::string>{"context menu"});
    // While a reservation waits, a free seat does nothing.
    m_window->calls.clear();
    // The same key that blocks takeSeat() also stops the click earlier: the window does not even
    // call seatClicked(), so just the table click is recorded.
    m_host.m_services.m_pending.insert("162 31");
    click(free, free, true);
    EXPECT_EQ(m_window->calls, std::vector<std::string>{"table"});
}

TEST_F(TableSeatTest, ADoubleClickShowsThePlayersNoteUnlessItFollowsACardClick)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, kMe, 0}, 4)), nullptr);
    const CPoint other = pointOfSeat(2);
    ASSERT_GE(other.x, 0);
    Poker::scl::IComboBox* players =
        dynamic_cast<Poker::scl::IComboBox*>(m_window->controlAt("/cmb_players"));
    if (players == nullptr || !dynamic_cast<Poker::scl::IWindow*>(players)->isWindow())
        GTEST_SKIP() << "the skin has no players list";
    m_window->mousePressed(other, true, false);
    // Set after the press, as if that first click had placed cards. The double click that follows
    // then belongs to the cards and must not open the note of the player whose seat lies near.
    m_window->setCardsPlacedByClick(true);
    m_window->mouseDoubleClicked(CPoint(other.x + 10, other.y - 10), true, false);
    EXPECT_FALSE(m_window->seatDoubleClickedFlag());
    m_window->mouseDoubleClicked(other, true, false);
    EXPECT_TRUE(m_window->seatDoubleClickedFlag());
    EXPECT_EQ(m_window->tabButtons().getPushedID(), 11718);
    ASSERT_GE(players->currentIndex(), 0);
    // The list stores player ids and not seat indexes, so the double click on seat 2 has to select
    // the entry with id 3.
    EXPECT_EQ(players->itemData(players->currentIndex()), 3) << "seat 2 holds player 3";
}

TEST_F(TableSeatTest, ThePlayersListSortsByNameThenIdAndKeepsTheSelection)
{
    CClientGameState state = tableState({9, 4, 7, 0, kMe, 3}, 4);
    state.m_seats[0].m_nick = "Bea";
    state.m_seats[1].m_nick = "Cid";
    state.m_seats[2].m_nick = "Bea";
    state.m_seats[5].m_nick = "Abe";
    ASSERT_NE(open(state), nullptr);
    Poker::scl::IComboBox* players =
        dynamic_cast<Poker::scl::IComboBox*>(m_window->controlAt("/cmb_players"));
    if (players == nullptr || !dynamic_cast<Poker::scl::IWindow*>(players)->isWindow())
        GTEST_SKIP() << "the skin has no players list";
    m_window->fillPlayersList();
    std::vector<std::string> rows;
    for (int i = 0; i < players->count(); ++i)
        rows.push_back(players->itemText(i).toStdString() + " " + std::to_string(players->itemData(i)));
    // Seat 0 holds Bea with id 9 and seat 2 holds Bea with id 7, so the order 7, 9 comes from the
    // id and not from the seats. The free seat and the client's own seat are left out, which makes
    // four rows from six seats.
    EXPECT_EQ(rows, (std::vector<std::string>{"Abe 3", "Bea 7", "Bea 9", "Cid 4"}));
    EXPECT_EQ(players->currentIndex(), 0);
    players->setCurrentIndex(3);
    m_window->fillPlayersList();
    EXPECT_EQ(players->currentIndex(), 3) << "the same player stays selected";
}

TEST_F(TableSeatTest, ThePointingHandShowsOverAFreeSeatOnlyWhileNotSeated)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    const CPoint free = pointOfSeat(4);
    const CPoint other = pointOfSeat(2);
    ASSERT_GE(free.x, 0);
    QWidget* widget = qobject_cast<QWidget*>(m_window->qObject());
    // The state 1 goes with the hand over a free seat. Moving on to the occupied seat must set it
    // back to 0, or the hand would stay where a click takes no seat.
    m_window->formMouseMoved(free, false, 0);
    EXPECT_EQ(m_window->seatCursorState(), 1);
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    m_window->formMouseMoved(other, false, 0);
    EXPECT_EQ(m_window->seatCursorState(), 0);
    EXPECT_NE(widget->cursor().shape(), Qt::PointingHandCursor);
    m_host.closeAll();
    ASSERT_NE(open(tableState({0, 2, 3, 0, kMe, 0}, 4, kGameId + 1)), nullptr);
    // Seat 0 is free, but the client sits on seat 4 and cannot take a second seat, so the cursor
    // stays as it is.
    m_window->formMouseMoved(pointOfSeat(0), false, 0);
    EXPECT_EQ(m_window->seatCursorState(), 0) << "seated";
}

TEST_F(TableSeatTest, AClickOnTheDrawnTableReachesTheWindow)
{
    ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0})), nullptr);
    const CPoint free = pointOfSeat(4);
    ASSERT_GE(free.x, 0);
    QWidget* form = qobject_cast<QWidget*>(m_window->qObject());
    // The widget under the point gets the click, as the user's would.
    QWidget* target = form->childAt(QPoint(free.x, free.y));
    if (target == nullptr)
        target = form;
    // The point is given in the form's coordinates, while mouseClick() expects those of its
    // target, so it is mapped first. Without that the click would miss the seat whenever the child
    // does not start at the form's corner.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form, QPoint(free.x, free.y)));
    QApplication::processEvents();
    EXPECT_EQ(m_window->calls, (std::vector<std::string>{"table", "seat 4"}))
        << target->metaObject()->className();
}

TEST_F(TableSeatTest, MovingOverAnInactiveTableActivatesItOnlyWithTheOption)
{
    for (const bool option : {false, true})
    {
        m_host.closeAll();
        m_host.m_options.tableHotKeys.activateTableOnMouseMove = option;
        ASSERT_NE(open(tableState({0, 2, 3, 0, 0, 0}, 255, kGameId + (option ? 1 : 0))), nullptr);
        QWidget* form = qobject_cast<QWidget*>(m_window->qObject());
        QWidget other;
        other.resize(120, 80);
        other.show();
        // The table window has to be inactive before the mouse moves over it, and the window
        // system may take a while to change the active window. Without the wait below the table
        // could still be active and the case would prove nothing.
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; }, 3000));
        m_window->formMouseMoved(CPoint(5, 5), false, 0);
        // With the option on the wait ends once the table becomes active. With it off the full
        // second has to pass, since just the time without a change shows that the move did not
        // activate the table.
        const bool activated = QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }, 1000);
        EXPECT_EQ(activated, option) << option;
    }
}

} // namespace tableseattest

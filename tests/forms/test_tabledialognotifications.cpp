// The poker table window follows its table: the dispatcher's rows and what reaches the base, the
// handlers of the replies and of the table's, tournament's and game's notifications, the table
// events and the closed table, the game phases, the level line, the timers, the wait list,
// rebuys and re-entry, and the tournament end.
#include "tabledialogfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestate.h"
#include "lum/base/conversions.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "serializer/cprotocol.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsscenebase.h"
#include "timerdriver.h"

#include "../stores/fakeserverworld.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace tabletest
{

using lum::base::CStringUtf8;
using Poker::cdm::CNotification;
using Poker::forms::CTableDialog;
using Poker::forms::CTableDialogCommon;

namespace
{

// Has to differ from the table id: one dispatch row sends ntPlayerInTournamentStatus with the
// table's id and expects the rebuy panel to stay untouched.
constexpr uint32_t kTournamentId = 7;

// Records the steps other parts of the window fill and what reaches the dialog framework.
class CNoticedTableDialog : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;

    // Counted in its own counter and not in m_calls, so that clearing or searching the recorded
    // steps leaves the count alone. The dispatch tests compare the count before and after a
    // notification to learn whether the framework still ran.
    void EnableControls() override
    {
        ++m_frameworkCalls;
        CTableDialog::EnableControls();
    }
    // Does not forward, so no dialog opens. The range is flattened into one string in the order
    // minimum, maximum, seconds valid, receive time: 200, 1000 and 30 give "sit-down 200 1000 30 "
    // followed by the time.
    void showSitDownDialog(const Poker::forms::CTableBuyInRange& r) override
    {
        record("sit-down " + std::to_string(r.minAmount) + " " + std::to_string(r.maxAmount) + " " +
               std::to_string(r.secondsRangeValid) + " " + r.receiveTime.toStdString());
    }
    // The chat, level, anti-bot and announcement steps only leave their mark; the real ones do not
    // run, so a test of dispatch needs no chat panel or prompt behind them.
    void handleChatMessage(const Poker::CMessage&) override { record("chat"); }
    void updateTournamentLevelTexts() override { record("level texts"); }
    void showAntiBotPrompt(int attempts) override { record("anti-bot " + std::to_string(attempts)); }
    void showAnnouncement(const CStringUtf8& text) override { record("announce " + text.toStdString()); }
    // Recorded before anything else, so the step counts even when the window is destroyed inside
    // it. After destroyWindow() the base handler must not run, hence the early return.
    void onNTPlayerSeated(const CNotification* n) override
    {
        record("seated");
        if (m_destroyWhenSeated)
        {
            destroyWindow();
            return;
        }
        CTableDialog::onNTPlayerSeated(n);
    }
    void onNTCustomTextMessage(const CNotification* n) override
    {
        record("custom text");
        CTableDialog::onNTCustomTextMessage(n);
    }
    void onTableEvent(const Poker::CMessage& m) override
    {
        record("table event");
        CTableDialog::onTableEvent(m);
    }
    // The actions, deal, auto-box and lobby steps are recorded without running the real ones,
    // while the wait, showdown and results steps go on to the real handlers because tests check
    // what those do.
    void onGameActionsChanged() override { record("actions"); }
    void onGameWaitStarted() override
    {
        record("wait");
        CTableDialog::onGameWaitStarted();
    }
    void onGameDealStarted() override { record("deal"); }
    void onGameShowDownStarted() override
    {
        record("showdown");
        CTableDialog::onGameShowDownStarted();
    }
    void onGameShowResultsStarted() override
    {
        record("results");
        CTableDialog::onGameShowResultsStarted();
    }
    void showAutoActionBoxes(bool show) override { record(show ? "auto boxes shown" : "auto boxes hidden"); }
    void clearAutoActionCheckboxes() override { record("clear auto"); }
    // Returns false whether or not it shows the button. A test that expects a reaction to the
    // button turning visible therefore proves that the window compares the visibility itself and
    // does not rely on this result.
    bool updateBackButton() override
    {
        record("back");
        if (m_showBack)
            if (Poker::scl::IWindow* back = controlAt("/btnback"); back != nullptr && back->isWindow())
                back->showWindow(true);
        return false;
    }
    void onLobbyStateUpdated() override { record("lobby state"); }
    void updateRebuyPanel() override
    {
        record("rebuy panel");
        CTableDialog::updateRebuyPanel();
    }
    void checkTournamentReentry() override
    {
        record("re-entry check");
        CTableDialog::checkTournamentReentry();
    }
    // Answers true whatever the options say, so a sound test does not depend on them.
    bool isSoundEnabled() const override { return true; }
    void playSound(int id) override { record("sound " + std::to_string(id)); }

    // Compares whole strings: "anti-bot 3" is not found by "anti-bot". Arguments belong to the
    // recorded step and have to be spelled out by the test.
    bool saw(const std::string& call) const
    {
        for (const std::string& c : m_calls)
            if (c == call)
                return true;
        return false;
    }
    void record(const std::string& call) { m_calls.push_back(call); }

    // In the order of the calls, repeats included. The level test reads the last entry and the
    // sound test counts equal ones.
    std::vector<std::string> m_calls;
    int m_frameworkCalls = 0;
    // Makes the seated handler destroy its own window, for the case of a window that is gone when
    // its handler returns.
    bool m_destroyWhenSeated = false;
    // Lets updateBackButton() show the button; while false the button keeps the visibility it has.
    bool m_showBack = false;
};

} // namespace

// Common ground of the notification tests: helpers build a notification, send() hands it to
// m_window, and the result is read from the recorded steps, from the host's requests or from the
// host's message boxes. A test calls open() before it sends anything, and connectServer() before
// open() when the window needs its game server.
class TableNotificationsTest : public TableDialogTest
{
protected:
    // message() looks types up by name in this protocol, so the catalogue has to be registered
    // before a test builds its first message.
    TableNotificationsTest() { Poker::catalogue::registerCatalogue(m_protocol); }
    // The windows go first because they hold the game server, then the host's reference, then the
    // fixture's own. The server was built on the address of m_world, and m_host outlives the
    // members of this class, so a reference left in the host would keep the server beyond its
    // world.
    ~TableNotificationsTest() override
    {
        m_host.closeAll();
        m_host.m_services.m_gameServer.reset();
        m_server.reset();
    }

    // The table's game server, connected; the windows opened afterwards hold it.
    void connectServer()
    {
        m_server = std::make_shared<Poker::cdm::CServerCB>(&m_world, "game-1");
        m_server->connect(Poker::cdm::CServerAddress{"10.0.0.1", 7001}, false);
        m_host.m_services.m_gameServer = m_server;
    }
    // Only flips the flag of the fake connections; the window is not told. A test has to fire the
    // watchdog timer, send a notification or step the drawing before the window looks at the
    // connection.
    void setConnected(bool connected)
    {
        // The address has to match the one given in connectServer(), or the connections of the
        // window's server keep their state.
        for (Poker::cdm::test::CFakeConnection* c : m_world.connectionsTo({"10.0.0.1", 7001}))
            c->connected = connected;
    }

    // Looks the type up by its catalogue name and creates an empty message of that id; the caller
    // fills the fields it needs.
    std::unique_ptr<Poker::CMessage> message(const char* type)
    {
        const CMessageType* t = m_protocol.messageType(type);
        EXPECT_NE(t, nullptr) << type;
        return m_protocol.createMessage(nullptr, t->id());
    }
    // The base of the other builders. An object id of 0 means that no table or tournament is
    // named, and the requester stays unset unless the test sets it.
    static std::unique_ptr<CNotification> notice(int kind, uint32_t objectId = 0, int32_t intParam = 0)
    {
        auto n = std::make_unique<CNotification>(kind);
        n->setObjectId(objectId);
        n->setIntParam(intParam);
        return n;
    }
    // Wraps a message the way it arrives from a server. The notification takes the message over,
    // so the caller's pointer is empty afterwards.
    std::unique_ptr<CNotification> incoming(std::unique_ptr<Poker::CMessage> m, const char* tag = "game")
    {
        auto n = notice(CNotification::ntMessage);
        n->setTag(tag);
        n->setMessage(std::move(m));
        return n;
    }
    // The table id goes into the event record, not into the notification's object id. Passing
    // another id tests that the window filters by the record.
    std::unique_ptr<CNotification> event(int type, const char* text = "", uint32_t table = kTableId)
    {
        auto m = message("TableEvent");
        Poker::CTableEvent e;
        e.m_tableId = table;
        e.m_eventType = type;
        e.m_text = text;
        m->set("event", e);
        return incoming(std::move(m));
    }
    std::unique_ptr<CNotification> tableClosed()
    {
        auto m = message("TableClosed");
        m->set<unsigned int>("tableId", kTableId);
        return incoming(std::move(m));
    }
    // Builds the answer to a request of this window: the answer is the first message, the request
    // it belongs to the second. A window must be open, since its address is the requester.
    std::unique_ptr<CNotification> reply(const char* request, std::unique_ptr<Poker::CMessage> answer)
    {
        auto n = notice(CNotification::ntResponse);
        // The cast goes through CTableDialogCommon before the address loses its type. An object
        // with several bases can have a different address for each, and an untyped comparison
        // succeeds only if both sides took the same one.
        n->setRequester(static_cast<const void*>(static_cast<CTableDialogCommon*>(m_window)));
        n->setMessage(std::move(answer));
        n->setSecondMessage(message(request));
        return n;
    }
    // A code of 0 is taken as success by the chat test, 5 as a refusal; the text is a filler.
    std::unique_ptr<Poker::CMessage> result(int code)
    {
        auto m = message("Result");
        m->set("resultCode", code);
        m->set("text", "t");
        return m;
    }
    // The notification is freed when this function returns, so the window has to be done with it
    // by then. Tests therefore check recorded steps and requests directly after send(); message
    // boxes mostly need a turn of the event loop first.
    void send(std::unique_ptr<CNotification> n) { m_window->queueNotification(n.get()); }
    // May return null, which is why tests wrap it in ASSERT_NE. Each call replaces m_window.
    CNoticedTableDialog* open(const Poker::CTableInfoPermanent& table)
    {
        m_window = m_host.openAs<CNoticedTableDialog>(table);
        // Opening a window runs some of the recorded steps as well; they are dropped so that a
        // test sees only what its own notifications cause.
        if (m_window != nullptr)
            m_window->m_calls.clear();
        return m_window;
    }
    // The Hold'em hand of the fixtures stored and walked to its end (the client seated).
    void playHand()
    {
        // Stored first, because the step below walks the drawing to the states found in the store.
        m_host.m_fixtures.recordHoldemHand();
        m_window->moveToNextStep(false);
    }
    // Looks for the complete request line, arguments and blanks included: a request whose last
    // field is empty ends with a blank, and the test must write it.
    bool requested(const std::string& request) const
    {
        for (const std::string& r : m_host.requests())
            if (r == request)
                return true;
        return false;
    }
    // Searches the texts of the boxes so far, so a text seen earlier in the test still counts.
    // Where the same text could come twice, tests compare the number of boxes instead.
    bool boxSaid(const char* text) const { return m_host.m_boxes.texts().contains(QString::fromUtf8(text)); }

    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
    CProtocol m_protocol;
    // Declared before m_server, which keeps its address, and so destroyed after it.
    Poker::cdm::test::CFakeWorld m_world;
    std::shared_ptr<Poker::cdm::CServerCB> m_server;
    // Not owned. It is kept after a close as well, since tests then ask it isWindow() to see that
    // the window is gone.
    CNoticedTableDialog* m_window = nullptr;
};

// --- dispatch ----------------------------------------------------------------------------------

TEST_F(TableNotificationsTest, EveryRowReachesItsHandlerOnlyWhenItsTestHolds)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    // The game notifications name their game by the address of the data helper's position. A row
    // with the right table but a different address must not reach its handler.
    const void* game = &m_window->dataHelper()->position();
    // Its value is irrelevant; only its address is used, as an owner that is not this window's
    // game.
    const int other = 0;
    // Each row is one notification and the step to look for. Rows in pairs change a single value,
    // the object id or the owner, to show that the handler's test looks at it. The visibility kind
    // works the other way round: a change at another table updates the back button, a change of
    // this window's own does not.
    const struct
    {
        int kind;
        uint32_t objectId;
        const void* owner;
        const char* call; // nullptr: the row's handler must not run
        // Only whether it is null is compared: non-null demands that the step in "call" was
        // recorded, null that it was not.
        const char* expected;
    } rows[] = {
        {CNotification::ntLobbyStateUpdated, 0, nullptr, "lobby state", "lobby state"},
        {CNotification::ntTournamentUpdated, kTournamentId, nullptr, "level texts", "level texts"},
        {CNotification::ntTournamentUpdated, kTournamentId + 1, nullptr, "level texts", nullptr},
        {CNotification::ntPlayerSeated, kTableId, nullptr, "seated", "seated"},
        {CNotification::ntCustomTextMessage, kTableId, nullptr, "custom text", "custom text"},
        {CNotification::ntPlayerInTournamentStatus, kTournamentId, nullptr, "rebuy panel", "rebuy panel"},
        {CNotification::ntPlayerInTournamentStatus, kTableId, nullptr, "rebuy panel", nullptr},
        {CNotification::ntGameNewRound, kTableId, game, "clear auto", "clear auto"},
        {CNotification::ntGameNewRound, kTableId, &other, "clear auto", nullptr},
        {CNotification::ntGameActionsChanged, kTableId, game, "actions", "actions"},
        {CNotification::ntGameActionsChanged, kTableId + 1, game, "actions", nullptr},
        {CNotification::ntGameWaitStarted, kTableId, game, "wait", "wait"},
        {CNotification::ntGameDealStarted, kTableId, game, "deal", "deal"},
        {CNotification::ntGameShowDownStarted, kTableId, game, "showdown", "showdown"},
        {CNotification::ntGameShowResultsStarted, kTableId, game, "results", "results"},
        {CNotification::ntGameShowResultsStarted, kTableId, &other, "results", nullptr},
        {CNotification::ntTableDialogOpened, 0, nullptr, "back", "back"},
        {CNotification::ntTableDialogClosed, 0, nullptr, "back", "back"},
        {CNotification::ntTableDialogVisibilityChanged, kTableId + 1, nullptr, "back", "back"},
        {CNotification::ntTableDialogVisibilityChanged, kTableId, nullptr, "back", nullptr},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(std::to_string(r.kind) + " object " + std::to_string(r.objectId));
        m_window->m_calls.clear();
        // Read anew for every row, because the count grows over the whole life of the window. The
        // check asks for more than before and not for exactly one more, since a handler may enable
        // the controls too.
        const int before = m_window->m_frameworkCalls;
        auto n = notice(r.kind, r.objectId);
        n->setRequester(r.owner);
        send(std::move(n));
        EXPECT_EQ(m_window->saw(r.call), r.expected != nullptr);
        // Whatever the handler, the base and the framework still run.
        EXPECT_GT(m_window->m_frameworkCalls, before);
    }

    // Chat lines and table events have no kind of their own; they arrive as ntMessage and are told
    // apart by the message type, so they are sent outside the rows.
    m_window->m_calls.clear();
    auto chat = message("Chat");
    chat->set<unsigned int>("tableId", kTableId);
    send(incoming(std::move(chat)));
    EXPECT_TRUE(m_window->saw("chat"));
    send(event(2));
    EXPECT_TRUE(m_window->saw("table event"));
}

TEST_F(TableNotificationsTest, AHandlerThatClosesTheWindowSkipsTheBase)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    m_window->m_destroyWhenSeated = true;
    const int before = m_window->m_frameworkCalls;
    send(notice(CNotification::ntPlayerSeated, kTableId));
    EXPECT_FALSE(m_window->isWindow());
    // The opposite of the rows above: on a destroyed window the controls must not be touched, so
    // the count stays exactly where it was.
    EXPECT_EQ(m_window->m_frameworkCalls, before);
}

TEST_F(TableNotificationsTest, AGameUpdateWalksTheDrawingToTheStoredStatesAndTheOwnSeat)
{
    connectServer();
    // With animation on, a played hand leaves the scene still animating. Off, the drawn state can
    // be compared directly after the notification.
    m_host.m_options.animation = false;
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    EXPECT_FALSE(m_window->isPlayerSeated());
    // Storing the hand does not touch the window. The seat appears only once an update for this
    // very table makes the window walk to the stored states.
    m_host.m_fixtures.recordHoldemHand();
    send(notice(CNotification::ntGameUpdated, kTableId + 1));
    EXPECT_FALSE(m_window->isPlayerSeated()) << "another table's update";
    send(notice(CNotification::ntGameUpdated, kTableId));
    EXPECT_TRUE(m_window->isPlayerSeated());
    // The game id leaves 0 only when a stored state has been taken over, which shows that the seat
    // came from the recorded hand.
    EXPECT_NE(m_window->dataHelper()->drawingStateBase().m_gameId, 0u);
    // Without its game server the window keeps the seat in its place but gives the player no turn.
    setConnected(false);
    // Losing the connection does not notify the window, so the drawing is stepped once more to
    // make it evaluate the state without a server.
    m_window->moveToNextStep(false);
    EXPECT_TRUE(m_window->isPlayerSeated());
    // Two separate things: the client keeps his seat index, and the active index must not point to
    // it.
    EXPECT_NE(m_window->dataHelper()->drawingStateBase().m_activeIdx,
              m_window->dataHelper()->drawingStateBase().m_clientIdx);
}

// --- handlers ----------------------------------------------------------------------------------

TEST_F(TableNotificationsTest, AReservedSeatAsksForTheBuyInRangeWhichReachesTheSeatDialog)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // The same notice for a neighbouring table must not send a request; with the own id it asks
    // for the range of this table.
    send(notice(CNotification::ntTableSeatReservationAccepted, kTableId + 1));
    EXPECT_FALSE(requested("TableSitDownBuyInRangeRequest " + std::to_string(kTableId)));
    send(notice(CNotification::ntTableSeatReservationAccepted, kTableId));
    EXPECT_TRUE(requested("TableSitDownBuyInRangeRequest " + std::to_string(kTableId)));

    // The clock counts microseconds, so the seconds are multiplied by 1000000. The cast comes
    // first because the product does not fit a 32-bit int. The receive time is expected back as a
    // text ending in 16:00:00.
    CTableDialogCommon::setWallClockSource([] { return int64_t(1765900800) * 1000000; });
    auto range = message("SitDownBuyInRangeResponse");
    range->set<long long>("minAmount", 200);
    range->set<long long>("maxAmount", 1000);
    range->set<unsigned int>("secondsRangeValid", 30);
    send(reply("TableSitDownBuyInRangeRequest", std::move(range)));
    // The source belongs to the class and not to a window, so a clock left set here would reach
    // the tests that follow.
    CTableDialogCommon::setWallClockSource({});
    EXPECT_TRUE(m_window->saw("sit-down 200 1000 30 2025-12-16 16:00:00"));

    // A reply to another requester is not this window's.
    m_window->m_calls.clear();
    auto foreign = reply("TableSitDownBuyInRangeRequest", message("SitDownBuyInRangeResponse"));
    // Everything but the requester matches a reply this window would take; the host's address
    // merely has to be a different one. The empty list of steps shows that no handler ran at all.
    foreign->setRequester(&m_host);
    send(std::move(foreign));
    EXPECT_TRUE(m_window->m_calls.empty());
}

TEST_F(TableNotificationsTest, ASpinRegistrationWithoutIdsWarnsAndStillAsksForTheLists)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    auto answer = message("RegisterInSpinTournamentsResponse");
    // The answer claims success but carries no tournament ids. The window goes by the ids: without
    // any it reports a failed registration, yet still asks for the tournaments list.
    answer->set("success", true);
    send(reply("RegisterInSpinTournamentsRequest", std::move(answer)));
    // The box is put up from the event loop; without this turn its text would not be found yet.
    QApplication::processEvents();
    EXPECT_TRUE(requested("GetTournamentsList"));
    EXPECT_TRUE(boxSaid("The registration did not succeed."));

    // The first answer already asked for the list, so that request has to go, or the check below
    // would pass on the old one.
    m_host.m_services.m_requests.clear();
    auto two = message("RegisterInSpinTournamentsResponse");
    two->set("success", true);
    two->append<unsigned int>("tournamentIdxs", 11);
    two->append<unsigned int>("tournamentIdxs", 12);
    send(reply("RegisterInSpinTournamentsRequest", std::move(two)));
    QApplication::processEvents();
    // One lobby request for each id, and the box counts the ids: 11 and 12 give "2 tournament(s)".
    EXPECT_TRUE(requested("GetLobbyTournamentInfo 11"));
    EXPECT_TRUE(requested("GetLobbyTournamentInfo 12"));
    EXPECT_TRUE(requested("GetTournamentsList"));
    EXPECT_TRUE(boxSaid("You are registered in 2 tournament(s)."));
}

TEST_F(TableNotificationsTest, TheFirstLevelIsSilentTheNextIsAnnouncedThreeSecondsLater)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    // The notification names only the tournament; the window reads the level from the model. The
    // model therefore has to be set before the notification goes out.
    const auto level = [this](int number, int64_t small, int64_t big, int64_t ante)
    {
        Poker::cdm::CTournamentLevelInfo info;
        info.level = number;
        info.currentBlind = small;
        info.currentBigBlind = big;
        info.currentAnte = ante;
        m_host.m_model.m_tournaments.setLevel(kTournamentId, info);
        send(notice(CNotification::ntTournamentLevelUpdate, kTournamentId));
    };
    // The first level a window learns of is just taken note of, so opening a table in the middle
    // of a tournament announces nothing. Going from 1 to 2 starts the timer.
    level(1, 10, 20, 0);
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kLevelAnnouncementTimer), nullptr);
    level(2, 20, 40, 0);
    ASSERT_NE(m_window->findTimer(CTableDialogCommon::kLevelAnnouncementTimer), nullptr);
    // Must be one-shot, or the same announcement would come again and again.
    EXPECT_FALSE(m_window->findTimer(CTableDialogCommon::kLevelAnnouncementTimer)->isRepeating());
    // Fired by hand, so the test does not wait for the delay.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kLevelAnnouncementTimer));
    ASSERT_FALSE(m_window->m_calls.empty());
    const std::string said = m_window->m_calls.back();
    // rfind() with position 0 tests for a prefix: it gives 0 only if the text starts with it.
    EXPECT_EQ(said.rfind("announce Blinds ", 0), 0u) << said;
    EXPECT_NE(said.find("have been raised"), std::string::npos) << said;
    EXPECT_EQ(m_window->dataHelper()->m_levelSeen, 2);
}

TEST_F(TableNotificationsTest, ANewGameStoresItsIdAndRefreshesTheTableStateOnlyWhileListed)
{
    connectServer();
    m_host.m_options.animation = false;
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    const uint32_t gameId = m_window->dataHelper()->drawingStateBase().m_gameId;
    // The setting is read below with 0 as its default. A game id of 0 would make that check pass
    // with nothing stored.
    ASSERT_NE(gameId, 0u);
    auto n = notice(CNotification::ntGameNew, kTableId);
    // Like the other game kinds, this one is sent with the position of the window's game as its
    // owner.
    n->setRequester(&m_window->dataHelper()->position());
    send(std::move(n));
    EXPECT_EQ(Poker::cc::CAppSettings().getUInt("LastGameID", 0), gameId);
    // The fixtures' player is not listed at the table: no refresh.
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kTableStateTimer), nullptr);
}

TEST_F(TableNotificationsTest, PocketCardPrizeTexts)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // The kind of prize travels in the int parameter and its text in the tag.
    const auto prize = [this](int type, const char* text)
    {
        auto n = notice(CNotification::ntCustomTextMessage, kTableId, type);
        n->setTag(text);
        send(std::move(n));
        QApplication::processEvents();
    };
    // For 1501 the form of the tag picks the sentence: "abc" is not a number and is quoted as
    // keys, "3" is a number of keys, and "1" takes the singular.
    prize(1501, "abc");
    EXPECT_TRUE(boxSaid("Your pocket cards won keys: abc!"));
    prize(1501, "3");
    EXPECT_TRUE(boxSaid("Your pocket cards won 3 additional keys!"));
    prize(1501, "1");
    EXPECT_TRUE(boxSaid("Your pocket cards won 1 additional key!"));
    // For 1502 the tag names the winner, so "99" is put in front as it is although it looks like a
    // number.
    prize(1502, "99");
    EXPECT_TRUE(boxSaid("99 won the pocket cards prize of the tournament!"));
    // "3" has been announced above, so its text would be found in any case. Only the number of
    // boxes can tell that another table's prize adds none.
    const int before = m_host.m_boxes.count();
    auto other = notice(CNotification::ntCustomTextMessage, kTableId + 1, 1501);
    other->setTag("3");
    send(std::move(other));
    QApplication::processEvents();
    EXPECT_EQ(m_host.m_boxes.count(), before);
}

TEST_F(TableNotificationsTest, ALobbyTextWithoutTheTableBitNeverShows)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // Filled by the factory hook below, which holds a reference to it.
    std::vector<std::string> made;
    // Records what the window asks for instead of making a panel. Returning null also checks that
    // the window copes with a factory that makes none.
    Poker::forms::tableWindowFactory().customTextMessage = [&made](CTableDialogCommon&,
                                                                   const CStringUtf8& text, int seconds,
                                                                   bool flag) -> Poker::gui::IPokerPanel*
    {
        made.push_back(text.toStdString() + " " + std::to_string(seconds) + (flag ? " flag" : ""));
        return nullptr;
    };
    // The object id carries the table, or 0 for none; the tournament goes in a parameter of its
    // own.
    const auto lobbyText = [this](uint32_t object, int32_t param, uint32_t tournament)
    {
        auto n = notice(CNotification::ntLobbyCustomTextMessage, object, param);
        n->setTag("hello");
        n->setParamAsUInt("tournamentId", tournament);
        send(std::move(n));
    };
    // Three refusals, each for one reason: the 0x20000 bit is not set, the table is another one,
    // or the text is meant for tournament 5 while this is a cash table.
    lobbyText(kTableId, 30, 0);
    lobbyText(kTableId + 1, 0x20000 | 30, 0);
    lobbyText(0, 0x20000 | 30, 5);
    EXPECT_TRUE(made.empty());
    // The low part of the parameter is the time in seconds and the higher bits are switches.
    // 0x20000 lets the text show at tables and 0x40000 sets the flag, so 0x20000 | 0x40000 | 30
    // becomes "hello 30 flag". With neither a table nor a tournament named, the second text is
    // accepted too.
    lobbyText(kTableId, 0x20000 | 0x40000 | 30, 0);
    lobbyText(0, 0x20000 | 12, 0);
    EXPECT_EQ(made, (std::vector<std::string>{"hello 30 flag", "hello 12"}));
}

TEST_F(TableNotificationsTest, TheWelcomePanelOpensOnlyAtACashTable)
{
    // Counts the requests for a panel. It is not reset between the two tables, so the tournament
    // has to leave it at 0 and the cash table brings it to exactly 1.
    int made = 0;
    Poker::forms::tableWindowFactory().welcomePanel =
        [&made](Poker::forms::CTableDialog&) -> Poker::gui::IPokerPanel*
    {
        ++made;
        return nullptr;
    };
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    auto n = notice(CNotification::ntPlayerSeated, kTableId);
    // Both notices carry the same requester, which leaves the kind of table as the only difference
    // between the two halves.
    n->setRequester(this);
    send(std::move(n));
    EXPECT_EQ(made, 0);
    m_host.closeAll();
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    auto cash = notice(CNotification::ntPlayerSeated, kTableId);
    cash->setRequester(this);
    send(std::move(cash));
    EXPECT_EQ(made, 1);
}

TEST_F(TableNotificationsTest, TheAntiBotPromptComesAfterSixtySecondsOfPlay)
{
    connectServer();
    m_host.m_options.animation = false;
    // In microseconds, like the clock of the dialog. The lambda below refers to this variable, so
    // adding to it moves the window's clock forward.
    int64_t now = int64_t(1000) * 1000000;
    CTableDialogCommon::setWallClockSource([&now] { return now; });
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    // The time of play is measured for a player in a hand; without this the test would show
    // nothing about the sixty seconds.
    ASSERT_TRUE(m_window->dataHelper()->isClientInHand(false));
    // The first update starts the measurement. 59 seconds later nothing may come, and one more
    // second makes it exactly 60, which is enough.
    m_window->updateWithDrawingGameState(false, false);
    now += int64_t(59) * 1000000;
    m_window->updateWithDrawingGameState(false, false);
    // The event loop runs before the negative check as well; otherwise a prompt posted too early
    // would not be noticed here.
    QApplication::processEvents();
    EXPECT_FALSE(m_window->saw("anti-bot 3"));
    now += int64_t(1) * 1000000;
    m_window->updateWithDrawingGameState(false, false);
    QApplication::processEvents();
    EXPECT_TRUE(m_window->saw("anti-bot 3"));
    // The source refers to the local "now" and must be gone before this function returns.
    CTableDialogCommon::setWallClockSource({});
}

TEST_F(TableNotificationsTest, ABackButtonThatTurnsVisiblePostsKind74)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    ASSERT_NE(at(*m_window, "/btnback"), nullptr);
    // Hidden first, so that there is a change from hidden to visible to detect.
    at(*m_window, "/btnback")->showWindow(false);
    m_host.m_services.m_requests.clear();
    // The button stays hidden during this call, so nothing is posted. The second call differs only
    // in m_showBack, which shows the button in the middle of the update.
    m_window->onDrawingGameStateChanged(false);
    EXPECT_FALSE(requested("notification 74 " + std::to_string(kTableId)));
    m_window->m_showBack = true;
    m_window->onDrawingGameStateChanged(false);
    EXPECT_TRUE(requested("notification 74 " + std::to_string(kTableId)));
}

TEST_F(TableNotificationsTest, AnAcceptedChatLineClearsTheWindowsEdit)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::scl::IWindow* edit = at(*m_window, "/chatedit");
    // Not every skin puts the edit into the window itself, so the test has nothing to check there.
    if (edit == nullptr)
        GTEST_SKIP() << "the poker window keeps its chat edit in the chat panel";
    edit->setText("hello");
    // The result carries only a code. Which table the line was for stands in the request, hence
    // the table id is set on the second message.
    const auto chatReply = [this](int code, uint32_t table)
    {
        auto n = reply("Chat", result(code));
        // secondMessage() gives a const message, but this one was just built here and belongs to
        // the local notification, so writing to it is allowed.
        const_cast<Poker::CMessage*>(n->secondMessage())->set<unsigned int>("tableId", table);
        send(std::move(n));
    };
    // The first two replies each break one condition, the code or the table, and the typed text
    // stays. Only a code of 0 for this table empties the edit.
    chatReply(5, kTableId);
    EXPECT_EQ(edit->text().toStdString(), "hello");
    chatReply(0, kTableId + 1);
    EXPECT_EQ(edit->text().toStdString(), "hello");
    chatReply(0, kTableId);
    EXPECT_TRUE(edit->text().empty());
}

// --- table events and closing ------------------------------------------------------------------

TEST_F(TableNotificationsTest, TableEventsPlaySoundsShowBoxesAndKeepTheirTexts)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    // Events 2 and 10 play the first warning, events 3, 11, 12 and 20 the second, which gives the
    // totals 2 and 4 below.
    for (int type : {2, 10})
        send(event(type));
    for (int type : {3, 11, 12, 20})
        send(event(type));
    const std::vector<std::string> sounds(m_window->m_calls.begin(), m_window->m_calls.end());
    int warning1 = 0;
    int warning2 = 0;
    for (const std::string& c : sounds)
    {
        // A comparison counts as 0 or 1 here, so each sum is the number of matching steps.
        // Counting instead of searching also catches a sound played twice.
        warning1 += c == "sound 6";
        warning2 += c == "sound 7";
    }
    EXPECT_EQ(warning1, 2);
    EXPECT_EQ(warning2, 4);

    // Events 4 and 8 show the text they bring; event 7 brings none and the window uses its own
    // sentence.
    send(event(4, "Server says hello"));
    send(event(7));
    send(event(8, "Final words"));
    QApplication::processEvents();
    EXPECT_TRUE(boxSaid("Server says hello"));
    EXPECT_TRUE(boxSaid("The tournament time is over."));
    EXPECT_TRUE(boxSaid("Final words"));

    // Another table's event does nothing.
    m_window->m_calls.clear();
    send(event(2, "", kTableId + 1));
    EXPECT_FALSE(m_window->saw("sound 6"));
}

TEST_F(TableNotificationsTest, TheBountyBoxGoesThroughTheSkinnedBoxWithItsDontShowKey)
{
    std::vector<std::string> boxes;
    Poker::forms::tableWindowFactory().skinnedBox =
        [&boxes](CTableDialogCommon&, const CStringUtf8& node, const CStringUtf8& text, const CStringUtf8&,
                 const CStringUtf8& key, const CStringUtf8& check, std::function<void(int)>)
    {
        // Joins the node, the text, the don't-show key and the check box label, leaving out the
        // caption and the callback, so a single comparison covers what matters.
        boxes.push_back(node.toStdString() + "|" + text.toStdString() + "|" + key.toStdString() + "|" +
                        check.toStdString());
    };
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    send(event(16, "Bounty won"));
    ASSERT_EQ(boxes.size(), 1u);
    // The window adds a line break to the event's text: "Bounty won" arrives as "Bounty won\n".
    // The key is what a later "don't show again" would be stored under, so it must stay the same.
    EXPECT_EQ(boxes[0], "/bounty-msgbox|Bounty won\n|BountyMsgBox|Don't show this again");
}

TEST_F(TableNotificationsTest, ClosingEventsShowTheClosedBoxOnceAndCloseTheWindowAfterIt)
{
    for (int type : {1, 21})
    {
        SCOPED_TRACE(type);
        // Each kind of closing event starts with no window and no recorded box, so the second
        // round cannot pass on leftovers of the first.
        m_host.closeAll();
        m_host.m_boxes.clear();
        ASSERT_NE(open(m_host.cashTable()), nullptr);
        send(event(type));
        // The table counts as closed at once, while the window remains until its box is gone; the
        // timer and the open box below are that waiting state.
        EXPECT_TRUE(m_window->isTableClosed());
        ASSERT_NE(m_window->findTimer(CTableDialogCommon::kMessageBoxCloseTimer), nullptr);
        EXPECT_TRUE(m_window->hasNativeMessageBoxes());
        // A second closing and a server going down change nothing.
        send(tableClosed());
        send(incoming(message("ServerDown")));
        EXPECT_TRUE(m_window->isWindow());
        // Five seconds later the box closes, and the window with it.
        ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kMessageBoxCloseTimer));
        // The window is closed from the event loop and not inside the timer, so it needs this turn
        // to disappear.
        QApplication::processEvents();
        EXPECT_FALSE(m_window->isWindow());
    }
}

TEST_F(TableNotificationsTest, TheCloseTimerClosesTheFirstBoxThenEveryFurtherOneAfterATenthOfASecond)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // A box already open before the table closed: it goes first, the closed box 100 ms later.
    m_window->showInformation("earlier", "caption", Poker::scl::IForm::emptyCallback);
    send(tableClosed());
    // One firing closes one box, here the earlier one. The closed box is still open, so the window
    // must stay and the same timer must be set again.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kMessageBoxCloseTimer));
    ASSERT_TRUE(m_window->isWindow());
    // Looked up again because the timer was set anew; the pointer only has to be non-null.
    Poker::scl::CTimer* next = m_window->findTimer(CTableDialogCommon::kMessageBoxCloseTimer);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(m_window->hasNativeMessageBoxes());
    // Now the last box goes, and with it the window.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kMessageBoxCloseTimer));
    QApplication::processEvents();
    EXPECT_FALSE(m_window->isWindow());
}

TEST_F(TableNotificationsTest, AWaitingTournamentEndTextTakesThePlaceOfTheClosedBox)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    // The end text has to arrive before the table closes: it is then waiting when the closing
    // looks for it, and the usual box is skipped.
    send(event(6, "You finished 5th"));
    send(tableClosed());
    EXPECT_TRUE(m_window->isTableClosed());
    EXPECT_FALSE(m_window->hasNativeMessageBoxes());
    // Without the closed box there is no timer to close it, so the window stays open until the
    // tournament end is shown.
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kMessageBoxCloseTimer), nullptr);
    EXPECT_TRUE(m_window->isWindow());
}

TEST_F(TableNotificationsTest, PopupEventsShowTheirTextUntilTimer9080)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    Poker::scl::IWindow* popup = at(*m_window, "/popup-info");
    // Depends on the skin, so its absence skips the test and does not fail it.
    if (popup == nullptr)
        GTEST_SKIP() << "the table skin has no /popup-info";
    send(event(17, "Next game: Omaha"));
    EXPECT_TRUE(m_window->saw("sound 11"));
    EXPECT_EQ(popup->text().toStdString(), "Next game: Omaha");
    EXPECT_FALSE(popup->isHidden());
    // The end of the timer must both hide the label and empty it, so that no old text is left for
    // the next time it is shown.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kPopupInfoTimer));
    EXPECT_TRUE(popup->isHidden());
    EXPECT_TRUE(popup->text().empty());
}

// --- the game server's watchdog ---------------------------------------------------------------

// With the game server lost nobody's turn is known: the turn of another seat (a bot's clock) goes
// from the table with the player's own, instead of standing at "0 s" until the room is back.
TEST_F(TableNotificationsTest, ALostServerTakesEveryTurnAndItsClockOffTheTable)
{
    m_host.m_options.animation = false;
    connectServer();
    m_host.m_services.m_passwords[kTableId] = "s3cret";
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    // The watchdog reports no loss before the window has once been told that it is connected.
    // Without this notice the rest of the test would see nothing happen.
    auto connected = notice(CNotification::ntConnected, 0);
    // Must be the name given to the server in connectServer(); a notice with another name is
    // ignored.
    connected->setTag("game-1");
    send(std::move(connected));
    // Gives a state that can be written to, so the test sets up the turn by hand and does not
    // depend on where the recorded hand ended.
    Poker::CClientGameStateBase* drawn = m_window->dataHelper()->detachDrawingState();
    ASSERT_NE(drawn, nullptr);
    // Any seat but the client's: seat 1 if he sits at 0, otherwise seat 0. The size check below
    // makes sure that it exists.
    const uint64_t other = drawn->m_clientIdx == 0 ? 1 : 0;
    ASSERT_LT(other, drawn->m_seats.size());
    drawn->m_activeIdx = other;
    drawn->m_secPerMove = 20;
    drawn->m_secRemains = 12;
    // The same clock in milliseconds: 12 seconds left of 20. State and helper are set alike so
    // that neither shows an end of the turn by itself.
    m_window->dataHelper()->m_turnTimeLeftMs = 12000;
    m_window->dataHelper()->m_turnTimeTotalMs = 20000;

    setConnected(false);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kWatchdogTimer));
    ASSERT_TRUE(m_window->isConnectionLost());
    // Fetched again after the loss, since the pointer from before need not be the state that is
    // drawn now.
    const Poker::CClientGameStateBase& lost = m_window->dataHelper()->drawingStateBase();
    EXPECT_EQ(lost.m_activeIdx, Poker::CClientGameStateBase::kNoSeat) << "a seat still to act";
    EXPECT_EQ(lost.m_secRemains, 0) << "a clock left to show";
}

// The player's own turn drawn with its clock (the seconds beside his plate and their ring) while
// the table still animates the moves before: a lost game server takes the drawn clock off the
// table at once, not only the turn from the state.
TEST_F(TableNotificationsTest, ALostServerTakesTheDrawnOwnTurnClockOffTheTableMidAnimation)
{
    // Needed here, unlike in the tests around it: the clock has to go while moves are still being
    // animated, and the assertion below makes sure that they are.
    m_host.m_options.animation = true;
    connectServer();
    m_host.m_services.m_passwords[kTableId] = "s3cret";
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    auto connected = notice(CNotification::ntConnected, 0);
    connected->setTag("game-1");
    send(std::move(connected));
    Poker::gui::CTableGraphicsSceneBase* scene = m_window->graphicsScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isAnimating());
    // The turn goes into both the drawn state and the one the animation leads to. If only one held
    // it, the clock could vanish because of the difference and not because of the lost server.
    for (Poker::CClientGameStateBase* state :
         {m_window->dataHelper()->detachDrawingState(), m_window->dataHelper()->detachAnimationResultState()})
    {
        ASSERT_NE(state, nullptr);
        ASSERT_LT(state->m_clientIdx, state->m_seats.size());
        state->m_tableState = 1;
        state->m_activeIdx = state->m_clientIdx;
        state->m_secPerMove = 20;
        state->m_secRemains = 4;
    }
    m_window->dataHelper()->m_turnTimeLeftMs = 4000;
    m_window->dataHelper()->m_turnTimeTotalMs = 4000;
    // Draws the clock from the edited states straight away, without waiting for the animation.
    scene->updateAllSeatTimeBars();
    // The clock has to be there before the loss, or finding it gone afterwards would prove
    // nothing.
    ASSERT_FALSE(scene->m_seatTimeBars.empty()) << "the own turn's clock is not drawn";
    ASSERT_FALSE(scene->m_timeBarTexts.empty()) << "the own turn's seconds are not drawn";

    setConnected(false);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kWatchdogTimer));
    ASSERT_TRUE(m_window->isConnectionLost());
    // Ring and seconds are kept in separate lists, so both have to be emptied.
    EXPECT_TRUE(scene->m_seatTimeBars.empty()) << "the clock's ring stays on the table";
    EXPECT_TRUE(scene->m_timeBarTexts.empty()) << "the clock's seconds stay on the table";
    EXPECT_EQ(m_window->dataHelper()->drawingStateBase().m_activeIdx, Poker::CClientGameStateBase::kNoSeat);
}

// The same with nothing animating, the blinking turn mark in its dark half when the server is lost.
TEST_F(TableNotificationsTest, ALostServerTakesTheDrawnOwnTurnClockOffTheTableWhateverTheMarksBlink)
{
    m_host.m_options.animation = false;
    connectServer();
    m_host.m_services.m_passwords[kTableId] = "s3cret";
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    auto connected = notice(CNotification::ntConnected, 0);
    connected->setTag("game-1");
    send(std::move(connected));
    Poker::CClientGameStateBase* drawn = m_window->dataHelper()->detachDrawingState();
    ASSERT_NE(drawn, nullptr);
    ASSERT_LT(drawn->m_clientIdx, drawn->m_seats.size());
    drawn->m_tableState = 1;
    drawn->m_activeIdx = drawn->m_clientIdx;
    drawn->m_secPerMove = 20;
    drawn->m_secRemains = 4;
    // Redraws the table from the edited state, which puts the own clock on it.
    m_window->onDrawingGameStateChanged(false);
    Poker::gui::CTableGraphicsSceneBase* scene = m_window->graphicsScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->m_seatTimeBars.empty()) << "the own turn's clock is not drawn";
    ASSERT_FALSE(scene->m_timeBarTexts.empty()) << "the own turn's seconds are not drawn";
    // One firing of the blink timer switches the mark off. A loss handled only while the mark is
    // lit would leave the clock standing, so the test takes the other half.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, Poker::gui::CTableDialogBase::kTurnBlinkTimer));
    ASSERT_FALSE(m_window->graphicsData()->m_turnTimerActive) << "the mark's dark half";

    setConnected(false);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kWatchdogTimer));
    ASSERT_TRUE(m_window->isConnectionLost());
    EXPECT_TRUE(scene->m_seatTimeBars.empty()) << "the clock's ring stays on the table";
    EXPECT_TRUE(scene->m_timeBarTexts.empty()) << "the clock's seconds stay on the table";
}

TEST_F(TableNotificationsTest, TheWatchdogShowsALostServerAndSelectsTheTableAgainWhenItReturns)
{
    m_host.m_options.animation = false;
    connectServer();
    m_host.m_services.m_passwords[kTableId] = "s3cret";
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    ASSERT_TRUE(m_window->isPlayerSeated());
    Poker::scl::IWindow* message = Poker::scl::WIN(m_window->tableMessageLabel());
    // Gives an empty text for a label that does not exist, has no window or is hidden, so "" means
    // that the player sees no message.
    const auto shownText = [message]
    {
        return message != nullptr && message->isWindow() && !message->isHidden()
                   ? message->text().toStdString()
                   : "";
    };
    // ASSERT_TRUE leaves only the lambda when it fails; the test itself goes on.
    const auto tick = [this]
    { ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kWatchdogTimer)); };
    // The request ends with the password stored for the table, so a reconnection has to send it
    // again.
    const std::string select = "SelectTable " + std::to_string(kTableId) + " 0 s3cret";

    // No loss is seen before the first connection notification.
    setConnected(false);
    tick();
    EXPECT_FALSE(m_window->isConnectionLost());
    setConnected(true);

    auto connected = notice(CNotification::ntConnected, 0);
    connected->setTag("game-1");
    send(std::move(connected));
    // The connection notice alone is enough to select the table, with no tick of the watchdog.
    EXPECT_TRUE(requested(select));
    m_host.m_services.m_requests.clear();

    // Another server, another tournament: nothing changes.
    for (const auto& [tag, object] : {std::pair<const char*, uint32_t>{"game-2", 0}, {"game-1", 5}})
    {
        // The connection is really down while the foreign notice arrives. The window must still
        // not report a loss, because the notice is not for it.
        setConnected(false);
        auto other = notice(CNotification::ntDisconnected, object);
        other->setTag(tag);
        send(std::move(other));
        EXPECT_FALSE(m_window->isConnectionLost());
        setConnected(true);
    }

    // Set only to see it removed: refreshing the table makes no sense while the server is away.
    m_window->setTimer(CTableDialogCommon::kTableStateTimer, 15000, true);
    setConnected(false);
    tick();
    EXPECT_TRUE(m_window->isConnectionLost());
    EXPECT_EQ(shownText(), "Connection to the game server lost. Reconnecting...");
    // The player keeps his seat, and so his place on the table; no turn is his until the room is back.
    EXPECT_TRUE(m_window->isPlayerSeated());
    EXPECT_NE(m_window->dataHelper()->drawingStateBase().m_activeIdx,
              m_window->dataHelper()->drawingStateBase().m_clientIdx);
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kTableStateTimer), nullptr);
    EXPECT_EQ(m_window->dataHelper()->m_turnTimeLeftMs, 0);
    // Reported once: the next tick changes nothing.
    tick();
    // Empty since it was cleared after the first selection, so neither the loss nor the second
    // tick sent anything.
    EXPECT_TRUE(m_host.requests().empty());

    setConnected(true);
    // No ntConnected is sent this time. The watchdog notices the return by itself, takes the
    // message off and selects the table again.
    tick();
    EXPECT_FALSE(m_window->isConnectionLost());
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(requested(select));

    // A chat-report block timer only ends.
    m_window->setTimer(CTableDialogCommon::kFirstChatReportTimer + 3, 300000, false);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kFirstChatReportTimer + 3));
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kFirstChatReportTimer + 3), nullptr);
    EXPECT_EQ(shownText(), "");
}

TEST_F(TableNotificationsTest, ATournamentTableSubscribesToItsTournamentAgainOnReconnection)
{
    connectServer();
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    // Opening the window may have sent the same requests, so only those after the notice count.
    m_host.m_services.m_requests.clear();
    auto connected = notice(CNotification::ntConnected, kTournamentId);
    connected->setTag("game-1");
    send(std::move(connected));
    // No password is stored for this table, so the last field is empty and the line ends with a
    // blank.
    EXPECT_TRUE(requested("SelectTable " + std::to_string(kTableId) + " 0 "));
    EXPECT_TRUE(requested("SubscribeTournament " + std::to_string(kTournamentId)));
    EXPECT_TRUE(requested("PlayerInTournamentStatusRequest " + std::to_string(kTournamentId) + " 0"));
}

TEST_F(TableNotificationsTest, TheOwnSeatIsTheWindowsForTheManagersSeating)
{
    m_host.m_options.animation = false;
    connectServer();
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // The starting values are the opposite of what a seated, connected player gives, so a call
    // that succeeds without writing them is noticed.
    int32_t seat = -1;
    bool disconnected = true;
    bool away = true;
    // Without a seat the answer is false.
    EXPECT_FALSE(m_window->ownSessionSeat(seat, disconnected, away));
    playHand();
    ASSERT_TRUE(m_window->ownSessionSeat(seat, disconnected, away));
    EXPECT_EQ(uint64_t(seat), m_window->dataHelper()->drawingStateBase().m_clientIdx);
    EXPECT_FALSE(disconnected);
}

// --- phases and the level line -----------------------------------------------------------------

TEST_F(TableNotificationsTest, ShowdownHidesTheAutoBoxesAndResultsAskTheBalanceUnlessPending)
{
    connectServer();
    m_host.m_options.animation = false;
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    playHand();
    ASSERT_TRUE(m_window->isPlayerSeated());
    const void* game = &m_window->dataHelper()->position();
    auto showdown = notice(CNotification::ntGameShowDownStarted, kTableId);
    showdown->setRequester(game);
    send(std::move(showdown));
    EXPECT_TRUE(m_window->saw("auto boxes hidden"));

    // While this entry is pending, the results phase must not ask for the balance a second time.
    // Once it is cleared, the same notification sends the request.
    m_host.m_services.m_pending.insert("82 82");
    auto results = notice(CNotification::ntGameShowResultsStarted, kTableId);
    results->setRequester(game);
    send(std::move(results));
    EXPECT_FALSE(requested("GetPlayerBalanceWithTableStacks R"));
    m_host.m_services.m_pending.clear();
    // A new notification is needed, because send() used up the first one.
    auto again = notice(CNotification::ntGameShowResultsStarted, kTableId);
    again->setRequester(game);
    send(std::move(again));
    EXPECT_TRUE(requested("GetPlayerBalanceWithTableStacks R"));
}

TEST_F(TableNotificationsTest, TheLevelLinesFollowTheirFormats)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    Poker::scl::IWindow* title = at(*m_window, "/level_title");
    if (title == nullptr)
        GTEST_SKIP() << "the table skin has no /level_title";
    const struct
    {
        const char* node;
        const char* text;
    } labels[] = {{"/level_title", "Level"},      {"/level", "3"},
                  {"/level_time_title", "Time"},  {"/level_time", "5:00"},
                  {"/break_time_title", "Break"}, {"/break_time", "10:00"},
                  {"/cur_blind_title", "Blinds"}, {"/cur_blind", "20/40"},
                  {"/next_blind_title", "Next"},  {"/next_blind", "30/60"}};
    // Nodes the skin does not have are passed over here; the title has been checked above.
    for (const auto& l : labels)
        if (Poker::scl::IWindow* w = at(*m_window, l.node))
            w->setText(l.text);
    // The visibility of the title decides whether the lines are added at all.
    title->showWindow(true);
    CStringUtf8 text = "Table";
    m_window->appendTournamentLevelText(text);
    // A title and its value are joined by a blank and the pairs by "; ". Level, time and break
    // make the first added line, the blinds the second.
    EXPECT_EQ(text.toStdString(), "Table\nLevel 3; Time 5:00; Break 10:00\nBlinds 20/40; Next 30/60");
    title->showWindow(false);
    CStringUtf8 hidden = "Table";
    m_window->appendTournamentLevelText(hidden);
    // The other labels still hold their texts, but with the title hidden nothing is added and the
    // text stays as it came.
    EXPECT_EQ(hidden.toStdString(), "Table");
    // A double percent sign becomes a single one, a placeholder without an argument loses its sign
    // and keeps its digit, and a lone sign at the end is dropped: "%%|%7|%" gives "%|7|".
    EXPECT_EQ(lum::base::formatPlaceholders(CStringUtf8("%%|%7|%"), CStringUtf8("a")).toStdString(), "%|7|");
}

// --- rebuys, wait list and tournament end ------------------------------------------------------

TEST_F(TableNotificationsTest, TheWaitListLabelCountsThePlaceAndTheNextNumber)
{
    m_host.m_options.animation = false;
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::scl::IWindow* label = at(*m_window, "/label-wait-list-state");
    if (label == nullptr || at(*m_window, "/btn-join-wait-list") == nullptr)
        GTEST_SKIP() << "the table skin has no wait-list controls";
    // Both controls are shown by hand, so the label is filled whatever state the table left them
    // in.
    label->showWindow(true);
    at(*m_window, "/btn-join-wait-list")->showWindow(true);
    m_window->updateWaitListLabel();
    // Nobody is put on the list in this test, so the next number is 1.
    EXPECT_EQ(label->text().toStdString(), "Join the waiting list as number 1");
}

// Adds a player seated at a tournament table and helpers that change the tournament or his entry
// between two checks. A test calls seat() first; the other helpers work on the tournament and the
// window it sets up.
class TableRebuyTest : public TableNotificationsTest
{
protected:
    // A seated player at the tournament table (the fixtures' hand walked to its end).
    void seat(Poker::CTournamentInfoEx tournament)
    {
        // Id and name are set here whatever the caller passed, since the window and the helpers
        // below find the tournament by this id.
        tournament.m_id = kTournamentId;
        tournament.m_name = "Sunday Cup";
        // Stored before the window opens, so the window finds the tournament from the start.
        m_host.m_model.m_tournaments.setTournamentInfo(tournament);
        m_host.m_options.animation = false;
        connectServer();
        Poker::CTableInfoPermanent table = m_host.cashTable();
        // Turns the cash table's record into one that belongs to the tournament.
        table.m_tour = kTournamentId;
        ASSERT_NE(open(table), nullptr);
        playHand();
        ASSERT_TRUE(m_window->isPlayerSeated());
        const auto& s = m_window->dataHelper()->drawingStateBase();
        // Chips already bet count as the player's own, so the rebuy threshold is compared with
        // both together.
        m_stack = s.m_seats[s.m_clientIdx].m_cash + s.m_seats[s.m_clientIdx].m_bet;
    }
    // Reads the stored record, changes it and writes it back, so the fields a test does not
    // mention keep their values.
    void setTournament(const std::function<void(Poker::CTournamentInfoEx&)>& change)
    {
        Poker::CTournamentInfoEx t = m_host.m_model.m_tournaments.getTournamentInfo(kTournamentId);
        change(t);
        m_host.m_model.m_tournaments.setTournamentInfo(t);
    }
    // Written for entry 0, the one the window's status requests ask about in these tests.
    void setStatus(const Poker::cdm::CTournamentEntryStatus& status)
    {
        m_host.m_model.m_tournaments.setEntryStatus(kTournamentId, 0, status);
    }
    // Draws the panel as text, two characters a button: the action, then "+" if visible or a blank
    // if hidden, and a final "T" if the threshold button shows. "- L+R+" is an empty first button
    // followed by two visible ones.
    std::string buttons()
    {
        std::string text;
        const char* nodes[] = {"/btn_rebuy_addon_1", "/btn_rebuy_addon_2", "/btn_rebuy_addon_3"};
        for (int i = 0; i < 3; ++i)
        {
            const int action = m_window->rebuyButtonActionAt(i);
            Poker::scl::IWindow* b = at(*m_window, nodes[i]);
            // Actions are character codes such as 'R' or 'A' and print as themselves, except 0 for
            // none and 7, which has no printable form and is written as "L".
            text += action == 0 ? "-" : action == 7 ? "L" : std::string(1, char(action));
            text += b != nullptr && !b->isHidden() ? "+" : " ";
        }
        Poker::scl::IWindow* th = at(*m_window, "/btn-rebuy-threashold");
        text += th != nullptr && !th->isHidden() ? "T" : "";
        return text;
    }
    int64_t m_stack = 0;
};

TEST_F(TableRebuyTest, TheRebuyButtonsFollowCasesAToD)
{
    Poker::CTournamentInfoEx t;
    t.m_state = 'R';
    t.m_flags = 0x1000 | 0x2000;
    // Comes before the rows, whose thresholds are reckoned from the stack found here.
    seat(t);
    const struct
    {
        const char* name;
        int32_t state;
        bool awaiting, rebuy, addon, addonPeriod, doubleRebuy;
        // Added to the player's stack to get the threshold. With a stack of 500, 0 sets it to 500,
        // which still allows the rebuy by the threshold button, and -1 sets it to 499, which the
        // stack exceeds, so no button shows.
        int64_t thresholdAboveStack;
        bool pendingSitDown;
        const char* expected;
    } rows[] = {
        {"A: sitting", 'S', false, true, false, false, true, 0, false, "- - R+"},
        {"B1", 'R', true, true, false, false, true, 0, false, "L+R+2+"},
        {"B2", 'R', true, true, false, false, false, 0, false, "- L+R+"},
        {"C1", 'R', false, false, true, true, true, 0, false, "- - A+"},
        {"C2", 'R', false, true, true, true, true, 0, false, "R+2+A+"},
        {"C3", 'R', false, true, true, true, false, 0, false, "- R+A+"},
        {"D with the threshold met exactly", 'R', false, true, false, false, true, 0, false, "- - - T"},
        {"D above the threshold", 'R', false, true, false, false, true, -1, false, "- - - "},
        {"a pending SitDown gives D", 'R', true, true, true, true, true, 0, true, "- - - "},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.name);
        setTournament(
            [&](Poker::CTournamentInfoEx& x)
            {
                x.m_state = r.state;
                // The first bit stays set in every row; the second follows the row and decides
                // whether the "2" button appears.
                x.m_flags = 0x1000 | (r.doubleRebuy ? 0x2000 : 0);
                x.m_numRebuyAllowed = 0;
                x.m_rebuyHiChipsAmountThreshold = m_stack + r.thresholdAboveStack;
            });
        // A new status for each row, so that no permission is carried over from the row before.
        Poker::cdm::CTournamentEntryStatus status;
        status.rebuyAllowedPersonal = r.rebuy;
        status.addonAllowedPersonal = r.addon;
        status.isAddonPeriodActive = r.addonPeriod;
        status.awaitingPlayerRebuyAddonDecision = r.awaiting;
        setStatus(status);
        m_host.m_services.m_pending.clear();
        // A sit-down still under way hides every button, even with all the permissions of the
        // other cases given.
        if (r.pendingSitDown)
            m_host.m_services.m_pending.insert("11 " + std::to_string(kTableId) + " 0");
        m_window->updateRebuyButtons();
        EXPECT_EQ(buttons(), r.expected);
    }
    // Away: the buttons keep their actions but stay hidden.
    Poker::scl::IWindow* back = at(*m_window, "/btnback");
    ASSERT_NE(back, nullptr);
    // The visible back button is what marks the player as away.
    back->showWindow(true);
    m_host.m_services.m_pending.clear();
    // The tournament still has the last row's settings, running and with the double rebuy. The
    // status below thus makes case B1 again: the same three actions, each followed by a blank
    // because it is hidden.
    Poker::cdm::CTournamentEntryStatus status;
    status.rebuyAllowedPersonal = true;
    status.awaitingPlayerRebuyAddonDecision = true;
    setStatus(status);
    m_window->updateRebuyButtons();
    EXPECT_EQ(buttons(), "L R 2 ");
}

TEST_F(TableRebuyTest, TheRebuyPanelShowsTheRebuysLeftTheTimeAndPollsWhileTheTournamentRuns)
{
    Poker::CTournamentInfoEx t;
    t.m_state = 'R';
    t.m_flags = 0x1000;
    seat(t);
    for (const char* clock : {"/play_time", "/late_registration_time", "/break_time"})
        if (Poker::scl::IWindow* w = at(*m_window, clock))
            w->showWindow(false);
    Poker::scl::IWindow* timer = at(*m_window, "/lbl-rebuy-timer");
    Poker::scl::IWindow* number = at(*m_window, "/lbl-rebuy-number");
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(number, nullptr);
    Poker::cdm::CTournamentEntryStatus status;
    status.rebuyAllowedPersonal = true;
    status.numberOfRebuyAllowed = 2;
    // One second above the limit of 300, where the timer label is not yet touched.
    status.secondsToRebuyPeriodEnd = 301;
    setStatus(status);
    // Put into a known state, so that "left as it was" can be checked.
    timer->showWindow(false);
    m_window->updateRebuyPanel();
    // The tournament sets no limit of rebuys, so the label says "Unlimited" although the status
    // gives 2.
    EXPECT_EQ(number->text().toStdString(), "Unlimited");
    EXPECT_TRUE(timer->isHidden()) << "more than five minutes left: left as it was";
    ASSERT_NE(m_window->findTimer(CTableDialogCommon::kRebuyStatusTimer), nullptr);
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kRebuyStatusTimer)->isRepeating(), true);
    m_host.m_services.m_requests.clear();
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kRebuyStatusTimer));
    EXPECT_TRUE(requested("PlayerInTournamentStatusRequest " + std::to_string(kTournamentId) + " 0"));

    // Exactly five minutes counts as inside the limit, and the timer appears.
    status.secondsToRebuyPeriodEnd = 300;
    setStatus(status);
    // With a limit of 3 the label changes to the number left from the status, 2, and not to the
    // limit itself.
    setTournament([](Poker::CTournamentInfoEx& x) { x.m_numRebuyAllowed = 3; });
    m_window->updateRebuyPanel();
    EXPECT_EQ(number->text().toStdString(), "2");
    EXPECT_FALSE(timer->isHidden());

    // No time left known: no clock at zero, the rebuys left still shown.
    status.secondsToRebuyPeriodEnd = 0;
    setStatus(status);
    m_window->updateRebuyPanel();
    EXPECT_TRUE(timer->isHidden());
    EXPECT_TRUE(at(*m_window, "/lbl-rebuy-timer-title")->isHidden());
    EXPECT_FALSE(number->isHidden());

    // With the tournament no longer running, the update also has to end the polling.
    setTournament([](Poker::CTournamentInfoEx& x) { x.m_state = 'F'; });
    m_window->updateRebuyPanel();
    EXPECT_EQ(m_window->findTimer(CTableDialogCommon::kRebuyStatusTimer), nullptr);
}

TEST_F(TableRebuyTest, ReEntryIsOfferedOnceUntilTheWindowIsReusedForIt)
{
    Poker::CTournamentInfoEx t;
    t.m_state = 'R';
    t.m_flags = 0x200000;
    seat(t);
    // Together with the personal permission and the tournament's flag, this is the situation in
    // which the test expects an offer.
    m_host.m_model.m_registeredTournaments.insert(kTournamentId);
    Poker::cdm::CTournamentEntryStatus status;
    status.reEntryAllowedPersonal = true;
    setStatus(status);
    m_host.m_services.m_requests.clear();
    m_window->checkTournamentReentry();
    // The offer is remembered at once, before its box has been answered; that is what keeps the
    // second check below from asking again.
    EXPECT_NE(m_window->reentryOfferGameId(), 0);
    // Waits up to ten seconds but ends as soon as the request is there. The result is dropped
    // because the checks below say more exactly what did not happen.
    static_cast<void>(QTest::qWaitFor(
        [this] { return requested("RegisterAgain " + std::to_string(kTournamentId)); }, 10000));
    EXPECT_TRUE(boxSaid("You are out of the tournament. Would you like to enter it again?"));
    EXPECT_TRUE(requested("RegisterAgain " + std::to_string(kTournamentId)));
    EXPECT_TRUE(m_window->tournamentSeated());

    const int boxes = m_host.m_boxes.count();
    m_window->checkTournamentReentry();
    // A box would come through the event loop, so it gets a little time to appear before the count
    // is compared.
    QTest::qWait(50);
    EXPECT_EQ(m_host.m_boxes.count(), boxes) << "asked once";
    // Moves the window on to entry 1 and forgets the earlier offer, so the player can be asked
    // again for the new entry.
    m_window->reuseForReentry(1);
    EXPECT_EQ(m_window->playerEntryIdx(), 1);
    EXPECT_EQ(m_window->reentryOfferGameId(), 0);
}

TEST_F(TableRebuyTest, TopUpFillsTheSeatToTheAutoRebuyAmountWithinTheBalance)
{
    seat(Poker::CTournamentInfoEx());
    Poker::CClientGameStateBase current;
    ASSERT_TRUE(m_window->dataHelper()->latestGameState(current));
    const auto& own = current.m_seats.at(current.m_clientIdx);
    const int64_t bigBlind = m_window->dataHelper()->tableInfo().m_bigBlind;
    // Used as a divisor below.
    ASSERT_GT(bigBlind, 0);
    // Less than the 100 that will be wanted, so that the balance sets the amount.
    m_host.m_services.m_balance = 30;
    m_host.m_services.m_requests.clear();
    // The seat holds the target already: nothing.
    m_window->setAutoRebuy(true, own.m_cash / bigBlind);
    m_window->topUpSeatCash();
    EXPECT_TRUE(m_host.requests().empty());
    // 100 or more missing, 30 in the balance: 30 is added.
    m_window->setAutoRebuy(true, (own.m_cash + 100 + bigBlind - 1) / bigBlind);
    m_window->topUpSeatCash();
    // Compares the whole list, so a second request would be noticed too.
    EXPECT_EQ(m_host.requests(), (std::vector<std::string>{"AddSeatCash " + std::to_string(kTableId) + " 0 " +
                                                           std::to_string(current.m_clientIdx) + " 30"}));
}

TEST_F(TableNotificationsTest, AClubTablesPauseTextWaitsForTheBuyInOrTheClub)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // The club is what gives the pause texts of their own; the last part repeats the call without
    // one.
    table.m_club = 5;
    ASSERT_NE(open(table), nullptr);
    // Built by hand and passed in directly, so neither a server nor a recorded hand is needed.
    Poker::CClientGameState state;
    state.m_seats.resize(6);
    state.m_clientIdx = 2;
    state.m_seats[2].m_playerId = Poker::testsupport::CTableFixtures::kClientPlayerId;
    state.m_seats[2].m_cash = 0;
    CStringUtf8 text;
    // A seated player who manages nothing and has no chips waits for the buy-in confirmation
    // (shown only while the table may not be resumed yet).
    EXPECT_FALSE(m_window->pauseInfoText(state, text));
    EXPECT_EQ(text.toStdString(), "The table waits until the club confirms your buy-in.");
    // A seat that must buy in again: the club pause, decided by the table record.
    state.m_seats[2].m_stateFlags = 0x80;
    // Emptied first, so that the text of the call before cannot satisfy the check.
    text = CStringUtf8();
    EXPECT_TRUE(m_window->pauseInfoText(state, text));
    EXPECT_EQ(text.toStdString(), "The table is paused until the club resumes it.");
    // No club: the base's own text.
    m_host.closeAll();
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    text = CStringUtf8();
    // The state is unchanged, flag included; only the table differs. The result is true with no
    // text at all.
    EXPECT_TRUE(m_window->pauseInfoText(state, text));
    EXPECT_TRUE(text.empty());
}

TEST_F(TableNotificationsTest, TheFirstLeftEntryLiesBelowTheEntryCount)
{
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    // A value none of the rows expects, so an index left unwritten is noticed.
    uint64_t index = 99;
    EXPECT_FALSE(m_window->firstLeftEntryIndex(index)) << "no record of the player";
    // Bit i of the mask stands for entry i, and the lowest set bit below the number of entries is
    // wanted. Mask 0b100 with 2 entries finds nothing, since entry 2 does not exist; with 3
    // entries it gives 2. Mask 0b1010 with 4 gives 1, not 3.
    const struct
    {
        uint64_t entries;
        uint8_t mask;
        bool found;
        uint64_t index;
    } rows[] = {{2, 0b100, false, 0}, {3, 0b100, true, 2}, {0, 0b1, false, 0}, {4, 0b1010, true, 1}};
    for (const auto& r : rows)
    {
        Poker::CTablePlayerInfo own;
        own.m_playerId = Poker::testsupport::CTableFixtures::kClientPlayerId;
        own.m_entryCnt = r.entries;
        own.m_leavedEntriesMask = r.mask;
        // Handed back as it is by ownExtraEntryIndex(), without being checked against the number
        // of entries.
        own.m_extraEntryIdx = 5;
        Poker::CTablePlayerInfo other;
        other.m_playerId = 1;
        // Has every bit set and comes first in the list, so a lookup that did not go by the
        // player's id would give a wrong index.
        other.m_leavedEntriesMask = 0xFF;
        m_host.m_model.m_tables.setSeatedPlayers(kTableId, {other, own});
        index = 99;
        EXPECT_EQ(m_window->firstLeftEntryIndex(index), r.found) << int(r.mask) << " of " << r.entries;
        // The index means something only when an entry was found.
        if (r.found)
        {
            EXPECT_EQ(index, r.index);
        }
        uint64_t extra = 0;
        EXPECT_TRUE(m_window->ownExtraEntryIndex(extra));
        EXPECT_EQ(extra, 5u);
    }
}

TEST_F(TableNotificationsTest, TheTournamentEndClosesAGuaranteedSpinWindowAfterItsBox)
{
    // Holds the callback of the box, so the test can answer it when it wants to.
    std::function<void(int)> answer;
    // No box is shown. The hook checks which one was asked for and keeps its callback; the window
    // waits in the meantime as it would for the player.
    Poker::forms::tableWindowFactory().skinnedBox =
        [&answer](CTableDialogCommon&, const CStringUtf8& node, const CStringUtf8&, const CStringUtf8&,
                  const CStringUtf8&, const CStringUtf8&, std::function<void(int)> callback)
    {
        EXPECT_EQ(node.toStdString(), "/tourskinmsgbox");
        answer = std::move(callback);
    };
    // The same end twice: a window whose player is done closes after the box, one that has been
    // taken over for a new entry stays.
    for (const bool seatedAgain : {false, true})
    {
        SCOPED_TRACE(seatedAgain);
        m_host.closeAll();
        Poker::CTableInfoPermanent table = m_host.tournamentTable(kTournamentId);
        Poker::CTournamentInfoEx tournament = m_host.m_model.m_tournaments.getTournamentInfo(kTournamentId);
        tournament.m_tournamentType = 'G';
        tournament.m_prizeDistribution = 'P';
        // Written before the window opens; the assertions below confirm that the window really
        // works with these two values.
        m_host.m_model.m_tournaments.setTournamentInfo(tournament);
        ASSERT_NE(open(table), nullptr);
        if (seatedAgain)
            m_window->reuseForReentry(0);
        ASSERT_EQ(m_window->dataHelper()->tournamentInfo().m_tournamentType, 'G');
        ASSERT_EQ(m_window->tournamentSeated(), seatedAgain);
        ASSERT_EQ(m_window->dataHelper()->tournamentInfo().m_prizeDistribution, 'P');
        // Set before the call that shows the end of the tournament.
        m_window->setTableClosedText("You won $10");
        m_window->showTournamentEndWithPrizeMessage();
        EXPECT_TRUE(m_window->tournamentEndShown());
        ASSERT_TRUE(answer);
        // Answers the box. Only now may the window close, and the end no longer counts as shown.
        answer(1);
        // The close is posted: the window goes once the event loop has run it (or stays).
        static_cast<void>(
            QTest::qWaitFor([this] { return !m_window->isWindow(); }, seatedAgain ? 300 : 10000));
        EXPECT_FALSE(m_window->tournamentEndShown());
        EXPECT_EQ(m_window->isWindow(), seatedAgain);
    }
}

} // namespace tabletest

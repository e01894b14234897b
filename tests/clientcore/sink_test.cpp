/*
 * Drives a CNotificationSink through a real pump and checks which calls reach its target and its
 * user interface, and in what order. A notification is pushed into the fake data model, runCycle
 * lets the pump post it to the sink as a queued Qt call, and processEvents delivers that call.
 * Both doubles write to the same log, so their order relative to each other is part of the
 * expected result. Tests that detach or destroy an object do so between those two stages or inside
 * a handler, while calls are still outstanding.
 */
#include "fakedatamodel.h"

#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/inotificationsinkui.h"

#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::cc::test
{
namespace
{

using cdm::CNotification;
using Log = std::vector<std::string>;

// Writes its entries with the prefix "ui.", which tells them from the target's "t." entries in the
// shared log.
class CUiDouble : public INotificationSinkUi
{
public:
    explicit CUiDouble(Log& log) : m_log(log) {}

    void showBusyCursor(IQueuedNotificationSink*) override { m_log.push_back("ui.busy"); }
    void hideBusyCursor(IQueuedNotificationSink*) override { m_log.push_back("ui.unbusy"); }
    void showErrorBox(IQueuedNotificationSink*, const lum::base::CStringUtf8& text,
                      const lum::base::CStringUtf8&) override
    {
        m_log.push_back("ui.error:" + text.toStdString());
    }
    void showInformationBox(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8&) override
    {
        m_log.push_back("ui.info:" + text.toStdString());
    }
    void reportException(const lum::base::CStringUtf8& text) override
    {
        m_log.push_back("ui.report:" + text.toStdString());
    }
    QObject* windowObject(IQueuedNotificationSink*) override { return window; }

    // Null unless a test sets it, and the sink delivers with a null window as well. The pointer is
    // not owned, so a test that deletes the window must also reset it.
    QObject* window = nullptr;

private:
    Log& m_log;
};

// A receiver that records what reaches it. Its own login judgement takes codes 3
// and 11 from any server, unlike the sink's.
class CTarget : public IQueuedNotificationSink
{
public:
    CTarget(Log& log, int mask) : m_log(log), m_mask(mask) {}

    void queueNotification(const CNotification* n) override
    {
        // Throws before the entry is written, so a notification that fails here leaves no trace in
        // the log.
        if (throwOnQueue)
            throw std::runtime_error("target broke");
        m_log.push_back("t.queue:" + std::to_string(n->kind()));
    }
    // The mask selects which parts of the common handling the sink hands to its target; the table
    // of cases runs the same kinds of reply with different masks.
    int getSinkCode() override { return m_mask; }
    bool isLoginFailed(const CNotification* n) override
    {
        // The type checked here is that of the reply message itself, not the request type passed
        // to response(). The message pointer is tested before use because a notification may carry
        // none.
        const Poker::CMessage* reply = n->message();
        const bool failed = n->kind() == CNotification::ntResponse && reply != nullptr &&
                            reply->typeId() == 1 &&
                            (reply->get<int>("resultCode") == 3 || reply->get<int>("resultCode") == 11);
        // A negative answer is not logged, so the expected lists show this call just where it
        // reported a failure.
        if (failed)
            m_log.push_back("t.isLoginFailed");
        return failed;
    }
    void onLoginFailed(const CNotification*) override { m_log.push_back("t.onLoginFailed"); }
    void onServerErrorMessage(const CNotification*) override { m_log.push_back("t.onServerError"); }
    void setRequestsPending(bool pending) override
    {
        m_log.push_back(pending ? "t.pending:1" : "t.pending:0");
    }
    void onLoggedOut() override
    {
        m_log.push_back("t.onLoggedOut");
        // Runs last, because the hook may detach or destroy the sink that is calling; nothing of
        // the sink is used here afterwards.
        if (onLoggedOutHook)
            onLoggedOutHook();
    }
    bool hasDeferredAction() override { return deferred; }
    void runDeferredAction() override
    {
        m_log.push_back("t.runDeferred");
        // Cleared so that hasDeferredAction answers false from now on and the action is not run a
        // second time.
        deferred = false;
    }
    void clearDeferredAction() override
    {
        m_log.push_back("t.clearDeferred");
        deferred = false;
    }

    bool deferred = false;
    bool throwOnQueue = false;
    std::function<void()> onLoggedOutHook;

private:
    Log& m_log;
    int m_mask;
};

// One notification to feed in. The type decides which of the other fields post() reads: begin and
// end steps use none of them, responses use the code, request type, text and tag, and a Kind step
// uses the code, tag and number.
struct Step
{
    enum Type
    {
        Begin,
        End,
        ForeignBegin,
        ForeignEnd,
        Response,
        ForeignResponse,
        Kind
    };
    Type type;
    int code = 0; // result code, or the kind
    int requestType = 0;
    const char* text = "";
    const char* tag = "lobby";
    int intParam = 0;
};

// Takes the result code before the request type, the reverse of CMessages::response. response(1,
// 20, "Bad") is result code 1 for a request of type 20.
Step response(int code, int requestType, const char* text, const char* tag = "lobby")
{
    return Step{Step::Response, code, requestType, text, tag};
}
Step kind(int k, const char* tag = "", int intParam = 0)
{
    return Step{Step::Kind, k, 0, "", tag, intParam};
}
const Step kBegin{Step::Begin};
const Step kEnd{Step::End};

// One row of the table, filled by position: a row that needs a late flag must spell out those
// before it. "false, false, false, true" at the end of a row therefore sets notify alone.
struct SinkCase
{
    const char* name;
    int mask;
    std::vector<Step> steps;
    // The complete shared log, so an extra call fails the case just as an absent one does.
    Log expected;
    bool deferred = false;
    bool authorized = false;
    bool pending = false;
    bool notify = false; // both notify flags
    const char* nick = "";
};

// Wires model, pump, doubles and sink together. The order of the members matters: the log comes
// first because both doubles keep a reference to it, and the sink comes last, so it is destroyed
// before the pump, the user interface and the target it points to.
class SinkFixture
{
public:
    SinkFixture(int mask) : ui(log), target(log, mask)
    {
        sink = std::make_unique<CNotificationSink>(&dm, &pump, true, &ui);
        sink->attachNotifications(&target);
        // Resumed after the target is attached, so the target is in place before the first
        // notification is delivered.
        pump.resume();
    }

    // Carries one step all the way through: push, pump cycle, delivery. The next step therefore
    // meets the sink in the state this one left. Tests that need several calls outstanding at once
    // push into the model themselves.
    void post(const Step& step)
    {
        // Requests are told apart by address. The target's address marks a request as the sink's
        // own, and the address of the unrelated integer marks it as someone else's.
        const void* mine = static_cast<IQueuedNotificationSink*>(&target);
        const void* other = &foreign;
        switch (step.type)
        {
        case Step::Begin:
        case Step::ForeignBegin:
        case Step::End:
        case Step::ForeignEnd:
        {
            const bool begin = step.type == Step::Begin || step.type == Step::ForeignBegin;
            auto n = std::make_unique<CNotification>(begin ? CNotification::ntBeginRequest
                                                           : CNotification::ntEndRequest);
            n->setRequester(step.type == Step::Begin || step.type == Step::End ? mine : other);
            dm.queue.push(std::move(n));
            break;
        }
        case Step::Response:
        case Step::ForeignResponse:
            // Here the request type comes before the result code, the other way round than in
            // response().
            dm.queue.push(messages.response(step.type == Step::Response ? mine : other, step.requestType,
                                            step.code, step.text, step.tag));
            break;
        case Step::Kind:
        {
            auto n = std::make_unique<CNotification>(step.code);
            n->setTag(step.tag);
            n->setIntParam(step.intParam);
            dm.queue.push(std::move(n));
            break;
        }
        }
        dm.slot.runCycle();
        processEvents();
    }

    Log log;
    CFakeDataModel dm;
    CNotificationPump pump{&dm, false};
    CMessages messages;
    CUiDouble ui;
    CTarget target;
    int foreign = 0;
    std::unique_ptr<CNotificationSink> sink;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SinkCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const SinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class SinkCaseTest : public ::testing::TestWithParam<SinkCase>
{
};

// The state of the model and both notify flags are set before the first step, since the sink's
// decisions depend on them.
TEST_P(SinkCaseTest, CommonHandlingThenDelivery)
{
    const SinkCase& c = GetParam();
    SinkFixture f(c.mask);
    f.target.deferred = c.deferred;
    f.dm.authorized = c.authorized;
    f.dm.pending = c.pending;
    f.dm.nick = c.nick;
    f.sink->setNotifyLogout(c.notify);
    f.sink->setNotifyLobbyDisconnect(c.notify);
    for (const Step& step : c.steps)
        f.post(step);
    EXPECT_EQ(f.log, c.expected);
    // An end without a begin must not take the counter below zero, or a later begin would be
    // offset by it.
    EXPECT_GE(f.sink->pendingRequests(), 0);
}

// The text alone suppresses the error box: the same code 1 and request type 20 with the text "Bad"
// do show one.
const char* const kTimeoutText = "error-message.request-timeout-expired";

// Begin and end are counted: two begins show the cursor once and the second end removes it. For
// the sink's own failed request the report comes before delivery and the box after it, as in
// "ui.report:Bad", "t.queue:10", "ui.error:Bad". Code 4 shows its box once although it arrives
// twice. With mask 0, code 11 on request type 4 fails the login from the lobby but not from the
// game server; with mask 123078 the target judges, and accepts it from the game server too. The
// deferred action waits for 1 as the number of kind 16.
INSTANTIATE_TEST_SUITE_P(
    Sink, SinkCaseTest,
    ::testing::Values(
        SinkCase{"BusyCursorShownOnce", 0, {kBegin, kBegin, kEnd, kEnd}, {"ui.busy", "ui.unbusy"}},
        SinkCase{"EndWithoutBeginRemovesCursor", 0, {kEnd}, {"ui.unbusy"}},
        SinkCase{"ForeignRequestsLeaveCursor", 0, {Step{Step::ForeignBegin}, Step{Step::ForeignEnd}}, {}},
        SinkCase{"FailedRequestShowsBox",
                 0,
                 {response(1, 20, "Bad")},
                 {"ui.report:Bad", "t.queue:10", "ui.error:Bad"}},
        SinkCase{
            "FailedSitDownShowsNoBox", 0, {response(1, 11, "No seat")}, {"ui.report:No seat", "t.queue:10"}},
        SinkCase{"FailedClubTablesShowsNoBox", 0, {response(1, 508, "x")}, {"ui.report:x", "t.queue:10"}},
        SinkCase{"UnreserveSeatIsNoFailure", 0, {response(1, 163, "x")}, {"t.queue:10"}},
        SinkCase{"BuyInRangeIsNoFailure", 0, {response(1, 191, "x")}, {"t.queue:10"}},
        SinkCase{"ResponseToAnotherSinkIsNotJudged",
                 0,
                 {Step{Step::ForeignResponse, 1, 20, "Bad"}},
                 {"t.queue:10"}},
        SinkCase{
            "LoginFailedFromGameServerIsNoFailure", 0, {response(11, 4, "Nope", "game")}, {"t.queue:10"}},
        SinkCase{"LoginFailedFromLobbyDropsDeferredAction",
                 0,
                 {response(11, 4, "Nope")},
                 {"t.clearDeferred", "t.queue:10", "ui.error:Nope"},
                 true},
        SinkCase{"ThrottledLoginFromLobbyShowsTheWait",
                 0,
                 {response(12, 4, "Too many failed logins. Please wait 4 s and try again.")},
                 {"t.clearDeferred", "t.queue:10",
                  "ui.error:Too many failed logins. Please wait 4 s and try again."},
                 true},
        SinkCase{"AuthorizationRequiredOncePerLogin",
                 0,
                 {response(4, 20, "Auth"), response(4, 20, "Auth")},
                 {"t.queue:10", "ui.error:Auth", "t.queue:10"}},
        SinkCase{"TimeoutTextShowsNoBox",
                 0,
                 {response(1, 20, kTimeoutText)},
                 {std::string("ui.report:") + kTimeoutText, "t.queue:10"}},
        SinkCase{"PendingShowsInformation",
                 0,
                 {response(8, 20, "Wait", "game")},
                 {"ui.info:Wait", "ui.report:Wait", "t.queue:10"}},
        SinkCase{"ActivationRequiredDropsDeferredAction",
                 0,
                 {response(7, 4, "Activate")},
                 {"t.clearDeferred", "t.queue:10"},
                 true},
        SinkCase{"FormMaskIsToldOfPendingRequests",
                 1024,
                 {kind(17), response(1, 20, "Bad")},
                 {"t.pending:1", "t.queue:17", "t.pending:1", "ui.report:Bad", "t.queue:10", "ui.error:Bad"},
                 false,
                 false,
                 true},
        SinkCase{"AppManagerMaskJudgesLoginItself",
                 123078,
                 {response(11, 4, "Nope", "game"), response(3, 4, "Nope")},
                 {"t.isLoginFailed", "t.onLoginFailed", "t.queue:10", "t.isLoginFailed", "t.onLoginFailed",
                  "t.queue:10"}},
        SinkCase{"TargetShowsServerErrors",
                 2048,
                 {response(1, 20, "Bad")},
                 {"t.onServerError", "ui.report:Bad", "t.queue:10"}},
        SinkCase{"AccountUpdateRunsDeferredAction",
                 0,
                 {kind(16, "", 0), kind(16, "", 1)},
                 {"t.queue:16", "t.runDeferred", "t.queue:16"},
                 true,
                 true},
        SinkCase{"AuthorizedWithNickRunsDeferredAction",
                 0,
                 {kind(15)},
                 {"t.runDeferred", "t.queue:15"},
                 true,
                 true,
                 false,
                 false,
                 "bob"},
        SinkCase{"LoggedOutSignals",
                 0,
                 {kind(15), kind(3, "lobby"), kind(3, "game")},
                 {"t.onLoggedOut", "t.queue:15", "t.onLoggedOut", "t.queue:3", "t.queue:3"},
                 false,
                 false,
                 false,
                 true},
        SinkCase{
            "NoLoggedOutSignalsUnlessAsked", 0, {kind(15), kind(3, "lobby")}, {"t.queue:15", "t.queue:3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With mask 0 and no flags set, a bare notification of each kind must lead to its delivery and
// nothing else. Even a response without a message has to pass quietly. All are pushed before one
// cycle, so the order of delivery is checked as well.
TEST(Sink, EveryKindButBeginAndEndReachesTheTarget)
{
    SinkFixture f(0);
    for (int k = CNotification::ntUnknown; k <= CNotification::ntLast; ++k)
        f.dm.push(k);
    f.dm.slot.runCycle();
    processEvents();
    Log expected;
    for (int k = CNotification::ntUnknown; k <= CNotification::ntLast; ++k)
    {
        if (k != CNotification::ntBeginRequest && k != CNotification::ntEndRequest)
            expected.push_back("t.queue:" + std::to_string(k));
    }
    EXPECT_EQ(f.log, expected);
}

// Request type 11 shows no error box, so the server's text must remain available through lastError
// and, where the buffer holds text, in the log.
TEST(Sink, FailedSitDownLogsTheServerText)
{
    SinkFixture f(0);
    takeLog();
    f.post(response(1, 11, "No seat here"));
    EXPECT_EQ(f.sink->lastError(), "No seat here");
    const std::string log = takeLog();
    if (!log.empty())
    {
        EXPECT_NE(log.find("common-string.server: No seat here"), std::string::npos) << log;
    }
}

// Counts the queued calls that reach an object.
class CCallCounter : public QObject
{
public:
    explicit CCallCounter(QObject& watched) { watched.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A queued call arrives as a MetaCall event, counted at delivery and not when posted. A
        // call that arrives and is then ignored still counts, which sets it apart from one taken
        // back beforehand.
        if (event->type() == QEvent::MetaCall)
            ++calls;
        // False lets the event go on to the watched object, so counting does not change what the
        // sink does.
        return false;
    }
    int calls = 0;
};

// Calls the pump posted before the sink detached (its window closed) are taken back with it:
// none reaches the sink, its target or the log.
TEST(Sink, DetachedSinkIgnoresCallsAlreadyPosted)
{
    SinkFixture f(0);
    CCallCounter counter(*f.sink);
    for (int i = 0; i < 3; ++i)
        f.dm.push(CNotification::ntReady);
    f.dm.slot.runCycle();
    // Three calls are posted at this point and none is delivered yet. Detaching has to remove them
    // from the event queue, so the counter stays at 0.
    f.sink->detachNotifications();
    takeLog();
    processEvents();
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(counter.calls, 0);
    const std::string log = takeLog();
    EXPECT_EQ(log.find("detached sink"), std::string::npos) << log;
}

// A target that closes its window (detaching its sink) in a handler hears nothing of the calls
// already posted behind that one.
TEST(Sink, TargetThatDetachesInAHandlerHearsNoLaterCall)
{
    SinkFixture f(0);
    CCallCounter counter(*f.sink);
    f.sink->setNotifyLobbyDisconnect(true);
    f.target.onLoggedOutHook = [&] { f.sink->detachNotifications(); };
    auto disconnected = std::make_unique<CNotification>(CNotification::ntDisconnected);
    disconnected->setTag("lobby");
    f.dm.queue.push(std::move(disconnected));
    f.dm.push(CNotification::ntReady);
    f.dm.push(CNotification::ntReady);
    takeLog();
    f.dm.slot.runCycle();
    processEvents();
    // Even the disconnect being handled is not passed on: there is no "t.queue:3" after the
    // signal.
    EXPECT_EQ(f.log, (Log{"t.onLoggedOut"}));
    // Three calls were posted. The first was already running when the sink detached, and the other
    // two were taken back.
    EXPECT_EQ(counter.calls, 1);
    const std::string log = takeLog();
    EXPECT_EQ(log.find("detached sink"), std::string::npos) << log;
}

TEST(Sink, TargetThatDestroysItsSinkInAHandlerGetsNothingMore)
{
    SinkFixture f(0);
    f.sink->setNotifyLobbyDisconnect(true);
    // The sink is destroyed while its own handler is still on the stack. After the hook returns,
    // the sink must notice this without reading its members, and must not call the target again.
    f.target.onLoggedOutHook = [&] { f.sink.reset(); };
    f.post(kind(CNotification::ntDisconnected, "lobby"));
    EXPECT_EQ(f.log, (Log{"t.onLoggedOut"}));
    // The destroyed sink must also have left the pump's list, or the pump would go on posting to a
    // dead object.
    EXPECT_EQ(f.pump.queuedSinkCount(), 0u);
}

// The sink itself survives here, but the window that was there when handling began is deleted in
// the handler. That ends the handling of this one notification and not the attachment.
TEST(Sink, TargetWhoseWindowWentInAHandlerGetsNothingMore)
{
    SinkFixture f(0);
    auto window = std::make_unique<QObject>();
    f.ui.window = window.get();
    f.sink->setNotifyLobbyDisconnect(true);
    f.target.onLoggedOutHook = [&]
    {
        window.reset();
        f.ui.window = nullptr;
    };
    f.post(kind(CNotification::ntDisconnected, "lobby"));
    f.post(kind(CNotification::ntReady));
    // The disconnect has no "t.queue" entry because its window went during handling. The ready
    // notification that follows starts with a null window and is delivered as usual.
    EXPECT_EQ(f.log, (Log{"t.onLoggedOut", "t.queue:6"}));
}

// Qt does not support exceptions that pass through its event delivery, so the sink has to catch
// them itself. The second post shows that it still delivers after a failure, and the first has no
// entry because the target throws before writing one.
TEST(Sink, ExceptionFromTheTargetStaysInTheSink)
{
    SinkFixture f(0);
    f.target.throwOnQueue = true;
    takeLog();
    f.post(kind(CNotification::ntReady));
    f.target.throwOnQueue = false;
    f.post(kind(CNotification::ntReady));
    EXPECT_EQ(f.log, (Log{"t.queue:6"}));
    const std::string log = takeLog();
    if (!log.empty())
    {
        EXPECT_NE(log.find("caught. Message: target broke"), std::string::npos) << log;
    }
}

TEST(Sink, WithoutTargetTheCommonHandlingStillRuns)
{
    Log log;
    CFakeDataModel dm;
    CNotificationPump pump(&dm, false);
    CMessages messages;
    CUiDouble ui(log);
    CNotificationSink sink(&dm, &pump, true, &ui);
    sink.attachNotifications(nullptr);
    pump.resume();
    auto begin = std::make_unique<CNotification>(CNotification::ntBeginRequest);
    // With no target the sink itself is the requester. A void pointer keeps just the address it
    // was made from, so the cast makes sure that it is the interface's address.
    begin->setRequester(static_cast<IQueuedNotificationSink*>(&sink));
    dm.queue.push(std::move(begin));
    // Request type 20 and result code 1, in the order CMessages::response expects.
    dm.queue.push(messages.response(static_cast<IQueuedNotificationSink*>(&sink), 20, 1, "Bad", "lobby"));
    dm.slot.runCycle();
    processEvents();
    // Report and error box appear as they do with a target; the one entry left out is the delivery
    // between them.
    EXPECT_EQ(log, (Log{"ui.busy", "ui.report:Bad", "ui.error:Bad"}));
}

// The pump goes first, with a call already posted to the sink: the posted call and the
// sink's own destruction must leave the destroyed pump alone (its lock and its queues).
TEST(Sink, APumpDestroyedBeforeItsSinkLeavesTheSinkDetached)
{
    Log log;
    CFakeDataModel dm;
    CUiDouble ui(log);
    CTarget target(log, 0);
    // Held by a unique_ptr so that the pump can be destroyed in the middle of the test, against
    // the usual order.
    auto pump = std::make_unique<CNotificationPump>(&dm, false);
    auto sink = std::make_unique<CNotificationSink>(&dm, pump.get(), true, &ui);
    sink->attachNotifications(&target);
    pump->resume();
    dm.push(CNotification::ntReady);
    dm.slot.runCycle();
    // Falls between posting and delivery: the sink has a call waiting and a pointer to a pump that
    // no longer exists.
    pump.reset();
    processEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sink->isAttached());
    // Attaching again has no pump to register with, so it must leave the sink detached instead of
    // using the old pointer.
    sink->attachNotifications(&target);
    EXPECT_FALSE(sink->isAttached());
    sink.reset();
}

// The pump goes first with many calls posted: the first that finds it gone takes the others back,
// and the log stays clean.
TEST(Sink, APumpDestroyedFirstLeavesNoCallBehind)
{
    Log log;
    CFakeDataModel dm;
    CUiDouble ui(log);
    CTarget target(log, 0);
    auto pump = std::make_unique<CNotificationPump>(&dm, false);
    auto sink = std::make_unique<CNotificationSink>(&dm, pump.get(), true, &ui);
    CCallCounter counter(*sink);
    sink->attachNotifications(&target);
    pump->resume();
    for (int i = 0; i < 3; ++i)
        dm.push(CNotification::ntReady);
    dm.slot.runCycle();
    pump.reset();
    takeLog();
    processEvents();
    EXPECT_TRUE(log.empty());
    // Three calls were posted and one arrived. Nothing told the sink of the pump's end beforehand,
    // so it takes one delivery to find out, unlike an explicit detach, which leaves 0.
    EXPECT_EQ(counter.calls, 1);
    const std::string text = takeLog();
    EXPECT_EQ(text.find("detached sink"), std::string::npos) << text;
    EXPECT_FALSE(sink->isAttached());
    sink->attachNotifications(&target);
    EXPECT_FALSE(sink->isAttached());
    sink.reset();
}

// The other order, as before: a sink destroyed first leaves the pump without its entry.
TEST(Sink, ASinkDestroyedBeforeItsPumpDetachesFromIt)
{
    Log log;
    CFakeDataModel dm;
    CUiDouble ui(log);
    CTarget target(log, 0);
    CNotificationPump pump(&dm, false);
    auto sink = std::make_unique<CNotificationSink>(&dm, &pump, true, &ui);
    sink->attachNotifications(&target);
    pump.resume();
    dm.push(CNotification::ntReady);
    dm.slot.runCycle();
    // Makes sure that a call really is outstanding; otherwise the destruction below would prove
    // nothing about posted calls.
    EXPECT_EQ(pump.pendingFor(sink.get()), 1u);
    sink.reset();
    // Qt drops events posted to an object when that object is destroyed, so the outstanding call
    // must not run here.
    processEvents();
    EXPECT_EQ(pump.queuedSinkCount(), 0u);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace Poker::cc::test

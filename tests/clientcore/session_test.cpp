// The daily playing-time limit on a clock that moves only when told to.
#include "webapiroom.h"

#include "clientcore/appmanager/csessiondurationmanager.h"
#include "clientcore/appmanager/iplayeroptionsrequests.h"

#include "lum/base/datetime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::cc::test
{
namespace session_test
{

using lum::base::CStringUtf8;

// Time stands still unless a test changes seconds, so the elapsed time the manager measures is
// exactly what the test added. No test has to sleep or allow for drift.
class CSetClock : public lum::base::IClock
{
public:
    // The product is taken in int64_t: 60 s gives 60000000, and a present-day date of about 1.77e9
    // s gives about 1.77e15, far below the type's limit.
    int64_t nowMicroseconds() const override { return seconds * 1000000; }
    int64_t seconds = 0;
};

int64_t secondsOf(const char* time)
{
    // timegm reads the fields as UTC, so the result does not depend on the machine's time zone.
    // The date texts expected from the manager rest on the same reading: noon set here comes back
    // as 12:00:00.
    std::tm t = lum::base::parseDateTime(time);
    return static_cast<int64_t>(timegm(&t));
}

// Records the option requests, the logout and the box, in order, as lines.
class CRecordingSession : public IPlayerOptionsRequests, public ISessionDurationUi
{
public:
    std::vector<std::string> events;
    // Only compared and passed on, never dereferenced, so a made-up address will do. It must
    // differ from null for who to tell the dialog from no requester.
    const void* dialog = reinterpret_cast<const void*>(0x10);

    std::string who(const void* requester) const
    {
        // Null is tested first, so a logout asked for while dialog itself is null gives the bare
        // line "logout". An address that is neither prints " by ?" and makes the comparison fail
        // visibly.
        return requester == nullptr ? "" : requester == dialog ? " by dialog" : " by ?";
    }
    void setPlayerOptions(const Options& options, const void* requester) override
    {
        std::string line = "set";
        for (const auto& option : options)
            line += " " + option.first.toStdString() + "=" + option.second.toStdString();
        events.push_back(line + who(requester));
    }
    void setPlayerOption(const CStringUtf8& key, const CStringUtf8& value, const void* requester) override
    {
        events.push_back("set " + key.toStdString() + "=" + value.toStdString() + who(requester));
    }
    void removePlayerOptions(const std::vector<CStringUtf8>& keys, const void* requester) override
    {
        std::string line = "remove";
        for (const auto& key : keys)
            line += " " + key.toStdString();
        events.push_back(line + who(requester));
    }
    void logout(const void* requester) override { events.push_back("logout" + who(requester)); }

    const void* mainDialog() override { return dialog; }
    CStringUtf8 playerName() override { return "Zed"; }
    CStringUtf8 formatTimePeriod(int32_t seconds) override
    {
        // Whole minutes by integer division: 3600 gives "60 min", and 59 would give "0 min".
        return CStringUtf8(std::to_string(seconds / 60) + " min");
    }
    void showInformation(const CStringUtf8& text) override { events.push_back("box " + text.toStdString()); }
};

class SessionTest : public ::testing::Test
{
protected:
    // The limit message is compared word for word, so the English strings must be loaded before a
    // test runs.
    static void SetUpTestSuite() { loadClientcoreStrings("en"); }
    void SetUp() override { clock.seconds = secondsOf("2026-03-10 12:00:00"); }

    // Builds the manager at the first call and returns the same one afterwards, so a test can
    // still move the clock or change the record before the manager sees either. The record is
    // passed twice, once for each interface it implements.
    CSessionDurationManager& manager()
    {
        if (!m_manager)
            m_manager = std::make_unique<CSessionDurationManager>(record, record, clock,
                                                                  std::make_unique<CManualTimer>(timer));
        return *m_manager;
    }
    // Moves the clock by the seconds and lets the timer tick.
    void tickAfter(int seconds)
    {
        // The clock moves before the timer fires. In the other order the tick would still see the
        // old time and count nothing for this step.
        clock.seconds += seconds;
        CManualTimer::fire(*timer);
    }

    CSetClock clock;
    CRecordingSession record;
    // The state is shared because the timer itself is handed over to the manager. Through this
    // pointer the fixture can still fire it and read its starts, interval and active flag.
    std::shared_ptr<CManualTimer::CState> timer = std::make_shared<CManualTimer::CState>();

private:
    // Declared last, so it is destroyed first, while the record and the clock it was given still
    // exist.
    std::unique_ptr<CSessionDurationManager> m_manager;
};

// A positive limit below 300 s is raised to 300, so 1 and 120 both come back as 300. Zero and
// negative values come back as -1. Without a change time the elapsed seconds read as the largest
// uint32_t, and with one a minute before noon they read 60.
TEST_F(SessionTest, LimitsBelowTheFloorAreRaisedAndNoneIsMinusOne)
{
    for (const auto& c : std::vector<std::pair<int32_t, int32_t>>{
             {120, 300}, {1, 300}, {0, -1}, {-5, -1}, {300, 300}, {3600, 3600}})
    {
        manager().setMaxSessionSeconds(c.first);
        EXPECT_EQ(c.second, manager().maxSessionSeconds()) << c.first;
    }
    EXPECT_EQ(4294967295u, manager().secondsSinceMaxSessionChange());
    manager().setMaxSessionSecondsChangeTime("2026-03-10 11:59:00");
    EXPECT_EQ(60u, manager().secondsSinceMaxSessionChange());
}

// A second start must leave the running timer alone, hence one start counted. With no starting
// time given, start takes the clock's. The stored 40 s are the base for counting: 40 + 15 = 55.
TEST_F(SessionTest, StartTwiceSendsNothing)
{
    manager().setSessionSeconds(40);
    manager().start();
    manager().start();
    EXPECT_TRUE(record.events.empty());
    EXPECT_EQ(1, timer->starts);
    EXPECT_EQ(CSessionDurationManager::kTickMs, timer->intervalMs);
    EXPECT_EQ("2026-03-10 12:00:00", manager().sessionStartingTime().toStdString());
    tickAfter(15);
    EXPECT_EQ(55, manager().sessionSeconds());
}

// Six ticks bring 3500 to 3590, still under 3600, and the seventh gives 3605. The reached value is
// saved uncapped, and the save comes before the message and the logout.
TEST_F(SessionTest, ReachingTheLimitSavesTellsAndLogsOut)
{
    manager().setSessionSeconds(3500);
    manager().setMaxSessionSeconds(3600);
    manager().setSessionStartingTime("2026-03-10 08:00:00");
    manager().start();
    for (int i = 0; i < 6; ++i)
        tickAfter(15); // 90 s: 3590
    EXPECT_TRUE(record.events.empty());
    tickAfter(15); // 105 s: 3605
    EXPECT_EQ(record.events, (std::vector<std::string>{
                                 "set SessionSeconds=3605",
                                 "box Zed, you have reached your daily playing time limit of 60 min. You "
                                 "have been logged out.",
                                 "logout by dialog"}));
    EXPECT_TRUE(manager().isLimitReached());

    // Without a main dialog the logout is asked for all the same.
    record.events.clear();
    record.dialog = nullptr;
    // The count simply goes on, 3605 + 15 = 3620. This time no box line is expected, and the
    // logout names no requester.
    tickAfter(15);
    EXPECT_EQ(record.events, (std::vector<std::string>{"set SessionSeconds=3620", "logout"}));
}

// The change is due 100 s after noon, between the ticks at 90 s and 105 s. The tick at 105 s finds
// 3605 over the old 3600 and the change overdue. The change has to be applied before the logout is
// decided. The time sent is the due time 12:01:40, not the tick's 12:01:45.
TEST_F(SessionTest, ALooserLimitDueOnTheSameTickPreventsTheLogout)
{
    manager().setSessionSeconds(3500);
    manager().setMaxSessionSeconds(3600);
    manager().setScheduledMaxSessionSeconds(7200);
    manager().setScheduledMaxSessionSecondsChangeTime("2026-03-10 12:01:40");
    manager().start();
    for (int i = 0; i < 7; ++i)
        tickAfter(15);
    EXPECT_EQ(record.events,
              (std::vector<std::string>{
                  "set SessionSeconds=3605",
                  "remove ScheduledMaxSessionSeconds ScheduledMaxSessionSecondsChangeTime",
                  "set MaxSessionSeconds=7200 MaxSessionSecondsChangeTime=2026-03-10 12:01:40 by dialog"}));
    EXPECT_FALSE(manager().isLimitReached());
    EXPECT_FALSE(manager().hasScheduledChange());
}

TEST_F(SessionTest, AScheduledChangeInThePastAppliesOnTheFirstTickAndZeroMeansNoLimit)
{
    manager().setMaxSessionSeconds(600);
    manager().setSessionSeconds(900);
    manager().setScheduledMaxSessionSeconds(0);
    manager().setScheduledMaxSessionSecondsChangeTime("2026-03-09 12:00:00");
    // No tick is fired here: start checks the limits at once. The stored 900 s exceed 600, yet the
    // overdue change to zero takes the limit away first, so no logout follows.
    manager().start();
    EXPECT_EQ(record.events,
              (std::vector<std::string>{
                  "set SessionSeconds=900",
                  "remove ScheduledMaxSessionSeconds ScheduledMaxSessionSecondsChangeTime",
                  "set MaxSessionSeconds=0 MaxSessionSecondsChangeTime=2026-03-09 12:00:00 by dialog"}));
    // A scheduled zero is kept as 0, while setMaxSessionSeconds turns zero into -1.
    EXPECT_EQ(0, manager().maxSessionSeconds());
    EXPECT_FALSE(manager().isLimitReached());
}

// Scheduling sets the change exactly one day ahead. Applying early still sends that scheduled
// time, and 5400 replaces the 1800 set in between. With the schedule used up, the second call
// resends the stored 5400 with the clock's 12:00:30.
TEST_F(SessionTest, SchedulingAndApplyingSendTheOptions)
{
    manager().scheduleMaxSessionSeconds(5400);
    EXPECT_EQ("2026-03-11 12:00:00", manager().scheduledChangeTime().toStdString());
    manager().setMaxSessionSeconds(1800);
    clock.seconds += 30;
    record.events.clear();
    manager().applyMaxSessionSeconds();
    EXPECT_EQ(record.events, (std::vector<std::string>{
                                 "remove ScheduledMaxSessionSeconds ScheduledMaxSessionSecondsChangeTime",
                                 "set MaxSessionSeconds=5400 MaxSessionSecondsChangeTime=2026-03-11 12:00:00 "
                                 "by dialog"}));
    record.events.clear();
    manager().applyMaxSessionSeconds(); // nothing scheduled: the stored limit, changed now
    EXPECT_EQ(record.events, (std::vector<std::string>{
                                 "set MaxSessionSeconds=5400 MaxSessionSecondsChangeTime=2026-03-10 12:00:30 "
                                 "by dialog"}));
}

// Midnight alone sends nothing. The new day is written at 00:05:00, 600 s after the start, with a
// zero count. The next tick at 00:05:15 gives 315 s, which is 5 * 60 + 15 counted from midnight.
TEST_F(SessionTest, TheDayChangeRestartsTheCountFromMidnight)
{
    clock.seconds = secondsOf("2026-03-10 23:55:00");
    manager().setSessionStartingTime("2026-03-10 20:00:00");
    manager().setSessionSeconds(1000);
    manager().start();
    for (int i = 0; i < 20; ++i)
        tickAfter(15); // 300 s: 23:59:59 passed at 00:00:00
    EXPECT_TRUE(record.events.empty());
    for (int i = 0; i < 20; ++i)
        tickAfter(15); // 600 s after the last save: 00:05:00
    EXPECT_EQ(record.events,
              (std::vector<std::string>{"set SessionStartingTime=2026-03-11 00:05:00 SessionSeconds=0"}));
    EXPECT_EQ(0, manager().sessionSeconds());
    tickAfter(15);
    EXPECT_EQ(315, manager().sessionSeconds()); // since midnight, not since the start yesterday
    manager().saveSessionSeconds();
    EXPECT_EQ("set SessionSeconds=315", record.events.back());
}

// After reset the limit is back at -1 and the starting time is null. Neither an explicit save nor
// a tick may send an option, or a finished login's count could still be written.
TEST_F(SessionTest, ResetForgetsEverythingAndStopsCounting)
{
    manager().setMaxSessionSeconds(3600);
    manager().setSessionSeconds(10);
    manager().start();
    manager().reset();
    EXPECT_FALSE(timer->active);
    EXPECT_FALSE(manager().isCounting());
    EXPECT_EQ(-1, manager().maxSessionSeconds());
    EXPECT_EQ(0, manager().sessionSeconds());
    EXPECT_TRUE(lum::base::isNullDateTime(manager().sessionStartingTime()));
    manager().saveSessionSeconds(); // not counting: nothing
    tickAfter(15);
    EXPECT_TRUE(record.events.empty());
}

} // namespace session_test
} // namespace Poker::cc::test

// The session-duration limit set through the player limits over the real session-duration manager.
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/appmanager/csessiondurationlimit.h"
#include "clientcore/appmanager/csessiondurationmanager.h"
#include "clientcore/appmanager/iplayeroptionsrequests.h"

#include "lum/base/datetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sessionlimit_test
{

using lum::base::CStringUtf8;
using Log = std::vector<std::string>;

// Turns each outgoing request into a line of text, so a test can compare what was sent, and in
// what order, with a plain list. A pair becomes "key=value" whether it came alone or in a batch,
// and a removal becomes "remove key".
class CRequests : public Poker::cc::IPlayerOptionsRequests
{
public:
    void setPlayerOptions(const Options& options, const void*) override
    {
        for (const auto& [key, value] : options)
            log.push_back(key.toStdString() + "=" + value.toStdString());
    }
    void setPlayerOption(const CStringUtf8& key, const CStringUtf8& value, const void*) override
    {
        log.push_back(key.toStdString() + "=" + value.toStdString());
    }
    void removePlayerOptions(const std::vector<CStringUtf8>& keys, const void*) override
    {
        for (const CStringUtf8& key : keys)
            log.push_back("remove " + key.toStdString());
    }
    // Leaves no entry in the log, so the comparisons below say nothing about logouts.
    void logout(const void*) override {}
    Log log;
};

class CUi : public Poker::cc::ISessionDurationUi
{
public:
    const void* mainDialog() override { return nullptr; }
    CStringUtf8 playerName() override { return "Ann"; }
    CStringUtf8 formatTimePeriod(int32_t) override { return ""; }
    void showInformation(const CStringUtf8&) override {}
};

class CClock : public lum::base::IClock
{
public:
    // 2021-03-10 12:00:00 UTC.
    int64_t nowMicroseconds() const override { return 1615377600LL * 1000000; }
};

class CLimitsModel : public Poker::cc::IPlayerLimitsModel
{
public:
    bool isAuthorized() override { return true; }
    uint32_t playerId() override { return 4821; }
    void requestChangePlayerLimit(int, bool, int64_t, int, const void*) override {}
};

// Drops the callback handed to start and stays inactive, so nothing fires by itself and the
// manager acts just on the calls a test makes.
class CIdleTimer : public Poker::cc::ITimerDriver
{
public:
    void start(int, std::function<void()>) override {}
    void stop() override {}
    bool isActive() const override { return false; }
};

struct LimitCase
{
    const char* name;
    int32_t limit;          // the manager's limit before (-1: none)
    const char* changeTime; // when it last changed, or null
    const char* scheduled;  // a scheduled change time, or null
    // Requested limit, in seconds. The first case asks for 120 and gets 300, because a lower
    // request is raised to that minimum.
    int64_t seconds;
    // For a raise asked for too early this is the wait that is left, negated: three of seven days
    // have passed, so 259200 - 604800 = -345600. For an accepted raise it is the delay of 86400
    // seconds, and for a first limit 0.
    int64_t result;
    Log sent;
    // Limit in force right after the call. An accepted raise is merely scheduled, so the old 3600
    // still stands.
    int32_t limitAfter;
};

class SessionLimitTest : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(SessionLimitTest, ResultCodesOverTheManager)
{
    const LimitCase& c = GetParam();
    CRequests requests;
    CUi ui;
    CClock clock;
    // The fakes are declared before the manager, which takes them by reference, so they are
    // destroyed after it.
    Poker::cc::CSessionDurationManager manager(requests, ui, clock, std::make_unique<CIdleTimer>());
    manager.setMaxSessionSeconds(c.limit);
    if (c.changeTime != nullptr)
        manager.setMaxSessionSecondsChangeTime(c.changeTime);
    if (c.scheduled != nullptr)
    {
        manager.setScheduledMaxSessionSeconds(7200);
        manager.setScheduledMaxSessionSecondsChangeTime(c.scheduled);
    }
    Poker::cc::CSessionDurationLimit adapter(manager);
    CLimitsModel model;
    const int own = 0;
    Poker::cc::CAppPlayerLimits limits(model, &own);
    limits.setSessionDuration(&adapter);

    EXPECT_EQ(limits.setSessionDurationLimit(c.seconds), c.result);
    // The log is not cleared after the setup, so this also shows that the manager's setters used
    // above send nothing themselves.
    EXPECT_EQ(requests.log, c.sent);
    EXPECT_EQ(manager.maxSessionSeconds(), c.limitAfter);
}

// The week is inclusive: 2021-03-03 12:00:00 lies exactly 604800 seconds before the fixed clock
// and gives the same result as eight days. The scheduled time is the clock plus 86400 seconds,
// 2021-03-11 12:00:00. Case names become part of the test names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionLimitTest,
    ::testing::Values(
        LimitCase{"FirstLimitRaisedToTheMinimum",
                  -1,
                  nullptr,
                  nullptr,
                  120,
                  0,
                  {"MaxSessionSeconds=300", "MaxSessionSecondsChangeTime=2021-03-10 12:00:00"},
                  300},
        LimitCase{"RaisedAfterThreeDays", 3600, "2021-03-07 12:00:00", nullptr, 7200, -345600, {}, 3600},
        LimitCase{
            "RaisedAfterEightDays",
            3600,
            "2021-03-02 12:00:00",
            nullptr,
            7200,
            86400,
            {"ScheduledMaxSessionSeconds=7200", "ScheduledMaxSessionSecondsChangeTime=2021-03-11 12:00:00"},
            3600},
        LimitCase{
            "RaisedAfterExactlyAWeek",
            3600,
            "2021-03-03 12:00:00",
            nullptr,
            7200,
            86400,
            {"ScheduledMaxSessionSeconds=7200", "ScheduledMaxSessionSecondsChangeTime=2021-03-11 12:00:00"},
            3600},
        LimitCase{"RaisedAgainWhileScheduled",
                  3600,
                  "2021-03-02 12:00:00",
                  "2021-03-11 00:00:00",
                  9000,
                  3363100,
                  {},
                  3600}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(SessionLimitAdapter, NoChangeTimeIsNoneAndLargeValuesAreClamped)
{
    CRequests requests;
    CUi ui;
    CClock clock;
    Poker::cc::CSessionDurationManager manager(requests, ui, clock, std::make_unique<CIdleTimer>());
    Poker::cc::CSessionDurationLimit adapter(manager);
    // With no change time the answer is an empty optional, not 0, which would mean that the limit
    // changed just now.
    EXPECT_FALSE(adapter.secondsSinceLimitChange().has_value());
    EXPECT_FALSE(adapter.hasScheduledLimit());
    // 2^40 does not fit in int32_t, and its low 32 bits are all zero, so plain narrowing would
    // give a limit of 0 instead of the largest value.
    adapter.setMaxSessionSeconds(int64_t(1) << 40);
    EXPECT_EQ(adapter.limit(), 2147483647);
    // One hour before the fixed clock, hence the 3600 below.
    manager.setMaxSessionSecondsChangeTime("2021-03-10 11:00:00");
    EXPECT_EQ(adapter.secondsSinceLimitChange(), std::optional<int64_t>(3600));
}

} // namespace sessionlimit_test
